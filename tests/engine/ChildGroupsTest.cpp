// Every runner over a stand-in program that forks a child and a grandchild:
// a time-out, a stop, the owner's end and the program's own end leave no
// process of the run alive (checked in /proc), whichever runner started it.
#include "engine/ExternalAudioProbe.h"
#include "engine/FrameRenderer.h"
#include "engine/ProgramRunner.h"
#include "engine/ToolProgramJob.h"
#include "platform/ShellRunner.h"
#include "probe/FFmpegRegistration.h"
#include "probe/ToolRun.h"
#include "support/ProcessesOfARun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#ifdef QV_STANDIN_PATH
namespace {

// Sets the stand-in's actions for runners whose arguments we do not choose.
class StandinActions
{
public:
    explicit StandinActions(const QString &actions) { qputenv("QV_STANDIN_ACTIONS", actions.toUtf8()); }
    ~StandinActions() { qunsetenv("QV_STANDIN_ACTIONS"); }
};

// A picture request to the stand-in that forks and then hangs (or ends).
FrameRequest Forking(const QString &standin, const QString &ids, bool hang = true,
                     FrameOutput output = FrameOutput::File)
{
    FrameRequest request;
    request.program = standin;
    request.args = {"fork", ids};
    if (hang)
        request.args << "hang";
    request.output = output;
    // Short, because the time-out cases wait it out in full. Cases that cancel or destroy the
    // renderer raise it to 20000, so that a time-out cannot end the run in their place.
    request.timeoutMs = 1000;
    return request;
}

// Waits with the event loop running, so runners that depend on events move on meanwhile. Returns
// false when the file hasn't appeared after 20 seconds.
bool WaitForFile(const QString &file)
{
    return QTest::qWaitFor([&] { return QFile::exists(file); }, 20000);
}

// The path comes from the build as a macro; without it the #ifdef leaves out all the tests here.
QString Standin()
{
    return QStringLiteral(QV_STANDIN_PATH);
}

// The run has to be over when the function returns, because the loop looks for surviving processes
// straight afterwards. A fatal check inside it leaves that function only, not the test.
struct GroupCase {
    const char *what;
    // Runs the stand-in so that it forks (its ids go into the file) and ends
    // the run as the case says.
    std::function<void(const QString &standin, const QString &ids)> run;
};

TEST(ChildGroups, NoProcessOfTheRunOutlivesIt)
{
    const QString standin = Standin();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const GroupCase cases[] = {
        {"shell runner, time-out",
         [](const QString &p, const QString &ids) {
             const ShellResult r = ShellRunner::Run(p, {"fork", ids, "hang"}, 1000);
             EXPECT_TRUE(r.timedOut);
         }},
        {"shell runner, time-out, the terminate signal ignored",
         [](const QString &p, const QString &ids) {
             // A program that ignores the terminate signal doesn't go when asked, so the runner
             // has to fall back on a kill, and that must reach the children as well.
             EXPECT_TRUE(ShellRunner::Run(p, {"ignoreterm", "fork", ids, "hang"}, 1000).timedOut);
         }},
        {"shell runner, the program's own end: no wait for the pipe its children hold",
         [](const QString &p, const QString &ids) {
             // The children inherit the write end of the output pipe, so it stays open after the
             // program has ended. A runner that waited for the end of the pipe would sit there
             // until the 20-second limit and report a time-out.
             const ShellResult r = ShellRunner::Run(p, {"fork", ids, "out", "done"}, 20000);
             EXPECT_FALSE(r.timedOut);
             EXPECT_EQ(r.exitCode, 0);
             EXPECT_EQ(r.output, "done\n");
         }},
        {"shell runner, stop",
         [](const QString &p, const QString &ids) {
             ShellRunner runner;
             ASSERT_TRUE(runner.Start(p, {"ignoreterm", "fork", ids, "hang"}));
             // The ids file shows that the fork has happened. Stopping earlier would leave no ids
             // to check; that moment is the matter of the next test.
             ASSERT_TRUE(WaitForFile(ids));
             runner.Stop(300);
             EXPECT_FALSE(runner.IsRunning());
         }},
        {"shell runner, destroyed while it runs",
         [](const QString &p, const QString &ids) {
             // Held by pointer, so that the destructor runs at a chosen line, after the fork.
             auto runner = std::make_unique<ShellRunner>();
             ASSERT_TRUE(runner->Start(p, {"fork", ids, "hang"}));
             ASSERT_TRUE(WaitForFile(ids));
             runner.reset();
         }},
        {"program runner, cancel",
         [](const QString &p, const QString &ids) {
             // The runner polls this as its cancel flag. It turns true once the ids file exists,
             // so the cancel comes after the fork without a second thread.
             ProgramRunner runner([ids] { return QFile::exists(ids); });
             runner.pollMs = 20;
             runner.graceMs = 300;
             ProgramRun run;
             run.program = p;
             run.args = {"fork", ids, "hang"};
             run.scanPhrases = false;
             EXPECT_EQ(runner.Run(run).outcome, JobOutcome::Aborted);
         }},
        {"program runner, the program's own end",
         [](const QString &p, const QString &ids) {
             // The flag stays false, so Success can only come from the program's own end.
             ProgramRunner runner([] { return false; });
             ProgramRun run;
             run.program = p;
             run.args = {"fork", ids};
             run.scanPhrases = false;
             EXPECT_EQ(runner.Run(run).outcome, JobOutcome::Success);
         }},
        {"tool run, stop",
         [](const QString &p, const QString &ids) {
             std::atomic<bool> stop{false};
             std::thread stopper([&] {
                 const QDeadlineTimer deadline(20000);
                 while (!QFile::exists(ids) && !deadline.hasExpired())
                     QThread::msleep(10);
                 stop = true;
             });
             const ShellResult r = RunToolResponsive(p, {"fork", ids, "hang"}, 20000, &stop);
             stopper.join();
             // Tells the stop from the 20-second time-out, which would end the processes as well
             // and hide a stop that did nothing.
             EXPECT_FALSE(r.timedOut);
         }},
        {"frame renderer, time-out",
         [](const QString &p, const QString &ids) {
             EXPECT_EQ(RenderFrame(Forking(p, ids)).failure, FrameFailure::TimedOut);
         }},
        {"frame renderer, a picture on standard output, time-out",
         [](const QString &p, const QString &ids) {
             const FrameRequest request = Forking(p, ids, true, FrameOutput::StandardOutput);
             EXPECT_EQ(RenderFrame(request).failure, FrameFailure::TimedOut);
         }},
        {"frame renderer, the program's own end",
         [](const QString &p, const QString &ids) {
             const FrameRequest request = Forking(p, ids, false, FrameOutput::StandardOutput);
             EXPECT_EQ(RenderFrame(request).failure, FrameFailure::NoPicture);
         }},
        {"frame renderer, cancel",
         [](const QString &p, const QString &ids) {
             FrameRenderer renderer;
             // No debounce delay, so the request goes to the program without waiting for a later
             // one.
             renderer.debounceMs = 0;
             FrameRequest request = Forking(p, ids);
             request.timeoutMs = 20000;
             renderer.Request(request);
             ASSERT_TRUE(WaitForFile(ids));
             renderer.Cancel();
             // Cancel may return before the program is gone, so the event loop runs until the
             // renderer reports that it has stopped.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !renderer.IsRunning(); }, 20000));
         }},
        {"frame renderer, destroyed while it runs",
         [](const QString &p, const QString &ids) {
             auto renderer = std::make_unique<FrameRenderer>();
             renderer->debounceMs = 0;
             FrameRequest request = Forking(p, ids);
             request.timeoutMs = 20000;
             renderer->Request(request);
             ASSERT_TRUE(WaitForFile(ids));
             renderer.reset();
         }},
        {"registration check, time-out",
         [](const QString &p, const QString &ids) {
             // The arguments are the check's own, so the actions go through the environment. The
             // object is declared first and lives until the case ends, past the start of the
             // program.
             const StandinActions actions(QStringLiteral("fork ") + ids + QStringLiteral(" hang"));
             FFmpegRegistrationRequest request;
             request.path = p;
             request.timeoutMs = 1000;
             EXPECT_EQ(RegisterFFmpegExecutable(request).end, FFmpegRegistrationEnd::Refused);
         }},
        {"audio probe, time-out",
         [](const QString &p, const QString &ids) {
             const StandinActions actions(QStringLiteral("fork ") + ids + QStringLiteral(" hang"));
             ExternalAudioProbe probe;
             bool done = false;
             ASSERT_TRUE(probe.Start(p, p, [&](const QString &) { done = true; }, 1000));
             // The probe reports through its callback, which needs the event loop. 20 seconds is
             // only the patience of the test; the probe's own limit is the 1000 ms given above.
             EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
         }},
        {"audio probe, destroyed while it runs",
         [](const QString &p, const QString &ids) {
             const StandinActions actions(QStringLiteral("fork ") + ids + QStringLiteral(" hang"));
             auto probe = std::make_unique<ExternalAudioProbe>();
             ASSERT_TRUE(probe->Start(p, p, [](const QString &) {}, 20000));
             ASSERT_TRUE(WaitForFile(ids));
             probe.reset();
         }},
    };
    int n = 0;
    for (const GroupCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A file for each case, since cases wait for its appearance: one left by an earlier case
        // would end their wait at once.
        const QString ids = folder.filePath(QStringLiteral("ids-%1").arg(n++));
        c.run(standin, ids);
        const QList<qint64> pids = ForkedIds(ids);
        // The program, its child and its grandchild. The count must be settled first, because an
        // empty list would pass the check below without proving anything.
        ASSERT_EQ(pids.size(), 3) << "the stand-in did not fork";
        EXPECT_EQ(StillRunning(pids), "") << "still running";
    }
}

// A program each case's runner starts is reported here: the cases stop
// their run as soon as it has been started.
std::atomic<bool> g_started {false};

// The observer is installed as a plain function, which can capture nothing, so the start is noted
// in a global flag. The flag is atomic, so the start may be reported from a thread other than the
// test's.
void NoteStart(const QString &, const QStringList &)
{
    g_started = true;
}

// Returns at once if the start has been noted already, so a start that comes before the call isn't
// lost. The flag must be cleared before each case.
bool WaitForTheStart()
{
    return QTest::qWaitFor([] { return g_started.load(); }, 20000);
}

// A program runner's run whose cancel flag says go before the start and
// stop at every check after it.
JobOutcome RunCancelledAtOnce(const QString &program, const QStringList &args, const QStringList &pipeTail = {})
{
    int checks = 0;
    // The first call compares 0 and answers false, which lets the program start; the second
    // compares 1 and answers true, as do all later ones. Answering true at once could cancel the
    // run before there was anything to end.
    ProgramRunner runner([&checks] { return checks++ > 0; });
    runner.pollMs = 1;
    runner.graceMs = 300;
    ProgramRun run;
    run.program = program;
    run.args = args;
    run.pipeTail = pipeTail;
    run.scanPhrases = false;
    return runner.Run(run).outcome;
}

// Unlike in GroupCase, the check is handed to the case, because a runner's destructor would end
// leftovers too and so hide a stop that missed some.
struct StopAtOnceCase {
    const char *what;
    // Runs program (which forks, "ids" naming the file for its process ids)
    // and stops the run right after its start, as the case says; then calls
    // nothingLeft while the runner, when it outlives the stop, still exists.
    std::function<void(const QString &program, const QString &ids, const std::function<void()> &nothingLeft)> run;
};

// A stop (a time-out, a cancel, the owner's end) that comes right after the
// start, before the start has been reported back, still ends everything the
// run started: every runner over the stand-in, reached through a path of the
// case's own that every process of the run carries.
TEST(ChildGroups, AStopRightAfterTheStartLeavesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Keeps the observer that was installed before, which is put back after the loop.
    const ShellRunner::StartObserver previous = ShellRunner::ObserveStarts(&NoteStart);
    const StopAtOnceCase cases[] = {
        {"shell runner, run with a time-out at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             // A limit of 0 has run out as soon as the run begins.
             EXPECT_TRUE(ShellRunner::Run(p, {"fork", ids, "hang"}, 0).timedOut);
             nothingLeft();
         }},
        {"shell runner, stop at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             ShellRunner runner;
             ASSERT_TRUE(runner.Start(p, {"ignoreterm", "fork", ids, "hang"}));
             // No wait before the stop: the ids file may not exist yet, so the processes cannot be
             // looked up by id. The check searches for the case's path instead.
             runner.Stop(300);
             nothingLeft();
         }},
        {"shell runner, kill at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             ShellRunner runner;
             ASSERT_TRUE(runner.Start(p, {"fork", ids, "hang"}));
             runner.Kill();
             nothingLeft();
         }},
        {"shell runner, destroyed at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             auto runner = std::make_unique<ShellRunner>();
             ASSERT_TRUE(runner->Start(p, {"fork", ids, "hang"}));
             // The check comes after the reset, since here the destructor itself has to end the
             // run.
             runner.reset();
             nothingLeft();
         }},
        {"shell runner, the preview's piped player line, stop at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             ShellRunner runner;
             PipedCommand command;
             // The first command holds arguments only, because StartPiped is given its program
             // separately; the second begins with its own program. Its ids go to a file of another
             // name, so the two don't write over each other.
             command.first = {"fork", ids, "hang"};
             command.second = {p, "fork", ids + "-player", "hang"};
             command.piped = true;
             ASSERT_TRUE(runner.StartPiped(p, command));
             runner.Stop(300);
             nothingLeft();
         }},
        {"program runner, cancel at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             EXPECT_EQ(RunCancelledAtOnce(p, {"fork", ids, "hang"}), JobOutcome::Aborted);
             nothingLeft();
         }},
        {"program runner, a pipe into the player, cancel at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             // The pipe's tail is a whole command with its program in front. It uses the same
             // path, so one search finds the processes of both sides.
             EXPECT_EQ(RunCancelledAtOnce(p, {"fork", ids, "hang"}, {p, "fork", ids + "-player", "hang"}),
                       JobOutcome::Aborted);
             nothingLeft();
         }},
        {"tool run, stopped before it started",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             // The flag is set before the call. Whether or not a program is started, nothing of it
             // may remain, and the result must not pass for a time-out.
             const std::atomic<bool> stop {true};
             EXPECT_FALSE(RunToolResponsive(p, {"fork", ids, "hang"}, 20000, &stop).timedOut);
             nothingLeft();
         }},
        {"tool job, stop at its start",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             ToolProgramJob job;
             job.graceMs = 300;
             bool stopped = false;
             QObject::connect(&job, &ToolProgramJob::Ended, [&](const ToolProgramResult &r) { stopped = r.stopped; });
             ProgramRun run;
             run.program = p;
             run.args = {"fork", ids, "hang"};
             run.scanPhrases = false;
             ASSERT_TRUE(job.Start(run, 0));
             ASSERT_TRUE(WaitForTheStart());
             job.Stop();
             // The job ends through the event loop. The stopped flag is read only afterwards, when
             // Ended has delivered its result.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !job.IsRunning(); }, 20000));
             EXPECT_TRUE(stopped);
             nothingLeft();
         }},
        {"frame renderer, run stopped before it started",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             const std::atomic<bool> stop {true};
             FrameRequest request = Forking(p, ids);
             request.timeoutMs = 20000;
             // With 20 seconds allowed, Stopped can only come from the flag.
             EXPECT_EQ(RenderFrame(request, {}, &stop).failure, FrameFailure::Stopped);
             nothingLeft();
         }},
        {"frame renderer, cancel at its start",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             FrameRenderer renderer;
             renderer.debounceMs = 0;
             FrameRequest request = Forking(p, ids);
             request.timeoutMs = 20000;
             renderer.Request(request);
             // The request may start its program later than the call returns. Cancelling without
             // this wait could drop a request that never ran, and the case would show nothing.
             ASSERT_TRUE(WaitForTheStart());
             renderer.Cancel();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !renderer.IsRunning(); }, 20000));
             nothingLeft();
         }},
        {"frame renderer, destroyed at its start",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             auto renderer = std::make_unique<FrameRenderer>();
             renderer->debounceMs = 0;
             FrameRequest request = Forking(p, ids);
             request.timeoutMs = 20000;
             renderer->Request(request);
             ASSERT_TRUE(WaitForTheStart());
             renderer.reset();
             nothingLeft();
         }},
        {"registration check, time-out at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             const StandinActions actions(QStringLiteral("fork ") + ids + QStringLiteral(" hang"));
             FFmpegRegistrationRequest request;
             request.path = p;
             request.timeoutMs = 1;
             EXPECT_EQ(RegisterFFmpegExecutable(request).end, FFmpegRegistrationEnd::Refused);
             nothingLeft();
         }},
        {"audio probe, time-out at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             const StandinActions actions(QStringLiteral("fork ") + ids + QStringLiteral(" hang"));
             ExternalAudioProbe probe;
             bool done = false;
             // The limit is 0, yet the callback must still come: a caller waiting for the probe's
             // answer would otherwise wait for good.
             ASSERT_TRUE(probe.Start(p, p, [&](const QString &) { done = true; }, 0));
             EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
             nothingLeft();
         }},
        {"audio probe, destroyed at once",
         [](const QString &p, const QString &ids, const std::function<void()> &nothingLeft) {
             const StandinActions actions(QStringLiteral("fork ") + ids + QStringLiteral(" hang"));
             auto probe = std::make_unique<ExternalAudioProbe>();
             ASSERT_TRUE(probe->Start(p, p, [](const QString &) {}, 20000));
             probe.reset();
             nothingLeft();
         }},
    };
    int n = 0;
    for (const StopAtOnceCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The case's own path to the stand-in: every process of its run,
        // the forks included, carries it in its command line.
        const QString marker = folder.filePath(QStringLiteral("run-%1/").arg(n++));
        ASSERT_TRUE(QDir().mkpath(marker));
        const QString program = marker + QStringLiteral("ffmpeg");
        // A link and not a copy: the program is started by the link's path, and that path is what
        // its command line shows.
        ASSERT_TRUE(QFile::link(Standin(), program));
        const auto nothingLeft = [&] { EXPECT_EQ(StillRunningCarrying(marker), "") << "still running"; };
        // Cleared for each case, or a start noted in the case before would end the wait too early.
        g_started = false;
        c.run(program, marker + QStringLiteral("ids"), nothingLeft);
        // Checked once more when the runner is gone, which also covers a case that left early
        // through a fatal check and never reached its own call.
        nothingLeft();
    }
    ShellRunner::ObserveStarts(previous);
}

// Both programs of the preview's piped player line lead a group of their
// own, and a stop ends both groups.
TEST(ChildGroups, AStopOfAPipeEndsBothGroups)
{
    const QString standin = Standin();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("first"));
    const QString second = folder.filePath(QStringLiteral("second"));
    ShellRunner runner;
    PipedCommand command;
    command.first = {"fork", first, "hang"};
    command.second = {standin, "fork", second, "hang"};
    command.piped = true;
    ASSERT_TRUE(runner.StartPiped(standin, command));
    // The two programs start independently, so each file is waited for; one of them says nothing
    // about the other's fork.
    ASSERT_TRUE(WaitForFile(first));
    ASSERT_TRUE(WaitForFile(second));
    const QList<qint64> pids = ForkedIds(first) + ForkedIds(second);
    // Three ids from each program, in the order of the files: 0 to 2 belong to the first and 3 to
    // 5 to the second, so the programs themselves stand at 0 and 3.
    ASSERT_EQ(pids.size(), 6);
    // Each program leads its own group: the group's id is its process id.
    for (qint64 leader : {pids.at(0), pids.at(3)}) {
        // Read before the stop, because the entry in /proc goes away with the process.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(leader));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        const QByteArray text = stat.readAll();
        // The second field is the program's name in brackets, which may itself hold spaces and
        // brackets, so counting starts after the last closing one. From "12 (a b) S 1 12" the cut
        // leaves "S 1 12", and the group is at index 2.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        EXPECT_EQ(fields.value(2).toLongLong(), leader); // state, parent, group
    }
    // One stop has to reach both groups: a signal sent to the first program's group doesn't touch
    // the player's.
    runner.Stop(300);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(StillRunning(pids), "") << "still running";
}

// A program that floods its standard output where a picture is read (1 GB)
// is ended at the cap and has made no picture; the reader held the cap and
// one read at the most, not the flood.
TEST(ChildGroups, APictureOnStandardOutputHasASizeCap)
{
    const QString standin = Standin();
    FrameRequest request;
    request.program = standin;
    request.args = {"flood"};
    request.output = FrameOutput::StandardOutput;
    // Long enough for a slow machine to reach the cap; a time-out on the way there would give
    // another failure than NoPicture.
    request.timeoutMs = 120000;
    const FrameResult result = RenderFrame(request);
    EXPECT_EQ(result.failure, FrameFailure::NoPicture);
    EXPECT_TRUE(result.picture.isNull());
    EXPECT_TRUE(FrameFailureText(result).contains(QStringLiteral("more than 64 MB")))
        << qPrintable(FrameFailureText(result));
    // A read is at most a pipe's worth (64 KB, 1 MB when the writer widens
    // its pipe); the margin is four of the widest.
    constexpr qsizetype margin = qsizetype(4) << 20;
    // The peak lies over the cap because the reader notices the excess only when it holds it. With
    // a cap of 64 MB and a margin of 4 MB, it has to end between 64 and 68 MB, far from the 1 GB
    // sent.
    EXPECT_GT(result.outputPeak, kMaxStandardOutputPicture) << "the reader read up to the cap";
    EXPECT_LE(result.outputPeak, kMaxStandardOutputPicture + margin) << (result.outputPeak >> 20) << " MB held";
}

} // namespace
#endif
