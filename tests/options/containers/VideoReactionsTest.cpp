// The DNxHD bitrate rows and the DV television presets, as the video
// window's resolution and frame-rate handlers run them; every offered DNxHD
// row encoded by the real ffmpeg.
#include "ContainerTestSupport.h"

#include "options/containers/FillDNxHDBitrates.h"
#include "support/MediaFixtures.h"

#include <QProcess>

namespace {

using C = ContainerControl;

const QStringList PixelFormats{"Default", "YUV410p", "YUV411p", "YUV420p", "YUV420p10le", "YUV422p", "YUV422p10le"};

} // namespace

class VideoReactions : public ContainerTest
{
protected:
    VideoObject &Video(const char *codec)
    {
        batchObject &item = NewItem(0, true);
        item.EncodeVideoStreamsObjects[0]->codec = QLatin1String(codec);
        RecordingContainerTarget::ControlState pix;
        pix.rows = PixelFormats;
        target.Preset(C::Convert_VideoPixFormat, pix);
        return *item.EncodeVideoStreamsObjects[0];
    }
    void OfferDNxHDRows()
    {
        target.ReplaceRows(C::VideoResolution, DNxHDResolutionRows());
        target.ReplaceRows(C::VideoFPS, DNxHDFrameRateRows());
    }
};

TEST_F(VideoReactions, DNxHDRowsFollowSizeAndRateAndAreStoredOutsideLoading)
{
    VideoObject &video = Video("DNxHD");
    AdvancedObject &advanced = *BatchItems[0]->EncodeAdvancedObject[0];
    LoadingControls = false;
    OfferDNxHDRows();
    struct Case {
        int resolution, fps;
        QStringList rows;
        bool ildct;
    } cases[] = {
        {1, 3, {"145000", "220000"}, true},
        {1, 5, {"145000", "220000"}, false},
        {0, 2, {"60000"}, false},
        {0, 0, {"60000", "90000"}, false},
        {2, 3, {"120000", "145000"}, true},
        {2, 4, {"63000", "84000", "100000", "110000"}, false},
    };
    for (const Case &c : cases) {
        target.SelectRow(C::VideoResolution, c.resolution);
        video.videoquality = 50;
        target.SelectRow(C::VideoFPS, c.fps);
        EXPECT_EQ(Rows(C::VideoBitrateManual), c.rows) << c.resolution << "/" << c.fps;
        EXPECT_EQ(video.bitrateManual, c.rows.first());
        EXPECT_EQ(advanced.EncodeOption_ILDCT, c.ildct);
        EXPECT_EQ(video.videoquality, 0);
        EXPECT_EQ(video.bitratePreset, 0);
        EXPECT_TRUE(target.Enabled(C::VideoBitrateManual));
    }
    // A chosen bitrate stays when the new rows hold it.
    target.SelectRow(C::VideoResolution, 1);
    target.SelectRow(C::VideoFPS, 2);
    target.SelectRow(C::VideoBitrateManual, 1);
    EXPECT_EQ(video.bitrateManual, "120000");
    target.SelectRow(C::VideoFPS, 4);
    EXPECT_EQ(video.bitrateManual, "120000");
    target.SelectRow(C::VideoFPS, 0);
    EXPECT_EQ(video.bitrateManual, "36000");
}

TEST_F(VideoReactions, WithoutAMatchingLineOnlyQualityAndPresetChange)
{
    Video("DNxHD");
    target.ReplaceRows(C::VideoBitrateManual, {"1234"});
    target.SelectRow(C::VideoBitRatePreset, 3);
    target.SetValue(C::Convert_AdvancedILDCT, 1);
    target.ClearLog();
    FillDNxHDBitrates(target); // no resolution row selected
    // (the preset's handler enables the manual bitrate box for "Manual")
    EXPECT_EQ(target.Log(), QStringList({"SetValue VideoQuality -1", "SelectRow VideoBitRatePreset 0",
                                         "Enable VideoBitrateManual"}));
    EXPECT_EQ(Rows(C::VideoBitrateManual), QStringList({"1234"}));
    EXPECT_EQ(target.Value(C::Convert_AdvancedILDCT), 1);
    // DNxHR is no DNxHD: its size change fills no bitrates.
    ResetBatchGlobals();
    Video("DNxHR");
    OfferDNxHDRows();
    target.SelectRow(C::VideoResolution, 1);
    EXPECT_EQ(Rows(C::VideoBitrateManual), QStringList({"1234"}));
}

TEST_F(VideoReactions, DvTakesThePalOrNtscRateAndPixelFormat)
{
    VideoObject &video = Video("DVVIDEO");
    LoadingControls = false;
    target.ReplaceRows(C::VideoResolution, {"720x480 (NTSC)", "720x576 (PAL)"});
    target.SelectRow(C::VideoResolution, 1);
    EXPECT_EQ(Rows(C::VideoFPS), QStringList({"25fps PAL"}));
    EXPECT_EQ(video.fps, "25fps PAL");
    EXPECT_EQ(video.PixelFormat, "YUV420p");
    target.SelectRow(C::VideoResolution, 0);
    EXPECT_EQ(Rows(C::VideoFPS), QStringList({"29.97fps NTSC"})) << "DV's one NTSC rate";
    EXPECT_EQ(video.fps, "29.97fps NTSC");
    EXPECT_EQ(video.PixelFormat, "YUV411p");
    EXPECT_EQ(video.resolution, "720x480 (NTSC)");

    // Any other text changes nothing.
    target.ReplaceRows(C::VideoResolution, {"1920x1080"});
    target.ClearLog();
    SetPALNTSCPreset(target);
    EXPECT_TRUE(target.Log().isEmpty());
}

TEST_F(VideoReactions, EveryOfferedDNxHDRowEncodes)
{
    QV_REQUIRE_FFMPEG();
    const QStringList sizes{"1280x720", "1920x1080", "1440x1080"};
    const QStringList rates{"24000/1001", "24", "25", "30000/1001", "50", "60000/1001"};
    // One run a line, one output a bitrate: the encoder checks the size,
    // rate and bitrate of each output when it opens, and one frame of a
    // plain colour on one thread is all the work it needs (a thread a core
    // costs more than the frame). A bitrate the encoder refuses fails the
    // line's run, which names its output.
    for (const DNxHDBitrateLine &line : DNxHDBitrateLines()) {
        QStringList args{"-f", "lavfi", "-i", "color=s=" + sizes[line.resolutionRow] + ":r=" + rates[line.fpsRow]};
        for (const QString &bitrate : line.bitrates) {
            args << "-map" << "0:v" << "-frames:v" << "1" << "-pix_fmt" << "yuv422p";
            if (line.interlacedDCT)
                args << "-flags" << "+ildct";
            args << "-c:v" << "dnxhd" << "-threads" << "1" << "-b:v" << bitrate + "k" << "-f" << "null" << "-";
        }
        QString output;
        EXPECT_TRUE(MediaFixtures::instance().runFFmpeg(args, &output))
            << sizes[line.resolutionRow] << " at " << rates[line.fpsRow] << ", "
            << line.bitrates.join(", ").toStdString() << "\n" << output.right(600);
    }
}
