#pragma once
// The pick-up queue of the watch folders: one row per file a folder found
// (or lost), in the order of arrival, with its status word, path, last size
// seen, the folder's preset and the file's stamp (size and modification time).
//
// A tick moves rows on: an "Added" row whose file has the same positive size
// and modification time at two readings one tick apart, is at least one tick
// old and opens for reading is complete ("Uploaded"); every row that was
// "Uploaded" when the tick began is handed over in that tick (unless its
// file was written again since: it is "Added" again), all at once
// and in queue order (a file copied in with a thousand others waits no
// longer than it alone would), each once: a row whose hand-over is under way
// is not offered again. A hand-over counts only when the import made an item
// ("Sent to Quorvane"); one that fails is offered again at the next ticks,
// and marked "Failed" after three attempts.
// Never twice: a path is not queued again while its row waits, and a file
// that was sent (or failed) is not queued again while its stamp is the same;
// a later file of that name with a new stamp is new work, taken once it is
// complete again (also when it was written again while it waited or while
// its hand-over ran).
// Rows are found by their id and by their path through indexes, so that
// adding, restoring and ending a row cost the same however long the queue.
// The clock, the stamp reader and the readability test can be replaced
// (tests). User-interface thread only.

#include "platform/FolderWatch.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

inline const QString WatchAdded = QStringLiteral("Added");
inline const QString WatchUploaded = QStringLiteral("Uploaded");
inline const QString WatchSent = QStringLiteral("Sent to Quorvane");
inline const QString WatchRemoved = QStringLiteral("Removed");
inline const QString WatchFailed = QStringLiteral("Failed");

struct WatchQueueRow {
    quint64 id = 0;  // unique in this run
    QString status;  // one of the words above; any other text is left alone
    QString path;
    QString size;    // the size last seen, as text: "0" when new, "-1" when removed
    QString preset;  // the folder's preset when the file was found
    FolderFileStamp stamp; // at the last reading (size -1: none yet)
    qint64 changedMs = 0;  // when the status last changed
    int attempts = 0;      // failed hand-overs
    bool sending = false;  // a hand-over is under way
};

class WatchQueue
{
public:
    static constexpr int TickMs = 4000;
    static constexpr int MaxAttempts = 3;
    static constexpr qint64 KeepFinishedMs = 30LL * 24 * 3600 * 1000;

    // How old a file's time must be before it counts as complete: a tick.
    qint64 settleMs = TickMs;

    std::function<qint64()> nowMs;
    std::function<std::optional<FolderFileStamp>(const QString &)> stampOf;
    std::function<bool(const QString &)> opensForReading;

    WatchQueue();

    const QVector<WatchQueueRow> &Rows() const { return m_rows; }
    // The row of an id; null when none.
    const WatchQueueRow *Row(quint64 id) const;
    void Clear();

    // An "Added" row for a found file; false (nothing added) when the path
    // waits already or the same file was sent or failed before.
    bool Add(const QString &path, const QString &preset);
    // A "Removed" row for a file the folder lost.
    void AddRemoved(const QString &path);
    // A row as the queue file holds it (ids are given here).
    void Restore(WatchQueueRow row);
    // The rows of the queue file, after the rows queued already (the
    // folders' first readings may have queued some of the same files), in
    // their order: a row that waited is checked again from the start
    // ("Added"); a sent (or failed) row whose file still has its stamp
    // takes the place of a row that waits for that file; a saved row that
    // the queue holds already (same path, status and stamp, or size for an
    // older record without stamp), or a waiting row for a path that waits
    // already, is left out. An older sent record without stamp whose file
    // still has the size it was sent with counts as that file: it takes the
    // file's stamp.
    void RestoreSaved(const QVector<WatchQueueRow> &saved);
    // Drops the waiting rows (not being handed over) of the paths that
    // belongs refuses, and returns them.
    QVector<WatchQueueRow> DropWaiting(const std::function<bool(const QString &)> &belongs);

    // One tick: updates the "Added" rows, then offers every row that was
    // "Uploaded" when the tick began (and is not being handed over, and
    // whose file has the stamp it was complete with) to send,
    // in queue order, all in one call. send returns for each offered row, in
    // the same order, whether its hand-over started; one that could not
    // start counts as a failed attempt, one that started waits for
    // SendEnded (which may come before send returns).
    using Send = std::function<std::vector<bool>(const std::vector<WatchQueueRow> &)>;
    void Tick(const Send &send);
    // The import of a row's file has run: made an item, or not (reason).
    // Returns the row's new status (empty when the row is unknown). A file
    // written again while its import ran is queued anew.
    QString SendEnded(quint64 id, bool madeItem);

    // Drops finished rows ("Sent to Quorvane", "Removed", "Failed") older
    // than olderThanMs, except sent rows whose file still has the stamp it
    // was sent with (they keep the file from being converted again).
    void PruneFinished(qint64 olderThanMs);

private:
    WatchQueueRow *MutableRow(quint64 id);
    void Append(WatchQueueRow row);
    // The indexes anew, after rows were taken out.
    void Reindex();

    QVector<WatchQueueRow> m_rows;
    QHash<quint64, qsizetype> m_indexOfId;
    QHash<QString, QVector<qsizetype>> m_indexesOfPath; // in queue order
    quint64 m_nextId = 1;
};
