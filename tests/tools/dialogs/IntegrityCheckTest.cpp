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

struct CheckReport {
    QString log;
    ToolProgramResult result;
    bool ended = false;
};

CheckReport CheckToEnd(const QString &source, int level)
{
    CheckReport report;
    IntegrityCheckRun run;
    QObject::connect(&run, &IntegrityCheckRun::Output, [&](const QString &text) { report.log += text; });
    QSignalSpy ended(&run, &IntegrityCheckRun::Ended);
    if (!run.Start(source, level, 2) || !ended.wait(60000))
        return report;
    report.ended = true;
    report.log += ended.first().at(0).toString();
    report.result = ended.first().at(1).value<ToolProgramResult>();
    return report;
}

TEST(IntegrityCheck, LevelsAndArguments)
{
    const char *const words[] = {"error", "warning", "info", "verbose", "debug"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(IntegrityCheckArguments("/m/a b.mp4", row),
                  (QStringList{"-v", QStringLiteral("level+") + words[row], "-i", "/m/a b.mp4", "-hide_banner", "-f",
                               "null", "-"}));
    EXPECT_EQ(IntegrityLogLevel(-1), QStringLiteral("warning"));
    EXPECT_EQ(IntegrityLogLevel(5), QStringLiteral("warning"));
    EXPECT_EQ(IntegrityLogLevelRows().value(IntegrityDefaultLogLevelRow), QStringLiteral("Show all warnings and errors"));
}

TEST(IntegrityCheck, EveryLevelOnASoundClipAndATruncatedCopy)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString sound = MediaFixtures::instance().mp4();
    const QString broken = MediaFixtures::instance().corruptMp4();
    ASSERT_FALSE(broken.isEmpty());
    struct Level {
        int row;
        const char *soundHas; // in the report of the sound clip ("" : nothing of its own)
        const char *clean;    // the closing lines of a clean check
    } levels[] = {{0, "", "FFmpeg reported no errors.\nFinished checking file."},
                  {1, "", "FFmpeg reported no errors and no warnings.\nFinished checking file."},
                  {2, "Stream #0:0", "FFmpeg reported no errors and no warnings.\nFinished checking file."},
                  {3, "Stream #0:0", "FFmpeg reported no errors and no warnings.\nFinished checking file."},
                  {4, "Stream #0:0", "FFmpeg reported no errors and no warnings.\nFinished checking file."}};
    for (const Level &level : levels) {
        const CheckReport good = CheckToEnd(sound, level.row);
        ASSERT_TRUE(good.ended);
        EXPECT_TRUE(good.log.endsWith(QStringLiteral("\n\n\n") + QLatin1String(level.clean)))
            << good.log.right(400).toStdString();
        EXPECT_FALSE(good.log.contains(QLatin1String("moov atom not found")));
        if (*level.soundHas)
            EXPECT_TRUE(good.log.contains(QLatin1String(level.soundHas))) << level.row;
        else
            EXPECT_EQ(good.log, QStringLiteral("\n\n\n") + QLatin1String(level.clean)) << good.log.toStdString();
        const CheckReport bad = CheckToEnd(broken, level.row);
        ASSERT_TRUE(bad.ended);
        EXPECT_TRUE(bad.log.contains(QLatin1String("moov atom not found"))) << bad.log.toStdString();
        EXPECT_TRUE(bad.log.contains(QLatin1String("exit code 1"))) << bad.log.toStdString();
        EXPECT_TRUE(bad.log.endsWith(QLatin1String("Finished checking file.")));
        // The count of what ffmpeg reported, by its own level tags.
        const IntegrityFindings found = CountIntegrityFindings(bad.result.run.facts.ownOutput);
        EXPECT_GE(found.errors, 1) << bad.log.toStdString();
        const QString count = QStringLiteral("FFmpeg reported %1 error%2")
                                  .arg(found.errors)
                                  .arg(found.errors == 1 ? QString() : QStringLiteral("s"));
        EXPECT_TRUE(bad.log.contains(count)) << bad.log.right(400).toStdString();
    }
    // The debug level tells more than the info level.
    EXPECT_GT(CheckToEnd(sound, 4).log.size(), CheckToEnd(sound, 2).log.size());
    EXPECT_TRUE(RunningChildren().isEmpty());
}

// What the end counts: ffmpeg's tagged messages, a repeat as that many
// more, and never a tag that stands inside a name or a title.
TEST(IntegrityCheck, ErrorsAndWarningsAreCountedByTheirTags)
{
    const struct {
        const char *output;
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
        const IntegrityFindings found = CountIntegrityFindings(QLatin1String(c.output));
        EXPECT_EQ(found.errors, c.errors) << c.output;
        EXPECT_EQ(found.warnings, c.warnings) << c.output;
    }
    // The log shows the tags of errors and warnings only.
    EXPECT_EQ(IntegrityLogText(QStringLiteral("[info] Input #0, mov, from 'a [info] b.mp4':\r\n"
                                              "[h264 @ 0x55] [verbose] nal_unit_type: 7\r"
                                              "[h264 @ 0x55] [error] Invalid NAL unit size\n[debug] x\n")),
              QStringLiteral("Input #0, mov, from 'a [info] b.mp4':\n[h264 @ 0x55] nal_unit_type: 7\n"
                             "[h264 @ 0x55] [error] Invalid NAL unit size\nx\n"));
    ToolProgramResult result;
    result.run.facts.started = true;
    result.run.facts.exitCode = 0;
    result.run.outcome = JobOutcome::Success;
    result.run.facts.ownOutput = QLatin1String(cases[1].output);
    EXPECT_EQ(IntegrityCheckEndText(result, 1),
              QStringLiteral("\n\n\nFFmpeg reported 2 errors and 2 warnings.\nFinished checking file."));
    EXPECT_EQ(IntegrityCheckEndText(result, 0), QStringLiteral("\n\n\nFFmpeg reported 2 errors.\nFinished checking file."));
    result.run.facts.ownOutput = QStringLiteral("[warning] one\n");
    EXPECT_EQ(IntegrityCheckEndText(result, 2),
              QStringLiteral("\n\n\nFFmpeg reported no errors and 1 warning.\nFinished checking file."));
    result.stopped = true;
    EXPECT_EQ(IntegrityCheckEndText(result, 2), QStringLiteral("\n\n\nChecking cancelled by user."));
}

TEST(IntegrityCheck, StopEndsTheChildAndSaysSo)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString source = folder + QStringLiteral("/long.mkv");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-y", "-f", "lavfi", "-i",
                                                     "testsrc2=size=320x240:rate=25:duration=120", "-c:v",
                                                     "mpeg2video", "-q:v", "20", source}));
    IntegrityCheckRun run;
    QString log;
    QObject::connect(&run, &IntegrityCheckRun::Output, [&](const QString &text) { log += text; });
    QSignalSpy ended(&run, &IntegrityCheckRun::Ended);
    ASSERT_TRUE(run.Start(source, 4, 120));
    EXPECT_FALSE(run.Start(source, 4, 120)) << "one check at a time";
    for (int i = 0; i < 250 && log.isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(RunningChildren().isEmpty());
    run.Stop();
    run.Stop(); // a second stop changes nothing
    ASSERT_TRUE(ended.wait(20000));
    log += ended.first().at(0).toString();
    EXPECT_TRUE(log.endsWith(QLatin1String("\n\n\nChecking cancelled by user."))) << log.right(300).toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("Finished checking file.")));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(RunningChildren().isEmpty());
}

} // namespace
