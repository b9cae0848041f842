/*
 * Stacks two auto-repeating tool buttons and forwards their clicks as Up and Down, leaving the
 * meaning of a step to the owner.
 */
#include "ui/controls/UpDownArrows.h"

#include <QToolButton>

namespace {

QToolButton *makeArrow(QWidget *parent, Qt::ArrowType arrow)
{
    auto *b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setFocusPolicy(Qt::NoFocus);
    // While a button is held, clicked is emitted repeatedly, so the owner receives one Up or Down
    // per repeat.
    b->setAutoRepeat(true);
    b->setAutoRaise(true);
    return b;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent), m_up(makeArrow(this, Qt::UpArrow)), m_down(makeArrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    resize(13, 23);
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::Down);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An odd pixel goes to the lower button: height 23 splits into 11 and 12.
    const int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}
