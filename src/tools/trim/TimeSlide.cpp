/*
 * Keeps a trimming's start and stop in step between two draggable handles, two time fields, a
 * length label and the item's stored texts. A drag turns pixels into whole seconds in m_range; a
 * committed field goes through updateSlider, which reads both fields back into m_range. Either way
 * ShowRange then refills the fields and handles from m_range, and StoreOnItem writes the item.
 * LeftOrRight has to be set before the host is asked for a frame, since it names the side to
 * render. The free functions paint and style bars with a single marker.
 */
#include "tools/trim/TimeSlide.h"

#include "model/TextRules.h"
#include "model/batchObject.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/TimeSelector.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace {

const QColor PlaceholderBackground(0x21, 0x21, 0x21);
const QColor PlaceholderText(0x66, 0x66, 0x66);
const QColor Shade(10, 10, 10, 204); // 20 percent transparent
const QColor HandleYellow(0xFF, 0xFF, 0x00);
const QColor Grip(250, 250, 250);

using C = TrimControl;
using Row = ControlRow<>;

} // namespace

// Splits the time by division and remainder: 3725 gives 5 seconds, 3725 / 60 % 60 = 2 minutes and
// 1 hour, shown as 01, 02 and 05. Hours are not wrapped at 24, so 100 hours show as 100.
void ShowTwoDigits(TimeSelector *field)
{
    const qint64 t = field->curDate();
    const std::pair<QLineEdit *, qint64> boxes[] = {
        {field->Seconds(), t % 60}, {field->Minutes(), t / 60 % 60}, {field->Hours(), t / 3600}};
    for (const auto &[box, value] : boxes) {
        // The text is only a new form of the same time, so the box's signals are held back and its
        // listeners do not take it for an edit.
        const QSignalBlocker quiet(box);
        box->setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    }
}

void PaintStripPlaceholder(QPainter &p, int width, int height, double textX)
{
    p.fillRect(0, 0, width, height, PlaceholderBackground);
    p.setFont(BarFont({QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica")}, 14, true));
    p.setPen(PlaceholderText);
    p.drawText(QPointF(textX, 26), QStringLiteral("Creating Preview Images.."));
}

void PaintMarkerBar(QPainter &p, const QImage &strip, QSize size, double position, const MarkerBarLook &look)
{
    const int w = size.width();
    const int h = size.height();
    if (strip.isNull()) {
        PaintStripPlaceholder(p, w, h, look.placeholderTextX);
    } else {
        if (look.background.isValid())
            p.fillRect(0, 0, w, h, look.background);
        // Only the width is scaled: a strip of 1200 pixels drawn 600 wide is halved, while its
        // rows are taken one to one from the top.
        p.drawImage(QRectF(0, 0, look.drawnWidth, h), strip, QRectF(0, 0, strip.width(), h));
    }
    if (look.shade.isValid())
        p.fillRect(0, 0, w, h, look.shade);
    // Drawn after the shade, so the marker keeps its full colour. position is its left edge: at
    // 100 it covers 100 to 105, and the grip from 101 to 104 leaves a pixel on each side.
    p.fillRect(QRectF(position, 0, 5, h), look.marker);
    p.setPen(Qt::NoPen);
    p.setBrush(look.grip);
    p.drawRoundedRect(QRectF(position + 1, 28, 3, 3), 1.5, 1.5);
}

MarkerBarLook ShadedMarkerBarLook(double drawnWidth, double placeholderTextX)
{
    return {.drawnWidth = drawnWidth,
            .shade = QColor(10, 10, 10, 153), // 40 percent transparent
            .background = Qt::black,
            .marker = QColor(0xFA, 0xFA, 0xFF),
            .grip = QColor(0x32, 0x32, 0x32),
            .placeholderTextX = placeholderTextX};
}

// Tries the caller's families in order, then two common Linux ones. When none is installed the
// default font's family stays, still with the size and weight asked for.
QFont BarFont(const QStringList &families, int pointSize, bool light)
{
    QFont font;
    const QStringList installed = QFontDatabase::families();
    QStringList wanted = families;
    wanted << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    for (const QString &family : std::as_const(wanted)) {
        if (installed.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSize(pointSize);
    if (light)
        font.setWeight(QFont::Light);
    return font;
}

TimeSlide::TimeSlide(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeSlide"));
    m_layout = std::make_unique<DesignLayout>(this, QSize(800, 135));
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    const Row rows[] = {
        {.name = C::SliderCanvas, .kind = ControlKind::Custom, .at = {0, 4, 798, 60},
         .make = &MakeControl<BarCanvas>, .assign = &AssignControl<&TimeSlide::m_canvas>},
        {.name = C::TextFieldLength, .kind = ControlKind::Label, .at = {343, 76, 110, 30}, .caption = "",
         .assign = &AssignControl<&TimeSlide::m_length>},
        {.name = C::TextFieldStartTime, .kind = ControlKind::Custom, .at = {2, 77, 154, 28},
         .make = &MakeControl<TimeSelector>, .assign = &AssignControl<&TimeSlide::m_start>},
        {.name = C::TextFieldStopTime, .kind = ControlKind::Custom, .at = {643, 77, 154, 29},
         .make = &MakeControl<TimeSelector>, .assign = &AssignControl<&TimeSlide::m_stop>},
    };
    // Create fills m_canvas, m_length, m_start and m_stop through the rows' assign entries, so it
    // must run before the lines below use them.
    m_table->Create(rows);

    m_length->setFont(BarFont({QStringLiteral("Helvetica")}, 20));
    m_length->setAlignment(Qt::AlignCenter);
    m_length->setTextInteractionFlags(Qt::NoTextInteraction);
    for (TimeSelector *field : {m_start, m_stop}) {
        field->setSelectedBox(0);
        field->setFocusPolicy(Qt::NoFocus);
    }

    m_canvas->Paint = [this](QPainter &p) { SliderCanvas_Paint(p); };
    m_canvas->MouseDown = [this](QPointF at) { SliderCanvas_MouseDown(at.x()); };
    m_canvas->MouseDrag = [this](QPointF at) { SliderCanvas_MouseDrag(at.x()); };
    m_canvas->MouseUp = [this](QPointF at) { SliderCanvas_MouseUp(at.x()); };
    m_canvas->MouseMove = [this](QPointF at) { SliderCanvas_MouseMove(at.x()); };
    m_canvas->MouseExit = [this] { SliderCanvas_MouseExit(); };
    connect(m_start, &TimeSelector::Changed, this, &TimeSlide::TextFieldStartTime_Changed);
    connect(m_stop, &TimeSelector::Changed, this, &TimeSlide::TextFieldStopTime_Changed);
}

TimeSlide::~TimeSlide() = default;

std::shared_ptr<batchObject> TimeSlide::BarItem() const
{
    return m_host ? m_host->BarItem() : nullptr;
}

void TimeSlide::SetMaxFPS(int maxFPS)
{
    m_start->setMaxFPS(maxFPS);
    m_stop->setMaxFPS(maxFPS);
}

void TimeSlide::Initialise(const QString &playTime)
{
    // The range ends at the x of the canvas's last pixel: a canvas 798 pixels wide gives 797.
    m_range.SetUp(TimeRange::SecondsOfText(playTime), m_canvas->width() - 1);
    m_start->Frames()->setText(QStringLiteral("00"));
    m_start->setFrame(0);
    LeftOrRight = 0;
    // updateSlider reads the times back from the fields, so they must show the new range first;
    // otherwise it would take over the old times.
    ShowRange();
    m_canvas->update();
    updateSlider();
}

void TimeSlide::setTimers(qint64 durationSeconds, qint64 start, qint64 stop, int startFrame, int stopFrame)
{
    m_range.SetUp(durationSeconds, m_canvas->width() - 1);
    m_range.SetRange(start, stop);
    m_start->setFrame(startFrame);
    m_stop->setFrame(stopFrame);
    ShowRange();
    m_canvas->update();
    if (BarItem() && LiveUpdate())
        PreviewTrim();
}

void TimeSlide::Clear()
{
    m_range.SetUp(0, m_canvas->width() - 1);
    // A drag under way is dropped too, so further moves of the held button shift no handle.
    m_isDraggingStart = m_isDraggingStop = false;
    LeftOrRight = 0;
    ShowRange();
    // ShowRange has just written the text of the range's length, so the label can only be emptied
    // after it.
    m_length->clear();
    m_canvas->update();
}

void TimeSlide::ShowRange()
{
    // Limits first, so that neither time is pulled by the other's old limit.
    m_start->setMinDate(0);
    // Going from 10-20 to 30-40 seconds, an old maximum of 20 on the start field would hold back
    // the new start of 30.
    m_start->setMaxDate(TimeSelector::NoUpperLimit);
    m_stop->setMinDate(0);
    m_stop->setMaxDate(TimeSelector::NoUpperLimit);
    m_start->setCurDate(m_range.Start());
    m_stop->setCurDate(m_range.Stop());
    ShowTwoDigits(m_start);
    ShowTwoDigits(m_stop);
    m_start->setMaxDate(m_range.Stop());
    m_stop->setMinDate(m_range.Start());
    m_stop->setMaxDate(m_range.Duration());
    m_startPunt = m_range.StartPosition();
    m_stopPunt = m_range.StopPosition();
    ShowLength();
}

void TimeSlide::ShowLength()
{
    m_length->setText(TimeRange::ClockText(double(m_range.Length())));
}

void TimeSlide::StoreOnItem()
{
    if (const auto item = BarItem())
        m_range.WriteTrimTexts(*item, m_start->Frames()->text(), m_stop->Frames()->text());
}

void TimeSlide::updateSlider()
{
    const auto item = BarItem();
    if (!item)
        return;
    const qint64 duration = TimeRange::SecondsOfText(item->PlayTime);
    if (duration != m_range.Duration() || m_range.Width() != m_canvas->width() - 1) {
        const qint64 start = m_range.Start(), stop = m_range.Stop();
        m_range.SetUp(duration, m_canvas->width() - 1);
        m_range.SetRange(start, stop);
    }
    // The fields have the last word: their times replace those the range held until now.
    m_range.SetRange(m_start->curDate(), m_stop->curDate());
    ShowRange();
    StoreOnItem();
    // repaint draws at once, where update would wait for the event loop, so the handles show their
    // new place before the host starts on the frame.
    m_canvas->repaint();
    PreviewTrim();
}

void TimeSlide::SliderCanvas_Paint(QPainter &p)
{
    const auto item = BarItem();
    if (!item)
        return;
    const int w = m_canvas->width();
    const int h = m_canvas->height();
    if (item->sliderImages.isNull()) {
        PaintStripPlaceholder(p, w, h, 310);
    } else {
        p.drawImage(QPoint(0, 0), item->sliderImages);
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, m_startPunt, h), Shade);
    // The start handle extends to the right of its position and the stop handle mostly to the
    // left, so both can be seen at the bar's ends: at 100 and 300 they cover 100 to 105 and 297 to
    // 302.
    p.fillRect(QRectF(m_startPunt, 0, 5, h), HandleYellow);
    p.setBrush(Grip);
    p.drawRoundedRect(QRectF(m_startPunt + 1, 28, 3, 3), 1.5, 1.5);
    p.fillRect(QRectF(m_stopPunt + 1, 0, w - m_stopPunt + 1, h), Shade);
    p.fillRect(QRectF(m_stopPunt - 3, 0, 5, h), HandleYellow);
    p.drawRoundedRect(QRectF(m_stopPunt - 2, 28, 3, 3), 1.5, 1.5);
    // With the grip's brush still set, the rectangle below would be filled and hide the frames
    // between the handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(HandleYellow, 3));
    p.drawRect(QRectF(m_startPunt + 2, 0, m_stopPunt - m_startPunt, 60));
}

void TimeSlide::SliderCanvas_MouseDown(double x)
{
    if (!BarItem() || !m_range.Usable())
        return;
    switch (HandleAt(x, m_startPunt, m_stopPunt)) {
    case BarHandle::Start:
        m_isDraggingStart = true;
        LeftOrRight = 0;
        break;
    case BarHandle::Stop:
        m_isDraggingStop = true;
        LeftOrRight = 1;
        break;
    // With neither flag set, the drags that follow move no handle, and LeftOrRight keeps the side
    // touched before.
    case BarHandle::None: break;
    }
}

void TimeSlide::SliderCanvas_MouseDrag(double x)
{
    if (!BarItem() || !m_range.Usable())
        return;
    // Only a handle that moved takes the time under it: a handle's place is
    // its time's, and the time of that place can lie a hair below it.
    bool changed = false;
    if (const double to = DraggedStart(x, m_stopPunt); m_isDraggingStart && to != m_startPunt) {
        m_startPunt = to;
        const qint64 t = m_range.TimeAt(m_startPunt);
        // Many steps stay within one second: 60 seconds over 797 pixels is about 13 pixels each.
        // Such a step moves the handle but leaves the fields and the item alone.
        if (t != m_range.Start()) {
            m_range.SetStart(t);
            changed = true;
        }
    }
    if (const double to = DraggedStop(x, m_startPunt, m_range.Width()); m_isDraggingStop && to != m_stopPunt) {
        m_stopPunt = to;
        const qint64 t = m_range.TimeAt(m_stopPunt);
        if (t != m_range.Stop()) {
            m_range.SetStop(t);
            changed = true;
        }
    }
    // A step that moves no time writes nothing: the stored texts change
    // only with the times the user chose.
    if (changed) {
        // ShowRange puts both handles on the places of their whole seconds, so the dragged
        // positions are kept aside; without that the handle would jump away from the pointer
        // whenever its second changes.
        const double startPunt = m_startPunt, stopPunt = m_stopPunt;
        ShowRange();
        m_startPunt = startPunt; // the handle follows the pointer until the release
        m_stopPunt = stopPunt;
        StoreOnItem();
        if (LiveUpdate())
            PreviewTrim();
    }
    m_canvas->repaint();
}

void TimeSlide::SliderCanvas_MouseUp(double)
{
    const bool dragged = m_isDraggingStart || m_isDraggingStop;
    m_isDraggingStart = m_isDraggingStop = false;
    m_canvas->setCursor(Qt::ArrowCursor);
    if (!BarItem())
        return;
    if (dragged) {
        // A handle let go between two seconds settles on the place of the time already stored; the
        // time itself does not change here.
        m_startPunt = m_range.StartPosition();
        m_stopPunt = m_range.StopPosition();
        m_canvas->update();
    }
    // With live update on, the drag steps have already asked for their frames. With it off this is
    // the only request, and it is also made after a press that hit no handle.
    if (!LiveUpdate())
        PreviewTrim();
}

void TimeSlide::SliderCanvas_MouseMove(double x)
{
    const bool over = m_range.Usable() && HandleAt(x, m_startPunt, m_stopPunt) != BarHandle::None;
    const Qt::CursorShape wanted = over ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (m_canvas->cursor().shape() != wanted)
        m_canvas->setCursor(wanted);
}

void TimeSlide::SliderCanvas_MouseExit()
{
    m_canvas->setCursor(Qt::ArrowCursor);
}

void TimeSlide::TextFieldStartTime_Changed()
{
    // Set before updateSlider, which ends by asking the host for the frame of this side.
    LeftOrRight = 0;
    updateSlider();
    m_canvas->update();
}

void TimeSlide::TextFieldStopTime_Changed()
{
    LeftOrRight = 1;
    updateSlider();
    m_canvas->update();
}
