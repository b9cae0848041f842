#pragma once
// How the job starters and the job controller reach the windows. Jobs are
// started by direct calls (MainEngine::Start, DispatchQueuedJobs); only what
// a window does stays behind a hook. Each hook is replaceable: the main
// window and the editor windows install theirs when they exist; tests install
// recorders. Until then the defaults below act without windows.
// User-interface thread only.
#include <QString>

#include <functional>

struct JobStartHooks {
    // Closes the visible editor windows, in the order of the conversion
    // start. Default: nothing (no editor exists).
    std::function<void()> CloseVisibleEditors;
    // Shows the item's command line for editing; the editor stores an
    // accepted text in the item's encode_FFmpegCommandLine. Returns false when
    // the user quit the editor. Default: a text question through the dialog
    // handler; an empty answer counts as quitting.
    std::function<bool(int row)> EditCommandLine;
    // Shows the right page of the main window. Default: nothing. (Rows and
    // the status text reach the windows through the BatchNotifier.)
    std::function<void(int page)> ShowRightPage;
    // Puts a tool dialog back on its first page and hides it (the merge and
    // DVD ISO dialogs after a quit edit), closes the images-to-movie dialog.
    std::function<void()> ResetMergeDialog;
    std::function<void()> ResetMakeISODialog;
    std::function<void()> CloseImagesToMovieDialog;
};

JobStartHooks &JobHooks();
// Puts every hook back to its default (tests).
void ResetJobHooks();

// Set by the left pane from a modifier key before it starts conversions: the
// conversion start then shows the command-line editor. Each start reads it
// and clears it, so a later automatic start does not open the editor.
extern bool SaveAsRequested;
// True after the command-line editor was quit.
extern bool CommandLineEditCancelled;
// The left pane ignores clicks while a merge or DVD ISO dialog or job is open.
extern bool ToolDialogOpen;
