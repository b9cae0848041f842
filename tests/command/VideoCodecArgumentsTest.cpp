// The video codec arguments as text: the frame over the streams, the encoder
// table, rate control, frame rate, size, aspect and the last steps.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/SelectVideoEncoder.h"
#include "command/VideoPictureArguments.h"

namespace {

// The pieces after the encoder piece " -c:v X" (and the options that travel
// with a few encoders), or "" when nothing follows it.
QString AfterEncoder(const QString &text)
{
    // The search starts at index 1 to step over the blank and dash that open " -c:v X", so the hit
    // is the option behind the encoder: " -c:v libx264 -crf 23" gives " -crf 23". A text that
    // opens with " -strict -1" would be cut in front of "-1", so the strictness case compares the
    // whole text instead.
    const qsizetype at = text.indexOf(QStringLiteral(" -"), 1);
    // Nothing follows the encoder, as in " -c:v copy". QString compares null and empty strings as
    // equal, so the null result still matches an expected "".
    if (at < 0)
        return QString();
    QString rest = text.mid(at);
    // Some table entries carry a fixed option inside the encoder string, such as "hevc_qsv
    // -load_plugin hevc_hw". It is cut off only at the front, so " -load_plugin hevc_hw
    // -global_quality 35" becomes " -global_quality 35". An encoder that gains another fixed
    // option needs an entry here, or the cases that compare the rest will see it.
    for (const char *own : {" -b_ref_mode 0", " -load_plugin hevc_hw"})
        if (rest.startsWith(QLatin1String(own)))
            rest = rest.mid(qstrlen(own));
    return rest;
}

// Fixture for cases that build the arguments of one batch item. GoogleTest makes a new fixture
// object for each TEST_F, so the context starts fresh per test but lives on between Build() calls
// inside one. Loops therefore clear the item list on each pass, and those that check context
// fields which may stay empty also assign a new context.
class VideoArgs : public ArgumentsTest
{
protected:
    // A 1920x1080 25 fps source with one video line.
    batchObject &Source()
    {
        batchObject &item = NewItem();
        // This text is what marks the item as having video. NoVideoGivesVn clears it to turn the
        // item into an audio file while its video settings stay in place.
        item.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, "
                                           "1920x1080 [SAR 1:1 DAR 16:9], 25 fps");
        // The size steps read this value for "Original", for the missing side of a custom size and
        // for the aspect of a copied stream. Cases overwrite it to test other source sizes.
        item.VideoResolution = QStringLiteral("1920x1080");
        item.VideoFPS = QStringLiteral("25 fps");
        item.VideoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
        item.EncodeContainer = QStringLiteral("MP4");
        item.EncodeFileExtension = QStringLiteral(".mp4");
        return item;
    }
    // A stream whose picture steps write nothing (no size, rate or aspect),
    // so that a case shows the encoder and rate-control pieces alone.
    static VideoObject &Quiet(batchObject &item, const QString &codec)
    {
        // The reference is handed back so that a case can switch on just the setting it is about.
        // Tests finish one stream before adding the next, so no stream reference is used after a
        // later add.
        VideoObject &v = AddVideo(item, codec);
        v.resolution = QStringLiteral("Ignore");
        // Mode 1 keeps "-r" out even when a rate is chosen, but not "-force_fps", as the FrameRate
        // table shows.
        v.FPSMode = 1;
        // A row number beyond the table of ratios. Rows 0 to 11 can write a ratio and row 12
        // already writes nothing, as the Aspect cases show.
        v.aspectratio = 99;
        return v;
    }
    // The returned text is one of three results: the call also fills fields of ctx and the item's
    // StatusVideoText. Checks on those two have to come after Build().
    QString Build() { return BuildVideoCodecArguments(AtRow(ctx, Row())); }

    AssemblyContext ctx;
};

} // namespace

// --- the frame ---------------------------------------------------------------

TEST_F(VideoArgs, NoVideoGivesVn)
{
    batchObject &item = Source();
    // Stale text is planted so that the empty status below proves it was cleared, not merely left
    // unset.
    item.StatusVideoText = QStringLiteral("old");
    EXPECT_EQ(Build(), " -vn");
    EXPECT_EQ(item.StatusVideoText, "");

    // Second way to have no video: the item now has a video settings entry, but its source lists
    // no stream.
    AddVideo(item);
    item.VideoStreams.clear(); // an audio file
    // A value planted in the context must survive, because the "-vn" path returns without touching
    // the size argument. Whoever assembles the next item therefore has to begin with a new
    // context; see AFreshContextCarriesNothingFromTheLastItem.
    ctx.VideoSizeArgument = QStringLiteral(" -s 1x1");
    EXPECT_EQ(Build(), " -vn");
    EXPECT_FALSE(ctx.VideoPassthru);
    EXPECT_EQ(ctx.VideoSizeArgument, " -s 1x1");
}

TEST_F(VideoArgs, PassthruCopiesWithTheLastSteps)
{
    batchObject &item = Source();
    // The odd casing checks that the copy choice is recognised without regard to case.
    VideoObject &v = AddVideo(item, QStringLiteral("passTHRU"));
    // Bitrate, rate and pixel format are set here so that their absence from the expected text
    // shows a copied stream skips them.
    v.videomode = 3;
    v.bitrateManual = QStringLiteral("5000");
    v.fps = QStringLiteral("25");
    v.PixelFormat = QStringLiteral("YUV420p");
    // Rotation counts from 1 in steps of 90 degrees, with 0 for no tag: (2 - 1) * 90 gives
    // rotate=90.
    v.VideoRotation = 2;
    General(item).EncodeOption_TargetType = QStringLiteral("PAL-DVD");
    EXPECT_EQ(Build(), " -c:v copy -aspect 1920:1080 -metadata:s:v:0 rotate=90");
    // The target preset is lower-cased and goes to the context, not into the returned text,
    // because it has to stand before the codec options.
    EXPECT_EQ(ctx.TargetPresetArgument, " -target pal-dvd");
    EXPECT_TRUE(ctx.VideoPassthru);
    EXPECT_EQ(item.StatusVideoText, "copy");
    // A copied stream cannot be resized, so no size is recorded, while the aspect above still
    // comes from the 1920x1080 source.
    EXPECT_TRUE(ctx.VideoSizeArgument.isEmpty());
}

// Fixes the order of the pieces for an encoded stream: encoder, bitrate, limits, frame rate, size,
// aspect, pixel format. With no maximum rate or buffer typed, both limits are twice the bitrate, 2
// * 5000 = 10000.
TEST_F(VideoArgs, FullRunOfAnEncodedStream)
{
    batchObject &item = Source();
    VideoObject &v = AddVideo(item, QStringLiteral("H264"));
    v.videomode = 3;
    v.bitrateManual = QStringLiteral("5000");
    v.resolution = QStringLiteral("1280x720 (HD720)");
    v.resolutionX = QStringLiteral("1280");
    v.resolutionY = QStringLiteral("720");
    // "Original" takes the number out of the source's "25 fps", which gives "-r 25" here and
    // "25fps" in the status.
    v.fps = QStringLiteral("Original");
    v.PixelFormat = QStringLiteral("YUV420p");
    EXPECT_EQ(Build(), " -c:v libx264 -b:v 5000k -maxrate 10000k -bufsize 10000k -r 25"
                       " -s 1280x720 -aspect 1280:720 -pix_fmt yuv420p");
    // The status names the codec as chosen in the settings, not the ffmpeg encoder, and sets its
    // parts apart with two blanks.
    EXPECT_EQ(item.StatusVideoText, "H264  5000kb/s  25fps  1280x720  yuv420p");
    EXPECT_EQ(ctx.VideoSizeArgument, " -s 1280x720");
    EXPECT_EQ(ctx.VideoAspectArgument, " -aspect 1280:720");
    // The bare ratio is kept beside the finished "-aspect" piece, for use without the option name.
    EXPECT_EQ(ctx.AspectRatioValue, "1280:720");
    EXPECT_FALSE(ctx.VideoPassthru);
}

TEST_F(VideoArgs, TwoStreamsRunInOrder)
{
    batchObject &item = Source();
    VideoObject &first = Quiet(item, QStringLiteral("H264"));
    first.videomode = 3;
    first.bitrateManual = QStringLiteral("2500");
    Quiet(item, QStringLiteral("PassThru"));
    EXPECT_EQ(Build(), " -c:v libx264 -b:v 2500k -maxrate 5000k -bufsize 5000k -c:v copy");
    // The argument text grows with each stream, but the status is started anew for each, so the
    // last stream's "copy" is what remains.
    EXPECT_EQ(item.StatusVideoText, "copy");
    // The flag means that some stream was copied. QScaleFlagFollowsTheLastEncodedStream has the
    // copy first and an encoded stream after it, and the flag is still set there.
    EXPECT_TRUE(ctx.VideoPassthru);
}

// Exclude choices 1 and 3 empty the returned text, 0 and 2 leave it. The status and the context
// fields must come out the same for all four, so the steps have to run in full before the text is
// dropped.
TEST_F(VideoArgs, ExcludedVideoOptionsDropTheTextOnly)
{
    for (int exclude : {0, 1, 2, 3}) {
        BatchItems.clear();
        // Without a new context, the size and ratio of the previous pass could satisfy the checks
        // below even if this pass wrote nothing.
        ctx = AssemblyContext();
        batchObject &item = Source();
        VideoObject &v = AddVideo(item, QStringLiteral("H264"));
        v.resolution = QStringLiteral("Original");
        v.FPSMode = 1;
        General(item).EncodeOption_ExcludeOptions = exclude;
        // Options of the user's own are a condition for the exclusion, so this line is needed for
        // choices 1 and 3 to have an effect.
        General(item).EncodeOption_CustomEncodeoptions = QStringLiteral("-c:v libx265");
        const QString text = Build();
        if (exclude == 1 || exclude == 3)
            EXPECT_EQ(text, "") << exclude;
        else
            EXPECT_EQ(text, " -c:v libx264 -s 1920x1080 -aspect 1920:1080") << exclude;
        EXPECT_EQ(item.StatusVideoText, "H264  1920x1080") << exclude;
        EXPECT_EQ(ctx.VideoSizeArgument, " -s 1920x1080") << exclude;
        EXPECT_EQ(ctx.AspectRatioValue, "1920:1080") << exclude;
    }
}

TEST_F(VideoArgs, ExclusionNeedsUserOptions)
{
    // Without options of the user's own nothing would take the place of the
    // dropped group: the exclude choice changes nothing then.
    for (int exclude : {1, 3}) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = Source();
        VideoObject &v = AddVideo(item, QStringLiteral("H264"));
        v.resolution = QStringLiteral("Original");
        v.FPSMode = 1;
        General(item).EncodeOption_ExcludeOptions = exclude;
        EXPECT_EQ(Build(), " -c:v libx264 -s 1920x1080 -aspect 1920:1080") << exclude;
        // Custom decode options count as the user's own as well. The same item is built again with
        // only this changed, so the text going from full to empty is due to this line alone.
        General(item).EncodeOption_Customdecodeoptions = QStringLiteral("-hwaccel auto");
        EXPECT_EQ(Build(), "") << exclude;
    }
}

TEST_F(VideoArgs, RateControlGates)
{
    // No mode chosen: no rate control, the later steps still run.
    {
        batchObject &item = Source();
        VideoObject &v = AddVideo(item, QStringLiteral("H264"));
        // The rate is read from the front of the text, so "30fps" becomes "-r 30".
        v.fps = QStringLiteral("30fps");
        v.resolution = QStringLiteral("Ignore");
        v.aspectratio = 99;
        EXPECT_EQ(Build(), " -c:v libx264 -r 30");
    }
    // DASH: no rate control, no size, but the rate.
    {
        BatchItems.clear();
        batchObject &item = Source();
        // Creating DASH output suppresses the 5000 bitrate and the "Original" size set below, both
        // of which would otherwise write pieces. The frame rate is not part of that group and
        // still appears.
        Advanced(item).EncodeOption_CreateDash = true;
        VideoObject &v = AddVideo(item, QStringLiteral("H264"));
        v.videomode = 3;
        v.bitrateManual = QStringLiteral("5000");
        v.fps = QStringLiteral("25");
        v.resolution = QStringLiteral("Original");
        v.aspectratio = 99;
        EXPECT_EQ(Build(), " -c:v libx264 -r 25");
    }
    // A GIF first stream keeps every stream free of rate control.
    {
        BatchItems.clear();
        batchObject &item = Source();
        // Both streams have a rate mode set, yet neither gets a rate piece. The gate looks at the
        // first stream's codec, so the H264 stream loses its 5000k too.
        Quiet(item, QStringLiteral("GIF")).videomode = 1;
        VideoObject &second = Quiet(item, QStringLiteral("H264"));
        second.videomode = 3;
        second.bitrateManual = QStringLiteral("5000");
        EXPECT_EQ(Build(), " -c:v gif -c:v libx264");
    }
}

TEST_F(VideoArgs, QScaleFlagFollowsTheLastEncodedStream)
{
    batchObject &item = Source();
    Quiet(item, QStringLiteral("PassThru"));
    VideoObject &cq = Quiet(item, QStringLiteral("H264"));
    // Mode 2 is constant quality. The flag is raised because the stream also carries a quality
    // scale: the default of 35 writes "-q:v 35", and a negative scale would leave the flag down,
    // as in ConstantQualityDetails.
    cq.videomode = 2;
    cq.CRF = 23;
    Build();
    EXPECT_TRUE(ctx.VideoPassthru);
    EXPECT_TRUE(ctx.VideoQScaleSet);

    // A later stream in quality mode clears it again, although it writes -qp.
    VideoObject &q = Quiet(item, QStringLiteral("H264"));
    // Mode 1 writes a quantizer option for H264 without raising the flag.
    q.videomode = 1;
    // The new context makes the second build start with the flag down. Within that run the second
    // stream raises it and the third lowers it again, so the final false shows the effect of
    // stream order and not a leftover.
    ctx = AssemblyContext();
    Build();
    EXPECT_FALSE(ctx.VideoQScaleSet);
}

TEST_F(VideoArgs, AFreshContextCarriesNothingFromTheLastItem)
{
    batchObject &first = Source();
    VideoObject &v = AddVideo(first, QStringLiteral("H264"));
    // Mode 2 and the "Original" size are chosen because they fill the two context fields checked
    // below.
    v.videomode = 2;
    v.resolution = QStringLiteral("Original");
    Build();
    // These are assertions, not expectations: if the first item had left the fields empty, the
    // checks after the second item would pass without proving anything.
    ASSERT_TRUE(ctx.VideoQScaleSet);
    ASSERT_FALSE(ctx.VideoSizeArgument.isEmpty());

    // The next item is an audio file: its assembly starts from nothing.
    ctx = AssemblyContext();
    // NewItem() is used without the stream text of Source(), so the item takes the "-vn" path even
    // though it has a video entry. That path does not clear the size argument, so the empty values
    // below come from the new context.
    batchObject &second = NewItem();
    AddVideo(second);
    EXPECT_EQ(BuildVideoCodecArguments(AtRow(ctx, Row())), " -vn");
    EXPECT_FALSE(ctx.VideoQScaleSet);
    EXPECT_TRUE(ctx.VideoSizeArgument.isEmpty());
    EXPECT_TRUE(ctx.AspectRatioValue.isEmpty());
}

// --- encoder selection ---------------------------------------------------------

TEST(SelectVideoEncoderTest, Table)
{
    // Bits, so that one number can switch on several hardware options: NV | AMF is 5.
    enum : unsigned { NV = 1, QS = 2, AMF = 4, VK = 8 };
    // Pins the codec table, including which hardware wins when two kinds are on. The order is not
    // the same for each codec: with QS and VK together H264 takes h264_vulkan but H265 takes
    // hevc_qsv. Codecs without a hardware entry, such as THEORA or H264RGB, ignore the bits. A
    // name the table doesn't know, such as FFV1, comes back unchanged, and so does an empty one.
    const struct {
        const char *codec;
        unsigned hw;
        // Software AV1 encoder: 0 selects libaom-av1 and 1 selects libsvtav1. An unlisted number
        // such as 7 leaves the codec name as it is, and a matching hardware option goes before
        // this choice.
        int av1;
        // ProRes encoder: 0, 1 and 2 select prores, prores_ks and prores_aw. The number 5 has no
        // entry and returns the name unchanged.
        int prores;
        // Passed as the third argument. It decides between libxvid and mpeg4 for XVID, while DX50
        // gives mpeg4 even when it is true.
        bool xvid;
        const char *encoder;
        // Kept apart from the encoder because it has to be written in front of "-c:v". Options
        // that belong behind the encoder, such as "-b_ref_mode 0", are part of the encoder string
        // instead.
        const char *strict;
    } cases[] = {
        {"copy", 0, 1, 0, false, "copy", ""},
        {"XVID", 0, 1, 0, true, "libxvid", ""},
        {"XVID", 0, 1, 0, false, "mpeg4", ""},
        {"DX50", NV, 1, 0, true, "mpeg4", ""},
        {"H264", 0, 1, 0, false, "libx264", ""},
        {"H264", NV, 1, 0, false, "h264_nvenc -b_ref_mode 0", ""},
        {"H264", QS, 1, 0, false, "h264_qsv", ""},
        {"H264", NV | AMF, 1, 0, false, "h264_amf", ""},
        {"H264", QS | VK, 1, 0, false, "h264_vulkan", ""},
        {"H264RGB", NV | QS, 1, 0, false, "libx264rgb", ""},
        {"H265", 0, 1, 0, false, "libx265", ""},
        {"H265", NV, 1, 0, false, "hevc_nvenc -b_ref_mode 0", ""},
        {"H265", AMF, 1, 0, false, "hevc_amf", ""},
        {"H265", QS | VK, 1, 0, false, "hevc_qsv -load_plugin hevc_hw", ""},
        {"H265", NV | VK, 1, 0, false, "hevc_vulkan", ""},
        {"H266", 0, 1, 0, false, "libvvenc", ""},
        {"MPEG2VIDEO", 0, 1, 0, false, "mpeg2video", ""},
        {"MPEG2VIDEO", QS, 1, 0, false, "mpeg2_qsv", ""},
        {"MPEG2VIDEO", NV, 1, 0, false, "mpeg2video", ""},
        {"THEORA", NV, 1, 0, false, "libtheora", ""},
        {"JPEG2000", 0, 1, 0, false, "jpeg2000", ""},
        {"JPEG-LS", 0, 1, 0, false, "jpegls", ""},
        {"QUICKTIME RLE", 0, 1, 0, false, "qtrle", ""},
        {"VP8", QS, 1, 0, false, "libvpx", ""},
        {"VP9", NV, 1, 0, false, "libvpx-vp9", ""},
        {"VP9", QS, 1, 0, false, "vp9_qsv", ""},
        {"WEBP", 0, 1, 0, false, "libwebp", ""},
        {"AVS", 0, 1, 0, false, "libxavs", ""},
        {"SORENSON", 0, 1, 0, false, "flv", ""},
        {"SCREEN VIDEO", 0, 1, 0, false, "flashsv", ""},
        {"screen video 2", 0, 1, 0, false, "flashsv2", ""},
        {"HAP", 0, 1, 0, false, "hap", ""},
        {"AMV", 0, 1, 0, false, "AMV", " -strict -1"},
        {"AVUI", 0, 1, 0, false, "AVUI", " -strict -2"},
        {"GIF", 0, 1, 0, false, "GIF", ""},
        {"DNxHR", 0, 1, 0, false, "dnxhd", ""},
        {"DNxHD", 0, 1, 0, false, "DNxHD", ""},
        {"PRORES", 0, 1, 0, false, "prores", ""},
        {"PRORES", 0, 1, 1, false, "prores_ks", ""},
        {"PRORES", 0, 1, 2, false, "prores_aw", ""},
        {"PRORES", 0, 1, 5, false, "PRORES", ""},
        {"AV1", 0, 1, 0, false, "libsvtav1", ""},
        {"AV1", 0, 0, 0, false, "libaom-av1 -strict -2 -b:v 0", ""},
        {"AV1", AMF, 0, 0, false, "av1_amf", ""},
        {"AV1", QS | NV, 1, 0, false, "av1_nvenc", ""},
        {"AV1", QS | VK, 1, 0, false, "av1_vulkan", ""},
        {"AV1", 0, 7, 0, false, "AV1", ""},
        {"CINEFORM HD", 0, 1, 0, false, "cfhd", ""},
        {"DXV", 0, 1, 0, false, "dxv", ""},
        {"MPEG4", NV, 1, 0, false, "MPEG4", ""},
        {"FFV1", 0, 1, 0, false, "FFV1", ""},
        {"", 0, 1, 0, false, "", ""},
    };
    for (const auto &c : cases) {
        AdvancedObject advanced;
        // The masked bit is nonzero when the hardware is on: with hw = 5, NV gives 1, AMF gives 4
        // and the other two give 0.
        advanced.EncodeOption_HWEncodingNVEnc = c.hw & NV;
        advanced.EncodeOption_HWEncodingQuickIntel = c.hw & QS;
        advanced.EncodeOption_HWEncodingAMF = c.hw & AMF;
        advanced.EncodeOption_HWEncodingVulcan = c.hw & VK;
        advanced.EncodeOption_AV1Encoder = c.av1;
        advanced.EncodeOption_ProresEncoder = c.prores;
        const VideoEncoderSelection s =
            SelectVideoEncoder(QString::fromUtf8(c.codec), advanced, c.xvid);
        // Compared with case intact: the selection may return "AMV" or "MPEG4" in capitals, and
        // lower-casing is left to the text builder.
        EXPECT_EQ(s.encoder, QString::fromUtf8(c.encoder)) << c.codec << " hw " << c.hw;
        EXPECT_EQ(s.strictness, QString::fromUtf8(c.strict)) << c.codec;
    }
}

TEST_F(VideoArgs, StrictnessStandsBeforeTheEncoderInLowerCase)
{
    batchObject &item = Source();
    // The selection gives "AMV" with strictness " -strict -1". The second stream shows that the
    // strictness belongs to its own stream and is not repeated for the next one.
    Quiet(item, QStringLiteral("AMV"));
    Quiet(item, QStringLiteral("MJPEG"));
    EXPECT_EQ(Build(), " -strict -1 -c:v amv -c:v mjpeg");
}

// --- target preset and quality scale -------------------------------------------

TEST_F(VideoArgs, TargetPreset)
{
    const struct {
        const char *type;
        const char *piece;
    } cases[] = {
        {"Disable", ""}, {"", ""}, {"NTSC-DV50", " -target ntsc-dv50"}, {"pal-dvd", " -target pal-dvd"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        Quiet(item, QStringLiteral("MPEG2VIDEO"));
        // Two equal streams, so that a preset written once per stream would show up as a doubled
        // piece.
        Quiet(item, QStringLiteral("MPEG2VIDEO"));
        General(item).EncodeOption_TargetType = QString::fromUtf8(c.type);
        const QString run = QStringLiteral(" -c:v mpeg2video");
        EXPECT_EQ(Build(), run + run) << c.type;
        // Once, for the line to place before the codecs.
        EXPECT_EQ(ctx.TargetPresetArgument, QString::fromUtf8(c.piece)) << c.type;
        // Clears the preset before the next row, so that a row expecting "" cannot see the value
        // of an earlier one.
        ctx = AssemblyContext();
    }
}

TEST_F(VideoArgs, QualityScaleByFirstCodecAndHardware)
{
    // Mode 1 picks the option from codec and hardware. MPEG4 and MPEG2VIDEO get "-q:v", and
    // hardware may add a second option: MPEG2VIDEO with NVENC also gets "-qp". H264 gets "-qp" in
    // software, and with NVENC and Quick Sync both on it stays with "-qp". Quick Sync alone gives
    // "-global_quality". H264RGB, and VP9 without hardware, write nothing.
    const struct {
        const char *codec;
        bool nvenc;
        bool qsv;
        const char *pieces;
    } cases[] = {
        {"MPEG4", false, false, " -q:v 35"},
        {"MPEG2VIDEO", true, false, " -q:v 35 -qp 35"},
        {"MPEG2VIDEO", false, true, " -q:v 35 -global_quality 35"},
        {"H264", false, false, " -qp 35"},
        {"H265", false, true, " -global_quality 35"},
        {"H264", true, true, " -qp 35"},
        {"H264RGB", false, false, ""},
        {"VP9", false, false, ""},
        {"VP9", false, true, " -global_quality 35"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        Quiet(item, QString::fromUtf8(c.codec)).videomode = 1;
        Advanced(item).EncodeOption_HWEncodingNVEnc = c.nvenc;
        Advanced(item).EncodeOption_HWEncodingQuickIntel = c.qsv;
        EXPECT_EQ(AfterEncoder(Build()), QString::fromUtf8(c.pieces)) << c.codec;
        // Stays down even in the rows that write "-q:v": the flag belongs to constant quality
        // mode.
        EXPECT_FALSE(ctx.VideoQScaleSet);
    }

    // The first stream decides for a second stream too, with its own value.
    BatchItems.clear();
    batchObject &item = Source();
    Quiet(item, QStringLiteral("MPEG4")).videomode = 1;
    VideoObject &second = Quiet(item, QStringLiteral("H264"));
    second.videomode = 1;
    // Zero is a real quality value and must be written as "-q:v 0", not taken for a missing one.
    // An H264 stream on its own would have used "-qp" here.
    second.videoquality = 0;
    EXPECT_EQ(Build(), " -c:v mpeg4 -q:v 35 -c:v libx264 -q:v 0");
}

// --- bitrate and limits ----------------------------------------------------------

TEST_F(VideoArgs, BitrateSources)
{
    // Where the bitrate comes from. Preset 0 takes the typed value, preset 1 the source's video
    // bitrate or else total minus audio, 5128 - 128 = 5000. Preset 5 calculates it from the frame:
    // 1280 * 720 * 25 * 0.32 / 1000 = 7372.8. A target size replaces the preset: 700 * 8192 / 5400
    // s = 1061, less 128 for audio, is 933. In VOB the value is held to 7500.
    const struct {
        const char *container;
        const char *codec;
        int preset;
        const char *manual;
        const char *videoBitrate;
        const char *targetSize;
        const char *pieces;
        // The status may show a bitrate that the text leaves out: ProRes in MOV lists 40000kb/s
        // without any "-b:v".
        const char *status;
    } cases[] = {
        {"MP4", "H264", 0, "5000", "", "", " -b:v 5000k -maxrate 10000k -bufsize 10000k", "  5000kb/s"},
        {"MP4", "MPEG4", 5, "", "", "", " -b:v 7372.8k -maxrate 14745.6k -bufsize 14745.6k",
         "  7372.8kb/s"},
        {"MP4", "H264", 1, "", "4500 kb/s", "", " -b:v 4500k -maxrate 9000k -bufsize 9000k", "  4500kb/s"},
        {"MP4", "H264", 1, "", "", "", " -b:v 5000k -maxrate 10000k -bufsize 10000k", "  5000kb/s"},
        {"MP4", "H264", 5, "", "", "700", " -b:v 933k -maxrate 1866k -bufsize 1866k", "  933kb/s"},
        {"VOB", "MPEG2VIDEO", 0, "9128", "", "", " -b:v 7500k -maxrate 15000k -bufsize 15000k",
         "  7500kb/s"},
        {"VOB", "MPEG2VIDEO", 0, "6000", "", "", " -b:v 6000k -maxrate 12000k -bufsize 12000k",
         "  6000kb/s"},
        {"VOB", "MPEG2VIDEO", 1, "", "8000 kb/s", "", " -b:v 7500k -maxrate 15000k -bufsize 15000k",
         "  7500kb/s"},
        {"VOB", "PRORES", 0, "40000", "", "", " -b:v 7500k", "  7500kb/s"},
        {"MOV", "PRORES", 0, "40000", "", "", "", "  40000kb/s"},
        {"MOV", "DNxHD", 0, "120000", "", "", " -b:v 120000k", "  120000kb/s"},
        {"MOV", "dnxhr", 0, "120000", "", "", "", "  120000kb/s"},
        {"MP4", "H264", 0, "2M", "", "", " -b:v 2Mk -maxrate 4k -bufsize 4k", "  2Mkb/s"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.VideoResolution = QStringLiteral("1280x720");
        item.VideoBitrate = QString::fromUtf8(c.videoBitrate);
        item.TotalBitRate = QStringLiteral("5128 kb/s");
        item.AudioBitrate = QStringLiteral("128 kb/s");
        // An hour and a half is 5400 seconds, the divisor for the target size row.
        item.PlayTime = QStringLiteral("01:30:00.00");
        // An audio stream in the output is what makes the target size calculation set aside the
        // audio rate.
        AddAudio(item);
        VideoObject &v = Quiet(item, QString::fromUtf8(c.codec));
        v.videomode = 3;
        v.bitratePreset = c.preset;
        v.bitrateManual = QString::fromUtf8(c.manual);
        v.resolution = QStringLiteral("Original");
        // The rate mode keeps "-r" out of the text, while the calculation for preset 5 still works
        // with 25 frames per second.
        v.fps = QStringLiteral("25fps PAL");
        v.FPSMode = 1;
        // The size step would add " -s"; keep it out of the comparison.
        General(item).EncodeOption_TargetFileSize = QString::fromUtf8(c.targetSize);
        QString text = Build();
        // Takes out exactly the piece the builder recorded, so the cut cannot drift from the real
        // size format.
        text.remove(ctx.VideoSizeArgument);
        EXPECT_EQ(AfterEncoder(text), QString::fromUtf8(c.pieces))
            << c.container << " " << c.codec << " " << c.preset;
        EXPECT_EQ(item.StatusVideoText, QString::fromUtf8(c.codec) + QString::fromUtf8(c.status)
                                            + QStringLiteral("  1280x720"))
            << c.codec;
    }
}

// In a VOB, the calculated levels leave out "-b:v" but still set limits at twice the value: 2 *
// 1658.88 = 3317.76. The status names the value itself. A typed bitrate in a VOB is written, as
// BitrateSources shows.
TEST_F(VideoArgs, VobQualityLevelWritesNoBitrateButLimits)
{
    batchObject &item = Source();
    item.EncodeContainer = QStringLiteral("VOB");
    item.VideoResolution = QStringLiteral("720x576");
    VideoObject &v = Quiet(item, QStringLiteral("MPEG2VIDEO"));
    v.videomode = 3;
    v.bitratePreset = 4;
    v.resolution = QStringLiteral("Original");
    v.fps = QStringLiteral("25");
    QString text = Build();
    text.remove(ctx.VideoSizeArgument);
    // 720 * 576 * 25 * 0.16 / 1000 = 1658.88
    EXPECT_EQ(text, " -c:v mpeg2video -maxrate 3317.76k -bufsize 3317.76k");
    // Only the start is compared, since the frame size follows in the status.
    EXPECT_TRUE(item.StatusVideoText.startsWith(QStringLiteral("MPEG2VIDEO  1658.88kb/s")));
}

TEST_F(VideoArgs, BitratesThatCannotBeWrittenAreLeftOut)
{
    // A bitrate that comes out negative or empty drops the limits with it, because they are
    // derived from it: a total of 100 less 128 for audio is -28, and nothing is written. For a
    // target size, an empty or zero play time would mean dividing by zero, so the typed 3000 is
    // used as if no target were set.
    const struct {
        int preset;
        const char *manual;
        const char *total;
        const char *target;
        const char *playTime;
        const char *pieces;
    } cases[] = {
        // Same as source with only the audio rate known: no negative bitrate.
        {1, "", "", "", "00:01:00.00", ""},
        {1, "", "100 kb/s", "", "00:01:00.00", ""},
        // An empty manual value writes nothing rather than " -b:v k".
        {0, "", "", "", "00:01:00.00", ""},
        // A target size without a duration keeps the row's bitrate.
        {0, "3000", "", "700", "", " -b:v 3000k -maxrate 6000k -bufsize 6000k"},
        {0, "3000", "", "700", "00:00:00.00", " -b:v 3000k -maxrate 6000k -bufsize 6000k"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.TotalBitRate = QString::fromUtf8(c.total);
        item.AudioBitrate = QStringLiteral("128 kb/s");
        item.PlayTime = QString::fromUtf8(c.playTime);
        VideoObject &v = Quiet(item, QStringLiteral("H264"));
        v.videomode = 3;
        v.bitratePreset = c.preset;
        v.bitrateManual = QString::fromUtf8(c.manual);
        General(item).EncodeOption_TargetFileSize = QString::fromUtf8(c.target);
        EXPECT_EQ(Build(), QStringLiteral(" -c:v libx264") + QString::fromUtf8(c.pieces))
            << c.preset << " " << c.manual << " " << c.total;
    }
}

// The same 700 target over 5400 seconds allows 1061k in total. Without an output audio stream the
// video gets all of it, and with 128 kb/s audio it gets 933k. A source audio rate of 1536 counts
// as 200 only: 1061 - 200 = 861, where subtracting it in full would leave less than nothing.
TEST_F(VideoArgs, TargetSizeAudioShare)
{
    const struct {
        // Whether the output has an audio stream. The source's audio rate is set in all three
        // rows, so it alone doesn't reduce the video's share.
        bool outputAudio;
        const char *audioBitrate;
        const char *pieces;
    } cases[] = {
        {true, "128 kb/s", " -b:v 933k"},
        {false, "128 kb/s", " -b:v 1061k"},
        {true, "1536 kb/s", " -b:v 861k"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.AudioBitrate = QString::fromUtf8(c.audioBitrate);
        item.PlayTime = QStringLiteral("01:30:00.00");
        if (c.outputAudio)
            AddAudio(item);
        VideoObject &v = Quiet(item, QStringLiteral("H264"));
        v.videomode = 3;
        v.bitratePreset = 5;
        // Constant bitrate makes "-minrate" the next piece, which closes off the number in the
        // comparison below.
        v.CBRMode = true;
        General(item).EncodeOption_TargetFileSize = QStringLiteral("700");
        EXPECT_TRUE(Build().startsWith(QStringLiteral(" -c:v libx264") + QString::fromUtf8(c.pieces)
                                       + QStringLiteral(" -minrate")))
            << c.audioBitrate;
    }
}

TEST_F(VideoArgs, RateLimits)
{
    // With constant bitrate the minimum and maximum equal the bitrate, the buffer is a quarter of
    // it (2500 / 4 = 625), and typed limits are ignored. Otherwise an empty or "Auto" limit, in
    // any case, becomes twice the bitrate, and the two limits are decided separately. A typed "0"
    // is a value and gives "-maxrate 0k". Text with a blank is quoted, so it remains one argument.
    const struct {
        bool cbr;
        const char *manual;
        const char *maxrate;
        const char *bufsize;
        const char *limits;
    } cases[] = {
        {true, "2500", "8000", "3000", " -minrate 2500k -maxrate 2500k -bufsize 625k"},
        {false, "2500", "Auto", "", " -maxrate 5000k -bufsize 5000k"},
        {false, "2500", "8000", "AUTO", " -maxrate 8000k -bufsize 5000k"},
        {false, "2500", "", "4000", " -maxrate 5000k -bufsize 4000k"},
        {false, "2500", "0", "auto", " -maxrate 0k -bufsize 5000k"},
        {true, "1500.5", "", "", " -minrate 1500.5k -maxrate 1500.5k -bufsize 375.125k"},
        {false, "1500.5", "", "", " -maxrate 3001k -bufsize 3001k"},
        {false, "2500", "8000 -y", "", " -maxrate \"8000 -yk\" -bufsize 5000k"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        VideoObject &v = Quiet(item, QStringLiteral("H264"));
        v.videomode = 3;
        v.bitrateManual = QString::fromUtf8(c.manual);
        v.CBRMode = c.cbr;
        v.Maxrate = QString::fromUtf8(c.maxrate);
        v.bufsize = QString::fromUtf8(c.bufsize);
        EXPECT_EQ(Build(), QStringLiteral(" -c:v libx264 -b:v ") + QString::fromUtf8(c.manual)
                               + QStringLiteral("k") + QString::fromUtf8(c.limits))
            << c.manual << " " << c.maxrate << " " << c.bufsize;
    }
}

TEST_F(VideoArgs, RateLimitExemptionsFollowTheFirstStream)
{
    // With any of these four codecs first, the H264 stream behind it gets no limits either,
    // although it has a bitrate and would get them on its own.
    for (const char *codec : {"DNxHD", "DNxHR", "DVVIDEO", "PRORES"}) {
        BatchItems.clear();
        batchObject &it = Source();
        VideoObject &first = Quiet(it, QString::fromUtf8(codec));
        first.videomode = 3;
        first.bitrateManual = QStringLiteral("2500");
        VideoObject &second = Quiet(it, QStringLiteral("H264"));
        second.videomode = 3;
        second.bitrateManual = QStringLiteral("2500");
        EXPECT_FALSE(Build().contains(QStringLiteral("-maxrate"))) << codec;
    }
    // An H264 first stream does not exempt a later ProRes stream.
    BatchItems.clear();
    batchObject &it = Source();
    VideoObject &first = Quiet(it, QStringLiteral("H264"));
    first.videomode = 3;
    first.bitrateManual = QStringLiteral("2500");
    VideoObject &second = Quiet(it, QStringLiteral("PRORES"));
    second.videomode = 3;
    second.bitrateManual = QStringLiteral("2500");
    // Two hits: the H264 stream and the ProRes stream behind it both carry limits.
    EXPECT_EQ(Build().count(QStringLiteral("-maxrate")), 2);
}

// --- constant quality ----------------------------------------------------------

TEST_F(VideoArgs, ConstantQualityForms)
{
    // The same bits as in the encoder table, so that one row can combine hardware options.
    enum : unsigned { NV = 1, QS = 2, AMF = 4, VK = 8 };
    // How the level of 23 is written per hardware and codec. With NV and AMF both on, the NV form
    // is used. AMF adds "-qp_b" for H264 but not for H265 or AV1. VK changes nothing for H264. The
    // closing "-q:v 35" is the stream's separate quality scale, left out where the level itself is
    // already a "-q:v".
    const struct {
        unsigned hw;
        const char *codec;
        const char *pieces;
        const char *status;
    } cases[] = {
        {NV, "H264", " -rc vbr -cq 23 -q:v 35", " CQP 23  CRF 23"},
        {NV | AMF, "MPEG4", " -rc vbr -cq 23 -q:v 35", " CQP 23  CRF 23"},
        {AMF, "H264", " -rc cqp -qp_i 23 -qp_p 23 -qp_b 23 -q:v 35", " CRF 23  CRF 23"},
        {AMF, "H265", " -rc cqp -qp_i 23 -qp_p 23 -q:v 35", " CRF 23  CRF 23"},
        {AMF, "AV1", " -rc cqp -qp_i 23 -qp_p 23 -q:v 35", " CRF 23  CRF 23"},
        {AMF, "VP9", " -b:v 0k -q:v 35", " CRF 23  CRF 23"},
        // The level is the quantizer: no second -q:v overwrites it.
        {0, "MPEG4", " -q:v 23", " CRF 23  CRF 23"},
        {QS, "MPEG2VIDEO", " -q:v 23", " CRF 23  CRF 23"},
        {QS, "H265", " -global_quality 23 -q:v 35", " CRF 23  CRF 23"},
        {0, "H264", " -crf 23 -q:v 35", " CRF 23  CRF 23"},
        {0, "XVID", " -crf 23 -q:v 35", " CRF 23  CRF 23"},
        {VK, "H264", " -crf 23 -q:v 35", " CRF 23  CRF 23"},
        {0, "VP9", " -crf 23 -b:v 0k -q:v 35", " CRF 23  CRF 23"},
        // The VP8 ceiling stays the stream's bitrate (no -b:v 0k after it).
        {0, "VP8", " -crf 23 -b:v 2000k -q:v 35", " CRF 23  CRF 23"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        Advanced(item).EncodeOption_HWEncodingNVEnc = c.hw & NV;
        Advanced(item).EncodeOption_HWEncodingQuickIntel = c.hw & QS;
        Advanced(item).EncodeOption_HWEncodingAMF = c.hw & AMF;
        Advanced(item).EncodeOption_HWEncodingVulcan = c.hw & VK;
        VideoObject &v = Quiet(item, QString::fromUtf8(c.codec));
        v.videomode = 2;
        v.CRF = 23;
        // "Auto" writes no limits in this mode, unlike bitrate mode, where it means twice the
        // bitrate.
        v.Maxrate = QStringLiteral("Auto");
        v.bufsize = QStringLiteral("Auto");
        // Set for all rows, but it shows up only for VP8, as the ceiling that goes with "-crf".
        v.bitrateManual = QStringLiteral("2000");
        EXPECT_EQ(AfterEncoder(Build()), QString::fromUtf8(c.pieces)) << c.codec << " hw " << c.hw;
        EXPECT_EQ(item.StatusVideoText, QString::fromUtf8(c.codec) + QString::fromUtf8(c.status))
            << c.codec;
        // Also holds for the rows whose only quantizer is "-q:v 23".
        EXPECT_TRUE(ctx.VideoQScaleSet) << c.codec;
    }
}

TEST_F(VideoArgs, ConstantQualityDetails)
{
    // The edges of the level and the scale. Level 0 is written, while -1 writes no level and also
    // drops the typed maximum of 8000. A scale of -1 writes no "-q:v" and leaves the flag down.
    // Typed limits go between the level and the scale. For VP9 a maximum of "0" is written, and an
    // "auto" buffer is not.
    const struct {
        const char *codec;
        int crf;
        int quality;
        const char *maxrate;
        const char *bufsize;
        const char *pieces;
        const char *status;
        bool qscale;
    } cases[] = {
        {"H264", 0, 35, "", "", " -crf 0 -q:v 35", " CRF 0  CRF 0", true},
        {"H264", -1, 35, "8000", "", " -q:v 35", "  CRF -1", true},
        {"H264", 23, -1, "", "", " -crf 23", " CRF 23  CRF 23", false},
        {"H264", 23, 35, "8000", "16000", " -crf 23 -maxrate 8000k -bufsize 16000k -q:v 35",
         " CRF 23  CRF 23", true},
        {"VP9", 23, 35, "0", "auto", " -crf 23 -b:v 0k -maxrate 0k -q:v 35", " CRF 23  CRF 23", true},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        VideoObject &v = Quiet(item, QString::fromUtf8(c.codec));
        v.videomode = 2;
        v.CRF = c.crf;
        v.videoquality = c.quality;
        v.Maxrate = QString::fromUtf8(c.maxrate);
        v.bufsize = QString::fromUtf8(c.bufsize);
        EXPECT_EQ(AfterEncoder(Build()), QString::fromUtf8(c.pieces))
            << c.codec << " " << c.crf;
        EXPECT_EQ(item.StatusVideoText, QString::fromUtf8(c.codec) + QString::fromUtf8(c.status));
        EXPECT_EQ(ctx.VideoQScaleSet, c.qscale);
    }
}

TEST_F(VideoArgs, FirstStreamDecidesTheQuantizerAndTheCeiling)
{
    // An MPEG-4 first stream gives a later H264 stream the -q:v level too.
    {
        batchObject &item = Source();
        // The level is left at its default, which gives "-q:v 0" for this stream.
        Quiet(item, QStringLiteral("MPEG4")).videomode = 2;
        VideoObject &second = Quiet(item, QStringLiteral("H264"));
        second.videomode = 2;
        second.CRF = 20;
        EXPECT_EQ(Build(), " -c:v mpeg4 -q:v 0 -c:v libx264 -q:v 20");
    }
    // A VP8 first stream gives a VP9 stream the ceiling, from its own settings.
    {
        BatchItems.clear();
        batchObject &item = Source();
        item.VideoResolution = QStringLiteral("1280x720");
        VideoObject &first = Quiet(item, QStringLiteral("VP8"));
        first.videomode = 2;
        first.CRF = 10;
        first.bitrateManual = QStringLiteral("1000");
        // As a first stream, VP9 would write the open "-b:v 0k". Behind VP8 it gets a ceiling
        // worked out from its own preset and size.
        VideoObject &second = Quiet(item, QStringLiteral("VP9"));
        second.videomode = 2;
        second.CRF = 30;
        second.bitratePreset = 5;
        second.resolution = QStringLiteral("Original");
        // "Original" supplies the source's 25 frames per second to the calculation.
        second.fps = QStringLiteral("Original");
        QString text = Build();
        text.remove(ctx.VideoSizeArgument);
        // 1280 * 720 * 25 * 0.32 / 1000 = 7372.8 (VP8 first: 0.6 * 0.32)
        EXPECT_EQ(text, " -c:v libvpx -crf 10 -b:v 1000k -q:v 35"
                        " -c:v libvpx-vp9 -crf 30 -b:v 4423.68k -q:v 35");
    }
    // Without a typed value the VP8 stream gets the open bitrate, never "-b:v k".
    {
        BatchItems.clear();
        batchObject &item = Source();
        Quiet(item, QStringLiteral("VP8")).videomode = 2;
        EXPECT_EQ(Build(), " -c:v libvpx -crf 0 -b:v 0k -q:v 35");
    }
}

// --- frame rate ----------------------------------------------------------------

TEST_F(VideoArgs, FrameRate)
{
    // In mode 0 the chosen rate wins, and empty or unreadable text such as "my rate" falls back to
    // the source's rate. A negative rate such as "-5" writes no "-r" and does not fall back.
    // "-force_fps" depends on its own switch, so it may stand without a rate.
    const struct {
        int mode;
        const char *fps;
        const char *source;
        bool force;
        const char *pieces;
        // The casing tells where the rate came from: "FPS" for a chosen one, "fps" for the
        // source's.
        const char *status;
    } cases[] = {
        {0, "Original", "23.98 fps", false, " -r 24000/1001", "  23.98fps"},
        {0, "23.976fps NTSC", "25 fps", false, " -r 24000/1001", "  23.976FPS"},
        {0, "29.97fps NTSC", "25 fps", false, " -r 30000/1001", "  29.97FPS"},
        {0, "Original", "29.97 fps", true, " -r 30000/1001 -force_fps", "  29.97fps"},
        {0, "24fps", "25 fps", false, " -r 24", "  24FPS"},
        {0, "30fps", "25 fps", false, " -r 30", "  30FPS"},
        {0, "25fps PAL", "", false, " -r 25", "  25FPS"},
        {0, "59.94fps", "25 fps", false, " -r 59.94", "  59.94FPS"},
        {0, "23.95", "25 fps", false, " -r 23.95", "  23.95FPS"},
        {0, "29.95", "25 fps", false, " -r 29.95", "  29.95FPS"},
        {0, "", "50 fps", false, " -r 50", "  50fps"},
        {0, "my rate", "50 fps", false, " -r 50", "  50fps"},
        {0, "-5", "25 fps", true, " -force_fps", ""},
        {1, "25fps PAL", "25 fps", false, "", ""},
        {1, "25fps PAL", "25 fps", true, " -force_fps", ""},
        // An unknown source rate writes no " -r 0".
        {0, "Original", "", false, "", ""},
        {0, "Original", "N/A", true, " -force_fps", ""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.VideoFPS = QString::fromUtf8(c.source);
        VideoObject &v = Quiet(item, QStringLiteral("MPEG4"));
        v.FPSMode = c.mode;
        v.fps = QString::fromUtf8(c.fps);
        v.ForceFrameRate = c.force;
        EXPECT_EQ(Build(), QStringLiteral(" -c:v mpeg4") + QString::fromUtf8(c.pieces))
            << c.fps << " / " << c.source;
        // The number is shown as it was given, so the status has 23.976 where the text has
        // 24000/1001.
        EXPECT_EQ(item.StatusVideoText, QStringLiteral("MPEG4") + QString::fromUtf8(c.status));
    }
}

TEST(FrameRateTextTest, NtscWindowsAreExclusive)
{
    // 24000/1001 is about 23.976, the exact NTSC film rate that a decimal only approximates.
    EXPECT_EQ(FrameRateText(23.976), "24000/1001");
    // The lower edge is outside the window, and so is 24 at the upper one. Widening either
    // comparison to include its edge would turn a true 24 fps into 24000/1001.
    EXPECT_EQ(FrameRateText(23.95), "23.95");
    EXPECT_EQ(FrameRateText(24), "24");
    EXPECT_EQ(FrameRateText(29.97), "30000/1001");
    EXPECT_EQ(FrameRateText(30), "30");
    // Multiples of the NTSC rates have no window and stay decimal.
    EXPECT_EQ(FrameRateText(47.952), "47.952");
    EXPECT_EQ(FrameRateText(119.88), "119.88");
}

// --- output size ------------------------------------------------------------------

TEST_F(VideoArgs, OutputSize)
{
    // Custom sizes derive a missing side from the source's shape: 1280 * 1080 / 1920 = 720, and
    // typed fractions are rounded, 1279.6 to 1280. H264 and H265 need even sides, so 1919x1079
    // becomes 1920x1080. HAP takes 1366 up to 1368, a multiple of four. If a side is negative or
    // can't be derived, there is no size at all.
    const struct {
        const char *codec;
        const char *resolution;
        const char *x;
        const char *y;
        // Keeps the source size where the choice is larger both ways, 1920x1080 against 1280x720.
        // Where only the height grows, 1280x1024 against 1920x800, the chosen size stands.
        bool noScaleUp;
        const char *source;
        const char *size; // "" for no piece
    } cases[] = {
        {"MPEG4", "Original", "", "", false, "1920x1080", "1920x1080"},
        {"H264", "Original", "", "", false, "1919x1079", "1920x1080"},
        {"H265", "Original", "", "", false, "1919x1079", "1920x1080"},
        {"MPEG4", "Original", "", "", false, "1919x1079", "1919x1079"},
        {"MPEG4", "Custom", "1280", "", false, "1920x1080", "1280x720"},
        {"MPEG4", "custom", "", "720", false, "1440x1080", "960x720"},
        {"MPEG4", "Custom", "1279.6", "720", false, "1920x1080", "1280x720"},
        {"MPEG4", "Custom", "", "", false, "1920x1080", ""},
        {"MPEG4", "Custom", "0", "0", false, "1920x1080", ""},
        {"MPEG4", "1920x1080 (HD1080)", "1920", "1080", false, "1280x720", "1920x1080"},
        {"MPEG4", "1920x1080 (HD1080)", "1920", "1080", true, "1280x720", "1280x720"},
        {"MPEG4", "1280x1024", "1280", "1024", true, "1920x800", "1280x1024"},
        {"MPEG4", "1280x720", "1280", "720", true, "1280x500", "1280x720"},
        {"HAP", "1366x768", "1366", "768", false, "1920x1080", "1368x768"},
        {"MPEG4", "IGNORE", "1280", "720", false, "1920x1080", ""},
        // No source size to derive from: no size rather than a division by zero.
        {"MPEG4", "Custom", "1280", "", false, "", ""},
        {"MPEG4", "Custom", "", "720", false, "1920x0", ""},
        {"MPEG4", "Original", "", "", false, "", ""},
        {"MPEG4", "Custom", "-1280", "720", false, "1920x1080", ""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        // Rows that expect no size would otherwise find the previous row's value.
        ctx = AssemblyContext();
        batchObject &item = Source();
        item.VideoResolution = QString::fromUtf8(c.source);
        VideoObject &v = Quiet(item, QString::fromUtf8(c.codec));
        v.resolution = QString::fromUtf8(c.resolution);
        v.resolutionX = QString::fromUtf8(c.x);
        v.resolutionY = QString::fromUtf8(c.y);
        v.DoNotScaleUpResolution = c.noScaleUp;
        const QString text = Build();
        // The first character decides: an empty string begins with its terminating zero, which
        // reads as false.
        const QString expected = *c.size ? QStringLiteral(" -s ") + QString::fromUtf8(c.size) : QString();
        EXPECT_EQ(ctx.VideoSizeArgument, expected) << c.resolution << " " << c.x << "x" << c.y;
        EXPECT_EQ(AfterEncoder(text).contains(QStringLiteral(" -s ")), *c.size != 0);
        if (*c.size) {
            // The size is the last piece here because Quiet() keeps the aspect out.
            EXPECT_TRUE(text.endsWith(expected)) << text.toStdString();
            EXPECT_TRUE(item.StatusVideoText.endsWith(QStringLiteral("  ") + QString::fromUtf8(c.size)));
        }
        // Dividing by a missing or zero source side in floating point would not fail but would
        // print as "inf" or "nan".
        EXPECT_FALSE(text.contains(QStringLiteral("inf")) || text.contains(QStringLiteral("nan")));
    }
}

// The even-size rounding is decided by the first stream's codec. Behind MPEG4 the H264 stream
// keeps 1919x1079, where an H264 first stream would have given 1920x1080.
TEST_F(VideoArgs, SizeCorrectionsFollowTheFirstStream)
{
    batchObject &item = Source();
    item.VideoResolution = QStringLiteral("1919x1079");
    Quiet(item, QStringLiteral("MPEG4")).resolution = QStringLiteral("Original");
    Quiet(item, QStringLiteral("H264")).resolution = QStringLiteral("Original");
    EXPECT_EQ(Build(), " -c:v mpeg4 -s 1919x1079 -c:v libx264 -s 1919x1079");
}

// --- aspect, pixel format, extras, rotation ----------------------------------------

TEST_F(VideoArgs, Aspect)
{
    // Row 0 is the frame's shape, row 1 the source's display ratio, or its frame size when no DAR
    // is listed, and the later rows are fixed ratios. Inverting swaps the two sides or takes the
    // reciprocal: 1 / 2.20 = 0.45. Row 12 is past the end and writes nothing.
    const struct {
        int row;
        bool invert;
        const char *resolution;
        const char *x;
        const char *y;
        const char *sarDar;
        const char *source;
        const char *piece;
        // The bare ratio is filled for rows 0 and 1 only, and it stays as it was before inverting:
        // " -aspect 1080:1920" goes with "1920:1080".
        const char *value;
        // Rows that leave this out are copies, whose text is just the copy piece and the aspect.
        // Rows about a chosen or derived size name MPEG4, because a copy ignores the size choice.
        const char *codec = "PassThru";
    } cases[] = {
        {0, false, "Original", "", "", "SAR 1:1 DAR 16:9", "1920x1080", " -aspect 1920:1080", "1920:1080"},
        {0, false, "1280x720", "1280", "720", "", "1920x1080", " -aspect 1280:720", "1280:720", "MPEG4"},
        {0, true, "Original", "", "", "", "1920x1080", " -aspect 1080:1920", "1920:1080"},
        // A width typed alone: the derived height, never "1280:".
        {0, false, "Custom", "1280", "", "", "1920x1080", " -aspect 1280:720", "1280:720", "MPEG4"},
        {0, false, "Custom", "", "720", "", "1440x1080", " -aspect 960:720", "960:720", "MPEG4"},
        {0, false, "Custom", "1280", "", "", "", "", "", "MPEG4"},
        // A copy is not resized: "Auto" is the source frame's shape, whatever the size choice.
        {0, false, "1280x720", "1280", "720", "", "1920x1080", " -aspect 1920:1080", "1920:1080"},
        {0, false, "Custom", "", "720", "", "1440x1080", " -aspect 1440:1080", "1440:1080"},
        {0, false, "Custom", "1280", "", "", "", "", ""},
        {0, false, "Original", "", "", "", "", "", ""},
        {1, false, "Original", "", "", "SAR 1:1 DAR 16:9", "1920x1080", " -aspect 16:9", "16:9"},
        {1, false, "Original", "", "", "SAR 1:1", "720x576", " -aspect 720:576", "720:576"},
        {1, true, "Original", "", "", "SAR 64:45 DAR 16:9", "720x576", " -aspect 9:16", "16:9"},
        {2, true, "Original", "", "", "", "1920x1080", " -aspect 1:1", ""},
        {3, true, "Original", "", "", "", "1920x1080", " -aspect 2:3", ""},
        {4, false, "Original", "", "", "", "1920x1080", " -aspect 2.20", ""},
        {4, true, "Original", "", "", "", "1920x1080", " -aspect 0.45", ""},
        {5, true, "Original", "", "", "", "1920x1080", " -aspect 0.73", ""},
        {6, true, "Original", "", "", "", "1920x1080", " -aspect 0.43", ""},
        {7, false, "Original", "", "", "", "1920x1080", " -aspect 2.40", ""},
        {8, true, "Original", "", "", "", "1920x1080", " -aspect 0.56", ""},
        {9, true, "Original", "", "", "", "1920x1080", " -aspect 0.54", ""},
        {10, true, "Original", "", "", "", "1920x1080", " -aspect 9:16", ""},
        {11, false, "Original", "", "", "", "1920x1080", " -aspect 4:3", ""},
        {12, false, "Original", "", "", "", "1920x1080", "", ""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = Source();
        item.VideoResolution = QString::fromUtf8(c.source);
        item.VideoSARDAR = QString::fromUtf8(c.sarDar);
        // AddVideo() is used in place of Quiet(), which would switch off the aspect step under
        // test.
        VideoObject &v = AddVideo(item, QString::fromUtf8(c.codec));
        v.aspectratio = c.row;
        v.arinvert = c.invert;
        v.resolution = QString::fromUtf8(c.resolution);
        v.resolutionX = QString::fromUtf8(c.x);
        v.resolutionY = QString::fromUtf8(c.y);
        const QString built = Build();
        // Compared by content, since two equal string literals need not share an address.
        if (qstrcmp(c.codec, "PassThru") == 0)
            EXPECT_EQ(built, QStringLiteral(" -c:v copy") + QString::fromUtf8(c.piece)) << c.row;
        else // the size step before it; the aspect is the last piece
            EXPECT_TRUE(built.endsWith(QString::fromUtf8(c.piece))) << c.row << built.toStdString();
        // This is the check that counts where an encoded stream expects no piece: any text ends
        // with an empty string, so the comparison above cannot fail there.
        EXPECT_EQ(ctx.VideoAspectArgument, QString::fromUtf8(c.piece)) << c.row;
        EXPECT_EQ(ctx.AspectRatioValue, QString::fromUtf8(c.value)) << c.row;
    }
}

TEST_F(VideoArgs, EveryStreamTakesTheFirstStreamsAspect)
{
    batchObject &item = Source();
    VideoObject &first = AddVideo(item, QStringLiteral("PassThru"));
    first.aspectratio = 10;
    VideoObject &second = AddVideo(item, QStringLiteral("PassThru"));
    // Row 11 would be 4:3 by itself, so the second 16:9 can only come from the first stream.
    second.aspectratio = 11;
    EXPECT_EQ(Build(), " -c:v copy -aspect 16:9 -c:v copy -aspect 16:9");
}

TEST_F(VideoArgs, PixelFormatExtrasAndRotation)
{
    // "Default" and an empty format write nothing, and other names are lower-cased. A GIF with
    // alpha and a copied stream leave the format out. The cinema options need both JPEG2000 and
    // MXF, and either one alone adds nothing. Rotation runs from 1 to 4 for 0, 90, 180 and 270
    // degrees, so 1 still writes a tag.
    const struct {
        const char *codec;
        const char *container;
        const char *pixfmt;
        bool alpha;
        int rotation;
        const char *pieces;
    } cases[] = {
        {"MPEG4", "MP4", "Default", false, 0, ""},
        {"MPEG4", "MP4", "", false, 1, " -metadata:s:v:0 rotate=0"},
        {"MPEG4", "MP4", "YUV420p", false, 0, " -pix_fmt yuv420p"},
        {"GIF", "GIF", "RGB24", true, 0, ""},
        {"PassThru", "MP4", "YUV420p", false, 4, " -metadata:s:v:0 rotate=270"},
        {"THEORA", "OGG", "", false, 0, ""},
        {"JPEG2000", "MXF", "", false, 3, " -strict -2 -cinema_mode 1 -metadata:s:v:0 rotate=180"},
        {"MPEG4", "MXF", "", false, 0, ""},
        {"JPEG2000", "MOV", "", false, 0, ""},
        {"MPEG4", "MP4", "YUV 420", false, 0, " -pix_fmt \"yuv 420\""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.EncodeContainer = QString::fromUtf8(c.container);
        Advanced(item).EncodeOption_GIFAlpha = c.alpha;
        VideoObject &v = Quiet(item, QString::fromUtf8(c.codec));
        v.PixelFormat = QString::fromUtf8(c.pixfmt);
        v.VideoRotation = c.rotation;
        EXPECT_EQ(AfterEncoder(Build()), QString::fromUtf8(c.pieces)) << c.codec << " " << c.container;
    }

    // Two OGG streams: the format is the container arguments' to name, once;
    // rotation always names s:v:0.
    BatchItems.clear();
    batchObject &item = Source();
    item.EncodeContainer = QStringLiteral("OGG");
    Quiet(item, QStringLiteral("THEORA"));
    Quiet(item, QStringLiteral("THEORA")).VideoRotation = 3;
    EXPECT_EQ(Build(), " -c:v libtheora -c:v libtheora -metadata:s:v:0 rotate=180");
    EXPECT_EQ(item.StatusVideoText, "THEORA");
}

TEST_F(VideoArgs, TextFromPresetsStaysOneArgument)
{
    batchObject &item = Source();
    // A name outside the encoder table goes through as text. The blanks in it must lead to
    // quoting, or "-y" and the path would become arguments of their own.
    VideoObject &v = Quiet(item, QStringLiteral("MPEG4 -y /tmp/other.mp4"));
    v.videomode = 3;
    // The unit is added to the whole text, giving "500 -f nullk", while the limits use the leading
    // number: 2 * 500 = 1000.
    v.bitrateManual = QStringLiteral("500 -f null");
    // The size piece is switched off, but aspect row 0 still reads the two typed sides, so the odd
    // width reaches the output by that way.
    v.resolution = QStringLiteral("Ignore");
    v.resolutionX = QStringLiteral("1280 -y");
    v.resolutionY = QStringLiteral("720");
    v.aspectratio = 0;
    General(item).EncodeOption_TargetType = QStringLiteral("pal-dvd -y");
    const QString text = Build();
    // Splitting the line again checks what matters here, the argument boundaries, without
    // depending on how the quotes are written.
    EXPECT_EQ(SplitCommandLine(text),
              QStringList({"-c:v", "mpeg4 -y /tmp/other.mp4", "-b:v",
                           "500 -f nullk", "-maxrate", "1000k", "-bufsize", "1000k", "-aspect",
                           "1280 -y:720"}));
    EXPECT_EQ(SplitCommandLine(ctx.TargetPresetArgument), QStringList({"-target", "pal-dvd -y"}));
    EXPECT_EQ(ctx.VideoAspectArgument, " -aspect \"1280 -y:720\"");
    EXPECT_TRUE(text.contains(ctx.VideoAspectArgument));

    // An empty choice leaves the encoder to ffmpeg rather than making the
    // next option the encoder's name.
    BatchItems.clear();
    batchObject &empty = Source();
    VideoObject &none = Quiet(empty, QString());
    // Turns the rate step back on, so that an option follows the place where the encoder would
    // stand.
    none.FPSMode = 0;
    none.fps = QStringLiteral("25");
    EXPECT_EQ(BuildVideoCodecArguments(AtRow(ctx, Row())), " -r 25");
}
