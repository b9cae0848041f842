/*
 * Drives ShellRunner with a scriptable helper program whose arguments are actions it carries out
 * in order, so a test can pick exit codes, output, hangs and ignored signals. The static Run calls
 * start a child, wait for it and hand back one ShellResult. The other tests hold a ShellRunner and
 * go through Start, Write, ReadAll, then WaitForFinished, Stop or Kill. Process ids taken from the
 * helper or the runner are checked against the system afterwards, to show that no child outlives
 * its runner's end. The last tests join two programs by a pipe and read their outputs apart.
 */
#include "platform/ShellRunner.h"

#include "PlatformTestHelpers.h"
#include "platform/CommandLine.h"
#include "platform/LineSplitter.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace {

// Milliseconds. An upper limit that a passing test should not come near, so a slow machine does
// not fail it.
constexpr int Generous = 20000;

bool ProcessGone(qint64 pid)
{
    // Signal 0 sends nothing and merely asks whether the process exists. The check for a positive
    // id matters because 0 and negative numbers address process groups, and 0 is also what
    // toLongLong gives for unreadable output. An ended child that nobody has waited for still
    // exists to kill(), so true also means it was reaped.
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

struct ExitCase {
    QStringList args;
    // -1 stands for an end without an exit code. It cannot be confused with a real one, as those
    // run from 0 to 255.
    int exitCode;
    bool crashed;
};

TEST(ShellRunner, RunReportsExitCodesAndCrashes)
{
    // No arguments means an empty action list, which exits with 0. 255 is the highest exit status
    // and must not turn into -1, while "crash" ends the child by a signal that the runner did not
    // send.
    const ExitCase cases[] = {
        {{}, 0, false},
        {{"exit", "3"}, 3, false},
        {{"out", "x", "exit", "255"}, 255, false},
        {{"crash"}, -1, true},
    };
    for (const ExitCase &c : cases) {
        const ShellResult result = ShellRunner::Run(StandinPath(), c.args, Generous);
        EXPECT_TRUE(result.started) << qPrintable(c.args.join(' '));
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, c.exitCode) << qPrintable(c.args.join(' '));
        EXPECT_EQ(result.crashed, c.crashed) << qPrintable(c.args.join(' '));
    }
}

TEST(ShellRunner, MergesOutputAndErrorInOrder)
{
    const ShellResult result = ShellRunner::Run(
        StandinPath(), {"out", "one", "err", "two", "progress", "2", "out", "three", "err", "four"}, Generous);
    // The progress lines end in "\r" alone, so "three" follows the last one directly. The order
    // holds because the helper flushes after each write and both streams are read as one.
    EXPECT_EQ(result.output, "one\ntwo\nframe=1\rframe=2\rthree\nfour\n");
}

TEST(ShellRunner, MissingProgramFailsToStartAndNamesIt)
{
    // The first name is a path, the second has no slash and has to be searched for; both must fail
    // in the same way.
    for (const QString &program : {QStringLiteral("/no/such/dir/qv-missing-tool"), QStringLiteral("qv-missing-tool")}) {
        const ShellResult result = ShellRunner::Run(program, {}, Generous);
        EXPECT_FALSE(result.started);
        EXPECT_EQ(result.exitCode, -1);
        EXPECT_TRUE(result.errorText.contains(program)) << qPrintable(result.errorText);

        ShellRunner runner;
        EXPECT_FALSE(runner.Start(program, {}));
        EXPECT_TRUE(runner.ErrorText().contains(program));
        EXPECT_FALSE(runner.IsRunning());
        EXPECT_EQ(runner.ExitCode(), -1);
    }
    EXPECT_FALSE(ShellRunner::Run(QString(), {}, Generous).started);
}

// The time-out ends our child, also one that ignores the terminate signal.
TEST(ShellRunner, TimeOutEndsTheChild)
{
    for (const QStringList &args : {QStringList{"pid", "hang"}, QStringList{"pid", "ignoreterm", "hang"}}) {
        // 300 ms has to be enough for the child to print its id, which it does before it hangs.
        // Without that output the id would read as 0 and ProcessGone would fail.
        const ShellResult result = ShellRunner::Run(StandinPath(), args, 300);
        EXPECT_TRUE(result.started);
        EXPECT_TRUE(result.timedOut);
        // The child dies by a signal here, but one sent because of the time-out, so it does not
        // count as a crash.
        EXPECT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, -1);
        EXPECT_FALSE(result.errorText.isEmpty());
        const qint64 pid = result.output.trimmed().toLongLong();
        EXPECT_TRUE(ProcessGone(pid)) << "still there: " << pid;
    }
}

TEST(ShellRunner, CommandLineArgumentsArriveWhole)
{
    // Quotes of both kinds, a dollar sign, shell operators, a backslash, a tab and a non-ASCII
    // letter: characters that would split or change the argument if the quoting missed them.
    const QString hostile = R"(/tmp/it's "a" $x & y; z | w \ )" + QStringLiteral("\u00fc\t-");
    // The path goes in twice, once through each quoting function. In the last argument the double
    // quotes group the text and vanish, while the single quotes and the backslash inside them
    // stay: "a='b\:c'" arrives as a='b\:c'.
    const ShellResult result = ShellRunner::RunCommandLine(
        StandinPath(), " args -i " + QuotePath(hostile) + " " + ShellPath(hostile) + " -vf \"a='b\\:c'\"", Generous);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "[-i]\n[" + hostile + "]\n[" + hostile + "]\n[-vf]\n[a='b\\:c']\n");
}

TEST(ShellRunner, EnvironmentIsSetThroughQt)
{
    // Starting from the system environment keeps the other variables, since the map handed over is
    // the whole environment of the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_TEST_VALUE", "a b;$c && \"d\"");
    const ShellResult result = ShellRunner::Run(StandinPath(), {"env", "QV_TEST_VALUE"}, Generous, &env);
    EXPECT_EQ(result.output, "a b;$c && \"d\"\n");

    ShellRunner runner;
    // Set before Start, as a process gets its environment when it is started.
    runner.SetEnvironment(env);
    ASSERT_TRUE(runner.Start(StandinPath(), {"env", "QV_TEST_VALUE"}));
    EXPECT_TRUE(runner.WaitForFinished(Generous));
    EXPECT_EQ(runner.ReadAll(), "a b;$c && \"d\"\n");
}

// What a worker thread does: its own runner, no event loop, a poll now and
// then of IsRunning and ReadAll only.
TEST(ShellRunner, InteractiveRunWorksInAThreadWithoutEventLoop)
{
    QString echoed;
    QString text;
    // Stays at -2 if the worker returns early, which differs from both 0 and the runner's own -1.
    int exitCode = -2;
    std::thread worker([&] {
        ShellRunner runner;
        if (!runner.Start(StandinPath(), {"echo", "progress", "2", "sleep", "200", "out", "last"}))
            return;
        runner.Write("hello \u00fc\n");
        // The echo is awaited before "end" is sent, so the echoed line and the later output land
        // in separate strings.
        echoed = ReadUntil(runner, [](const QString &t) { return t.contains('\n'); });
        runner.Write("end\n");
        const QDeadlineTimer deadline(Generous);
        while (runner.IsRunning() && !deadline.hasExpired()) {
            text += runner.ReadAll();
            QThread::msleep(20);
        }
        // Picks up what arrived between the last read in the loop and the end of the child;
        // without it "last" could be lost.
        text += runner.ReadAll();
        exitCode = runner.ExitCode();
    });
    // The captured strings and the exit code may be read here once the thread has ended, with no
    // lock.
    worker.join();
    EXPECT_EQ(echoed, QStringLiteral("hello \u00fc\n"));
    EXPECT_EQ(text, "frame=1\rframe=2\rlast\n");
    EXPECT_EQ(exitCode, 0);
}

TEST(ShellRunner, ReadAllNeverSplitsACharacter)
{
    ShellRunner runner;
    // "A" and the first byte of "é", then (after "go") its second byte.
    ASSERT_TRUE(runner.Start(StandinPath(), {"raw", "41C3", "wait", "go", "raw", "A9", "out", ""}));
    // The lone byte C3 has to be held back, neither dropped nor replaced. When A9 follows, the two
    // decode to U+00E9.
    QString text = ReadUntil(runner, [](const QString &t) { return t.contains('A'); });
    EXPECT_EQ(text, "A");
    ASSERT_TRUE(runner.Write("go"));
    // The empty "out" adds the line end that this condition waits for.
    text += ReadUntil(runner, [](const QString &t) { return t.endsWith('\n'); });
    EXPECT_EQ(text, QStringLiteral("A\u00e9\n"));
}

TEST(ShellRunner, ProgressLinesComeThroughTheLineSplitter)
{
    ShellRunner runner;
    ASSERT_TRUE(runner.Start(StandinPath(), {"progress", "3", "out", "done"}));
    ASSERT_TRUE(runner.WaitForFinished(Generous));
    LineSplitter splitter;
    // The text here is "frame=1\rframe=2\rframe=3\rdone\n", so the splitter has to take a lone
    // "\r" as a line end too.
    QStringList lines = splitter.Append(runner.ReadAll().toUtf8());
    lines += splitter.Flush();
    EXPECT_EQ(lines, QStringList({"frame=1", "frame=2", "frame=3", "done"}));
}

struct StopCase {
    QStringList args;
    int exitCode;
};

// "q" first; a child that ignores it is terminated, one that also ignores
// that is killed. Neither reads as a crash, and a kill never gives exit 0.
TEST(ShellRunner, StopEscalatesOnlyAsFarAsNeeded)
{
    const StopCase cases[] = {
        {{"untilq"}, 0},
        {{"hang"}, -1},
        {{"ignoreterm", "hang"}, -1},
    };
    for (const StopCase &c : cases) {
        ShellRunner runner;
        ASSERT_TRUE(runner.Start(StandinPath(), c.args));
        EXPECT_TRUE(runner.IsRunning());
        const qint64 pid = runner.ProcessId();
        // The child that obeys "q" gets the long limit, so that a slow start does not push it on
        // to a signal. The other two have to use up their waiting time, so theirs is short.
        runner.Stop(c.exitCode == 0 ? Generous : 300);
        EXPECT_FALSE(runner.IsRunning()) << qPrintable(c.args.join(' '));
        EXPECT_EQ(runner.ExitCode(), c.exitCode) << qPrintable(c.args.join(' '));
        EXPECT_FALSE(runner.Crashed());
        EXPECT_TRUE(ProcessGone(pid));
    }
}

TEST(ShellRunner, KillEndsOnlyOurChildAtOnce)
{
    ShellRunner runner;
    // Ignoring the terminate signal shows that Kill does not depend on the child's consent.
    ASSERT_TRUE(runner.Start(StandinPath(), {"ignoreterm", "hang"}));
    const qint64 pid = runner.ProcessId();
    runner.Kill();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.ExitCode(), -1);
    EXPECT_FALSE(runner.Crashed());
    EXPECT_TRUE(ProcessGone(pid));
    EXPECT_FALSE(runner.Write("q"));
}

TEST(ShellRunner, RefusesASecondStartWhileRunning)
{
    ShellRunner runner;
    ASSERT_TRUE(runner.Start(StandinPath(), {"hang"}));
    // The refusal must leave the first child untouched. After Kill the same runner is free again,
    // and the new exit code 4 replaces the -1 of the killed child.
    EXPECT_FALSE(runner.Start(StandinPath(), {}));
    EXPECT_TRUE(runner.IsRunning());
    runner.Kill();
    EXPECT_TRUE(runner.Start(StandinPath(), {"exit", "4"}));
    EXPECT_TRUE(runner.WaitForFinished(Generous));
    EXPECT_EQ(runner.ExitCode(), 4);
}

TEST(ShellRunner, PipeFeedsTheSecondProgram)
{
    ShellRunner runner;
    // The first program's standard output feeds the second, which copies lines until "end" and
    // does not print that one. Its standard error bypasses the pipe, so "console" shows up in
    // ReadAll and the two copied lines in ReadAllSecond.
    const QString line = " out first out second out end err console | " + QuotePath(StandinPath()) + " echo";
    ASSERT_TRUE(runner.StartPipedCommandLine(StandinPath(), line, StandinPath())) << qPrintable(runner.ErrorText());
    ASSERT_TRUE(runner.WaitForFinished(Generous));
    EXPECT_EQ(runner.ReadAll(), "console\n");
    EXPECT_EQ(runner.ReadAllSecond(), "first\nsecond\n");
    EXPECT_EQ(runner.ExitCode(), 0);
    EXPECT_FALSE(runner.Crashed());
}

// A bar that is not followed by the named player starts no second program:
// the whole line is the first program's arguments.
TEST(ShellRunner, ABarBeforeAnyOtherProgramStartsNothingElse)
{
    // Static so that the lambda can use it without a capture. It keeps its contents if the test is
    // repeated in one process, hence the clear.
    static QStringList starts;
    starts.clear();
    const ShellRunner::StartObserver previous =
        ShellRunner::ObserveStarts([](const QString &program, const QStringList &) { starts << program; });
    ShellRunner runner;
    const QString line = " args first | " + QuotePath(StandinPath()) + " out second";
    ASSERT_TRUE(runner.StartPipedCommandLine(StandinPath(), line, QStringLiteral("/usr/bin/ffplay")));
    ASSERT_TRUE(runner.WaitForFinished(Generous));
    ShellRunner::ObserveStarts(previous);
    EXPECT_EQ(starts, QStringList{StandinPath()});
    // The bar and the words after it come back as plain arguments, in brackets.
    EXPECT_EQ(runner.ReadAll(), "[first]\n[|]\n[" + StandinPath() + "]\n[out]\n[second]\n");
}

TEST(ShellRunner, StopEndsBothProgramsOfAPipe)
{
    ShellRunner runner;
    // The second list starts with the program itself, followed by its arguments. That program
    // hangs and does not exit by itself, so the exit code 0 below is the first one's answer to
    // "q".
    ASSERT_TRUE(runner.StartPiped(StandinPath(), {{"untilq"}, {StandinPath(), "hang"}, true}));
    runner.Stop(Generous);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.ExitCode(), 0);
}

TEST(ShellRunner, PipeToAMissingProgramFails)
{
    ShellRunner runner;
    // The first program could run on its own, but a pipe that lacks its second half must leave
    // nothing running. An empty second list, tried below, names no program at all.
    EXPECT_FALSE(runner.StartPiped(StandinPath(), {{"hang"}, {"/no/such/player"}, true}));
    EXPECT_TRUE(runner.ErrorText().contains("/no/such/player"));
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_FALSE(runner.StartPiped(StandinPath(), {{"hang"}, {}, true}));
    EXPECT_FALSE(runner.IsRunning());
}

} // namespace
