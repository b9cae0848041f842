// The crop page (1), which no filter opens (cropping has a window of its
// own) but which holds the crop-size detection, and the padding page (2).
#include "ui/filters/FilterPageRows.h"
#include "ui/filters/WindowFilters.h"

#include <QFrame>
#include <QPainter>

namespace {

using namespace FilterPageKinds;

// Shows the picture held by the filters window and keeps no copy of it. Whatever replaces that
// picture also has to cause a repaint, because the canvas does not notice the change by itself. It
// adds no signals, slots or properties and so does without Q_OBJECT, which would need a moc step
// for this source file.
class PreviewCanvas : public QFrame
{
public:
    // The canvas only displays, so neither a click nor the Tab key should give it the keyboard
    // focus while the user goes through the margin fields.
    explicit PreviewCanvas(QWidget *parent) : QFrame(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    // The window's preview frame at its own size, at the top, centred.
    void paintEvent(QPaintEvent *event) override;
};

// Positions here are written out row by row, with no grid helper. The four crop margins form a
// cross, top and bottom at x 220 with left and right at 169 and 270 between them, and the padding
// fields do the same around x 210. The margins wrap their field in StoredByHandler and share
// CropMargin_Change, while the padding fields are bound directly and have no change handler, so a
// row copied from one page to the other needs both points checked. The mode popup keeps its row, 0
// for Auto up to 4 for Manual, so its order must stay.
const FilterPageRow kRows[] = {
    // Cropping (1)
    {.name = "Label292", .panel = 1, .at = {21, 11, 148, 20}, .caption = "Scale to Square Pixels", .traits = AlignLeft},
    {.name = "Separator14", .kind = Custom, .panel = 1, .at = {171, 14, 290, 18}, .make = &MakeSeparator},
    {.name = "Label293", .panel = 1, .at = {55, 42, 44, 20}, .caption = "Mode"},
    {.id = C::SquarePixelMode, .name = "Convert_FilterSquarePixelMode", .kind = Popup, .panel = 1,
     .at = {111, 44, 113, 20}, .caption = "Auto\nOff", .field = RowField(&F::CropSquareType), .onChange = &WindowFilters::CropSettings_Change},
    {.name = "Label294", .panel = 1, .at = {21, 76, 74, 20}, .caption = "Cropping", .traits = AlignLeft},
    {.name = "Separator34", .kind = Custom, .panel = 1, .at = {96, 79, 365, 18}, .make = &MakeSeparator},
    {.name = "Label297", .panel = 1, .at = {47, 108, 52, 20}, .caption = "Mode"},
    {.id = C::AutoCropTypes, .name = "Convert_FilterAutoCropTypes", .kind = Popup, .panel = 1, .at = {111, 109, 213, 20},
     .caption = "Auto\nAuto with preserving optical centre\n4:3\n16:9\nManual", .field = RowField(&F::CropMode),
     .onChange = &WindowFilters::Convert_FilterAutoCropTypes_Change},
    {.name = "Label298", .panel = 1, .at = {330, 108, 65, 20}, .caption = "Modulus"},
    // The modulus is kept as the number its row shows.
    {.id = C::CropModulus, .name = "Convert_FilterCropModulus", .kind = Popup, .panel = 1, .at = {407, 110, 54, 20},
     .caption = "1\n2\n4\n8\n16", .field = NumberField(&F::CropModulus), .onChange = &WindowFilters::CropSettings_Change},
    {.id = C::CropRescale, .name = "Convert_FilterCropRescale", .kind = Check, .panel = 1, .at = {21, 140, 208, 20},
     .caption = "Re-scale size after cropping",
     .tooltip = "Enabling this will rescale the size, set in the Video Options, after cropping has finished.",
     .field = FlagField(&F::CropRescaleResolution)},
    {.name = "Label351", .panel = 1, .at = {107, 172, 103, 20}, .caption = "Black threshold"},
    {.name = "Label352", .panel = 1, .at = {132, 209, 78, 20}, .caption = "Reset Count"},
    {.id = C::CropTop, .name = "Convert_FilterCropTop", .kind = Edit, .panel = 1, .at = {220, 256, 48, 24},
     .field = StoredByHandler(NumberField(&F::CropTop)), .traits = PixelCount,
     .onChange = &WindowFilters::CropMargin_Change},
    {.id = C::CropLeft, .name = "Convert_FilterCropLeft", .kind = Edit, .panel = 1, .at = {169, 280, 48, 24},
     .field = StoredByHandler(NumberField(&F::CropLeft)), .traits = PixelCount,
     .onChange = &WindowFilters::CropMargin_Change},
    {.id = C::CropRight, .name = "Convert_FilterCropRight", .kind = Edit, .panel = 1, .at = {270, 280, 48, 24},
     .field = StoredByHandler(NumberField(&F::CropRight)), .traits = PixelCount,
     .onChange = &WindowFilters::CropMargin_Change},
    {.id = C::CropBottom, .name = "Convert_FilterCropBottom", .kind = Edit, .panel = 1, .at = {220, 304, 48, 24},
     .field = StoredByHandler(NumberField(&F::CropBottom)), .traits = PixelCount,
     .onChange = &WindowFilters::CropMargin_Change},
    {.id = C::DetectCropSize, .name = "DetectCropSize", .kind = Button, .panel = 1, .at = {330, 280, 131, 24},
     .caption = "Detect", .tooltip = "Measures the black borders of the first ten seconds of the source.",
     .onClick = &WindowFilters::DetectCropSize_Action},
    {.name = "CanvasCropPreview", .kind = Custom, .panel = 1, .at = {17, 340, 450, 320}, .traits = AllEdges,
     .make = &MakeControl<PreviewCanvas>},
    {.id = C::AutoCropThreshold, .name = "Convert_FilterAutoCropThreshold", .kind = Slider, .panel = 1,
     .at = {222, 172, 245, 22}, .caption = "0\n100", .field = NumberField(&F::CropModeThreshold)},
    {.id = C::AutoCropReset, .name = "Convert_FilterAutoCropReset", .kind = Slider, .panel = 1,
     .at = {222, 209, 245, 22}, .caption = "0\n255", .field = NumberField(&F::CropModeReset)},

    // Padding (2)
    {.id = C::AutoPad169, .name = "Convert_FilterAutoPad169", .kind = Check, .panel = 2, .at = {21, 12, 214, 20},
     .caption = "Auto Padding to 16:9 format", .field = FlagField(&F::PadAutoto196),
     .onChange = &WindowFilters::PaddingChoice_Action},
    {.id = C::AutoPad43, .name = "Convert_FilterAutoPad43", .kind = Check, .panel = 2, .at = {21, 43, 200, 20},
     .caption = "Auto Padding to 4:3 format", .field = FlagField(&F::PadAutoto43),
     .onChange = &WindowFilters::PaddingChoice_Action},
    {.id = C::CropForceKeepAspectRatio1, .name = "Convert_FilterCropForceKeepAspectRatio1", .kind = Check, .panel = 2,
     .at = {21, 74, 200, 20}, .caption = "Force to keep Aspect Ratio", .field = FlagField(&F::PadKeepAspectRatio)},
    {.id = C::CropRescale1, .name = "Convert_FilterCropRescale1", .kind = Check, .panel = 2, .at = {21, 105, 237, 20},
     .caption = "Re-scale resolution after cropping", .field = FlagField(&F::PadRescaleResolution)},
    {.id = C::CustomPadding, .name = "Convert_FilterCustomPadding", .kind = Check, .panel = 2, .at = {31, 180, 167, 20},
     .caption = "Use Custom Padding", .field = FlagField(&F::PadCustom),
     .onChange = &WindowFilters::PaddingChoice_Action},
    {.id = C::PadLeft, .name = "Convert_FilterPadLeft", .kind = Edit, .panel = 2, .at = {160, 243, 48, 25},
     .field = NumberField(&F::PadLeft), .traits = PixelCount},
    {.id = C::PadTop, .name = "Convert_FilterPadTop", .kind = Edit, .panel = 2, .at = {210, 213, 48, 25},
     .field = NumberField(&F::PadTop), .traits = PixelCount},
    {.id = C::PadRight, .name = "Convert_FilterPadRight", .kind = Edit, .panel = 2, .at = {260, 243, 48, 25},
     .field = NumberField(&F::PadRight), .traits = PixelCount},
    {.id = C::PadBottom, .name = "Convert_FilterPadBottom", .kind = Edit, .panel = 2, .at = {210, 273, 48, 25},
     .field = NumberField(&F::PadBottom), .traits = PixelCount},
    {.name = "Separator15", .kind = Custom, .panel = 2, .at = {21, 158, 440, 18}, .make = &MakeSeparator},
    {.name = "Label327", .panel = 2, .at = {21, 137, 68, 20}, .caption = "Pad Color", .traits = AlignLeft},
    {.id = C::PaddingColor, .name = "Convert_FiltertpaddingColor", .kind = Swatch, .panel = 2, .at = {101, 137, 59, 20},
     .field = ColourField(&F::PadBorderColor), .onClick = &WindowFilters::Convert_FiltertpaddingColor_MouseUp},
};

} // namespace

// Runs on each repaint and reads the window's picture afresh, so it always draws the one that is
// current. With a canvas 450 wide, a picture of 320 starts at x 65 and one of 321 at 64.5. A
// picture of 640 starts at -95, which cuts the same amount off both sides. The top edge stays at
// 0, so a picture that is too high loses its lower part.
void PreviewCanvas::paintEvent(QPaintEvent *event)
{
    // The base class paints the frame first, so that the picture lies over it; called last, it
    // could draw over the picture.
    QFrame::paintEvent(event);
    // window() gives the top-level widget above the canvas, and the cast yields null when that is
    // not the filters window. The canvas can then still be shown elsewhere and simply stays
    // without a picture.
    const auto *window = qobject_cast<const WindowFilters *>(this->window());
    // Until a preview has been made the image is null, and the plain frame is all that is drawn.
    // The null window has to be tested first, since the second test reads through the pointer.
    if (!window || window->PreviewCropbeeld.isNull())
        return;
    // A painter on a widget may only be opened during its paint event. It is created after the
    // early return and closes itself at the end of the function.
    QPainter p(this);
    // A difference of an odd number of pixels puts the frame on a half pixel.
    p.drawImage(QPointF(double(width() - window->PreviewCropbeeld.width()) * 0.5, 0), window->PreviewCropbeeld);
}

// Hands out the rows of both pages in a single span, told apart by their panel number, 1 or 2. The
// two pages have boxes with nearly the same caption about re-scaling after cropping, but these are
// separate settings: CropRescaleResolution belongs to page 1 and PadRescaleResolution to page 2.
// PadAutoto196 is the flag behind the 16:9 box, whatever its digits suggest.
std::span<const FilterPageRow> CropAndPaddingPages()
{
    // The array is static data of this file, so the span stays valid after the return, and it
    // covers every row without a separate count.
    return kRows;
}
