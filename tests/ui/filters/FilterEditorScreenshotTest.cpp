// Pictures of filter editors opened on an imported clip, each loaded with a
// record of values a user set, right after a record of the same type with
// other values: a video page of many controls, the crop and overlay pages,
// the LUT page naming a file that is gone, and two audio pages (the merge
// naming a stream the source lacks). Taken under Xvfb and joined into one
// sheet, each under its title.
#include "AudioFilterWindowTestSupport.h"

#include "model/ThemeAssets.h"
#include "support/TempHome.h"

namespace {

struct Opened {
    const char *type;
    bool audio;
    FilterSetter earlier; // the record shown before
    FilterSetter set;     // the record shown
};

const Opened kOpened[] = {
    {"Video Stabilization", false,
     [](FilterObject &f) { f.VidStabShakiness = 9, f.VidStabOptalgo = 2, f.VidStabInvert = true; },
     [](FilterObject &f) {
         f.VidStabShakiness = 7, f.VidStabAccuracy = 12, f.VidStabStepsize = 4, f.VidStabMincontrast = 45,
         f.VidStabSmoothing = 20, f.VidStabMaxshift = 40, f.VidStabMaxangle = 2, f.VidStabCrop = 1,
         f.VidStabZoom = 110, f.VidStabOptZoom = 2, f.VidStabInterpol = 3, f.VidStabRelative = true,
         f.VidStabVirtualTripod = true;
     }},
    {"Cropping", false, [](FilterObject &f) { f.CropMode = 0; },
     [](FilterObject &f) {
         f.CropMode = 4, f.CropModulus = 8, f.CropSquareType = 1, f.CropTop = f.CropBottom = 12,
         f.CropLeft = 20, f.CropRight = 24, f.CropRescaleResolution = true;
     }},
    {"Overlay", false,
     [](FilterObject &f) {
         f.WatermarkFile = QStringLiteral("/home/user/Logos/First logo.png");
         f.WatermarkFileDisplay = QStringLiteral("First logo.png");
     },
     [](FilterObject &f) {
         f.WatermarkFile = QStringLiteral("/home/user/Logos/Station logo.png");
         f.WatermarkFileDisplay = QStringLiteral("Station logo.png");
         f.WatermarkPosition = 4, f.watermarkXOffset = QStringLiteral("24"), f.watermarkYOffset = QStringLiteral("16");
         f.watermarkTransparency = 60, f.WatermarkRescale = true, f.WatermarkScaleX = QStringLiteral("160");
         f.WatermarkScaleY = QStringLiteral("90");
     }},
    {"LUT 3D", false, [](FilterObject &f) { f.LUT3DFile = QStringLiteral("/home/user/LUTs/Cold.cube"); },
     [](FilterObject &f) { f.LUT3DFile = QStringLiteral("/home/user/LUTs/Warm film.cube"), f.LUT3DMode = 2; }},
    {"Audio Merge", true, [](FilterObject &f) { f.AmergeLayOut = 3; },
     [](FilterObject &f) {
         f.AmergeLayOut = 1, f.AMerge0 = 1, f.AmergeStr0 = QStringLiteral("Stream #0:1: Audio: aac");
         f.AMerge1 = 2, f.AmergeStr1 = QStringLiteral("Stream #0:7: Audio: ac3, 48000 Hz, stereo");
         f.AMerge2 = 1, f.AmergeStr2 = QStringLiteral("Stream #0:1: Audio: aac");
     }},
    {"Loudness Normalization", true, [](FilterObject &f) { f.LoudNormI = 200; },
     [](FilterObject &f) {
         f.LoudNormI = 230, f.LoudNormLRA = 70, f.LoudNormTP = 20, f.LoudNormMode = 1, f.LoudNormLinear = false,
         f.LoudNormDualMono = true;
     }},
};

// Run only inside the X server of the test below.
TEST(FilterEditorScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by FilterEditorScreenshot.OpenedUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const auto item = ImportedSurroundClip();
    ASSERT_TRUE(item);
    LoadThemeAssets(false);

    WindowFilters &video = WindowFiltersInstance();
    WindowAudioFilters &audio = WindowAudioFiltersInstance();
    QList<Shot> shots;
    int place = 0;
    for (const Opened &opened : kOpened) {
        AddFilter(*item, QLatin1String(opened.type), opened.earlier);
        const auto filter = AddFilter(*item, QLatin1String(opened.type), opened.set);
        const int index = int(item->EncodeFilterObjects.size()) - 1;
        const FilterTypeInfo *type = FindFilterType(QLatin1String(opened.type));
        ASSERT_TRUE(type);
        // Cropping's own window is not built: its page of the video window.
        const bool crop = type->type == FilterType::Cropping;
        const int page = crop ? 1 : type->editor.page;
        const int height = crop ? 680 : type->editor.height;
        const QString title = QLatin1String(opened.type);
        QWidget *shown = nullptr;
        if (opened.audio) {
            audio.Load(item, index - 1);
            audio.Load(item, index);
            ASSERT_EQ(audio.EditedFilter(), filter.get());
            audio.OpenPage(page, height, title);
            shown = &audio;
        } else {
            ASSERT_TRUE(video.Load(item, index - 1));
            ASSERT_TRUE(video.Load(item, index));
            video.OpenPage(page, height, title);
            shown = &video;
        }
        QTest::qWait(150);
        shots << Shot{place++, title, shown->grab().toImage()};
        shown->hide();
    }
    ASSERT_TRUE(SaveSheets(shots, target));
}

TEST(FilterEditorScreenshot, OpenedUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureSheetsUnderXvfb("filter-editors-opened.png", "FilterEditorScreenshot.DISABLED_CaptureUnderX");
}

} // namespace
