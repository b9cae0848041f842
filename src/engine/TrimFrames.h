#pragma once
// The pictures of the time bars, as requests to the frame renderer built from
// the item alone (no window needed): the trimming window's frame at the start
// or the stop of the range, and the strip of ten small frames that every time
// bar draws behind its handles.

#include "engine/FrameRenderer.h"

#include <QImage>
#include <QString>

#include <vector>

class batchObject;

// Which end of the trimming range a frame shows.
enum class TrimSide { Start = 0, Stop = 1 };

// ffmpeg's seek text of the frame at one end of the item's trimming range,
// the frame number within the second added as a fraction (FrameSuffix):
// the start as its clock text ("00:01:05.04" for start 00:01:05, frame 1 at
// 25 fps), the stop as whole seconds of the stored stop time ("95.48" for
// stop 00:01:35, frame 12 at 25 fps). A stop within LastFrameMargin of the
// end of the source (or past it) is sought that far before the end, where a
// frame is found ("19.75" for a stop at the end of 20 s).
constexpr double LastFrameMargin = 0.25;
QString TrimFrameSeekText(const batchObject &item, TrimSide side);
// ffmpeg's arguments of that frame: square pixels, 430 high, one picture
// (the renderer appends the file).
QStringList TrimFrameArguments(const batchObject &item, TrimSide side);
FrameRequest TrimFrameRequest(const batchObject &item, TrimSide side);
// The height the trimming window's frame is scaled to.
constexpr int TrimFrameHeight = 430;

// The strip: ten frames at equal steps through the duration, each scaled to
// 120x80 and written to standard output; drawn side by side every 80 pixels
// into an 800x60 picture (each cell shows the top-left 80x60 of its frame).
constexpr int SliderImagesWidth = 800;
constexpr int SliderImagesHeight = 60;
constexpr int SliderImagesFrames = 10;
// The seek texts of the ten frames ("0", "9.5", "19", ... for 95 s).
QStringList SliderImageSeekTexts(const batchObject &item);
std::vector<FrameRequest> SliderImageRequests(const batchObject &item);
// The strip from the ten results, in order: a failed frame leaves its cell
// transparent. filled: how many cells hold a frame.
QImage ComposeSliderImages(const std::vector<FrameResult> &results, int *filled = nullptr);

// The preview window's still at its start time (whole seconds: "01:02:03"),
// 120x80 with the source's aspect kept (padded with black), one picture.
constexpr int PreviewStillWidth = 120;
constexpr int PreviewStillHeight = 80;
QString PreviewStillSeekText(qint64 seconds);
FrameRequest PreviewStillRequest(const batchObject &item, qint64 seconds);
