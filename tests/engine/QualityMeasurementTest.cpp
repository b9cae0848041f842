// The quality measurement in core: its ffmpeg lines, the readers of what
// ffmpeg and libvmaf write, the chart's sampling, and real PSNR and SSIM runs
// with a stop and two measurements side by side.
#include "engine/QualityLogs.h"
#include "engine/QualityMeasureCommand.h"
#include "engine/QualityMeasurement.h"
#include "engine/QualitySampling.h"

#include "model/BatchGlobals.h"
#include "platform/ShellRunner.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/ProbeParsers.h"
#include "probe/QualitySourceProbe.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds by hand what a probe would report, so the command tests need no media file. Only the size
// and rate are given; codec, duration and bit depth keep their defaults. The rate text may stay
// empty when a case needs no exact fraction.
QualitySource Source(int width, int height, double rate, const QString &rateText = {})
{
    QualitySource source;
    source.ok = true;
    source.width = width;
    source.height = height;
    source.frameRate = rate;
    source.frameRateText = rateText;
    return source;
}

// Returns the argument after the graph option. If the option were absent, indexOf would give -1
// and this would return the first argument, so a wrong list shows up as a failed graph comparison,
// not as a crash.
QString GraphOf(const QStringList &args)
{
    return args.value(args.indexOf(QStringLiteral("-filter_complex")) + 1);
}

// An option value as ffmpeg's option level reads it: '...' quotes, "\" escapes.
QString OptionLevel(const QString &text)
{
    // Undoes one level of ffmpeg quoting, so a test can compare the value itself without fixing
    // how it was escaped. For example, 'it'\''s' becomes it's: the quotes toggle and vanish, and
    // the backslash between the two quoted parts lets the next quote through. Inside quotes a
    // backslash is an ordinary character, and one at the very end of the text is kept.
    QString value;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'')
            quoted = !quoted;
        else if (c == u'\\' && !quoted && i + 1 < text.size())
            value += text[++i];
        else
            value += c;
    }
    return value;
}

TEST(QualityCommand, TheLibvmafLineAsksForWhatWasTickedInItsOrder)
{
    // The distorted file comes first and becomes input 0, the reference input 1. Both have the
    // same size and rate, so no scale or fps step gets into the graph and its beginning can be
    // compared as fixed text.
    QualityInputs inputs {QStringLiteral("/v/clip_x265.mp4"), QStringLiteral("/v/ref.mov"), Source(1920, 1080, 25),
                          Source(1920, 1080, 25)};
    struct Case {
        const char *name;
        QualityOptions options;
        const char *features; // nullptr: no feature option
    };
    // Means no extra metric: VMAF itself is ticked by default, so this case still gives a libvmaf
    // graph, just without a feature option.
    QualityOptions none;
    QualityOptions cambi;
    cambi.cambi = true;
    QualityOptions all;
    all.psnr = all.ssim = all.psnrHvs = all.ciede2000 = all.cambi = true;
    // The thread choice arrives as display text; the graph must carry the bare number,
    // n_threads=16.
    all.threads = QStringLiteral("16 Threads");
    all.model = QStringLiteral("vmaf_v0.6.1");
    all.subsample = QStringLiteral("5");
    // The expected feature lists also fix the names libvmaf wants, such as float_ssim for ssim and
    // ciede for ciede2000, and their order, joined by "|" within a single option.
    const std::vector<Case> cases {
        {"no metric", none, nullptr},
        {"CAMBI only", cambi, "feature=name=cambi:"},
        {"all five", all, "feature=name=psnr|name=float_ssim|name=psnr_hvs|name=ciede|name=cambi:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList args = LibvmafArguments(inputs, c.options, QStringLiteral("/tmp/q/vmaf.xml"));
        EXPECT_EQ(args.mid(0, 6), (QStringList {QStringLiteral("-hide_banner"), QStringLiteral("-i"), inputs.distorted,
                                              QStringLiteral("-i"), inputs.reference, QStringLiteral("-an")}));
        // The null muxer discards the frames; the scores come through the log file named in the
        // graph.
        EXPECT_EQ(args.mid(args.size() - 3), (QStringList {QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")}));
        const QString graph = GraphOf(args);
        // Both inputs get the same time base and start at zero, because libvmaf pairs frames by
        // timestamp and a start offset would compare different pictures. [main] must come before
        // [ref], as the filter takes the distorted video first.
        EXPECT_TRUE(graph.startsWith(QStringLiteral("[0:v]settb=AVTB,setpts=PTS-STARTPTS[main];[1:v]settb=AVTB,"
                                                     "setpts=PTS-STARTPTS[ref];[main][ref]libvmaf=eof_action=endall:"
                                                     "log_path='/tmp/q/vmaf.xml':")))
            << qPrintable(graph);
        EXPECT_EQ(graph.contains(QStringLiteral("feature=")), c.features != nullptr);
        if (c.features)
            EXPECT_TRUE(graph.contains(QLatin1String(c.features))) << qPrintable(graph);
        // The rate is adapted inside the graph, by an fps filter, and not by an output option.
        EXPECT_FALSE(args.contains(QStringLiteral("-r")));
    }
    const QString allGraph = GraphOf(LibvmafArguments(inputs, all, QStringLiteral("/tmp/v.xml")));
    EXPECT_TRUE(allGraph.endsWith(QStringLiteral("n_threads=16:n_subsample=5:model=version=vmaf_v0.6.1")));
    // What is no option of ours never reaches the graph.
    QualityOptions hostile;
    // Only the leading number 8 survives from the thread text, and the unlisted model gives way to
    // vmaf_4k_v0.6.1. The untouched subsample choice gives 1, so each frame is measured.
    hostile.threads = QStringLiteral("8:log_path=/etc/x");
    hostile.model = QStringLiteral("x:eof_action=repeat");
    const QString safe = GraphOf(LibvmafArguments(inputs, hostile, QStringLiteral("/tmp/v.xml")));
    EXPECT_TRUE(safe.endsWith(QStringLiteral("n_threads=8:n_subsample=1:model=version=vmaf_4k_v0.6.1")));
}

TEST(QualityCommand, SizeAndRateOfTheProcessedVideoFollowTheReference)
{
    struct Case {
        const char *name;
        QualitySource distorted;
        QualitySource reference;
        const char *chain;
    };
    // The processed video is adapted and the reference is left alone. The fps value is the
    // reference's fraction text, since 30000/1001 written as a rounded decimal would drift on a
    // long clip. A processed rate of 0 means unknown, and then no fps step is added.
    const std::vector<Case> cases {
        {"equal", Source(1920, 1080, 25), Source(1920, 1080, 25), "[0:v]settb=AVTB,setpts=PTS-STARTPTS[main]"},
        {"smaller", Source(1280, 720, 25), Source(1920, 1080, 25),
         "[0:v]settb=AVTB,setpts=PTS-STARTPTS,scale=1920x1080[main]"},
        {"another rate", Source(1920, 1080, 25), Source(1920, 1080, 30000.0 / 1001, QStringLiteral("30000/1001")),
         "[0:v]settb=AVTB,setpts=PTS-STARTPTS,fps=30000/1001[main]"},
        {"no rate known", Source(1920, 1080, 0), Source(1920, 1080, 25), "[0:v]settb=AVTB,setpts=PTS-STARTPTS[main]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QualityDistortedChain({QStringLiteral("a"), QStringLiteral("b"), c.distorted, c.reference}),
                  QLatin1String(c.chain));
    }
}

TEST(QualityCommand, AHostileLogPathStaysOneOptionValue)
{
    // The path holds characters that mean something at the graph level (brackets, semicolon,
    // comma) and at the option level (colon, quote, backslash), so it must be escaped for both.
    const QString path = QStringLiteral("/tmp/it's a:b\\c [d];e,f/vmaf.xml");
    const QString graph = GraphOf(LibvmafArguments({QStringLiteral("a"), QStringLiteral("b"), Source(8, 8, 25),
                                                    Source(8, 8, 25)},
                                                   QualityOptions(), path));
    // Parsing removes the graph level. The five filters are settb and setpts for each input, then
    // libvmaf; a semicolon or comma leaking out of the path would split off more.
    const QList<GraphFilter> filters = ParseFilterGraph(graph);
    ASSERT_EQ(filters.size(), 5);
    EXPECT_EQ(filters.last().name, QStringLiteral("libvmaf"));
    const QString options = filters.last().options;
    // 9 is the length of "log_path=", so start points at the first character of the value.
    const qsizetype start = options.indexOf(QStringLiteral("log_path=")) + 9;
    // The option value runs to the first ":" outside quotes and escapes.
    qsizetype end = start;
    // Same quoting rules as OptionLevel, but here the text is only scanned: a colon ends the value
    // when it is neither quoted nor escaped, and the character after an unquoted backslash is
    // stepped over.
    bool quoted = false;
    for (; end < options.size(); ++end) {
        if (options[end] == u'\'')
            quoted = !quoted;
        else if (options[end] == u'\\' && !quoted)
            ++end;
        else if (options[end] == u':' && !quoted)
            break;
    }
    EXPECT_EQ(OptionLevel(options.mid(start, end - start)), path);
}

TEST(QualityLogs, TheLibvmafLogGivesPooledScoresAndFrames)
{
    // The sample is built to catch loose reading. harmonic_mean stands before mean in the first
    // metric, so a search for the bare text mean= would pick 80.1. The pooled VMAF maximum of 99.5
    // matches no frame, which shows that the pooled values are read and not recomputed from the
    // frames.
    const QString lf = QStringLiteral(
        "<VMAF version=\"2.3.1\">\n"
        "  <frames>\n"
        "    <frame frameNum=\"0\" integer_motion=\"0.000\" psnr_y=\"inf\" float_ssim=\"1.000000\" vmaf=\"97.5\" />\n"
        "    <frame frameNum=\"1\" integer_motion=\"1.2\" psnr_y=\"41.25\" float_ssim=\"0.987654\" vmaf=\"71.5\" />\n"
        "  </frames>\n"
        "  <pooled_metrics>\n"
        "    <metric name=\"vmaf\" harmonic_mean=\"80.1\" min=\"71.5\" max=\"99.5\" mean=\"95.123456\" />\n"
        "    <metric name=\"float_ssim\" min=\"0.987654\" max=\"1.000000\" mean=\"0.987654\" harmonic_mean=\"0.9\" />\n"
        "    <metric name=\"ciede2000\" min=\"inf\" max=\"40.5\" mean=\"38.25\" harmonic_mean=\"38\" />\n"
        "  </pooled_metrics>\n"
        "</VMAF>\n");
    // The same log with Windows line ends must give identical results.
    QString crlf = lf;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    for (const QString &text : {lf, crlf}) {
        const QualityResults results = ParseLibvmafLog(text);
        ASSERT_TRUE(results.pooled.count(QStringLiteral("vmaf")));
        const PooledScore vmaf = results.pooled.at(QStringLiteral("vmaf"));
        EXPECT_EQ(QualityScoreText(vmaf.min, vmaf.minInfinite), QStringLiteral("71.500"));
        EXPECT_EQ(QualityScoreText(vmaf.max, vmaf.maxInfinite), QStringLiteral("99.500"));
        EXPECT_EQ(QualityScoreText(vmaf.mean, vmaf.meanInfinite), QStringLiteral("95.123")); // not the harmonic mean
        const PooledScore ssim = results.pooled.at(QStringLiteral("float_ssim"));
        EXPECT_EQ(QualityScoreText(ssim.mean, ssim.meanInfinite), QStringLiteral("0.988"));
        // Infinity is marked for each value on its own: the minimum shows N/A while the mean of
        // the same metric stays a number.
        const PooledScore ciede = results.pooled.at(QStringLiteral("ciede2000"));
        EXPECT_EQ(QualityScoreText(ciede.min, ciede.minInfinite), QStringLiteral("N/A"));
        EXPECT_EQ(QualityScoreText(ciede.mean, ciede.meanInfinite), QStringLiteral("38.250"));
        // A metric the log does not hold is absent from the map, so it can't be mistaken for a
        // score of 0.
        EXPECT_FALSE(results.pooled.count(QStringLiteral("cambi")));
        ASSERT_EQ(results.frames.at(QStringLiteral("vmaf")).values, (std::vector<double> {97.5, 71.5}));
        // An infinite PSNR is held at the cap and marked, never drawn as 0.
        const QualitySeries &psnr = results.frames.at(QStringLiteral("psnr_y"));
        EXPECT_EQ(psnr.values, (std::vector<double> {kPsnrCap, 41.25}));
        EXPECT_EQ(psnr.infinite, (std::vector<bool> {true, false}));
        EXPECT_EQ(results.frameCount(), 2);
    }
    EXPECT_EQ(ParseLibvmafLog(QString()).frameCount(), 0);
}

// A score shows three decimals, so that an SSIM of 0.996 is not "1", and
// more where three would round it to a whole number.
TEST(QualityLogs, ScoresShowTheMeasuredPrecision)
{
    // 0.9996 would round to 1.000 at three decimals, so it gets a fourth, and 0.99999 gets five.
    // The extra digits have a limit: 0.9999999 is shown as 1.000. Exact whole numbers keep three
    // decimals.
    const struct {
        double value;
        const char *text;
    } cases[] = {{0.996, "0.996"},      {1.0, "1.000"},      {0.9996, "0.9996"},  {0.99999, "0.99999"},
                 {0.9999999, "1.000"}, {95.123456, "95.123"}, {100.0, "100.000"}, {0.0, "0.000"},
                 {41.25, "41.250"},      {99.9996, "99.9996"}};
    for (const auto &c : cases)
        EXPECT_EQ(QualityScoreText(c.value, false), QLatin1String(c.text)) << c.value;
    // The infinite mark wins over whatever number is stored beside it.
    EXPECT_EQ(QualityScoreText(1.0, true), QStringLiteral("N/A"));
}

TEST(QualitySampling, PointsAreBoundedByTheChartWidthAndKeepTheWorstFrame)
{
    struct Case {
        int frames;
        int step;
        size_t points;
    };
    // The steps fit the frame count divided by half the chart width, rounded down and at least 1.
    // With a width of 850 the divisor is 425: 849 frames give 1, 850 give 2, and 10000 give 23.
    // The points round up, 10000 / 23 = 434.8 to 435, so the incomplete last group still counts.
    for (const Case &c : {Case {424, 1, 424}, Case {849, 1, 849}, Case {850, 2, 425}, Case {10000, 23, 435}}) {
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(QualitySamplingStep(c.frames, 850), c.step);
        QualitySeries series;
        series.values.assign(size_t(c.frames), 90.0);
        series.infinite.assign(size_t(c.frames), false);
        // With 10000 frames this is frame 9995, in the last group, which starts at 9982 and holds
        // only 18 frames. Dropping that group would lose the bad frame.
        series.values[size_t(c.frames) - 5] = 12.0; // one bad frame near the end
        const SampledSeries sampled = SampleQualitySeries(series, c.step);
        EXPECT_EQ(sampled.mean.size(), c.points);
        // The mean alone would hide the dip: 17 frames at 90 and one at 12 average about 85.7. The
        // separate minimum series keeps the 12.
        EXPECT_EQ(*std::min_element(sampled.minimum.begin(), sampled.minimum.end()), 12.0);
        // There must be one label for each point, empty or not, or the axis and the curve would
        // run apart.
        EXPECT_EQ(QualityPointLabels(c.frames, c.step, 25, 1).size(), qsizetype(c.points));
    }
    EXPECT_EQ(QualitySamplingStep(10000, 1700), 11);
    // At 25 frames a second, frame 1380 lies at 55.2 s and the fraction is cut off. Point 1, at
    // 0.92 s, carries no text.
    const QStringList labels = QualityPointLabels(10000, 23, 25, 1);
    EXPECT_EQ(labels.value(60), QStringLiteral("00:00:55")); // point 60 is frame 1380
    EXPECT_TRUE(labels.value(1).isEmpty());
    // The last argument is the libvmaf subsampling: measured frame 60 is source frame 300, which
    // at 25 frames a second is 12 s.
    EXPECT_EQ(QualityPointLabels(61, 1, 25, 5).value(60), QStringLiteral("00:00:12"));
    EXPECT_EQ(QualityPointLabels(61, 1, 0, 1).value(60), QString()); // no rate: no time, no division by zero
    // 3725.9 s is 1 h, 2 min and 5.9 s; the time is cut, not rounded up. Hours may grow past two
    // digits, in both directions of the conversion.
    EXPECT_EQ(QualitySecondsToTime(3725.9), QStringLiteral("01:02:05"));
    EXPECT_EQ(QualitySecondsToTime(360000), QStringLiteral("100:00:00"));
    EXPECT_DOUBLE_EQ(QualityTimeToSeconds(QStringLiteral("00:01:23.45")), 83.45);
    EXPECT_DOUBLE_EQ(QualityTimeToSeconds(QStringLiteral("100:00:01.5")), 360001.5);
    EXPECT_DOUBLE_EQ(QualityTimeToSeconds(QStringLiteral("N/A")), 0);
}

TEST(QualitySourceProbe, TheJsonReportGivesSizeRateAndDurationWhateverTheTexts)
{
    // The first two streams are there to be passed over: an audio track, and a cover picture that
    // is a video stream by type but has attached_pic set. The average rate 0/0 is unusable, so
    // r_frame_rate must step in. The duration stands only in the format part.
    const QByteArray json = R"({"streams":[
        {"codec_type":"audio","codec_name":"aac"},
        {"codec_type":"video","codec_name":"png","width":64,"height":64,"disposition":{"attached_pic":1}},
        {"codec_type":"video","codec_name":"hevc","width":1920,"height":1080,"pix_fmt":"yuv420p10le",
         "avg_frame_rate":"0/0","r_frame_rate":"30000/1001"}],
      "format":{"duration":"360000.500000"}})";
    const QualitySource source = ParseQualitySourceReport(json);
    ASSERT_TRUE(source.ok) << qPrintable(source.error);
    EXPECT_EQ(source.codec, QStringLiteral("hevc"));
    EXPECT_EQ(source.width, 1920);
    EXPECT_EQ(source.height, 1080);
    EXPECT_NEAR(source.frameRate, 29.97, 0.001);
    EXPECT_EQ(source.frameRateText, QStringLiteral("30000/1001"));
    EXPECT_DOUBLE_EQ(source.durationSeconds, 360000.5);
    // The bit depth follows from the pixel format, yuv420p10le.
    EXPECT_EQ(source.bitDepth, 10);
    // Valid JSON without a video stream is refused just like text that is no JSON.
    EXPECT_FALSE(ParseQualitySourceReport(R"({"streams":[{"codec_type":"audio"}]})").ok);
    EXPECT_FALSE(ParseQualitySourceReport("not json").ok);
}

// Runs real measurements on small generated clips. SetUp picks the ffmpeg, Clip makes or reuses an
// input, and WaitForEnd keeps the event loop going until a measurement has its outcome. Summary
// then reads ffmpeg's own totals, an independent value to check the pooled scores against.
class QualityRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (MediaFixtures::ffmpeg().isEmpty() || FFprobeExecutable().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are not installed on this machine";
        // A global, set again before each test, so a test may replace it without affecting the
        // next one.
        FFmpegExecutable = MediaFixtures::ffmpeg();
        EnsureFFmpegCapabilitiesOf(FFmpegExecutable);
    }

    // One source at two qualities (the reference nearly lossless).
    static QString Clip(const QString &name, const QString &quality, int seconds)
    {
        // The name is the cache key: an existing file is reused whatever quality and length are
        // asked for, so different settings need different names. A lower CRF means better quality;
        // the tests use 1 for the reference and 40 for the processed clip.
        const QString path = MediaFixtures::instance().folder() + u'/' + name;
        if (!QFile::exists(path))
            MediaFixtures::instance().runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                 QStringLiteral("testsrc2=s=320x240:r=25:d=%1").arg(seconds),
                                                 QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                                 QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                                                 QStringLiteral("-crf"), quality, QStringLiteral("-y"), path});
        return path;
    }

    static QualityOptions PsnrAndSsim()
    {
        QualityOptions options;
        // VMAF is on by default and must be switched off here, otherwise the run would need an
        // ffmpeg with libvmaf.
        options.vmaf = false;
        options.psnr = true;
        options.ssim = true;
        return options;
    }

    static void WaitForEnd(QualityMeasurement &m)
    {
        // Both conditions are needed, so that the outcome is final when the caller reads it. A
        // failed ASSERT leaves only this helper, not the calling test, which is why callers check
        // the state themselves afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m.IsRunning() && m.Outcome().state != QualityRunState::Running; },
                                    120000));
    }

    // ffmpeg's own summary value after key (as "average:" of the PSNR line).
    static double Summary(const QString &output, const QString &line, const QString &key)
    {
        // Both texts are escaped because they are matched literally. The dot does not cross a line
        // end, so line and key must stand on the same output line. Without a match, as for a value
        // of "inf", the result is 0.
        const QRegularExpression pattern(QRegularExpression::escape(line) + QStringLiteral(".*")
                                         + QRegularExpression::escape(key) + QStringLiteral("([0-9.]+)"));
        return pattern.match(output).captured(1).toDouble();
    }
};

TEST_F(QualityRun, ThisFFmpegMeasuresPsnrAndSsimItselfAndRefusesLibvmafMetrics)
{
    if (QualityMeasurement::LibvmafAvailable())
        GTEST_SKIP() << "this ffmpeg has libvmaf; the refusal is for one without it";
    const QString reference = Clip(QStringLiteral("quality-ref.mp4"), QStringLiteral("1"), 2);
    const QString distorted = Clip(QStringLiteral("quality-low.mp4"), QStringLiteral("40"), 2);
    // Static, so that the observer can count without capturing anything; set back to 0 for when
    // the test is repeated in one process.
    static int starts = 0;
    starts = 0;
    const auto previous = ShellRunner::ObserveStarts([](const QString &, const QStringList &) { ++starts; });
    QualityMeasurement refused;
    QualityOptions vmaf; // VMAF is ticked by default
    EXPECT_EQ(QualityMeasurement::StartRefusal(distorted, reference, vmaf, false).first,
              QStringLiteral("The installed FFmpeg file does not support libvmaf."));
    EXPECT_FALSE(refused.Start(distorted, reference, vmaf));
    // The refusal must come before any program is launched.
    EXPECT_EQ(starts, 0);
    // The observer is global too, so the earlier one is put back before the real run.
    ShellRunner::ObserveStarts(previous);

    QualityMeasurement measurement;
    ASSERT_TRUE(measurement.Start(distorted, reference, PsnrAndSsim()));
    WaitForEnd(measurement);
    const QualityOutcome &outcome = measurement.Outcome();
    ASSERT_EQ(outcome.state, QualityRunState::Finished) << qPrintable(outcome.failure);
    EXPECT_FALSE(outcome.usedLibvmaf);
    const QualityResults &r = outcome.results;
    // 2 s at 25 frames a second make 50 frames.
    EXPECT_EQ(r.frames.at(QStringLiteral("psnr_y")).values.size(), 50u);
    EXPECT_EQ(r.frames.at(QStringLiteral("psnr_cr")).values.size(), 50u);
    EXPECT_EQ(r.frames.at(QStringLiteral("ssim")).values.size(), 50u);
    // The pooled values are ffmpeg's own summary's.
    const QString &out = outcome.ffmpegOutput;
    // The PSNR average is no plain mean of the frame values: ffmpeg averages the squared error
    // over the frames first and converts that to decibels. That is why the pooled score is checked
    // against its summary.
    EXPECT_NEAR(r.pooled.at(QStringLiteral("psnr")).mean, Summary(out, QStringLiteral("PSNR y:"), QStringLiteral("average:")), 0.01);
    EXPECT_NEAR(r.pooled.at(QStringLiteral("psnr")).min, Summary(out, QStringLiteral("PSNR y:"), QStringLiteral("min:")), 0.01);
    EXPECT_NEAR(r.pooled.at(QStringLiteral("psnr_y")).mean, Summary(out, QStringLiteral("PSNR"), QStringLiteral(" y:")), 0.01);
    EXPECT_NEAR(r.pooled.at(QStringLiteral("ssim")).mean, Summary(out, QStringLiteral("SSIM Y:"), QStringLiteral("All:")), 0.0001);
    // Summary gives 0 when it finds nothing, so two zeros would pass the comparisons above. This
    // bound rules that out, and the next shows that the two clips really differ.
    EXPECT_GT(r.pooled.at(QStringLiteral("psnr")).mean, 20);
    EXPECT_LT(r.pooled.at(QStringLiteral("ssim")).mean, 1.0);
}

TEST_F(QualityRun, AStopKeepsWhatWasMeasuredAndLeavesTheOtherMeasurementRunning)
{
    const QString reference = Clip(QStringLiteral("quality-long-ref.mp4"), QStringLiteral("1"), 40);
    const QString distorted = Clip(QStringLiteral("quality-long-low.mp4"), QStringLiteral("40"), 40);
    // Paced, so that the first is still measuring when it is stopped and the
    // second when the first stops, however fast the machine is.
    QTemporaryDir folder;
    // The folder is declared before the measurements and therefore destroyed after them.
    ASSERT_TRUE(folder.isValid());
    FFmpegExecutable = MediaFixtures::pacedFFmpeg(folder.path());
    ASSERT_FALSE(FFmpegExecutable.isEmpty());
    QualityMeasurement first;
    QualityMeasurement second;
    first.graceMs = second.graceMs = 1000;
    ASSERT_TRUE(first.Start(distorted, reference, PsnrAndSsim()));
    ASSERT_TRUE(second.Start(distorted, reference, PsnrAndSsim()));
    EXPECT_TRUE(QualityMeasurement::AnyRunning());
    // Waits until a second of video is measured, so that the stop has results to keep.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.ProgressSeconds() >= 1; }, 60000));
    // Progress is counted in seconds of video, so its maximum is the clip's length, not its 1000
    // frames.
    EXPECT_EQ(first.ProgressMaximum(), 40);
    first.Stop();
    WaitForEnd(first);
    EXPECT_EQ(first.Outcome().state, QualityRunState::Stopped);
    const int measured = first.Outcome().results.frameCount();
    EXPECT_GT(measured, 0);
    EXPECT_LT(measured, 1000);
    // A stop can fall between the writing of two metrics; the series must still end at the same
    // frame.
    EXPECT_EQ(first.Outcome().results.frames.at(QStringLiteral("psnr_y")).values.size(),
              first.Outcome().results.frames.at(QStringLiteral("ssim")).values.size());
    // The second run must reach all 1000 frames, which shows that the stop touched only its own
    // measurement.
    WaitForEnd(second);
    EXPECT_EQ(second.Outcome().state, QualityRunState::Finished) << qPrintable(second.Outcome().failure);
    EXPECT_EQ(second.Outcome().results.frameCount(), 1000);
    EXPECT_FALSE(QualityMeasurement::AnyRunning());
}

TEST_F(QualityRun, AnUnreadableInputFailsWithItsReason)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.mp4"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes form no known container, so ffmpeg can't open the file. Closing it flushes them
    // before ffmpeg reads.
    file.write(QByteArray(5000, 'x'));
    file.close();
    QualityMeasurement measurement;
    // Start accepts the file: a bad input shows only when ffmpeg runs, as a Failed outcome and not
    // as a refusal.
    ASSERT_TRUE(measurement.Start(broken, Clip(QStringLiteral("quality-ref.mp4"), QStringLiteral("1"), 2), PsnrAndSsim()));
    WaitForEnd(measurement);
    EXPECT_EQ(measurement.Outcome().state, QualityRunState::Failed);
    EXPECT_TRUE(measurement.Outcome().failure.startsWith(QStringLiteral("Measurement failed:")))
        << qPrintable(measurement.Outcome().failure);
    // The message must name the broken file, so that the user can tell which of the two inputs is
    // at fault.
    EXPECT_TRUE(measurement.Outcome().failure.contains(QStringLiteral("broken.mp4")));
}

} // namespace
