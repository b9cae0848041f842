/*
 * Keeps chapter rows as editable text for a table view and converts times to milliseconds only to
 * calculate with them. Rows are loaded as a list, cut from the play time at equal intervals, or
 * made by halving the last chapter; each change is announced to the views through the model's own
 * signals.
 */
#include "ui/editors/ChapterListModel.h"

#include "probe/ChapterTime.h"

QString ChapterListModel::DefaultTitle(int position)
{
    return QStringLiteral("Chapter  ") + QString::number(position);
}

QString ChapterListModel::DurationText(const QString &playTime)
{
    // hh:mm:ss.cc: the hundredths become milliseconds.
    return MillisecondsToChapterTime(ChapterTimeToMilliseconds(playTime.trimmed()));
}

void ChapterListModel::SetRows(const QList<ChapterRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    m_lastNumber = int(rows.size());
    endResetModel();
}

void ChapterListModel::Append(const ChapterRow &row)
{
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows << row;
    endInsertRows();
}

void ChapterListModel::BuildIntervals(const QString &playTime, int intervalSeconds)
{
    // The reset is closed before the loop because every Append opens its own insert, and the two
    // must not be nested.
    beginResetModel();
    m_rows.clear();
    m_lastNumber = 0;
    endResetModel();
    const qint64 duration = ChapterTimeToMilliseconds(DurationText(playTime));
    const qint64 interval = qint64(intervalSeconds) * 1000;
    // An interval of 0 would never advance start and the loop would not end; the table stays empty
    // instead.
    if (interval <= 0)
        return;
    for (qint64 start = 0; start < duration; start += interval) {
        ChapterRow row;
        row.number = QString::number(++m_lastNumber);
        row.title = DefaultTitle(int(m_rows.size()) + 1);
        row.start = MillisecondsToChapterTime(start);
        // The last chapter is cut at the duration: 25 seconds at an interval of 10 give 0-10,
        // 10-20 and 20-25.
        row.end = MillisecondsToChapterTime(qMin(start + interval, duration));
        row.timebase = DefaultTimebase();
        Append(row);
    }
}

bool ChapterListModel::AddChapter(const QString &playTime)
{
    ChapterRow row;
    if (m_rows.isEmpty()) {
        row.start = MillisecondsToChapterTime(0);
        row.end = DurationText(playTime);
        row.timebase = DefaultTimebase();
    } else {
        ChapterRow &last = m_rows.last();
        const qint64 start = ChapterTimeToMilliseconds(last.start);
        const qint64 end = ChapterTimeToMilliseconds(last.end);
        // Under 2 ms the middle would equal the start and leave an empty chapter. Nothing has been
        // changed yet at this point.
        if (end - start < 2)
            return false;
        const QString middle = MillisecondsToChapterTime(start + (end - start) / 2);
        row.start = middle;
        // Takes the old end before last.end is moved to the middle: a last chapter of 0-60 s
        // becomes 0-30 and the new one 30-60. The reference last must not be used after Append,
        // which may move the rows in memory.
        row.end = last.end;
        row.timebase = last.timebase;
        last.end = middle;
        const QModelIndex changed = index(int(m_rows.size()) - 1, EndColumn);
        emit dataChanged(changed, changed);
    }
    // RemoveChapter does not lower this counter, while the title counts the rows present.
    row.number = QString::number(++m_lastNumber);
    row.title = DefaultTitle(int(m_rows.size()) + 1);
    Append(row);
    return true;
}

bool ChapterListModel::RemoveChapter(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    return true;
}

int ChapterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChapterListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChapterListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const ChapterRow &r = m_rows[index.row()];
    switch (index.column()) {
    case NumberColumn: return r.number;
    case TitleColumn: return r.title;
    case StartColumn: return r.start;
    case EndColumn: return r.end;
    case TimebaseColumn: return r.timebase;
    default: return {};
    }
}

bool ChapterListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::EditRole)
        return false;
    ChapterRow &r = m_rows[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case TitleColumn: r.title = text; break;
    // Times are stored as typed apart from outer spaces; they are not checked or compared with
    // neighbouring chapters.
    case StartColumn: r.start = text.trimmed(); break;
    case EndColumn: r.end = text.trimmed(); break;
    default: return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ChapterListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Relies on title, start and end being adjacent columns, the same three that setData accepts.
    if (index.column() >= TitleColumn && index.column() <= EndColumn)
        f |= Qt::ItemIsEditable;
    return f;
}
