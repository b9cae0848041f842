// Pictures of every page of the audio filters window, each filled from a
// filter that the add-filter menu made on an imported clip (stereo and 5.1
// audio, the 5.1 stream chosen for the output) and that a user then set,
// taken under Xvfb (the real X11 platform) and joined into sheets of six
// pages, each under its title.
#include "AudioFilterWindowTestSupport.h"

#include "model/ThemeAssets.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"

#include <iostream>

namespace {

// What a user set on some filters after adding them.
const std::pair<const char *, FilterSetter> kUserSettings[] = {
    {"Audio Tempo", [](FilterObject &f) { f.Atempo = 125; }},
    {"Audio Fade-In Fade-Out", [](FilterObject &f) { f.AudioFadeIn = 1.5, f.AudioFadeOut = 2; }},
    {"Adjust Volume", [](FilterObject &f) { f.Volume = -6; }},
    {"Channel Mapping",
     [](FilterObject &f) {
         f.ChannelMappingLayout = 12, f.ChannelMappingFL = 1, f.ChannelMappingFR = 0, f.ChannelMappingFC = 2,
         f.ChannelMappingMC = 3, f.ChannelMappingML = 4, f.ChannelMappingMR = 5;
     }},
    {"Audio Merge", [](FilterObject &f) { f.AmergeLayOut = 5, f.AMerge0 = 1, f.AMerge1 = 2; }},
    {"Audio Delay", [](FilterObject &f) { f.ADelayCh1 = QStringLiteral("250"), f.ADelayCh2 = QStringLiteral("1.5s"); }},
    {"EBU R128", [](FilterObject &f) { f.EBUR128 = 3; }},
    {"Exciter", [](FilterObject &f) { f.aExciterBlend = -4, f.aExciterAmount = 6; }},
    {"Resample", [](FilterObject &f) { f.AResampleAsync = QStringLiteral("44100Hz"), f.AResampleFilterType = 3; }},
    {"Bauer stereo to binaural", [](FilterObject &f) { f.bs2bProfile = 3, f.bs2bFcut = 800, f.bs2bFeed = 45; }},
};

// Run only inside the X server of the test below.
TEST(AudioFilterWindowScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by AudioFilterWindowScreenshot.PagesUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const auto item = ImportedSurroundClip();
    ASSERT_TRUE(item);
    ASSERT_FALSE(item->EncodeAudioStreamsObjects.isEmpty());
    item->EncodeAudioStreamsObjects.first()->streamID = 1; // the 5.1 stream
    LoadThemeAssets(false);

    WindowAudioFilters &window = WindowAudioFiltersInstance();
    QList<Shot> shots;
    const auto take = [&](int page, int height, const QString &title) {
        window.OpenPage(page, height, title);
        QTest::qWait(150);
        shots << Shot{page, title + QStringLiteral("  (page %1, 480 x %2)").arg(page + 1).arg(height),
            window.grab().toImage()};
    };
    for (const FilterTypeInfo &type : FilterTypes()) {
        if (type.editor.afterAdd != FilterEditorWindow::AudioFilters)
            continue;
        auto filter = CreateFilter(QLatin1String(type.filterType));
        for (const auto &[name, set] : kUserSettings)
            if (QLatin1String(name) == QLatin1String(type.filterType))
                set(*filter);
        item->EncodeFilterObjects << filter;
        window.Load(item, int(item->EncodeFilterObjects.size()) - 1);
        ASSERT_EQ(window.EditedFilter(), filter.get());
        take(type.editor.page, type.editor.height, QLatin1String(type.filterType));
        // The merge page's files panel too, with two files chosen.
        if (type.type == FilterType::AudioMerge) {
            auto files = CreateFilter(QLatin1String(type.filterType));
            files->AmergeMode = 1, files->AmergeLayOut2 = 1;
            files->AMergeExtFile0 = QStringLiteral("/home/user/Music/left channel.flac");
            files->AMergeExtFile1 = QStringLiteral("/home/user/Music/right channel.flac");
            item->EncodeFilterObjects << files;
            window.Load(item, int(item->EncodeFilterObjects.size()) - 1);
            take(type.editor.page, type.editor.height, QStringLiteral("Audio Merge (files)"));
        }
    }
    ASSERT_TRUE(SaveSheets(shots, target));
}

TEST(AudioFilterWindowScreenshot, PagesUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureSheetsUnderXvfb("audio-filters-window.png", "AudioFilterWindowScreenshot.DISABLED_CaptureUnderX");
}

} // namespace
