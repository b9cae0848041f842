#pragma once
// The 360-degree projection conversion section of the video chain (v360).
#include "command/filters/FilterChainRun.h"

struct FilterObject;

void BuildConvert360Video(FilterChainRun &run, const FilterObject &filter);
