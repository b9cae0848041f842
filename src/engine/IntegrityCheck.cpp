#include "engine/IntegrityCheck.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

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

// "no errors", "1 error", "3 errors".
QString Counted(int n, const char *one, const char *many)
{
    if (n == 0)
        return QStringLiteral("no ") + QLatin1String(many);
    return n == 1 ? QStringLiteral("1 ") + QLatin1String(one) : QString::number(n) + u' ' + QLatin1String(many);
}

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
    return {QStringLiteral("-v"),           QStringLiteral("level+") + IntegrityLogLevel(levelRow),
            QStringLiteral("-i"),           source,
            QStringLiteral("-hide_banner"), QStringLiteral("-f"),
            QStringLiteral("null"),         QStringLiteral("-")};
}

IntegrityFindings CountIntegrityFindings(const QString &output)
{
    // "[h264 @ 0x55d0c] [error] ..." or "[warning] ..."; the tag follows
    // the speaker, so a file name in a header line is never read as one.
    static const QRegularExpression tagged(
        QStringLiteral("^(?:\\[[^\\]]* @ 0x[0-9a-fA-F]+\\]\\s*)?\\[(panic|fatal|error|warning)\\]"));
    static const QRegularExpression repeated(QStringLiteral("^\\s*Last message repeated (\\d{1,9}) times"));
    IntegrityFindings found;
    int *last = nullptr;
    for (const QString &line : SplitLines(output)) {
        if (line.isEmpty())
            continue;
        if (const QRegularExpressionMatch m = repeated.match(line); m.hasMatch()) {
            if (last)
                *last += m.captured(1).toInt();
            continue;
        }
        const QRegularExpressionMatch m = tagged.match(line);
        last = !m.hasMatch() ? nullptr : m.captured(1) == QLatin1String("warning") ? &found.warnings : &found.errors;
        if (last)
            ++*last;
    }
    return found;
}

QString IntegrityLogText(const QString &lines)
{
    static const QRegularExpression informative(
        QStringLiteral("^((?:\\[[^\\]\\n]* @ 0x[0-9a-fA-F]+\\]\\s*)?)\\[(?:info|verbose|debug|trace)\\] "),
        QRegularExpression::MultilineOption);
    QString text = lines;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(informative, QStringLiteral("\\1"));
    return text;
}

QString IntegrityCheckEndText(const ToolProgramResult &result, int levelRow)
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
    if (result.run.facts.started) {
        const IntegrityFindings found = CountIntegrityFindings(result.run.facts.ownOutput);
        // The level "error" shows no warnings, so none are counted then.
        const bool warningsShown = IntegrityLogLevel(levelRow) != QLatin1String("error");
        const QString errors = Counted(found.errors, "error", "errors");
        text += warningsShown ? QStringLiteral("FFmpeg reported %1 and %2.\n")
                                    .arg(errors, Counted(found.warnings, "warning", "warnings"))
                              : QStringLiteral("FFmpeg reported %1.\n").arg(errors);
    }
    return text + QStringLiteral("Finished checking file.");
}

IntegrityCheckRun::IntegrityCheckRun(QObject *parent)
    : QObject(parent)
{
    connect(&m_job, &ToolProgramJob::Output, this, &IntegrityCheckRun::Take);
    connect(&m_job, &ToolProgramJob::Ended, this, [this](const ToolProgramResult &result) {
        if (!m_unfinished.isEmpty())
            emit Output(IntegrityLogText(std::exchange(m_unfinished, QString())));
        emit Ended(IntegrityCheckEndText(result, m_levelRow), result);
    });
}

void IntegrityCheckRun::Take(const QString &text)
{
    m_unfinished += text;
    const qsizetype end = std::max(m_unfinished.lastIndexOf(u'\n'), m_unfinished.lastIndexOf(u'\r'));
    if (end < 0)
        return;
    const QString lines = m_unfinished.left(end + 1);
    m_unfinished.remove(0, end + 1);
    emit Output(IntegrityLogText(lines));
}

bool IntegrityCheckRun::Start(const QString &source, int levelRow, double playSeconds)
{
    if (m_job.IsRunning() || source.isEmpty())
        return false;
    m_levelRow = levelRow;
    m_unfinished.clear();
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
