/*
 * Runs the cropping window: it builds the controls from a table, loads a crop record into them and
 * shows a grabbed frame with the crop rectangle over it. The margin fields and the rectangle
 * follow each other: PlaceFromFields carries the texts to the geometry in m_state, a canvas drag
 * carries the margins back. Frames come later than they are asked for, so RequestFrame keeps a
 * token and FrameFinished drops other results before LayOutFrame fits the picture. The record is
 * held weakly, and editing code gets it through EditedFilter, which may give null.
 */
#include "tools/crop/WindowCropping.h"

#include "command/OutputPictureSize.h"
#include "engine/CropFrameGrab.h"
#include "engine/CropPreviewRenderer.h"
#include "engine/OwnedPreview.h"
#include "engine/SliderImages.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "tools/trim/BarCanvas.h"
#include "tools/trim/TimeSlide.h"
#include "ui/controls/CanvasHandles.h"
#include "ui/controls/SliderHUDBase.h"
#include "ui/controls/SingleWindow.h"
#include "ui/controls/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using C = CropControl;
using F = FilterObject;
using Row = ControlRow<FilterObject>;

// The design size, against which the control rectangles are given; the constructor also makes it
// the smallest size of the window.
constexpr int WindowWidth = 954;
constexpr int WindowHeight = 700;
// Used both for the canvas row of the control table and by CanvasPlace, which works out the canvas
// area again after a frame has changed the widget's own geometry.
constexpr int kCanvasLeft = 8, kCanvasTop = 20, kCanvasWidth = 713, kCanvasHeight = 590;

QWidget *MakeGroupBox(QWidget *parent)
{
    return new QGroupBox(parent);
}

// What the controls show before any record: "Manual Cropping", modulus 1,
// threshold 36, reset 0, square pixels "Auto", no margins, no rescale.
FilterObject LayoutRecord()
{
    FilterObject f;
    // The mode is a popup row counted from 0, so 4 is the fifth caption. The modulus below is the
    // number itself, not the row it stands in.
    f.CropMode = 4;
    f.CropModulus = 1;
    f.CropModeThreshold = 36;
    f.CropModeReset = 0;
    f.CropSquareType = 0;
    f.CropTop = f.CropBottom = f.CropLeft = f.CropRight = 0;
    f.CropRescaleResolution = false;
    return f;
}

} // namespace

// The controls are made before the signals are connected, because the slots reach straight for the
// widgets. The window ends up hidden and waits for an opener.
WindowCropping::WindowCropping(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_cropPreview(std::make_unique<CropPreviewRenderer>())
    , m_preview(std::make_unique<OwnedPreview>())
{
    setObjectName(QStringLiteral("WindowCropping"));
    setWindowTitle(QStringLiteral("Cropping"));
    resize(WindowWidth, WindowHeight);
    setMinimumSize(WindowWidth, WindowHeight);
    setMaximumSize(32000, 32000);
    UseAppearanceBackground();

    CreateControls();

    // Grabs are asked for on a load or a release of the strip, not on each movement of a drag, so
    // there is no burst to wait out.
    m_frames.debounceMs = 0;
    connect(&m_frames, &FrameRenderer::Finished, this, &WindowCropping::FrameFinished);
    connect(m_cropPreview.get(), &CropPreviewRenderer::Finished, this, &WindowCropping::CropPreviewFinished);
    // The end of one run may be handled when another is already running; the check then keeps the
    // button on "Stop".
    connect(m_preview.get(), &OwnedPreview::Ended, this, [this] {
        if (!m_preview->IsRunning())
            ShowPreviewIdle();
    });
    connect(m_preview.get(), &OwnedPreview::Started, this,
            [this] { ButtonPreview->setText(QStringLiteral("Stop")); });
    // One start gives one RunDetection. ClearShown stops the timer, so a detection still waiting
    // never runs against the next item.
    m_detectionDelay.setSingleShot(true);
    connect(&m_detectionDelay, &QTimer::timeout, this, &WindowCropping::RunDetection);
    m_resizeEnd.setSingleShot(true);
    // Starting a running QTimer begins its wait anew, so a series of starts less than 200 ms apart
    // leads to a single Event_Resized.
    m_resizeEnd.setInterval(200);
    connect(&m_resizeEnd, &QTimer::timeout, this, &WindowCropping::Event_Resized);
    connect(&Notifier(), &BatchNotifier::RowChanged, this, &WindowCropping::RowChanged);
    FollowBatch(this);

    CentreOnPrimaryScreen(*this, QSize(WindowWidth, WindowHeight));
    hide();
}

WindowCropping::~WindowCropping()
{
    // Done in the destructor's body, while the members and widgets a finished grab would use still
    // exist.
    m_frames.CancelAndWait();
}

// Called once, from the constructor. The assign entries of the table fill CanvasDisplay,
// SliderTimeCropping and ButtonPreview, so these pointers must not be used before Create has
// returned.
void WindowCropping::CreateControls()
{
    // The layout comes first because the table is handed a plain pointer to it; CanvasPlace later
    // reads the design size from it too.
    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, WindowHeight));
    m_table = std::make_unique<ControlTable<FilterObject>>(this, m_layout.get(), this);
    using K = ControlKind;
    // The 31 controls in the order they are made: name, kind, page, design
    // rectangle, anchor (the edges it is pinned to), caption or rows, tooltip,
    // the record field it shows and how it is made or kept.
    const Row rows[] = {
        {.name = C::GroupBox1, .kind = K::Custom, .at = {730, -10, 224, 711},
         .anchor = Anchor::TopBottomRight, .make = &MakeGroupBox},
        {.name = C::Label3, .kind = K::Label, .at = {738, 20, 38, 20}, .anchor = Anchor::TopRight,
         .caption = "Mode"},
        {.name = C::CanvasDisplay, .kind = K::Custom,
         .at = {kCanvasLeft, kCanvasTop, kCanvasWidth, kCanvasHeight}, .anchor = Anchor::AllEdges,
         .make = &MakeControl<BarCanvas>, .assign = &AssignControl<&WindowCropping::CanvasDisplay>},
        {.name = C::Convert_FilterAutoCropTypes, .kind = K::PopupMenu, .at = {738, 52, 203, 20},
         .anchor = Anchor::TopRight,
         .caption = "Auto Cropping Black Borders\nAuto with preserving optical centre\nCropping to 4:3\n"
                    "Cropping to 16:9\nManual Cropping",
         .field = RowField(&F::CropMode)},
        {.name = C::Convert_FilterCropModulus, .kind = K::PopupMenu, .at = {808, 84, 133, 20},
         .anchor = Anchor::TopRight, .caption = "1\n2\n4\n8\n16",
         .tooltip = "The modulus applies to \"Auto Cropping Black Borders\" only.",
         .field = NumberField(&F::CropModulus)},
        {.name = C::Label8, .kind = K::Label, .at = {741, 84, 58, 20}, .anchor = Anchor::TopRight,
         .caption = "Modulus"},
        {.name = C::Convert_FilterAutoCropThreshold, .kind = K::Slider, .at = {738, 116, 200, 22},
         .anchor = Anchor::TopRight, .caption = "0\n100", .field = NumberField(&F::CropModeThreshold)},
        {.name = C::Convert_FilterAutoCropReset, .kind = K::Slider, .at = {738, 150, 200, 22},
         .anchor = Anchor::TopRight, .caption = "0\n255", .field = NumberField(&F::CropModeReset)},
        {.name = C::Label1, .kind = K::Label, .at = {738, 184, 150, 20}, .anchor = Anchor::TopRight,
         .caption = "Scale to Square Pixels"},
        {.name = C::Convert_FilterSquarePixelMode, .kind = K::PopupMenu, .at = {801, 216, 133, 20},
         .anchor = Anchor::TopRight, .caption = "Auto\nOff", .field = RowField(&F::CropSquareType)},
        {.name = C::Label2, .kind = K::Label, .at = {738, 216, 58, 20}, .anchor = Anchor::TopRight,
         .caption = "Mode"},
        {.name = C::Convert_FilterCropTop, .kind = K::LineEdit, .at = {801, 248, 126, 22},
         .anchor = Anchor::TopRight, .field = StoredByHandler(NumberField(&F::CropTop))},
        {.name = C::Convert_FilterCropBottom, .kind = K::LineEdit, .at = {801, 275, 126, 22},
         .anchor = Anchor::TopRight, .field = StoredByHandler(NumberField(&F::CropBottom))},
        {.name = C::Convert_FilterCropLeft, .kind = K::LineEdit, .at = {801, 302, 126, 22},
         .anchor = Anchor::TopRight, .field = StoredByHandler(NumberField(&F::CropLeft))},
        {.name = C::Convert_FilterCropRight, .kind = K::LineEdit, .at = {801, 329, 126, 22},
         .anchor = Anchor::TopRight, .field = StoredByHandler(NumberField(&F::CropRight))},
        {.name = C::Label6, .kind = K::Label, .at = {760, 248, 30, 20}, .anchor = Anchor::TopRight,
         .caption = "Top"},
        {.name = C::Label7, .kind = K::Label, .at = {741, 275, 50, 20}, .anchor = Anchor::TopRight,
         .caption = "Bottom"},
        {.name = C::Label4, .kind = K::Label, .at = {758, 302, 33, 20}, .anchor = Anchor::TopRight,
         .caption = "Left"},
        {.name = C::Label5, .kind = K::Label, .at = {751, 329, 39, 20}, .anchor = Anchor::TopRight,
         .caption = "Right"},
        {.name = C::Convert_FilterCropRescale, .kind = K::CheckBox, .at = {738, 363, 197, 20},
         .anchor = Anchor::TopRight, .caption = "Rescale size after cropping",
         .field = FlagField(&F::CropRescaleResolution)},
        {.name = C::Label10, .kind = K::Label, .at = {738, 417, 88, 20}, .anchor = Anchor::TopRight,
         .caption = "New Size"},
        {.name = C::Label11, .kind = K::Label, .at = {744, 395, 82, 20}, .anchor = Anchor::TopRight,
         .caption = "Original Size"},
        {.name = C::LabelOriginalSize, .kind = K::Label, .at = {833, 395, 107, 20},
         .anchor = Anchor::TopRight},
        {.name = C::LabelNewSize, .kind = K::Label, .at = {836, 418, 112, 20}, .anchor = Anchor::TopRight},
        {.name = C::Label12, .kind = K::Label, .at = {738, 449, 110, 20}, .anchor = Anchor::TopRight,
         .caption = "Set Aspect Ratio"},
        {.name = C::PopupMenu4, .kind = K::PopupMenu, .at = {738, 474, 203, 20}, .anchor = Anchor::TopRight},
        {.name = C::Convert_FilterCropHideRaster, .kind = K::CheckBox, .at = {738, 506, 194, 20},
         .anchor = Anchor::TopRight, .caption = "Hide Raster"},
        {.name = C::Label14, .kind = K::Label, .at = {738, 538, 80, 20}, .anchor = Anchor::TopRight,
         .caption = "Raster Size"},
        {.name = C::PopupMenuRasterSize, .kind = K::PopupMenu, .at = {833, 538, 108, 20},
         .anchor = Anchor::TopRight, .caption = "3x3\n4x4"},
        // The strip stands 12 pixels above the window's bottom edge: all of it shows.
        {.name = C::SliderTimeCropping, .kind = K::Custom, .at = {20, 628, 698, 60},
         .anchor = Anchor::BottomLeft, .make = &MakeControl<BarCanvas>,
         .assign = &AssignControl<&WindowCropping::SliderTimeCropping>},
        {.name = C::ButtonPreview, .kind = K::PushButton, .at = {738, 660, 206, 20},
         .anchor = Anchor::BottomRight, .caption = "Preview",
         .assign = &AssignControl<&WindowCropping::ButtonPreview>},
    };
    m_table->Create(rows);

    // Settings of the layout: the initial rows, values and texts (no record
    // is written: the change rule is bound after them).
    Get<QComboBox>(C::PopupMenu4)->addItems(CropGeometry::presetCaptions());
    m_table->Load(LayoutRecord());
    // The raster popup has no record field, so its first choice is set by hand: row 1 is "4x4".
    Get<QComboBox>(C::PopupMenuRasterSize)->setCurrentIndex(1);
    for (const C field : {C::Convert_FilterCropTop, C::Convert_FilterCropBottom, C::Convert_FilterCropLeft,
                          C::Convert_FilterCropRight})
        Get<QLineEdit>(field)->installEventFilter(this);
    for (const C label : {C::Label6, C::Label7, C::Label4, C::Label5, C::Label10, C::Label11, C::Label12, C::Label14})
        Get<QLabel>(label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const C label : {C::LabelOriginalSize, C::LabelNewSize})
        Get<QLabel>(label)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // No label of the table names the two sliders, so they carry their captions themselves.
    Get<SliderHUDBase>(C::Convert_FilterAutoCropThreshold)->setSliderName(QStringLiteral("Black Threshold"));
    Get<SliderHUDBase>(C::Convert_FilterAutoCropReset)->setSliderName(QStringLiteral("Threshold Reset"));
    // The group box overlaps the controls of the right column. At the bottom of the stacking order
    // it neither covers them nor takes their clicks.
    Control(C::GroupBox1)->lower();

    m_table->OnChange(C::Convert_FilterAutoCropTypes, &WindowCropping::Convert_FilterAutoCropTypes_Change);
    // Modulus, threshold, reset and square pixels share one handler; the mode has its own.
    m_table->OnChange(C::Convert_FilterCropModulus, &WindowCropping::DetectionSetting_Change);
    m_table->OnChange(C::Convert_FilterAutoCropThreshold, &WindowCropping::DetectionSetting_Change);
    m_table->OnChange(C::Convert_FilterAutoCropReset, &WindowCropping::DetectionSetting_Change);
    m_table->OnChange(C::Convert_FilterSquarePixelMode, &WindowCropping::DetectionSetting_Change);
    // The table marks the four margin fields StoredByHandler, so writing the record is left to
    // these handlers.
    m_table->OnChange(C::Convert_FilterCropTop, &WindowCropping::Convert_FilterCropTop_TextChanged);
    m_table->OnChange(C::Convert_FilterCropBottom, &WindowCropping::Convert_FilterCropBottom_TextChanged);
    m_table->OnChange(C::Convert_FilterCropLeft, &WindowCropping::Convert_FilterCropLeft_TextChanged);
    m_table->OnChange(C::Convert_FilterCropRight, &WindowCropping::Convert_FilterCropRight_TextChanged);
    m_table->OnChange(C::PopupMenu4, &WindowCropping::PopupMenu4_Change);
    m_table->OnChange(C::Convert_FilterCropHideRaster, &WindowCropping::Raster_Change);
    m_table->OnChange(C::PopupMenuRasterSize, &WindowCropping::Raster_Change);
    // Edits go into this window's own record, never the one another
    // editor shows.
    m_table->BindChanges(this, [this] { return EditedFilter().get(); });

    // The canvas positions are rounded to whole pixels because CropGeometry works in integers. The
    // strip's callbacks further down pass on x alone and keep its fraction.
    CanvasDisplay->Paint = [this](QPainter &p) { CanvasDisplay_Paint(p); };
    CanvasDisplay->MouseDown = [this](QPointF at) { CanvasDisplay_MouseDown(at.toPoint()); };
    CanvasDisplay->MouseDrag = [this](QPointF at) { CanvasDisplay_MouseDrag(at.toPoint()); };
    CanvasDisplay->MouseUp = [this](QPointF at) { CanvasDisplay_MouseUp(at.toPoint()); };
    CanvasDisplay->MouseMove = [this](QPointF at) { CanvasDisplay_MouseMove(at.toPoint()); };
    CanvasDisplay->MouseExit = [this] { CanvasDisplay_MouseExit(); };
    SliderTimeCropping->Paint = [this](QPainter &p) { SliderTimeCropping_Paint(p); };
    SliderTimeCropping->MouseDown = [this](QPointF at) { SliderTimeCropping_MouseDown(at.x()); };
    SliderTimeCropping->MouseDrag = [this](QPointF at) { SliderTimeCropping_MouseDrag(at.x()); };
    SliderTimeCropping->MouseUp = [this](QPointF at) { SliderTimeCropping_MouseUp(at.x()); };
    SliderTimeCropping->MouseMove = [this](QPointF at) { SliderTimeCropping_MouseMove(at.x()); };
    SliderTimeCropping->MouseExit = [this] { SliderTimeCropping->unsetCursor(); };
    connect(ButtonPreview, &QPushButton::clicked, this, &WindowCropping::ButtonPreview_Action);
    // Needs the strip's width, so it can only run once the widget exists.
    m_state.InitialiseStrip(SliderTimeCropping->width());
}

// Gives null without an item, when the record no longer exists, and when the item's list no longer
// holds it. The last test matters when another owner keeps a removed record alive: the weak
// pointer still locks, but edits must not go into a record the item has dropped.
std::shared_ptr<FilterObject> WindowCropping::EditedFilter() const
{
    const auto item = EditedItem();
    const auto filter = m_filter.lock();
    if (!item || !filter || !item->EncodeFilterObjects.contains(filter))
        return nullptr;
    return filter;
}

void WindowCropping::Fill(batchObject &item, int sub)
{
    // The record asked for when it is a crop, else the item's first crop.
    int index = -1;
    // The range is tested here, so the index asked for may be negative or past the end of the
    // list.
    const auto isCrop = [&](int i) {
        return i >= 0 && i < item.EncodeFilterObjects.size() && item.EncodeFilterObjects[i]
               && SameText(item.EncodeFilterObjects[i]->filterType, QStringLiteral("Cropping"));
    };
    if (isCrop(sub))
        index = sub;
    // Runs only while nothing is found. With a list of some other filter, a crop and a second
    // crop, sub 0 is refused and the loop stops at index 1; sub 2 is taken at once and the loop
    // does not run.
    for (int i = 0; index < 0 && i < item.EncodeFilterObjects.size(); ++i)
        if (isCrop(i))
            index = i;
    // Without a crop the index is still -1: position 0 is remembered, but the record stays empty,
    // and it is the record that the code below tests.
    Remember(LoadedItem(), qMax(0, index));
    m_filter = index >= 0 ? item.EncodeFilterObjects[index] : nullptr;

    ClearShown();
    if (const auto filter = m_filter.lock()) {
        m_table->Load(*filter);
        // Lives to the end of this block, so the margins put into the fields here count as loading
        // and not as an edit by the user.
        const LoadingControlsGuard loading;
        ShowFixedShapeMargins();
    } else {
        // Nothing of the previous item stays on show.
        m_table->Load(LayoutRecord());
        // Set after ClearShown, which empties the note.
        m_note = QStringLiteral("The item has no crop filter.");
    }
    ApplyModeStates();
    m_state.InitialiseStrip(SliderTimeCropping->width());
    // A shown window shows the new item's frame (an item that has none cached
    // has it grabbed).
    if (isVisible() && m_filter.lock())
        getMovieImage();
    update();
}

void WindowCropping::Empty()
{
    // Dropped first, so that EditedFilter gives null in whatever runs from here on.
    m_filter.reset();
    ClearShown();
    m_note = QStringLiteral("No item is selected.");
    ApplyModeStates();
    update();
}

void WindowCropping::ClearShown()
{
    // No picture, grab, render or pending detection of the item shown before.
    m_frames.Cancel();
    // Zero means that no grab is on its way. A late result of the cancelled grab carries another
    // token and is dropped by FrameFinished.
    m_frameToken = 0;
    m_cropPreview->Cancel();
    m_detectionDelay.stop();
    m_state.Clear();
    // The copy scaled for the canvas, from which the paint handler draws; m_original is the same
    // frame in its full size.
    m_movie = QImage();
    m_original = QImage();
    m_note.clear();
    Get<QLabel>(C::LabelOriginalSize)->clear();
    Get<QLabel>(C::LabelNewSize)->clear();
}

void WindowCropping::showEvent(QShowEvent *event)
{
    // Shown by an opener that did not load it (the add-filter menu): the
    // current item's record.
    const auto current = CurrentBatchItem();
    // An opener that has loaded the current item keeps the record it chose. A load is also due
    // when the item is the same but its crop record has gone.
    if (current && (LoadedItem() != current || !EditedFilter())) {
        Load(current, CurrentFilterIndex);
        // Does no harm if the load has already asked for the frame: a grab on its way for this
        // item is not asked for twice.
        getMovieImage();
    }
    HidingWindow::showEvent(event);
    Event_Activate();
}

void WindowCropping::getMovieImage()
{
    const auto item = EditedItem();
    if (!item)
        return;
    // The cached frame serves while it is in the pixels the record counts
    // (square ones or as decoded).
    const QSize expected = CropFrameOf(item->VideoResolution, item->VideoSARDAR, SquarePixels());
    // An empty expected size means there is nothing to compare with, and the cached frame is taken
    // as it is. Otherwise the sizes must match exactly: a cached 1440x1080 frame does not serve
    // when 1920x1080 is expected.
    if (!item->CropImage.isNull() && (expected.isEmpty() || item->CropImage.size() == expected)) {
        LayOutFrame(item->CropImage);
        return;
    }
    // A grab for the item on its way is the one asked for.
    if (m_frameToken != 0 && m_frameItem.lock() == item)
        return;
    RequestFrame();
}

// Asks for a frame at the strip's moment without looking at the cache, which is why a released
// strip calls this and not getMovieImage. The new token replaces the old one, so the result of an
// earlier request is ignored.
void WindowCropping::RequestFrame()
{
    const auto item = EditedItem();
    if (!item)
        return;
    if (FFmpegExecutable.isEmpty()) {
        m_note = QStringLiteral("No frame: FFmpeg is not set up.");
        CanvasDisplay->update();
        return;
    }
    // Kept with the token because another item may be loaded before the result arrives;
    // FrameFinished compares the two.
    m_frameItem = item;
    m_frameToken =
        m_frames.Request(CropFrameRequest(*item, CropFrameSeconds(*item, m_state.StripStart()), SquarePixels()));
}

void WindowCropping::FrameFinished(const FrameResult &result)
{
    // Only the grab asked for last; once it is here none is on its way.
    if (result.token != m_frameToken)
        return;
    // Cleared before the checks below: after a failure or a change of item a token left standing
    // would make getMovieImage wait for a grab that has already ended.
    m_frameToken = 0;
    const auto item = m_frameItem.lock();
    if (!item || item != LoadedItem())
        return;
    if (!result.Succeeded()) {
        // The previous frame (if any) stays, and so does the item's.
        m_note = QStringLiteral("No new frame: ") + FrameFailureText(result);
        CanvasDisplay->update();
        return;
    }
    // Cached on the item, so that showing it again needs no grab while the size still fits.
    item->CropImage = result.picture;
    m_note.clear();
    LayOutFrame(result.picture);
}

// Gives the canvas's place in window coordinates, or an empty rectangle for an empty frame, which
// LayOutFrame takes as nothing to show.
QRect WindowCropping::CanvasPlace(QSize frame) const
{
    // The canvas's area for the window's size, as its design and locks give
    // it; the frame fitted to its width, or, for a frame too tall to show
    // whole above the strip (a portrait one), to the height there is.
    const QRect area = DesignLayout::placed(QRect(kCanvasLeft, kCanvasTop, kCanvasWidth, kCanvasHeight),
                                            DesignLayout::locksFrom(true, true, true, true),
                                            m_layout->designSize(), size());
    // The height above the strip less a gap of 10 pixels: 628 - 10 = 618 at the design size. The
    // floor of 2 is also the least height FitCropFrame gives.
    const int room = qMax(2, SliderTimeCropping->y() - 10);
    // At the design size a 1920x1080 frame becomes 713 wide and 401 high, raised to 402, with its
    // top at 350 - 201 = 149.
    CropFrameFit fit = FitCropFrame(frame, area.width(), height());
    // A 1080x1920 frame would be 1268 high, more than the 618 there are, so its width is worked
    // out from the height: 617 * 1080 / 1920 gives 347, and the fit makes that 347x616. One pixel
    // is held back because the fit may raise an odd height by one.
    if (fit.shown.height() > room && frame.height() > 0)
        fit = FitCropFrame(frame, qMax(2, int(double(room - 1) * frame.width() / frame.height())), height());
    if (fit.shown.isEmpty())
        return {};
    // Centring on the window could push the picture into the strip. The portrait frame above would
    // start at 42, but only 618 - 616 = 2 pixels are free, so it starts at 2.
    const int top = qBound(0, fit.canvasTop, qMax(0, room - fit.shown.height()));
    return QRect(area.left() + (area.width() - fit.shown.width()) / 2, top, fit.shown.width(), fit.shown.height());
}

// Everything that gets a frame ends here, cached or newly grabbed. A null picture changes nothing,
// so what was on show stays.
void WindowCropping::LayOutFrame(const QImage &original)
{
    const QRect place = CanvasPlace(original.size());
    if (original.isNull() || place.isEmpty())
        return;
    m_original = original;
    // The place already has the frame's proportions, apart from the rounding of its height, so the
    // picture is stretched to fill it exactly. The canvas and the geometry are then given the same
    // size.
    m_movie = original.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_layout->setCurrentGeometry(CanvasDisplay, place);
    // Has to come before PlaceFromFields, which needs the new scale. For a 1920 wide frame shown
    // at 713, a left margin of 100 lies 37 canvas pixels in.
    m_state.LayOut(original.size(), place.size());
    // The rectangle shows the record's margins: the canvas never shows
    // another crop than the one stored.
    PlaceFromFields();
    // Outside manual mode a new frame also calls for a new crop preview; a hidden window is spared
    // the work.
    if (!ManualMode() && isVisible())
        createCropPreview();
    CanvasDisplay->update();
    emit FrameShown();
}

// The placement below runs after a reload as well, because getMovieImage may only have asked for a
// grab and laid out nothing yet.
void WindowCropping::updateDisplay(bool reload)
{
    if (reload) {
        getMovieImage();
        InitialiseCroppingStrip();
    }
    PlaceFromFields();
    CanvasDisplay->update();
}

void WindowCropping::PlaceFromFields()
{
    if (!m_state.HasFrame())
        return;
    // A text that is no margin counts as 0 here. Placing also lets go of a grabbed handle, so a
    // drag under way ends.
    m_state.Geometry().placeFromFields(FieldTexts());
    updateNewSizeLabel();
}

void WindowCropping::updateNewSizeLabel()
{
    if (!m_state.HasFrame())
        return;
    const QSize source = m_state.Geometry().source();
    Get<QLabel>(C::LabelOriginalSize)->setText(CropGeometry::sizeText(source));
    // The size of the picture the stored crop gives the file, as ffmpeg crops
    // it; none while a detected crop is not known.
    const auto item = EditedItem();
    // The size comes from the item and its stored record, not from the rectangle, so an edit has
    // to be stored before this method is called.
    const auto filter = EditedFilter();
    const std::optional<CropPassOutcome> outcome =
        item && filter ? CropOutcomeOf(*item, *filter) : std::nullopt;
    const QString size = outcome ? CropGeometry::sizeText(outcome->size) : QString();
    auto *label = Get<QLabel>(C::LabelNewSize);
    // Ends here when the text is the same, so the batch row is not notified at each step of a
    // drag. An unknown outcome gives an empty text, which wipes the size shown before.
    if (label->text() == size)
        return;
    label->setText(size);
    // The batch row shows the same size.
    if (item)
        Notifier().NotifyItemChanged(item.get());
}

void WindowCropping::InitialiseCroppingStrip()
{
    m_state.InitialiseStrip(SliderTimeCropping->width());
    SliderTimeCropping->update();
    const auto item = EditedItem();
    // The strip's pictures are kept on the item, so they are built only when it has none; until
    // then a placeholder is painted.
    if (item && item->sliderImages.isNull())
        BuildSliderImages(item);
}

void WindowCropping::RowChanged(int row)
{
    // The strip paints from the loaded item's sliderImages, so a change of that item's row
    // repaints it; other rows do not matter here.
    const auto item = LoadedItem();
    if (item && BatchItemAt(row) == item)
        SliderTimeCropping->update();
}

// The canvas ---------------------------------------------------------------

void WindowCropping::CanvasDisplay_Paint(QPainter &p)
{
    const QSize canvas = CanvasDisplay->size();
    // The picture goes first because the outline, the veil and the raster are laid over it.
    // Without a picture only the note is drawn.
    if (!m_movie.isNull()) {
        p.drawImage(m_state.PictureAt(), m_movie);
        if (m_state.ShowsOverlay()) {
            const CanvasRect &r = m_state.Rectangle();
            PaintCanvasOutline(p, r);
            PaintCanvasVeil(p, r, canvas);
            // The box says "Hide", so a tick means that no raster is drawn.
            if (!Get<QCheckBox>(C::Convert_FilterCropHideRaster)->isChecked())
                PaintCanvasRaster(p, canvas, CanvasRasterDivisions(Get<QComboBox>(C::PopupMenuRasterSize)->currentIndex()),
                                  0.5);
        }
    }
    if (m_note.isEmpty())
        return;
    // Full opacity for the note, whatever the overlay has left set on the painter.
    p.setOpacity(1.0);
    // Grey and centred on an empty canvas, white in the bottom line over a picture, as when a new
    // grab fails and the old frame stays.
    p.setPen(m_movie.isNull() ? QColor(0x66, 0x66, 0x66) : QColor(Qt::white));
    p.setFont(BarFont({QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica")}, 13));
    if (m_movie.isNull())
        p.drawText(QRect(QPoint(0, 0), canvas), Qt::AlignCenter | Qt::TextWordWrap, m_note);
    else
        p.drawText(QRect(6, canvas.height() - 24, canvas.width() - 12, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   m_note);
}

void WindowCropping::CanvasDisplay_MouseDown(QPoint at)
{
    if (!EditedFilter())
        return;
    m_state.Press(at);
    CanvasDisplay->update();
}

// Turns canvas pixels into source pixels through m_state: on a 1920 wide frame shown at 713, a
// left edge dragged to 37 gives 37 * 1920 / 713 = 99.6, so a margin of 100.
void WindowCropping::CanvasDisplay_MouseDrag(QPoint at)
{
    if (!EditedFilter())
        return;
    // Only a grabbed rectangle that moved writes the fields.
    if (const std::optional<CropMargins> margins = m_state.Drag(at)) {
        // The texts go first, because the size label is worked out from the record and not from
        // the rectangle.
        SetFieldTexts(CropFieldTextsOf(*margins));
        updateNewSizeLabel();
        CanvasDisplay->update();
    }
}

// Does not ask for a record, unlike press and drag: a grab has to end even if the record went away
// in the middle of it.
void WindowCropping::CanvasDisplay_MouseUp(QPoint at)
{
    m_state.Release(at);
    CanvasDisplay->update();
}

void WindowCropping::CanvasDisplay_MouseMove(QPoint at)
{
    // The shape is compared first, so the cursor is set only when the pointer comes over something
    // else and not on each movement.
    const Qt::CursorShape shape = m_state.CursorAt(at);
    if (CanvasDisplay->cursor().shape() != shape)
        CanvasDisplay->setCursor(shape);
}

void WindowCropping::CanvasDisplay_MouseExit()
{
    CanvasDisplay->unsetCursor();
}

// The strip ----------------------------------------------------------------

void WindowCropping::SliderTimeCropping_Paint(QPainter &p)
{
    const int h = SliderTimeCropping->height();
    const auto item = LoadedItem();
    // With pictures present, 800 source pixels are squeezed into 700 on the strip, so source x 400
    // is drawn at 350.
    if (!item || item->sliderImages.isNull())
        PaintStripPlaceholder(p, SliderTimeCropping->width(), h, 220);
    else
        p.drawImage(QRectF(0, 0, 700, h), item->sliderImages, QRectF(0, 0, 800, h));
    // The same value from which RequestFrame works out the moment of the frame, so the marker
    // stands where the next grab is taken.
    const double start = m_state.StripStart();
    p.fillRect(QRectF(start, 0, 5, h), QColor(0xFF, 0xFB, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    // A dot of 3 pixels in the 5 pixel marker, one pixel in from each side and about halfway down
    // the 60 pixel strip.
    p.drawRoundedRect(QRectF(start + 1, 28, 3, 3), 1.5, 1.5);
}

void WindowCropping::SliderTimeCropping_MouseDown(double x)
{
    m_state.StripPress(x);
}

void WindowCropping::SliderTimeCropping_MouseDrag(double x)
{
    // A drag only moves the marker: every run waits for the release.
    m_state.StripDrag(x);
    SliderTimeCropping->update();
}

void WindowCropping::SliderTimeCropping_MouseUp(double)
{
    // The marker is let go before the record is looked at, so a strip without a crop record does
    // not stay grabbed.
    m_state.StripRelease();
    SliderTimeCropping->unsetCursor();
    if (!EditedFilter())
        return;
    // Manual mode needs only the picture at the new moment; the other modes have their crop
    // detected again.
    if (ManualMode()) {
        // A new frame at the new moment; the cached one stays until it comes.
        RequestFrame();
    } else {
        ScheduleDetection();
    }
    RestartPreviewIfPlaying();
}

void WindowCropping::SliderTimeCropping_MouseMove(double x)
{
    const Qt::CursorShape shape = m_state.OverMarker(x) ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (SliderTimeCropping->cursor().shape() != shape)
        SliderTimeCropping->setCursor(shape);
}

WindowCropping &WindowCroppingInstance()
{
    return WindowInstanceOf<WindowCropping>();
}

// Gives a pointer and not a reference, so that a caller can ask for the window without counting on
// there being one.
WindowCropping *ExistingWindowCropping()
{
    return OpenWindowOf<WindowCropping>();
}
