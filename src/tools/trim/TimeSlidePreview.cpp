/*
 * Lays out a fixed set of controls and keeps three views of one start time in step: the whole
 * seconds in m_range, the time fields, and the marker's pixel position in m_startPunt. Edits in a
 * field or on the arrows run through updateSlider, which reads the fields into the range, writes
 * the range back through ShowStart, repaints and tells the host. A mouse drag goes the other way,
 * from pixel to time in the range and from there to the fields. Initialise has to run before the
 * marker can be dragged, because it gives the range its duration and width. The host may be null,
 * so it is checked wherever it is used.
 */
#include "tools/trim/TimeSlidePreview.h"

#include "command/AssemblyRequest.h"
#include "model/batchObject.h"
#include "tools/trim/BarCanvas.h"
#include "tools/trim/TimeSlide.h"
#include "ui/controls/TimeSelector.h"
#include "ui/controls/UpDownArrows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

using C = TrimControl;
using Row = ControlRow<>;


} // namespace

TimeSlidePreview::TimeSlidePreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeSlidePreview"));
    m_layout = std::make_unique<DesignLayout>(this, QSize(600, 119));
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    // Negative coordinates park TextFieldBug and TextFieldStopTime above the visible area: the
    // first, 22 high at y -69, ends at -47. They stay real controls, so one can take the focus and
    // the other can carry a time.
    const Row rows[] = {
        {.name = C::TextFieldLength, .kind = ControlKind::Label, .at = {285, 80, 40, 20}, .caption = "02",
         .assign = &AssignControl<&TimeSlidePreview::m_length>},
        {.name = C::SliderCanvas, .kind = ControlKind::Custom, .at = {1, 4, 596, 60},
         .make = &MakeControl<BarCanvas>, .assign = &AssignControl<&TimeSlidePreview::m_canvas>},
        {.name = C::TextFieldBug, .kind = ControlKind::LineEdit, .at = {1, -69, 24, 22},
         .assign = &AssignControl<&TimeSlidePreview::m_bug>},
        {.name = C::UpDownArrows3, .kind = ControlKind::Custom, .at = {322, 79, 13, 23},
         .make = &MakeControl<UpDownArrows>, .assign = &AssignControl<&TimeSlidePreview::m_arrows>},
        {.name = C::Label3, .kind = ControlKind::Label, .at = {195, 80, 92, 20}, .caption = "Preview Time",
         .assign = &AssignControl<&TimeSlidePreview::m_label3>},
        {.name = C::TextFieldStopTime, .kind = ControlKind::Custom, .at = {-152, -69, 151, 33},
         .make = &MakeControl<TimeSelector>, .assign = &AssignControl<&TimeSlidePreview::m_stop>},
        {.name = C::TextFieldStartTime, .kind = ControlKind::Custom, .at = {20, 75, 153, 31},
         .make = &MakeControl<TimeSelector>, .assign = &AssignControl<&TimeSlidePreview::m_start>},
    };
    // Create fills the member pointers through each row's assign entry, so the lines that use them
    // must come after it.
    m_table->Create(rows);

    m_length->setFont(BarFont({QStringLiteral("Tahoma")}, 14));
    m_length->setAlignment(Qt::AlignCenter);
    m_length->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label3->setTextInteractionFlags(Qt::NoTextInteraction);
    for (TimeSelector *field : {m_start, m_stop}) {
        field->setSelectedBox(0);
        field->setFocusPolicy(Qt::NoFocus);
    }
    m_canvas->setAttribute(Qt::WA_OpaquePaintEvent);

    m_canvas->Paint = [this](QPainter &p) { SliderCanvas_Paint(p); };
    m_canvas->MouseDown = [this](QPointF at) { SliderCanvas_MouseDown(at.x()); };
    m_canvas->MouseDrag = [this](QPointF at) { SliderCanvas_MouseDrag(at.x()); };
    m_canvas->MouseUp = [this](QPointF at) { SliderCanvas_MouseUp(at.x()); };
    m_canvas->MouseMove = [this](QPointF at) { SliderCanvas_MouseMove(at.x()); };
    connect(m_arrows, &UpDownArrows::Up, this, &TimeSlidePreview::UpDownArrows3_Up);
    connect(m_arrows, &UpDownArrows::Down, this, &TimeSlidePreview::UpDownArrows3_Down);
    connect(m_stop, &TimeSelector::Changed, this, &TimeSlidePreview::TextFieldStopTime_Changed);
    connect(m_start, &TimeSelector::Changed, this, &TimeSlidePreview::TextFieldStartTime_Changed);
}

TimeSlidePreview::~TimeSlidePreview() = default;

void TimeSlidePreview::Initialise(const QString &playTime)
{
    // The width is taken only here, so the scale between pixels and time stays as it is until the
    // next set-up. A canvas at its designed width of 596 passes 591.
    m_range.SetUp(TimeRange::SecondsOfText(playTime), m_canvas->width() - 5);
    m_start->Frames()->hide();
    m_start->UpDownArrows1()->move(105, m_start->UpDownArrows1()->y());
    // A drag still in progress belongs to the former item; dropping it keeps further pointer
    // movement from shifting the new item's marker.
    m_isDraggingStart = false;
    // The fields must show the new range before updateSlider runs, since that reads them back into
    // m_range; in the other order the former item's times would be taken over.
    ShowStart();
    updateSlider();
    m_bug->setFocus();
}

// Writes the range to both fields and both marker positions. The limits are opened first, because
// they still belong to the former range: after a 30-second item the stop field's maximum is 30,
// which would stand in the way of a 90-second one. The narrow limits follow once the values are
// in.
void TimeSlidePreview::ShowStart()
{
    m_start->setMinDate(0);
    m_start->setMaxDate(TimeSelector::NoUpperLimit);
    m_stop->setMinDate(0);
    m_stop->setMaxDate(TimeSelector::NoUpperLimit);
    m_start->setCurDate(m_range.Start());
    m_stop->setCurDate(m_range.Stop());
    // The start within the item, the stop (out of sight) the duration.
    m_start->setMaxDate(m_range.Stop());
    m_stop->setMinDate(m_range.Start());
    m_stop->setMaxDate(m_range.Duration());
    ShowTwoDigits(m_start);
    // This overwrites any position the marker had, which is why the drag handler saves and
    // restores its own.
    m_startPunt = m_range.StartPosition();
    m_stopPunt = m_range.StopPosition();
}

// ShowStart runs after SetRange so that the fields show the range as it was accepted. The host is
// told on each call, also when only the preview length changed or a set-up ran.
void TimeSlidePreview::updateSlider()
{
    m_range.SetRange(m_start->curDate(), m_stop->curDate());
    ShowStart();
    m_canvas->update();
    if (m_host)
        m_host->StartTimeChanged(false);
}

void TimeSlidePreview::FillRequest(PreviewRequest &request) const
{
    // Splits the seconds into clock parts: 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    const qint64 t = m_range.Start();
    request.startHours = int(t / 3600);
    request.startMinutes = int(t / 60 % 60);
    request.startSeconds = int(t % 60);
    request.lengthText = m_length->text();
}

void TimeSlidePreview::SliderCanvas_Paint(QPainter &p)
{
    // The shared pointer keeps the item alive until its strip has been painted.
    const auto item = m_host ? m_host->BarItem() : nullptr;
    if (!item)
        return;
    PaintMarkerBar(p, item->sliderImages, m_canvas->size(), m_startPunt, ShadedMarkerBarLook(600, 220));
    const QImage still = m_host->StillFrame();
    // The still starts 4 pixels right of the marker's position, so a marker at 100 puts it at 104.
    if (!still.isNull())
        p.drawImage(QPointF(m_startPunt + 4, 0), still);
}

void TimeSlidePreview::SliderCanvas_MouseDown(double x)
{
    // Only a press on the marker starts a drag; a press elsewhere leaves the start alone, though
    // its release can still restart the preview.
    if (m_host && m_host->BarItem() && m_range.Usable() && StartMarkerAt(x, m_startPunt))
        m_isDraggingStart = true;
}

void TimeSlidePreview::SliderCanvas_MouseDrag(double x)
{
    // The item is checked again on each move, because the host may have lost it since the press.
    if (!m_isDraggingStart || !m_host || !m_host->BarItem())
        return;
    // Only a marker that moved takes the time under it (its place is its
    // time's, and the time of that place can lie a hair below it).
    const double to = DraggedMarker(x, m_stopPunt);
    if (to == m_startPunt) {
        m_canvas->repaint();
        return;
    }
    // The marker takes the pixel position even when the whole second under it stays the same; the
    // fields and the host follow only when the second changes.
    m_startPunt = to;
    const qint64 t = m_range.TimeAt(m_startPunt);
    if (t != m_range.Start()) {
        m_range.SetStart(t);
        // ShowStart puts the marker on the exact place of the whole second, which would make it
        // jump under the pointer.
        const double held = m_startPunt;
        ShowStart();
        m_startPunt = held; // the marker follows the pointer until the release
        m_host->StartTimeChanged(true);
    }
    m_canvas->repaint();
}

void TimeSlidePreview::SliderCanvas_MouseUp(double)
{
    const bool dragged = m_isDraggingStart;
    // Cleared before the check below, so a release without an item also ends the drag.
    m_isDraggingStart = false;
    m_canvas->setCursor(Qt::ArrowCursor);
    if (!m_host || !m_host->BarItem())
        return;
    if (dragged) {
        // Ends the free movement of the drag: the marker settles on the place of the whole second
        // kept in the range.
        m_startPunt = m_range.StartPosition();
        m_canvas->update();
        m_host->StartTimeChanged(false);
    }
    // Any click on the bar restarts the host's running preview from the start.
    if (m_host->PreviewRunning())
        m_host->RestartPreview();
}

void TimeSlidePreview::SliderCanvas_MouseMove(double x)
{
    const Qt::CursorShape wanted = m_range.Usable() && StartMarkerAt(x, m_startPunt) ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (m_canvas->cursor().shape() != wanted)
        m_canvas->setCursor(wanted);
}

void TimeSlidePreview::UpDownArrows3_Up()
{
    // The text changes before updateSlider, because the host may read the length, for instance
    // through FillRequest, as soon as it is told.
    m_length->setText(PreviewLengthUp(m_length->text()));
    updateSlider();
}

void TimeSlidePreview::UpDownArrows3_Down()
{
    m_length->setText(PreviewLengthDown(m_length->text()));
    updateSlider();
}

void TimeSlidePreview::TextFieldStartTime_Changed()
{
    updateSlider();
}

void TimeSlidePreview::TextFieldStopTime_Changed()
{
    updateSlider();
}
