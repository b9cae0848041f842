/*
 * Keeps a slider's value and its knob position in pixels in step, and reports changes through
 * valueChanged. setValue() goes from value to knob; a drag goes from mouse position to knob to
 * value. A drag takes effect only when m_dragTimer fires, so a release before that counts as a
 * click and moves one step. Derived sliders set themselves up in openControl() and can paint with
 * the shared helpers.
 */
#include "ui/controls/SliderHUDBase.h"

#include "model/TextRules.h"
#include "model/ThemeAssets.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

SliderHUDBase::SliderHUDBase(QWidget *parent) : QWidget(parent)
{
    resize(342, 28);
    setFocusPolicy(Qt::NoFocus);
    m_dragTimer.setSingleShot(true);
    m_dragTimer.setInterval(125);
    connect(&m_dragTimer, &QTimer::timeout, this, &SliderHUDBase::changeValueNow);
}

// Out-of-range input is clamped, and valueChanged goes out even when the value stays the same,
// unlike in UpdateValue().
void SliderHUDBase::setValue(qint64 n)
{
    if (n > m_maximum)
        n = m_maximum;
    else if (n < m_minimum)
        n = m_minimum;
    m_value.store(n);
    placeKnob();
    UpdateValueSetter();
}

void SliderHUDBase::open()
{
    if (m_opened)
        return;
    // Set first so that a nested call returns at once. openControl() runs before the signal, so
    // what an Open handler sets replaces its defaults.
    m_opened = true;
    m_lastValue = -1;
    openControl();
    emit Open();
}

// With a range of 0 to 100 and a width of 342, value 50 puts the knob at 171; valueForKnob() turns
// 171 back into 50.
double SliderHUDBase::knobForValue(qint64 v) const
{
    const double range = double(m_maximum) - double(m_minimum);
    if (range == 0 || width() <= 0)
        return 0;
    return (double(v) - double(m_minimum)) * width() / range;
}

qint64 SliderHUDBase::valueForKnob(double knob) const
{
    if (width() <= 0)
        return m_minimum;
    const double range = double(m_maximum) - double(m_minimum);
    return CutToInt64(knob * range / width() + double(m_minimum));
}

void SliderHUDBase::UpdateValueSetter()
{
    const qint64 v = value();
    emit valueChanged(v);
    m_lastValue = double(v);
    update();
}

void SliderHUDBase::UpdateValue()
{
    const qint64 v = valueForKnob(m_knobx);
    m_value.store(v);
    if (double(v) != m_lastValue) {
        emit valueChanged(v);
        m_lastValue = double(v);
        update();
    }
}

void SliderHUDBase::changeValueNow()
{
    // Clamping the mouse position to the width keeps the value in range: x = 400 at width 342
    // gives the maximum.
    m_knobx = m_x1 >= 0 ? m_x1 : 0;
    if (m_knobx > width())
        m_knobx = width();
    UpdateValue();
    m_isDragged = true;
}

void SliderHUDBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    open();
}

void SliderHUDBase::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press is all: drag and release events follow.
    m_pressed = true;
    event->accept();
}

void SliderHUDBase::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_x1 = qRound(event->position().x());
    if (m_isDragged)
        changeValueNow();
    else if (!m_dragTimer.isActive())
        m_dragTimer.start(); // the drag takes effect 125 ms after it began
}

void SliderHUDBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_isDragged) {
        m_isDragged = false;
        return;
    }
    // A click (or a release before the drag took effect): one step toward the mouse.
    m_dragTimer.stop();
    m_isDragged = false;
    const double x = event->position().x();
    qint64 v = value();
    // The step depends on the knob's side: value 50 with its knob at 171, clicked at x = 200,
    // becomes 51. At a limit the value stays, but valueChanged is still emitted.
    if (m_knobx > x) {
        if (v - 1 >= m_minimum)
            v = v - 1;
    } else if (m_knobx < x) {
        if (v + 1 <= m_maximum)
            v = v + 1;
    } else {
        return;
    }
    m_value.store(v);
    placeKnob();
    update();
    emit valueChanged(v);
    m_lastValue = double(v);
}

QString SliderHUDBase::formatDisplay(double number, qint64 divisor)
{
    if (divisor == 0)
        return FormatReal(number);
    return FormatReal(number / double(divisor));
}

QColor SliderHUDBase::fillColor() const
{
    return isEnabled() ? ThemeColorSlider : QColor(0xEE, 0xEE, 0xEE);
}

QColor SliderHUDBase::textColor() const
{
    return isEnabled() ? ThemeColorText : QColor(0x80, 0x80, 0x80);
}

void SliderHUDBase::paintLabelAndFrame(QPainter &p, const QString &number)
{
    const int w = width();
    const int h = height();
    const double baseline = h * 0.5 + 4;
    p.setPen(textColor());
    // The number is measured and drawn in the painter's own font, so this comes before the label
    // changes the size to 10.
    if (!number.isEmpty()) {
        const QFontMetricsF fm(p.font());
        p.drawText(QPointF(w - 10 - fm.horizontalAdvance(number), baseline), number);
    }
    QFont labelFont = p.font();
    labelFont.setPointSize(10);
    p.setFont(labelFont);
    p.drawText(QPointF(8, baseline), m_sliderName);

    QPen outline(QColor(0xAA, 0xAA, 0xAA));
    outline.setWidthF(0.5);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w, h - 1));
}

void SliderHUDBase::placeKnob()
{
    m_knobx = knobForValue(value());
}
