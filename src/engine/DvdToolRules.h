#pragma once
// The rules of the DVD ISO tool that need no window: the video standard a
// batch opens with, what choosing a standard does to the first batch item,
// and whether a batch may go on to the DVD options. User-interface thread
// only.

#include <QString>

struct BatchCompatibility;

// The "Format" row ("25fps PAL", "23.97fps NTSC", "29.97fps NTSC") for the
// frame-rate text of the batch scan: 0 for "25 FPS", 1 for a text with
// "23.9", 2 for one with "29.9", each test after the other; any other text
// keeps currentRow.
int DvdStandardRowForFps(const QString &fpsText, int currentRow);

// A standard chosen (row as above): the first batch item becomes the current
// item (the settings windows edit it) and, when its container is VOB, gets
// the target type "PAL-DVD" or "NTSC-DVD" and the frame size "720x576 (PAL)"
// or "720x480 (NTSC)"; whatever its container, the frame-rate row of the
// standard ("25fps PAL", "23.97fps NTSC", "29.97fps NTSC"). The rows are
// chosen in the container option target, whose handlers store them, as the
// user's choices in the settings windows would. Nothing for another row or
// an empty batch.
void ApplyDVDStandard(int row);

// Why the batch cannot go on to the DVD options: the items do not share one
// frame size, aspect, frame rate or codec (the summary's "Different ..."
// rows), or there are none. Empty when it can.
struct DvdBatchRefusal {
    QString text;
    QString explanation;
    bool IsEmpty() const { return text.isEmpty(); }
};
DvdBatchRefusal DvdBatchRefusalFor(const BatchCompatibility &scan);
