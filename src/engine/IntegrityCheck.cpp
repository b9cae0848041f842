/*
 * Has ffmpeg read a whole file without writing one, and turns its reports into log text. Start
 * builds the arguments and hands them to the job; what the job puts out passes through Take, which
 * forwards whole lines, and the job's end flushes the remainder before the closing text goes out.
 * The level row given to Start is kept for the run, because the closing text depends on it.
 */
#include "engine/IntegrityCheck.h"

#include "model/BatchGlobals.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

struct LogLevel {
    const char *row;
    const char *word;
};

// The popup's row number indexes this table directly, so the order here is the order of the popup,
// and IntegrityDefaultLogLevelRow must go on pointing at the "warning" entry.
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
    // Row -1 or 5 would index outside the table; both become row 1, "warning".
    if (row < 0 || row >= int(std::size(Levels)))
        row = IntegrityDefaultLogLevelRow;
    return QLatin1String(Levels[row].word);
}

QStringList IntegrityCheckArguments(const QString &source, int levelRow)
{
    // The "level+" part makes ffmpeg tag its messages with their level, which IntegrityLogText
    // relies on.
    return {QStringLiteral("-v"),           QStringLiteral("level+") + IntegrityLogLevel(levelRow),
            QStringLiteral("-i"),           source,
            QStringLiteral("-hide_banner"), QStringLiteral("-f"),
            QStringLiteral("null"),         QStringLiteral("-")};
}

QString IntegrityLogText(const QString &lines)
{
    // The first group keeps an optional speaker and only the tag after it goes: "[h264 @ 0x55d0]
    // [info] text" becomes "[h264 @ 0x55d0] text".
    static const QRegularExpression informative(
        QStringLiteral("^((?:\\[[^\\]\\n]* @ 0x[0-9a-fA-F]+\\]\\s*)?)\\[(?:info|verbose|debug|trace)\\] "),
        QRegularExpression::MultilineOption);
    QString text = lines;
    // Pairs go first; otherwise the next step would make two line ends of each.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(informative, QStringLiteral("\\1"));
    return text;
}

QString IntegrityCheckEndText(const ToolProgramResult &result, int levelRow)
{
    QString text = QStringLiteral("\n\n\n");
    const bool early = result.EndedEarly();
    if (result.stopped)
        text += QStringLiteral("Checking cancelled by user.\n");
    else if (const QString why = ToolFailureText(result);
             !why.isEmpty() && result.run.outcome != JobOutcome::ErrorPhrase)
        text += why + u'\n'; // a damaged file's phrases are in the count below
    if (result.run.facts.started) {
        // The level "error" shows no warnings, so none are counted then.
        const bool warningsShown = IntegrityLogLevel(levelRow) != QLatin1String("error");
        const QString found = FFmpegFindingsText(CountFFmpegFindings(result.run.facts.ownOutput), warningsShown);
        text += early ? QStringLiteral("Until then FFmpeg reported %1.\n").arg(found)
                      : QStringLiteral("FFmpeg reported %1.\n").arg(found);
    }
    if (early)
        return text
               + QStringLiteral("The check was stopped before the end of the file: the rest of it was not checked.");
    return text + QStringLiteral("Finished checking file.");
}

IntegrityCheckRun::IntegrityCheckRun(QObject *parent)
    : QObject(parent)
{
    connect(&m_job, &ToolProgramJob::Output, this, &IntegrityCheckRun::Take);
    connect(&m_job, &ToolProgramJob::Ended, this, [this](const ToolProgramResult &result) {
        // The last output may lack a line end; it has to reach the log before the closing text.
        if (!m_unfinished.isEmpty())
            emit Output(IntegrityLogText(std::exchange(m_unfinished, QString())));
        emit Ended(IntegrityCheckEndText(result, m_levelRow), result);
    });
}

void IntegrityCheckRun::Take(const QString &text)
{
    m_unfinished += text;
    // A lone "\r" counts as an end too, since ffmpeg ends its progress lines with it. From "a\nb"
    // the "a\n" goes out and "b" waits, as a tag cut in two would not be recognised.
    const qsizetype end = std::max(m_unfinished.lastIndexOf(u'\n'), m_unfinished.lastIndexOf(u'\r'));
    if (end < 0)
        return;
    const QString lines = m_unfinished.left(end + 1);
    m_unfinished.remove(0, end + 1);
    emit Output(IntegrityLogText(lines));
}

bool IntegrityCheckRun::Start(const QString &source, int levelRow, double playSeconds)
{
    // Tested before any member changes, so a refused start leaves the running check its level and
    // its unfinished line.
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
