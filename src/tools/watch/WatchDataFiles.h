#pragma once
// The watch folders' three data files in the application-data folder:
// "watchFolders.dat" (each folder's path and preset), "watchData.dat" (the
// pick-up queue) and "watchLog.dat" (the log's text). UTF-8; every field is
// followed by "+++"; the folder records run on without line ends, each queue
// record ends with a CR, and both files end with CR LF.
//
// A queue record holds the status word, the path and the size text, then
// the folder's preset and the stamp ("<size>,<modification ms>,<status
// change ms>"); records of three fields (older files) are read too, without
// preset and stamp. CR and CR LF record ends are both read. A damaged record
// is skipped and named in the problems; what can be read is read.
// A file that is not read (larger than kMaxWatchFileSize, unreadable) or
// of which nothing could be used is set aside under a name that says why
// (KeepFileAside) and named in the problems, so that no save writes over it.
// Files are written whole and atomically (QSaveFile).

#include "tools/watch/WatchQueue.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The data files are small; a far larger file is not one of ours: it is
// not read.
inline constexpr qint64 kMaxWatchFileSize = 64LL << 20;

struct WatchFolderRecord {
    QString folder;
    QString preset;
};

QString WatchFoldersFilePath();
QString WatchDataFilePath();
QString WatchLogFilePath();

// Why a path cannot be stored in these files ("+++", a line end), or empty.
QString WatchPathProblem(const QString &path);

// The texts of the files (tests compare them byte for byte).
QString WatchFoldersText(const QVector<WatchFolderRecord> &folders);
QString WatchDataText(const QVector<WatchQueueRow> &rows);
QVector<WatchFolderRecord> ParseWatchFolders(const QString &text, QStringList *problems);
QVector<WatchQueueRow> ParseWatchData(const QString &text, QStringList *problems);

// Writing returns an error text, empty on success.
QString SaveWatchFolders(const QVector<WatchFolderRecord> &folders);
QString SaveWatchData(const QVector<WatchQueueRow> &rows, const QString &log);
// Reading a missing file gives nothing and no problem.
QVector<WatchFolderRecord> LoadWatchFolders(QStringList *problems);
QVector<WatchQueueRow> LoadWatchData(QStringList *problems);
// The log's text; nothing when the file is missing.
std::optional<QString> LoadWatchLog(QStringList *problems);
// Deletes the queue and log files (the log's "Clear").
void DeleteWatchDataFiles();
