#pragma once
// Setting up the ffmpeg the program uses, until the FFmpeg manager's own
// windows exist: the prompt that offers the ffmpeg found on the PATH, the
// guide that lets the user locate an executable, and the registration of an
// executable (made the one in use and saved). All questions go through
// platform/Dialogs. User-interface thread only.

#include <QString>

// Offers the ffmpeg found on the PATH and registers it when the user agrees,
// else says how to install one.
void InstallFFmpegPrompt();
// The installation guide of the "Install FFmpeg" buttons: the user locates
// an ffmpeg executable, which is registered.
void ShowInstallFFmpeg();
// The executable becomes the one in use (added to the known ones when new)
// and the preferences are saved.
void RegisterFFmpegExecutable(const QString &path);
