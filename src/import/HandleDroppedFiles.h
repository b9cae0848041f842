#pragma once
// What the user drops on the main window or its batch list.
//
// A subtitle file (".srt", ".ass", ".sub", ".idx", ".mks") dropped first onto
// a batch row is offered, after a question, as a soft or burned-in subtitle
// of that row's item; nothing is imported. Everything else takes the import
// road: dropped files with a known media extension and the files with one in
// dropped folders (walked depth first, symbolic links skipped) are imported
// 200 ms later from the event loop; entries of dropped folders whose names
// cannot be read are listed in the message at the end of that import.

#include <QStringList>

// The files of a folder that the import road queues, in queue order: each
// folder's entries are taken back last-listed first (entries listed by
// name), subfolders expanded as they are reached. Symbolic links are
// skipped, and a folder is walked once even when it is reached again. An
// entry whose name the file system gives in no valid UTF-8 cannot be opened
// by its listed name: it is not queued but added to unreadableNames (its
// folder's path and the name as listed).
QStringList CollectFolderMediaFiles(const QString &folder, QStringList *unreadableNames = nullptr);

// The files of a drop that the import road queues, with the messages for
// dropped files that have no extension.
QStringList CollectDroppedMediaFiles(const QStringList &paths, QStringList *unreadableNames = nullptr);

// Whether the main window and its batch list accept the dragged entry: a
// folder, a file of the media file-type set, a subtitle file for a row or a
// preset file. The drop handling filters again.
bool DropTargetAcceptsFile(const QString &path);

// dropRow: the batch row under the drop point, -1 when the drop was not on
// a row of the batch list.
void HandleDroppedFiles(const QStringList &paths, int dropRow);

// The text of the message for a dropped file without extension.
QString NoExtensionMessage(const QString &fileName);
