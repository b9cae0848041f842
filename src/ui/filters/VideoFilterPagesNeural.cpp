// The normalise (69), neural-network deinterlace (70), remove grain (72) and
// bob-weaver (73) pages. The neural-network filter needs a weights file of
// the user's, which its button checks when it is chosen.
#include "ui/filters/VideoFilterLaterPages.h"

#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Steps by 34 pixels, so the eight rows of the neural-network page run from 12 to Top(7) = 12 + 34
// * 7 = 250. The weights button, 26 high, starts two pixels above its row and ends at 36, ten
// short of the next row at 46, and so lines up with the middle of the 22-high path field beside
// it.
constexpr int Top(int row) { return 12 + 34 * row; }

// One list for all four planes of the remove grain page. Counted from 0, an entry's row is its
// mode number, and the texts rely on this: "Same as mode 11" is row 12 and "Same as mode 21" is
// row 22. The entries run from 0 to 23, so inserting or sorting lines would make those references
// wrong. Rows 6, 7 and 8 have the same text, so only the position tells them apart and a search by
// text would stop at row 6. Rows 4 and 17 are each written as two literals with no newline between
// them; a newline there would split one mode into two.
constexpr const char *kGrainModes =
    "Leave input plane unchanged\n"
    "Clips the pixel with the minimum and maximum of the 8 neighbour pixels\n"
    "Clips the pixel with the second minimum and maximum of the 8 neighbour pixels\n"
    "Clips the pixel with the third minimum and maximum of the 8 neighbour pixels\n"
    "Clips the pixel with the fourth minimum and maximum of the 8 neighbour pixels. This is equivalent to a median "
    "filter\n"
    "Line-sensitive clipping giving the minimal change\n"
    "Line-sensitive clipping, intermediate\n"
    "Line-sensitive clipping, intermediate\n"
    "Line-sensitive clipping, intermediate\n"
    "Line-sensitive clipping on a line where the neighbours pixels are the closest\n"
    "Replaces the target pixel with the closest neighbour\n"
    "Horizontal and vertical kernel blur\n"
    "Same as mode 11\n"
    "Bob mode, interpolates top field from the line where the neighbours pixels are the closest\n"
    "Bob mode, interpolates bottom field from the line where the neighbours pixels are the closest\n"
    "Bob mode, interpolates top field. Same as 13 but with a more complicated interpolation formula\n"
    "Bob mode, interpolates bottom field. Same as 14 but with a more complicated interpolation formula\n"
    "Clips the pixel with the minimum and maximum of respectively the maximum and minimum of each pair of opposite "
    "neighbour pixels\n"
    "Line-sensitive clipping using opposite neighbours whose greatest distance from the current pixel is minimal\n"
    "Replaces the pixel with the average of its 8 neighbours\n"
    "Averages the 9 pixels ([1 1 1] horizontal and vertical blur)\n"
    "Clips pixels using the averages of opposite neighbour\n"
    "Same as mode 21 but simpler and faster\n"
    "Small edge and halo removal, but reputed useless";

const FilterPageRow kRows[] = {
    // Normalize (69): independence and strength are fractions up to 1.
    {.name = "Label363", .panel = 69, .at = LabelAt(Top(0)), .caption = "Smoothing", .traits = SmallText},
    {.id = C::NormalizeSmoothing, .name = "Convert_FilterNormalizeSmoothing", .kind = Slider, .panel = 69,
     .at = ControlAt(Top(0)), .caption = "0\n100", .field = NumberField(&F::NormalizeSmoothing)},
    {.name = "Label364", .panel = 69, .at = LabelAt(Top(1)), .caption = "Independence", .traits = SmallText},
    {.id = C::NormalizeIndependence, .name = "Convert_FilterNormalizeIndependence", .kind = Slider, .panel = 69,
     .at = ControlAt(Top(1)), .caption = "0\n100", .field = NumberField(&F::NormalizeRatio), .shownDivisor = 100},
    {.name = "Label365", .panel = 69, .at = LabelAt(Top(2)), .caption = "Strength", .traits = SmallText},
    {.id = C::NormalizeStrength, .name = "Convert_FilterNormalizeStrength", .kind = Slider, .panel = 69,
     .at = ControlAt(Top(2)), .caption = "0\n100", .field = NumberField(&F::NormalizeStrength), .shownDivisor = 100},

    // Deinterlace Neural Network (70)
    {.id = C::NnediWeightsFileButton, .name = "PushButton11", .kind = Button, .panel = 70,
     .at = {21, Top(0) - 2, 130, 26}, .caption = "Weights File", .traits = SmallText,
     .onClick = &WindowFilters::PushButton11_Action},
    {.id = C::NnediWeightsFileText, .name = "Convert_FilterNnediWeightsFileText", .kind = Edit, .panel = 70,
     .at = {161, Top(0), 304, 22}, .field = TextField(&F::NnediWeightsFile), .traits = ReadOnly | SmallText},
    {.name = "Label378", .panel = 70, .at = LabelAt(Top(1)), .caption = "Frames to deinterlace", .traits = SmallText},
    {.id = C::NnediDeint, .name = "Convert_FilterNnediDeint", .kind = Popup, .panel = 70, .at = ControlAt(Top(1)),
     .caption = "All\nInterlaced", .field = RowField(&F::NnediDeint)},
    {.name = "Label379", .panel = 70, .at = LabelAt(Top(2)), .caption = "Mode of Operation", .traits = SmallText},
    {.id = C::NnediField, .name = "Convert_FilterNnediField", .kind = Popup, .panel = 70, .at = ControlAt(Top(2)),
     .caption = "Use frame flags, both fields\nUse frame flags, single field\nUse top field only\n"
                "Use bottom field only\nUse both fields, top first\nUse both fields, bottom first",
     .field = RowField(&F::NnediField)},
    {.name = "Label380", .panel = 70, .at = LabelAt(Top(3)), .caption = "Size of local neighb.", .traits = SmallText},
    {.id = C::NnediNSize, .name = "Convert_FilterNnediNSize", .kind = Popup, .panel = 70, .at = ControlAt(Top(3)),
     .caption = "s8x6\ns16x6\ns32x6\ns48x6\ns8x4\ns16x4\ns32x4", .field = RowField(&F::NnediNsize)},
    {.name = "Label381", .panel = 70, .at = LabelAt(Top(4)), .caption = "Number of neurons", .traits = SmallText},
    {.id = C::NnediNNS, .name = "Convert_FilterNnediNNS", .kind = Popup, .panel = 70, .at = ControlAt(Top(4)),
     .caption = "n16\nn32\nn64\nn128\nn256", .field = RowField(&F::NnediNNS)},
    {.name = "Label382", .panel = 70, .at = LabelAt(Top(5)), .caption = "Predictions", .traits = SmallText},
    {.id = C::NnediQual, .name = "Convert_FilterNnediQual", .kind = Popup, .panel = 70, .at = ControlAt(Top(5)),
     .caption = "Fast\nSlow", .field = RowField(&F::NnediQual)},
    {.name = "Label383", .panel = 70, .at = LabelAt(Top(6)), .caption = "Set of weights", .traits = SmallText},
    {.id = C::NnediEtype, .name = "Convert_FilterNnediEtype", .kind = Popup, .panel = 70, .at = ControlAt(Top(6)),
     .caption = "Weights trained to minimize absolute error\nWeights trained to minimize squared error",
     .field = RowField(&F::NnediEtype)},
    {.name = "Label384", .panel = 70, .at = LabelAt(Top(7)), .caption = "Prescreener", .traits = SmallText},
    {.id = C::NnediPscrn, .name = "Convert_FilterNnediPscrn", .kind = Popup, .panel = 70, .at = ControlAt(Top(7)),
     .caption = "None\nOriginal\nNew", .field = RowField(&F::NnediPscrn)},

    // Remove Grain (72)
    {.name = "Label391", .panel = 72, .at = LabelAt(Top(0)), .caption = "Mode for the first plane", .traits = SmallText},
    {.id = C::RemovegrainMode1, .name = "Convert_FilterRemovegrainMode1", .kind = Popup, .panel = 72,
     .at = ControlAt(Top(0)), .caption = kGrainModes, .field = RowField(&F::removegrainMode1)},
    {.name = "Label392", .panel = 72, .at = LabelAt(Top(1)), .caption = "Mode for the second plane",
     .traits = SmallText},
    {.id = C::RemovegrainMode2, .name = "Convert_FilterRemovegrainMode2", .kind = Popup, .panel = 72,
     .at = ControlAt(Top(1)), .caption = kGrainModes, .field = RowField(&F::removegrainMode2)},
    {.name = "Label393", .panel = 72, .at = LabelAt(Top(2)), .caption = "Mode for the third plane", .traits = SmallText},
    {.id = C::RemovegrainMode3, .name = "Convert_FilterRemovegrainMode3", .kind = Popup, .panel = 72,
     .at = ControlAt(Top(2)), .caption = kGrainModes, .field = RowField(&F::removegrainMode3)},
    {.name = "Label394", .panel = 72, .at = LabelAt(Top(3)), .caption = "Mode for the fourth plane",
     .traits = SmallText},
    {.id = C::RemovegrainMode4, .name = "Convert_FilterRemovegrainMode4", .kind = Popup, .panel = 72,
     .at = ControlAt(Top(3)), .caption = kGrainModes, .field = RowField(&F::removegrainMode4)},

    // Bob Weaver Deinterlacing (73)
    {.name = "Label395", .panel = 73, .at = LabelAt(Top(0)), .caption = "Interlacing Mode to Adopt",
     .traits = SmallText},
    {.id = C::bwdifMode, .name = "Convert_FilterbwdifMode", .kind = Popup, .panel = 73, .at = ControlAt(Top(0)),
     .caption = "Output one frame for each frame\nOutput one frame for each field", .field = RowField(&F::bwdifMode)},
    {.name = "Label396", .panel = 73, .at = LabelAt(Top(1)), .caption = "Picture Field Parity", .traits = SmallText},
    {.id = C::bwdifParity, .name = "Convert_FilterbwdifParity", .kind = Popup, .panel = 73, .at = ControlAt(Top(1)),
     .caption = "Assume the top field is first\nAssume the bottom field is first\n"
                "Enable automatic detection of field parity",
     .field = RowField(&F::bwdifParity)},
    {.name = "Label397", .panel = 73, .at = LabelAt(Top(2)), .caption = "Specify frames to deinterlace",
     .traits = SmallText},
    {.id = C::bwdifDeint, .name = "Convert_FilterbwdifDeint", .kind = Popup, .panel = 73, .at = ControlAt(Top(2)),
     .caption = "Deinterlace all frames\nOnly deinterlace frames marked as interlaced",
     .field = RowField(&F::bwdifdeint)},
};

} // namespace

// Hands out the rows of panels 69, 70, 72 and 73 as one view. The panel numbers have gaps, so
// neither a row's index nor a count of pages gives its panel; read .panel. On the last page the
// popup rows are not always ffmpeg's own numbers: automatic parity is row 2 here, while ffmpeg
// numbers it -1, so a row must be translated, not passed on as a number. The view stays valid for
// the life of the program, since the table is static.
std::span<const FilterPageRow> NormaliseToBobWeaverPages()
{
    // The conversion to a span keeps the table's order and takes the length from the array, so new
    // rows need no change here. The name kRows is repeated in the other page files without a clash
    // because each table sits in an unnamed namespace, and this function is the only way to reach
    // this one from outside.
    return kRows;
}
