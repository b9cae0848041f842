#pragma once
// The tool actions of the main window: each toolbar button, and each entry
// of a toolbar button's menu, is one row naming the window it shows (through
// the editor registry) or the main window's action it runs, and what it
// needs first. A tool window that lands adds its row here; MainWindow only
// binds the buttons to the rows.

#include "ui/main/registry/EditorAccessors.h"

#include <QString>

#include <optional>
#include <span>

class MainWindow;

// What an action needs before it acts.
enum class ToolNeeds {
    Nothing,
    FFmpegOrOffer,   // without ffmpeg: asks whether to install it now
    FFmpegOrInstall, // without ffmpeg: the install prompt, then the first page
    FFmpeg,          // without ffmpeg: says so and does nothing
};

struct ToolAction {
    const char *button = nullptr;           // the toolbar canvas ("CanvasSettings4")
    const char *entry = nullptr;            // its text in the button's menu; none: the button acts itself
    std::optional<EditorKind> window = {};  // the window it shows
    void (MainWindow::*action)() = nullptr; // or the action it runs
    ToolNeeds needs = ToolNeeds::Nothing;
    bool forItem = false;   // the window opens for the current item
    int record = 0;         // which of the window's records it opens on
    bool onRelease = false; // a button that acts on release (else on press)
};

std::span<const ToolAction> ToolActions();

// The row of a button's own press (no entry), or of an entry of its menu;
// null when there is none.
const ToolAction *ToolActionOf(const QString &button, const QString &entry = {});
