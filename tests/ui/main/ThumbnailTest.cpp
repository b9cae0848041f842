#include "ui/main/MainEngineThumbnail.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
    const Case cases[] = {{1920, 1080, 240, 134}, {640, 480, 240, 180}, {1080, 1920, 44, 80}, {1000, 1000, 80, 80}};
    for (const Case &c : cases) {
        const QString clip = MakeClip(folder, QStringLiteral("clip %1x%2.mp4").arg(c.w).arg(c.h), c.w, c.h);
        ASSERT_FALSE(clip.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
        const QImage picture = MainEngineThumbnail::MakeThumbnail(MediaFixtures::ffmpeg(), clip, 30000);
        ASSERT_FALSE(picture.isNull()) << c.w << "x" << c.h;
        EXPECT_EQ(picture.size(), QSize(c.tw, c.th)) << c.w << "x" << c.h;
    }
}

TEST(Thumbnail, HostileNamesReachFFmpegWhole)
{
    QV_REQUIRE_FFMPEG();
    const QStringList copies = MediaFixtures::instance().hostileCopies();
    ASSERT_FALSE(copies.isEmpty());
    for (const QString &copy : copies) {
        const QImage picture = MainEngineThumbnail::MakeThumbnail(MediaFixtures::ffmpeg(), copy, 30000);
        EXPECT_FALSE(picture.isNull()) << copy.toStdString();
    }
}

TEST(Thumbnail, ArgumentsAskForOnePngAndTheExrTransferOnlyForExr)
{
    const QStringList plain = MainEngineThumbnail::ThumbnailArguments(QStringLiteral("/m/a.mp4"));
    EXPECT_FALSE(plain.contains(QStringLiteral("-apply_trc")));
    EXPECT_EQ(plain.at(plain.indexOf(QStringLiteral("-i")) + 1), QStringLiteral("/m/a.mp4"));
    EXPECT_EQ(plain.last(), QStringLiteral("pipe:1"));
    EXPECT_TRUE(plain.contains(QStringLiteral("png")));
    for (const QString &exr : {QStringLiteral("/m/shot.exr"), QStringLiteral("/renders.EXR/frame.png")}) {
        const QStringList args = MainEngineThumbnail::ThumbnailArguments(exr);
        const int trc = int(args.indexOf(QStringLiteral("-apply_trc")));
        ASSERT_GE(trc, 0) << exr.toStdString();
        EXPECT_EQ(args.at(trc + 1), QStringLiteral("iec61966_2_1"));
        EXPECT_LT(trc, args.indexOf(QStringLiteral("-i")));
    }
}

TEST(Thumbnail, FailuresGiveNoPicture)
{
    QV_REQUIRE_FFMPEG();
    EXPECT_TRUE(MainEngineThumbnail::MakeThumbnail(QString(), MediaFixtures::instance().mp4(), 5000).isNull());
    EXPECT_TRUE(MainEngineThumbnail::MakeThumbnail(QStringLiteral("/nonexistent/ffmpeg"),
                                                   MediaFixtures::instance().mp4(), 5000)
                    .isNull());
    const QString audio = MediaFixtures::instance().wav();
    ASSERT_FALSE(audio.isEmpty());
    EXPECT_TRUE(MainEngineThumbnail::MakeThumbnail(MediaFixtures::ffmpeg(), audio, 30000).isNull());
    const QString corrupt = MediaFixtures::instance().corruptMp4();
    EXPECT_TRUE(MainEngineThumbnail::MakeThumbnail(MediaFixtures::ffmpeg(), corrupt, 30000).isNull());
}

TEST(Thumbnail, ThePictureLandsOnlyOnAnItemStillInTheBatch)
{
    QV_REQUIRE_FFMPEG();
    ResetBatchGlobals();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    auto kept = std::make_shared<batchObject>();
    kept->sourcePath = MediaFixtures::instance().mp4();
    auto removed = std::make_shared<batchObject>();
    removed->sourcePath = MediaFixtures::instance().mp4();
    BatchItems = {kept, removed};

    MainEngineThumbnail::Create(kept);
    MainEngineThumbnail::Create(removed);
    ASSERT_TRUE(kept->ThumbnailCreator && removed->ThumbnailCreator);
    const auto first = kept->ThumbnailCreator;
    MainEngineThumbnail::Create(kept); // a second paint starts nothing new
    EXPECT_EQ(kept->ThumbnailCreator, first);
    // The second item leaves the batch while its worker runs.
    BatchItems.removeAt(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept->ThumbnailCreator->Finished() && removed->ThumbnailCreator->Finished(); },
                                60000));
    EXPECT_FALSE(kept->screenshot.isNull());
    EXPECT_TRUE(removed->screenshot.isNull());
    ResetBatchGlobals();
}

} // namespace
