/*
 * Keeps at most one snapshot per tool in a map private to this file, so that what a tool changes
 * on the first batch item can be undone. A session begins by storing the snapshot and finishes by
 * one of two ways: cancelling restores it and notifies the windows, ending drops it. The remaining
 * functions keep no state: they suggest an output name, give the reason an item is refused, and
 * test a path against the batch sources.
 */
#include "engine/ToolSession.h"

#include "model/BatchGlobals.h"
#include "model/ItemSnapshot.h"
#include "model/LoadingControlsGuard.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

std::map<ToolDialog, ItemSnapshot> &Snapshots()
{
    static std::map<ToolDialog, ItemSnapshot> snapshots;
    return snapshots;
}

} // namespace

void BeginToolSession(ToolDialog tool)
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first) {
        // With an empty batch an entry of an earlier session must go too, or a later cancel would
        // restore from it.
        Snapshots().erase(tool);
        return;
    }
    Snapshots().insert_or_assign(tool, ItemSnapshot(first));
}

bool CancelToolSession(ToolDialog tool)
{
    const auto found = Snapshots().find(tool);
    if (found == Snapshots().end())
        return false;
    // The snapshot is moved out first because erasing the entry destroys what the map holds; the
    // session is over before any window is notified.
    const ItemSnapshot snapshot = std::move(found->second);
    Snapshots().erase(found);
    const std::shared_ptr<batchObject> item = snapshot.Item();
    if (!item || !snapshot.Restore())
        return false;
    // The editor windows show the item's own container again; the lists are
    // refilled without storing, and the values put back once more after.
    if (CurrentBatchItem() == item) {
        const LoadingControlsGuard loading;
        ApplyContainerOptions(item->EncodeContainer, true, StoredValues::Keep);
        snapshot.Restore();
    }
    Notifier().NotifyRecordsChanged(item.get());
    Notifier().NotifySettingsChanged();
    return true;
}

void EndToolSession(ToolDialog tool)
{
    Snapshots().erase(tool);
}

const ItemSnapshot *ToolSessionSnapshot(ToolDialog tool)
{
    const auto found = Snapshots().find(tool);
    // The pointer leads into the map and holds until this tool's entry is erased; entries of other
    // tools do not move it.
    return found == Snapshots().end() ? nullptr : &found->second;
}

QString SuggestedToolFileName(const QString &sourcePath, const QString &tag)
{
    // The folder is cut off first, so a dot in a folder name is not taken for the extension's.
    const QString name = QFileInfo(sourcePath).fileName();
    const int dot = int(name.lastIndexOf(u'.'));
    return dot < 0 ? name : name.left(dot) + tag;
}

QString ToolItemRefusal(const batchObject *item)
{
    if (!item || item->sourcePath.isEmpty())
        return QStringLiteral("Select a file in the batch list first.");
    if (!QFileInfo(item->sourcePath).isFile())
        return QStringLiteral("The file \"%1\" is not there any more.")
            .arg(QDir::toNativeSeparators(item->sourcePath));
    return {};
}

QString VideoToolItemRefusal(const batchObject *item, const QString &needs)
{
    // This test also covers a null item, so the item may be dereferenced below it.
    if (const QString refusal = ToolItemRefusal(item); !refusal.isEmpty())
        return refusal;
    if (item->VideoStreams.trimmed().isEmpty())
        return QStringLiteral("%1: \"%2\" holds no video.").arg(needs, QFileInfo(item->sourcePath).fileName());
    return {};
}

bool IsBatchSourceFile(const QString &path)
{
    const QFileInfo chosen(path);
    for (const auto &item : std::as_const(BatchItems)) {
        if (!item)
            continue;
        const QFileInfo source(item->sourcePath);
        // The absolute paths also match when the file does not exist. The canonical paths see
        // through symbolic links, but they are empty for a missing file, so both must exist or two
        // missing files would count as the same.
        if (chosen.absoluteFilePath() == source.absoluteFilePath()
            || (chosen.exists() && source.exists() && chosen.canonicalFilePath() == source.canonicalFilePath()))
            return true;
    }
    return false;
}
