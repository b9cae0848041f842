/*
 * Starts a fake ffmpeg through the responsive runner and checks the result it hands back, once for
 * a program that hangs until its time limit and once for one that ends by itself. The fake's mode
 * is set before each run.
 */
#include "FakeFFmpeg.h"
#include "probe/ToolRun.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ProbeToolRun, TimersRunDuringTheWaitAndNestedRunsDoNotNest)
{
    FakeFFmpeg fake;
    fake.mode("hang");
    bool fired = false;
    bool waitingInsideTimer = false;
    ShellResult nested;
    QTimer::singleShot(0, [&] {
        fired = true;
        waitingInsideTimer = ToolRunWaiting();
        FakeFFmpeg answer;
        answer.mode("text").text("ffmpeg version nested\n");
        nested = RunToolResponsive(FakeFFmpeg::path(), {"-version"}, 10000);
    });
    // In hang mode the fake never ends, so this run can finish only by its 1500 ms limit. The zero
    // timer fires during this wait.
    const ShellResult outer = RunToolResponsive(FakeFFmpeg::path(), {"-version"}, 1500);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(waitingInsideTimer);
    EXPECT_TRUE(nested.started);
    EXPECT_FALSE(nested.timedOut);
    EXPECT_TRUE(nested.output.startsWith("ffmpeg version nested"));
    EXPECT_TRUE(outer.timedOut);
    EXPECT_FALSE(outer.crashed); // our own kill is no crash
    EXPECT_FALSE(ToolRunWaiting());
}

TEST(ProbeToolRun, OutputAndExitCodeOfAFinishedRun)
{
    FakeFFmpeg fake;
    fake.mode("policy");
    const ShellResult r = RunToolResponsive(FakeFFmpeg::path(), {}, 10000);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.output.contains("blocked by group policy"));
}

} // namespace
