// The colour adjustments window on a real imported clip with the real
// ffmpeg: the sliders as their table says, loads that store nothing, a
// record of another type that receives nothing, the LUT list and a missing
// LUT, the suggested input colour space, the base frame and the adjusted
// frame (a failure shows a mark, never the earlier picture), the timeline's
// drag and release, Compare and Reset, and the player preview's states.
#include "ColourTestSupport.h"

#include "engine/JobStarters.h"
#include "engine/OwnedPreview.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/RecordingPlayer.h"
#include "support/TempHome.h"
#include "tools/colour/ColourSliders.h"
#include "tools/colour/WindowColorAdjustments.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The sixteen fields and the lists of a record, as text (for "nothing changed").
QString ColourFields(const FilterObject &f)
{
    QStringList parts;
    for (const ColourSliderRow &row : ColourSliderRows())
        parts << QString::number(ColourSliderValue(f, row));
    parts << QString::number(f.ImageFXColorSpaceIn) << QString::number(f.ImageFXColorSpaceOut)
          << f.ImageFXColorLUT << QString::number(f.ImageFXVignetteFlicker);
    return parts.join(u' ');
}

class ColourWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        item = ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
        ASSERT_TRUE(item) << "the import gave no item";
        ASSERT_TRUE(player.Install());
        record = AddColourRecord(*item);
        window = std::make_unique<WindowColorAdjustments>();
    }
    void TearDown() override
    {
        if (window) {
            window->hide();
            window->Player().Stop();
        }
        (void)QTest::qWaitFor(NoJobs, 60000);
        window.reset();
        SliderImages::Instance().CancelAll();
        ResetProcessState();
    }
    int RecordIndex() const { return int(item->EncodeFilterObjects.indexOf(record)); }
    // Opens as the openers do: loaded, shown, then set up.
    void Open()
    {
        window->Load(item, RecordIndex());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->Initialise();
    }
    // Waits for the adjusted frame that follows a change.
    bool NextRender()
    {
        QSignalSpy finished(&window->Colour(), &ColourPreviewRenderer::Finished);
        return finished.wait(30000);
    }
    bool Idle()
    {
        return QTest::qWaitFor(
            [&] { return !window->Colour().IsBusy() && !window->BaseFrames().IsBusy(); }, 30000);
    }

    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    RecordingPlayer player;
    std::shared_ptr<batchObject> item;
    std::shared_ptr<FilterObject> record;
    std::unique_ptr<WindowColorAdjustments> window;
};

} // namespace

TEST_F(ColourWindowTest, SlidersAsTheirTableAndLoadingStoresNothing)
{
    record->ImageFXContrast = 130;
    record->ImageFXTemperatur = 12500;
    record->ImageFXColorSpaceIn = 5;
    record->ImageFXColorLUT = QStringLiteral("Warm");
    record->ImageFXVignetteFlicker = true;
    const QString stored = ColourFields(*record);
    window->Load(item, RecordIndex());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(ColourFields(*record), stored);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Color Adjustments"));
    EXPECT_EQ(window->minimumSize(), QSize(954, 700));

    for (const ColourSliderRow &row : ColourSliderRows()) {
        SCOPED_TRACE(row.caption);
        SliderHUDBase *slider = window->Slider(row.id);
        ASSERT_TRUE(slider);
        EXPECT_EQ(slider->Minimum(), row.minimum);
        EXPECT_EQ(slider->Maximum(), row.maximum);
        EXPECT_EQ(slider->value(), ColourSliderValue(*record, row));
        EXPECT_EQ(slider->SliderName(), QLatin1String(row.caption));
        if (auto *centre = qobject_cast<SliderHUDCenter *>(slider))
            EXPECT_EQ(centre->displayDeler(), row.divisor);
        else
            EXPECT_EQ(qobject_cast<SliderHUD *>(slider)->DisplayDeler(), row.divisor);
    }
    // The temperature shows the kelvin sent.
    EXPECT_EQ(window->Slider(ColourControl::ImageTemperature)->displayText(), QStringLiteral("1000 K"));
    EXPECT_EQ(window->PopupMenuColorSpaceIN->currentIndex(), 5);
    EXPECT_EQ(window->PopupMenuLUTS->currentText(), QStringLiteral("Warm"));
    EXPECT_TRUE(window->ImageVignetteFlicker->isChecked());

    // A user's move stores its field, each in its own.
    for (const ColourSliderRow &row : ColourSliderRows()) {
        SCOPED_TRACE(row.caption);
        window->Slider(row.id)->setValue(row.minimum + 1);
        EXPECT_EQ(ColourSliderValue(*record, row), row.minimum + 1);
    }
    window->PopupMenuColorspaceOUT->setCurrentIndex(8);
    EXPECT_EQ(record->ImageFXColorSpaceOut, 8);
    window->ImageVignetteFlicker->setChecked(false);
    EXPECT_FALSE(record->ImageFXVignetteFlicker);
    window->PopupMenuLUTS->setCurrentIndex(window->PopupMenuLUTS->findText(QStringLiteral("Identity")));
    EXPECT_EQ(record->ImageFXColorLUT, QStringLiteral("Identity"));
}

TEST_F(ColourWindowTest, ARecordOfAnotherTypeReceivesNothing)
{
    auto other = CreateFilter(QStringLiteral("Video Reverse"));
    item->EncodeFilterObjects << other;
    const FilterObject before = *other;
    const QString colour = ColourFields(*record);
    window->Load(item, int(item->EncodeFilterObjects.indexOf(other)));
    window->show();
    EXPECT_FALSE(window->EditedRecord());
    for (const ColourSliderRow &row : ColourSliderRows())
        window->Slider(row.id)->setValue(row.maximum);
    window->PopupMenuColorSpaceIN->setCurrentIndex(3);
    window->PopupMenuLUTS->setCurrentIndex(1);
    window->PushButton3->click();
    EXPECT_EQ(ColourFields(*other), ColourFields(before));
    EXPECT_EQ(ColourFields(*record), colour);

    // The record removed from the item: the window writes nowhere either.
    window->Load(item, RecordIndex());
    ASSERT_TRUE(window->EditedRecord());
    item->EncodeFilterObjects.removeAll(record);
    window->Slider(ColourControl::ImageGamma)->setValue(10);
    EXPECT_EQ(record->ImageFXGamma, 100);
}

TEST_F(ColourWindowTest, AMissingLutIsShownMissingAndKept)
{
    record->ImageFXColorLUT = QStringLiteral("Deleted Since");
    window->Load(item, RecordIndex());
    EXPECT_EQ(window->PopupMenuLUTS->currentText(), QStringLiteral("Deleted Since (missing)"));
    EXPECT_TRUE(window->PopupMenuLUTS->toolTip().contains(QStringLiteral("Deleted Since")));
    EXPECT_EQ(record->ImageFXColorLUT, QStringLiteral("Deleted Since"));
    // The shipped cubes are offered, after "Disable".
    EXPECT_EQ(window->PopupMenuLUTS->itemText(0), QStringLiteral("Disable"));
    EXPECT_GE(window->PopupMenuLUTS->findText(QStringLiteral("Identity")), 1);
    window->PopupMenuLUTS->setCurrentIndex(0);
    EXPECT_EQ(record->ImageFXColorLUT, QStringLiteral("Disable"));
}

TEST_F(ColourWindowTest, TheSuggestedInputColourSpaceOnlySetsTheList)
{
    for (const auto &[resolution, row] : {std::pair {"720x576", 4}, std::pair {"720x480", 3}}) {
        SCOPED_TRACE(resolution);
        item->sliderImages = QImage();
        item->VideoMatrixCoefficients = QStringLiteral("BT.601");
        item->VideoResolution = QLatin1String(resolution);
        window->Load(item, RecordIndex());
        window->show();
        window->Initialise();
        EXPECT_EQ(window->PopupMenuColorSpaceIN->currentIndex(), row);
        EXPECT_EQ(record->ImageFXColorSpaceIn, 0);
        EXPECT_EQ(window->Breedte(), 693);
        EXPECT_EQ(window->StopPunt(), 693);
        window->hide();
        SliderImages::Instance().CancelAll();
    }
    // An item with its strip keeps the list as the record has it.
    item->sliderImages = QImage(800, 60, QImage::Format_RGB32);
    window->Load(item, RecordIndex());
    window->show();
    window->Initialise();
    EXPECT_EQ(window->PopupMenuColorSpaceIN->currentIndex(), 0);
}

TEST_F(ColourWindowTest, BaseFrameAtTheCanvasWidthThenTheAdjustedFrame)
{
    QSignalSpy base(&window->BaseFrames(), &FrameRenderer::Finished);
    Open();
    ASSERT_TRUE(base.wait(30000));
    ASSERT_FALSE(window->OriginalPic().isNull()) << qPrintable(window->Mark());
    EXPECT_EQ(window->OriginalPic().width(), window->CanvasPreview->width());
    EXPECT_EQ(window->OriginalPic().height() % 2, 0);
    EXPECT_NEAR(window->PreviewRatio(), 320.0 / 240.0, 0.01);
    EXPECT_EQ(window->TimeCode(), QStringLiteral("1"));
    // The adjusted frame is asked for once the base frame is in: it may not
    // have been asked for yet when the base frame's signal arrives.
    (void)QTest::qWaitFor([&] { return !window->PreviewPic().isNull(); }, 30000);
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(window->PreviewPic().isNull()) << qPrintable(window->Mark());
    EXPECT_EQ(window->PreviewPic().size(), window->OriginalPic().size());
    // Red tells the second: 12 at one second.
    EXPECT_NEAR(RedAtCentre(window->OriginalPic()), 12, 6);

    // A LUT that is gone: the render fails and shows so, not the last picture.
    record->ImageFXColorLUT = QStringLiteral("Not There");
    window->RequestRender();
    ASSERT_TRUE(NextRender());
    EXPECT_TRUE(window->PreviewPic().isNull());
    EXPECT_FALSE(window->Mark().isEmpty());

    // A grab that fails drops both pictures.
    record->ImageFXColorLUT = QStringLiteral("Disable");
    item->sourcePath += QStringLiteral(".gone");
    window->createPreviewBaseImage();
    ASSERT_TRUE(base.wait(30000));
    EXPECT_TRUE(window->OriginalPic().isNull());
    EXPECT_TRUE(window->PreviewPic().isNull());
    EXPECT_TRUE(window->Mark().startsWith(QStringLiteral("No frame")));
}

TEST_F(ColourWindowTest, TimelineDragIsClampedAndTheReleaseGrabsThere)
{
    Open();
    ASSERT_TRUE(Idle());
    // Beside the handle: no drag.
    window->SliderTimeImagePreview_MouseDown(6);
    window->SliderTimeImagePreview_MouseDrag(300);
    EXPECT_EQ(window->StartPunt(), 0);
    window->SliderTimeImagePreview_MouseUp(300);
    ASSERT_TRUE(Idle());

    window->SliderTimeImagePreview_MouseDown(2);
    window->SliderTimeImagePreview_MouseDrag(-40);
    EXPECT_EQ(window->StartPunt(), 0);
    window->SliderTimeImagePreview_MouseDrag(900);
    EXPECT_EQ(window->StartPunt(), 693);
    window->SliderTimeImagePreview_MouseDrag(350);
    EXPECT_EQ(window->StartPunt(), 350);
    EXPECT_EQ(window->TimeCode(), QStringLiteral("10")); // 350 / 700 of 20 s
    QSignalSpy base(&window->BaseFrames(), &FrameRenderer::Finished);
    window->SliderTimeImagePreview_MouseUp(350);
    ASSERT_TRUE(base.wait(30000));
    ASSERT_TRUE(Idle());
    EXPECT_NEAR(RedAtCentre(window->OriginalPic()), 120, 6);
    EXPECT_FALSE(window->PreviewPic().isNull());
}

TEST_F(ColourWindowTest, CompareShowsTheFrameUnadjustedWhileHeld)
{
    window->Load(item, RecordIndex());
    window->show();
    // Without a base frame Compare does nothing.
    QTest::mousePress(window->PushButton4, Qt::LeftButton);
    EXPECT_FALSE(window->ShowOriginal());
    QTest::mouseRelease(window->PushButton4, Qt::LeftButton);

    record->ImageFXBrightness = 200;
    window->Initialise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->PreviewPic().isNull(); }, 30000));
    QTest::mousePress(window->PushButton4, Qt::LeftButton);
    EXPECT_TRUE(window->ShowOriginal());
    const QImage held = window->CanvasPreview->grab().toImage();
    QTest::mouseRelease(window->PushButton4, Qt::LeftButton);
    EXPECT_FALSE(window->ShowOriginal());
    const QImage adjusted = window->CanvasPreview->grab().toImage();
    // The unadjusted frame is the darker one.
    const QPoint centre(window->OriginalPic().width() / 2, window->CanvasPreview->height() / 2);
    EXPECT_LT(qGray(held.pixel(centre)), qGray(adjusted.pixel(centre)));
}

TEST_F(ColourWindowTest, ResetWritesNeutralValuesAndRendersOnce)
{
    Open();
    ASSERT_TRUE(Idle());
    for (const ColourSliderRow &row : ColourSliderRows())
        window->Slider(row.id)->setValue(row.maximum);
    window->PopupMenuColorSpaceIN->setCurrentIndex(5);
    window->PopupMenuColorspaceOUT->setCurrentIndex(8);
    window->PopupMenuLUTS->setCurrentIndex(window->PopupMenuLUTS->findText(QStringLiteral("Warm")));
    window->ImageVignetteFlicker->setChecked(true);
    ASSERT_TRUE(Idle());

    const int starts = window->Colour().Starts();
    QTest::mouseClick(window->PushButton3, Qt::LeftButton);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(window->Colour().Starts(), starts + 1);
    EXPECT_EQ(ColourFields(*record), ColourFields(FilterObject()));
    EXPECT_EQ(record->ImageFXColorLUT, QStringLiteral("Disable"));
    EXPECT_EQ(window->PopupMenuLUTS->currentIndex(), 0);
    EXPECT_FALSE(window->ImageVignetteFlicker->isChecked());
    // The neutral chain leaves the frame as it is.
    EXPECT_GE(MeanDifference(window->PreviewPic(), window->OriginalPic()), 0);
    EXPECT_LT(MeanDifference(window->PreviewPic(), window->OriginalPic()), 3);
}

TEST_F(ColourWindowTest, PlayerPreviewStates)
{
    Prefs().PrefPreviewPlayer = 7; // no pipe player: no preview from a moment
    window->Load(item, RecordIndex());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_FALSE(window->ButtonPreview->isVisible());
    window->hide();
    // "FFmpeg-Pipe", and "WM Player", which this system plays in the pipe
    // player.
    for (const int row : {1, 0}) {
        Prefs().PrefPreviewPlayer = row;
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(window->ButtonPreview->isVisible()) << row;
        window->hide();
    }
    window->show();

    // No item.
    window->Load(nullptr);
    QTest::mouseClick(window->ButtonPreview, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("No batch file selected to preview")));
    window->Load(item, RecordIndex());

    // Two or three passes: refused on start.
    item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding = 1;
    QTest::mouseClick(window->ButtonPreview, Qt::LeftButton);
    EXPECT_TRUE(
        dialogs.Saw(QStringLiteral("Preview is not available when 2-pass or 3-pass encoding is enabled.")));
    EXPECT_FALSE(item->Engine);
    item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding = 0;

    // While the item converts: refused, the conversion goes on to its end.
    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    const auto conversion = item->Engine;
    QTest::mouseClick(window->ButtonPreview, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The selected batch file is being converted.")));
    EXPECT_EQ(item->Engine, conversion);
    EXPECT_EQ(window->ButtonPreview->text(), QStringLiteral("Preview"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !item->Engine && item->Status() == BatchItemStatus::Idle; }, 120000));
    EXPECT_TRUE(item->IsConverted.load());

    // Start from the handle's moment; the caption follows the window's job.
    window->Initialise();
    window->SliderTimeImagePreview_MouseDown(0);
    window->SliderTimeImagePreview_MouseDrag(350);
    window->SliderTimeImagePreview_MouseUp(350);
    QTest::mouseClick(window->ButtonPreview, Qt::LeftButton);
    ASSERT_TRUE(item->Engine) << qPrintable(dialogs.Last().texts.join(u' '));
    EXPECT_EQ(window->ButtonPreview->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(QStringLiteral(" -ss 10 ")))
        << qPrintable(item->encode_FFmpegCommandLine.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 1; }, 20000));
    const QString run = player.Runs().at(0);

    // The selection moves away: Stop still ends the preview this window started.
    CurrentBatchIndex = -1;
    window->Load(nullptr);
    QTest::mouseClick(window->ButtonPreview, Qt::LeftButton);
    EXPECT_EQ(window->ButtonPreview->text(), QStringLiteral("Preview"));
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_FALSE(RecordingPlayer::Alive(run));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
}

TEST_F(ColourWindowTest, ClosingDuringARenderWaitsForItAndTenCyclesKeepOneWorker)
{
    SlowFFmpeg slow(0.4);
    window->Colour().ffmpeg = slow.Path();
    for (int cycle = 0; cycle < 10; ++cycle) {
        SCOPED_TRACE(cycle);
        Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Colour().IsRunning(); }, 30000));
        window->Slider(ColourControl::ImageSaturation)->setValue(50 + cycle);
        window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->Colour().IsRunning());
        EXPECT_FALSE(window->BaseFrames().IsRunning());
        EXPECT_FALSE(window->Colour().IsBusy());
    }
    // Nothing comes after the close.
    QSignalSpy late(&window->Colour(), &ColourPreviewRenderer::Finished);
    EXPECT_FALSE(late.wait(800));
    EXPECT_EQ(record->ImageFXSaturation, 59);
}

TEST_F(ColourWindowTest, ABurstOfSliderStepsMakesOneRun)
{
    Open();
    ASSERT_TRUE(Idle());
    const int starts = window->Colour().Starts();
    // A drag's steps, as fast as they come.
    SliderHUDBase *exposure = window->Slider(ColourControl::ImageBrightness);
    for (int v = 101; v <= 140; ++v)
        exposure->setValue(v);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(window->Colour().Starts(), starts + 1);
    EXPECT_EQ(record->ImageFXBrightness, 140);
    EXPECT_GT(qGray(window->PreviewPic().pixel(
                  window->PreviewPic().width() / 2, window->PreviewPic().height() / 2)),
        qGray(window->OriginalPic().pixel(
            window->OriginalPic().width() / 2, window->OriginalPic().height() / 2)));
}

TEST_F(ColourWindowTest, AResizeMovesTheTimelineThenGrabsAtTheNewWidth)
{
    Open();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(window->SliderTimeImagePreview->x(), 6); // 713 / 2 - 350, cut
    QSignalSpy base(&window->BaseFrames(), &FrameRenderer::Finished);
    window->resize(954 + 287, 800);
    EXPECT_EQ(window->CanvasPreview->width(), 1000);
    EXPECT_EQ(window->SliderTimeImagePreview->x(), 150);
    EXPECT_EQ(window->SliderTimeImagePreview->width(), 698);
    EXPECT_EQ(window->SliderTimeImagePreview->y(), 800 - 60 - 12); // clear of the bottom edge
    ASSERT_TRUE(base.wait(30000));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(window->OriginalPic().width(), 1000);
    EXPECT_EQ(window->PreviewPic().width(), 1000);
    // A hidden window grabs nothing when resized.
    window->hide();
    QSignalSpy hidden(&window->BaseFrames(), &FrameRenderer::Finished);
    window->resize(954, 700);
    EXPECT_FALSE(hidden.wait(600));
}

TEST_F(ColourWindowTest, RecordsChangedElsewhereKeepTheWindowOnItsRecord)
{
    window->Load(item, RecordIndex());
    window->show();
    // A record put in front of it: the reload finds the colour record again.
    item->EncodeFilterObjects.prepend(CreateFilter(QStringLiteral("ImageFX")));
    const auto front = item->EncodeFilterObjects.front();
    Notifier().NotifyRecordsChanged(item.get());
    window->Slider(ColourControl::ImageVibrance)->setValue(300);
    EXPECT_EQ(record->ImageFXVibrance, 300);
    EXPECT_EQ(front->ImageFXVibrance, 200);
    // Removed: the window writes nowhere.
    item->EncodeFilterObjects.removeAll(record);
    Notifier().NotifyRecordsChanged(item.get());
    window->Slider(ColourControl::ImageVibrance)->setValue(100);
    EXPECT_EQ(record->ImageFXVibrance, 300);
    EXPECT_EQ(front->ImageFXVibrance, 200);
}

// On a 1280x800 screen the window fits, and its strip of frames and the
// buttons beside it lie whole inside it.
TEST(ColourWindowFit, TheStripFitsInsideTheWindowAt1280x800)
{
    WindowColorAdjustments window;
    ExpectStripFitsAt1280x800(window, *window.SliderTimeImagePreview);
    for (QWidget *button : {static_cast<QWidget *>(window.PushButton3), static_cast<QWidget *>(window.PushButton4)})
        EXPECT_TRUE(window.rect().contains(button->geometry()));
}
