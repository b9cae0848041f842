// The add-setting buttons of the settings pane, clicked in the running
// program: the records each adds, the refusals with their messages, the
// editors they bring up, and the LoadingControls flag given back.
#include "AppSession.h"
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "model/FieldCodec.h"
#include "settings_files/PresetFile.h"
#include "model/BatchQueries.h"
#include "settings_files/Preferences.h"
#include "tools/crop/WindowCropping.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/registry/EditorAccessors.h"
#include "tools/colour/WindowColorAdjustments.h"
#include "EditorStandIn.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {
std::string S(const QString &text)
{
    return text.toStdString();
}
} // namespace

namespace {

class SettingsButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Start());
        w = app.Window();
        ASSERT_NE(w, nullptr);
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
    }
    void TearDown() override
    {
        ResetEditorWindows();
        BatchItems.clear();
        CurrentBatchIndex = -1;
        Prefs().PrefOpenOptionWindow = true;
    }

    // A movie item, selected in the batch list.
    std::shared_ptr<batchObject> Select(const QString &source = QStringLiteral("/media/clip.mp4"))
    {
        auto item = NewItem();
        item->sourcePath = source;
        item->EncodeContainer = QStringLiteral("MP4");
        item->PlayTime = QStringLiteral("0:01:05.00");
        // A movie's picture, as its probe reports it.
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps\r\n");
        BatchItems.append(item);
        RefreshBatchList();
        w->BatchListBox->SelectRow(int(BatchItems.size()) - 1);
        UpdateSettingsListbox();
        return item;
    }
    void Click(EventCanvas *button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    RecordedDialog LastMessage() { return app.Dialogs().Last(); }
    QString LastFilterKind()
    {
        SettingsListbox *list = w->SettingsListbox;
        for (int row = list->RowCount() - 1; row >= 0; --row)
            if (list->CellText(row, 2).startsWith(u'F'))
                return list->CellText(row, 2);
        return QString();
    }

    AppSession app;
    MainWindow *w = nullptr;
    // The offers to set up ffmpeg so far.
    int Prompts()
    {
        int n = 0;
        for (const RecordedDialog &d : app.Dialogs().Calls())
            n += d.texts.value(0) == QLatin1String("FFmpeg was found on this computer.")
                 || d.texts.value(0) == QLatin1String("FFmpeg is not installed.");
        return n;
    }
    // The window not built yet of the kind, with what it was given.
    static EditorStandIn &StandIn(EditorKind kind) { return dynamic_cast<EditorStandIn &>(EditorWindowOf(kind)); }
};

TEST_F(SettingsButtons, WithoutFFmpegEveryButtonButTheFilterEditorsOnlyPrompts)
{
    FFmpegExecutable.clear();
    for (EventCanvas *button : {w->AddButtonSettings1, w->AddButtonSettings2, w->AddButtonSettings3,
                                w->AddButtonSettings4, w->AddButtonSettings5, w->AddButtonSettings7,
                                w->AddButtonSettings12})
        Click(button);
    EXPECT_EQ(Prompts(), 7);
    auto item = Select();
    AddVideo(*item, "H264");
    Click(w->AddButtonSettings2);
    Click(w->AddButtonSettings8); // the filter editors make no FFmpeg test
    EXPECT_EQ(Prompts(), 8);
    EXPECT_TRUE(item->EncodeAudioStreamsObjects.isEmpty());
    EXPECT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_FALSE(w->AddVideoPressed); // refused clicks still draw the button unpressed
}

// What is not built yet says so in words: a stand-in editor names the
// editor its opener asked for.
TEST_F(SettingsButtons, WhatIsNotBuiltYetSaysSoInWords)
{
    // Every editor is built now; a kind without a window would get this stand-in.
    EditorStandIn standIn(EditorKind::Cropping, EditorStandIn::Form::Window, QStringLiteral("Cropping"));
    standIn.SetTitle(QStringLiteral("Cropping"));
    standIn.SetPage(1);
    EXPECT_TRUE(standIn.Text().contains(QStringLiteral("\u201cCropping\u201d editor is not built yet")))
        << standIn.Text().toStdString();
    EXPECT_FALSE(standIn.Text().contains(QStringLiteral("page")));
}

TEST_F(SettingsButtons, VideoStreamAddedOnceByRecordsAndLoadingControlsGivenBack)
{
    auto item = Select();
    // A filter whose name holds "Video" is no video stream.
    AddFilter(*item, "Video Stabilization", "Video");
    UpdateSettingsListbox();
    for (const bool loading : {true, false}) {
        item->EncodeVideoStreamsObjects.clear();
        LoadingControls = loading;
        Click(w->AddButtonSettings1);
        EXPECT_EQ(LoadingControls, loading);
        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
        EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H264");
        EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->bitrate, 0);
        // It starts from the container's table, as the video window shows it.
        const VideoObject &v = *item->EncodeVideoStreamsObjects[0];
        EXPECT_EQ(S(v.resolution), "Original");
        EXPECT_EQ(S(v.fps), "Original");
        EXPECT_EQ(S(v.PixelFormat), "YUV420p");
        EXPECT_GT(v.CRF, 0);
        EXPECT_FALSE(v.bitrateManual.isEmpty());
        EXPECT_EQ(w->SettingsListbox->CellText(2, 1), " Video (H264)");
    }
    Click(w->AddButtonSettings1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(LastMessage().texts.value(0), "Video is already added.");

    item->IsConverting = true;
    item->EncodeVideoStreamsObjects.clear();
    const int dialogs = app.Dialogs().Count();
    Click(w->AddButtonSettings1);
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.isEmpty());
    EXPECT_EQ(app.Dialogs().Count(), dialogs);
    item->IsConverting = false;
}

TEST_F(SettingsButtons, AudioStreamCopiesTheLastOneWithoutItsFileAndOpensItsEditor)
{
    auto item = Select();
    AddVideo(*item, "H264");
    AddAudio(*item, "AAC");
    AddAudio(*item, "AC3");
    auto &last = *item->EncodeAudioStreamsObjects[1];
    last.bitrate = "384";
    last.streamID = 1;
    last.ExternalFile = "/media/commentary.ac3";
    last.AudioExternalFileDisplay = "commentary.ac3";
    Click(w->AddButtonSettings2);
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 3);
    const AudioObject &added = *item->EncodeAudioStreamsObjects[2];
    EXPECT_NE(&added, &last);
    EXPECT_EQ(added.codec, "AC3");
    EXPECT_EQ(added.bitrate, "384");
    EXPECT_EQ(added.streamID, 1);
    EXPECT_TRUE(added.ExternalFile.isEmpty());
    EXPECT_TRUE(added.AudioExternalFileDisplay.isEmpty());
    EXPECT_EQ(last.ExternalFile, "/media/commentary.ac3");
    EXPECT_EQ(CurrentAudioIndex, 2); // the real audio window is filled from this stream
    EXPECT_TRUE(EditorWindowOf(EditorKind::AudioSettings).IsVisible());
    EXPECT_EQ(w->SettingsListbox->CellText(w->SettingsListbox->RowCount() - 1, 2), "A2");

    // A first stream of an item without video takes the starting row of its
    // container's audio lists; with the preference off no editor opens.
    EditorWindowOf(EditorKind::AudioSettings).CloseWindow();
    Prefs().PrefOpenOptionWindow = false;
    auto bare = Select("/media/other.mp4");
    LoadingControls = true;
    Click(w->AddButtonSettings2);
    EXPECT_TRUE(LoadingControls);
    ASSERT_EQ(bare->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(bare->EncodeAudioStreamsObjects[0]->codec, "AAC");
    // Its rate, bitrate and channels are the lists' starting rows too.
    for (const QString *value : {&bare->EncodeAudioStreamsObjects[0]->sampelrate,
                                 &bare->EncodeAudioStreamsObjects[0]->bitrate,
                                 &bare->EncodeAudioStreamsObjects[0]->channels})
        EXPECT_FALSE(value->isEmpty());
    EXPECT_FALSE(EditorWindowOf(EditorKind::AudioSettings).IsVisible());
}

TEST_F(SettingsButtons, MetadataChaptersAndTrimmingOnceEachWithTheirMessages)
{
    auto item = Select();
    AddVideo(*item, "H264");
    Click(w->AddButtonSettings5);
    Click(w->AddButtonSettings5);
    EXPECT_EQ(item->EncodeMetadataObjects.size(), 1);
    EXPECT_EQ(LastMessage().texts.value(0), "Metadata is already added.");

    const struct {
        const char *container;
        int records;
        const char *message;
    } chapters[] = {
        {"MPEG TS", 0, "Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)"},
        {"WEBM", 0, "Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)"},
        {"MKV", 1, nullptr},
        {"MKV", 1, "Chapters is already added."},
        {"AVI", 1, "Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)"},
    };
    for (const auto &row : chapters) {
        SCOPED_TRACE(row.container);
        app.Dialogs().Clear();
        item->EncodeContainer = row.container;
        Click(w->AddButtonSettings7);
        EXPECT_EQ(item->EncodeChaptersObjects.size(), row.records);
        EXPECT_EQ(app.Dialogs().Count(), row.message ? 1 : 0);
        if (row.message)
            EXPECT_EQ(LastMessage().texts.value(0), row.message);
    }

    // A source without a picture: refused at the button, with the reason.
    item->VideoStreams.clear();
    app.Dialogs().Clear();
    Click(w->AddButtonSettings12);
    EXPECT_FALSE(item->EncodeTrimming);
    EXPECT_EQ(LastMessage().texts.value(0), "Trimming cannot be added to this item.");
    EXPECT_EQ(LastMessage().texts.value(1), "Trimming requires a video stream.");

    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps\r\n");
    item->EncodeTrimmingStartFrame = "5";
    Click(w->AddButtonSettings12);
    // A new trimming spans the whole duration (65 s), from frame 0; the
    // window stays hidden until the settings list opens it.
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:00");
    EXPECT_EQ(item->EncodeTrimmingStop, "00:01:05");
    EXPECT_EQ(item->EncodeTrimmingLength, "00:01:05");
    EXPECT_EQ(item->EncodeTrimmingStartFrame, "00");
    EXPECT_EQ(EditorWindowOf(EditorKind::Trimming).LoadedItem(), item);
    EXPECT_FALSE(EditorWindowOf(EditorKind::Trimming).IsVisible());
    // A chosen range survives a second click.
    item->EncodeTrimmingStart = "00:00:10";
    item->EncodeTrimmingStop = "00:00:20";
    Click(w->AddButtonSettings12);
    EXPECT_EQ(LastMessage().texts.value(0), "Trimming is already added.");
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:10");
    EXPECT_EQ(item->EncodeTrimmingStop, "00:00:20");
}

TEST_F(SettingsButtons, FilterEditorButtonsRefuseInTheirOrderAndOpenOnTheirOwnRecord)
{
    const struct {
        const char *source;
        const char *videoCodec; // nullptr: no video stream
        bool converting;
        const char *message;
        const char *explanation;
    } refusals[] = {
        {"/media/song.mp3", "H264", true, "The selected batch file is not a movie file.",
         "Cropping is only possible with movie files."},
        {"/media/picture.png", "H264", false, "The selected batch file is not a movie file.",
         "Cropping is only possible with movie files."},
        {"/media/clip.mp4", nullptr, false, "There is no Video stream.",
         "Video filters can only be applied to Video streams."},
        {"/media/clip.mp4", "PassThru", false, "Video Passthru is enabled.",
         "Video filters do not work when video passthru is enabled."},
    };
    for (const auto &row : refusals) {
        SCOPED_TRACE(row.source);
        auto item = Select(row.source);
        if (row.videoCodec)
            AddVideo(*item, row.videoCodec);
        item->IsConverting = row.converting;
        app.Dialogs().Clear();
        Click(w->AddButtonSettings8);
        item->IsConverting = false;
        EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
        ASSERT_EQ(app.Dialogs().Count(), 1);
        EXPECT_EQ(LastMessage().texts.value(0), row.message);
        EXPECT_EQ(LastMessage().texts.value(1), row.explanation);
    }
    auto audio = Select("/media/song.mp3");
    Click(w->AddButtonSettings10);
    EXPECT_EQ(LastMessage().texts.value(1), "Image FX is only possible with movie files.");
    // A movie container holding no picture: refused, not accepted and then
    // left out of the line.
    auto soundOnly = Select("/media/interview.mp4");
    AddVideo(*soundOnly, "H264");
    soundOnly->VideoStreams.clear();
    app.Dialogs().Clear();
    Click(w->AddButtonSettings13);
    EXPECT_TRUE(soundOnly->EncodeFilterObjects.isEmpty());
    EXPECT_EQ(LastMessage().texts.value(0), "There is no Video stream.");
    EXPECT_EQ(LastMessage().texts.value(1), "Overlays can only be applied to Video streams.");
    auto passthru = Select();
    AddVideo(*passthru, "PassThru");
    Click(w->AddButtonSettings13);
    EXPECT_EQ(LastMessage().texts.value(1), "Overlays do not work when video passthru is enabled.");

    // Cropping on an item with two filters: the record at index 2, listed
    // last, edited by the crop window.
    auto item = Select();
    AddVideo(*item, "H264");
    AddFilter(*item, "Deshake", "Video");
    AddFilter(*item, "ImageFX", "Video");
    UpdateSettingsListbox();
    Click(w->AddButtonSettings8);
    ASSERT_EQ(item->EncodeFilterObjects.size(), 3);
    const FilterObject &crop = *item->EncodeFilterObjects[2];
    EXPECT_EQ(crop.filterType, "Cropping");
    EXPECT_EQ(crop.filterKind, "Video");
    EXPECT_EQ(crop.CropModeThreshold, 36);
    EXPECT_EQ(crop.CropModeReset, 0);
    EXPECT_EQ(LastFilterKind(), "F2");
    EXPECT_EQ(CurrentFilterIndex, 2);
    ASSERT_TRUE(ExistingWindowCropping());
    EXPECT_EQ(ExistingWindowCropping()->LoadedSub(), 2);
    EXPECT_EQ(ExistingWindowCropping()->EditedFilter(), item->EncodeFilterObjects[2]);
    EXPECT_EQ(EditorWindowOf(EditorKind::Cropping).LoadedItem(), item);
    EXPECT_TRUE(EditorWindowOf(EditorKind::Cropping).IsVisible());

    // Image FX already present: no second record; the editor is filled from
    // and edits the existing record, whatever the index was before.
    EditorWindowOf(EditorKind::Cropping).CloseWindow();
    CurrentFilterIndex = 7;
    Click(w->AddButtonSettings10);
    EXPECT_EQ(item->EncodeFilterObjects.size(), 3);
    EXPECT_EQ(CurrentFilterIndex, 1);
    ASSERT_TRUE(ExistingWindowColorAdjustments());
    EXPECT_EQ(ExistingWindowColorAdjustments()->LoadedSub(), 1);
    EXPECT_EQ(EditorWindowOf(EditorKind::ColorAdjustments).LoadedItem(), item);
    EXPECT_TRUE(EditorWindowOf(EditorKind::ColorAdjustments).IsVisible());
    Click(w->AddButtonSettings8);
    EXPECT_EQ(item->EncodeFilterObjects.size(), 3);
    EXPECT_EQ(CurrentFilterIndex, 2);

    // Every overlay click adds one; with the preference off no editor opens
    // and the current filter stays.
    // The picture is chosen at the button then: a cancelled choice adds
    // nothing and says why.
    Prefs().PrefOpenOptionWindow = false;
    app.Dialogs().Clear();
    Click(w->AddButtonSettings13);
    EXPECT_EQ(item->EncodeFilterObjects.size(), 3);
    EXPECT_EQ(LastMessage().texts.value(0), "The overlay was not added.");
    EXPECT_EQ(LastMessage().texts.value(1), "An overlay needs a picture, and none was chosen.");
    app.Dialogs().AnswerNext(QStringLiteral("/pictures/logo.png"));
    Click(w->AddButtonSettings13);
    app.Dialogs().AnswerNext(QStringLiteral("/pictures/other logo.png"));
    Click(w->AddButtonSettings13);
    ASSERT_EQ(item->EncodeFilterObjects.size(), 5);
    EXPECT_EQ(item->EncodeFilterObjects[3]->WatermarkFile, "/pictures/logo.png");
    EXPECT_EQ(item->EncodeFilterObjects[4]->WatermarkFile, "/pictures/other logo.png");
    EXPECT_EQ(item->EncodeFilterObjects[4]->filterType, "Overlay");
    EXPECT_EQ(CurrentFilterIndex, 2);
    EXPECT_FALSE(EditorWindowOf(EditorKind::Overlay).IsVisible());
    EXPECT_EQ(LastFilterKind(), "F4");
}

TEST_F(SettingsButtons, SearchRunsOnceAfterABurstOfKeyReleasesAndNotOnSetText)
{
    QSignalSpy searches(w, &MainWindow::SearchRequested);
    w->SearchField1->setText("crf");
    QTest::keyClick(w->SearchField1, Qt::Key_A);
    QTest::keyClick(w->SearchField1, Qt::Key_Shift);
    EXPECT_EQ(searches.count(), 0);
    ASSERT_TRUE(searches.wait(5000));
    EXPECT_EQ(searches.takeFirst().value(0).toString(), "crfa");
    w->SearchField1->setText("frame rate");
    EXPECT_FALSE(searches.wait(800));
}

} // namespace

namespace {

// The fields of two records of a type whose texts differ ("" when equal).
template <class R>
QString DifferentFields(const R &a, const R &b)
{
    QStringList names;
    for (const auto &f : R::Fields())
        if (FieldText(a, f) != FieldText(b, f))
            names << QString::fromLatin1(f.name);
    return names.join(u' ');
}

TEST_F(SettingsButtons, SavedUserPresetIsWrittenInItsFolderAndAppliesToAnotherItem)
{
    auto source = Select();
    source->EncodePresetName = "Old name";
    source->EncodeContainer = "MKV";
    source->EncodeFileExtension = ".mkv";
    AddVideo(*source, "H265");
    source->EncodeVideoStreamsObjects[0]->videoquality = 21;
    AddAudio(*source, "AC3");
    source->EncodeAudioStreamsObjects[0]->bitrate = "448";
    source->EncodeAdvancedObject[0]->EncodeOption_UnlVector = true;
    source->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = "-g 50";

    // A file chosen outside the user preset folder is not written; the item
    // keeps its name.
    app.Dialogs().AnswerNext(app.HomePath() + "/Elsewhere.prf");
    QTest::mouseClick(w->CanvasSavePreset, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(LastMessage().texts.value(0), "User presets are saved in the user preset folder.");
    EXPECT_FALSE(QFileInfo::exists(app.HomePath() + "/Elsewhere.prf"));
    EXPECT_EQ(source->EncodePresetName, "Old name");

    app.Dialogs().AnswerNext(UserPresetPath("Film night"));
    QTest::mouseClick(w->CanvasSavePreset, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(QFileInfo::exists(UserPresetPath("Film night"))) << S(LastMessage().texts.join(" / "));
    EXPECT_EQ(source->EncodePresetName, "Film night");

    // Replacing it asks in the folder written; declined, the item keeps its name.
    source->EncodePresetName = "Kept";
    app.Dialogs().AnswerNext(UserPresetPath("Film night"));
    app.Dialogs().AnswerNext(DialogAnswer::No);
    QTest::mouseClick(w->CanvasSavePreset, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(app.Dialogs().Last().kind, DialogKind::Confirm);
    EXPECT_EQ(source->EncodePresetName, "Kept");
    source->EncodePresetName = "Film night";

    auto target = Select("/media/other.mp4");
    AddVideo(*target, "H264");
    AddAudio(*target, "AAC");
    ASSERT_TRUE(LoadPreset("Film night", 0));
    EXPECT_EQ(target->EncodePresetName, "Film night");
    EXPECT_EQ(target->EncodeContainer, "MKV");
    ASSERT_EQ(target->EncodeVideoStreamsObjects.size(), 1);
    ASSERT_EQ(target->EncodeAudioStreamsObjects.size(), 1);
    // What the preset reader applies onto an item's existing streams today:
    // the video stream's codec and quality and the whole general record.
    EXPECT_EQ(target->EncodeVideoStreamsObjects[0]->codec, "H265");
    EXPECT_EQ(target->EncodeVideoStreamsObjects[0]->videoquality, 21);
    EXPECT_EQ(S(DifferentFields(*source->EncodeGeneralObject[0], *target->EncodeGeneralObject[0])), "");
}

} // namespace
