#include "engine/ProgramRunner.h"

#include "platform/CommandLine.h"
#include "platform/LineSplitter.h"
#include "platform/ShellRunner.h"

#include <QFileInfo>
#include <QRegularExpression>

QString WithoutEchoes(const QString &output, const QStringList &args)
{
    QString text = output;
    static const QRegularExpression metadata(QStringLiteral("^ {4,}[A-Za-z0-9_.\\-]+ *: .*$"),
                                             QRegularExpression::MultilineOption);
    text.remove(metadata);
    for (const QString &arg : args) {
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
        result.facts.started = true;
        result.facts.cancelled = true;
        result.outcome = JobOutcome::Aborted;
        result.skipped = true;
        return result;
    }
    ShellRunner runner;
    if (run.environment)
        runner.SetEnvironment(*run.environment);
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
    QString own;
    bool stopSent = false;
    auto consume = [&](const QString &chunk) {
        if (chunk.isEmpty())
            return;
        own += chunk;
        if (sink)
            sink(chunk);
        if (onLine) {
            for (const QString &line : splitter.Append(chunk.toUtf8()))
                onLine(line);
        }
    };
    for (;;) {
        const bool ended = runner.WaitForFinished(pollMs);
        consume(runner.ReadAll());
        if (ended)
            break;
        if (!stopSent && (cancelled() || (m_stopRequested && m_stopRequested()))) {
            stopSent = true;
            runner.Stop(graceMs); // "q", terminate, kill: each after the grace time
        }
    }
    consume(runner.ReadAll());
    if (onLine) {
        for (const QString &line : splitter.Flush())
            onLine(line);
    }
    result.facts.cancelled = stopSent || cancelled();
    result.facts.crashed = runner.Crashed();
    result.facts.exitCode = runner.ExitCode();
    result.facts.ownOutput = own;
    // ffmpeg repeats file names and metadata in its header; a name that
    // happens to hold an error phrase must not fail the run.
    RunFacts scan = result.facts;
    scan.ownOutput = WithoutEchoes(own, run.args + run.pipeTail);
    result.outcome = DeriveJobOutcome(scan);
    return result;
}
