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
                  (QStringList{"-v", words[row], "-i", "/m/a b.mp4", "-hide_banner", "-f", "null", "-"}));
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
    } levels[] = {{0, ""}, {1, ""}, {2, "Stream #0:0"}, {3, "Stream #0:0"}, {4, "Stream #0:0"}};
    for (const Level &level : levels) {
        const CheckReport good = CheckToEnd(sound, level.row);
        ASSERT_TRUE(good.ended);
        EXPECT_TRUE(good.log.endsWith(QLatin1String("\n\n\nFinished checking file."))) << good.log.toStdString();
        EXPECT_FALSE(good.log.contains(QLatin1String("moov atom not found")));
        if (*level.soundHas)
            EXPECT_TRUE(good.log.contains(QLatin1String(level.soundHas))) << level.row;
        else
            EXPECT_EQ(good.log, QStringLiteral("\n\n\nFinished checking file.")) << good.log.toStdString();
        const CheckReport bad = CheckToEnd(broken, level.row);
        ASSERT_TRUE(bad.ended);
        EXPECT_TRUE(bad.log.contains(QLatin1String("moov atom not found"))) << bad.log.toStdString();
        EXPECT_TRUE(bad.log.contains(QLatin1String("exit code 1"))) << bad.log.toStdString();
        EXPECT_TRUE(bad.log.endsWith(QLatin1String("Finished checking file.")));
    }
    // The debug level tells more than the info level.
    EXPECT_GT(CheckToEnd(sound, 4).log.size(), CheckToEnd(sound, 2).log.size());
    EXPECT_TRUE(RunningChildren().isEmpty());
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
