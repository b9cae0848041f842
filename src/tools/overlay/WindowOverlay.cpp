/*
 * Runs the window in which a batch item's overlay is placed on a frame of its video, with a
 * timeline handle that picks the moment and a button that plays a preview from there. Fill chooses
 * the overlay record, loads it into the controls and, while the window is visible, hands over to
 * Initialise, which clears the old state, resets the timeline and asks for the frame. Rendered
 * frames come back through the Finished signals of two renderers. The handle position m_startPunt
 * is shared by the timeline and the preview requests, and the record is held weakly, so Record
 * must be asked before each use.
 */
#include "tools/overlay/WindowOverlay.h"

#include "command/AssemblyRequest.h"
#include "command/PreviewCommandLine.h"
#include "engine/OverlayFrames.h"
#include "engine/OwnedPreview.h"
#include "engine/SliderImages.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "tools/overlay/OverlayPreviewPress.h"
#include "tools/trim/BarCanvas.h"
#include "tools/trim/TimeSlide.h"
#include "tools/trim/TimeSlidePreview.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SingleWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

using C = OverlayControl;
using F = FilterObject;
using Row = ControlRow<FilterObject>;

constexpr int CanvasLeft = 8;

bool IsOverlayRecord(const FilterObject &f)
{
    return SameText(f.filterType, QStringLiteral("Overlay"));
}

// The preference is a row, so it is turned into the player's name before the comparison. Both the
// visibility of the preview button and the restart after a timeline release depend on this answer.
bool PipePlayerChosen()
{
    return SameText(PreviewPlayerForRow(Prefs().PrefPreviewPlayer), QStringLiteral("FFmpeg-Pipe"));
}

} // namespace

// The order matters here: the layout exists before the table that takes its pointer, the table
// creates the controls, and only then can they be adjusted, given handlers and laid out. Rows with
// a field are tied to the filter record; rows without one, such as the raster switches, belong to
// the window alone.
WindowOverlay::WindowOverlay(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_preview(std::make_unique<OwnedPreview>())
{
    setObjectName(QStringLiteral("WindowOverlay"));
    setWindowTitle(QStringLiteral("Overlay"));
    resize(DesignWidth, DesignHeight);
    // The smallest size equals the design size, so the positions in the table are the tightest
    // case and the anchored right column only ever moves outward.
    setMinimumSize(DesignWidth, DesignHeight);
    setMaximumSize(32000, 32000);
    UseAppearanceBackground();
    setAutoFillBackground(true);

    m_layout = std::make_unique<DesignLayout>(this, QSize(DesignWidth, DesignHeight));
    m_table = std::make_unique<ControlTable<FilterObject>>(this, m_layout.get(), this);
    // Positions in window pixels; the right column follows the right edge.
    const Row rows[] = {
        {.name = C::GroupBox1, .kind = ControlKind::Custom, .at = {730, -12, 227, 714},
         .anchor = Anchor::TopBottomRight, .make = &MakeControl<QGroupBox>,
         .assign = &AssignControl<&WindowOverlay::GroupBox1>},
        {.name = C::Label16, .kind = ControlKind::Label, .at = {749, 365, 74, 20}, .anchor = Anchor::TopRight,
         .caption = "Raster Size", .assign = &AssignControl<&WindowOverlay::Label16>},
        {.name = C::CheckBoxHideRaster, .kind = ControlKind::CheckBox, .at = {746, 335, 120, 20},
         .anchor = Anchor::TopRight, .caption = "Hide Raster",
         .assign = &AssignControl<&WindowOverlay::CheckBoxHideRaster>},
        {.name = C::CheckBoxHideBounderies, .kind = ControlKind::CheckBox, .at = {746, 309, 140, 20},
         .anchor = Anchor::TopRight, .caption = "Hide boundaries",
         .assign = &AssignControl<&WindowOverlay::CheckBoxHideBounderies>},
        {.name = C::ButtonPreview, .kind = ControlKind::PushButton, .at = {739, 662, 208, 24},
         .anchor = Anchor::BottomRight, .caption = "Preview",
         .assign = &AssignControl<&WindowOverlay::ButtonPreview>},
        {.name = C::TextFieldPath, .kind = ControlKind::Label, .at = {745, 419, 193, 32},
         .anchor = Anchor::TopRight, .caption = "N/A",
         .assign = &AssignControl<&WindowOverlay::TextFieldPath>},
        {.name = C::LabelFileType, .kind = ControlKind::Label, .at = {745, 395, 187, 20},
         .anchor = Anchor::TopRight, .caption = "File type",
         .assign = &AssignControl<&WindowOverlay::LabelFileType>},
        {.name = C::PopupMenuRasterSize, .kind = ControlKind::PopupMenu, .at = {835, 365, 106, 22},
         .anchor = Anchor::TopRight, .caption = "3x3\n4x4",
         .assign = &AssignControl<&WindowOverlay::PopupMenuRasterSize>},
        {.name = C::CheckBoxLoop, .kind = ControlKind::CheckBox, .at = {745, 282, 80, 20},
         .anchor = Anchor::TopRight, .caption = "Loop", .field = FlagField(&F::WatermarkLoop),
         .assign = &AssignControl<&WindowOverlay::CheckBoxLoop>},
        {.name = C::CheckBoxKeepAspectRatio, .kind = ControlKind::CheckBox, .at = {745, 255, 150, 20},
         .anchor = Anchor::TopRight, .caption = "Keep Aspect Ratio",
         .field = FlagField(&F::WatermarkKeepAspectRatio),
         .assign = &AssignControl<&WindowOverlay::CheckBoxKeepAspectRatio>},
        {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {782, 18, 141, 24},
         .anchor = Anchor::TopRight, .caption = "Add Image/Movie",
         .assign = &AssignControl<&WindowOverlay::PushButton1>},
        {.name = C::CanvasDisplay, .kind = ControlKind::Custom, .at = {CanvasLeft, 20, 713, 590},
         .make = &MakeControl<BarCanvas>, .assign = &AssignControl<&WindowOverlay::CanvasDisplay>},
        {.name = C::SliderTransparancy, .kind = ControlKind::Slider, .at = {734, 52, 206, 22},
         .anchor = Anchor::TopRight, .caption = "0\n100", .field = NumberField(&F::watermarkTransparency),
         .assign = &AssignControl<&WindowOverlay::SliderTransparancy>},
        {.name = C::Label13, .kind = ControlKind::Label, .at = {734, 86, 96, 20}, .anchor = Anchor::TopRight,
         .caption = "Reference point", .assign = &AssignControl<&WindowOverlay::Label13>},
        {.name = C::PopupMenuPosition, .kind = ControlKind::PopupMenu, .at = {835, 85, 106, 22},
         .anchor = Anchor::TopRight, .caption = "Top Left\nTop right\nMiddle\nBottom left\nBottom right",
         .field = RowField(&F::WatermarkPosition),
         .assign = &AssignControl<&WindowOverlay::PopupMenuPosition>},
        {.name = C::TextFieldOffsetX, .kind = ControlKind::LineEdit, .at = {835, 118, 106, 22},
         .anchor = Anchor::TopRight, .field = StoredByHandler(TextField(&F::watermarkXOffset)),
         .assign = &AssignControl<&WindowOverlay::TextFieldOffsetX>},
        {.name = C::TextFieldOffsetY, .kind = ControlKind::LineEdit, .at = {835, 147, 106, 22},
         .anchor = Anchor::TopRight, .field = StoredByHandler(TextField(&F::watermarkYOffset)),
         .assign = &AssignControl<&WindowOverlay::TextFieldOffsetY>},
        {.name = C::Label8, .kind = ControlKind::Label, .at = {765, 148, 60, 20}, .anchor = Anchor::TopRight,
         .caption = "Offset Y", .assign = &AssignControl<&WindowOverlay::Label8>},
        {.name = C::Label12, .kind = ControlKind::Label, .at = {765, 119, 60, 20}, .anchor = Anchor::TopRight,
         .caption = "Offset X", .assign = &AssignControl<&WindowOverlay::Label12>},
        {.name = C::CheckBoxScale, .kind = ControlKind::CheckBox, .at = {745, 228, 130, 20},
         .anchor = Anchor::TopRight, .caption = "Apply Scaling", .field = FlagField(&F::WatermarkRescale),
         .assign = &AssignControl<&WindowOverlay::CheckBoxScale>},
        {.name = C::Label10, .kind = ControlKind::Label, .at = {734, 200, 88, 20}, .anchor = Anchor::TopRight,
         .caption = "New Size", .assign = &AssignControl<&WindowOverlay::Label10>},
        {.name = C::Label11, .kind = ControlKind::Label, .at = {734, 177, 88, 20}, .anchor = Anchor::TopRight,
         .caption = "Original size", .assign = &AssignControl<&WindowOverlay::Label11>},
        {.name = C::LabelOriginalSize, .kind = ControlKind::Label, .at = {831, 177, 108, 20},
         .anchor = Anchor::TopRight, .assign = &AssignControl<&WindowOverlay::LabelOriginalSize>},
        {.name = C::LabelNewSize, .kind = ControlKind::Label, .at = {831, 200, 108, 20},
         .anchor = Anchor::TopRight, .assign = &AssignControl<&WindowOverlay::LabelNewSize>},
        {.name = C::ButtonRemove, .kind = ControlKind::PushButton, .at = {738, 630, 208, 24},
         .anchor = Anchor::BottomRight, .caption = "Remove overlay",
         .assign = &AssignControl<&WindowOverlay::ButtonRemove>},
        {.name = C::SliderCanvasOverlay, .kind = ControlKind::Custom, .at = {20, 634, 698, 60},
         .anchor = Anchor::BottomLeft, .make = &MakeControl<BarCanvas>,
         .assign = &AssignControl<&WindowOverlay::SliderCanvasOverlay>},
    };
    // Create fills the member pointers through each row's assign entry. No control may be touched
    // above this line.
    m_table->Create(rows);

    // The group box covers the same area as the right column, so it goes to the bottom of the
    // stacking order; otherwise it could lie over the controls and take their clicks.
    GroupBox1->lower();
    for (QLabel *label : {Label16, Label13, Label8, Label12, Label10, Label11})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = TextFieldPath->font();
    small.setPointSize(10);
    TextFieldPath->setFont(small);
    TextFieldPath->setWordWrap(true);
    TextFieldPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelFileType->setFont(small);
    // Without focus the slider cannot take the keyboard away from the offset fields.
    SliderTransparancy->setFocusPolicy(Qt::NoFocus);
    // This start value is set before BindChanges below, while no handler is bound to the slider
    // yet.
    SliderTransparancy->setValue(36);
    SliderTransparancy->setSliderName(QStringLiteral("Transparency"));
    // Offsets are whole numbers: nothing else can be typed.
    for (QLineEdit *field : {TextFieldOffsetX, TextFieldOffsetY})
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]{0,9}")), field));
    // No record is loaded at this point, so these controls have nothing to edit.
    // EnableOverlayControls switches them afterwards.
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBoxLoop, CheckBoxKeepAspectRatio, CheckBoxScale,
                                                       PopupMenuPosition, TextFieldOffsetX, TextFieldOffsetY})
        w->setEnabled(false);

    // The display canvas works in whole pixels, so toPoint rounds each position to the nearest
    // one: 10.6 becomes 11. The timeline handlers further down take only x, unrounded, because its
    // handle moves along one axis.
    CanvasDisplay->Paint = [this](QPainter &p) { CanvasDisplay_Paint(p); };
    CanvasDisplay->MouseDown = [this](QPointF at) { CanvasDisplay_MouseDown(at.toPoint()); };
    CanvasDisplay->MouseDrag = [this](QPointF at) { CanvasDisplay_MouseDrag(at.toPoint()); };
    CanvasDisplay->MouseUp = [this](QPointF at) { CanvasDisplay_MouseUp(at.toPoint()); };
    CanvasDisplay->MouseMove = [this](QPointF at) { CanvasDisplay_MouseMove(at.toPoint()); };
    SliderCanvasOverlay->Paint = [this](QPainter &p) { SliderCanvasOverlay_Paint(p); };
    SliderCanvasOverlay->MouseDown = [this](QPointF at) { SliderCanvasOverlay_MouseDown(at.x()); };
    SliderCanvasOverlay->MouseDrag = [this](QPointF at) { SliderCanvasOverlay_MouseDrag(at.x()); };
    SliderCanvasOverlay->MouseUp = [this](QPointF at) { SliderCanvasOverlay_MouseUp(at.x()); };
    SliderCanvasOverlay->MouseMove = [this](QPointF at) { SliderCanvasOverlay_MouseMove(at.x()); };
    SliderCanvasOverlay->MouseExit = [this] { SliderCanvasOverlay->setCursor(Qt::ArrowCursor); };

    // The record is looked up when a change happens instead of being captured here, so the binding
    // stays valid when Fill switches to another record and yields null once the record has left
    // the item.
    m_table->BindChanges(this, [this] { return Record().get(); });
    m_table->OnChange(C::PopupMenuPosition, &WindowOverlay::PositionChanged);
    m_table->OnChange(C::TextFieldOffsetX, &WindowOverlay::OffsetChanged);
    m_table->OnChange(C::TextFieldOffsetY, &WindowOverlay::OffsetChanged);
    m_table->OnChange(C::CheckBoxScale, &WindowOverlay::ScaleChanged);
    m_table->OnChange(C::CheckBoxKeepAspectRatio, &WindowOverlay::ScaleChanged);
    m_table->OnChange(C::SliderTransparancy, &WindowOverlay::TransparencyChanged);
    // These three switches have no field in the table and change only what the canvas draws, so
    // they are connected directly and all lead to a plain repaint.
    connect(CheckBoxHideRaster, &QCheckBox::toggled, this, &WindowOverlay::DisplaySwitchChanged);
    connect(CheckBoxHideBounderies, &QCheckBox::toggled, this, &WindowOverlay::DisplaySwitchChanged);
    connect(PopupMenuRasterSize, &QComboBox::currentIndexChanged, this, &WindowOverlay::DisplaySwitchChanged);
    // The preview button reacts to the press itself, the other two buttons to a completed click.
    connect(ButtonPreview, &QPushButton::pressed, this, &WindowOverlay::ButtonPreview_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &WindowOverlay::PushButton1_Action);
    connect(ButtonRemove, &QPushButton::clicked, this, &WindowOverlay::ButtonRemove_Pressed);
    // An end can be reported when a preview is already running again, for instance after a restart
    // from the timeline. The check keeps the Stop caption in that case.
    connect(m_preview.get(), &OwnedPreview::Ended, this, [this] {
        if (!m_preview->IsRunning())
            ShowPreviewIdle();
    });
    connect(m_preview.get(), &OwnedPreview::Started, this, &WindowOverlay::ShowPreviewRunning);

    m_backgrounds.debounceMs = 40;
    m_movieFrames.debounceMs = 0;
    connect(&m_backgrounds, &FrameRenderer::Finished, this, &WindowOverlay::BackgroundFinished);
    connect(&m_movieFrames, &FrameRenderer::Finished, this, &WindowOverlay::MovieFrameFinished);
    connect(&Notifier(), &BatchNotifier::RowChanged, this, &WindowOverlay::RowChanged);
    // Each resize event starts this timer anew, so it fires once, 150 ms after the last one. With
    // events at 0, 100 and 200 ms, ResizeEnded runs at about 350 ms.
    m_resizeEnd.setSingleShot(true);
    m_resizeEnd.setInterval(150);
    connect(&m_resizeEnd, &QTimer::timeout, this, &WindowOverlay::ResizeEnded);
    FollowBatch(this);
    LayOutDisplay(false);
    hide();
}

// Defined here because destroying the unique_ptr members needs their complete types, and
// OwnedPreview's header is included in this file.
WindowOverlay::~WindowOverlay() = default;

// Gives the record only while it is alive and still in the filter list of the edited item; a
// record that something else keeps alive after its removal counts as gone. Callers must expect
// null.
std::shared_ptr<FilterObject> WindowOverlay::Record() const
{
    const auto record = m_record.lock();
    const auto item = EditedItem();
    if (!record || !item || !item->EncodeFilterObjects.contains(record))
        return nullptr;
    return record;
}

// The index is searched for on each call, since it shifts when filters before the record come or
// go: a record at index 2 is found at 1 after an earlier filter is removed. When the record is
// gone or no item is loaded, the loaded sub index is the answer.
int WindowOverlay::ShownRecord() const
{
    const auto record = m_record.lock();
    const auto item = LoadedItem();
    if (!record || !item)
        return LoadedSub();
    const qsizetype i = item->EncodeFilterObjects.indexOf(record);
    return i < 0 ? LoadedSub() : int(i);
}

void WindowOverlay::Fill(batchObject &item, int sub)
{
    // Another item's frame is not this one's.
    if (m_backgroundItem.lock().get() != &item) {
        // Only the background renderer is cancelled here. The movie renderer is cancelled by
        // killall, which both branches at the end of this method reach.
        m_backgrounds.Cancel();
        m_background = QImage();
        m_movieImage = QImage();
        m_frameMessage.clear();
    }
    // The requested filter wins if it is an overlay; otherwise the first overlay in the list is
    // taken. With sub 0 on another kind of filter and overlays at 2 and 4, the record at 2 is
    // chosen. An index out of range or a null entry is skipped, and without an overlay the record
    // stays null.
    std::shared_ptr<FilterObject> record;
    const auto &filters = item.EncodeFilterObjects;
    if (sub >= 0 && sub < filters.size() && filters.at(sub) && IsOverlayRecord(*filters.at(sub)))
        record = filters.at(sub);
    for (qsizetype i = 0; !record && i < filters.size(); ++i)
        if (filters.at(i) && IsOverlayRecord(*filters.at(i)))
            record = filters.at(i);
    // Assigned even when null, so that a record of the previous item does not stay selected.
    m_record = record;
    if (record)
        m_table->Load(*record);
    // A hidden window gets its controls loaded but asks for no frame; it just drops the old
    // overlay state.
    if (isVisible())
        Initialise();
    else
        killall();
}

// Brings the window to its state without an item. The record goes first, so Record already returns
// null while the rest is being cleared.
void WindowOverlay::Empty()
{
    m_record.reset();
    m_backgrounds.Cancel();
    m_movieFrames.Cancel();
    m_pendingMovie.clear();
    m_background = QImage();
    m_movieImage = QImage();
    m_frameMessage.clear();
    killall();
    EnableOverlayControls(false);
    ButtonRemove->hide();
    CanvasDisplay->update();
    SliderCanvasOverlay->update();
}

void WindowOverlay::Initialise()
{
    // Declared first so that it covers every control change in this method, including those made
    // inside getOverlayMovieImage at the end.
    LoadingControlsGuard loading;
    EnableOverlayControls(false);
    LabelOriginalSize->clear();
    LabelNewSize->clear();
    TextFieldPath->clear();
    LabelFileType->setText(QStringLiteral("File type"));
    ButtonRemove->hide();
    killall();
    m_values = {};
    // Puts the handle back to 0 before the frame is requested below, because that frame is taken
    // at the handle's moment. It runs without an overlay too, so the timeline still follows the
    // item.
    InitialiseOverlayStrip();
    if (!LoadedItem() || !Record())
        return;
    // The flag goes up before the request, so it is already set however soon the frame arrives.
    m_restoreWhenShown = true;
    getOverlayMovieImage();
}

// Remove is hidden rather than greyed out. The Add and Preview buttons are left out on purpose of
// this list's effect: both keep working while the item has no overlay.
void WindowOverlay::EnableOverlayControls(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{SliderTransparancy, PopupMenuPosition, TextFieldOffsetX,
                                                       TextFieldOffsetY, CheckBoxScale, CheckBoxKeepAspectRatio,
                                                       CheckBoxLoop, CheckBoxHideBounderies, CheckBoxHideRaster,
                                                       PopupMenuRasterSize})
        w->setEnabled(enabled);
    ButtonRemove->setVisible(enabled);
}

// Drops the overlay's pictures, its rectangle on the canvas and any drag in progress, so later
// pointer moves find nothing pressed. The record, the frame values and the background stay;
// callers that want those gone clear them themselves. The renderer is cancelled before the state
// its result would belong to is cleared.
void WindowOverlay::killall()
{
    m_movieFrames.Cancel();
    m_pendingMovie.clear();
    m_rect.reset();
    m_overlayOriginal = QImage();
    m_overlayImage = QImage();
    m_press = {};
    m_pressing = false;
}

// update only schedules a paint, so several switches changed in a row can share one redraw.
void WindowOverlay::DisplaySwitchChanged()
{
    CanvasDisplay->update();
}

void WindowOverlay::TransparencyChanged()
{
    CanvasDisplay->update();
}

// The preview.

void WindowOverlay::ButtonPreview_Pressed()
{
    const auto item = EditedItem();
    // The facts are collected first and OverlayPreviewPress alone decides, by its order of checks.
    // Without an item the defaults stand and the answer is RefuseNoItem, so the cases below that
    // use the item never see null.
    OverlayPreviewFacts facts;
    facts.hasItem = bool(item);
    facts.ownPreviewRunning = m_preview->IsRunning();
    if (item) {
        facts.itemHasOtherJob = ItemHasOtherJob(*item);
        // A missing or null settings object counts as 0, a single pass. Two passes are stored as 1
        // and three as 2, and both are refused.
        facts.extraPasses = item->EncodeGeneralObject.isEmpty() || !item->EncodeGeneralObject.at(0)
                                ? 0
                                : item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding;
        // An engine on the item while this window's own preview is idle is taken as a preview
        // started elsewhere. A conversion or queued job has been refused before this fact is
        // looked at.
        facts.itemHasOtherPreview = item->Engine && !facts.ownPreviewRunning;
    }
    switch (OverlayPreviewPress(facts)) {
    case OverlayPreviewAction::RefuseNoItem:
        ShowMessage(QStringLiteral("No batch file selected to preview"), QStringLiteral("Please select a batchfile."));
        return;
    case OverlayPreviewAction::Stop:
        m_preview->Stop();
        ShowPreviewIdle();
        return;
    case OverlayPreviewAction::RefuseConverting:
        ShowMessage(QStringLiteral("The selected batch file is being converted."),
                    QStringLiteral("Preview it when its conversion has ended."));
        return;
    case OverlayPreviewAction::RefuseMultiPass:
        ShowMessage(QStringLiteral("Preview is not available when 2-pass or 3-pass encoding is enabled."));
        return;
    case OverlayPreviewAction::EndOtherPreview:
        StopItemPreview(*item);
        ShowPreviewIdle();
        return;
    case OverlayPreviewAction::Start:
        break;
    }
    // The caption tells the state before the line is built.
    ButtonPreview->setText(QStringLiteral("Stop"));
    PreviewRequest request;
    // The position is given in timeline pixels, between 0 and m_breedte, not as a time.
    request.overlay = {.running = true, .handlePosition = m_startPunt};
    // On failure the caption goes back first, so the button does not read Stop while the message
    // is shown.
    if (!m_preview->Start(item, request)) {
        ShowPreviewIdle();
        ShowMessage(QStringLiteral("The preview could not be started."),
                    QStringLiteral("Check the item's settings and the preview player in the preferences."));
    }
}

void WindowOverlay::ShowPreviewIdle()
{
    ButtonPreview->setText(QStringLiteral("Preview"));
}

void WindowOverlay::ShowPreviewRunning()
{
    ButtonPreview->setText(QStringLiteral("Stop"));
}

// The player can be changed in the preferences while another window is active, so the button's
// visibility is worked out again at each activation. Exceptions end here because Qt does not
// support them passing through its event handling.
void WindowOverlay::Activated()
{
    try {
        ButtonPreview->setVisible(PipePlayerChosen());
        ButtonPreview->setEnabled(true);
    } catch (...) {
    }
}

void WindowOverlay::changeEvent(QEvent *event)
{
    HidingWindow::changeEvent(event);
    // Qt sends this event for losing activation as well as for gaining it; the second test keeps
    // only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated();
}

void WindowOverlay::closeEvent(QCloseEvent *event)
{
    try {
        setCursor(Qt::ArrowCursor);
        // Only the preview this window started ends; a conversion goes on.
        m_preview->Stop();
        ShowPreviewIdle();
        m_backgrounds.Cancel();
        killall();
    } catch (...) {
    }
    // Outside the try block, so the base class handles the close even when one of the steps above
    // threw.
    HidingWindow::closeEvent(event);
}

// The timeline.

void WindowOverlay::InitialiseOverlayStrip()
{
    // The handle's range is 5 pixels shorter than the strip: a strip 698 wide gives positions 0 to
    // 693. The stop position rests at the right end and serves as the limit passed to
    // DraggedMarker.
    m_breedte = SliderCanvasOverlay->width() - 5;
    m_startPunt = 0;
    m_stopPunt = m_breedte;
    m_draggingStart = false;
    SliderCanvasOverlay->update();
    // The timeline pictures are kept on the item, so they are built only when it has none yet, and
    // only when an FFmpeg path is known.
    if (const auto item = LoadedItem(); item && item->sliderImages.isNull() && !FFmpegExecutable.isEmpty())
        BuildSliderImages(item);
}

void WindowOverlay::SliderCanvasOverlay_Paint(QPainter &p)
{
    const auto item = LoadedItem();
    if (!item)
        return;
    PaintMarkerBar(p, item->sliderImages, SliderCanvasOverlay->size(), m_startPunt,
                   ShadedMarkerBarLook(OverlayTimelineScale, 260));
}

// Only a press on the handle begins a drag. A press beside it moves nothing, yet its release still
// refreshes the frame.
void WindowOverlay::SliderCanvasOverlay_MouseDown(double x)
{
    if (LoadedItem() && StartMarkerAt(x, m_startPunt))
        m_draggingStart = true;
}

void WindowOverlay::SliderCanvasOverlay_MouseDrag(double x)
{
    if (!m_draggingStart)
        return;
    m_startPunt = DraggedMarker(x, m_stopPunt);
    // repaint draws at once, where update would wait for the event loop, so the handle keeps up
    // with the pointer.
    SliderCanvasOverlay->repaint();
}

void WindowOverlay::SliderCanvasOverlay_MouseUp(double)
{
    // The drag ends before the item is checked, so it cannot stay active when the item has gone in
    // the meantime.
    m_draggingStart = false;
    SliderCanvasOverlay->setCursor(Qt::ArrowCursor);
    const auto item = EditedItem();
    if (!item)
        return;
    // Every release, on the handle or beside it: the frame of the handle's
    // moment, and a running preview from there.
    getOverlayMovieImage();
    // A preview this window started follows the new start (the pipe player only).
    if (m_preview->IsRunning() && m_preview->Item() == item && PipePlayerChosen()) {
        // Only reached when the running preview belongs to this same item; a preview of another
        // item plays on undisturbed.
        PreviewRequest request;
        request.overlay = {.running = true, .handlePosition = m_startPunt};
        m_preview->Restart(item, request);
    }
}

void WindowOverlay::SliderCanvasOverlay_MouseMove(double x)
{
    const Qt::CursorShape wanted = StartMarkerAt(x, m_startPunt) ? Qt::SizeHorCursor : Qt::ArrowCursor;
    // The cursor is compared first, so that it is set only when the pointer enters or leaves the
    // handle and not on every move.
    if (SliderCanvasOverlay->cursor().shape() != wanted)
        SliderCanvasOverlay->setCursor(wanted);
}

// Moves the handle from code along the same path as the mouse. The flag must be set first or the
// drag step would return at once; the release step clears it, asks for the new frame and restarts
// a running preview. The position is in timeline pixels.
void WindowOverlay::MoveTimelineTo(double position)
{
    m_draggingStart = true;
    SliderCanvasOverlay_MouseDrag(position);
    SliderCanvasOverlay_MouseUp(position);
}

// The notifier reports every row of the batch. Only a change to the row of the loaded item matters
// here, since the strip paints that item's pictures.
void WindowOverlay::RowChanged(int row)
{
    const auto item = LoadedItem();
    if (item && BatchItemAt(row) == item)
        SliderCanvasOverlay->update();
}

// Resizing: while the edge is dragged the frame is rescaled and drawn
// alone; when it rests, the overlay is placed again from its frame values.

void WindowOverlay::resizeEvent(QResizeEvent *event)
{
    HidingWindow::resizeEvent(event);
    try {
        // Set before the layout call, so that anything it triggers already sees a resize in
        // progress.
        m_resizing = true;
        LayOutDisplay(true);
        // The canvas width is read after the layout has run, so the strip follows the new width.
        // For a canvas 713 wide, half minus 350 is 6.5, which puts the left edge at 6.
        SliderCanvasOverlay->move(OverlayGeometry::TimelineLeft(CanvasDisplay->width()), SliderCanvasOverlay->y());
        m_resizeEnd.start();
    } catch (...) {
        // If the layout threw, the timer may never have been started, and nothing else would end
        // the resizing state.
        m_resizing = false;
    }
}

void WindowOverlay::ResizeEnded()
{
    // Cleared outside the try block, like the repaint at the end, so the window leaves the
    // resizing state even if placing the overlay fails. The layout comes before the overlay, whose
    // rectangle depends on the new display size.
    m_resizing = false;
    try {
        LayOutDisplay(false);
        updateDisplayOverlay();
    } catch (...) {
    }
    CanvasDisplay->update();
}

WindowOverlay &WindowOverlayInstance()
{
    return WindowInstanceOf<WindowOverlay>();
}

// Returns a pointer, unlike the function above, so that the absence of a window can be reported;
// check it for null.
WindowOverlay *ExistingWindowOverlay()
{
    return OpenWindowOf<WindowOverlay>();
}
