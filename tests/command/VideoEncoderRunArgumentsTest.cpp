// Every software video encoder of Debian's ffmpeg, through the lines our
// builders assemble, run by the real ffmpeg on a one-second piece of the
// generated clip and checked with ffprobe.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/BuildFFmpegCommandLine.h"
#include "model/TextRules.h"

#include <functional>

namespace {

// The groups of these builders joined as the assembler joins them: input
// options, trim start, the source, extra inputs, maps, the groups, the trim
// length. The line names neither the executable nor the output.
QString AssembleOwnGroups(AssemblyContext &ctx, int row, const QString &source)
{
    // The builders below are handed only ctx, so the row has to be placed in it before the first
    // of them runs.
    AtRow(ctx, row);
    // The codec group is kept in ctx.VideoFilterString and joined in only at the end, after the
    // maps, although it is built first.
    ctx.VideoFilterString = BuildVideoCodecArguments(ctx);
    // Not const, because the maps are dropped again below when ctx reports that all streams are
    // mapped already.
    QString maps = BuildStreamMapArguments(ctx);
    const QString general = BuildGeneralArguments(ctx);
    const QString metadata = BuildMetadataArguments(ctx);
    const QString container = BuildContainerArguments(ctx);
    // Appended, not assigned, so extra inputs already noted in ctx survive. The text goes in after
    // the source's -i, which keeps the source as ffmpeg's input 0 and gives the added files the
    // later indexes.
    ctx.ExtraInputArgs += BuildChapterArguments(ctx);
    // No return value is used here: the trim texts are read from ctx in the return expression.
    // This call must therefore come before that expression is built.
    BuildTrimArguments(ctx);
    // Tested only after the builders have run, since they share ctx. Each -map adds output
    // streams, so single maps beside a map of everything would write streams twice.
    if (ctx.AllStreamsMapped)
        maps.clear();
    // ffmpeg applies an option to the next file named on the line, so order carries meaning. Input
    // options and the trim start must stand before -i to act on the source, while everything after
    // the inputs, the trim length included, acts on the output that the caller appends.
    return ctx.InputOptionsString + ctx.TrimStartArgument + QStringLiteral(" -i ") + QuotePath(source)
           + ctx.ExtraInputArgs + maps + ctx.VideoFilterString + general + metadata + container
           + ctx.TrimDurationArgument;
}

// One row of the encoder table: what to set on a fresh item and what ffprobe must then report.
// Rows are filled by position, so a new field has to go at the end with a default, or every row
// must be changed.
struct EncoderCase {
    const char *codec;     // the codec choice as the settings store it
    const char *container; // EncodeContainer
    const char *extension;
    // Runs after the test has set size and rate to "Original", so a row states only what differs.
    // It also gets the item, because the choice between several encoders of one codec is stored
    // there and not on the video stream.
    std::function<void(batchObject &, VideoObject &)> settings;
    // ffprobe names the codec and not the encoder, so XVID rows expect mpeg4. An empty text means
    // the output is not probed at all, and only the reading of the options is checked.
    const char *probedCodec; // codec_name that ffprobe reports
    // The size really written, which can differ from the one asked for: the HAP row asks for
    // 318x238 and expects 320x240.
    const char *size;        // width x height of the output
    const char *rate;        // r_frame_rate of the output; "" not checked
    // Compared loosely, from 0.3 to 2 times this value. A row that sets a bitrate may still leave
    // this at 0 when the result is not to be measured.
    double bitrateKbps;      // the bitrate asked for; 0: not checked
    // Output options placed just before the output path. A row that leaves this out encodes one
    // second; the libaom row replaces it with five frames, which is 0.2 seconds at 25 fps.
    QStringList limit = {QStringLiteral("-t"), QStringLiteral("1")};
};

// Selects the bitrate mode with a typed-in value: mode 3 together with preset 0 makes
// bitrateManual count. Preset 1, used further down, takes the rate from the source instead.
void Bitrate(VideoObject &v, const char *kbps)
{
    v.videomode = 3;
    v.bitratePreset = 0;
    v.bitrateManual = QString::fromUtf8(kbps);
}

// The two sides are stored as text, and a row may give only one of them. The other is then
// expected to follow the 4:3 shape of the 320x240 source.
void Size(VideoObject &v, const char *w, const char *h)
{
    v.resolution = QStringLiteral("Custom");
    v.resolutionX = QString::fromUtf8(w);
    v.resolutionY = QString::fromUtf8(h);
}

// Selects the quality mode, in which CRF holds the value. The scale belongs to the encoder: the
// rows use 23 for H264 but 4 for MPEG4. Calling Bitrate afterwards would replace the mode.
void Quality(VideoObject &v, int crf)
{
    v.videomode = 2;
    v.CRF = crf;
}

// The table is a static inside the function, so it is built once, on the first call, and not
// during program start. The reference stays valid for the rest of the run.
const std::vector<EncoderCase> &Cases()
{
    static const std::vector<EncoderCase> cases = {
        {"H264", "MP4", ".mp4",
         [](batchObject &, VideoObject &v) {
             Bitrate(v, "300");
             v.fps = QStringLiteral("Original");
             v.resolution = QStringLiteral("Original");
             v.PixelFormat = QStringLiteral("YUV420p");
         },
         "h264", "320x240", "25/1", 300},
        {"H264", "MP4", ".mp4",
         [](batchObject &, VideoObject &v) {
             Quality(v, 23);
             // Only the width is given, so the height follows from the source: 256 * 240 / 320 =
             // 192.
             Size(v, "256", "");
             // The NTSC names stand for exact fractions. The output must report 30000/1001, not a
             // rounded 29.97.
             v.fps = QStringLiteral("29.97fps NTSC");
             v.aspectratio = 0;
         },
         "h264", "256x192", "30000/1001", 0},
        {"H264", "MKV", ".mkv",
         [](batchObject &, VideoObject &v) {
             // Constant bitrate is switched on here without the manual bitrate mode and without a
             // target, so the row has no rate to check.
             v.videomode = 1;
             v.CBRMode = true;
             // Only the height is given, so the width follows: 120 * 320 / 240 = 160.
             Size(v, "", "120");
             v.fps = QStringLiteral("23.976fps NTSC");
         },
         "h264", "160x120", "24000/1001", 0},
        {"H264RGB", "MKV", ".mkv", [](batchObject &, VideoObject &v) { Quality(v, 20); },
         "h264", "320x240", "25/1", 0},
        {"H265", "MKV", ".mkv",
         [](batchObject &, VideoObject &v) {
             Quality(v, 28);
             v.fps = QStringLiteral("25fps PAL");
         },
         "hevc", "320x240", "25/1", 0},
        {"H265", "MP4", ".mp4",
         [](batchObject &, VideoObject &v) {
             Bitrate(v, "250");
             // Constant bitrate together with a target: 250 kbit/s is accepted when the measured
             // rate lies between 75 and 500.
             v.CBRMode = true;
         },
         "hevc", "320x240", "25/1", 250},
        {"VP8", "WEBM", ".webm",
         [](batchObject &, VideoObject &v) {
             Quality(v, 10);
             // Set directly and not through Bitrate, which would switch videomode to 3 and undo
             // the quality mode chosen just above.
             v.bitrateManual = QStringLiteral("400");
         },
         "vp8", "320x240", "25/1", 0},
        {"VP8", "WEBM", ".webm", [](batchObject &, VideoObject &v) { Bitrate(v, "300"); }, "vp8",
         "320x240", "25/1", 300},
        {"VP9", "WEBM", ".webm", [](batchObject &, VideoObject &v) { Quality(v, 35); }, "vp9",
         "320x240", "25/1", 0},
        {"VP9", "MKV", ".mkv", [](batchObject &, VideoObject &v) { Bitrate(v, "300"); }, "vp9",
         "320x240", "25/1", 300},
        // libaom is slow: a small frame and a few frames suffice to prove the line.
        {"AV1", "MKV", ".mkv",
         [](batchObject &item, VideoObject &v) {
             // Picks libaom. The AV1 rows below leave this field alone and so run with whatever
             // encoder a new item starts with.
             item.EncodeAdvancedObject[0]->EncodeOption_AV1Encoder = 0;
             Quality(v, 40);
             Size(v, "128", "96");
         },
         "av1", "128x96", "25/1", 0, {QStringLiteral("-frames:v"), QStringLiteral("5")}},
        {"AV1", "MKV", ".mkv", [](batchObject &, VideoObject &v) { Bitrate(v, "300"); }, "av1",
         "320x240", "25/1", 300},
        {"AV1", "MP4", ".mp4", [](batchObject &, VideoObject &v) { Quality(v, 35); }, "av1",
         "320x240", "25/1", 0},
        {"MPEG4", "AVI", ".avi",
         [](batchObject &, VideoObject &v) {
             v.videomode = 1;
             // Mode 1 goes with videoquality, a different field from the CRF that mode 2 uses.
             v.videoquality = 5;
         },
         "mpeg4", "320x240", "25/1", 0},
        {"MPEG4", "MP4", ".mp4",
         [](batchObject &, VideoObject &v) {
             // The generated picture needs about 1 Mbit/s at mpeg4's coarsest
             // quantizer, so a lower target could not be reached.
             Bitrate(v, "1000");
             v.fps = QStringLiteral("Original");
         },
         "mpeg4", "320x240", "25/1", 1000},
        {"MPEG4", "MKV", ".mkv", [](batchObject &, VideoObject &v) { Quality(v, 4); }, "mpeg4",
         "320x240", "25/1", 0},
        {"XVID", "AVI", ".avi", [](batchObject &, VideoObject &v) { Bitrate(v, "400"); }, "mpeg4",
         "320x240", "25/1", 400},
        {"MPEG2VIDEO", "VOB", ".vob",
         [](batchObject &, VideoObject &v) {
             Bitrate(v, "9128"); // capped to 7500
             v.bitratePreset = 0;
         },
         "mpeg2video", "320x240", "25/1", 0},
        {"MPEG2VIDEO", "MPEG PS", ".mpg", [](batchObject &, VideoObject &v) { Quality(v, 5); },
         "mpeg2video", "320x240", "25/1", 0},
        {"MPEG1VIDEO", "MPEG", ".mpg", [](batchObject &, VideoObject &v) { Bitrate(v, "800"); },
         "mpeg1video", "320x240", "25/1", 0},
        {"PRORES", "MOV", ".mov",
         [](batchObject &, VideoObject &v) {
             Bitrate(v, "40000"); // ProRes takes no bitrate
         },
         "prores", "320x240", "25/1", 0},
        {"PRORES", "MOV", ".mov",
         [](batchObject &item, VideoObject &) {
             // This row and the next pick the other ProRes encoders by number. All three report
             // the codec name prores, so the probe shows that each line encodes, not which encoder
             // ran.
             item.EncodeAdvancedObject[0]->EncodeOption_ProresEncoder = 1;
         },
         "prores", "320x240", "25/1", 0},
        {"PRORES", "MOV", ".mov",
         [](batchObject &item, VideoObject &) {
             item.EncodeAdvancedObject[0]->EncodeOption_ProresEncoder = 2;
         },
         "prores", "320x240", "25/1", 0},
        {"DNxHD", "MOV", ".mov",
         [](batchObject &, VideoObject &v) {
             // DNxHD accepts only fixed combinations of frame size, rate, bitrate and pixel
             // format, and 36 Mbit/s for 1920x1080 at 25 fps in 8-bit 4:2:2 is one of them.
             // Changing one of these four settings alone can make the encoder refuse to start.
             Bitrate(v, "36000");
             Size(v, "1920", "1080");
             v.fps = QStringLiteral("25fps PAL");
             v.PixelFormat = QStringLiteral("YUV422p");
         },
         "dnxhd", "1920x1080", "25/1", 0},
        {"FFV1", "MKV", ".mkv", [](batchObject &, VideoObject &) {}, "ffv1", "320x240", "25/1", 0},
        {"MJPEG", "AVI", ".avi", [](batchObject &, VideoObject &v) { v.videomode = 1; }, "mjpeg",
         "320x240", "25/1", 0},
        {"GIF", "GIF", ".gif",
         [](batchObject &, VideoObject &v) {
             Bitrate(v, "500"); // GIF takes no rate control
             Size(v, "160", "");
             // A plain number works as well as the named presets. GIF stores frame delays in
             // hundredths of a second, so 10 fps is exactly 10 units and comes back as 10/1.
             v.fps = QStringLiteral("10");
         },
         "gif", "160x120", "10/1", 0},
        {"APNG", "APNG", ".apng", [](batchObject &, VideoObject &v) { Size(v, "160", "120"); },
         "apng", "160x120", "25/1", 0},
        {"PNG", "MOV", ".mov", [](batchObject &, VideoObject &v) { v.PixelFormat = QStringLiteral("RGB24"); },
         "png", "320x240", "25/1", 0},
        {"WEBP", "WEBP", ".webp", [](batchObject &, VideoObject &v) { Size(v, "160", "120"); },
         "webp", "", "", 0}, // ffprobe reads no size from an animated WebP
        {"THEORA", "OGG", ".ogv", [](batchObject &, VideoObject &v) { v.videomode = 1; v.videoquality = 7; },
         "theora", "320x240", "25/1", 0},
        {"THEORA", "OGG", ".ogv", [](batchObject &, VideoObject &v) { Bitrate(v, "400"); },
         "theora", "320x240", "25/1", 400},
        {"JPEG2000", "MXF", ".mxf", [](batchObject &, VideoObject &) {}, "jpeg2000", "320x240",
         "25/1", 0},
        {"JPEG-LS", "AVI", ".avi", [](batchObject &, VideoObject &) {}, "jpegls", "320x240", "25/1", 0},
        {"QUICKTIME RLE", "MOV", ".mov", [](batchObject &, VideoObject &) {}, "qtrle", "320x240",
         "25/1", 0},
        {"HAP", "MOV", ".mov", [](batchObject &, VideoObject &v) { Size(v, "318", "238"); }, "hap",
         "320x240", "25/1", 0},
        {"CINEFORM HD", "MOV", ".mov", [](batchObject &, VideoObject &) {}, "cfhd", "320x240",
         "25/1", 0},
        {"DNxHR", "MOV", ".mov",
         [](batchObject &, VideoObject &v) {
             Size(v, "1920", "1080");
             v.fps = QStringLiteral("25");
             v.PixelFormat = QStringLiteral("YUV422p");
             Bitrate(v, "36000"); // DNxHR takes no -b:v: the profile decides
         },
         "", "", "", 0},
        {"DVVIDEO", "DV", ".dv",
         [](batchObject &, VideoObject &v) {
             // DV knows only a few fixed picture formats. 720x576 at 25 fps in 4:2:0 is the PAL
             // one, so size, rate and pixel format must be changed together.
             Size(v, "720", "576");
             v.fps = QStringLiteral("25");
             v.PixelFormat = QStringLiteral("YUV420p");
         },
         "dvvideo", "720x576", "25/1", 0},
        {"SORENSON", "FLV", ".flv", [](batchObject &, VideoObject &v) { Bitrate(v, "400"); }, "flv1",
         "320x240", "25/1", 0},
        {"SCREEN VIDEO", "FLV", ".flv", [](batchObject &, VideoObject &) {}, "flashsv", "320x240",
         "25/1", 0},
        {"SCREEN VIDEO 2", "FLV", ".flv", [](batchObject &, VideoObject &) {}, "flashsv2", "320x240",
         "25/1", 0},
        {"HUFFYUV", "AVI", ".avi", [](batchObject &, VideoObject &v) { v.PixelFormat = QStringLiteral("YUV422p"); },
         "huffyuv", "320x240", "25/1", 0},
        {"UTVIDEO", "MKV", ".mkv", [](batchObject &, VideoObject &) {}, "utvideo", "320x240", "25/1", 0},
        {"MSMPEG4", "AVI", ".avi", [](batchObject &, VideoObject &v) { Bitrate(v, "400"); },
         "msmpeg4v3", "320x240", "25/1", 0},
        {"WMV2", "ASF", ".wmv", [](batchObject &, VideoObject &v) { Bitrate(v, "400"); }, "wmv2",
         "320x240", "25/1", 0},
    };
    return cases;
}

// Fixture that supplies an item describing the generated clip and holds the global Xvid flag at
// true while a test runs. The old value is put back afterwards, so the tests do not affect others
// in the same process.
class VideoEncoderRun : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        // Read before the next line overwrites it, since TearDown has no other way to know the old
        // value.
        savedXvid = FFmpegHasXvid.load();
        FFmpegHasXvid = true; // Debian's build has it
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: first the flag, then the base fixture.
        FFmpegHasXvid = savedXvid;
        ArgumentsTest::TearDown();
    }
    // Fills in by hand the stream texts and figures that describe the source. They have to agree
    // with the real clip, because the builders see these fields while ffmpeg reads the file. The
    // caller gets a reference and adds container, streams and options to it.
    batchObject &Source(const QString &path)
    {
        batchObject &item = NewItem();
        item.sourcePath = path;
        item.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High) (avc1 / "
                                           "0x31637661), yuv420p, 320x240 [SAR 1:1 DAR 4:3], 25 fps");
        item.AudioStreams = QStringLiteral("Stream #0:1[0x2](und): Audio: aac (LC), 48000 Hz, stereo");
        item.VideoResolution = QStringLiteral("320x240");
        item.VideoFPS = QStringLiteral("25 fps");
        item.VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
        item.VideoCodec = QStringLiteral("h264");
        item.PlayTime = QStringLiteral("00:00:02.00");
        item.AudioBitrate = QStringLiteral("96 kb/s");
        // Total and audio rate together give the video rate for the "same as source" preset: 400 -
        // 96 = 304 kbit/s.
        item.TotalBitRate = QStringLiteral("400 kb/s");
        return item;
    }
    bool savedXvid = false;
};

} // namespace

// Takes each row through the same path: fresh item, defaults, the row's settings, line, ffmpeg,
// ffprobe. A failed ASSERT ends the whole test, so later rows are then not run, while a failed
// EXPECT lets the loop go on.
TEST_F(VideoEncoderRun, EverySoftwareEncoder)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().mp4();
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    // One folder serves all rows, which is why the output files are numbered below: many rows
    // share an extension.
    const QString folder = MediaFixtures::instance().newOutputFolder();
    int n = 0;
    for (const EncoderCase &c : Cases()) {
        // Each row starts from an empty list, so nothing set for one encoder can reach the next.
        BatchItems.clear();
        batchObject &item = Source(source);
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.EncodeFileExtension = QString::fromUtf8(c.extension);
        VideoObject &v = AddVideo(item, QString::fromUtf8(c.codec));
        // These defaults must come before c.settings, which overrides them where a row wants
        // another size or rate.
        v.resolution = QStringLiteral("Original");
        v.fps = QStringLiteral("Original");
        c.settings(item, v);

        // A new context for each row: AssembleOwnGroups appends to ExtraInputArgs, so a reused one
        // would carry over inputs from the row before.
        AssemblyContext ctx;
        const QString line = AssembleOwnGroups(ctx, Row(), source);
        const QString out = folder + QStringLiteral("/out%1").arg(++n) + item.EncodeFileExtension;
        // Adds codec, container and the full line to any failure reported until the end of this
        // pass of the loop.
        SCOPED_TRACE((QString::fromUtf8(c.codec) + u' ' + item.EncodeContainer + QStringLiteral(": ")
                      + line)
                         .toStdString());
        // The line names no output, so the limit and the path are handed over separately. The path
        // must be last, because ffmpeg applies output options only to a file named after them.
        const FFmpegRun run = RunFFmpegLine({}, line, c.limit + QStringList{out});
        // True when the text is empty, since its first character is then the terminating zero.
        if (!*c.probedCodec) {
            // A line that this encoder cannot run without options of another
            // group: it must still be a line ffmpeg reads.
            EXPECT_FALSE(run.output.contains(QStringLiteral("Unrecognized option")));
            EXPECT_FALSE(run.output.contains(QStringLiteral("Error setting option")));
            continue;
        }
        // Checked before probing, so a failed encode shows ffmpeg's own output instead of a
        // puzzling probe result.
        ASSERT_TRUE(run.clean()) << run.output.toStdString();

        const QString probe = MediaFixtures::instance().probe(out);
        ASSERT_FALSE(probe.isEmpty());
        EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("codec_name")),
                  QString::fromUtf8(c.probedCodec));
        const QString size = ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("width"))
                             + u'x'
                             + ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("height"));
        if (*c.size) {
            EXPECT_EQ(size, QString::fromUtf8(c.size));
        }
        if (*c.rate) {
            EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("r_frame_rate")),
                      QString::fromUtf8(c.rate));
        }
        // The clip has sound too, and without -map ffmpeg would pick an audio stream by itself.
        // Finding none shows that the map took effect.
        EXPECT_TRUE(ProbeStreamValue(probe, QStringLiteral("audio"), QStringLiteral("codec_name")).isEmpty())
            << "only the mapped video stream is written";
        if (c.bitrateKbps > 0) {
            QString bits = ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("bit_rate"));
            // Some containers, Matroska among them, often give no bitrate per stream. The rate of
            // the whole file stands in for it, which is close enough because video is the only
            // stream written.
            if (Val(bits) <= 0)
                bits = ProbeFormatValue(probe, QStringLiteral("bit_rate"));
            const double kbps = Val(bits) / 1000.0;
            // The range is wide because rate control hardly settles within one second. A target of
            // 300 accepts more than 90 and less than 600 kbit/s.
            EXPECT_GT(kbps, c.bitrateKbps * 0.3) << bits.toStdString();
            EXPECT_LT(kbps, c.bitrateKbps * 2.0) << bits.toStdString();
        }
    }
}

// Sets many options of several groups on one item, so that their pieces must work together in a
// single line. Only aspect ratio, length and title are probed; for the rest, a clean run is the
// check.
TEST_F(VideoEncoderRun, MultiPieceLinesOfOneItem)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().mp4();
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    batchObject &item = Source(source);
    item.EncodeContainer = QStringLiteral("MOV");
    item.EncodeFileExtension = QStringLiteral(".mov");
    VideoObject &v = AddVideo(item, QStringLiteral("H264"));
    v.videomode = 3;
    v.bitratePreset = 1; // same as source: 400 - 96
    v.fps = QStringLiteral("Original");
    v.resolution = QStringLiteral("Original");
    v.aspectratio = 10;
    v.ForceFrameRate = true;
    v.VideoRotation = 2;
    GeneralObject &g = General(item);
    g.EncodeOption_WriteMoovAtom = true;
    g.EncodeOption_write_colr = true;
    g.Convert_mov_gamma = 6;
    g.Convert_empty_hdlr_name = true;
    g.EncodeOption_FinishShortestStream = true;
    g.EncodeOption_MetadataRotate = true;
    g.EncodeOption_FOURCC = QStringLiteral("avc1");
    g.EncodeOptionMaxMuxingQueueSize = QStringLiteral("1024");
    g.EncodeOption_Brand = QStringLiteral("qt  ");
    g.EncodeOption_AlwaysSetEncodeandTagDate = 1;
    g.EncodeOption_TargetType = QStringLiteral("Disable");
    // The quotes inside the title have to survive the quoting in the line and its splitting again;
    // the last check looks for them unchanged.
    AddMetadata(item).Title = QStringLiteral("Title with \"quotes\"");
    item.EncodeTrimming = true;
    item.EncodeTrimmingStart = QStringLiteral("00:00:00");
    // Frames are added to the seconds. At 25 fps, 5 frames are 0.2 seconds, so the piece runs from
    // 0.2 to 1.2 seconds and is 1.0 second long.
    item.EncodeTrimmingStartFrame = QStringLiteral("5");
    item.EncodeTrimmingStop = QStringLiteral("00:00:01");
    item.EncodeTrimmingStopFrame = QStringLiteral("5");

    AssemblyContext ctx;
    const QString line = AssembleOwnGroups(ctx, Row(), source);
    const QString out = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/multi.mov");
    // No -t is added here: the length has to come from the trim arguments inside the line.
    const FFmpegRun run = RunFFmpegLine({}, line, {out});
    ASSERT_TRUE(run.clean()) << line.toStdString() << "\n" << run.output.toStdString();
    const QString probe = MediaFixtures::instance().probe(out);
    // The source is 4:3, so 16:9 can only come from the aspectratio choice set above.
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("display_aspect_ratio")),
              "16:9");
    // The tolerance is a little more than one frame, which lasts 0.04 seconds at 25 fps.
    EXPECT_NEAR(ProbeFormatValue(probe, QStringLiteral("duration")).toDouble(), 1.0, 0.05);
    EXPECT_TRUE(probe.contains(QStringLiteral("title=Title with \"quotes\"")));
}

// Goes through BuildFFmpegCommandLine itself and not through AssembleOwnGroups, so it also covers
// the assembler's own joining and the output name it chooses.
TEST_F(VideoEncoderRun, TheAssemblersLineRuns)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().mp4();
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    batchObject &item = Source(source);
    // Only the folder is given; the file name is left to the assembler and read back from the line
    // below.
    item.destinationPath = MediaFixtures::instance().newOutputFolder();
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    VideoObject &v = AddVideo(item, QStringLiteral("H264"));
    Bitrate(v, "300");
    Size(v, "256", "");
    v.fps = QStringLiteral("Original");
    v.PixelFormat = QStringLiteral("YUV420p");
    // Audio is passed through without encoding, so the output must still hold the aac of the
    // source.
    AddAudio(item).codec = QStringLiteral("PassThru");
    General(item).EncodeOption_WriteMoovAtom = true;
    AddMetadata(item).Title = QStringLiteral("Assembled");
    item.EncodeTrimming = true;
    item.EncodeTrimmingStart = QStringLiteral("00:00:00");
    item.EncodeTrimmingStop = QStringLiteral("00:00:01");

    ASSERT_TRUE(BuildFFmpegCommandLine(Row(), QString()));
    // The assembler returns only success or failure; the line itself is stored on the item.
    const QString line = item.encode_FFmpegCommandLine.get();
    SCOPED_TRACE(line.toStdString());
    const QStringList args = SplitCommandLine(line);
    ASSERT_FALSE(args.isEmpty());
    // The output path is the last argument. Taking it from the split line gives the path without
    // its quotes, ready for ffprobe.
    const QString out = args.last();
    // Nothing is appended, because this line already carries its output and its trim length.
    const FFmpegRun run = RunFFmpegLine({}, line, {});
    ASSERT_TRUE(run.clean()) << run.output.toStdString();

    const QString probe = MediaFixtures::instance().probe(out);
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("codec_name")), "h264");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("width")), "256");
    // Follows from the width alone: 256 * 240 / 320 = 192.
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("height")), "192");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("r_frame_rate")), "25/1");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("audio"), QStringLiteral("codec_name")), "aac");
    EXPECT_TRUE(probe.contains(QStringLiteral("TAG:title=Assembled")));
    // Looser than in the test before, because copied audio can be cut only between whole packets,
    // each about 21 ms for aac at 48 kHz.
    EXPECT_NEAR(ProbeFormatValue(probe, QStringLiteral("duration")).toDouble(), 1.0, 0.1);
    const double kbps = Val(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("bit_rate"))) / 1000;
    // The same limits as in the encoder table, 0.3 and 2 times the 300 kbit/s asked for.
    EXPECT_GT(kbps, 90);
    EXPECT_LT(kbps, 600);
}
