/*
 * Builds a vertical strip of icon buttons, tracks which one is hovered and which is current, and
 * paints them. The buttons hold no highlight state: their enter and leave events go to the rail,
 * which stores the two numbers and repaints every button, and each button asks the rail during its
 * paint whether to draw the wash. A left click travels the same way and leaves as the rail's
 * Released signal. That signal does not change the current button; SetCurrent does, and has to be
 * called separately.
 */
#include "ui/editors/advanced/AdvancedRail.h"

#include "ui/editors/advanced/AdvancedPages.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>

namespace {

// Asked at every paint, so a change of appearance shows at the next repaint.
bool DarkAppearance()
{
    // Lightness runs from 0 to 255, so 128 splits it in the middle: a window colour of 50 counts
    // as dark, one of 240 as light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

constexpr int IconLeft = 13, IconTop = 14, IconSize = 24;

} // namespace

AdvancedRail::AdvancedRail(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedRail"));
    // The sixth button stands one point low and overlaps the seventh.
    static constexpr int tops[] = {0, 55, 110, 165, 220, 276, 330, 385};
    for (const AdvancedRailEntry &entry : AdvancedRailEntries()) {
        auto *button = new AdvancedRailButton(this, entry.number);
        button->setGeometry(0, tops[entry.number - 1], AdvancedRailWidth, AdvancedRailButtonHeight);
        button->setToolTip(QString::fromLatin1(entry.tooltip));
        // Numbers start at 1 and slots at 0. The entries must cover 1 to 8 without a gap: a number
        // outside that range would index past both arrays, and a missing one would leave a null
        // slot that RepaintAll dereferences.
        m_buttons[size_t(entry.number - 1)] = button;
    }
    // The sixth is raised above the seventh, as it was made after it.
    m_buttons[5]->raise();
    setFixedWidth(AdvancedRailWidth);
}

void AdvancedRail::SetCurrent(int number)
{
    if (number == m_current)
        return;
    m_current = number;
    RepaintAll();
}

bool AdvancedRail::Washed(int number) const
{
    return AdvancedRailButtonWashed(number, m_hovered, m_current);
}

AdvancedRailButton *AdvancedRail::Button(int number) const
{
    return number >= 1 && number <= AdvancedRailButtonCount ? m_buttons[size_t(number - 1)] : nullptr;
}

void AdvancedRail::Enter(int number)
{
    m_hovered = number;
    RepaintAll();
}

void AdvancedRail::Leave(int number)
{
    if (m_hovered == number)
        m_hovered = 0;
    RepaintAll();
}

void AdvancedRail::RepaintAll()
{
    for (AdvancedRailButton *button : m_buttons)
        button->update();
}

AdvancedRailButton::AdvancedRailButton(AdvancedRail *rail, int number)
    : QWidget(rail), m_rail(rail), m_number(number)
{
    setObjectName(QStringLiteral("LeftCanvasButton%1").arg(number));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void AdvancedRailButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = DarkAppearance() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0, 0, 0);
    QColor icon = ink;
    icon.setAlphaF(0.8);
    DrawAdvancedRailIcon(p, m_number, QRectF(IconLeft, IconTop, IconSize, IconSize), icon);
    // Painted after the icon, so the wash tints the icon as well as the ground. The opacity is set
    // only now because it applies to everything drawn after it.
    if (m_rail->Washed(m_number)) {
        p.setOpacity(0.1);
        p.fillRect(rect(), ink);
    }
}

void AdvancedRailButton::enterEvent(QEnterEvent *)
{
    m_rail->Enter(m_number);
}

void AdvancedRailButton::leaveEvent(QEvent *)
{
    m_rail->Leave(m_number);
}

void AdvancedRailButton::mousePressEvent(QMouseEvent *event)
{
    // Pressing another mouse button while the left one is held clears the flag, so letting go of
    // the left one then reports nothing.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AdvancedRailButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A press on the button counts wherever the pointer is let go.
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    // Cleared before the signal goes out, so whatever a receiver does, the button no longer counts
    // as pressed.
    m_pressed = false;
    emit m_rail->Released(m_number);
}

void DrawAdvancedRailIcon(QPainter &p, int number, const QRectF &box, const QColor &colour)
{
    p.save();
    p.translate(box.topLeft());
    // The shapes below use a 24 by 24 grid, which this maps onto any box; at 48 pixels each unit,
    // pen width included, doubles.
    p.scale(box.width() / 24.0, box.height() / 24.0);
    QPen pen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (number) {
    case 1: { // video: a film frame with its sprocket holes and a play mark
        p.drawRoundedRect(QRectF(2, 4, 20, 16), 2, 2);
        p.setBrush(colour);
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(4 + i * 4.7, 5.5, 1.8, 1.6));
            p.drawRect(QRectF(4 + i * 4.7, 16.9, 1.8, 1.6));
        }
        p.drawPolygon(QPolygonF({QPointF(10, 9), QPointF(15.5, 12), QPointF(10, 15)}));
        break;
    }
    case 2: { // audio: a loudspeaker with two sound waves
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(7, 9), QPointF(12, 4.5), QPointF(12, 19.5),
                                 QPointF(7, 15), QPointF(3, 15)}));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock:
        // starting at -50 and spanning 100 ends at +50, a wave open towards the loudspeaker.
        p.drawArc(QRectF(10, 8, 7, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(9, 4.5, 12, 15), -55 * 16, 110 * 16);
        break;
    }
    case 3: { // colour: a wheel of six segments of different weight
        const QPointF c(12, 12);
        for (int i = 0; i < 6; ++i) {
            QColor shade = colour;
            // The weights rise from 0.25 to 1.0 and multiply the caller's alpha, so an icon drawn
            // at 0.8 gets segments from 0.2 to 0.8.
            shade.setAlphaF(colour.alphaF() * (0.25 + 0.15 * i));
            QPainterPath slice(c);
            slice.arcTo(QRectF(2, 2, 20, 20), i * 60.0, 60.0);
            slice.closeSubpath();
            p.fillPath(slice, shade);
        }
        p.drawEllipse(QRectF(2, 2, 20, 20));
        break;
    }
    case 4: { // hardware: a chip with its pins
        p.drawRoundedRect(QRectF(6, 6, 12, 12), 1.5, 1.5);
        p.drawRect(QRectF(9.5, 9.5, 5, 5));
        for (int i = 0; i < 3; ++i) {
            const double at = 8.5 + i * 3.5;
            p.drawLine(QPointF(at, 2.5), QPointF(at, 6));
            p.drawLine(QPointF(at, 18), QPointF(at, 21.5));
            p.drawLine(QPointF(2.5, at), QPointF(6, at));
            p.drawLine(QPointF(18, at), QPointF(21.5, at));
        }
        break;
    }
    case 5: { // DASH: the same stream in three qualities, cut into segments
        for (int row = 0; row < 3; ++row) {
            const double y = 4 + row * 6;
            for (int seg = 0; seg < 3; ++seg)
                p.drawRoundedRect(QRectF(2.5 + seg * 6.7, y, 5.4, 4), 1, 1);
        }
        break;
    }
    case 6: { // segments: scissors over a dashed strip
        p.drawEllipse(QRectF(3, 3, 6, 6));
        p.drawEllipse(QRectF(3, 15, 6, 6));
        p.drawLine(QPointF(8.2, 7.6), QPointF(21, 16));
        p.drawLine(QPointF(8.2, 16.4), QPointF(21, 8));
        QPen dashed = pen;
        dashed.setWidthF(1.2);
        // Dash lengths are in pen widths: 2 at a width of 1.2 gives dashes and gaps of 2.4 units.
        dashed.setDashPattern({2, 2});
        p.setPen(dashed);
        p.drawLine(QPointF(13, 2), QPointF(13, 22));
        break;
    }
    case 7: { // bitstream filters: a funnel with bits going in
        p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(21, 7), QPointF(14, 14), QPointF(14, 20), QPointF(10, 22),
                                 QPointF(10, 14)}));
        p.setBrush(colour);
        p.drawEllipse(QRectF(6, 2, 2.2, 2.2));
        p.drawRect(QRectF(11, 2, 2, 2.4));
        p.drawEllipse(QRectF(15.8, 2, 2.2, 2.2));
        break;
    }
    case 8: { // decoding: a stream going into a box
        p.drawRoundedRect(QRectF(10, 5, 12, 14), 1.5, 1.5);
        p.drawLine(QPointF(2, 12), QPointF(14, 12));
        p.drawLine(QPointF(10.5, 8.5), QPointF(14, 12));
        p.drawLine(QPointF(10.5, 15.5), QPointF(14, 12));
        p.drawLine(QPointF(17, 9), QPointF(19.5, 9));
        p.drawLine(QPointF(17, 15), QPointF(19.5, 15));
        break;
    }
    default: break;
    }
    p.restore();
}
