// The group of a child from the moment it is started, a child that outlives
// the worker thread that started it, and the children of a program that is
// killed (Linux /proc, over the stand-in that forks).
#include "platform/OwnGroupProcess.h"
#include "platform/ShellRunner.h"
#include "PlatformTestHelpers.h"
#include "support/ProcessesOfARun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

constexpr int Generous = 20000;

bool WaitForFile(const QString &file)
{
    return QTest::qWaitFor([&] { return QFile::exists(file); }, Generous);
}

// Whether a thread of this program is still there (its end included, after
// QThread has reported it finished).
bool ThreadExists(qint64 tid)
{
    return QFile::exists(QStringLiteral("/proc/self/task/%1").arg(tid));
}

// A kill signal sent the moment Start returns, long before the start is
// reported, reaches the child's group: the child ends with everything it
// started. Many times over, since the child may be anywhere between its
// fork and its program then.
TEST(OwnGroupProcess, ASignalRightAfterTheStartReachesTheGroup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE(n);
        const QString marker = folder.filePath(QStringLiteral("run-%1/").arg(n));
        ASSERT_TRUE(QDir().mkpath(marker));
        OwnGroupProcess process;
        process.Start(StandinPath(), {"fork", marker + "ids", "hang"});
        ASSERT_GT(process.processId(), 0);
        EXPECT_EQ(process.GroupId(), process.processId());
        process.KillGroup();
        EXPECT_TRUE(process.waitForFinished(Generous));
        EXPECT_EQ(StillRunningCarrying(marker), "") << "still running";
    }
}

struct WorkerCase {
    const char *what;
    // Runs start on a worker thread and returns once that thread has ended
    // (as QThread reports it).
    std::function<void(const std::function<void()> &start)> onWorker;
};

// The system sends the parent-death signal when the thread that started a
// child ends: a child started from a worker thread still runs after that
// thread has ended, and a stop still ends it with everything it started.
TEST(OwnGroupProcess, AChildOutlivesTheWorkerThreadThatStartedIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const WorkerCase cases[] = {
        {"a thread that ends once the child has started",
         [](const std::function<void()> &start) {
             const std::unique_ptr<QThread> thread(QThread::create(start));
             thread->start();
             ASSERT_TRUE(thread->wait(Generous));
         }},
        {"a pool thread that expires once its task is done",
         [](const std::function<void()> &start) {
             QThreadPool pool;
             pool.setExpiryTimeout(1);
             pool.start(start);
             ASSERT_TRUE(pool.waitForDone(Generous));
         }},
    };
    int n = 0;
    for (const WorkerCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString ids = folder.filePath(QStringLiteral("ids-%1").arg(n++));
        std::unique_ptr<OwnGroupProcess> process;
        std::atomic<qint64> worker {0};
        c.onWorker([&] {
            worker = ::gettid();
            process = std::make_unique<OwnGroupProcess>();
            process->Start(StandinPath(), {"fork", ids, "hang"});
            process->waitForStarted(Generous);
            process->moveToThread(QCoreApplication::instance()->thread());
        });
        ASSERT_TRUE(process);
        ASSERT_TRUE(WaitForFile(ids));
        const QList<qint64> pids = ForkedIds(ids);
        ASSERT_EQ(pids.size(), 3);
        // The signal would have come at once; the child is still there a
        // while after the thread's end.
        QTest::qWait(500);
        EXPECT_TRUE(ProcessRuns(pids.at(0))) << "the child ended with the thread that started it";
        process->KillGroup();
        EXPECT_TRUE(process->waitForFinished(Generous));
        EXPECT_EQ(StillRunning(pids), "") << "still running";
        // The thread that waited for its child is gone too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ThreadExists(worker); }, Generous));
        process.reset();
    }
}

// A program of ours that is killed (kill signal, nothing of it runs any
// more) takes the children it started with it, whichever of its threads
// started them: the children of our own starter program, killed while they
// run.
TEST(OwnGroupProcess, AKilledProgramTakesItsChildren)
{
    for (const char *from : {"main", "worker"}) {
        SCOPED_TRACE(from);
        ShellRunner starter;
        ASSERT_TRUE(starter.Start(QStringLiteral(QV_STARTER_PATH), {from, StandinPath(), "sleep", "30000"}));
        const QString said = ReadUntil(starter, [](const QString &text) { return text.contains(u'\n'); });
        ASSERT_TRUE(said.startsWith(QStringLiteral("started "))) << qPrintable(said);
        const qint64 child = said.mid(8).trimmed().toLongLong();
        ASSERT_GT(child, 0);
        EXPECT_TRUE(ProcessRuns(child));
        ASSERT_EQ(::kill(pid_t(starter.ProcessId()), SIGKILL), 0);
        EXPECT_TRUE(starter.WaitForFinished(Generous));
        EXPECT_EQ(StillRunning({child}), "") << "the child outlived the program that started it";
        if (ProcessRuns(child))
            ::kill(pid_t(child), SIGKILL);
    }
}

} // namespace
