#pragma once
// The encoders of the ffmpeg in use, from one run of "ffmpeg -hide_banner
// -encoders", kept per executable path so that filling a list never waits on
// a run twice. User-interface thread only.

#include <QSet>
#include <QString>

#include <optional>

// Each run of the query is stopped after this.
constexpr int EncoderListTimeoutMs = 15000;

// The encoder names of FFmpegExecutable (found on the PATH when unset);
// nullopt when no ffmpeg is found or its answer lists no encoder, so that
// callers offer their rows rather than guess.
const std::optional<QSet<QString>> &FFmpegEncoderNames();

// The names in the text of "-encoders" (the lines after the " ------" rule).
QSet<QString> ParseEncoderList(const QString &text);

// Replaces the answer for every later call (nullopt: unknown); tests only.
void SetFFmpegEncoderNamesForTesting(std::optional<QSet<QString>> names);
// Forgets the answers and any test override.
void ResetFFmpegEncoderNames();
