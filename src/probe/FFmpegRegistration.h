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

// Makes the row's executable the one in use (the selected row, one notion),
// applies its capability flags and saves the preferences. False (nothing
// changed) for a row the list does not have.
bool UseFFmpegRow(int row);

// Whether the file is a copy inside the application-data folder (the only
// files the program may delete).
bool IsApplicationDataCopy(const QString &path);

// Removes the row; with deleteFile its file goes too, but only a copy
// inside the application-data folder. Row 0 of what remains becomes the one
// in use; with none left no ffmpeg is in use and conversions are refused
// until one is added. The batch is never touched; the preferences are
// saved. failure tells why the file could not be deleted (the row is gone
// all the same).
struct FFmpegRemovalResult {
    bool removed = false;
    QString failure;
};
FFmpegRemovalResult RemoveFFmpegRow(int row, bool deleteFile);
