#pragma once
// Questions about the batch as a whole, and keeping the batch list's rows and
// status line in step with BatchItems. User-interface thread only.

#include <QString>

// True when at least one item is Queued.
bool AnyItemQueued();
// True when at least one item has IsConverting set (status not looked at).
bool AnyItemConverting();
// True when at least one item is converting or queued.
bool AnyItemBusy();

// Rebuilds the batch list's rows (one per item) and then updates the status line.
void RefreshBatchList();
// Sets the status label's text (the settings list is redrawn with it);
// while a StatusLineGroup lives it is set once, when the outermost group ends.
void UpdateBatchStatusLabel();

// Gathers the status line's updates of a step over many rows (Start All), so
// that the batch is counted once instead of once per row. Nests.
class StatusLineGroup
{
public:
    StatusLineGroup();
    ~StatusLineGroup();
    StatusLineGroup(const StatusLineGroup &) = delete;
    StatusLineGroup &operator=(const StatusLineGroup &) = delete;
};

// The status line for the current BatchItems when the batch list shows
// rowCount rows: "No Files", "<rows> Files <queued> Queues" or
// "<queued> Queues <converting> Encoding".
QString BatchStatusText(int rowCount);
