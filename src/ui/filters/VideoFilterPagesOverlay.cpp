// The overlay page (16): the picture or movie laid over the video, its
// corner, offsets, transparency and an optional rescale. The page is filled
// from the record like every other page, so a second overlay never shows
// the first one's file or offsets.
#include "ui/filters/FilterPageRows.h"
#include "ui/filters/WindowFilters.h"

namespace {

using namespace FilterPageKinds;

// Positions are written out here, with no Top: labels step by 34, from 55 to 259, and the check
// box falls in the same step at 191. The number fields start one pixel higher, at 88 for the label
// at 89. A row put in the middle means moving all those below it by 34. Offsets and scales carry
// WholeNumber but are bound with TextField, so the record holds text that its reader must convert,
// an empty one included. Middle is row 2 of the positions, between the top and bottom pairs.
const FilterPageRow kRows[] = {
    {.id = C::WatermarkFileButton, .name = "PushButton5", .kind = Button, .panel = 16, .at = {21, 15, 150, 24},
     .caption = "Set Image or Movie", .onClick = &WindowFilters::PushButton5_Action},
    {.id = C::WatermarkFileDisplay, .name = "Convert_FilterWatermarkFileDisplay", .kind = Edit, .panel = 16,
     .at = {181, 15, 284, 24}, .field = TextField(&F::WatermarkFileDisplay), .traits = ReadOnly},
    {.name = "Label50", .panel = 16, .at = LabelAt(55), .caption = "Position"},
    {.id = C::WatermarkPosition, .name = "Convert_FilterWatermarkPosition", .kind = Popup, .panel = 16,
     .at = ControlAt(55), .caption = "Top Left\nTop right\nMiddle\nBottom left\nBottom right",
     .field = RowField(&F::WatermarkPosition)},
    {.name = "Label251", .panel = 16, .at = LabelAt(89), .caption = "X Offset (pixels)"},
    {.id = C::WatermarkXOffset, .name = "Convert_FilterWatermarkXOffset", .kind = Edit, .panel = 16,
     .at = {235, 88, 80, 24}, .field = TextField(&F::watermarkXOffset), .traits = WholeNumber},
    {.name = "Label252", .panel = 16, .at = LabelAt(123), .caption = "Y Offset (pixels)"},
    {.id = C::WatermarkYOffset, .name = "Convert_FilterWatermarkYOffset", .kind = Edit, .panel = 16,
     .at = {235, 122, 80, 24}, .field = TextField(&F::watermarkYOffset), .traits = WholeNumber},
    {.name = "Label373", .panel = 16, .at = LabelAt(157), .caption = "Transparency"},
    {.id = C::WatermarkTransparency, .name = "Convert_FilterWatermarkTransparency", .kind = Slider, .panel = 16,
     .at = ControlAt(157), .caption = "0\n100", .field = NumberField(&F::watermarkTransparency)},
    {.id = C::WatermarkRescale, .name = "Convert_FilterWatermarkRescale", .kind = Check, .panel = 16,
     .at = {235, 191, 200, 20}, .caption = "Rescale", .field = FlagField(&F::WatermarkRescale)},
    {.name = "Label374", .panel = 16, .at = LabelAt(225), .caption = "Rescale X"},
    {.id = C::WatermarkScaleX, .name = "Convert_FilterWatermarkScaleX", .kind = Edit, .panel = 16,
     .at = {235, 224, 80, 24}, .field = TextField(&F::WatermarkScaleX), .traits = WholeNumber},
    {.name = "Label375", .panel = 16, .at = LabelAt(259), .caption = "Rescale Y"},
    {.id = C::WatermarkScaleY, .name = "Convert_FilterWatermarkScaleY", .kind = Edit, .panel = 16,
     .at = {235, 258, 80, 24}, .field = TextField(&F::WatermarkScaleY), .traits = WholeNumber},
};

} // namespace

// Hands out a single page, so every row has panel 16. The file field is read-only and goes with
// the button above it, whose handler is where a file gets chosen.
std::span<const FilterPageRow> OverlayPage()
{
    // Refers to the static table without copying it, so the view can be kept.
    return kRows;
}
