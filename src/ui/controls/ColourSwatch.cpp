#include "ui/controls/ColourSwatch.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
    emit colourChanged(m_colour);
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // The chooser opens wherever the button is released, as long as the press began here.
    if (m_pressed && event->button() == Qt::LeftButton) {
        m_pressed = false;
        emit clicked();
    }
}

std::function<QColor(const QColor &, const QString &)> &SwatchColourChooser()
{
    static std::function<QColor(const QColor &, const QString &)> chooser;
    return chooser;
}

void PickSwatchColour(ColourSwatch &swatch, const QString &prompt)
{
    const auto &chooser = SwatchColourChooser();
    const QColor picked = chooser ? chooser(swatch.colour(), prompt)
                                  : QColorDialog::getColor(swatch.colour(), swatch.window(), prompt);
    if (picked.isValid())
        swatch.setColour(picked);
}
