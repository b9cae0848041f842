#include "engine/JobOutcome.h"

#include "engine/FFmpegErrorChecking.h"

JobOutcome DeriveJobOutcome(const RunFacts &facts)
{
    if (!facts.started)
        return JobOutcome::NotStarted;
    if (facts.cancelled)
        return JobOutcome::Aborted;
    if (facts.crashed)
        return JobOutcome::Crashed;
    if (facts.exitCode != 0)
        return JobOutcome::ExitCode;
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
        return QStringLiteral("%1 ended with exit code %2.").arg(facts.program).arg(facts.exitCode);
    case JobOutcome::ErrorPhrase:
        return QStringLiteral("%1 reported an error.").arg(facts.program);
    }
    return QString();
}
