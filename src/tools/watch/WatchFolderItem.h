#pragma once
// One watched folder: its path, its target preset, whether it is switched
// on, and the files it has found. Its FolderWatch reports what appears and
// goes; the change check keeps the files the import takes (media files by
// their whole extension) and hands each to the watch folders' queue and log;
// a taken file written again later is handed to the queue again.
// Preset files, paths the data files cannot keep and the outputs of the
// program's own jobs are never taken (the log says so for the first two).

#include "platform/FolderWatch.h"

#include <QObject>
#include <QString>
#include <QSet>
#include <QStringList>

class WatchFolders;

class WatchFolderItem : public QObject
{
    Q_OBJECT

public:
    explicit WatchFolderItem(WatchFolders &owner);

    QString volumetoWatch;
    QString WatchFolderPreset;
    bool WatchFolderisEnable = false;
    // Kept as sets: a folder's first reading may report a hundred thousand
    // files, each looked up here.
    QSet<QString> foundFiles;
    QSet<QString> filesToBeConverted;

    // Watches folder with its subfolders for the owner. False (after a
    // message) when the folder cannot be read; the item then keeps folder
    // and preset but watches nothing.
    bool watchFolderSetup(const QString &folder, const QString &preset);
    // Pause and resume the check (what changed meanwhile is seen on resume).
    bool watchFolderStop();
    bool watchFolderStart();
    // Ends the watch for good.
    bool removeWatchFolder();
    // Reloads the owner's queue and log, forgets the found files and starts
    // the owner's pick-up timer.
    void Initialise2();

    bool IsWatched() const { return m_watch.IsWatching(); }
    FolderWatch &Watch() { return m_watch; }

private:
    void FilesAdded(const QStringList &paths);
    void FilesRemoved(const QStringList &paths);
    void FilesChanged(const QStringList &paths);

    WatchFolders &m_owner;
    FolderWatch m_watch;
};

// Whether the import takes the file from a watch folder: a media file by its
// whole extension, ignoring case.
bool IsWatchFolderMediaFile(const QString &path);
