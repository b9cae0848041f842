#include "tools/wizard/WizardThumbnailCanvas.h"

#include "model/batchObject.h"

#include <QPainter>

WizardThumbnailCanvas::WizardThumbnailCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    m_look.setInterval(250);
    connect(&m_look, &QTimer::timeout, this, [this] {
        if (ShowsPicture())
            m_look.stop();
        update();
    });
}

void WizardThumbnailCanvas::SetItem(const std::shared_ptr<batchObject> &item)
{
    m_item = item;
    if (isVisible() && !ShowsPicture())
        m_look.start();
    update();
}

bool WizardThumbnailCanvas::ShowsPicture() const
{
    const auto item = m_item.lock();
    return item && !item->screenshot.isNull();
}

void WizardThumbnailCanvas::paintEvent(QPaintEvent *)
{
    const auto item = m_item.lock();
    if (!item)
        return;
    QPainter painter(this);
    if (!item->screenshot.isNull()) {
        const QImage &picture = item->screenshot;
        const QSizeF size = picture.deviceIndependentSize();
        const QPointF at = m_centred ? QPointF(width() * 0.5 - size.width() * 0.5, height() * 0.5 - size.height() * 0.5)
                                     : QPointF(0, 0);
        painter.drawImage(at, picture);
        return;
    }
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(QPointF(m_centred ? 50 : 20, 60), QStringLiteral("Creating Thumbnail.."));
}

void WizardThumbnailCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!ShowsPicture())
        m_look.start();
}

void WizardThumbnailCanvas::hideEvent(QHideEvent *event)
{
    m_look.stop();
    QWidget::hideEvent(event);
}
