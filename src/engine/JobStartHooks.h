#pragma once
// How the job starters reach the parts of the program that run jobs and show
// windows. Each hook is replaceable: the job controller, the main window and
// the editor windows install theirs when they exist; tests install recorders.
// Until then the defaults below act without windows. User-interface thread only.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class batchObject;

// A job that a starter hands to the job controller itself (previews, merges,
// DVD ISO images) instead of queueing the item for the batch dispatcher.
struct EngineJob {
    std::shared_ptr<batchObject> item; // the item that carries the job
    int batchNumber = 0;
    bool preview = false;
    bool Merging = false;
    bool makeISO = false;
    bool ITM = false;
    // "FFmpeg-Pipe", "WM", "VLC" or empty.
    QString previewPlayer;
    // DVD ISO jobs: the sources in batch order, the dvdauthor choices, the
    // image to write, whether the VOB files go afterwards, the aspect text of
    // the video builder (for "Full Resolution"), and the folder (not yet
    // created, normally inside WorkFolder) for the VOB files and the
    // authored DVD folder.
    QStringList AllSourceFiles;
    QString DVDChapters;
    QString DVDPALNTSC;
    QString DVDSARForce;
    QString dvdisoFileName;
    bool DVDRemoveVOBFiles = false;
    // Decided when the job starts ("Burn .iso file to DVD"), read at its end.
    bool BurnISO = false;
    QString AspectRatioValue;
    QString DVDWorkFolder;
    // Files the job made for itself and removes at its end (the concat list).
    QStringList WorkFiles;
    // The job's own private folder for its work files (pass logs, motion
    // files, concat lists, DVD folders), made when the job is made (by the
    // starter when the assembly needs it, else by the job controller) and
    // removed by the job's end.
    std::shared_ptr<QTemporaryDir> WorkFolder;
    // The job was counted in RunningJobCount by its starter; its end lowers
    // the count once.
    bool countedAsRunningJob = false;
};

// A new private work folder in the temporary folder; null when it cannot be
// made.
std::shared_ptr<QTemporaryDir> NewJobWorkFolder();

struct JobStartHooks {
    // Creates the item's job controller and starts it (stores it in the
    // item's Engine). Default: nothing runs.
    std::function<void(const EngineJob &)> StartEngine;
    // Makes the batch dispatcher run at once. Default: nothing.
    std::function<void()> FireBatchDispatcher;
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
