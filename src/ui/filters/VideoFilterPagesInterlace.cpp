// The pages of the filters that work on fields and interlacing: telecine
// (3), yadif (4), kernel deinterlacing (5), temporal field interlacing (6)
// and (de)interleaving fields (7). Every popup keeps its row, every check
// box its state.
#include "ui/filters/FilterPageRows.h"

namespace {

using namespace FilterPageKinds;

// Shared by the luma, chroma and alpha popups, so the three offer the same choices in the same
// order. Each of them stores the place of the chosen row and not its text. The wording can
// therefore change without touching saved settings, but moving a line or putting a new one in the
// middle would give stored numbers another meaning for all three planes at once. A new choice
// belongs at the end, and the code that turns the stored row into a filter option has to know it
// too.
constexpr const char *kFieldModes = "None\nDeinterleave Fiels\nInterleave Fields";

// Positions are plain pixels here, with no row helper. Labels end at about x 239 and their popups
// start at 251, so a wider label must start further left: "Chroma Mode" is 104 wide and starts at
// 239 - 104 = 135. Labels and controls pair up by position, not by their order in the table. Row
// order matters, since popups store the row: telecine lists bottom field before top, yadif top
// before bottom, so their captions can't be shared. In the long telecine choices a newline ends a
// choice, while a break between string pieces does not; the fourth choice spans two pieces.
const FilterPageRow kRows[] = {
    // Telecine (3)
    {.id = C::TelecineOrder, .name = "Convert_FilterTelecineOrder", .kind = Popup, .panel = 3, .at = {251, 21, 202, 20},
     .caption = "Auto\nBottom Field First\nTop Field First", .field = RowField(&F::TelecineOrder)},
    {.name = "VideoFieldOrderText114", .panel = 3, .at = {48, 20, 191, 18}, .caption = "Specify Assumed Field Order"},
    {.id = C::TelecineMode, .name = "Convert_FilterTelecineMode", .kind = Popup, .panel = 3, .at = {251, 54, 202, 20},
     .caption = "2-way Matching (p/c)\n"
                "2-way Matching and trying 3rd match if still combed (p/c + n)\n"
                "2-way Matching and trying 3rd match (same order) if still combed (p/c + u)\n"
                "2-way Matching, trying 3rd match if still combed, and trying 4th/5th matches if still combed "
                "(p/c + n + u/b)\n"
                "3-way matching (p/c/n)\n"
                "3-way Matching and trying 4th/5th matches if all 3 of the original matches are detected as combed "
                "(p/c/n + u/b)",
     .field = RowField(&F::TelecineMode)},
    {.name = "VideoFieldOrderText1141", .panel = 3, .at = {36, 53, 203, 18}, .caption = "Set Matching Mode or Strategy"},
    {.id = C::TelecineField, .name = "Convert_FilterTelecineField", .kind = Popup, .panel = 3, .at = {251, 87, 202, 20},
     .caption = "Auto\nMatch from the bottom field\nMatch from the top field", .field = RowField(&F::TelecineField)},
    {.name = "VideoFieldOrderText11411", .panel = 3, .at = {75, 86, 164, 18}, .caption = "Set Field to Match From"},
    {.id = C::TelecineCombMatch, .name = "Convert_FilterTelecineCombMatch", .kind = Popup, .panel = 3,
     .at = {251, 119, 202, 20},
     .caption = "None\nCombed scores are only used when a scene change is detected\nUse combed scores all the time",
     .field = RowField(&F::TelecineCombMatch)},
    {.name = "VideoFieldOrderText114111", .panel = 3, .at = {89, 119, 151, 18}, .caption = "Match Combed Scores"},
    {.id = C::TelecineCombdbg, .name = "Convert_FilterTelecineCombdbg", .kind = Popup, .panel = 3,
     .at = {251, 151, 202, 20}, .caption = "No forced calculation\nForce p/c/n calculations\nForce p/c/n/u/b calculations",
     .field = RowField(&F::TelecineCombdbg)},
    {.name = "VideoFieldOrderText1141111", .panel = 3, .at = {122, 152, 117, 18}, .caption = "Force Fieldmatch"},
    {.id = C::TelecineDecimate, .name = "Convert_FilterTelecineDecimate", .kind = Check, .panel = 3,
     .at = {21, 188, 300, 20}, .caption = "Drop duplicated frames at regular intervals",
     .field = FlagField(&F::TelecineDecimate)},

    // Yadif (4)
    {.id = C::YadifMode, .name = "Convert_FilterYadifMode", .kind = Popup, .panel = 4, .at = {251, 21, 202, 22},
     .caption = "1 frame for each frame\n1 frame for each field\n1 frame for each frame skips spatial interlacing "
                "check\n1 frame for each field skips spatial interlacing check",
     .field = RowField(&F::YadifMode)},
    {.id = C::Yadifparity, .name = "Convert_FilterYadifparity", .kind = Popup, .panel = 4, .at = {251, 55, 202, 22},
     .caption = "Automatic detection\nAssume top field first\nAssume bottom field first",
     .field = RowField(&F::Yadifparity)},
    {.id = C::YadifAuto, .name = "Convert_FilterYadifAuto", .kind = Popup, .panel = 4, .at = {251, 89, 202, 22},
     .caption = "Deinterlace all frames\nOnly marked as interlaced frames", .field = RowField(&F::YadifAuto)},
    {.name = "VideoFieldOrderText1", .panel = 4, .at = {149, 21, 90, 18}, .caption = "Yadif mode", .traits = SmallText},
    {.name = "VideoFieldOrderText2", .panel = 4, .at = {157, 54, 82, 18}, .caption = "Yadif parity", .traits = SmallText},
    {.name = "VideoFieldOrderText3", .panel = 4, .at = {157, 89, 82, 18}, .caption = "Yadif auto", .traits = SmallText},

    // Kernel Deinterlacing (5)
    {.name = "VideoFieldOrderText32", .panel = 5, .at = {98, 20, 121, 18}, .caption = "Set the threshold"},
    {.id = C::Kerndeintmap, .name = "Convert_FilterKerndeintmap", .kind = Check, .panel = 5, .at = {21, 50, 358, 20},
     .caption = "Paint pixels exceeding the threshold value to white", .field = FlagField(&F::Kerndeintmap)},
    {.id = C::Kerndeintorder, .name = "Convert_FilterKerndeintorder", .kind = Check, .panel = 5, .at = {21, 81, 238, 20},
     .caption = "Set the fields order to swap fields", .field = FlagField(&F::Kerndeintorder)},
    {.id = C::Kerndeintsharp, .name = "Convert_FilterKerndeintsharp", .kind = Check, .panel = 5, .at = {21, 111, 212, 20},
     .caption = "Enable additional sharpening", .field = FlagField(&F::Kerndeintsharp)},
    {.id = C::Kerndeinttwosharp, .name = "Convert_FilterKerndeinttwosharp", .kind = Check, .panel = 5,
     .at = {21, 141, 198, 20}, .caption = "Enable twoway sharpening", .field = FlagField(&F::Kerndeinttwosharp)},
    {.id = C::Kerndeintthres, .name = "Convert_FilterKerndeintthres", .kind = Slider, .panel = 5,
     .at = {231, 20, 245, 22}, .caption = "0\n255", .field = NumberField(&F::Kerndeintthres)},

    // Temporal Field Interlacing (6)
    {.name = "VideoFieldOrderText31", .panel = 6, .at = {188, 20, 51, 18}, .caption = "Mode"},
    {.id = C::TInterlacedMode, .name = "Convert_FilterTInterlacedMode", .kind = Popup, .panel = 6,
     .at = {251, 21, 202, 20},
     .caption = "Merge\nDrop Odd\nDrop Even\nPad\nInterleave Top\nInterleave Bottom\nInterlacex2",
     .field = RowField(&F::TInterlacedMode)},
    {.id = C::TInterlacedLowPass, .name = "Convert_FilterTInterlacedLowPass", .kind = Check, .panel = 6,
     .at = {21, 50, 301, 20}, .caption = "Enable vertical low-pass filtering in the filter",
     .field = FlagField(&F::TInterlacedLowPass)},

    // (De)interleave Fields (7)
    {.id = C::ILluma_mode, .name = "Convert_FilterILluma_mode", .kind = Popup, .panel = 7, .at = {251, 20, 202, 20},
     .caption = kFieldModes, .field = RowField(&F::ILluma_mode)},
    {.name = "VideoFieldOrderText311", .panel = 7, .at = {153, 22, 86, 18}, .caption = "Luma Mode"},
    {.id = C::ILChroma_mode, .name = "Convert_FilterILChroma_mode", .kind = Popup, .panel = 7, .at = {251, 53, 202, 20},
     .caption = kFieldModes, .field = RowField(&F::ILChroma_mode)},
    {.id = C::ILAlpha_mode, .name = "Convert_FilterILAlpha_mode", .kind = Popup, .panel = 7, .at = {251, 86, 202, 20},
     .caption = kFieldModes, .field = RowField(&F::ILAlpha_mode)},
    {.name = "VideoFieldOrderText3111", .panel = 7, .at = {135, 55, 104, 18}, .caption = "Chroma Mode"},
    {.name = "VideoFieldOrderText31111", .panel = 7, .at = {153, 87, 86, 18}, .caption = "Alpha Mode"},
    {.id = C::ILluma_swap, .name = "Convert_FilterILluma_swap", .kind = Check, .panel = 7, .at = {21, 119, 142, 20},
     .caption = "Swap Luma Fields", .field = FlagField(&F::ILluma_swap)},
    {.id = C::ILChroma_swap, .name = "Convert_FilterILChroma_swap", .kind = Check, .panel = 7, .at = {21, 148, 155, 20},
     .caption = "Swap Chroma Fields", .field = FlagField(&F::ILChroma_swap)},
    {.id = C::ILAlpha_swap, .name = "Convert_FilterILAlpha_swap", .kind = Check, .panel = 7, .at = {21, 177, 142, 20},
     .caption = "Swap Alpha Fields", .field = FlagField(&F::ILAlpha_swap)},
};

} // namespace

// Returns the rows of panels 3 to 7 as one read-only span, with the panel number in each row
// telling the pages apart. On these pages the kernel threshold slider, 0 to 255, is the one
// control that stores a number of its own; the rest store a row or a flag. The labels have no id
// and no field, so code that loads or saves settings by walking the span has to pass over such
// rows. The span owns nothing and remains valid after the call, because the table lives as long as
// the program.
std::span<const FilterPageRow> InterlacingPages()
{
    // The array turns into a span of its full length, so the table can grow or shrink without a
    // count to maintain. Returning the span by value copies just a pointer and a size, not the
    // rows. Callers see the rows in the order written above, where some labels come before their
    // control and others after it, so nothing should rely on a label being next to the control it
    // describes.
    return kRows;
}
