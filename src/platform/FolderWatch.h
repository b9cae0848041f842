#pragma once
// One watched folder with all its subfolders: reports the files that appear
// in it and the files that leave it, with their full paths.
//
// Two means together. The system's watcher (QFileSystemWatcher) on the
// folder and on every subfolder (subfolders are added as they appear and
// dropped as they go) tells quickly which folder changed; only that folder
// is then read again. A scan of the whole tree at a slower period compares a
// snapshot (path, size, modification time) with the last one: it is what
// makes the watch complete (events lost when the system's limit of watches
// is reached, network mounts, a folder the system would not watch). Without
// the system's watcher the scan runs at the quick period instead.
//
// A file renamed or moved into the tree counts as added (its new path is
// new), a file renamed or moved out as removed. A known file whose size or
// modification time differs from the last reading (it grows, it is written
// again) is reported as changed; its stamp is in the snapshot too.
// Hidden entries and symbolic links to folders are not followed.
// User-interface thread only.

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QFileSystemWatcher;

struct FolderFileStamp {
    qint64 size = -1;
    qint64 modifiedMs = 0; // modification time, milliseconds since the epoch
    bool operator==(const FolderFileStamp &other) const
    {
        return size == other.size && modifiedMs == other.modifiedMs;
    }
    bool operator!=(const FolderFileStamp &other) const { return !(*this == other); }
};

class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);
    ~FolderWatch() override;

    // Starts watching folder. reportExisting: the files already there are
    // reported as added by the first scan (else they are the starting
    // snapshot). useSystemWatcher: false for the scan alone. Returns false
    // when the folder cannot be read (nothing is watched then).
    bool Start(const QString &folder, bool reportExisting, bool useSystemWatcher = true);
    // No more scans and no reports until Resume; changes meanwhile are
    // reported by the first scan after it.
    void Pause();
    void Resume();
    void Stop();

    bool IsWatching() const { return !m_folder.isEmpty(); }
    bool IsPaused() const { return m_paused; }
    QString Folder() const { return m_folder; }
    // Whether the system's watcher took the folder (false: scans only).
    bool UsesSystemWatcher() const { return m_watcher != nullptr; }

    // The periods: the quick scan (without the system's watcher, and the
    // wait before a changed folder is read) and the full scan with it. A
    // scan of a large tree waits longer: the next one comes no sooner than
    // ScanCostFactor times what the last one took (a tree of 100,000 files
    // then costs under 0.5 % of a core while it is quiet).
    int quickScanMs = 2000;
    int fullScanMs = 30000;
    int changedFolderDelayMs = 200;
    static constexpr int ScanCostFactor = 200;
    // The wait until the next scan of the whole tree.
    int ScanPeriodMs() const;

    // Scans the whole tree now (tests; a caller that must be sure).
    void ScanNow();
    // The snapshot of the last scan: path → stamp.
    const QHash<QString, FolderFileStamp> &Snapshot() const { return m_files; }
    // Full scans made so far (tests count them).
    int FullScans() const { return m_fullScans; }

signals:
    void FilesAdded(const QStringList &paths);
    void FilesRemoved(const QStringList &paths);
    void FilesChanged(const QStringList &paths);

private:
    void ReadTree(const QString &folder, QHash<QString, FolderFileStamp> &files, QSet<QString> &folders) const;
    void ReadOneFolder(const QString &folder);
    // What went, what came and what was written again under a folder, the
    // snapshot brought up to date; reported by the caller.
    struct Changes {
        QStringList removed, added, changed;
    };
    Changes Compare(const QHash<QString, FolderFileStamp> &now, const QString &under);
    // Takes the stamps of now into the snapshot; returns the paths that are
    // new, and gives those whose stamp changed in changed.
    QStringList Merge(const QHash<QString, FolderFileStamp> &now, QStringList &changed);
    void Report(Changes changes);
    void WatchFolders(const QSet<QString> &folders);
    void FolderChanged(const QString &folder);
    void ReadChangedFolders();

    QString m_folder;
    bool m_paused = false;
    bool m_reportExisting = false;
    bool m_first = true;
    int m_fullScans = 0;
    qint64 m_lastScanMs = 0;
    QHash<QString, FolderFileStamp> m_files;
    QSet<QString> m_folders;
    QSet<QString> m_changed;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_scan;
    QTimer m_changedTimer;
};
