/*
 * Supplies what the slider base leaves open: the opening knob position, the number shown and the
 * painting, which follows the knob position and not value.
 */
#include "ui/controls/SliderHUDCenter.h"

#include <QPainter>

SliderHUDCenter::SliderHUDCenter(QWidget *parent) : SliderHUDBase(parent)
{
    m_displayDeler = 1;
}

QString SliderHUDCenter::displayText() const
{
    // With Maximum 200 and divisor 1, value 150 shows 50 and value 50 shows -50; Minimum plays no
    // part.
    return formatDisplay(double(value()) - double(Maximum()) * 0.5, m_displayDeler);
}

void SliderHUDCenter::openControl()
{
    setKnobx(width() * 0.5);
}

void SliderHUDCenter::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const double k = Knobx();
    const int c = w / 2;
    const double m = w * 0.5;
    QPainter p(this);
    p.save();
    if (k > c)
        p.fillRect(QRectF(m, 0, k - c, h), fillColor());
    else if (k < c - 1)
        p.fillRect(QRectF(k, 0, c - k, h), fillColor());
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawLine(QPointF(k, 1), QPointF(k, h - 2));
    p.setPen(QColor(0xFF, 0x00, 0x00));
    p.drawLine(QPointF(m, 0), QPointF(m, h));
    p.restore();
    paintLabelAndFrame(p, displayText());
}
