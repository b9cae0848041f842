// Pictures of both stream windows filled from a real imported item, taken
// under Xvfb so that they show what a person sees.
#include "StreamWindowTestSupport.h"
#include "support/XvfbScreenshot.h"

#include <QLabel>

#include <QTest>

#include <iostream>

namespace {

using StreamWindowsScreenshot = StreamWindowTest;

// Run only inside the X server of the test below.
TEST_F(StreamWindowsScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by StreamWindowsScreenshot.BothWindowsUnderXvfb only";
    QV_REQUIRE_TOOLS();
    batchObject *item = Import(MediaFixtures::instance().mkv());
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->EncodeAudioStreamsObjects.isEmpty());
    QWidget *window = target.endsWith(QLatin1String("audio.png")) ? static_cast<QWidget *>(audio)
                                                                    : static_cast<QWidget *>(video);
    if (target.contains(QLatin1String("-avi-"))) {
        // AVI with XVID chosen in the window: the lists of that pair.
        ChooseContainer(*item, "AVI", ".avi");
        LoadVideoSettingsWindow(0);
        video->Convert_VideoCodec->setCurrentIndex(video->Convert_VideoCodec->findText(QStringLiteral("XVID")));
    } else if (target.contains(QLatin1String("-flv-"))) {
        // FLV with Screen Video chosen: its BGR pictures and short audio list.
        ChooseContainer(*item, "FLV", ".flv");
        LoadVideoSettingsWindow(0);
        video->Convert_VideoCodec->setCurrentIndex(
            video->Convert_VideoCodec->findText(QStringLiteral("SCREEN VIDEO")));
    } else {
        ChooseContainer(*item, "MKV", ".mkv");
        // Choices a user made in the lists the tables filled.
        VideoObject &v = *item->EncodeVideoStreamsObjects.value(0);
        v.codec = "H264";
        v.resolution = "1280x720 (HD720)";
        v.resolutionX = "1280";
        v.resolutionY = "720";
        v.fps = "25fps PAL";
        v.PixelFormat = "YUV420p";
        v.videomode = 2;
        v.CRF = 23;
        AudioObject &a = *item->EncodeAudioStreamsObjects[0];
        a.codec = "AAC";
        a.bitrate = "192kbit/s";
        a.sampelrate = "48000Hz";
        a.channels = "5.1";
        a.language = "German [deu]";
        item->EncodeAudioStreamsObjects[0]->streamID = 1; // the 5.1 track
        item->EncodeAudioStreamsObjects[0]->MetadataName = "Surround";
    }
    LoadVideoSettingsWindow(0);
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
    ASSERT_TRUE(window->grab().save(target, "PNG"));
}

TEST(StreamWindowsScreenshotUnderXvfb, BothWindows)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is needed and not installed on this machine";
    for (const char *name : {"stream-window-video.png", "stream-window-audio.png", "stream-window-avi-video.png",
                             "stream-window-avi-audio.png", "stream-window-flv-video.png",
                             "stream-window-flv-audio.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("StreamWindowsScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 180000);
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        EXPECT_GE(shot.picture.width(), 500);
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
    // On a 1280x800 screen the video window is as tall as the free area
    // and its controls scroll.
    const XvfbScreenshot small =
        CaptureUnderXvfb(QStringLiteral("stream-window-video-1280x800.png"),
                         QStringLiteral("StreamWindowsScreenshot.DISABLED_CaptureUnderX"), QStringLiteral("1280x800x24"),
                         180000);
    if (!small.skipReason.isEmpty())
        GTEST_SKIP() << small.skipReason.toStdString();
    ASSERT_TRUE(small.failure.isEmpty()) << small.failure.toStdString();
    EXPECT_LE(small.picture.height(), 800 - 38);
    EXPECT_GE(small.picture.height(), 500);
    std::cout << "screenshot: " << small.target.toStdString() << std::endl;
}

} // namespace
