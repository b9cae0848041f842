#pragma once
// The sections of the video chain that burn text into the picture: frame
// information and a running timecode, and the user's own text.
#include "command/filters/FilterChainRun.h"

struct FilterObject;

void BuildRenderTimecode(FilterChainRun &run, const FilterObject &filter);
void BuildDrawText(FilterChainRun &run, const FilterObject &filter);
