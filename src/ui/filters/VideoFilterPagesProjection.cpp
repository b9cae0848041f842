// The block-matching denoiser (84), 360-degree video (85), zscale (86) and
// decimate (87) pages.
#include "ui/filters/VideoFilterLaterPages.h"

namespace {

using namespace FilterPageKinds;

// Top edge of a row on the denoiser and decimate pages, whose rows stand 37 pixels apart. Rows
// count from 0: row 0 is at 10, and row 9, the last on the denoiser page, at 10 + 37 * 9 = 343. A
// label and its control are separate entries in the table, so both must be given the same row
// number or the caption no longer stands beside what it names.
constexpr int Top(int row) { return 10 + 37 * row; }
// Closer spacing for the 360-degree and zscale pages, which hold more rows. The last zscale row is
// at Row32(12) + 4 = 398, where Top(12) would already be at 454. The 360-degree page adds 4, 6, 8
// and 10 to rows 5 to 8, so its three sliders and the rotation order fall 34 pixels apart, at 174,
// 208, 242 and 276.
constexpr int Row32(int row) { return 10 + 32 * row; }

// One list serves both the input and the output popup, so a given row means the same projection in
// either field. The fields keep the row, counted from 0: Flat is 5 and Octahedron 25. Add new
// entries at the end, since one put in the middle changes what the later stored rows select. The
// pieces are joined into one string, so each but the last must end in a newline: without the one
// after "1x6 layout" that entry would merge with the next and Flat would slip to row 4.
constexpr const char *kProjections =
    "Equirectangular\nCubemap with 3x2 layout\nCubemap with 6x1 layout\nCubemap with 1x6 layout\n"
    "Equi-Angular Cubemap\nFlat\nGnomonic\nRegular\nFisheye\nDual Fisheye\nBarrel\nBarrelsplit\nStereographic\n"
    "Mercator\nBall\nHammer-Aitoff\nSinusoidal\nPannini\nCylindrical\nPerspective\nTetrahedron\n"
    "Truncated square pyramid\nHalf equirectangular\nEquisolid\nOrthographic\nOctahedron";
// Shared by the input and output stereo popups, and kept as row 0, 1 or 2. The two fields are
// separate, so a side by side source (1) can be set to come out as mono (0).
constexpr const char *kStereo = "2D mono\nSide by side\nTop bottom";

// In this list and the three after it, row 0 is "Same as input", so a field of 0 asks for no
// change and the real choices start at 1. Each of the four lists feeds two zscale popups, one for
// the output and one for the input, and an edit here changes both.
constexpr const char *kSameRange = "Same as input\nLimited\nFull";
// Rows 0 to 4. These numbers hold for primaries only: 170m is row 2 here but row 3 in the matrix
// list below, so a stored row cannot be carried from one field to the other.
constexpr const char *kSamePrimaries = "Same as input\n709\n170m\n240m\n2020";
// Rows 0 to 5. 2020 has two entries here, 2020_ncl at row 4 and 2020_cl at row 5, where the
// primaries list has a single one at row 4. Code that turns the row into a filter option has to
// use the order of this very list.
constexpr const char *kSameMatrix = "Same as input\n709\n470bg\n170m\n2020_ncl\n2020_cl";
// Rows 0 to 6, for the output and input chroma location. The transfer popups have no shared list
// like this one, because their choices differ: the output popup offers three more at its end,
// SMPTE2084, IEC61966-2-1 and ARIB-STD-b67. The first six rows are the same in both, so a row from
// 0 to 5 means the same in either field.
constexpr const char *kSameChroma = "Same as input\nLeft\nCenter\nTopleft\nTop\nBottomleft\nBottom";

// Label column of the zscale page: it runs from 10 to 222 and leaves a gap of 12 pixels before the
// controls at 234. The width suits the long captions, such as "Input transfer characteristics".
// The size label sits 2 pixels below its row's top, which centres its 20 pixels on the 24 pixel
// edit boxes beside it.
constexpr QRect ZLabelAt(int top) { return {10, top, 212, 20}; }
// Control column of the zscale page, from 234 to 465, the same right edge as the popups for the
// formats on the 360-degree page. The width and height boxes do not use it, as two of them share
// one row: 234 to 334 and 346 to 446, with 12 pixels between them.
constexpr QRect ZControlAt(int top) { return {234, top, 231, 22}; }

// One entry per widget, tied to its page by .panel. Labels give no id, kind or field and rely on
// the defaults; a control names its id and the settings member it edits. For a slider the caption
// is its lowest and highest value, for a popup its rows, for a check box its text. Designated
// initialisers must follow the order in which the struct declares its members. The zscale controls
// have ToneMap in their names but Zscale in their ids and fields, so search for both. The
// duplicate threshold slider runs from 0 to 10000 with a divisor of 100, so a stored 110 is shown
// as 1.1.
const FilterPageRow kRows[] = {
    // Block-Matching Denoiser (84): the patch is 2^4 to 2^6 pixels.
    {.name = "Label487", .panel = 84, .at = LabelAt(Top(0)), .caption = "Denoising strength"},
    {.id = C::bm3dSigma, .name = "Convert_Filterbm3dSigma", .kind = Slider, .panel = 84, .at = ControlAt(Top(0)),
     .caption = "1\n999", .field = NumberField(&F::bm3dSigma)},
    {.name = "Label488", .panel = 84, .at = LabelAt(Top(1)), .caption = "Local Patch Size (log2)"},
    {.id = C::bm3dBlock, .name = "Convert_Filterbm3dBlock", .kind = Slider, .panel = 84, .at = ControlAt(Top(1)),
     .caption = "4\n6", .field = NumberField(&F::bm3dBlock)},
    {.name = "Label489", .panel = 84, .at = LabelAt(Top(2)), .caption = "Sliding step for processing blocks"},
    {.id = C::bm3dBstep, .name = "Convert_Filterbm3dBstep", .kind = Slider, .panel = 84, .at = ControlAt(Top(2)),
     .caption = "1\n64", .field = NumberField(&F::bm3dBstep)},
    {.name = "Label490", .panel = 84, .at = LabelAt(Top(3)), .caption = "Max. number of similar blocks"},
    {.id = C::bm3dGroup, .name = "Convert_Filterbm3dGroup", .kind = Slider, .panel = 84, .at = ControlAt(Top(3)),
     .caption = "1\n256", .field = NumberField(&F::bm3dGroup)},
    {.name = "Label491", .panel = 84, .at = LabelAt(Top(4)), .caption = "Radius block matching"},
    {.id = C::bm3dRange, .name = "Convert_Filterbm3dRange", .kind = Slider, .panel = 84, .at = ControlAt(Top(4)),
     .caption = "1\n100", .field = NumberField(&F::bm3dRange)},
    {.name = "Label492", .panel = 84, .at = LabelAt(Top(5)), .caption = "Step between two locations"},
    {.id = C::bm3dMstep, .name = "Convert_Filterbm3dMstep", .kind = Slider, .panel = 84, .at = ControlAt(Top(5)),
     .caption = "1\n64", .field = NumberField(&F::bm3dMstep)},
    {.name = "Label493", .panel = 84, .at = LabelAt(Top(6)), .caption = "Threshold error"},
    {.id = C::bm3dThmse, .name = "Convert_Filterbm3dThmse", .kind = Slider, .panel = 84, .at = ControlAt(Top(6)),
     .caption = "0\n500", .field = NumberField(&F::bm3dThmse)},
    {.name = "Label494", .panel = 84, .at = LabelAt(Top(7)), .caption = "Thresholding for hard thresholding"},
    {.id = C::bm3dHdthr, .name = "Convert_Filterbm3dHdthr", .kind = Slider, .panel = 84, .at = ControlAt(Top(7)),
     .caption = "0\n100", .field = NumberField(&F::bm3dHdthr)},
    {.name = "Label499", .panel = 84, .at = LabelAt(Top(8)), .caption = "Filtering estimation mode"},
    {.id = C::bm3dEstim, .name = "Convert_Filterbm3dEstim", .kind = Popup, .panel = 84, .at = ControlAt(Top(8)),
     .caption = "Basic\nFinal", .field = RowField(&F::bm3dEstim)},
    // A reference stream needs a second input, which no conversion's chain
    // gives the filter: the box stays off and cannot be changed.
    {.id = C::bm3dRef, .name = "Convert_Filterbm3dRef", .kind = Check, .panel = 84, .at = {30, Top(9), 300, 20},
     .caption = "Use 2nd stream for block matching",
     .tooltip = "Block matching against a second stream needs a second input, which a conversion does not give "
                "this filter.",
     .traits = Disabled},

    // Convert 360 Video (85)
    {.name = "Label503", .panel = 85, .at = {14, Row32(0), 180, 20}, .caption = "Input Format", .traits = SmallText},
    {.id = C::v360Input, .name = "Convert_Filterv360Input", .kind = Popup, .panel = 85, .at = {206, Row32(0), 259, 22},
     .caption = kProjections, .field = RowField(&F::v360Input)},
    {.name = "Label504", .panel = 85, .at = {14, Row32(1), 180, 20}, .caption = "Output Format", .traits = SmallText},
    {.id = C::v360Output, .name = "Convert_Filterv360Output", .kind = Popup, .panel = 85,
     .at = {206, Row32(1), 259, 22}, .caption = kProjections, .field = RowField(&F::v360Output)},
    {.name = "Label505", .panel = 85, .at = {14, Row32(2), 180, 20}, .caption = "Interpolation method",
     .traits = SmallText},
    {.id = C::v360Interp, .name = "Convert_Filterv360Interp", .kind = Popup, .panel = 85,
     .at = {206, Row32(2), 259, 22},
     .caption = "Nearest neighbour\nLine\nBilinear\nLagrange9\nBicubic\nLanczos\nSpline16\nGaussian\nMitchell",
     .field = RowField(&F::v360Interp)},
    {.name = "Label506", .panel = 85, .at = {14, Row32(3), 180, 20}, .caption = "Input stereo format",
     .traits = SmallText},
    {.id = C::v360Instereo, .name = "Convert_Filterv360Instereo", .kind = Popup, .panel = 85,
     .at = {206, Row32(3), 151, 22}, .caption = kStereo, .field = RowField(&F::v360Instereo)},
    {.name = "Label507", .panel = 85, .at = {14, Row32(4), 180, 20}, .caption = "Output stereo format",
     .traits = SmallText},
    {.id = C::v360Outstereo, .name = "Convert_Filterv360Outstereo", .kind = Popup, .panel = 85,
     .at = {206, Row32(4), 151, 22}, .caption = kStereo, .field = RowField(&F::v360Outstereo)},
    // Degrees of the turn: ffmpeg's -180 to 180, past 180 the turn the
    // other way round (270 is -90).
    {.name = "Label508", .panel = 85, .at = {14, Row32(5) + 4, 180, 20}, .caption = "Yaw", .traits = SmallText},
    {.id = C::v360Yaw, .name = "Convert_Filterv360Yaw", .kind = Slider, .panel = 85, .at = {206, Row32(5) + 4, 259, 22},
     .caption = "0\n360", .field = NumberField(&F::v360Yaw)},
    {.name = "Label509", .panel = 85, .at = {14, Row32(6) + 6, 180, 20}, .caption = "Pitch", .traits = SmallText},
    {.id = C::v360Pitch, .name = "Convert_Filterv360Pitch", .kind = Slider, .panel = 85,
     .at = {206, Row32(6) + 6, 259, 22}, .caption = "0\n360", .field = NumberField(&F::v360Pitch)},
    {.name = "Label510", .panel = 85, .at = {14, Row32(7) + 8, 180, 20}, .caption = "Roll", .traits = SmallText},
    {.id = C::v360Roll, .name = "Convert_Filterv360Roll", .kind = Slider, .panel = 85,
     .at = {206, Row32(7) + 8, 259, 22}, .caption = "0\n360", .field = NumberField(&F::v360Roll)},
    {.name = "Label511", .panel = 85, .at = {14, Row32(8) + 10, 180, 20}, .caption = "Rotation order",
     .traits = SmallText},
    {.id = C::v360RoOrder, .name = "Convert_Filterv360RoOrder", .kind = Popup, .panel = 85,
     .at = {206, Row32(8) + 10, 151, 22}, .caption = "ypr\nyrp\nryp\nrpy\npyr\npry", .field = RowField(&F::v360RoOrder)},
    {.id = C::v360FlipH, .name = "Convert_Filterv360FlipH", .kind = Check, .panel = 85, .at = {21, 319, 300, 20},
     .caption = "Flip the output video horizontally", .field = FlagField(&F::v360FlipH)},
    {.id = C::v360FlipV, .name = "Convert_Filterv360FlipV", .kind = Check, .panel = 85, .at = {21, 348, 300, 20},
     .caption = "Flip the output video vertically", .field = FlagField(&F::v360FlipV)},
    {.id = C::v360FlipD, .name = "Convert_Filterv360FlipD", .kind = Check, .panel = 85, .at = {21, 377, 300, 20},
     .caption = "Flip the output video depth", .field = FlagField(&F::v360FlipD)},
    {.id = C::v360Intrans, .name = "Convert_Filterv360Intrans", .kind = Check, .panel = 85, .at = {21, 406, 300, 20},
     .caption = "Input video is transposed", .field = FlagField(&F::v360Intrans)},
    {.id = C::v360Outtrans, .name = "Convert_Filterv360Outtrans", .kind = Check, .panel = 85, .at = {21, 435, 300, 20},
     .caption = "Output video is transposed", .field = FlagField(&F::v360Outtrans)},
    {.id = C::v360Alphamask, .name = "Convert_Filterv360Alphamask", .kind = Check, .panel = 85,
     .at = {21, 463, 300, 20}, .caption = "Build mask in alpha plane", .field = FlagField(&F::v360Alphamask)},

    // Zscale (86): a size of whole pixels; 0 or less keeps the source's.
    {.name = "Label430", .panel = 86, .at = ZLabelAt(Row32(0) + 2), .caption = "Video size"},
    {.id = C::ZscaleWidth, .name = "Convert_FilterToneMapWidth", .kind = Edit, .panel = 86,
     .at = {234, Row32(0), 100, 24}, .field = NumberField(&F::ZscaleWidth), .traits = WholeNumber},
    {.id = C::ZscaleHeight, .name = "Convert_FilterToneMapHeight", .kind = Edit, .panel = 86,
     .at = {346, Row32(0), 100, 24}, .field = NumberField(&F::ZscaleHeight), .traits = WholeNumber},
    {.name = "Label431", .panel = 86, .at = ZLabelAt(Row32(1) + 4), .caption = "Dither type"},
    {.id = C::ZscaleDither, .name = "Convert_FilterToneMapDither", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(1) + 4), .caption = "None\nOrdered\nRandom\nError_diffusion",
     .field = RowField(&F::ZscaleDither)},
    {.name = "Label432", .panel = 86, .at = ZLabelAt(Row32(2) + 4), .caption = "Resize filter type"},
    {.id = C::ZscaleFilter, .name = "Convert_FilterToneMapFilter", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(2) + 4), .caption = "Point\nBilinear\nBicubic\nSpline16\nSpline36\nLanczos",
     .field = RowField(&F::ZscaleFilter)},
    {.name = "Label433", .panel = 86, .at = ZLabelAt(Row32(3) + 4), .caption = "Color range"},
    {.id = C::ZscaleRange, .name = "Convert_FilterToneMapRange", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(3) + 4), .caption = kSameRange, .field = RowField(&F::ZscaleRange)},
    {.name = "Label434", .panel = 86, .at = ZLabelAt(Row32(4) + 4), .caption = "Color Primaries"},
    {.id = C::ZscalePrimaries, .name = "Convert_FilterToneMapPrimaries", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(4) + 4), .caption = kSamePrimaries, .field = RowField(&F::ZscalePrimaries)},
    {.name = "Label435", .panel = 86, .at = ZLabelAt(Row32(5) + 4), .caption = "Transfer Characteristics"},
    {.id = C::ZscaleTransfer, .name = "Convert_FilterToneMapTransfer", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(5) + 4),
     .caption = "Same as input\n709\n601\nLinear\n2020_10\n2020_12\nSMPTE2084\nIEC61966-2-1\nARIB-STD-b67",
     .field = RowField(&F::ZscaleTransfer)},
    {.name = "Label436", .panel = 86, .at = ZLabelAt(Row32(6) + 4), .caption = "Colorspace matrix"},
    {.id = C::ZscaleMatrix, .name = "Convert_FilterToneMapMatrix", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(6) + 4), .caption = kSameMatrix, .field = RowField(&F::ZscaleMatrix)},
    {.name = "Label437", .panel = 86, .at = ZLabelAt(Row32(7) + 4), .caption = "Input color range"},
    {.id = C::ZscaleRangeIn, .name = "Convert_FilterToneMapRangeIn", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(7) + 4), .caption = kSameRange, .field = RowField(&F::ZscaleRangeIn)},
    {.name = "Label438", .panel = 86, .at = ZLabelAt(Row32(8) + 4), .caption = "Input color primaries"},
    {.id = C::ZscalePrimariesIn, .name = "Convert_FilterToneMapPrimariesIn", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(8) + 4), .caption = kSamePrimaries, .field = RowField(&F::ZscalePrimariesIn)},
    {.name = "Label439", .panel = 86, .at = ZLabelAt(Row32(9) + 4), .caption = "Input transfer characteristics"},
    {.id = C::ZscaleTransferIn, .name = "Convert_FilterToneMapTransferIn", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(9) + 4), .caption = "Same as input\n709\n601\nLinear\n2020_10\n2020_12",
     .field = RowField(&F::ZscaleTransferIn)},
    {.name = "Label440", .panel = 86, .at = ZLabelAt(Row32(10) + 4), .caption = "Input colorspace matrix"},
    {.id = C::ZscaleMatrixIn, .name = "Convert_FilterToneMapMatrixIn", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(10) + 4), .caption = kSameMatrix, .field = RowField(&F::ZscaleMatrixIn)},
    {.name = "Label441", .panel = 86, .at = ZLabelAt(Row32(11) + 4), .caption = "Output chroma location"},
    {.id = C::ZscaleChromal, .name = "Convert_FilterToneMapChromal", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(11) + 4), .caption = kSameChroma, .field = RowField(&F::ZscaleChromal)},
    {.name = "Label442", .panel = 86, .at = ZLabelAt(Row32(12) + 4), .caption = "Input Chroma location"},
    {.id = C::ZscaleChromalin, .name = "Convert_FilterToneMapChromalin", .kind = Popup, .panel = 86,
     .at = ZControlAt(Row32(12) + 4), .caption = kSameChroma, .field = RowField(&F::ZscaleChromalin)},

    // Decimate (87): one frame dropped from each cycle of 2 to 25; the
    // duplicate threshold is kept in hundredths.
    {.name = "Label515", .panel = 87, .at = LabelAt(Top(0)), .caption = "Frames which be dropped"},
    {.id = C::DecimateCycle, .name = "Convert_FilterDecimateCycle", .kind = Slider, .panel = 87,
     .at = ControlAt(Top(0)), .caption = "2\n25", .field = NumberField(&F::decimatecycle)},
    {.name = "Label516", .panel = 87, .at = LabelAt(Top(1)), .caption = "Threshold for duplicate detection"},
    {.id = C::DecimateDupthresh, .name = "Convert_FilterDecimateDupthresh", .kind = Slider, .panel = 87,
     .at = ControlAt(Top(1)), .caption = "0\n10000", .field = NumberField(&F::decimatedupthresh), .shownDivisor = 100},
    {.name = "Label517", .panel = 87, .at = LabelAt(Top(2)), .caption = "Scene change threshold"},
    {.id = C::DecimateScthresh, .name = "Convert_FilterDecimateScthresh", .kind = Slider, .panel = 87,
     .at = ControlAt(Top(2)), .caption = "0\n100", .field = NumberField(&F::decimatescthresh)},
    {.id = C::DecimateChroma, .name = "Convert_FilterDecimateChroma", .kind = Check, .panel = 87,
     .at = {21, Top(3), 440, 20}, .caption = "Chroma is not considered in the metric calculations",
     .field = FlagField(&F::decimatechroma)},
};

} // namespace

// Hands out the four pages as one run of rows, not page by page, so the caller has to tell them
// apart by each row's .panel, 84 to 87. It stands outside the unnamed namespace because other
// source files must be able to link to it, while the table and helpers stay private to this one.
std::span<const FilterPageRow> BlockMatchingToDecimatePages()
{
    // The array turns into a span that takes its length from the array type, so a row added above
    // is included with no count to update. Nothing is copied: the span points at kRows, which
    // lives as long as the program, so the caller may keep it.
    return kRows;
}
