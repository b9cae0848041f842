// Reading ffmpeg's probe report into the probe summary.
#include "import/ParseProbeReport.h"
#include "support/MediaFixtures.h"
#include "PrintQString.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Joins sample report lines in varying order and number, runs them through ParseProbeReport and
// compares fields of the returned ProbeSummary with the expected text. Comparisons are mostly
// exact, down to leading spaces and letter case, so a change in how the parser trims or rewrites a
// value shows up here. One test feeds ShortenCodecText directly, and the last one parses the
// output of a real ffmpeg run, which ties the handwritten samples to what the tool prints. The
// handwritten cases share nothing but constants, so they can run in any order.
const QString kDuration = QStringLiteral("  Duration: 00:01:23.45, start: 0.000000, bitrate: 1234 kb/s\r\n");
// The pixel format has commas inside its brackets, so splitting the line at every comma would cut
// it apart. The indentation and the CR LF matter too: tests compare the stored VideoStreams with
// this whole text.
const QString kVideo = QStringLiteral(
    "  Stream #0:0[0x1](und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(tv, bt709, progressive), "
    "1920x1080 [SAR 1:1 DAR 16:9], 5000 kb/s, 29.97 fps, 29.97 tbr, 30k tbn (default)\r\n");
const QString kAudio = QStringLiteral(
    "  Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 128 kb/s (default)\r\n");
// Keeps text after the last stream line, because the scan reads complete lines and stops when too
// little follows a line end.
const QString kTail = QStringLiteral("At least one output file must be specified\r\n");

// The size is fixed at 2048 bytes, which the summary shows as 2048 / 1024 = "2.00 KB".
ProbeSummary Parse(const QString &text, bool extended = false)
{
    return ParseProbeReport(text, 2048, extended);
}

} // namespace

// Pins the differing clean-up of each value. The avc1 tag goes while mp4a stays without its hex
// number, the pixel format keeps its leading space, and "Hz" becomes "HZ". The bitrate is the last
// part of the audio line, so "(default)" stays attached to it. The video line is stored with its
// indentation, the audio line trimmed and closed with kEntryEnd.
TEST(ParseProbeReport, VideoAndAudioLinesOfTheReport)
{
    const ProbeSummary s = Parse(kDuration + kVideo + kAudio + kTail);
    EXPECT_TRUE(s.isMedia());
    EXPECT_EQ(s.Filesize, QStringLiteral("2.00 KB"));
    EXPECT_EQ(s.PlayTime, QStringLiteral("00:01:23.45"));
    EXPECT_EQ(s.TotalBitRate.trimmed(), QStringLiteral("1234 kb/s"));
    EXPECT_EQ(s.FirstVideoStreamID, QStringLiteral("0:0[0x1](und)"));
    EXPECT_EQ(s.VideoCodec, QStringLiteral("h264 (High)"));
    EXPECT_EQ(s.VideoPixelFormat, QStringLiteral(" yuv420p"));
    EXPECT_EQ(s.VideoResolution, QStringLiteral("1920x1080"));
    EXPECT_EQ(s.VideoSARDAR, QStringLiteral("SAR 1:1 DAR 16:9"));
    EXPECT_EQ(s.VideoBitrate, QStringLiteral("5000 kb/s"));
    EXPECT_EQ(s.VideoFPS, QStringLiteral("29.97 fps"));
    EXPECT_EQ(s.VideoStreams, kVideo);
    EXPECT_EQ(s.AudioCodec, QStringLiteral("aac (LC) (mp4a)"));
    EXPECT_EQ(s.AudioSampleRate, QStringLiteral("48000 HZ"));
    EXPECT_EQ(s.AudioChannels, QStringLiteral("stereo"));
    EXPECT_EQ(s.AudioBitrate, QStringLiteral("128 kb/s (default)"));
    EXPECT_EQ(s.AudioStreams, kAudio.trimmed() + kEntryEnd);
    EXPECT_EQ(s.ChaptersStreams, QStringLiteral("No Chapters"));
    EXPECT_EQ(s.SubtitlesStreamsLanguages, QStringLiteral("N/A"));
}

// With the extended flag the codec tag and the bracketed colour text survive. The resolution must
// still be found behind the extra commas in "(tv, bt709, progressive)".
TEST(ParseProbeReport, ExtendedInfoKeepsTagAndColourDescription)
{
    const ProbeSummary s = Parse(kDuration + kVideo + kTail, true);
    EXPECT_EQ(s.VideoCodec, QStringLiteral("h264 (High) (avc1 / 0x31637661)"));
    EXPECT_EQ(s.VideoPixelFormat, QStringLiteral(" yuv420p(tv, bt709, progressive)"));
    EXPECT_EQ(s.VideoResolution, QStringLiteral("1920x1080"));
}

// The tag in the last brackets is dropped or reduced to its name, depending on the tag: hvc1,
// avc1, dvh1 and the numeric forms vanish, while hev1, Y800 and mp4a stay without the hex number.
// Text without a tag, such as "flac", comes back unchanged.
TEST(ShortenCodecText, Table)
{
    const struct {
        const char *in;
        bool video;
        const char *out;
    } cases[] = {
        {"hevc (Main 10) (hvc1 / 0x31637668)", true, "hevc (Main 10)"},
        {"hevc (Main) (hev1 / 0x31766568)", true, "hevc (Main) (hev1)"},
        {"h264 (High) ([27][0][0][0] / 0x001B)", true, "h264 (High)"},
        {"rawvideo (Y800 / 0x30303859)", true, "rawvideo (Y800)"},
        {"h264 (High) (avc1 / 0x31637661)", true, "h264 (High)"},
        {"hevc (Main 10) (dvh1 / 0x31687664)", true, "hevc (Main 10)"},
        {"pcm_s16le ([1][0][0][0] / 0x0001)", false, "pcm_s16le"},
        {"aac (LC) (mp4a / 0x6134706D)", false, "aac (LC) (mp4a)"},
        {"flac", false, "flac"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortenCodecText(QString::fromLatin1(c.in), c.video), QString::fromLatin1(c.out)) << c.in;
}

// Each audio value is filled on its own. The flac line has no bitrate, so 192 kb/s comes from the
// second stream, while codec, rate and channels stay those of the first. The summary can therefore
// mix values of two streams.
TEST(ParseProbeReport, AudioValuesComeFromTheFirstLineThatGivesThem)
{
    const QString report = kDuration
                           + QStringLiteral("  Stream #0:0: Audio: flac, 44100 Hz, stereo, s16\r\n"
                                            "  Stream #0:1: Audio: aac (LC), 48000 Hz, 5.1, fltp, 192 kb/s\r\n")
                           + kTail;
    const ProbeSummary s = Parse(report);
    EXPECT_EQ(s.AudioCodec, QStringLiteral("flac"));
    EXPECT_EQ(s.AudioSampleRate, QStringLiteral("44100 HZ"));
    EXPECT_EQ(s.AudioChannels, QStringLiteral("stereo"));
    EXPECT_EQ(s.AudioBitrate, QStringLiteral("192 kb/s"));
    EXPECT_EQ(s.AudioStreams.count(kEntryEnd), 2);
    EXPECT_FALSE(s.hasVideo);
    EXPECT_TRUE(s.VideoCodec.isEmpty());
}

// A later video line, here a cover picture, is still appended to VideoStreams but must not
// overwrite the values already taken: the resolution stays 1920x1080, not 600x600.
TEST(ParseProbeReport, OnlyTheFirstVideoStreamIsDescribed)
{
    const QString second = QStringLiteral("  Stream #0:2: Video: mjpeg (Baseline), yuvj420p(pc), 600x600, 90k tbr (attached pic)\r\n");
    const ProbeSummary s = Parse(kDuration + kVideo + second + kTail);
    EXPECT_EQ(s.VideoStreams, kVideo + second);
    EXPECT_EQ(s.VideoResolution, QStringLiteral("1920x1080"));
    EXPECT_EQ(s.FirstVideoStreamID, QStringLiteral("0:0[0x1](und)"));
}

// The order of the lines matters here. The creation time before the duration is kept and the
// stream's own 1999 value does not replace it. The display matrix follows the rotate line and its
// text wins over " 90". A subtitle without a language counts as "(und)", and a data stream is
// stored as its identifier alone.
TEST(ParseProbeReport, SubtitleDataAttachmentChapterAndRotationLines)
{
    const QString report =
        QStringLiteral("    creation_time   : 2020-01-02T03:04:05.000000Z\r\n") + kDuration
        + QStringLiteral("    Chapter #0:0: start 0.000000, end 60.000000\r\n"
                         "    Chapter #0:1: start 60.000000, end 83.450000\r\n")
        + kVideo
        + QStringLiteral("      creation_time   : 1999-01-01T00:00:00.000000Z\r\n"
                         "      rotate          : 90\r\n"
                         "      displaymatrix: rotation of -90.00 degrees\r\n"
                         "  Stream #0:2(eng): Subtitle: subrip\r\n"
                         "  Stream #0:3(fre): Subtitle: ass\r\n"
                         "  Stream #0:4: Subtitle: dvd_subtitle\r\n"
                         "  Stream #0:5[0x4](eng):  Data: bin_data (text / 0x74786574)\r\n"
                         "  Stream #0:6: Attachment: ttf\r\n")
        + kTail;
    const ProbeSummary s = Parse(report);
    EXPECT_EQ(s.OriginalCreationDate, QStringLiteral("2020-01-02T03:04:05.000000Z"));
    EXPECT_EQ(s.ChaptersStreams, QStringLiteral("Chapter #0:0: start 0.000000, end 60.000000\r\n"
                                                "Chapter #0:1: start 60.000000, end 83.450000\r\n"));
    EXPECT_EQ(s.VideoRotateMetadata, QStringLiteral(" rotation of -90.00 degrees"));
    EXPECT_EQ(s.SubtitlesStreamsLanguages, QStringLiteral("(eng) (fre) (und)"));
    EXPECT_EQ(s.SubtitlesStreams.count(kEntryEnd), 3);
    EXPECT_EQ(s.DataStreams, QStringLiteral("0:5[0x4](eng)") + kEntryEnd);
    EXPECT_FALSE(s.AudioStreams.contains(QStringLiteral("Attachment")));
    EXPECT_FALSE(s.VideoStreams.contains(QStringLiteral("Attachment")));
}

// The value is the text after the colon, so the leading space stays.
TEST(ParseProbeReport, RotateLineWithoutDisplayMatrix)
{
    const ProbeSummary s = Parse(kVideo + QStringLiteral("      rotate          : 90\r\n") + kTail);
    EXPECT_EQ(s.VideoRotateMetadata, QStringLiteral(" 90"));
}

// Audio or video makes a report a media file; subtitle and data streams do not. A duration line is
// not needed, as the last two cases show.
TEST(ParseProbeReport, NotAMediaFile)
{
    EXPECT_FALSE(Parse(QStringLiteral("  Stream #0:0: Subtitle: subrip\r\n  Stream #0:1: Data: none\r\n") + kTail).isMedia());
    EXPECT_FALSE(Parse(QStringLiteral("x.bin: Invalid data found when processing input\r\n")).isMedia());
    EXPECT_FALSE(Parse(QString()).isMedia());
    EXPECT_TRUE(Parse(kAudio + kTail).isMedia());
    EXPECT_TRUE(Parse(kVideo + kTail).isMedia());
}

TEST(ParseProbeReport, DurationWithoutBitrate)
{
    const ProbeSummary s = Parse(QStringLiteral("  Duration: N/A, start: 0.000000, bitrate: N/A\r\n") + kVideo + kTail);
    EXPECT_EQ(s.PlayTime, QStringLiteral("N/A"));
    EXPECT_EQ(s.TotalBitRate, QString()); // ffmpeg names no bitrate: none is stored
}

TEST(ParseProbeReport, ScanReadsCompleteLinesOnly)
{
    // The stream line is the last text and has no line end: it is not read.
    EXPECT_FALSE(Parse(kDuration + kVideo.trimmed()).isMedia());
    // Three characters or fewer after a line end end the scan.
    EXPECT_FALSE(Parse(kDuration + QStringLiteral("abc")).isMedia());
    // LF and CR line ends read like CR LF.
    QString lf = kDuration + kVideo + kTail;
    // No CR is left in the input, so the CR LF expected in VideoStreams below has to come from the
    // parser.
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const ProbeSummary s = Parse(lf);
    EXPECT_TRUE(s.hasVideo);
    EXPECT_EQ(s.VideoStreams, kVideo); // stored with the item's entry end
}

TEST(ParseProbeReport, RealReportOfTheMkvFixture)
{
    QV_REQUIRE_FFMPEG();
    const QString file = MediaFixtures::instance().mkv();
    ASSERT_FALSE(file.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    QProcess p;
    // ffmpeg writes its report to standard error, so both channels are merged before reading.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Without an output file ffmpeg prints the report and then exits with an error, so the test
    // waits for the end but does not check the exit code.
    p.start(MediaFixtures::ffmpeg(), {QStringLiteral("-hide_banner"), QStringLiteral("-i"), file});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString report = QString::fromUtf8(p.readAll());
    const ProbeSummary s = ParseProbeReport(report, quint64(QFileInfo(file).size()), false);
    EXPECT_TRUE(s.hasVideo);
    EXPECT_EQ(s.VideoCodec, QStringLiteral("h264 (Constrained Baseline)"));
    EXPECT_EQ(s.VideoResolution, QStringLiteral("320x240"));
    EXPECT_EQ(s.VideoFPS, QStringLiteral("25 fps"));
    // Just the whole seconds are compared, leaving the fraction of the encoded length open.
    EXPECT_TRUE(s.PlayTime.startsWith(QStringLiteral("00:00:02."))) << s.PlayTime.toStdString();
    EXPECT_EQ(s.AudioStreams.count(kEntryEnd), 2);
    EXPECT_EQ(s.AudioChannels, QStringLiteral("stereo"));
    EXPECT_EQ(s.AudioSampleRate, QStringLiteral("48000 HZ"));
    EXPECT_EQ(s.ChaptersStreams.count(kEntryEnd), 3);
    EXPECT_EQ(s.SubtitlesStreamsLanguages, QStringLiteral("(eng)"));
    EXPECT_TRUE(s.FirstVideoStreamID.startsWith(QStringLiteral("0:0")));
}
