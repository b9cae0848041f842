/*
 * Holds the layout of a batch row as plain calculations, so that painting and clicking can work
 * from the same numbers. BatchRowStateOf takes a snapshot of the item's flags; from it and the row
 * width, one set of functions places the clickable controls and decides which are shown, and
 * another places the painted elements. Rows come in a compact and a large form with separate
 * tables. Most places are measured from the right edge and move with the width, while the left
 * part follows the left margin. An empty rectangle means that the element or control has no place
 * in that state.
 */
#include "ui/main/batchlist/BatchRowGeometry.h"

#include "model/batchObject.h"

namespace {

// The remove cross is drawn from width - 20 to width - 12, y 6 to 15; it
// answers in the whole corner around it.
QRect CrossRect(int width)
{
    // For a width of 600 this covers x 577 to 599 and y 0 to 18.
    return QRect(width - 23, 0, 23, 19);
}

QRect ActionButton(int x)
{
    // The buttons share one line and stand 30 apart, which leaves 4 pixels between neighbours. The
    // slot at width - 336 stays free because the separator runs through it.
    return QRect(x, 146, 26, 20);
}

// The first shown control that contains the point wins. The rectangles do not overlap at present,
// so the order decides nothing yet, but a control left out of this list can never be hit.
constexpr BatchRowControl HitOrder[] = {
    BatchRowControl::RemoveCross,  BatchRowControl::RevealOutput,   BatchRowControl::RevealSource,
    BatchRowControl::Wizard,       BatchRowControl::VMAF,           BatchRowControl::EditOutput,
    BatchRowControl::InfoSource,   BatchRowControl::InfoOutput,     BatchRowControl::Terminal,
    BatchRowControl::PresetSelector, BatchRowControl::Preview,      BatchRowControl::StatusButton,
};

} // namespace

BatchRowState BatchRowStateOf(const batchObject &item, bool large, bool selected, bool ffmpegSet)
{
    BatchRowState state;
    state.large = large;
    state.selected = selected;
    state.ffmpegSet = ffmpegSet;
    state.converting = item.IsConverting.load();
    state.converted = item.IsConverted.load();
    state.queued = item.Status() == BatchItemStatus::Queued;
    // Must come after converting and queued are set, because busy() is asked of this same state. A
    // status text left on an item that is no longer busy marks the end of its last job.
    state.ended = !state.busy() && !item.StatusText.get().isEmpty();
    return state;
}

QRect BatchRowControlRect(BatchRowControl control, bool large, int width)
{
    const int w = width;
    if (!large) {
        switch (control) {
        case BatchRowControl::RemoveCross:
            return CrossRect(w);
        case BatchRowControl::PresetSelector:
            return QRect(w - 350, 35, 225, 25);
        case BatchRowControl::StatusButton:
            return QRect(w - 104, 33, 90, 28);
        // A compact row has no place for the other controls. The empty rectangle contains no
        // point, so they cannot be clicked either.
        default:
            return {};
        }
    }
    switch (control) {
    case BatchRowControl::None:
        return {};
    case BatchRowControl::RemoveCross:
        return CrossRect(w);
    case BatchRowControl::RevealSource:
        return ActionButton(w - 396);
    case BatchRowControl::InfoSource:
        return ActionButton(w - 366);
    case BatchRowControl::Terminal:
        return ActionButton(w - 306);
    case BatchRowControl::Preview:
        return ActionButton(w - 276);
    case BatchRowControl::Wizard:
        return ActionButton(w - 246);
    case BatchRowControl::InfoOutput:
        return ActionButton(w - 216);
    case BatchRowControl::RevealOutput:
        return ActionButton(w - 186);
    case BatchRowControl::VMAF:
        return ActionButton(w - 156);
    case BatchRowControl::PresetSelector:
        // The up-down mark at width - 265 and the preset name after it.
        return QRect(w - 268, 32, 263, 22);
    case BatchRowControl::EditOutput:
        return QRect(w - 317, 60, 20, 20);
    case BatchRowControl::StatusButton:
        return QRect(w - 104, 139, 90, 28);
    }
    return {};
}

// Shrinks a picture to 120 wide if it is landscape, or to 40 high if it is portrait or square,
// keeping its proportions. 1920 x 1080 becomes 120 x 67.5, and 1080 x 1920 becomes 22.5 x 40.
QSizeF BatchRowThumbnailSize(QSizeF picture)
{
    // Also keeps the divisions below from meeting a zero width or height.
    if (picture.isEmpty())
        return {};
    const bool landscape = picture.width() > picture.height();
    const qreal scale = landscape ? 120.0 / picture.width() : 40.0 / picture.height();
    // Small pictures are never enlarged.
    if (scale >= 1.0)
        return picture;
    return picture * scale;
}

QRectF BatchRowThumbnailRect(bool large, QSizeF picture)
{
    const QSizeF size = BatchRowThumbnailSize(picture);
    if (size.isEmpty())
        return {};
    // Large rows centre the picture in a column 125 wide: a width of 120 starts at x 2.5, a width
    // of 22.5 at 51.25. Compact rows put it at the left edge.
    if (large)
        return QRectF(QPointF((125.0 - size.width()) / 2, 50), size);
    return QRectF(QPointF(0, 28), size);
}

// Says whether a control is on the row at all. Without FFmpeg set nothing is, and the status
// button is the one control that stays in both row forms whatever the job is doing.
bool BatchRowShows(BatchRowControl control, const BatchRowState &s)
{
    if (!s.ffmpegSet)
        return false;
    const bool idle = !s.busy();
    switch (control) {
    case BatchRowControl::None:
        return false;
    case BatchRowControl::RemoveCross:
        return idle && s.selected;
    case BatchRowControl::PresetSelector:
        return idle;
    case BatchRowControl::StatusButton:
        return true;
    default:
        break;
    }
    // What follows exists in large rows only; the controls common to both forms have been answered
    // above.
    if (!s.large)
        return false;
    switch (control) {
    case BatchRowControl::RevealSource:
    case BatchRowControl::InfoSource:
    case BatchRowControl::EditOutput:
        return idle;
    case BatchRowControl::Terminal:
        return true;
    case BatchRowControl::Preview:
    case BatchRowControl::Wizard:
        return idle;
    case BatchRowControl::InfoOutput:
    case BatchRowControl::RevealOutput:
    case BatchRowControl::VMAF:
        // These three work on the converted file, so they wait until there is one.
        return idle && s.converted;
    default:
        return false;
    }
}

// The point is relative to the row's top left corner, and width must be the one the row was
// painted with, since the controls are placed from the right edge.
BatchRowControl BatchRowHitTest(const BatchRowState &state, int width, QPoint point)
{
    for (BatchRowControl control : HitOrder) {
        // A hidden control still has a rectangle, so visibility is tested first; otherwise a click
        // on the empty place would trigger it.
        if (!BatchRowShows(control, state))
            continue;
        if (BatchRowControlRect(control, state.large, width).contains(point))
            return control;
    }
    return BatchRowControl::None;
}

QString BatchRowControlName(BatchRowControl control)
{
    switch (control) {
    case BatchRowControl::None: return QStringLiteral("None");
    case BatchRowControl::RemoveCross: return QStringLiteral("RemoveCross");
    case BatchRowControl::RevealOutput: return QStringLiteral("RevealOutput");
    case BatchRowControl::RevealSource: return QStringLiteral("RevealSource");
    case BatchRowControl::Wizard: return QStringLiteral("Wizard");
    case BatchRowControl::VMAF: return QStringLiteral("VMAF");
    case BatchRowControl::EditOutput: return QStringLiteral("EditOutput");
    case BatchRowControl::InfoSource: return QStringLiteral("InfoSource");
    case BatchRowControl::InfoOutput: return QStringLiteral("InfoOutput");
    case BatchRowControl::Terminal: return QStringLiteral("Terminal");
    case BatchRowControl::PresetSelector: return QStringLiteral("PresetSelector");
    case BatchRowControl::Preview: return QStringLiteral("Preview");
    case BatchRowControl::StatusButton: return QStringLiteral("StatusButton");
    }
    return {};
}

namespace {

constexpr BatchRowElement AllElements[] = {
    BatchRowElement::HeaderText,        BatchRowElement::BusyStatus,       BatchRowElement::BusyTimes,
    BatchRowElement::SourcePath,        BatchRowElement::Thumbnail,        BatchRowElement::PlayTime,
    BatchRowElement::VideoInfoPicture,  BatchRowElement::VideoInfo,        BatchRowElement::AudioInfoPicture,
    BatchRowElement::AudioInfo,         BatchRowElement::SubtitleInfoPicture, BatchRowElement::SubtitleInfo,
    BatchRowElement::SourceLabel,       BatchRowElement::Separator,        BatchRowElement::TargetLabel,
    BatchRowElement::PresetMark,        BatchRowElement::PresetName,       BatchRowElement::Destination,
    BatchRowElement::VideoSummaryPicture, BatchRowElement::VideoSummary,   BatchRowElement::AudioSummaryPicture,
    BatchRowElement::AudioSummary,      BatchRowElement::Marks,            BatchRowElement::JobStatus,
    BatchRowElement::EncodedSize,       BatchRowElement::EncodeTimes,      BatchRowElement::Percent,
    BatchRowElement::StatusPicture,     BatchRowElement::StatusCaption,    BatchRowElement::EndStatus,
};

// A text place from x to right (exclusive): empty when nothing fits.
QRect Span(int x, int y, int right, int height)
{
    // At least 8 pixels must remain. From x 134 to a right end of 140 there are only 6, so the
    // text is dropped; this also keeps narrow rows from producing a negative width.
    return right - x >= 8 ? QRect(x, y, right - x, height) : QRect();
}

// The end of the last job, in the header strip up to the remove cross.
QRect EndStatusPlace(int w)
{
    // Ends at width - 31, clear of the cross's area that begins at width - 23.
    return QRect(w - 336, 2, 306, 18);
}

// The picture and caption places inside a status button.
QRect StatusPart(BatchRowElement element, const QRect &button)
{
    // Anything but StatusPicture gets the caption's place, so callers pass just these two
    // elements. In the compact button, 90 x 28, the caption is 56 x 24 and starts 30 pixels in,
    // past the picture.
    if (element == BatchRowElement::StatusPicture)
        return QRect(button.x() + 6, button.y() + 4, 20, 20);
    return QRect(button.x() + 30, button.y() + 2, button.width() - 34, button.height() - 4);
}

QRect CompactElement(BatchRowElement e, const BatchRowState &s, int w, int lm)
{
    const bool idle = !s.busy();
    switch (e) {
    case BatchRowElement::HeaderText:
        // The header gives way to the status text that begins at width - 336, stopping 8 pixels
        // before it. With nothing to show there it runs on to width - 130.
        return Span(8, 2, (s.busy() || s.ended) && s.ffmpegSet ? w - 344 : w - 130, 18);
    case BatchRowElement::EndStatus:
        return s.ended && s.ffmpegSet ? EndStatusPlace(w) : QRect();
    case BatchRowElement::BusyStatus:
        return s.busy() && s.ffmpegSet ? QRect(w - 336, 2, 216, 18) : QRect();
    case BatchRowElement::BusyTimes:
        // Reaches into the corner of the remove cross, which is possible because the cross is
        // shown on idle rows only.
        return s.busy() && s.ffmpegSet ? QRect(w - 104, 2, 96, 18) : QRect();
    case BatchRowElement::SourcePath:
        // Stops 6 pixels short of the preset selector at width - 350, or runs nearly to the edge
        // when there are no controls.
        return Span(lm - 24, 38, s.ffmpegSet ? w - 356 : w - 8, 17);
    case BatchRowElement::Thumbnail:
        // The left margin carries the thumbnail setting: exactly 158 means that room was left for
        // pictures, any other value hides them. A change of that margin has to be made here and in
        // LargeElement together.
        return lm == 158 ? QRect(0, 28, 120, 40) : QRect();
    case BatchRowElement::PresetMark:
    case BatchRowElement::PresetName: {
        if (!s.ffmpegSet || !idle)
            return {};
        // Taken from the control's own rectangle, so mark and name stay inside the area that
        // answers to the click. In compact rows the mark sits at the right end and the name before
        // it.
        const QRect box = BatchRowControlRect(BatchRowControl::PresetSelector, false, w);
        if (e == BatchRowElement::PresetMark)
            return QRect(box.right() - 19, box.y() + 5, 16, 16);
        return QRect(box.x() + 10, box.y() + 3, box.width() - 34, 19);
    }
    case BatchRowElement::StatusPicture:
    case BatchRowElement::StatusCaption:
        return s.ffmpegSet ? StatusPart(e, BatchRowControlRect(BatchRowControl::StatusButton, false, w)) : QRect();
    default:
        return {};
    }
}

QRect LargeElement(BatchRowElement e, const BatchRowState &s, int w, int lm)
{
    const bool idle = !s.busy();
    const bool thumbnails = lm == 158;
    // Leaves 4 pixels before the separator at width - 330.
    const int infoRight = w - 334;
    switch (e) {
    case BatchRowElement::HeaderText:
        return Span(8, 2, s.ended && s.ffmpegSet ? w - 344 : w - 130, 18);
    case BatchRowElement::EndStatus:
        return s.ended && s.ffmpegSet ? EndStatusPlace(w) : QRect();
    case BatchRowElement::SourcePath:
        return Span(lm - 24, 34, s.ffmpegSet ? w - 392 : w - 8, 17);
    case BatchRowElement::Thumbnail:
        return thumbnails ? QRect(0, 32, 126, 112) : QRect();
    case BatchRowElement::PlayTime:
        return thumbnails ? QRect(34, 149, 92, 17) : QRect();
    case BatchRowElement::VideoInfoPicture:
        return QRect(lm - 26, 70, 22, 22);
    case BatchRowElement::AudioInfoPicture:
        return QRect(lm - 26, 96, 22, 22);
    case BatchRowElement::SubtitleInfoPicture:
        return QRect(lm - 26, 122, 22, 22);
    case BatchRowElement::VideoInfo:
        return Span(lm, 74, s.ffmpegSet ? infoRight : w - 8, 16);
    case BatchRowElement::AudioInfo:
        return Span(lm, 100, s.ffmpegSet ? infoRight : w - 8, 16);
    case BatchRowElement::SubtitleInfo:
        return Span(lm, 126, s.ffmpegSet ? infoRight : w - 8, 16);
    default:
        break;
    }
    // The elements above belong to the source and are placed with or without FFmpeg. Those below
    // describe the target or the job and need it. The split into two switches saves repeating this
    // test in each case.
    if (!s.ffmpegSet)
        return {};
    switch (e) {
    case BatchRowElement::SourceLabel:
        return QRect(w - 388, 33, 56, 20);
    case BatchRowElement::Separator:
        return QRect(w - 330, 20, 4, 148);
    case BatchRowElement::TargetLabel:
        return QRect(w - 320, 33, 48, 20);
    case BatchRowElement::PresetMark:
    case BatchRowElement::PresetName: {
        if (!idle)
            return {};
        // Here the mark comes first, at width - 265, and the name follows from width - 246;
        // compact rows have it the other way round.
        const QRect box = BatchRowControlRect(BatchRowControl::PresetSelector, true, w);
        if (e == BatchRowElement::PresetMark)
            return QRect(box.x() + 3, box.y() + 3, 16, 16);
        return QRect(box.x() + 22, box.y() + 1, box.width() - 22, 20);
    }
    case BatchRowElement::Destination:
        // Destination depends on idle, whereas the summaries and marks below depend on converting
        // alone.
        return idle ? QRect(w - 292, 60, 287, 19) : QRect();
    case BatchRowElement::VideoSummaryPicture:
        return s.converting ? QRect() : QRect(w - 317, 80, 22, 22);
    case BatchRowElement::VideoSummary:
        return s.converting ? QRect() : QRect(w - 289, 83, 284, 16);
    case BatchRowElement::AudioSummaryPicture:
        return s.converting ? QRect() : QRect(w - 317, 102, 22, 22);
    case BatchRowElement::AudioSummary:
        return s.converting ? QRect() : QRect(w - 289, 105, 284, 16);
    case BatchRowElement::Marks:
        return s.converting ? QRect() : QRect(w - 314, 124, 206, 22);
    case BatchRowElement::JobStatus:
        // From here the job's own texts take over the area of the summaries while the item
        // converts. The conditions are exact opposites, so the two groups are never placed
        // together.
        return s.converting ? QRect(w - 318, 58, 312, 16) : QRect();
    case BatchRowElement::EncodedSize:
        return s.converting ? QRect(w - 300, 84, 190, 17) : QRect();
    case BatchRowElement::EncodeTimes:
        return s.converting ? QRect(w - 300, 108, 190, 17) : QRect();
    case BatchRowElement::Percent:
        return s.converting ? QRect(w - 104, 80, 96, 44) : QRect();
    case BatchRowElement::StatusPicture:
    case BatchRowElement::StatusCaption:
        return StatusPart(e, BatchRowControlRect(BatchRowControl::StatusButton, true, w));
    default:
        return {};
    }
}

} // namespace

// leftMargin must be the value the row is painted with, as it both shifts the source texts and
// tells whether thumbnails are placed.
QRect BatchRowElementRect(BatchRowElement element, const BatchRowState &state, int width, int leftMargin)
{
    return state.large ? LargeElement(element, state, width, leftMargin)
                       : CompactElement(element, state, width, leftMargin);
}

// Names the control whose rectangle an element is laid out in, which ties the painted parts of the
// preset selector and the status button to their click areas. None means that the element belongs
// to no control.
BatchRowControl BatchRowElementOwner(BatchRowElement element)
{
    switch (element) {
    case BatchRowElement::PresetMark:
    case BatchRowElement::PresetName:
        return BatchRowControl::PresetSelector;
    case BatchRowElement::StatusPicture:
    case BatchRowElement::StatusCaption:
        return BatchRowControl::StatusButton;
    default:
        return BatchRowControl::None;
    }
}

QList<BatchRowElement> BatchRowElements()
{
    return QList<BatchRowElement>(std::begin(AllElements), std::end(AllElements));
}

QString BatchRowElementName(BatchRowElement element)
{
    // Indexed by the element's number, so the names must stand in the order of the enum. A new
    // element needs its name at the same position here, and an entry in AllElements to be listed.
    static const char *const names[] = {
        "HeaderText", "BusyStatus", "BusyTimes", "SourcePath", "Thumbnail", "PlayTime", "VideoInfoPicture",
        "VideoInfo", "AudioInfoPicture", "AudioInfo", "SubtitleInfoPicture", "SubtitleInfo", "SourceLabel",
        "Separator", "TargetLabel", "PresetMark", "PresetName", "Destination", "VideoSummaryPicture",
        "VideoSummary", "AudioSummaryPicture", "AudioSummary", "Marks", "JobStatus", "EncodedSize",
        "EncodeTimes", "Percent", "StatusPicture", "StatusCaption", "EndStatus",
    };
    return QString::fromLatin1(names[int(element)]);
}
