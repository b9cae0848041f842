#pragma once
// The batch queue's commands (Remove All, removing selected rows, Start All
// and Stop) as walks over BatchItems without windows. Each returns what the
// caller shows: a refusal (message and explanation) or nothing.
// User-interface thread only.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class batchObject;

struct QueueRefusal {
    QString text;
    QString explanation;
    bool IsEmpty() const { return text.isEmpty(); }
};

// The highest index whose item is converting, -1 when none: selected rows at
// or before it may not be removed, since running jobs come before them.
// While a merge or DVD job runs, every item is one of its inputs: the bound
// is the last index.
int RemovalRefusalBound();

// Remove All is refused while any item converts ("Encoding is in progress.").
QueueRefusal RemoveAllRefusal();
// Empties the batch unless that is refused now: the dispatcher keeps running
// while the user is asked, so the refusal is checked again here.
QueueRefusal RemoveAllItems();

// Removes the selected rows that lie after every converting item; the others
// stay and count as refused (one message each, shown after the removals).
struct RemovalResult {
    bool removed = false;
    int refused = 0;
    static QueueRefusal Refusal();
};
RemovalResult RemoveSelectedItems(const QList<int> &selectedRows);

// Stop: every Queued item back to Idle (the output names its start reserved
// are given back), every Encoding item to CancelRequested; others are left
// alone (a second Stop while a cancel is still ending changes nothing). A
// Start All still queueing rows queues no more.
void StopAllItems();

// A row's own Dequeue: the queued item back to Idle; the output names its
// start reserved are given back unless its job is already under way (its
// end gives them back). False when it was not queued.
bool DequeueItem(batchObject &item);

// Start All: Queued items go back to Idle (their reserved names given back)
// and Encoding ones are asked to cancel, at once; every other item is handed
// to start (the conversion starter) with its index. The items are taken as
// they are at the press: one that has left the batch when its turn comes is
// passed by (a start may open a dialog), as is one that a step meanwhile
// queued or started. Returns the indexes handed to start.
QList<int> StartAllItems(const std::function<void(int index)> &start);

// The left pane's Start/Stop row: Stop while any item converts or a Start
// All is still queueing, else Start All through the conversion starter in
// slices (StartAllQueueing).
void StartOrStopAll();

// Start All over thousands of rows builds a line for every row: the starts
// run in slices of about StartAllSliceMs each, with the event loop let
// through between them, so that the window is redrawn, running jobs show
// their progress and a Stop is heard. The first slice runs within the
// press (the first job starts at once). True while rows are left to start.
bool StartAllQueueing();
// How long one slice of Start All's starts may run (tests shorten it).
extern int StartAllSliceMs;

// The rows the subtitle extraction offers for an item: each line of its
// subtitle stream text that a line end closes (trimmed; text after the last
// line end is left out), then "Embeded Closed Captions" when its video
// stream text mentions "Closed Captions".
QStringList SubtitleStreamRows(const batchObject &item);
