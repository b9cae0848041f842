#include "ui/controls/SliderHUD.h"

#include "model/TextRules.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

SliderHUD::SliderHUD(QWidget *parent) : SliderHUDBase(parent) {}

QString SliderHUD::displayText() const
{
    if (SameText(SliderName(), QStringLiteral("off")))
        return QString();
    return formatDisplay(double(value()), m_displayDeler);
}

void SliderHUD::openControl()
{
    // The divisor the stored settings wrote is replaced; owners set theirs in Open.
    m_displayDeler = 1;
    setKnobx(knobForValue(value()));
}

void SliderHUD::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    double k = Knobx();
    if (k > 0) {
        if (k < 1) {
            // A fill is never narrower than one pixel.
            setKnobx(1);
            k = 1;
        }
        // Beyond the right edge (a knob kept while the control shrank) nothing
        // more is visible; the bound keeps the conversion defined.
        const int f = int(std::trunc(std::min(k, double(w) + 1)));
        p.save();
        p.setClipRect(QRect(0, 0, f, h));
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(0, 0, w, h), 4, 4);
        p.fillPath(rounded, fillColor());
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        if (k < w - 2)
            p.drawLine(f - 1, 1, f - 1, h - 2);
        else
            p.drawLine(f - 1, 2, f - 1, h - 3);
        p.restore();
    }
    paintLabelAndFrame(p, displayText());
}
