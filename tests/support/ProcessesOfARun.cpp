/*
 * Finds out through Linux /proc which processes are still running, given their ids or a text in
 * their command line. Both waiting functions pass their own check to StillRunningAfterWait(),
 * which repeats it until nothing is left or the time is up, and every check relies on
 * ProcessRuns() to leave out zombies.
 */
#include "support/ProcessesOfARun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <functional>

#include <unistd.h>

namespace {

constexpr int EndWaitMs = 10000;

std::string StillRunningAfterWait(const std::function<QList<qint64>()> &running)
{
    QList<qint64> still;
    const QDeadlineTimer deadline(EndWaitMs);
    // The check comes before the deadline test, so it runs at least once, and an empty result ends
    // the wait at once.
    do {
        still = running();
        if (still.isEmpty())
            break;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    std::string text;
    for (qint64 pid : still)
        text += std::to_string(pid) + ' ';
    return text;
}

} // namespace

bool ProcessRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // pid (name) state ...: the name may hold blanks and parentheses.
    const qsizetype close = text.lastIndexOf(')');
    // In "42 (a) b) S 1" the last parenthesis is followed by a blank and then the state, S. Text
    // too short for that counts as X, dead.
    const char state = close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 'X';
    return state != 'Z' && state != 'X' && state != 'x';
}

QList<qint64> ForkedIds(const QString &file)
{
    QFile ids(file);
    if (!ids.open(QIODevice::ReadOnly))
        return {};
    QList<qint64> pids;
    for (const QByteArray &word : ids.readAll().simplified().split(' '))
        pids << word.toLongLong();
    return pids;
}

QList<qint64> ProcessesCarrying(const QString &marker)
{
    const QByteArray wanted = marker.toLocal8Bit();
    const qint64 self = getpid();
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == self)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process may end between the listing and this read; the open then fails and it is
        // passed over.
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(wanted) && ProcessRuns(pid))
            found << pid;
    }
    return found;
}

std::string StillRunning(const QList<qint64> &pids)
{
    return StillRunningAfterWait([&] {
        QList<qint64> running;
        for (qint64 pid : pids)
            if (ProcessRuns(pid))
                running << pid;
        return running;
    });
}

std::string StillRunningCarrying(const QString &marker)
{
    // Scans /proc afresh at each round, so a process forked during the wait is found too, unlike
    // with a fixed list of ids.
    return StillRunningAfterWait([&] { return ProcessesCarrying(marker); });
}
