#pragma once
// Where the controls of a batch row are, for both row heights. The painter
// draws every control in the rectangle given here and the mouse handlers
// hit-test the same rectangles, so a click always runs the control that is
// drawn under the pointer, and the hovered look follows the same rule.
//
// Coordinates are relative to the row's top-left corner; width is the row's
// width. Large rows are 180 pixels high, compact rows any other height.

#include <QRect>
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
    // Queued or converting: no idle controls.
    bool busy() const { return converting || queued; }
};

// The state of an item's row (selected and large given by the list).
BatchRowState BatchRowStateOf(const batchObject &item, bool large, bool selected, bool ffmpegSet);

// The rectangle in which control is drawn (and hit) in a row of the given
// width; empty for a control that the layout does not have (the action
// buttons of compact rows).
QRect BatchRowControlRect(BatchRowControl control, bool large, int width);

// Whether the row shows the control in its current state.
bool BatchRowShows(BatchRowControl control, const BatchRowState &state);

// The control drawn under the point, None when there is none.
BatchRowControl BatchRowHitTest(const BatchRowState &state, int width, QPoint point);

// A readable name of the control (test output).
QString BatchRowControlName(BatchRowControl control);
