/*
 * Keeps a snapshot of the files and folders in a tree, compares new readings with it and emits the
 * differences. A repeating timer reads the whole tree, while the system watcher's notices gather
 * in m_changed until a single-shot timer reads just those folders. Both ways update the same
 * snapshot before they emit, so a change found by one is not reported again by the other. Start
 * must succeed before either reading does anything; Pause keeps the snapshot and Stop drops it.
 */
#include "platform/FolderWatch.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>

namespace {

FolderFileStamp StampOf(const QFileInfo &info)
{
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The slash test keeps siblings apart: "/w/ab" is not under "/w/a". A folder is not under itself.
bool IsUnder(const QString &path, const QString &folder)
{
    return path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == u'/';
}

QString ParentOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'/'));
}

// The entry of folder on the way down to path, which lies under folder.
QString ChildOnTheWay(const QString &folder, const QString &path)
{
    // For folder "/w" and path "/w/s/t/x" the rest is "s/t/x" and the result "/w/s". A direct
    // child has no further slash, and left(-1) then gives the whole rest.
    const QString rest = path.mid(folder.size() + 1);
    return folder + u'/' + rest.left(rest.indexOf(u'/'));
}

} // namespace

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent)
{
    connect(&m_scan, &QTimer::timeout, this, &FolderWatch::ScanNow);
    m_changedTimer.setSingleShot(true);
    connect(&m_changedTimer, &QTimer::timeout, this, &FolderWatch::ReadChangedFolders);
}

// Defined here because destroying the unique_ptr needs the full QFileSystemWatcher type, which the
// header only declares.
FolderWatch::~FolderWatch() = default;

bool FolderWatch::Start(const QString &folder, bool reportExisting, bool useSystemWatcher)
{
    // Ends any earlier watch first, so a failed start leaves nothing watched.
    Stop();
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable())
        return false;
    // One absolute, clean form is needed because paths are later compared as plain text.
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    m_reportExisting = reportExisting;
    m_first = true;
    m_paused = false;
    if (useSystemWatcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        if (!m_watcher->addPath(m_folder))
            m_watcher.reset();
        else
            connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &FolderWatch::FolderChanged);
    }
    // Runs before the timer starts, so its measured cost already counts in the first period. With
    // reportExisting, FilesAdded is emitted before Start returns.
    ScanNow();
    m_scan.start(ScanPeriodMs());
    return true;
}

// Notices that arrive during the pause are dropped. The kept snapshot makes up for it: the full
// scan in Resume finds whatever differs.
void FolderWatch::Pause()
{
    m_paused = true;
    m_scan.stop();
    m_changedTimer.stop();
}

void FolderWatch::Resume()
{
    if (!IsWatching() || !m_paused)
        return;
    m_paused = false;
    ScanNow();
    m_scan.start(ScanPeriodMs());
}

int FolderWatch::ScanPeriodMs() const
{
    const qint64 base = m_watcher ? fullScanMs : quickScanMs;
    // With the watcher and the default periods, a scan of 100 ms gives 20,000 and is raised to
    // 30,000, while one of 400 ms gives 80,000. The ceiling of one day also keeps the value within
    // an int.
    return int(qBound<qint64>(base, m_lastScanMs * ScanCostFactor, 24LL * 3600 * 1000));
}

void FolderWatch::Stop()
{
    m_scan.stop();
    m_changedTimer.stop();
    m_watcher.reset();
    m_folder.clear();
    m_files.clear();
    m_folders.clear();
    m_changed.clear();
    m_paused = false;
    // Otherwise the next folder would inherit the wait earned by a larger tree.
    m_lastScanMs = 0;
}

// Adds to both containers without clearing them, so ReadOneFolder can gather several new
// subfolders in one pair.
void FolderWatch::ReadTree(const QString &folder, QHash<QString, FolderFileStamp> &files,
                           QSet<QString> &folders) const
{
    folders.insert(folder);
    // Symbolic links to folders are not followed (a link back up would loop).
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString path = info.filePath();
        if (info.isDir()) {
            if (!info.isSymLink())
                folders.insert(path);
        } else {
            files.insert(path, StampOf(info));
        }
    }
}

void FolderWatch::ScanNow()
{
    if (!IsWatching() || m_paused)
        return;
    QElapsedTimer clock;
    clock.start();
    QHash<QString, FolderFileStamp> now;
    QSet<QString> folders;
    ReadTree(m_folder, now, folders);
    ++m_fullScans;
    Changes changes;
    // Without reportExisting the first reading silently becomes the snapshot. With it, the reading
    // is compared with an empty snapshot, so each file found counts as added.
    if (m_first && !m_reportExisting) {
        m_files = now;
        m_first = false;
    } else {
        m_first = false;
        changes = Compare(now, m_folder);
    }
    WatchFolders(folders);
    // The reading's own cost sets the wait for the next one; what the
    // receivers of its report do (a first reading that reports a whole tree)
    // is theirs.
    m_lastScanMs = clock.elapsed();
    // Restarting a timer begins its wait afresh, so this is done only when the period really
    // changed.
    if (m_scan.isActive() && m_scan.interval() != ScanPeriodMs())
        m_scan.start(ScanPeriodMs());
    // Comes last, so receivers find the snapshot and the timer already up to date.
    Report(changes);
}

// Only removals are limited to paths below under; all of now is merged. An empty now therefore
// removes everything below that folder.
FolderWatch::Changes FolderWatch::Compare(const QHash<QString, FolderFileStamp> &now, const QString &under)
{
    QStringList removed;
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (IsUnder(it.key(), under) && !now.contains(it.key())) {
            removed << it.key();
            it = m_files.erase(it);
        } else {
            ++it;
        }
    }
    Changes changes {removed, {}, {}};
    changes.added = Merge(now, changes.changed);
    return changes;
}

void FolderWatch::WatchFolders(const QSet<QString> &folders)
{
    const QSet<QString> gone = m_folders - folders;
    // Only the differences go to the watcher, so folders that stay keep their watches undisturbed.
    const QSet<QString> fresh = folders - m_folders;
    m_folders = folders;
    if (!m_watcher)
        return;
    if (!gone.isEmpty())
        m_watcher->removePaths(QStringList(gone.cbegin(), gone.cend()));
    if (!fresh.isEmpty())
        m_watcher->addPaths(QStringList(fresh.cbegin(), fresh.cend()));
}

void FolderWatch::FolderChanged(const QString &folder)
{
    if (m_paused)
        return;
    // The set holds a folder once however many notices come. The running timer is not restarted,
    // so steady writing cannot keep putting the reading off.
    m_changed.insert(QDir::cleanPath(folder));
    // A burst of changes is read once, shortly after it began.
    if (!m_changedTimer.isActive())
        m_changedTimer.start(changedFolderDelayMs);
}

void FolderWatch::ReadChangedFolders()
{
    // Emptied before reading, so notices that arrive meanwhile form the next batch.
    const QSet<QString> changed = std::exchange(m_changed, {});
    for (const QString &folder : changed)
        ReadOneFolder(folder);
}

void FolderWatch::ReadOneFolder(const QString &folder)
{
    // Tested for each folder, because a receiver of the previous folder's report may have paused
    // or stopped the watch.
    if (!IsWatching() || m_paused || (folder != m_folder && !IsUnder(folder, m_folder)))
        return;
    if (!QFileInfo(folder).isDir()) {
        // The folder itself went: what was under it is gone (its parent's
        // change reads the rest).
        const Changes changes = Compare({}, folder);
        // Edited as a copy, since WatchFolders finds the folders to drop by comparing with the old
        // m_folders.
        QSet<QString> folders = m_folders;
        for (auto it = folders.begin(); it != folders.end();)
            it = (*it == folder || IsUnder(*it, folder)) ? folders.erase(it) : std::next(it);
        WatchFolders(folders);
        Report(changes);
        return;
    }
    // The folder's own files, and the whole of each subfolder that is new
    // or gone; known subfolders report through their own changes.
    QHash<QString, FolderFileStamp> now;
    QSet<QString> folders = m_folders;
    QSet<QString> subfolders;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
    for (const QFileInfo &info : entries) {
        if (info.isDir()) {
            if (info.isSymLink())
                continue;
            const QString path = info.filePath();
            subfolders.insert(path);
            // A new subfolder had no watch yet, so files already put into it, at any depth, are
            // found only by reading all of it.
            if (!m_folders.contains(path))
                ReadTree(path, now, folders);
        } else {
            now.insert(info.filePath(), StampOf(info));
        }
    }
    // Entries in scope: the folder's own files, and everything under its
    // subfolders that are new or gone.
    QStringList removed;
    for (auto it = m_files.begin(); it != m_files.end();) {
        const QString parent = ParentOf(it.key());
        bool inScope = parent == folder;
        // If "/w/s" still exists, "/w/s/x" is missing from now only because s was not read again.
        // Without this test it would be reported as removed.
        if (!inScope && IsUnder(it.key(), folder)) {
            // Under a subfolder of this folder: in scope when that subfolder is gone.
            inScope = !subfolders.contains(ChildOnTheWay(folder, it.key()));
        }
        if (inScope && !now.contains(it.key())) {
            removed << it.key();
            it = m_files.erase(it);
        } else {
            ++it;
        }
    }
    // Folders below a vanished subfolder go too, so their watches are dropped.
    for (auto it = folders.begin(); it != folders.end();) {
        if (IsUnder(*it, folder) && !subfolders.contains(ChildOnTheWay(folder, *it)))
            it = folders.erase(it);
        else
            ++it;
    }
    Changes changes {removed, {}, {}};
    changes.added = Merge(now, changes.changed);
    WatchFolders(folders);
    Report(changes);
}

QStringList FolderWatch::Merge(const QHash<QString, FolderFileStamp> &now, QStringList &changed)
{
    QStringList added;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        auto known = m_files.find(it.key());
        if (known == m_files.end()) {
            added << it.key();
            m_files.insert(it.key(), it.value());
        } else if (known.value() != it.value()) {
            changed << it.key();
            known.value() = it.value();
        }
    }
    return added;
}

// Hash order is arbitrary, so the lists are sorted to give receivers a stable order. Removals go
// first: a file renamed within the tree leaves under its old path before it appears under the new
// one.
void FolderWatch::Report(Changes changes)
{
    std::sort(changes.removed.begin(), changes.removed.end());
    std::sort(changes.added.begin(), changes.added.end());
    std::sort(changes.changed.begin(), changes.changed.end());
    if (!changes.removed.isEmpty())
        emit FilesRemoved(changes.removed);
    if (!changes.added.isEmpty())
        emit FilesAdded(changes.added);
    if (!changes.changed.isEmpty())
        emit FilesChanged(changes.changed);
}
