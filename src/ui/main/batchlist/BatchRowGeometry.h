#pragma once
// Where the controls of a batch row are, for both row heights. The painter
// draws every control in the rectangle given here and the mouse handlers
// hit-test the same rectangles, so a click always runs the control that is
// drawn under the pointer, and the hovered look follows the same rule.
//
// Coordinates are relative to the row's top-left corner; width is the row's
// width. Large rows are 180 pixels high, compact rows any other height.

#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>

class batchObject;

enum class BatchRowControl {
    None,
    RemoveCross,    // top-right corner of a selected idle row
    RevealOutput,   // target column: show the output in the file manager
    RevealSource,   // source column: show the source in the file manager
    Wizard,         // stream wizard
    VMAF,           // quality measurement
    EditOutput,     // the edit mark beside the destination name (Save As)
    InfoSource,     // media information of the source
    InfoOutput,     // media information of the output
    Terminal,       // the job's console window
    PresetSelector, // the preset menu
    Preview,        // the preview window
    StatusButton,   // Start / Restart / Queued / Stop
};

// Which controls a row shows depends only on these.
struct BatchRowState {
    bool large = true;        // 180-pixel rows
    bool ffmpegSet = true;    // an ffmpeg executable is in use
    bool selected = false;    // the list shows the row selected
    bool converting = false;  // IsConverting
    bool converted = false;   // IsConverted
    bool queued = false;      // status Queued
    bool ended = false;       // idle, and its last job's end has something to say
    // Queued or converting: no idle controls.
    bool busy() const { return converting || queued; }
};

// The state of an item's row (selected and large given by the list).
BatchRowState BatchRowStateOf(const batchObject &item, bool large, bool selected, bool ffmpegSet);

// The rectangle in which control is drawn (and hit) in a row of the given
// width; empty for a control that the layout does not have (the action
// buttons of compact rows).
QRect BatchRowControlRect(BatchRowControl control, bool large, int width);

// The size at which a thumbnail picture of the given size (device-independent
// pixels) is painted: a landscape picture 120 wide, any other 40 high, both
// at the picture's own aspect, and never larger than the picture itself. A
// grab of ffmpeg's thumbnail filter (240 wide or 80 high) is painted at half
// its size; a picture already scaled to this size is painted as it is.
QSizeF BatchRowThumbnailSize(QSizeF picture);

// The rectangle in which that picture is painted: large rows centre it in
// the 125 pixels left of the description at y 50, compact rows put it at
// (0, 28), where the row's own height cuts off what falls below.
QRectF BatchRowThumbnailRect(bool large, QSizeF picture);

// Whether the row shows the control in its current state.
bool BatchRowShows(BatchRowControl control, const BatchRowState &state);

// The control drawn under the point, None when there is none.
BatchRowControl BatchRowHitTest(const BatchRowState &state, int width, QPoint point);

// A readable name of the control (test output).
QString BatchRowControlName(BatchRowControl control);

// The narrowest row the layout is made for: below it the two columns would
// meet. A batch list narrower than this scrolls sideways.
constexpr int BatchRowMinimumWidth = 560;

// Everything else a row draws, each in its own place: no two elements and no
// two controls overlap, and an element that belongs to a control (its
// picture, its caption) lies inside the control. Texts are shortened to
// their place's width.
enum class BatchRowElement {
    HeaderText,          // "#n  name  (size)"
    BusyStatus,          // compact rows while busy: the job's status, right-aligned
    BusyTimes,           // compact rows while busy: elapsed (remaining)
    SourcePath,
    Thumbnail,           // the box the thumbnail is painted in
    PlayTime,
    VideoInfoPicture,
    VideoInfo,
    AudioInfoPicture,
    AudioInfo,
    SubtitleInfoPicture,
    SubtitleInfo,
    SourceLabel,         // "Source"
    Separator,           // the line between the columns
    TargetLabel,         // "Target"
    PresetMark,          // the up-down mark of the preset selector
    PresetName,
    Destination,
    VideoSummaryPicture,
    VideoSummary,
    AudioSummaryPicture,
    AudioSummary,
    Marks,               // the summary's marks row
    JobStatus,           // the running job's status text
    EncodedSize,
    EncodeTimes,
    Percent,             // the big percentage and its sign
    StatusPicture,       // inside the status button
    StatusCaption,       // inside the status button
    EndStatus,           // idle rows: how the last job ended ("Done", "Stopped", "Failed: ..."), right-aligned
};

// The rectangle of the element in a row of the given width and left margin
// (158 with thumbnails, 32 without); empty when the row does not draw it.
QRect BatchRowElementRect(BatchRowElement element, const BatchRowState &state, int width, int leftMargin);
// The control the element is drawn inside, None for a free element.
BatchRowControl BatchRowElementOwner(BatchRowElement element);
// Every element, in drawing order (for tests).
QList<BatchRowElement> BatchRowElements();
QString BatchRowElementName(BatchRowElement element);
