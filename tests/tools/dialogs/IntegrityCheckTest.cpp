// The integrity check: every log level on a sound clip and on a truncated
// copy (whose errors the report shows at every level), the stop with its
// closing line and no child left, and the window's states.
#include "DialogsTestSupport.h"

#include "engine/IntegrityCheck.h"
#include "model/BatchGlobals.h"
#include "support/MediaFixtures.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What one check leaves behind. When Start refuses or the wait runs out, ended stays false and the
// other fields are not filled to the end, so callers assert ended before they trust log or result.
struct CheckReport {
    QString log;
    ToolProgramResult result;
    bool ended = false;
};

// Makes the signal-driven check look like a plain call: the spy's wait runs an event loop in which
// Output and Ended are delivered, and the function returns once the check has ended or 60 seconds
// have passed.
CheckReport CheckToEnd(const QString &source, int level)
{
    CheckReport report;
    IntegrityCheckRun run;
    // The lambda writes into report by reference. That holds because report is declared before run
    // and so outlives it and this connection.
    QObject::connect(&run, &IntegrityCheckRun::Output, [&](const QString &text) { report.log += text; });
    QSignalSpy ended(&run, &IntegrityCheckRun::Ended);
    // A refused Start skips the wait. QSignalSpy::wait counts only signals that arrive after it is
    // called, so this line relies on Ended coming through the event loop and not from within
    // Start.
    if (!run.Start(source, level, 2) || !ended.wait(60000))
        return report;
    report.ended = true;
    // The closing lines travel as the first argument of Ended and not through Output. Without this
    // step the log would lack the ending that the tests compare.
    report.log += ended.first().at(0).toString();
    report.result = ended.first().at(1).value<ToolProgramResult>();
    return report;
}

TEST(IntegrityCheck, LevelsAndArguments)
{
    const char *const words[] = {"error", "warning", "info", "verbose", "debug"};
    // The row of the level list is the index into words, so the order of both must agree. The
    // "level+" prefix makes ffmpeg put a tag such as [error] before its messages, which the
    // counting depends on. The path with a space must stay one argument, without quotes.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(IntegrityCheckArguments("/m/a b.mp4", row),
                  (QStringList{"-v", QStringLiteral("level+") + words[row], "-i", "/m/a b.mp4", "-hide_banner", "-f",
                               "null", "-"}));
    // Rows just outside 0 to 4, on either side, fall back to the warning level.
    EXPECT_EQ(IntegrityLogLevel(-1), QStringLiteral("warning"));
    EXPECT_EQ(IntegrityLogLevel(5), QStringLiteral("warning"));
    // value() gives an empty string for an index out of range, so a wrong default row shows up as
    // a failed comparison and not as a crash.
    EXPECT_EQ(IntegrityLogLevelRows().value(IntegrityDefaultLogLevelRow), QStringLiteral("Show all warnings and errors"));
}

TEST(IntegrityCheck, EveryLevelOnASoundClipAndATruncatedCopy)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString sound = MediaFixtures::instance().mp4();
    const QString broken = MediaFixtures::instance().corruptMp4();
    // An empty path means that there is no truncated copy; going on would check nothing five times
    // over.
    ASSERT_FALSE(broken.isEmpty());
    struct Level {
        int row;
        const char *soundHas; // in the report of the sound clip ("" : nothing of its own)
        // Row 0 asks ffmpeg for errors only, so its closing line must not claim that there were no
        // warnings. From row 1 on both are named.
        const char *clean;    // the closing lines of a clean check
    } levels[] = {{0, "", "FFmpeg reported no errors.\nFinished checking file."},
                  {1, "", "FFmpeg reported no errors and no warnings.\nFinished checking file."},
                  {2, "Stream #0:0", "FFmpeg reported no errors and no warnings.\nFinished checking file."},
                  {3, "Stream #0:0", "FFmpeg reported no errors and no warnings.\nFinished checking file."},
                  {4, "Stream #0:0", "FFmpeg reported no errors and no warnings.\nFinished checking file."}};
    for (const Level &level : levels) {
        const CheckReport good = CheckToEnd(sound, level.row);
        ASSERT_TRUE(good.ended);
        // Three line ends set the closing lines apart from ffmpeg's output, and they are there
        // even when ffmpeg printed nothing.
        EXPECT_TRUE(good.log.endsWith(QStringLiteral("\n\n\n") + QLatin1String(level.clean)))
            << good.log.right(400).toStdString();
        EXPECT_FALSE(good.log.contains(QLatin1String("moov atom not found")));
        // An empty soundHas starts with its terminating zero. Rows 0 and 1 therefore take the else
        // branch, which demands that the whole log is nothing but the closing lines.
        if (*level.soundHas)
            EXPECT_TRUE(good.log.contains(QLatin1String(level.soundHas))) << level.row;
        else
            EXPECT_EQ(good.log, QStringLiteral("\n\n\n") + QLatin1String(level.clean)) << good.log.toStdString();
        const CheckReport bad = CheckToEnd(broken, level.row);
        ASSERT_TRUE(bad.ended);
        // The moov atom holds the index of an MP4 file. Without it ffmpeg cannot open the copy, so
        // the message is an error and must show even at the lowest level.
        EXPECT_TRUE(bad.log.contains(QLatin1String("moov atom not found"))) << bad.log.toStdString();
        EXPECT_TRUE(bad.log.contains(QLatin1String("exit code 1"))) << bad.log.toStdString();
        // A failing exit code still counts as a finished check: ffmpeg came to its own end and was
        // not stopped.
        EXPECT_TRUE(bad.log.endsWith(QLatin1String("Finished checking file.")));
        // The count of what ffmpeg reported, by its own level tags.
        const FFmpegFindings found = CountFFmpegFindings(bad.result.run.facts.ownOutput);
        // The count is taken from the raw output of the run, not from the log, because the log has
        // lost the tags of the lesser levels. Only a lower bound is asked for, as ffmpeg may
        // report more than one error.
        EXPECT_GE(found.errors, 1) << bad.log.toStdString();
        const QString count = QStringLiteral("FFmpeg reported %1 error%2")
                                  .arg(found.errors)
                                  .arg(found.errors == 1 ? QString() : QStringLiteral("s"));
        EXPECT_TRUE(bad.log.contains(count)) << bad.log.right(400).toStdString();
    }
    // The debug level tells more than the info level.
    EXPECT_GT(CheckToEnd(sound, 4).log.size(), CheckToEnd(sound, 2).log.size());
    // Twelve checks ran by now, two for each of the five levels and two for the size comparison;
    // none may leave a process behind.
    EXPECT_TRUE(RunningChildren().isEmpty());
}

// What the end counts: ffmpeg's tagged messages, a repeat as that many
// more, and never a tag that stands inside a name or a title.
TEST(IntegrityCheck, ErrorsAndWarningsAreCountedByTheirTags)
{
    // In the row with 6 errors the NAL message counts 1, its repeat line adds 4 and [fatal] adds
    // 1. In the row after it the tags stand inside a file name and a title, behind a leading
    // [info], and count nothing.
    const struct {
        // The output may end its lines with \n, \r or \r\n. The progress line "frame=" ends with a
        // lone \r, and the [panic] message after it must still be seen as a line of its own: 1
        // plus 1 repeat gives 2.
        const char *output;
        // A repeat belongs to the message before it, so the last row, a repeat with nothing before
        // it, gives 0 and 0.
        int errors, warnings;
    } cases[] = {
        {"", 0, 0},
        {"[mpeg2video @ 0x5638] [warning] too many threads/slices (9), reducing to 8\n"
         "[mpeg2video @ 0x5638] [error] ac-tex damaged at 3 3\n"
         "[matroska,webm @ 0x5638] [error] File ended prematurely\n"
         "[warning] a.mkv: corrupt decoded frame in stream 0\n",
         2, 2},
        {"[h264 @ 0x1] [error] Invalid NAL unit size\n    Last message repeated 4 times\n[fatal] x\n", 6, 0},
        {"[info] Input #0, matroska,webm, from '[error] named [warning].mkv':\n"
         "[info]   Metadata:\n[info]     title           : [error] title\n",
         0, 0},
        {"frame=  1 fps=0.0\r[h264 @ 0x1] [panic] gone\r\n    Last message repeated 1 times\n", 2, 0},
        {"    Last message repeated 3 times\n", 0, 0},
    };
    for (const auto &c : cases) {
        const FFmpegFindings found = CountFFmpegFindings(QLatin1String(c.output));
        EXPECT_EQ(found.errors, c.errors) << c.output;
        EXPECT_EQ(found.warnings, c.warnings) << c.output;
    }
    // Zero is written as "no" and takes the plural, one takes the singular.
    EXPECT_EQ(FFmpegFindingsText({0, 1}), QStringLiteral("no errors and 1 warning"));
    EXPECT_EQ(FFmpegFindingsText({2, 0}), QStringLiteral("2 errors and no warnings"));
    // With false the warnings are left out of the text even though five were counted; this is the
    // wording for the level that shows errors only.
    EXPECT_EQ(FFmpegFindingsText({1, 5}, false), QStringLiteral("1 error"));
    // The log shows the tags of errors and warnings only.
    EXPECT_EQ(IntegrityLogText(QStringLiteral("[info] Input #0, mov, from 'a [info] b.mp4':\r\n"
                                              "[h264 @ 0x55] [verbose] nal_unit_type: 7\r"
                                              "[h264 @ 0x55] [error] Invalid NAL unit size\n[debug] x\n")),
              QStringLiteral("Input #0, mov, from 'a [info] b.mp4':\n[h264 @ 0x55] nal_unit_type: 7\n"
                             "[h264 @ 0x55] [error] Invalid NAL unit size\nx\n"));
}

// How a check ended, in its last lines: a run that read the file to its end
// finished checking it, whatever ffmpeg found; a run that was stopped (the
// user, the time-out) or ended by a signal (killed, or ffmpeg's exit after a
// terminate signal) says that the rest of the file was not checked, and
// counts what ffmpeg reported until then.
TEST(IntegrityCheck, EveryEndingSaysWhetherTheFileWasReadToItsEnd)
{
    // One error, and one warning that is repeated twice: 1 error and 1 + 2 = 3 warnings in the
    // texts below.
    const QString found = QStringLiteral("[mpeg2video @ 0x5638] [error] ac-tex damaged at 3 3\n"
                                         "[warning] a.ts: corrupt decoded frame in stream 0\n"
                                         "    Last message repeated 2 times\n");
    const QString early = QStringLiteral("The check was stopped before the end of the file: the rest of it was not "
                                         "checked.");
    const struct {
        const char *title;
        JobOutcome outcome;
        int exitCode;
        bool crashed, stopped, timedOut;
        // Level 0 drops the warnings from the sentence, so the same output reads "1 error" there
        // and "1 error and 3 warnings" at level 1.
        int level;
        QString end; // after the three line ends
    } cases[] = {
        {"clean", JobOutcome::Success, 0, false, false, false, 1,
         "FFmpeg reported 1 error and 3 warnings.\nFinished checking file."},
        {"errors only at the level of errors", JobOutcome::Success, 0, false, false, false, 0,
         "FFmpeg reported 1 error.\nFinished checking file."},
        {"unreadable", JobOutcome::ExitCode, 1, false, false, false, 1,
         "ffmpeg ended with exit code 1: ac-tex damaged at 3 3\nFFmpeg reported 1 error and 3 warnings.\n"
         "Finished checking file."},
        {"the user's stop", JobOutcome::Aborted, 0, false, true, false, 1,
         "Checking cancelled by user.\nUntil then FFmpeg reported 1 error and 3 warnings.\n" + early},
        {"the user's stop, killed at last", JobOutcome::Aborted, -1, true, true, false, 0,
         "Checking cancelled by user.\nUntil then FFmpeg reported 1 error.\n" + early},
        {"the time-out", JobOutcome::Crashed, -1, true, false, true, 1,
         "FFmpeg took too long and was stopped.\nUntil then FFmpeg reported 1 error and 3 warnings.\n" + early},
        {"killed from outside", JobOutcome::Crashed, -1, true, false, false, 1,
         "ffmpeg ended abnormally (it crashed or was killed).\nUntil then FFmpeg reported 1 error and 3 "
         "warnings.\n" + early},
        {"a terminate signal from outside", JobOutcome::ExitCode, 255, false, false, false, 0,
         "ffmpeg was ended by a signal (exit code 255).\nUntil then FFmpeg reported 1 error.\n" + early},
    };
    for (const auto &c : cases) {
        // Each ending is put together by hand, without a process, so that rare ones such as a kill
        // or a time-out can be compared word for word.
        ToolProgramResult result;
        result.run.facts.program = QStringLiteral("ffmpeg");
        result.run.facts.started = true;
        result.run.facts.exitCode = c.exitCode;
        result.run.facts.crashed = c.crashed;
        result.run.facts.cancelled = c.stopped;
        result.run.facts.ownOutput = found;
        result.run.outcome = c.outcome;
        result.stopped = c.stopped;
        result.timedOut = c.timedOut;
        // The stop takes precedence over the crash: a run with both flags set reads as cancelled
        // by the user, and a time-out is named as such although it also crashed.
        EXPECT_EQ(IntegrityCheckEndText(result, c.level), QStringLiteral("\n\n\n") + c.end) << c.title;
        // Exit code 255 counts as an early end with no flag set, since ffmpeg exits with it after
        // a terminate signal. Exit code 1 does not.
        EXPECT_EQ(result.EndedEarly(), c.stopped || c.timedOut || c.crashed || c.exitCode == 255) << c.title;
    }
    // Here started is not set, unlike in the cases above. The system's reason is added to the
    // sentence only when there is one.
    ToolProgramResult notStarted;
    notStarted.run.facts.program = QStringLiteral("ffmpeg");
    EXPECT_EQ(IntegrityCheckEndText(notStarted, 1),
              QStringLiteral("\n\n\nCould not start ffmpeg.\nFinished checking file."));
    notStarted.run.startError = QStringLiteral("No such file or directory");
    EXPECT_EQ(IntegrityCheckEndText(notStarted, 1),
              QStringLiteral("\n\n\nCould not start ffmpeg. No such file or directory\nFinished checking file."));
    EXPECT_FALSE(notStarted.EndedEarly());
}

TEST(IntegrityCheck, StopEndsTheChildAndSaysSo)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString source = folder + QStringLiteral("/long.mkv");
    // Two minutes of video give the check enough work to be still running when the stop comes.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-y", "-f", "lavfi", "-i",
                                                     "testsrc2=size=320x240:rate=25:duration=120", "-c:v",
                                                     "mpeg2video", "-q:v", "20", source}));
    IntegrityCheckRun run;
    QString log;
    QObject::connect(&run, &IntegrityCheckRun::Output, [&](const QString &text) { log += text; });
    QSignalSpy ended(&run, &IntegrityCheckRun::Ended);
    // The debug level makes ffmpeg write a lot from the start, which the wait for the first output
    // below relies on.
    ASSERT_TRUE(run.Start(source, 4, 120));
    // The refused second call must leave the running check alone; its output and its Ended are
    // still awaited below.
    EXPECT_FALSE(run.Start(source, 4, 120)) << "one check at a time";
    // Waits at most 250 × 20 ms = 5 seconds. qWait keeps the event loop going, without which no
    // output would reach the log.
    for (int i = 0; i < 250 && log.isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(RunningChildren().isEmpty());
    run.Stop();
    run.Stop(); // a second stop changes nothing
    // Stop does not wait for the child: Ended has to arrive afterwards, through the event loop.
    ASSERT_TRUE(ended.wait(20000));
    log += ended.first().at(0).toString();
    // The text is compared only up to the number, because the count depends on how far ffmpeg had
    // come.
    EXPECT_TRUE(log.contains(QLatin1String("\n\n\nChecking cancelled by user.\nUntil then FFmpeg reported ")))
        << log.right(300).toStdString();
    EXPECT_TRUE(log.endsWith(QLatin1String("The check was stopped before the end of the file: the rest of it was "
                                           "not checked.")))
        << log.right(300).toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("Finished checking file.")));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(RunningChildren().isEmpty());
}

} // namespace
