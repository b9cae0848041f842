#pragma once
// The parts of a command line that exist only for a preview: its time range,
// the muted audio and the tail that pipes ffmpeg's output into the preview
// player (two programs joined by "|", started without a shell).
#include <QString>

class batchObject;
struct AssemblyContext;
struct CommandLinePieces;
struct PreviewRequest;

// The preview players of the preferences' popup, by the text of its row:
// "FFmpeg-Pipe" (also for the "WM Player" row: there is no such player
// here) or "VLC"; empty for no row.
QString PreviewPlayerForRow(int row);

// Start and length of the preview. The start comes from the preview window,
// unless a tool window's own preview runs (colour, then crop, then overlay:
// the last one running wins), whose timeline handle gives a fraction of the
// item's duration. The first " -copyts" of the advanced arguments goes.
void ApplyPreviewTimeRange(AssemblyContext &ctx, CommandLinePieces &p, const batchObject &item,
                           const PreviewRequest &preview);

// The pipe tail: the output becomes ffmpeg's standard output in a streaming
// container, read by the player, whose window takes the request's width
// when its size row is "Custom..". Clears the metadata, the length and the
// extra outputs; drops the first "-tag:v hvc1" of the container arguments.
void ApplyPreviewPipeTail(AssemblyContext &ctx, CommandLinePieces &p,
                          const PreviewRequest &preview, const QString &playerPath);

// The player program for the pipe tail: PreviewPlayerExecutable, else the
// player found in the resources folder or on the PATH.
QString PreviewPlayerProgram();
