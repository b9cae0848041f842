// The thumbnail of a source, made by the real ffmpeg: the scale rule for
// each shape of picture, hostile names reaching ffmpeg whole, the arguments,
// and the failures that give no picture.
#include "engine/ThumbnailMaker.h"

#include "support/HangingProgram.h"
#include "support/MediaFixtures.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// Makes a one-second test picture of the given size and returns its path, or an empty string when
// ffmpeg fails. Both sides should be even, as yuv420p halves them for colour.
QString MakeClip(const QString &folder, const QString &name, int w, int h)
{
    const QString path = folder + QLatin1Char('/') + name;
    const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
    if (!MediaFixtures::instance().runFFmpeg({QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                              QStringLiteral("testsrc=size=%1:rate=5:duration=1").arg(size),
                                              QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path}))
        return {};
    return path;
}

TEST(Thumbnail, ScaleRuleWithTheRealFFmpeg)
{
    QV_REQUIRE_FFMPEG();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    struct Case {
        int w, h, tw, th;
    };
    // Wide pictures are 240 across, square and tall ones 80 high, and the other side goes down to
    // an even number. 1920x1080 gives 240 x 135, so 134; 1080x1920 gives 45 x 80, so 44; 640x480
    // gives 180 exactly.
    const Case cases[] = {{1920, 1080, 240, 134}, {640, 480, 240, 180}, {1080, 1920, 44, 80}, {1000, 1000, 80, 80}};
    for (const Case &c : cases) {
        const QString clip = MakeClip(folder, QStringLiteral("clip %1x%2.mp4").arg(c.w).arg(c.h), c.w, c.h);
        ASSERT_FALSE(clip.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
        const QImage picture = MakeThumbnail(MediaFixtures::ffmpeg(), clip, 30000);
        ASSERT_FALSE(picture.isNull()) << c.w << "x" << c.h;
        EXPECT_EQ(picture.size(), QSize(c.tw, c.th)) << c.w << "x" << c.h;
    }
}

TEST(Thumbnail, HostileNamesReachFFmpegWhole)
{
    QV_REQUIRE_FFMPEG();
    const QStringList copies = MediaFixtures::instance().hostileCopies();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(copies.isEmpty());
    for (const QString &copy : copies) {
        const QImage picture = MakeThumbnail(MediaFixtures::ffmpeg(), copy, 30000);
        EXPECT_FALSE(picture.isNull()) << copy.toStdString();
    }
}

TEST(Thumbnail, ArgumentsAskForOnePngAndTheExrTransferOnlyForExr)
{
    const QStringList plain = ThumbnailArguments(QStringLiteral("/m/a.mp4"));
    EXPECT_FALSE(plain.contains(QStringLiteral("-apply_trc")));
    EXPECT_EQ(plain.at(plain.indexOf(QStringLiteral("-i")) + 1), QStringLiteral("/m/a.mp4"));
    EXPECT_EQ(plain.last(), QStringLiteral("pipe:1"));
    EXPECT_TRUE(plain.contains(QStringLiteral("png")));
    // The second path is a PNG in a folder named renders.EXR, and it gets the option too: the
    // match ignores case and looks at the whole path, not just the ending.
    for (const QString &exr : {QStringLiteral("/m/shot.exr"), QStringLiteral("/renders.EXR/frame.png")}) {
        const QStringList args = ThumbnailArguments(exr);
        const int trc = int(args.indexOf(QStringLiteral("-apply_trc")));
        // This has to stop the test, since a missing option gives -1 and the next check would then
        // compare the first argument.
        ASSERT_GE(trc, 0) << exr.toStdString();
        EXPECT_EQ(args.at(trc + 1), QStringLiteral("iec61966_2_1"));
        // ffmpeg applies an option to the next file named after it, so a decoder option has to
        // stand before the input.
        EXPECT_LT(trc, args.indexOf(QStringLiteral("-i")));
    }
}

TEST(Thumbnail, FailuresGiveNoPicture)
{
    QV_REQUIRE_FFMPEG();
    EXPECT_TRUE(MakeThumbnail(QString(), MediaFixtures::instance().mp4(), 5000).isNull());
    EXPECT_TRUE(MakeThumbnail(QStringLiteral("/nonexistent/ffmpeg"),
                                                   MediaFixtures::instance().mp4(), 5000)
                    .isNull());
    const QString audio = MediaFixtures::instance().wav();
    // An empty path would also give no picture, and the next check would pass without having tried
    // a source that holds only sound.
    ASSERT_FALSE(audio.isEmpty());
    EXPECT_TRUE(MakeThumbnail(MediaFixtures::ffmpeg(), audio, 30000).isNull());
    const QString corrupt = MediaFixtures::instance().corruptMp4();
    EXPECT_TRUE(MakeThumbnail(MediaFixtures::ffmpeg(), corrupt, 30000).isNull());
}

TEST(Thumbnail, StoppedWorkersEndTheirChildAndLaterStartsRunNothing)
{
    QV_REQUIRE_FFMPEG();
    // A program that hangs stands for a slow ffmpeg: the stop ends it long
    // before its time-out, and a start after the stop runs no program.
    const QString hanging = HangingProgram(MediaFixtures::instance().newOutputFolder());
    // The time-out of 60 s is twice the limit checked below, so a run that ended by its time-out
    // could not pass for one that was stopped.
    QFuture<QImage> running = ThumbnailWorkers::Start(hanging, MediaFixtures::instance().mp4(), 60000, {});
    QDeadlineTimer started(5000);
    // Gives the pool up to 5 s to take up the job. A stop that came earlier would meet a job still
    // in the queue, with no child to end.
    while (ThumbnailWorkers::Pool().activeThreadCount() == 0 && !started.hasExpired())
        QThread::msleep(10);
    QElapsedTimer took;
    took.start();
    ThumbnailWorkers::StopAll();
    // Nothing waits for the future here, so StopAll itself may return only once the worker has
    // ended.
    EXPECT_TRUE(running.isFinished());
    EXPECT_TRUE(running.result().isNull());
    EXPECT_LT(took.elapsed(), 30000);
    // The program and the source are both good, so an empty result can come only from the stop,
    // which holds until Resume. The future still finishes, so a caller that waits on it does not
    // hang.
    QFuture<QImage> later = ThumbnailWorkers::Start(MediaFixtures::ffmpeg(), MediaFixtures::instance().mp4(), 30000, {});
    later.waitForFinished();
    EXPECT_TRUE(later.result().isNull());
    ThumbnailWorkers::Resume();
    // The same start as the refused one now gives a picture, so Resume alone makes the difference.
    QFuture<QImage> again = ThumbnailWorkers::Start(MediaFixtures::ffmpeg(), MediaFixtures::instance().mp4(), 30000, {});
    again.waitForFinished();
    EXPECT_FALSE(again.result().isNull());
}

} // namespace
