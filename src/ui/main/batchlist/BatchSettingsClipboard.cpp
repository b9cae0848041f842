/*
 * Holds one remembered item and applies its settings to others on request. The reference is weak,
 * so copying does not keep an item alive, and every paste reads it through CopiedSettingsItem,
 * which also checks that the item is still in the batch. A paste first runs through all rows,
 * collecting what was skipped, refused or left behind, and then reports it.
 */
#include "ui/main/batchlist/BatchSettingsClipboard.h"

#include "import/PasteBatchItemSettings.h"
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

void CopyBatchItemSettings(const std::shared_ptr<batchObject> &item)
{
    Copied() = item;
}

std::shared_ptr<batchObject> CopiedSettingsItem()
{
    auto item = Copied().lock();
    // A live pointer is not enough, since other code may still hold an item that has left the
    // batch. The reset makes this final: the same object put back later is not offered again.
    if (item && !InBatch(item)) {
        Copied().reset();
        return nullptr;
    }
    return item;
}

void ForgetCopiedSettings()
{
    Copied().reset();
}

QList<int> PasteCopiedSettings(const QList<int> &rows)
{
    QList<int> pasted;
    // This strong pointer keeps the source alive for the whole loop and the messages after it.
    const auto source = CopiedSettingsItem();
    if (!source)
        return pasted;
    int busy = 0;
    QList<SettingsRefusal> refusals;
    QStringList notices;
    for (int row : rows) {
        const auto target = BatchItemAt(row);
        if (!target || target == source)
            continue;
        if (!AcceptsPastedSettings(*target)) {
            ++busy;
            continue;
        }
        const PasteSettingsOutcome outcome = PasteBatchItemSettings(*source, *target);
        if (outcome.pasted) {
            pasted.append(row);
            // Notices and refusals are kept once each, so five files with the same notice produce
            // one line.
            for (const QString &notice : outcome.notices)
                if (!notices.contains(notice))
                    notices << notice;
        } else if (outcome.refusal.refused && !refusals.contains(outcome.refusal)) {
            refusals << outcome.refusal;
        }
    }
    if (busy > 0)
        ShowMessage(busy == 1 ? QStringLiteral("1 file is queued or converting and keeps its settings.")
                              : QStringLiteral("%1 files are queued or converting and keep their settings.").arg(busy),
                    QStringLiteral("Paste again once their conversion has finished or been stopped."));
    for (const SettingsRefusal &refusal : refusals)
        ShowMessage(refusal.message, refusal.explanation);
    if (!notices.isEmpty())
        ShowMessage(QStringLiteral("Some settings were not pasted."), notices.join(u'\n'));
    return pasted;
}

QList<int> PasteCopiedSettingsToAll()
{
    // Tested before the question, so the user is not asked to confirm a paste that has nothing to
    // give.
    if (!CopiedSettingsItem())
        return {};
    if (AskConfirm(QStringLiteral("Paste the copied settings to all files?"),
                   QStringLiteral("The settings of every file in the batch are replaced. "
                                  "Files that are queued or converting keep theirs."))
        != DialogAnswer::Yes)
        return {};
    // The rows are gathered after the answer, so they match the batch as it is once the dialog has
    // closed.
    QList<int> rows;
    for (int i = 0; i < BatchItems.size(); ++i)
        rows.append(i);
    return PasteCopiedSettings(rows);
}
