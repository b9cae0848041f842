// The overlay editor's pictures: the background frame's arguments and time
// (progressive and interlaced, square pixels as the conversion's overlay
// step sees them), the overlay movie's first frame, and real grabs: the
// frame of the asked time, an anamorphic source in square pixels, and a bad
// source that gives no picture (never the one grabbed before it).
#include "EngineTestSupport.h"

#include "engine/FrameRenderer.h"
#include "engine/OverlayFrames.h"

#include <QTemporaryDir>

namespace {

std::shared_ptr<batchObject> ItemOf(const QString &source, const QString &scanType = {})
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->PlayTime = QStringLiteral("00:00:20.00");
    item->ScanType = scanType;
    return item;
}

} // namespace

TEST(OverlayFrames, TimesOfTheTimeline)
{
    EXPECT_DOUBLE_EQ(OverlayTimelineSeconds(QStringLiteral("0:10:00.00"), 350), 300);
    EXPECT_DOUBLE_EQ(OverlayTimelineSeconds(QStringLiteral("0:00:09.99"), 700), 9); // whole seconds count
    EXPECT_DOUBLE_EQ(OverlayTimelineSeconds(QStringLiteral("0:00:09.99"), 350), 4.5);
    EXPECT_DOUBLE_EQ(OverlayTimelineSeconds(QStringLiteral("00:00:20.00"), 693), 19.8); // 99 % at most
    EXPECT_DOUBLE_EQ(OverlayTimelineSeconds(QString(), 300), 0);
    EXPECT_DOUBLE_EQ(OverlayTimelineSeconds(QStringLiteral("00:01:00"), -5), 0);
    EXPECT_EQ(OverlaySeekText(300), QStringLiteral("300"));
    EXPECT_EQ(OverlaySeekText(4.5), QStringLiteral("4.5"));
    EXPECT_EQ(OverlaySeekText(19.8), QStringLiteral("19.8"));
    EXPECT_EQ(OverlaySeekText(0), QStringLiteral("0"));
    EXPECT_EQ(OverlaySeekText(1.0 / 3), QStringLiteral("0.333"));
}

TEST(OverlayFrames, ArgumentListsOfBothGrabs)
{
    const QString source = QStringLiteral("/media/a \"clip\" $(x).mkv");
    const auto progressive = ItemOf(source, QStringLiteral("Progressive"));
    EXPECT_EQ(OverlayBackgroundArguments(*progressive, 300).join(u'|'),
              QStringLiteral("-hide_banner|-ss|300|-i|") + source
                  + QStringLiteral("|-vf|scale=iw*sar:ih|-an|-frames:v|1|-f|image2|-y"));
    const auto interlaced = ItemOf(source, QStringLiteral("interlaced"));
    EXPECT_EQ(OverlayBackgroundArguments(*interlaced, 4.5).join(u'|'),
              QStringLiteral("-hide_banner|-ss|4.5|-i|") + source
                  + QStringLiteral("|-vf|yadif=0:0:0,scale=iw*sar:ih|-an|-frames:v|1|-f|image2|-y"));
    const FrameRequest request = OverlayBackgroundRequest(*progressive, 1);
    EXPECT_EQ(request.output, FrameOutput::File);
    EXPECT_EQ(request.timeoutMs, OverlayFrameTimeoutMs);
    EXPECT_TRUE(OverlayBackgroundRequest(*ItemOf(QString()), 1).args.isEmpty()); // runs nothing

    EXPECT_EQ(OverlayMovieFrameArguments(source).join(u'|'),
              QStringLiteral("-hide_banner|-ss|0|-i|") + source
                  + QStringLiteral("|-vf|scale=iw*sar:ih|-an|-frames:v|1|-f|image2|-y"));
    EXPECT_TRUE(OverlayMovieFrameRequest(QString()).args.isEmpty());
}

class OverlayFramesRun : public EngineRunTest
{
};

TEST_F(OverlayFramesRun, GrabsTheFrameOfItsTimeInSquarePixelsAndNothingOld)
{
    // 20 s whose red level tells the second, stored 720x576 with 16:15 pixels.
    const QString clip = MediaFixtures::instance().folder() + QStringLiteral("/anamorphic seconds.mp4");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("nullsrc=s=720x576:r=25:d=20,geq=r='12*floor(T)':g=0:b=0,setsar=16/15,format=yuv420p"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
         QStringLiteral("-qp"), QStringLiteral("0"), QStringLiteral("-y"), clip}))
        << fx().lastError().toStdString();
    QTemporaryDir folder;
    const auto item = ItemOf(clip);
    const FrameResult at10 =
        RenderFrame(OverlayBackgroundRequest(*item, OverlayTimelineSeconds(item->PlayTime, 350)), folder.path());
    ASSERT_TRUE(at10.Succeeded()) << FrameFailureText(at10).toStdString();
    EXPECT_EQ(at10.picture.size(), QSize(768, 576));
    EXPECT_NEAR(qRed(at10.picture.pixel(384, 288)), 120, 8);
    item->ScanType = QStringLiteral("Interlaced");
    const FrameResult deinterlaced = RenderFrame(OverlayBackgroundRequest(*item, 5), folder.path());
    ASSERT_TRUE(deinterlaced.Succeeded()) << FrameFailureText(deinterlaced).toStdString();
    EXPECT_EQ(deinterlaced.picture.size(), QSize(768, 576));

    // The movie's first frame, square too.
    const FrameResult first = RenderFrame(OverlayMovieFrameRequest(clip), folder.path());
    ASSERT_TRUE(first.Succeeded());
    EXPECT_EQ(first.picture.size(), QSize(768, 576));
    EXPECT_NEAR(qRed(first.picture.pixel(10, 10)), 0, 8);

    // A bad source in the same folder: a failure, not the frame before.
    const FrameResult bad = RenderFrame(OverlayBackgroundRequest(*ItemOf(fx().corruptMp4()), 1), folder.path());
    EXPECT_FALSE(bad.Succeeded());
    EXPECT_TRUE(bad.picture.isNull());
    const FrameResult badMovie = RenderFrame(OverlayMovieFrameRequest(folder.path() + QStringLiteral("/none.mp4")), folder.path());
    EXPECT_FALSE(badMovie.Succeeded());
    EXPECT_TRUE(badMovie.picture.isNull());
}
