/*
 * Starts queued items while job slots are free. DispatchQueuedJobs repeats BatchDispatchTick,
 * which walks the list and starts at most one item through StartQueuedItem. RunningJobCount links
 * the steps: it rises with each start and is read afresh before the next walk.
 */
#include "engine/BatchDispatcher.h"

#include "engine/MainEngine.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"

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
        // With limitRow 2, items start at 0, 1 or 2 running jobs, and a fourth job waits.
        if (status == BatchItemStatus::Queued && !ItemJobRunning(*item) && runningJobs <= limitRow) {
            ++step.workCount;
            if (start(i)) {
                step.started = i;
                break;
            }
            // A failed start does not end the walk; the next queued item gets the slot.
            continue;
        }
        if (status == BatchItemStatus::Queued || status == BatchItemStatus::Encoding)
            ++step.workCount;
    }
    return step;
}

bool StartQueuedItem(int index)
{
    const auto item = BatchItems.at(index);
    EngineJob job;
    job.item = item;
    job.batchNumber = index;
    job.ITM = item->ITM;
    job.countedAsRunningJob = true;
    // Counted before Start, so whatever runs inside it already sees the slot as taken.
    ++RunningJobCount;
    if (!MainEngine::Start(job)) {
        --RunningJobCount;
        return false;
    }
    return true;
}

BatchDispatchRound DispatchQueuedJobs(const std::function<void(int index)> &onStarted)
{
    const int limitRow = MaxBatchThreads() - 1;
    BatchDispatchRound round;
    // Each step starts at most one item and raises RunningJobCount; the
    // bound only guards against a start that leaves its item queued.
    for (qsizetype steps = 0; steps <= BatchItems.size(); ++steps) {
        const BatchDispatchStep step = BatchDispatchTick(BatchItems, RunningJobCount.load(), limitRow, StartQueuedItem);
        // A step that starts an item stops there and counts only the items so far. The closing
        // step, which starts nothing, walks the whole list and leaves the full count.
        round.workCount = step.workCount;
        if (step.started < 0)
            break;
        ++round.startedCount;
        UpdateBatchStatusLabel();
        if (onStarted)
            onStarted(step.started);
    }
    return round;
}

int StartQueuedJobs()
{
    return DispatchQueuedJobs().startedCount;
}

int FillFreeJobSlots()
{
    if (RunningJobCount.load() > MaxBatchThreads() - 1)
        return 0;
    return DispatchQueuedJobs().startedCount;
}
