#pragma once
// The end of every way of getting an ffmpeg (the add window's buttons, the
// guide's system build): the add window and the install guide close, and the
// build report of a registered executable is kept for the FFmpeg manager.
// User-interface thread only.

#include "probe/FFmpegRegistration.h"

#include <QString>

// 1 while the guide was opened from the first-run prompt, 0 from the main
// window or the FFmpeg manager; set by each opener.
extern int FFmpegSetupCaller;

void FinishFFmpegSetup(const FFmpegRegistrationResult &result);

// The "-version" report of the executable registered last (empty: none yet).
QString LastFFmpegBuildReport();
