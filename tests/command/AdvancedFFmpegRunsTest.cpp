// The advanced options of every software encoder of Debian's ffmpeg, for a
// new record and for one with non-default values, run by the real ffmpeg on
// one second of the generated clip; ffprobe confirms what it can see.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "settings_files/Preferences.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using A = AdvancedObject;

// One encoder to try. The codec, the file extension and the extra options apply to both runs of a
// row; the changes and the probed lines belong to the second run alone.
struct RunCase {
    const char *codec;
    const char *extension;
    QStringList extra; // output options the case needs (pixel format)
    // Runs after Run has filled in the item, so it can override what was set there. Null means
    // there is nothing to change.
    std::function<void(batchObject &, A &)> changed;
    QStringList probed; // "key=value" lines that ffprobe must report
};

// Joins the video and the advanced text as one command line and lets ffmpeg judge it. This catches
// what a comparison of texts cannot: an option that is written as intended but that the encoder
// refuses or ignores.
class AdvancedFFmpegRunsTest : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        // Leaves -threads out of the line, so the thread count is ffmpeg's own choice in these
        // runs.
        Prefs().PrefCoreSelecting = 0;
    }

    // When false, Run leaves the advanced text out and gives the same encode without it, for
    // comparison. A test that switches it off must switch it back before its next normal run.
    bool withAdvanced = true;

    // Builds the video and advanced groups for the item and runs them.
    FFmpegRun Run(const RunCase &c, bool withChanges, QString *output, QString *line)
    {
        batchObject &item = NewItem();
        AddVideo(item, QString::fromUtf8(c.codec));
        item.EncodeContainer = QStringLiteral("MP4");
        // Facts about the source are written in by hand, as no probe of the clip fills this item.
        item.VideoFPS = QStringLiteral("25");
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
        item.sourcePath = MediaFixtures::instance().mp4();
        *output = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/out.")
                  + QString::fromUtf8(c.extension);
        item.outputFile = *output;
        if (withChanges && c.changed)
            c.changed(item, Advanced(item));
        // Both builders work on one context, the video builder first. InputOptionsString may be
        // read only after both have run, because the advanced builder puts its decoder options
        // there and they must stand before -i.
        AssemblyContext ctx;
        const QString video = BuildVideoCodecArguments(AtRow(ctx, Row()));
        const QString advanced = withAdvanced ? BuildAdvancedArguments(AtRow(ctx, Row())) : QString();
        *line = ctx.InputOptionsString + QStringLiteral(" -i ") + QuotePath(item.sourcePath)
                + QStringLiteral(" -an") + video + advanced;
        // These options follow the input, so -t 1 limits the output to one second and the pixel
        // format applies to the encode. The output path comes last because ffmpeg applies options
        // to the file named after them.
        return RunFFmpegLine({}, *line, QStringList{"-t", "1"} + c.extra + QStringList{*output});
    }
};

// Gives the option and its value as two separate arguments, the form in which the extra list of a
// row is handed on.
QStringList Pix(const char *format) { return {QStringLiteral("-pix_fmt"), QString::fromUtf8(format)}; }

// Runs each row twice, first as a new record and then with its changes, so a fault in the values a
// new record writes is told apart from one in the changed values.
TEST_F(AdvancedFFmpegRunsTest, EveryEncoderAcceptsItsOptions)
{
    QV_REQUIRE_FFMPEG();
    // Without the clip each row would fail for the same reason, so the test stops here with the
    // message of the generator.
    ASSERT_FALSE(MediaFixtures::instance().mp4().isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    const RunCase cases[] = {
        {"H264", "mp4", {}, [](batchObject &, A &a) {
             // Profile choice 3 is written as "high", which ffprobe reports as High. The expected
             // field_order=tt needs both the interlaced switch and the field dominance set further
             // down.
             a.EncodeOption_264Profile = 3; a.EncodeOption_264Preset = 2; a.EncodeOption_264Tune = 1;
             a.EncodeOption_264Level = QStringLiteral("3.1"); a.EncodeOption_264Partitions = QStringLiteral("All");
             // Deblock choice 7 means 1, as these choices lie 6 above the value written.
             a.EncodeOption_264AQMode = 2; a.EncodeOption_264AQStrength = 120; a.EncodeOption_264DeblockAlpha = 7;
             a.EncodeOption_264HighTransform = true; a.EncodeOption_264ForceInterlaced = true;
             a.EncodeOption_FieldDominance = 1; a.EncodeOption_RCLookAhead = QStringLiteral("20");
             a.EncodeOption_GOPSize = QStringLiteral("12"); a.EncodeOption_CoderType = 3; a.EncodeOption_Trellis = 2;
             a.EncodeOption_MotionEstimation = 8; a.EncodeOption_ColorPrimaries = 1; a.EncodeOption_ColorTransfert = 1;
             a.EncodeOption_ColorSpace = 2; a.EncodeOption_SCThreshold = 30; a.EncodeOption_BFrames = 4;
             // The minimum must stay below the maximum, because a pair such as 40 and 10 is left
             // out of the line and the run would then test neither.
             a.EncodeOption_Strategy = 2; a.EncodeOption_Qmin = 10; a.EncodeOption_Qmax = 45;
             a.EncodeOption_WriteTimeCode = true; a.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00");
           }, {"profile=High", "color_primaries=bt709", "field_order=tt"}},
        {"H265", "mkv", {}, [](batchObject &, A &a) {
             // Choice 1 is expected back as Main. Choice 7 would ask for main10 instead.
             a.EncodeOption_265Profile = 1; a.EncodeOption_265Preset = 2; a.EncodeOption_265ME = 2;
             a.EncodeOption_265Level = 7; a.EncodeOption_265maxref = 3; a.EncodeOption_BFrames = 4;
             a.EncodeOption_RCLookAhead = QStringLiteral("20"); a.EncodeOption_GOPAutoSet = true;
             a.EncodeOption_265MasterDisplay = true; a.EncodeOption_265MaxCLL = true; a.EncodeOption_265ForceHDR = true;
             a.EncodeOption_265repeatheaders = true;
             // Positions 7, 14 and 4 stand for bt2020, smpte2084 and bt2020_ncl; the first two
             // come back in the probed lines.
             a.EncodeOption_ColorPrimaries = 7; a.EncodeOption_ColorTransfert = 14; a.EncodeOption_ColorSpace = 4;
           }, {"profile=Main", "color_primaries=bt2020", "color_transfer=smpte2084"}},
        {"AV1", "mkv", {}, [](batchObject &, A &a) {
             // This row stays with the encoder of a new record, whose settings travel in one
             // -svtav1-params list.
             a.EncodeOptionAV1Preset = 12; a.EncodeOptionAV1LADepth = 10; a.EncodeOptionAV1SCDetection = true;
             a.EncodeOptionAV1Tier = 1;
           }, {"codec_name=av1"}},
        {"AV1", "mkv", {}, [](batchObject &, A &a) {
             // Encoder choice 0 takes the other path for AV1, with separate options such as
             // -cpu-used instead of the parameter list, so the codec needs a second row.
             a.EncodeOption_AV1Encoder = 0; a.EncodeOptionAV1cpuused = 8; a.EncodeOptionAV1RowBasedMultiThreading = true;
             a.EncodeOptionAV1Tune = 1; a.EncodeOptionAV1Datarateundershoot = 10; a.EncodeOptionAV1Paletteprediction = true;
           }, {"codec_name=av1"}},
        {"VP8", "webm", {}, [](batchObject &, A &a) {
             a.EncodeOption_VP8CpuUsed = 4; a.EncodeOption_VP8Quality = 2; a.EncodeOption_VP8autoaltref = true;
             a.EncodeOption_VP8LagFrames = 10; a.EncodeOption_VP8strength = 4; a.EncodeOption_VP8UseALTREF = true;
             a.EncodeOption_VP8Resilience = true; a.EncodeOption_VP8maxintrarate = 50;
           }, {"codec_name=vp8"}},
        {"VP9", "webm", {}, [](batchObject &, A &a) {
             // VP9 shares the fields named after VP8, so a change to how one of them is written
             // can affect both rows.
             a.EncodeOption_VP8CpuUsed = 8; a.EncodeOption_VP8DeadLine = 3; a.EncodeOption_VP8ARNR = 1;
             a.EncodeOption_VP8UndershootPCT = 20; a.EncodeOption_VP8ALTREFNRMaxFrames = 5;
             a.EncodeOption_ThreadSlides = QStringLiteral("2 slices");
           }, {"codec_name=vp9"}},
        {"WEBP", "webp", {}, [](batchObject &, A &a) {
             // The preset number on the line is one lower than the choice, so 3 is written as 2
             // and the 0 of a new record as -1.
             a.EncodeOptionWebpLossless = true; a.EncodeOptionWebpCompressionLevel = 6; a.EncodeOptionWebpPreset = 3;
           }, {"codec_name=webp"}},
        {"Prores", "mov", {}, [](batchObject &, A &a) {
             // Profile choice 4 is written as 3, which ffprobe names HQ. The next row takes the
             // other encoder choice with profile 2, reported as LT.
             a.EncodeOption_ProresEncoder = 1; a.EncodeOption_ProresProfile = 4; a.EncodeOption_ProresQuantizer = 4;
             a.EncodeOption_ProresSlice = 4; a.EncodeOption_ProresBitsMacro = 11;
             a.EncodeOption_ProresVendor = QStringLiteral("apl0"); a.EncodeOption_ProressAlphaBits = 2;
           }, {"profile=HQ"}},
        {"Prores", "mov", {}, [](batchObject &, A &a) {
             a.EncodeOption_ProresEncoder = 2; a.EncodeOption_ProresProfile = 2; a.EncodeOption_ProresBitsMacro = 11;
             a.EncodeOption_ProresVendor = QStringLiteral("apl0");
           }, {"profile=LT"}},
        {"DNxHR", "mov", Pix("yuv422p"), [](batchObject &, A &a) {
             // A new record asks for dnxhr_lb, so a reported DNXHR HQ proves that choice 2 reached
             // the encoder. Both runs use yuv422p, since the pixel format is not part of the
             // change.
             a.EncodeOption_DNXHRProfile = 2; a.EncodeOption_ILDCT = true; a.EncodeOption_DNXHDNitrisCompatibility = true;
           }, {"profile=DNXHR HQ"}},
        {"HAP", "mov", Pix("rgba"), [](batchObject &, A &a) {
             a.EncodeOption_HAPQuality = 2; a.EncodeOption_HAPChunks = 2; a.EncodeOption_HAPCompressor = 1;
           }, {"codec_name=hap"}},
        {"CINEFORM HD", "mov", Pix("yuv422p10le"), [](batchObject &, A &a) { a.EncodeOption_CineformQuality = 4; },
         {"codec_name=cfhd"}},
        {"FFV1", "mkv", {}, [](batchObject &, A &a) {
             a.EncodeOption_FFVVersion = 1; a.EncodeOption_FFVCoder = 1; a.EncodeOption_FFVContext = 1;
             // The number is taken from the front of the text, so "4 slices" is written as -slices
             // 4.
             a.EncodeOption_ThreadSlides = QStringLiteral("4 slices"); a.EncodeOption_ColorRange = 1;
           }, {"codec_name=ffv1"}},
        {"GIF", "gif", {}, [](batchObject &, A &a) {
             a.EncodeOption_GIFpictureOffsetting = true; a.EncodeOption_GIFLoops = QStringLiteral("5");
             // Written in hundredths of a second, so 500ms becomes 50.
             a.EncodeOption_GIFLoopDelay = QStringLiteral("500ms");
           }, {"codec_name=gif"}},
        {"APNG", "apng", {}, [](batchObject &, A &a) { a.EncodeOption_APNGLoop = QStringLiteral("3"); },
         {"codec_name=apng"}},
        {"MPEG4", "mp4", {}, [](batchObject &, A &a) {
             // The B-frame choice is not the count itself: in the text tests 3 gives -bf 1. The
             // probed has_b_frames=1 shows that B-frames really are in the stream.
             a.EncodeOption_BFrames = 4; a.EncodeOption_Refs = 2; a.EncodeOption_4Vector = true; a.EncodeOption_PelMotion = true;
             a.EncodeOption_NAQ = true; a.EncodeOption_RateCBP = true; a.EncodeOption_DataPart = true;
             a.EncodeOption_Altscantable = true; a.EncodeOption_UseMPEGQuantizer = true; a.EncodeOption_LightMotionBlur = true;
             a.EncodeOption_KeepQuantizerBetween = 0.3; a.EncodeOption_GOPSize = QStringLiteral("12");
             a.EncodeOption_ClosedGOP = true; a.EncodeOption_MBD = 2; a.EncodeOption_CMP = 2; a.EncodeOption_Trellis = 1;
             // The I-frame factor is kept in hundredths, so 70 stands for 0.7. Qmin and Qmax again
             // have to be in rising order.
             a.EncodeOption_MotionEstimation = 6; a.EncodeOption_PIQFactor = 70; a.EncodeOption_Qmin = 2; a.EncodeOption_Qmax = 20;
             a.EncodeOption_Scaler = 9;
           }, {"codec_name=mpeg4", "has_b_frames=1"}},
        {"MPEG2VIDEO", "mpg", {}, [](batchObject &, A &a) {
             a.EncodeOption_ClosedGOP = true; a.EncodeOption_IntraVLC = true; a.EncodeOption_Scanoffset = true;
             a.EncodeOption_MPEG2SeqDispExt = 2; a.EncodeOption_WriteTimeCode = true; a.EncodeOption_WriteGOPTimeCode = true;
             a.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00"); a.EncodeOption_ILDCT = true;
             // Field dominance 1 means top field first and, together with the interlaced settings
             // before it, accounts for the expected field_order=tt.
             a.EncodeOption_InterlacedMotion = true; a.EncodeOption_FieldDominance = 1; a.EncodeOption_IntraDCprecision = 9;
             a.EncodeOption_BFrames = 4;
           }, {"codec_name=mpeg2video", "field_order=tt"}},
        {"MPEG1VIDEO", "mpg", {}, [](batchObject &, A &a) {
             a.EncodeOption_Scanoffset = true; a.EncodeOption_BFrames = 3; a.EncodeOption_EnforceGOP = true;
           }, {"codec_name=mpeg1video"}},
        {"MSMPEG4V2", "avi", {}, [](batchObject &, A &a) {
             // This format has no B-frames, so the B-frame choice is set on purpose: the run
             // succeeds only if it does not stop the encoder.
             a.EncodeOption_AlwaysTryMB = true; a.EncodeOption_CMP = 2; a.EncodeOption_MBD = 2; a.EncodeOption_BFrames = 4;
           }, {"codec_name=msmpeg4v2"}},
        {"MSMPEG4V3", "avi", {}, [](batchObject &, A &a) { a.EncodeOption_Trellis = 1; a.EncodeOption_LightMotionBlur = true; },
         {"codec_name=msmpeg4v3"}},
        {"WMV2", "avi", {}, [](batchObject &, A &a) { a.EncodeOption_Trellis = 1; a.EncodeOption_SubCMP = 2; },
         {"codec_name=wmv2"}},
        {"H263P", "avi", {}, [](batchObject &, A &a) {
             // ffprobe reports this stream as h263, so the expected name differs from the codec
             // key of the row.
             a.EncodeOption_UnlVector = true; a.EncodeOption_IntraCoding = true; a.EncodeOption_Loop = true;
           }, {"codec_name=h263"}},
        {"MJPEG", "avi", Pix("yuvj420p"), [](batchObject &, A &a) {
             // Colour range 2 is written as jpeg, the full range, which agrees with the yuvj420p
             // format of this row.
             a.EncodeOption_Qmin = 2; a.EncodeOption_Qmax = 10; a.EncodeOption_ColorRange = 2;
           }, {"codec_name=mjpeg"}},
    };
    for (const RunCase &c : cases) {
        for (bool changed : {false, true}) {
            QString output, line;
            const FFmpegRun run = Run(c, changed, &output, &line);
            const QString where = QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(c.codec),
                                                                  changed ? QStringLiteral("changed") : QStringLiteral("new"), line);
            EXPECT_TRUE(run.clean()) << where.toStdString() << "\n" << run.output.right(1500).toStdString();
            // ffmpeg can finish with success although an option did not apply to the stream, and
            // then says so only in a warning. Looking for its words catches settings written for
            // the wrong encoder.
            EXPECT_FALSE(run.output.contains(QStringLiteral("has not been used")))
                << where.toStdString() << "\n" << run.output.right(1500).toStdString();
            // The probed lines describe the changed settings, so a new record has only to run.
            if (!changed)
                continue;
            const QString probe = MediaFixtures::instance().probe(output);
            // Compares whole lines by including the line breaks, so profile=High is not satisfied
            // by a longer profile name. The second test covers the first line, which has no break
            // before it.
            for (const QString &expected : c.probed)
                EXPECT_TRUE(probe.contains(u'\n' + expected + u'\n') || probe.startsWith(expected + u'\n'))
                    << where.toStdString() << " lacks " << expected.toStdString();
        }
    }
}

// The x264/x265 settings that the encoders write into their streams.
QByteArray EncoderSettings(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Both encoders put their settings as readable text near the start of the stream, so the first
    // mebibyte is enough and large outputs are not loaded whole.
    const QByteArray data = f.read(1 << 20);
    const qsizetype at = data.indexOf("options:");
    if (at < 0)
        return {};
    // The text has no length field that is read here; it is taken to end at the first byte outside
    // printable ASCII, 0x20 to 0x7e. No readable file or no settings text gives an empty result,
    // which callers must tell apart from a match.
    qsizetype end = at;
    while (end < data.size() && uchar(data[end]) >= 0x20 && uchar(data[end]) < 0x7f)
        ++end;
    return data.mid(at, end - at);
}

// Encodes the clip with and without the advanced text and compares the settings each encoder
// recorded. This finds an option that ffmpeg accepts but that quietly replaces an encoder default,
// which a successful run would not show.
TEST_F(AdvancedFFmpegRunsTest, NewRecordKeepsTheEncodersOwnSettings)
{
    QV_REQUIRE_FFMPEG();
    for (const char *codec : {"H264", "H265"}) {
        QString withRecord, line;
        ASSERT_TRUE(Run({codec, "mkv", {}, nullptr, {}}, false, &withRecord, &line).clean());
        QString plain;
        // Only this switch differs between the two encodes, so a difference in the settings must
        // come from the advanced text. It goes back to true for the next codec.
        withAdvanced = false;
        ASSERT_TRUE(Run({codec, "mkv", {}, nullptr, {}}, false, &plain, &line).clean());
        withAdvanced = true;
        const QByteArray expected = EncoderSettings(plain);
        // Two empty texts would be equal, so without this check the comparison could pass with
        // nothing compared.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(EncoderSettings(withRecord), expected) << line.toStdString();
    }
}

// Choices the user set by hand that equal a new record's values reach the
// encoder: one x265 reference frame (x265's own default is three), GIF
// transparency detection off (each frame then stores its whole picture), and
// the look-ahead number of a text that carries more (the rest is no option).
TEST_F(AdvancedFFmpegRunsTest, ChoicesSetByHandReachTheEncoder)
{
    QV_REQUIRE_FFMPEG();
    QString output, line;
    const RunCase x265{"H265", "mkv", {}, [](batchObject &, A &a) {
                           // The mark leaves the stored choice as it is in a new record; it only
                           // makes the builder write it.
                           MarkChosen(a, &A::EncodeOption_265maxref);
                           a.EncodeOption_RCLookAhead = QStringLiteral("20:aq-mode=4");
                       }, {}};
    ASSERT_TRUE(Run(x265, true, &output, &line).clean()) << line.toStdString();
    const QByteArray settings = EncoderSettings(output);
    // The blanks on both sides make this the whole entry, so ref=16 or another name ending in ref
    // would not pass.
    EXPECT_TRUE(settings.contains(" ref=1 ")) << settings.toStdString();
    EXPECT_TRUE(settings.contains(" rc-lookahead=20 ")) << settings.toStdString();
    EXPECT_FALSE(settings.contains("aq-mode=4")) << settings.toStdString();

    const RunCase gif{"GIF", "gif", {}, [](batchObject &, A &a) {
                          MarkChosen(a, &A::EncodeOption_GIFtransparencyDetection);
                      }, {}};
    QString detected, whole;
    // The same row runs first without and then with its change, so the mark on the transparency
    // detection is the only difference between the two files.
    ASSERT_TRUE(Run(gif, false, &detected, &line).clean()) << line.toStdString();
    ASSERT_TRUE(Run(gif, true, &whole, &line).clean()) << line.toStdString();
    // Each Run overwrites the line, so this looks at the second command, the one with the mark.
    EXPECT_TRUE(line.contains(QStringLiteral("-gifflags -transdiff"))) << line.toStdString();
    // With detection on, pixels that did not change can be stored as transparent and compress
    // better. A larger file without it shows that the encoder obeyed, not just that the option
    // stood on the line.
    EXPECT_GT(QFileInfo(whole).size(), QFileInfo(detected).size()) << line.toStdString();
}

// The two switches carry no numbers of their own; the builder writes a fixed mastering display and
// max-cll=1000,400. The test follows these into the encoded stream.
TEST_F(AdvancedFFmpegRunsTest, HdrMetadataReachesTheStream)
{
    QV_REQUIRE_FFMPEG();
    QString output, line;
    const RunCase hdr{"H265", "mkv", {}, [](batchObject &, A &a) {
                          a.EncodeOption_265MasterDisplay = true;
                          a.EncodeOption_265MaxCLL = true;
                      }, {}};
    ASSERT_TRUE(Run(hdr, true, &output, &line).clean()) << line.toStdString();
    QProcess probe;
    // The interval limits reading to one packet from the start, which is enough as the metadata
    // comes with the first frame and keeps the output short.
    probe.start(MediaFixtures::ffprobe(), {"-v", "error", "-show_frames", "-read_intervals", "%+#1", output});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString frames = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(frames.contains(QStringLiteral("Mastering display metadata"))) << frames.left(2000).toStdString();
    // 1000 is the first number of max-cll, the peak content light level, so the value is checked
    // and not just the presence of the metadata.
    EXPECT_TRUE(frames.contains(QStringLiteral("max_content=1000"))) << frames.left(2000).toStdString();
}

} // namespace
