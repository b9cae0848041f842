#pragma once
// The pictures of the overlay editor, as requests to the frame renderer built
// from the item and the overlay's file alone (no window needed).
//
// - The background: the item's frame at a place of the editor's timeline, in
//   the pixels where the conversion lays the overlay on (the chain first
//   makes the pixels square: width x sample aspect), deinterlaced for an
//   interlaced source. The overlay's stored place and size are in these
//   pixels, so the editor's numbers are the output's.
// - The first frame of an overlay movie, with square pixels.
// Both are one PNG picture in the renderer's private folder, with a
// time-out; a failure is the renderer's failure, never an earlier picture.

#include "engine/FrameRenderer.h"

#include <QString>
#include <QStringList>

class batchObject;

// The timeline stands for the item's duration over 700 pixels (its usable
// width is 5 less than the strip's, so the end is never quite reached).
constexpr double OverlayTimelineScale = 700;
// The time in seconds of a timeline position: the whole seconds of the
// item's duration text x position / 700 (350 of "0:10:00.00" is 300).
double OverlayTimelineSeconds(const QString &playTime, double position);
// The seek text of those seconds ("300", "4.5").
QString OverlaySeekText(double seconds);

// ffmpeg's arguments of the background frame (the renderer appends the file).
QStringList OverlayBackgroundArguments(const batchObject &item, double seconds);
FrameRequest OverlayBackgroundRequest(const batchObject &item, double seconds);

// ffmpeg's arguments of an overlay movie's first frame.
QStringList OverlayMovieFrameArguments(const QString &moviePath);
FrameRequest OverlayMovieFrameRequest(const QString &moviePath);

// How long one of these grabs may take.
constexpr int OverlayFrameTimeoutMs = 20000;
