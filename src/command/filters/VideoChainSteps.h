#pragma once
// The steps that the video filter sections share: the status label of the
// item's batch row, the size and aspect releases of the sections that change
// the frame's size or shape, option-code tables, and the forms in which a file
// path or a typed text goes into a filter so that it reaches ffmpeg whole.
#include "command/filters/FilterChainRun.h"

#include <QString>

#include <span>

// Appends a label to the item's StatusFilterText, with "," first when the
// text is not empty.
void AddStatusLabel(FilterChainRun &run, const QString &label);

// Size release: the encoder's size argument (VideoSizeArgument, when it is at
// least 2 characters long) leaves VideoFilterString, first occurrence only.
void SizeRelease(FilterChainRun &run);

// Aspect release: when the item's first output video stream carries the
// source's display aspect (aspectratio 1), the encoder's aspect argument
// (VideoAspectArgument) leaves VideoFilterString, first occurrence only. An
// item without an output video stream releases nothing.
void AspectRelease(FilterChainRun &run);

// Both releases, the size release first.
void SizeAndAspectRelease(FilterChainRun &run);
// At the end of the chain: where the video stream's frame size is one the
// record chose, its aspect is "Auto" (the output frame's shape) and the
// picture has another display shape (the source's, or a crop's when a crop
// section ran), the picture is scaled to fit inside the size and padded to
// it with square pixels, so that nothing is stretched. A section that placed
// its own scale (the size argument released) is left alone.
void AppendFitToChosenSize(FilterChainRun &run);

// After a crop: the size release only for the source's own size (a size the
// record chose stays, so that the cropped picture is scaled to it), then the
// aspect release. Where the size is released and the crop is not scaled
// back to a size (rescaledAfter), an "Auto" aspect (aspectratio 0, the
// output size's width:height, which is the source's shape here) is released
// too: the picture's display shape is then the crop's (its size times its
// pixels' shape). An aspect chosen as a ratio stays.
void CropSizeAndAspectRelease(FilterChainRun &run, bool rescaledAfter);

// The text of an option code: the code's row of the table, or "" when the
// code lies outside the table (the option is then left out).
QString CodeText(std::span<const char *const> table, int code);

// A real number in the line's form (FormatReal) of value / divisor.
QString Scaled(int value, double divisor);

// A file path as the value of a filter option, inside a filter of a -vf
// chain or a filter graph: the path keeps its letter case; it is escaped for
// the option parser ("\" "\\", ":" "\:", blank "\ ", "'" "\'"), put between
// single quotes for the graph parser and, inside them, between double quotes
// for the split of the stored line ("'\"...'\"", a double quote of the name
// written as three, a single quote as '\'' around it). Any name a file system
// allows comes back whole from the split and both ffmpeg parsers:
//   "C:\Curves\my curve.acv" -> '"C\:\\Curves\\my\ curve.acv'"
QString FilterPathText(const QString &path);

// A text the user typed that goes into the line as it stands: unchanged when
// the split of the stored line leaves it one argument piece (no white space,
// no double quote), else between double quotes with a double quote written as
// three, so it still stays inside its argument and reaches ffmpeg as typed.
QString OneArgumentText(const QString &text);
