/*
 * Decides what a drop on the batch list does. If the first path is a subtitle file and the row
 * holds an item, the user is asked how to use it and a record is added to that item. Otherwise the
 * paths, with folders walked recursively, become a queue of media files that is handed to the
 * delayed import, together with the folder entries whose names can't be decoded.
 */
#include "import/HandleDroppedFiles.h"

#include "import/AddAssociatedSubtitle.h"
#include "import/AddMatchedSubtitleRecord.h"
#include "import/ImportFileRules.h"
#include "import/ImportFiles.h"
#include "import/MediaFileTypes.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSet>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

constexpr int kImportDelayMs = 200;

void DropSubtitleOnItem(const QString &file, batchObject &item)
{
    // A file that can't be burned in gets a question that offers soft use only.
    const bool canBurnIn = CanBurnInSubtitleFile(file);
    const QString question = QStringLiteral("Subtitles file dropped on ") + QFileInfo(item.sourcePath).fileName()
                             + u'\n'
                             + (canBurnIn ? QStringLiteral("Do you want to use this as Hardburning subtitles or "
                                                           "Soft Subtitles?")
                                          : QStringLiteral("Do you want to use this as Soft Subtitles?"));
    const SubtitleAnswer answer = AskSubtitleUse(question, canBurnIn);
    if (answer == SubtitleAnswer::Hard) {
        // An item takes one burned-in subtitle at most through a drop; a second is refused and the
        // existing record is left alone. Soft records are not limited this way.
        for (const auto &record : item.EncodeSubtitleObjects) {
            if (record && SameText(record->Type, QStringLiteral("Hard"))) {
                ShowMessage(QStringLiteral("There is already a hardburning subtitle."));
                return;
            }
        }
        item.EncodeSubtitleObjects.append(NewExternalSubtitleRecord(SubtitleKind::Hard, file));
    } else if (answer == SubtitleAnswer::Soft) {
        // For a container text containing "VOB", only a "sub" file passes as a soft subtitle.
        if (ContainsText(item.EncodeContainer, QStringLiteral("VOB")) && !SameText(FileExtension(file), "sub")) {
            ShowMessage(QStringLiteral("FFmpeg does not support adding text based soft subtitles for VOB "
                                       "containers."),
                        QStringLiteral("Please use hardburn subtitles instead."));
            return;
        }
        item.EncodeSubtitleObjects.append(NewExternalSubtitleRecord(SubtitleKind::Soft, file));
    } else {
        // Any other answer leaves the item unchanged, so the settings notice below is skipped, as
        // it is after the refusals above.
        return;
    }
    Notifier().NotifySettingsChanged();
}

// The entries of a folder whose names are no valid UTF-8: Qt's listing
// leaves them out, as no QString names them. Shown with replacement characters.
QStringList UndecodableEntries(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray raw(entry->d_name);
        // A name that survives decoding and encoding unchanged can be held in a QString. An
        // invalid byte turns into a replacement character, which encodes to different bytes, so
        // the comparison fails and the entry is reported.
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            names << folder + u'/' + QFile::decodeName(raw);
    }
    closedir(dir);
    // readdir gives no particular order, so sorting keeps the report stable.
    names.sort();
#else
    Q_UNUSED(folder);
#endif
    return names;
}

} // namespace

bool DropTargetAcceptsFile(const QString &path)
{
    return QFileInfo(path).isDir() || IsMediaFileTypeFile(path) || IsDroppedSubtitleFile(path) || IsPresetFile(path);
}

QString NoExtensionMessage(const QString &fileName)
{
    return fileName + QStringLiteral(" has no extention.");
}

QStringList CollectFolderMediaFiles(const QString &folder, QStringList *unreadableNames)
{
    QStringList queued;
    const QFileInfo top(folder);
    if (!top.exists() || !top.isDir())
        return queued;
    // Holds the canonical paths of folders already entered, so that a folder reached by two routes
    // is listed once.
    QSet<QString> walked;
    QList<QFileInfo> stack{top};
    while (!stack.isEmpty()) {
        // Taking from the end makes the walk depth-first and reverses the name order: children a,
        // b, c are handled as c, b, a, and if c is a folder its contents are queued before b.
        const QFileInfo entry = stack.takeLast();
        if (!entry.isDir()) {
            if (IsKnownMediaFile(entry.fileName()))
                queued << entry.filePath();
            continue;
        }
        const QString canonical = entry.canonicalFilePath();
        // The canonical path is empty when the folder no longer exists, for instance if it was
        // deleted during the walk.
        if (canonical.isEmpty() || walked.contains(canonical))
            continue;
        walked.insert(canonical);
        if (unreadableNames)
            *unreadableNames << UndecodableEntries(entry.filePath());
        const QFileInfoList children =
            QDir(entry.filePath())
                .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &child : children) {
            // Only children are tested, so a dropped folder that is itself a link is still walked.
            if (child.isSymLink())
                continue; // neither followed nor queued; the walk goes on
            stack << child;
        }
    }
    return queued;
}

QStringList CollectDroppedMediaFiles(const QStringList &paths, QStringList *unreadableNames)
{
    QStringList queued;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // Folders are handled before the extension check, since their names usually have none and
        // would be reported as skipped.
        if (info.isDir()) {
            queued << CollectFolderMediaFiles(path, unreadableNames);
            continue;
        }
        if (FileExtension(path).isEmpty()) {
            ShowMessage(NoExtensionMessage(info.fileName()), QStringLiteral("Skipping File."));
            continue;
        }
        // A file with an extension that isn't known as media is left out without a message, unlike
        // one with no extension.
        if (IsKnownMediaFile(path)) {
            queued << path;
            Notifier().NotifyStatusText(QStringLiteral("Importing.."));
        }
    }
    return queued;
}

void HandleDroppedFiles(const QStringList &paths, int dropRow)
{
    if (paths.isEmpty())
        return;
    const QString first = paths.first();
    // Only the first path is looked at here. When it is a subtitle file on a valid row, the other
    // dropped paths are not imported; without an item at that row, the whole drop goes on as an
    // ordinary import.
    if (IsDroppedSubtitleFile(first) && !QFileInfo(first).isDir()) {
        // The shared pointer keeps the item alive while the dialogs are open.
        if (const std::shared_ptr<batchObject> item = BatchItemAt(dropRow)) {
            DropSubtitleOnItem(first, *item);
            return;
        }
    }

    QStringList unreadableNames;
    const QStringList queued = CollectDroppedMediaFiles(paths, &unreadableNames);
    if (queued.isEmpty())
        UpdateBatchStatusLabel();
    Notifier().NotifyImportStarted();
    // Scheduled even with an empty queue, so the undecodable names are still passed on.
    ScheduleImport(queued, kImportDelayMs, unreadableNames);
}
