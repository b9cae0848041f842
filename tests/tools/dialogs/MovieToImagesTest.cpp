// Movie to images: the options of every choice run by the real ffmpeg (the
// images written, an uncompressed TGA's size), the names of the images, the
// duration and progress rules, a cancel mid-run, and the dialog.
#include "DialogsTestSupport.h"

#include "engine/MTIMainEngine.h"
#include "engine/MovieToImages.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/ItemSnapshot.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/OpenedUrls.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "tools/dialogs/WindowMTI.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Leaves a one-byte file at the path and empties any file already there, since WriteOnly
// truncates. The tests use it to stand in for earlier outputs and finished images, because the
// name search and the image count look at which files exist. The folder must already exist, as
// QFile does not create one.
void Touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

// Each row is checked twice: the argument list must match word for word, then ffmpeg runs with it
// and the files are counted. The second half catches options that look right but that ffmpeg
// rejects or reads differently.
TEST(MovieToImages, OptionsOfEveryChoiceRunByTheRealFFmpeg)
{
    QV_REQUIRE_FFMPEG();
    const QString clip = MediaFixtures::instance().mp4(); // 2 s, 320x240, 25 fps
    // The request is filled by position: format row, size row, width, height, frame mode row,
    // number, and a last value that is 5 throughout. Mode 0 takes every frame, or every Nth when a
    // number is given; mode 1 takes the first N frames; mode 2 takes one image per N seconds. The
    // 2 s clip at 25 fps has 50 frames, so mode 0 gives 50 images, or 10 with the number 5 (frames
    // 0, 5, ... 45), and mode 2 with the number 1 gives 2.
    struct Case {
        const char *title;
        MovieToImagesRequest request;
        QStringList args;
        const char *suffix;
        int images;       // written by the real ffmpeg
        // A lower bound worked out from the pixels: 640 * 480 * 3 is 921600 bytes for the BMP, and
        // a raw TGA adds its 18-byte header, so 160 * 120 * 3 + 18 is 57618. With alpha it is 4
        // bytes a pixel. The rows where the size is free to vary hold 0.
        qint64 rawBytes;  // at least this many bytes per image (0: not checked)
    } cases[] = {
        {"every frame, PNG", {0, 0, "", "", 0, "", 5}, {"-fps_mode", "cfr", "-f", "image2"}, ".png", 50, 0},
        {"every 5th frame, JPG", {1, 0, "", "", 0, "5", 5},
         {"-fps_mode", "passthrough", "-vf", "select=not(mod(n\\,5))", "-f", "image2"}, ".jpg", 10, 0},
        {"3 frames at 640x480, BMP", {2, 4, "640", "480", 1, "3", 5},
         {"-s", "640x480", "-fps_mode", "passthrough", "-frames:v", "3", "-f", "image2"}, ".bmp", 3,
         640 * 480 * 3},
        {"every second, TIFF", {3, 0, "", "", 2, "1", 5}, {"-vf", "fps=1/1", "-pix_fmt", "rgb24", "-f", "image2"}, ".tiff", 2, 0},
        {"TIFF 16bit", {4, 2, "160", "120", 1, "1", 5},
         {"-s", "160x120", "-fps_mode", "passthrough", "-frames:v", "1", "-pix_fmt", "rgb48", "-f",
          "image2"}, ".tiff", 1, 0},
        {"TIFF uncompressed", {5, 2, "160", "120", 1, "1", 5},
         {"-s", "160x120", "-fps_mode", "passthrough", "-frames:v", "1", "-compression_algo", "raw",
          "-pix_fmt", "rgb24", "-f", "image2"}, ".tiff", 1, 160 * 120 * 3},
        {"DPX", {6, 1, "240", "160", 1, "2", 5},
         {"-s", "240x160", "-fps_mode", "passthrough", "-frames:v", "2", "-f", "image2"}, ".dpx", 2, 0},
        {"SGI", {7, 0, "", "", 1, "1", 5},
         {"-fps_mode", "passthrough", "-frames:v", "1", "-f", "image2"}, ".sgi", 1, 0},
        {"TGA 24 bit", {8, 0, "", "", 1, "1", 5},
         {"-fps_mode", "passthrough", "-frames:v", "1", "-pix_fmt", "bgr24", "-f", "image2"}, ".tga", 1,
         0},
        {"TGA alpha", {9, 0, "", "", 1, "1", 5},
         {"-fps_mode", "passthrough", "-frames:v", "1", "-pix_fmt", "bgra", "-f", "image2"}, ".tga", 1, 0},
        {"TGA 24 bit raw", {10, 2, "160", "120", 1, "1", 5},
         {"-s", "160x120", "-fps_mode", "passthrough", "-frames:v", "1", "-pix_fmt", "bgr24", "-rle", "0",
          "-f", "image2"}, ".tga", 1, 160 * 120 * 3 + 18},
        {"TGA alpha raw", {11, 2, "160", "120", 1, "1", 5},
         {"-s", "160x120", "-fps_mode", "passthrough", "-frames:v", "1", "-pix_fmt", "bgra", "-rle", "0",
          "-f", "image2"}, ".tga", 1, 160 * 120 * 4 + 18},
    };
    // In the rows that pick frames, "passthrough" matters: with "cfr" ffmpeg would repeat frames
    // to fill the gaps that select leaves, and every 5th frame would no longer give 10 images. The
    // backslash in the select expression keeps its comma from ending the filter.
    for (const Case &c : cases) {
        const MovieToImagesOptions o = MovieToImagesArguments(c.request);
        EXPECT_EQ(o.refusal, QString()) << c.title;
        EXPECT_EQ(o.args, c.args) << c.title;
        EXPECT_EQ(o.imageExtension, QLatin1String(c.suffix)) << c.title;
        const QString folder = MediaFixtures::instance().newOutputFolder();
        QString output;
        // The options stand between the input and the output name because ffmpeg applies options
        // to the file that follows them; put before "-i" they would act on the clip.
        ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
            QStringList{"-i", clip} + o.args + QStringList{folder + "/img-%06d" + o.imageExtension}, &output))
            << c.title << output.toStdString();
        // All files in the folder are counted, so each case needs a folder of its own; images left
        // by another case would be added to the number.
        const QFileInfoList images = QDir(folder).entryInfoList(QDir::Files);
        EXPECT_EQ(images.size(), c.images) << c.title;
        // The count above is checked with EXPECT, which goes on after a failure, so the empty list
        // must be ruled out before first() is called.
        if (c.rawBytes > 0 && !images.isEmpty())
            EXPECT_GE(images.first().size(), c.rawBytes) << c.title;
    }
}

// A refused request has a reason and an empty argument list, so a caller cannot start a half-built
// command.
TEST(MovieToImages, ChoicesThatGiveNoRunAreRefused)
{
    // In turn: modes 1 and 2 need a whole number above zero, so "", "0", "abc" and "2.5" are
    // refused; mode 0 accepts an empty number but not "-3"; a chosen size needs both sides,
    // neither of them 0; and format row 12 lies past the last row, 11.
    const MovieToImagesRequest refused[] = {
        {0, 0, "", "", 1, "", 5},     {0, 0, "", "", 1, "0", 5},    {0, 0, "", "", 2, "abc", 5},
        {0, 0, "", "", 2, "2.5", 5},  {0, 0, "", "", 0, "-3", 5},   {0, 4, "640", "", 0, "", 5},
        {0, 4, "0", "480", 0, "", 5}, {12, 0, "", "", 0, "", 5},
    };
    for (const MovieToImagesRequest &r : refused) {
        const MovieToImagesOptions o = MovieToImagesArguments(r);
        EXPECT_FALSE(o.refusal.isEmpty()) << r.frameModeRow << " " << r.frameNumber.toStdString();
        EXPECT_TRUE(o.args.isEmpty());
        EXPECT_FALSE(o.args.join(u' ').contains(QLatin1String("inf")));
    }
    // "Original" takes no size, whatever the fields hold.
    EXPECT_FALSE(MovieToImagesArguments({0, 0, "1000", "500", 0, "", 5}).args.contains(QStringLiteral("-s")));
    // Row 6 is the one the dialog test selects to see its width field filled with 852. Row 0 is
    // "Original" and gives two empty strings.
    EXPECT_EQ(MovieToImagesSizeOfRow(6), std::make_pair(QStringLiteral("852"), QStringLiteral("480")));
    EXPECT_EQ(MovieToImagesSizeOfRow(0), std::make_pair(QString(), QString()));
}

// A name is free only if neither the output nor the first image built from its stem exists. The
// plain stem is tried first, then _0, _1 and so on.
TEST(MovieToImages, OutputNamesTable)
{
    // In "the next numbers", Holiday.mp4 and Holiday_0.mp4 exist, and Holiday_1 is blocked by its
    // first image alone, so the answer is Holiday_2.mp4. Just the last extension of the source is
    // replaced, which is why "Trip.mp4.part2.mp4" keeps its inner dots.
    struct Case {
        const char *title;
        QStringList existing;
        const char *source;
        const char *expected; // the output's name; "" : none free
    } cases[] = {
        {"free", {}, "Holiday.MOV", "Holiday.mp4"},
        {"taken", {"Holiday.mp4"}, "Holiday.MOV", "Holiday_0.mp4"},
        {"a first image of an earlier export", {"Holiday-000001.png"}, "Holiday.MOV", "Holiday_0.mp4"},
        {"the next numbers", {"Holiday.mp4", "Holiday_0.mp4", "Holiday_1-000001.png"}, "Holiday.MOV",
         "Holiday_2.mp4"},
        {"dotted names", {}, "Trip.mp4.part2.mp4", "Trip.mp4.part2.mp4"},
        {"a .ts name stays whole", {}, "clip.ts", "clip.mp4"},
        {"a .webm name stays whole", {}, "clip.webm", "clip.mp4"},
        {"same as the source", {"Holiday.mp4"}, "Holiday.mp4", "Holiday_0.mp4"},
        {"no dot", {}, "frames", "frames.mp4"},
    };
    for (const Case &c : cases) {
        // A new folder for each case, removed at the end of the pass, so that names made for one
        // case do not block the next.
        QTemporaryDir dir;
        for (const QString &name : c.existing)
            Touch(dir.filePath(name));
        const auto out = createImageOutputFile(dir.filePath(QLatin1String(c.source)), dir.path(), ".mp4", "%06d",
                                               ".png");
        ASSERT_TRUE(out) << c.title;
        EXPECT_EQ(QFileInfo(out->outputFile).fileName(), QLatin1String(c.expected)) << c.title;
        // completeBaseName cuts at the last dot, which keeps "Trip.mp4.part2" whole; baseName
        // would stop at "Trip".
        const QString stem = QFileInfo(out->outputFile).completeBaseName();
        EXPECT_EQ(out->imagePattern, dir.filePath(stem + "-%06d.png")) << c.title;
        // The first image is the pattern with the number 1 filled in: "%06d" gives "000001".
        EXPECT_EQ(out->firstImage, dir.filePath(stem + "-000001.png")) << c.title;
    }
    QTemporaryDir dir;
    Touch(dir.filePath("Holiday.mp4"));
    // Takes the plain name and the 101 names from _0 to _100. Holiday_101.mp4 is still free, so
    // the null result shows that the search stops at 100.
    for (int n = 0; n <= 100; ++n)
        Touch(dir.filePath(QStringLiteral("Holiday_%1.mp4").arg(n)));
    EXPECT_FALSE(createImageOutputFile(dir.filePath("Holiday.MOV"), dir.path(), ".mp4", "%06d", ".png"))
        << "all taken: nothing is overwritten";
}

// Covers how the expected length of an export is worked out from the item's time fields, and how
// ffmpeg's time reports move the progress value.
TEST(MovieToImages, DurationAndProgressRules)
{
    batchObject item;
    // A trimming length wins over the play time, even when the play time is empty. With a start
    // alone, the rest counts: 60 - 10 = 50. Fractions are dropped, so 00:02:03.50 gives 123, and
    // the hours may have more than two digits: 100 hours are 360000 seconds.
    struct Duration {
        const char *start, *length, *play;
        qint64 seconds;
    } durations[] = {
        {"00:00:10", "", "00:01:00.00", 50},   {"", "00:00:20", "00:01:00.00", 20},
        {"00:00:10", "00:00:20", "", 20},      {"", "", "00:02:03.50", 123},
        {"", "", "100:00:00.00", 360000},
    };
    // One item serves all rows, so all three fields are set on each pass, including the empty
    // ones; otherwise a value of the previous row would stay.
    for (const Duration &d : durations) {
        item.EncodeTrimmingStart = QLatin1String(d.start);
        item.EncodeTrimmingLength = QLatin1String(d.length);
        item.PlayTime = QLatin1String(d.play);
        EXPECT_EQ(MovieToImagesDurationSeconds(item), d.seconds) << d.play;
    }
    // The rows share one progress object and depend on their order. 10 is taken, 5 is ignored
    // because the value does not go back, 101 is taken although the duration is 100, and 105 then
    // leaves it at 101.
    struct Report {
        const char *chunk;
        qint64 value; // after it
    } reports[] = {
        {"frame=1 time=00:00:10.00 bitrate=N/A", 10}, {"frame=2 time=00:00:05.00 bitrate=N/A", 10},
        {"frame=3 time=00:01:41.00 bitrate=N/A", 101}, {"frame=4 time=00:01:45.00 bitrate=N/A", 101},
        {"no report here", 101},
    };
    MovieToImagesProgress progress(100);
    for (const Report &r : reports) {
        progress.Offer(QLatin1String(r.chunk));
        EXPECT_EQ(progress.Value(), r.value) << r.chunk;
    }
    MovieToImagesProgress two(100);
    two.Offer(QStringLiteral("time=00:00:03.00 x\rframe=9 time=00:00:09.00 y"));
    EXPECT_EQ(two.Value(), 3) << "two reports in one piece: the first counts";
    MovieToImagesProgress na(100);
    // A report without a usable time still counts as a report: Offer returns true, but the value
    // stays at 0.
    EXPECT_TRUE(na.Offer(QStringLiteral("time=N/A bitrate=N/A")));
    EXPECT_EQ(na.Value(), 0);
    MovieToImagesProgress hours(400000);
    hours.Offer(QStringLiteral("time=100:00:00.00 bitrate=N/A"));
    EXPECT_EQ(hours.Value(), 360000);
}

// What the end of an export says: how many images and where; a run that
// lost material of its source is incomplete, one that wrote nothing or
// failed says why in ffmpeg's words.
TEST(MovieToImages, WhatTheEndSays)
{
    QTemporaryDir dir;
    // The name is chosen once, while the folder is empty, and then shared by all the cases. "%03d"
    // makes the images clip-001.png, clip-002.png and so on.
    const auto out = createImageOutputFile(dir.filePath("clip.mp4"), dir.path(), ".mov", "%03d", ".png");
    ASSERT_TRUE(out);
    const QString where = QDir::toNativeSeparators(dir.path());
    const struct {
        const char *title;
        int images;
        JobOutcome outcome;
        int exitCode;
        const char *output;
        // These are separate answers, not opposites: "cut off" is incomplete without having
        // succeeded, "killed after some" is neither, and "damaged in the middle" counts as a
        // success, with the damage mentioned in the explanation.
        bool succeeded, incomplete;
        const char *message;
        const char *explanation; // contained
    } cases[] = {
        {"written", 3, JobOutcome::Success, 0, "", true, false, "3 images were written to %1.", ""},
        {"one", 1, JobOutcome::Success, 0, "", true, false, "1 image was written to %1.", ""},
        {"cut off", 2, JobOutcome::ErrorPhrase, 0, "[matroska,webm @ 0x5] File ended prematurely\n", false, true,
         "The images were exported incompletely.", "2 images were written to %1. FFmpeg could not read all"},
        {"nothing", 0, JobOutcome::Success, 0, "", false, false, "Exporting the images failed.", "FFmpeg wrote no image."},
        {"refused", 0, JobOutcome::ExitCode, 1, "[image2 @ 0x1] Could not open file : /x/y-001.png\n", false, false,
         "Exporting the images failed.", "ffmpeg ended with exit code 1: Could not open file : /x/y-001.png"},
        {"killed after some", 2, JobOutcome::Crashed, -1, "", false, false, "Exporting the images failed.",
         "(it crashed or was killed).\n\n2 images were written to %1."},
        {"ended by a terminate signal", 2, JobOutcome::ExitCode, 255, "", false, false,
         "Exporting the images failed.", "ffmpeg was ended by a signal (exit code 255).\n\n2 images were written to %1."},
        {"damaged in the middle", 3, JobOutcome::Success, 0,
         "[mpeg2video @ 0x5] [error] ac-tex damaged at 7 5\n[warning] a.ts: corrupt decoded frame in stream 0\n", true,
         false, "3 images were written to %1.",
         "FFmpeg reported 1 error and 1 warning while it read the source: some images may show damage."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // The verdict takes its number of images from the files on disk, so those of the previous
        // case have to go first.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        for (int n = 1; n <= c.images; ++n)
            Touch(out->ImageFile(n));
        // The result is put together by hand and no ffmpeg runs, which allows outcomes such as a
        // crash or exit code 255 that are hard to bring about on demand.
        ToolProgramResult result;
        result.run.outcome = c.outcome;
        result.run.facts.program = QStringLiteral("ffmpeg");
        result.run.facts.started = true;
        result.run.facts.crashed = c.outcome == JobOutcome::Crashed;
        result.run.facts.exitCode = c.exitCode;
        result.run.facts.ownOutput = QLatin1String(c.output);
        // The phrases are searched in the same text that was set as the program's output, so the
        // two parts of the result agree with each other.
        result.phrases = FindFFmpegPhrases(result.run.facts.ownOutput);
        const MovieToImagesOutcome outcome = MovieToImagesVerdict(result, *out);
        EXPECT_EQ(outcome.images, c.images);
        EXPECT_EQ(outcome.succeeded, c.succeeded);
        EXPECT_EQ(outcome.incomplete, c.incomplete);
        EXPECT_EQ(outcome.message, QString::fromLatin1(c.message).arg(where));
        // An empty expected text is contained in any string, so for the "written" and "one" rows
        // this line checks nothing; their message is checked above.
        EXPECT_TRUE(outcome.explanation.contains(QString::fromLatin1(c.explanation).arg(where)))
            << outcome.explanation.toStdString();
    }
    // The number is padded to the width in the pattern: 12 becomes "012".
    EXPECT_EQ(QFileInfo(out->ImageFile(12)).fileName(), QStringLiteral("clip-012.png"));
}

// Gives the tests below a fresh process state, an ffmpeg to run and an item to export. GoogleTest
// builds a new fixture object for each test, with its members alive from before SetUp until after
// TearDown.
class MovieToImagesJobs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first, so that the two globals set below it are still in place when the
        // test starts.
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
    }
    void TearDown() override
    {
        // Asks for a dialog that already exists instead of calling WindowMTIInstance, so a test
        // that never used the dialog does not create one here. It is hidden before the state is
        // reset.
        if (WindowMTI *w = ExistingWindowMTI())
            w->hide();
        ResetProcessState();
    }
    // Imports one file and makes it the current item. It returns null unless the list then holds
    // exactly one item, so the list must be empty before the call and callers must check the
    // result.
    std::shared_ptr<batchObject> Import(const QString &file)
    {
        ImportFiles({file});
        if (BatchItems.size() != 1)
            return nullptr;
        // The index is set before the notification, so that a listener reading it finds the new
        // item.
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
        // The images get a folder apart from the source, so the tests can list it without meeting
        // the source file.
        BatchItems.first()->destinationPath = MediaFixtures::instance().newOutputFolder();
        return BatchItems.first();
    }
    TempHome home;
    DialogRecorder recorder;
};

TEST_F(MovieToImagesJobs, ACancelMidRunEndsTheChildAndFreesTheItem)
{
    QV_REQUIRE_FFMPEG();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString source = folder + QStringLiteral("/long movie.mkv");
    // 120 seconds at 25 fps are 3000 frames, one image each in mode 0, so the export is still busy
    // when the cancel comes.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-y", "-f", "lavfi", "-i",
                                                     "testsrc2=size=640x480:rate=25:duration=120", "-c:v",
                                                     "mpeg2video", "-q:v", "20", source}));
    const auto item = Import(source);
    ASSERT_TRUE(item);
    RunningJobCount = 0;
    auto job = std::make_shared<MTIMainEngine>();
    // The item has to hold the job as well: ItemHasAJob is asked about the item, not about the
    // engine.
    item->MTIEngine = job;
    // The spy records only what is emitted after it is made, so it is set up before Start.
    QSignalSpy ended(job.get(), &MTIMainEngine::Ended);
    ASSERT_TRUE(job->Start(item, {0, 0, "", "", 0, "", 5}, false)) << job->Refusal().toStdString();
    EXPECT_TRUE(ItemHasAJob(*item));
    EXPECT_FALSE(job->Start(item, {0, 0, "", "", 0, "", 5}, false)) << "one job at a time";
    // Start returns before the child process is sure to be there. This waits up to 250 * 20 ms, 5
    // seconds, while qWait keeps the event loop running.
    for (int i = 0; i < 250 && RunningChildren().isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(RunningChildren().isEmpty());
    // A little more time, so the cancel meets an export at work and not one just starting.
    QTest::qWait(300);
    job->Cancel();
    // wait() looks for a signal that arrives after it is called. The test therefore also expects
    // Ended to come through the event loop, not from inside Cancel.
    ASSERT_TRUE(ended.wait(20000));
    const auto outcome = ended.first().first().value<MovieToImagesOutcome>();
    EXPECT_TRUE(outcome.cancelled);
    // By the time Ended is heard, everything must be given back: no child left, the item idle and
    // the job count at the 0 it was set to above.
    EXPECT_TRUE(RunningChildren().isEmpty());
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(item->IsConverting);
    EXPECT_EQ(RunningJobCount, 0);
    EXPECT_FALSE(job->IsRunning());
}

// The missing folder does not make Start refuse. The run begins, ffmpeg ends with an error, and
// its exit code has to reach the explanation.
TEST_F(MovieToImagesJobs, AFailedRunIsReportedWithFFmpegsReason)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Import(MediaFixtures::instance().mp4());
    ASSERT_TRUE(item);
    // A folder that does not exist: ffmpeg cannot write the images.
    item->destinationPath = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/missing");
    MTIMainEngine job;
    QSignalSpy ended(&job, &MTIMainEngine::Ended);
    ASSERT_TRUE(job.Start(item, {0, 0, "", "", 0, "", 5}, false));
    ASSERT_TRUE(ended.wait(30000));
    const auto outcome = ended.first().first().value<MovieToImagesOutcome>();
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.message, QStringLiteral("Exporting the images failed."));
    EXPECT_TRUE(outcome.explanation.contains(QLatin1String("exit code"))) << outcome.explanation.toStdString();
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
}

// Drives the dialog as a user would: its defaults, the fields that follow the size choice, a full
// export with the closing question, and a refused second start.
TEST_F(MovieToImagesJobs, TheDialogExportsTheCurrentItem)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Import(MediaFixtures::instance().mp4());
    ASSERT_TRUE(item);
    WindowMTI &w = WindowMTIInstance();
    w.Load(item);
    w.show();
    EXPECT_EQ(w.imageFormat->currentText(), QStringLiteral("PNG"));
    EXPECT_EQ(w.imageResolution->currentText(), QStringLiteral("Original"));
    EXPECT_EQ(w.imageNumbering->currentText(), QStringLiteral("%06d"));
    EXPECT_FALSE(w.imagesWidth->isEnabled());
    // Choosing a fixed size fills in the width and unlocks the fields, which "Original" keeps
    // disabled.
    w.imageResolution->setCurrentIndex(6);
    EXPECT_EQ(w.imagesWidth->text(), QStringLiteral("852"));
    EXPECT_TRUE(w.imagesHeight->isEnabled());
    w.imageResolution->setCurrentIndex(2);
    // Mode row 1 with the number 4 asks for the first four frames, and format row 1 is JPG; hence
    // the four .jpg names expected below.
    w.imageFrames->setCurrentIndex(1);
    w.imagesFramesSecs->setText(QStringLiteral("4"));
    w.imageFormat->setCurrentIndex(1);
    // Taken after the dialog is filled in and before the start, so that any difference found later
    // comes from the export.
    const ItemSnapshot before(item);
    OpenedUrls desktop;
    // The answer is queued before the click, because the question appears while the test is
    // waiting for the job to end.
    recorder.AnswerNext(DialogAnswer::Yes); // "Show Folder"
    QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
    EXPECT_EQ(w.imageStartButton->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(w.imageStartButton1->isVisible());
    ASSERT_TRUE(w.Job());
    // The job runs on the event loop, which qWaitFor keeps turning; a plain sleep would leave it
    // standing still.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Job()->IsRunning(); }, 30000));
    EXPECT_EQ(recorder.Count(DialogKind::Message), 0) << recorder.Last().texts.join(u'\n').toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.imageStartButton->text(), QStringLiteral("Extract"));
    const QStringList images = QDir(item->destinationPath).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    EXPECT_EQ(images, (QStringList{"clip-000001.jpg", "clip-000002.jpg", "clip-000003.jpg", "clip-000004.jpg"}));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    // The end says how many and where, and shows the folder when asked.
    ASSERT_EQ(recorder.Count(DialogKind::Confirm), 1);
    // The empty second text is the explanation, which a plain success does not have. The button
    // labels follow it.
    EXPECT_EQ(recorder.Last().texts,
              (QStringList{QStringLiteral("4 images were written to %1.").arg(QDir::toNativeSeparators(item->destinationPath)),
                           QString(), QStringLiteral("Show Folder"), QStringLiteral("OK")}));
    EXPECT_EQ(recorder.Last().icon, DialogIcon::Information) << "a plain success is no caution";
    // What is shown is the first image, not just the folder that holds it.
    EXPECT_EQ(desktop.revealed, QStringList{item->destinationPath + QStringLiteral("/clip-000001.jpg")});
    // The export is no conversion of the row: its output, line and progress are its own.
    EXPECT_EQ(before.Differences(), QStringList());
    // Empties the record, so that the count of 1 below belongs to the refusal alone.
    recorder.Clear();

    // A number field that gives no run is refused before anything starts.
    w.show();
    // Mode row 1 is still selected and needs a number, so the empty field leads to one message and
    // no job.
    w.imagesFramesSecs->setText(QString());
    QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
    EXPECT_EQ(recorder.Count(DialogKind::Message), 1);
    EXPECT_FALSE(w.Job()->IsRunning());
}

// ffmpeg reads the image names as a pattern: a "%" of the source's name or
// of the folder names itself, and the images are named and counted so.
TEST_F(MovieToImagesJobs, NamesWithAPercentSignGiveTheirOwnImages)
{
    QV_REQUIRE_FFMPEG();
    // The source folder has a percent sign too, so the path and the file name are both tried.
    const QString sources = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/from 100%");
    ASSERT_TRUE(QDir().mkpath(sources));
    // In an image2 pattern "%d" stands for the number and "%%" for one percent sign. Left as they
    // are, "a%d" would take the number and "%%03d" would lose a sign; each name must come out
    // exactly as it is spelled here.
    for (const char *name : {"50%off.mp4", "a%d.mp4", "%%03d.mp4", "100%25 done.mp4"}) {
        SCOPED_TRACE(name);
        // Import accepts a list of exactly one item, so the item of the previous name must be
        // cleared. The path of ffmpeg is set again after the reset, as in SetUp.
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        const QString source = sources + u'/' + QLatin1String(name);
        // QFile::copy does not overwrite, so a file of that name has to be out of the way.
        QFile::remove(source);
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), source));
        const auto item = Import(source);
        ASSERT_TRUE(item);
        item->destinationPath = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/images at 5%d");
        ASSERT_TRUE(QDir().mkpath(item->destinationPath));
        const ItemSnapshot before(item);
        MTIMainEngine job;
        QSignalSpy ended(&job, &MTIMainEngine::Ended);
        ASSERT_TRUE(job.Start(item, {0, 0, "", "", 1, "3", 5}, false)) << job.Refusal().toStdString();
        ASSERT_TRUE(ended.wait(30000));
        const auto outcome = ended.first().first().value<MovieToImagesOutcome>();
        EXPECT_TRUE(outcome.succeeded) << outcome.explanation.toStdString();
        EXPECT_EQ(outcome.images, 3);
        // For "50%off.mp4" the stem is "50%off", and the first image expected is
        // "50%off-000001.png".
        const QString stem = QFileInfo(source).completeBaseName();
        EXPECT_EQ(QDir(item->destinationPath).entryList(QDir::Files, QDir::Name),
                  (QStringList{stem + "-000001.png", stem + "-000002.png", stem + "-000003.png"}));
        EXPECT_EQ(outcome.message, QStringLiteral("3 images were written to %1.")
                                       .arg(QDir::toNativeSeparators(item->destinationPath)));
        EXPECT_EQ(before.Differences(), QStringList());
    }
}

// Run only inside the X server of the test below.
TEST_F(MovieToImagesJobs, DISABLED_CaptureUnderX)
{
    // The variable carries the path of the picture from the outer test to this one. Without it
    // there is nowhere to save, so the test skips itself even when disabled tests are run.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by MovieToImagesScreenshot.UnderXvfb only";
    QV_REQUIRE_FFMPEG();
    const auto item = Import(MediaFixtures::instance().mp4());
    ASSERT_TRUE(item);
    WindowMTI &w = WindowMTIInstance();
    w.Load(item);
    // These choices are made after Load, and they differ from the defaults so that the picture
    // shows the fields in use.
    w.imageResolution->setCurrentIndex(7);
    w.imageFrames->setCurrentIndex(2);
    w.imagesFramesSecs->setText(QStringLiteral("10"));
    w.imageFormat->setCurrentIndex(10);
    w.show();
    // The window must be on the screen before it is grabbed; the short wait after this leaves time
    // for the painting to finish.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    ASSERT_TRUE(w.grab().save(target, "PNG"));
}

// Has the disabled test above run inside a virtual X server and prints where the picture was
// saved. That test is named by a string here, so renaming it or its fixture means changing the
// string too.
TEST(MovieToImagesScreenshot, UnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const XvfbScreenshot shot =
        CaptureUnderXvfb(QStringLiteral("movie-to-images.png"), QStringLiteral("MovieToImagesJobs.DISABLED_CaptureUnderX"),
                         QStringLiteral("1280x1024x24"), 120000);
    // A reason to skip is looked at before a failure, so a machine that cannot take the picture
    // skips the test and does not fail it.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
