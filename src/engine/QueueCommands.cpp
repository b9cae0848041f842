#include "engine/QueueCommands.h"

#include "engine/JobStarters.h"
#include "engine/BatchDispatcher.h"
#include "engine/EngineJob.h"
#include "engine/MainEngine.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <algorithm>

int RemovalRefusalBound()
{
    int bound = -1;
    for (int i = 0; i < BatchItems.size(); ++i) {
        const auto &item = BatchItems.at(i);
        if (!item)
            continue;
        // A merge or a DVD reads every item of the batch: none may go while it runs.
        if (item->Engine && (item->Engine->Job().Merging || item->Engine->Job().makeISO))
            return int(BatchItems.size()) - 1;
        if (item->IsConverting.load())
            bound = i;
    }
    return bound;
}

void StopAllItems()
{
    for (int i = 0; i < BatchItems.size(); ++i) {
        const auto item = BatchItems.at(i);
        if (!item)
            continue;
        // A dispatched item stays Queued until its worker's first step: taking
        // it back to Idle would let the worker run anyway, so its job is asked
        // to cancel instead.
        if (ItemJobRunning(*item) && item->TrySetStatus(BatchItemStatus::Queued, BatchItemStatus::CancelRequested))
            continue;
        item->RequestStop();
    }
}

QList<int> StartAllItems(const std::function<void(int index)> &start)
{
    QList<int> started;
    for (int i = 0; i < BatchItems.size(); ++i) {
        const auto item = BatchItems.at(i);
        if (!item)
            continue;
        switch (item->Status()) {
        case BatchItemStatus::Queued:
        case BatchItemStatus::Encoding:
            item->RequestStop();
            break;
        case BatchItemStatus::Idle:
        case BatchItemStatus::CancelRequested:
            started.append(i);
            start(i);
            break;
        }
    }
    return started;
}

QStringList SubtitleStreamRows(const batchObject &item)
{
    QStringList rows;
    const QString lineEnd = QStringLiteral("\r\n");
    const QString text = item.SubtitlesStreams;
    int from = 0;
    for (;;) {
        const int end = text.indexOf(lineEnd, from);
        if (end < 0)
            break;
        rows.append(text.mid(from, end - from).trimmed());
        from = end + int(lineEnd.size());
    }
    if (ContainsText(item.VideoStreams, QStringLiteral("Closed Captions")))
        rows.append(QStringLiteral("Embeded Closed Captions"));
    return rows;
}

QueueRefusal RemoveAllRefusal()
{
    if (!AnyItemConverting())
        return {};
    return {QStringLiteral("Encoding is in progress."),
            QStringLiteral("You cannot remove batchfiles when encoding is in progress.\r\n"
                           "Please wait until encoding is finished or cancel converting first.")};
}

QueueRefusal RemoveAllItems()
{
    QueueRefusal refusal = RemoveAllRefusal();
    if (!refusal.IsEmpty())
        return refusal;
    while (!BatchItems.isEmpty())
        BatchItems.removeLast();
    return {};
}

QueueRefusal RemovalResult::Refusal()
{
    return {QStringLiteral("It is not possible to remove this batchfile."),
            QStringLiteral("Please wait until encoding is finished.")};
}

RemovalResult RemoveSelectedItems(const QList<int> &selectedRows)
{
    const int bound = RemovalRefusalBound();
    QList<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RemovalResult result;
    for (int row : rows) {
        if (row < 0)
            continue;
        if (row > bound) {
            if (row < BatchItems.size())
                BatchItems.removeAt(row);
            result.removed = true;
        } else {
            ++result.refused;
        }
    }
    return result;
}

void StartOrStopAll()
{
    // Every row it starts or stops repaints once, and the status line is
    // counted once, at the end.
    const RowChangeGroup rows;
    const StatusLineGroup status;
    if (AnyItemConverting())
        StopAllItems();
    else
        StartAllItems([](int index) { StartBatchItemConversion(index); });
}
