// The colour balance page (11), whose centre-zero sliders keep the field as
// the slider's value minus 100, the colour matrix page (12) and the
// dejudder page (13).
#include "ui/filters/FilterPageRows.h"

namespace {

using namespace FilterPageKinds;

// Both popups of page 12 share this list, so a row number means the same matrix as source and as
// destination: row 0 is BT.709 and row 7 is FCC in either. The fields keep the row and not the
// name, so a new matrix belongs at the end; put in earlier, it would shift the meaning of each
// value already kept for the rows after it.
constexpr const char *kMatrices = "BT.709\nBT.601\nBT.470\nBT.470BG\nSMPTE-240M\nSMPTE-170M\nBT.2020\nFCC";

// Top edge of a slider line on the colour balance page, 38 pixels apart: row 0 lies at 15, row 1
// at 53 and row 8, the last one used, at 319. A label and its slider have to be given the same
// row, or they no longer stand side by side. Pages 12 and 13 set their own positions.
constexpr int BalanceTop(int row) { return 15 + 38 * row; }

// The balance sliders come as red, green and blue for the darkest, then the medium, then the
// brightest pixels, which the endings S, M and H of the ids follow. Their caption holds the two
// ends of the range, 0 and 200. With the offset of 100 the middle position 100 is kept as 0, 130
// as 30 and 0 as -100, so range and offset must be changed together or zero leaves the centre. For
// a popup the caption is the list of rows instead, split at each line break, and the last dejudder
// row therefore has no break after it.
const FilterPageRow kRows[] = {
    // Color Balance (11)
    {.name = "AudioFiltertext11", .panel = 11, .at = LabelAt(BalanceTop(0)), .caption = "Adjust Red (darkest pixels)"},
    {.id = C::ColorBalanceRS, .name = "Convert_FilterColorBalanceRS", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(0)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceRS, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext111", .panel = 11, .at = LabelAt(BalanceTop(1)), .caption = "Adjust Green (darkest pixels)"},
    {.id = C::ColorBalanceGS, .name = "Convert_FilterColorBalanceGS", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(1)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceGS, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext1111", .panel = 11, .at = LabelAt(BalanceTop(2)), .caption = "Adjust Blue (darkest pixels)"},
    {.id = C::ColorBalanceBS, .name = "Convert_FilterColorBalanceBS", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(2)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceBS, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext1112", .panel = 11, .at = LabelAt(BalanceTop(3)), .caption = "Adjust Red (medium pixels)"},
    {.id = C::ColorBalanceRM, .name = "Convert_FilterColorBalanceRM", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(3)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceRM, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext1113", .panel = 11, .at = LabelAt(BalanceTop(4)), .caption = "Adjust Green (medium pixels)"},
    {.id = C::ColorBalanceGM, .name = "Convert_FilterColorBalanceGM", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(4)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceGM, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext11111", .panel = 11, .at = LabelAt(BalanceTop(5)), .caption = "Adjust Blue (medium pixels)"},
    {.id = C::ColorBalanceBM, .name = "Convert_FilterColorBalanceBM", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(5)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceBM, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext11121", .panel = 11, .at = LabelAt(BalanceTop(6)),
     .caption = "Adjust Red (brightest pixels)"},
    {.id = C::ColorBalanceRH, .name = "Convert_FilterColorBalanceRH", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(6)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceRH, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext11131", .panel = 11, .at = LabelAt(BalanceTop(7)),
     .caption = "Adjust Green (brightest pixels)"},
    {.id = C::ColorBalanceGH, .name = "Convert_FilterColorBalanceGH", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(7)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceGH, 100), .shownDivisor = 100},
    {.name = "AudioFiltertext111111", .panel = 11, .at = LabelAt(BalanceTop(8)),
     .caption = "Adjust Blue (brightest pixels)"},
    {.id = C::ColorBalanceBH, .name = "Convert_FilterColorBalanceBH", .kind = Centre, .panel = 11,
     .at = ControlAt(BalanceTop(8)), .caption = "0\n200", .field = OffsetField(&F::ColorBalanceBH, 100), .shownDivisor = 100},

    // Convert Color Matrix (12)
    {.name = "AudioFiltertext1114", .panel = 12, .at = LabelAt(15), .caption = "Source Color Matrix"},
    {.id = C::ColorMatrixSource, .name = "Convert_FilterColorMatrixSource", .kind = Popup, .panel = 12,
     .at = ControlAt(15), .caption = kMatrices, .field = RowField(&F::ColorMatrixSource), .traits = Arial},
    {.name = "AudioFiltertext11141", .panel = 12, .at = LabelAt(55), .caption = "Destination Color Matrix"},
    {.id = C::ColorMatrixDestination, .name = "Convert_FilterColorMatrixDestination", .kind = Popup, .panel = 12,
     .at = ControlAt(55), .caption = kMatrices, .field = RowField(&F::ColorMatrixDestination), .traits = Arial},

    // Dejudder (13): the rows are long, so the popup takes most of the width.
    {.name = "AudioFiltertext11142", .panel = 13, .at = {10, 20, 110, 20}, .caption = "Specify Length"},
    {.id = C::Dejudder, .name = "Convert_FilterDejudder", .kind = Popup, .panel = 13, .at = {130, 20, 340, 22},
     .caption = "If the original was telecined from 24 to 30 fps (Film to NTSC).\n"
                "If the original was telecined from 25 to 30 fps (PAL to NTSC).\nIf a mixture of the two.",
     .field = RowField(&F::Dejudder)},
};

} // namespace

// One span carries the rows of pages 11, 12 and 13 together, and only the panel number in a row
// tells which page it belongs to. A row pasted in with the wrong panel would compile and turn up
// on another page.
std::span<const FilterPageRow> ColourMatrixPages()
{
    // The span takes its length from the array, so a row added above is included without a count
    // to keep in step. The array lives as long as the program, so callers may hold on to the span.
    return kRows;
}
