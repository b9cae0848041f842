#pragma once
// The import: turns the files chosen in the open dialog, dropped on the main
// window or handed over by a watch folder into batch items at the end of
// BatchItems.
//
// Every request carries its own copy of its files, the current preset as it
// stood when the request was made and whether a watch folder made it. Runs
// never interleave: a request made while a run is going on (from a timer, a
// drop or a dialog that the run's waits let through) is queued and run right
// after it, in the order of the requests, so no file is lost or imported
// twice. User-interface thread only.
//
// Per file: refused extensions are skipped silently, preset files are
// installed (after the user agreed) at the end of the run, every other file
// is probed with ffmpeg (with a time-out), its report read, the item built
// and given its stream records, the preset, the settings template and a
// subtitle file found beside it; "Importing i/n" goes to the status label.
// The probes and MediaInfo runs of the files run side by side on worker
// threads (each run on its own), while the items are made from their
// results on the user-interface thread in the order of the files, exactly
// as one file after another would make them; the windows are painted while
// the import waits for a result.
// At the end the last item is selected (a watch folder's request leaves the
// current item as it was), its container applied, the batch list rebuilt
// and, when the preferences ask for it, every idle item that has not been
// converted is started.

#include "import/AddImportedBatchItem.h"

#include <QString>
#include <QStringList>

#include <functional>

// Set by a watch folder right before it calls ImportFiles(): the request it
// makes then leaves the settings template out. Every request clears it.
extern bool ImportFromWatchFolder;

// Imports the files, now or (while a run is going on) after the runs before it.
// unreadableNames are entries of dropped folders that could not be opened by
// their names: the message at the end of the run lists them.
void ImportFiles(const QStringList &files, bool fromWatchFolder = false,
                 const QStringList &unreadableNames = QStringList());
// Imports a copy of FilesToImport, as a watch-folder request when
// ImportFromWatchFolder is set.
void ImportFiles();

// A watch folder's hand-over of picked-up files: they are imported in one
// request (their runs side by side, as the open dialog's files are) with the
// folder's preset and without the settings template; the current preset
// and the current item stay the user's, also while the request runs, so
// that a file the user adds afterwards (or meanwhile) gets the user's
// preset, or the settings of the row the user chose, never the folder's.
// What the import would tell in a message box (a file
// ffmpeg cannot read) goes to done instead, which runs when the request has
// run, with the number of items it made and the files (as given) that made
// one. When the preferences ask for it, only the items this request made are
// started.
struct WatchFolderImportEnd {
    int itemsAdded = 0;
    QStringList problems;
    QStringList filesAdded;
};
void ImportWatchFolderFiles(const QStringList &files, const ImportPreset &preset,
                            std::function<void(const WatchFolderImportEnd &)> done = {});
// The same for one file.
void ImportWatchFolderFile(const QString &file, const ImportPreset &preset,
                           std::function<void(const WatchFolderImportEnd &)> done = {});
// The same with the preset's four values.
void HandOverWatchFolderFile(const QString &file, const QString &container, const QString &preset,
                             const QString &presetName, int loadMethode);

// Requests the import of the files from the event loop after delayMs.
void ScheduleImport(const QStringList &files, int delayMs, const QStringList &unreadableNames = QStringList());

// A run is going on, or requests wait (queued or scheduled).
bool ImportBusy();

// At most this many of the files' runs at once, whatever the machine.
inline constexpr int kMaxImportProbesAtOnce = 16;
// How many of the files' runs go at once: 0 (the default) as many as the
// machine has cores, at most kMaxImportProbesAtOnce; 1 one after another.
void SetImportProbesAtOnce(int width);

// What the runs so far did (for tests and the status of a caller).
struct ImportRunStats {
    int runs = 0;        // completed runs
    int itemsAdded = 0;  // items added by the last run
};
ImportRunStats LastImportStats();
