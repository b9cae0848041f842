#pragma once
// The canvas of a time bar (and of the trimming and crop windows' frames, the
// overlay editor's display): a plain widget whose painting and mouse events
// go to its owner's handlers, with the pointer's position in canvas pixels
// (a time bar reads its x). A press sends its drag and release to the same
// owner, also one that hit nothing. It takes no focus.

#include <QPointF>
#include <QWidget>

#include <functional>

class BarCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit BarCanvas(QWidget *parent = nullptr);

    std::function<void(QPainter &)> Paint;
    std::function<void(QPointF at)> MouseDown;
    std::function<void(QPointF at)> MouseDrag;
    std::function<void(QPointF at)> MouseUp;
    std::function<void(QPointF at)> MouseMove; // no button held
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
