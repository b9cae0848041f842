// The rules the stream windows bind to: derived heights, size rows, the
// channel-specifier rows, bitrates of the presets, stream rows.
#include "StreamWindowTestSupport.h"

#include "ui/editors/StreamWindowRules.h"

namespace {

// A ratio row divides the width and takes the nearest even number. Row 3 is consistent with 1.5:
// 1280 gives 853.33 and so 854, while 1000 gives 666.67 and so 666. Row 2 copies the width text
// unchanged, even "12a"; rows 0 and 1 derive nothing.
TEST(StreamWindowRules, HeightFollowsTheWidthAndTheAspectRow)
{
    const struct {
        const char *width;
        int row;
        const char *height; // nullptr: the height is left alone
    } cases[] = {
        {"1920", 3, "1280"}, {"1920", 4, "872"},  {"1920", 5, "1402"}, {"1920", 6, "818"}, {"1920", 7, "800"},
        {"1920", 8, "1078"}, {"1920", 9, "1038"}, {"1920", 10, "1080"}, {"1920", 11, "1440"}, {"1280", 3, "854"},
        {"1280", 8, "720"},  {"1000", 3, "666"},  {"abc", 10, "0"},    {"12a", 2, "12a"},    {"0", 10, nullptr},
        {"1920", 1, nullptr}, {"1920", 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.width) + " row " + std::to_string(c.row));
        // An empty optional and the text "0" are different results: width "0" yields no height at
        // all, but the unreadable "abc" yields "0".
        const std::optional<QString> h = DerivedHeight(QLatin1String(c.width), c.row);
        if (!c.height)
            EXPECT_FALSE(h.has_value());
        else
            EXPECT_EQ(h.value_or("none"), QLatin1String(c.height));
    }
}

TEST(StreamWindowRules, SizeRowsGiveWidthAndHeight)
{
    // The label in parentheses must not end up in the height field.
    EXPECT_EQ(ResolutionRowFields("128x96 (SQCIF)").width, "128");
    EXPECT_EQ(ResolutionRowFields("128x96 (SQCIF)").height, "96");
    EXPECT_EQ(ResolutionRowFields("1440x1080").height, "1080");
    // "Custom" carries no size of its own, so the width starts at 100.
    EXPECT_EQ(ResolutionRowFields("Custom").width, "100");
    EXPECT_FALSE(ResolutionRowFields("Original").enabled);
    EXPECT_TRUE(ResolutionRowFields("Ignore").width.isEmpty());
    // Sizes for 4:2:0 pictures are even.
    EXPECT_EQ(EvenSizeText("1279"), "1278");
    // Odd sizes go down by one, never up, and even ones pass unchanged.
    EXPECT_EQ(EvenSizeText("720"), "720");
    // Both arguments count: H264 needs even sizes with the default pixel format, but not with
    // YUV444p, whose chroma planes have full resolution.
    EXPECT_TRUE(NeedsEvenPictureSize("H264", "Default"));
    EXPECT_FALSE(NeedsEvenPictureSize("PRORES", "Default"));
    EXPECT_FALSE(NeedsEvenPictureSize("H264", "YUV444p"));
}

// The menu has one default row plus one row per channel, so 5.1 gives 6 + 1 = 7. A description
// with neither a known layout nor a count keeps the default row alone and selects nothing.
TEST(StreamWindowRules, ChannelRowsByLayoutAndCount)
{
    const struct {
        const char *description;
        int rows;
        // nullptr skips the check of the first row's text.
        const char *first;
        // Empty when the description gives only a channel count; otherwise the layout's own
        // spelling, so "STEREO" comes back as "Stereo".
        const char *name;
        bool select;
    } cases[] = {
        {"Audio: aac, 48000 Hz, 5.1(side), fltp", 7, "Default (FL+FR+FC+LFE+SL+SR)", "5.1(side)", true},
        {"Audio: aac, 48000 Hz, 5.1, fltp", 7, "Default (FL+FR+FC+LFE+BL+BR)", "5.1", true},
        {"Audio: aac, 48000 Hz, stereo, fltp", 3, "Default (Stereo)", "Stereo", true},
        {"Audio: pcm, 48000 Hz, mono, s16", 2, "Default (Mono)", "Mono", true},
        {"Audio: aac, 48000 Hz, quad, fltp", 5, "Default (FL+FR+BL+BR)", "Quad", true},
        {"Audio: aac, 48000 Hz, 7.1(wide), fltp", 9, "Default (FL+FR+FC+LFE+BL+BR+FLC+FRC)", "7.1(wide)", true},
        {"Audio: pcm, 44100 Hz, hexagonal, s16", 7, "Default (FL+FR+FC+BL+BR+BC)", "hexagonal", true},
        {"Audio: pcm, 44100 Hz, hexadecagonal, s16", 17, nullptr, "hexadecagonal", true},
        {"Audio: pcm, 44100 Hz, 4 channels, s16", 5, "Default", "", true},
        {"Audio: pcm, 44100 Hz, 12 channels (FL+FR+FC+LFE+BL+BR+FLC+FRC+BC+SL+SR+TC), s16", 13, "Default", "", true},
        {"Audio: pcm, 44100 Hz, s16", 1, "Default", "", false},
        // Layouts and counts match whole: no 2.1 in "12.1", no 3 in "13".
        {"Audio: pcm, 44100 Hz, 12.1, s16", 1, "Default", "", false},
        {"Audio: pcm, 44100 Hz, 13 channels, s16", 14, "Default", "", true},
        {"Audio: pcm, 44100 Hz, 1 channels, s16", 2, "Default", "", true},
        {"Audio: aac, 48000 Hz, STEREO", 3, "Default (Stereo)", "Stereo", true},
        {"Audio: aac, 48000 Hz, 7.1(wide-side), fltp", 9, "Default (FL+FR+FC+LFE+FLC+FRC+SL+SR)", "7.1(wide-side)",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        const ChannelMenu m = ChannelMappingRows(QLatin1String(c.description));
        EXPECT_EQ(m.rows.size(), c.rows);
        if (c.first)
            EXPECT_EQ(m.rows.value(0), QLatin1String(c.first));
        EXPECT_EQ(m.layoutName, QLatin1String(c.name));
        EXPECT_EQ(m.selectFirst, c.select);
    }
    // The stated count decides the number of rows, even when the list in parentheses names only
    // two channels.
    EXPECT_EQ(ChannelMappingRows("12 channels (FL+FR), s16").rows.last(), "Channel 12");
}

TEST(StreamWindowRules, PresetBitrates)
{
    // The same inputs are changed step by step, so each expectation depends on the values left by
    // the earlier ones.
    BitrateInputs in;
    in.codecText = "H264";
    in.itemCodec = "H264";
    in.presetRow = 4;
    in.frameSize = "1920x1080";
    in.frameRate = "25fps PAL";
    // 1920 x 1080 x 25 is 51,840,000 pixels a second; at 0.156 bits each that is 8087.04 kbit/s.
    // The H265 and MPEG4 results below correspond to 0.143 and 0.16.
    EXPECT_EQ(PresetBitrateText(in).value_or("none"), "8087.04");
    in.itemCodec = "H265";
    // Only itemCodec changed here, so the factor follows it and not codecText.
    EXPECT_EQ(PresetBitrateText(in).value_or("none"), "7413.12");
    in.itemCodec = "MPEG4";
    EXPECT_EQ(PresetBitrateText(in).value_or("none"), "8294.4");
    in.codecText = "DNxHD";
    // codecText can still rule out a preset bitrate, whatever itemCodec holds.
    EXPECT_FALSE(PresetBitrateText(in).has_value());
    in.codecText = "H264";
    in.presetRow = 0;
    EXPECT_FALSE(PresetBitrateText(in).has_value());
    // "Same as Source": the video bitrate, else overall minus audio, else the estimate.
    in.presetRow = 1;
    in.sourceTotalBitrate = "3000";
    in.sourceAudioBitrate = "128";
    // 3000 - 128 = 2872, used because no video bitrate is set yet.
    EXPECT_EQ(PresetBitrateText(in).value_or("none"), "2872");
    in.sourceVideoBitrate = "1500";
    EXPECT_EQ(PresetBitrateText(in).value_or("none"), "1500");
    in.sourceVideoBitrate.clear();
    in.sourceTotalBitrate.clear();
    // The audio bitrate is still 128, but without a total there is nothing to subtract it from.
    // The estimate uses MPEG4, left in itemCodec above.
    EXPECT_EQ(PresetBitrateText(in).value_or("none"), "8294.4");
    in.frameSize = "abc";
    EXPECT_FALSE(PresetBitrateText(in).has_value()); // never 0 or -128
    EXPECT_TRUE(IsBitrateNumber("2500.5"));
    EXPECT_FALSE(IsBitrateNumber("25k"));
}

TEST(StreamWindowRules, StreamRowsAndProbeScan)
{
    // Rows are trimmed and an empty line in the middle keeps its place, but text after the last
    // line break is dropped.
    EXPECT_EQ(StreamDescriptionRows("a\r\n\r\n b \r\nrest"), QStringList({"a", "", "b"}));
    EXPECT_EQ(StreamDescriptionRows("a\nb\n"), QStringList({"a", "b"}));
    const QString probe = "Input #0\r\n  Stream #0:0: Video: h264\r\n  Stream #0:1(eng): Audio: aac, 48000 Hz, "
                          "stereo\n  Stream #0:2: Audio: ac3, 48000 Hz, 5.1\n";
    EXPECT_EQ(ProbeAudioStreams(probe),
              QStringList({"Stream #0:1(eng): Audio: aac, 48000 Hz, stereo", "Stream #0:2: Audio: ac3, 48000 Hz, 5.1"}));
    // Mentioning audio is not enough to count as a stream line; the list then holds one
    // placeholder row instead of being empty.
    EXPECT_EQ(ProbeAudioStreams("odd audio: line"), QStringList({"No Codec"}));
    EXPECT_EQ(ModeButtonFor(0, 23), 2);
    EXPECT_FALSE(ModeButtonFor(0, 0).has_value());
    EXPECT_FALSE(ModeButtonFor(7, 23).has_value());
}

TEST(StreamWindowRules, HardwareEncodersOnlyWhereFFmpegListsThem)
{
    const QSet<QString> linux51 = {"h264_qsv", "h264_nvenc", "h264_vaapi", "hevc_qsv", "hevc_nvenc", "libx264"};
    // h264_vaapi is in the set yet adds no family, and the hevc names don't count for H264. The
    // order of the result matters, since the first family is the fallback choice in the next test.
    EXPECT_EQ(HardwareEncodersFor("H264", linux51),
              QList<HardwareEncoder>({HardwareEncoder::QuickIntel, HardwareEncoder::NVEnc}));
    EXPECT_TRUE(HardwareEncodersFor("AV1", linux51).isEmpty()); // no AV1 hardware encoder, no AMF
    EXPECT_TRUE(HardwareEncodersFor("MPEG4", linux51).isEmpty());
    // nullopt stands for having no encoder list, and offers nothing.
    EXPECT_TRUE(HardwareEncodersFor("H264", std::nullopt).isEmpty());
}

// An offered family with a present device wins, otherwise the first offered one is taken. Present
// devices that are not offered, such as Vulkan here, have no influence, and an empty offer gives
// no choice.
TEST(StreamWindowRules, TheHardwareBoxTakesAnOfferedFamilyWhoseDeviceIsPresent)
{
    using H = HardwareEncoder;
    const struct {
        QList<H> offered;
        QList<H> present;
        std::optional<H> chosen;
    } cases[] = {
        {{H::QuickIntel, H::NVEnc}, {}, H::QuickIntel},               // no device known: the first listed
        {{H::QuickIntel, H::NVEnc}, {H::NVEnc}, H::NVEnc},            // an NVIDIA card and no render node
        {{H::QuickIntel, H::NVEnc}, {H::QuickIntel, H::Vulkan}, H::QuickIntel},
        {{H::NVEnc}, {H::QuickIntel, H::Vulkan}, H::NVEnc},           // never a family the ffmpeg lacks
        {{}, {H::QuickIntel, H::NVEnc}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreferredHardwareEncoder(c.offered, c.present), c.chosen);
}

} // namespace
