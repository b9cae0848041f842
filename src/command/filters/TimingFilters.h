#pragma once
// The sections of the video chain that change the timing of the picture:
// fades, new timestamps, the time cutter (which sets the trim arguments),
// reversing and frame padding.
#include "command/filters/FilterChainRun.h"

struct FilterObject;

void BuildVideoFade(FilterChainRun &run, const FilterObject &filter);
void BuildSetPTS(FilterChainRun &run, const FilterObject &filter);
void BuildTimeCutter(FilterChainRun &run, const FilterObject &filter);
void BuildVideoReverse(FilterChainRun &run, const FilterObject &filter);
void BuildPadFrames(FilterChainRun &run, const FilterObject &filter);
