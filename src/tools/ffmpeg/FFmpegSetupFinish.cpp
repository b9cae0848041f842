/*
 * Ends an ffmpeg setup by storing the new report, telling listeners and closing whichever setup
 * windows are open.
 */
#include "tools/ffmpeg/FFmpegSetupFinish.h"

#include "model/BatchNotifier.h"

#include <QPlainTextEdit>
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"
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
        // Stored before the notification, so a listener that asks for the report gets the new one.
        Report() = result.versionText;
        Notifier().NotifySettingsChanged();
        // The manager shows the new row in use with its report.
        if (WindowFFmpegManager *manager = ExistingWindowFFmpegManager()) {
            manager->Reload();
            // Set after Reload, so the reload cannot overwrite the text.
            manager->FFmpegInfoScreen->setPlainText(result.versionText);
        }
    }
    if (WindowAddFFmpeg *add = ExistingWindowAddFFmpeg(); add && add->isVisible())
        add->done(QDialog::Rejected);
    // Unlike the add window, the guide reports Accepted after a registration, so its opener can
    // tell success from failure.
    if (WindowInstallFFmpeg *guide = ExistingWindowInstallFFmpeg(); guide && guide->isVisible())
        guide->done(result.end == FFmpegRegistrationEnd::Registered ? QDialog::Accepted : QDialog::Rejected);
}

QString LastFFmpegBuildReport()
{
    return Report();
}
