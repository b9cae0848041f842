/*
 * Maps a vertical position in the left pane to its command row and gives each row its caption,
 * where just the start/stop row depends on whether a conversion runs.
 */
#include "ui/main/batchlist/BatchQueueCommands.h"


LeftPaneRow LeftPaneRowAt(int y)
{
    for (int i = 0; i < LeftPaneRowCount; ++i) {
        // One unsigned comparison tests both ends of the band, because a negative difference wraps
        // to a huge number. For y = 51, row 0 gives 50 and fails, row 1 gives 0 and matches.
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

