#include "tools/ffmpeg/FFmpegSetupFinish.h"

#include "model/BatchNotifier.h"
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "tools/ffmpeg/WindowInstallFFmpeg.h"

int FFmpegSetupCaller = 0;

namespace {

QString &Report()
{
    static QString report;
    return report;
}

} // namespace

void FinishFFmpegSetup(const FFmpegRegistrationResult &result)
{
    if (result.end == FFmpegRegistrationEnd::Registered) {
        Report() = result.versionText;
        Notifier().NotifySettingsChanged();
    }
    if (WindowAddFFmpeg *add = ExistingWindowAddFFmpeg(); add && add->isVisible())
        add->done(QDialog::Rejected);
    if (WindowInstallFFmpeg *guide = ExistingWindowInstallFFmpeg(); guide && guide->isVisible())
        guide->done(result.end == FFmpegRegistrationEnd::Registered ? QDialog::Accepted : QDialog::Rejected);
}

QString LastFFmpegBuildReport()
{
    return Report();
}
