#include "ui/main/FFmpegSetup.h"

#include "platform/Dialogs.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"

#include <QDir>
#include <QFileInfo>

void InstallFFmpegPrompt()
{
    const QString found = FindFFmpeg();
    if (!found.isEmpty()) {
        if (AskConfirm(QStringLiteral("FFmpeg was found on this computer."),
                       QStringLiteral("Use %1 to encode media files?").arg(QDir::toNativeSeparators(found)))
            == DialogAnswer::Yes)
            RegisterFFmpegExecutable(found);
        return;
    }
    ShowMessage(QStringLiteral("FFmpeg is not installed."),
                QStringLiteral("Quorvane needs FFmpeg to encode media files. Install it (on Debian: "
                               "sudo apt-get install ffmpeg), then press \"Install FFmpeg\" to locate it."));
}

void ShowInstallFFmpeg()
{
    const QString found = FindFFmpeg();
    const QString start = found.isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(found).absolutePath();
    const QString chosen = AskOpenFile(QStringLiteral("Locate the ffmpeg executable"), QString(), start);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    if (!info.isFile() || !info.isExecutable()) {
        ShowMessage(QStringLiteral("This file is not a program."),
                    QStringLiteral("Please choose the ffmpeg executable."));
        return;
    }
    RegisterFFmpegExecutable(info.absoluteFilePath());
}

void RegisterFFmpegExecutable(const QString &path)
{
    const QStringList &paths = Prefs().FFmpegBinaryPaths;
    const int known = paths.indexOf(path);
    if (known >= 0)
        SelectFFmpegRow(int(known));
    else
        AddFFmpegExecutable(QFileInfo(path).fileName(), path);
    SavePreferences();
}
