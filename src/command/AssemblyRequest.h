#pragma once
// What a command-line assembly reads from the windows that start a job: the
// preview window's start and length, the tool windows' preview handles, the
// merge dialog's check boxes and the images-to-movie dialog's boxes. The
// windows fill a request (or keep
// the shared one, WindowJobState, up to date); the assembler reads only the
// request, never a window.
#include <QList>
#include <QString>

// A tool window (colour adjustments, crop, overlay) whose own preview is
// running: the window is visible and its preview button reads "Stop".
struct ToolPreviewState {
    bool running = false;
    // Position of the timeline's start handle in pixels (the timeline is 698
    // pixels wide; a position becomes a fraction of the duration over 700).
    double handlePosition = 0.0;
};

// The preview player options of the preferences record (Prefs()).
int PreferredPlayerSizeRow();
int PreferredPlayerWidth();
bool PreferredPlayerBorderHidden();

struct PreviewRequest {
    // The preview window's start time (hours, minutes, seconds; the frames
    // field plays no part) and its length label ("02" initially).
    int startHours = 0;
    int startMinutes = 0;
    int startSeconds = 0;
    QString lengthText = QStringLiteral("02");
    bool muteAudio = false;
    ToolPreviewState colorAdjustments;
    ToolPreviewState cropping;
    ToolPreviewState overlay;
    // The pipe player's window, from the preferences in force when the
    // request is made: the size popup (0 "Original", 1 "Custom.." with
    // playerWidth) and "Hide Preview Window Border".
    int playerSizeRow = PreferredPlayerSizeRow();
    int playerWidth = PreferredPlayerWidth();
    bool hidePlayerBorder = PreferredPlayerBorderHidden();
};

struct MergeRequest {
    bool copySubtitles = true;   // "Merge Subtitles"
    bool copyAllStreams = false; // "Include All Streams"
    // The concat list the concat-demuxer merge names in its line; the
    // starter chooses a file in the job's work folder and writes it.
    QString concatListPath;
    // The merged file as the dialog named it; empty: named as every output.
    QString outputFile;
};

struct ImagesToMovieRequest {
    QString framesPerSecond = QStringLiteral("25"); // "Frames Per Second"
    QString movieLength = QStringLiteral("Default"); // "Movie Length"
    // The pictures from "Start Image" to "End Image" (both included); 0 reads
    // every picture the input finds.
    qint64 frameCount = 0;
    // The movie's file as the dialog named it; empty: named as every output.
    QString outputFile;
};

struct AssemblyRequest {
    // The job's own work folder (EngineJob::WorkFolder), where the line names
    // the job's work files (the preview output, a concat list not named by the
    // merge). A preview or such a merge is refused without it.
    QString workFolder;
    PreviewRequest preview;
    MergeRequest merge;
    ImagesToMovieRequest imagesToMovie;
};

// The state the windows keep for jobs started without a request of their own
// (the conversion start from the batch list, the import's auto-start).
// User-interface thread only.
AssemblyRequest &WindowJobState();
