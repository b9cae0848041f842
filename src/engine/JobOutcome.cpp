/*
 * Sorts the facts of an ended run into one outcome and words that outcome for the user.
 * DeriveJobOutcome makes the choice; JobOutcomeText then builds the sentence from the same facts
 * and, for a failed ffmpeg run, adds a cause that it takes from the output, with FFmpegReasonLine
 * searching from the end.
 */
#include "engine/JobOutcome.h"

#include "engine/FFmpegErrorChecking.h"

#include <QRegularExpression>

JobOutcome DeriveJobOutcome(const RunFacts &facts)
{
    // The first test that holds wins. A run stopped by the user may also have crashed or left a
    // nonzero exit code, so cancelled comes before both: cancelled with exit code 255 gives
    // Aborted, not ExitCode.
    if (!facts.started)
        return JobOutcome::NotStarted;
    if (facts.cancelled)
        return JobOutcome::Aborted;
    if (facts.crashed)
        return JobOutcome::Crashed;
    if (facts.exitCode != 0)
        return JobOutcome::ExitCode;
    // Reached only with exit code 0, which ffmpeg can return although it reported errors.
    if (facts.scanPhrases && FFmpegErrorChecking(facts.ownOutput))
        return JobOutcome::ErrorPhrase;
    return JobOutcome::Success;
}

QString JobOutcomeText(JobOutcome outcome, const RunFacts &facts)
{
    switch (outcome) {
    case JobOutcome::Success:
        return QString();
    case JobOutcome::NotStarted:
        return QStringLiteral("Could not start %1.").arg(facts.program);
    case JobOutcome::Aborted:
        return QStringLiteral("Stopped by the user.");
    case JobOutcome::Crashed:
        return QStringLiteral("%1 ended abnormally (it crashed or was killed).").arg(facts.program);
    case JobOutcome::ExitCode:
    case JobOutcome::ErrorPhrase: {
        const QString text = outcome == JobOutcome::ExitCode
                                 ? QStringLiteral("%1 ended with exit code %2").arg(facts.program).arg(facts.exitCode)
                                 : QStringLiteral("%1 reported an error").arg(facts.program);
        // A run failed by a phrase names the line that holds it.
        QString reason;
        if (facts.scanPhrases && outcome == JobOutcome::ErrorPhrase)
            reason = FFmpegMessageText(FindFFmpegPhrases(facts.ownOutput).line);
        // Serves every exit-code failure, and a phrase failure whose own line gave no text.
        if (facts.scanPhrases && reason.isEmpty())
            reason = FFmpegReasonLine(facts.ownOutput);
        return reason.isEmpty() ? text + u'.' : text + QStringLiteral(": ") + reason;
    }
    }
    return QString();
}

QString FFmpegReasonLine(const QString &ownOutput)
{
    // ffmpeg's closing lines, which name no cause.
    static const char *const general[] = {"Conversion failed", "Error initializing output stream",
                                          "Error while opening encoder", "Error opening output files",
                                          "Exiting normally", "Could not write header for output file"};
    // Matched anywhere in the line. The space after "not " and "too " keeps words such as "note"
    // and "tool" from matching.
    static const char *const causes[] = {"error", "invalid", "only", "not ", "cannot", "unable", "unsupported",
                                         "no such", "unknown", "failed", "refused", "too "};
    const QStringList lines = ownOutput.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        QString line = FFmpegMessageText(lines[i]);
        if (line.isEmpty() || line.startsWith(QLatin1String("frame=")) || line.startsWith(QLatin1String("size=")))
            continue;
        bool closing = false;
        for (const char *g : general)
            closing = closing || line.startsWith(QLatin1String(g), Qt::CaseInsensitive);
        // "Error initializing output stream 0:0 -- <the cause>"
        const int cause = int(line.indexOf(QLatin1String(" -- ")));
        // A closing line counts only when a cause follows " -- ", whose four characters are
        // skipped below: "Error initializing output stream 0:0 -- Invalid argument" gives "Invalid
        // argument".
        if (closing && cause < 0)
            continue;
        if (closing)
            line = line.mid(cause + 4).trimmed();
        // Takes the raw line, because FFmpegMessageText has already cut the level tag from the
        // other one. A line that fails this test can still qualify by a cause word.
        if (IsFFmpegErrorLine(lines[i]))
            return line;
        for (const char *c : causes)
            if (line.contains(QLatin1String(c), Qt::CaseInsensitive))
                return line;
    }
    return QString();
}
