/*
 * Keeps each settings row as a list item whose title, kind and codec sit in data roles, and routes
 * left presses on a row to the click handler. ShowCurrentItem refills the rows from the current
 * batch item, and mousePressEvent converts viewport coordinates to row coordinates before calling
 * SettingsListbox_CellClick. Presses the handler does not take go on to QListWidget.
 */
#include "ui/main/settingslist/SettingsListbox.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "ui/main/settingslist/SettingsListClicks.h"
#include "ui/main/settingslist/SettingsListDelegate.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QMouseEvent>

SettingsListbox::SettingsListbox(QWidget *parent)
    : QListWidget(parent)
    , m_delegate(new SettingsListDelegate(this))
{
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one item for all of them, which holds because AddSettingsRow gives
    // every row the same size hint.
    setUniformItemSizes(true);
}

void SettingsListbox::AddSettingsRow(const QString &text, const QString &title, const QString &kind)
{
    auto *row = new QListWidgetItem(text, this);
    row->setData(TitleRole, title);
    row->setData(KindRole, kind);
    row->setSizeHint(QSize(0, 56));
}

QString SettingsListbox::CellText(int row, int column) const
{
    const QListWidgetItem *r = item(row);
    if (!r)
        return {};
    switch (column) {
    case 0:
        return r->text();
    case 1:
        return r->data(TitleRole).toString();
    case 2:
        return r->data(KindRole).toString();
    default:
        // Any column past 2 reads the codec; a row with none stored yields an empty string.
        return r->data(SettingsRowCodecRole).toString();
    }
}

void SettingsListbox::ShowCurrentItem()
{
    const auto current = CurrentBatchItem();
    if (!current) {
        clear();
        return;
    }
    FillSettingsListbox(*this, BuildSettingsRows(*current));
}

bool SettingsListbox::SettingsListbox_CellClick(int row, int x, int y)
{
    if (row < 0 || row >= count())
        return false;
    const SettingsRowRef ref{CellText(row, 1), CellText(row, 2), CellText(row, 3)};
    const QRect cell = visualRect(indexFromItem(item(row)));
    // y counts from the row's top, so cell.top() is added back to get a viewport position: a row
    // at 112 pressed at y 30 puts the menu at 112 + 30 - 8 = 134, which is then mapped to the
    // screen.
    const QPoint menuAt = viewport()->mapToGlobal(QPoint(40, cell.top() + y - 8));
    return SettingsListCellClick(row, ref, QPoint(x, y), menuAt);
}

void SettingsListbox::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const QRect cell = visualRect(index);
        if (SettingsListbox_CellClick(index.row(), at.x(), at.y() - cell.top())) {
            event->accept();
            return;
        }
    }
    QListWidget::mousePressEvent(event);
}
