// The smart blur page (41), whose sliders keep the field as the slider's
// value minus 100, and the video stabilisation page (43) with the options
// of its analysis pass and of its transform pass.
#include "ui/filters/FilterPageRows.h"

namespace {

using namespace FilterPageKinds;

// Top edge of a smart blur row, counted from 0. The page has just six sliders and can space them
// 36 pixels apart, from 15 for the luma radius to 15 + 36 * 5 = 195 for the chroma threshold.
constexpr int BlurTop(int row) { return 15 + 36 * row; }
// Top edge of a stabilisation row. This page needs twenty rows, 0 to 19, so they stand only 27
// pixels apart and the last is at 12 + 27 * 19 = 525. With controls 22 pixels high, that leaves 5
// pixels between neighbours, and a smaller step would soon make them touch. Rows 0 to 5 hold the
// analysis pass, row 6 the separator and rows 7 to 19 the transform pass, so an option added to
// the first pass means renumbering what follows.
constexpr int Top(int row) { return 12 + 27 * row; }
// The stabilisation page's captions are long: its labels take more of the row.
constexpr QRect WideLabelAt(int top) { return {5, top, 257, 20}; }
// Takes what the wide labels leave: the label ends at 5 + 257 = 262 and the control runs from 270
// to 465. If one of the two is widened, the other has to give way by the same amount to keep the 8
// pixel gap.
constexpr QRect NarrowControlAt(int top) { return {270, top, 195, 22}; }

// The blur sliders subtract 100 before storing: strength runs from 0 to 200 and is kept as -100 to
// 100, radius from 10 to 500 as -90 to 400, threshold from 0 to 600 as -100 to 500. A stored 0 is
// thus the middle of the strength slider but only a sixth of the way along the threshold's.
// VidStabZoom has the same 0 to 200 slider without the offset, so its middle is kept as 100. The
// shift and angle sliders start at -1, which ffmpeg's vidstabtransform reads as no limit, so that
// lower end has to stay.
const FilterPageRow kRows[] = {
    // Smart Blur (41)
    {.name = "Label187", .panel = 41, .at = LabelAt(BlurTop(0)), .caption = "Luma Radius"},
    {.id = C::SmartBlurLumaRadius, .name = "Convert_FilterSmartBlurLumaRadius", .kind = Slider, .panel = 41,
     .at = ControlAt(BlurTop(0)), .caption = "10\n500", .field = OffsetField(&F::SmartblurLumaRadius, 100), .shownDivisor = 100},
    {.name = "Label186", .panel = 41, .at = LabelAt(BlurTop(1)), .caption = "Luma Strength"},
    {.id = C::SmartBlurLumaStrength, .name = "Convert_FilterSmartBlurLumaStrength", .kind = Centre, .panel = 41,
     .at = ControlAt(BlurTop(1)), .caption = "0\n200", .field = OffsetField(&F::SmartblurLumaStrength, 100), .shownDivisor = 100},
    {.name = "Label189", .panel = 41, .at = LabelAt(BlurTop(2)), .caption = "Luma Threshold"},
    {.id = C::SmartBlurLumaThreshold, .name = "Convert_FilterSmartBlurLumaThreshold", .kind = Centre, .panel = 41,
     .at = ControlAt(BlurTop(2)), .caption = "0\n600", .field = OffsetField(&F::SmartblurLumaThreshold, 100), .shownDivisor = 100},
    {.name = "Label188", .panel = 41, .at = LabelAt(BlurTop(3)), .caption = "Chroma Radius"},
    {.id = C::SmartBlurChromaRadius, .name = "Convert_FilterSmartBlurChromaRadius", .kind = Slider, .panel = 41,
     .at = ControlAt(BlurTop(3)), .caption = "10\n500", .field = OffsetField(&F::SmartblurChromaRadius, 100), .shownDivisor = 100},
    {.name = "Label190", .panel = 41, .at = LabelAt(BlurTop(4)), .caption = "Chroma Strength"},
    {.id = C::SmartBlurChromaStrength, .name = "Convert_FilterSmartBlurChromaStrength", .kind = Centre, .panel = 41,
     .at = ControlAt(BlurTop(4)), .caption = "0\n200", .field = OffsetField(&F::SmartblurChromaStrength, 100), .shownDivisor = 100},
    {.name = "Label154", .panel = 41, .at = LabelAt(BlurTop(5)), .caption = "Chroma Threshold"},
    {.id = C::SmartBlurChromaThreshold, .name = "Convert_FilterSmartBlurChromaThreshold", .kind = Centre, .panel = 41,
     .at = ControlAt(BlurTop(5)), .caption = "0\n600", .field = OffsetField(&F::SmartblurChromaThreshold, 100), .shownDivisor = 100},

    // Video Stabilization (43)
    {.name = "Label166", .panel = 43, .at = AcrossAt(Top(0)),
     .caption = "Pass One - Analyze video stabilization/deshaking options", .traits = AlignLeft},
    {.name = "Label165", .panel = 43, .at = WideLabelAt(Top(1)), .caption = "Shakiness"},
    {.id = C::VidStabShakiness, .name = "Convert_FilterVidStabShakiness", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(1)), .caption = "1\n10", .field = NumberField(&F::VidStabShakiness)},
    {.name = "Label167", .panel = 43, .at = WideLabelAt(Top(2)), .caption = "Set accuracy of detection process"},
    {.id = C::VidStabAccuracy, .name = "Convert_FilterVidStabAccuracy", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(2)), .caption = "1\n15", .field = NumberField(&F::VidStabAccuracy)},
    {.name = "Label168", .panel = 43, .at = WideLabelAt(Top(3)), .caption = "Set stepsize of the search process"},
    {.id = C::VidStabStepsize, .name = "Convert_FilterVidStabStepsize", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(3)), .caption = "1\n32", .field = NumberField(&F::VidStabStepsize)},
    {.name = "Label169", .panel = 43, .at = WideLabelAt(Top(4)), .caption = "Set Minimum Contrast"},
    {.id = C::VidStabMincontrast, .name = "Convert_FilterVidStabMincontrast", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(4)), .caption = "1\n100", .field = NumberField(&F::VidStabMincontrast), .shownDivisor = 100},
    {.name = "Label170", .panel = 43, .at = WideLabelAt(Top(5)), .caption = "Set reference frame number for tripod"},
    {.id = C::VidStabTripod, .name = "Convert_FilterVidStabTripod", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(5)), .caption = "0\n10", .field = NumberField(&F::VidStabTripod)},
    {.name = "Separator23", .kind = Custom, .panel = 43, .at = {21, Top(6), 444, 18}, .make = &MakeSeparator},
    {.name = "Label171", .panel = 43, .at = AcrossAt(Top(7) - 4),
     .caption = "Pass Two - Video stabilization/deshaking options", .traits = AlignLeft},
    {.name = "Label172", .panel = 43, .at = WideLabelAt(Top(8)), .caption = "Smoothing"},
    {.id = C::VidStabSmoothing, .name = "Convert_FilterVidStabSmoothing", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(8)), .caption = "1\n50", .field = NumberField(&F::VidStabSmoothing)},
    {.name = "Label174", .panel = 43, .at = WideLabelAt(Top(9)), .caption = "Pixels to Translate Frames"},
    {.id = C::VidStabMaxshift, .name = "Convert_FilterVidStabMaxshift", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(9)), .caption = "-1\n50", .field = NumberField(&F::VidStabMaxshift)},
    {.name = "Label175", .panel = 43, .at = WideLabelAt(Top(10)), .caption = "Max Angle to Rotate Frames"},
    {.id = C::VidStabMaxangle, .name = "Convert_FilterVidStabMaxangle", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(10)), .caption = "-1\n3", .field = NumberField(&F::VidStabMaxangle)},
    {.name = "Label173", .panel = 43, .at = WideLabelAt(Top(11)), .caption = "Camera Path Optimization"},
    {.id = C::VidStabOptalgo, .name = "Convert_FilterVidStabOptalgo", .kind = Popup, .panel = 43,
     .at = NarrowControlAt(Top(11)),
     .caption = "Gaussian kernel low-pass filter on camera motion\nAveraging on transformations",
     .tooltip = "Set the camera path optimization algorithm.", .field = RowField(&F::VidStabOptalgo)},
    {.name = "Label176", .panel = 43, .at = WideLabelAt(Top(12)), .caption = "How to deal with borders"},
    {.id = C::VidStabCrop, .name = "Convert_FilterVidStabCrop", .kind = Popup, .panel = 43, .at = NarrowControlAt(Top(12)),
     .caption = "Keep image information from previous frame\nFill the border black",
     .tooltip = "Specify how to deal with borders that may be visible due to movement compensation.",
     .field = RowField(&F::VidStabCrop)},
    {.name = "Label177", .panel = 43, .at = WideLabelAt(Top(13)), .caption = "Set percentage to zoom"},
    {.id = C::VidStabZoom, .name = "Convert_FilterVidStabZoom", .kind = Centre, .panel = 43, .at = NarrowControlAt(Top(13)),
     .caption = "0\n200", .field = NumberField(&F::VidStabZoom)},
    {.name = "Label179", .panel = 43, .at = WideLabelAt(Top(14)), .caption = "Percent zoom maximally each frame"},
    {.id = C::VidStabZoomspeed, .name = "Convert_FilterVidStabZoomspeed", .kind = Slider, .panel = 43,
     .at = NarrowControlAt(Top(14)), .caption = "0\n500", .field = NumberField(&F::VidStabZoomspeed), .shownDivisor = 100},
    {.name = "Label178", .panel = 43, .at = WideLabelAt(Top(15)), .caption = "Optimal zooming to avoid borders"},
    {.id = C::VidStabOptZoom, .name = "Convert_FilterVidStabOptZoom", .kind = Popup, .panel = 43,
     .at = NarrowControlAt(Top(15)),
     .caption = "Disabled\nOptimal static zoom value is determined\nOptimal adaptive zoom value is determined",
     .tooltip = "Set optimal zooming to avoid borders.", .field = RowField(&F::VidStabOptZoom)},
    {.name = "Label180", .panel = 43, .at = WideLabelAt(Top(16)), .caption = "Specify type of interpolation"},
    {.id = C::VidStabInterpol, .name = "Convert_FilterVidStabInterpol", .kind = Popup, .panel = 43,
     .at = NarrowControlAt(Top(16)),
     .caption = "No Interpolation\nLinear only horizontal\nLinear in both directions (default)\n"
                "Cubic in both directions (slow)",
     .tooltip = "Specify type of interpolation.", .field = RowField(&F::VidStabInterpol)},
    {.id = C::VidStabInvert, .name = "Convert_FilterVidStabInvert", .kind = Check, .panel = 43, .at = AcrossAt(Top(17)),
     .caption = "Invert transforms", .field = FlagField(&F::VidStabInvert)},
    {.id = C::VidStabRelative, .name = "Convert_FilterVidStabRelative", .kind = Check, .panel = 43,
     .at = AcrossAt(Top(18)), .caption = "Consider transforms as relative to previous frame",
     .field = FlagField(&F::VidStabRelative)},
    {.id = C::VidStabVirtualTripod, .name = "Convert_FilterVidStabVirtualTripod", .kind = Check, .panel = 43,
     .at = AcrossAt(Top(19)), .caption = "Enable virtual tripod mode", .field = FlagField(&F::VidStabVirtualTripod)},
};

} // namespace

// Returns both pages together, the rows of 41 first and those of 43 after them. Page 43 covers two
// filter runs, and nothing in a row says to which of them an option belongs; only the headings and
// the separator show it to the user. That separator is the one entry of kind Custom: it has no id
// or field, and its widget comes from the function in .make, so code that walks the rows must
// allow for entries without a setting.
std::span<const FilterPageRow> SmartBlurAndStabilisationPages()
{
    // The view stays valid for the whole run, as the table is never destroyed before the program
    // ends. It carries the slider limits as text, such as "-1\n3" for the largest angle, together
    // with .shownDivisor, which is needed to read some of the values: a zoom speed stored as 25 is
    // shown as 0.25, and the slider's top of 500 as 5. A change of divisor without a matching
    // change of limits would alter the range offered to the user.
    return kRows;
}
