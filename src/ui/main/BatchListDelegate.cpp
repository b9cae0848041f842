/*
 * Paints batch rows and works out the output name they show. BatchListDelegate::paint finds the
 * item, gathers size, selection and hover in a BatchRowPaint, moves the painter to the row's
 * corner and calls PaintBatchRow, which clips and picks the large or the compact layout.
 * Coordinates are therefore relative to the row: the target side counts back from the width, the
 * source texts from the left margin. Opacity, font and pen are painter state shared by the
 * helpers, so the order of calls matters and a fade has to be ended with Transparency(g, 0).
 */
#include "ui/main/BatchListDelegate.h"

#include "model/BatchGlobals.h"
#include "model/OutputFileName.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "ui/main/BatchRowText.h"

#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

// Transparency as the row's drawing units give it: 0 opaque to 100 invisible.
void Transparency(QPainter &g, int t)
{
    // The value replaces the current opacity instead of multiplying it: 30 gives 0.7, and a
    // following 0 is fully opaque again.
    g.setOpacity(1.0 - t / 100.0);
}

// Sets the font and the pen together, so it comes before DrawText. Line and ActionButton leave
// another pen behind, and text drawn after them needs a new call.
void Text(QPainter &g, int size, const QColor &colour)
{
    // The sizes are those of a 96-dpi desktop font that runs narrower than
    // the usual fallbacks; as pixels they keep the texts inside their places.
    QFont font;
    // The families are tried in this order until one is found on the system.
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(size);
    g.setFont(font);
    g.setPen(colour);
}

// One line at a baseline; shortened with an ellipsis beyond width (0 or
// less: not limited).
void DrawText(QPainter &g, qreal x, qreal y, const QString &text, int width = 0)
{
    // The width is measured in the font set last. Callers pass differences such as w - 517, which
    // gives -17 in a row 500 wide; a negative width draws an empty text, while 0 means no limit.
    QString shown = text;
    if (width > 0)
        shown = g.fontMetrics().elidedText(text, Qt::ElideRight, width);
    else if (width < 0)
        shown = QString();
    g.drawText(QPointF(x, y), shown);
}

void Fill(QPainter &g, const QRectF &r, const QColor &colour)
{
    g.fillRect(r, colour);
}

void Line(QPainter &g, qreal x1, qreal y1, qreal x2, qreal y2, const QColor &colour, qreal penWidth = 1)
{
    QPen pen(colour);
    pen.setWidthF(penWidth);
    g.setPen(pen);
    g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Picture(QPainter &g, qreal x, qreal y, const QImage &picture)
{
    if (!picture.isNull())
        g.drawImage(QPointF(x, y), picture);
}

void Cross(QPainter &g, int w)
{
    Line(g, w - 20, 6, w - 12, 15, ThemeColorText);
    Line(g, w - 20, 15, w - 12, 6, ThemeColorText);
}

// One hover record serves the whole list, so the row has to match as well as the control.
bool Hovered(const BatchRowPaint &p, int row, BatchRowControl control)
{
    return p.hover.row == row && p.hover.control == control;
}

// A small rounded button with its picture; hovered: lighter fill, faded picture.
void ActionButton(QPainter &g, const QRect &r, int pictureOffset, const QImage &picture, bool hovered)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(r), 4, 4);
    // Only the fill is half transparent; the outline is drawn opaque over it.
    Transparency(g, 50);
    g.fillPath(path, hovered ? ThemeColorGreyB : ThemeColorGreyA);
    Transparency(g, 0);
    g.setPen(ThemeColorGreyE);
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
    Transparency(g, hovered ? 30 : 0);
    // Only the x of the picture follows the rectangle. Its height in the row is fixed at 148, so
    // moving the buttons up or down means changing this number too.
    Picture(g, r.x() + pictureOffset, 148, picture);
    Transparency(g, 0);
}

// Runs during painting, so it may be reached many times for one item. Once the item has a
// ThumbnailCreator no further request is made.
void RequestThumbnail(const batchObject &item, int row, const BatchRowPaint &p)
{
    if (!item.ThumbnailCreator && p.requestThumbnail)
        p.requestThumbnail(row);
}

// The caller's own naming applies only while the item has no output file set.
// BatchListDelegate::paint does not set destinationName, so rows painted by it use
// BatchRowDestinationText.
QString DestinationText(const batchObject &item, int row, const BatchRowPaint &p)
{
    if (item.outputFile.isEmpty() && p.destinationName)
        return p.destinationName(item, row);
    return BatchRowDestinationText(item, row);
}

// ---------------------------------------------------------------- large rows

void PaintSummary(QPainter &g, const batchObject &item, int w)
{
    Text(g, 12, ThemeColorText);
    const QString audio = AudioSummaryLine(item);
    // Audio and video are judged apart: an item with no audio streams lacks only the audio line,
    // while one with no video streams lacks the video line and the marks below it.
    if (!item.EncodeAudioStreamsObjects.isEmpty()) {
        Picture(g, w - 317, 101, IconVolume22);
        DrawText(g, w - 289, 116, audio, 284);
    }
    if (!item.EncodeVideoStreamsObjects.isEmpty()) {
        Picture(g, w - 317, 80, IconVideo22);
        DrawText(g, w - 289, 95, VideoSummaryLine(item), 284);
        for (const SummaryMark &mark : SummaryMarks(item, w)) {
            DrawText(g, mark.textX, 138, mark.text);
            if (mark.picture)
                Picture(g, mark.pictureX, 122, *mark.picture);
        }
    }
}

void PaintProgressAndStatus(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p,
                            const BatchRowState &state)
{
    const int w = p.width;
    if (state.converting) {
        // After a cancel request the size, times and percentage disappear and only the status text
        // stays.
        if (item.Status() != BatchItemStatus::CancelRequested) {
            Text(g, 13, ThemeColorText);
            DrawText(g, w - 300, 96, item.EncodedFileSize.get());
            DrawText(g, w - 300, 120,
                     item.EncodeElapsedTime + item.EncodeRemainingTime + QStringLiteral(" ") + item.Encoding_FPS.get());
            const QString percent = ProgressPercentText(item.Encoding_Progress.load());
            Text(g, 38, ThemeColorText);
            DrawText(g, w - 100, 116, percent);
            Text(g, 20, ThemeColorText);
            // The number is measured in the 20-pixel font just set, not in the 38-pixel font it
            // was drawn with. The 30 pixels between w - 100 and w - 70 make up for that, so
            // changing either font size calls for a new offset.
            DrawText(g, w - 70 + g.fontMetrics().horizontalAdvance(percent), 116, QStringLiteral("%"));
        }
        Text(g, 12, ThemeColorText);
        DrawText(g, w - 313, 70, item.StatusText.get());
    }

    struct Button {
        BatchRowControl control;
        const QImage *picture;
        int offset;
    };
    // The last value is the picture's distance from the button's left edge. A new button needs an
    // entry here as well as an answer from BatchRowShows and a place from BatchRowControlRect.
    const Button buttons[] = {
        {BatchRowControl::Terminal, &IconMonitor16, 5},   {BatchRowControl::Preview, &IconPreview16, 6},
        {BatchRowControl::Wizard, &IconWizard16, 6},      {BatchRowControl::InfoOutput, &IconInfo16, 6},
        {BatchRowControl::RevealOutput, &IconSearch16, 6}, {BatchRowControl::VMAF, &IconVMAF16, 6},
    };
    for (const Button &b : buttons) {
        if (BatchRowShows(b.control, state))
            ActionButton(g, BatchRowControlRect(b.control, true, w), b.offset, *b.picture,
                         Hovered(p, row, b.control));
    }

    const StatusFace face = StatusFaceOf(item, true);
    const bool hovered = Hovered(p, row, BatchRowControl::StatusButton);
    const QRect r = BatchRowControlRect(BatchRowControl::StatusButton, true, w);
    // The fade covers the button's ground only: the caption and picture are drawn opaque, and
    // hovering a selected row's button removes the fade.
    Transparency(g, !hovered && p.selected ? 30 : 0);
    Fill(g, r, hovered ? face.fillHovered : face.fill);
    Transparency(g, 0);
    Text(g, 14, face.caption_colour);
    DrawText(g, w - 70, 158, face.caption);
    if (face.picture)
        Picture(g, w - 100, 142, *face.picture);
}

void PaintLargeRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p)
{
    const int w = p.width;
    const int lm = p.leftMargin;
    const BatchRowState state = BatchRowStateOf(item, true, p.selected, p.ffmpegSet);
    const QColor header = p.selected ? ThemeColorRowHeaderHighlight : ThemeColorRowHeader;

    // The body comes before the header, which is painted from y 1 to 21 and so covers the top of
    // the unselected body, starting at 2. The selected body starts right below the header.
    if (p.selected)
        Fill(g, QRectF(0, 21, w - 8, 151), ThemeColorRowBodyHighlight);
    else
        Fill(g, QRectF(0, 2, w - 8, 169), ThemeColorRowBody);
    // The line parts the source side from the target side, so it is left out when there is no
    // target side to show.
    if (p.ffmpegSet)
        Line(g, w - 328, 20, w - 328, 168, header, 4);
    Fill(g, QRectF(0, 1, w - 8, 20), header);

    Text(g, 14, ThemeColorText);
    DrawText(g, 8, 16, BatchRowHeaderText(item, row), w - 138);
    Text(g, 13, ThemeColorText);
    DrawText(g, lm - 24, 46, QDir::toNativeSeparators(item.sourcePath), w - 517);
    if (p.ffmpegSet) {
        Text(g, 16, ThemeColorText);
        DrawText(g, w - 386, 49, QStringLiteral("Source"));
        DrawText(g, w - 313, 49, QStringLiteral("Target"));
    }

    // A busy row shows its progress in the header and loses the source buttons, the preset, the
    // destination name and the edit picture.
    if (state.busy()) {
        const int strip = ProgressStripWidth(item.Encoding_Progress.load(), w);
        if (strip > 0) {
            // The strip is laid over the header text drawn earlier; half transparent, it leaves
            // that text readable.
            Transparency(g, 50);
            Fill(g, QRectF(1, 1, strip, 20), ThemeColorAccent);
            Transparency(g, 0);
        }
    } else if (p.ffmpegSet) {
        ActionButton(g, BatchRowControlRect(BatchRowControl::InfoSource, true, w), 5, IconInfo16,
                     Hovered(p, row, BatchRowControl::InfoSource));
        ActionButton(g, BatchRowControlRect(BatchRowControl::RevealSource, true, w), 5, IconSearch16,
                     Hovered(p, row, BatchRowControl::RevealSource));
        if (p.selected)
            Cross(g, w);
        Transparency(g, p.selected ? 30 : 0);
        Picture(g, w - 265, 36, IconUpDownArrow);
        Transparency(g, 0);
        Text(g, 15, ThemeColorText);
        DrawText(g, w - 255, 49, item.EncodePresetName, 250);
        DrawText(g, w - 288, 75, DestinationText(item, row, p), 305);
        // The fade set in this branch is meant for the edit picture drawn next and ends right
        // after it.
        if (Hovered(p, row, BatchRowControl::EditOutput)) {
            Fill(g, BatchRowControlRect(BatchRowControl::EditOutput, true, w), QColor(0xF8, 0xF8, 0xF8));
            Transparency(g, 30);
        }
        Picture(g, w - 317, 63, IconEdit16);
        Transparency(g, 0);
    }

    // The margin doubles as the switch for the thumbnail column: exactly 158 draws the picture and
    // the play time, while any other value, such as the 32 used for hidden thumbnails, leaves both
    // out.
    if (lm == 158) {
        if (item.screenshot.isNull()) {
            const QColor grey(200, 200, 200);
            Text(g, 10, grey);
            DrawText(g, 20, 76, QStringLiteral("Creating Thumbnail.."));
            // Eight strokes, two for each corner, form brackets 20 long around the empty picture
            // area from (4, 34) to (124, 114).
            const qreal corners[8][4] = {{4, 34, 24, 34},    {4, 34, 4, 54},      {4, 114, 4, 94},
                                         {4, 114, 24, 114},  {124, 34, 104, 34},  {124, 34, 124, 54},
                                         {124, 114, 104, 114}, {124, 94, 124, 114}};
            for (const auto &c : corners)
                Line(g, c[0], c[1], c[2], c[3], grey);
            RequestThumbnail(item, row, p);
        } else {
            const QImage &picture = item.screenshot;
            // Dividing by the device pixel ratio gives the logical size, which is then halved. The
            // x formula keeps the centre at 62.5 for any width: a picture 240 wide starts at 2.5
            // and is drawn 120 wide.
            const qreal pw = picture.width() / picture.devicePixelRatio();
            const qreal ph = picture.height() / picture.devicePixelRatio();
            g.drawImage(QRectF((250 - pw) / 4, 50, pw / 2, ph / 2), picture);
        }
        Text(g, 13, ThemeColorText);
        DrawText(g, 34, 162, item.PlayTime);
    }

    Text(g, 12, ThemeColorText);
    Picture(g, lm - 26, 70, IconVideo22);
    DrawText(g, lm, 85, item.VideoDisplayInfo, w - 485);
    Picture(g, lm - 26, 96, IconVolume22);
    DrawText(g, lm, 111, item.AudioDisplayInfo, w - 485);
    Picture(g, lm - 27, 123, IconComment22);
    DrawText(g, lm, 137, item.SubtitlesStreamsLanguages, w - 485);

    // Without FFmpeg the row ends here: no summary, progress, output buttons or status button.
    if (!p.ffmpegSet)
        return;
    // The summary and the progress figures use the same place on the target side, so only one of
    // them is drawn. This depends on converting, whereas the header strip depends on busy().
    if (!state.converting)
        PaintSummary(g, item, w);
    PaintProgressAndStatus(g, item, row, p, state);
}

// ---------------------------------------------------------------- compact rows

void PaintCompactRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p)
{
    const int w = p.width;
    const int lm = p.leftMargin;
    const BatchRowState state = BatchRowStateOf(item, false, p.selected, p.ffmpegSet);
    const QColor noFFmpegHeader(0xD6, 0xD6, 0xD6);

    if (p.selected) {
        // The selected body is as high as in a large row; the clip set by PaintBatchRow cuts it
        // off at the row's real height.
        Fill(g, QRectF(0, 21, w - 8, 151), p.ffmpegSet ? ThemeColorRowBodyHighlight : QColor(0xF3, 0xF3, 0xF3));
        Fill(g, QRectF(0, 1, w - 8, 20), p.ffmpegSet ? ThemeColorRowHeaderHighlight : noFFmpegHeader);
    } else {
        Fill(g, QRectF(0, 2, w - 8, 80), ThemeColorRowBody);
        Fill(g, QRectF(0, 1, w - 8, 20), p.ffmpegSet ? ThemeColorRowHeader : noFFmpegHeader);
    }

    Text(g, 14, ThemeColorText);
    DrawText(g, 8, 16, BatchRowHeaderText(item, row), w - 138);
    Text(g, 13, ThemeColorText);
    DrawText(g, lm - 24, 50, QDir::toNativeSeparators(item.sourcePath), w - 517);

    if (lm == 158) {
        if (item.screenshot.isNull()) {
            Text(g, 11, QColor(200, 200, 200));
            DrawText(g, 32, 20, QStringLiteral("Creating Thumbnail.."));
            RequestThumbnail(item, row, p);
        } else {
            const qreal dpr = item.screenshot.devicePixelRatio();
            // The source rectangle is in the image's own pixels, hence the ratio: at ratio 2 a
            // square of 480 pixels is taken, and it is drawn 120 wide, half its logical size of
            // 240.
            g.drawImage(QRectF(0, 28, 120, 120), item.screenshot, QRectF(0, 0, 240 * dpr, 240 * dpr));
        }
    }

    if (state.busy()) {
        const int strip = ProgressStripWidth(item.Encoding_Progress.load(), w);
        if (strip > 0) {
            Transparency(g, 50);
            Fill(g, QRectF(1, 1, strip, 20), ThemeColorAccent);
            Transparency(g, 0);
        }
        Text(g, 12, ThemeColorText);
        QString status = item.StatusText.get();
        // An item with no status text shows the encoded size in its place.
        if (status.isEmpty())
            status = item.EncodedFileSize.get();
        // Right-aligned to end at w - 120: a text 80 wide starts at w - 200. It has to be measured
        // after the font is set.
        DrawText(g, w - 120 - g.fontMetrics().horizontalAdvance(status), 16, status);
        const QString elapsed = item.EncodeElapsedTime;
        DrawText(g, elapsed.size() >= 6 ? w - 90 : w - 100, 16,
                 elapsed + QStringLiteral(" (") + item.EncodeRemainingTime + QStringLiteral(")"));
    } else if (p.ffmpegSet) {
        if (p.selected)
            Cross(g, w);
        const QRect box = BatchRowControlRect(BatchRowControl::PresetSelector, false, w);
        Transparency(g, p.selected ? 30 : 0);
        Fill(g, box, ThemeColorGreyD);
        Picture(g, w - 144, 40, IconUpDownArrow);
        Transparency(g, 0);
        if (Hovered(p, row, BatchRowControl::PresetSelector)) {
            g.setPen(QColor(0x47, 0x47, 0x47));
            g.setBrush(Qt::NoBrush);
            // Half a pixel is taken off each side so that the outline stays inside the box: a box
            // from 10 to 110 gets its outline from 10.5 to 109.5.
            g.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        Text(g, 12, ThemeColorText);
        DrawText(g, w - 340, 51, item.EncodePresetName, 200);
    }

    if (!p.ffmpegSet)
        return;
    const StatusFace face = StatusFaceOf(item, false);
    const bool hovered = Hovered(p, row, BatchRowControl::StatusButton);
    // The caption is part of the rule here. In a selected row a button that is not green loses its
    // fade under the pointer, except one reading "Start", which stays faded. A new wording for
    // that caption in StatusFaceOf would change this.
    const bool faded = p.selected && !face.green && (!hovered || face.caption == QLatin1String("Start"));
    Transparency(g, faded ? 30 : 0);
    Fill(g, BatchRowControlRect(BatchRowControl::StatusButton, false, w), hovered ? face.fillHovered : face.fill);
    Transparency(g, 0);
    Text(g, 14, hovered ? face.caption_colour_hovered : face.caption_colour);
    DrawText(g, w - 70, 52, face.caption);
    if (face.picture)
        Picture(g, w - 100, 36, *face.picture);
}

} // namespace

// Returns a file name without its folder. An output file set on the item is used as it is;
// otherwise a name is proposed from the item's paths and the preferences. The row number plays no
// part.
QString BatchRowDestinationText(const batchObject &item, int)
{
    QString file = item.outputFile;
    if (file.isEmpty()) {
        // The proposal looks at the disk (up to a hundred names); rows are
        // painted often, so a proposal is reused for a second while the
        // item's naming inputs stay the same.
        struct Proposal {
            QString key;
            QString file;
            QElapsedTimer age;
        };
        // Kept between calls and not locked, so calls must stay on one thread. The address alone
        // does not prove that it is the same item, which is one more reason to compare the key.
        static QHash<const batchObject *, Proposal> proposals;
        const bool sameAsSource = Prefs().PrefOutputFolderSameAsSource;
        // The key joins the inputs that make a proposal outdated at once; line breaks keep the
        // paths apart, so that moving a character from one to the next gives another key.
        const QString key = item.sourcePath + QLatin1Char('\n') + item.destinationPath + QLatin1Char('\n')
                            + item.EncodeFileExtension + (sameAsSource ? QLatin1Char('1') : QLatin1Char('0'));
        // A first lookup inserts an empty entry whose timer was never started, and the check for a
        // valid timer makes it count as outdated.
        Proposal &p = proposals[&item];
        if (p.key != key || !p.age.isValid() || p.age.elapsed() > 1000) {
            // Limits the entries left behind by items that are gone. Clearing destroys the entry p
            // refers to, so p must not be used afterwards; the function starts over instead. The
            // second call finds a single entry, so it goes no deeper.
            if (proposals.size() > 4096) {
                proposals.clear();
                return BatchRowDestinationText(item, 0);
            }
            p.key = key;
            p.file = GetOutputFileName(item.sourcePath, item, sameAsSource);
            p.age.start();
        }
        file = p.file;
    }
    // Only the last suffix is replaced: "trip.part1.mkv" keeps "trip.part1" and gets the item's
    // extension.
    return QFileInfo(file).completeBaseName() + item.EncodeFileExtension;
}

void PaintBatchRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &paint)
{
    // The layouts change clip, hints, opacity, font and pen; saving and restoring keeps those
    // changes from the caller.
    g.save();
    // Intersecting keeps a clip the caller has already set, so a row can't paint outside the area
    // being redrawn.
    g.setClipRect(QRect(0, 0, paint.width, paint.height), Qt::IntersectClip);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    // Only a height of exactly 180 gets the large layout; any other, even a greater one, is
    // painted as compact.
    if (paint.height == 180)
        PaintLargeRow(g, item, row, paint);
    else
        PaintCompactRow(g, item, row, paint);
    g.restore();
}

// ---------------------------------------------------------------- delegate

BatchListDelegate::BatchListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void BatchListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const auto item = BatchItemAt(row);
    painter->save();
    // Filled before the painter is moved, since option.rect is in the view's coordinates. A row
    // without an item shows just this background.
    painter->fillRect(option.rect, ThemeColorBackground);
    if (item) {
        BatchRowPaint p;
        p.width = option.rect.width();
        p.height = BatchRowHeight;
        p.selected = option.state & QStyle::State_Selected;
        p.ffmpegSet = !FFmpegExecutable.isEmpty();
        // A margin supplied by the callback overrides the preference; the layouts draw a thumbnail
        // only if it is 158.
        p.leftMargin = leftMargin ? leftMargin() : (Prefs().PrefHideVideoThumbnail ? 32 : 158);
        p.hover = m_hover;
        p.requestThumbnail = requestThumbnail;
        painter->translate(option.rect.topLeft());
        PaintBatchRow(*painter, *item, row, p);
    }
    painter->restore();
}

// Takes the height from the same global that paint reads, so a view has to lay its rows out again
// after BatchRowHeight changes.
QSize BatchListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), BatchRowHeight);
}
