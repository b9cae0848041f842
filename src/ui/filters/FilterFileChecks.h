#pragma once
// Checks of the files the video filters' pages let the user choose, made
// when the file is chosen: what ffmpeg's filter would refuse is said then,
// not when the job fails. Each gives the reason a file cannot serve (empty
// when it can).

#include <QString>

// A 3D lookup table for lut3d: a .cube file with its LUT_3D_SIZE (2 to 256),
// or a .3dl, .dat or .m3d file with text in it.
QString LutFileProblem(const QString &path);
// Photoshop curves (.acv) for curves' psfile: a version, a count of curves
// and, for each, 2 to 19 points that the file holds whole.
QString CurvesFileProblem(const QString &path);
// nnedi's weights: the one file of 13,574,928 bytes that ffmpeg reads.
QString WeightsFileProblem(const QString &path);
