/*
 * Runs a small window that stays on top and previews the batch item being edited. Loading an item
 * resets the time bar; a changed start asks the frame renderer for a still, which is accepted
 * later only if its item is still loaded. The Preview button gathers the bar's range and the mute
 * choice into a request for OwnedPreview, whose Started and Ended signals swap the Preview and
 * Stop buttons. Closing the window stops the preview it started.
 */
#include "tools/preview/WindowPreview.h"

#include "command/AssemblyRequest.h"
#include "command/PreviewCommandLine.h"
#include "engine/MainEngine.h"
#include "engine/OwnedPreview.h"
#include "engine/TrimFrames.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/SingleWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

using C = PreviewControl;
using Row = ControlRow<>;

constexpr int WindowWidth = 600;
constexpr int WindowHeight = 153;

} // namespace

WindowPreview::WindowPreview(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::CustomizeWindowHint)
    , m_preview(std::make_unique<OwnedPreview>())
{
    setObjectName(QStringLiteral("WindowPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setFixedSize(WindowWidth, WindowHeight);
    QPalette p = palette();
    // The window colour is forced to plain white or near black, whichever is closer to the current
    // theme.
    p.setColor(QPalette::Window, p.color(QPalette::Window).lightness() >= 128 ? QColor(Qt::white) : QColor(0x11, 0x11, 0x11));
    setPalette(p);
    setAutoFillBackground(true);

    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, WindowHeight));
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    const Row rows[] = {
        {.name = C::CheckBoxMuteAudio, .kind = ControlKind::CheckBox, .at = {12, 118, 160, 20},
         .caption = "Mute Audio (Faster)", .assign = &AssignControl<&WindowPreview::CheckBoxMuteAudio>},
        {.name = C::PushButton2, .kind = ControlKind::PushButton, .at = {510, 117, 80, 26}, .caption = "Stop",
         .assign = &AssignControl<&WindowPreview::PushButton2>},
        {.name = C::TimeSlidePreview, .kind = ControlKind::Custom, .at = {0, 0, 600, 110},
         .make = &MakeControl<TimeSlidePreview>, .assign = &AssignControl<&WindowPreview::TimeSlidePreview1>},
        {.name = C::CheckBoxRealTime, .kind = ControlKind::CheckBox, .at = {184, 118, 129, 20},
         .caption = "Scrub Mode", .assign = &AssignControl<&WindowPreview::CheckBoxRealTime>},
        {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {510, 117, 80, 26},
         .caption = "Preview", .assign = &AssignControl<&WindowPreview::PushButton1>},
    };
    m_table->Create(rows);
    CheckBoxMuteAudio->setChecked(true);
    // Both buttons occupy the same rectangle at 510, 117, so exactly one of them may be visible;
    // ShowIdle and the Started handler keep that.
    PushButton2->hide();
    TimeSlidePreview1->SetHost(this);
    connect(PushButton1, &QPushButton::clicked, this, &WindowPreview::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &WindowPreview::PushButton2_Action);
    // If a preview is already running again when the end of the previous one is reported, the Stop
    // button stays.
    connect(m_preview.get(), &OwnedPreview::Ended, this, [this] {
        if (!m_preview->IsRunning())
            ShowIdle();
    });
    connect(m_preview.get(), &OwnedPreview::Started, this, [this] {
        PushButton1->hide();
        PushButton2->show();
    });

    m_stills.debounceMs = 40;
    connect(&m_stills, &FrameRenderer::Finished, this, &WindowPreview::StillFinished);
    connect(&Notifier(), &BatchNotifier::RowChanged, this, &WindowPreview::RowChanged);
    FollowBatch(this);
    KeepPlaceIn(&Prefs().PreviewWindowTop, &Prefs().PreviewWindowLeft);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // PreviewWindowPlaced is set on the first close; until then the window is centred on the
        // primary screen.
        if (Prefs().PreviewWindowPlaced)
            PlaceAt(Prefs().PreviewWindowTop, Prefs().PreviewWindowLeft, area);
        else
            PlaceAt(area.center().y() - WindowHeight / 2, area.center().x() - WindowWidth / 2, area);
    }
    hide();
}

WindowPreview::~WindowPreview() = default;

void WindowPreview::PlaceAt(int top, int left, const QRect &available)
{
    // A top of 0 or less is replaced by 50 before the limits are applied.
    if (top <= 0)
        top = 50;
    if (available.isValid()) {
        const int lastLeft = available.left() + available.width() - WindowWidth;
        const int lastTop = available.top() + available.height() - WindowHeight;
        // Keeps the whole window inside the area: with 1920 x 1040 at 0, 0 the last left is 1320
        // and the last top 887, so a stored left of 1500 becomes 1320. In an area smaller than the
        // window the inner qMax keeps the upper limit from falling below the lower one, which
        // qBound requires.
        left = qBound(available.left(), left, qMax(available.left(), lastLeft));
        top = qBound(available.top(), top, qMax(available.top(), lastTop));
    }
    move(left, top);
}

void WindowPreview::Fill(batchObject &item, int)
{
    // The bar for the item; the still of another item goes.
    m_stills.Cancel();
    m_still = QImage();
    TimeSlidePreview1->Initialise(item.PlayTime);
}

void WindowPreview::Empty()
{
    m_stills.Cancel();
    m_still = QImage();
    TimeSlidePreview1->Initialise(QString());
}

void WindowPreview::StartTimeChanged(bool dragging)
{
    // During a drag stills are asked for only in Scrub Mode; the call on release always asks for
    // one.
    if (dragging && !CheckBoxRealTime->isChecked())
        return;
    PreviewUpdate();
}

void WindowPreview::PreviewUpdate()
{
    const auto item = EditedItem();
    if (!item || FFmpegExecutable.isEmpty())
        return;
    // Remembered so that StillFinished can drop a still whose item has been replaced or removed in
    // the meantime.
    m_stillItem = item;
    m_stills.Request(PreviewStillRequest(*item, TimeSlidePreview1->StartSeconds()));
}

void WindowPreview::StillFinished(const FrameResult &result)
{
    const auto item = m_stillItem.lock();
    if (!item || item != LoadedItem())
        return;
    // A failed grab clears the picture, so a still from another position is not left on the bar.
    m_still = result.Succeeded() ? result.picture : QImage();
    TimeSlidePreview1->SliderCanvas()->update();
}

void WindowPreview::PushButton1_Action()
{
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
    // A preview another window started ends through its own job first.
    if (StopItemPreview(*item)) {
        ShowIdle();
        return;
    }
    PreviewRequest request;
    TimeSlidePreview1->FillRequest(request);
    request.muteAudio = CheckBoxMuteAudio->isChecked();
    // On success the buttons are left alone here; the Started signal swaps them.
    if (!m_preview->Start(item, request)) {
        ShowMessage(QStringLiteral("The preview could not be started."),
                    QStringLiteral("Check the item's settings and the preview player in the preferences."));
        ShowIdle();
    }
}

void WindowPreview::PushButton2_Action()
{
    m_preview->Stop();
    ShowIdle();
}

void WindowPreview::ShowIdle()
{
    PushButton2->hide();
    PushButton1->show();
}

// Also false while a different player shows a preview, so it tells whether a restart is possible,
// not whether something needs stopping.
bool WindowPreview::PreviewRunning() const
{
    // Only the pipe player restarts from a new start.
    return m_preview->IsRunning()
           && SameText(PreviewPlayerForRow(Prefs().PrefPreviewPlayer), QStringLiteral("FFmpeg-Pipe"));
}

void WindowPreview::RestartPreview()
{
    const auto item = EditedItem();
    // A restart is only for the item already being previewed; after a change of selection the
    // running preview is left as it is.
    if (!item || m_preview->Item() != item)
        return;
    PreviewRequest request;
    TimeSlidePreview1->FillRequest(request);
    request.muteAudio = CheckBoxMuteAudio->isChecked();
    m_preview->Restart(item, request);
}

void WindowPreview::closeEvent(QCloseEvent *event)
{
    // Stopped before the window goes, since its Stop button goes with it.
    m_preview->Stop();
    ShowIdle();
    Prefs().PreviewWindowPlaced = true;
    HidingWindow::closeEvent(event);
}

void WindowPreview::RowChanged(int row)
{
    const auto item = LoadedItem();
    // The row number is resolved to its item and compared by identity, so changes to other rows
    // cause no repaint.
    if (item && BatchItemAt(row) == item)
        TimeSlidePreview1->SliderCanvas()->update();
}

WindowPreview &WindowPreviewInstance()
{
    return WindowInstanceOf<WindowPreview>();
}

WindowPreview *ExistingWindowPreview()
{
    return OpenWindowOf<WindowPreview>();
}
