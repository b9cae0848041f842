/*
 * Keeps the main window's toolbar and menu actions as one constant table and finds a row by button
 * name and entry text.
 */
#include "ui/main/registry/ToolActions.h"

#include "ui/main/MainWindow.h"

namespace {

using K = EditorKind;
using M = MainWindow;

// Each row sets either a window or an action; fields left out keep the defaults of ToolAction,
// such as acting on press.
const ToolAction kActions[] = {
    {.button = "CanvasSettings", .window = K::Preferences},
    {.button = "CanvasSettings1", .entry = "Check For Update..", .action = &M::CheckForUpdateNow},
    {.button = "CanvasSettings1", .entry = "Visit Quorvane website", .action = &M::VisitWebsite},
    {.button = "CanvasSettings1", .entry = "Tutorials", .action = &M::OpenTutorials},
    {.button = "CanvasSettings1", .entry = "About Quorvane", .window = K::About},
    {.button = "CanvasSettings2", .window = K::WatchFolders, .needs = ToolNeeds::FFmpegOrOffer},
    // The manager shows the executable in use; opening it switches nothing.
    {.button = "CanvasSettings3", .window = K::FFmpegManager, .needs = ToolNeeds::FFmpegOrInstall, .onRelease = true},
    // The settings button's own quality window, not the item's.
    {.button = "CanvasSettings4", .window = K::QualityMetrics, .needs = ToolNeeds::FFmpeg, .forItem = true,
     .record = QualityOfSettingsButton, .onRelease = true},
};

} // namespace

std::span<const ToolAction> ToolActions()
{
    return kActions;
}

const ToolAction *ToolActionOf(const QString &button, const QString &entry)
{
    // A row without an entry matches only an empty entry text: "CanvasSettings" alone finds the
    // Preferences row, while "CanvasSettings1" alone gives null, since that button has only menu
    // rows.
    for (const ToolAction &row : kActions)
        if (button == QLatin1String(row.button)
            && (row.entry ? entry == QLatin1String(row.entry) : entry.isEmpty()))
            return &row;
    return nullptr;
}
