#include "ui/main/FFmpegSetup.h"

#include "platform/Dialogs.h"
#include "platform/Tools.h"
#include "probe/FFmpegRegistration.h"
#include "tools/ffmpeg/FFmpegSetupFinish.h"

#include <QDir>

void InstallFFmpegPrompt()
{
    // The ffmpeg on the PATH; the guide also looks in the usual places.
    const QString found = FindFFmpeg();
    if (!found.isEmpty()) {
        if (AskConfirm(QStringLiteral("FFmpeg was found on this computer."),
                       QStringLiteral("Use %1 to encode media files?").arg(QDir::toNativeSeparators(found)))
            != DialogAnswer::Yes)
            return;
        FFmpegSetupCaller = 1;
        const FFmpegRegistrationResult result = RegisterFFmpegExecutable({found, false, {}, CapabilityTimeoutMs});
        if (!result.message.isEmpty())
            ShowMessage(result.message, result.explanation);
        FinishFFmpegSetup(result);
        return;
    }
    ShowMessage(QStringLiteral("FFmpeg is not installed."),
                QStringLiteral("Quorvane needs FFmpeg to encode media files. Install it (on Debian: "
                               "sudo apt-get install ffmpeg), then press \"Install FFmpeg\" to locate it."));
}

void ShowInstallFFmpeg()
{
    // Through the dialog handler: the running program shows the guide
    // window, tests answer it.
    AskInstallFFmpegGuide();
}
