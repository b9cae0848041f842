#pragma once
// The process-wide state of the batch: the batch list, what the editors work
// on, and the few globals with a starting value of their own. All of it
// belongs to the user-interface thread except RunningJobCount and the
// capability flags, which are atomics.

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class batchObject;

// The batch list; element i is row i of the main window's batch list.
extern QList<std::shared_ptr<batchObject>> BatchItems;

// Selection: -1 when no item is current.
extern int CurrentBatchIndex;
extern int CurrentFilterIndex;
extern int CurrentAudioIndex;
extern int CurrentSubtitleIndex;
// True while an editor is being filled; change handlers store nothing then.
extern bool LoadingControls;

// Paths collected by the open dialog, drops and watch folders for the import.
extern QStringList FilesToImport;

// The number of conversions running now.
extern std::atomic<int> RunningJobCount;
// The default output folder, the preview player and the ffmpeg in use.
extern QString OutputFolder;
// Where the audio filters window's chooser of an external audio file to
// merge starts (the Desktop at start-up; that window keeps the last file).
extern QString ExternalAudioFolder;
extern QString PreviewPlayerExecutable;
extern QString FFmpegExecutable;

// What the chosen ffmpeg build supports; false until the build check ran.
extern std::atomic<bool> FFmpegHasVidStab;
extern std::atomic<bool> FFmpegHasXvid;
extern std::atomic<bool> FFmpegHasVorbis;
extern std::atomic<bool> FFmpegHasDrawText;
extern std::atomic<bool> FFmpegSupportsMapChannel;

// Height of the batch list rows: 180 large rows with thumbnails, 68 compact.
extern int BatchRowHeight;
// User preset names of the preset menu, and the option search's entries.
extern QStringList UserPresetNames;
extern QStringList SearchDataBase;

// Positions of the advanced settings and video filters windows.
extern int AdvancedWindowTop;  // 50
extern int AdvancedWindowLeft; // 0
extern int FiltersWindowTop;   // 50
extern int FiltersWindowLeft;  // 0

// Read by the stream wizard's pass-through check; always 0.
extern int PassThruCheckOverride;

// Puts every global above back to its starting value (for tests and a fresh
// start); BatchItems and FilesToImport become empty.
void ResetBatchGlobals();

// The item at index, or null when index lies outside BatchItems.
std::shared_ptr<batchObject> BatchItemAt(int index);
// The current item (CurrentBatchIndex), or null when there is none.
std::shared_ptr<batchObject> CurrentBatchItem();
// The index of the item in BatchItems, found by its identity; -1 when it is
// not in the batch (or null). A batch that has not changed since the last
// look-up answers from an index of its items; a changed one is read again.
int BatchIndexOf(const batchObject *item);
// Whether the item is in the batch (BatchIndexOf).
bool InBatch(const std::shared_ptr<batchObject> &item);
