#pragma once
// The stabilisation sections of the video chain: the transform pass of the
// two-pass stabiliser and the one-pass deshake filter.
#include "command/filters/FilterChainRun.h"

struct FilterObject;

// Stands for the transforms file in a conversion line. The file belongs to
// the job, so the line cannot name it: the worker's analysis pass writes the
// file in the job's work folder and replaces this text with
// VidStabTransformsInput of that file, in every line of the job.
inline constexpr char VidStabTransformsPlaceholder[] = "***vidstabtransforms***";

// The value of vidstabtransform's input option for a file, as a stored line
// carries it: the escaped path in single quotes inside a double-quoted group.
QString VidStabTransformsInput(const QString &file);

void BuildVideoStabilization(FilterChainRun &run, const FilterObject &filter);
void BuildDeshake(FilterChainRun &run, const FilterObject &filter);
