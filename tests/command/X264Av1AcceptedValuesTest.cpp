// What libx264, libaom and libsvtav1 accept of the x264 and AV1 options: the
// profile against the pixel format, and the AV1 values the encoders refuse
// (clamped or left to the encoder), checked against the real ffmpeg.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/MultiPassCommandLines.h"
#include "model/AdvancedOptionTables.h"
#include "model/X264ProfileFormats.h"
#include "settings_files/Preferences.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

using A = AdvancedObject;

TEST(X264ProfileFormats, WhichProfileCarriesWhichFormat)
{
    struct Case {
        qint64 profile;
        const char *format;
        bool carried;
    } cases[] = {
        {0, "YUV444p10le", true},  {1, "YUV420p", true},      {2, "YUVJ420p", true},   {3, "YUV420p", true},
        {3, "Gray", true},         {2, "Gray", false},        {3, "YUV420p10le", false}, {4, "YUV420p10le", true},
        {4, "YUV422p", false},     {5, "YUV422p10le", true},  {5, "YUV444p", false},   {6, "YUV444p10le", true},
        {6, "yuv422p", true},      {3, "Default", true},      {3, "", true},           {3, "RGB24", true},
        {1, "YUV444p", false},     {99, "YUV444p", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(X264ProfileCarries(c.profile, QString::fromLatin1(c.format)), c.carried)
            << c.profile << " " << c.format;
}

TEST(X264ProfileFormats, ChoosingAProfileProposesAFormatItCarries)
{
    struct Case {
        qint64 profile;
        const char *format;
        const char *proposed; // nullptr: the format stays
    } cases[] = {
        {5, "Default", "YUV422p"},   {5, "YUV420p", "YUV422p"}, {5, "YUV422p10le", nullptr},
        {6, "YUV420p", "YUV444p"},   {6, "YUV444p10le", nullptr}, {6, "YUVJ444p", nullptr},
        // A format chosen for an earlier profile that the new one cannot carry.
        {3, "YUV444p", "Default"},   {2, "YUV422p", "Default"}, {4, "YUV420p10le", nullptr},
        {3, "YUV420p", nullptr},     {0, "YUV444p", nullptr},   {4, "Default", nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<QString> proposed = X264ProfilePixelFormat(c.profile, QString::fromLatin1(c.format));
        if (c.proposed)
            EXPECT_EQ(proposed.value_or(QStringLiteral("(none)")), QString::fromLatin1(c.proposed))
                << c.profile << " " << c.format;
        else
            EXPECT_FALSE(proposed.has_value()) << c.profile << " " << c.format << " " << proposed->toStdString();
    }
}

TEST(Av1AcceptedValues, TilesStayWithinWhatAv1Allows)
{
    const struct {
        qint64 columns, rows, acceptedColumns, acceptedRows;
    } cases[] = {{0, 0, 0, 0}, {4, 3, 4, 3}, {4, 6, 4, 3}, {1, 6, 1, 6}, {2, 6, 2, 5}, {9, 9, 4, 3}, {-1, -2, 0, 0}};
    for (const auto &c : cases) {
        const Av1Tiles t = Av1TilesAccepted(c.columns, c.rows);
        EXPECT_EQ(t.columns, c.acceptedColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(t.rows, c.acceptedRows) << c.columns << "x" << c.rows;
    }
}

// The fast first pass is x264's own choice; only a box cleared by hand
// slows it, and libx264 takes the slow first pass.
TEST(FastFirstPass, OnlyABoxClearedByHandSlowsTheFirstPass)
{
    QV_REQUIRE_FFMPEG();
    AdvancedObject a;
    EXPECT_TRUE(FastFirstPass(a));
    a.EncodeOption_264FastFirstPass = true;
    MarkChosen(a, &A::EncodeOption_264FastFirstPass);
    EXPECT_TRUE(FastFirstPass(a));
    a.EncodeOption_264FastFirstPass = false;
    EXPECT_FALSE(FastFirstPass(a));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString prefix = folder.filePath(QStringLiteral("pass log"));
    const QString slow = PassArgument(1, prefix, false);
    EXPECT_TRUE(slow.endsWith(QStringLiteral(" -fastfirstpass 0 -an"))) << slow.toStdString();
    EXPECT_TRUE(PassArgument(1, prefix).endsWith(QStringLiteral(" -fastfirstpass 1 -an")));
    EXPECT_FALSE(PassArgument(2, prefix, false).contains(QStringLiteral("fastfirstpass")));
    const FFmpegRun run = RunFFmpegLine({"-i", MediaFixtures::instance().mp4()}, QStringLiteral("-c:v libx264") + slow,
                                        {"-t", "0.2", "-f", "null", "-"});
    EXPECT_TRUE(run.clean()) << run.output.right(800).toStdString();
    // The slow first pass keeps x264's full analysis (the pass log names
    // the settings it ran with; the fast one drops to subme=2).
    QFile log(prefix + QStringLiteral("-0.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(log.readAll().contains("subme=7"));
}

class AcceptedValuesRunTest : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        Prefs().PrefCoreSelecting = 0;
    }

    struct Built {
        QString advanced;
        QString line;
        bool refused = false;
    };
    Built Build(const char *codec, const char *pixelFormat, const std::function<void(A &)> &change)
    {
        batchObject &item = NewItem();
        VideoObject &video = AddVideo(item, QString::fromUtf8(codec));
        video.PixelFormat = QString::fromLatin1(pixelFormat);
        item.EncodeContainer = QStringLiteral("MKV");
        item.VideoFPS = QStringLiteral("25");
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
        item.sourcePath = MediaFixtures::instance().mp4();
        change(Advanced(item));
        AssemblyContext ctx;
        Built b;
        const QString videoText = BuildVideoCodecArguments(AtRow(ctx, Row()));
        b.advanced = BuildAdvancedArguments(AtRow(ctx, Row()));
        b.refused = ctx.Refused.has_value();
        b.line = QStringLiteral("-i ") + QuotePath(item.sourcePath) + QStringLiteral(" -an") + videoText + b.advanced;
        return b;
    }
    static FFmpegRun Encode(const Built &b)
    {
        return RunFFmpegLine({}, b.line, {"-t", "0.2", "-f", "null", "-"});
    }
};

TEST_F(AcceptedValuesRunTest, AProfileThatCannotCarryTheFormatRefusesTheJob)
{
    QV_REQUIRE_FFMPEG();
    const Built wrong = Build("H264", "YUV444p", [](A &a) { a.EncodeOption_264Profile = 3; });
    EXPECT_TRUE(wrong.refused) << wrong.advanced.toStdString();
    // What the refusal spares the user: x264 itself will not open.
    EXPECT_NE(Encode(wrong).exitCode, 0) << wrong.line.toStdString();

    const Built right = Build("H264", "YUV444p", [](A &a) { a.EncodeOption_264Profile = 6; });
    EXPECT_FALSE(right.refused);
    EXPECT_TRUE(Encode(right).clean()) << right.line.toStdString();
    // No profile chosen: x264 picks one that carries the format.
    const Built none = Build("H264", "YUV444p", [](A &a) { a.EncodeOption_264Profile = 0; });
    EXPECT_FALSE(none.refused);
}

TEST_F(AcceptedValuesRunTest, AV1ValuesTheEncodersRefuseAreNotPassed)
{
    QV_REQUIRE_FFMPEG();
    struct Case {
        std::function<void(A &)> change;
        const char *written;  // what the advanced text holds
        const char *notWritten;
    } cases[] = {
        // libaom crashes with a denoise block size of 0: its own size is used.
        {[](A &a) { a.EncodeOption_AV1Encoder = 0; a.EncodeOptionAV1cpuused = 8; a.EncodeOptionAV1DenoiseLevel = 37;
                    a.EncodeOptionAV1DenoiseBlockSize = 0; },
         " -denoise-noise-level 37", "-denoise-block-size"},
        // libaom refuses a drop threshold above 100.
        {[](A &a) { a.EncodeOption_AV1Encoder = 0; a.EncodeOptionAV1cpuused = 8; a.EncodeOptionAV1Dropthreshold = 1000; },
         " -drop-threshold 100", nullptr},
        // The real-time box and the usage list write one -usage.
        {[](A &a) { a.EncodeOption_AV1Encoder = 0; a.EncodeOptionAV1cpuused = 8; a.EncodeOptionAV1Realtime = true; },
         " -usage 1", "realtime"},
        // SVT-AV1 refuses more than 128 tiles.
        {[](A &a) { a.EncodeOptionAV1TileColumns = 4; a.EncodeOptionAV1TileRows = 6; a.EncodeOptionAV1Preset = 12; },
         "tile-columns=4:tile-rows=3", nullptr},
        // SVT-AV1 1.4 has no dynamic GOP setting.
        {[](A &a) { a.EncodeOptionAV1SCDynamicGOP = true; a.EncodeOptionAV1Preset = 12; }, "preset=12", "enable-dg"},
        // The high tier is the tier, not the (4:4:4) profile.
        {[](A &a) { a.EncodeOptionAV1Tier = 1; a.EncodeOptionAV1Preset = 12; }, "tier=1", "profile="},
    };
    for (const Case &c : cases) {
        const Built b = Build("AV1", "Default", c.change);
        EXPECT_TRUE(b.advanced.contains(QLatin1String(c.written))) << b.advanced.toStdString();
        if (c.notWritten)
            EXPECT_FALSE(b.advanced.contains(QLatin1String(c.notWritten))) << b.advanced.toStdString();
        const FFmpegRun run = Encode(b);
        EXPECT_TRUE(run.clean() && !run.output.contains(QStringLiteral("Error parsing option")))
            << b.line.toStdString() << "\n" << run.output.right(800).toStdString();
    }
}

} // namespace
