// Clicks on the settings rows: removal by kind, and each row's editor
// reached through its accessor, sized, titled and on its page.
#include "BatchListTestSupport.h"
#include "support/ComboRows.h"

#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "SettingsWindowShows.h"
#include "ui/editors/ChapterListModel.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FFmpegEncoderList.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "tools/colour/WindowColorAdjustments.h"
#include "tools/crop/WindowCropping.h"
#include "tools/overlay/WindowOverlay.h"
#include "tools/trim/WindowTrimming.h"
#include "ui/controls/TimeSelector.h"
#include "ui/editors/advanced/AdvancedRail.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "ui/main/registry/ToolWindowRegistry.h"
#include "ui/main/settingslist/SettingsListClicks.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace batchlist_test;

namespace {

// Points inside the controls of a settings row (x from the left, y in the row).
const QPoint EditOfPlainRow(200, 20);
const QPoint EditOfStreamRow(200, 10);
const QPoint AdvancedOfStreamRow(200, 34);
const QPoint CodecOfStreamRow(80, 34);
const QPoint Cross(240, 10);

void AddFilter(batchObject &item, const QString &type)
{
    auto f = std::make_shared<FilterObject>();
    f->filterType = type;
    item.EncodeFilterObjects.append(f);
}

class SettingsListClicks_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
        item = MakeItem(QStringLiteral("a.mkv"));
        BatchItems = {item};
        CurrentBatchIndex = 0;
        // The real stream windows, with the lists the item's container gives
        // them when its row becomes current (every codec row offered).
        SetFFmpegEncoderNamesForTesting(std::nullopt);
        InstallStreamWindows();
        LoadingControls = true;
        ApplyContainerOptions(item->EncodeContainer, true);
        LoadingControls = false;
    }
    void TearDown() override
    {
        WindowVideoSettingsInstance().hide();
        WindowAudioSettingsInstance().hide();
        SetContainerOptionTarget(nullptr);
        ResetFFmpegEncoderNames();
    }
    static WindowVideoSettings &VideoWindow() { return WindowVideoSettingsInstance(); }
    static WindowAudioSettings &AudioWindow() { return WindowAudioSettingsInstance(); }

    bool ClickAt(const QString &text, const QString &kind, QPoint at, int row = 3)
    {
        return SettingsListCellClick(row, SettingsRowRef{text, kind, {}}, at, QPoint());
    }
    bool Edit(const QString &text, const QString &kind, int row = 3)
    {
        const QChar k = SettingsRowKind(kind);
        return ClickAt(text, kind, k == 'V' || k == 'A' ? EditOfStreamRow : EditOfPlainRow, row);
    }
    static EditorStandIn &Window(EditorKind kind) { return dynamic_cast<EditorStandIn &>(EditorWindowOf(kind)); }
    // The stream editors are real windows.
    static EditorWindow &Window(EditorKind kind, bool /*real*/) { return EditorWindowOf(kind); }
    // The general settings window is the real one.
    static EditorWindow &Settings() { return EditorWindowOf(EditorKind::Settings); }

    DialogRecorder dialogs;
    ActionLog log; // after the recorder: it answers the menus
    std::shared_ptr<batchObject> item;
};

TEST_F(SettingsListClicks_, TheRemoveCrossZoneAndRemovalByKind)
{
    for (int i = 0; i < 2; ++i)
        item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    item->EncodeAudioStreamsObjects[2]->codec = QStringLiteral("Third");
    // Outside the cross: x 232, y 4 and y 20; rows 0 and 1 never.
    EXPECT_TRUE(ClickAt(" Audio 2 (AAC)", "A1", QPoint(232, 10)));
    EXPECT_TRUE(ClickAt(" Audio 2 (AAC)", "A1", QPoint(240, 4)));
    EXPECT_TRUE(ClickAt(" Audio 2 (AAC)", "A1", QPoint(240, 20)));
    EXPECT_TRUE(ClickAt(" Advanced Options", "D", Cross, 1));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 3);
    EXPECT_TRUE(ClickAt(" Audio 2 (AAC)", "A1", QPoint(233, 5)));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 2);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[1]->codec, QStringLiteral("Third"));
    EXPECT_TRUE(log.log.contains(QStringLiteral("RefreshSettings")));
    EXPECT_EQ(BuildSettingsRows(*item).last().kind, QStringLiteral("A1"));

    // Trimming off and its texts cleared.
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:10");
    item->EncodeTrimmingStop = QStringLiteral("00:00:20");
    item->EncodeTrimmingLength = QStringLiteral("00:00:10");
    EXPECT_TRUE(ClickAt(" Trimming", "T", QPoint(233, 19), 2));
    EXPECT_FALSE(item->EncodeTrimming);
    EXPECT_TRUE(item->EncodeTrimmingStart.isEmpty() && item->EncodeTrimmingStop.isEmpty()
                && item->EncodeTrimmingLength.isEmpty());

    // Chapters go; the user's trim range stays.
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:10");
    EXPECT_TRUE(ClickAt(" Chapters", "C0", Cross, 2));
    EXPECT_TRUE(item->EncodeChaptersObjects.isEmpty());
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:00:10"));

    // Each array kind; an index the item no longer has changes nothing.
    AddFilter(*item, "Deblock");
    item->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    EXPECT_TRUE(ClickAt(" Deblock", "F5", Cross));
    EXPECT_EQ(item->EncodeFilterObjects.size(), 1);
    for (const char *kind : {"F0", "S0", "M0", "V0"})
        EXPECT_TRUE(ClickAt(" x", kind, Cross));
    EXPECT_TRUE(item->EncodeFilterObjects.isEmpty() && item->EncodeSubtitleObjects.isEmpty()
                && item->EncodeMetadataObjects.isEmpty() && item->EncodeVideoStreamsObjects.isEmpty());

    // A converting item keeps everything, and its editors stay as they are.
    Settings().ShowWindow();
    item->IsConverting = true;
    EXPECT_FALSE(ClickAt(" Audio 1 (AAC)", "A0", Cross));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 2);
    EXPECT_TRUE(Settings().IsVisible());
    // Removal hides the editors that might show the setting.
    item->IsConverting = false;
    EXPECT_TRUE(ClickAt(" Audio 1 (AAC)", "A0", Cross));
    EXPECT_FALSE(Settings().IsVisible());
    CurrentBatchIndex = -1;
    EXPECT_FALSE(ClickAt(" Audio 1 (AAC)", "A0", Cross));
}

TEST_F(SettingsListClicks_, EditRowsOpenTheirEditors)
{
    SettingsWindowShows shows;
    item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("700");
    EXPECT_TRUE(Edit(" General Options", "G", 0));
    EditorWindow &settings = Settings();
    WindowSettings &window = WindowSettingsInstance();
    EXPECT_TRUE(settings.IsVisible());
    EXPECT_EQ(window.VideoFileSize->text(), QStringLiteral("700")) << "filled from the item";
    EXPECT_EQ(settings.WindowSize(), QSize(520, 670));
    EXPECT_EQ(settings.Title(), QStringLiteral("General Options"));
    EXPECT_EQ(settings.Page(), 1);

    // Already open: switched and resized in place, not shown again.
    // Index 2 names no subtitle of the item yet: ignored.
    EXPECT_TRUE(Edit(" Subtitle 3 (Hard)", "S2"));
    EXPECT_EQ(settings.Page(), 1);
    for (const char *type : {"Soft", "Soft", "Hard"}) {
        auto s = std::make_shared<SubtitleObject>();
        s->Type = QString::fromLatin1(type);
        item->EncodeSubtitleObjects.append(s);
    }
    EXPECT_TRUE(Edit(" Subtitle 3 (Hard)", "S2"));
    EXPECT_EQ(CurrentSubtitleIndex, 2);
    EXPECT_EQ(settings.WindowSize(), QSize(520, 530));
    EXPECT_EQ(settings.Page(), 4);
    EXPECT_EQ(settings.Title(), QStringLiteral(" Subtitle 3 (Hard)"));
    EXPECT_EQ(window.HardSubtitleIndex(), 2);
    EXPECT_EQ(shows.Count(), 1);
    EXPECT_TRUE(Edit(" Subtitle 2 (Soft)", "S1"));
    EXPECT_EQ(settings.WindowSize(), QSize(520, 470));
    EXPECT_EQ(settings.Page(), 3);
    EXPECT_EQ(window.SoftSubtitleIndex(), 1);
    EXPECT_EQ(CurrentSubtitleIndex, 1);

    EXPECT_FALSE(Edit(" Advanced Options", "D", 1));
    EXPECT_TRUE(Window(EditorKind::AdvancedSettings).IsVisible());

    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    EXPECT_TRUE(Edit(" Metadata", "M0"));
    EditorStandIn &filters = Window(EditorKind::Filters);
    EXPECT_EQ(filters.WindowSize(), QSize(480, 570));
    EXPECT_EQ(filters.Page(), 31);
    EXPECT_EQ(filters.Title(), QStringLiteral("Metadata"));

    // The video window shows the item's record, with the bitrate of its
    // preset row worked out (H.264 at 1920x1080 and 25 fps).
    VideoObject &v = *item->EncodeVideoStreamsObjects.first();
    v.CRF = 31;
    v.bitratePreset = 4;
    v.bitrateManual = QStringLiteral("1");
    EXPECT_TRUE(Edit(" Video (H264)", "V0"));
    EXPECT_TRUE(Window(EditorKind::VideoSettings, true).IsVisible());
    EXPECT_EQ(VideoWindow().Convert_VideoCodec->currentText(), QStringLiteral("H264"));
    EXPECT_EQ(VideoWindow().VideoCRF->value(), 31);
    EXPECT_EQ(v.bitrateManual, QStringLiteral("8087.04"));
    auto second = std::make_shared<AudioObject>();
    second->codec = QStringLiteral("MP3");
    second->MetadataName = QStringLiteral("Commentary");
    item->EncodeAudioStreamsObjects.append(second);
    EXPECT_TRUE(Edit(" Audio 2 (AAC)", "A1"));
    EXPECT_EQ(CurrentAudioIndex, 1);
    EXPECT_TRUE(Window(EditorKind::AudioSettings, true).IsVisible());
    EXPECT_EQ(AudioWindow().Convert_AudioCodec->currentText(), QStringLiteral("MP3"));
    EXPECT_EQ(AudioWindow().Convert_AudioMetaDataName->text(), QStringLiteral("Commentary"));
    // After the set-up's container: the advanced window and the filters
    // window (its metadata page; no filter is current) loaded for the item.
    EXPECT_EQ(log.log, (QStringList{"RefreshSettings", "Container MP4 loading", "LoadAdvanced 0", "LoadFilter 0 -1"}));

    // Filter rows whose names hold "Video" or "Audio" open no stream editor.
    Window(EditorKind::VideoSettings, true).CloseWindow();
    AddFilter(*item, "Video Stabilization");
    EXPECT_TRUE(Edit(" Video Stabilization", "F0"));
    EXPECT_FALSE(Window(EditorKind::VideoSettings, true).IsVisible());

    // Nothing opens while the item converts.
    item->IsConverting = true;
    log.log.clear();
    EXPECT_FALSE(Edit(" General Options", "G", 0));
    EXPECT_TRUE(log.log.isEmpty());
}

TEST_F(SettingsListClicks_, TheGeneralWindowShowsTheCurrentItemWheneverItShows)
{
    auto other = MakeItem(QStringLiteral("b.mkv"));
    item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("700");
    other->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("1400");
    BatchItems = {item, other};
    WindowSettings &window = WindowSettingsInstance();
    EXPECT_TRUE(Edit(" General Options", "G", 0));
    EXPECT_EQ(window.VideoFileSize->text(), QStringLiteral("700"));

    // Another item current: shown again, or its page chosen again, it shows that item.
    CurrentBatchIndex = 1;
    Settings().ShowWindow();
    EXPECT_EQ(window.VideoFileSize->text(), QStringLiteral("1400"));
    CurrentBatchIndex = 0;
    Settings().SetPage(WindowSettings::GeneralPanel);
    EXPECT_EQ(window.VideoFileSize->text(), QStringLiteral("700"));

    // No current item: the page is emptied and takes no edit.
    Settings().CloseWindow();
    CurrentBatchIndex = -1;
    Settings().ShowWindow();
    EXPECT_TRUE(Settings().IsVisible());
    EXPECT_TRUE(window.VideoFileSize->text().isEmpty());
    EXPECT_FALSE(window.VideoFileSize->isEnabled());
    window.VideoFileSize->setText(QStringLiteral("5"));
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize, QStringLiteral("700"));
    EXPECT_EQ(other->EncodeGeneralObject.first()->EncodeOption_TargetFileSize, QStringLiteral("1400"));
    OpenSettingsEditor(WindowSettings::SoftSubtitlePanel, QStringLiteral(" Subtitle 1 (Soft)"));
    EXPECT_EQ(window.SoftSubtitleIndex(), -1);
    EXPECT_FALSE(window.Convert_SubtitleStreams->isEnabled());

    // An item current again: the page is filled and enabled.
    CurrentBatchIndex = 1;
    EXPECT_TRUE(Edit(" General Options", "G", 0));
    EXPECT_TRUE(window.VideoFileSize->isEnabled());
    EXPECT_EQ(window.VideoFileSize->text(), QStringLiteral("1400"));
}

TEST_F(SettingsListClicks_, TrimmingOpensOnTheItemsRange)
{
    item->VideoStreams.clear();
    EXPECT_FALSE(Edit(" Trimming", "T"));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Error initialising trimming.")));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Trimming requires a video stream.")));
    EXPECT_FALSE(item->EncodeTrimming);
    EXPECT_FALSE(Window(EditorKind::Trimming, true).IsVisible());

    // The real window, set up by the opener on the item's range.
    const TimeSlide &bar = *ToolWindow<WindowTrimming>().TimeSlide1;
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
    item->EncodeTrimmingStart = QStringLiteral("00:01:30");
    item->EncodeTrimmingStop = QStringLiteral("00:02:00");
    struct Fps {
        const char *text;
        int maxFPS;
    } rates[] = {{"25", 24}, {"29.97", 29}, {"23.976", 23}, {"", 99}}; // an unknown rate keeps the default
    for (const Fps &r : rates) {
        item->VideoFPS = QString::fromLatin1(r.text);
        EXPECT_TRUE(Edit(" Trimming", "T"));
        EXPECT_EQ(bar.TextFieldStartTime()->maxFPS(), r.maxFPS) << r.text;
        EXPECT_EQ(bar.TextFieldStopTime()->maxFPS(), r.maxFPS) << r.text;
        // The strip of slider pictures is asked for while the item has none.
        EXPECT_EQ(log.StripsAskedFor(), QStringList{QStringLiteral("Slider 0")}) << r.text;
    }
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_EQ(bar.Range().Duration(), 130);
    EXPECT_EQ(bar.Range().Start(), 90);
    EXPECT_EQ(bar.Range().Stop(), 120);
    // Stored times are split at their colons, whatever the hours' digits.
    item->PlayTime = QStringLiteral("102:00:00.00");
    item->EncodeTrimmingStop = QStringLiteral("101:02:03");
    EXPECT_TRUE(Edit(" Trimming", "T"));
    EXPECT_EQ(bar.Range().Stop(), 101 * 3600 + 2 * 60 + 3);
    EXPECT_EQ(log.StripsAskedFor(), QStringList{QStringLiteral("Slider 0")});
    item->PlayTime = QStringLiteral("00:02:10.00");
    item->EncodeTrimmingStop = QStringLiteral("00:02:00");
    EXPECT_TRUE(Window(EditorKind::Trimming, true).IsVisible());
    // The strip of slider pictures is built once.
    item->sliderImages = QImage(10, 10, QImage::Format_RGB32);
    EXPECT_TRUE(Edit(" Trimming", "T"));
    EXPECT_TRUE(log.StripsAskedFor().isEmpty());
    Window(EditorKind::Trimming, true).CloseWindow();
}

TEST_F(SettingsListClicks_, FilterRowsOpenTheirPages)
{
    const char *names[] = {"A", "B", "C", "Deblock", "ImageFX", "Cropping", "Overlay", "MPDecimate",
                           "Detelecine", "Zscale", "Dynamic Normalizer", "Unknown Thing", "Decimate", "Audio Tempo"};
    for (const char *name : names)
        AddFilter(*item, QString::fromLatin1(name));
    auto filterRow = [](int i, const char *name) {
        return std::make_pair(QLatin1Char(' ') + QString::fromLatin1(name), QStringLiteral("F%1").arg(i));
    };
    EditorStandIn &video = Window(EditorKind::Filters);
    EditorStandIn &audio = Window(EditorKind::AudioFilters);

    auto [text, kind] = filterRow(3, "Deblock");
    EXPECT_TRUE(Edit(text, kind));
    EXPECT_EQ(CurrentFilterIndex, 3);
    EXPECT_TRUE(log.log.contains(QStringLiteral("LoadFilter 0 3")));
    EXPECT_EQ(video.WindowSize(), QSize(480, 250));
    EXPECT_EQ(video.Page(), 66);
    EXPECT_EQ(video.Title(), QStringLiteral("Deblock"));
    EXPECT_TRUE(video.IsVisible());

    struct Case {
        int index;
        const char *name;
        int height, page;
    } pages[] = {{7, "MPDecimate", 190, 83}, {8, "Detelecine", 130, 57}, {9, "Zscale", 480, 86}, {12, "Decimate", 160, 87}};
    for (const Case &c : pages) {
        auto [t, k] = filterRow(c.index, c.name);
        EXPECT_TRUE(Edit(t, k));
        EXPECT_EQ(video.WindowSize(), QSize(480, c.height)) << c.name;
        EXPECT_EQ(video.Page(), c.page) << c.name;
    }
    EXPECT_EQ(video.ShowCount(), 1);

    // "Normalize" sets the video window, "Dynamic Normalizer" decides: audio.
    video.CloseWindow();
    auto [dt, dk] = filterRow(10, "Dynamic Normalizer");
    EXPECT_TRUE(Edit(dt, dk));
    EXPECT_TRUE(audio.IsVisible());
    EXPECT_EQ(audio.WindowSize(), QSize(480, 300));
    EXPECT_EQ(audio.Page(), 15);
    EXPECT_FALSE(video.IsVisible());
    EXPECT_EQ(video.WindowSize(), QSize(480, 120));
    EXPECT_EQ(video.Page(), 69);
    EXPECT_EQ(video.Title(), QStringLiteral("Dynamic Normalizer"));

    // Windows of their own, neither filter window touched.
    const QSize before = video.WindowSize();
    for (auto [i, name, kindOfWindow] : {std::tuple{4, "ImageFX", EditorKind::ColorAdjustments},
                                         std::tuple{5, "Cropping", EditorKind::Cropping},
                                         std::tuple{6, "Overlay", EditorKind::Overlay}}) {
        auto [t, k] = filterRow(i, name);
        EXPECT_TRUE(Edit(t.toLower(), k));
        EXPECT_TRUE(Window(kindOfWindow, true).IsVisible()) << name;
    }
    EXPECT_EQ(video.WindowSize(), before);
    EXPECT_FALSE(video.IsVisible());
    // Each set up for its record: its frame asked for.
    EXPECT_TRUE(ToolWindow<WindowColorAdjustments>().BaseFrames().IsBusy());
    EXPECT_TRUE(ToolWindow<WindowCropping>().Frames().IsBusy());
    EXPECT_TRUE(ToolWindow<WindowOverlay>().Backgrounds().IsBusy());
    for (const EditorKind kind : {EditorKind::ColorAdjustments, EditorKind::Cropping, EditorKind::Overlay})
        Window(kind, true).CloseWindow();

    // A type no entry names: the video window as it was.
    auto [ut, uk] = filterRow(11, "Unknown Thing");
    EXPECT_TRUE(Edit(ut, uk));
    EXPECT_TRUE(video.IsVisible());
    EXPECT_EQ(video.WindowSize(), before);

    // An index the item does not have: ignored.
    log.log.clear();
    EXPECT_TRUE(Edit(" Deblock", "F40"));
    EXPECT_TRUE(log.log.isEmpty());
}

TEST_F(SettingsListClicks_, AdvancedButtonAndCodecMenuOfStreamRows)
{
    struct Case {
        const char *codec;
        int page;
    } video[] = {{"h264", 7}, {"DNxHD", 11}, {"CINEFORM HD", 11}, {"H266", 23}, {"VP9", 9}, {"WEBP", 22}, {"MJPEG", -1}};
    AdvancedRail &rail = ToolWindow<WindowAdvancedSettings>().Rail();
    for (const Case &c : video) {
        log.log.clear();
        dialogs.Clear();
        rail.SetCurrent(0);
        item->EncodeVideoStreamsObjects.first()->codec = QString::fromLatin1(c.codec);
        EXPECT_TRUE(ClickAt(" Video (x)", "V0", AdvancedOfStreamRow));
        if (c.page < 0)
            EXPECT_TRUE(dialogs.Saw(QStringLiteral("There are no specific advanced options for video codec MJPEG")));
        else
            EXPECT_TRUE(log.log.contains(QStringLiteral("AdvancedPage %1").arg(c.page))) << c.codec;
        EXPECT_EQ(rail.Current(), 1) << c.codec;
        EXPECT_TRUE(Window(EditorKind::AdvancedSettings).IsVisible());
    }

    // The clicked audio row's own stream decides.
    auto pcm = std::make_shared<AudioObject>();
    pcm->codec = QStringLiteral("PCM_S16LE");
    item->EncodeAudioStreamsObjects.append(pcm);
    dialogs.Clear();
    log.log.clear();
    EXPECT_TRUE(ClickAt(" Audio 2 (PCM_S16LE)", "A1", AdvancedOfStreamRow));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("There are no specific advanced options for audio codec PCM_S16LE")));
    EXPECT_EQ(CurrentAudioIndex, 1);
    rail.SetCurrent(0);
    EXPECT_TRUE(ClickAt(" Audio 1 (AAC)", "A0", AdvancedOfStreamRow));
    EXPECT_TRUE(log.log.contains(QStringLiteral("AdvancedPage 16")));
    EXPECT_EQ(rail.Current(), 2);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);

    // Codec menus: the audio row's index is kept even when dismissed.
    log.log.clear();
    log.menuChoice = QString();
    // The menu is the audio window's codec list, loaded for the clicked stream.
    EXPECT_TRUE(ClickAt(" Audio 2 (PCM_S16LE)", "A1", CodecOfStreamRow));
    EXPECT_EQ(CurrentAudioIndex, 1);
    EXPECT_EQ(log.menus.last(), ComboRows(*AudioWindow().Convert_AudioCodec));
    EXPECT_TRUE(log.menus.last().contains(QStringLiteral("MP3")));
    EXPECT_EQ(AudioWindow().Convert_AudioCodec->currentText(), QStringLiteral("PCM_S16LE"));
    EXPECT_EQ(pcm->codec, QStringLiteral("PCM_S16LE"));
    log.menuChoice = QStringLiteral("MP3");
    EXPECT_TRUE(ClickAt(" Audio 2 (PCM_S16LE)", "A1", CodecOfStreamRow));
    EXPECT_EQ(pcm->codec, QStringLiteral("MP3"));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, QStringLiteral("AAC"));
    // The video codec is chosen with the first audio stream current.
    log.menuChoice = QStringLiteral("H265");
    EXPECT_TRUE(ClickAt(" Video (H264)", "V0", CodecOfStreamRow));
    EXPECT_EQ(log.menus.last(), ComboRows(*VideoWindow().Convert_VideoCodec));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->codec, QStringLiteral("H265"));
    EXPECT_EQ(CurrentAudioIndex, 0);
    EXPECT_EQ(pcm->codec, QStringLiteral("MP3"));
    // The codec menu and the advanced options stay open to a converting item.
    item->IsConverting = true;
    EXPECT_TRUE(ClickAt(" Video (H264)", "V0", CodecOfStreamRow));
    EXPECT_EQ(log.menus.size(), 4);
    // A click on no control is handled and does nothing.
    log.log.clear();
    EXPECT_TRUE(ClickAt(" General Options", "G", QPoint(100, 40), 0));
    EXPECT_TRUE(log.log.isEmpty());
}

TEST_F(SettingsListClicks_, ChaptersAreExtractedOnceAndShown)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString copy = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/Holiday trip.mkv");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mkv(), copy));
    item->sourcePath = copy;
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    EXPECT_TRUE(Edit(" Chapters", "C0"));
    EXPECT_EQ(WindowSettingsInstance().Chapters().Rows().size(), 3);
    EditorWindow &settings = Settings();
    EXPECT_TRUE(settings.IsVisible());
    EXPECT_EQ(settings.WindowSize(), QSize(520, 455));
    EXPECT_EQ(settings.Page(), 2);
    EXPECT_EQ(settings.Title(), QStringLiteral("Chapters"));
    EXPECT_TRUE(QFile::exists(ChapterMetadataFilePath(*item)));
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);

    // Removing the chapters row deletes the file.
    EXPECT_TRUE(ClickAt(" Chapters", "C0", Cross));
    EXPECT_FALSE(QFile::exists(ChapterMetadataFilePath(*item)));

    // Without ffmpeg the chapter row offers to set it up instead.
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    FFmpegExecutable.clear();
    dialogs.Clear();
    EXPECT_TRUE(Edit(" Chapters", "C0"));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("FFmpeg was found on this computer."))
                || dialogs.Saw(QStringLiteral("FFmpeg is not installed.")));
    EXPECT_EQ(dialogs.Count(), 1);
}

TEST_F(SettingsListClicks_, TheListDispatchesRealClicks)
{
    SettingsListbox list;
    list.resize(253, 366);
    FillSettingsListbox(list, BuildSettingsRows(*item));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_EQ(list.CellText(3, 2), QStringLiteral("A0"));
    ASSERT_EQ(list.CellText(3, 3), QStringLiteral("AAC"));
    const QRect general = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, general.topLeft() + EditOfPlainRow);
    EXPECT_TRUE(Settings().IsVisible());
    EXPECT_TRUE(list.selectedItems().isEmpty()) << "a handled click leaves the selection alone";
    const QRect audio = list.visualRect(list.model()->index(3, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, audio.topLeft() + EditOfStreamRow);
    EXPECT_TRUE(Window(EditorKind::AudioSettings, true).IsVisible());
    EXPECT_EQ(CurrentAudioIndex, 0);
    EXPECT_EQ(AudioWindow().Convert_AudioCodec->currentText(), QStringLiteral("AAC"));
}

} // namespace
