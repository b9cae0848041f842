#pragma once
// The command-line assembler: turns one batch item and a job mode into the
// ffmpeg command lines stored on the item (encode_FFmpegCommandLine and, for
// two or three passes, encode_FFmpegCommandLinePass1 and ...Pass3). A stored
// line never names the executable.
//
// Modes, compared without regard to case: "" (a conversion, one to three
// passes), "DASH", "Preview", "ComplexFilterMerge", "ConcatMerge", "ITM",
// "MakeISO"; any other text is a conversion.
#include "command/AssemblyRequest.h"
#include "command/Refusal.h"

#include <QString>

#include <optional>

class batchObject;

struct AssemblyContext;

enum class AssemblyMode { Convert, Dash, Preview, ComplexFilterMerge, ConcatMerge, ImagesToMovie, MakeISO };

AssemblyMode AssemblyModeOf(const QString &mode);

// Assembles the line of the item at row with the windows' current state
// (WindowJobState). Returns false, after telling the user why through the
// dialog handler, when the item's choices give no usable line; the item's
// lines are then unchanged. A missing item or record throws (std::exception)
// and leaves the lines unchanged as well.
bool BuildFFmpegCommandLine(int row, const QString &mode);

// The same with the request of the window that starts the job. When
// finalContext is given it receives the context as the assembly left it.
bool BuildFFmpegCommandLine(int row, const QString &mode, const AssemblyRequest &request,
                            AssemblyContext *finalContext = nullptr);

// The assembly itself, which shows nothing: no value when the line was
// stored, else the refusal for the caller to show (the item's lines are then
// unchanged and the output name it reserved is given back). Throws as
// BuildFFmpegCommandLine does.
std::optional<Refusal> AssembleFFmpegCommandLine(int row, const QString &mode, const AssemblyRequest &request,
                                                 AssemblyContext *finalContext = nullptr);

// An MPEG-TS or AVCHD item whose first PMT PID (typed in hexadecimal, the
// muxer's 1000 when none) falls among its streams' PIDs (from the first
// stream PID, the muxer's 100 when none, one per output stream, the source
// streams that "all streams" maps included): ffmpeg would refuse it. Nothing
// for other containers.
std::optional<Refusal> CheckTransportStreamPids(const batchObject &item);

// The row numbers the item's stream records store (a video record's source
// stream, an audio record's source stream and channel choice), checked
// against the rows the item's stream texts give: the refusal for the first
// one outside them. The editors clamp such rows when they show them; an item
// converted without opening them is checked here before its line is built.
std::optional<Refusal> CheckStoredStreamRows(const batchObject &item);
