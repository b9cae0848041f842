// The video chain's stereo, text, overlay, timing, frame-rate,
// stabilisation, ImageFX and projection sections run by the real ffmpeg on a
// 1 s generated clip: each type with the values it is added with and with a
// second set away from them, and hostile texts and file names. The output is
// checked by ffprobe for the size and frame rate the filter gives.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/filters/FilterText.h"
#include "command/filters/StabilisationFilters.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/TextRules.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using Setter = std::function<void(FilterObject &)>;
// Leaves the filter as CreateFilter made it, so the case runs the values a newly added filter has.
const Setter keep = [](FilterObject &) {};

// One run of one filter: Check creates the filter by type, lets set change it, and compares the
// probed output with size and rate.
struct RunCase {
    const char *type;
    Setter set;
    const char *size; // "WxH", "portrait", "landscape" or "" for the clip's own size
    const char *rate; // ffprobe's r_frame_rate; "" when the filter leaves it open
};

// Runs filters through the real command line. Item describes a generated clip as a batch row,
// RunLine builds and runs its chain, and Check does both for each case of a table and judges the
// probe. The source clips are shared through the fixture folder, while outputs go to the folder in
// out, which SetUp must have set.
class VideoChainRuns : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        // The skip returns from SetUp at once and keeps the test body from running, so no test
        // sees an empty output folder.
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
        out = MediaFixtures::instance().newOutputFolder();
    }

    // Makes the clip on first use and returns the existing file afterwards. Only the name is
    // looked up, so two different sources must never share one name, or the second would silently
    // get the first one's picture.
    static QString Clip(const QString &name, const QString &source)
    {
        const QString path = MediaFixtures::instance().folder() + u'/' + name;
        if (!QFile::exists(path))
            MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i", source, "-c:v", "libx264", "-preset",
                                                 "ultrafast", "-pix_fmt", "yuv420p", "-y", path});
        return path;
    }
    static QString Landscape() { return Clip(QStringLiteral("landscape.mp4"), QStringLiteral("testsrc=size=320x180:rate=25:d=1")); }
    static QString Portrait() { return Clip(QStringLiteral("portrait.mp4"), QStringLiteral("testsrc=size=180x320:rate=25:d=1")); }
    // A single 40x20 frame, small enough to lie inside the 320x180 clip. It is kept between tests
    // in the same way as the clips.
    static QString Picture()
    {
        const QString path = MediaFixtures::instance().folder() + QStringLiteral("/logo.png");
        if (!QFile::exists(path))
            MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i", "color=c=red:size=40x20", "-frames:v", "1", "-y", path});
        return path;
    }

    // The fields have to agree with the generated clip, since the chain is built from them and not
    // from the file.
    batchObject &Item(const QString &source)
    {
        batchObject &item = NewItem();
        item.sourcePath = source;
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        // Check takes this as the expected size when a case names none, so a wrong value here
        // would fail the unchanged-size cases.
        item.VideoResolution = source == Portrait() ? QStringLiteral("180x320") : QStringLiteral("320x180");
        item.outputFile = out + QStringLiteral("/out.mkv");
        AddVideo(item).fps = QStringLiteral("Original");
        return item;
    }

    // Builds the item's chain and runs the whole line; returns the output's probe.
    QString RunLine(batchObject &item, const QString &output, QString *failure, const QString &transforms = {})
    {
        AssemblyContext ctx;
        // Has to run before the context is read below: the extra input and the trim arguments are
        // taken from ctx afterwards. BuildTrimArguments is not called here.
        QString chain = BuildVideoFilterChain(AtRow(ctx, Row()));
        // The stabiliser's chain carries a placeholder where the transforms file belongs. It is
        // filled in before the split, so the path's quotes and spaces are part of the argument
        // check.
        if (!transforms.isEmpty())
            chain = ReplaceAllText(chain, QLatin1String(VidStabTransformsPlaceholder), VidStabTransformsInput(transforms));
        // The chain is one argument after its option, whatever the texts in it.
        const QStringList args = SplitCommandLine(chain);
        // Two parts are the option and its value. A quote or space that escapes its quoting in a
        // filter text would give three or more. An empty chain is allowed, for an item whose
        // filters add nothing.
        if (!chain.isEmpty() && args.size() != 2)
            *failure = QStringLiteral("the chain splits into ") + QString::number(args.size()) + QStringLiteral(" arguments: ") + chain;
        // A second file must come straight after the source, because ffmpeg numbers its inputs in
        // the order of their -i options and the graph refers to them by number.
        const QString extra = ctx.FilterExtraInput.isEmpty() ? QString() : QStringLiteral(" -i ") + QuotePath(ctx.FilterExtraInput);
        // The trim start stands before the first -i and so acts on the source only; the chain and
        // the length follow all inputs and act on the output.
        const QString line = ctx.TrimStartArgument + QStringLiteral(" -i ") + QuotePath(item.sourcePath) + extra + chain
                             + ctx.TrimDurationArgument + QStringLiteral(" -an");
        const FFmpegRun run = RunFFmpegLine({}, line, {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", output});
        // A run can end normally and still have printed an error, so the text is searched as well.
        // The message is added to a split failure already noted, and only the last 1500 characters
        // of the output are kept.
        if (!run.clean() || run.output.contains(QStringLiteral("Error")))
            *failure += QStringLiteral("line") + line + QStringLiteral("\n") + run.output.right(1500);
        // The probe is returned even after a failure, so callers have to look at failure
        // themselves.
        return MediaFixtures::instance().probe(output);
    }

    // Runs each case on a new item holding just that filter, so no case depends on the one before.
    // A type that CreateFilter doesn't know ends the whole table, since the assertion returns from
    // here; other mismatches are reported and the loop goes on.
    void Check(const std::vector<RunCase> &cases, const QString &source, const QString &transforms = {})
    {
        int n = 0;
        for (const RunCase &c : cases) {
            // Names the type and its place in the table, because one type often appears several
            // times.
            SCOPED_TRACE(std::string(c.type) + " case " + std::to_string(n));
            BatchItems.clear();
            batchObject &item = Item(source);
            auto filter = CreateFilter(QLatin1String(c.type));
            ASSERT_TRUE(filter);
            c.set(*filter);
            item.EncodeFilterObjects << filter;
            QString failure;
            // The number is raised here, after the trace above has used it, so case n in a message
            // belongs to the file run n.
            const QString probe = RunLine(item, out + QStringLiteral("/run%1.mkv").arg(n++), &failure, transforms);
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
            // toInt gives 0 for text that is no number. All three size checks fail on 0x0, so an
            // output that can't be probed does not slip through.
            const int w = ProbeStreamValue(probe, "video", "width").toInt();
            const int h = ProbeStreamValue(probe, "video", "height").toInt();
            const QString size = QLatin1String(c.size);
            if (size == QLatin1String("portrait"))
                EXPECT_GT(h, w);
            else if (size == QLatin1String("landscape"))
                EXPECT_GT(w, h);
            else
                EXPECT_EQ(QStringLiteral("%1x%2").arg(w).arg(h), size.isEmpty() ? item.VideoResolution : size);
            // Tests the first character: an empty rate text means that the rate is not compared.
            if (*c.rate)
                EXPECT_EQ(ProbeStreamValue(probe, "video", "r_frame_rate"), QLatin1String(c.rate));
        }
    }

    QString out;
};

// These filters change the frame size, so the size shows whether the setting arrived. From
// 320x180, stereo format 4 halves the width and doubles the height, hqxScale 1 gives three times
// the size where the default gives two, and FramePack format 3 doubles the width. FramePack needs
// a second clip, here the source itself.
TEST_F(VideoChainRuns, StereoUpscalingAndGraphs)
{
    Check({
              {"Convert Stereo 3D", keep, "", "25/1"},
              {"Convert Stereo 3D", [](FilterObject &f) { f.Stereo3dOutputFormat = 4; }, "160x360", "25/1"},
              {"HQ magnification/scaling", keep, "640x360", "25/1"},
              {"HQ magnification/scaling", [](FilterObject &f) { f.hqxScale = 1; }, "960x540", "25/1"},
              {"FramePack (3D)", [](FilterObject &f) { f.FramePackExternalFile = Landscape(); }, "", "25/1"},
              {"FramePack (3D)",
               [](FilterObject &f) {
                   f.FramePackExternalFile = Landscape();
                   f.FramePackFormat = 3;
               },
               "640x180", "25/1"},
              {"Background Blur", keep, "portrait", "25/1"},
              {"Background Blur", [](FilterObject &f) { f.BlurBackgroundBlurStrength = 10; }, "portrait", "25/1"},
          },
          Landscape());
    // Orientation 1 makes a landscape frame, so it starts from the portrait clip; from a landscape
    // one, the check would pass without the filter.
    Check({{"Background Blur", [](FilterObject &f) { f.BlurBackgroundOrientation = 1; }, "landscape", "25/1"}}, Portrait());
}

// Background Blur builds a whole frame of its own, and the other filter of the item must survive
// that. The output width is the evidence for it.
TEST_F(VideoChainRuns, FrameGraphKeepsTheOtherFilters)
{
    batchObject &item = Item(Landscape());
    for (const char *type : {"HQ magnification/scaling", "Background Blur"})
        item.EncodeFilterObjects << CreateFilter(QLatin1String(type));
    QString failure;
    const QString probe = RunLine(item, out + QStringLiteral("/kept.mkv"), &failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The hqx after the blurred frame doubles its width.
    EXPECT_EQ(ProbeStreamValue(probe, "video", "width"), QStringLiteral("640"));
}

// None of these filters may change the size or rate, so the checks mainly prove that ffmpeg
// accepts each chain. The second sets switch on many options together to reach the parts that the
// default values leave out.
TEST_F(VideoChainRuns, TextOverlayAndLogo)
{
    Check(
        {
            {"Render Timecode", keep, "", "25/1"},
            {"Render Timecode",
             [](FilterObject &f) {
                 f.RenderTimecodeFrameNumber = f.RenderTimecodeFrameType = f.RenderTimecodeReal = true;
                 f.RenderTimecodeCustom = true;
                 f.RenderTimecodeType = 1;
                 // The colons and the semicolon are separators in ffmpeg's filter syntax, so this
                 // start time only works if it is escaped or quoted.
                 f.RenderTimeCodeStart = QStringLiteral("01:00:00;00");
                 f.RenderTimecodePos = 5;
                 f.RenderTimecodeOpacity = 50;
             },
             "", "25/1"},
            {"Draw Text", keep, "", "25/1"},
            {"Draw Text",
             [](FilterObject &f) {
                 f.DrawTextFont = QStringLiteral("Times New Roman Italic");
                 f.DrawTextsetText = 5;
                 f.DrawTextScrolling = true;
                 f.DrawTextPosYSet = 3;
                 f.DrawTextBox = true;
                 f.DrawTextBoxBorderW = 2;
                 f.DrawTextShadowX = 2;
                 f.DrawTextAlpha = 60;
             },
             "", "25/1"},
            {"Draw Text", [](FilterObject &f) { f.DrawTextsetText = 2; }, "", "25/1"},
            {"Overlay", [](FilterObject &f) { f.WatermarkFile = Picture(); }, "", "25/1"},
            {"Overlay",
             [](FilterObject &f) {
                 f.WatermarkFile = Picture();
                 f.WatermarkPosition = 4;
                 f.WatermarkRescale = true;
                 f.WatermarkScaleX = QStringLiteral("20");
                 f.WatermarkScaleY = QStringLiteral("10");
                 f.watermarkTransparency = 30;
                 f.WatermarkLoop = true;
             },
             "", "25/1"},
            {"Delogo", keep, "", "25/1"},
            {"Delogo", [](FilterObject &f) { f.DelogoShow = true; f.DelogoLeft = QStringLiteral("20"); }, "", "25/1"},
        },
        Landscape());
}

// Here the rate is the result to watch: a frame step of 2 turns 25 into 25/2, and the
// interpolating filters must reach the rate asked for. Lengths are not checked, so padding and
// cutting only have to run without error.
TEST_F(VideoChainRuns, TimingAndFrameRate)
{
    Check(
        {
            {"Video Fade-In/Out", keep, "", "25/1"},
            {"Video Fade-In/Out", [](FilterObject &f) { f.FadeIn = 0.5; f.FadeOut = 0.25; f.FadeAlpha = 50; }, "", "25/1"},
            {"Set PTS", keep, "", ""},
            {"Set PTS", [](FilterObject &f) { f.SetPTSValue = QStringLiteral("PTS-STARTPTS"); }, "", "25/1"},
            // A time cutter as added cuts 60 s from the end: longer than the clip.
            {"Time Cutter", [](FilterObject &f) { f.CutTimerStart = QStringLiteral("0.2"); f.CutTimerEnd = QStringLiteral("0.3"); }, "", "25/1"},
            {"Video Reverse", keep, "", "25/1"},
            {"Pad Frames", keep, "", "25/1"},
            {"Pad Frames", [](FilterObject &f) { f.tPadStartFrames = 5; f.tPadEndFrames = 5; f.tPadKindFramesEnd = 1; }, "", "25/1"},
            // The rate is chosen in the editor; a record carries none when added.
            {"Frame Rate (by Interpolating)", [](FilterObject &f) { f.FramerateFPS = QStringLiteral("50"); }, "", "50/1"},
            {"Frame Rate (by Interpolating)",
             [](FilterObject &f) {
                 // The rate may carry its unit: "30fps" has to come out as 30/1.
                 f.FramerateFPS = QStringLiteral("30fps");
                 f.FramerateInterpStart = 0;
                 f.FramerateInterpEnd = 255;
                 f.FramerateScene = 20;
             },
             "", "30/1"},
            {"Framestep", keep, "", "25/1"},
            {"Framestep", [](FilterObject &f) { f.FramestepStep = QStringLiteral("2"); }, "", "25/2"},
            {"Frame Rate Motion Interpolation", [](FilterObject &f) { f.minterpolateFPS = QStringLiteral("50"); }, "", "50/1"},
            {"Frame Rate Motion Interpolation",
             [](FilterObject &f) {
                 f.minterpolateFPS = QStringLiteral("30");
                 f.minterpolatemimode = 1;
                 f.minterpolatescd = 0;
             },
             "", "30/1"},
        },
        Landscape());
}

TEST_F(VideoChainRuns, StabilisationImageFXAndProjection)
{
    // The transforms of the clip, as the job's analysis pass writes them.
    const QString transforms = out + QStringLiteral("/motion it's.trf");
    QString detect;
    // The analysis must finish before any stabilisation case, which reads the file it writes. The
    // null output throws the picture away; only the transforms matter.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-i", Landscape(), "-vf", QStringLiteral("vidstabdetect=result='") + FilterOptionPath(transforms) + u'\'',
         "-f", "null", "-"},
        &detect))
        << detect.toStdString();
    // The transforms path goes to each case, but it changes only a chain that contains the
    // placeholder.
    Check(
        {
            {"Video Stabilization", keep, "", "25/1"},
            {"Video Stabilization",
             [](FilterObject &f) {
                 f.VidStabSmoothing = 20;
                 f.VidStabZoom = 105;
                 f.VidStabOptZoom = 0;
                 f.VidStabCrop = 1;
                 f.VidStabVirtualTripod = false;
                 f.VidStabRelative = true;
             },
             "", "25/1"},
            {"Deshake", keep, "", "25/1"},
            {"Deshake", [](FilterObject &f) { f.DeShakeEdge = 1; f.DeShakeBlockSize = 16; f.DeShakeSearch = 1; }, "", "25/1"},
            {"ImageFX", keep, "", "25/1"},
            {"ImageFX",
             [](FilterObject &f) {
                 // Many settings away from their defaults at once, so that the parts of the
                 // ImageFX chain are tried together and a bad join between them shows as an ffmpeg
                 // error.
                 f.ImageFXColorLUT = QStringLiteral("Warm");
                 f.ImageFXSaturation = 150;
                 f.ImageFXUnsharp = 200;
                 f.ImageFXNoise = 10;
                 f.ImageFXBrightness = 120;
                 f.ImageFXVibrance = 250;
                 f.ImageFXTemperatur = 7000;
                 f.ImageFXVignette = 50;
                 f.ImageFXVignetteFlicker = true;
                 f.ImageFXShadows = 150;
                 f.ImageFXBlack = 80;
                 f.ImageFXWhite = 120;
                 f.ImageFXColorLevelR = 120;
                 f.ImageFXRotate = 150;
             },
             "", "25/1"},
            {"ImageFX", [](FilterObject &f) { f.ImageFXColorSpaceIn = 5; f.ImageFXColorSpaceOut = 4; }, "", "25/1"},
            {"Convert 360 Video", keep, "", "25/1"},
            {"Convert 360 Video",
             [](FilterObject &f) {
                 f.v360Interp = 8;
                 f.v360Yaw = 270;
                 f.v360Pitch = 200;
                 f.v360RoOrder = 3;
                 f.v360FlipH = true;
             },
             "", "25/1"},
        },
        Landscape(), transforms);
}

// Puts awkward names and texts into every place where this item feeds the chain: overlay picture,
// drawn text, output name and second clip. RunLine checks that the chain still splits into two
// parts, and ffmpeg that the files are found under those names.
TEST_F(VideoChainRuns, HostileTextsAndFileNamesStayOneArgument)
{
    const QString picture = Picture();
    const QStringList names = MediaFixtures::hostileNames();
    int n = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // A folder for each name, since QFile::copy refuses to overwrite and a clash would stop
        // the test.
        const QString dir = out + QStringLiteral("/h%1").arg(n);
        QDir().mkpath(dir);
        // Only the ending changes, so the picture's path keeps the awkward characters.
        const QString png = dir + u'/' + QString(name).replace(QStringLiteral(".mp4"), QStringLiteral(".png"));
        ASSERT_TRUE(QFile::copy(picture, png));
        const QString clip = dir + u'/' + name;
        ASSERT_TRUE(QFile::copy(Landscape(), clip));
        BatchItems.clear();
        batchObject &item = Item(Landscape());
        // The source keeps its plain name; the awkward one comes in as the output file, for text
        // that is taken from the item instead of typed.
        item.outputFile = dir + u'/' + name;
        auto overlay = CreateFilter(QStringLiteral("Overlay"));
        overlay->WatermarkFile = png;
        auto text = CreateFilter(QStringLiteral("Draw Text"));
        // Mixes characters with a meaning at different levels: quotes and the backslash for
        // splitting and escaping, colon, comma, semicolon and brackets for the filter graph, and
        // the percent sign, which starts an expansion in drawtext.
        text->DrawTextText = QStringLiteral("It's 10:30, 100% [ok]; \"quoted\" $HOME & `x` | \\ ") + name;
        auto file = CreateFilter(QStringLiteral("Draw Text"));
        file->DrawTextsetText = 1;
        auto pack = CreateFilter(QStringLiteral("FramePack (3D)"));
        pack->FramePackExternalFile = clip;
        // All four filters share one chain, so a quote left open by one would swallow the next.
        item.EncodeFilterObjects << overlay << text << file << pack;
        QString failure;
        const QString probe = RunLine(item, dir + QStringLiteral("/out.mkv"), &failure);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        // FramePack with its default format keeps the clip's width, as in the stereo table.
        EXPECT_EQ(ProbeStreamValue(probe, "video", "width"), QStringLiteral("320"));
        ++n;
    }
}

} // namespace
