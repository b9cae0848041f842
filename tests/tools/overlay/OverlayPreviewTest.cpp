// The overlay editor's live preview: what a press does from what is true
// (the refusals first, the two-pass refusal only before a start, a
// conversion never touched), and the same with real jobs: the real ffmpeg
// feeding a recording player that never reads, started from the timeline's
// place with "Stop" shown; Stop and close end our own child only; a press
// while the item converts is refused and the conversion goes on.
#include "OverlayWindowTestSupport.h"

#include "engine/JobStarters.h"
#include "engine/OwnedPreview.h"
#include "model/GeneralObject.h"
#include "support/DialogRecorder.h"
#include "support/RecordingPlayer.h"
#include "support/TempHome.h"
#include "tools/overlay/OverlayPreviewPress.h"

#include <QPushButton>

#include <gtest/gtest.h>

TEST(OverlayPreviewPress, RefusalsFirstAndStopAlwaysWorks)
{
    using A = OverlayPreviewAction;
    struct Case {
        OverlayPreviewFacts facts;
        A action;
    };
    const Case cases[] = {
        {{.hasItem = false, .ownPreviewRunning = true}, A::RefuseNoItem},
        {{.hasItem = true}, A::Start},
        {{.hasItem = true, .ownPreviewRunning = true, .extraPasses = 1}, A::Stop}, // two passes chosen meanwhile
        {{.hasItem = true, .itemHasOtherJob = true}, A::RefuseConverting},
        {{.hasItem = true, .itemHasOtherJob = true, .extraPasses = 2}, A::RefuseConverting},
        {{.hasItem = true, .extraPasses = 1}, A::RefuseMultiPass},
        {{.hasItem = true, .extraPasses = 2, .itemHasOtherPreview = true}, A::RefuseMultiPass},
        {{.hasItem = true, .itemHasOtherPreview = true}, A::EndOtherPreview},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OverlayPreviewPress(c.facts), c.action)
            << c.facts.hasItem << c.facts.ownPreviewRunning << c.facts.itemHasOtherJob << c.facts.extraPasses
            << c.facts.itemHasOtherPreview;
}

namespace {

class OverlayPreviewRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        item = ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
        ASSERT_TRUE(item) << "the import gave no item";
        const auto record = AddOverlayRecord(*item);
        ASSERT_TRUE(record);
        // An overlay without its picture is refused at every start.
        record->WatermarkFile = SolidPicture(MediaFixtures::instance().newOutputFolder(), QStringLiteral("logo.png"),
                                             QSize(64, 32));
        ASSERT_FALSE(record->WatermarkFile.isEmpty());
        ASSERT_TRUE(player.Install());
        window.Backgrounds().debounceMs = 0;
        ASSERT_TRUE(OpenOverlayWindow(window, item));
    }
    void TearDown() override
    {
        window.hide();
        window.Preview().Stop();
        (void)QTest::qWaitFor(NoJobs, 60000);
        ResetProcessState();
    }

    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    RecordingPlayer player;
    std::shared_ptr<batchObject> item;
    WindowOverlay window;
};

} // namespace

TEST_F(OverlayPreviewRun, PreviewFromTheTimelineAndStopEndOurOwnChild)
{
    window.MoveTimelineTo(350);
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
    window.ButtonPreview_Pressed();
    ASSERT_TRUE(item->Engine) << dialogs.Last().texts.join(u' ').toStdString();
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(window.Preview().IsRunning());
    const QString line = item->encode_FFmpegCommandLine.get();
    EXPECT_TRUE(line.contains(QStringLiteral(" -ss 10 "))) << line.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 1; }, 20000));
    const QString run = player.Runs().at(0);
    EXPECT_TRUE(RecordingPlayer::Alive(run));

    // Two passes chosen meanwhile: Stop still stops.
    item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding = 1;
    window.ButtonPreview_Pressed();
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_FALSE(RecordingPlayer::Alive(run));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    // And now a start is refused.
    window.ButtonPreview_Pressed();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Preview is not available when 2-pass or 3-pass encoding is enabled.")));
    EXPECT_FALSE(item->Engine);
    item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding = 0;

    // Closing the window ends the preview it started.
    window.ButtonPreview_Pressed();
    ASSERT_TRUE(item->Engine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 2; }, 20000));
    const QString second = player.Runs().at(1);
    window.close();
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_FALSE(RecordingPlayer::Alive(second));
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
}

TEST_F(OverlayPreviewRun, AConversionIsNeverStoppedByThePreviewButtonTheTimelineOrAClose)
{
    CurrentBatchIndex = -1;
    window.ButtonPreview_Pressed();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("No batch file selected to preview")));
    CurrentBatchIndex = 0;

    ASSERT_TRUE(StartBatchItemConversion(0)) << dialogs.Last().texts.join(u' ').toStdString();
    const auto conversion = item->Engine;
    ASSERT_TRUE(conversion);
    window.ButtonPreview_Pressed();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The selected batch file is being converted.")));
    EXPECT_EQ(item->Engine, conversion);
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
    window.MoveTimelineTo(200);
    EXPECT_EQ(item->Engine, conversion);
    window.close();
    EXPECT_EQ(item->Engine, conversion);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->Engine && item->Status() == BatchItemStatus::Idle; }, 120000));
    EXPECT_TRUE(item->IsConverted.load());
    EXPECT_TRUE(player.Runs().isEmpty());
}

TEST_F(OverlayPreviewRun, AReleaseBesideTheHandleGrabsItsFrameAndRestartsThePreview)
{
    window.MoveTimelineTo(350);
    window.ButtonPreview_Pressed();
    ASSERT_TRUE(window.Preview().IsRunning()) << dialogs.Last().texts.join(u' ').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 1; }, 20000));
    const QString first = player.Runs().at(0);
    // A click on the timeline away from the handle: no drag, but the
    // release grabs the frame of the handle's moment and plays from there.
    const int grabs = window.Backgrounds().Starts();
    QSignalSpy grabbed(&window.Backgrounds(), &FrameRenderer::Finished);
    QTest::mouseClick(window.SliderCanvasOverlay, Qt::LeftButton, {}, QPoint(100, 30));
    ASSERT_TRUE(grabbed.wait(30000));
    EXPECT_EQ(window.Backgrounds().Starts(), grabs + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 2; }, 20000));
    EXPECT_FALSE(RecordingPlayer::Alive(first));
    EXPECT_TRUE(window.Preview().IsRunning());
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(QStringLiteral(" -ss 10 ")));
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Stop"));
}
