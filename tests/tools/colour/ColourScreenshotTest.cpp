// Pictures of the colour adjustments window as a user sees it under Xvfb,
// filled from an imported clip with its strip: adjusted with non-neutral
// values and a LUT, and the same while Compare is held down.
#include "ColourTestSupport.h"

#include "model/ThemeAssets.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "tools/colour/WindowColorAdjustments.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Run only inside the X server of the tests below; QV_COLOUR_COMPARE holds
// Compare down before the picture is taken.
TEST(ColourScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by the ColourScreenshot tests only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    DialogRecorder dialogs;
    const auto item = ImportedSecondsClipWithStrip(MediaFixtures::instance().newOutputFolder());
    ASSERT_TRUE(item) << "no item with its strip";
    const auto record = AddColourRecord(*item);
    record->ImageFXContrast = 130;
    record->ImageFXSaturation = 160;
    record->ImageFXTemperatur = 4000;
    record->ImageFXVignette = 60;
    record->ImageFXColorLevelB = 130;
    record->ImageFXRotate = 120;
    record->ImageFXColorLUT = QStringLiteral("Warm");

    WindowColorAdjustments &window = WindowColorAdjustmentsInstance();
    LoadThemeAssets(window.palette().color(QPalette::Window).lightness() < 128);
    window.Load(item, int(item->EncodeFilterObjects.indexOf(record)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Initialise();
    window.SliderTimeImagePreview_MouseDown(0);
    window.SliderTimeImagePreview_MouseDrag(245);
    window.SliderTimeImagePreview_MouseUp(245);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !window.PreviewPic().isNull() && !window.Colour().IsBusy() &&
                !window.BaseFrames().IsBusy();
        },
        30000))
        << qPrintable(window.Mark());
    if (qEnvironmentVariableIsSet("QV_COLOUR_COMPARE")) {
        QTest::mousePress(window.PushButton4, Qt::LeftButton);
        ASSERT_TRUE(window.ShowOriginal());
    }
    QTest::qWait(300);
    ASSERT_TRUE(window.grab().toImage().save(target));
    if (window.ShowOriginal())
        QTest::mouseRelease(window.PushButton4, Qt::LeftButton);
    window.close();
}

TEST(ColourScreenshot, AdjustedWithALutUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    qunsetenv("QV_COLOUR_COMPARE");
    CaptureWindowUnderXvfb("colour-window.png", "ColourScreenshot.DISABLED_CaptureUnderX", QSize(954, 700),
                           "1280x800x24");
}

TEST(ColourScreenshot, CompareHeldUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    qputenv("QV_COLOUR_COMPARE", "1");
    CaptureWindowUnderXvfb(
        "colour-window-compare.png", "ColourScreenshot.DISABLED_CaptureUnderX", QSize(954, 700));
    qunsetenv("QV_COLOUR_COMPARE");
}

} // namespace
