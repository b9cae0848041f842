#include "probe/ToolRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <climits>

namespace {

// Polling period of the wait: short enough that a quick tool costs nothing.
constexpr int PollMs = 5;

thread_local bool t_waiting = false;

bool CanRunEventLoop()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && !t_waiting;
}

} // namespace

bool ToolRunWaiting()
{
    return t_waiting;
}

ShellResult RunToolResponsive(const QString &program, const QStringList &args, int timeoutMs)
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
        QScopedValueRollback<bool> guard(t_waiting, true);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(PollMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!runner.IsRunning()) {
                finished = true;
                loop.quit();
            } else if (deadline.hasExpired()) {
                loop.quit();
            }
        });
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        finished = runner.WaitForFinished(int(qMin<qint64>(deadline.remainingTime(), INT_MAX)));
    }

    if (!finished && runner.IsRunning()) {
        runner.Kill();
        result.timedOut = true;
        result.errorText = QStringLiteral("\"%1\" did not finish within %2 seconds and was stopped.")
                               .arg(program)
                               .arg(timeoutMs / 1000.0);
    }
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
