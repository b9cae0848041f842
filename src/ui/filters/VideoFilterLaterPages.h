#pragma once
// The later families of the video filters window's pages, from the upscale
// page to the decimate page, each in a file of its own
// (VideoFilterPages<Family>.cpp), in the order of their pages.

#include "ui/filters/FilterPageRows.h"

std::span<const FilterPageRow> UpscaleToFramestepPages(); // 44, 45, 47 to 49
std::span<const FilterPageRow> LutToDetelecinePages(); // 50 to 54, 56, 57
std::span<const FilterPageRow> MotionAndColourSpacePages(); // 58, 60
std::span<const FilterPageRow> ReverseToNLMeansPages(); // 61, 64 to 68
std::span<const FilterPageRow> NormaliseToBobWeaverPages(); // 69, 70, 72, 73
std::span<const FilterPageRow> VagueToMPDecimatePages(); // 74 to 78, 83
std::span<const FilterPageRow> BlockMatchingToDecimatePages(); // 84 to 87
