#pragma once
// Runs one external program for a worker thread, to its end or until the
// worker stops it: the output is polled, handed to a sink as it arrives and
// split into lines for a line callback; a stop (the cancel flag, or the
// worker's own reason) sends "q", then terminate, then kill, each after the
// grace time. The outcome is derived from the exit code, the crash state and
// (for ffmpeg) the error phrases of the program's own output, with the texts
// that only echo the arguments left out of the scan.
//
// One runner serves one worker thread; Run may be called many times.

#include "engine/JobOutcome.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ProbeReportStructure;

struct ProgramRun {
    QString program;
    QStringList args;
    // The second program of a pipe (program, then its arguments); empty for
    // a single program.
    QStringList pipeTail;
    // The environment of the run; the worker's own when not set.
    std::optional<QProcessEnvironment> environment;
    // ffmpeg runs are scanned for error phrases; other tools report by their
    // exit code alone.
    bool scanPhrases = true;
};

struct ProgramResult {
    JobOutcome outcome = JobOutcome::NotStarted;
    RunFacts facts;
    // Why the program did not start (empty when it started).
    QString startError;
    // The cancel flag was set before the start: nothing ran.
    bool skipped = false;
};

class ProgramRunner
{
public:
    using Check = std::function<bool()>;
    using TextHandler = std::function<void(const QString &text)>;

    // cancelled: the job's cancel flag (a run is not even started once it is
    // set). stopRequested: another reason of the worker to stop the running
    // program (a preview window closed); may be empty.
    explicit ProgramRunner(Check cancelled, Check stopRequested = {});

    // Runs to the end. sink gets every piece of output as it arrives, onLine
    // every whole line (the last one without its line end too); either may
    // be empty. For ffmpeg runs (scanPhrases) onLine gets only ffmpeg's own
    // lines (FFmpegOwnLines), never the echoed descriptions.
    ProgramResult Run(const ProgramRun &run, const TextHandler &sink = {}, const TextHandler &onLine = {}) const;

    // The polling period and the grace time between "q", terminate and kill.
    int pollMs = 200;
    int graceMs = 3000;

private:
    Check m_cancelled;
    Check m_stopRequested;
};

// A path as ffmpeg prints it in its descriptions: control characters other
// than tab and the line ends become "?".
QString FFmpegPrintedPath(const QString &path);

// Tells ffmpeg's own lines (its diagnostics, warnings and progress lines)
// from the lines that only repeat what the inputs and the command hold: the
// "Input #n, ... from '<path>':" and "Output #n, ... to '<path>':" headers
// (a name with line breaks spans several lines, a control character prints
// as "?"), the metadata blocks with their continuation lines, and the
// indented stream, chapter and mapping descriptions. A title or name that
// holds an error phrase or a progress line is never read as one.
class FFmpegOwnLines
{
public:
    // args: the arguments ffmpeg was started with (its inputs follow "-i",
    // its output is the last argument).
    explicit FFmpegOwnLines(const QStringList &args);
    // Lines in the order ffmpeg wrote them; true for a line of ffmpeg's own.
    bool Own(const QString &line);

private:
    QStringList m_inputs;
    QString m_output;
    std::unique_ptr<ProbeReportStructure> m_structure;
};

// ffmpeg's own lines of a whole output, one per line, without the arguments
// of at least three characters that they repeat (a file name in "<name>: No
// such file or directory" is the name, not the error), nor those of
// otherEchoes (the second program of a pipe).
QString OwnDiagnosticText(const QString &output, const QStringList &args, const QStringList &otherEchoes = {});
