/*
 * Draws single rows of the batch list with QPainter and works out the tooltip for a point in a
 * row. paint() fills the background, collects width, selection, hover and margin in a
 * BatchRowPaint and hands over to PaintBatchRow, whose height test picks the large or the compact
 * painter. Both painters turn the item into a BatchRowState and ask the row geometry for the
 * rectangle of each element, and TipAt searches rectangles from the same functions. The kRowLines
 * table feeds painting, tooltips and the line queries alike, so they share one set of sizes and
 * texts. Font, pen and opacity carry over from one drawing step to the next, so the order of the
 * calls matters.
 */
#include "ui/main/batchlist/BatchListDelegate.h"

#include "model/BatchGlobals.h"
#include "model/OutputFileName.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "ui/main/batchlist/BatchRowCommands.h"
#include "ui/main/batchlist/BatchRowText.h"
#include "engine/MainEngineThumbnail.h"

#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainterPath>
#include <QToolTip>

namespace {

// Transparency as the row's drawing units give it: 0 opaque to 100 invisible.
void Transparency(QPainter &g, int t)
{
    // The opacity is replaced, not multiplied, and stays in force, so whoever fades something has
    // to call again with 0 afterwards. A t of 30 gives 1.0 - 0.3 = 0.7.
    g.setOpacity(1.0 - t / 100.0);
}

QFont RowFont(int size)
{
    // The sizes are those of a 96-dpi desktop font that runs narrower than
    // the usual fallbacks; as pixels they keep the texts inside their places.
    QFont font;
    // Qt uses the first of these families that is installed, so their order is the order of
    // preference.
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(size);
    return font;
}

// Draws nothing by itself: it sets the font and pen that later DrawText and TextIn calls use.
// Shortening and measuring go through g.fontMetrics(), so this has to run before them or the
// widths belong to the previous font.
void Text(QPainter &g, int size, const QColor &colour)
{
    g.setFont(RowFont(size));
    g.setPen(colour);
}

// One line at a baseline; shortened with an ellipsis beyond width (0 or
// less: not limited).
void DrawText(QPainter &g, qreal x, qreal y, const QString &text, int width = 0)
{
    QString shown = text;
    // A width above 0 cuts the text at its end, exactly 0 draws it in full, and a negative one
    // leaves an empty string to draw.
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

// The pen stays set afterwards, so text that follows needs a new Text() call to get its own colour
// back.
void Line(QPainter &g, qreal x1, qreal y1, qreal x2, qreal y2, const QColor &colour, qreal penWidth = 1)
{
    QPen pen(colour);
    pen.setWidthF(penWidth);
    g.setPen(pen);
    g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A picture centred in its place, scaled down (never up) to fit it.
void PictureIn(QPainter &g, const QRect &place, const QImage &picture)
{
    // An empty place draws nothing, so callers can pass an element's rectangle without testing it
    // first.
    if (picture.isNull() || place.isEmpty())
        return;
    // This is the size in drawing units, not pixels: a 44-pixel picture with a device pixel ratio
    // of 2 counts as 22 and stays sharp on a dense screen.
    QSizeF size = picture.deviceIndependentSize();
    // A 200 x 100 picture in a 100 x 100 place becomes 100 x 50 and is then centred 25 units below
    // the top of the place.
    if (size.width() > place.width() || size.height() > place.height())
        size.scale(place.size(), Qt::KeepAspectRatio);
    const QPointF at(place.x() + (place.width() - size.width()) / 2, place.y() + (place.height() - size.height()) / 2);
    if (size == picture.deviceIndependentSize()) {
        g.drawImage(at, picture);
    } else {
        // Smoothing is needed only for a scaled picture; the save and restore keep the hint from
        // reaching later drawing.
        g.save();
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRectF(at, size), picture);
        g.restore();
    }
}

// One line in its place at the given baseline, shortened to the place's width.
void TextIn(QPainter &g, const QRect &place, qreal baseline, const QString &text)
{
    if (!place.isEmpty())
        DrawText(g, place.x(), baseline, text, place.width());
}

// The same, ending at the place's right edge.
void TextRightIn(QPainter &g, const QRect &place, qreal baseline, const QString &text)
{
    if (place.isEmpty())
        return;
    // The start of the text is cut and its end kept. The x comes from the width of the shortened
    // text, so the right edge holds whether or not something was cut.
    const QString shown = g.fontMetrics().elidedText(text, Qt::ElideLeft, place.width());
    g.drawText(QPointF(place.x() + place.width() - g.fontMetrics().horizontalAdvance(shown), baseline), shown);
}

// Two diagonals in the header strip near the right edge: in a row 800 wide they span x 780 to 788
// and y 6 to 15.
void Cross(QPainter &g, int w)
{
    Line(g, w - 20, 6, w - 12, 15, ThemeColorText);
    Line(g, w - 20, 15, w - 12, 6, ThemeColorText);
}

// Row and control must both match. The default hover has row -1, which equals no painted row, so
// nothing looks hovered then.
bool Hovered(const BatchRowPaint &p, int row, BatchRowControl control)
{
    return p.hover.row == row && p.hover.control == control;
}

// A small rounded button with its picture; hovered: lighter fill, faded picture.
void ActionButton(QPainter &g, const QRect &r, const QImage &picture, bool hovered)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(r), 4, 4);
    // Only the fill is half transparent; the opacity goes back to full before the outline is
    // drawn.
    Transparency(g, 50);
    g.fillPath(path, hovered ? ThemeColorGreyB : ThemeColorGreyA);
    Transparency(g, 0);
    g.setPen(ThemeColorGreyE);
    // drawPath would otherwise fill the shape again with whatever brush the painter holds.
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
    Transparency(g, hovered ? 30 : 0);
    PictureIn(g, r.adjusted(5, 2, -5, -2), picture);
    Transparency(g, 0);
}

// Once the item has a ThumbnailCreator, repaints stop asking. The callback is tested as well,
// because calling an empty std::function throws.
void RequestThumbnail(const batchObject &item, int row, const BatchRowPaint &p)
{
    if (!item.ThumbnailCreator && p.requestThumbnail)
        p.requestThumbnail(row);
}

// The output's name and the folder it goes to ("clip.mov  in ~/Desktop").
QString DestinationText(const batchObject &item, int row, const BatchRowPaint &p)
{
    // The callback counts only while the item has no output file, and its text is shown as it is,
    // without the folder part. paint() leaves it unset, so rows drawn by the delegate take the
    // path below.
    if (item.outputFile.isEmpty() && p.destinationName)
        return p.destinationName(item, row);
    const QString file = BatchRowDestinationFile(item);
    // completeBaseName() drops only the last suffix, so "a.b.mp4" keeps "a.b". No dot is added
    // here; it has to be part of EncodeFileExtension.
    return QFileInfo(file).completeBaseName() + item.EncodeFileExtension + QStringLiteral("  in ") + ShownFolder(file);
}

// ---------------------------------------------------------------- both heights

QRect Place(BatchRowElement element, const BatchRowState &state, const BatchRowPaint &p)
{
    return BatchRowElementRect(element, state, p.width, p.leftMargin);
}

// The lines of a row that may be longer than their places: the pixel size
// each is drawn at in large and in compact rows (0: not drawn there) and its
// text. What does not fit is cut with an ellipsis, and the tooltip over a
// cut line is its whole text.
struct RowLine {
    BatchRowElement element;
    int largeSize;
    int compactSize;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing: a text can depend on the item and the row only.
    QString (*text)(const batchObject &item, int row);
};

// The order counts: LineOf falls back to the first entry, TipAt tests the entries from top to
// bottom, and CuttableLines returns them in this order.
const RowLine kRowLines[] = {
    {BatchRowElement::HeaderText, 14, 14,
     [](const batchObject &item, int row) { return BatchRowHeaderText(item, row); }},
    {BatchRowElement::PresetName, 15, 12, [](const batchObject &item, int) { return item.EncodePresetName; }},
    {BatchRowElement::VideoInfo, 12, 0, [](const batchObject &item, int) { return item.VideoDisplayInfo; }},
    {BatchRowElement::AudioInfo, 12, 0, [](const batchObject &item, int) { return item.AudioDisplayInfo; }},
    {BatchRowElement::SubtitleInfo, 12, 0,
     [](const batchObject &item, int) { return item.SubtitlesStreamsLanguages; }},
    {BatchRowElement::VideoSummary, 12, 0, [](const batchObject &item, int) { return VideoSummaryLine(item); }},
    {BatchRowElement::AudioSummary, 12, 0, [](const batchObject &item, int) { return AudioSummaryLine(item); }},
    {BatchRowElement::JobStatus, 12, 0, [](const batchObject &item, int) { return item.StatusText.get(); }},
};

// An element without an entry gets the header line, so the reference is valid in any case. A new
// line therefore needs its entry before PaintLine is used for it, or the header text appears in
// its place.
const RowLine &LineOf(BatchRowElement element)
{
    for (const RowLine &line : kRowLines)
        if (line.element == element)
            return line;
    return kRowLines[0];
}

int LineSize(const RowLine &line, bool large)
{
    return large ? line.largeSize : line.compactSize;
}

// One of those lines at its baseline, in its size and the text colour.
void PaintLine(QPainter &g, BatchRowElement element, qreal baseline, const batchObject &item, int row,
               const BatchRowState &state, const BatchRowPaint &p)
{
    const RowLine &line = LineOf(element);
    // The size must be above 0, as QFont::setPixelSize requires. The compact painter therefore
    // uses PaintLine only for HeaderText and PresetName, the entries that have a compact size.
    Text(g, LineSize(line, state.large), ThemeColorText);
    TextIn(g, Place(element, state, p), baseline, line.text(item, row));
}

// Whether the source has a picture to grab (MediaInfo's description names
// the video format where ffmpeg's stream list is missing).
bool SourceHasVideo(const batchObject &item)
{
    // Either text is enough, and one made of blanks counts as missing.
    return !item.VideoStreams.trimmed().isEmpty() || !item.VideoCodec.trimmed().isEmpty();
}

// The stored thumbnail in its place; while there is none, the waiting note
// (and the request for a picture), or, for a source without video and for a
// video whose picture could not be made, the theme's picture of its kind.
// The running job's share, across the top of the row.
void PaintProgressStrip(QPainter &g, const batchObject &item, int w)
{
    // The progress is loaded once, so the test and the rectangle below work with the same value
    // even if the job advances meanwhile.
    const int strip = ProgressStripWidth(item.Encoding_Progress.load(), w);
    if (strip <= 0)
        return;
    // The strip is painted after the header text and covers it, so it has to be half transparent
    // for the text to stay readable.
    Transparency(g, 50);
    Fill(g, QRectF(1, 1, strip, 20), ThemeColorAccent);
    Transparency(g, 0);
}

// Ends in one of three ways: the stored picture, the icon of the source's kind, or the waiting
// note. Only the waiting note asks for a thumbnail, so neither a source without video nor one
// whose creator has finished without a picture asks again on each repaint.
void PaintThumbnail(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p, bool large)
{
    if (item.screenshot.isNull()) {
        const bool video = SourceHasVideo(item);
        if (!video || (item.ThumbnailCreator && item.ThumbnailCreator->Finished())) {
            const QRect place = BatchRowElementRect(BatchRowElement::Thumbnail,
                                                    BatchRowStateOf(item, large, p.selected, p.ffmpegSet), p.width,
                                                    p.leftMargin);
            PictureIn(g, large ? place.adjusted(0, 14, 0, -14) : place.adjusted(0, 2, 0, -2),
                      video ? IconVideoFile : IconAudioFile);
            return;
        }
        const QColor grey(200, 200, 200);
        if (large) {
            Text(g, 10, grey);
            DrawText(g, 20, 76, QStringLiteral("Creating Thumbnail.."));
            // Each entry is x1, y1, x2, y2. Together they mark the corners of a frame from (4, 34)
            // to (124, 114) with arms 20 units long.
            const qreal corners[8][4] = {{4, 34, 24, 34},    {4, 34, 4, 54},      {4, 114, 4, 94},
                                         {4, 114, 24, 114},  {124, 34, 104, 34},  {124, 34, 124, 54},
                                         {124, 114, 104, 114}, {124, 94, 124, 114}};
            for (const auto &c : corners)
                Line(g, c[0], c[1], c[2], c[3], grey);
        } else {
            Text(g, 11, grey);
            DrawText(g, 32, 20, QStringLiteral("Creating Thumbnail.."));
        }
        // The callback runs in the middle of painting, before the rest of the row has been drawn.
        RequestThumbnail(item, row, p);
        return;
    }
    const QImage &picture = item.screenshot;
    const QRectF place = BatchRowThumbnailRect(large, picture.deviceIndependentSize());
    g.save();
    // Whatever part of the picture lies outside the thumbnail's element is cut off instead of
    // covering its neighbours. Intersecting keeps the clip of the whole row in force too.
    g.setClipRect(BatchRowElementRect(BatchRowElement::Thumbnail, BatchRowStateOf(item, large, p.selected, p.ffmpegSet),
                                      p.width, p.leftMargin),
                  Qt::IntersectClip);
    g.drawImage(place, picture);
    g.restore();
}

// How the item's last job ended, at the right of the header strip.
void PaintEndStatus(QPainter &g, const batchObject &item, const BatchRowState &state, const BatchRowPaint &p)
{
    const QRect place = Place(BatchRowElement::EndStatus, state, p);
    if (place.isEmpty())
        return;
    Text(g, 12, ThemeColorText);
    // Its beginning says what happened: a long reason is cut at its end.
    const QString shown = g.fontMetrics().elidedText(item.StatusText.get(), Qt::ElideRight, place.width());
    // TextRightIn would drop the beginning, so the right alignment is worked out here: in a place
    // from x 300 to 400, a text 60 wide starts at 340.
    g.drawText(QPointF(place.x() + place.width() - g.fontMetrics().horizontalAdvance(shown), 16), shown);
}

// The status button: its fill, its picture and its caption in their places.
void PaintStatusButton(QPainter &g, const StatusFace &face, const BatchRowState &state, const BatchRowPaint &p,
                       bool hovered, int transparency, const QColor &caption)
{
    // The transparency applies to the fill alone; caption and picture are drawn at full opacity on
    // top of it.
    Transparency(g, transparency);
    Fill(g, BatchRowControlRect(BatchRowControl::StatusButton, state.large, p.width),
         hovered ? face.fillHovered : face.fill);
    Transparency(g, 0);
    const QRect captionPlace = Place(BatchRowElement::StatusCaption, state, p);
    Text(g, 14, caption);
    TextIn(g, captionPlace, captionPlace.y() + 17, face.caption);
    // A face may come without a picture, in which case the pointer is null and only the caption
    // appears.
    if (face.picture)
        PictureIn(g, Place(BatchRowElement::StatusPicture, state, p), *face.picture);
}

// ---------------------------------------------------------------- large rows

void PaintSummary(QPainter &g, const batchObject &item, const BatchRowState &state, const BatchRowPaint &p)
{
    if (!item.EncodeAudioStreamsObjects.isEmpty()) {
        PictureIn(g, Place(BatchRowElement::AudioSummaryPicture, state, p), IconVolume22);
        // The row can be -1 because the two summary entries in kRowLines ignore it; a line whose
        // text uses the row could not be painted this way.
        PaintLine(g, BatchRowElement::AudioSummary, 116, item, -1, state, p);
    }
    if (!item.EncodeVideoStreamsObjects.isEmpty()) {
        PictureIn(g, Place(BatchRowElement::VideoSummaryPicture, state, p), IconVideo22);
        PaintLine(g, BatchRowElement::VideoSummary, 95, item, -1, state, p);
        const QRect marks = Place(BatchRowElement::Marks, state, p);
        g.save();
        // The marks are drawn without a width limit, so this clip is what keeps them inside their
        // place. They also use the 12-pixel font and the colour that PaintLine has just set, so
        // they have to follow the video summary.
        g.setClipRect(marks, Qt::IntersectClip);
        for (const SummaryMark &mark : SummaryMarks(item, p.width)) {
            DrawText(g, mark.textX, marks.y() + 15, mark.text);
            if (mark.picture)
                PictureIn(g, QRect(mark.pictureX, marks.y(), 22, 22), *mark.picture);
        }
        g.restore();
    }
}

void PaintProgressAndStatus(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p,
                            const BatchRowState &state)
{
    const int w = p.width;
    if (state.converting) {
        // After a cancel request the size, times and percentage disappear, while the status line
        // below is still painted.
        if (item.Status() != BatchItemStatus::CancelRequested) {
            Text(g, 13, ThemeColorText);
            TextIn(g, Place(BatchRowElement::EncodedSize, state, p), 96, item.EncodedFileSize.get());
            TextIn(g, Place(BatchRowElement::EncodeTimes, state, p), 120,
                   item.EncodeElapsedTime + item.EncodeRemainingTime + QStringLiteral(" ") + item.Encoding_FPS.get());
            // The number from x width - 100 with its sign after it, moved
            // left as far as the place needs to hold both.
            const QRect place = Place(BatchRowElement::Percent, state, p);
            const QString percent = ProgressPercentText(item.Encoding_Progress.load());
            // The number and its sign have different sizes, so each is measured under its own font
            // before the x can be known, and the fonts are then set again for drawing.
            Text(g, 38, ThemeColorText);
            const int number = g.fontMetrics().horizontalAdvance(percent);
            Text(g, 20, ThemeColorText);
            const int sign = g.fontMetrics().horizontalAdvance(QStringLiteral("%"));
            // With w = 800 and a place from 640 to 790, a number 60 wide and a sign 18 wide would
            // allow 708, so x is 700. A number 80 wide allows only 688, and the sign then ends
            // exactly at 790. The place's left edge is the lower limit.
            const int x = qMax(place.x(), qMin(w - 100, place.x() + place.width() - number - 4 - sign));
            Text(g, 38, ThemeColorText);
            DrawText(g, x, 116, percent);
            Text(g, 20, ThemeColorText);
            DrawText(g, x + number + 4, 116, QStringLiteral("%"));
        }
        PaintLine(g, BatchRowElement::JobStatus, 70, item, row, state, p);
    }

    struct Button {
        BatchRowControl control;
        const QImage *picture;
    };
    const Button buttons[] = {
        {BatchRowControl::Terminal, &IconMonitor16},   {BatchRowControl::Preview, &IconPreview16},
        {BatchRowControl::Wizard, &IconWizard16},      {BatchRowControl::InfoOutput, &IconInfo16},
        {BatchRowControl::RevealOutput, &IconSearch16}, {BatchRowControl::VMAF, &IconVMAF16},
    };
    for (const Button &b : buttons) {
        // BatchRowShows decides from the state alone, so these buttons do not depend on the
        // converting test above. The two source buttons are not in this list; PaintLargeRow draws
        // them.
        if (BatchRowShows(b.control, state))
            ActionButton(g, BatchRowControlRect(b.control, true, w), *b.picture, Hovered(p, row, b.control));
    }

    const StatusFace face = StatusFaceOf(item, true);
    const bool hovered = Hovered(p, row, BatchRowControl::StatusButton);
    // In a selected row the button is faded until the pointer is on it. The caption keeps one
    // colour here, whereas compact rows switch it on hover.
    PaintStatusButton(g, face, state, p, hovered, !hovered && p.selected ? 30 : 0, face.caption_colour);
}

void PaintLargeRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p)
{
    const int w = p.width;
    const BatchRowState state = BatchRowStateOf(item, true, p.selected, p.ffmpegSet);
    const QColor header = p.selected ? ThemeColorRowHeaderHighlight : ThemeColorRowHeader;

    // The fills stop 8 units before the right edge, where the list's background stays visible. An
    // unselected body starts at y 2, under the header strip, so the header has to be filled after
    // it.
    if (p.selected)
        Fill(g, QRectF(0, 21, w - 8, 151), ThemeColorRowBodyHighlight);
    else
        Fill(g, QRectF(0, 2, w - 8, 169), ThemeColorRowBody);
    if (p.ffmpegSet)
        Fill(g, Place(BatchRowElement::Separator, state, p), header);
    Fill(g, QRectF(0, 1, w - 8, 20), header);

    PaintLine(g, BatchRowElement::HeaderText, 16, item, row, state, p);
    PaintEndStatus(g, item, state, p);
    Text(g, 13, ThemeColorText);
    TextIn(g, Place(BatchRowElement::SourcePath, state, p), 46, QDir::toNativeSeparators(item.sourcePath));
    if (p.ffmpegSet) {
        Text(g, 16, ThemeColorText);
        TextIn(g, Place(BatchRowElement::SourceLabel, state, p), 49, QStringLiteral("Source"));
        TextIn(g, Place(BatchRowElement::TargetLabel, state, p), 49, QStringLiteral("Target"));
    }

    // A busy row shows the progress strip in place of the source buttons, the preset and the
    // destination, so those are neither drawn nor marked as hovered while a job is queued or
    // running.
    if (state.busy()) {
        PaintProgressStrip(g, item, w);
    } else if (p.ffmpegSet) {
        ActionButton(g, BatchRowControlRect(BatchRowControl::InfoSource, true, w), IconInfo16,
                     Hovered(p, row, BatchRowControl::InfoSource));
        ActionButton(g, BatchRowControlRect(BatchRowControl::RevealSource, true, w), IconSearch16,
                     Hovered(p, row, BatchRowControl::RevealSource));
        if (p.selected)
            Cross(g, w);
        Transparency(g, p.selected ? 30 : 0);
        PictureIn(g, Place(BatchRowElement::PresetMark, state, p), IconUpDownArrow);
        Transparency(g, 0);
        PaintLine(g, BatchRowElement::PresetName, 49, item, row, state, p);
        // No Text() call comes before this, so the destination appears in the 15-pixel font that
        // the preset line has just set.
        TextIn(g, Place(BatchRowElement::Destination, state, p), 75, DestinationText(item, row, p));
        const QRect edit = BatchRowControlRect(BatchRowControl::EditOutput, true, w);
        if (Hovered(p, row, BatchRowControl::EditOutput)) {
            Fill(g, edit, QColor(0xF8, 0xF8, 0xF8));
            // Only the picture is faded, since the light fill is already down; the reset after it
            // also covers the case without hover.
            Transparency(g, 30);
        }
        PictureIn(g, edit, IconEdit16);
        Transparency(g, 0);
    }

    // The value 158 doubles as the sign that thumbnails are shown. With another margin the picture
    // and the play time are left out, and no thumbnail is requested.
    if (p.leftMargin == 158) {
        PaintThumbnail(g, item, row, p, true);
        Text(g, 13, ThemeColorText);
        TextIn(g, Place(BatchRowElement::PlayTime, state, p), 162, item.PlayTime);
    }

    PictureIn(g, Place(BatchRowElement::VideoInfoPicture, state, p), IconVideo22);
    PaintLine(g, BatchRowElement::VideoInfo, 85, item, row, state, p);
    PictureIn(g, Place(BatchRowElement::AudioInfoPicture, state, p), IconVolume22);
    PaintLine(g, BatchRowElement::AudioInfo, 111, item, row, state, p);
    PictureIn(g, Place(BatchRowElement::SubtitleInfoPicture, state, p), IconComment22);
    PaintLine(g, BatchRowElement::SubtitleInfo, 137, item, row, state, p);

    // Without FFmpeg the row ends with the source's description: no summary, job figures, action
    // buttons or status button.
    if (!p.ffmpegSet)
        return;
    // The summary uses baselines 95 and 116 and the job's figures 96, 116 and 120 in the same
    // column, so they must not be painted together.
    if (!state.converting)
        PaintSummary(g, item, state, p);
    PaintProgressAndStatus(g, item, row, p, state);
}

// ---------------------------------------------------------------- compact rows

void PaintCompactRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &p)
{
    const int w = p.width;
    const BatchRowState state = BatchRowStateOf(item, false, p.selected, p.ffmpegSet);
    const QColor noFFmpegHeader(0xD6, 0xD6, 0xD6);

    if (p.selected) {
        // This reaches down to y 172, far beyond a compact row; the clip set in PaintBatchRow cuts
        // it at the row's height.
        Fill(g, QRectF(0, 21, w - 8, 151), p.ffmpegSet ? ThemeColorRowBodyHighlight : QColor(0xF3, 0xF3, 0xF3));
        Fill(g, QRectF(0, 1, w - 8, 20), p.ffmpegSet ? ThemeColorRowHeaderHighlight : noFFmpegHeader);
    } else {
        Fill(g, QRectF(0, 2, w - 8, 80), ThemeColorRowBody);
        Fill(g, QRectF(0, 1, w - 8, 20), p.ffmpegSet ? ThemeColorRowHeader : noFFmpegHeader);
    }

    PaintLine(g, BatchRowElement::HeaderText, 16, item, row, state, p);
    PaintEndStatus(g, item, state, p);
    Text(g, 13, ThemeColorText);
    TextIn(g, Place(BatchRowElement::SourcePath, state, p), 50, QDir::toNativeSeparators(item.sourcePath));

    if (p.leftMargin == 158)
        PaintThumbnail(g, item, row, p, false);

    if (state.busy()) {
        PaintProgressStrip(g, item, w);
        Text(g, 12, ThemeColorText);
        QString status = item.StatusText.get();
        // Without a status text, the size encoded so far takes its place.
        if (status.isEmpty())
            status = item.EncodedFileSize.get();
        TextRightIn(g, Place(BatchRowElement::BusyStatus, state, p), 16, status);
        const QString elapsed = item.EncodeElapsedTime;
        const QRect times = Place(BatchRowElement::BusyTimes, state, p);
        // A queued row has no times yet: nothing is drawn, not an empty "()".
        const QString remaining = item.EncodeRemainingTime;
        if (!elapsed.isEmpty() || !remaining.isEmpty())
            TextIn(g, times.adjusted(elapsed.size() >= 6 ? 14 : 4, 0, 0, 0), 16,
                   remaining.isEmpty() ? elapsed : elapsed + QStringLiteral(" (") + remaining + QStringLiteral(")"));
    } else if (p.ffmpegSet) {
        if (p.selected)
            Cross(g, w);
        const QRect box = BatchRowControlRect(BatchRowControl::PresetSelector, false, w);
        // The selected row's box and arrow are faded together; the reset has to come before the
        // outline and the preset name, which are drawn at full strength.
        Transparency(g, p.selected ? 30 : 0);
        Fill(g, box, ThemeColorGreyD);
        PictureIn(g, Place(BatchRowElement::PresetMark, state, p), IconUpDownArrow);
        Transparency(g, 0);
        if (Hovered(p, row, BatchRowControl::PresetSelector)) {
            g.setPen(QColor(0x47, 0x47, 0x47));
            g.setBrush(Qt::NoBrush);
            // Half a unit is taken off each side so that the one-pixel outline is centred on the
            // box's outermost pixels: a box from 10 to 30 gets its lines at 10.5 and 29.5.
            g.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        PaintLine(g, BatchRowElement::PresetName, 51, item, row, state, p);
    }

    if (!p.ffmpegSet)
        return;
    const StatusFace face = StatusFaceOf(item, false);
    const bool hovered = Hovered(p, row, BatchRowControl::StatusButton);
    // In a selected row a button that is not green is faded. Hovering lifts that, except for the
    // caption "Start", which stays faded and shows the hover by its fill and caption colour.
    const bool faded = p.selected && !face.green && (!hovered || face.caption == QLatin1String("Start"));
    PaintStatusButton(g, face, state, p, hovered, faded ? 30 : 0,
                      hovered ? face.caption_colour_hovered : face.caption_colour);
}

} // namespace

QString BatchRowDestinationFile(const batchObject &item)
{
    if (!item.outputFile.isEmpty())
        return item.outputFile;
    // The proposal looks at the disk (up to a hundred names); rows are
    // painted often, so a proposal is reused for a second while the item's
    // naming inputs stay the same.
    struct Proposal {
        QString key;
        QString file;
        QElapsedTimer age;
    };
    // The address serves only as a lookup key and is never followed, so an entry may outlast its
    // item. If a new item gets the same address, the stored naming inputs are compared before the
    // name is reused. The table is shared and has no lock, so calls have to stay on one thread.
    static QHash<const batchObject *, Proposal> proposals;
    const bool sameAsSource = Prefs().PrefOutputFolderSameAsSource;
    // The line breaks keep neighbouring parts apart: without them "ab" with "c" and "a" with "bc"
    // would give the same key.
    const QString key = item.sourcePath + QLatin1Char('\n') + item.destinationPath + QLatin1Char('\n')
                        + item.EncodeFileExtension + (sameAsSource ? QLatin1Char('1') : QLatin1Char('0'));
    // This has to come before the reference below is taken, because clearing the table destroys
    // the entries. Dropping them all costs no more than a new proposal for each row when it is
    // next asked for.
    if (proposals.size() > 4096)
        proposals.clear();
    Proposal &p = proposals[&item];
    // A new entry has a timer that was never started, so isValid() is false and the first call
    // computes the name. Other influences, such as files appearing on disk, show at the first call
    // after more than 1000 ms.
    if (p.key != key || !p.age.isValid() || p.age.elapsed() > 1000) {
        p.key = key;
        p.file = GetOutputFileName(item.sourcePath, item, sameAsSource);
        p.age.start();
    }
    return p.file;
}

// Gives the name without the folder that DestinationText adds. The row is ignored; with it the
// signature fits the destinationName callback.
QString BatchRowDestinationText(const batchObject &item, int)
{
    return QFileInfo(BatchRowDestinationFile(item)).completeBaseName() + item.EncodeFileExtension;
}

QString ShownFolder(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString home = QDir::homePath();
    // The added slash makes the match end at a folder boundary: with the home "/home/me",
    // "/home/me/Videos" becomes "~/Videos", but "/home/me2" stays as it is.
    if (folder == home || folder.startsWith(home + u'/'))
        return QDir::toNativeSeparators(QStringLiteral("~") + folder.mid(home.size()));
    return QDir::toNativeSeparators(folder);
}

void PaintBatchRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &paint)
{
    // The painters below leave their pen, brush and font behind; this pair keeps those, the clip
    // and the hints from reaching the caller.
    g.save();
    g.setClipRect(QRect(0, 0, paint.width, paint.height), Qt::IntersectClip);
    // Lines and fills keep hard pixel edges, while text is smoothed.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, true);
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
    painter->fillRect(option.rect, ThemeColorBackground);
    // A row without an item still gets its background, so nothing old remains visible there.
    if (item) {
        BatchRowPaint p;
        p.width = option.rect.width();
        // The height is the shared row height, not that of the rectangle, because it selects the
        // layout: exactly 180 means large, and a stretched rectangle must not change that.
        p.height = BatchRowHeight;
        p.selected = option.state & QStyle::State_Selected;
        p.ffmpegSet = !FFmpegExecutable.isEmpty();
        p.leftMargin = leftMargin ? leftMargin() : (Prefs().PrefHideVideoThumbnail ? 32 : 158);
        p.hover = m_hover;
        p.requestThumbnail = requestThumbnail;
        // From here on (0, 0) is the row's top-left corner, as the fixed coordinates in the
        // painters require.
        painter->translate(option.rect.topLeft());
        PaintBatchRow(*painter, *item, row, p);
    }
    painter->restore();
}

// The first match wins: a control, then a cut line, the destination, the end status, and last the
// source path. The point is relative to the row's top-left corner.
QString BatchListDelegate::TipAt(const batchObject &item, int row, QPoint at, int width, bool selected)
{
    const BatchRowState state = BatchRowStateOf(item, BatchRowHeight == 180, selected, !FFmpegExecutable.isEmpty());
    const BatchRowControl control = BatchRowHitTest(state, width, at);
    if (control != BatchRowControl::None)
        return BatchRowControlTip(control, item);
    const int margin = Prefs().PrefHideVideoThumbnail ? 32 : 158;
    // A line cut at its place: its whole text.
    for (const RowLine &line : kRowLines) {
        const int size = LineSize(line, state.large);
        const QRect place = BatchRowElementRect(line.element, state, width, margin);
        // A size of 0 means the line is not drawn at this height, so its rectangle must not
        // produce a tooltip.
        if (size <= 0 || !place.contains(at))
            continue;
        const QString text = line.text(item, row);
        // Measured in the font the line is painted in, so the answer agrees with the ellipsis on
        // screen. A line that fits does not end the search; the tests below still apply.
        if (QFontMetrics(RowFont(size)).horizontalAdvance(text) > place.width())
            return text;
    }
    if (BatchRowElementRect(BatchRowElement::Destination, state, width, margin).contains(at))
        return QStringLiteral("Converted to ") + QDir::toNativeSeparators(BatchRowDestinationFile(item));
    // The end status has no entry in kRowLines and is tested by itself; its full text is shown
    // even when nothing was cut.
    if (state.ended && BatchRowElementRect(BatchRowElement::EndStatus, state, width, margin).contains(at))
        return item.StatusText.get();
    return QDir::toNativeSeparators(item.sourcePath);
}

QList<BatchRowElement> BatchListDelegate::CuttableLines()
{
    QList<BatchRowElement> lines;
    for (const RowLine &line : kRowLines)
        lines << line.element;
    return lines;
}

QFont BatchListDelegate::LineFont(BatchRowElement element, bool large)
{
    // A size of 0 must not reach RowFont, so a line that is not drawn at this height gets the
    // default font.
    const int size = LineSize(LineOf(element), large);
    return size > 0 ? RowFont(size) : QFont();
}

QString BatchListDelegate::LineText(const batchObject &item, int row, BatchRowElement element)
{
    // The text is returned uncut; shortening happens only when it is drawn.
    return LineOf(element).text(item, row);
}

bool BatchListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    const auto item = index.isValid() ? BatchItemAt(index.row()) : nullptr;
    // Other kinds of help event and rows without an item keep the base class's behaviour.
    if (!event || event->type() != QEvent::ToolTip || !item || !view)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The view's options carry no selection state here: the list's own does.
    const bool selected = view->selectionModel() && view->selectionModel()->isSelected(index);
    const QRect cell = view->visualRect(index);
    // The event's position is relative to the viewport, so the cell's corner is subtracted: (210,
    // 400) in a cell starting at (0, 360) becomes (210, 40) in the row.
    const QString tip = TipAt(*item, index.row(), event->pos() - cell.topLeft(), cell.width(), selected);
    // Passing the cell makes Qt hide the tooltip as soon as the pointer leaves this row.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), cell);
    return true;
}

// Every row gets the same size, and the height is the value that paint() and TipAt also read, so
// layout, drawing and tooltips agree on large or compact.
QSize BatchListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The list gives every row its whole width; a list narrower than the
    // layout's narrowest row scrolls sideways instead of letting the two
    // columns run into each other.
    return QSize(BatchRowMinimumWidth, BatchRowHeight);
}
