#pragma once
// The batch dispatcher, without windows: which queued items to start and
// how much work is in hand. One dispatch (DispatchQueuedJobs) fills every free
// job slot. The job starters and every job's end call it directly; the main
// window's BatchHandlerTimer runs it once a second (10 ms after a job started
// or ended), and the headless StartQueuedJobs is the same dispatch.

#include <QList>

#include <functional>
#include <memory>

class batchObject;

// True while the item has a job of its own: it is converting, or its job
// controller has been made and has not ended yet (a merge or preview
// controller keeps its item Queued while it runs, and a conversion stays
// Queued until its worker's first step).
bool ItemJobRunning(const batchObject &item);

struct BatchDispatchStep {
    int started = -1;  // index of the item started, -1 for none
    int workCount = 0; // items queued or encoding (the started one included)
};

// Walks the items from index 0. The first Queued item without a job of its
// own is started when runningJobs is at most limitRow (the selected row of
// the "at most N jobs" preference: row r allows r + 1 jobs); the walk ends
// there. Items that are Queued or Encoding are counted as work in hand;
// Idle and CancelRequested items are neither started nor counted. start
// returns false when the job could not be started (the item is then only
// counted).
BatchDispatchStep BatchDispatchTick(const QList<std::shared_ptr<batchObject>> &items, int runningJobs,
                                    int limitRow, const std::function<bool(int index)> &start);

// Starts the conversion job of the queued item at that index of BatchItems,
// counted in RunningJobCount (the count is given back when it cannot start).
bool StartQueuedItem(int index);

struct BatchDispatchRound {
    int startedCount = 0; // jobs started by this dispatch
    int workCount = 0;    // items queued or encoding afterwards
};

// One dispatch: steps (BatchDispatchTick with StartQueuedItem) until nothing
// more starts, so every free slot up to the "at most N jobs" preference is
// filled at once and never one more. After each start the status text is
// refreshed and onStarted runs. The job starters and the end of every job
// run it directly; the main window's tick runs the same.
BatchDispatchRound DispatchQueuedJobs(const std::function<void(int index)> &onStarted = {});

// The headless dispatch. Returns how many it started.
int StartQueuedJobs();

// The dispatch of the job starters and the job ends: DispatchQueuedJobs
// while a job slot is free; with every slot taken nothing could start and
// the batch is not walked (Start All over thousands of rows asks once per
// row). Returns how many it started.
int FillFreeJobSlots();
