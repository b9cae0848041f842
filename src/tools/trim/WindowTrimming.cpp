/*
 * Shows one frame of the loaded item above its range bar and passes the item's times to that bar.
 * Loading an item runs Fill, which clears the old frame and sets up the bar from the stored texts;
 * Empty does the same clearing when there is no item. previewTrim sends a request to m_frames, and
 * the answer comes back later in FrameFinished, which keeps either a picture or a note for
 * PreviewBeeld_Paint. Since the loaded item can change in between, m_frameItem remembers whom the
 * last request was for.
 */
#include "tools/trim/WindowTrimming.h"

#include "engine/SliderImages.h"
#include "engine/TrimFrames.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/TimeRange.h"
#include "model/batchObject.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/TimeSelector.h"
#include "ui/controls/SingleWindow.h"
#include "ui/controls/ScreenFit.h"

#include <QCheckBox>
#include <QPainter>

namespace {

using C = TrimControl;
using Row = ControlRow<>;

// The window's fixed size and the layout's design size both come from these two values, so the row
// coordinates below are meant for an 810 by 590 area.
constexpr int WindowWidth = 810;
constexpr int WindowHeight = 590;

} // namespace

WindowTrimming::WindowTrimming(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowTrimming"));
    setWindowTitle(QStringLiteral("Video Trimming"));
    setFixedSize(WindowWidth, WindowHeight);
    // Lightness runs from 0 to 255, so only a palette in the lighter half gets a white background;
    // a dark one keeps its own colour.
    if (palette().color(QPalette::Window).lightness() >= 128) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }

    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, WindowHeight));
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    const Row rows[] = {
        {.name = C::CheckBoxLiveUpdate, .kind = ControlKind::CheckBox, .at = {5, 557, 280, 20},
         .anchor = Anchor::BottomLeft, .caption = "Scrub Mode",
         .assign = &AssignControl<&WindowTrimming::CheckBoxLiveUpdate>},
        {.name = C::PreviewBeeld, .kind = ControlKind::Custom, .at = {5, 0, 800, 430},
         .make = &MakeControl<BarCanvas>, .assign = &AssignControl<&WindowTrimming::PreviewBeeld>},
        {.name = C::TimeSlide1, .kind = ControlKind::Custom, .at = {5, 435, 800, 110},
         .make = &MakeControl<TimeSlide>, .assign = &AssignControl<&WindowTrimming::TimeSlide1>},
    };
    m_table->Create(rows);
    // Needs the pointer that Create has just filled.
    TimeSlide1->SetHost(this);
    PreviewBeeld->Paint = [this](QPainter &p) { PreviewBeeld_Paint(p); };

    m_frames.debounceMs = 60; // a drag in Scrub Mode gives one run of the newest time
    connect(&m_frames, &FrameRenderer::Finished, this, &WindowTrimming::FrameFinished);
    connect(&Notifier(), &BatchNotifier::RowChanged, this, &WindowTrimming::RowChanged);
    FollowBatch(this);

    CentreOnPrimaryScreen(*this, QSize(WindowWidth, WindowHeight));
    hide();
}

WindowTrimming::~WindowTrimming() = default;

// Rounds the rate to whole frames and takes one off, as frame numbers start at 0: 29.97 gives
// (2997 + 50) / 100 = 30.47, cut to 30, so 29.
int WindowTrimming::MaxFPSFor(const QString &videoFPS)
{
    const double fps = Val(videoFPS);
    // Written as a negated comparison so that a NaN takes this way out too, along with zero and
    // rates below 1.
    if (!(fps >= 1))
        return 99;
    return CutToInt((fps * 100 + 50) / 100) - 1;
}

bool WindowTrimming::LiveUpdate() const
{
    return CheckBoxLiveUpdate->isChecked();
}

void WindowTrimming::Fill(batchObject &item, int)
{
    // The range as stored; nothing is written (a trimming without a stored
    // stop shows the whole duration).
    m_beeld = QImage();
    m_note.clear();
    // Drops a request still pending for the former item, so its frame does not land on the new
    // one.
    m_frames.Cancel();
    TimeSlide1->SetMaxFPS(MaxFPSFor(item.VideoFPS));
    const qint64 duration = TimeRange::SecondsOfText(item.PlayTime);
    const qint64 stop = item.EncodeTrimmingStop.isEmpty() ? duration : TimeRange::SecondsOfText(item.EncodeTrimmingStop);
    // 0 stands for the start side, so previewTrim renders the start frame until the other handle
    // is used.
    TimeSlide1->LeftOrRight = 0;
    TimeSlide1->setTimers(duration, TimeRange::SecondsOfText(item.EncodeTrimmingStart), stop,
                          CutToInt(Val(item.EncodeTrimmingStartFrame)), CutToInt(Val(item.EncodeTrimmingStopFrame)));
    PreviewBeeld->update();
}

void WindowTrimming::Empty()
{
    m_beeld = QImage();
    m_note.clear();
    m_frames.Cancel();
    TimeSlide1->Clear();
    PreviewBeeld->update();
}

void WindowTrimming::SetUpWholeDuration()
{
    const auto item = EditedItem();
    if (!item)
        return;
    TimeSlide1->SetMaxFPS(MaxFPSFor(item->VideoFPS));
    TimeSlide1->Initialise(item->PlayTime);
}

// Start, stop and side come from the caller, while the two frame numbers are still read from the
// item's stored texts.
void WindowTrimming::SetUpStoredRange(qint64 start, qint64 stop, int leftOrRight)
{
    const auto item = EditedItem();
    if (!item)
        return;
    TimeSlide1->SetMaxFPS(MaxFPSFor(item->VideoFPS));
    TimeSlide1->LeftOrRight = leftOrRight;
    TimeSlide1->setTimers(TimeRange::SecondsOfText(item->PlayTime), start, stop,
                          CutToInt(Val(item->EncodeTrimmingStartFrame)), CutToInt(Val(item->EncodeTrimmingStopFrame)));
}

void WindowTrimming::previewTrim()
{
    const auto item = EditedItem();
    if (!item)
        return;
    if (FFmpegExecutable.isEmpty()) {
        m_beeld = QImage();
        m_note = QStringLiteral("No frame: FFmpeg is not set up.");
        PreviewBeeld->update();
        return;
    }
    // A weak pointer, so a pending frame does not keep a removed item alive. It is set before the
    // request so that FrameFinished can match the answer to its item.
    m_frameItem = item;
    m_frames.Request(TrimFrameRequest(*item, TimeSlide1->LeftOrRight == 0 ? TrimSide::Start : TrimSide::Stop));
}

// Drops an answer whose item is gone or is no longer the loaded one. A failure also clears the
// former picture, so the note is painted instead of an outdated frame.
void WindowTrimming::FrameFinished(const FrameResult &result)
{
    const auto item = m_frameItem.lock();
    if (!item || item != LoadedItem())
        return;
    if (result.Succeeded()) {
        m_beeld = result.picture;
        m_note.clear();
    } else {
        m_beeld = QImage();
        m_note = QStringLiteral("No frame");
    }
    PreviewBeeld->repaint();
}

void WindowTrimming::buildSliderImages()
{
    if (const auto item = EditedItem())
        BuildSliderImages(item);
}

void WindowTrimming::RowChanged(int row)
{
    // Row changes arrive for the whole batch, but only the loaded item's row repaints the strip. A
    // null item is ruled out first, so two nulls do not count as a match.
    const auto item = LoadedItem();
    if (item && BatchItemAt(row) == item)
        TimeSlide1->SliderCanvas()->update();
}

void WindowTrimming::PreviewBeeld_Paint(QPainter &p)
{
    const QRect area = PreviewBeeld->rect();
    if (m_beeld.isNull()) {
        if (!m_note.isEmpty()) {
            p.setPen(QColor(0x66, 0x66, 0x66));
            p.setFont(BarFont({QStringLiteral("Helvetica")}, 14));
            p.drawText(area, Qt::AlignCenter, m_note);
        }
        return;
    }
    // Centres the picture at its own size, without scaling: 640 by 360 in an 800 by 430 area
    // starts at (80, 35). A picture wider than the area gets a negative offset and loses the same
    // amount on both sides.
    const QPointF at(area.width() * 0.5 - m_beeld.width() * 0.5, area.height() * 0.5 - m_beeld.height() * 0.5);
    p.drawImage(at, m_beeld);
}

WindowTrimming &WindowTrimmingInstance()
{
    return WindowInstanceOf<WindowTrimming>();
}

WindowTrimming *ExistingWindowTrimming()
{
    return OpenWindowOf<WindowTrimming>();
}
