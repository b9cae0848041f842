/*
 * Answers questions about the batch by scanning BatchItems anew on each call, passing over null
 * entries, and sends the status text to the notifier. That text joins the view's row count with
 * counts taken here. While a StatusLineGroup is open, a shared depth counter and a pending flag
 * hold updates back.
 */
#include "model/BatchQueries.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"

#include <algorithm>
#include <utility>

bool AnyItemQueued()
{
    return std::any_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &item) {
        return item && item->Status() == BatchItemStatus::Queued;
    });
}

bool AnyItemConverting()
{
    return std::any_of(BatchItems.cbegin(), BatchItems.cend(),
                       [](const auto &item) { return item && item->IsConverting.load(); });
}

bool AnyItemBusy()
{
    return std::any_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &item) {
        return item && (item->IsConverting.load() || item->Status() == BatchItemStatus::Queued);
    });
}

void RefreshBatchList()
{
    // Rows go first, because the status text that follows is built from the view's row count.
    Notifier().NotifyBatchChanged(int(BatchItems.size()));
    UpdateBatchStatusLabel();
}

QString BatchStatusText(int rowCount)
{
    if (BatchItems.isEmpty())
        return QStringLiteral("No Files");
    int queued = 0;
    int converting = 0;
    for (const auto &item : BatchItems) {
        if (!item)
            continue;
        if (item->Status() == BatchItemStatus::Queued)
            ++queued;
        if (item->IsConverting.load())
            ++converting;
    }
    if (rowCount <= 0)
        return QStringLiteral("No Files");
    // Encoding replaces the file count: 5 rows with 2 queued and 1 converting give "2 Queues 1
    // Encoding".
    if (converting >= 1)
        return QStringLiteral("%1 Queues %2 Encoding").arg(queued).arg(converting);
    return QStringLiteral("%1 Files %2 Queues").arg(rowCount).arg(queued);
}

namespace {

int g_statusGroups = 0;     // open StatusLineGroups
bool g_statusDue = false;   // an update was asked for inside them

} // namespace

void UpdateBatchStatusLabel()
{
    if (g_statusGroups > 0) {
        g_statusDue = true;
        return;
    }
    BatchNotifier &view = Notifier();
    view.NotifyStatusText(BatchStatusText(view.RowCount()));
}

StatusLineGroup::StatusLineGroup()
{
    ++g_statusGroups;
}

StatusLineGroup::~StatusLineGroup()
{
    // The count drops before the call, so the update is not deferred again; an inner group's end
    // leaves the flag set.
    if (--g_statusGroups == 0 && std::exchange(g_statusDue, false))
        UpdateBatchStatusLabel();
}
