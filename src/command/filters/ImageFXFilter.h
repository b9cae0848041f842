#pragma once
// The composite look of the colour adjustments window ("ImageFX"): colour
// space, a LUT from the program's resources, eq and the effect filters that
// leave their neutral values.
#include "command/filters/FilterChainRun.h"

#include <QString>

struct FilterObject;

// The path of a named LUT: "<name>.cube" in "LUTs" of the resources folder.
QString ImageFXLutPath(const QString &name);

void BuildImageFX(FilterChainRun &run, const FilterObject &filter);
