#pragma once
// The main window's batch list: one row per batch item, several rows may be
// selected. Rows are drawn from their items; the row height follows
// BatchRowHeight (tall rows with thumbnails or compact ones).

#include <QList>
#include <QListView>

class BatchListModel;

class BatchListBox : public QListView
{
    Q_OBJECT

public:
    explicit BatchListBox(QWidget *parent = nullptr);

    BatchListModel *Model() const { return m_model; }
    int RowCount() const;
    // Removes every row and adds rowCount rows.
    void Rebuild(int rowCount);
    // Draws the first cell of the row again.
    void InvalidateCell(int row, int column);
    // The selected rows, in ascending order.
    QList<int> SelectedRows() const;
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    // Makes the row the only selected one and scrolls to it.
    void SelectRow(int row);
    // Applies BatchRowHeight to every row.
    void ApplyRowHeight();

signals:
    // Delete or Backspace released in the list, or "Remove" of its context menu.
    void RemoveRequested();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    BatchListModel *m_model;
};
