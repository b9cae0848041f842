// Every picture filter of the video chain, with the values it gets when it
// is added and with a second set, assembled into a whole conversion line and
// run by the real ffmpeg on a one-second clip the way the worker runs a
// stored line (split, never through a shell); ffprobe then shows the size
// and frame rate the filter gives.
#include "ArgumentsTestSupport.h"
#include "AssemblyTestSupport.h"

#include "command/AssemblyBuilders.h"
#include "command/BuildFFmpegCommandLine.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {

// QString is turned into a UTF-8 std::string so that EXPECT_EQ against a const char * compares the
// characters, not two addresses, and a failure prints readable text.
std::string S(const QString &text)
{
    return text.toStdString();
}

using Fields = std::vector<std::pair<const char *, QString>>;

// One row of the table, filled by aggregate initialisation in member order. Because ownText has a
// default, a row that needs no filter text in front simply stops after the rate. The pointers
// refer to string literals, so a row owns none of that text.
struct RunCase {
    const char *filterType;
    Fields fields; // empty: the values the filter gets when it is added
    // Stored width and height joined by an x, spelled just as the test joins ffprobe's two values.
    // The shape of the pixels does not count, so the Set SAR and Set DAR rows keep 320x240.
    const char *size;
    // Spelled as the fraction ffprobe prints for avg_frame_rate, since the test compares text:
    // 22.5 frames per second has to be written 45/2.
    const char *rate; // nullptr: not checked
    const char *ownText = ""; // the item's own filter text in front
};

// A folder of small LUT and curves files under names that need protection.
QString FileFolder()
{
    // The lambda runs on the first call only; later calls return the same path and write nothing.
    // The folder and file names hold an apostrophe, quotes, spaces, brackets, a comma and a colon.
    // In a filter graph a comma ends a filter, a colon ends an option and brackets mark a label,
    // so a path that is not escaped properly breaks the line.
    static const QString folder = [] {
        const QString dir = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/LUT's \"folder\" [1]");
        // The folder has to be there before the files are opened, because QFile does not create
        // missing folders.
        QDir().mkpath(dir);
        QFile cube(dir + QStringLiteral("/Warm, tint.cube"));
        if (cube.open(QIODevice::WriteOnly)) {
            // A size of 2 means 2 x 2 x 2 = 8 rows must follow. The format wants red to change
            // fastest, hence r in the innermost loop: the first row is "0.1 0 0", the second "1 0
            // 0" and the last "1 0.9 0.8".
            cube.write("LUT_3D_SIZE 2\n");
            for (int b = 0; b < 2; ++b)
                for (int g = 0; g < 2; ++g)
                    for (int r = 0; r < 2; ++r)
                        cube.write(QStringLiteral("%1 %2 %3\n").arg(r ? 1.0 : 0.1).arg(g * 0.9).arg(b * 0.8).toUtf8());
        }
        // A curves file: version 4, five curves of two points each.
        QFile acv(dir + QStringLiteral("/My Curve: S.acv"));
        if (acv.open(QIODevice::WriteOnly)) {
            QByteArray data;
            // Appends a number as two bytes, high byte first, the order the curves format uses:
            // 200 becomes 00 c8. The capture is by reference, so each call adds to data.
            const auto be16 = [&data](int v) { data += char(v >> 8); data += char(v & 0xff); };
            be16(4);
            be16(5);
            // Each curve is its point count followed by its points, with the output value before
            // the input value. The second point therefore maps input 200 to output 255, which
            // brightens the picture. The whole file is 4 + 5 x 10 = 54 bytes, and the counts
            // written here must match the points or a reader loses its place.
            for (int i = 0; i < 5; ++i) {
                be16(2);
                be16(0); be16(0);
                be16(255); be16(200);
            }
            acv.write(data);
        }
        // Both QFile objects end with the lambda, which flushes and closes them, so the files are
        // complete before ffmpeg opens them.
        return dir;
    }();
    return folder;
}

// The table lives inside a function so that it is built on first use. The test registration at the
// end asks for its size during static initialisation, when a namespace-level table in another
// place might not be ready. A row's position is its test parameter and part of its test name, so
// inserting a row renumbers those after it.
const std::vector<RunCase> &Cases()
{
    // Sizes follow from the 320x240 clip. Custom padding gives 10 + 320 + 20 = 350 by 30 + 240 +
    // 40 = 310; padding to 16:9 gives 240 x 16 / 9, cut to 426; cropping to 16:9 gives 320 x 9 /
    // 16 = 180. A scale height of -2 keeps the shape with an even height: 160 x 240 / 320 = 120. A
    // quarter turn swaps the sides, and one field has half the lines, 120. Rows with a rescale
    // field return to 320x240.
    static const std::vector<RunCase> cases = {
        {"Padding", {}, "320x240", "25/1"},
        {"Padding", {{"PadAutoto196", "True"}, {"PadBorderColor", "#ff8000"}}, "426x240", "25/1"},
        {"Padding", {{"PadCustom", "True"}, {"PadLeft", "10"}, {"PadRight", "20"}, {"PadTop", "30"}, {"PadBottom", "40"}},
         "350x310", "25/1"},
        {"Padding", {{"PadCustom", "True"}, {"PadLeft", "16"}, {"PadRescaleResolution", "True"}}, "320x240", "25/1"},
        {"Cropping", {}, "320x240", "25/1"},
        {"Cropping", {{"CropMode", "3"}, {"CropSquareType", "0"}}, "320x180", "25/1"},
        {"Cropping", {{"CropLeft", "8"}, {"CropRight", "8"}, {"CropTop", "16"}, {"CropBottom", "16"},
                      {"CropRescaleResolution", "True"}},
         "320x240", "25/1"},
        {"Scale", {}, "320x240", "25/1"},
        {"Scale", {{"ScaleWidth", "160"}, {"ScaleHeight", "-2"}, {"ScaleInterlacingMode", "2"},
                   {"ScaleInColorMatrix", "3"}, {"ScaleOutColorMatrix", "1"}, {"ScaleInRange", "2"},
                   {"ScaleOutRange", "1"}, {"ScaleforceOriginalAspectRatio", "1"}},
         "160x120", "25/1"},
        {"Rotate", {}, "320x240", "25/1"},
        {"Rotate", {{"RotateFlipHorizontal", "True"}, {"RotateFlipVertical", "True"}, {"RotateAngle", "30"},
                    {"RotateBilinearInterpolation", "False"}, {"RotateTurn", "1"}},
         "240x320", "25/1"},
        {"Set SAR", {}, "320x240", "25/1"},
        {"Set SAR", {{"SetSAR", "3:2"}}, "320x240", "25/1"},
        {"Set DAR", {}, "320x240", "25/1"},
        {"Set DAR", {{"SetDAR", "16:9"}}, "320x240", "25/1"},
        {"Yadif", {}, "320x240", "25/1"},
        {"Yadif", {{"YadifMode", "1"}, {"Yadifparity", "1"}, {"YadifAuto", "1"}}, "320x240", "50/1"},
        {"Kernel Deinterlacing", {}, "320x240", "25/1"},
        {"Kernel Deinterlacing", {{"Kerndeintthres", "20"}, {"Kerndeintmap", "True"}, {"Kerndeintorder", "True"},
                                  {"Kerndeintsharp", "True"}, {"Kerndeinttwosharp", "True"}},
         "320x240", "25/1"},
        {"W3F Deinterlacing Filter", {}, "320x240", "50/1"},
        {"W3F Deinterlacing Filter", {{"w3fdifFilter", "1"}, {"w3fdifDeint", "1"}}, "320x240", "50/1"},
        {"Bob Weaver Deinterlacing", {}, "320x240", "50/1"},
        {"Bob Weaver Deinterlacing", {{"bwdifMode", "0"}, {"bwdifParity", "1"}, {"bwdifdeint", "1"}}, "320x240",
         "25/1"},
        {"Telecine", {}, "320x240", "20/1"},
        {"Telecine", {{"TelecineOrder", "2"}, {"TelecineMode", "4"}, {"TelecineField", "1"}, {"TelecineCombMatch", "1"},
                      {"TelecineCombdbg", "1"}, {"TelecineDecimate", "False"}},
         "320x240", "25/1"},
        {"Detelecine", {}, "320x240", "20/1"},
        {"Detelecine", {{"DeTelecineFirstField", "1"}, {"DeTelecinePatern", "2332"}, {"DeTelecineStartFrame", "1"}},
         "320x240", "20/1"},
        {"Temporal Field Interlacing", {}, "320x480", "25/2"},
        {"Temporal Field Interlacing", {{"TInterlacedMode", "4"}, {"TInterlacedLowPass", "True"}}, "320x240", "25/2"},
        {"(De)interleave Fields", {}, "320x240", "25/1"},
        {"(De)interleave Fields", {{"ILluma_mode", "1"}, {"ILChroma_mode", "2"}, {"ILluma_swap", "True"}}, "320x240",
         "25/1"},
        {"Fieldorder", {}, "320x240", "25/1"},
        {"Fieldorder", {{"FieldOrder", "1"}}, "320x240", "25/1"},
        {"Extract Field", {}, "320x120", "25/1"},
        {"Extract Field", {{"Field", "1"}}, "320x120", "25/1"},
        // Dejudder retimes the frames for a 30 fps target; on a 25 fps clip
        // its rate is not a property of the filter worth fixing here.
        {"Dejudder", {}, "320x240", nullptr},
        {"Dejudder", {{"Dejudder", "1"}}, "320x240", nullptr},
        {"Decimate", {}, "320x240", "20/1"},
        {"Decimate", {{"decimatecycle", "10"}, {"decimatedupthresh", "200"}, {"decimatechroma", "True"}}, "320x240",
         "45/2"},
        {"MPDecimate", {}, "320x240", "25/1"},
        {"MPDecimate", {{"mpdecimateMax", "2"}, {"mpdecimateFrac", "50"}, {"mpdecimatePTS", "False"}}, "320x240", "25/1"},
        {"Denoise Frames (2D DCT)", {}, "320x240", "25/1"},
        {"Denoise Frames (2D DCT)", {{"dctdnoizSigma", "4"}, {"dctdnoizOverlap", "3"}}, "320x240", "25/1"},
        {"3D Denoise", {}, "320x240", "25/1"},
        {"3D Denoise", {{"hqdn3dLumaSpatial", "8"}, {"hqdn3dChromaSpatial", "2"}}, "320x240", "25/1"},
        {"Overcompl.Wavelet Denoiser", {}, "320x240", "25/1"},
        {"Overcompl.Wavelet Denoiser", {{"OwDenoiseDepth", "10"}, {"OwDenoiseLumaStrength", "20"}}, "320x240", "25/1"},
        {"Ad.Temp.Averaging Denoiser", {}, "320x240", "25/1"},
        {"Ad.Temp.Averaging Denoiser", {{"atadenoiseA1", "10"}, {"atadenoiseB3", "20"}, {"atadenoiseS", "9"}},
         "320x240", "25/1"},
        {"Denoise NL Means", {}, "320x240", "25/1"},
        {"Denoise NL Means", {{"NLMeansDenoising", "3"}, {"NLMeansPatchsize", "5"}, {"NLMeansResearchsize", "9"}},
         "320x240", "25/1"},
        {"Remove Grain", {}, "320x240", "25/1"},
        {"Remove Grain", {{"removegrainMode1", "4"}, {"removegrainMode2", "11"}, {"removegrainMode4", "24"}}, "320x240",
         "25/1"},
        {"Vaguedenoiser", {}, "320x240", "25/1"},
        {"Vaguedenoiser", {{"VaguedenoiserMethode", "0"}, {"VaguedenoiserNsteps", "3"}, {"VaguedenoiserPlanes", "1"}},
         "320x240", "25/1"},
        {"Block-Matching Denoiser", {}, "320x240", "25/1"},
        {"Block-Matching Denoiser", {{"bm3dSigma", "5"}, {"bm3dBlock", "5"}, {"bm3dRange", "4"}, {"bm3dRef", "True"}},
         "320x240", "25/1"},
        {"Deflicker", {}, "320x240", "25/1"},
        {"Deflicker", {{"DeflickerSize", "9"}, {"DeflickerMode", "6"}}, "320x240", "25/1"},
        {"Boxblur", {}, "320x240", "25/1"},
        {"Boxblur", {{"BoxBlurChromaRadius", "1"}, {"BoxBlurChromaPower", "1"}}, "320x240", "25/1"},
        {"(Un)Sharpen", {}, "320x240", "25/1"},
        {"(Un)Sharpen", {{"UnsharpenLumaAmount", "40"}, {"UnsharpenChromaAmount", "15"}}, "320x240", "25/1"},
        {"Smart Blur", {}, "320x240", "25/1"},
        {"Smart Blur", {{"SmartblurLumaRadius", "200"}, {"SmartblurLumaThreshold", "250"}}, "320x240", "25/1"},
        {"Enhanced LBG", {}, "320x240", "25/1"},
        {"Enhanced LBG", {{"elbgLength", "16"}, {"elbgSteps", "2"}, {"elbgSeed", "7"}}, "320x240", "25/1"},
        {"Edge Detect", {}, "320x240", "25/1"},
        {"Edge Detect", {{"EdgeDetectLow", "10"}, {"EdgeDetectHigh", "50"}, {"EdgeDetectMode", "0"}}, "320x240", "25/1"},
        {"Deblock", {}, "320x240", "25/1"},
        {"Deblock", {{"deblockfiltertype", "0"}, {"deblockBlockSize", "16"}}, "320x240", "25/1"},
        {"Gradfun", {}, "320x240", "25/1"},
        {"Gradfun", {{"GradfunStrength", "1200"}, {"GradfunRadius", "1600"}}, "320x240", "25/1"},
        {"Color Balance", {}, "320x240", "25/1"},
        {"Color Balance", {{"ColorBalanceRS", "30"}, {"ColorBalanceGM", "-20"}, {"ColorBalanceBH", "-10"}}, "320x240",
         "25/1"},
        {"Color EQ Adjustment", {}, "320x240", "25/1"},
        {"Color EQ Adjustment", {{"EQBrightness", "10"}, {"EQSaturation", "150"}, {"EQGamma", "120"}}, "320x240",
         "25/1"},
        {"Vibrance", {}, "320x240", "25/1"},
        {"Vibrance", {{"vibranceIntencity", "300"}, {"vibrancerbal", "500"}, {"VibranceAlternate", "True"}}, "320x240",
         "25/1"},
        {"Normalize", {}, "320x240", "25/1"},
        {"Normalize", {{"NormalizeSmoothing", "10"}, {"NormalizeRatio", "50"}, {"NormalizeStrength", "50"}}, "320x240",
         "25/1"},
        {"Color Histogram EQ", {}, "320x240", "25/1"},
        {"Color Histogram EQ", {{"HisteqAntibanding", "2"}}, "320x240", "25/1"},
        {"Vignette", {}, "320x240", "25/1"},
        {"Vignette", {{"VignetteMode", "1"}, {"VignetteEval", "1"}, {"VignetteDither", "True"}, {"VignetteAspect", "3"}},
         "320x240", "25/1"},
        {"Convert Color Matrix", {}, "320x240", "25/1"},
        {"Convert Color Matrix", {{"ColorMatrixSource", "1"}, {"ColorMatrixDestination", "0"}}, "320x240", "25/1"},
        {"Color Curves", {}, "320x240", "25/1"},
        {"Color Curves", {{"CurvesPreset", "10"}}, "320x240", "25/1"},
        {"Color Curves", {{"CurvesASVFile", "FILES/My Curve: S.acv"}}, "320x240", "25/1"},
        {"LUT 3D", {}, "320x240", "25/1"},
        {"LUT 3D", {{"LUT3DFile", "FILES/Warm, tint.cube"}, {"LUT3DMode", "2"}}, "320x240", "25/1"},
        {"Pixel Format", {}, "320x240", "25/1"},
        {"Pixel Format", {{"FormatPixelFormat", "YUV444p"}}, "320x240", "25/1"},
        {"Color Space", {}, "320x240", "25/1"},
        {"Color Space", {{"ColorSpaceInAll", "0"}, {"ColorSpaceOutAll", "0"}, {"ColorspaceInputColorSpace", "3"},
                         {"ColorspaceOutputColorSpace", "6"}, {"ColorSpaceoutputtransfer", "11"},
                         {"ColorSpaceOutPrimaries", "8"}, {"ColorSpaceOutFormat", "1"}, {"ColorSpaceDither", "1"},
                         {"ColorSpaceWPadapt", "1"}},
         "320x240", "25/1"},
        {"Zscale", {}, "320x240", "25/1"},
        {"Zscale", {{"ZscaleWidth", "160"}, {"ZscaleHeight", "90"}, {"ZscaleFilter", "5"}, {"ZscaleDither", "1"},
                    {"ZscaleRange", "1"}, {"ZscaleMatrix", "1"}, {"ZscaleMatrixIn", "1"}, {"ZscalePrimaries", "1"},
                    {"ZscalePrimariesIn", "1"}, {"ZscaleTransfer", "1"}, {"ZscaleTransferIn", "1"}},
         "160x90", "25/1"},
        // Tone mapping needs a picture tagged as high dynamic range.
        {"Tonemap", {}, "320x240", "25/1",
         "setparams=color_trc=smpte2084:color_primaries=bt2020:colorspace=bt2020nc,format=gbrpf32le"},
        {"Tonemap", {{"TonemapType", "4"}, {"TonemapTune", "50"}, {"TonemapDesaturation", "0"}, {"TonemapPeak", "1000"}},
         "320x240", "25/1",
         "setparams=color_trc=smpte2084:color_primaries=bt2020:colorspace=bt2020nc,format=gbrpf32le"},
    };
    return cases;
}

// The parameter is an index into Cases() rather than a row, which lets the name generator and the
// test body look up the same row.
class VideoFilterRuns : public AssemblyTest, public ::testing::WithParamInterface<std::size_t>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so nothing it sets can replace the builders and the ffmpeg
        // path assigned below.
        AssemblyTest::SetUp();
        // GTEST_SKIP returns from SetUp at once and the test body is then not run, so a missing
        // tool shows as skipped and not as failed.
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
        AssemblyBuilders() = RealAssemblyBuilders();
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }

    // The clip is encoded once and shared by the cases in this process. Its size and rate are the
    // base of every expected value in the table, so changing them means working out the table
    // again.
    static QString Clip()
    {
        static const QString clip = [] {
            const QString file = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/clip one.mp4");
            // testsrc2 has no end of its own; -t 1 stops it after 25 frames.
            MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "1",
                                                 "-pix_fmt", "yuv420p", "-c:v", "libx264", "-y", file});
            return file;
        }();
        return clip;
    }
};

} // namespace

// Fills an item by hand, adds the one filter under test, assembles the line, runs it and probes
// the file it wrote. ASSERT guards the steps without which the rest has no meaning; the checks
// after the run use EXPECT, so one failure still reports the exit code, size and rate together.
TEST_P(VideoFilterRuns, WholeLineRunsAndGivesTheFiltersSizeAndRate)
{
    const RunCase &c = Cases().at(GetParam());
    SCOPED_TRACE(c.filterType);
    const QString source = Clip();
    // Clip() returns its path even when the encode failed, so the file itself is checked here and
    // the fixture's last error is shown.
    ASSERT_TRUE(QFile::exists(source)) << S(MediaFixtures::instance().lastError());
    auto item = AddTestItem(source, MediaFixtures::instance().newOutputFolder());
    // This text and VideoResolution below describe the clip by hand and must be kept in step with
    // Clip().
    item->VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    // The clip has no sound, so the audio text and the audio encode objects are both emptied to
    // keep the line from asking for a stream that does not exist.
    item->AudioStreams.clear();
    item->EncodeAudioStreamsObjects.clear();
    item->VideoResolution = QStringLiteral("320x240");
    // Neither a size nor a rate of the encoder: the output shows what the
    // filters give.
    item->VideoFPS.clear();
    item->EncodeVideoStreamsObjects[0]->resolution = QStringLiteral("Ignore");
    item->PlayTime = QStringLiteral("0:00:01.00");
    // Empty for most rows. The Tonemap rows need it in front of the filter: setparams only changes
    // the colour tags, then format converts to the floating-point RGB that tonemap works on.
    item->EncodeGeneralObject[0]->EncodeOption_CustomFilteroptions = QString::fromUtf8(c.ownText);
    auto filter = CreateFilter(QLatin1String(c.filterType));
    ASSERT_TRUE(filter);
    // The fields are set in row order on top of the values the new filter already has. With an
    // empty list the loop does nothing and those values are what gets tested.
    for (const auto &[name, value] : c.fields) {
        QString text = value;
        // FILES stands for the folder, which is known only at run time: "FILES/Warm, tint.cube"
        // becomes the full path with the awkward folder name in it. The replacement touches every
        // value, so no other value may contain that word in capitals.
        text.replace(QStringLiteral("FILES"), FileFolder());
        // A field that cannot be set stops the case; otherwise it would pass while testing only
        // the starting values.
        ASSERT_TRUE(SetFilterField(*filter, QLatin1String(name), text)) << name;
    }
    item->EncodeFilterObjects << filter;

    // The build takes a row number, and 0 is the item added above. The finished text is then read
    // from the item, as is the output path further down.
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    // The line is joined directly to -hide_banner, so it has to begin with a space of its own.
    // With -nostdin ffmpeg does not wait for keyboard input.
    const ShellResult result =
        ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + line, 120000);
    EXPECT_EQ(result.exitCode, 0) << S(line) << "\n" << S(result.output);
    // ffmpeg can log an error and still end with exit code 0, so the output is searched as well.
    // The search is case-sensitive.
    EXPECT_FALSE(result.output.contains(QStringLiteral("Error"))) << S(line) << "\n" << S(result.output);
    const QString probe = MediaFixtures::instance().probe(item->outputFile);
    const QString size = ProbeStreamValue(probe, "video", "width") + u'x' + ProbeStreamValue(probe, "video", "height");
    EXPECT_EQ(S(size), c.size) << S(line);
    // Rates follow from 25 fps. One frame per field doubles it to 50; dropping one frame in five
    // gives 25 x 4 / 5 = 20; a decimate cycle of 10 drops one in ten, 22.5 or 45/2; merging frames
    // in pairs gives 25/2.
    if (c.rate)
        EXPECT_EQ(S(ProbeStreamValue(probe, "video", "avg_frame_rate")), c.rate) << S(line);
}

// The end of Range is exclusive, so the indexes run from 0 to size - 1 and a new row becomes a
// test without any change here.
INSTANTIATE_TEST_SUITE_P(EveryPictureFilter, VideoFilterRuns, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. Other characters are removed first, then the index is
                             // added because filter types repeat: the first "Set SAR" row becomes
                             // SetSAR_11 and the second SetSAR_12.
                             QString name = QLatin1String(Cases().at(info.param).filterType);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return S(name + u'_' + QString::number(info.param));
                         });
