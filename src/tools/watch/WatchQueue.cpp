/*
 * Carries each file of the watch folders through its row's life: found, complete, handed over,
 * then sent or failed. Add and RestoreSaved put rows in, Tick moves them on by comparing file
 * stamps between readings, and SendEnded or a refused start closes an attempt. The rows lie in one
 * vector in order of arrival, with two hashes that map an id and a path to positions in it.
 * Appending extends the hashes; whatever takes rows out must call Reindex, or lookups would land
 * on the wrong row.
 */
#include "tools/watch/WatchQueue.h"


#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// A missing path or a directory gives no stamp, which callers treat as nothing to compare rather
// than as a changed file.
std::optional<FolderFileStamp> FileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return FolderFileStamp {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

bool OpensForReading(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// A row being handed over still has the status "Uploaded", so it counts as waiting here. Callers
// that must spare it test sending as well.
bool Waits(const WatchQueueRow &row)
{
    return row.status == WatchAdded || row.status == WatchUploaded;
}

} // namespace

WatchQueue::WatchQueue()
    : nowMs([] { return QDateTime::currentMSecsSinceEpoch(); })
    , stampOf(FileStamp)
    , opensForReading(OpensForReading)
{
}

// The pointer leads into m_rows, so it holds only until a row is added or taken out.
const WatchQueueRow *WatchQueue::Row(quint64 id) const
{
    const auto found = m_indexOfId.constFind(id);
    return found == m_indexOfId.cend() ? nullptr : &m_rows[*found];
}

WatchQueueRow *WatchQueue::MutableRow(quint64 id)
{
    const auto found = m_indexOfId.constFind(id);
    return found == m_indexOfId.cend() ? nullptr : &m_rows[*found];
}

void WatchQueue::Clear()
{
    m_rows.clear();
    Reindex();
}

void WatchQueue::Append(WatchQueueRow row)
{
    // The new row's position is the size before the push. Earlier positions do not move, so no
    // Reindex is needed.
    const qsizetype index = m_rows.size();
    m_indexOfId.insert(row.id, index);
    m_indexesOfPath[row.path].push_back(index);
    m_rows.push_back(std::move(row));
}

void WatchQueue::Reindex()
{
    m_indexOfId.clear();
    m_indexesOfPath.clear();
    m_indexOfId.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_indexOfId.insert(m_rows[i].id, i);
        m_indexesOfPath[m_rows[i].path].push_back(i);
    }
}

bool WatchQueue::Add(const QString &path, const QString &preset)
{
    // Without a stamp, a sent or failed row cannot match and the path is queued. The new row's own
    // stamp stays unset, so its first tick can only record a reading, not complete it.
    const std::optional<FolderFileStamp> stamp = stampOf(path);
    for (qsizetype index : m_indexesOfPath.value(path)) {
        const WatchQueueRow &row = m_rows[index];
        if (Waits(row))
            return false;
        if ((row.status == WatchSent || row.status == WatchFailed) && stamp && row.stamp == *stamp)
            return false;
    }
    WatchQueueRow row;
    row.id = m_nextId++;
    row.status = WatchAdded;
    row.path = path;
    row.size = QStringLiteral("0");
    row.preset = preset;
    row.changedMs = nowMs();
    Append(std::move(row));
    return true;
}

void WatchQueue::AddRemoved(const QString &path)
{
    WatchQueueRow row;
    row.id = m_nextId++;
    row.status = WatchRemoved;
    row.path = path;
    row.size = QStringLiteral("-1");
    row.changedMs = nowMs();
    Append(std::move(row));
}

void WatchQueue::Restore(WatchQueueRow row)
{
    // Ids are unique within one run, and no hand-over of an earlier run is still under way, so id,
    // sending and attempts start afresh.
    row.id = m_nextId++;
    row.sending = false;
    row.attempts = 0;
    Append(std::move(row));
}

// Works in two stages: saved rows are appended while the queued rows they replace are merely
// marked, then the marked ones are removed together. Positions in the path index thus stay valid
// throughout the loop.
void WatchQueue::RestoreSaved(const QVector<WatchQueueRow> &saved)
{
    // Rows queued already that a saved row replaces; taken out at the end.
    std::vector<bool> replaced(size_t(m_rows.size()), false);
    bool anyReplaced = false;
    for (WatchQueueRow row : saved) {
        if (row.status == WatchUploaded)
            row.status = WatchAdded;
        // This list also holds rows restored earlier in this loop, so duplicates within the saved
        // rows are found too.
        const QVector<qsizetype> same = m_indexesOfPath.value(row.path);
        if (row.status == WatchSent || row.status == WatchFailed) {
            std::optional<FolderFileStamp> now;
            if (row.stamp.size < 0) {
                // An older record keeps only the size the file had when it was complete.
                bool ok = false;
                const qint64 size = row.size.toLongLong(&ok);
                now = stampOf(row.path);
                if (ok && size > 0 && now && now->size == size)
                    row.stamp = *now;
            }
            const auto waitingAdded = [&](qsizetype i) {
                return !replaced[size_t(i)] && m_rows[i].status == WatchAdded && !m_rows[i].sending;
            };
            // The file is read here only if some added row could be replaced, which spares a disk
            // access for the other saved rows that have a stamp.
            if (row.stamp.size >= 0 && std::any_of(same.cbegin(), same.cend(), waitingAdded)) {
                if (!now)
                    now = stampOf(row.path);
                if (now && *now == row.stamp) {
                    for (qsizetype i : same) {
                        if (waitingAdded(i)) {
                            replaced[size_t(i)] = true;
                            anyReplaced = true;
                        }
                    }
                }
            }
        }
        bool waitsAlready = false;
        bool known = false;
        for (qsizetype i : same) {
            if (replaced[size_t(i)])
                continue;
            const WatchQueueRow &other = m_rows[i];
            waitsAlready = waitsAlready || Waits(other);
            // An older record (no stamp) is known by its size text.
            known = known
                    || (other.status == row.status
                        && (other.stamp == row.stamp || (row.stamp.size < 0 && other.size == row.size)));
        }
        if (known || (waitsAlready && row.status == WatchAdded))
            continue;
        Restore(std::move(row));
        // Keeps replaced as long as m_rows, since later saved rows may look up the row just
        // appended.
        replaced.push_back(false);
    }
    if (!anyReplaced)
        return;
    QVector<WatchQueueRow> rows;
    rows.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (!replaced[size_t(i)])
            rows.push_back(std::move(m_rows[i]));
    m_rows = std::move(rows);
    Reindex();
}

QVector<WatchQueueRow> WatchQueue::DropWaiting(const std::function<bool(const QString &)> &belongs)
{
    QVector<WatchQueueRow> dropped;
    for (const WatchQueueRow &row : std::as_const(m_rows))
        if (Waits(row) && !row.sending && !belongs(row.path))
            dropped.push_back(row);
    if (dropped.isEmpty())
        return dropped;
    QSet<quint64> ids;
    for (const WatchQueueRow &row : std::as_const(dropped))
        ids.insert(row.id);
    m_rows.removeIf([&](const WatchQueueRow &row) { return ids.contains(row.id); });
    Reindex();
    return dropped;
}

// Rows already "Uploaded" are collected before "Added" rows are examined, so a row completed in
// this tick is offered in the next. With ticks at 1000, 5000 and 9000 ms and a file last written
// at 0, the first stores the stamp, the second finds it equal and 5000 ms old (at least 4000) and
// completes it, and the third offers it.
void WatchQueue::Tick(const Send &send)
{
    const qint64 now = nowMs();
    // Marked before the hand-over: their ends may come before send returns.
    std::vector<WatchQueueRow> offered;
    for (WatchQueueRow &row : m_rows) {
        if (row.status != WatchUploaded || row.sending)
            continue;
        // Written again since it was complete: it must be complete again
        // first, from a reading of this tick (below) and one of the next.
        if (const std::optional<FolderFileStamp> stamp = stampOf(row.path); stamp && *stamp != row.stamp) {
            row.status = WatchAdded;
            // With the stamp cleared, the second loop of this tick takes a first reading, and the
            // next tick is the earliest that can complete the row.
            row.stamp = {};
            row.changedMs = now;
            continue;
        }
        row.sending = true;
        offered.push_back(row);
    }
    for (WatchQueueRow &row : m_rows) {
        if (row.status != WatchAdded)
            continue;
        const std::optional<FolderFileStamp> stamp = stampOf(row.path);
        if (!stamp)
            continue; // gone or unreadable: the row keeps what it had
        // Compared before the row's stamp is overwritten below. An empty file does not settle, nor
        // does one whose time lies in the future, as its age is negative.
        const bool settled = stamp->size > 0 && *stamp == row.stamp && now - stamp->modifiedMs >= settleMs;
        row.stamp = *stamp;
        row.size = QString::number(stamp->size);
        if (settled && opensForReading(row.path)) {
            row.status = WatchUploaded;
            row.changedMs = now;
        }
    }
    if (offered.empty())
        return;
    // send may call back into SendEnded, which can append rows and move the vector's storage. The
    // results are therefore matched by id and not through references kept from above.
    const std::vector<bool> started = send(offered);
    for (size_t i = 0; i < offered.size(); ++i) {
        if (i < started.size() && started[i])
            continue;
        WatchQueueRow *row = MutableRow(offered[i].id);
        // A cleared flag means SendEnded has already settled this attempt, which must not be
        // counted twice.
        if (!row || !row->sending)
            continue;
        row->sending = false;
        // After failures one and two the row stays "Uploaded" and is offered at the next tick; the
        // third makes it "Failed".
        if (++row->attempts >= MaxAttempts) {
            row->status = WatchFailed;
            row->changedMs = now;
        }
    }
}

QString WatchQueue::SendEnded(quint64 id, bool madeItem)
{
    WatchQueueRow *row = MutableRow(id);
    if (!row)
        return {};
    row->sending = false;
    if (madeItem) {
        row->status = WatchSent;
        row->changedMs = nowMs();
    } else if (++row->attempts >= MaxAttempts) {
        row->status = WatchFailed;
        row->changedMs = nowMs();
    }
    const QString status = row->status;
    if (status != WatchSent)
        return status;
    // Written again while its import ran: the reports of that found the row busy.
    const std::optional<FolderFileStamp> stamp = stampOf(row->path);
    if (stamp && *stamp != row->stamp) {
        // Add appends to m_rows, which may move the row that the pointer refers to, so its texts
        // are copied first. Add accepts the path because this row is now "Sent" with a different
        // stamp.
        const QString path = row->path, preset = row->preset;
        Add(path, preset);
    }
    return status;
}

void WatchQueue::PruneFinished(qint64 olderThanMs)
{
    const qint64 now = nowMs();
    const qsizetype removed = m_rows.removeIf([&](const WatchQueueRow &row) {
        // With olderThanMs 0, a row finished just now qualifies too, as its age of 0 is not less
        // than 0.
        if (Waits(row) || row.sending || now - row.changedMs < olderThanMs)
            return false;
        if (row.status == WatchSent) {
            const std::optional<FolderFileStamp> stamp = stampOf(row.path);
            if (stamp && *stamp == row.stamp)
                return false;
        }
        // A row with any other status text is kept. Dropping a "Failed" row also lifts the bar on
        // its file, which Add may then queue again.
        return row.status == WatchSent || row.status == WatchRemoved || row.status == WatchFailed;
    });
    if (removed > 0)
        Reindex();
}
