/*
 * Finds the command row under a mouse position, gives its caption, and carries out the queue-wide
 * commands by walking BatchItems in index order. Stopping and starting both act on the status each
 * item has when the walk reaches it, and null entries are skipped throughout. The two helpers at
 * the ends of the work, the removal bound and the subtitle rows, only read.
 */
#include "ui/main/BatchQueueCommands.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "engine/BatchDispatcher.h"

LeftPaneRow LeftPaneRowAt(int y)
{
    for (int i = 0; i < LeftPaneRowCount; ++i) {
        // The unsigned cast checks both ends of the band at once, because a y above the band wraps
        // to a huge number. For y 51, row 0 gives 50 and fails, while row 1 gives 0 and matches.
        if (unsigned(y - (1 + 50 * i)) < 50u)
            return LeftPaneRow(i);
    }
    return LeftPaneRow::None;
}

QString LeftPaneCaption(LeftPaneRow row, bool converting)
{
    switch (row) {
    case LeftPaneRow::AddFiles:
        return QStringLiteral("Add Files");
    case LeftPaneRow::RemoveAll:
        return QStringLiteral("Remove All");
    case LeftPaneRow::StartStop:
        return converting ? QStringLiteral("Stop") : QStringLiteral("Start All");
    case LeftPaneRow::Merge:
        return QStringLiteral("Merge");
    case LeftPaneRow::MakeDVD:
        return QStringLiteral("Make DVD");
    case LeftPaneRow::ToImages:
        return QStringLiteral("to Images");
    case LeftPaneRow::ToMovie:
        return QStringLiteral("to Movie");
    case LeftPaneRow::ExtractSub:
        return QStringLiteral("Extract Sub");
    case LeftPaneRow::None:
        break;
    }
    return {};
}

int RemovalRefusalBound()
{
    int bound = -1;
    for (int i = 0; i < BatchItems.size(); ++i) {
        // There is no early exit, so the last match wins: with items 1 and 4 converting the result
        // is 4.
        if (BatchItems.at(i) && BatchItems.at(i)->IsConverting.load())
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
        // Reached when the item has no running job, or when its status could not be moved from
        // Queued, for instance because it was already Encoding.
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
        // Finished items that are Idle are started again too, and so are items whose cancel is
        // still pending.
        case BatchItemStatus::CancelRequested:
            // The index is recorded before the call, so the returned list tells what was handed
            // over, not what really began converting.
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
        // An empty line still yields an empty row, so row positions keep matching the lines of the
        // text.
        rows.append(text.mid(from, end - from).trimmed());
        from = end + int(lineEnd.size());
    }
    if (ContainsText(item.VideoStreams, QStringLiteral("Closed Captions")))
        rows.append(QStringLiteral("Embeded Closed Captions"));
    return rows;
}
