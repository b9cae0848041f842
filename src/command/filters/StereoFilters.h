#pragma once
// The stereoscopic and upscaling sections of the video chain: stereo layout
// conversion, hqx magnification, frame packing of two views and the blurred
// background frame. The last two write a complete filter graph.
#include "command/filters/FilterChainRun.h"

struct FilterObject;

void BuildConvertStereo3D(FilterChainRun &run, const FilterObject &filter);
void BuildHQMagnification(FilterChainRun &run, const FilterObject &filter);
void BuildFramePack3D(FilterChainRun &run, const FilterObject &filter);
void BuildBackgroundBlur(FilterChainRun &run, const FilterObject &filter);

// The video filter argument when a section wrote a filter graph: the graph,
// then "," and the chain when the chain is not empty, so that the record's
// other filters run on the graph's output instead of being dropped.
QString FilterGraphWithChain(const FilterChainRun &run);
