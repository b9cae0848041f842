#pragma once
// The canvas of a time bar (and of the trimming and crop windows' frames, the
// overlay editor's display): a
// plain widget whose painting and mouse events go to its owner's handlers,
// with the pointer's x, or (the Point handlers) its whole position in canvas
// pixels. A press sends its drag and release to the same owner, also one
// that hit nothing. It takes no focus.

#include <QPoint>
#include <QWidget>

#include <functional>

class BarCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit BarCanvas(QWidget *parent = nullptr);

    std::function<void(QPainter &)> Paint;
    std::function<void(double x)> MouseDown;
    std::function<void(double x)> MouseDrag;
    std::function<void(double x)> MouseUp;
    std::function<void(double x)> MouseMove; // no button held
    std::function<void()> MouseExit;
    std::function<void(QPoint)> PointDown;
    std::function<void(QPoint)> PointDrag;
    std::function<void(QPoint)> PointUp;
    std::function<void(QPoint)> PointMove; // no button held

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_pressed = false;
};
