/*
 * Passes a widget's painting and left-button events to the handlers its owner has set, skipping
 * those that are unset. m_pressed, set by a left press and cleared by its release, decides whether
 * a move is reported as a drag or as a plain move.
 */
#include "tools/trim/BarCanvas.h"

#include <QMouseEvent>
#include <QPainter>

BarCanvas::BarCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, so hovering would not reach
    // MouseMove.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BarCanvas::paintEvent(QPaintEvent *)
{
    if (!Paint)
        return;
    QPainter painter(this);
    Paint(painter);
}

void BarCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    if (MouseDown)
        MouseDown(event->position());
}

void BarCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const auto &handler = m_pressed ? MouseDrag : MouseMove;
    if (handler)
        handler(event->position());
}

void BarCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (MouseUp)
        MouseUp(event->position());
}

void BarCanvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit();
}
