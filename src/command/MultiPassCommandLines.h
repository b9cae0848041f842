#pragma once
// The lines of a two- or three-pass job. The passes share a pass-log prefix:
// a job-unique path in the temporary folder from which ffmpeg names the
// statistics files that the earlier passes write and the later ones read.

#include "model/AdvancedObject.h"

#include <QString>
#include <QStringList>

struct AssemblyContext;
struct CommandLinePieces;

struct MultiPassLines {
    QString pass1; // first pass: statistics only
    QString pass3; // middle pass of a three-pass job, else empty
    QString final; // the pass that writes the output
};

// The pass-log prefix of an output file: the temporary folder, "ffmpeg_" and
// a digest of the output's full path (the same output always gives the same
// prefix, so the job's end finds its files again).
QString PassLogPrefix(const QString &outputFile);

// The output of the passes that write no file (the null device).
QString NullOutputName();

// " -pass N -passlogfile "<prefix>"" with " -fastfirstpass 1 -an" for pass 1
// (" -fastfirstpass 0 -an" when fastFirstPass is false) and " -an" for pass 3.
QString PassArgument(int pass, const QString &prefix, bool fastFirstPass = true);

// Whether the first pass uses x264's fast settings: unless the user cleared
// "Use fast settings when encoding first pass" (an untouched box leaves
// x264's own choice, fast).
bool FastFirstPass(const AdvancedObject &record);

// passSetting 1 gives two lines, 2 gives three.
MultiPassLines BuildMultiPassLines(const AssemblyContext &ctx, const CommandLinePieces &p, int passSetting);

// The statistics files that a job with this output left in the temporary
// folder; RemovePassLogFiles deletes them (and nothing else).
QStringList PassLogFiles(const QString &outputFile);
void RemovePassLogFiles(const QString &outputFile);
