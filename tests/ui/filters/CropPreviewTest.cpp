// The crop page's preview, driven as a user drives it on a letterboxed clip:
// a margin typed or a crop setting changed renders the frame at one second,
// 400 wide and cropped, off the window's thread; a burst of changes gives one
// run of the newest values, and a newer request ends an older run's child;
// a hidden window and the loader make none; a failure keeps the last frame
// and tells nothing, a hung one is ended; another record drops the frame;
// detected margins are shown; the canvas draws the frame at the top,
// centred. And a picture of the page with its preview under Xvfb.
#include "FilterWindowTestSupport.h"

#include "platform/Folders.h"
#include "platform/ShellRunner.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "engine/CropPreviewRenderer.h"
#include "engine/CropSizeDetection.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <mutex>

namespace {

// The -vf argument of every ffmpeg the preview starts, in order.
std::mutex startsLock;
QStringList starts;

void RecordStart(const QString &, const QStringList &args)
{
    const qsizetype vf = args.indexOf(QStringLiteral("-vf"));
    if (!args.contains(QStringLiteral("image2")) || vf < 0 || vf + 1 >= args.size())
        return;
    const std::lock_guard lock(startsLock);
    starts << args.at(vf + 1);
}

QStringList Starts()
{
    const std::lock_guard lock(startsLock);
    return starts;
}

// The share of a picture row's pixels that are near black.
double BlackShare(const QImage &picture, int row)
{
    int black = 0;
    for (int x = 0; x < picture.width(); ++x)
        black += qGray(picture.pixel(x, row)) < 24;
    return double(black) / picture.width();
}

// Files left behind in a temporary folder and the folders under it.
QStringList LeftOverFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

class CropPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        if (MediaFixtures::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed on this machine";
        FFmpegExecutable = MediaFixtures::ffmpeg();
        const QString clip = LetterboxedClip(); // the fixtures' folder stays where it is
        // The preview's folder is made in a temporary folder of the test's own.
        ASSERT_TRUE(temp.isValid());
        oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        ASSERT_EQ(TemporaryFolder(), temp.path());
        {
            const std::lock_guard lock(startsLock);
            starts.clear();
        }
        previous = ShellRunner::ObserveStarts(&RecordStart);
        item = NewFilterItem(clip);
        item->VideoResolution = QStringLiteral("320x240");
        item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
        crop = AddFilter(*item, QStringLiteral("Cropping")); // "Manual", square pixels "Off"
        window.CropPreview().debounceMs = 100;
        ASSERT_TRUE(window.Load(item, 0));
    }
    void TearDown() override
    {
        ShellRunner::ObserveStarts(previous);
        ResetProcessState();
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    }
    QStringList LeftOverFrames() const { return LeftOverFiles(temp.path()); }

    QLineEdit *Field(FilterControl id) { return window.Get<QLineEdit>(id); }
    QComboBox *Popup(FilterControl id) { return window.Get<QComboBox>(id); }
    // Types into a margin field as a user does (key presses and releases).
    void Type(FilterControl id, const QString &text)
    {
        Field(id)->selectAll();
        QTest::keyClicks(Field(id), text);
    }
    // The picture of the next run that reports.
    QImage Next(QSignalSpy &finished)
    {
        EXPECT_TRUE(finished.wait(30000));
        return finished.isEmpty() ? QImage() : finished.takeFirst().first().value<QImage>();
    }
    void Show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ShellRunner::StartObserver previous = nullptr;
    QTemporaryDir temp;
    QByteArray oldTemp;
    std::shared_ptr<batchObject> item;
    std::shared_ptr<FilterObject> crop;
    WindowFilters window;
    DialogRecorder dialogs;
};

TEST_F(CropPreview, TypedMarginsAndSettingsRenderTheCroppedFrame)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    // A setting change: the whole frame, bars and all, 400 wide.
    Popup(FilterControl::SquarePixelMode)->setCurrentIndex(0);
    QImage picture = Next(finished);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(window.PreviewCropbeeld, picture);
    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_GT(BlackShare(picture, 2), 0.95);
    EXPECT_FALSE(item->VideoCropValuesKnown);

    // Both bars typed away: 320x180 is 400x225, the top row the picture's.
    Type(FilterControl::CropTop, QStringLiteral("30"));
    Type(FilterControl::CropBottom, QStringLiteral("30"));
    picture = Next(finished);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(window.PreviewCropbeeld.size(), QSize(400, 225));
    EXPECT_LT(BlackShare(picture, 2), 0.5);
    EXPECT_EQ(crop->CropTop, 30);
    EXPECT_EQ(crop->CropBottom, 30);

    // A fixed ratio from the mode popup: 4:3 of the whole frame is all of it.
    Popup(FilterControl::AutoCropTypes)->setCurrentIndex(2);
    picture = Next(finished);
    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_EQ(crop->CropMode, 2);
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_TRUE(LeftOverFrames().isEmpty()) << LeftOverFrames().join(u' ').toStdString();
}

TEST_F(CropPreview, ABurstOfChangesGivesOneRunOfTheNewestValues)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    // The changes come a moment apart, with the event loop running between
    // them, each well within the wait for a newer one.
    window.CropPreview().debounceMs = 1500;
    Type(FilterControl::CropTop, QStringLiteral("10"));
    QTest::qWait(20);
    Type(FilterControl::CropTop, QStringLiteral("30"));
    QTest::qWait(20);
    Type(FilterControl::CropBottom, QStringLiteral("30"));
    QTest::qWait(20);
    Popup(FilterControl::SquarePixelMode)->setCurrentIndex(0);
    const QImage picture = Next(finished);
    EXPECT_EQ(picture.size(), QSize(400, 225));
    EXPECT_EQ(Starts(), QStringList {QStringLiteral("scale=iw*sar:ih,crop=in_w-0:in_h-60:0:30,scale=400:-1")});
    // Nothing else comes.
    EXPECT_FALSE(finished.wait(400));
    EXPECT_EQ(Starts().size(), 1);
}

TEST_F(CropPreview, ANewerRequestEndsTheOlderRunAndDropsItsResult)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    window.CropPreview().ffmpeg = HangingProgram(MediaFixtures::instance().newOutputFolder());
    Type(FilterControl::CropTop, QStringLiteral("30"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CropPreview().IsRunning(); }, 5000));

    // The newer values go to the real ffmpeg; the hanging child is ended
    // (long before its 30 seconds) and reports nothing.
    window.CropPreview().ffmpeg.clear();
    Type(FilterControl::CropBottom, QStringLiteral("30"));
    const QImage picture = Next(finished);
    EXPECT_EQ(picture.size(), QSize(400, 225));
    EXPECT_EQ(Starts().size(), 2);
    EXPECT_FALSE(finished.wait(300));
    EXPECT_FALSE(window.CropPreview().IsBusy());
}

TEST_F(CropPreview, TheWindowKeepsRunningEventsWhileTheFrameRenders)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    window.CropPreview().ffmpeg = HangingProgram(MediaFixtures::instance().newOutputFolder());
    Type(FilterControl::CropTop, QStringLiteral("30"));
    // The key's handler has returned with ffmpeg not even started.
    EXPECT_TRUE(window.CropPreview().IsBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CropPreview().IsRunning(); }, 5000));
    // While the child runs, timers fire and input reaches the page.
    bool timerRan = false;
    QTimer::singleShot(0, &window, [&] { timerRan = true; });
    QTest::keyClicks(Field(FilterControl::CropLeft), QStringLiteral("4"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerRan; }, 2000));
    EXPECT_EQ(crop->CropLeft, 4);
    EXPECT_TRUE(window.CropPreview().IsRunning());
    // Hiding the window ends our child; nothing is reported.
    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.CropPreview().IsBusy(); }, 5000));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(window.PreviewCropbeeld.isNull());
}

TEST_F(CropPreview, AHiddenWindowAndTheLoaderMakeNone)
{
    // Hidden: the change is stored and the detected margins go stale, but
    // no frame is rendered.
    item->VideoCropValuesKnown = true;
    Popup(FilterControl::SquarePixelMode)->setCurrentIndex(0);
    Type(FilterControl::CropTop, QStringLiteral("30"));
    EXPECT_EQ(crop->CropSquareType, 0);
    EXPECT_EQ(crop->CropTop, 30);
    EXPECT_FALSE(item->VideoCropValuesKnown);
    EXPECT_FALSE(window.CropPreview().IsBusy());

    // Shown: loading the page (its popups and fields change) makes none.
    Show();
    crop->CropMode = 2;
    crop->CropTop = 12;
    ASSERT_TRUE(window.Load(item, 0));
    window.OpenPage(1, 680, QStringLiteral("Cropping"));
    EXPECT_FALSE(window.CropPreview().IsBusy());

    // A request on its way when the window is hidden is dropped.
    Popup(FilterControl::AutoCropTypes)->setCurrentIndex(4);
    EXPECT_TRUE(window.CropPreview().IsBusy());
    window.hide();
    EXPECT_FALSE(window.CropPreview().IsBusy());
    QTest::qWait(300);
    EXPECT_TRUE(Starts().isEmpty());
    EXPECT_TRUE(window.PreviewCropbeeld.isNull());
}

TEST_F(CropPreview, AFailedRunKeepsTheLastFrameAndTellsNothing)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    Type(FilterControl::CropTop, QStringLiteral("30"));
    const QImage frame = Next(finished);
    ASSERT_FALSE(frame.isNull());

    // Margins that leave nothing of the frame start no ffmpeg at all.
    Type(FilterControl::CropBottom, QStringLiteral("210"));
    EXPECT_TRUE(Next(finished).isNull());
    EXPECT_EQ(Starts().size(), 1);
    EXPECT_EQ(window.PreviewCropbeeld, frame);

    // ffmpeg fails on a source that is gone.
    Type(FilterControl::CropBottom, QStringLiteral("0"));
    item->sourcePath = QDir::tempPath() + QStringLiteral("/no such clip here.mp4");
    Type(FilterControl::CropTop, QStringLiteral("20"));
    EXPECT_TRUE(Next(finished).isNull());
    EXPECT_EQ(Starts().size(), 2);
    EXPECT_EQ(window.PreviewCropbeeld, frame);
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_TRUE(LeftOverFrames().isEmpty());
}

TEST_F(CropPreview, AHungFFmpegIsEndedAtTheTimeOut)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    window.CropPreview().ffmpeg = HangingProgram(MediaFixtures::instance().newOutputFolder());
    window.CropPreview().timeoutMs = 300;
    Type(FilterControl::CropTop, QStringLiteral("30"));
    EXPECT_TRUE(Next(finished).isNull());
    EXPECT_FALSE(window.CropPreview().IsBusy());
    EXPECT_TRUE(window.PreviewCropbeeld.isNull());
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(CropPreview, DetectedMarginsAreShownCropped)
{
    Show();
    QSignalSpy detected(&window.CropDetection(), &CropSizeDetection::Finished);
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    window.Get<QPushButton>(FilterControl::DetectCropSize)->click();
    ASSERT_TRUE(detected.wait(30000));
    const QImage picture = Next(finished);
    EXPECT_EQ(picture.size(), QSize(400, 225));
    EXPECT_EQ(Starts(), QStringList {QStringLiteral("crop=in_w-0:in_h-60:0:30,scale=400:-1")});
}

TEST_F(CropPreview, TheCanvasDrawsTheFrameAtTheTopCentredAndNothingWithoutOne)
{
    Show();
    QWidget *canvas = window.Control(QStringLiteral("CanvasCropPreview"));
    ASSERT_TRUE(canvas);
    ASSERT_EQ(canvas->width(), 450);
    const QImage empty = canvas->grab().toImage();
    QImage frame(400, 40, QImage::Format_RGB32);
    frame.fill(Qt::red);
    window.PreviewCropbeeld = frame;
    const QImage drawn = canvas->grab().toImage();
    const auto red = [&](int x, int y) { return drawn.pixelColor(x, y) == QColor(Qt::red); };
    EXPECT_TRUE(red(25, 0));
    EXPECT_TRUE(red(424, 39));
    EXPECT_FALSE(red(24, 0));
    EXPECT_FALSE(red(425, 0));
    EXPECT_FALSE(red(200, 40));
    window.PreviewCropbeeld = QImage();
    EXPECT_EQ(canvas->grab().toImage(), empty);
}

TEST_F(CropPreview, AnotherRecordDropsTheFrameAndTheRunForIt)
{
    Show();
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    Type(FilterControl::CropTop, QStringLiteral("30"));
    ASSERT_FALSE(Next(finished).isNull());
    // The same record again keeps it.
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_FALSE(window.PreviewCropbeeld.isNull());

    // A run for the first record is on its way when the second is loaded.
    const auto second = AddFilter(*item, QStringLiteral("Cropping"));
    Type(FilterControl::CropBottom, QStringLiteral("30"));
    ASSERT_TRUE(window.Load(item, 1));
    EXPECT_TRUE(window.PreviewCropbeeld.isNull());
    EXPECT_FALSE(finished.wait(1500));
    EXPECT_TRUE(window.PreviewCropbeeld.isNull());
    EXPECT_EQ(second->CropBottom, 0);
}

// Run only inside the X server of the test below.
TEST(CropPreviewScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by CropPreviewScreenshot.PageUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    // The letterboxed clip as the import makes an item of it.
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    const QString source = OutputFolder + QStringLiteral("/Letterboxed holiday.mp4");
    ASSERT_TRUE(QFile::copy(LetterboxedClip(), source));
    ImportFiles({source});
    ASSERT_EQ(BatchItems.size(), 1);
    CurrentBatchIndex = 0;
    const auto item = BatchItems.first();
    item->EncodeFilterObjects << CreateFilter(QStringLiteral("Cropping"));

    WindowFilters &window = WindowFiltersInstance();
    ASSERT_TRUE(window.Load(item, 0));
    window.OpenPage(1, 680, QStringLiteral("Cropping"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window.CropPreview(), &CropPreviewRenderer::Finished);
    // The user takes the bars away and a little of each side.
    for (const auto &[id, text] : {std::pair {FilterControl::CropTop, "30"}, {FilterControl::CropBottom, "30"},
             {FilterControl::CropLeft, "16"}, {FilterControl::CropRight, "16"}}) {
        window.Get<QLineEdit>(id)->selectAll();
        QTest::keyClicks(window.Get<QLineEdit>(id), QLatin1String(text));
    }
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_FALSE(window.PreviewCropbeeld.isNull());
    QTest::qWait(150);
    ASSERT_TRUE(window.grab().toImage().save(target, "PNG"));
}

TEST(CropPreviewScreenshot, PageUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("crop-preview.png"),
        QStringLiteral("CropPreviewScreenshot.DISABLED_CaptureUnderX"), QStringLiteral("1024x768x24"), 120000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    EXPECT_EQ(shot.picture.size(), QSize(480, 680));
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
