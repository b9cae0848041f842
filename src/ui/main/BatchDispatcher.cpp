/*
 * Decides on each tick which queued item to start and counts the items that still mean work. The
 * caller supplies the start function and the number of running jobs, so nothing is remembered
 * between ticks.
 */
#include "ui/main/BatchDispatcher.h"

#include "engine/MainEngine.h"
#include "model/batchObject.h"

// An engine that has not reported an end counts as running even when the converting flag is off.
bool ItemJobRunning(const batchObject &item)
{
    if (item.IsConverting.load())
        return true;
    return item.Engine && item.Engine->End() == MainEngine::EndKind::None;
}

BatchDispatchStep BatchDispatchTick(const QList<std::shared_ptr<batchObject>> &items, int runningJobs,
                                    int limitRow, const std::function<bool(int index)> &start)
{
    BatchDispatchStep step;
    for (int i = 0; i < items.size(); ++i) {
        const auto &item = items.at(i);
        if (!item)
            continue;
        const BatchItemStatus status = item->Status();
        // The limit counts from zero: limitRow 2 still starts a job while two are running, making
        // three. A queued item whose old job has not ended is not started but counts as work
        // below.
        if (status == BatchItemStatus::Queued && !ItemJobRunning(*item) && runningJobs <= limitRow) {
            ++step.workCount;
            // One start at most per tick. A refused start goes on to the next row, while a
            // successful one ends the loop, so workCount then leaves out the later rows.
            if (start(i)) {
                step.started = i;
                break;
            }
            continue;
        }
        if (status == BatchItemStatus::Queued || status == BatchItemStatus::Encoding)
            ++step.workCount;
    }
    return step;
}
