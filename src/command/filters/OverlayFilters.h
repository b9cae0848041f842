#pragma once
// The overlay section (a picture or movie laid over the video, written into
// the chain's overlay graph) and logo removal.
#include "command/filters/FilterChainRun.h"

struct FilterObject;

void BuildOverlay(FilterChainRun &run, const FilterObject &filter);
void BuildDelogo(FilterChainRun &run, const FilterObject &filter);
