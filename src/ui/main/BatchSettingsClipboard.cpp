/*
 * Holds a weak reference to one batch item and, on a paste, runs a replaceable copy function from
 * it into the items at the given rows. The source is looked up afresh for each paste, so removing
 * it from the batch ends the copy. Pasting to all asks first, lists the rows and then takes the
 * same path.
 */
#include "ui/main/BatchSettingsClipboard.h"

#include "import/ImportSettingsTemplate.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"

namespace {

std::weak_ptr<batchObject> &Copied()
{
    static std::weak_ptr<batchObject> copied;
    return copied;
}

} // namespace

PasteSettingsFunction &PasteBatchItemSettingsFunction()
{
    static PasteSettingsFunction paste = CopyItemSettings;
    return paste;
}

void CopyBatchItemSettings(const std::shared_ptr<batchObject> &item)
{
    Copied() = item;
}

std::shared_ptr<batchObject> CopiedSettingsItem()
{
    auto item = Copied().lock();
    // An item removed from the batch may still be alive through another holder, so a successful
    // lock is not enough.
    if (item && !BatchItems.contains(item)) {
        Copied().reset();
        return nullptr;
    }
    return item;
}

void ForgetCopiedSettings()
{
    Copied().reset();
}

bool AcceptsPastedSettings(const batchObject &item)
{
    return !item.IsConverting.load() && item.Status() == BatchItemStatus::Idle;
}

QList<int> PasteCopiedSettings(const QList<int> &rows)
{
    QList<int> pasted;
    const auto source = CopiedSettingsItem();
    if (!source)
        return pasted;
    for (int row : rows) {
        const auto target = BatchItemAt(row);
        // With rows 0, 1 and 2, the source at 1 and a queued item at 2, the result is just 0.
        if (!target || target == source || !AcceptsPastedSettings(*target))
            continue;
        PasteBatchItemSettingsFunction()(*source, *target);
        pasted.append(row);
    }
    return pasted;
}

QList<int> PasteCopiedSettingsToAll()
{
    if (!CopiedSettingsItem())
        return {};
    if (AskConfirm(QStringLiteral("Paste the copied settings to all files?"),
                   QStringLiteral("The settings of every file in the batch are replaced. "
                                  "Files that are queued or converting keep theirs."))
        != DialogAnswer::Yes)
        return {};
    // The rows are listed after the answer, from the batch as it is then.
    QList<int> rows;
    for (int i = 0; i < BatchItems.size(); ++i)
        rows.append(i);
    return PasteCopiedSettings(rows);
}
