#pragma once
// Setting up the ffmpeg the program uses, from the main window: the
// first-run prompt that offers the ffmpeg found on the system, and the
// install guide of the "Install FFmpeg" buttons. Both take an executable
// into use through the one registration routine (probe/FFmpegRegistration).
// All questions go through platform/Dialogs. User-interface thread only.

// Offers the ffmpeg of the system and registers it when the user agrees,
// else says how to install one.
void InstallFFmpegPrompt();
// The install guide, shown modally.
void ShowInstallFFmpeg();
