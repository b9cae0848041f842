#pragma once
// The rail of eight icon buttons down the advanced settings window's left
// edge. Each button shows its group's icon, drawn for the light or the dark
// appearance at every repaint; the button under the pointer and the button
// of the group shown carry the same faint wash (a button that is both is
// washed once). A release reports the button; what it opens is the
// window's (AdvancedPages.h gives the rows). The buttons take no keyboard
// focus: the window's keys reach the same pages.

#include <QWidget>

#include <array>

class AdvancedRailButton;

class AdvancedRail : public QWidget
{
    Q_OBJECT

public:
    explicit AdvancedRail(QWidget *parent = nullptr);

    // The button under the pointer (0: none) and the current one (0: none).
    int Hovered() const { return m_hovered; }
    int Current() const { return m_current; }
    void SetCurrent(int number);
    // Whether button `number` (1 to 8) is drawn with the wash now.
    bool Washed(int number) const;
    AdvancedRailButton *Button(int number) const;

    // What the pointer does on button `number`: entering makes it the only
    // hovered one (a late or lost exit of the previous one does not matter),
    // leaving clears only its own hover.
    void Enter(int number);
    void Leave(int number);

signals:
    // A press and release on button `number` (wherever the pointer was let go).
    void Released(int number);

private:
    void RepaintAll();

    std::array<AdvancedRailButton *, 8> m_buttons {};
    int m_hovered = 0;
    int m_current = 0;
};

class AdvancedRailButton : public QWidget
{
    Q_OBJECT

public:
    AdvancedRailButton(AdvancedRail *rail, int number);
    int Number() const { return m_number; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    AdvancedRail *m_rail;
    int m_number;
    bool m_pressed = false;
};

// Draws the icon of rail button `number` (1 to 8) in the square `box` in
// one colour: a film frame, a loudspeaker, a colour wheel, a chip, stacked
// stream segments, scissors over a strip, a funnel, and a stream going into
// a box to be decoded.
class QPainter;
class QRectF;
class QColor;
void DrawAdvancedRailIcon(QPainter &painter, int number, const QRectF &box, const QColor &colour);
