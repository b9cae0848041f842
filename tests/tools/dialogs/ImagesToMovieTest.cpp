// Images to movie: the number run of a name, the scan of a series, the
// dialog's defaults, the movie's name and duration estimate, and real movies
// made through the dialog's Start from numbered PNGs, checked with ffprobe.
#include "DialogsTestSupport.h"

#include "engine/ImageSequence.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TimeText.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "tools/dialogs/WindowITM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Checks the path from a numbered picture to a finished movie, first its pure functions by table
// and then the whole dialog. The scan tables work on files of a single byte, because only names
// matter there. The runs use real PNGs: MakePictures writes them, ImportPicture makes the first
// one the current item, the window is loaded and its fields edited, and Start clicks and waits for
// the job. The movie is then measured with ffprobe. The runs share the global batch and settings,
// so a loop that imports again must reset the process state and set the FFmpeg path anew.
void Touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

// Files (and folders, ending in "/") in a fresh folder.
QString FolderWith(const QTemporaryDir &dir, const QStringList &names)
{
    // The folder belongs to the caller's QTemporaryDir and is deleted with it, so that object has
    // to outlive every use of the returned path.
    for (const QString &name : names) {
        if (name.endsWith(u'/'))
            QDir(dir.path()).mkpath(name);
        else
            Touch(dir.filePath(name));
    }
    return dir.path();
}

// Both ends are included, and the width is only a minimum: width 5 gives 00001, while width 1
// gives 1 to 9 and then 10, 11, 12.
QStringList Numbered(const QString &prefix, int from, int to, int width, const QString &suffix)
{
    QStringList names;
    // The number is formatted alone and joined afterwards, so a percent sign in the prefix, as in
    // "100%_", is never read as a place marker.
    for (int i = from; i <= to; ++i)
        names << prefix + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')) + suffix;
    return names;
}

TEST(ImageSequence, NumberRunOfAName)
{
    // The run is the first group of digits with a dot directly behind it. So "scene7.5.jpg" gives
    // 7 and not 5, "IMG_2024_0007.png" passes over 2024, and "clip12_final.jpg" and "frame12" have
    // none. Leading zeros are kept, since the counter's width is taken from them.
    const std::pair<const char *, const char *> cases[] = {
        {"image00001.jpg", "00001"}, {"IMG_2024_0007.png", "0007"}, {"scene7.5.jpg", "7"},
        {"scene2.take07.jpg", "2"},  {"10.05.jpg", "10"},           {"photo.jpg", "NA"},
        {"frame12", "NA"},           {"clip12_final.jpg", "NA"},
    };
    for (const auto &[name, run] : cases)
        EXPECT_EQ(getNumberSequence(QLatin1String(name)), QLatin1String(run)) << name;
}

TEST(ImageSequence, ScanTable)
{
    const QString noSequence = QStringLiteral("No sequencial files found.");
    struct Case {
        const char *title;
        QStringList files;
        // The picture the user picked decides the series: files with another prefix or suffix do
        // not belong to it, nor do hidden files and folders. That is why "a0100.png" and
        // "b0200.jpg" leave the last number at 0009.
        const char *chosen;
        const char *first, *last;
        // Files really found, not the span of the numbers: 001, 002 and 010 count as 3, although
        // the span is 10.
        int count;
        QString message;
    } cases[] = {
        {"a series", Numbered("image", 1, 120, 5, ".jpg"), "image00037.jpg", "00001", "00120", 120, {}},
        {"IMG_2024_ names", Numbered("IMG_2024_", 3, 7, 4, ".png"), "IMG_2024_0005.png", "0003", "0007", 5, {}},
        {"scene7.5", {"scene7.5.jpg", "scene8.5.jpg"}, "scene7.5.jpg", "7", "8", 2, {}},
        {"unpadded", Numbered("img", 1, 12, 1, ".png"), "img12.png", "1", "12", 12, {}},
        {"gaps", {"shot001.jpg", "shot002.jpg", "shot010.jpg"}, "shot002.jpg", "001", "010", 3, {}},
        {"a cover beside the series", Numbered("a", 1, 50, 4, ".jpg") << "cover.jpg", "a0001.jpg", "0001", "0050", 50,
         {}},
        {"hidden, a folder and another suffix",
         Numbered("a", 1, 9, 4, ".jpg") << ".a0000.jpg" << "a0099.jpg/" << "a0100.png" << "b0200.jpg",
         "a0003.jpg", "0001", "0009", 9, {}},
        {"sorted by number, not by text", {"p9.jpg", "p10.jpg", "p100.jpg"}, "p9.jpg", "9", "100", 3, {}},
        {"alone", {"image00007.jpg"}, "image00007.jpg", "00007", "00007", 1, {}},
        {"no numbers", {"red.jpg", "blue.jpg", "green.jpg"}, "red.jpg", "NA", "NA", 1, noSequence},
    };
    for (const Case &c : cases) {
        // A new folder for each case, as files left by the case before would join the scan.
        QTemporaryDir dir;
        const QString folder = FolderWith(dir, c.files);
        const ImageSequenceScan scan = ScanImageSequenceForFolder(folder + u'/' + QLatin1String(c.chosen));
        EXPECT_EQ(scan.first, QLatin1String(c.first)) << c.title;
        EXPECT_EQ(scan.last, QLatin1String(c.last)) << c.title;
        EXPECT_EQ(scan.count, c.count) << c.title;
        // Every text starts with the empty one, so a case that expects no message has to test for
        // emptiness itself.
        EXPECT_TRUE(c.message.isEmpty() ? scan.message.isEmpty() : scan.message.startsWith(c.message))
            << c.title << ": " << scan.message.toStdString();
    }
    // A folder that does not exist is reported through the message, just like a result the dialog
    // can show.
    EXPECT_EQ(ScanImageSequenceForFolder(QStringLiteral("/no/such/folder/a0001.jpg")).message,
              QStringLiteral("No files found."));
}

TEST(ImageSequence, DefaultsTable)
{
    struct Case {
        const char *title;
        QStringList files;
        // The video's rate as text. "Original" and an empty text fall back to 25, "29.97" is taken
        // over, and "30.000" loses its zeros and becomes 30.
        const char *chosen, *videoFps;
        const char *start, *end, *fps;
        // Row in the list of counter formats, one less than the number of digits: 00001 has five
        // digits and gives row 4. A name without a number gives -1, which selects no row.
        int counterRow;
        // The width comes from the first number of the series, not from the chosen file. With
        // img12 chosen among img1 to img12 the pattern is %01d, which fits both lengths; %02d
        // would look for img01 and miss the file. A percent sign that belongs to the name is
        // doubled, or it would be read as the start of a counter.
        const char *pattern; // after the folder and "/"; "" : the picture itself
    } cases[] = {
        {"IMG00001 to IMG00120", Numbered("IMG", 1, 120, 5, ".jpg"), "IMG00037.jpg", "Original", "00001", "00120",
         "25", 4, "IMG%05d.jpg"},
        {"upper-case suffix kept", Numbered("IMG", 1, 3, 5, ".JPG"), "IMG00002.JPG", "", "00001", "00003", "25", 4,
         "IMG%05d.JPG"},
        {"img1 to img12, img12 chosen", Numbered("img", 1, 12, 1, ".png"), "img12.png", "29.97", "1", "12", "29.97",
         0, "img%01d.png"},
        {"a plain single picture", {"photo.png"}, "photo.png", "30.000", "NA", "NA", "30", -1, ""},
        {"a percent sign in the name", Numbered("100%_", 1, 3, 3, ".png"), "100%_002.png", "", "001", "003", "25", 2,
         "100%%_%03d.png"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString folder = FolderWith(dir, c.files);
        const QString picture = folder + u'/' + QLatin1String(c.chosen);
        const ImagesToMovieDefaults d =
            ImagesToMovieDefaultsFor(picture, ScanImageSequenceForFolder(picture), QLatin1String(c.videoFps));
        EXPECT_EQ(d.start, QLatin1String(c.start)) << c.title;
        EXPECT_EQ(d.end, QLatin1String(c.end)) << c.title;
        EXPECT_EQ(d.fps, QLatin1String(c.fps)) << c.title;
        EXPECT_EQ(d.counterRow, c.counterRow) << c.title;
        // Without a counter the path of the picture itself is expected, with nothing escaped or
        // replaced.
        const QString pattern = *c.pattern ? folder + u'/' + QLatin1String(c.pattern) : picture;
        EXPECT_EQ(d.inputPattern, pattern) << c.title;
        // The same path twice over: inputPattern is the bare text, inputFile is quoted for the
        // command line.
        EXPECT_EQ(d.inputFile, QuotePath(pattern)) << c.title;
    }
    EXPECT_EQ(CounterFormatRows().value(0), QStringLiteral("%01d"));
    EXPECT_EQ(CounterFormatRows().value(9), QStringLiteral("%10d"));
    EXPECT_EQ(CounterFormatRows().size(), 20);
}

TEST(ImageSequence, NamingAndEstimateTables)
{
    // Only the part from the last dot on is cut, so "a.b.0001.png" keeps its inner dots. A name
    // without a dot comes back unchanged, without "-movie".
    const std::pair<const char *, const char *> names[] = {
        {"image00001.jpg", "image00001-movie"}, {"a.b.0001.png", "a.b.0001-movie"}, {".png", "-movie"},
        {"frames", "frames"},
    };
    for (const auto &[source, name] : names)
        EXPECT_EQ(ImagesToMovieDefaultName(QLatin1String(source)), QLatin1String(name));
    EXPECT_EQ(ImagesToMovieOutputFile("/out", "image00001.jpg", ".mp4"), QStringLiteral("/out/image00001-movie.mp4"));
    // A name that ends in one of these suffixes stays as typed, so "film.mkv" does not turn into
    // "film.mkv.mp4". Other names get the default suffix appended.
    const QStringList kept{"mp4", "mkv"};
    EXPECT_EQ(PathWithDefaultSuffix("/d/image00001-movie", "mp4", kept), QStringLiteral("/d/image00001-movie.mp4"));
    EXPECT_EQ(PathWithDefaultSuffix("/d/film.mp4", "mp4", kept), QStringLiteral("/d/film.mp4"));
    EXPECT_EQ(PathWithDefaultSuffix("/d/film.mkv", "mp4", kept), QStringLiteral("/d/film.mkv"));

    // The frames are end - start + 1, and the seconds follow from the rate: 250 / 25 = 10. A set
    // time per picture replaces the rate, 10 pictures at 2 seconds making 20. With the loop on, a
    // set length wins, while "Default" leaves one pass of the series, 50 / 25 = 2. "NA" to "NA"
    // counts as one picture. An end before the start, a missing number, a rate of 0 or none, and a
    // time of 0 seconds are refused, with frames and seconds at 0.
    struct Case {
        const char *start, *end, *fps, *duration;
        bool loop;
        const char *length;
        qint64 frames;
        double seconds;
        bool refused;
    } cases[] = {
        {"00001", "00250", "25", "Default", false, "Default", 250, 10.0, false},
        {"1", "1", "25", "Default", false, "Default", 1, 0.04, false},
        {"0001", "0050", "10", "Default", false, "Default", 50, 5.0, false},
        {"1", "10", "25", "2 seconds", false, "Default", 10, 20.0, false},
        {"NA", "NA", "25", "Default", true, "10 seconds", 1, 10.0, false},
        {"1", "50", "25", "Default", true, "Default", 50, 2.0, false},
        {"20", "10", "25", "Default", false, "Default", 0, 0, true},
        {"1", "10", "0", "Default", false, "Default", 0, 0, true},
        {"1", "10", "", "Default", false, "Default", 0, 0, true},
        {"", "10", "25", "Default", false, "Default", 0, 0, true},
        {"1", "10", "25", "0 seconds", false, "Default", 0, 0, true},
    };
    for (const Case &c : cases) {
        const ImagesToMovieEstimate e = EstimateImagesToMovie(c.start, c.end, c.fps, c.duration, c.loop, c.length);
        // Only the presence of a refusal is compared; its wording is free to change.
        EXPECT_EQ(!e.refusal.isEmpty(), c.refused) << c.start << " " << c.end << " " << c.fps;
        EXPECT_EQ(e.frames, c.frames) << c.start << " " << c.end;
        EXPECT_DOUBLE_EQ(e.seconds, c.seconds) << c.start << " " << c.end;
    }
}

class ImagesToMovieRuns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first, because the FFmpeg path and the output folder set below are part
        // of the state it resets.
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        // Without this, Start would open the file chooser instead of building the movie's name
        // from the picture's.
        Prefs().PrefAskForFileName = false;
    }
    // Waits until no item has an engine or is converting before the state is reset, so that a job
    // of a failed test does not lose its item while it runs. The result of the wait is ignored:
    // after 30 seconds the reset happens anyway.
    void TearDown() override
    {
        if (WindowITM *w = ExistingWindowITM())
            w->hide();
        (void)QTest::qWaitFor([] { return std::none_of(BatchItems.cbegin(), BatchItems.cend(),
                                                 [](const auto &i) { return i->Engine || i->IsConverting; }); },
                        30000);
        ResetProcessState();
    }
    // count PNGs img00001.png ... in a fresh folder; the first one's path.
    QString MakePictures(int count)
    {
        // A folder of its own for each call, so the scan finds exactly these pictures and no
        // earlier series.
        const QString folder = MediaFixtures::instance().newOutputFolder();
        if (!MediaFixtures::instance().runFFmpeg({"-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25",
                                                  "-frames:v", QString::number(count), folder + "/img%05d.png"}))
            return {};
        // FFmpeg numbers the pictures from 1 unless told otherwise, hence 00001 as the first. If
        // FFmpeg fails, an empty path is returned, which the callers' assertions catch.
        return folder + QStringLiteral("/img00001.png");
    }
    std::shared_ptr<batchObject> ImportPicture(const QString &picture)
    {
        ImportFiles({picture});
        // Works only with a batch that was empty before. A second import in the same test needs
        // ResetProcessState first, otherwise there are two items and the result is null.
        if (BatchItems.size() != 1)
            return nullptr;
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
        // Fixes the container, so the expected names and the suffix offered in the chooser do not
        // depend on a default.
        BatchItems.first()->EncodeFileExtension = QStringLiteral(".mp4");
        return BatchItems.first();
    }
    // Presses Start and waits for the job's end; the movie's path.
    QString Start(WindowITM &w, const std::shared_ptr<batchObject> &item)
    {
        QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
        // The flag is already decided when the click returns. If it is not set, the movie was
        // refused or declined, and waiting for a job would be pointless.
        if (!item->ITM)
            return {};
        // The job is over only when the engine is gone, the converting flag is cleared and the
        // status is idle again. After 60 seconds without that the path stays empty, so callers
        // must check it before they probe the file.
        const bool ended = QTest::qWaitFor(
            [&] { return !item->Engine && !item->IsConverting && item->Status() == BatchItemStatus::Idle; }, 60000);
        return ended ? item->outputFile : QString();
    }
    TempHome home;
    DialogRecorder recorder;
};

// Runs ffprobe again on each call. A test that reads several values of one movie can keep the
// probe text instead, as the next one does.
QString Probe(const QString &file, const QString &section, const QString &key)
{
    return MediaFixtures::ProbeValue(MediaFixtures::instance().probe(file), section, key);
}

TEST_F(ImagesToMovieRuns, FiftyPicturesAtTwentyFiveAndAtTenFramesPerSecond)
{
    QV_REQUIRE_FFMPEG();
    // Sixty pictures, the movie ends at the fiftieth.
    const QString first = MakePictures(60);
    ASSERT_FALSE(first.isEmpty());
    // Fifty pictures last 50 / 25 = 2 seconds or 50 / 10 = 5 seconds.
    struct Case {
        const char *fps;
        double duration;
    } cases[] = {{"25", 2.0}, {"10", 5.0}};
    for (const Case &c : cases) {
        const auto item = ImportPicture(first);
        ASSERT_TRUE(item);
        WindowITM &w = WindowITMInstance();
        w.Load(item);
        w.show();
        EXPECT_EQ(w.ImageSourceStart->text(), QStringLiteral("00001"));
        EXPECT_EQ(w.ImageSourceEnd->text(), QStringLiteral("00060"));
        EXPECT_EQ(w.InputFileForITM(), QuotePath(QFileInfo(first).absolutePath() + "/img%05d.png"));
        // The scan proposed all sixty pictures, so the 50 frames counted below prove that the
        // edited field is used.
        w.ImageSourceEnd->setText(QStringLiteral("00050"));
        const QString rateBefore = item->EncodeVideoStreamsObjects.value(0)->fps;
        // Passing through 12 makes the next line a real change even when the box already shows the
        // wanted rate, so the check that the item stays untouched is not an empty one.
        w.ImageSourceFPS->setCurrentText(QStringLiteral("12"));
        w.ImageSourceFPS->setCurrentText(QLatin1String(c.fps));
        // The rate reaches the item with Start, not before: a window left
        // without a movie changes nothing of it.
        EXPECT_EQ(item->EncodeVideoStreamsObjects.value(0)->fps, rateBefore);
        const QString movie = Start(w, item);
        EXPECT_EQ(item->EncodeVideoStreamsObjects.value(0)->fps, QLatin1String(c.fps));
        ASSERT_FALSE(movie.isEmpty()) << recorder.Calls().size();
        EXPECT_EQ(QFileInfo(movie).fileName(), QStringLiteral("img00001-movie.mp4"));
        EXPECT_EQ(item->PlayTime, SecondsToTimeText(c.duration));
        const QString probe = MediaFixtures::instance().probe(movie);
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "nb_frames"), QStringLiteral("50")) << c.fps;
        // ffprobe gives the rate as a fraction, 25/1 for 25.
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "r_frame_rate"), QLatin1String(c.fps) + "/1");
        EXPECT_NEAR(MediaFixtures::ProbeValue(probe, "format", "duration").toDouble(), c.duration, 0.05);
        // The next pass builds the same movie name from the same picture, and a leftover file
        // could bring up the question about an existing movie.
        ASSERT_TRUE(QFile::remove(movie));
        // Empties the batch, which ImportPicture requires, but also loses the FFmpeg path, so that
        // is set again right after.
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }
}

TEST_F(ImagesToMovieRuns, ALoopedPictureOrSeriesLastsTheMovieLength)
{
    QV_REQUIRE_FFMPEG();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // The space in the name checks that the path is quoted on its way to FFmpeg.
    const QString picture = folder + QStringLiteral("/title card.png");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=size=160x120", "-frames:v", "1", picture}));
    // One picture without a number and a series of ten, which alone would last 10 / 25 = 0.4
    // seconds. Both have to be repeated until the chosen length is full: 3 seconds at 25 pictures
    // a second make 75 frames.
    struct Case {
        QString picture;
        const char *start;
    } cases[] = {{picture, "NA"}, {MakePictures(10), "00001"}};
    for (const Case &c : cases) {
        const auto item = ImportPicture(c.picture);
        ASSERT_TRUE(item);
        WindowITM &w = WindowITMInstance();
        w.Load(item);
        EXPECT_EQ(w.ImageSourceStart->text(), QLatin1String(c.start));
        w.ImageSourceLoop->setChecked(true);
        w.ImageSourceLength->setCurrentText(QStringLiteral("3 seconds"));
        const QString movie = Start(w, item);
        ASSERT_FALSE(movie.isEmpty()) << c.start;
        EXPECT_NEAR(Probe(movie, "format", "duration").toDouble(), 3.0, 0.05) << c.start;
        EXPECT_EQ(Probe(movie, "video", "nb_frames"), QStringLiteral("75")) << c.start;
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }
}

TEST_F(ImagesToMovieRuns, AnExistingMovieIsAskedAboutAndBadFieldsAreRefused)
{
    QV_REQUIRE_FFMPEG();
    const QString first = MakePictures(5);
    ASSERT_FALSE(first.isEmpty());
    const auto item = ImportPicture(first);
    ASSERT_TRUE(item);
    // Has to match the name Start will build, folder and suffix included, or the question about
    // the existing file would not come up.
    Touch(OutputFolder + QStringLiteral("/img00001-movie.mp4"));
    WindowITM &w = WindowITMInstance();
    w.Load(item);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    recorder.AnswerNext(DialogAnswer::No);
    QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
    EXPECT_TRUE(recorder.Saw(QStringLiteral("\"img00001-movie.mp4\" already exists.")));
    EXPECT_FALSE(item->ITM) << "nothing is written when the user declines";

    // End before start, a rate of 0: refused with a message, nothing written.
    for (const auto &[start, end, fps] : {std::tuple{"5", "1", "25"}, std::tuple{"1", "5", "0"}}) {
        // Clears the calls of the pass before, so that exactly one message per refused input is
        // counted.
        recorder.Clear();
        w.ImageSourceStart->setText(QLatin1String(start));
        w.ImageSourceEnd->setText(QLatin1String(end));
        w.ImageSourceFPS->setCurrentText(QLatin1String(fps));
        QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
        EXPECT_EQ(recorder.Count(DialogKind::Message), 1) << start << end << fps;
        EXPECT_FALSE(item->ITM);
    }

    // The chooser, when it is asked for: a name typed with its suffix keeps it.
    Prefs().PrefAskForFileName = true;
    // The refused values are still in the fields, so valid ones must be put back before Start can
    // succeed.
    w.ImageSourceStart->setText(QStringLiteral("00001"));
    w.ImageSourceEnd->setText(QStringLiteral("00005"));
    w.ImageSourceFPS->setCurrentText(QStringLiteral("25"));
    recorder.Clear();
    recorder.AnswerNext(OutputFolder + QStringLiteral("/typed.mkv"));
    const QString movie = Start(w, item);
    // The chooser is offered mp4 as the suffix, yet the typed .mkv is kept, and the probe shows
    // that the container follows the typed name.
    EXPECT_EQ(recorder.Calls().value(0).texts.value(2), QStringLiteral("mp4"));
    EXPECT_EQ(movie, OutputFolder + QStringLiteral("/typed.mkv"));
    EXPECT_EQ(Probe(movie, "format", "format_name"), QStringLiteral("matroska,webm"));
}

TEST_F(ImagesToMovieRuns, WithoutACurrentItemStartDoesNothing)
{
    QV_REQUIRE_FFMPEG();
    const QString first = MakePictures(3);
    const auto item = ImportPicture(first);
    ASSERT_TRUE(item);
    WindowITM &w = WindowITMInstance();
    w.Load(item);
    // The window still holds the item it was loaded with. Start must go by the current item all
    // the same, and with none it neither starts a job nor shows a dialog.
    CurrentBatchIndex = -1;
    Notifier().NotifyCurrentItemChanged();
    QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
    EXPECT_FALSE(item->ITM);
    EXPECT_EQ(recorder.Count(), 0);
}

// Run only inside the X server of the test below.
TEST_F(ImagesToMovieRuns, DISABLED_CaptureUnderX)
{
    // The X server run passes the picture's path in this variable. Without it the test skips
    // itself, even when disabled tests are run on purpose.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by ImagesToMovieScreenshot.UnderXvfb only";
    QV_REQUIRE_FFMPEG();
    const auto item = ImportPicture(MakePictures(30));
    ASSERT_TRUE(item);
    WindowITM &w = WindowITMInstance();
    w.Load(item);
    // Turned on together with a length, so that the picture shows these fields filled in.
    w.ImageSourceLoop->setChecked(true);
    w.ImageSourceLength->setCurrentText(QStringLiteral("10 seconds"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    ASSERT_TRUE(w.grab().save(target, "PNG"));
}

TEST(ImagesToMovieScreenshot, UnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const XvfbScreenshot shot =
        CaptureUnderXvfb(QStringLiteral("images-to-movie.png"), QStringLiteral("ImagesToMovieRuns.DISABLED_CaptureUnderX"),
                         QStringLiteral("1280x1024x24"), 120000);
    // A skip reason ends the test as skipped; a failure text in the same result makes it fail.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
