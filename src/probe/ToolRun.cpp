/*
 * Starts a tool and waits for its end in one of two ways: with a local event loop on the main
 * thread, or by plain blocking. CanRunEventLoop makes that choice from two flags kept per thread,
 * one set while a loop is running and one set by BlockingToolRuns. RunToolResponsive then collects
 * output, exit code and error text into one result, whether the tool ended by itself or was
 * killed.
 */
#include "probe/ToolRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// Polling period of the wait: short enough that a quick tool costs nothing.
constexpr int PollMs = 5;

thread_local bool t_waiting = false;
thread_local bool t_blocking = false;

bool CanRunEventLoop()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && !t_waiting && !t_blocking;
}

} // namespace

// The earlier value is kept so that these objects can be nested: when an inner one ends, the flag
// stays true for the outer one.
BlockingToolRuns::BlockingToolRuns()
    : m_previous(t_blocking)
{
    t_blocking = true;
}

BlockingToolRuns::~BlockingToolRuns()
{
    t_blocking = m_previous;
}

bool ToolRunWaiting()
{
    return t_waiting;
}

bool WaitResponsive(const std::function<bool()> &done, int timeoutMs)
{
    // A negative time would make QDeadlineTimer wait forever, so it is raised to 0.
    QDeadlineTimer deadline(qMax(timeoutMs, 0));
    if (done())
        return true;
    if (CanRunEventLoop()) {
        // While this is true, a wait started by a timer inside the loop takes the sleeping branch;
        // the old value returns on every way out.
        QScopedValueRollback<bool> guard(t_waiting, true);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(PollMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || deadline.hasExpired())
                loop.quit();
        });
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return done();
    }
    while (!done() && !deadline.hasExpired())
        QThread::msleep(PollMs);
    return done();
}

ShellResult RunToolResponsive(const QString &program, const QStringList &args, int timeoutMs,
                              const std::atomic<bool> *stop)
{
    ShellResult result;
    ShellRunner runner;
    if (!runner.Start(program, args)) {
        result.errorText = runner.ErrorText();
        return result;
    }
    result.started = true;

    QDeadlineTimer deadline(qMax(timeoutMs, 0));
    bool finished = false;
    if (CanRunEventLoop()) {
        // The wait also ends on a stop, so IsRunning() is asked again to tell a finished tool from
        // a stopped one.
        finished = WaitResponsive([&] { return !runner.IsRunning() || (stop && stop->load()); }, timeoutMs)
                   && !runner.IsRunning();
    } else if (stop) {
        // In slices, so that a stop ends the wait at once.
        while (!(finished = runner.WaitForFinished(int(std::clamp<qint64>(deadline.remainingTime(), 0, 20))))
               && !stop->load() && !deadline.hasExpired()) {
        }
    } else {
        finished = runner.WaitForFinished(int(qMin<qint64>(deadline.remainingTime(), INT_MAX)));
    }

    // A tool that ended just after the wait gave up is neither killed nor reported as timed out.
    if (!finished && runner.IsRunning()) {
        runner.Kill();
        if (stop && stop->load()) {
            result.errorText = QStringLiteral("\"%1\" was stopped.").arg(program);
        } else {
            result.timedOut = true;
            result.errorText = QStringLiteral("\"%1\" did not finish within %2 seconds and was stopped.")
                                   .arg(program)
                                   .arg(timeoutMs / 1000.0);
        }
    }
    // Read after the kill, so what the tool wrote before it is included.
    result.output = runner.ReadAll();
    result.exitCode = runner.ExitCode();
    result.crashed = runner.Crashed();
    if (result.crashed)
        result.errorText = QStringLiteral("\"%1\" ended abnormally.").arg(program);
    return result;
}

ShellResult RunToolLineResponsive(const QString &program, const QString &argumentLine, int timeoutMs)
{
    return RunToolResponsive(program, SplitCommandLine(argumentLine), timeoutMs);
}
