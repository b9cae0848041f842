#pragma once
// Taking an ffmpeg executable into use: the one routine behind every way the
// user gets one (the add window's two buttons, the install guide's system
// build, the first-run prompt). It refuses while a job runs, validates the
// file by a "-version" run with a time-out, optionally copies it into the
// application-data folder first (checked, replacing an older copy only
// after the user agreed), checks the build's capabilities before it becomes
// the one in use, selects its row (an already listed path keeps its row),
// applies its flags and saves the preferences. The batch is never touched.
// A failure changes nothing and says why. User-interface thread only.

#include "probe/FFmpegCapabilities.h"

#include <QString>

enum class FFmpegRegistrationEnd {
    Registered,
    Refused,   // not a working ffmpeg, a job running, or the copy failed: message says why
    Cancelled, // the user kept the older copy: nothing changed, nothing to tell
};

struct FFmpegRegistrationResult {
    FFmpegRegistrationEnd end = FFmpegRegistrationEnd::Refused;
    QString message;     // what to tell the user when refused
    QString explanation; // and why
    QString registered;  // the path now in use
    QString versionText; // the build's "-version" report
};

struct FFmpegRegistrationRequest {
    QString path;
    // Copy the file into the application-data folder and register the copy.
    bool copyToApplicationData = false;
    // The folder the copy goes into (empty: ApplicationDataFolder()).
    QString copyFolder;
    // How long the "-version" run of the validation may take.
    int timeoutMs = CapabilityTimeoutMs;
};

FFmpegRegistrationResult RegisterFFmpegExecutable(const FFmpegRegistrationRequest &request);

// The ffmpeg the distribution installed: the one on the PATH, else the first
// of the usual places under root ("/usr/bin/ffmpeg", "/usr/local/bin/ffmpeg",
// "/snap/bin/ffmpeg") that is an executable file. Empty when none. With a
// root other than "/" only the places under it are looked at.
QString FindSystemFFmpeg(const QString &root = QStringLiteral("/"));

// What the user is told to do when no system ffmpeg is found.
QString SystemFFmpegInstallAdvice();
