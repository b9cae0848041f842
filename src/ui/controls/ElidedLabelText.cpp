#include "ui/controls/ElidedLabelText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

class ElidingPainter final : public QObject
{
public:
    explicit ElidingPainter(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label || event->type() != QEvent::Paint || m_label->wordWrap()
            || m_label->textFormat() == Qt::RichText)
            return QObject::eventFilter(watched, event);
        const QString text = m_label->text();
        const QRect room = m_label->contentsRect().adjusted(m_label->margin(), 0, -m_label->margin(), 0);
        const QString shown = m_label->fontMetrics().elidedText(text, Qt::ElideRight, room.width());
        const QString tip = shown == text ? QString() : text;
        if (m_label->toolTip() != tip)
            m_label->setToolTip(tip);
        if (shown == text)
            return false; // the label paints its whole text itself
        QPainter painter(m_label);
        m_label->style()->drawItemText(&painter, room, int(QStyle::visualAlignment(m_label->layoutDirection(),
                                                                                  m_label->alignment())),
                                       m_label->palette(), m_label->isEnabled(), shown, m_label->foregroundRole());
        return true;
    }

private:
    QLabel *m_label;
};

} // namespace

void ElideLabelText(QLabel *label)
{
    if (!label || label->property("quorvaneElided").toBool())
        return;
    label->setProperty("quorvaneElided", true);
    new ElidingPainter(label);
}
