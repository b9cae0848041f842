#include "ui/controls/ElidedLabelText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

bool Elides(const QLabel *label)
{
    return label->property("quorvaneElided").toBool() && !label->wordWrap()
           && label->textFormat() != Qt::RichText;
}

QRect Room(const QLabel *label)
{
    return label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
}

// The text as it fits the label's place, and the tooltip that goes with it.
QString Shown(const QLabel *label)
{
    return label->fontMetrics().elidedText(label->text(), Qt::ElideRight, Room(label).width());
}

void UpdateTip(QLabel *label)
{
    const QString text = label->text();
    const QString tip = Shown(label) == text ? QString() : text;
    if (label->toolTip() != tip)
        label->setToolTip(tip);
}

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
        if (watched != m_label || !Elides(m_label))
            return QObject::eventFilter(watched, event);
        // A new size or font changes what fits, whether or not the label is
        // painted now (a window behind a modal one keeps its tooltip right).
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
            UpdateTip(m_label);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        UpdateTip(m_label);
        const QString shown = Shown(m_label);
        if (shown == m_label->text())
            return false; // the label paints its whole text itself
        QPainter painter(m_label);
        m_label->style()->drawItemText(&painter, Room(m_label),
                                       int(QStyle::visualAlignment(m_label->layoutDirection(), m_label->alignment())),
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
    UpdateTip(label);
}

void SetElidedLabelText(QLabel *label, const QString &text)
{
    if (!label)
        return;
    label->setText(text);
    if (Elides(label))
        UpdateTip(label);
}
