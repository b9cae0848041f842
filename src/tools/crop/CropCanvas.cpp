/*
 * Passes paint and mouse events to whichever handlers the owner has set and skips the unset ones.
 * m_pressed, set by a left press and cleared by its release, decides whether a move is reported as
 * a drag or a hover.
 */
#include "tools/crop/CropCanvas.h"

#include <QMouseEvent>
#include <QPainter>

CropCanvas::CropCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, so plain hovers would never
    // arrive.
    setMouseTracking(true);
}

void CropCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (Paint)
        Paint(p);
}

void CropCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    if (MouseDown)
        MouseDown(event->position().toPoint());
}

void CropCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_pressed) {
        if (MouseDrag)
            MouseDrag(at);
    } else if (MouseMove) {
        MouseMove(at);
    }
}

void CropCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (MouseUp)
        MouseUp(event->position().toPoint());
}

void CropCanvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit();
}
