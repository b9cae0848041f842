#pragma once
// The main window's batch list: one row per batch item, several rows may be
// selected. Rows are painted from their items by BatchListDelegate; the row
// height follows BatchRowHeight (tall rows with thumbnails or compact ones).
//
// The list handles its own mouse, keys and context menu: the pointer lights
// up the row control under it, a click runs the command of the control
// drawn under the pointer (start, stop, remove, reveal, inspect, preview,
// choose the output, the preset menu, ...), keys copy and paste settings
// between items and remove items, and the context menu offers the same.

#include "ui/main/batchlist/BatchListDelegate.h"

#include <QList>
#include <QListView>

class BatchListModel;

class BatchListBox : public QListView
{
    Q_OBJECT

public:
    explicit BatchListBox(QWidget *parent = nullptr);

    BatchListModel *Model() const { return m_model; }
    BatchListDelegate *Delegate() const { return m_delegate; }
    int RowCount() const;
    // Removes every row and adds rowCount rows.
    void Rebuild(int rowCount);
    // Draws the first cell of the row again.
    void InvalidateCell(int row, int column);
    // Draws the rows from first to last again, in one change.
    void InvalidateRows(int first, int last);
    // The selected rows, in ascending order.
    QList<int> SelectedRows() const;
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    // Makes the row the only selected one and scrolls to it.
    void SelectRow(int row);
    // Applies BatchRowHeight to every row (and forgets the hovered control).
    void ApplyRowHeight();

    // The control under the pointer, as the last move found it.
    const BatchListHover &Hover() const { return m_delegate->Hover(); }
    // The row under the pointer at the last press (-1 below the rows) and
    // the press's y in list coordinates.
    int ClickedRow = -1;
    int BatchMouseDownY = 0;

    // The event handlers, callable with list coordinates.
    void BatchListBox_MouseMove(QPoint at);
    void BatchListBox_MouseExit();
    // The click on control of row, after the press made the row current:
    // runs the control's command (refused silently when its guard fails);
    // a click on no control refreshes the status label. True when a
    // command ran.
    bool BatchListBox_CellClick(int row, BatchRowControl control, bool altHeld);
    // The context menu at a point of the list (list coordinates).
    void BatchListBox_ConstructContextualMenu(QPoint at);

signals:
    // The selected items are to be removed (the main window removes them,
    // refusing converting ones).
    void RemoveRequested();
    // The status button asked for the current item's conversion (the main
    // window arms its one-shot start).
    void StartRequested();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int RowAt(QPoint at) const;
    QPoint InRow(QPoint at, int row) const;
    void SetHover(const BatchListHover &hover);
    // Makes row the current item: its container lists, the settings pane's
    // page, and the per-item editors of the previous item closed.
    void MakeRowCurrent(int row);
    void ShowRightPage(int page);
    void RefreshSettingsList();
    // The rows whose items got pasted settings: redrawn, and their items'
    // windows told that the records changed.
    void RedrawRows(const QList<int> &rows);
    // The first selected row, -1 when none is.
    int FirstSelectedRow() const;
    // The first selected row becomes the current item (kept when none is
    // selected); the current item then, null when none.
    std::shared_ptr<class batchObject> TakeSelectionAsCurrent();

    BatchListModel *m_model;
    BatchListDelegate *m_delegate;
    bool m_arrowPressed = false;
};
