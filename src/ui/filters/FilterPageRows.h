#pragma once
// The design rows of the video filters window's pages: one row per control
// in the form the filter windows share (FilterRowForm.h). Each family of
// pages keeps its rows in a file of its own (VideoFilterPages<Family>.cpp)
// and hands them out here; the window creates them in page order.

#include "model/FilterObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/editors/StreamControls.h" // MakeSeparator, the make of a Custom row of a plain rule
#include "ui/filters/FilterControl.h"
#include "ui/filters/FilterRowForm.h"

#include <QRect>

#include <span>

class WindowFilters;

// One row of the video pages (FilterRowForm.h).
using FilterPageRow = FilterPageRowOf<WindowFilters, FilterControl>;

// The short names the page tables are written with.
namespace FilterPageKinds {
using C = FilterControl;
using F = FilterObject;
using namespace FilterRowKinds;
} // namespace FilterPageKinds

// The grid of the pages whose positions the design leaves open: a label at
// the left, right-aligned against its control beside it; a check box or a
// heading across the page.
constexpr QRect LabelAt(int top)
{
    return {10, top, 215, 20};
}
constexpr QRect ControlAt(int top)
{
    return {235, top, 230, 22};
}
constexpr QRect AcrossAt(int top)
{
    return {21, top, 440, 20};
}

// The families of pages, each in the order of its pages.
std::span<const FilterPageRow> CropAndPaddingPages(); // 1, 2
std::span<const FilterPageRow> InterlacingPages(); // 3 to 7
std::span<const FilterPageRow> DenoiseScaleTimecodePages(); // 8 to 10
std::span<const FilterPageRow> ColourMatrixPages(); // 11 to 13
std::span<const FilterPageRow> OverlayPage(); // 16
std::span<const FilterPageRow> EffectPages(); // 17, 19, 20, 22, 24, 25
std::span<const FilterPageRow> DrawTextPage(); // 26
std::span<const FilterPageRow> CurvesToVignettePages(); // 27 to 30
std::span<const FilterPageRow> SharpenToColourEQPages(); // 32 to 40
std::span<const FilterPageRow> SmartBlurAndStabilisationPages(); // 41, 43

// The installed font families that ffmpeg's drawtext can be given by name,
// the family it draws an empty or unknown name in first.
QStringList DrawTextFontRows();
