#pragma once
// The encoders of the ffmpeg in use, from its capability check (one run of
// "ffmpeg -hide_banner -encoders" per executable, or the stored result of an
// earlier start), kept per executable path so that filling a list never
// waits on a run twice. User-interface thread only.

#include "probe/FFmpegCapabilities.h"

#include <QSet>
#include <QString>

#include <optional>

// The encoder names of FFmpegExecutable (found on the PATH when unset);
// nullopt when no ffmpeg is found or its answer lists no encoder, so that
// callers offer their rows rather than guess.
const std::optional<QSet<QString>> &FFmpegEncoderNames();

// Replaces the answer for every later call (nullopt: unknown); tests only.
void SetFFmpegEncoderNamesForTesting(std::optional<QSet<QString>> names);
// Forgets the answers and any test override.
void ResetFFmpegEncoderNames();
