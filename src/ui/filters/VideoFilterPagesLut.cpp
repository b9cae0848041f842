// The 3D LUT (50), averaging denoiser (51), gradfun (52), aspect (53, 54),
// background blur (56) and detelecine (57) pages. Where the chain gives
// ffmpeg a slider's value in hundredths, the slider shows hundredths too,
// and every range is one the filter takes.
#include "ui/filters/VideoFilterLaterPages.h"

#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Gives the top edge, in pixels, of a numbered row on these pages: row 0 is at 12, row 1 at 48 and
// row 6, the lowest used here, at 12 + 36 * 6 = 228. A row 22 high leaves 14 pixels before the
// next. The LUT button is 26 high, so it starts at Top(0) - 2 = 10 to share its middle, y = 23,
// with the 22-high edit beside it; change one height and the offset has to follow. The other page
// files have a Top of their own with another step, so positions can't be copied between them.
constexpr int Top(int row) { return 12 + 36 * row; }

// A slider's caption holds its lowest and highest position, and .shownDivisor turns a position
// into the figure shown: "51\n6400" over 100 reads 0.51 to 64. The frame count and blur strength
// leave the divisor out and show the position itself. Popups are bound with RowField, so the order
// of their lines matters to whatever reads the record, while the combos are bound with TextField
// and give their text. The designators must keep the order in which FilterPageRow declares its
// members, and those left out, such as a label's .id and .kind, take their defaults.
const FilterPageRow kRows[] = {
    // LUT 3D (50)
    {.id = C::LUT3DFileButton, .name = "PushButton10", .kind = Button, .panel = 50, .at = {21, Top(0) - 2, 150, 26},
     .caption = "Add 3D LUT File", .onClick = &WindowFilters::PushButton10_Action},
    {.id = C::LUT3DFile, .name = "Convert_FilterLUT3DFIle", .kind = Edit, .panel = 50, .at = {181, Top(0), 284, 22},
     .field = TextField(&F::LUT3DFile), .traits = ReadOnly},
    {.name = "Label246", .panel = 50, .at = {10, Top(1), 140, 20}, .caption = "Interpolation Mode"},
    {.id = C::LUT3DMode, .name = "Convert_FilterLUT3DMode", .kind = Popup, .panel = 50, .at = {160, Top(1), 305, 22},
     .caption = "Use values from the nearest defined point.\n"
                "Interpolate values using the 8 points defining a cube.\n"
                "Interpolate values using a tetrahedron.",
     .field = RowField(&F::LUT3DMode)},

    // Ad.Temp.Averaging Denoiser (51): thresholds A up to 0.3, B up to 5.
    {.name = "Label279", .panel = 51, .at = LabelAt(Top(0)), .caption = "Threshold A for 1st plane"},
    {.id = C::atadenoiseA1, .name = "Convert_FilteratadenoiseA1", .kind = Slider, .panel = 51, .at = ControlAt(Top(0)),
     .caption = "0\n30", .field = NumberField(&F::atadenoiseA1), .shownDivisor = 100},
    {.name = "Label280", .panel = 51, .at = LabelAt(Top(1)), .caption = "Threshold B for 1st plane"},
    {.id = C::atadenoiseB1, .name = "Convert_FilteratadenoiseB1", .kind = Slider, .panel = 51, .at = ControlAt(Top(1)),
     .caption = "0\n500", .field = NumberField(&F::atadenoiseB1), .shownDivisor = 100},
    {.name = "Label281", .panel = 51, .at = LabelAt(Top(2)), .caption = "Threshold A for 2nd plane"},
    {.id = C::atadenoiseA2, .name = "Convert_FilteratadenoiseA2", .kind = Slider, .panel = 51, .at = ControlAt(Top(2)),
     .caption = "0\n30", .field = NumberField(&F::atadenoiseA2), .shownDivisor = 100},
    {.name = "Label282", .panel = 51, .at = LabelAt(Top(3)), .caption = "Threshold B for 2nd plane"},
    {.id = C::atadenoiseB2, .name = "Convert_FilteratadenoiseB2", .kind = Slider, .panel = 51, .at = ControlAt(Top(3)),
     .caption = "0\n500", .field = NumberField(&F::atadenoiseB2), .shownDivisor = 100},
    {.name = "Label283", .panel = 51, .at = LabelAt(Top(4)), .caption = "Threshold A for 3rd plane"},
    {.id = C::atadenoiseA3, .name = "Convert_FilteratadenoiseA3", .kind = Slider, .panel = 51, .at = ControlAt(Top(4)),
     .caption = "0\n30", .field = NumberField(&F::atadenoiseA3), .shownDivisor = 100},
    {.name = "Label284", .panel = 51, .at = LabelAt(Top(5)), .caption = "Threshold B for 3rd plane"},
    {.id = C::atadenoiseB3, .name = "Convert_FilteratadenoiseB3", .kind = Slider, .panel = 51, .at = ControlAt(Top(5)),
     .caption = "0\n500", .field = NumberField(&F::atadenoiseB3), .shownDivisor = 100},
    {.name = "Label285", .panel = 51, .at = LabelAt(Top(6)), .caption = "Number frames averaging"},
    {.id = C::atadenoiseS, .name = "Convert_FilteratadenoiseS", .kind = Slider, .panel = 51, .at = ControlAt(Top(6)),
     .caption = "5\n129", .field = NumberField(&F::atadenoiseS)},

    // Gradfun (52): a strength of 0.51 to 64 and a radius of 4 to 32.
    {.name = "Label270", .panel = 52, .at = LabelAt(Top(0)), .caption = "Strength"},
    {.id = C::GradfunStrength, .name = "Convert_FilterGradfunStrength", .kind = Slider, .panel = 52,
     .at = ControlAt(Top(0)), .caption = "51\n6400", .field = NumberField(&F::GradfunStrength), .shownDivisor = 100},
    {.name = "Label271", .panel = 52, .at = LabelAt(Top(1)), .caption = "Radius"},
    {.id = C::GradfunRadius, .name = "Convert_FilterGradfunRadius", .kind = Slider, .panel = 52,
     .at = ControlAt(Top(1)), .caption = "400\n3200", .field = NumberField(&F::GradfunRadius), .shownDivisor = 100},

    // Set SAR (53), Set DAR (54)
    {.name = "Label244", .panel = 53, .at = LabelAt(Top(0)), .caption = "Set SAR"},
    {.id = C::SetSAR, .name = "Convert_FilterSetSAR", .kind = Combo, .panel = 53, .at = ControlAt(Top(0)),
     .caption = "1:1\n2:1\n3:2\n5:4", .field = TextField(&F::SetSAR)},
    {.name = "Label245", .panel = 54, .at = LabelAt(Top(0)), .caption = "Set DAR"},
    {.id = C::SetDAR, .name = "Convert_FilterSetDAR", .kind = Combo, .panel = 54, .at = ControlAt(Top(0)),
     .caption = "1:1\n3:2\n4:3\n16:9\n2.20:1\n1.37:1\n2.35:1\n2.40:1\n1.78:1\n1.85:1", .field = TextField(&F::SetDAR)},

    // Background Blur (56): the blur radius is the frame's smaller side
    // divided by the strength, which ffmpeg takes up to half that side.
    {.name = "Label348", .panel = 56, .at = LabelAt(Top(0)), .caption = "Orientation"},
    {.id = C::BlurredBackgroundOrientation, .name = "Convert_FilterBlurredBackgroundOrientation", .kind = Popup,
     .panel = 56, .at = ControlAt(Top(0)),
     .caption = "Horizontal 16:9 to Vertical 9:16\nVertical 9:16 to Horizontal 16:9",
     .field = RowField(&F::BlurBackgroundOrientation)},
    {.name = "Label349", .panel = 56, .at = LabelAt(Top(1)), .caption = "Blur Strength"},
    {.id = C::BlurredBackgroundBlurStrength, .name = "Convert_FilterBlurredBackgroundBlurStrength", .kind = Slider,
     .panel = 56, .at = ControlAt(Top(1)), .caption = "2\n100", .field = NumberField(&F::BlurBackgroundBlurStrength)},

    // Detelecine (57): the start frame is a place in the pattern, 0 to 13.
    {.name = "Label324", .panel = 57, .at = LabelAt(Top(0)), .caption = "First Field"},
    {.id = C::DetelecineFirstField, .name = "Convert_FilterDetelecineFirstField", .kind = Popup, .panel = 57,
     .at = ControlAt(Top(0)), .caption = "Top Field first\nBottom Field first",
     .field = RowField(&F::DeTelecineFirstField)},
    {.name = "Label325", .panel = 57, .at = LabelAt(Top(1)), .caption = "Start Frame"},
    {.id = C::DetelecineStartField, .name = "Convert_FilterDetelecineStartField", .kind = Slider, .panel = 57,
     .at = ControlAt(Top(1)), .caption = "0\n13", .field = NumberField(&F::DeTelecineStartFrame)},
    {.name = "Label326", .panel = 57, .at = LabelAt(Top(2)), .caption = "Pattern"},
    {.id = C::DetelecinePattern, .name = "Convert_FilterDetelecinePattern", .kind = Combo, .panel = 57,
     .at = ControlAt(Top(2)), .caption = "23", .field = TextField(&F::DeTelecinePatern)},
};

} // namespace

std::span<const FilterPageRow> LutToDetelecinePages()
{
    // The span takes its length from the array, so a row added to the table is passed on with no
    // count to update. The table is const but not constexpr: should any of its initialisers run at
    // startup, a static initialiser in another source file could get here before the rows are
    // built, so call this once main has begun.
    return kRows;
}
