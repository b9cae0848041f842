// The reverse (61), pixel format (64), field extraction (65), deblock (66),
// black frame (67) and non-local-means (68) pages. The pixel format is kept
// as its row's text, which is the name ffmpeg knows (letter case aside).
#include "ui/filters/VideoFilterLaterPages.h"

namespace {

using namespace FilterPageKinds;

// Rows are 36 pixels apart, starting at 12. The deblock page goes deepest, with its delta
// threshold at Top(5) = 192; the other pages here end at Top(2) = 84 or above.
constexpr int Top(int row) { return 12 + 36 * row; }

// The compiler joins these pieces into one string, so each piece but the last must end in a
// newline. Without the one after "RGB48le", the list would offer a single row "RGB48leBGR48le".
// Because the row's text is what gets stored, the order is free to change, but respelling an entry
// changes the value that is saved and no longer matches what older settings hold. The endings "le"
// and "be" give the byte order, little or big endian, and are part of the name.
constexpr const char *kPixelFormats =
    "YUV410p\nYUV411p\nYUV420p\nYUV422p\nYUV422p10le\nYUV440p\nYUV444p\nYUV444p10le\nRGB24\nBGR24\nRGB48le\n"
    "BGR48le\nGray\nMonow\nMonob\nYUVJ420p\nYUVJ422p\nYUVJ444p\nUYVY422\nARGB\nRGBA\nABGR\nBGRA\nYUVA420p\n"
    "YUV420p16le\nYUV420p16be\nYUV422p16le\nYUV422p16be\nYUV444p16le\nYUV444p16be\nYUV420p9be\nYUV420p9le\n"
    "YUV422p9be\nYUV422p9le\nYUV444p9be\nYUV444p9le\nYUVA420p9be\nYUVA420p9le\nYUVA422p9be\nYUVA422p9le\n"
    "YUVA444p9be\nYUVA444p9le\nYUVA420p10be\nYUVA420p10le\nYUVA422p10be\nYUVA422p10le\nYUVA444p10be\n"
    "YUVA444p10le\nYUVA420p16be\nYUVA420p16le\nYUVA422p16be\nYUVA422p16le\nYUVA444p16be\nYUVA444p16le\n"
    "RGB565be\nRGB565le\nRGB555be\nRGB555le\nBGR565be\nBGR565le\nBGR555be\nBGR555le\nRGB444le\nRGB444be\n"
    "BGR444le\nBGR444be\nRGBA64be\nRGBA64le\nBGRA64be\nBGRA64le\nXYZ12le\nXYZ12be";

// The four deblock thresholds are stored as whole numbers and read through a shownDivisor of 1000,
// so slider position 98 stands for 0.098 and 1000 for 1. Range and divisor have to change
// together. The black frame page sets its own rectangles instead of using LabelAt and ControlAt:
// its label ends at x 130 and the popup runs from 140 to 465, which gives its long choices more
// width. Apart from the pixel format, the popups here store the row's place, so their choices must
// keep their order.
const FilterPageRow kRows[] = {
    // Video Reverse (61)
    {.id = C::VideoReverse, .name = "Convert_FilterVideoReverse", .kind = Check, .panel = 61, .at = AcrossAt(Top(0)),
     .caption = "Reverse Video", .field = FlagField(&F::VideoReverse)},

    // Pixel Format (64)
    {.name = "Label267", .panel = 64, .at = LabelAt(Top(0)), .caption = "Pixel Format"},
    {.id = C::PixelFormat, .name = "Convert_FilterFormat", .kind = Popup, .panel = 64, .at = ControlAt(Top(0)),
     .caption = kPixelFormats, .field = TextField(&F::FormatPixelFormat)},

    // Extract Field (65)
    {.name = "Label346", .panel = 65, .at = LabelAt(Top(0)), .caption = "Field Extract"},
    {.id = C::ExtractField, .name = "Convert_FilterField", .kind = Popup, .panel = 65, .at = ControlAt(Top(0)),
     .caption = "Top\nBottom", .field = RowField(&F::Field)},

    // Deblock (66): the thresholds are thousandths, up to 1.
    {.name = "Label337", .panel = 66, .at = LabelAt(Top(0)), .caption = "Filter Type"},
    {.id = C::deBlockFilterType, .name = "Convert_FilterdeBlockFilterType", .kind = Popup, .panel = 66,
     .at = ControlAt(Top(0)), .caption = "Weak\nStrong", .field = RowField(&F::deblockfiltertype)},
    {.name = "Label338", .panel = 66, .at = LabelAt(Top(1)), .caption = "Size of Block"},
    {.id = C::deBlockBlockSize, .name = "Convert_FilterdeBlockBlockSize", .kind = Slider, .panel = 66,
     .at = ControlAt(Top(1)), .caption = "4\n512", .field = NumberField(&F::deblockBlockSize)},
    {.name = "Label339", .panel = 66, .at = LabelAt(Top(2)), .caption = "Alpha Threshold"},
    {.id = C::deBlockAlphaThreshold, .name = "Convert_FilterdeBlockAlphaThreshold", .kind = Slider, .panel = 66,
     .at = ControlAt(Top(2)), .caption = "0\n1000", .field = NumberField(&F::deblockAlphaThreshold),
     .shownDivisor = 1000},
    {.name = "Label340", .panel = 66, .at = LabelAt(Top(3)), .caption = "Beta Threshold"},
    {.id = C::deBlockBetaThreshold, .name = "Convert_FilterdeBlockBetaThreshold", .kind = Slider, .panel = 66,
     .at = ControlAt(Top(3)), .caption = "0\n1000", .field = NumberField(&F::deblockBetaThreshold),
     .shownDivisor = 1000},
    {.name = "Label341", .panel = 66, .at = LabelAt(Top(4)), .caption = "Gamma Threshold"},
    {.id = C::deBlockGammaThreshold, .name = "Convert_FilterdeBlockGammaThreshold", .kind = Slider, .panel = 66,
     .at = ControlAt(Top(4)), .caption = "0\n1000", .field = NumberField(&F::deblockGammaThreshold),
     .shownDivisor = 1000},
    {.name = "Label342", .panel = 66, .at = LabelAt(Top(5)), .caption = "Delta Threshold"},
    {.id = C::deBlockDeltaThreshold, .name = "Convert_FilterdeBlockDeltaThreshold", .kind = Slider, .panel = 66,
     .at = ControlAt(Top(5)), .caption = "0\n1000", .field = NumberField(&F::deblockDeltaThreshold),
     .shownDivisor = 1000},

    // Blackframe Detection (67)
    {.name = "Label353", .panel = 67, .at = {10, Top(0), 120, 20}, .caption = "Mode"},
    {.id = C::BlackDetectMode, .name = "Convert_FilterBlackDetectMode", .kind = Popup, .panel = 67,
     .at = {140, Top(0), 325, 22},
     .caption = "Remove Start and End black frames\nRemove Start black frames Only\nRemove End black frames Only",
     .field = RowField(&F::blackdetectMode)},

    // Denoise NL Means (68): a strength of 1 to 30; patch and research
    // sizes up to 99.
    {.name = "Label357", .panel = 68, .at = LabelAt(Top(0)), .caption = "Denoising"},
    {.id = C::NLmeansDenoising, .name = "Convert_FilterNLmeansDenoising", .kind = Slider, .panel = 68,
     .at = ControlAt(Top(0)), .caption = "1\n30", .field = NumberField(&F::NLMeansDenoising)},
    {.name = "Label358", .panel = 68, .at = LabelAt(Top(1)), .caption = "Patch size"},
    {.id = C::NLmeansPatchsize, .name = "Convert_FilterNLmeansPatchsize", .kind = Slider, .panel = 68,
     .at = ControlAt(Top(1)), .caption = "0\n99", .field = NumberField(&F::NLMeansPatchsize)},
    {.name = "Label359", .panel = 68, .at = LabelAt(Top(2)), .caption = "Research size"},
    {.id = C::NLmeansResearchsize, .name = "Convert_FilterNLmeansResearchsize", .kind = Slider, .panel = 68,
     .at = ControlAt(Top(2)), .caption = "0\n99", .field = NumberField(&F::NLMeansResearchsize)},
};

} // namespace

// The name gives the first and last page, not an unbroken run: the panels here are 61 and 64 to
// 68, and the table has no rows for 62 or 63. The span refers to static data, so callers need not
// copy or free it.
std::span<const FilterPageRow> ReverseToNLMeansPages()
{
    // The array's size travels with the span, so new rows are included without further change.
    return kRows;
}
