/*
 * Shows the batch as a list whose rows come from BatchListModel and whose selection lives in the
 * view's selection model. The list removes nothing itself: the keys and the context menu only emit
 * RemoveRequested, and the receiver can read SelectedRows to learn what is meant. Row height comes
 * from the global BatchRowHeight, so ApplyRowHeight has to be called after that changes.
 */
#include "ui/main/BatchListBox.h"

#include "model/BatchGlobals.h"
#include "ui/main/BatchListModel.h"

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>

namespace {

// Rows as high as BatchRowHeight, the picture scaled into the row.
class BatchRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(BatchRowHeight);
        return size;
    }
};

} // namespace

BatchListBox::BatchListBox(QWidget *parent)
    : QListView(parent)
    , m_model(new BatchListModel(this))
{
    setModel(m_model);
    setItemDelegate(new BatchRowDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view may then measure one row and use its size for the others, which holds because the
    // height is the same for the whole list.
    setUniformItemSizes(true);
    setAcceptDrops(false);
    ApplyRowHeight();
}

int BatchListBox::RowCount() const
{
    return m_model->rowCount();
}

void BatchListBox::Rebuild(int rowCount)
{
    m_model->Rebuild(rowCount);
}

void BatchListBox::InvalidateCell(int row, int)
{
    m_model->InvalidateRow(row);
}

QList<int> BatchListBox::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows.append(i.row());
    // The selection model returns rows in no promised order, such as 5, 2, 3 after clicks with
    // Ctrl.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool BatchListBox::Selected(int row) const
{
    return selectionModel()->isRowSelected(row, QModelIndex());
}

void BatchListBox::SetSelected(int row, bool selected)
{
    if (row < 0 || row >= RowCount())
        return;
    selectionModel()->select(m_model->index(row),
                             selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// A row out of range, such as -1, clears the selection.
void BatchListBox::SelectRow(int row)
{
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void BatchListBox::ApplyRowHeight()
{
    // The icon keeps the proportion 240 to 134: tall rows get 240 x 134, compact ones 85 x 48
    // after integer division.
    const int thumbnail = BatchRowHeight >= 180 ? 134 : 48;
    setIconSize(QSize(thumbnail * 240 / 134, thumbnail));
    // Size hints are cached per layout: a new height needs a new layout.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void BatchListBox::keyReleaseEvent(QKeyEvent *event)
{
    // The event ends here when it asks for removal; with an empty list it goes on to the base
    // class.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && RowCount() > 0) {
        emit RemoveRequested();
        return;
    }
    QListView::keyReleaseEvent(event);
}

void BatchListBox::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex under = indexAt(event->pos());
    if (!under.isValid())
        return;
    // A click on an unselected row selects that row alone, so Remove acts on what is under the
    // pointer. A click inside a selection of several rows keeps them all.
    if (!Selected(under.row()))
        SelectRow(under.row());
    QMenu menu(this);
    const QAction *remove = menu.addAction(QStringLiteral("Remove"));
    // A menu closed without a choice returns null, which never equals the action.
    if (menu.exec(event->globalPos()) == remove)
        emit RemoveRequested();
}
