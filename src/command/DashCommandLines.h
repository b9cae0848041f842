#pragma once
// DASH output: one ffmpeg run that writes one video-only file per rendition
// of the item (command/DashRenditions.h) and one audio-only file, and the manifest run that the job makes
// over those files afterwards.
#include "command/DashRenditions.h"

#include <QList>
#include <QString>
#include <QStringList>

class batchObject;
struct AssemblyContext;
struct CommandLinePieces;
struct Preferences;

// The separate output of an item for a suffix (a frame size, or
// "audio"): the output file's name without extension (the given file's name
// when the item has none) followed by the suffix, in the output's folder (the
// source's folder with "Destination folder is same as source"), with the
// item's extension. The name is only proposed here; see BuildDashLine.
QString GetStreamOutputFile(const QString &file, const batchObject &item, const QString &suffix,
                            const Preferences &prefs);

struct DashLine {
    QString line;
    QStringList outputs; // video outputs in list order, the audio output last
};

// The DASH line of the context's item from the pieces of its one-pass line,
// one video output per rendition, which the caller has checked
// (CheckDashRenditions): each size and bitrate is an argument of its own.
// Every output gets a name that no existing file has (reserved on disk), so
// a DASH job never overwrites a file and two equal sizes never share a file.
DashLine BuildDashLine(const AssemblyContext &ctx, const CommandLinePieces &p,
                       const QList<DashRepresentation> &renditions);

// The arguments of the manifest run over the outputs stored in the item's
// EncodeOption_DashOutputFiles ("***" between them), ready for the program
// (each path one argument); the manifest is written beside the outputs, in
// the item's destination folder. Empty when there are no outputs.
QStringList DashManifestArguments(const batchObject &item);
// The manifest file of that run: the source's name, "_manifest.mpd".
QString DashManifestFile(const batchObject &item);
