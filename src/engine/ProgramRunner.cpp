/*
 * Runs a program while polling its output, then derives the job's outcome from how it ended. Run
 * hands each chunk to the sink and, split into lines, to the line callback; for ffmpeg
 * FFmpegOwnLines first drops the lines that merely echo names and metadata. That filter carries
 * state from line to line, so it must see each line once and in order. At the end
 * OwnDiagnosticText reads the whole output again with a filter of its own, and the reduced text is
 * what the error scan gets.
 */
#include "engine/ProgramRunner.h"

#include "platform/CommandLine.h"
#include "platform/LineSplitter.h"
#include "platform/ShellRunner.h"
#include "probe/ProbeParsers.h"

#include <QFileInfo>
#include <QRegularExpression>

QString FFmpegPrintedPath(const QString &path)
{
    QString printed = path;
    for (QChar &c : printed) {
        const ushort u = c.unicode();
        // Codes 0x08 to 0x0D stay as they are; an escape character (0x1B), for example, becomes
        // "?".
        if (u < 0x08 || (u > 0x0D && u < 0x20))
            c = u'?';
    }
    return printed;
}

namespace {

// "Input #12, mov" with a prefix length of 7 gives 12. Without digits, or with a number too large
// for int, the result is -1.
int HeaderNumber(const QString &line, int prefixLength)
{
    int end = prefixLength;
    while (end < line.size() && line.at(end).isDigit())
        ++end;
    bool ok = false;
    const int n = line.mid(prefixLength, end - prefixLength).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

FFmpegOwnLines::FFmpegOwnLines(const QStringList &args)
{
    // Inputs are collected in command order, which is how ffmpeg numbers them, so the n of "Input
    // #n" indexes this list. The bound leaves out an "-i" with nothing after it.
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-i"))
            m_inputs << args.at(i + 1);
    }
    if (!args.isEmpty())
        m_output = args.last();
    m_structure = std::make_unique<ProbeReportStructure>();
}

bool FFmpegOwnLines::Own(const QString &line)
{
    // Each header is read with the path it names, so that it ends exactly
    // where ffmpeg closes it. An output header reads as an input header.
    static const QLatin1String input("Input #");
    static const QLatin1String output("Output #");
    QString read = line;
    if (line.startsWith(input)) {
        // A new reader for each header discards the state of the previous description. A number
        // outside the list, -1 included, gives an empty path.
        m_structure = std::make_unique<ProbeReportStructure>(FFmpegPrintedPath(m_inputs.value(HeaderNumber(line, input.size()))));
    } else if (line.startsWith(output)) {
        m_structure = std::make_unique<ProbeReportStructure>(FFmpegPrintedPath(m_output));
        // "Output #0, mp4, to 'a.mp4':" is read as "Input #0, mp4, to 'a.mp4':".
        read = QStringLiteral("Input #") + line.mid(output.size());
    }
    return m_structure->Read(read) == ReportLineKind::Diagnostic;
}

QString OwnDiagnosticText(const QString &output, const QStringList &args, const QStringList &otherEchoes)
{
    FFmpegOwnLines reader(args);
    QStringList own;
    // ffmpeg ends its progress lines with a lone carriage return, so that counts as a line end
    // too. "\r\n" is tried first, or it would give an extra empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString &line : output.split(lineEnd)) {
        if (reader.Own(line))
            own << line;
    }
    QString text = own.join(u'\n');
    for (const QString &arg : args + otherEchoes) {
        // Removing short arguments such as "-i" or "1" would tear pieces out of the diagnostics
        // themselves.
        if (arg.size() >= 3)
            text.remove(arg, Qt::CaseInsensitive);
    }
    return text;
}

ProgramRunner::ProgramRunner(Check cancelled, Check stopRequested)
    : m_cancelled(std::move(cancelled)), m_stopRequested(std::move(stopRequested))
{
}

ProgramResult ProgramRunner::Run(const ProgramRun &run, const TextHandler &sink, const TextHandler &onLine) const
{
    const auto cancelled = [this] { return m_cancelled && m_cancelled(); };
    ProgramResult result;
    result.facts.program = run.program.isEmpty() ? QStringLiteral("(no program)") : QFileInfo(run.program).fileName();
    result.facts.scanPhrases = run.scanPhrases;
    if (cancelled()) {
        // The facts say started although nothing ran, so this reads as a cancelled run and not as
        // a failed start; skipped tells the two apart.
        result.facts.started = true;
        result.facts.cancelled = true;
        result.outcome = JobOutcome::Aborted;
        result.skipped = true;
        return result;
    }
    ShellRunner runner;
    if (run.environment)
        runner.SetEnvironment(*run.environment);
    // Stays false for an empty program, which then takes the same NotStarted path as a failed
    // launch.
    bool started = false;
    if (!run.program.isEmpty()) {
        if (run.pipeTail.isEmpty()) {
            started = runner.Start(run.program, run.args);
        } else {
            PipedCommand command;
            command.first = run.args;
            command.second = run.pipeTail;
            command.piped = true;
            started = runner.StartPiped(run.program, command);
        }
    }
    if (!started) {
        result.facts.started = false;
        result.outcome = JobOutcome::NotStarted;
        result.startError = runner.ErrorText();
        return result;
    }
    result.facts.started = true;

    LineSplitter splitter;
    FFmpegOwnLines ownLines(run.args);
    QString own;
    bool stopSent = false;
    auto consume = [&](const QString &chunk) {
        if (chunk.isEmpty())
            return;
        own += chunk;
        if (sink)
            sink(chunk);
        if (onLine) {
            for (const QString &line : splitter.Append(chunk.toUtf8())) {
                if (!run.scanPhrases || ownLines.Own(line))
                    onLine(line);
            }
        }
    };
    for (;;) {
        // The wait is also the rhythm of the stop check: with the default period a cancel is
        // noticed after about 200 ms.
        const bool ended = runner.WaitForFinished(pollMs);
        consume(runner.ReadAll());
        if (ended)
            break;
        // The stop is sent once. The loop then keeps reading until the program has really ended,
        // so its last output is not lost.
        if (!stopSent && (cancelled() || (m_stopRequested && m_stopRequested()))) {
            stopSent = true;
            runner.Stop(graceMs); // "q", terminate, kill: each after the grace time
        }
    }
    consume(runner.ReadAll());
    if (onLine) {
        // A last line without a line end is still held in the splitter and comes out here.
        for (const QString &line : splitter.Flush()) {
            if (!run.scanPhrases || ownLines.Own(line))
                onLine(line);
        }
    }
    // A stop for the worker's own reason also counts as cancelled, and so does a cancel flag set
    // just as the program ended by itself.
    result.facts.cancelled = stopSent || cancelled();
    result.facts.crashed = runner.Crashed();
    result.facts.exitCode = runner.ExitCode();
    result.facts.ownOutput = own;
    // ffmpeg repeats file names and metadata in its headers; a name or a
    // title that happens to hold an error phrase must not fail the run.
    RunFacts scan = result.facts;
    // Only the scanned copy is cut down; the returned facts keep the full output.
    if (run.scanPhrases)
        scan.ownOutput = OwnDiagnosticText(own, run.args, run.pipeTail);
    result.outcome = DeriveJobOutcome(scan);
    return result;
}
