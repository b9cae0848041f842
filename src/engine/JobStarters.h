#pragma once
// The starters of every job kind. Each closes the editor windows, has the
// command line assembled, offers it for editing when the preferences ask for
// it, and then either queues the item for the batch dispatcher (conversions,
// images to movie) and runs the dispatch, or starts the job's controller at
// once (previews, merges, DVD ISO images). They run on the user-interface
// thread and reach windows only through the notifier (and the user through
// platform/Dialogs).
//
// Each returns true when the job was queued or started. When the user quits
// the command-line editor, or the line cannot be built (the user is told
// why), nothing is queued and an output file reserved for the line is
// released again.
#include "command/AssemblyRequest.h"

#include <QString>

// Set by the left pane from a modifier key before it starts conversions: the
// conversion start then shows the command-line editor. Each start reads it
// and clears it, so a later automatic start does not open the editor.
extern bool SaveAsRequested;
// True after the command-line editor was quit (or its item left the batch
// while it was open): the job was abandoned.
extern bool CommandLineEditQuit;
// The left pane ignores clicks while a merge or DVD ISO dialog or job is open.
extern bool ToolDialogOpen;

// Asks the editor windows to close (the notifier's EditorsCloseWanted).
void CloseVisibleEditors();

// Shows the row's command line in the command-line editor (through the
// dialog handler); a used text that CommandLineEditRefusal accepts is stored
// in the item's encode_FFmpegCommandLine. False when the user quit the
// editor, the row names no item, or the item left the batch meanwhile.
bool EditCommandLine(int row);

// The Save As dialog of a conversion: stores a chosen file in the item's
// outputFile; a cancelled dialog changes nothing.
void AskSaveAsOutputFile(int row);

// A conversion of the row (DASH when the item's advanced record asks for it).
bool StartBatchItemConversion(int row);

// A preview of the row: started at once, outside the batch queue, and not
// counted among the running conversions. Refused while the item has a job.
bool StartPreview(int row, const PreviewRequest &preview);

// Merges of every batch item into the first item's output (row is 0).
bool StartComplexFilterMerge(int row, const MergeRequest &merge);
bool StartConcatMerge(int row, const MergeRequest &merge);

// An images-to-movie job of the row, with the dialog's boxes.
bool StartImagesToMovie(int row, const ImagesToMovieRequest &request);

// The DVD ISO dialog's choices.
struct MakeISORequest {
    QString isoFile;            // the image to write
    bool removeVOBFiles = true; // "Remove VOB files after creating .iso file."
    int standardRow = 0;        // "25fps PAL", "23.97fps NTSC", "29.97fps NTSC"
    int aspectRow = 0;          // "16:9", "4:3", "Full Resolution", "2.35:1"
    int chaptersRow = 0;        // "None", "Every 5 minutes", "Every 10 minutes", "Every File"
    bool burnISO = false;       // "Burn .iso file to DVD": the image is opened after a successful job
};

// A DVD ISO image of every batch item, carried by the first item (row is 0).
// Refused while any item has a job running.
bool StartMakeISO(int row, const MakeISORequest &request);

// The dvdauthor choices for the dialog's rows: "pal" or "ntsc"; "16:9",
// "4:3", "Full Resolution" or "2.35:1"; "", "1", "2" or "3" (empty for a row
// outside the popup).
QString DVDStandardForRow(int row);
QString DVDAspectForRow(int row);
QString DVDChaptersForRow(int row);
