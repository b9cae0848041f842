/*
 * Runs a time and frame editor whose read-only fields change by steps, not by typing. A step
 * writes the selected field's text, the field's textChanged handler corrects it at once, and a
 * restarted timer later calls delayedUpdate, which stores the shown time and frame and raises
 * Changed. Corrections are written with signals blocked, so the handlers do not set each other
 * off. m_selectedBox, set when a field gains the focus, decides which field a step changes, and
 * the time limits apply both while stepping and when the time is stored.
 */
#include "ui/controls/TimeSelector.h"

#include "model/TextRules.h"
#include "model/TimeText.h"
#include "ui/controls/UpDownArrows.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int CommitDelayMs = 500;

qint64 numberOf(const QLineEdit *f)
{
    return CutToInt64(Val(f->text()));
}

// The hour, minute or second part (box 1, 2, 3) of a time in seconds.
qint64 component(qint64 seconds, int box)
{
    // 3725 seconds give 1, 2 and 5. Hours are not reduced, so 100 hours stay 100.
    switch (box) {
    case 1:
        return seconds / 3600;
    case 2:
        return (seconds / 60) % 60;
    default:
        return seconds % 60;
    }
}

QString twoDigitText(qint64 n)
{
    QString t = QString::number(n);
    if (t.size() == 1)
        t.prepend(u'0');
    return t;
}

void setTextColor(QLineEdit *f, const QColor &c)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Text, c);
    f->setPalette(pal);
}

QLineEdit *makeField(QWidget *parent, QRect geometry, int pixelSize, const QColor &text)
{
    auto *f = new QLineEdit(parent);
    f->setGeometry(geometry);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    f->setFont(font);
    f->setText(QStringLiteral("00"));
    f->setReadOnly(true);
    f->setFrame(false);
    f->setAlignment(Qt::AlignCenter);
    f->setFocusPolicy(Qt::StrongFocus);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    // These text colours last until the first updateData, which recolours all four fields.
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, text);
    f->setPalette(pal);
    f->setTextMargins(0, 0, 0, 0);
    return f;
}

QLabel *makeColon(QWidget *parent, QRect geometry)
{
    auto *l = new QLabel(QStringLiteral(":"), parent);
    l->setGeometry(geometry);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

} // namespace

const QColor &TimeSelector::CommittedTextColor()
{
    static const QColor c(253, 251, 255);
    return c;
}

const QColor &TimeSelector::SelectedTextColor()
{
    static const QColor c(255, 102, 102);
    return c;
}

TimeSelector::TimeSelector(QWidget *parent)
    : QWidget(parent),
      m_frames(makeField(this, QRect(100, 4, 28, 28), 18, QColor(0, 0, 255))),
      m_hours(makeField(this, QRect(0, 0, 32, 32), 22, Qt::black)),
      m_minutes(makeField(this, QRect(35, 0, 32, 32), 22, Qt::black)),
      m_seconds(makeField(this, QRect(69, 0, 32, 32), 22, Qt::black)),
      m_label1(makeColon(this, QRect(29, -5, 8, 38))),
      m_label2(makeColon(this, QRect(64, -5, 8, 38))),
      m_arrows(new UpDownArrows(this))
{
    resize(146, 32);
    setFocusPolicy(Qt::NoFocus);
    m_arrows->setGeometry(133, 4, 13, 23);
    // The colons lie under the fields' edges; the fields stay on top.
    m_label1->lower();
    m_label2->lower();
    setTabOrder(m_hours, m_minutes);
    setTabOrder(m_minutes, m_seconds);
    setTabOrder(m_seconds, m_frames);

    m_commitTimer.setSingleShot(true);
    m_commitTimer.setInterval(CommitDelayMs);
    connect(&m_commitTimer, &QTimer::timeout, this, &TimeSelector::delayedUpdate);

    // The initial texts are in place before the handlers are connected.
    for (int box = 1; box <= 4; ++box) {
        QLineEdit *f = field(box);
        // The filter sees the arrow keys before the line edit does, so they can step and move
        // instead of reaching the field.
        f->installEventFilter(this);
        if (box == 4)
            connect(f, &QLineEdit::textChanged, this, &TimeSelector::framesChanged);
        else
            connect(f, &QLineEdit::textChanged, this, [this, box] { timeFieldChanged(box); });
    }
    // Connected after timeFieldChanged, so it measures the hours text that is left once the limits
    // have been applied.
    connect(m_hours, &QLineEdit::textChanged, this, &TimeSelector::fitHoursFont);
    connect(m_arrows, &UpDownArrows::Up, this, &TimeSelector::NotchUp);
    connect(m_arrows, &UpDownArrows::Down, this, &TimeSelector::NotchDown);

    Event_Open();
}

void TimeSelector::Event_Open()
{
    // The limits are set first because setCurDate clamps against them.
    m_maxDate = NoUpperLimit;
    m_minDate = 0;
    setCurDate(0);
    setFrame(0);
}

QLineEdit *TimeSelector::field(int box) const
{
    switch (box) {
    case 1:
        return m_hours;
    case 2:
        return m_minutes;
    case 3:
        return m_seconds;
    case 4:
        return m_frames;
    default:
        return nullptr;
    }
}

qint64 TimeSelector::clamped(qint64 seconds) const
{
    // The lower limit is applied last, so it wins if minDate is greater than maxDate.
    if (seconds > m_maxDate)
        seconds = m_maxDate;
    if (seconds < m_minDate)
        seconds = m_minDate;
    return seconds;
}

void TimeSelector::setCurDate(qint64 seconds)
{
    // What is stored is what the fields show: the time within the limits.
    const qint64 shown = clamped(seconds);
    // The parts are written without padding, so 5 seconds show as "5" until updateData adds the
    // zero. No handler runs, because the time is already clamped.
    showTimeQuiet(shown, false);
    m_curDate = shown;
}

QString TimeSelector::curTimeText() const
{
    return SecondsToTimeText(double(m_curDate));
}

void TimeSelector::setFrame(int frame)
{
    m_frames->setText(QString::number(frame)); // the handler pads and limits it
    // Read back from the field, since the handler may have replaced the number: with maxFPS 99,
    // setFrame(120) shows "00" and stores 0.
    m_frame = CutToInt(Val(m_frames->text()));
}

qint64 TimeSelector::fieldTime() const
{
    return numberOf(m_hours) * 3600 + numberOf(m_minutes) * 60 + numberOf(m_seconds);
}

bool TimeSelector::checkMaxDateLimits() const
{
    return fieldTime() < m_maxDate;
}

bool TimeSelector::checkMinDateLimits() const
{
    return fieldTime() > m_minDate;
}

void TimeSelector::setFieldQuiet(int box, const QString &text)
{
    QLineEdit *f = field(box);
    // Without the blocker a correction would enter the textChanged handlers again from inside
    // themselves.
    const QSignalBlocker block(f);
    f->setText(text);
    // The blocked signal would also have refitted the font, so this is done by hand.
    if (box == 1)
        fitHoursFont();
}

void TimeSelector::showTimeQuiet(qint64 seconds, bool twoDigits)
{
    for (int box = 1; box <= 3; ++box) {
        const qint64 part = component(seconds, box);
        setFieldQuiet(box, twoDigits ? twoDigitText(part) : QString::number(part));
    }
}

// The limits are tested before the wrap. From 01:00:00 a step down in seconds gives 3599, which is
// above a minDate of 0, so the seconds wrap to 59 and the hour stays. From 00:00:00 the same step
// gives -1, and the field returns to the limit's "00".
void TimeSelector::timeFieldChanged(int box)
{
    // A limit reached pulls the changed field to the limit's part; within the
    // limits minutes and seconds wrap (60 -> 00, -1 -> 59). Hours do not wrap.
    if (!checkMaxDateLimits()) {
        setFieldQuiet(box, twoDigitText(component(m_maxDate, box)));
    } else if (!checkMinDateLimits()) {
        setFieldQuiet(box, twoDigitText(component(m_minDate, box)));
    } else if (box != 1) {
        const qint64 n = numberOf(field(box));
        if (n > 59)
            setFieldQuiet(box, QStringLiteral("00"));
        else if (n < 0)
            setFieldQuiet(box, QStringLiteral("59"));
    }
    // Pulling one part (or wrapping it) can leave the whole time beyond a
    // limit (minutes 30 of a 01:30:00 limit with 50 seconds shown): then the
    // fields show the limit itself.
    const qint64 t = fieldTime();
    // A wrap can also fall below the lower limit: with minDate 90 and 00:01:59 shown, a step up in
    // seconds passes as 120, wraps to "00" and leaves 60, so 00:01:30 is shown.
    if (t > m_maxDate)
        showTimeQuiet(m_maxDate, true);
    else if (t < m_minDate)
        showTimeQuiet(m_minDate, true);
}

void TimeSelector::framesChanged()
{
    const qint64 n = numberOf(m_frames);
    // Both ends lead to "00": with maxFPS 24, a step up from 24 gives "00", and a step down from
    // "00" gives "00" again, not 24.
    if (n > m_maxFPS || n < 0)
        setFieldQuiet(4, QStringLiteral("00"));
    if (m_frames->text().size() == 1)
        setFieldQuiet(4, u'0' + m_frames->text());
}

void TimeSelector::padField(int box)
{
    QLineEdit *f = field(box);
    if (f->text().size() == 1)
        setFieldQuiet(box, u'0' + f->text());
}

void TimeSelector::fitHoursFont()
{
    // Two digits fill the field; more hours shrink the text so it stays whole.
    QFont font = m_hours->font();
    // Measured in characters, so the smaller size starts at 100 hours.
    const int size = m_hours->text().size() > 2 ? 15 : 22;
    if (font.pixelSize() != size) {
        font.setPixelSize(size);
        m_hours->setFont(font);
    }
}

// Needs its order: setCurDate clamps the field time and rewrites the parts unpadded, so the
// padding has to come last. Because of that clamping, a limit changed since the last step takes
// effect here at the latest.
void TimeSelector::updateData()
{
    for (int box = 1; box <= 4; ++box)
        setTextColor(field(box), CommittedTextColor());
    if (QLineEdit *selected = field(m_selectedBox))
        setTextColor(selected, SelectedTextColor());
    setCurDate(fieldTime());
    m_frame = CutToInt(Val(m_frames->text()));
    for (int box = 1; box <= 4; ++box)
        padField(box);
}

void TimeSelector::delayedUpdate()
{
    // Matters when the method is called directly: a commit still pending would otherwise report
    // the same steps a second time.
    m_commitTimer.stop();
    updateData();
    emit Changed(this);
}

void TimeSelector::notch(int delta)
{
    // With m_selectedBox 0 there is no field, so the arrows neither step nor start the timer.
    QLineEdit *f = field(m_selectedBox);
    if (!f)
        return;
    // The handler runs inside setText, so the text is already corrected when padField looks at it.
    // curDate and Frame keep their old values until the commit.
    f->setText(QString::number(numberOf(f) + delta)); // the field's handler corrects it
    padField(m_selectedBox);
    m_commitTimer.start(); // restarts a pending commit
}

void TimeSelector::NotchUp()
{
    notch(+1);
}

void TimeSelector::NotchDown()
{
    notch(-1);
}

void TimeSelector::gotFocus(int box)
{
    // Moving to another field stores the shown time at once but leaves a running timer alone, so
    // steps made before the move are still reported.
    m_selectedBox = box;
    updateData();
}

// Left and right only move the focus; the FocusIn event that follows comes back through this
// filter and updates m_selectedBox. The four arrow keys are consumed even at the first and last
// field, while FocusIn and other keys go on to the line edit.
bool TimeSelector::eventFilter(QObject *watched, QEvent *event)
{
    int box = 0;
    for (int b = 1; b <= 4; ++b)
        if (watched == field(b))
            box = b;
    if (box == 0)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::FocusIn) {
        gotFocus(box);
    } else if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Down:
            NotchDown();
            return true;
        case Qt::Key_Up:
            NotchUp();
            return true;
        case Qt::Key_Left:
            if (box > 1)
                field(box - 1)->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Right:
            if (box < 4)
                field(box + 1)->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
