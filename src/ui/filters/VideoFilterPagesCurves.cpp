// The colour curves (27), histogram equaliser (28), W3F deinterlace (29) and
// vignette (30) pages.
#include "ui/filters/FilterPageRows.h"
#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Top edge of a line on the pages below, with a step of 36 pixels: row 0 lies at 15, row 1 at 51
// and row 4, the lowest one used, at 159. Each page starts again at row 0, because only rows with
// the same panel number share a page.
constexpr int Top(int row) { return 15 + 36 * row; }

// The designated initialisers must follow the order in which FilterPageRow declares its members,
// and members left out take their defaults, which is why a label needs no id or kind. Sliders with
// a divisor of 100 keep the whole number and show a fraction: a strength of 20 is kept as 20 and
// reads 0.2, and the angle runs from 0 to 6.28. Popups keep the row, so None is 0 and Vintage 10
// among the presets, and 16:9 is 2 among the aspect ratios. Sorting such a list would change what
// the kept numbers mean.
const FilterPageRow kRows[] = {
    // Color Curves (27): a preset and a curves file may both be set.
    {.name = "Label90", .panel = 27, .at = LabelAt(Top(0)), .caption = "Preset"},
    {.id = C::CurvesPreset, .name = "Convert_FilterCurvesPreset", .kind = Popup, .panel = 27, .at = ControlAt(Top(0)),
     .caption = "None\nColor_negative\nCross_process\nDarker\nIncrease_contrast\nLighter\nLinear_contrast\n"
                "Medium_contrast\nNegative\nStrong_contrast\nVintage",
     .field = RowField(&F::CurvesPreset)},
    {.id = C::CurvesFileButton, .name = "PushButton6", .kind = Button, .panel = 27, .at = {21, Top(1), 150, 24},
     .caption = "Add .asv/.acv File", .onClick = &WindowFilters::PushButton6_Action},
    {.id = C::CurvesASVFile, .name = "Convert_FilterCurvesASVFile", .kind = Edit, .panel = 27,
     .at = {181, Top(1), 284, 24}, .field = TextField(&F::CurvesASVFileDisplay), .traits = ReadOnly},

    // Color Histogram EQ (28)
    {.name = "Label91", .panel = 28, .at = LabelAt(Top(0)), .caption = "Strength"},
    {.id = C::HisteqStrength, .name = "Convert_FilterHisteqStrength", .kind = Slider, .panel = 28,
     .at = ControlAt(Top(0)), .caption = "0\n100", .field = NumberField(&F::HisteqStrength), .shownDivisor = 100},
    {.name = "Label92", .panel = 28, .at = LabelAt(Top(1)), .caption = "Intensity"},
    {.id = C::HisteqIntensity, .name = "Convert_FilterHisteqIntensity", .kind = Slider, .panel = 28,
     .at = ControlAt(Top(1)), .caption = "0\n100", .field = NumberField(&F::HisteqIntensity), .shownDivisor = 100},
    {.name = "Label93", .panel = 28, .at = LabelAt(Top(2)), .caption = "Antibanding"},
    {.id = C::HisteqAntibanding, .name = "Convert_FilterHisteqAntibanding", .kind = Popup, .panel = 28,
     .at = ControlAt(Top(2)), .caption = "None\nWeak\nStrong", .field = RowField(&F::HisteqAntibanding)},

    // W3F Deinterlacing Filter (29)
    {.name = "Label94", .panel = 29, .at = LabelAt(Top(0)), .caption = "Set Interlacing Filter"},
    {.id = C::w3fdifFilter, .name = "Convert_Filterw3fdifFilter", .kind = Popup, .panel = 29, .at = ControlAt(Top(0)),
     .caption = "Complex\nSimple", .field = RowField(&F::w3fdifFilter)},
    {.name = "Label95", .panel = 29, .at = LabelAt(Top(1)), .caption = "Specify Frames to Deinterlace"},
    {.id = C::w3fdifDeint, .name = "Convert_Filterw3fdifDeint", .kind = Popup, .panel = 29, .at = ControlAt(Top(1)),
     .caption = "All\nInterlaced", .field = RowField(&F::w3fdifDeint)},

    // Vignette (30): the aspect ratio is kept as its row, not as a ratio.
    {.name = "Label96", .panel = 30, .at = LabelAt(Top(0)), .caption = "Angle"},
    {.id = C::VignetteAngle, .name = "Convert_FilterVignetteAngle", .kind = Slider, .panel = 30, .at = ControlAt(Top(0)),
     .caption = "0\n628", .field = NumberField(&F::VignetteAngle), .shownDivisor = 100},
    {.name = "Label97", .panel = 30, .at = LabelAt(Top(1)), .caption = "Mode"},
    {.id = C::VignetteMode, .name = "Convert_FilterVignetteMode", .kind = Popup, .panel = 30, .at = ControlAt(Top(1)),
     .caption = "Forward\nBackward", .field = RowField(&F::VignetteMode)},
    {.name = "Label98", .panel = 30, .at = LabelAt(Top(2)), .caption = "Eval"},
    {.id = C::VignetteEval, .name = "Convert_FilterVignetteEval", .kind = Popup, .panel = 30, .at = ControlAt(Top(2)),
     .caption = "Init\nFrame", .field = RowField(&F::VignetteEval), .traits = Arial},
    {.name = "Label99", .panel = 30, .at = LabelAt(Top(3)), .caption = "Aspect Ratio"},
    {.id = C::VignetteAspect, .name = "Convert_FilterVignetteAspect", .kind = Popup, .panel = 30, .at = ControlAt(Top(3)),
     .caption = "1:1\n3:2\n16:9\n4:3", .field = RowField(&F::VignetteAspect), .traits = Arial},
    {.id = C::VignetteDither, .name = "Convert_FilterVignetteDither", .kind = Check, .panel = 30, .at = AcrossAt(Top(4)),
     .caption = "Set Dithering to reduce Circular Banding Effects", .field = FlagField(&F::VignetteDither)},
};

} // namespace

// Gives the rows of pages 27 to 30 in one span. The curves file field is read-only, so the user
// cannot type a path there and the button next to it is the way to choose one. The two rows belong
// together: without the button the field could not be filled from this page.
std::span<const FilterPageRow> CurvesToVignettePages()
{
    // Returning the array as a span copies no rows, and the pointers inside stay good because the
    // array is never destroyed before the program ends.
    return kRows;
}
