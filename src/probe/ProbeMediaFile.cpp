/*
 * Runs ffmpeg on a file with no output and turns what happens into a report text or a message to
 * the user. RunProbe does the work and sorts the outcome into a ProbeStatus without showing
 * anything; ReportOfProbeRun turns that status into the report or into a message and
 * WrongFileNameMarker. This split lets the slow half run on another thread. ProbeInputPath serves
 * both the command line and the reading of the report, because the error filter has to recognise
 * the path as ffmpeg prints it.
 */
#include "probe/ProbeMediaFile.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "probe/ProbeParsers.h"
#include "probe/ToolRun.h"
#include "settings_files/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Returns its option with a leading blank, so the pieces of the argument line can be joined
// without separators and a left-out option leaves no gap. The number is cut before the test for 0:
// "0.9" becomes 0 and gives no option.
QString MegaOption(const QString &option, const QString &text)
{
    const qint64 value = CutToInt64(Val(text));
    if (value == 0)
        return QString();
    return u' ' + option + u' ' + QString::number(value) + u'M';
}

void TellCannotRead(const QString &file, const QString &ffmpegError)
{
    const QFileInfo info(file);
    // exists() follows the link while isSymLink() looks at the link itself, so both together mean
    // a link with a missing target. That case gets its own message, since ffmpeg would only say
    // that the file does not exist.
    if (info.isSymLink() && !info.exists()) {
        ShowMessage(QStringLiteral("The file %1 is a link whose target does not exist.")
                        .arg(CutForMessage(info.fileName())),
                    QStringLiteral("The link points to %1, which is not there (moved, renamed or on a drive that "
                                   "is not mounted). The file was not added.")
                        .arg(CutForMessage(QDir::toNativeSeparators(info.symLinkTarget()), 200)));
        return;
    }
    QString explanation = QStringLiteral("FFmpeg reported:\n") + ffmpegError;
#ifdef Q_OS_WIN
    explanation += QStringLiteral("\n\nPossible causes are:\n"
                                  "- The filename contains non Windows ANSI charsets.\n"
                                  "- NTFS filesystem with 8.3 name creation disabled.\n"
                                  "\n"
                                  "Solutions:\n"
                                  "- Rename filename without including special charsets and/or use short filenames.\n"
                                  "- Move the file to a FAT32 or NTFS with 8.3 name creation enabled.");
#endif
    ShowMessage(QStringLiteral("The installed FFmpeg cannot read this file."), explanation);
}

// ffmpeg ends the line that names the input it cannot open with the cause.
bool IsNoSuchFileError(const QString &ffmpegError)
{
    for (const QString &line : ffmpegError.split(u'\n'))
        if (line.trimmed().endsWith(QLatin1String(": No such file or directory"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

QString NotRegularFileMessage()
{
    return QStringLiteral("Only regular files can be added.");
}

QString NotRegularFileExplanation(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << QDir::toNativeSeparators(file);
    return QStringLiteral("These are pipes, devices or folders and were not added:\n") + names.join(u'\n');
}

QString ProbeInputPath(const QString &file)
{
    // An absolute path, so that no file name can be taken for an option or a protocol.
    return file.isEmpty() ? file : QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

QString FFmpegInputError(const QString &report, const QString &inputPath)
{
    QString text = report;
    // Pairs are replaced before single returns, otherwise each "\r\n" would become two line
    // breaks. ProbeReportStructure treats the path in the same way, so a path with line breaks
    // still matches the report.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    ProbeReportStructure structure(inputPath);
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        // Read keeps state from line to line, so every line must pass through it in order,
        // including those that are skipped here.
        if (structure.Read(line) != ReportLineKind::Diagnostic)
            continue;
        // Both lines are unindented but say nothing about the input: the first is the banner, the
        // second appears because the probe names no output.
        if (line.startsWith(QLatin1String("ffmpeg version"))
            || line.startsWith(QLatin1String("At least one output file must be specified")))
            continue;
        lines << line;
    }
    return lines.join(u'\n');
}

bool IsNotRegularFile(const QString &file)
{
    const QFileInfo info(file);
    return info.exists() && !info.isFile();
}

QString BuildProbeArguments(const QString &file, const QString &probeSizeText, const QString &analyzeDurationText)
{
    const QString path = ProbeInputPath(file);
    return MegaOption(QStringLiteral("-probesize"), probeSizeText)
           + MegaOption(QStringLiteral("-analyzeduration"), analyzeDurationText) + QStringLiteral(" -i ")
           + QuotePath(path);
}

ProbeRun RunProbe(const QString &ffmpeg, const QString &file, const QString &probeSizeText,
                  const QString &analyzeDurationText, int timeoutMs)
{
    ProbeRun run;
    // Checked before the start because ffmpeg could wait on a pipe or device until the time-out.
    if (IsNotRegularFile(file)) {
        run.status = ProbeStatus::NotRegularFile;
        return run;
    }
    const ShellResult result =
        RunToolLineResponsive(ffmpeg, BuildProbeArguments(file, probeSizeText, analyzeDurationText), timeoutMs);
    if (!result.started) {
        run.status = ProbeStatus::NotStarted;
        run.text = result.errorText;
        return run;
    }
    run.text = result.output;
    // The text decides, not an exit code: without an output ffmpeg ends with an error even when it
    // could read the input. Other complaints, such as "Permission denied", keep the status Report,
    // and the caller finds them in the text.
    if (result.timedOut)
        run.status = ProbeStatus::TimedOut;
    else if (IsNoSuchFileError(FFmpegInputError(result.output, ProbeInputPath(file))))
        run.status = ProbeStatus::NoSuchFile;
    else
        run.status = ProbeStatus::Report;
    return run;
}

QString ProbeMediaFileWith(const QString &ffmpeg, const QString &file, const QString &probeSizeText,
                           const QString &analyzeDurationText, int timeoutMs)
{
    return ReportOfProbeRun(file, RunProbe(ffmpeg, file, probeSizeText, analyzeDurationText, timeoutMs), timeoutMs);
}

// timeoutMs is only used for the wording and should be the value the run was made with; 60000 is
// shown as 60 seconds. Every status except Report leaves the switch and ends in the marker.
QString ReportOfProbeRun(const QString &file, const ProbeRun &run, int timeoutMs)
{
    switch (run.status) {
    case ProbeStatus::Report:
        return run.text;
    case ProbeStatus::NoSuchFile:
        TellCannotRead(file, FFmpegInputError(run.text, ProbeInputPath(file)));
        break;
    case ProbeStatus::NotRegularFile:
        ShowMessage(NotRegularFileMessage(), NotRegularFileExplanation({file}));
        break;
    case ProbeStatus::TimedOut:
        ShowMessage(QStringLiteral("FFmpeg did not finish reading this file within %1 seconds and was stopped.")
                        .arg(timeoutMs / 1000),
                    QStringLiteral("File: %1\n\nThe file may lie on a slow or stalled drive, be a pipe or "
                                   "device, or be damaged. It was not added.")
                        .arg(QDir::toNativeSeparators(file)));
        break;
    case ProbeStatus::NotStarted:
        ShowMessage(QStringLiteral("The installed FFmpeg could not be started."), run.text);
        break;
    }
    return QString(WrongFileNameMarker);
}

QString ProbeMediaFile(const QString &file)
{
    const Preferences &prefs = Prefs();
    return ProbeMediaFileWith(FFmpegExecutable, file, prefs.PrefProbeSize, prefs.PrefAnalyzeduration);
}
