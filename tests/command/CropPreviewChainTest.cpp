// The crop page's preview chain: each crop mode with and without square-pixel
// scaling, anamorphic sources, margins that are no whole numbers
// or leave nothing of the frame; and the real ffmpeg rendering each form on
// a generated clip into a picture 400 wide of the cropped frame's aspect.
#include "command/filters/CropPreviewChain.h"

#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace {

CropPreviewSettings Page(int square, int mode, const char *top = "", const char *bottom = "", const char *left = "",
    const char *right = "", const char *size = "1920x1080", const char *sarDar = "SAR 1:1 DAR 16:9")
{
    CropPreviewSettings s;
    s.squarePixelRow = square;
    s.cropModeRow = mode;
    s.top = QLatin1String(top);
    s.bottom = QLatin1String(bottom);
    s.left = QLatin1String(left);
    s.right = QLatin1String(right);
    s.videoResolution = QLatin1String(size);
    s.videoSARDAR = QLatin1String(sarDar);
    return s;
}

constexpr int Auto = 0, Centre = 1, Four3 = 2, Wide = 3, Manual = 4;
constexpr int SquareOn = 0, SquareOff = 1;

TEST(CropPreviewChain, EachModeCropsAsThePageSays)
{
    const struct
    {
        CropPreviewSettings page;
        const char *chain;
    } cases[] = {
        // The fixed ratios take no margins (their fields are disabled, and
        // whatever they hold plays no part).
        {Page(SquareOn, Four3, "x", "-1"), R"(scale=iw*sar:ih,crop=min(iw\,ih*(4/3)):ow/(4/3),scale=400:-1)"},
        {Page(SquareOff, Wide), R"(crop=min(iw\,ih*(16/9)):ow/(16/9),scale=400:-1)"},
        // Manual: the typed margins only, as the conversion crops them.
        {Page(SquareOff, Manual, "10", "12", "8", "6"), "crop=in_w-14:in_h-22:8:10,scale=400:-1"},
        {Page(SquareOn, Manual, " 10 ", "12", "8", "6"), "scale=iw*sar:ih,crop=in_w-14:in_h-22:8:10,scale=400:-1"},
        // Empty fields are no margin.
        {Page(SquareOff, Manual), "crop=in_w-0:in_h-0:0:0,scale=400:-1"},
        // The automatic modes: the margins the detection put there, which
        // are what the conversion keeps (its cut to a standard ratio
        // included), as they stand.
        {Page(SquareOff, Auto, "140", "140", "0", "0"), "crop=in_w-0:in_h-280:0:140,scale=400:-1"},
        {Page(SquareOff, Centre, "140", "150", "4", "12"), "crop=in_w-16:in_h-290:4:140,scale=400:-1"},
        // Anamorphic 720x576 of 64:45 pixels: the margins count square
        // pixels once the picture is made square.
        {Page(SquareOn, Auto, "72", "72", "0", "0", "720x576", "SAR 64:45 DAR 16:9"),
            "scale=iw*sar:ih,crop=in_w-0:in_h-144:0:72,scale=400:-1"},
        {Page(SquareOff, Auto, "72", "72", "0", "0", "720X576", "SAR 64:45 DAR 16:9"),
            "crop=in_w-0:in_h-144:0:72,scale=400:-1"},
        {Page(SquareOff, Auto, "30", "30", "0", "0", ""), "crop=in_w-0:in_h-60:0:30,scale=400:-1"},
        // No crop mode chosen (a cleared popup), and no square-pixel row.
        {Page(SquareOn, -1, "30"), "scale=iw*sar:ih,scale=400:-1"},
        {Page(-1, 7), "scale=400:-1"},
    };
    for (const auto &c : cases) {
        QString reason;
        const auto chain = CropPreviewChain(c.page, &reason);
        ASSERT_TRUE(chain) << c.chain << ": " << reason.toStdString();
        EXPECT_EQ(chain->toStdString(), c.chain);
    }
}

TEST(CropPreviewChain, MarginsThatAreNoWholeNumbersOrLeaveNoPictureAreRefused)
{
    const struct
    {
        CropPreviewSettings page;
        const char *what;
    } cases[] = {
        {Page(SquareOff, Manual, "-3"), "a sign"},
        {Page(SquareOff, Manual, "", "7abc"), "letters after the digits"},
        {Page(SquareOff, Manual, "", "", "12.5"), "a fraction"},
        {Page(SquareOff, Manual, "", "", "", "1e3"), "an exponent"},
        {Page(SquareOff, Auto, "10,scale=1:1"), "a second filter"},
        {Page(SquareOff, Manual, "0:0"), "an option separator"},
        {Page(SquareOff, Manual, "5 5"), "two numbers"},
        {Page(SquareOff, Manual, "123456"), "more digits than the field takes"},
        {Page(SquareOff, Manual, "\u0663"), "a digit of another script"},
        {Page(SquareOff, Manual, "540", "540"), "the whole height"},
        {Page(SquareOff, Manual, "", "", "1000", "920"), "the whole width"},
        {Page(SquareOff, Centre, "", "", "960", "960"), "the whole width, detected"},
        // Square pixels: 720 of 8:9 pixels are 640 wide.
        {Page(SquareOn, Manual, "", "", "320", "320", "720x576", "SAR 8:9 DAR 10:9"), "the square width"},
    };
    for (const auto &c : cases) {
        QString reason;
        EXPECT_FALSE(CropPreviewChain(c.page, &reason)) << c.what;
        EXPECT_FALSE(reason.isEmpty()) << c.what;
    }
    // Just inside the frame is a crop.
    EXPECT_TRUE(CropPreviewChain(Page(SquareOff, Manual, "", "", "1000", "919")));
}

TEST(CropPreviewChain, TheSourceAndThePictureAreWholeArguments)
{
    const QString source = QStringLiteral("/clips/-y \"holiday\" | $(rm x).mp4");
    const QString picture = QStringLiteral("/tmp/100% private/frame-1.png");
    const QStringList args = CropPreviewArguments(source, QStringLiteral("scale=400:-1"), picture);
    ASSERT_EQ(args.count(source), 1);
    EXPECT_EQ(args.at(args.indexOf(source) - 1), QStringLiteral("-i"));
    EXPECT_EQ(args.at(args.indexOf(QStringLiteral("-vf")) + 1), QStringLiteral("scale=400:-1"));
    EXPECT_EQ(args.last(), picture);
    // The seek stands before the input: one decoded frame, at one second.
    EXPECT_LT(args.indexOf(QStringLiteral("-ss")), args.indexOf(QStringLiteral("-i")));
}

// The real ffmpeg renders every form on the fixtures' 320x240 clip (under a
// hostile name); the pictures come out 400 wide, as high as the cropped
// frame's aspect gives.
TEST(CropPreviewChain, FFmpegRendersEachFormAtTheCroppedAspect)
{
    QV_REQUIRE_FFMPEG();
    const QStringList hostile = MediaFixtures::instance().hostileCopies();
    ASSERT_FALSE(hostile.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    const QString source = hostile.first();
    const struct
    {
        CropPreviewSettings page;
        int height;
    } cases[] = {
        {Page(SquareOn, Four3, "", "", "", "", "320x240"), 300},
        {Page(SquareOff, Wide, "", "", "", "", "320x240"), 225},
        {Page(SquareOn, Manual, "30", "30", "", "", "320x240"), 225},
        {Page(SquareOff, Manual, "", "", "40", "40", "320x240"), 400},
        {Page(SquareOn, Auto, "30", "30", "0", "0", "320x240"), 225},
        {Page(SquareOff, Auto, "20", "20", "0", "0", "320x240"), 250},
        // 280x240, then 400 wide.
        {Page(SquareOff, Centre, "", "", "10", "30", "320x240"), 343},
        {Page(SquareOn, -1, "", "", "", "", "320x240"), 300},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::future<QImage>> runs;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto chain = CropPreviewChain(cases[i].page);
        ASSERT_TRUE(chain);
        const QString picture = folder.filePath(QStringLiteral("frame-%1.png").arg(i));
        const QStringList args = CropPreviewArguments(source, *chain, picture);
        runs.push_back(std::async(std::launch::async, [args, picture] {
            const ShellResult run = ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000);
            return run.exitCode == 0 ? QImage(picture) : QImage();
        }));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const QImage picture = runs[i].get();
        ASSERT_FALSE(picture.isNull()) << CropPreviewChain(cases[i].page)->toStdString();
        EXPECT_EQ(picture.width(), CropPreviewWidth) << i;
        EXPECT_NEAR(picture.height(), cases[i].height, 1) << CropPreviewChain(cases[i].page)->toStdString();
    }
}

// The crop window's preview: the chain of each mode ends at the canvas's
// height, the width following the cropped frame; the frame is taken at the
// strip's time.
TEST(CropPreviewChain, TheWindowsPreviewEndsAtTheCanvasHeight)
{
    const struct
    {
        CropPreviewSettings page;
        const char *chain;
    } cases[] = {
        {Page(SquareOn, Four3), R"(scale=iw*sar:ih,crop=min(iw\,ih*(4/3)):ow/(4/3),scale=-1:402)"},
        {Page(SquareOff, Wide), R"(crop=min(iw\,ih*(16/9)):ow/(16/9),scale=-1:402)"},
        {Page(SquareOff, Auto, "140", "140", "0", "0"), "crop=in_w-0:in_h-280:0:140,scale=-1:402"},
        {Page(SquareOff, Centre, "140", "150", "4", "12"), "crop=in_w-16:in_h-290:4:140,scale=-1:402"},
    };
    for (auto c : cases) {
        c.page.targetHeight = 402;
        const auto chain = CropPreviewChain(c.page);
        ASSERT_TRUE(chain) << c.chain;
        EXPECT_EQ(chain->toStdString(), c.chain);
    }
    const QStringList args = CropPreviewArguments(QStringLiteral("/a.mp4"), QStringLiteral("null"), QString(), 45);
    EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("-ss")), 4), (QStringList {"-ss", "45", "-i", "/a.mp4"}));
    EXPECT_EQ(CropPreviewArguments(QStringLiteral("/a.mp4"), QStringLiteral("null")).at(4), QStringLiteral("1"));
}

TEST(CropPreviewChain, FFmpegRendersTheWindowsPreviewAtTheCanvasHeight)
{
    QV_REQUIRE_FFMPEG();
    CropPreviewSettings settings = Page(SquareOff, Manual, "30", "30", "", "", "320x240");
    settings.targetHeight = 134;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("frame.png"));
    const ShellResult run = ShellRunner::Run(MediaFixtures::ffmpeg(),
        CropPreviewArguments(MediaFixtures::instance().mp4(), *CropPreviewChain(settings), picture, 1.5), 60000);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QImage frame(picture);
    EXPECT_EQ(frame.height(), 134);
    EXPECT_NEAR(frame.width(), 238, 1); // 320x180 at 134 high
}

} // namespace
