/*
 * Runs one program at a time on a pool thread and reports to the thread of the object. The worker
 * appends output to the pending text in Shared, and the timer's HandOver empties it into Output
 * signals at intervals. When the worker is done, RunEnded hands over the rest and emits Ended with
 * the result. Stop only raises a flag that the runner polls, while StopAndWait also blocks and
 * silences the signals.
 */
#include "engine/ToolProgramJob.h"

#include "model/TextRules.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent>

#include <algorithm>

// Held by a shared pointer on both sides, so that the worker needs nothing of the job object
// itself.
struct ToolProgramJob::Shared {
    std::atomic<bool> stop{false};
    std::atomic<bool> timedOut{false};
    QMutex mutex;
    QString pending; // output not handed over yet
};

ToolProgramJob::ToolProgramJob(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    qRegisterMetaType<ToolProgramResult>();
    m_output.setInterval(outputPeriodMs);
    connect(&m_output, &QTimer::timeout, this, &ToolProgramJob::HandOver);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ToolProgramJob::StopAndWait);
}

ToolProgramJob::~ToolProgramJob()
{
    StopAndWait();
}

bool ToolProgramJob::Start(const ProgramRun &run, int timeoutMs)
{
    if (IsRunning())
        return false;
    m_silent = false;
    m_running = true;
    // A new one for each run, so that a stop or time-out of the last run cannot end this one.
    m_shared = std::make_shared<Shared>();
    const std::shared_ptr<Shared> shared = m_shared;
    const int grace = graceMs;
    m_watcher = std::make_unique<QFutureWatcher<ToolProgramResult>>();
    // Connected before the future is set, so that the end of a very short run is not missed.
    connect(m_watcher.get(), &QFutureWatcher<ToolProgramResult>::finished, this, &ToolProgramJob::RunEnded);
    m_output.setInterval(outputPeriodMs);
    m_output.start();
    m_watcher->setFuture(QtConcurrent::run([run, timeoutMs, grace, shared] {
        // The time starts when the worker does, so waiting for a free pool thread does not count.
        // Zero or less means no limit.
        const QDeadlineTimer deadline = timeoutMs > 0 ? QDeadlineTimer(timeoutMs) : QDeadlineTimer::Forever;
        ProgramRunner runner([shared] { return shared->stop.load(); },
                             [shared, deadline] {
                                 if (!deadline.hasExpired())
                                     return false;
                                 shared->timedOut = true;
                                 return true;
                             });
        runner.pollMs = 50;
        runner.graceMs = grace;
        ToolProgramResult result;
        result.run = runner.Run(run, [shared, &result](const QString &text) {
            result.output += text;
            // Only the pending text needs the lock, as HandOver takes it from the other thread.
            QMutexLocker lock(&shared->mutex);
            shared->pending += text;
        });
        result.stopped = shared->stop.load();
        result.timedOut = shared->timedOut.load();
        if (run.scanPhrases)
            result.phrases = FindFFmpegPhrases(OwnDiagnosticText(result.run.facts.ownOutput, run.args, run.pipeTail));
        return result;
    }));
    return true;
}

// Returns at once; Ended still comes when the program is gone. Before the first start the flag is
// set on the constructor's Shared, which Start replaces.
void ToolProgramJob::Stop()
{
    m_shared->stop = true;
}

void ToolProgramJob::StopAndWait()
{
    if (!m_watcher)
        return;
    // Set before the wait and left set until the next Start: the watcher's finished signal may
    // still be delivered later, and RunEnded must then emit nothing.
    m_silent = true;
    m_shared->stop = true;
    m_watcher->waitForFinished();
    m_output.stop();
    m_running = false;
}

bool ToolProgramJob::IsRunning() const
{
    return m_running;
}

void ToolProgramJob::HandOver()
{
    QString text;
    {
        QMutexLocker lock(&m_shared->mutex);
        text.swap(m_shared->pending);
    }
    if (!text.isEmpty() && !m_silent)
        emit Output(text);
}

void ToolProgramJob::RunEnded()
{
    m_output.stop();
    // The last output goes out before Ended, and m_running falls before it, so a receiver of Ended
    // has all the text and finds the job idle.
    HandOver();
    m_running = false;
    const ToolProgramResult result = m_watcher->result();
    if (!m_silent)
        emit Ended(result);
}

QString ToolFailureText(const ToolProgramResult &result)
{
    if (result.stopped || result.Succeeded())
        return {};
    // Asked before the exit code, since a program stopped at its deadline would otherwise be
    // described by the way it ended.
    if (result.timedOut)
        return QStringLiteral("FFmpeg took too long and was stopped.");
    if (result.EndedEarly() && !result.run.facts.crashed)
        return QStringLiteral("%1 was ended by a signal (exit code %2).")
            .arg(result.run.facts.program)
            .arg(result.run.facts.exitCode);
    const QString text = JobOutcomeText(result.run.outcome, result.run.facts);
    if (result.run.outcome == JobOutcome::NotStarted && !result.run.startError.isEmpty())
        return text + u' ' + result.run.startError;
    return text;
}

QString FilesWrittenText(qint64 count, QLatin1String one, QLatin1String many, const QString &folder)
{
    return QStringLiteral("%1 %2 written to %3.")
        .arg(CountedNoun(count, one, many), count == 1 ? QStringLiteral("was") : QStringLiteral("were"),
             QDir::toNativeSeparators(folder));
}

// Ten minutes plus three times the playing time, at most a day: 3600 seconds give 11400 seconds,
// or 11400000 ms. A negative length counts as 0, and the upper limit keeps the milliseconds within
// an int.
int WholeFileRunTimeoutMs(double playSeconds)
{
    const double seconds = 600.0 + 3.0 * std::max(0.0, playSeconds);
    return int(std::min(seconds, 86400.0) * 1000.0);
}
