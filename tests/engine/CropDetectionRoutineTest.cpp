// The one crop detection of the crop window, the crop page and the
// conversion's pass: the margins each mode makes of a report (what the
// conversion's crop keeps of the frame), the arguments with
// the record's black limit and reset, the second measurement after a report
// of black frames, and real runs: a letterboxed clip gives the window's run
// and the conversion's pass the same crop, the pass the job starts asks
// ffmpeg for the first minute, the same clip behind 12 s of black is still
// found, and a broken source changes nothing and leaves no
// file behind.
#include "EngineTestSupport.h"

#include "engine/AnalysisResults.h"
#include "engine/CropPreviewRenderer.h"
#include "engine/CropSizeDetection.h"
#include "engine/FrameRenderer.h"
#include "support/RecordingFFmpeg.h"

#include <QTemporaryDir>

namespace {

CropDetectionInput Source(const char *size, int mode, int modulus = 16, bool square = true,
    const char *sarDar = "SAR 1:1 DAR 16:9", const char *fps = "25")
{
    CropDetectionInput input;
    input.videoResolution = QLatin1String(size);
    input.videoSARDAR = QLatin1String(sarDar);
    input.videoFPS = QLatin1String(fps);
    input.squarePixels = square;
    input.mode = mode;
    input.modulus = modulus;
    return input;
}

TEST(CropDetectionRoutine, EachModeMakesItsMarginsOfTheReport)
{
    const struct
    {
        const char *what;
        CropDetectionInput input;
        const char *report;
        CropMargins margins;
    } cases[] = {
        // What the conversion keeps: the detected box, cut to the standard
        // ratio nearest to it (centred, places on the 4:2:0 grid).
        {"2.4 fits at once", Source("1920x1080", 0), "crop=1920:800:0:140", {0, 0, 140, 140}},
        // A report at the corner is nothing to crop, whatever the modulus.
        {"no borders", Source("1920x1080", 0), "crop=1920:1080:0:0", {0, 0, 0, 0}},
        {"no borders, modulus 8", Source("1920x1080", 0, 8), "crop=1920:1080:0:0", {0, 0, 0, 0}},
        // 4/3 fits the detected 1440x1080 (then resized to 1408x1056).
        {"pillarbox", Source("1920x1080", 0), "crop=1440:1080:240:0", {240, 240, 0, 0}},
        // 1916x796 at 2.4 is 1910.4 wide: 1910, centred 2.8 in, which the
        // grid takes to 2.
        {"cut to the ratio", Source("1920x1080", 0, 2), "crop=1916:796:2:142", {4, 6, 142, 142}},
        // The larger side border on both sides, then 1432 wide at 4/3 is
        // 1074 high, centred 3 down, which the grid takes to 2.
        {"optical centre", Source("1920x1080", 1), "crop=1440:1080:236:0", {244, 244, 2, 4}},
        {"optical centre, modulus 1", Source("1920x1080", 1, 1), "crop=1440:1080:236:0", {244, 244, 0, 0}},
        // The fixed shapes: the centred area of the shape, whatever was found.
        {"4:3", Source("1920x1080", 2), "crop=1440:1080:236:0", {240, 240, 0, 0}},
        {"16:9", Source("1920x1080", 3), "crop=1440:1080:236:0", {0, 0, 0, 0}},
        // "Manual": the detected rectangle. 720 pixels of 64:45 are 1024
        // square ones.
        {"square pixels", Source("720x576", 4, 16, true, "SAR 64:45 DAR 16:9"), "crop=1024:432:0:72",
            {0, 0, 72, 72}},
        {"stored pixels", Source("720x576", 4, 16, false, "SAR 64:45 DAR 16:9"), "crop=720:432:0:72",
            {0, 0, 72, 72}},
    };
    for (const auto &c : cases) {
        QString reason;
        const auto margins = CropMarginsFromReport(c.input, QLatin1String(c.report), &reason);
        ASSERT_TRUE(margins) << c.what << ": " << reason.toStdString();
        EXPECT_EQ(*margins, c.margins) << c.what << ": " << margins->left << "," << margins->right << ","
                                       << margins->top << "," << margins->bottom;
    }
    // Without the square-pixel scaling the 1024-wide report is no crop of
    // the 720-wide frame.
    EXPECT_FALSE(CropMarginsFromReport(Source("720x576", 4, 16, false, "SAR 64:45 DAR 16:9"),
        QStringLiteral("crop=1024:432:0:72")));
}

TEST(CropDetectionRoutine, AReportOfBlackFramesOrNoReportIsNoCrop)
{
    // ffmpeg's report over frames that are black all over.
    const QString black = QStringLiteral("[Parsed_cropdetect_0 @ 0x1] x1:319 x2:0 y1:239 y2:0 w:-318 h:-238 "
                                         "x:320 y:240 pts:0 t:0.000000 crop=-318:-238:320:240\n");
    EXPECT_TRUE(CropReportFromOutput(black).isEmpty());
    EXPECT_TRUE(CropReportFromOutput(QStringLiteral("frame=  250 fps=0.0 q=-0.0 Lsize=N/A")).isEmpty());
    EXPECT_TRUE(CropReportFromOutput(QStringLiteral("crop=0:0:0:0")).isEmpty());
    // The picture was found, then a fade to black: the picture counts.
    EXPECT_EQ(CropReportFromOutput(QStringLiteral("... crop=320:180:0:30\n") + black),
        QStringLiteral("crop=320:180:0:30"));
    EXPECT_FALSE(CropMarginsFromReport(Source("320x240", 4), QString()));
    EXPECT_FALSE(CropMarginsFromReport(Source("320x240", 4), QStringLiteral("crop=-318:-238:320:240")));
}

TEST(CropDetectionRoutine, TheArgumentsCarryTheRecordsLimitAndReset)
{
    batchObject item;
    item.VideoResolution = QStringLiteral("1920x1080");
    item.VideoFPS = QStringLiteral("23.98");
    item.PlayTime = QStringLiteral("00:01:40.50");
    FilterObject record;
    record.CropSquareType = 1;
    record.CropModeThreshold = 36;
    record.CropModeReset = 0;
    const QString source = QStringLiteral("/clips/a \"b\" -y.mp4");
    CropDetectionInput input = CropDetectionInputFor(item, record);
    EXPECT_EQ(CropDetectArguments(source, input, kCropWindowSpanSeconds),
        (QStringList {"-i", source, "-an", "-vf", "cropdetect=36:2:0", "-vframes", "240", "-f", "null", "-"}));
    record.CropSquareType = 0;
    record.CropModeThreshold = 24;
    record.CropModeReset = 10;
    input = CropDetectionInputFor(item, record);
    EXPECT_EQ(CropDetectArguments(source, input, kCropWindowSpanSeconds).at(4),
        QStringLiteral("scale=iw*sar:ih,cropdetect=24:2:10"));
    // The second measurement seeks to a tenth of the duration.
    EXPECT_DOUBLE_EQ(input.durationSeconds, 100.5);
    EXPECT_EQ(CropDetectArguments(source, input, kCropWindowSpanSeconds,
                  CropDetectRetryStart(input.durationSeconds, kCropWindowSpanSeconds))
                  .mid(0, 3),
        (QStringList {"-ss", "10.05", "-i"}));
    // The conversion's pass takes what the chain copied into the item, and
    // measures the first minute: 1500 frames at 25 fps, 1439 at 23.98.
    item.checkSquareType = 1;
    item.checkCropThreshold = 50;
    item.checkCropReset = 3;
    EXPECT_EQ(CropDetectArguments(source, CropDetectionInputForPass(item), kCropPassSpanSeconds).mid(4, 3),
        (QStringList {"cropdetect=50:2:3", "-vframes", "1439"}));
    item.VideoFPS = QStringLiteral("25");
    EXPECT_EQ(CropDetectArguments(source, CropDetectionInputForPass(item), kCropPassSpanSeconds).mid(4, 3),
        (QStringList {"cropdetect=50:2:3", "-vframes", "1500"}));
    EXPECT_EQ(CropDetectArguments(source, CropDetectionInputForPass(item), kCropWindowSpanSeconds).at(6),
        QStringLiteral("250"));
    // Values outside the sliders are held at their ends; an unknown rate
    // measures ten seconds of time.
    input.threshold = 300;
    input.reset = -4;
    input.videoFPS.clear();
    EXPECT_EQ(CropDetectArguments(source, input, kCropWindowSpanSeconds).mid(4, 3),
        (QStringList {"scale=iw*sar:ih,cropdetect=100:2:0", "-t", "10"}));
    EXPECT_EQ(CropDetectArguments(source, input, kCropPassSpanSeconds).mid(5, 2), (QStringList {"-t", "60"}));
    // A source no longer than the span was measured whole the first time.
    EXPECT_EQ(CropDetectRetryStart(10, kCropWindowSpanSeconds), 0.0);
    EXPECT_EQ(CropDetectRetryStart(0, kCropWindowSpanSeconds), 0.0);
    EXPECT_EQ(CropDetectRetryStart(25, kCropWindowSpanSeconds), 2.5);
    EXPECT_EQ(CropDetectRetryStart(25, kCropPassSpanSeconds), 0.0);
    EXPECT_EQ(CropDetectRetryStart(100.5, kCropPassSpanSeconds), 10.05);
}

TEST(CropDetectionRoutine, BlackFramesAreMeasuredAgainFurtherOn)
{
    const QString black = QStringLiteral("crop=-318:-238:320:240\n");
    const QString found = QStringLiteral("crop=320:180:0:30\n");
    CropDetectionInput input = Source("320x240", 0);
    input.durationSeconds = 60;
    const struct
    {
        const char *what;
        QList<std::optional<QString>> outputs;
        const char *report;
        int runs;
        bool message;
    } cases[] = {
        {"found at once", {found}, "crop=320:180:0:30", 1, false},
        {"black, then found", {black, found}, "crop=320:180:0:30", 2, false},
        {"black twice", {black, black}, "", 2, true},
        {"no report, then found", {QStringLiteral("frame=1"), found}, "crop=320:180:0:30", 2, false},
        {"the first run failed", {std::nullopt}, "", 1, true},
        {"the second run failed", {black, std::nullopt}, "", 2, true},
    };
    for (const auto &c : cases) {
        QList<QStringList> calls;
        const CropReportOutcome outcome = DetectCropReport(QStringLiteral("/a.mp4"), input, kCropWindowSpanSeconds,
            [&](const QStringList &args, QString *failure) -> std::optional<QString> {
                calls << args;
                const std::optional<QString> output = c.outputs.value(calls.size() - 1);
                if (!output)
                    *failure = QStringLiteral("ffmpeg ended with exit code 1");
                return output;
            });
        EXPECT_EQ(outcome.report, QLatin1String(c.report)) << c.what;
        EXPECT_EQ(outcome.runs, c.runs) << c.what;
        EXPECT_EQ(calls.size(), c.runs) << c.what;
        EXPECT_EQ(!outcome.message.isEmpty(), c.message) << c.what;
        if (calls.size() > 1)
            EXPECT_EQ(calls.at(1).mid(0, 2), (QStringList {"-ss", "6"})) << c.what;
    }
    // A short source is measured once.
    input.durationSeconds = 8;
    int runs = 0;
    const CropReportOutcome once = DetectCropReport(QStringLiteral("/a.mp4"), input, kCropWindowSpanSeconds,
        [&](const QStringList &, QString *) -> std::optional<QString> {
            ++runs;
            return black;
        });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(once.report.isEmpty());
    EXPECT_FALSE(once.message.isEmpty());
}

// Real runs. The letterboxed picture is 320x180 inside a 320x240 frame.
class CropDetectionRuns : public EngineRunTest
{
protected:
    static QString Letterboxed()
    {
        return Clip(QStringLiteral("crop letterboxed.mp4"),
            {"-f", "lavfi", "-i", "testsrc2=s=320x180:r=10:d=3,pad=320:240:0:30:black", "-c:v", "libx264",
                "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    }
    // 12 s of black, then 13 s of the letterboxed picture.
    static QString BehindBlack()
    {
        return Clip(QStringLiteral("crop behind black.mp4"),
            {"-f", "lavfi", "-i", "color=black:s=320x240:r=10:d=12", "-f", "lavfi", "-i",
                "testsrc2=s=320x180:r=10:d=13,pad=320:240:0:30:black", "-filter_complex",
                "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                "yuv420p"});
    }
    std::shared_ptr<batchObject> Item(const QString &source, const QString &playTime)
    {
        auto item = NewItem(source, out + QStringLiteral("/cropped.mp4"), QString(), playTime);
        item->VideoFPS = QStringLiteral("10");
        return item;
    }
    static std::shared_ptr<FilterObject> Record(int mode, int modulus)
    {
        auto record = std::make_shared<FilterObject>();
        record->filterType = QStringLiteral("Cropping");
        record->CropMode = mode;
        record->CropModulus = modulus;
        record->CropSquareType = 1;
        record->CropModeThreshold = 36;
        record->CropTop = 7;
        return record;
    }
    // The window's call: a run for the item and its record, to its end.
    static CropDetectionResult Detect(const std::shared_ptr<batchObject> &item, const std::shared_ptr<FilterObject> &record)
    {
        CropSizeDetection detection;
        QSignalSpy finished(&detection, &CropSizeDetection::Finished);
        EXPECT_EQ(detection.Begin(item, record), CropSizeDetection::Start::Started);
        EXPECT_TRUE(finished.wait(60000));
        return finished.isEmpty() ? CropDetectionResult {} : finished.first().first().value<CropDetectionResult>();
    }
    // The conversion with the detecting crop of the record's mode and
    // modulus, as the filter chain sets it up; the output's size.
    QString ConvertedSize(const std::shared_ptr<batchObject> &item, const FilterObject &record)
    {
        item->encode_FFmpegCommandLine = Line(item->sourcePath,
            QStringLiteral("-vf ***detectedcropsize*** -c:v libx264 -preset ultrafast -an"), item->outputFile);
        item->checkCropDetectSize = true;
        item->checkSquareType = record.CropSquareType;
        item->checkMode = record.CropMode;
        item->checkCropModulus = record.CropModulus;
        item->checkCropThreshold = record.CropModeThreshold;
        item->checkCropReset = record.CropModeReset;
        EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
        const QString probe = fx().probe(item->outputFile);
        return MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")) + u'x'
            + MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("height"));
    }
};

TEST_F(CropDetectionRuns, TheWindowsRunAndTheConversionsPassCropTheSame)
{
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    const auto item = Item(Letterboxed(), QStringLiteral("00:00:03.00"));
    const auto record = Record(0, 1);
    const CropDetectionResult result = Detect(item, record);
    ASSERT_EQ(result.status, CropDetectionStatus::Found) << result.message.toStdString();
    EXPECT_EQ(result.margins, (CropMargins {0, 0, 30, 30}));
    EXPECT_EQ(result.filter, record);
    EXPECT_EQ(QList<int>({record->CropLeft, record->CropRight, record->CropTop, record->CropBottom}),
        QList<int>({0, 0, 30, 30}));
    // The conversion crops the picture the window's margins leave.
    const int width = 320 - record->CropLeft - record->CropRight;
    const int height = 240 - record->CropTop - record->CropBottom;
    EXPECT_EQ(ConvertedSize(item, *record), QStringLiteral("%1x%2").arg(width).arg(height));
}

TEST_F(CropDetectionRuns, APictureBehindTwelveSecondsOfBlackIsStillFound)
{
    const auto item = Item(BehindBlack(), QStringLiteral("00:00:25.00"));
    const auto record = Record(4, 16);
    const CropDetectionResult result = Detect(item, record);
    ASSERT_EQ(result.status, CropDetectionStatus::Found) << result.message.toStdString();
    EXPECT_EQ(result.margins, (CropMargins {0, 0, 30, 30}));
    EXPECT_TRUE(item->VideoCropValuesKnown);
    // The conversion's pass finds it the same way.
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    EXPECT_EQ(ConvertedSize(item, *Record(0, 1)), QStringLiteral("320x180"));
}

// The span the conversion's own pass asks ffmpeg for, read from the run the
// job really started: the first minute (the windows measure ten seconds).
TEST_F(CropDetectionRuns, TheConversionsPassAsksFFmpegForTheFirstMinute)
{
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    const struct
    {
        const char *fps;
        QStringList span; // what follows the filter
    } cases[] = {
        {"10", {"-vframes", "600"}}, // the windows': 100 frames
        {"", {"-t", "60"}}, // an unknown rate counts in time; the windows': 10 s
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fps);
        RecordingFFmpeg recording(MediaFixtures::instance().newOutputFolder());
        ASSERT_FALSE(recording.Path().isEmpty());
        FFmpegExecutable = recording.Path();
        const auto item = Item(Letterboxed(), QStringLiteral("00:00:03.00"));
        item->outputFile = out + QStringLiteral("/cropped at %1 fps.mp4").arg(QLatin1String(c.fps));
        item->VideoFPS = QLatin1String(c.fps);
        EXPECT_EQ(ConvertedSize(item, *Record(0, 1)), QStringLiteral("320x180"));
        const QList<QStringList> detections = recording.RunsWith(QStringLiteral("cropdetect="));
        ASSERT_EQ(detections.size(), 1) << qPrintable(recording.Runs().value(0).join(u' '));
        const QStringList &run = detections.first();
        const qsizetype filter = run.indexOf(QStringLiteral("cropdetect=36:2:0"));
        ASSERT_GE(filter, 0) << qPrintable(run.join(u' '));
        EXPECT_EQ(run.mid(filter + 1, 2), c.span) << qPrintable(run.join(u' '));
        EXPECT_EQ(run.first(), QStringLiteral("-i")) << "the pass measures from the start";
    }
}

TEST_F(CropDetectionRuns, ABrokenSourceChangesNothingAndLeavesNoFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const auto item = Item(fx().corruptMp4(), QStringLiteral("00:00:02.00"));
    item->CropImage = QImage(16, 9, QImage::Format_RGB32);
    item->CropImage.fill(Qt::red);
    const QImage before = item->CropImage;
    const auto record = Record(0, 16);
    const CropDetectionResult result = Detect(item, record);
    EXPECT_EQ(result.status, CropDetectionStatus::Failed);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(QList<int>({record->CropLeft, record->CropRight, record->CropTop, record->CropBottom}),
        QList<int>({0, 0, 7, 0}));
    EXPECT_FALSE(item->VideoCropValuesKnown);
    // The frame grab fails with a reason and no picture.
    const FrameResult grab = RenderFrame(CropFrameRequest(*item, 1.0));
    EXPECT_FALSE(grab.Succeeded());
    EXPECT_TRUE(grab.picture.isNull());
    EXPECT_FALSE(FrameFailureText(grab).isEmpty());
    EXPECT_EQ(item->CropImage, before);
    // Nothing stays behind in the temporary folder or the output folder.
    if (previousTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemp);
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << qPrintable(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' '));
    EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CropDetectionRuns, AnAnamorphicFrameIsGrabbedInTheMarginsPixels)
{
    // 720x576 of 64:45 pixels: 1024 square pixels wide.
    const QString source = Clip(QStringLiteral("crop anamorphic.mp4"),
        {"-f", "lavfi", "-i", "testsrc2=s=720x576:r=10:d=1,setsar=64/45", "-c:v", "libx264", "-preset",
            "ultrafast", "-pix_fmt", "yuv420p"});
    const auto item = Item(source, QStringLiteral("00:00:01.00"));
    const FrameResult stored = RenderFrame(CropFrameRequest(*item, 0.2));
    ASSERT_TRUE(stored.Succeeded()) << FrameFailureText(stored).toStdString();
    EXPECT_EQ(stored.picture.size(), QSize(720, 576));
    const FrameResult square = RenderFrame(CropFrameRequest(*item, 0.2, true));
    ASSERT_TRUE(square.Succeeded()) << FrameFailureText(square).toStdString();
    EXPECT_EQ(square.picture.size(), CropFrameOf(QStringLiteral("720x576"), QStringLiteral("SAR 64:45 DAR 16:9"), true));
    EXPECT_EQ(square.picture.size(), QSize(1024, 576));
}

TEST(CropFrameRequest, OnePictureAtTheStripsTimeAtTheDecodedSize)
{
    batchObject item;
    item.sourcePath = QStringLiteral("/clips/a b.mp4");
    const FrameRequest request = CropFrameRequest(item, 50);
    EXPECT_EQ(request.args.mid(3, 4), (QStringList {"-ss", "50", "-i", "/clips/a b.mp4"}));
    EXPECT_TRUE(request.args.contains(QStringLiteral("-an")));
    EXPECT_FALSE(request.args.contains(QStringLiteral("-vf")));
    EXPECT_EQ(CropFrameRequest(item, -3).args.at(4), QStringLiteral("0"));
    // Square pixels: the picture the margins of such a record count in.
    const QStringList square = CropFrameRequest(item, 1, true).args;
    EXPECT_EQ(square.at(square.indexOf(QStringLiteral("-vf")) + 1), QStringLiteral("scale=iw*sar:ih,setsar=1"));
    EXPECT_TRUE(CropFrameRequest(batchObject {}, 1).args.isEmpty());
}

} // namespace
