/*
 * Edits the colour settings of one ImageFX record and shows their effect on a single frame of the
 * item. Fill loads the record into the controls; a control's handler writes its value back and
 * asks for a render. Pictures come in two stages: m_baseFrames fetches a frame at m_timeCode,
 * which becomes the base that m_colour adjusts, and each Finished signal leads to the next step or
 * to the canvas. Initialise must have run for results to be accepted, and a real hide ends that
 * state. A separate player preview runs through m_player.
 */
#include "tools/colour/WindowColorAdjustments.h"

#include "command/AssemblyRequest.h"
#include "command/PreviewCommandLine.h"
#include "command/filters/ImageFXFilter.h"
#include "engine/OwnedPreview.h"
#include "engine/SliderImages.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/TimeRange.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "tools/colour/ColourSliders.h"
#include "tools/colour/TemperatureSlider.h"
#include "tools/trim/BarCanvas.h"
#include "tools/trim/TimeSlide.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"
#include "ui/controls/SingleWindow.h"
#include "ui/controls/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <vector>

namespace {

using C = ColourControl;
using Row = ControlRow<>;

constexpr int WindowWidth = 954;
constexpr int WindowHeight = 700;
// The wait after the last size change before a new base frame is fetched, so that dragging the
// window's edge does not ask for one at every step.
constexpr int ResizeSettleMs = 150;

const QColor HandleYellow(255, 251, 0);
const QColor GripDot(50, 50, 50);
const QColor MarkText(0x99, 0x99, 0x99);

// Gives every slider class a maker with the same signature, so that its address fits the make
// entry of a control row.
template <class W>
QWidget *MakeSlider(QWidget *parent)
{
    return new W(parent);
}

// Takes a slider kind and returns a pointer to a function that builds the matching widget for a
// parent.
QWidget *(*SliderMaker(ColourSliderKind kind))(QWidget *)
{
    switch (kind) {
    case ColourSliderKind::Centre: return &MakeSlider<SliderHUDCenter>;
    case ColourSliderKind::Plain: return &MakeSlider<SliderHUD>;
    case ColourSliderKind::Temperature: return &MakeSlider<TemperatureSlider>;
    }
    return nullptr;
}

QWidget *MakeGroupBox(QWidget *parent)
{
    return new QGroupBox(parent);
}

// Only the first general object is looked at; an empty list or a null first entry counts as not
// multi-pass.
bool MultiPass(const batchObject &item)
{
    return !item.EncodeGeneralObject.isEmpty() && item.EncodeGeneralObject.first() &&
        item.EncodeGeneralObject.first()->EncodeOption_XPassEncoding >= 1;
}

bool PipePlayerChosen()
{
    return SameText(PreviewPlayerForRow(Prefs().PrefPreviewPlayer), QStringLiteral("FFmpeg-Pipe"));
}

} // namespace

// With Qt::CustomizeWindowHint the title bar gets just the listed parts, a title and a close
// button.
WindowColorAdjustments::WindowColorAdjustments(QWidget *parent)
    : HidingWindow(
          parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_player(std::make_unique<OwnedPreview>())
{
    setObjectName(QStringLiteral("WindowColorAdjustments"));
    setWindowTitle(QStringLiteral("Color Adjustments"));
    resize(WindowWidth, WindowHeight);
    setMinimumSize(WindowWidth, WindowHeight);
    setMaximumSize(32000, 32000);
    UseAppearanceBackground();
    CreateControls();

    // Repaints the canvas about 30 times a second; Initialise starts the timer and hideEvent stops
    // it.
    TimerImagePreview.setInterval(33);
    connect(&TimerImagePreview, &QTimer::timeout, this, &WindowColorAdjustments::TimerImagePreview_Action);
    m_resized.setSingleShot(true);
    m_resized.setInterval(ResizeSettleMs);
    connect(&m_resized, &QTimer::timeout, this, &WindowColorAdjustments::Event_Resized);

    // Base frames need no extra delay, because they are asked for at settled moments such as a
    // released marker or the end of the resize timer.
    m_baseFrames.debounceMs = 0;
    connect(&m_baseFrames, &FrameRenderer::Finished, this, &WindowColorAdjustments::BaseFrameFinished);
    connect(&m_colour, &ColourPreviewRenderer::Finished, this, &WindowColorAdjustments::RenderFinished);
    // The end of one run can be reported when another is already going, as after a restart; the
    // button then has to keep saying "Stop".
    connect(m_player.get(), &OwnedPreview::Ended, this, [this] {
        if (!m_player->IsRunning())
            ShowPlayerIdle();
    });
    connect(m_player.get(), &OwnedPreview::Started, this,
        [this] { ButtonPreview->setText(QStringLiteral("Stop")); });
    connect(&Notifier(), &BatchNotifier::RowChanged, this, &WindowColorAdjustments::RowChanged);
    FollowBatch(this);

    CentreOnPrimaryScreen(*this, QSize(WindowWidth, WindowHeight));
    hide();
}

WindowColorAdjustments::~WindowColorAdjustments()
{
    // Both renderers are brought to rest while the window's members still exist, so no result can
    // reach a half-destroyed window.
    m_colour.CancelAndWait();
    m_baseFrames.CancelAndWait();
}

// Builds the controls in a fixed order: layout, table, rows, then start values, and the signal
// connections last.
void WindowColorAdjustments::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, WindowHeight));
    // The table takes the layout as a plain pointer, so the layout has to be made first.
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    // A row with an assign entry fills the named member pointer. The sliders have none and are
    // reached by id through Slider().
    std::vector<Row> rows = {
        {.name = C::CanvasPreview, .kind = ControlKind::Custom, .at = {8, 13, 713, 590},
         .anchor = Anchor::AllEdges, .make = &MakeControl<BarCanvas>,
         .assign = &AssignControl<&WindowColorAdjustments::CanvasPreview>},
        // The strip stands 12 pixels above the window's bottom edge: all of it shows.
        {.name = C::SliderTimeImagePreview, .kind = ControlKind::Custom, .at = {20, 628, 698, 60},
         .anchor = Anchor::BottomLeft, .make = &MakeControl<BarCanvas>,
         .assign = &AssignControl<&WindowColorAdjustments::SliderTimeImagePreview>},
        {.name = C::GroupBox1, .kind = ControlKind::Custom, .at = {730, -9, 225, 711},
         .anchor = Anchor::TopBottomRight, .make = &MakeGroupBox,
         .assign = &AssignControl<&WindowColorAdjustments::GroupBox1>},
    };
    for (const ColourSliderRow &s : ColourSliderRows()) {
        rows.push_back({.name = s.id, .kind = ControlKind::Custom, .at = {738, s.top, s.width, s.height},
                        .anchor = Anchor::TopRight, .make = SliderMaker(s.kind)});
        // The check box belongs between two sliders: Vignette ends at 373 + 24 = 397, the box
        // takes 398 to 418 and the next slider starts at 420. Adding it here also keeps the
        // creation order, which Qt uses for tabbing, the same as the order on screen.
        if (s.id == C::ImageVignette)
            rows.push_back({.name = C::ImageVignetteFlicker, .kind = ControlKind::CheckBox,
                            .at = {738, 398, 200, 20}, .anchor = Anchor::TopRight,
                            .caption = "Random Flickering",
                            .assign = &AssignControl<&WindowColorAdjustments::ImageVignetteFlicker>});
    }
    // The two labels and the check box are wider than drawn for the
    // program's fonts here, which would cut their texts.
    const Row tail[] = {
        {.name = C::Label2, .kind = ControlKind::Label, .at = {738, 500, 200, 20}, .anchor = Anchor::TopRight,
         .caption = "Convert Colorspace", .assign = &AssignControl<&WindowColorAdjustments::Label2>},
        {.name = C::PopupMenuColorSpaceIN, .kind = ControlKind::PopupMenu, .at = {738, 521, 92, 20},
         .anchor = Anchor::TopRight,
         .assign = &AssignControl<&WindowColorAdjustments::PopupMenuColorSpaceIN>},
        {.name = C::Label3, .kind = ControlKind::Label, .at = {837, 519, 12, 20}, .anchor = Anchor::TopRight,
         .caption = ">", .assign = &AssignControl<&WindowColorAdjustments::Label3>},
        {.name = C::PopupMenuColorspaceOUT, .kind = ControlKind::PopupMenu, .at = {849, 521, 92, 20},
         .anchor = Anchor::TopRight,
         .assign = &AssignControl<&WindowColorAdjustments::PopupMenuColorspaceOUT>},
        {.name = C::Label4, .kind = ControlKind::Label, .at = {738, 553, 200, 20}, .anchor = Anchor::TopRight,
         .caption = "Apply LUT Preset", .assign = &AssignControl<&WindowColorAdjustments::Label4>},
        {.name = C::PopupMenuLUTS, .kind = ControlKind::PopupMenu, .at = {739, 574, 202, 20},
         .anchor = Anchor::TopRight, .caption = "Disable",
         .assign = &AssignControl<&WindowColorAdjustments::PopupMenuLUTS>},
        {.name = C::ButtonPreview, .kind = ControlKind::PushButton, .at = {738, 620, 208, 20},
         .anchor = Anchor::BottomRight, .caption = "Preview",
         .assign = &AssignControl<&WindowColorAdjustments::ButtonPreview>},
        {.name = C::PushButton4, .kind = ControlKind::PushButton, .at = {738, 646, 208, 20},
         .anchor = Anchor::BottomRight, .caption = "Compare",
         .assign = &AssignControl<&WindowColorAdjustments::PushButton4>},
        {.name = C::PushButton3, .kind = ControlKind::PushButton, .at = {738, 671, 208, 20},
         .anchor = Anchor::BottomRight, .caption = "Reset",
         .assign = &AssignControl<&WindowColorAdjustments::PushButton3>},
    };
    rows.insert(rows.end(), std::begin(tail), std::end(tail));
    m_table->Create(rows);
    // The group box spans the whole right-hand column. At the bottom of the stacking order it
    // cannot cover the controls there or take their clicks.
    GroupBox1->lower();

    // Each control's settings first, its handlers after: no setting here
    // reaches a handler.
    for (const ColourSliderRow &s : ColourSliderRows()) {
        // Not checked for null: each id in the slider table must have been created above as a
        // SliderHUDBase.
        SliderHUDBase *slider = Slider(s.id);
        slider->setMinimum(s.minimum);
        slider->setMaximum(s.maximum);
        // Set after the range, so that a neutral value such as 6500 already lies between the
        // slider's limits.
        slider->setValue(s.neutral);
        // The lambda keeps a reference to s. That holds after the loop because s is an element of
        // the static slider table, not a copy.
        connect(slider, &SliderHUDBase::Open, this, [this, &s] { Slider_Open(s); });
        connect(slider, &SliderHUDBase::valueChanged, this, [this, &s] { Slider_valueChanged(s); });
    }
    for (QComboBox *list : {PopupMenuColorSpaceIN, PopupMenuColorspaceOUT}) {
        list->addItems(ColourSpaceRows());
        list->setCurrentIndex(0);
    }
    // PopupMenuLUTS_Change reads the item data and not the text, so the first row needs its stored
    // value too.
    PopupMenuLUTS->setItemData(0, QStringLiteral("Disable"));
    for (QLabel *label : {Label2, Label3, Label4})
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Without tracking, Qt sends move events only while a button is held, and the cursor could not
    // change when hovering over the marker.
    SliderTimeImagePreview->setMouseTracking(true);

    CanvasPreview->Paint = [this](QPainter &p) { CanvasPreview_Paint(p); };
    SliderTimeImagePreview->Paint = [this](QPainter &p) { SliderTimeImagePreview_Paint(p); };
    SliderTimeImagePreview->MouseDown = [this](QPointF at) { SliderTimeImagePreview_MouseDown(at.x()); };
    SliderTimeImagePreview->MouseDrag = [this](QPointF at) { SliderTimeImagePreview_MouseDrag(at.x()); };
    SliderTimeImagePreview->MouseUp = [this](QPointF at) { SliderTimeImagePreview_MouseUp(at.x()); };
    SliderTimeImagePreview->MouseMove = [this](QPointF at) { SliderTimeImagePreview_MouseMove(at.x()); };
    SliderTimeImagePreview->MouseExit = [this] { SliderTimeImagePreview_MouseExit(); };
    // Pressed and released are used instead of clicked, so that the original frame shows for as
    // long as the button is held.
    connect(PushButton4, &QPushButton::pressed, this, &WindowColorAdjustments::PushButton4_MouseDown);
    connect(PushButton4, &QPushButton::released, this, &WindowColorAdjustments::PushButton4_MouseUp);
    connect(PushButton3, &QPushButton::clicked, this, &WindowColorAdjustments::PushButton3_Pressed);
    connect(ButtonPreview, &QPushButton::pressed, this, &WindowColorAdjustments::ButtonPreview_MouseDown);
    connect(PopupMenuColorSpaceIN, &QComboBox::currentIndexChanged, this,
        &WindowColorAdjustments::PopupMenuColorSpaceIN_Change);
    connect(PopupMenuColorspaceOUT, &QComboBox::currentIndexChanged, this,
        &WindowColorAdjustments::PopupMenuColorspaceOUT_Change);
    connect(
        PopupMenuLUTS, &QComboBox::currentIndexChanged, this, &WindowColorAdjustments::PopupMenuLUTS_Change);
    connect(ImageVignetteFlicker, &QCheckBox::toggled, this,
        &WindowColorAdjustments::ImageVignetteFlicker_ValueChanged);
}

// Null when the id belongs to a control of another class.
SliderHUDBase *WindowColorAdjustments::Slider(ColourControl id) const
{
    return qobject_cast<SliderHUDBase *>(m_table->Control(id));
}

// Every store goes through here. The record is held weakly and must still be in the edited item's
// list and still be an ImageFX filter. If it was removed from the item while the window stayed
// open, the result is null and the handlers write nothing.
std::shared_ptr<FilterObject> WindowColorAdjustments::EditedRecord() const
{
    const auto item = EditedItem();
    const auto record = m_record.lock();
    if (!item || !record || !item->EncodeFilterObjects.contains(record) ||
        !SameText(record->filterType, QStringLiteral("ImageFX")))
        return nullptr;
    return record;
}

// --- loading ---------------------------------------------------------------

void WindowColorAdjustments::Fill(batchObject &item, int sub)
{
    // Another item's frames go; nothing is written.
    StopPictures();
    // QList::value returns a null pointer for an index out of range, so a bad sub ends in neutral
    // controls.
    std::shared_ptr<FilterObject> record = item.EncodeFilterObjects.value(sub);
    if (record && !SameText(record->filterType, QStringLiteral("ImageFX")))
        record.reset();
    m_record = record;
    LoadRecord(record.get());
    // Before Initialise, or while hidden, just the controls are loaded; Initialise asks for the
    // pictures itself.
    if (m_initialised && isVisible()) {
        InitialiseImagePreviewStrip();
        createPreviewBaseImage();
    }
}

// Looks the record up again instead of trusting the number it was loaded with, since the index
// shifts when filters are added or removed before it. A record no longer in the list gives -1.
int WindowColorAdjustments::ShownRecord() const
{
    const auto item = LoadedItem();
    const auto record = m_record.lock();
    if (!item || !record)
        return LoadedSub();
    return int(item->EncodeFilterObjects.indexOf(record));
}

void WindowColorAdjustments::Empty()
{
    StopPictures();
    m_record.reset();
    LoadRecord(nullptr);
    // Set after StopPictures, which clears the mark.
    m_mark = QStringLiteral("No item");
    CanvasPreview->update();
    SliderTimeImagePreview->update();
}

void WindowColorAdjustments::LoadRecord(const FilterObject *record)
{
    // A default-made record supplies the values when there is none to show, so the controls fall
    // back to its defaults.
    const FilterObject neutral;
    const FilterObject &values = record ? *record : neutral;
    // The change handlers return early while this guard lives. Loading therefore neither writes to
    // the record nor asks for a render, and a value limited for display, here or in
    // ColourSliderValue, is not stored back.
    LoadingControlsGuard loading;
    for (const ColourSliderRow &s : ColourSliderRows())
        Slider(s.id)->setValue(ColourSliderValue(values, s));
    ImageVignetteFlicker->setChecked(values.ImageFXVignetteFlicker);
    // The lists have nine rows, 0 to 8; a stored 12 shows the last one.
    PopupMenuColorSpaceIN->setCurrentIndex(qBound(0, values.ImageFXColorSpaceIn, 8));
    PopupMenuColorspaceOUT->setCurrentIndex(qBound(0, values.ImageFXColorSpaceOut, 8));
    FillLutList(values.ImageFXColorLUT);
}

// Reads the folder anew on every load, so LUT files added since the last one are offered. The
// tooltip collects a missing stored LUT and the refused files with their reasons.
void WindowColorAdjustments::FillLutList(const QString &stored)
{
    m_luts = ReadLutList(ImageFXLutFolder());
    const LutRows rows = LutRowsFor(m_luts, stored);
    // Clearing and filling a combo box changes its current index several times; blocked signals
    // keep those steps from the change handler, which would store a passing row.
    const QSignalBlocker quiet(PopupMenuLUTS);
    PopupMenuLUTS->clear();
    for (qsizetype i = 0; i < rows.rows.size(); ++i)
        PopupMenuLUTS->addItem(rows.rows[i], rows.values[i]);
    PopupMenuLUTS->setCurrentIndex(rows.selected);
    QString tip;
    if (rows.missing)
        tip = QStringLiteral("The LUT \"%1\" is not in the LUT folder %2.")
                  .arg(stored, QDir::toNativeSeparators(ImageFXLutFolder()));
    if (!m_luts.refused.isEmpty())
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("Not offered:\n") +
            m_luts.refused.join(u'\n');
    PopupMenuLUTS->setToolTip(tip);
}

// --- set-up and the base frame ---------------------------------------------

void WindowColorAdjustments::Initialise()
{
    // The first frame is taken at 1 second; the marker's own position sets the time from the first
    // drag or release on.
    m_timeCode = QStringLiteral("1");
    // Has to be true before a frame can come back, because BaseFrameFinished, RequestRender and
    // RenderFinished do nothing while it is false.
    m_initialised = true;
    createPreviewBaseImage();
    TimerImagePreview.start();
    InitialiseImagePreviewStrip();
}

void WindowColorAdjustments::InitialiseImagePreviewStrip()
{
    // At the designed strip width of 698 this is 693, which becomes the upper limit handed to
    // DraggedMarker.
    m_breedteImagePreview = SliderTimeImagePreview->width() - 5;
    m_startPuntImagePreview = 0;
    m_stopPuntImagePreview = m_breedteImagePreview;
    SliderTimeImagePreview->update();
    const auto item = EditedItem();
    // An item that already has its strip images is left alone, so its input colour space is not
    // suggested again either.
    if (!item || !item->sliderImages.isNull())
        return;
    // The suggestion only sets the list: the record keeps its value until
    // the user chooses.
    if (const std::optional<int> row =
            PreselectedColourSpaceIn(item->VideoMatrixCoefficients, item->VideoResolution, item->VideoFPS)) {
        LoadingControlsGuard loading;
        PopupMenuColorSpaceIN->setCurrentIndex(*row);
    }
    BuildSliderImages(item);
}

void WindowColorAdjustments::createPreviewBaseImage()
{
    const auto item = EditedItem();
    // Remembers which item the frame is for. It is set even when there is none, so that a late
    // result for the former item is dropped.
    m_baseItem = item;
    if (!item) {
        StopPictures();
        m_mark = QStringLiteral("No item");
        CanvasPreview->update();
        return;
    }
    if (FFmpegExecutable.isEmpty()) {
        StopPictures();
        m_mark = QStringLiteral("No frame: FFmpeg is not set up.");
        CanvasPreview->update();
        return;
    }
    // The frame is asked for at the canvas's present width, which lets the paint code draw it
    // unscaled from the left edge.
    m_baseFrames.Request(
        ColourBaseFrameRequest(item->sourcePath, item->ScanType, m_timeCode, CanvasPreview->width()));
}

void WindowColorAdjustments::BaseFrameFinished(const FrameResult &result)
{
    const auto item = m_baseItem.lock();
    // A result is ignored when the window has been hidden, the item is gone or another item has
    // been loaded since the request.
    if (!m_initialised || !item || item != LoadedItem())
        return;
    if (!result.Succeeded()) {
        StopPictures();
        m_mark = QStringLiteral("No frame at %1 s").arg(m_timeCode);
        CanvasPreview->update();
        return;
    }
    m_originalPic = result.picture;
    // Kept for resizeEvent. The casts matter: 1280 / 720 in whole numbers would be 1 instead of
    // about 1.78.
    m_previewRatio = double(m_originalPic.width()) / double(m_originalPic.height());
    if (!m_colour.SetBase(m_originalPic)) {
        // Only the adjusted picture is dropped; the original stays, so "Compare" still has
        // something to show.
        m_previewPic = QImage();
        m_mark = QStringLiteral("The frame could not be kept for the preview.");
        CanvasPreview->update();
        return;
    }
    RequestRender();
}

// Does nothing before Initialise or without a record to edit, so handlers may call it freely.
void WindowColorAdjustments::RequestRender()
{
    const auto record = EditedRecord();
    if (!m_initialised || !record)
        return;
    m_colour.Request(*record);
}

void WindowColorAdjustments::RenderFinished(const FrameResult &result)
{
    if (!m_initialised)
        return;
    if (result.Succeeded()) {
        m_previewPic = result.picture;
        // The mark is drawn when there is no picture, so success clears it and failure clears the
        // picture instead.
        m_mark.clear();
    } else {
        m_previewPic = QImage();
        m_mark = QStringLiteral("The adjusted frame could not be made.\n") + FrameFailureText(result);
    }
    CanvasPreview->update();
}

// Cancels pending frames without waiting and forgets the pictures along with the mark. A caller
// that wants a message must set m_mark afterwards.
void WindowColorAdjustments::StopPictures()
{
    m_baseFrames.Cancel();
    m_colour.ClearBase();
    m_originalPic = QImage();
    m_previewPic = QImage();
    m_showOriginal = false;
    m_mark.clear();
}

// --- window events ---------------------------------------------------------

void WindowColorAdjustments::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised; the work
    // then goes on.
    if (!event->spontaneous()) {
        // The renders of this window end here, and only they; the player
        // preview it started stops through its own job.
        TimerImagePreview.stop();
        m_resized.stop();
        // Cleared before the renderers are stopped, so that a result delivered in the meantime is
        // ignored.
        m_initialised = false;
        m_baseFrames.CancelAndWait();
        m_colour.CancelAndWait();
        m_player->Stop();
        ShowPlayerIdle();
    }
    HidingWindow::hideEvent(event);
}

bool WindowColorAdjustments::event(QEvent *event)
{
    // Checked on activation as well as on showing, because the player can be changed in the
    // preferences while this window stays open. The event still goes on to the base class.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Event_Activate();
    return HidingWindow::event(event);
}

void WindowColorAdjustments::Event_Activate()
{
    // The pipe player alone plays from a chosen moment; the other players
    // have no preview here.
    if (PipePlayerChosen()) {
        ButtonPreview->setEnabled(true);
        ButtonPreview->setVisible(true);
    } else {
        ButtonPreview->setVisible(false);
    }
}

void WindowColorAdjustments::resizeEvent(QResizeEvent *event)
{
    HidingWindow::resizeEvent(event);
    // While the size changes the last picture is only stretched; the frame
    // at the new width follows once the size has settled.
    if (!m_previewPic.isNull() && m_previewRatio > 0) {
        const int width = CanvasPreview->width();
        // A width of 900 at a ratio of 1.78 gives a height of 505. The original frame is not
        // stretched.
        m_previewPic = m_previewPic.scaled(
            width, int(width / m_previewRatio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        CanvasPreview->update();
    }
    QRect strip = SliderTimeImagePreview->geometry();
    // Centres the strip under the canvas; 350 is half of the 700 pixels it is drawn wide. A canvas
    // 1000 wide puts the left edge at 500 - 350 = 150.
    strip.moveLeft(int(CanvasPreview->width() * 0.5 - 350));
    m_layout->setCurrentGeometry(SliderTimeImagePreview, strip);
    // Starting a running QTimer begins its wait again, so the fetch comes once, after the last
    // change.
    if (isVisible() && m_initialised)
        m_resized.start();
}

void WindowColorAdjustments::Event_Resized()
{
    if (!isVisible() || !m_initialised)
        return;
    createPreviewBaseImage();
    CanvasPreview->update();
}

void WindowColorAdjustments::TimerImagePreview_Action()
{
    CanvasPreview->update();
}

void WindowColorAdjustments::RowChanged(int row)
{
    const auto item = LoadedItem();
    // Compares the items and not row numbers, so the match holds even if the loaded item has moved
    // in the list.
    if (item && BatchItemAt(row) == item)
        SliderTimeImagePreview->update();
}

// --- painting --------------------------------------------------------------

void WindowColorAdjustments::CanvasPreview_Paint(QPainter &p)
{
    const double h = CanvasPreview->height();
    // The original is chosen while "Compare" is held.
    const QImage &picture = m_showOriginal ? m_originalPic : m_previewPic;
    if (!picture.isNull()) {
        // Centred vertically: a picture 400 high on a canvas of 590 starts at 295 - 200 = 95.
        p.drawImage(QPointF(0, h / 2 - picture.height() / 2.0), picture);
        return;
    }
    if (m_mark.isEmpty())
        return;
    // A failure is shown as such: a crossed frame and the reason.
    const QRectF area = CanvasPreview->rect();
    // The box is 120 by 80 and starts 70 above the centre, so it ends 10 below it and the text
    // begins at 22 below.
    const QRectF box(area.center() - QPointF(60, 70), QSizeF(120, 80));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(MarkText, 2));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
    p.setFont(BarFont({QStringLiteral("Helvetica")}, 12));
    p.drawText(QRectF(0, box.bottom() + 12, area.width(), 60),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_mark);
}

void WindowColorAdjustments::SliderTimeImagePreview_Paint(QPainter &p)
{
    const auto item = LoadedItem();
    if (!item)
        return;
    // The bar is drawn with the same 700-pixel scale that ColourTimelineSeconds divides by, so the
    // marker stands where its time lies.
    PaintMarkerBar(p, item->sliderImages, SliderTimeImagePreview->size(), m_startPuntImagePreview,
        {.drawnWidth = ColourTimelineScale,
            .shade = {},
            .background = {},
            .marker = HandleYellow,
            .grip = GripDot});
}

// --- the timeline ----------------------------------------------------------

void WindowColorAdjustments::SliderTimeImagePreview_MouseDown(double x)
{
    // A press away from the marker starts no drag and leaves the marker where it is.
    if (StartMarkerAt(x, m_startPuntImagePreview))
        m_isDraggingStartImagePreview = true;
}

void WindowColorAdjustments::SliderTimeImagePreview_MouseDrag(double x)
{
    const auto item = EditedItem();
    if (!item)
        return;
    // The stop point is the limit given to DraggedMarker; this window never moves it by dragging.
    if (m_isDraggingStartImagePreview)
        m_startPuntImagePreview = DraggedMarker(x, m_stopPuntImagePreview);
    SliderTimeImagePreview->update();
    // The time follows the drag, but the frame is fetched on release, in MouseUp.
    m_timeCode = ColourTimeCode(m_startPuntImagePreview, item->PlayTime);
}

void WindowColorAdjustments::SliderTimeImagePreview_MouseUp(double)
{
    // Reset before the item check, so a drag cannot stay open when the item has gone.
    m_isDraggingStartImagePreview = false;
    SliderTimeImagePreview->unsetCursor();
    const auto item = EditedItem();
    if (!item)
        return;
    m_timeCode = ColourTimeCode(m_startPuntImagePreview, item->PlayTime);
    SliderTimeImagePreview->update();
    // This runs for any release on the strip with an edited item, even if the marker did not move.
    createPreviewBaseImage();
    RestartPlayerPreview();
}

void WindowColorAdjustments::SliderTimeImagePreview_MouseMove(double x)
{
    if (StartMarkerAt(x, m_startPuntImagePreview))
        SliderTimeImagePreview->setCursor(Qt::SizeHorCursor);
    else
        SliderTimeImagePreview->unsetCursor();
}

void WindowColorAdjustments::SliderTimeImagePreview_MouseExit()
{
    SliderTimeImagePreview->unsetCursor();
}

// --- the controls ----------------------------------------------------------

void WindowColorAdjustments::Slider_Open(const ColourSliderRow &row)
{
    SliderHUDBase *slider = Slider(row.id);
    slider->setSliderName(QLatin1String(row.caption));
    // TemperatureSlider derives from SliderHUD and so takes the second branch. The divisor scales
    // the painted number alone: Vibrance at 300 is 100 past its middle of 200, and divided by 100
    // that reads as 1.
    if (auto *centre = qobject_cast<SliderHUDCenter *>(slider))
        centre->setDisplayDeler(row.divisor);
    else if (auto *plain = qobject_cast<SliderHUD *>(slider))
        plain->setDisplayDeler(row.divisor);
    // The knob to the value the record gave (the opening puts a centre
    // slider's knob in the middle); nothing is stored.
    LoadingControlsGuard loading;
    slider->setValue(slider->value());
}

void WindowColorAdjustments::Slider_valueChanged(const ColourSliderRow &row)
{
    if (LoadingControls)
        return;
    const auto record = EditedRecord();
    if (!record)
        return;
    // The store comes first because RequestRender reads the record, not the controls.
    StoreColourSlider(*record, row, Slider(row.id)->value());
    RequestRender();
}

void WindowColorAdjustments::PopupMenuColorSpaceIN_Change()
{
    if (LoadingControls)
        return;
    if (const auto record = EditedRecord()) {
        // A combo box without a selection reports -1, which is stored as row 0, "Disable".
        record->ImageFXColorSpaceIn = qMax(0, PopupMenuColorSpaceIN->currentIndex());
        RequestRender();
    }
}

void WindowColorAdjustments::PopupMenuColorspaceOUT_Change()
{
    if (LoadingControls)
        return;
    if (const auto record = EditedRecord()) {
        record->ImageFXColorSpaceOut = qMax(0, PopupMenuColorspaceOUT->currentIndex());
        RequestRender();
    }
}

void WindowColorAdjustments::PopupMenuLUTS_Change()
{
    if (LoadingControls)
        return;
    if (const auto record = EditedRecord()) {
        // The row's data is the name to store; the text shown may carry " (missing)".
        const QString name = PopupMenuLUTS->currentData().toString();
        record->ImageFXColorLUT = name.isEmpty() ? QStringLiteral("Disable") : name;
        RequestRender();
    }
}

void WindowColorAdjustments::ImageVignetteFlicker_ValueChanged()
{
    // The preview is one frame: the flicker shows in the conversion only.
    if (LoadingControls)
        return;
    if (const auto record = EditedRecord())
        record->ImageFXVignetteFlicker = ImageVignetteFlicker->isChecked();
}

void WindowColorAdjustments::PushButton4_MouseDown()
{
    // With no base frame there is nothing to compare, and the canvas keeps its mark.
    if (m_originalPic.isNull())
        return;
    m_showOriginal = true;
    CanvasPreview->update();
}

void WindowColorAdjustments::PushButton4_MouseUp()
{
    m_showOriginal = false;
    CanvasPreview->update();
}

void WindowColorAdjustments::PushButton3_Pressed()
{
    if (!EditedRecord())
        return;
    // Every control back to neutral through its own handler; the requests
    // meet in one render.
    for (const ColourSliderRow &s : ColourSliderRows())
        Slider(s.id)->setValue(s.neutral);
    {
        // The signals are blocked and the handlers called by hand below. That way each one runs
        // exactly once, and the record is written even where the control already showed its
        // neutral row, since an unchanged index sends no signal.
        const QSignalBlocker in(PopupMenuColorSpaceIN);
        const QSignalBlocker out(PopupMenuColorspaceOUT);
        const QSignalBlocker lut(PopupMenuLUTS);
        const QSignalBlocker flicker(ImageVignetteFlicker);
        PopupMenuColorSpaceIN->setCurrentIndex(0);
        PopupMenuColorspaceOUT->setCurrentIndex(0);
        PopupMenuLUTS->setCurrentIndex(0);
        ImageVignetteFlicker->setChecked(false);
    }
    PopupMenuColorSpaceIN_Change();
    PopupMenuColorspaceOUT_Change();
    PopupMenuLUTS_Change();
    ImageVignetteFlicker_ValueChanged();
    CanvasPreview->update();
}

// --- the player preview ----------------------------------------------------

void WindowColorAdjustments::ButtonPreview_MouseDown()
{
    // Stop ends the preview this window started, whichever item is selected.
    if (m_player->IsRunning()) {
        m_player->Stop();
        ShowPlayerIdle();
        return;
    }
    const auto item = EditedItem();
    if (!item) {
        ShowMessage(QStringLiteral("No batch file selected to preview"),
            QStringLiteral("Please select a batchfile."));
        return;
    }
    // The checks run from the general to the particular, and each one that fails explains itself
    // and leaves the player untouched.
    if (MultiPass(*item)) {
        ShowMessage(QStringLiteral("Preview is not available when 2-pass or 3-pass encoding is enabled."));
        return;
    }
    if (ItemHasOtherJob(*item)) {
        ShowMessage(QStringLiteral("The selected batch file is being converted."),
            QStringLiteral("Preview it when its conversion has ended."));
        return;
    }
    // A preview another window started ends through its own job first.
    if (StopItemPreview(*item)) {
        // This press has only ended the other preview; starting one here takes another press.
        ShowPlayerIdle();
        return;
    }
    PreviewRequest request;
    // The start moment is passed as the marker's position on the strip, in pixels and not in
    // seconds.
    request.colorAdjustments = {.running = true, .handlePosition = m_startPuntImagePreview};
    // On success the button's text changes through the Started signal, so only failure is handled
    // here.
    if (!m_player->Start(item, request)) {
        ShowMessage(QStringLiteral("The preview could not be started."),
            QStringLiteral("Check the item's settings and the preview player in the preferences."));
        ShowPlayerIdle();
    }
}

void WindowColorAdjustments::RestartPlayerPreview()
{
    const auto item = EditedItem();
    // Moving the marker restarts a running preview of this same item under the pipe player. In any
    // other case the release changes the still frame alone, and a preview of another item plays
    // on.
    if (!item || !PipePlayerChosen() || !m_player->IsRunning() || m_player->Item() != item)
        return;
    PreviewRequest request;
    request.colorAdjustments = {.running = true, .handlePosition = m_startPuntImagePreview};
    m_player->Restart(item, request);
}

void WindowColorAdjustments::ShowPlayerIdle()
{
    ButtonPreview->setText(QStringLiteral("Preview"));
}

WindowColorAdjustments &WindowColorAdjustmentsInstance()
{
    return WindowInstanceOf<WindowColorAdjustments>();
}

WindowColorAdjustments *ExistingWindowColorAdjustments()
{
    return OpenWindowOf<WindowColorAdjustments>();
}
