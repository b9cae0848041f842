/*
 * Shows a colour and turns a left click into a signal, while PickSwatchColour runs the dialog and
 * hands its result to setColour, the one place that repaints and announces a change.
 */
#include "ui/controls/ColourSwatch.h"

#include "platform/Dialogs.h"

#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(const QColor &colour)
{
    // Setting the same colour again stays silent, so a listener that writes the colour back does
    // not loop.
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
    // Pressing another button meanwhile clears the flag and so cancels the click.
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

void PickSwatchColour(ColourSwatch &swatch, const QString &prompt)
{
    const QColor picked = AskColour(swatch.colour(), prompt);
    if (picked.isValid())
        swatch.setColour(picked);
}
