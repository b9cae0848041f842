// The preview window on a real imported clip, with the real ffmpeg feeding a
// recording player that never reads (the preview runs until it is ended):
// Preview starts the window's own job and shows Stop; Stop ends our child,
// removes the preview's file and puts Preview back; Stop with no job does
// nothing; a start without an item or while the item converts is refused
// and the item is left as it is. The still: its seek text, one run for a
// burst, none kept after a failed grab, the aspect kept in 120x80, cleared
// for another item. The stored place kept inside the screen. And a picture
// of the window under Xvfb.
#include "tools/trim/TrimWindowTestSupport.h"

#include "engine/JobStarters.h"
#include "engine/OwnedPreview.h"
#include "engine/SliderImages.h"
#include "engine/TrimFrames.h"
#include "model/BatchNotifier.h"
#include "ui/controls/TimeSelector.h"
#include "support/DialogRecorder.h"
#include "support/RecordingPlayer.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "tools/preview/WindowPreview.h"
#include "tools/trim/BarCanvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iostream>

namespace {

class WindowPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        item = ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
        ASSERT_TRUE(item) << "the import gave no item";
        ASSERT_TRUE(player.Install());
        window.Stills().debounceMs = 40;
        window.Load(item);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        window.hide();
        window.Preview().Stop();
        (void)QTest::qWaitFor(NoJobs, 60000);
        ResetProcessState();
    }
    QStringList PlayerRuns() const { return player.Runs(); }
    static bool Alive(const QString &run) { return RecordingPlayer::Alive(run); }
    QImage NextStill()
    {
        QSignalSpy finished(&window.Stills(), &FrameRenderer::Finished);
        EXPECT_TRUE(finished.wait(30000));
        return window.Previewbeeld1();
    }

    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    RecordingPlayer player;
    std::shared_ptr<batchObject> item;
    WindowPreview window;
};

} // namespace

TEST_F(WindowPreviewTest, PreviewAndStopActOnTheWindowsOwnJob)
{
    EXPECT_TRUE(window.CheckBoxMuteAudio->isChecked());
    EXPECT_FALSE(window.CheckBoxRealTime->isChecked());
    EXPECT_TRUE(window.PushButton1->isVisible());
    EXPECT_FALSE(window.PushButton2->isVisible());
    EXPECT_EQ(window.PushButton1->geometry(), window.PushButton2->geometry());

    // Stop with no job: nothing happens.
    window.PushButton2_Action();
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);

    QTest::mouseClick(window.PushButton1, Qt::LeftButton);
    ASSERT_TRUE(item->Engine) << qPrintable(dialogs.Last().texts.join(u' '));
    EXPECT_TRUE(window.Preview().IsRunning());
    EXPECT_FALSE(window.PushButton1->isVisible());
    EXPECT_TRUE(window.PushButton2->isVisible());
    const QString line = item->encode_FFmpegCommandLine.get();
    EXPECT_TRUE(line.contains(QStringLiteral(" -ss 00:00:00 -i "))) << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral(" -an"))) << qPrintable(line); // muted
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerRuns().size() == 1; }, 20000));
    const QString run = PlayerRuns().at(0);
    EXPECT_TRUE(Alive(run));
    const QString previewFile = item->outputPreviewFile;

    QTest::mouseClick(window.PushButton2, Qt::LeftButton);
    EXPECT_TRUE(window.PushButton1->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(Alive(run));
    if (!previewFile.isEmpty())
        EXPECT_FALSE(QFileInfo::exists(previewFile));
    EXPECT_EQ(PlayerRuns().size(), 1);
}

TEST_F(WindowPreviewTest, RefusedWithoutAnItemAndWhileConverting)
{
    CurrentBatchIndex = -1;
    window.PushButton1_Action();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("No batch file selected to preview")));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Please select a batchfile.")));
    EXPECT_FALSE(item->Engine);
    CurrentBatchIndex = 0;

    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    const auto conversion = item->Engine;
    window.PushButton1_Action();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The selected batch file is being converted.")));
    EXPECT_EQ(item->Engine, conversion);
    EXPECT_TRUE(window.PushButton1->isVisible());
    // A release on the bar restarts nothing either.
    QTest::mouseClick(window.TimeSlidePreview1->SliderCanvas(), Qt::LeftButton, {}, QPoint(200, 30));
    EXPECT_EQ(item->Engine, conversion);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->Engine && item->Status() == BatchItemStatus::Idle; }, 120000));
    EXPECT_TRUE(item->IsConverted.load());
    EXPECT_TRUE(PlayerRuns().isEmpty());
}

TEST_F(WindowPreviewTest, TheStillFollowsTheStartTime)
{
    EXPECT_EQ(PreviewStillSeekText(3723), "01:02:03");
    EXPECT_EQ(PreviewStillSeekText(360000), "100:00:00");
    EXPECT_EQ(PreviewStillRequest(*item, 3723).args.mid(0, 2), (QStringList{"-ss", "01:02:03"}));

    // A burst of requests: one run, of the newest (the frame at 10 s).
    (void)QTest::qWaitFor([&] { return !window.Stills().IsBusy(); }, 30000);
    const int before = window.Stills().Starts();
    QSignalSpy finished(&window.Stills(), &FrameRenderer::Finished);
    for (int i = 0; i < 20; ++i) {
        window.TimeSlidePreview1->TextFieldStartTime()->setCurDate(i == 19 ? 10 : i % 5);
        window.TimeSlidePreview1->updateSlider();
    }
    ASSERT_TRUE(finished.wait(30000));
    QTest::qWait(200);
    EXPECT_EQ(window.Stills().Starts() - before, 1);
    EXPECT_EQ(window.Previewbeeld1().size(), QSize(120, 80));
    EXPECT_NEAR(qRed(window.Previewbeeld1().pixel(60, 40)), 120, 10);

    // A failed grab keeps no older picture.
    item->sourcePath = MediaFixtures::instance().corruptMp4();
    window.PreviewUpdate();
    EXPECT_TRUE(NextStill().isNull());

    // A 16:9 source: the whole picture in 120x80, padded above and below.
    const QString wide = MediaFixtures::instance().folder() + QStringLiteral("/wide.mp4");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i", "color=c=white:s=320x180:d=1", "-c:v",
                                                     "libx264", "-preset", "ultrafast", "-y", wide}));
    item->sourcePath = wide;
    window.TimeSlidePreview1->TextFieldStartTime()->setCurDate(0);
    window.TimeSlidePreview1->updateSlider();
    const QImage still = NextStill();
    ASSERT_EQ(still.size(), QSize(120, 80));
    EXPECT_LT(qGray(still.pixel(60, 2)), 30);  // padding
    EXPECT_GT(qGray(still.pixel(60, 40)), 220); // picture
    EXPECT_GT(qGray(still.pixel(2, 40)), 220);  // the full width

    // Another item: the still goes.
    auto other = std::make_shared<batchObject>();
    other->PlayTime = QStringLiteral("00:00:05.00");
    BatchItems << other;
    CurrentBatchIndex = 1;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(window.LoadedItem(), other);
    EXPECT_TRUE(window.Previewbeeld1().isNull());
}

TEST_F(WindowPreviewTest, TheStoredPlaceStaysOnTheScreen)
{
    const QRect area(0, 0, 1280, 1024);
    const struct {
        int top, left;
        QPoint at;
    } cases[] = {{100, 200, {200, 100}}, {0, 200, {200, 50}}, {-40, 10, {10, 50}}, {5000, 9000, {680, 871}},
                 {300, -500, {0, 300}}};
    for (const auto &c : cases) {
        window.PlaceAt(c.top, c.left, area);
        EXPECT_EQ(window.pos(), c.at) << c.top << "," << c.left;
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Run only inside the X server of the test below.
TEST(WindowPreviewScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by WindowPreviewScreenshot.FilledWindowUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    DialogRecorder dialogs;
    const auto item = ImportedSecondsClipWithStrip(MediaFixtures::instance().newOutputFolder());
    ASSERT_TRUE(item) << "no item with its strip";
    WindowPreview &window = WindowPreviewInstance();
    window.Load(item);
    window.show();
    window.TimeSlidePreview1->TextFieldStartTime()->setCurDate(6);
    QSignalSpy still(&window.Stills(), &FrameRenderer::Finished);
    window.TimeSlidePreview1->updateSlider();
    ASSERT_TRUE(still.wait(30000));
    QTest::qWait(300);
    ASSERT_FALSE(window.Previewbeeld1().isNull());
    ASSERT_TRUE(window.grab().toImage().save(target));
}

TEST(WindowPreviewScreenshot, FilledWindowUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("preview-window.png", "WindowPreviewScreenshot.DISABLED_CaptureUnderX", QSize(600, 153));
}
