#pragma once
// Checks of the files the filters name: made when the user chooses a file in
// a filter's editor, and again when a job starts (a preset or a copy may have
// set the file, or it may have changed since), with the same words on both
// roads. Each gives the reason a file cannot serve (empty when it can). A
// path or name in a reason is cut to a readable length.

#include <QString>

// Any file a filter reads (a picture, a clip, an audio file): one that
// exists, is a regular file (not a folder, a device or a FIFO, which is never
// opened), can be read and is not empty. A link counts as its target; a link
// whose target is missing does not exist.
QString FilterFileProblem(const QString &path);
// A 3D lookup table for lut3d: a .cube file with its LUT_3D_SIZE (2 to 256),
// or a .3dl, .dat or .m3d file with text in it.
QString LutFileProblem(const QString &path);
// Photoshop curves (.acv) for curves' psfile: a version, a count of curves
// and, for each, 2 to 19 points that the file holds whole.
QString CurvesFileProblem(const QString &path);
// nnedi's weights: the one file of 13,574,928 bytes that ffmpeg reads.
QString WeightsFileProblem(const QString &path);
