/*
 * Paints the two picture pages of the settings pane onto a painter supplied by the caller. Each
 * paint function saves the painter, lowers the opacity in the dark appearance, draws its picture
 * and then the left separator, and restores the painter. The empty state's picture is chosen once
 * and kept for the life of the program.
 */
#include "ui/main/settingslist/SettingsPaneCanvases.h"

#include "model/ThemeAssets.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor kSeparator(0xE9, 0xE9, 0xE9);

QImage DrawnEmptyStatePicture()
{
    QImage picture(240, 110, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(60, 8, 120, 94), 8, 8);
    // The rows lie at y 26, 46, 66 and 86; the odd ones end at x 146 instead of 166.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 26 + i * 20;
        g.fillRect(QRectF(74, y - 4, 8, 8), QColor(0xC8, 0xC8, 0xC8));
        g.drawLine(QPointF(92, y), QPointF(166 - (i % 2) * 20, y));
    }
    // Painting has to be finished before the image is handed out.
    g.end();
    return picture;
}

} // namespace

QImage SettingsEmptyStatePicture()
{
    // The static is set on the first call only, so a later change of theme does not load the
    // picture again.
    static const QImage picture = QFile::exists(QStringLiteral(":/icons/EditBatchx1.png"))
                                      ? ThemePicture(QStringLiteral("EditBatchx1"), 110)
                                      : DrawnEmptyStatePicture();
    return picture;
}

void PaintSettingsEmptyState(QPainter &g, QSize canvas, bool dark)
{
    const int W = canvas.width();
    const int H = canvas.height();
    g.save();
    if (dark)
        g.setOpacity(0.7);
    const QImage picture = SettingsEmptyStatePicture();
    // With H = 600 the picture spans y 154 to 306 and the text baseline is at 314.
    const int top = H / 2 - 146;
    g.drawImage(QRectF(56, top, 330, 152), picture, QRectF(0, 0, picture.width(), picture.height()));
    QFont font = g.font();
    font.setPixelSize(14);
    g.setFont(font);
    g.setPen(QColor(0xA8, 0xA8, 0xA8));
    const QString text = QStringLiteral("Select Batch File to Edit");
    const int width = QFontMetrics(font).horizontalAdvance(text);
    g.drawText(QPoint(W / 2 - width / 2, H / 2 + 14), text);
    g.setPen(kSeparator);
    g.drawLine(0, 0, 0, H);
    g.restore();
}

void PaintSettingsBusyAnimation(QPainter &g, QSize canvas, const QImage &frame, bool dark)
{
    const int H = canvas.height();
    g.save();
    // The opacity stays in force until restore(), so it also fades the separator.
    if (dark)
        g.setOpacity(0.3);
    // Without a frame the page still gets its separator.
    if (!frame.isNull())
        g.drawImage(QPoint(40, H / 3), frame, QRect(0, 0, 155, 155));
    g.setPen(kSeparator);
    g.drawLine(0, 0, 0, H);
    g.restore();
}
