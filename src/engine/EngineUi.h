#pragma once
// What the job controller shows in windows: the console window, the error
// log, the watch-folder log,
// notifications, the preview buttons, quitting. Core code has no windows, so
// all of it goes through one replaceable handler: the user interface installs
// its own, tests install a recorder, and the default does nothing visible.
// Messages to the user go through platform/Dialogs; desktop actions (reveal,
// shut down) through platform/SystemActions. User-interface thread only.

#include <QString>

#include <memory>

class batchObject;

class EngineUiHandler
{
public:
    virtual ~EngineUiHandler() = default;
    // The item's console window: whether it is shown, and its whole text.
    virtual bool ConsoleVisible(const batchObject &) { return false; }
    virtual void SetConsoleText(const batchObject &, const QString &) {}
    virtual void SetConsoleTitle(const batchObject &, const QString &, int) {}
    // A new error log window per failure, shown without waiting.
    virtual void ShowErrorLog(const QString &) {}
    // The watch-folder window's log (whether it is enabled is the core
    // record WatchFolder()).
    virtual void AppendWatchFolderLog(const QString &) {}
    virtual void SaveWatchFolder() {}
    // A desktop notification: its first line and the file it tells of.
    virtual void ShowNotification(const QString &, const QString &) {}
    // Puts the preview buttons of the preview, crop, overlay and colour
    // windows back to "Preview".
    virtual void ResetPreviewButtons() {}
    virtual void QuitApplication() {}
};

// Installs a handler (not owned) and returns the one it replaces; nullptr
// installs the default again.
EngineUiHandler *SetEngineUiHandler(EngineUiHandler *handler);
EngineUiHandler &EngineUi();
