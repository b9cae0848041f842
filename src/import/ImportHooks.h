#pragma once
// How the import reaches the parts of the program that show windows or start
// jobs, which it cannot know: each hook is replaceable, the main window, the
// editors, the stream wizard, the watch folders and the job starter install
// theirs; until then (and in headless runs) the defaults act without windows.
// User-interface thread only.

#include <functional>

struct ImportHooks {
    // The passthru and stream wizard for the current item (it may set the
    // item's output stream records). Default: nothing.
    std::function<void()> RunPassthruWizard;
    // Applies the current item's container to the editor windows (or to the
    // headless container target): the container options (following the
    // item's own video codec) when the item has a video record, else the
    // audio-only container. The caller holds LoadingControls, so the item's
    // records keep their values. Default: exactly that.
    std::function<void(bool hasVideo)> ApplyItemContainer;
    // Scrolls the batch list to its end and selects the row. Default: nothing.
    std::function<void(int row)> SelectBatchRow;
    // Shows the main panel's first page and repaints the panes. Default: nothing.
    std::function<void()> ShowMainPanel;
    // Shows the settings pane with its page and makes it visible. Default:
    // nothing.
    std::function<void(int page)> ShowSettingsPage;
    // Starts the conversion of the item at the row. Default: nothing.
    std::function<void(int row)> StartConversion;
    // The please-wait window over the main window, and the main window
    // brought to the front. Defaults: nothing.
    std::function<void()> ShowWaitWindow;
    std::function<void()> CloseWaitWindow;
    std::function<void()> RaiseMainWindow;
};

ImportHooks &ImportHook();
// Every hook back to its default (tests).
void ResetImportHooks();
