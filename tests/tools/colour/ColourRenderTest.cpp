// The colour window's pictures as core makes them: the base frame's
// arguments and a real grab, every slider at both ends (and neutral), the
// colour spaces and the shipped LUTs run by the real ffmpeg, the preview
// against the converted file's frame, and the renderer's newest-values rule.
#include "ColourTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/ImageFXFilter.h"
#include "engine/ColourPreview.h"
#include "model/BatchGlobals.h"
#include "platform/CommandLine.h"
#include "support/OwnProgramFolder.h"
#include "tools/colour/ColourSliders.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The filter is the argument right after -vf. Without -vf the result is empty, so the comparison
// fails with a readable difference instead of reading out of range.
QString BaseFrameFilter(const FrameRequest &request)
{
    const qsizetype vf = request.args.indexOf(QStringLiteral("-vf"));
    return vf < 0 ? QString() : request.args.value(vf + 1);
}

TEST(ColourBaseFrame, Arguments)
{
    // Either letter case of interlaced puts yadif in front; progressive and an empty scan type
    // leave it out. The first scale makes the pixels square before the width is set, and -2 lets
    // ffmpeg pick an even height that keeps the shape.
    const struct
    {
        const char *scanType;
        const char *seconds;
        int width;
        const char *filter;
    } cases[] = {
        {"Interlaced", "1", 713,
            "yadif=0:0:0,scale=iw*sar:ih,scale=713:-2:sws_flags=neighbor:sws_dither=none"},
        {"interlaced", "12.25", 713,
            "yadif=0:0:0,scale=iw*sar:ih,scale=713:-2:sws_flags=neighbor:sws_dither=none"},
        {"Progressive", "1", 1000, "scale=iw*sar:ih,scale=1000:-2:sws_flags=neighbor:sws_dither=none"},
        {"", "0.5", 713, "scale=iw*sar:ih,scale=713:-2:sws_flags=neighbor:sws_dither=none"},
    };
    // The space, the double quotes and the apostrophe would show any quoting or splitting done
    // while the arguments are built.
    const QString source = QStringLiteral("/media/a \"clip\" it's.mp4");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scanType);
        const FrameRequest request =
            ColourBaseFrameRequest(source, QLatin1String(c.scanType), QLatin1String(c.seconds), c.width);
        EXPECT_EQ(BaseFrameFilter(request), QLatin1String(c.filter));
        // The time stands before the input, unchanged; the source is one argument.
        const qsizetype ss = request.args.indexOf(QStringLiteral("-ss"));
        const qsizetype in = request.args.indexOf(QStringLiteral("-i"));
        ASSERT_GE(ss, 0);
        EXPECT_EQ(request.args.value(ss + 1), QLatin1String(c.seconds));
        EXPECT_LT(ss, in);
        EXPECT_EQ(request.args.value(in + 1), source);
        EXPECT_TRUE(request.args.contains(QStringLiteral("-an")));
        EXPECT_EQ(request.args.mid(request.args.indexOf(QStringLiteral("-frames:v")), 2),
            (QStringList {"-frames:v", "1"}));
        EXPECT_EQ(request.fileSuffix, QStringLiteral("bmp"));
    }
    EXPECT_TRUE(ColourBaseFrameRequest(QString(), QString(), QStringLiteral("1"), 713).args.isEmpty());
    EXPECT_TRUE(ColourBaseFrameRequest(source, QString(), QStringLiteral("1"), 0).args.isEmpty());
}

class ColourRuns : public ::testing::Test
{
protected:
    // Grabs one real frame at second 1 and keeps it both in memory and as a BMP file. A fatal
    // failure here stops the test body from running, so the tests use base and baseFile without
    // checking them again.
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        ASSERT_TRUE(folder.isValid());
        const FrameResult grab =
            RenderFrame(ColourBaseFrameRequest(SecondsClip(), {}, QStringLiteral("1"), 320));
        ASSERT_TRUE(grab.Succeeded()) << qPrintable(FrameFailureText(grab));
        base = grab.picture;
        baseFile = folder.path() + QStringLiteral("/base.bmp");
        ASSERT_TRUE(base.save(baseFile, "BMP"));
    }
    // Runs a record's values over the stored base frame, without going back to the clip, so a
    // difference from base comes from the values alone.
    FrameResult Render(const FilterObject &values)
    {
        return RenderFrame(ColourRenderRequest(baseFile, base.size(), values), folder.path());
    }

    QTemporaryDir folder;
    QImage base;
    QString baseFile;
};

TEST_F(ColourRuns, ARealGrabIsAtTheWidthWithAnEvenHeight)
{
    EXPECT_EQ(base.width(), 320);
    EXPECT_EQ(base.height(), 240);
    // An odd width forces the rounding: at the 4:3 shape of the base, 301 wide means 225.75 lines,
    // which becomes 226.
    const FrameResult odd =
        RenderFrame(ColourBaseFrameRequest(SecondsClip(), {}, QStringLiteral("2.5"), 301));
    ASSERT_TRUE(odd.Succeeded()) << qPrintable(FrameFailureText(odd));
    EXPECT_EQ(odd.picture.width(), 301);
    EXPECT_EQ(odd.picture.height() % 2, 0);
    // The clip's red tells the time of the frame: 24 is expected here and 12 at second 1, so a
    // tolerance of 6 keeps the two apart.
    EXPECT_NEAR(RedAtCentre(odd.picture), 24, 6);
    // Past the end there is no frame, and no earlier one instead.
    const FrameResult past =
        RenderFrame(ColourBaseFrameRequest(SecondsClip(), {}, QStringLiteral("500"), 320));
    EXPECT_FALSE(past.Succeeded());
    EXPECT_TRUE(past.picture.isNull());
}

TEST_F(ColourRuns, EverySliderAtBothEndsAndNeutralRuns)
{
    // A fresh record for each value leaves the other sliders neutral, so a chain that ffmpeg
    // refuses points at one slider and one position. Only success is asked here, not how the
    // picture looks.
    for (const ColourSliderRow &row : ColourSliderRows()) {
        for (const int v : {row.minimum, row.neutral, row.maximum}) {
            SCOPED_TRACE(std::string(row.caption) + " " + std::to_string(v));
            FilterObject f;
            StoreColourSlider(f, row, v);
            const FrameResult result = Render(f);
            EXPECT_TRUE(result.Succeeded()) << qPrintable(FrameFailureText(result)) << " chain "
                                            << qPrintable(ImageFXChain(f, QStringLiteral("320x240")));
        }
    }
}

TEST_F(ColourRuns, ColourSpacesAndTheShippedLutsRun)
{
    // Each input space is converted to itself and to its mirror: 3 goes to 3 and to 6. As 9 is
    // odd, the mirror is never the same space, so eight inputs give 16 different pairs instead of
    // all 64.
    for (int in = 1; in <= 8; ++in) {
        for (const int out : {in, 9 - in}) {
            SCOPED_TRACE(std::to_string(in) + " to " + std::to_string(out));
            FilterObject f;
            f.ImageFXColorSpaceIn = in;
            f.ImageFXColorSpaceOut = out;
            const FrameResult result = Render(f);
            EXPECT_TRUE(result.Succeeded()) << qPrintable(FrameFailureText(result));
        }
    }
    const QStringList luts = QDir(ImageFXLutFolder()).entryList({QStringLiteral("*.cube")}, QDir::Files);
    ASSERT_FALSE(luts.isEmpty()) << "no LUTs beside the test program";
    for (const QString &file : luts) {
        SCOPED_TRACE(file.toStdString());
        FilterObject f;
        // The record holds the LUT's name without the .cube suffix. The vignette with flicker is
        // set as well, so each LUT also has to work in a chain with other filters.
        f.ImageFXColorLUT = QFileInfo(file).completeBaseName();
        f.ImageFXVignette = 60;
        f.ImageFXVignetteFlicker = true;
        const FrameResult result = Render(f);
        EXPECT_TRUE(result.Succeeded()) << qPrintable(FrameFailureText(result));
    }
    // The identity cube leaves the frame as it is.
    FilterObject identity;
    identity.ImageFXColorLUT = QStringLiteral("Identity");
    const FrameResult same = Render(identity);
    ASSERT_TRUE(same.Succeeded());
    // A small limit instead of equality leaves room for rounding on the way through ffmpeg.
    EXPECT_LT(MeanDifference(same.picture, base), 2);
}

// The conversion's frame: the item's chain as the stored line holds it, split
// as the line is, into a lossless file whose first frame is then read.
QImage ConvertedFrame(const std::shared_ptr<batchObject> &item, const QString &folder, QString *failure)
{
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(int(BatchItems.indexOf(item)), AssemblyRequest());
    const QString chain = BuildVideoFilterChain(ctx);
    // The split has to give exactly two arguments, the option and its chain. A quote or a space
    // stored with the wrong escaping would break the chain into more pieces or join it
    // differently.
    const QStringList split = SplitCommandLine(chain);
    if (split.size() != 2) {
        *failure = QStringLiteral("the chain is not one argument: ") + chain;
        return {};
    }
    const QString movie = folder + QStringLiteral("/converted.mkv");
    const QString frame = folder + QStringLiteral("/converted.png");
    QString output;
    // Seeking to second 1 picks the same moment as the fixture's base frame, and 0.2 seconds keep
    // the file short. As ffv1 loses nothing, the later comparison measures the filters and the
    // yuv420p conversion, not the codec.
    if (!MediaFixtures::instance().runFFmpeg(QStringList {"-ss", "1", "-i", item->sourcePath} + split +
                QStringList {"-t", "0.2", "-an", "-c:v", "ffv1", "-pix_fmt", "yuv420p", "-y", movie},
            &output) ||
        !MediaFixtures::instance().runFFmpeg({"-i", movie, "-frames:v", "1", "-y", frame}, &output)) {
        *failure = output.right(1500);
        return {};
    }
    return QImage(frame);
}

TEST_F(ColourRuns, PreviewEqualsTheConvertedFrame)
{
    const std::shared_ptr<batchObject> item =
        ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
    ASSERT_TRUE(item);
    FFmpegExecutable = MediaFixtures::ffmpeg();
    // Several fields are set at once in each entry, so that the order of the filters is compared
    // as well as their single effects.
    const std::function<void(FilterObject &)> settings[] = {
        [](FilterObject &f) {
            f.ImageFXContrast = 150;
            f.ImageFXSaturation = 50;
            f.ImageFXBrightness = 120;
        },
        [](FilterObject &f) {
            f.ImageFXColorLUT = QStringLiteral("Warm");
            f.ImageFXTemperatur = 3000;
            f.ImageFXVignette = 60;
        },
        [](FilterObject &f) {
            f.ImageFXShadows = 130;
            f.ImageFXBlack = 110;
            f.ImageFXColorLevelR = 140;
            f.ImageFXGamma = 120;
            f.ImageFXRotate = 130;
        },
    };
    int n = 0;
    for (const auto &set : settings) {
        SCOPED_TRACE(n);
        // The item is shared by the rounds: without clearing, the records of earlier rounds would
        // still be in the chain of this one.
        item->EncodeFilterObjects.clear();
        auto record = AddColourRecord(*item);
        set(*record);
        QString failure;
        // The rounds write into c0, c1 and c2, so no round can read a frame that another one left.
        const QString where = folder.path() + QStringLiteral("/c%1").arg(n++);
        QDir().mkpath(where);
        const QImage converted = ConvertedFrame(item, where, &failure);
        ASSERT_FALSE(converted.isNull()) << qPrintable(failure);
        const FrameResult preview = Render(*record);
        ASSERT_TRUE(preview.Succeeded()) << qPrintable(FrameFailureText(preview));
        const double difference = MeanDifference(preview.picture, converted);
        // A negative value would pass the upper limit on its own, so the lower bound is checked
        // too.
        EXPECT_GE(difference, 0);
        EXPECT_LT(difference, 4.0);
        // And the setting did change the picture.
        EXPECT_GT(MeanDifference(preview.picture, base), 4.0);
    }
}

TEST_F(ColourRuns, AHostileLutNameReachesLut3dWholeInConversionAndPreview)
{
    // The hostile LUT goes into LUTs of the test's own: no other test lists it.
    const OwnProgramFolder own({QStringLiteral("Quorvane Resources/LUTs")});
    ASSERT_TRUE(own.isValid());
    const std::shared_ptr<batchObject> item =
        ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
    ASSERT_TRUE(item);
    FFmpegExecutable = MediaFixtures::ffmpeg();
    // The name mixes characters that mean something in a filter chain (apostrophe, comma, colon,
    // brackets, semicolon) with those that matter in a command line (space, double quotes), so
    // both layers of escaping are tried together.
    const QString name = QStringLiteral("odd 'name' \"x\": y, [z];w");
    const QString cube = ImageFXLutPath(name);
    ASSERT_TRUE(WriteCube(cube, true));
    // The guard deletes the cube on each way out, including the early returns of the ASSERT lines
    // below. Being declared after own, it is destroyed first, before own goes.
    struct Remove
    {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove {cube};
    auto record = AddColourRecord(*item);
    record->ImageFXColorLUT = name;
    const QString where = folder.path() + QStringLiteral("/hostile");
    QDir().mkpath(where);
    QString failure;
    const QImage converted = ConvertedFrame(item, where, &failure);
    ASSERT_FALSE(converted.isNull()) << qPrintable(failure);
    const FrameResult preview = Render(*record);
    ASSERT_TRUE(preview.Succeeded()) << qPrintable(FrameFailureText(preview));
    // Agreement alone would also hold if both paths had dropped the LUT, so the red is checked as
    // well: 255 - 12 = 243 clears the floor of 200.
    EXPECT_LT(MeanDifference(preview.picture, converted), 4.0);
    // Inverted: the red of one second (12) is near full.
    EXPECT_GT(RedAtCentre(preview.picture), 200);
    EXPECT_GT(RedAtCentre(converted), 200);
}

TEST_F(ColourRuns, AChangeDuringARenderGivesExactlyOneMoreOfTheNewestValues)
{
    // The delay keeps the first run going long enough for the two later requests to arrive during
    // it.
    SlowFFmpeg slow(0.5);
    ColourPreviewRenderer renderer;
    renderer.ffmpeg = slow.Path();
    ASSERT_TRUE(renderer.SetBase(base));
    QSignalSpy finished(&renderer, &ColourPreviewRenderer::Finished);
    FilterObject first;
    ASSERT_TRUE(renderer.Request(first));
    // Only once the first run has started do the next requests count as changes during a render;
    // before that they could simply replace it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.IsRunning(); }, 10000));
    FilterObject dark;
    dark.ImageFXBrightness = 0;
    FilterObject bright;
    bright.ImageFXBrightness = 200;
    // This request is still waiting when the next one takes its place, so its values are never
    // rendered: three requests, two runs.
    renderer.Request(dark);
    renderer.Request(bright);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 20000));
    // The wait is more than twice the half second given to the slow ffmpeg, so a wrongly queued
    // third run would have time to show up.
    EXPECT_FALSE(finished.wait(1200)); // no third run
    EXPECT_EQ(renderer.Starts(), 2);
    const FrameResult neutral = finished.at(0).at(0).value<FrameResult>();
    const FrameResult newest = finished.at(1).at(0).value<FrameResult>();
    ASSERT_TRUE(neutral.Succeeded());
    ASSERT_TRUE(newest.Succeeded());
    EXPECT_LT(MeanDifference(neutral.picture, base), 2);
    // The centre pixel of the 320x240 picture tells the two waiting values apart: brightness 200
    // lifts it by more than 40, while the replaced value 0 would have darkened it.
    EXPECT_GT(qGray(newest.picture.pixel(160, 120)), qGray(base.pixel(160, 120)) + 40);

    // Without a base frame nothing is asked.
    renderer.ClearBase();
    EXPECT_FALSE(renderer.Request(first));
}

} // namespace
