#include "tools/watch/WatchQueue.h"


#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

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

WatchQueueRow *WatchQueue::Row(quint64 id)
{
    for (WatchQueueRow &row : m_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

bool WatchQueue::Add(const QString &path, const QString &preset)
{
    const std::optional<FolderFileStamp> stamp = stampOf(path);
    for (const WatchQueueRow &row : m_rows) {
        if (row.path != path)
            continue;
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
    m_rows.push_back(row);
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
    m_rows.push_back(row);
}

void WatchQueue::Restore(WatchQueueRow row)
{
    row.id = m_nextId++;
    row.sending = false;
    row.attempts = 0;
    m_rows.push_back(row);
}

void WatchQueue::Tick(const Send &send)
{
    const qint64 now = nowMs();
    // Marked before the hand-over: their ends may come before send returns.
    std::vector<WatchQueueRow> offered;
    for (WatchQueueRow &row : m_rows) {
        if (row.status == WatchUploaded && !row.sending) {
            row.sending = true;
            offered.push_back(row);
        }
    }
    for (WatchQueueRow &row : m_rows) {
        if (row.status != WatchAdded)
            continue;
        const std::optional<FolderFileStamp> stamp = stampOf(row.path);
        if (!stamp)
            continue; // gone or unreadable: the row keeps what it had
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
    const std::vector<bool> started = send(offered);
    for (size_t i = 0; i < offered.size(); ++i) {
        if (i < started.size() && started[i])
            continue;
        WatchQueueRow *row = Row(offered[i].id);
        if (!row || !row->sending)
            continue;
        row->sending = false;
        if (++row->attempts >= MaxAttempts) {
            row->status = WatchFailed;
            row->changedMs = now;
        }
    }
}

QString WatchQueue::SendEnded(quint64 id, bool madeItem)
{
    WatchQueueRow *row = Row(id);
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
    return row->status;
}

void WatchQueue::PruneFinished(qint64 olderThanMs)
{
    const qint64 now = nowMs();
    m_rows.removeIf([&](const WatchQueueRow &row) {
        if (Waits(row) || row.sending || now - row.changedMs < olderThanMs)
            return false;
        if (row.status == WatchSent) {
            const std::optional<FolderFileStamp> stamp = stampOf(row.path);
            if (stamp && *stamp == row.stamp)
                return false;
        }
        return row.status == WatchSent || row.status == WatchRemoved || row.status == WatchFailed;
    });
}
