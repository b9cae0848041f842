/*
 * Turns the choices for exporting a movie as numbered pictures into ffmpeg arguments, and finds
 * output names that are still free. The row lists fill the choices, and their positions come back
 * as the row numbers in the request, so the order of each table is part of its meaning. The
 * arguments carry the picture extension, which the naming step needs to build both ffmpeg's
 * pattern and the matching real file names. Duration and progress work in whole seconds, read from
 * the item's times and from ffmpeg's "time=" reports.
 */
#include "engine/MovieToImages.h"

#include "engine/ToolSession.h"
#include "engine/WorkerUtilities.h"
#include "model/PatternLiteral.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The suffix has no dot; it is added when the arguments are built. The options go to ffmpeg ahead
// of the muxer choice.
struct ImageFormat {
    const char *row;
    const char *suffix;
    QStringList options;
};

const ImageFormat &FormatOf(int row)
{
    // The targa encoder writes raw pictures with -rle 0 (it ignores -coder).
    static const ImageFormat formats[] = {
        {"PNG", "png", {}},
        {"JPG", "jpg", {}},
        {"BMP", "bmp", {}},
        {"TIFF", "tiff", {"-pix_fmt", "rgb24"}},
        {"TIFF 16bit", "tiff", {"-pix_fmt", "rgb48"}},
        {"TIFF Uncompressed", "tiff", {"-compression_algo", "raw", "-pix_fmt", "rgb24"}},
        {"DPX", "dpx", {}},
        {"SGI", "sgi", {}},
        {"TGA 8bpp 24bit", "tga", {"-pix_fmt", "bgr24"}},
        {"TGA Alpha Channel ", "tga", {"-pix_fmt", "bgra"}},
        {"TGA 8bpp 24bit (without RLE encoding)", "tga", {"-pix_fmt", "bgr24", "-rle", "0"}},
        {"TGA Alpha Channel  (without RLE encoding)", "tga", {"-pix_fmt", "bgra", "-rle", "0"}},
    };
    // A row outside the table is clamped to the nearest end, so the index stays valid: -1 gives
    // PNG.
    return formats[qBound(0, row, int(std::size(formats)) - 1)];
}
// Must equal the number of rows in the table above. A larger value would list the last format
// twice because of the clamping, a smaller one would hide formats.
constexpr int FormatCount = 12;

const char *const Resolutions[] = {"Original", "240x160", "320x240", "480x272",  "640x480",
                                   "720x480",  "852x480", "1280x720", "1920x1080"};

// A whole number of at least 1, as typed.
std::optional<qint64> WholeNumber(const QString &text)
{
    // Nine digits at most, so the conversion cannot overflow. Spaces around the number are
    // accepted; a sign, a fraction or "0" gives no value.
    static const QRegularExpression whole(QStringLiteral("^\\s*(\\d{1,9})\\s*$"));
    const QRegularExpressionMatch m = whole.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 n = m.captured(1).toLongLong();
    return n >= 1 ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

QStringList MovieToImagesFormatRows()
{
    QStringList rows;
    for (int i = 0; i < FormatCount; ++i)
        rows << QLatin1String(FormatOf(i).row);
    return rows;
}

QStringList MovieToImagesResolutionRows()
{
    QStringList rows;
    for (const char *r : Resolutions)
        rows << QLatin1String(r);
    return rows;
}

QStringList MovieToImagesFrameModeRows()
{
    return {QStringLiteral("Every Frame"), QStringLiteral("x Frames"), QStringLiteral("Every x Seconds")};
}

QStringList MovieToImagesNumberingRows()
{
    QStringList rows;
    // Only "%1" is replaced and the first percent sign stays, so width 5 gives "%05d" and width 12
    // gives "%12d".
    for (int width = 1; width <= 20; ++width)
        rows << QStringLiteral("%%1d").arg(width, 2, 10, QLatin1Char('0'));
    return rows;
}

std::pair<QString, QString> MovieToImagesSizeOfRow(int row)
{
    // "Original" and unknown rows give two empty texts; row 3 gives "480" and "272".
    if (row <= 0 || row >= int(std::size(Resolutions)))
        return {};
    const QStringList parts = QString::fromLatin1(Resolutions[row]).split(u'x');
    return {parts.value(0), parts.value(1)};
}

MovieToImagesOptions MovieToImagesArguments(const MovieToImagesRequest &request)
{
    MovieToImagesOptions o;
    // Clears the arguments gathered so far, so a refusal never comes with half a command.
    const auto refuse = [&o](const QString &why) {
        o.args.clear();
        o.refusal = why;
        return o;
    };
    if (request.formatRow < 0 || request.formatRow >= FormatCount)
        return refuse(QStringLiteral("Choose an image format."));
    QStringList &a = o.args;
    if (request.resolutionRow != 0) {
        const auto w = WholeNumber(request.width);
        const auto h = WholeNumber(request.height);
        if (!w || !h)
            return refuse(QStringLiteral("The width and the height of the images must be whole numbers of 1 or more."));
        a << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(*w).arg(*h);
    }
    // Only the first mode may leave the number blank. The other modes need a valid number, which
    // is why the switch below can read it without checking.
    const bool everyFrame = request.frameModeRow == 0 && request.frameNumber.trimmed().isEmpty();
    std::optional<qint64> n;
    if (!everyFrame) {
        n = WholeNumber(request.frameNumber);
        if (!n)
            return refuse(QStringLiteral("The number beside \"%1\" must be a whole number of 1 or more.")
                              .arg(MovieToImagesFrameModeRows().value(request.frameModeRow)));
    }
    const QString rate = n ? QStringLiteral("1/%1").arg(*n) : QString();
    switch (request.frameModeRow) {
    case 0:
        // With 10, the filter keeps frames 0, 10, 20 and so on. The comma is escaped because a
        // bare one separates filters in ffmpeg, and passthrough stops ffmpeg from filling the gaps
        // with duplicates.
        if (everyFrame)
            a << QStringLiteral("-fps_mode") << QStringLiteral("cfr");
        else
            a << QStringLiteral("-fps_mode") << QStringLiteral("passthrough") << QStringLiteral("-vf")
              << QStringLiteral("select=not(mod(n\\,%1))").arg(*n);
        break;
    case 1:
        // The first N frames as they are: an output rate of 1/N on top
        // collapses their times, and encoders that check them (JPG) fail.
        a << QStringLiteral("-fps_mode") << QStringLiteral("passthrough") << QStringLiteral("-frames:v")
          << QString::number(*n);
        break;
    case 2:
        // One frame every N seconds, from the first on.
        a << QStringLiteral("-vf") << QStringLiteral("fps=%1").arg(rate);
        break;
    default:
        return refuse(QStringLiteral("Choose which frames to take."));
    }
    const ImageFormat &format = FormatOf(request.formatRow);
    a << format.options << QStringLiteral("-f") << QStringLiteral("image2");
    o.imageExtension = u'.' + QLatin1String(format.suffix);
    return o;
}

QString ImageOutput::ImageFile(qint64 n) const
{
    // Number 7 at width 5 becomes "00007". A number longer than the width is kept whole, as in
    // ffmpeg's own numbering.
    return namePrefix + QString::number(n).rightJustified(numberWidth, u'0') + imageExtension;
}

qint64 ImageOutput::CountImages() const
{
    // Counts upward from 1 and stops at the first missing file, so pictures after a gap are not
    // counted.
    qint64 n = 0;
    while (QFileInfo::exists(ImageFile(n + 1)))
        ++n;
    return n;
}

// Creates nothing on disk; it only picks names. The plain stem is tried first, then "_0" to
// "_100", and no value is returned when all of them are taken.
std::optional<ImageOutput> createImageOutputFile(const QString &source, const QString &folder,
                                                 const QString &extension, const QString &numbering,
                                                 const QString &imageExtension)
{
    const QString stem = QFileInfo(source).completeBaseName();
    const QDir dir(folder);
    // "%05d": five digits, zero-padded; a numbering of another form counts as "%01d".
    static const QRegularExpression form(QStringLiteral("^%(\\d{1,2})d$"));
    const QRegularExpressionMatch m = form.match(numbering);
    const int width = m.hasMatch() ? qBound(1, m.captured(1).toInt(), 20) : 1;
    const QString counter = m.hasMatch() ? numbering : QStringLiteral("%01d");
    const auto candidate = [&](const QString &name) {
        ImageOutput out;
        out.folder = dir.path();
        out.outputFile = dir.filePath(name + extension);
        out.namePrefix = dir.filePath(name + u'-');
        out.numberWidth = width;
        out.imageExtension = imageExtension;
        // Only the counter may act as a pattern here: a percent sign in the movie's name would
        // otherwise be read by ffmpeg as part of the numbering. The plain prefix is kept
        // separately for building real file names.
        out.imagePattern = PatternLiteral(out.namePrefix) + counter + PatternLiteral(imageExtension);
        // The first picture ffmpeg's image muxer writes is number 1.
        out.firstImage = out.ImageFile(1);
        return out;
    };
    // Only the first picture is looked up, not the whole series, and the output file must be
    // absent as well.
    const auto free = [](const ImageOutput &out) {
        return !QFileInfo::exists(out.outputFile) && !QFileInfo::exists(out.firstImage);
    };
    ImageOutput out = candidate(stem);
    if (free(out))
        return out;
    for (int n = 0; n <= 100; ++n) {
        out = candidate(stem + QStringLiteral("_%1").arg(n));
        if (free(out))
            return out;
    }
    return std::nullopt;
}

QString MovieToImagesFolder(const batchObject &item, bool sameAsSource)
{
    const QString sourceFolder = QFileInfo(item.sourcePath).absolutePath();
    // An item without a destination falls back to the folder of its source.
    if (sameAsSource || item.destinationPath.isEmpty())
        return sourceFolder;
    return item.destinationPath;
}

QString MovieToImagesRefusal(const batchObject *item)
{
    return VideoToolItemRefusal(item, QStringLiteral("Export to images needs a file with pictures"));
}

qint64 MovieToImagesDurationSeconds(const batchObject &item)
{
    const qint64 start = TimeToSeconds(item.EncodeTrimmingStart);
    // A trimming length that is set wins outright. Otherwise the rest of the movie after the start
    // counts: a play time of 90 seconds with a start at 30 gives 60.
    const qint64 length = TimeToSeconds(item.EncodeTrimmingLength);
    if (length != 0)
        return length;
    return qint64(TimeToMinutes(item.PlayTime)) - start;
}

bool MovieToImagesProgress::Offer(const QString &chunk)
{
    const int at = chunk.indexOf(QLatin1String("time="));
    if (at < 0)
        return false;
    const int from = at + 5;
    int end = from;
    while (end < chunk.size() && !chunk.at(end).isSpace())
        ++end;
    if (end >= chunk.size())
        return false; // the report is cut: the rest comes with the next piece
    // The value is used as seconds, whatever the function's name says. The negated comparison
    // below turns away NaN as well as negative times.
    const double seconds = TimeToMinutes(chunk.mid(from, end - from));
    if (!(seconds >= 0))
        return false;
    const qint64 value = qint64(seconds);
    // Progress never moves backwards, and nothing more is taken once the duration is reached. The
    // value that reaches it may overshoot: with a duration of 60, 61 is accepted after 58.
    if (m_last <= value && m_last < m_duration) {
        // The first accepted report counts as a change even if it equals the starting value; later
        // ones only when the whole second differs.
        const bool changed = !m_any || value != m_last;
        m_last = value;
        m_any = true;
        return changed;
    }
    return false;
}
