// The motion interpolation page (58), whose mode enables the motion options
// that only motion-compensated interpolation uses, and the colour space page
// (60), whose all-properties presets disable the popups they stand for.
#include "ui/filters/VideoFilterLaterPages.h"

#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Sets the row pitch of the motion page, tighter than on the LUT pages because ten rows have to
// fit: row 0 is at 12 and row 9 at 12 + 32 * 9 = 300. With controls 22 high, 10 pixels stay free
// between rows, so a taller control would need a larger step. The colour space page uses BandTop
// instead, which adds room for its separators.
constexpr int Top(int row) { return 12 + 32 * row; }
// Ends at x = 5 + 240 = 245, ten pixels short of where NarrowControlAt begins. The long captions
// here, such as the one for output transfer characteristics, are why the label gets more than half
// the width; widen it further and it runs into the control.
constexpr QRect WideLabelAt(int top) { return {5, top, 240, 20}; }
// Pairs with WideLabelAt for the same top. It spans x = 255 to 255 + 210 = 465, the same right
// edge as the separators, which start at 21 and are 444 wide. Move the left edge and the width
// must change by the same amount to keep that line.
constexpr QRect NarrowControlAt(int top) { return {255, top, 210, 22}; }

// Serves both the input and the output preset popup, so an edit changes both. Row 0 is the manual
// choice and rows 1 to 8 are presets; keep the manual line first unless the two change handlers
// and the readers of the record are changed with it. The rows don't line up with the
// single-property lists: BT.709 is row 5 here but row 0 in kColourSpaces, kTransfers and
// kPrimaries.
constexpr const char *kAllProperties =
    "Specify Manually\nBT.470M\nBT.470BG\nBT.601-6 525\nBT.601-6 625\nBT.709\nSMPTE-170M\nSMPTE-240M\nBT.2020";
// Seven entries, shared by the input and output popups. A line that names two standards joined by
// "or" is still one entry, since only the newline parts them. The two literals are joined by the
// compiler, so the newline ending the first is what keeps SMPTE-240M and YCgCo apart; without it
// every later row would move up by one.
constexpr const char *kColourSpaces = "BT.709\nFCC\nBT.470BG or BT.601-6 625\nSMPTE-170M or BT.601-6 525\nSMPTE-240M\n"
                                      "YCgCo\nBT.2020 with non-constant luminance";
// Thirteen entries, rows 0 to 12, shared by input and output. Both BT.601-6 variants sit in row 5
// with SMPTE-170M, while kColourSpaces and kPrimaries split them over rows 2 and 3, so a row
// number from one list means something else in another. SRGB and iec61966-2-1 (rows 7 and 8) are
// two names for one standard, as are iec61966-2-4 and xvycc (rows 9 and 10); dropping a duplicate
// would still shift the rows after it.
constexpr const char *kTransfers = "BT.709\nBT.470M\nBT.470BG\nConstant gamma of 2.2\nConstant gamma of 2.8\n"
                                   "SMPTE-170M, BT.601-6 625 or BT.601-6 525\nSMPTE-240M\nSRGB\niec61966-2-1\n"
                                   "iec61966-2-4\nxvycc\nBT.2020 for 10-bits content\nBT.2020 for 12-bits content";
// Nine entries, shared by input and output. The first five follow the order of kColourSpaces apart
// from FCC, which gives way to BT.470M in row 1; after that the lists part, and BT.2020 is row 8
// here but row 6 there.
constexpr const char *kPrimaries = "BT.709\nBT.470M\nBT.470BG or BT.601-6 625\nSMPTE-170M or BT.601-6 525\n"
                                   "SMPTE-240M\nFilm\nSMPTE-431\nSMPTE-432\nBT.2020";
// Four rows for two ranges: rows 0 and 1 both mean restricted and rows 2 and 3 both mean full,
// under the television and the computer names. Code that asks whether a choice is full range has
// to accept row 2 as well as row 3.
constexpr const char *kRanges = "TV (restricted) range\nMPEG (restricted) range\nPC (full) range\nJPEG (full) range";
// Row 0 turns the choice off, then come three bit depths for each of three chroma layouts, so a
// format's row is 1 + 3 * layout + depth, both counted from 0. YUV 4:2:2 with 10 bits is 1 + 3 * 1
// + 1 = 5. A new depth has to go into all three groups to keep that pattern. Only the output side
// uses this list.
constexpr const char *kFormats = "Disable\nYUV 4:2:0 planar 8-bits\nYUV 4:2:0 planar 10-bits\n"
                                 "YUV 4:2:0 planar 12-bits\nYUV 4:2:2 planar 8-bits\nYUV 4:2:2 planar 10-bits\n"
                                 "YUV 4:2:2 planar 12-bits\nYUV 4:4:4 planar 8-bits\nYUV 4:4:4 planar 10-bits\n"
                                 "YUV 4:4:4 planar 12-bits";

// The colour space page's bands.
constexpr int BandTop(int row, int band) { return 12 + 32 * row + 14 * band; }

// BandTop adds 14 pixels for each separator passed. A separator takes the row of the control below
// it but the band above: the first is at BandTop(2, 0) - 6 = 70 and ends at 88, between row 1,
// which ends at 66, and row 2, which starts at BandTop(2, 1) = 90. Use the new band for the
// separator and it would overlap that control. Number popups are bound by row too: in the search
// value list, row n reads 4 * 2^n, so 256 is row 6. The frame rate combo is bound as text, suffix
// included, as in "25fps PAL".
const FilterPageRow kRows[] = {
    // Frame Rate Motion Interpolation (58)
    {.name = "Label314", .panel = 58, .at = WideLabelAt(Top(0)), .caption = "FPS"},
    {.id = C::MInterpolateFPS, .name = "Convert_FilterMInterpolateFPS", .kind = Combo, .panel = 58,
     .at = NarrowControlAt(Top(0)),
     .caption = "12fps\n15fps\n20fps\n23.976fps NTSC\n25fps PAL\n29.97fps NTSC\n50fps\n59.94fps\n24fps",
     .field = TextField(&F::minterpolateFPS)},
    {.name = "Label315", .panel = 58, .at = WideLabelAt(Top(1)), .caption = "Motion interpolation mode"},
    {.id = C::MInterpolateMiMode, .name = "Convert_FilterMInterpolateMiMode", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(1)),
     .caption = "Duplicate previous or next frame for interpolating new ones\n"
                "Blend source frames. Interpolated frame is mean of previous and next frames\n"
                "Motion compensated interpolation",
     .field = RowField(&F::minterpolatemimode), .onChange = &WindowFilters::Convert_FilterMInterpolateMiMode_Change},
    {.name = "Label316", .panel = 58, .at = WideLabelAt(Top(2)), .caption = "Motion compensation mode"},
    {.id = C::MInterpolatemcmode, .name = "Convert_FilterMInterpolatemcmode", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(2)),
     .caption = "Overlapped block motion compensation\nAdaptive overlapped block motion compensation",
     .field = RowField(&F::minterpolatemcmode)},
    {.name = "Label317", .panel = 58, .at = WideLabelAt(Top(3)), .caption = "Motion estimation mode"},
    {.id = C::MInterpolatememode, .name = "Convert_FilterMInterpolatememode", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(3)), .caption = "Bidirectional motion estimation\nBilateral motion estimation",
     .field = RowField(&F::minterpolatememode)},
    {.name = "Label318", .panel = 58, .at = WideLabelAt(Top(4)), .caption = "Algorithm for motion estimation"},
    {.id = C::MInterpolateme, .name = "Convert_FilterMInterpolateme", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(4)),
     .caption = "Exhaustive search algorithm\nThree step search algorithm\n"
                "Two dimensional logarithmic search algorithm\nNew three step search algorithm\n"
                "Four step search algorithm\nDiamond search algorithm\nHexagon-based search algorithm\n"
                "Enhanced predictive zonal search algorithm\nUneven multi-hexagon search algorithm",
     .field = RowField(&F::minterpolatememe)},
    {.name = "Label319", .panel = 58, .at = WideLabelAt(Top(5)), .caption = "Macroblock Size"},
    {.id = C::MInterpolatembsize, .name = "Convert_FilterMInterpolatembsize", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(5)), .caption = "4\n8\n16", .field = RowField(&F::minterpolatembsize)},
    {.name = "Label320", .panel = 58, .at = WideLabelAt(Top(6)), .caption = "Motion estimation search value"},
    {.id = C::MInterpolatesearchparam, .name = "Convert_FilterMInterpolatesearchparam", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(6)), .caption = "4\n8\n16\n32\n64\n128\n256\n512",
     .field = RowField(&F::minterpolatesearchparam)},
    {.id = C::MInterpolatevsmbc, .name = "Convert_FilterMInterpolatevsmbc", .kind = Check, .panel = 58,
     .at = AcrossAt(Top(7)), .caption = "Enable variable-size block motion comp",
     .field = FlagField(&F::minterpolatevsmbc)},
    {.name = "Label321", .panel = 58, .at = WideLabelAt(Top(8)), .caption = "Scene change detect method"},
    {.id = C::MInterpolatescd, .name = "Convert_FilterMInterpolatescd", .kind = Popup, .panel = 58,
     .at = NarrowControlAt(Top(8)), .caption = "Disable scene change detection\nFrame difference",
     .field = RowField(&F::minterpolatescd)},
    {.name = "Label322", .panel = 58, .at = WideLabelAt(Top(9)), .caption = "Scene change detect threshold"},
    {.id = C::MInterpolatescdthreshold, .name = "Convert_FilterMInterpolatescdthreshold", .kind = Slider,
     .panel = 58, .at = NarrowControlAt(Top(9)), .caption = "0\n50", .field = NumberField(&F::minterpolatescdthreshold)},

    // Color Space (60)
    {.name = "Label300", .panel = 60, .at = WideLabelAt(BandTop(0, 0)), .caption = "Specify all input color properties"},
    {.id = C::ColorSpaceInAll, .name = "Convert_FilterColorSpaceInAll", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(0, 0)), .caption = kAllProperties, .field = RowField(&F::ColorSpaceInAll),
     .onChange = &WindowFilters::Convert_FilterColorSpaceInAll_Change},
    {.name = "Label301", .panel = 60, .at = WideLabelAt(BandTop(1, 0)),
     .caption = "Specify all output color properties"},
    {.id = C::ColorSpaceOutAll, .name = "Convert_FilterColorSpaceOutAll", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(1, 0)), .caption = kAllProperties, .field = RowField(&F::ColorSpaceOutAll),
     .onChange = &WindowFilters::Convert_FilterColorSpaceOutAll_Change},
    {.name = "Separator35", .kind = Custom, .panel = 60, .at = {21, BandTop(2, 0) - 6, 444, 18},
     .make = &MakeSeparator},
    {.name = "Label302", .panel = 60, .at = WideLabelAt(BandTop(2, 1)), .caption = "Specify input colorspace"},
    {.id = C::ColorspaceInputColorSpace, .name = "Convert_FilterColorspaceInputColorSpace", .kind = Popup,
     .panel = 60, .at = NarrowControlAt(BandTop(2, 1)), .caption = kColourSpaces,
     .field = RowField(&F::ColorspaceInputColorSpace)},
    {.name = "Label303", .panel = 60, .at = WideLabelAt(BandTop(3, 1)),
     .caption = "Specify input transfer characteristics"},
    {.id = C::ColorSpaceInputtransfer, .name = "Convert_FilterColorSpaceInputtransfer", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(3, 1)), .caption = kTransfers, .field = RowField(&F::ColorSpaceInputtransfer)},
    {.name = "Label304", .panel = 60, .at = WideLabelAt(BandTop(4, 1)), .caption = "Specify input color primaries"},
    {.id = C::ColorSpaceInPrimaries, .name = "Convert_FilterColorSpaceInPrimaries", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(4, 1)), .caption = kPrimaries, .field = RowField(&F::ColorSpaceInPrimaries)},
    {.name = "Label305", .panel = 60, .at = WideLabelAt(BandTop(5, 1)), .caption = "Specify input color range"},
    {.id = C::ColorSpaceInRange, .name = "Convert_FilterColorSpaceInRange", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(5, 1)), .caption = kRanges, .field = RowField(&F::ColorSpaceInRange)},
    {.name = "Separator36", .kind = Custom, .panel = 60, .at = {21, BandTop(6, 1) - 6, 444, 18},
     .make = &MakeSeparator},
    {.name = "Label306", .panel = 60, .at = WideLabelAt(BandTop(6, 2)), .caption = "Specify output colorspace"},
    {.id = C::ColorspaceOuputColorSpace, .name = "Convert_FilterColorspaceOuputColorSpace", .kind = Popup,
     .panel = 60, .at = NarrowControlAt(BandTop(6, 2)), .caption = kColourSpaces,
     .field = RowField(&F::ColorspaceOutputColorSpace)},
    {.name = "Label307", .panel = 60, .at = WideLabelAt(BandTop(7, 2)),
     .caption = "Specify output transfer characteristics"},
    {.id = C::ColorSpaceOutputtransfer, .name = "Convert_FilterColorSpaceOutputtransfer", .kind = Popup,
     .panel = 60, .at = NarrowControlAt(BandTop(7, 2)), .caption = kTransfers,
     .field = RowField(&F::ColorSpaceoutputtransfer)},
    {.name = "Label308", .panel = 60, .at = WideLabelAt(BandTop(8, 2)), .caption = "Specify output color primaries"},
    {.id = C::ColorSpaceOutputPrimaries, .name = "Convert_FilterColorSpaceOutputPrimaries", .kind = Popup,
     .panel = 60, .at = NarrowControlAt(BandTop(8, 2)), .caption = kPrimaries,
     .field = RowField(&F::ColorSpaceOutPrimaries)},
    {.name = "Label309", .panel = 60, .at = WideLabelAt(BandTop(9, 2)), .caption = "Specify output color range"},
    {.id = C::ColorSpaceOutputRange, .name = "Convert_FilterColorSpaceOutputRange", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(9, 2)), .caption = kRanges, .field = RowField(&F::ColorSpaceOutRange)},
    {.name = "Separator37", .kind = Custom, .panel = 60, .at = {21, BandTop(10, 2) - 6, 444, 18},
     .make = &MakeSeparator},
    {.name = "Label310", .panel = 60, .at = WideLabelAt(BandTop(10, 3)), .caption = "Specify output color format"},
    {.id = C::ColorSpaceOutputFormat, .name = "Convert_FilterColorSpaceOutputFormat", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(10, 3)), .caption = kFormats, .field = RowField(&F::ColorSpaceOutFormat)},
    {.id = C::ColorSpaceFast, .name = "Convert_FilterColorSpaceFast", .kind = Check, .panel = 60,
     .at = AcrossAt(BandTop(11, 3)), .caption = "Do a fast conversion, which skips gamma/primary correction",
     .field = FlagField(&F::ColorSpaceFast)},
    {.name = "Label311", .panel = 60, .at = WideLabelAt(BandTop(12, 3)), .caption = "Dithering mode"},
    {.id = C::ColorSpaceDither, .name = "Convert_FilterColorSpaceDither", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(12, 3)), .caption = "No dithering\nFloyd-Steinberg dithering",
     .field = RowField(&F::ColorSpaceDither)},
    {.name = "Label312", .panel = 60, .at = WideLabelAt(BandTop(13, 3)), .caption = "Whitepoint adaptation mode"},
    {.id = C::ColorSpaceWPadapt, .name = "Convert_FilterColorSpaceWPadapt", .kind = Popup, .panel = 60,
     .at = NarrowControlAt(BandTop(13, 3)),
     .caption = "Identity whitepoint adaptation (i.e. no whitepoint adaptation)\nBradford whitepoint adaptation\n"
                "von Kries whitepoint adaptation",
     .field = RowField(&F::ColorSpaceWPadapt)},
};

} // namespace

// Hands out the rows of panels 58 and 60 as one view, with the motion page first; .panel is what
// tells the two apart. Three of the popups carry an .onChange, the interpolation mode and the two
// presets, and these handlers act on other controls of their own page, so removing or renaming a
// row's id here means checking them as well.
std::span<const FilterPageRow> MotionAndColourSpacePages()
{
    // The view points straight into the static table: nothing is copied, the length follows the
    // array, and callers can read the rows but not change them.
    return kRows;
}
