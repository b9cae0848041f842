// Pictures of the crop window as a user sees it under Xvfb, filled from the
// letterboxed clip: the manual mode with the rectangle and the 3x3 raster;
// after a detection in the first automatic mode (the rendered crop shown);
// after an aspect preset in the manual mode.
#include "CropWindowTestSupport.h"

#include "engine/CropPreviewRenderer.h"
#include "model/ThemeAssets.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "tools/crop/WindowCropping.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

enum class Shot { Manual, Detected, Preset };

// Run only inside the X server of the tests below.
void Capture(Shot shot)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by the CropWindowScreenshot tests under Xvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    DialogRecorder dialogs;
    LoadThemeAssets(false); // the program's colours, as at its start
    const auto items = ImportedWithCrop({LetterboxedClip()}, MediaFixtures::instance().newOutputFolder());
    ASSERT_EQ(items.size(), 1);
    const auto item = items.first();
    QSignalSpy strip(&SliderImages::Instance(), &SliderImages::BuildEnded);

    WindowCropping &window = WindowCroppingInstance();
    window.Load(item, 0);
    QSignalSpy shown(&window, &WindowCropping::FrameShown);
    window.getMovieImage();
    window.show();
    window.updateDisplay(true);
    ASSERT_TRUE(!window.MovieImage().isNull() || shown.wait(30000));
    (void)strip.wait(30000);
    using C = CropControl;
    switch (shot) {
    case Shot::Manual:
        window.Get<QLineEdit>(C::Convert_FilterCropLeft)->setText(QStringLiteral("240"));
        window.Get<QLineEdit>(C::Convert_FilterCropRight)->setText(QStringLiteral("240"));
        window.Get<QLineEdit>(C::Convert_FilterCropTop)->setText(QStringLiteral("140"));
        window.Get<QLineEdit>(C::Convert_FilterCropBottom)->setText(QStringLiteral("140"));
        window.Get<QComboBox>(C::PopupMenuRasterSize)->setCurrentIndex(0);
        window.updateDisplay(false);
        break;
    case Shot::Detected: {
        QSignalSpy preview(&window, &WindowCropping::CropPreviewShown);
        window.Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(0);
        ASSERT_TRUE(preview.wait(60000));
        ASSERT_EQ(CropRecordOf(*item)->CropTop, 140);
        break;
    }
    case Shot::Preset:
        window.Get<QComboBox>(C::PopupMenu4)->setCurrentIndex(16); // "4:3 Max"
        break;
    }
    QTest::qWait(400); // past the end of the first resize
    ASSERT_TRUE(window.grab().toImage().save(target));
}

TEST(CropWindowScreenshot, DISABLED_CaptureManual)
{
    Capture(Shot::Manual);
}
TEST(CropWindowScreenshot, DISABLED_CaptureDetected)
{
    Capture(Shot::Detected);
}
TEST(CropWindowScreenshot, DISABLED_CapturePreset)
{
    Capture(Shot::Preset);
}

TEST(CropWindowScreenshot, ManualModeWithRasterUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("crop-window-manual.png", "CropWindowScreenshot.DISABLED_CaptureManual", QSize(954, 700));
}

TEST(CropWindowScreenshot, AfterADetectionUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("crop-window-detected.png", "CropWindowScreenshot.DISABLED_CaptureDetected",
                           QSize(954, 700), "1280x800x24");
}

TEST(CropWindowScreenshot, AfterAPresetUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("crop-window-preset.png", "CropWindowScreenshot.DISABLED_CapturePreset", QSize(954, 700));
}

} // namespace
