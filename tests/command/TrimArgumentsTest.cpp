// Trimming to a range or to a selected chapter.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/BuildTrimArguments.h"

// Checks how a start, an end and their frame numbers, or a chapter's bounds, become the -ss and -t
// texts for ffmpeg. The two tables cover the text helpers, and the fixture then builds whole
// arguments from a batch item and compares them as strings. The last test runs the built arguments
// through ffmpeg and measures the output. FrameSuffix divides frame by rate and rounds to
// thousandths, so 15 at 29.97 is .501; with no rate or 0.5 fps, frame 12 becomes .012, and a full
// second or a negative frame gives .00.
TEST(FrameSuffixTest, Table)
{
    const struct {
        const char *frame;
        const char *rate;
        const char *suffix;
    } cases[] = {
        {"12", "25 fps", ".48"},   {"5", "25 fps", ".2"},   {"0", "25 fps", ".00"},
        {"", "25 fps", ".00"},     {"15", "29.97 fps", ".501"}, {"12", "", ".012"},
        {"12", "0.5 fps", ".012"}, {"25", "25 fps", ".00"}, {"12.9", "25 fps", ".48"},
        {"-3", "25 fps", ".00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrameSuffix(QString::fromUtf8(c.frame), QString::fromUtf8(c.rate)),
                  QString::fromUtf8(c.suffix))
            << c.frame << " @ " << c.rate;
}

// Rounding comes before the split into fields, so 59.9999 carries into the minute instead of
// showing 60 seconds. Trailing zeros go, hours may pass 99, and a negative time becomes zero.
TEST(SecondsToTimeTextWithFractionTest, Table)
{
    const struct {
        double seconds;
        const char *text;
    } cases[] = {
        {120.5, "00:02:00.5"}, {9.72, "00:00:09.72"}, {60, "00:01:00"}, {0.5, "00:00:00.5"},
        {59.9999, "00:01:00"}, {360000.25, "100:00:00.25"}, {0, "00:00:00"}, {-4, "00:00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SecondsToTimeTextWithFraction(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

namespace {

class TrimArgs : public ArgumentsTest
{
protected:
    // Chapter 3 overlaps chapters 0 and 1 on purpose: it starts and ends on a fraction and lasts
    // only 0.5 s. The play time ends in .45, so its last whole second is 00:05:23.
    batchObject &Source()
    {
        batchObject &item = NewItem();
        item.VideoFPS = QStringLiteral("25 fps");
        item.PlayTime = QStringLiteral("00:05:23.45");
        item.ChaptersStreams = QStringLiteral("Chapter #0:0: start 0.000000, end 60.000000\n"
                                              "Chapter #0:1: start 60.000000, end 120.500000\n"
                                              "Chapter #0:2: start 120.500000, end 300.000000\n"
                                              "Chapter #0:3: start 59.900000, end 60.400000");
        return item;
    }
    void Build()
    {
        // A fresh context for each build, so an argument left by an earlier one can't pass for a
        // result of this one.
        ctx = AssemblyContext();
        BuildTrimArguments(AtRow(ctx, Row()));
    }
    AssemblyContext ctx;
};

} // namespace

TEST_F(TrimArgs, Range)
{
    const struct {
        const char *start;
        const char *startFrame;
        const char *stop;
        const char *stopFrame;
        const char *fps;
        const char *ss;
        const char *t;
    } cases[] = {
        // The length runs to the chosen end frame: 20.2 - 10.48.
        {"00:00:10", "12", "00:00:20", "5", "25 fps", " -ss 00:00:10.48", " -t 00:00:09.72"},
        {"00:00:10", "0", "00:00:20", "", "25 fps", " -ss 00:00:10.00", " -t 00:00:10"},
        {"00:00:10", "", "00:01:00", "12", "", " -ss 00:00:10.00", " -t 00:00:50.012"},
        {"00:00:10", "15", "00:00:11", "0", "29.97 fps", " -ss 00:00:10.501", " -t 00:00:00.499"},
        // To the source's last whole second, or no end: no length.
        {"00:00:10", "12", "00:05:23", "3", "25 fps", " -ss 00:00:10.48", ""},
        {"00:00:10", "12", "", "", "25 fps", " -ss 00:00:10.48", ""},
        // An end before the start gives no length rather than an empty output.
        {"00:00:20", "0", "00:00:10", "0", "25 fps", " -ss 00:00:20.00", ""},
    };
    for (const auto &c : cases) {
        // Source() adds a new item, so the old one must go first; references from the previous
        // case are dead after this.
        BatchItems.clear();
        batchObject &item = Source();
        item.VideoFPS = QString::fromUtf8(c.fps);
        item.EncodeTrimming = true;
        item.EncodeTrimmingStart = QString::fromUtf8(c.start);
        item.EncodeTrimmingStartFrame = QString::fromUtf8(c.startFrame);
        item.EncodeTrimmingStop = QString::fromUtf8(c.stop);
        item.EncodeTrimmingStopFrame = QString::fromUtf8(c.stopFrame);
        // A stored length that disagrees with the range: the first case expects 9.72 s, which
        // shows that the length comes from start and end and not from this field.
        item.EncodeTrimmingLength = QStringLiteral("00:00:10");
        Build();
        EXPECT_EQ(ctx.TrimStartArgument, QString::fromUtf8(c.ss)) << c.start << " " << c.stop;
        EXPECT_EQ(ctx.TrimDurationArgument, QString::fromUtf8(c.t)) << c.start << " " << c.stop;
    }
}

TEST_F(TrimArgs, NothingWithoutTrimmingOrChapter)
{
    batchObject &item = Source();
    item.EncodeTrimmingStart = QStringLiteral("00:00:10");
    // A chapter is chosen here, but neither trimming nor the selected-chapter switch is on, so
    // both arguments must stay empty.
    AddChapters(item).ChaptersSelected = 2;
    Build();
    EXPECT_EQ(ctx.TrimStartArgument, "");
    EXPECT_EQ(ctx.TrimDurationArgument, "");

    // Chapter records without the selected-chapter switch: the range applies.
    item.EncodeTrimming = true;
    Build();
    EXPECT_EQ(ctx.TrimStartArgument, " -ss 00:00:10.00");
}

// The chapter's own bounds replace the range start of 10 s. Chapter numbers count from 0: chapter
// 2 runs from 120.5 to 300, so its length is 179.5 s, or 00:02:59.5.
TEST_F(TrimArgs, SelectedChapterKeepsItsFractionsAndWins)
{
    const struct {
        int chapter;
        const char *ss;
        const char *t;
        const char *start;
        const char *length;
    } cases[] = {
        {2, " -ss 00:02:00.5", " -t 00:02:59.5", "00:02:00", "00:02:59"},
        {0, " -ss 00:00:00", " -t 00:01:00", "00:00:00", "00:01:00"},
        {3, " -ss 00:00:59.9", " -t 00:00:00.5", "00:00:59", "00:00:00"},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.EncodeTrimming = true;
        item.EncodeTrimmingStart = QStringLiteral("00:00:10");
        ChaptersObject &chapters = AddChapters(item);
        chapters.ChaptersEncodeSelectedChapter = true;
        chapters.ChaptersSelected = c.chapter;
        Build();
        EXPECT_EQ(ctx.TrimStartArgument, QString::fromUtf8(c.ss)) << c.chapter;
        EXPECT_EQ(ctx.TrimDurationArgument, QString::fromUtf8(c.t)) << c.chapter;
        // Building also writes the chapter back into the item, cut to whole seconds: the 0.5 s of
        // chapter 3 is stored as 00:00:00 while -t keeps the fraction.
        EXPECT_EQ(item.EncodeTrimmingStart, QString::fromUtf8(c.start));
        EXPECT_EQ(item.EncodeTrimmingLength, QString::fromUtf8(c.length));
    }
}

TEST_F(TrimArgs, RealFFmpegCutsAtTheChosenFrames)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().mp4(); // 2 s at 25 fps
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    batchObject &item = Source();
    // Must match the real clip. The end at 00:00:01 then lies before the last whole second, so a
    // -t is still written.
    item.PlayTime = QStringLiteral("00:00:02.00");
    item.EncodeTrimming = true;
    item.EncodeTrimmingStart = QStringLiteral("00:00:00");
    item.EncodeTrimmingStartFrame = QStringLiteral("5");  // 0.2 s
    item.EncodeTrimmingStop = QStringLiteral("00:00:01");
    item.EncodeTrimmingStopFrame = QStringLiteral("10"); // 1.4 s
    Build();
    const QString out = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/trim.mkv");
    // The start goes before -i, where ffmpeg applies it to the input, and the length after it,
    // where it limits the output. Encoding anew lets the cut fall on a frame that is no keyframe.
    const FFmpegRun run = RunFFmpegLine(SplitCommandLine(ctx.TrimStartArgument) + QStringList{"-i", source},
                                        ctx.TrimDurationArgument,
                                        {"-an", "-c:v", "mpeg4", out});
    ASSERT_TRUE(run.clean()) << run.output.toStdString();
    const QString probe = MediaFixtures::instance().probe(out);
    // 1.4 - 0.2 = 1.2 s; the tolerance is a little more than one frame of 0.04 s.
    EXPECT_NEAR(ProbeFormatValue(probe, QStringLiteral("duration")).toDouble(), 1.2, 0.05)
        << probe.toStdString();
}
