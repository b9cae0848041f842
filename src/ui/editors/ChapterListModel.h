#pragma once
// The chapter list of the chapters page: number, title, start, end and
// timebase of each chapter, the title and the times editable in place. The
// rules that build it (chapters at a fixed interval, "+" splitting the last
// chapter into two real halves, "-") live here, so that they are tested
// without a window. Times are chapter time texts ("00:01:00.000").

#include "probe/ChapterMetadataFile.h"

#include <QAbstractTableModel>
#include <QList>

class ChapterListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NumberColumn = 0, TitleColumn, StartColumn, EndColumn, TimebaseColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The timebase of rows made here.
    static QString DefaultTimebase() { return QStringLiteral("1/10000"); }
    // The title of the row at position (counted from 1).
    static QString DefaultTitle(int position);
    // The end of the last chapter: the item's probed duration (hh:mm:ss.cc) in milliseconds.
    static QString DurationText(const QString &playTime);

    const QList<ChapterRow> &Rows() const { return m_rows; }
    void SetRows(const QList<ChapterRow> &rows);

    // Replaces the list by chapters of intervalSeconds over the duration; the
    // last one ends at the duration and none is empty (a zero duration gives
    // no chapter).
    void BuildIntervals(const QString &playTime, int intervalSeconds);
    // "+": on an empty list one chapter over the whole duration; otherwise the
    // last chapter is split at the middle of its start and end. False (and no
    // change) when the last chapter is too short to split.
    bool AddChapter(const QString &playTime);
    // "-": removes the row; false when there is none.
    bool RemoveChapter(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void Append(const ChapterRow &row);
    QList<ChapterRow> m_rows;
    int m_lastNumber = 0; // the number of the row added last
};
