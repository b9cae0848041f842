#include "engine/IntegrityCheck.h"

#include "model/BatchGlobals.h"

namespace {

struct LogLevel {
    const char *row;
    const char *word;
};

const LogLevel Levels[] = {
    {"Show all errors", "error"},
    {"Show all warnings and errors", "warning"},
    {"Show warnings, errors and informative messages", "info"},
    {"Show warnings, errors and informative messages more verbose", "verbose"},
    {"Show everything, including debugging information", "debug"},
};

} // namespace

QStringList IntegrityLogLevelRows()
{
    QStringList rows;
    for (const LogLevel &level : Levels)
        rows << QLatin1String(level.row);
    return rows;
}

QString IntegrityLogLevel(int row)
{
    if (row < 0 || row >= int(std::size(Levels)))
        row = IntegrityDefaultLogLevelRow;
    return QLatin1String(Levels[row].word);
}

QStringList IntegrityCheckArguments(const QString &source, int levelRow)
{
    return {QStringLiteral("-v"),           IntegrityLogLevel(levelRow), QStringLiteral("-i"), source,
            QStringLiteral("-hide_banner"), QStringLiteral("-f"),        QStringLiteral("null"), QStringLiteral("-")};
}

QString IntegrityCheckEndText(const ToolProgramResult &result)
{
    QString text = QStringLiteral("\n\n\n");
    if (result.stopped)
        return text + QStringLiteral("Checking cancelled by user.");
    if (result.timedOut)
        text += QStringLiteral("FFmpeg took too long and was stopped.\n");
    else if (result.run.outcome == JobOutcome::NotStarted)
        text += JobOutcomeText(result.run.outcome, result.run.facts) + u' ' + result.run.startError + u'\n';
    else if (result.run.outcome == JobOutcome::Crashed || result.run.outcome == JobOutcome::ExitCode)
        text += JobOutcomeText(result.run.outcome, result.run.facts) + u'\n';
    return text + QStringLiteral("Finished checking file.");
}

IntegrityCheckRun::IntegrityCheckRun(QObject *parent)
    : QObject(parent)
{
    connect(&m_job, &ToolProgramJob::Output, this, &IntegrityCheckRun::Output);
    connect(&m_job, &ToolProgramJob::Ended, this,
            [this](const ToolProgramResult &result) { emit Ended(IntegrityCheckEndText(result), result); });
}

bool IntegrityCheckRun::Start(const QString &source, int levelRow, double playSeconds)
{
    if (m_job.IsRunning() || source.isEmpty())
        return false;
    ProgramRun run;
    run.program = FFmpegExecutable;
    run.args = IntegrityCheckArguments(source, levelRow);
    return m_job.Start(run, WholeFileRunTimeoutMs(playSeconds));
}

void IntegrityCheckRun::Stop()
{
    m_job.Stop();
}

bool IntegrityCheckRun::IsRunning() const
{
    return m_job.IsRunning();
}
