// The sharpen (32), 3D denoise (33), wavelet denoise (34), timestamp (35),
// field order (36), frame pack (37), stereo conversion (38), delogo (39) and
// colour EQ (40) pages.
#include "ui/filters/FilterPageRows.h"
#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Top edge of a line, 36 pixels apart: row 0 lies at 15 and row 5, the last of the sharpen page,
// at 195. The logo size line builds on it by hand: the width field ends at 235 + 70 = 305, the "X"
// takes the next 20 pixels and the height field starts at 325. The "X" sits at Top(2) + 2 because
// it is 20 high beside fields of 24, which leaves 2 pixels above and below it.
constexpr int Top(int row) { return 15 + 36 * row; }

// The twelve layouts both stereo lists begin with.
#define QV_STEREO_COMMON_ROWS                                                                                          \
    "Side by side parallel (left eye left, right eye right)\n"                                                         \
    "Side by side crosseye (right eye left, left eye right)\n"                                                         \
    "Side by side parallel with half width resolution (left eye left, right eye right)\n"                              \
    "Side by side crosseye with half width resolution (right eye left, left eye right)\n"                              \
    "Above-below (left eye above, right eye below)\n"                                                                  \
    "Above-below (right eye above, left eye below)\n"                                                                  \
    "Above-below with half height resolution (left eye above, right eye below)\n"                                      \
    "Above-below with half height resolution (right eye above, left eye below)\n"                                      \
    "Alternating frames (left eye first, right eye second)\n"                                                          \
    "Alternating frames (right eye first, left eye second)\n"                                                          \
    "Interleaved rows (left eye has top row, right eye starts on next row)\n"                                          \
    "Interleaved rows (right eye has top row, left eye starts on next row)\n"

// Both stereo popups keep the row number, and their lists agree only for rows 0 to 11, the shared
// part. Row 12 is "Interleaved columns, left eye first" for the input but the red/blue gray
// anaglyph for the output, where interleaved columns are rows 30 and 31. The two fields can
// therefore not be compared or copied into each other, and a layout added to the shared part moves
// the later rows of both. That part must end in a line break, or its last row would run together
// with the first one that follows.
const FilterPageRow kRows[] = {
    // (Un)Sharpen (32)
    {.name = "Label115", .panel = 32, .at = LabelAt(Top(0)), .caption = "Luma Matrix Horizontal Size"},
    {.id = C::Unsharpenlumamsizex, .name = "Convert_FilterUnsharpenlumamsizex", .kind = Slider, .panel = 32,
     .at = ControlAt(Top(0)), .caption = "3\n13", .field = NumberField(&F::Unsharpenlumamsizex), .onChange = &WindowFilters::KeepOdd<C::Unsharpenlumamsizex>},
    {.name = "Label116", .panel = 32, .at = LabelAt(Top(1)), .caption = "Luma Matrix Vertical Size"},
    {.id = C::Unsharpenlumamsizey, .name = "Convert_FilterUnsharpenlumamsizey", .kind = Slider, .panel = 32,
     .at = ControlAt(Top(1)), .caption = "3\n13", .field = NumberField(&F::Unsharpenlumamsizey), .onChange = &WindowFilters::KeepOdd<C::Unsharpenlumamsizey>},
    {.name = "Label117", .panel = 32, .at = LabelAt(Top(2)), .caption = "Luma Effect Strength"},
    {.id = C::UnsharpenLumaAmount, .name = "Convert_FilterUnsharpenLumaAmount", .kind = Slider, .panel = 32,
     .at = ControlAt(Top(2)), .caption = "-20\n50", .field = OffsetField(&F::UnsharpenLumaAmount, -50), .shownDivisor = 10},
    {.name = "Label118", .panel = 32, .at = LabelAt(Top(3)), .caption = "Chroma Matrix Horizontal Size"},
    {.id = C::UnsharpenChromamsizex, .name = "Convert_FilterUnsharpenChromamsizex", .kind = Slider, .panel = 32,
     .at = ControlAt(Top(3)), .caption = "3\n13", .field = NumberField(&F::UnsharpenChromamsizex), .onChange = &WindowFilters::KeepOdd<C::UnsharpenChromamsizex>},
    {.name = "Label119", .panel = 32, .at = LabelAt(Top(4)), .caption = "Chroma Matrix Vertical Size"},
    {.id = C::UnsharpenChromamsizey, .name = "Convert_FilterUnsharpenChromamsizey", .kind = Slider, .panel = 32,
     .at = ControlAt(Top(4)), .caption = "3\n13", .field = NumberField(&F::UnsharpenChromamsizey), .onChange = &WindowFilters::KeepOdd<C::UnsharpenChromamsizey>},
    {.name = "Label120", .panel = 32, .at = LabelAt(Top(5)), .caption = "Chroma Effect Strength"},
    {.id = C::UnsharpenChromaAmount, .name = "Convert_FilterUnsharpenChromaAmount", .kind = Slider, .panel = 32,
     .at = ControlAt(Top(5)), .caption = "-20\n50", .field = OffsetField(&F::UnsharpenChromaAmount, -50), .shownDivisor = 10},

    // 3D Denoise (33)
    {.name = "Label122", .panel = 33, .at = LabelAt(Top(0)), .caption = "Spatial Luma Strength"},
    {.id = C::hqdn3dLumaSpatial, .name = "Convert_Filterhqdn3dLumaSpatial", .kind = Slider, .panel = 33,
     .at = ControlAt(Top(0)), .caption = "3\n63", .field = NumberField(&F::hqdn3dLumaSpatial)},
    {.name = "Label123", .panel = 33, .at = LabelAt(Top(1)), .caption = "Spatial Chroma Strength"},
    {.id = C::hqdn3dChromaspatial, .name = "Convert_Filterhqdn3dChromaspatial", .kind = Slider, .panel = 33,
     .at = ControlAt(Top(1)), .caption = "3\n63", .field = NumberField(&F::hqdn3dChromaSpatial)},
    {.name = "Label124", .panel = 33, .at = LabelAt(Top(2)), .caption = "Luma Temporal Strength"},
    {.id = C::hqdn3dLumatmp, .name = "Convert_Filterhqdn3dLumatmp", .kind = Slider, .panel = 33,
     .at = ControlAt(Top(2)), .caption = "3\n63", .field = NumberField(&F::hqdn3dLumatmp)},
    {.name = "Label125", .panel = 33, .at = LabelAt(Top(3)), .caption = "Chroma Temporal Strength"},
    {.id = C::hqdn3dchromatmp, .name = "Convert_Filterhqdn3dchromatmp", .kind = Slider, .panel = 33,
     .at = ControlAt(Top(3)), .caption = "3\n63", .field = NumberField(&F::hqdn3dchromatmp)},

    // Overcompl.Wavelet Denoiser (34)
    {.name = "Label126", .panel = 34, .at = LabelAt(Top(0)), .caption = "Depth"},
    {.id = C::OwDenoiseDepth, .name = "Convert_FilterOwDenoiseDepth", .kind = Slider, .panel = 34,
     .at = ControlAt(Top(0)), .caption = "8\n16", .field = NumberField(&F::OwDenoiseDepth)},
    {.name = "Label127", .panel = 34, .at = LabelAt(Top(1)), .caption = "Luma Strength"},
    {.id = C::OwDenoiseLumaStrength, .name = "Convert_FilterOwDenoiseLumaStrength", .kind = Slider, .panel = 34,
     .at = ControlAt(Top(1)), .caption = "0\n1000", .field = NumberField(&F::OwDenoiseLumaStrength)},
    {.name = "Label128", .panel = 34, .at = LabelAt(Top(2)), .caption = "Chroma Strength"},
    {.id = C::OwDenoiseChromaStrength, .name = "Convert_FilterOwDenoiseChromaStrength", .kind = Slider, .panel = 34,
     .at = ControlAt(Top(2)), .caption = "1\n1000", .field = NumberField(&F::OwDenoiseChromaStrength)},

    // Set PTS (35): a row is kept with its description, as the box shows it.
    {.name = "Label129", .panel = 35, .at = {10, 20, 110, 20}, .caption = "PTS Expression"},
    {.id = C::SetPTSValue, .name = "Convert_FilterSetPTSValue", .kind = Combo, .panel = 35, .at = {130, 20, 335, 22},
     .caption = "0.25*PTS  [Time Lapse x4]\n2.0*PTS  [Slow down x2]\nN/(25*TB)  [Fixed rate of 25 FPS]",
     .field = TextField(&F::SetPTSValue)},

    // Fieldorder (36)
    {.name = "Label130", .panel = 36, .at = LabelAt(20), .caption = "Field Order"},
    {.id = C::FieldOrder, .name = "Convert_FilterFieldOrder", .kind = Popup, .panel = 36, .at = ControlAt(20),
     .caption = "Top Field First\nBottom Field First", .field = RowField(&F::FieldOrder)},

    // FramePack (3D) (37)
    {.id = C::FramePackFileButton, .name = "PushButton8", .kind = Button, .panel = 37, .at = {21, 15, 130, 24},
     .caption = "Add .asv File", .onClick = &WindowFilters::PushButton8_Action},
    {.id = C::FramePackFileDisplay, .name = "Convert_FramePackExternalFileDisplay", .kind = Edit, .panel = 37,
     .at = {161, 15, 264, 24}, .field = TextField(&F::FramePackExternalFile), .traits = ReadOnly},
    {.id = C::FramePackFileClear, .name = "PushButton9", .kind = Button, .panel = 37, .at = {435, 15, 30, 24},
     .caption = "C", .onClick = &WindowFilters::PushButton9_Action},
    {.name = "Label131", .panel = 37, .at = {10, 55, 110, 20}, .caption = "Format"},
    {.id = C::FramePackFormat, .name = "Convert_FilterVideoFramePackFormat", .kind = Popup, .panel = 37,
     .at = {130, 55, 335, 22},
     .caption = "Views are next to each other\nViews are on top of each other\nViews are packed by line\n"
                "Views are packed by column\nViews are temporally interleaved",
     .field = RowField(&F::FramePackFormat)},

    // Convert Stereo 3D (38)
    {.name = "Label132", .panel = 38, .at = {10, 20, 175, 20}, .caption = "Stereoscopic format Input"},
    {.id = C::stereo3dInputFormat, .name = "Convert_Filterstereo3dInputFormat", .kind = Popup, .panel = 38,
     .at = {195, 20, 270, 22},
     .caption = QV_STEREO_COMMON_ROWS "Interleaved columns, left eye first\nInterleaved columns, right eye first",
     .field = RowField(&F::Stereo3dInputFormat)},
    {.name = "Label133", .panel = 38, .at = {10, 60, 175, 20}, .caption = "Stereoscopic format Output"},
    {.id = C::stereo3dOutputFormat, .name = "Convert_Filterstereo3dOutputFormat", .kind = Popup, .panel = 38,
     .at = {195, 60, 270, 22},
     .caption = QV_STEREO_COMMON_ROWS
     "Anaglyph red/blue gray (red filter on left eye, blue filter on right eye)\n"
     "Anaglyph red/green gray (red filter on left eye, green filter on right eye)\n"
     "Anaglyph red/cyan gray (red filter on left eye, cyan filter on right eye)\n"
     "Anaglyph red/cyan half colored (red filter on left eye, cyan filter on right eye)\n"
     "Anaglyph red/cyan color (red filter on left eye, cyan filter on right eye)\n"
     "Anaglyph red/cyan color optimized with the least squares projection of dubois (red filter on left eye, cyan "
     "filter on right eye)\n"
     "Anaglyph green/magenta gray (green filter on left eye, magenta filter on right eye)\n"
     "Anaglyph green/magenta half colored (green filter on left eye, magenta filter on right eye)\n"
     "Anaglyph green/magenta colored (green filter on left eye, magenta filter on right eye)\n"
     "Anaglyph green/magenta color optimized with the least squares projection of dubois (green filter on left eye, "
     "magenta filter on right eye)\n"
     "Anaglyph yellow/blue gray (yellow filter on left eye, blue filter on right eye)\n"
     "Anaglyph yellow/blue half colored (yellow filter on left eye, blue filter on right eye)\n"
     "Anaglyph yellow/blue colored (yellow filter on left eye, blue filter on right eye)\n"
     "Anaglyph yellow/blue color optimized with the least squares projection of dubois (yellow filter on left eye, "
     "blue filter on right eye)\n"
     "Mono output (left eye only)\nMono output (right eye only)\n"
     "Checkerboard, left eye first\nCheckerboard, right eye first\n"
     "Interleaved columns, left eye first\nInterleaved columns, right eye first\nHDMI frame pack",
     .field = RowField(&F::Stereo3dOutputFormat)},

    // Delogo (39): the logo's place and size, width "X" height on one row.
    {.name = "Label134", .panel = 39, .at = LabelAt(Top(0)), .caption = "Top Position"},
    {.id = C::DelogoTop, .name = "Convert_FilterDelogoTop", .kind = Edit, .panel = 39, .at = {235, Top(0), 70, 24},
     .field = TextField(&F::DelogoTop), .traits = WholeNumber},
    {.name = "Label135", .panel = 39, .at = LabelAt(Top(1)), .caption = "Left Position"},
    {.id = C::DelogoLeft, .name = "Convert_FilterDelogoLeft", .kind = Edit, .panel = 39, .at = {235, Top(1), 70, 24},
     .field = TextField(&F::DelogoLeft), .traits = WholeNumber},
    {.name = "Label136", .panel = 39, .at = LabelAt(Top(2)), .caption = "Logo Size"},
    {.id = C::DelogoWidth, .name = "Convert_FilterDelogoWidth", .kind = Edit, .panel = 39, .at = {235, Top(2), 70, 24},
     .field = TextField(&F::DelogoWidth), .traits = WholeNumber},
    {.name = "Label205", .panel = 39, .at = {305, Top(2) + 2, 20, 20}, .caption = "X", .traits = AlignCentre},
    {.id = C::DelogoHeight, .name = "Convert_FilterDelogoHeight", .kind = Edit, .panel = 39, .at = {325, Top(2), 70, 24},
     .field = TextField(&F::DelogoHeight), .traits = WholeNumber},
    {.id = C::DelogoShow, .name = "Convert_FilterDelogoShow", .kind = Check, .panel = 39, .at = {235, Top(3), 230, 20},
     .caption = "Show green rectangle", .field = FlagField(&F::DelogoShow)},

    // Color EQ Adjustment (40)
    {.name = "Label138", .panel = 40, .at = LabelAt(Top(0)), .caption = "Contrast"},
    {.id = C::EQContrast, .name = "Convert_FilterEQContrast", .kind = Slider, .panel = 40, .at = ControlAt(Top(0)),
     .caption = "1\n400", .field = NumberField(&F::EQContrast), .shownDivisor = 100},
    {.name = "Label139", .panel = 40, .at = LabelAt(Top(1)), .caption = "Brightness"},
    {.id = C::EQBrightness, .name = "Convert_FilterEQBrightness", .kind = Centre, .panel = 40, .at = ControlAt(Top(1)),
     .caption = "0\n200", .field = OffsetField(&F::EQBrightness, 100), .shownDivisor = 100},
    {.name = "Label140", .panel = 40, .at = LabelAt(Top(2)), .caption = "Saturation"},
    {.id = C::EQSaturation, .name = "Convert_FilterEQSaturation", .kind = Slider, .panel = 40, .at = ControlAt(Top(2)),
     .caption = "1\n300", .field = NumberField(&F::EQSaturation), .shownDivisor = 100},
    {.name = "Label141", .panel = 40, .at = LabelAt(Top(3)), .caption = "Gamma"},
    {.id = C::EQGamma, .name = "Convert_FilterEQGamma", .kind = Slider, .panel = 40, .at = ControlAt(Top(3)),
     .caption = "11\n1000", .field = NumberField(&F::EQGamma), .shownDivisor = 100},
};
#undef QV_STEREO_COMMON_ROWS

} // namespace

// Covers pages 32 to 40. The matrix sizes of the sharpen page pass their own id to KeepOdd, as
// ffmpeg's unsharp filter takes only odd sizes, so a copied row needs its id changed there too or
// it would correct another slider. The effect strengths use an offset of -50, which by the rule of
// the colour balance sliders keeps -20 as 30, 0 as 50 and 50 as 100. The brightness slider uses
// +100 instead, so 100 is kept as 0; code reading these fields has to undo the right offset for
// each.
std::span<const FilterPageRow> SharpenToColourEQPages()
{
    // The rows hold pointers to string literals, fields and handlers that last for the whole run,
    // so the span can be read at any later time. Ids and fields are paired by hand and may differ
    // in case, as hqdn3dChromaspatial and hqdn3dChromaSpatial do, so search for both spellings
    // when renaming one.
    return kRows;
}
