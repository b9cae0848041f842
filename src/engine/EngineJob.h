#pragma once
// One job as its starter made it: the item that carries it, its kind and what
// the kind needs at its end. The controller (MainEngine) and its worker
// (FFmpegEngine) hold the same one.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class batchObject;

// Conversions and images to movie are started by the batch dispatcher;
// previews, merges and DVD ISO images by their starters.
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
