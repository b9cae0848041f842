#pragma once
// A plain canvas whose painting and mouse events (in canvas pixels) go to
// its owner's handlers: the crop window's frame display. A press sends its
// drag and release to the same owner, also one that hit nothing; without a
// button held a move is a hover. It takes no focus.

#include <QPoint>
#include <QWidget>

#include <functional>

class CropCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit CropCanvas(QWidget *parent = nullptr);

    std::function<void(QPainter &)> Paint;
    std::function<void(QPoint)> MouseDown;
    std::function<void(QPoint)> MouseDrag;
    std::function<void(QPoint)> MouseUp;
    std::function<void(QPoint)> MouseMove; // no button held
    std::function<void()> MouseExit;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_pressed = false;
};
