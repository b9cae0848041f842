#pragma once
// The sections of the video chain that change the number of frames per
// second: blending, frame stepping and motion interpolation.
#include "command/filters/FilterChainRun.h"

struct FilterObject;

void BuildFrameRateInterpolating(FilterChainRun &run, const FilterObject &filter);
void BuildFramestep(FilterChainRun &run, const FilterObject &filter);
void BuildFrameRateMotionInterpolation(FilterChainRun &run, const FilterObject &filter);
