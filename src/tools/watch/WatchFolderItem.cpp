#include "tools/watch/WatchFolderItem.h"

#include "import/ImportFileRules.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "tools/watch/WatchDataFiles.h"
#include "tools/watch/WatchFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An output of one of the program's own jobs (a watched folder may also be
// an output folder: what a job writes there must never come back).
bool IsOutputOfOurJobs(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    for (const std::shared_ptr<batchObject> &item : BatchItems) {
        if (item && !item->outputFile.isEmpty() && QDir::cleanPath(item->outputFile) == clean)
            return true;
    }
    return false;
}

} // namespace

bool IsWatchFolderMediaFile(const QString &path)
{
    return IsKnownMediaFile(path) && !IsRefusedImportFile(path);
}

WatchFolderItem::WatchFolderItem(WatchFolders &owner)
    : m_owner(owner)
{
    connect(&m_watch, &FolderWatch::FilesAdded, this, &WatchFolderItem::FilesAdded);
    connect(&m_watch, &FolderWatch::FilesRemoved, this, &WatchFolderItem::FilesRemoved);
    connect(&m_watch, &FolderWatch::FilesChanged, this, &WatchFolderItem::FilesChanged);
}

bool WatchFolderItem::watchFolderSetup(const QString &folder, const QString &preset)
{
    volumetoWatch = QDir::toNativeSeparators(QDir::cleanPath(folder));
    WatchFolderPreset = preset;
    WatchFolderisEnable = true;
    foundFiles.clear();
    // Every file in the folder came after it was added (an added folder is
    // empty), so the first scan reports what is there: files that arrived
    // while the program was closed are found; the queue knows those it sent.
    if (!m_watch.Start(folder, true, m_owner.useSystemWatcher)) {
        // Never shown as watched while nothing watches it.
        WatchFolderisEnable = false;
        ShowMessage(QStringLiteral("Could not set watchfolder ") + volumetoWatch,
                    QStringLiteral("Make sure you have read permissions."));
        return false;
    }
    return true;
}

bool WatchFolderItem::watchFolderStop()
{
    m_watch.Pause();
    return false;
}

bool WatchFolderItem::watchFolderStart()
{
    m_watch.Resume();
    return false;
}

bool WatchFolderItem::removeWatchFolder()
{
    m_watch.Stop();
    return false;
}

void WatchFolderItem::Initialise2()
{
    m_owner.loadWatchFolder();
    foundFiles.clear();
    m_owner.StartPickUp();
}

void WatchFolderItem::FilesAdded(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (foundFiles.contains(path))
            continue;
        if (IsPresetFile(path)) {
            foundFiles << path;
            m_owner.AppendLogBlock(QStringLiteral(" - A preset file in the Watch Folder was not taken."), path);
            continue;
        }
        if (!IsWatchFolderMediaFile(path) || IsOutputOfOurJobs(path))
            continue;
        if (const QString problem = WatchPathProblem(path); !problem.isEmpty()) {
            foundFiles << path;
            m_owner.AppendLogBlock(QStringLiteral(" - Not taken from the Watch Folder. ") + problem, path);
            continue;
        }
        foundFiles << path;
        filesToBeConverted << path;
        if (m_owner.Queue().Add(path, WatchFolderPreset))
            m_owner.AppendLogBlock(QStringLiteral(" - Added to Watch Folder."), path);
    }
}

void WatchFolderItem::FilesRemoved(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!foundFiles.remove(path))
            continue;
        filesToBeConverted.remove(path);
        if (!WatchPathProblem(path).isEmpty())
            continue;
        m_owner.Queue().AddRemoved(path);
        m_owner.AppendLogBlock(QStringLiteral(" - Removed from the Watch Folder."), path);
    }
}

void WatchFolderItem::FilesChanged(const QStringList &paths)
{
    // A file taken before and written again since (another size or time)
    // is new work, taken once it is complete again; the queue knows whether
    // it waits already or was sent with the stamp it has now.
    for (const QString &path : paths) {
        if (!filesToBeConverted.contains(path) || IsOutputOfOurJobs(path))
            continue;
        if (m_owner.Queue().Add(path, WatchFolderPreset))
            m_owner.AppendLogBlock(QStringLiteral(" - Added to Watch Folder."), path);
    }
}
