#include "tools/trim/BarCanvas.h"

#include <QMouseEvent>
#include <QPainter>

BarCanvas::BarCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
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
        MouseDown(event->position().x());
    if (PointDown)
        PointDown(event->position().toPoint());
}

void BarCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const double x = event->position().x();
    const QPoint at = event->position().toPoint();
    if (m_pressed) {
        if (MouseDrag)
            MouseDrag(x);
        if (PointDrag)
            PointDrag(at);
    } else {
        if (MouseMove)
            MouseMove(x);
        if (PointMove)
            PointMove(at);
    }
}

void BarCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (MouseUp)
        MouseUp(event->position().x());
    if (PointUp)
        PointUp(event->position().toPoint());
}

void BarCanvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit();
}
