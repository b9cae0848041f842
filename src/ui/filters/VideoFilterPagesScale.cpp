// The 2D DCT denoise page (8), the scale page (9) and the render-timecode
// page (10).
#include "ui/filters/FilterPageRows.h"
#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Shared by the "In" and "Out" colour matrix popups of the scale page. The fields keep the row,
// counted from 0, so Auto is 0, BT601 is 3 and SMPTE240m is 4. Changing the order would give
// settings already stored another matrix, on the input and the output side alike.
constexpr const char *kColourMatrices = "Auto\nBT709\nFCC\nBT601\nSMPTE240m";
// Shared by the input and output sample range popups. There are six rows but fewer distinct
// ranges, since ffmpeg's scale filter treats full, JPEG and PC as one range and MPEG and TV as
// another. Each name still has its own row, from Auto at 0 to PC at 5, and dropping a name that
// looks like a duplicate would move the rows after it: without JPEG, a stored 4 would select PC
// instead of TV.
constexpr const char *kRanges = "Auto\nFull (0-255 in case of 8-bit luma)\nMPEG (16-235 in case of 8-bit luma)\nJPEG\nTV\nPC";

// Entries are not listed from top to bottom: .at alone places a widget, so the sigma label and its
// slider, both at top 13, stand at either end of page 8's entries. The overlap popup stops at 15
// pixels, one less than the 16 pixel block. Three controls also have an .onChange handler, a
// member of WindowFilters: the size preset, the aspect ratio box and the timecode type. Preset
// rows 0 and 1 are Original and Manual, so sizes begin at row 2 and 1280x720 is row 17; a handler
// that reads the row depends on this order. Opacity is kept as 0 to 100 and shown divided by 100.
const FilterPageRow kRows[] = {
    // Denoise Frames (2D DCT) (8): the overlap's row is its number of pixels.
    {.name = "VideoFieldOrderText31112", .panel = 8, .at = {59, 13, 155, 18}, .caption = "Noise Sigma Constant"},
    {.id = C::dctdnoizOverlap, .name = "Convert_FilterdctdnoizOverlap", .kind = Popup, .panel = 8,
     .at = {224, 46, 180, 22},
     .caption = "0 Pixels\n1 Pixel\n2 Pixels\n3 Pixels\n4 Pixels\n5 Pixels\n6 Pixels\n7 Pixels\n8 Pixels\n9 Pixels\n"
                "10 Pixels\n11 Pixels\n12 Pixels\n13 Pixels\n14 Pixels\n15 Pixels",
     .field = RowField(&F::dctdnoizOverlap)},
    {.name = "VideoFieldOrderText311121", .panel = 8, .at = {13, 47, 201, 18},
     .caption = "Overlapping Pixels (16x16 block)"},
    {.id = C::dctdnoizSigma, .name = "Convert_FilterdctdnoizSigma", .kind = Slider, .panel = 8, .at = {224, 13, 245, 22},
     .caption = "0\n100", .field = NumberField(&F::dctdnoizSigma)},

    // Scale (9)
    {.name = "Label47", .panel = 9, .at = {299, 50, 9, 20}, .caption = "X", .traits = AlignCentre},
    {.id = C::ScaleWidth, .name = "Convert_FilterScaleWidth", .kind = Edit, .panel = 9, .at = {241, 48, 50, 25},
     .field = NumberField(&F::ScaleWidth), .traits = WholeNumber},
    {.id = C::ScaleHeight, .name = "Convert_FilterScaleHeight", .kind = Edit, .panel = 9, .at = {316, 48, 50, 25},
     .field = NumberField(&F::ScaleHeight), .traits = WholeNumber},
    {.id = C::ScalePreset, .name = "Convert_FilterScalePreset", .kind = Popup, .panel = 9, .at = {240, 13, 230, 20},
     .caption = "Original\nManual\n128x96 (SQCIF)\n160x120 (QQVGA)\n176x144 (QCIF)\n320x200 (CGA)\n320x240 (QVGA)\n"
                "352x240 (QNTSC)\n352x288 (QPAL)\n640x350 (EGA)\n640x480 (VGA)\n720x480 (NTSC)\n720x576 (PAL)\n"
                "768x576 (SPAL)\n800x600 (SVGA)\n852x480 (HD480)\n1024x768 (XGA)\n1280x720 (HD720)\n"
                "1280x1024 (SXGA)\n1366x768 (WXGA)\n1600x1024 (WSXGA)\n1600x1200 (UXGA)\n1920x1080 (HD1080)\n"
                "1920x1200 (WUXGA)\n2048x858 (2kSCOPE)\n1998x1080 (2kFLAT)\n2048x1080 (2k)\n2048x1536 (QXGA)\n"
                "2560x2048 (QSXGA)\n5120x4096 (HSXGA)",
     .field = RowField(&F::ScalePreset), .onChange = &WindowFilters::Convert_FilterScalePreset_Change},
    {.id = C::ScaleInterlacingMode, .name = "Convert_FilterScaleInterlacingMode", .kind = Popup, .panel = 9,
     .at = {240, 115, 230, 20},
     .caption = "Do not apply interlaced scaling\nForce interlaced aware scaling\nSelect interlaced aware scaling",
     .field = RowField(&F::ScaleInterlacingMode)},
    {.id = C::ScaleInColorMatrix, .name = "Convert_FilterScaleInColorMatrix", .kind = Popup, .panel = 9,
     .at = {240, 155, 230, 20}, .caption = kColourMatrices, .field = RowField(&F::ScaleInColorMatrix)},
    {.id = C::ScaleOutColorMatrix, .name = "Convert_FilterScaleOutColorMatrix", .kind = Popup, .panel = 9,
     .at = {240, 195, 230, 20}, .caption = kColourMatrices, .field = RowField(&F::ScaleOutColorMatrix)},
    {.name = "VideoFieldOrderText311122", .panel = 9, .at = {170, 14, 58, 18}, .caption = "Presets"},
    {.name = "VideoFieldOrderText3111221", .panel = 9, .at = {112, 115, 116, 19}, .caption = "Interlacing Mode"},
    {.name = "VideoFieldOrderText31112211", .panel = 9, .at = {52, 156, 176, 18}, .caption = "In YCbCr color space type"},
    {.name = "VideoFieldOrderText311122111", .panel = 9, .at = {41, 196, 187, 18},
     .caption = "Out YCbCr color space type"},
    {.id = C::ScaleInRange, .name = "Convert_FilterScaleInRange", .kind = Popup, .panel = 9, .at = {240, 235, 230, 20},
     .caption = kRanges, .field = RowField(&F::ScaleInRange)},
    {.id = C::ScaleOutRange, .name = "Convert_FilterScaleOutRange", .kind = Popup, .panel = 9, .at = {240, 275, 230, 20},
     .caption = kRanges, .field = RowField(&F::ScaleOutRange)},
    {.name = "VideoFieldOrderText311122112", .panel = 9, .at = {52, 236, 176, 18}, .caption = "Input YCbCr sample range"},
    {.name = "VideoFieldOrderText3111221121", .panel = 9, .at = {41, 275, 187, 18},
     .caption = "Output YCbCr sample range"},
    {.id = C::ScaleforceOriginalAspectRatio, .name = "Convert_FilterScaleforceOriginalAspectRatio", .kind = Popup,
     .panel = 9, .at = {240, 315, 230, 20}, .caption = "Disable\nDecrease\nIncrease",
     .field = RowField(&F::ScaleforceOriginalAspectRatio)},
    {.name = "VideoFieldOrderText31112211211", .panel = 9, .at = {41, 314, 187, 18},
     .caption = "(De)Increasing output video"},
    {.id = C::ScaleKeepAspectRatio, .name = "Convert_FilterScaleKeepAspectRatio", .kind = Check, .panel = 9,
     .at = {240, 82, 141, 20}, .caption = "Keep Aspect Ratio", .field = FlagField(&F::ScaleKeepAspectRatio),
     .onChange = &WindowFilters::Convert_FilterScaleKeepAspectRatio_Action},

    // Render Timecode (10)
    {.id = C::RenderTimecodeReal, .name = "Convert_FilterRenderTimecodeReal", .kind = Check, .panel = 10,
     .at = {21, 12, 240, 20}, .caption = "Render Real Timecode", .field = FlagField(&F::RenderTimecodeReal)},
    {.id = C::RenderTimecodeCustom, .name = "Convert_FilterRenderTimecodeCustom", .kind = Check, .panel = 10,
     .at = {21, 36, 240, 20}, .caption = "Render Custom Timecode", .field = FlagField(&F::RenderTimecodeCustom)},
    {.id = C::RenderTimecodeType, .name = "Convert_FilterRenderTimecodeType", .kind = Popup, .panel = 10,
     .at = {221, 65, 230, 22},
     .caption = "25fps non drop frame\n30fps drop frame\n23.976fps non drop frame\n24fps non drop frame\n"
                "29.97fps drop frame",
     .field = RowField(&F::RenderTimecodeType), .onChange = &WindowFilters::Convert_FilterRenderTimecodeType_Change},
    {.name = "VideoFieldOrderText11", .panel = 10, .at = {104, 67, 102, 18}, .caption = "Timecode Type"},
    {.id = C::RenderTimeCodeStart, .name = "Convert_FilterRenderTimeCodeStart", .kind = Edit, .panel = 10,
     .at = {221, 100, 230, 25}, .field = TextField(&F::RenderTimeCodeStart)},
    {.name = "VideoFieldOrderText112", .panel = 10, .at = {138, 102, 68, 18}, .caption = "Start Time"},
    {.id = C::RenderTimecodeFrameNumber, .name = "Convert_FilterRenderTimecodeFrameNumber", .kind = Check, .panel = 10,
     .at = {21, 138, 240, 20}, .caption = "Render Frame Number", .field = FlagField(&F::RenderTimecodeFrameNumber)},
    {.id = C::RenderTimecodeFrameType, .name = "Convert_FilterRenderTimecodeFrameType", .kind = Check, .panel = 10,
     .at = {21, 162, 240, 20}, .caption = "Render Frame Type", .field = FlagField(&F::RenderTimecodeFrameType)},
    {.id = C::RenderTimecodePos, .name = "Convert_FilterRenderTimecodePos", .kind = Popup, .panel = 10,
     .at = {221, 196, 230, 22},
     .caption = "Top Left\nTop Center\nTop Right\nMiddle Center\nBottom Left\nBottom Center\nBottom Right",
     .field = RowField(&F::RenderTimecodePos)},
    {.name = "VideoFieldOrderText111", .panel = 10, .at = {138, 198, 68, 18}, .caption = "Position"},
    // The font size is kept as the text of its row.
    {.id = C::RenderTimecodeFontSize, .name = "Convert_FilterRenderTimecodeFontSize", .kind = Popup, .panel = 10,
     .at = {221, 232, 100, 22},
     .caption = "6\n7\n8\n9\n10\n12\n14\n16\n18\n20\n22\n24\n26\n28\n30\n32\n34\n36\n38\n40\n42\n44\n46\n48\n50\n52\n54\n"
                "56\n58\n60\n62\n64\n66\n68\n70\n72\n74\n76\n78\n80\n82\n84\n86\n88\n90\n92\n94\n96\n98\n100\n110\n120\n"
                "130\n140\n150\n160\n170\n180\n190\n200",
     .field = TextField(&F::RenderTimecodeFontSize)},
    {.name = "VideoFieldOrderText1111", .panel = 10, .at = {138, 234, 68, 18}, .caption = "Font Size"},
    {.name = "VideoFieldOrderText1142", .panel = 10, .at = {138, 271, 68, 18}, .caption = "Opacity"},
    {.id = C::RenderTimecodeOpacity, .name = "Convert_FilterRenderTimecodeOpacity", .kind = Slider, .panel = 10,
     .at = {221, 269, 230, 22}, .caption = "0\n100", .field = NumberField(&F::RenderTimecodeOpacity), .shownDivisor = 100},
};

} // namespace

// Gives the caller pages 8, 9 and 10 in a single span, to be sorted out by .panel. The rows hold
// pointers to WindowFilters members but no object, so whoever builds the widgets must supply the
// WindowFilters instance on which a handler is called. In the same way .field only names a member
// of the settings, and the settings object itself comes from elsewhere.
std::span<const FilterPageRow> DenoiseScaleTimecodePages()
{
    // A read-only view of this file's own kRows; the other page files can use the same name
    // because each table sits in an unnamed namespace. Since the rows are const and shared by all
    // callers, the state of a widget cannot be kept in them. Most popups here store a row number,
    // so their entries must keep their places, but the font size stores its text: 12 is row 5
    // today, and a size of 11 put in before it would leave a stored "12" still meaning 12.
    return kRows;
}
