#pragma once
// The composite look of the colour adjustments window ("ImageFX"): colour
// space, a LUT from the program's resources, eq and the effect filters that
// leave their neutral values.
#include "command/filters/FilterChainRun.h"

#include <QString>
#include <QtGlobal>

struct FilterObject;

// The folder of the program's LUTs ("LUTs" of the resources folder) and the
// path of a named one: "<name>.cube" there.
QString ImageFXLutFolder();
QString ImageFXLutPath(const QString &name);
// Whether the record names a LUT ("Disable", in any case, names none).
bool ImageFXUsesLut(const FilterObject &filter);

// The colour temperature ffmpeg is given for the slider's setting (1000 to
// 13000, 6500 neutral): 13000 - setting, kept within what colortemperature
// accepts, so the right end of the slider gives 1000 K, never less.
constexpr int ImageFXLowestKelvin = 1000;
constexpr int ImageFXHighestKelvin = 40000;
int ImageFXKelvin(qint64 temperatureSetting);

// The record's colour chain as the conversion writes it into its stored
// line (resolution: the frame's "WxH", which the straightening turn needs).
// The colour preview splits the same text as the line is split, so the
// frame it shows is the frame converted.
QString ImageFXChain(const FilterObject &filter, const QString &resolution);

void BuildImageFX(FilterChainRun &run, const FilterObject &filter);
