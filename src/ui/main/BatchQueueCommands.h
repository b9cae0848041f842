#pragma once
// The queue commands of the main window's left pane and the removal rule of
// the batch list, as walks over BatchItems without windows.
// User-interface thread only.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class batchObject;

// The rows of the left command pane, top to bottom.
enum class LeftPaneRow : int {
    None = -1,
    AddFiles = 0,
    RemoveAll = 1,
    StartStop = 2,
    Merge = 3,
    MakeDVD = 4,
    ToImages = 5,
    ToMovie = 6,
    ExtractSub = 7,
};
inline constexpr int LeftPaneRowCount = 8;

// The row whose hit band holds y: row i covers 1 + 50 i to 50 + 50 i; y 0
// and every y above 400 hit nothing.
LeftPaneRow LeftPaneRowAt(int y);
QString LeftPaneCaption(LeftPaneRow row, bool converting);

// The highest index whose item is converting, -1 when none: selected rows at
// or before it may not be removed, since running jobs come before them.
int RemovalRefusalBound();

// Stop: every Queued item back to Idle, every Encoding item to
// CancelRequested; others are left alone (a second Stop while a cancel is
// still ending changes nothing).
void StopAllItems();

// Start All: Queued items go back to Idle, Encoding ones are asked to
// cancel, every other item is handed to start (the conversion starter) with
// its index. The bound is read again before each step, since a start may
// open a dialog. Returns the indexes handed to start.
QList<int> StartAllItems(const std::function<void(int index)> &start);

// The rows the subtitle extraction offers for an item: each line of its
// subtitle stream text that a line end closes (trimmed; text after the last
// line end is left out), then "Embeded Closed Captions" when its video
// stream text mentions "Closed Captions".
QStringList SubtitleStreamRows(const batchObject &item);
