// The real ffmpeg started through the platform layer.
#include "PlatformTestHelpers.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int Generous = 60000;

// A clip is written to a hostile name, read back from it and copied to
// another hostile name; the files are checked on disk.
TEST(FFmpegRun, HostileFileNamesSurviveTheCommandLine)
{
    const QString ffmpeg = FindFFmpeg();
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source =
        dir.path() + QStringLiteral("/-src it's \"q\" $HOME & a; b | c \\ \u00fc\u65e5\t.mkv");
    const QString output = dir.path() + QStringLiteral("/out \"\"\" 'x' %d | $(id) \u00e9 trailing\\");

    const ShellResult made = ShellRunner::RunCommandLine(
        ffmpeg, " -hide_banner -nostdin -y -f lavfi -i testsrc2=size=64x48:rate=10 -t 0.2 -c:v ffv1 " + QuotePath(source),
        Generous);
    ASSERT_EQ(made.exitCode, 0) << qPrintable(made.output);
    ASSERT_GT(QFileInfo(source).size(), 0);

    const ShellResult copied = ShellRunner::RunCommandLine(
        ffmpeg, " -hide_banner -nostdin -y -i " + ShellPath(source) + " -c copy -f matroska " + QuotePath(output),
        Generous);
    ASSERT_EQ(copied.exitCode, 0) << qPrintable(copied.output);
    EXPECT_GT(QFileInfo(output).size(), 0);
    EXPECT_TRUE(copied.output.contains("Input #0")) << qPrintable(copied.output);
    // Nothing else appeared in the folder: no name was cut into pieces.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

// ffmpeg reading an endless source in real time ends cleanly on "q".
TEST(FFmpegRun, QOnStandardInputEndsARunningFFmpeg)
{
    const QString ffmpeg = FindFFmpeg();
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    ShellRunner runner;
    ASSERT_TRUE(runner.StartCommandLine(ffmpeg, " -hide_banner -re -f lavfi -i testsrc2=size=64x48:rate=25 -f null -"));
    const QString text = ReadUntil(runner, [](const QString &t) { return t.contains("frame="); }, Generous);
    ASSERT_TRUE(text.contains("frame=")) << qPrintable(text);
    ASSERT_TRUE(runner.IsRunning());
    runner.Stop(Generous);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.ExitCode(), 0) << qPrintable(runner.ReadAll());
    EXPECT_FALSE(runner.Crashed());
}

} // namespace
