#pragma once
// An owner-drawn area of a window: it draws nothing by itself and reports its
// paint and pointer events to the window, whose handlers keep the hover and
// pressed state and draw from it.

#include <QWidget>

class QPainter;

class EventCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit EventCanvas(QWidget *parent = nullptr);

signals:
    void Paint(QPainter &painter);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    void MouseEnter();
    void MouseExit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
