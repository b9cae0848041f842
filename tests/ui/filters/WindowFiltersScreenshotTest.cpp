// Pictures of every page of the video filters window built so far, each
// filled from a filter that the add-filter menu made on an imported clip and
// that a user then set, and the window whose opener's record is not there,
// taken under Xvfb (the real X11 platform) and joined into sheets of six
// pages, each under its title.
#include "FilterWindowTestSupport.h"

#include "import/ImportFiles.h"
#include "model/MetadataObject.h"
#include "model/ThemeAssets.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "engine/CropSizeDetection.h"

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <iostream>

namespace {

// What a user set on some filters after adding them.
const std::pair<const char *, FilterSetter> kUserSettings[] = {
    {"Padding",
        [](FilterObject &f) {
            f.PadCustom = true, f.PadLeft = f.PadRight = 40, f.PadBorderColor = Qt::darkBlue;
        }},
    {"Scale", [](FilterObject &f) { f.ScalePreset = 17, f.ScaleWidth = 1280, f.ScaleHeight = 720; }},
    {"Render Timecode", [](FilterObject &f) { f.RenderTimecodeCustom = f.RenderTimecodeFrameNumber = true; }},
    {"Color Balance", [](FilterObject &f) { f.ColorBalanceRS = 30, f.ColorBalanceBH = -45; }},
    {"Overlay",
        [](FilterObject &f) {
            f.WatermarkFile = QStringLiteral("/home/user/Logos/Station logo.png"),
            f.WatermarkFileDisplay = QStringLiteral("Station logo.png"), f.WatermarkPosition = 2;
        }},
    {"Video Fade-In/Out", [](FilterObject &f) { f.FadeIn = 1.5, f.FadeOut = 2; }},
    {"Rotate", [](FilterObject &f) { f.RotateAngle = 45; }},
    {"Draw Text",
        [](FilterObject &f) {
            f.DrawTextText = QStringLiteral("Summer 2024"), f.DrawTextColor = Qt::yellow,
            f.DrawTextBox = true, f.DrawTextBoxColor = QColor(40, 40, 40);
        }},
    {"Color Curves",
        [](FilterObject &f) { f.CurvesPreset = 10, f.CurvesASVFileDisplay = QStringLiteral("warm.acv"); }},
    {"FramePack (3D)",
        [](FilterObject &f) { f.FramePackExternalFile = QStringLiteral("/home/user/Video/right.mp4"); }},
    {"Delogo", [](FilterObject &f) { f.DelogoShow = true; }},
    {"Smart Blur", [](FilterObject &f) { f.SmartblurLumaRadius = 150; }},
    {"Time Cutter", [](FilterObject &f) { f.CutTimerStart = QStringLiteral("12.5"); }},
    {"Deshake",
        [](FilterObject &f) {
            f.DeShakeLeft = QStringLiteral("16"), f.DeShakeTop = QStringLiteral("8"),
            f.DeShakeWidth = QStringLiteral("200"), f.DeShakeHeight = QStringLiteral("120");
        }},
    {"Frame Rate (by Interpolating)", [](FilterObject &f) { f.FramerateFPS = QStringLiteral("25fps PAL"); }},
    {"LUT 3D", [](FilterObject &f) { f.LUT3DFile = QStringLiteral("/home/user/LUTs/Warm film.cube"); }},
    {"Frame Rate Motion Interpolation", [](FilterObject &f) { f.minterpolateFPS = QStringLiteral("50fps"); }},
    {"Color Space", [](FilterObject &f) { f.ColorSpaceInAll = 0, f.ColorSpaceInputtransfer = 7; }},
    {"Deinterlace Neural Network",
        [](FilterObject &f) { f.NnediWeightsFile = QStringLiteral("/home/user/Models/nnedi3_weights.bin"); }},
    {"Vibrance", [](FilterObject &f) { f.vibranceIntencity = 260, f.vibrancerbal = 800; }},
    {"Convert 360 Video", [](FilterObject &f) { f.v360Output = 1, f.v360Yaw = 90, f.v360FlipH = true; }},
    {"Zscale", [](FilterObject &f) { f.ZscaleWidth = 1280, f.ZscaleHeight = 720, f.ZscaleTransfer = 6; }},
};

// Run only inside the X server of the test below.
TEST(FilterWindowScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by FilterWindowScreenshot.PagesUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const auto item = ImportedFixtureClip();
    ASSERT_TRUE(item);
    LoadThemeAssets(false); // as the program does at start, in the light appearance
    auto metadata = std::make_shared<MetadataObject>();
    metadata->Title = QStringLiteral("Holiday");
    metadata->Date = QStringLiteral("2024");
    metadata->Copy = true;
    item->EncodeMetadataObjects << metadata;

    WindowFilters &window = WindowFiltersInstance();
    QList<Shot> shots;
    const auto take = [&](int page, int height, const QString &title) {
        window.OpenPage(page, height, title);
        QTest::qWait(150);
        shots << Shot {page, title + QStringLiteral("  (page %1, 480 x %2)").arg(page).arg(height),
            window.grab().toImage()};
    };

    // The crop page, which only the crop-size detection uses, after a run.
    item->EncodeFilterObjects << CreateFilter(QStringLiteral("Cropping"));
    ASSERT_TRUE(window.Load(item, 0));
    QSignalSpy detected(&window.CropDetection(), &CropSizeDetection::Finished);
    window.DetectCropSize_Action();
    ASSERT_TRUE(detected.wait(30000));
    take(1, 680, QStringLiteral("Cropping"));

    for (const FilterTypeInfo &type : FilterTypes()) {
        if (type.editor.afterAdd != FilterEditorWindow::VideoFilters)
            continue;
        auto filter = CreateFilter(QLatin1String(type.filterType));
        for (const auto &[name, set] : kUserSettings)
            if (QLatin1String(name) == QLatin1String(type.filterType))
                set(*filter);
        item->EncodeFilterObjects << filter;
        ASSERT_TRUE(window.Load(item, int(item->EncodeFilterObjects.size()) - 1));
        take(type.editor.page, type.editor.height, QLatin1String(type.filterType));
    }
    window.LoadMetadata(item);
    take(WindowFilters::MetadataPageNumber, 570, QStringLiteral("Metadata"));
    // An opener whose record is not there: nothing to edit, and why.
    ASSERT_FALSE(window.Load(item, int(item->EncodeFilterObjects.size()) + 4));
    take(4, 155, QStringLiteral("Yadif"));
    ASSERT_TRUE(SaveSheets(shots, target));
}

TEST(FilterWindowScreenshot, PagesUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureSheetsUnderXvfb("filters-window.png", "FilterWindowScreenshot.DISABLED_CaptureUnderX");
}

} // namespace
