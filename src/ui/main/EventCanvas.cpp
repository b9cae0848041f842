/*
 * Qt paint and pointer events become signals, with positions rounded to whole pixels in the
 * canvas's own coordinates.
 */
#include "ui/main/EventCanvas.h"

#include <QMouseEvent>
#include <QPainter>

EventCanvas::EventCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Moves are reported without a pressed button too (hover tracking).
    setMouseTracking(true);
}

void EventCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The painter lives only for this call, so receivers must draw at once and not keep the
    // reference.
    emit Paint(painter);
}

void EventCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // The button is not passed on, so a right press looks like a left one.
    emit MouseDown(p.x(), p.y());
}

void EventCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseUp(p.x(), p.y());
}

void EventCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

void EventCanvas::enterEvent(QEnterEvent *)
{
    emit MouseEnter();
}

void EventCanvas::leaveEvent(QEvent *)
{
    emit MouseExit();
}
