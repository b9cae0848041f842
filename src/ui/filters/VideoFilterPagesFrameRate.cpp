// The upscale (44), time cutter (45), deshake (47), frame-rate (48) and
// frame-step (49) pages. The combo boxes keep the text chosen or typed; the
// chain takes the number at its start, so every row offered gives one.
#include "ui/filters/VideoFilterLaterPages.h"

namespace {

using namespace FilterPageKinds;

// Rows are 32 pixels apart, starting at 12. On the deshake page the separator takes less than a
// full row, so the rows below it are pulled up by 12. The size edits end at 76 + 22 = 98, the
// separator covers 104 to 122, and the block size row starts at Top(4) - 12 = 128, which leaves 6
// pixels on both sides of the line.
constexpr int Top(int row) { return 12 + 32 * row; }

// The seconds to cut, 5 to 60 in steps of 5.
constexpr const char *kSeconds = "5\n10\n15\n20\n25\n30\n35\n40\n45\n50\n55\n60";
// The target rates: each row starts with its number of frames a second.
constexpr const char *kFrameRates =
    "12fps\n15fps\n20fps\n23.976fps NTSC\n25fps PAL\n29.97fps NTSC\n50fps\n59.94fps\n24fps";
// Keep one frame in N: whole numbers only (a rate is no step).
constexpr const char *kSteps = "1\n2\n3\n4\n5\n6\n8\n10\n12\n15\n24\n25\n30";

const FilterPageRow kRows[] = {
    // HQ magnification/scaling (44)
    {.name = "Label144", .panel = 44, .at = LabelAt(Top(0)), .caption = "Scale"},
    {.id = C::hqxScale, .name = "Convert_FilterhqxScale", .kind = Popup, .panel = 44, .at = ControlAt(Top(0)),
     .caption = "Scale HQ 2x\nScale HQ 3x\nScale HQ 4x", .field = RowField(&F::hqxScale)},

    // Time Cutter (45)
    {.name = "Label142", .panel = 45, .at = LabelAt(Top(0)), .caption = "Cut Start (seconds)"},
    {.id = C::TimeCutterStart, .name = "Convert_FilterTimeCutterStart", .kind = Combo, .panel = 45,
     .at = ControlAt(Top(0)), .caption = kSeconds, .field = TextField(&F::CutTimerStart)},
    {.name = "Label143", .panel = 45, .at = LabelAt(Top(1)), .caption = "Cut End (seconds)"},
    {.id = C::TimeCutterEnd, .name = "Convert_FilterTimeCutterEnd", .kind = Combo, .panel = 45,
     .at = ControlAt(Top(1)), .caption = kSeconds, .field = TextField(&F::CutTimerEnd)},

    // Deshake (47)
    {.name = "Label151", .panel = 47, .at = LabelAt(Top(0)), .caption = "Rectange Area Top Position"},
    {.id = C::DeshakeTop, .name = "Convert_FilterDeshakeTop", .kind = Edit, .panel = 47, .at = {235, Top(0), 100, 22},
     .tooltip = "Specify a top position for the rectangular area where to limit the search for motion vectors. "
                "(-1 = full frame)",
     .field = TextField(&F::DeShakeTop), .traits = WholeNumber},
    {.name = "Label152", .panel = 47, .at = LabelAt(Top(1)), .caption = "Rectange Area Left Position"},
    {.id = C::DeshakeLeft, .name = "Convert_FilterDeshakeLeft", .kind = Edit, .panel = 47,
     .at = {235, Top(1), 100, 22},
     .tooltip = "Specify a left position for the rectangular area where to limit the search for motion vectors. "
                "(-1 = full frame)",
     .field = TextField(&F::DeShakeLeft), .traits = WholeNumber},
    {.name = "Label181", .panel = 47, .at = LabelAt(Top(2)), .caption = "Rectange Area"},
    {.id = C::DeshakeWidth, .name = "Convert_FilterDeshakeWidth", .kind = Edit, .panel = 47,
     .at = {235, Top(2), 100, 22}, .field = TextField(&F::DeShakeWidth), .traits = WholeNumber},
    {.name = "Label153", .panel = 47, .at = {335, Top(2), 30, 20}, .caption = "X", .traits = AlignCentre},
    {.id = C::DeshakeHeight, .name = "Convert_FilterDeshakeHeight", .kind = Edit, .panel = 47,
     .at = {365, Top(2), 100, 22}, .field = TextField(&F::DeShakeHeight), .traits = WholeNumber},
    {.name = "Separator24", .kind = Custom, .panel = 47, .at = {21, Top(3) - 4, 444, 18}, .make = &MakeSeparator},
    {.name = "Label182", .panel = 47, .at = LabelAt(Top(4) - 12), .caption = "Block Size"},
    {.id = C::DeshakeBlockSize, .name = "Convert_FilterDeshakeBlockSize", .kind = Slider, .panel = 47,
     .at = ControlAt(Top(4) - 12), .caption = "4\n128", .field = NumberField(&F::DeShakeBlockSize)},
    {.name = "Label183", .panel = 47, .at = LabelAt(Top(5) - 12), .caption = "Contrast Threshold for Blocks"},
    {.id = C::DeshakeContrast, .name = "Convert_FilterDeshakeContrast", .kind = Slider, .panel = 47,
     .at = ControlAt(Top(5) - 12), .caption = "1\n255", .field = NumberField(&F::DeShakeContrast)},
    {.name = "Label184", .panel = 47, .at = LabelAt(Top(6) - 12), .caption = "Edge"},
    {.id = C::DeshakeEdge, .name = "Convert_FilterDeshakeEdge", .kind = Popup, .panel = 47,
     .at = ControlAt(Top(6) - 12),
     .caption = "Fill zeroes at blank locations\nOriginal image at blank locations\n"
                "Extruded edge value at blank locations\nMirrored edge at blank locations",
     .tooltip = "Specify how to generate pixels to fill blanks at the edge of the frame",
     .field = RowField(&F::DeShakeEdge)},
    {.name = "Label185", .panel = 47, .at = LabelAt(Top(7) - 12), .caption = "Search Strategy"},
    {.id = C::DeshakeSearchStrategy, .name = "Convert_FilterDeshakeSearchStrategy", .kind = Popup, .panel = 47,
     .at = ControlAt(Top(7) - 12), .caption = "Set exhaustive search\nSet less exhaustive search",
     .tooltip = "Specify the search strategy", .field = RowField(&F::DeShakeSearch)},

    // Frame Rate (by Interpolating) (48)
    {.name = "Label222", .panel = 48, .at = LabelAt(Top(0)), .caption = "FPS"},
    {.id = C::FramerateFPS, .name = "Convert_FilterFramerateFPS", .kind = Combo, .panel = 48,
     .at = ControlAt(Top(0)), .caption = kFrameRates, .field = TextField(&F::FramerateFPS)},
    {.name = "Label226", .panel = 48, .at = LabelAt(Top(1)), .caption = "Start range Linear Interpolation"},
    {.id = C::FramerateInterpStart, .name = "Convert_FilterFramerateInterpStart", .kind = Slider, .panel = 48,
     .at = ControlAt(Top(1)), .caption = "0\n255", .field = NumberField(&F::FramerateInterpStart)},
    {.name = "Label227", .panel = 48, .at = LabelAt(Top(2)), .caption = "End range Linear Interpolation"},
    {.id = C::FramerateInterpEnd, .name = "Convert_FilterFramerateInterpEnd", .kind = Slider, .panel = 48,
     .at = ControlAt(Top(2)), .caption = "0\n255", .field = NumberField(&F::FramerateInterpEnd)},
    {.name = "Label228", .panel = 48, .at = LabelAt(Top(3)), .caption = "Scene Change Level"},
    {.id = C::FramerateScene, .name = "Convert_FilterFramerateScene", .kind = Slider, .panel = 48,
     .at = ControlAt(Top(3)), .caption = "0\n100", .field = NumberField(&F::FramerateScene)},
    {.id = C::FramerateSceneDetect, .name = "Convert_FilterFramerateSceneDetect", .kind = Check, .panel = 48,
     .at = {235, Top(4), 230, 20}, .caption = "Enable Scene Change Detection",
     .field = FlagField(&F::FramerateSceneChange)},

    // Framestep (49)
    {.name = "Label229", .panel = 49, .at = LabelAt(Top(0)), .caption = "Select one frame every N-th frame"},
    {.id = C::FramestepStep, .name = "Convert_FilterFramestepStep", .kind = Combo, .panel = 49,
     .at = ControlAt(Top(0)), .caption = kSteps, .field = TextField(&F::FramestepStep)},
};

} // namespace

// Gives the rows for panels 44, 45, 47, 48 and 49 in one span. The name suggests a continuous
// range, but panel 46 has no rows in this table, so code that walks the numbers must cope with
// finding none. Rows of one page stand together in the array, yet it is the panel number in each
// row that assigns it to a page. The view is read-only and stays valid for the whole run of the
// program, since the array behind it is static.
std::span<const FilterPageRow> UpscaleToFramestepPages()
{
    // The conversion from array to span copies no rows and picks up the array's length by itself.
    // The table is invisible outside this file because of the unnamed namespace, which leaves this
    // function as the one way to reach it and lets the other page files use the name kRows as
    // well.
    return kRows;
}
