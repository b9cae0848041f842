// Edits made in the real windows reach the assembled line and the real
// ffmpeg output; an external audio file added through the window becomes a
// stream of the output; the channel menus of real probed sources; an audio
// file given a codec its extension cannot hold moves to the codec's own.
#include "StreamWindowTestSupport.h"
#include "support/ComboRows.h"

#include "ui/controls/SliderHUD.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using StreamWindowsConversion = StreamWindowTest;

void Choose(QComboBox *box, const QString &text)
{
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text;
    box->setCurrentIndex(row);
}

TEST_F(StreamWindowsConversion, EditsInTheWindowsReachTheOutput)
{
    QV_REQUIRE_TOOLS();
    batchObject *item = Import(MediaFixtures::instance().mp4());
    ASSERT_NE(item, nullptr);
    ChooseContainer(*item, "MP4", ".mp4");
    auto lineNow = [item] {
        item->outputFile.clear();
        EXPECT_TRUE(BuildFFmpegCommandLine(0, QString()));
        const QString l = item->encode_FFmpegCommandLine;
        return l.left(l.indexOf(" -y ")); // the output's name counts up
    };
    const QString untouched = lineNow();

    // Loading changed nothing of what the line is made from.
    LoadVideoSettingsWindow(0);
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    EXPECT_EQ(lineNow(), untouched);

    Choose(video->Convert_VideoCodec, "H264");
    Choose(video->VideoResolution, "160x120 (QQVGA)");
    Choose(video->VideoFPS, "15fps");
    video->VideoMode2->click();
    video->VideoCRF->setValue(30);
    Choose(audio->Convert_AudioCodec, "MP3");
    Choose(audio->Convert_AudioChannels, "Mono");
    Choose(audio->Convert_AudioSampleRate, "22050Hz");
    Choose(audio->Convert_AudioBitrate, "64kbit/s");
    const QString out = Convert(*item);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_TRUE(line.contains("-crf 30")) << line;
    const QString probe = MediaFixtures::instance().probe(out);
    EXPECT_EQ(StreamValue(probe, "video", "width"), "160") << line;
    EXPECT_EQ(StreamValue(probe, "video", "height"), "120");
    EXPECT_EQ(StreamValue(probe, "video", "r_frame_rate"), "15/1");
    EXPECT_EQ(StreamValue(probe, "audio", "codec_name"), "mp3");
    EXPECT_EQ(StreamValue(probe, "audio", "channels"), "1");
    EXPECT_EQ(StreamValue(probe, "audio", "sample_rate"), "22050");

    // Bitrate mode with a typed bitrate.
    video->VideoMode3->click();
    Choose(video->VideoBitRatePreset, "Manual");
    video->VideoBitrateManual->lineEdit()->clear();
    QTest::keyClicks(video->VideoBitrateManual->lineEdit(), "150");
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->bitrateManual, "150");
    const QString second = Convert(*item);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_TRUE(line.contains("150k")) << line;
}

TEST_F(StreamWindowsConversion, AviAndMpegTsChoicesInTheWindowsReachTheOutputWithTheirTags)
{
    QV_REQUIRE_TOOLS();
    batchObject *item = Import(MediaFixtures::instance().mp4());
    ASSERT_NE(item, nullptr);
    ChooseContainer(*item, "AVI", ".avi");
    LoadVideoSettingsWindow(0);
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    EXPECT_GE(video->Convert_VideoCodec->count(), 20);
    EXPECT_EQ(ComboRows(*audio->Convert_AudioCodec).contains(QStringLiteral("PCM_S8")), false);

    // XVID: its 35 sizes and its tag; the AAC stream is not offered beside it.
    Choose(video->Convert_VideoCodec, "XVID");
    EXPECT_EQ(video->VideoResolution->count(), 35);
    Choose(video->VideoResolution, "320x240 (QVGA)");
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AC3");
    Choose(audio->Convert_AudioCodec, "MP3");
    QString out = Convert(*item);
    ASSERT_FALSE(out.isEmpty());
    QString probe = MediaFixtures::instance().probe(out);
    EXPECT_EQ(StreamValue(probe, "video", "codec_name"), "mpeg4") << line;
    EXPECT_EQ(StreamValue(probe, "video", "codec_tag_string"), "XVID") << line;
    EXPECT_EQ(StreamValue(probe, "audio", "codec_name"), "mp3") << line;

    // H.264 after it: no XVID tag is left on the line.
    Choose(video->Convert_VideoCodec, "H264");
    out = Convert(*item);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_FALSE(line.contains("-tag:v")) << line;
    probe = MediaFixtures::instance().probe(out);
    EXPECT_EQ(StreamValue(probe, "video", "codec_name"), "h264") << line;

    // MPEG-TS: stream copy turns the Annex B conversion on; MPEG-4 after it
    // turns it off again, so the H.264 filter never meets an MPEG-4 stream.
    ChooseContainer(*item, "MPEG TS", ".ts");
    LoadVideoSettingsWindow(0);
    Choose(video->Convert_VideoCodec, "PassThru");
    ASSERT_TRUE(item->EncodeGeneralObject[0]->EncodeOption_H264Bitstream);
    out = Convert(*item);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_TRUE(line.contains("h264_mp4toannexb")) << line;
    Choose(video->Convert_VideoCodec, "MPEG4");
    out = Convert(*item);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_FALSE(line.contains("mp4toannexb")) << line;
    probe = MediaFixtures::instance().probe(out);
    EXPECT_EQ(StreamValue(probe, "video", "codec_name"), "mpeg4") << line;
    EXPECT_TRUE(MediaFixtures::ProbeValue(probe, "format", "format_name").contains("mpegts"));
}

TEST_F(StreamWindowsConversion, AnExternalAudioFileBecomesAStreamOfTheOutput)
{
    QV_REQUIRE_TOOLS();
    batchObject *item = Import(MediaFixtures::instance().mp4());
    ASSERT_NE(item, nullptr);
    ChooseContainer(*item, "MKV", ".mkv");
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    AudioObject &a = *item->EncodeAudioStreamsObjects[0];

    // A file without audio is refused and the stream keeps what it had.
    const QString silent = MediaFixtures::instance().newOutputFolder() + "/picture only.mp4";
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-f", "lavfi", "-i", "testsrc2=s=64x48:d=1", "-c:v", "libx264", "-y", silent}));
    audio->ProcessExternalAudioFile(silent);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !audio->Probing(); }, 30000));
    EXPECT_TRUE(a.ExternalFile.isEmpty());
    EXPECT_EQ(dialogs->Count(), 1);

    // The two-track file: its audio streams are listed, the second chosen.
    const QString external = MediaFixtures::instance().mkv();
    dialogs->AnswerNext(external);
    audio->PushButton4->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !audio->Probing(); }, 30000));
    ASSERT_EQ(a.ExternalFile, external);
    EXPECT_EQ(audio->Convert_AudioStream->count(), 2);
    EXPECT_EQ(a.ExternalaudioStreams.count("\r\n"), 2);
    EXPECT_EQ(audio->Convert_AudioExternalFileDisplay->text(), QFileInfo(external).fileName());
    audio->Convert_AudioStream->setCurrentIndex(1);
    EXPECT_EQ(a.streamID, 1);
    EXPECT_EQ(audio->Convert_AudioMapChannelMapping->count(), 7); // the 5.1 track
    Choose(audio->Convert_AudioCodec, "AC3");

    const QString out = Convert(*item);
    ASSERT_FALSE(out.isEmpty());
    const QString probe = MediaFixtures::instance().probe(out);
    EXPECT_EQ(Count(probe, "audio"), 1) << line;
    EXPECT_EQ(StreamValue(probe, "audio", "channels"), "6") << line; // from the external 5.1 track
    EXPECT_EQ(StreamValue(probe, "audio", "codec_name"), "ac3");

    // Loading the stream again rebuilds its rows from the stored probe.
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    EXPECT_EQ(audio->Convert_AudioStream->count(), 2);
    EXPECT_EQ(audio->Convert_AudioStream->currentIndex(), 1);
    // "C" goes back to the source's own stream.
    audio->PushButton7->click();
    EXPECT_TRUE(a.ExternalFile.isEmpty());
    EXPECT_EQ(audio->Convert_AudioStream->count(), 1);
    EXPECT_EQ(a.streamID, 0);
}

TEST_F(StreamWindowsConversion, ChannelMenusOfRealSources)
{
    QV_REQUIRE_TOOLS();
    const struct {
        const char *name;
        QStringList args;
        int rows;
        const char *layout;
    } sources[] = {
        {"mono.wav", {"-f", "lavfi", "-i", "sine=d=0.3", "-ac", "1"}, 2, "Mono"},
        {"stereo.wav", {"-f", "lavfi", "-i", "sine=d=0.3", "-ac", "2"}, 3, "Stereo"},
        {"surround.wav", {"-f", "lavfi", "-i", "sine=d=0.3", "-af", "pan=5.1|c0=c0"}, 7, "5.1"},
        {"seven.wav", {"-f", "lavfi", "-i", "sine=d=0.3", "-af", "pan=7.1|c0=c0"}, 9, "7.1"},
        {"sixteen.wav", {"-f", "lavfi", "-i", "sine=d=0.3", "-af", "pan=hexadecagonal|c0=c0"}, 17, "hexadecagonal"},
    };
    for (const auto &s : sources) {
        SCOPED_TRACE(s.name);
        ResetBatchGlobals();
        const QString file = MediaFixtures::instance().newOutputFolder() + u'/' + QLatin1String(s.name);
        ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(s.args + QStringList{"-c:a", "pcm_s16le", "-y", file}));
        batchObject *item = Import(file);
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->EncodeAudioStreamsObjects.isEmpty());
        ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
        EXPECT_EQ(audio->Convert_AudioMapChannelMapping->count(), s.rows) << item->AudioStreams;
        EXPECT_EQ(audio->Convert_AudioMapChannelMapping->currentIndex(), 0);
        EXPECT_EQ(item->AudioChannels, QLatin1String(s.layout));
    }
}


// An audio file in ".m4a" (no picture) given E-AC-3 in the audio window:
// the output moves to ".eac3", which ffmpeg writes (".m4a" cannot hold it).
TEST_F(StreamWindowsConversion, AnAudioFileMovesToTheExtensionOfItsNewCodec)
{
    QV_REQUIRE_TOOLS();
    batchObject *item = Import(MediaFixtures::instance().wav());
    ASSERT_NE(item, nullptr);
    ChooseContainer(*item, "MOV", ".m4a");
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    Choose(audio->Convert_AudioCodec, "EAC3");
    EXPECT_EQ(item->EncodeFileExtension, ".eac3");
    const QString out = Convert(*item);
    ASSERT_TRUE(out.endsWith(".eac3")) << out;
    EXPECT_EQ(StreamValue(MediaFixtures::instance().probe(out), "audio", "codec_name"), "eac3") << line;
}

// MXF codes ProRes and JPEG 2000 without a bitrate: after DNxHD's rates the
// window's box is empty and off, and stays so when a rate is chosen.
TEST_F(StreamWindowsConversion, MxfCodecsWithoutABitrateLeaveTheBoxEmpty)
{
    QV_REQUIRE_TOOLS();
    batchObject *item = Import(MediaFixtures::instance().mp4());
    ASSERT_NE(item, nullptr);
    ChooseContainer(*item, "MXF", ".mxf");
    LoadVideoSettingsWindow(0);
    Choose(video->Convert_VideoCodec, "DNxHD");
    ASSERT_FALSE(video->VideoBitrateManual->currentText().isEmpty());
    for (const char *codec : {"JPEG2000", "PRORES"}) {
        SCOPED_TRACE(codec);
        Choose(video->Convert_VideoCodec, "DNxHD");
        Choose(video->Convert_VideoCodec, codec);
        EXPECT_EQ(video->VideoBitrateManual->currentText(), "");
        EXPECT_FALSE(video->VideoBitrateManual->isEnabled());
        EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->bitrateManual, "");
        video->VideoFPS->setCurrentIndex(2);
        EXPECT_EQ(video->VideoBitrateManual->currentText(), "");
    }
}

} // namespace
