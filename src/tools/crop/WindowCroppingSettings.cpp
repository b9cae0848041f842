// The crop window's settings column: the crop modes with their enabled
// states, the detection settings, the four margin fields (typed edges and
// the store rule), the aspect presets and the raster; the detection and the
// rendered crop; Preview and Stop; closing, resizing and activation.
#include "tools/crop/WindowCropping.h"

#include "command/AssemblyRequest.h"
#include "command/OutputPictureSize.h"
#include "command/PreviewCommandLine.h"
#include "engine/CropFrameGrab.h"
#include "engine/CropPreviewRenderer.h"
#include "engine/CropSizeDetection.h"
#include "engine/OwnedPreview.h"
#include "model/BatchGlobals.h"
#include "model/CropMargins.h"
#include "model/FilterObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesRows.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/CropMarginField.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using C = CropControl;

constexpr C kMarginFields[] = {C::Convert_FilterCropTop, C::Convert_FilterCropBottom, C::Convert_FilterCropLeft,
                               C::Convert_FilterCropRight};

CropEdge EdgeOf(C field)
{
    switch (field) {
    case C::Convert_FilterCropTop: return CropEdge::Top;
    case C::Convert_FilterCropBottom: return CropEdge::Bottom;
    case C::Convert_FilterCropLeft: return CropEdge::Left;
    default: return CropEdge::Right;
    }
}

C OppositeOf(C field)
{
    switch (field) {
    case C::Convert_FilterCropTop: return C::Convert_FilterCropBottom;
    case C::Convert_FilterCropBottom: return C::Convert_FilterCropTop;
    case C::Convert_FilterCropLeft: return C::Convert_FilterCropRight;
    default: return C::Convert_FilterCropLeft;
    }
}

int FilterObject::*MarginOf(C field)
{
    switch (field) {
    case C::Convert_FilterCropTop: return &FilterObject::CropTop;
    case C::Convert_FilterCropBottom: return &FilterObject::CropBottom;
    case C::Convert_FilterCropLeft: return &FilterObject::CropLeft;
    default: return &FilterObject::CropRight;
    }
}

} // namespace

int WindowCropping::CropModeRow() const
{
    return Get<QComboBox>(C::Convert_FilterAutoCropTypes)->currentIndex();
}

bool WindowCropping::SquarePixels() const
{
    return Get<QComboBox>(C::Convert_FilterSquarePixelMode)->currentIndex() == 0;
}

bool WindowCropping::Detecting() const
{
    const auto filter = m_detectingFilter.lock();
    return filter && filter == m_filter.lock();
}

void WindowCropping::ApplyModeStates()
{
    // Also while loading: a loaded record shows its mode's states.
    const bool manual = ManualMode();
    // Without a crop record of the item there is nothing to edit.
    const bool locked = Detecting() || !m_filter.lock();
    m_state.SetManual(manual);
    for (const C label : {C::Label6, C::Label7, C::Label4, C::Label5, C::Label12}) {
        auto *l = Get<QLabel>(label);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, manual ? palette().color(QPalette::WindowText) : QColor(0x44, 0x44, 0x44));
        l->setPalette(p);
    }
    for (const C slider : {C::Convert_FilterAutoCropThreshold, C::Convert_FilterAutoCropReset})
        Control(slider)->setEnabled(!manual && !locked);
    // The modulus aligns the borders found in the first mode only.
    Control(C::Convert_FilterCropModulus)->setEnabled(CropModeRow() == 0 && !locked);
    for (const C field : kMarginFields)
        Control(field)->setEnabled(manual && !locked);
    Control(C::PopupMenu4)->setEnabled(manual && !locked);
    Control(C::Convert_FilterAutoCropTypes)->setEnabled(!locked);
    Control(C::Convert_FilterSquarePixelMode)->setEnabled(!locked);
    Control(C::Convert_FilterCropRescale)->setEnabled(!locked);
    CanvasDisplay->update();
}

void WindowCropping::Convert_FilterAutoCropTypes_Change()
{
    ApplyModeStates();
    ShowFixedShapeMargins();
    if (LoadingControls)
        return;
    RefreshForSettings();
}

void WindowCropping::DetectionSetting_Change()
{
    ShowFixedShapeMargins();
    if (LoadingControls)
        return;
    RefreshForSettings();
}

void WindowCropping::ShowFixedShapeMargins()
{
    const int mode = CropModeRow();
    const auto item = EditedItem();
    const auto filter = EditedFilter();
    if ((mode != 2 && mode != 3) || !item || !filter)
        return;
    // The shape and pixels the controls show (the record's own once loaded).
    FilterObject shown = *filter;
    shown.CropMode = mode;
    shown.CropSquareType = SquarePixels() ? 0 : 1;
    const std::optional<CropPassOutcome> outcome = CropOutcomeOf(*item, shown);
    if (!outcome || FieldTexts() == CropFieldTextsOf(outcome->kept))
        return;
    SetFieldTexts(CropFieldTextsOf(outcome->kept));
    PlaceFromFields();
}

void WindowCropping::RefreshForSettings()
{
    // The setting is stored (the change rule); the margins the item knew are
    // stale now.
    const auto item = EditedItem();
    if (!item || !EditedFilter())
        return;
    item->VideoCropValuesKnown = false;
    updateNewSizeLabel();
    if (ManualMode()) {
        m_detectionDelay.stop();
        m_cropPreview->Cancel();
        getMovieImage();
    } else {
        ScheduleDetection();
    }
    CanvasDisplay->update();
}

// Detection ---------------------------------------------------------------

void WindowCropping::SetDetectionStarter(DetectionStarter starter)
{
    m_startDetection = std::move(starter);
}

void WindowCropping::ScheduleDetection()
{
    // A burst of changes (a slider dragged) gives one run, of the last.
    m_detectionDelay.start(detectionDelayMs);
}

void WindowCropping::RunDetection()
{
    const auto item = EditedItem();
    const auto filter = EditedFilter();
    // One run at a time for the record: the one going gives the margins.
    if (!item || !filter || ManualMode() || Detecting())
        return;
    item->VideoCropValuesKnown = false;
    bool started = false;
    if (m_startDetection) {
        started = m_startDetection(item, filter);
    } else {
        auto *detection = new CropSizeDetection(this);
        connect(detection, &CropSizeDetection::Finished, this, [this, detection](const CropDetectionResult &result) {
            detection->deleteLater();
            DetectionFinished(result);
        });
        started = detection->Begin(item, filter) == CropSizeDetection::Start::Started;
        if (!started)
            delete detection;
    }
    if (!started) {
        m_note = QStringLiteral("The crop size could not be detected: no source to measure.");
        CanvasDisplay->update();
        return;
    }
    m_detectingFilter = filter;
    ApplyModeStates();
}

void WindowCropping::DetectionFinished(const CropDetectionResult &result)
{
    if (result.filter && result.filter == m_detectingFilter.lock())
        m_detectingFilter.reset();
    ApplyModeStates();
    // The result went into the record it was started for; this window shows
    // it only while that record is the one edited.
    if (!result.filter || result.filter != EditedFilter())
        return;
    switch (result.status) {
    case CropDetectionStatus::Found:
        {
            LoadingControlsGuard loading;
            m_table->Load(*result.filter);
        }
        m_note.clear();
        PlaceFromFields();
        if (isVisible())
            createCropPreview();
        break;
    case CropDetectionStatus::Failed:
    case CropDetectionStatus::TimedOut:
        m_note = QStringLiteral("The crop size could not be detected; the margins stay. ") + result.message;
        break;
    case CropDetectionStatus::Cancelled: break;
    }
    CanvasDisplay->update();
}

// The rendered crop -------------------------------------------------------

void WindowCropping::createCropPreview()
{
    const auto item = EditedItem();
    const auto filter = EditedFilter();
    if (!item || !filter || ManualMode())
        return;
    CropPreviewSettings settings;
    settings.squarePixelRow = filter->CropSquareType;
    settings.cropModeRow = filter->CropMode;
    settings.top = QString::number(filter->CropTop);
    settings.bottom = QString::number(filter->CropBottom);
    settings.left = QString::number(filter->CropLeft);
    settings.right = QString::number(filter->CropRight);
    settings.videoResolution = item->VideoResolution;
    settings.videoSARDAR = item->VideoSARDAR;
    // As tall as the grabbed frame is shown, at the strip's moment.
    settings.targetHeight = m_state.HasFrame() ? m_state.Geometry().shown().height() : CanvasDisplay->height();
    settings.seekSeconds = CropFrameSeconds(*item, m_state.StripStart());
    m_cropPreviewItem = item;
    m_cropPreview->Request(item->sourcePath, settings);
}

void WindowCropping::CropPreviewFinished(const QImage &picture)
{
    const auto item = m_cropPreviewItem.lock();
    if (!item || item != LoadedItem() || ManualMode())
        return;
    if (picture.isNull()) {
        m_note = QStringLiteral("No crop preview could be made.");
        CanvasDisplay->update();
        return;
    }
    // Only shown: fitted inside the canvas, centred; the rectangle keeps the
    // grabbed frame's scale.
    const QSize canvas = CanvasDisplay->size();
    m_movie = picture.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_state.SetPictureAt(QPoint((canvas.width() - m_movie.width()) / 2, (canvas.height() - m_movie.height()) / 2));
    CanvasDisplay->update();
    emit CropPreviewShown();
}

// The margin fields -------------------------------------------------------

CropFieldTexts WindowCropping::FieldTexts() const
{
    return {Get<QLineEdit>(C::Convert_FilterCropLeft)->text(), Get<QLineEdit>(C::Convert_FilterCropRight)->text(),
            Get<QLineEdit>(C::Convert_FilterCropTop)->text(), Get<QLineEdit>(C::Convert_FilterCropBottom)->text()};
}

void WindowCropping::SetFieldTexts(const CropFieldTexts &texts)
{
    // All four texts first, then each stored as its change would store it:
    // a margin is checked against the opposite one that goes with it, not
    // against the one it replaces.
    const std::pair<C, const QString *> fields[] = {{C::Convert_FilterCropLeft, &texts.left},
                                                    {C::Convert_FilterCropRight, &texts.right},
                                                    {C::Convert_FilterCropTop, &texts.top},
                                                    {C::Convert_FilterCropBottom, &texts.bottom}};
    for (const auto &[field, text] : fields) {
        auto *edit = Get<QLineEdit>(field);
        const QSignalBlocker blocker(edit);
        edit->setText(*text);
    }
    for (const auto &[field, text] : fields)
        m_table->RunChange(field);
}

QSize WindowCropping::SourceSize() const
{
    if (m_state.HasFrame())
        return m_state.Geometry().source();
    const auto item = LoadedItem();
    return item ? CropFrameOf(item->VideoResolution, item->VideoSARDAR, SquarePixels()) : QSize();
}

void WindowCropping::StoreMargin(C field)
{
    auto *edit = Get<QLineEdit>(field);
    const QSize source = SourceSize();
    const bool across = field == C::Convert_FilterCropLeft || field == C::Convert_FilterCropRight;
    const auto filter = EditedFilter();
    // The opposite margin as its field shows it (as the record keeps it when
    // the field holds no margin).
    const CropMarginValue shownOpposite = CropMarginFromText(Get<QLineEdit>(OppositeOf(field))->text());
    const int opposite = shownOpposite.Valid() ? shownOpposite.value : filter ? (*filter).*MarginOf(OppositeOf(field)) : 0;
    // A value that is no margin is shown so and not stored.
    const CropMarginValue value = CheckCropMarginField(*edit, across ? source.width() : source.height(), opposite);
    if (LoadingControls || !filter || !value.Valid())
        return;
    (*filter).*MarginOf(field) = value.value;
}

void WindowCropping::Convert_FilterCropTop_TextChanged()
{
    StoreMargin(C::Convert_FilterCropTop);
}

void WindowCropping::Convert_FilterCropBottom_TextChanged()
{
    StoreMargin(C::Convert_FilterCropBottom);
}

void WindowCropping::Convert_FilterCropLeft_TextChanged()
{
    StoreMargin(C::Convert_FilterCropLeft);
}

void WindowCropping::Convert_FilterCropRight_TextChanged()
{
    StoreMargin(C::Convert_FilterCropRight);
}

void WindowCropping::TypedEdge(C field)
{
    if (!EditedFilter() || !m_state.HasFrame())
        return;
    // Only that edge moves; the canvas shows exactly the stored crop.
    m_state.Geometry().typedEdge(EdgeOf(field), Get<QLineEdit>(field)->text());
    updateNewSizeLabel();
    CanvasDisplay->update();
}

bool WindowCropping::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        for (const C field : kMarginFields)
            if (watched == Control(field))
                TypedEdge(field);
    }
    return HidingWindow::eventFilter(watched, event);
}

void WindowCropping::PopupMenu4_Change()
{
    auto *popup = Get<QComboBox>(C::PopupMenu4);
    const int row = popup->currentIndex();
    if (LoadingControls || row <= 0)
        return;
    if (EditedFilter()) {
        if (const std::optional<CropFieldTexts> texts = CropGeometry::preset(row, SourceSize(), FieldTexts())) {
            SetFieldTexts(*texts);
            PlaceFromFields();
            CanvasDisplay->update();
        }
    }
    // Back to "Choose Aspect Ratio...", so that the same preset can be
    // chosen again.
    const QSignalBlocker blocker(popup);
    popup->setCurrentIndex(0);
}

void WindowCropping::Raster_Change()
{
    CanvasDisplay->update();
}

// Preview, close, resize, activation --------------------------------------

bool WindowCropping::PipePlayerChosen() const
{
    return PreviewPlayerForRow(Prefs().PrefPreviewPlayer) == QStringLiteral("FFmpeg-Pipe");
}

void WindowCropping::ShowPreviewIdle()
{
    ButtonPreview->setText(QStringLiteral("Preview"));
}

void WindowCropping::ButtonPreview_Action()
{
    if (m_preview->IsRunning()) {
        // Stop ends the preview this window started, whichever item is
        // selected now.
        m_preview->Stop();
        ShowPreviewIdle();
        return;
    }
    const auto item = EditedItem();
    if (!item) {
        ShowMessage(QStringLiteral("No batch file selected to preview"), QStringLiteral("Please select a batchfile."));
        return;
    }
    if (ItemHasOtherJob(*item)) {
        ShowMessage(QStringLiteral("The selected batch file is being converted."),
                    QStringLiteral("Preview it when its conversion has ended."));
        return;
    }
    // A preview of the item another window started (the preview window's)
    // ends through its own job, and this press starts nothing: the next one
    // plays this window's preview.
    if (StopItemPreview(*item)) {
        ShowPreviewIdle();
        return;
    }
    PreviewRequest request;
    request.cropping.running = true;
    request.cropping.handlePosition = m_state.StripStart();
    if (!m_preview->Start(item, request)) {
        ShowMessage(QStringLiteral("The preview could not be started."),
                    QStringLiteral("Check the item's settings and the preview player in the preferences."));
        ShowPreviewIdle();
        return;
    }
    ButtonPreview->setText(QStringLiteral("Stop"));
}

void WindowCropping::RestartPreviewIfPlaying()
{
    const auto item = EditedItem();
    if (!item || !m_preview->IsRunning() || m_preview->Item() != item || !PipePlayerChosen())
        return;
    PreviewRequest request;
    request.cropping.running = true;
    request.cropping.handlePosition = m_state.StripStart();
    m_preview->Restart(item, request);
}

void WindowCropping::closeEvent(QCloseEvent *event)
{
    // Hidden, not closed; the preview this window started ends with it.
    unsetCursor();
    m_detectionDelay.stop();
    m_cropPreview->Cancel();
    if (m_preview->IsRunning())
        m_preview->Stop();
    ShowPreviewIdle();
    HidingWindow::closeEvent(event);
}

void WindowCropping::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    HidingWindow::changeEvent(event);
}

void WindowCropping::Event_Activate()
{
    // The button plays through the pipe player only.
    ButtonPreview->setVisible(PipePlayerChosen() || m_preview->IsRunning());
    ButtonPreview->setEnabled(true);
    // The preferences' "WM Player" has no player on this system.
    const QStringList players = PrefPreviewPlayerRows();
    const int row = Prefs().PrefPreviewPlayer;
    const bool windowsPlayer = row >= 0 && row < players.size() && players[row] == QStringLiteral("WM Player");
    ButtonPreview->setToolTip(windowsPlayer ? QStringLiteral("Windows Media Player is not available on this system: "
                                                             "the preview plays in the FFmpeg pipe player.")
                                            : QString());
}

void WindowCropping::resizeEvent(QResizeEvent *event)
{
    HidingWindow::resizeEvent(event);
    if (!m_state.HasFrame() || m_original.isNull())
        return;
    // While the size is dragged only the picture is shown, scaled from the
    // full frame; the rest is rebuilt when the dragging has ended.
    m_state.SetResizing(true);
    const QRect place = CanvasPlace(m_original.size());
    if (!place.isEmpty()) {
        m_movie = m_original.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_layout->setCurrentGeometry(CanvasDisplay, place);
        // The strip keeps its place under the middle of the canvas's area
        // (20 at the design's size).
        const int stripLeft = qMax(0, 20 + place.center().x() - (8 + 713 / 2));
        m_layout->setCurrentGeometry(SliderTimeCropping, QRect(stripLeft, SliderTimeCropping->y(),
                                                               SliderTimeCropping->width(), SliderTimeCropping->height()));
    }
    CanvasDisplay->update();
    m_resizeEnd.start();
}

void WindowCropping::Event_Resized()
{
    m_state.SetResizing(false);
    if (!isVisible() || m_original.isNull())
        return;
    LayOutFrame(m_original);
}
