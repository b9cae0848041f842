/*
 * Grabs frames from a converted video one at a time with ffmpeg and paints them in a grid under
 * header lines. MakeContactSheet reads the canvas size, gets columns and tile size from
 * ContactSheetGridFor, then for each tile takes a time from ContactSheetTileTime and runs the
 * arguments of ContactSheetGrabArguments. Every grab goes through the same work file, so the grabs
 * must run one after another. The painting waits until all grabs are done, because the sheet's
 * height depends on the first frame that loads.
 */
#include "engine/ContactSheet.h"

#include "engine/WorkerUtilities.h"
#include "model/TextRules.h"
#include "platform/ShellRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// Pads to two digits but does not cut, so 100 hours stay "100".
QString TwoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Text can be drawn only where the program has a graphical application
// object (fonts need it); tiles are drawn in any case.
bool CanDrawText()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->inherits("QGuiApplication");
}

// The largest canvas side; the offered sizes go up to 3840x2160.
constexpr int MaxCanvasSide = 8192;

const char *const FontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 "/usr/share/fonts/dejavu/DejaVuSans.ttf"};

} // namespace

// Fractions are cut, not rounded: 3723.9 gives 1 hour, then 123.9 left, 2 minutes and 3 seconds,
// so "01:02:03".
QString SecondsToTime(double seconds, bool escaped)
{
    const qint64 h = qint64(seconds / 3600);
    const double r = seconds - double(h) * 3600;
    const qint64 m = qint64(r / 60);
    const qint64 s = qint64(r - double(m) * 60);
    const QString separator = escaped ? QStringLiteral("\\:") : QStringLiteral(":");
    return TwoDigits(h) + separator + TwoDigits(m) + separator + TwoDigits(s);
}

QStringList ContactSheetHeader(const ContactSheetHeaderData &d)
{
    QStringList lines;
    if (d.fileName)
        lines << QStringLiteral("File : ") + QFileInfo(d.outputFile).fileName();
    if (d.fileSize)
        lines << QStringLiteral("Size : %1 (%2 bytes)").arg(ConvertToMB(quint64(qMax<qint64>(0, d.outputSize))))
                     .arg(d.outputSize);
    if (d.duration)
        lines << QStringLiteral("Duration : ") + d.durationText;
    // The resolution switch also governs the video codec line, and the audio codec switch below
    // governs both audio lines.
    if (d.resolution && d.hasVideo) {
        const bool original = SameText(d.videoResolutionChoice, QStringLiteral("Original"))
                              || SameText(d.videoResolutionChoice, QStringLiteral("Ignore"));
        lines << QStringLiteral("Resolution : ")
                     + (original ? d.sourceResolution : d.resolutionX + QLatin1Char('x') + d.resolutionY);
        lines << QStringLiteral("Video Codec : ")
                     + (SameText(d.videoCodecChoice, QStringLiteral("Passthru")) ? d.sourceVideoCodec : d.videoCodecChoice);
    }
    if (d.audioCodec && d.hasAudio) {
        // A copied track keeps the source's codec and channels, so those are shown instead of the
        // chosen ones.
        const bool copied = SameText(d.audioCodecChoice, QStringLiteral("Passthru"));
        lines << QStringLiteral("Audio Codec : ") + (copied ? d.sourceAudioCodec : d.audioCodecChoice);
        lines << QStringLiteral("Audio Channels : ") + (copied ? d.sourceAudioChannels : d.audioChannelsChoice);
    }
    return lines;
}

QString ContactSheetFile(const QString &outputFile, int imageFormat)
{
    static const char *const suffixes[] = {"_sheet.jpg", "_sheet.png", "_sheet.bmp"};
    const QFileInfo info(outputFile);
    // Only the last extension is dropped: "a.b.mp4" gives "a.b_sheet.jpg" for format 0. A format
    // out of range is moved to the nearest end of the list.
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
           + QLatin1String(suffixes[qBound(0, imageFormat, 2)]);
}

ContactSheetGrid ContactSheetGridFor(int mode, int columns, int canvasWidth, int canvasHeight,
                                     const QString &thumbnailWidth, const QString &thumbnailHeight)
{
    ContactSheetGrid grid;
    const int W = qMax(1, canvasWidth);
    // Any mode other than 1 counts as fitting by columns, and the thumbnail texts are then
    // ignored.
    if (mode != 1) {
        grid.columns = qMax(1, columns);
        grid.tileWidth = CutToInt(double(W) / grid.columns);
        return grid;
    }
    const double asked = Val(thumbnailWidth);
    // The width ends up between 1 and W, so the division below is never by zero. A canvas of 800
    // with tiles of 300 gives 2 columns.
    const int width = asked >= 1 ? int(qMin<double>(asked, W)) : qMin(200, W);
    grid.tileWidth = width;
    grid.columns = qMax(1, W / width);
    const double height = Val(thumbnailHeight);
    // An empty text or a height below 1 leaves tileHeight at -1, so the frame's aspect ratio
    // decides.
    if (height >= 1)
        grid.tileHeight = int(qMin<double>(height, qMax(1, canvasHeight)));
    return grid;
}

QStringList ContactSheetGrabArguments(const QString &outputFile, double t, int tileWidth, const QString &fontFile,
                                      const QString &pictureFile, int tileHeight)
{
    // Scaling stands before drawtext, so the time stamp has the same size and offset on a tile
    // whatever the source's resolution.
    QString filter = QStringLiteral("scale=%1:%2").arg(tileWidth).arg(tileHeight > 0 ? tileHeight : -1);
    if (!fontFile.isEmpty())
        filter += QStringLiteral(",drawtext=fontsize=11:fontcolor=0xFFFFFF@1:fontfile='") + fontFile
                  + QStringLiteral("':text='") + SecondsToTime(t, true) + QStringLiteral("':x=5:y=5");
    return {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-hide_banner"), QStringLiteral("-ss"),
            FormatReal(t), QStringLiteral("-i"), outputFile, QStringLiteral("-vf"), filter, QStringLiteral("-vframes"),
            QStringLiteral("1"), QStringLiteral("-y"), pictureFile};
}

double ContactSheetTileTime(int n, int count, double durationSeconds)
{
    // Written as a negated comparison so that a duration that is not a number also gives 0.
    if (count <= 0 || !(durationSeconds > 0))
        return 0;
    // With 36 tiles over 360 seconds the steps are 10 seconds, from 0 for the first tile to 350
    // for the last.
    return double(n) * durationSeconds / double(count);
}

bool MakeContactSheet(const ContactSheetRequest &request, const std::function<bool()> &cancelled,
                      ContactSheetTiles *tiles)
{
    ContactSheetTiles local;
    ContactSheetTiles &made = tiles ? *tiles : local;
    // Clears counts left in the caller's object, so an early return does not show those of an
    // earlier sheet.
    made = {};
    if (request.pictureFile.isEmpty())
        return false;
    const int R = qMax(1, request.rows);
    // The position counts from 1: in "800x600" it is 4, so the width is the 3 characters before it
    // and the height starts at the 5th.
    const int x = InStr(request.canvasSize, QStringLiteral("x"));
    const int W = CutToInt(Val(Left(request.canvasSize, x - 1)));
    const int H = CutToInt(Val(Mid(request.canvasSize, x + 1)));
    // The canvas comes from the preferences file: a size beyond any screen
    // would make a huge picture.
    if (W <= 0 || H <= 0 || W > MaxCanvasSide || H > MaxCanvasSide)
        return false;
    const ContactSheetGrid grid = ContactSheetGridFor(request.mode, request.columns, W, H, request.thumbnailWidth,
                                                      request.thumbnailHeight);
    const int C = grid.columns;
    const int tw = grid.tileWidth;
    made.asked = R * C;
    QString fontFile;
    // The first font file found is used. With none, fontFile stays empty and the tiles carry no
    // time stamp.
    for (const char *candidate : FontFiles) {
        if (QFileInfo::exists(QLatin1String(candidate))) {
            fontFile = QLatin1String(candidate);
            break;
        }
    }
    const QString &picture = request.pictureFile;
    // Row by row; the tile height is that of the first frame grabbed.
    std::vector<QImage> frames(std::size_t(made.asked));
    int hgt = 0;
    for (int n = 0; n < made.asked; ++n) {
        if (cancelled && cancelled())
            return false;
        const double t = ContactSheetTileTime(n, made.asked, request.durationSeconds);
        ShellRunner::Run(request.ffmpeg,
                         ContactSheetGrabArguments(request.outputFile, t, tw, fontFile, picture, grid.tileHeight),
                         60000);
        // Whether the picture loads decides if the grab worked. The file is removed at once so
        // that a later failed grab cannot pick up this tile's frame.
        QImage frame(picture);
        QFile::remove(picture);
        if (frame.isNull()) {
            made.missingTimes << SecondsToTime(t, false); // the tile stays empty
            continue;
        }
        if (hgt == 0)
            hgt = frame.height();
        frames[std::size_t(n)] = std::move(frame);
        ++made.drawn;
    }
    // No frame was loaded, so there is no tile height and no sheet is written.
    if (hgt == 0)
        return false;
    // The extra 120 fits the seven lines ContactSheetHeader can give: 7 * 15 for the text plus the
    // 15 gap before the tiles. Fewer lines move the tiles up and leave black below them.
    QImage sheet(W, R * hgt + 120, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        // The inner block ends the painter before the sheet is saved.
        QPainter painter(&sheet);
        int y = 0;
        const bool text = CanDrawText();
        painter.setPen(QColor(250, 250, 250));
        for (const QString &line : request.headerLines) {
            // Moves down even when no text can be drawn, so the tiles land in the same place
            // either way.
            y += 15;
            if (text)
                painter.drawText(10, y, line);
        }
        const int top = y + 15;
        for (int n = 0; n < made.asked; ++n) {
            const QImage &frame = frames[std::size_t(n)];
            // Columns are spread over the whole canvas width, not set tile against tile. With W
            // 800 and 6 columns, tile 8 is in column 2 of row 1, at x 266.67 and one hgt below the
            // top.
            if (!frame.isNull())
                painter.drawImage(QPointF(double(W) / C * (n % C), double(top) + double(n / C) * hgt), frame);
        }
    }
    // Same order as the suffixes in ContactSheetFile, with the same bounds, so that the extension
    // and the written format agree.
    static const char *const formats[] = {"JPG", "PNG", "BMP"};
    return sheet.save(ContactSheetFile(request.outputFile, request.imageFormat),
                      formats[qBound(0, request.imageFormat, 2)]);
}
