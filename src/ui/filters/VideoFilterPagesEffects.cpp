// The fade (17), box blur (19), rotate (20), motion-compensation
// deinterlace (22), ELBG (24) and edge detect (25) pages. The fade lengths
// and the rotate angle are typed or chosen; their number is what is kept
// (the angle cut toward zero).
#include "ui/filters/FilterPageRows.h"

namespace {

using namespace FilterPageKinds;

// Shared by the fade-in and fade-out combo boxes, so an edit here changes both. Since the number
// is stored and not the row, lengths can be added or reordered without changing the meaning of a
// saved value: 1.5 stays 1.5 wherever it stands in the list. Each entry has to read as a plain
// number, with no unit after it, to match what NumberField keeps.
constexpr const char *kFadeLengths = "0\n0.25\n0.5\n1\n1.5\n2\n3\n4\n5\n6\n7\n8\n9\n10";
// Rows here are 36 pixels apart, so a control 22 pixels high leaves 14 free below it. Top(0) is 15
// and the lowest row in use, Top(5) on the box blur page, is 195. The count starts again at 0 on
// each page. The function is local to this file through the unnamed namespace, so changing the
// spacing leaves the pages laid out elsewhere as they are.
constexpr int Top(int row) { return 15 + 36 * row; }

// Six pages share this one array, and the panel number is what separates them: several rows sit at
// Top(0), but on different panels, so they don't overlap. A row added with the wrong panel would
// land on top of another page's controls. The edge-detect thresholds run from 0 to 100 with a
// shownDivisor of 100, so position 20 reads as 0.2. The other sliders here have no divisor. The
// turn, parity, mode and deinterlacing popups keep the chosen row's place, so new choices belong
// at the end of their captions if saved settings are to keep their meaning.
const FilterPageRow kRows[] = {
    // Video Fade-In/Out (17)
    {.name = "Label51", .panel = 17, .at = LabelAt(Top(0)), .caption = "Video Fade In"},
    {.id = C::FadeIn, .name = "Convert_FilterFadeIn", .kind = Combo, .panel = 17, .at = {235, Top(0), 120, 22},
     .caption = kFadeLengths, .field = NumberField(&F::FadeIn)},
    {.name = "Label52", .panel = 17, .at = LabelAt(Top(1)), .caption = "Video Fade Out"},
    {.id = C::FadeOut, .name = "Convert_FilterFadeOut", .kind = Combo, .panel = 17, .at = {235, Top(1), 120, 22},
     .caption = kFadeLengths, .field = NumberField(&F::FadeOut)},
    {.name = "Label53", .panel = 17, .at = LabelAt(Top(2)), .caption = "Video Fade Alpha"},
    {.id = C::FadeAlpha, .name = "VideoFilterFadeAlpha", .kind = Slider, .panel = 17, .at = ControlAt(Top(2)),
     .caption = "0\n100", .field = NumberField(&F::FadeAlpha)},

    // Boxblur (19)
    {.name = "Label56", .panel = 19, .at = LabelAt(Top(0)), .caption = "Luma Radius"},
    {.id = C::BoxBlurLumaRadius, .name = "Convert_FilterBoxBlurLumaRadius", .kind = Slider, .panel = 19,
     .at = ControlAt(Top(0)), .caption = "0\n20", .field = NumberField(&F::BoxBlurLumaRadius)},
    {.name = "Label57", .panel = 19, .at = LabelAt(Top(1)), .caption = "Luma Power"},
    {.id = C::BoxBlurLumaPower, .name = "Convert_FilterBoxBlurLumaPower", .kind = Slider, .panel = 19,
     .at = ControlAt(Top(1)), .caption = "0\n10", .field = NumberField(&F::BoxBlurLumaPower)},
    {.name = "Label58", .panel = 19, .at = LabelAt(Top(2)), .caption = "Chroma Radius"},
    {.id = C::BoxBlurChromaRadius, .name = "Convert_FilterBoxBlurChromaRadius", .kind = Slider, .panel = 19,
     .at = ControlAt(Top(2)), .caption = "0\n20", .field = NumberField(&F::BoxBlurChromaRadius)},
    {.name = "Label59", .panel = 19, .at = LabelAt(Top(3)), .caption = "Chroma Power"},
    {.id = C::BoxBlurChromaPower, .name = "Convert_FilterBoxBlurChromaPower", .kind = Slider, .panel = 19,
     .at = ControlAt(Top(3)), .caption = "0\n10", .field = NumberField(&F::BoxBlurChromaPower)},
    {.name = "Label60", .panel = 19, .at = LabelAt(Top(4)), .caption = "Alpha Radius"},
    {.id = C::BoxBlurAlphaRadius, .name = "Convert_FilterBoxBlurAlphaRadius", .kind = Slider, .panel = 19,
     .at = ControlAt(Top(4)), .caption = "0\n20", .field = NumberField(&F::BoxBlurAlphaRadius)},
    {.name = "Label61", .panel = 19, .at = LabelAt(Top(5)), .caption = "Alpha Power"},
    {.id = C::BoxBlurAlphaPower, .name = "Convert_FilterBoxBlurAlphaPower", .kind = Slider, .panel = 19,
     .at = ControlAt(Top(5)), .caption = "0\n10", .field = NumberField(&F::BoxBlurAlphaPower)},

    // Rotate (20)
    {.id = C::RotateFlipHorizontal, .name = "Convert_FilterRotateFlipHorizontal", .kind = Check, .panel = 20,
     .at = AcrossAt(Top(0)), .caption = "Flip Horizontal", .field = FlagField(&F::RotateFlipHorizontal)},
    {.id = C::RotateFlipVertical, .name = "Convert_FilterRotateFlipVertical", .kind = Check, .panel = 20,
     .at = AcrossAt(Top(1)), .caption = "Flip Vertical", .field = FlagField(&F::RotateFlipVertical)},
    {.name = "Label63", .panel = 20, .at = LabelAt(Top(2)), .caption = "Turn"},
    {.id = C::RotateTurn, .name = "Convert_FilterRotateTurn", .kind = Popup, .panel = 20, .at = ControlAt(Top(2)),
     .caption = "Do not apply\nTurn by 90 degrees clockwise\nTurn by 90 degrees counterclockwise",
     .field = RowField(&F::RotateTurn)},
    {.name = "Label62", .panel = 20, .at = LabelAt(Top(3)), .caption = "Rotate Angle"},
    {.id = C::RotateAngle, .name = "Convert_FilterRotateAngle", .kind = Combo, .panel = 20, .at = {235, Top(3), 120, 22},
     .caption = "0\n45\n90\n180\n270", .field = NumberField(&F::RotateAngle)},
    {.id = C::RotateBilinearInterpolation, .name = "Convert_FilterRotateBilinearInterpolation", .kind = Check,
     .panel = 20, .at = AcrossAt(Top(4)), .caption = "Enable bilinear interpolation",
     .field = FlagField(&F::RotateBilinearInterpolation)},

    // Motion-compensation Deinterlacing (22)
    {.name = "Label65", .panel = 22, .at = LabelAt(Top(0)), .caption = "Deinterlacing Mode"},
    {.id = C::MCDeintMode, .name = "Convert_FilterMCDeintMode", .kind = Popup, .panel = 22, .at = ControlAt(Top(0)),
     .caption = "Fast\nMedium\nSlow\nExtra slow", .field = RowField(&F::MCDeintMode)},
    {.name = "Label66", .panel = 22, .at = LabelAt(Top(1)), .caption = "Field Parity For Input Video"},
    {.id = C::MCDeintParity, .name = "Convert_FilterMCDeintParity", .kind = Popup, .panel = 22, .at = ControlAt(Top(1)),
     .caption = "Assume Bottom Field First\nAssume Top Field First", .field = RowField(&F::MCDeintParity)},
    {.name = "Label67", .panel = 22, .at = LabelAt(Top(2)), .caption = "Per-block Quantization"},
    {.id = C::MCDeintQP, .name = "Convert_FilterMCDeintQP", .kind = Slider, .panel = 22, .at = ControlAt(Top(2)),
     .caption = "0\n20", .field = NumberField(&F::MCDeintQP)},

    // Enhanced LBG (24)
    {.name = "Label71", .panel = 24, .at = LabelAt(Top(0)), .caption = "Codebook Length"},
    {.id = C::elbgLength, .name = "Convert_FilterelbgLength", .kind = Slider, .panel = 24, .at = ControlAt(Top(0)),
     .caption = "1\n1000", .field = NumberField(&F::elbgLength)},
    {.name = "Label72", .panel = 24, .at = LabelAt(Top(1)), .caption = "Max iterations for optimal map"},
    {.id = C::elbgSteps, .name = "Convert_Filterelbgsteps", .kind = Slider, .panel = 24, .at = ControlAt(Top(1)),
     .caption = "1\n20", .field = NumberField(&F::elbgSteps)},
    {.name = "Label73", .panel = 24, .at = LabelAt(Top(2)), .caption = "Random Seed"},
    {.id = C::elbgSeed, .name = "Convert_FilterelbgSeed", .kind = Slider, .panel = 24, .at = ControlAt(Top(2)),
     .caption = "-1\n20", .field = NumberField(&F::elbgSeed)},

    // Edge Detect (25)
    {.name = "Label74", .panel = 25, .at = LabelAt(Top(0)), .caption = "Low Threshold"},
    {.id = C::EdgeDetectLow, .name = "Convert_FilterEdgeDetectLow", .kind = Slider, .panel = 25, .at = ControlAt(Top(0)),
     .caption = "0\n100", .field = NumberField(&F::EdgeDetectLow), .shownDivisor = 100},
    {.name = "Label75", .panel = 25, .at = LabelAt(Top(1)), .caption = "High Threshold"},
    {.id = C::EdgeDetectHigh, .name = "Convert_FilterEdgeDetectHigh", .kind = Slider, .panel = 25,
     .at = ControlAt(Top(1)), .caption = "0\n100", .field = NumberField(&F::EdgeDetectHigh), .shownDivisor = 100},
    {.name = "Label76", .panel = 25, .at = LabelAt(Top(2)), .caption = "Mode"},
    {.id = C::EdgeDetectMode, .name = "Convert_FilterEdgeDetectMode", .kind = Popup, .panel = 25,
     .at = ControlAt(Top(2)), .caption = "Wires\nColormix", .field = RowField(&F::EdgeDetectMode)},
};

} // namespace

// Returns the rows of the six pages as one run, not one span per page, so a reader has to go by
// each row's panel number to know where a row belongs. The numbers have gaps: 18, 21 and 23 have
// no rows in this table. The span points at the static array and owns nothing, so it can be kept
// or passed on by value at little cost.
std::span<const FilterPageRow> EffectPages()
{
    // The span takes its length from the array type, so a row added to or removed from the table
    // needs no count to be updated here. This works only while kRows is a true array; as a pointer
    // it would lose its size and the conversion would not compile.
    return kRows;
}
