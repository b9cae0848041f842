#pragma once
// Paints the rows of the settings list and keeps its hover state.
//
// Every row is painted on the plain list background (a selected row looks
// like any other): the kind's icon, the text, a separator line and the
// "Edit" button; video and audio rows also show the "Advanced" button and a
// codec box. The row under the pointer outlines the control the pointer is
// on and, from the third row on, shows the remove cross. Nothing but the
// background is painted while no item is current, while the current item
// converts or while no ffmpeg is set.
//
// The delegate follows the pointer over the list's viewport itself (mouse
// tracking and an event filter), so the hover state is always that of the
// last move and is cleared when the pointer leaves.

#include "ui/main/settingslist/SettingsListHover.h"

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

class SettingsListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Paints and tracks the rows of view (which becomes the parent).
    explicit SettingsListDelegate(QAbstractItemView *view);

    const SettingsListHover &Hover() const { return m_hover; }

    // The pointer at (x, y) in the list's viewport. Ignored while the
    // current item converts.
    void SettingsListbox_MouseMove(int x, int y);
    // The pointer left the list.
    void SettingsListbox_MouseExit();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void HoverChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PaintRow(QPainter &g, int row, int listWidth, const QModelIndex &index) const;

    QAbstractItemView *m_view;
    QPointer<QWidget> m_viewport;
    SettingsListHover m_hover;
};
