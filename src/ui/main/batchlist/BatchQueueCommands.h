#pragma once
// The rows of the main window's left pane. The queue commands they start
// are core rules (engine/QueueCommands.h). User-interface thread only.

#include "engine/QueueCommands.h"

#include <QString>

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
