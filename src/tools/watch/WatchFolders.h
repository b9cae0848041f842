#pragma once
// The watch folders as a whole, without a window: the folders (one
// WatchFolderItem each, in the order of the folder list), the pick-up queue
// they share, the log, the pick-up timer and the hand-over to the batch.
// The watch-folder window shows and edits this; the job ends write their
// line to its log.
//
// The pick-up timer runs as a chain of single ticks, each 4000 ms after the
// previous one ended, while it is started. A tick hands every complete file
// to the import (one request a preset, the files side by side), each with
// the preset its folder had when the file was found; the current preset
// stays the user's. User-interface thread only.

#include "import/ImportFiles.h"
#include "tools/watch/WatchDataFiles.h"
#include "tools/watch/WatchFolderItem.h"
#include "tools/watch/WatchQueue.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

// A folder's absolute path with its links resolved; its clean absolute path
// when it does not exist.
QString ResolvedFolder(const QString &folder);

class WatchFolders : public QObject
{
    Q_OBJECT

public:
    explicit WatchFolders(QObject *parent = nullptr);
    ~WatchFolders() override;

    // The one instance of the program (made on first use).
    static WatchFolders &Instance();

    std::vector<std::unique_ptr<WatchFolderItem>> WatchFolder;
    // false: the folders are found by scanning alone (tests).
    bool useSystemWatcher = true;

    WatchQueue &Queue() { return m_queue; }
    const QString &Log() const { return m_log; }
    // Counts the times the log was replaced rather than added to: a viewer
    // that showed the log of the same count adds only what came after.
    quint64 LogGeneration() const { return m_logGeneration; }
    void SetLog(const QString &text);
    // The dated block of a found or lost file: "<date> <time><what>",
    // "File: "<path>"" and an empty line.
    void AppendLogBlock(const QString &what, const QString &path);
    void AppendLog(const QString &text);

    // Why a folder cannot be watched beside the others: its path cannot be
    // kept in the data files, it is watched already (paths compared whole,
    // with their letter case, as given and with their links resolved, so a
    // link to a watched folder is that folder), it lies inside a watched
    // folder or holds one (a file would be found twice). The message and
    // its explanation; nothing when it can.
    struct Refusal {
        QString text;
        QString explanation;
    };
    std::optional<Refusal> FolderConflict(const QString &folder) const;
    // Adds a folder with its preset and starts watching it; a conflicting
    // folder is refused with its message. Returns the new item or null.
    WatchFolderItem *AddFolder(const QString &folder, const QString &preset);
    // Ends the watch of the folder at index and drops it (nothing for an
    // index outside the list).
    void RemoveFolder(int index);
    void RemoveAllFolders();

    // The data files. The saved folders are read (a folder gone, or one
    // that conflicts with one read before it, left out) in place of the
    // folders; the saved pick-up list is read after the rows queued
    // already (WatchQueue::RestoreSaved), less the waiting rows of files
    // in no watched folder, which the log names. The saved log is read at
    // the first load, before what was logged already (a data file set aside
    // when the folders were read, say).
    bool saveWatchFolder1();
    bool loadWatchFolder1();
    bool saveWatchFolder();
    bool loadWatchFolder();

    // The pick-up timer.
    void StartPickUp();
    void StopPickUp();
    bool PickUpRunning() const { return m_pickUpOn; }
    // The period (and so the age a complete file must have). Tests shorten it.
    void SetTickMs(int ms);
    int TickMs() const { return m_tickMs; }
    // One tick (the timer's action; tests call it directly). It first drops
    // the waiting rows of files in no watched folder (a folder removed
    // meanwhile), each with its line in the log.
    void TimerCheckFilesToSend_Action();

    // Hands one file to the import: the log entry, the preset resolved and
    // the import request; false when the preset cannot be resolved (the log
    // says why). The row's end comes when the import has run.
    bool WatchFoldersendToApp2(const QString &path, const QString &preset, quint64 rowId = 0);
    // The same for files of one preset, in one import request.
    bool SendToApp(const QStringList &paths, const QString &preset, const std::vector<quint64> &rowIds);

signals:
    void LogChanged();
    void QueueChanged();
    void FoldersChanged();

private:
    std::vector<bool> SendRows(const std::vector<WatchQueueRow> &rows);
    void DropRowsOutsideFolders();
    QString LogBlock(const QString &what, const QString &path) const;
    void ImportEnded(const std::vector<quint64> &rowIds, const QStringList &paths, const WatchFolderImportEnd &end);
    QString Stamp() const;

    WatchQueue m_queue;
    QString m_log;
    quint64 m_logGeneration = 0;
    // The log file is read once: from then on m_log holds it and all added since.
    bool m_logRead = false;
    QTimer m_pickUp;
    bool m_pickUpOn = false;
    bool m_inTick = false;
    int m_tickMs = WatchQueue::TickMs;
    // The hand-overs still under way; their ends are dropped after the
    // controller is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
