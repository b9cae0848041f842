#pragma once
// The rows of the main window's batch list: one row per item of BatchItems,
// each painted from its item when it is drawn. The row count changes only
// when the list is rebuilt, as the batch list does it.

#include <QAbstractListModel>

#include <memory>

class batchObject;

class BatchListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        StatusTextRole = Qt::UserRole + 1, // the status line of the row
        ProgressRole,                      // percent of the running job, -1 when none
    };

    explicit BatchListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Removes every row, then adds rowCount rows.
    void Rebuild(int rowCount);
    // Asks the views to draw the row again.
    void InvalidateRow(int row);
    // The same for the rows from first to last, in one change.
    void InvalidateRows(int first, int last);

    // The row's status line: what the item's job is doing.
    static QString RowStatusText(const batchObject &item);

private:
    int m_rows = 0;
};
