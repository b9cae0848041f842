/*
 * Paints the rows of the settings list and keeps track of the row and button under the mouse. An
 * event filter on the viewport passes moves and leaves to the two mouse methods; these work out a
 * new m_hover and ask for a repaint, and PaintRow reads m_hover to draw the removal cross and the
 * button outlines. Row content comes from the model's roles, except the codec of a video row,
 * which is read from the current batch item.
 */
#include "ui/main/settingslist/SettingsListDelegate.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kOutline(0x47, 0x47, 0x47);
const QColor kSeparator(0x99, 0x99, 0x99);

// The table holds the addresses of the global images, so an icon filled in after the first call is
// still seen. A letter without an icon gives a null pointer, which PaintRow checks for.
const QImage *KindIcon(const QString &letter)
{
    struct Entry {
        char letter;
        const QImage *icon;
    };
    static const Entry icons[] = {{'G', &IconEdit26},     {'D', &IconConfig26},  {'V', &IconVideo26},
                                  {'A', &IconVolume26},   {'T', &IconScissors26}, {'S', &IconComment26},
                                  {'F', &IconPlugin26},   {'M', &IconTicket26},  {'C', &IconNotebook26}};
    for (const Entry &e : icons) {
        if (SameText(letter, QString(QLatin1Char(e.letter))))
            return e.icon;
    }
    return nullptr;
}

void Button(QPainter &g, const QRect &r, const QString &caption, QPoint baseline, bool outlined)
{
    g.fillRect(r, ThemeColorGreyD);
    g.setPen(ThemeColorBlack);
    // drawText with a point takes the text's baseline and not its top: an Edit button with its top
    // at 11 has its caption at 25.
    g.drawText(baseline, caption);
    if (outlined) {
        g.setPen(kOutline);
        g.setBrush(Qt::NoBrush);
        // A one pixel pen draws a rectangle one pixel wider and higher than its QRect. Reduced by
        // one, the outline of a 58 by 20 button stays on the filled area.
        g.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

bool RowsArePainted()
{
    const auto item = CurrentBatchItem();
    return item && !item->IsConverting.load() && !FFmpegExecutable.isEmpty();
}

} // namespace

SettingsListDelegate::SettingsListDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view), m_view(view)
{
    // Without tracking Qt sends moves only while a mouse button is held, and the hover look would
    // not follow the pointer.
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    m_viewport = view->viewport();
    m_viewport->installEventFilter(this);
}

void SettingsListDelegate::SettingsListbox_MouseMove(int x, int y)
{
    const auto current = CurrentBatchItem();
    // During a conversion a move leaves the hover state as it was; leaving the list still clears
    // it.
    if (current && current->IsConverting.load())
        return;
    const QModelIndex index = m_view->indexAt(QPoint(x, y));
    const int row = index.isValid() ? index.row() : -1;
    // The hit zones count from the top of the row. With a row that starts at y 100, a mouse at y
    // 112 is at 12 within it.
    const int yInRow = index.isValid() ? y - m_view->visualRect(index).top() : 0;
    const QString kind = index.isValid() ? index.data(SettingsListbox::KindRole).toString() : QString();
    const SettingsListHover next = SettingsHoverAt(row, kind, x, yInRow);
    // Compared before m_hover is overwritten, so HoverChanged is sent only for a real change,
    // while the repaint is asked for on each move.
    const bool changed = !(next == m_hover);
    m_hover = next;
    m_view->viewport()->update();
    if (changed)
        emit HoverChanged();
}

void SettingsListDelegate::SettingsListbox_MouseExit()
{
    const bool changed = !(m_hover == SettingsHoverAfterExit());
    m_hover = SettingsHoverAfterExit();
    m_view->viewport()->update();
    if (changed)
        emit HoverChanged();
}

bool SettingsListDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // While the list is being destroyed its viewport still gets events (the
    // list then is no item view any more): those are left alone.
    const bool live = qobject_cast<QAbstractItemView *>(static_cast<QObject *>(m_view)) != nullptr;
    if (live && watched == m_viewport) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            SettingsListbox_MouseMove(at.x(), at.y());
        } else if (event->type() == QEvent::Leave) {
            SettingsListbox_MouseExit();
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QSize SettingsListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), SettingsRowHeight);
}

void SettingsListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // PaintRow changes the pen and font, and the lines before it move the origin and set a clip;
    // restore undoes this for the next row.
    painter->save();
    // The plain background: no selection colour, no stripes.
    painter->fillRect(option.rect, ThemeColorBackground);
    if (RowsArePainted()) {
        painter->translate(option.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
        PaintRow(*painter, index.row(), option.rect.width(), index);
    }
    painter->restore();
}

void SettingsListDelegate::PaintRow(QPainter &g, int row, int listWidth, const QModelIndex &index) const
{
    const QString kind = index.data(SettingsListbox::KindRole).toString();
    const QString text = index.data(SettingsListbox::TitleRole).toString();
    const QString letter = Left(kind, 1);
    const bool hovered = row == m_hover.mouserow2;
    g.setRenderHint(QPainter::Antialiasing, false);

    // The first two rows get no cross. In a list 250 pixels wide it spans x 228 to 238; it follows
    // the right edge, while the buttons keep fixed places.
    if (row >= 2 && hovered) {
        g.setPen(ThemeColorText);
        g.drawLine(listWidth - 22, 5, listWidth - 12, 15);
        g.drawLine(listWidth - 22, 15, listWidth - 12, 5);
    }

    const bool stream = SameText(letter, QStringLiteral("V")) || SameText(letter, QStringLiteral("A"));
    QString secondLine;
    if (SameText(letter, QStringLiteral("V"))) {
        const auto item = CurrentBatchItem();
        if (item && !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first())
            secondLine = item->EncodeVideoStreamsObjects.first()->codec;
    } else if (SameText(letter, QStringLiteral("A"))) {
        secondLine = index.data(SettingsRowCodecRole).toString();
    }
    // Stream rows have a second line for the codec box and the Advanced button at y 24, so their
    // title and Edit button move up to make room.
    const int editTop = stream ? 0 : 11;
    const int baseline = stream ? 13 : 26;

    if (const QImage *icon = KindIcon(letter); icon && !icon->isNull())
        g.drawImage(QPoint(5, 10), *icon);

    QFont font = g.font();
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(ThemeColorText);
    const QFontMetrics fm(font);
    // Wrapped within 138 pixels; what does not fit in two lines is elided.
    const QRect textBox(35, baseline - fm.ascent(), 138, stream ? fm.height() : 2 * fm.height());
    QString shown = text;
    // The wrapped height shows whether the text fits. If not, a stream row cuts it to 138 pixels
    // and any other row to 2 * 138 - 20 = 256, less than two full lines because wrapping at words
    // can leave the first line partly empty.
    if (fm.boundingRect(textBox, Qt::TextWordWrap, shown).height() > textBox.height())
        shown = fm.elidedText(text, Qt::ElideRight, stream ? 138 : 2 * 138 - 20);
    g.drawText(textBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown);

    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(kSeparator);
    g.drawLine(0, 49, 245, 49);

    Button(g, QRect(170, editTop, 58, 20), QStringLiteral("Edit"), QPoint(189, editTop + 14),
           hovered && m_hover.mouseOverEditButton);
    if (!stream)
        return;
    Button(g, QRect(170, 24, 58, 20), QStringLiteral("Advanced"), QPoint(174, 38),
           hovered && m_hover.mouseOverAdvancedButton);
    g.fillRect(QRect(38, 24, 100, 20), ThemeColorGreyD);
    if (!IconUpDownArrow.isNull())
        g.drawImage(QPoint(124, 26), IconUpDownArrow);
    g.setPen(ThemeColorBlack);
    // 78 pixels from x 44 end at 122, just before the arrow image at 124.
    g.drawText(QPoint(44, 38), QFontMetrics(font).elidedText(secondLine, Qt::ElideRight, 78));
    if (hovered && m_hover.mouseOverCodecButton) {
        g.setPen(kOutline);
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRect(38, 24, 100, 20).adjusted(0, 0, -1, -1));
    }
}
