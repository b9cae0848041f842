#include "probe/ProbeMediaFile.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "probe/ToolRun.h"
#include "settings_files/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString MegaOption(const QString &option, const QString &text)
{
    const qint64 value = CutToInt64(Val(text));
    if (value == 0)
        return QString();
    return u' ' + option + u' ' + QString::number(value) + u'M';
}

void TellCannotRead()
{
    ShowMessage(QStringLiteral("The installed FFmpeg.exe cannot read this file."),
                QStringLiteral("Possible causes are:\n"
                               "- The filename contains non Windows ANSI charsets.\n"
                               "- NTFS filesystem with 8.3 name creation disabled.\n"
                               "\n"
                               "Solutions:\n"
                               "- Rename filename without including special charsets and/or use short filenames.\n"
                               "- Move the file to a FAT32 or NTFS with 8.3 name creation enabled."));
}

} // namespace

QString BuildProbeArguments(const QString &file, const QString &probeSizeText, const QString &analyzeDurationText)
{
    // An absolute path, so that no file name can be taken for an option or a protocol.
    const QString path = file.isEmpty() ? file : QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    return MegaOption(QStringLiteral("-probesize"), probeSizeText)
           + MegaOption(QStringLiteral("-analyzeduration"), analyzeDurationText) + QStringLiteral(" -i ")
           + QuotePath(path);
}

ProbeRun RunProbe(const QString &ffmpeg, const QString &file, const QString &probeSizeText,
                  const QString &analyzeDurationText, int timeoutMs)
{
    ProbeRun run;
    const ShellResult result =
        RunToolLineResponsive(ffmpeg, BuildProbeArguments(file, probeSizeText, analyzeDurationText), timeoutMs);
    if (!result.started) {
        run.status = ProbeStatus::NotStarted;
        run.text = result.errorText;
        return run;
    }
    run.text = result.output;
    if (result.timedOut)
        run.status = ProbeStatus::TimedOut;
    else if (ContainsText(result.output, QStringLiteral(": No such file or directory")))
        run.status = ProbeStatus::NoSuchFile;
    else
        run.status = ProbeStatus::Report;
    return run;
}

QString ProbeMediaFileWith(const QString &ffmpeg, const QString &file, const QString &probeSizeText,
                           const QString &analyzeDurationText, int timeoutMs)
{
    const ProbeRun run = RunProbe(ffmpeg, file, probeSizeText, analyzeDurationText, timeoutMs);
    switch (run.status) {
    case ProbeStatus::Report:
        return run.text;
    case ProbeStatus::NoSuchFile:
        TellCannotRead();
        break;
    case ProbeStatus::TimedOut:
        ShowMessage(QStringLiteral("FFmpeg did not finish reading this file within %1 seconds and was stopped.")
                        .arg(timeoutMs / 1000),
                    QStringLiteral("File: %1\n\nThe file may lie on a slow or stalled drive, be a pipe or "
                                   "device, or be damaged. It was not added.")
                        .arg(QDir::toNativeSeparators(file)));
        break;
    case ProbeStatus::NotStarted:
        ShowMessage(QStringLiteral("The installed FFmpeg.exe could not be started."), run.text);
        break;
    }
    return QString(WrongFileNameMarker);
}

QString ProbeMediaFile(const QString &file)
{
    const Preferences &prefs = Prefs();
    return ProbeMediaFileWith(FFmpegExecutable, file, prefs.PrefProbeSize, prefs.PrefAnalyzeduration);
}
