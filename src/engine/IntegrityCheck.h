#pragma once
// The integrity check of a file: ffmpeg decodes all of it into the null
// muxer at a chosen log level, and everything it reports is the result;
// each message carries its level ("[error]", "[warning]"), and the end
// counts them. The run goes in the background with a stop ("q", then
// terminate, then kill) and a time-out.

#include "engine/ToolProgramJob.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The rows of the log-level popup, least detail first, and their words.
QStringList IntegrityLogLevelRows();
// "error", "warning", "info", "verbose", "debug"; "warning" outside the rows.
QString IntegrityLogLevel(int row);
// The row a new window shows ("Show all warnings and errors").
constexpr int IntegrityDefaultLogLevelRow = 1;

// -v level+<level> -i <source> -hide_banner -f null -
QStringList IntegrityCheckArguments(const QString &source, int levelRow);

// Whole lines of the output as the log shows them: every line end a "\n",
// and the tags of the informative levels ("[info]", "[verbose]", "[debug]")
// left out, so that errors and warnings stand out by theirs.
QString IntegrityLogText(const QString &lines);

// What the log gets after a run: three line ends, a line about a run that
// could not start, failed, or was ended before the end of the file (by the
// user's stop, the time-out or a signal), the count of errors (and
// warnings, when the level shows them) that ffmpeg reported
// (CountFFmpegFindings), and the closing line: "Finished checking file."
// only when ffmpeg read the file to its end, else that the check was
// stopped before the end.
QString IntegrityCheckEndText(const ToolProgramResult &result, int levelRow);

class IntegrityCheckRun : public QObject
{
    Q_OBJECT

public:
    explicit IntegrityCheckRun(QObject *parent = nullptr);

    // False when a check is running already or there is no source.
    bool Start(const QString &source, int levelRow, double playSeconds);
    // The check ends soon after, with "Checking cancelled by user." and
    // that it stopped before the end.
    void Stop();
    bool IsRunning() const;
    ToolProgramJob &Job() { return m_job; }

signals:
    // The log's text, whole lines at a time (IntegrityLogText).
    void Output(const QString &text);
    // The text the log gets at the end (IntegrityCheckEndText).
    void Ended(const QString &endText, const ToolProgramResult &result);

private:
    void Take(const QString &text);

    ToolProgramJob m_job;
    int m_levelRow = IntegrityDefaultLogLevelRow;
    QString m_unfinished; // the output after its last line end
};
