// The preset menu and applying a choice: the entries and the user presets
// listed from the folder at every pop-up, each carrying the file it applies;
// the steps of the built-in rows as their effects show them; what a missing
// file, a failing step, a dismissed menu and the merge tool's call do.
#include "SettingsTestItems.h"
#include "support/XvfbScreenshot.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FFmpegEncoderList.h"
#include "platform/Folders.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/UserPresetList.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "EditorStandIn.h"
#include "PresetMenuAnswer.h"
#include "ui/main/presetmenu/PresetMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

namespace {

using namespace settings_test;

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray BuiltInBytes(const QString &fileName)
{
    QFile file(BuiltInPresetPath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMenu *SubMenu(QMenu &menu, const QString &title)
{
    for (QAction *a : menu.actions())
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

QAction *Entry(QMenu &menu, const QString &title, const QString &text)
{
    QMenu *sub = SubMenu(menu, title);
    if (!sub)
        return nullptr;
    for (QAction *a : sub->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The container of the current item (the preset file sets it).
QString Container()
{
    const auto item = CurrentBatchItem();
    return item ? item->EncodeContainer : QString();
}

// An editor window that is open until the preset's step closes it, and a
// built stream wizard, each writing what happened into the test's log (the
// wizard's real stand-in opens nothing: the wiring test covers it).
class StepWindow final : public EditorStandIn
{
public:
    StepWindow(EditorKind kind, QStringList &log)
        : EditorStandIn(kind, Form::Nothing, EditorKindName(kind))
        , m_log(log)
    {
        SetEditorWindow(kind, this);
        // The editor is open (and stays so: its close is only logged); the
        // wizard is not.
        if (kind != EditorKind::StreamWizard)
            show();
    }
    ~StepWindow() override { SetEditorWindow(Kind(), nullptr); }
    void CloseWindow() override { m_log << QStringLiteral("close"); }
    void ShowWindow() override { m_log << QStringLiteral("wizard [%1]").arg(Container()); }

private:
    QStringList &m_log;
};

class PresetMenuTest : public ::testing::Test
{
protected:
    // The steps of an applied preset, by their effects, each with the
    // container the item had then (the preset file's load sets it): the
    // editors closed; the container's tables run; the windows filled again;
    // the settings list rebuilt; the stream wizard offered.
    void SetUp() override
    {
        ResetProcessState();
        SetPresetMenuHandler(nullptr);
        ResetVideoContainerRows();
        QDir().mkpath(ApplicationDataFolder());
        for (VideoContainerRow &row : VideoContainerRows()) {
            const QString key = row.key;
            row.FillVideoOptions = [this, key](const QString &codec, bool refill) {
                log << QStringLiteral("tables %1 %2 %3 [%4]")
                           .arg(key, codec, refill ? QStringLiteral("refill") : QStringLiteral("keep"), Container())
                           + (LoadingControls ? QStringLiteral(" loading") : QString());
            };
            row.FillAudioOptions = [](const QString &) {};
        }
        QObject::connect(&Notifier(), &BatchNotifier::ContainerApplied, &receiver, [this] {
            log << QStringLiteral("windows [%1]").arg(Container());
        });
        QObject::connect(&Notifier(), &BatchNotifier::SettingsChanged, &receiver,
                         [this] { log << QStringLiteral("list [%1]").arg(Container()); });
    }
    void TearDown() override
    {
        QObject::disconnect(&Notifier(), nullptr, &receiver, nullptr);
        ResetVideoContainerRows();
        SetPresetMenuHandler(nullptr);
        SetFFmpegEncoderNamesForTesting(std::nullopt);
        ResetFFmpegEncoderNames();
        ResetProcessState();
    }

    // The current item: a source with video (or without) and one audio stream.
    std::shared_ptr<batchObject> Item(bool sourceHasVideo)
    {
        auto item = NewItem();
        if (sourceHasVideo)
            item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240");
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo");
        AddAudio(*item, QStringLiteral("AAC"));
        item->EncodeContainer = QStringLiteral("none");
        MakeCurrent(item);
        return item;
    }
    static bool PreferencesSaved()
    {
        WaitForPreferencesWrites(); // an apply writes them in the background
        return QFileInfo::exists(PreferencesFilePath());
    }

    TempHome home;
    DialogRecorder dialogs;
    QObject receiver;
    QStringList log;
    StepWindow open{EditorKind::AdvancedSettings, log};
    StepWindow wizard{EditorKind::StreamWizard, log};
};

} // namespace

TEST_F(PresetMenuTest, UserPresetsAreListedByDisplayNameWithTheirOwnFiles)
{
    const QDir folder(ApplicationDataFolder());
    for (const char *name : {"preset Travel.prf", "Weekly preset 2.prf", "My.prf.prf", "Loud.PRF", "notes.txt",
                             "Quorvane1.ini", "A.prf", "preset A.prf"})
        WriteFile(folder.filePath(QString::fromUtf8(name)), "x");
    QDir().mkpath(folder.filePath(QStringLiteral("Folder.prf")));

    QStringList names;
    QStringList files;
    for (const UserPresetEntry &e : ListUserPresets()) {
        names << e.displayName;
        files << QFileInfo(e.path).fileName();
    }
    EXPECT_EQ(names, (QStringList{"A", "A", "Loud", "My.prf", "Travel", "Weekly 2"}));
    EXPECT_EQ(files, (QStringList{"A.prf", "preset A.prf", "Loud.PRF", "My.prf.prf", "preset Travel.prf",
                                  "Weekly preset 2.prf"}));

    // A single preset file is listed too, and a file added later shows at
    // the next pop-up.
    QDir(ApplicationDataFolder()).removeRecursively();
    QDir().mkpath(ApplicationDataFolder());
    EXPECT_TRUE(ListUserPresets().isEmpty());
    WriteFile(folder.filePath(QStringLiteral("Only.prf")), "x");
    ASSERT_EQ(ListUserPresets().size(), 1);
    EXPECT_EQ(ListUserPresets().first().displayName, QStringLiteral("Only"));
}

TEST_F(PresetMenuTest, TheMenuHoldsTheCategoriesAndEveryEntryCarriesItsFile)
{
    WriteFile(QDir(ApplicationDataFolder()).filePath(QStringLiteral("preset Travel.prf")), "x");
    WriteFile(QDir(ApplicationDataFolder()).filePath(QStringLiteral("Devices.prf")), "x");
    QMenu menu;
    BuildPresetMenu(menu);
    QStringList top;
    for (QAction *a : menu.actions())
        top << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(top, (QStringList{"Containers/Format             ", "-", "Common Presets", "Devices", "Production",
                                "Audio Only", "-", "User Presets"}));
    EXPECT_EQ(SubMenu(menu, "Devices")->actions().size(), 32);
    EXPECT_EQ(SubMenu(menu, "Audio Only")->actions().first()->text(), QStringLiteral("MP3 [.mp3]"));

    // A title is no choice; a built-in entry is its text; a user entry carries
    // its file, also when named like a title.
    EXPECT_FALSE(PresetChoiceOf(menu.actions().first()).has_value());
    const auto builtIn = PresetChoiceOf(Entry(menu, "Devices", "iPhone7Plus [.mp4]"));
    ASSERT_TRUE(builtIn.has_value());
    EXPECT_FALSE(builtIn->isUserPreset());
    const auto travel = PresetChoiceOf(Entry(menu, "User Presets", "Travel"));
    ASSERT_TRUE(travel.has_value());
    EXPECT_EQ(QFileInfo(travel->userPresetPath).fileName(), QStringLiteral("preset Travel.prf"));
    const auto devices = PresetChoiceOf(Entry(menu, "User Presets", "Devices"));
    ASSERT_TRUE(devices.has_value());
    EXPECT_TRUE(devices->isUserPreset());
}

TEST_F(PresetMenuTest, EntriesWhoseEncoderIsMissingAreDisabledWithTheReason)
{
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"libx264", "aac", "mpeg2video", "ac3"});
    QMenu menu;
    BuildPresetMenu(menu);
    for (const char *avs : {"AVS Container [.cavs]"}) {
        QAction *a = Entry(menu, "Containers/Format             ", avs);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled());
        EXPECT_TRUE(a->toolTip().contains(QStringLiteral("libxavs"))) << a->toolTip().toStdString();
    }
    EXPECT_FALSE(Entry(menu, "Common Presets", "AVS [.cavs]")->isEnabled());
    EXPECT_TRUE(Entry(menu, "Containers/Format             ", "MP4 Container [.mp4]")->isEnabled());
    EXPECT_TRUE(Entry(menu, "Audio Only", "MP3 [.mp3]")->isEnabled()); // no video encoder needed
}

TEST_F(PresetMenuTest, TheAvchdEntrySaysItWritesAPlainStreamNotADisc)
{
    QMenu menu;
    BuildPresetMenu(menu);
    QAction *avchd = Entry(menu, "Containers/Format             ", "AVCHD Container [.m2ts]");
    ASSERT_NE(avchd, nullptr);
    EXPECT_TRUE(avchd->isEnabled());
    EXPECT_TRUE(avchd->toolTip().contains(QStringLiteral("plain M2TS"))) << avchd->toolTip().toStdString();
    EXPECT_TRUE(avchd->toolTip().contains(QStringLiteral("not the folder structure")));
}

TEST_F(PresetMenuTest, BuiltInRowsRunTheirSteps)
{
    const struct {
        const char *text;
        bool sourceHasVideo;
        bool wizard;
        QStringList steps;
    } cases[] = {
        {"MP4 Container [.mp4]", true, true,
         {"close", "tables MP4 H264 refill [none] loading", "list [none]", "windows [none]", "wizard [MP4]",
          "list [MP4]"}},
        {"MP4 Container [.mp4]", true, false,
         {"close", "tables MP4 H264 refill [none] loading", "list [none]", "windows [none]", "list [MP4]"}},
        {"GXF Container [.gxf]", true, true,
         {"close", "tables GXF MPEG2VIDEO refill [none] loading", "list [none]", "windows [none]", "list [GXF]"}},
        {"iPhone3G iPod Touch [.m4v]", true, false,
         {"close", "tables MP4 H264 refill [MP4] loading", "list [MP4]", "windows [MP4]", "list [MP4]"}},
        {"DV NTSC [.mov]", true, false,
         {"close", "tables MOV  refill [none] loading", "list [none]", "windows [none]",
          "tables MOV DVVideo keep [none] loading", "list [MOV]"}},
        // No table of its own: the windows are filled again all the same.
        {"Animated PNG [.apng]", true, false, {"close", "list [none]", "windows [none]", "list [APNG]"}},
        {"FLAC [.flac]", true, false, {"close", "list [FLAC]", "windows [FLAC]", "list [FLAC]"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto item = Item(c.sourceHasVideo);
        Prefs().PrefShowPassthruWizard = c.wizard;
        QFile::remove(PreferencesFilePath());
        log.clear();
        ASSERT_FALSE(ApplyPresetChoice({QString::fromUtf8(c.text), QString()}).has_value());
        EXPECT_EQ(log, c.steps);
        EXPECT_TRUE(PreferencesSaved());
        EXPECT_EQ(item->EncodePresetName, QString::fromUtf8(c.text));
        EXPECT_EQ(item->EncodePresetLoadMethode, 1);
        EXPECT_FALSE(LoadingControls);
    }
}

TEST_F(PresetMenuTest, AVideoStreamIsAddedOnlyForASourceWithVideo)
{
    // The video records the item has when the container's tables run: the
    // step before them adds one only where the source has video (the
    // preset file is read after them).
    QList<qsizetype> atTables;
    QObject::connect(&Notifier(), &BatchNotifier::ContainerApplied, &receiver, [&atTables] {
        atTables << CurrentBatchItem()->EncodeVideoStreamsObjects.size();
    });
    auto withVideo = Item(true);
    ASSERT_FALSE(ApplyPresetChoice({QStringLiteral("SONY PS3 [.mp4]"), QString()}).has_value());
    EXPECT_EQ(withVideo->EncodeVideoStreamsObjects.size(), 1);
    ASSERT_FALSE(ApplyPresetChoice({QStringLiteral("SONY PS4 [.mp4]"), QString()}).has_value());
    EXPECT_EQ(withVideo->EncodeVideoStreamsObjects.size(), 1) << "a second one was added";
    EXPECT_EQ(atTables, (QList<qsizetype>{1, 1}));

    // An audio-only source (whatever its filter captions say) gets none.
    atTables.clear();
    auto audioOnly = Item(false);
    AddFilter(*audioOnly, QStringLiteral("Video Stabilization"), QStringLiteral("Video"));
    ASSERT_FALSE(ApplyPresetChoice({QStringLiteral("YouTube [.mp4]"), QString()}).has_value());
    EXPECT_EQ(atTables, QList<qsizetype>{0});
}

TEST_F(PresetMenuTest, AVideoPresetsFileGivesAnAudioOnlyItemNoVideoRecord)
{
    // The preset file itself is read: its video keys (codec H264) find no
    // video stream to fill and add none, while its container and audio apply.
    for (const char *preset : {"FLV Container [.flv]", "AVI Container [.avi]", "MPEG TS Container [.ts]"}) {
        SCOPED_TRACE(preset);
        auto mp3 = Item(false);
        mp3->AudioStreams = QStringLiteral("Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp, 192 kb/s");
        mp3->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("MP3");
        ASSERT_FALSE(ApplyPresetChoice({QString::fromUtf8(preset), QString()}).has_value());
        EXPECT_TRUE(mp3->EncodeVideoStreamsObjects.isEmpty());
        EXPECT_EQ(mp3->EncodeAudioStreamsObjects.size(), 1);
        EXPECT_FALSE(mp3->EncodeContainer.isEmpty());
    }
}

TEST_F(PresetMenuTest, AUserPresetOpensTheFileItWasListedFromEvenWhenNamedLikeABuiltIn)
{
    // The user's "MP4 Container [.mp4]" holds the MKV built-in's settings.
    const QString path = QDir(ApplicationDataFolder()).filePath(QStringLiteral("MP4 Container [.mp4].prf"));
    WriteFile(path, BuiltInBytes(QStringLiteral("MATROSKA Container [.mkv]")));
    auto item = Item(true);
    AddVideo(*item, QStringLiteral("H264"));
    QMenu menu;
    BuildPresetMenu(menu);
    const auto choice = PresetChoiceOf(Entry(menu, "User Presets", "MP4 Container [.mp4]"));
    ASSERT_TRUE(choice.has_value());
    ASSERT_FALSE(ApplyPresetChoice(*choice).has_value());
    EXPECT_EQ(log, (QStringList{"tables MKV H264 refill [MKV] loading", "list [MKV]", "windows [MKV]", "list [MKV]"}));
    EXPECT_TRUE(PreferencesSaved());
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(item->EncodePresetLoadMethode, 0);
    EXPECT_EQ(currentEncodeLoadMethode, 0);
    EXPECT_EQ(item->EncodePresetName, QStringLiteral("MP4 Container [.mp4]"));
}

TEST_F(PresetMenuTest, AMissingOrDamagedFileIsToldAndChangesNothing)
{
    auto item = Item(true);
    item->EncodePresetName = QStringLiteral("Before");
    item->EncodePreset = QStringLiteral("Before");
    const QString damaged = QDir(ApplicationDataFolder()).filePath(QStringLiteral("Half.prf"));
    WriteFile(damaged, BuiltInBytes(QStringLiteral("MP4 Container [.mp4]")).left(300));
    for (const QString &path : {QDir(ApplicationDataFolder()).filePath(QStringLiteral("Gone.prf")), damaged}) {
        SCOPED_TRACE(path.toStdString());
        const auto refusal = ApplyPresetChoice({QStringLiteral("Gone"), path});
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->explanation.contains(QFileInfo(path).fileName())) << refusal->explanation.toStdString();
        EXPECT_TRUE(log.isEmpty()) << log.join(u',').toStdString();
        EXPECT_EQ(item->EncodePresetName, QStringLiteral("Before"));
        EXPECT_EQ(item->EncodePreset, QStringLiteral("Before"));
        EXPECT_FALSE(LoadingControls);
    }
    // Through the menu the refusal is shown.
    const PresetMenuAnswer dismissed([](QMenu &, QPoint) { return static_cast<QAction *>(nullptr); });
    ShowPresetMenu({10, 10});
    EXPECT_EQ(dialogs.Count(), 0) << "a dismissed menu says nothing";
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(PresetMenuTest, AFailingStepLeavesLoadingControlsClearAndIsTold)
{
    auto item = Item(true);
    VideoContainerRows()[1].FillVideoOptions = [](const QString &, bool) { throw std::runtime_error("no table"); };
    ASSERT_EQ(VideoContainerRows()[1].key, QStringLiteral("MP4"));
    const auto refusal = ApplyPresetChoice({QStringLiteral("MP4 Container [.mp4]"), QString()});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->explanation.contains(QStringLiteral("no table")));
    EXPECT_FALSE(LoadingControls);
    EXPECT_FALSE(PreferencesSaved());
}

TEST_F(PresetMenuTest, TheMergeToolsCallRefusesAnEmptyBatchAndBusyItems)
{
    int popUps = 0;
    const PresetMenuAnswer answer([&popUps](QMenu &, QPoint) {
        ++popUps;
        return static_cast<QAction *>(nullptr);
    });
    ShowPresetMenuForFirstItem({0, 0});
    EXPECT_EQ(popUps, 0);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);

    auto item = Item(true);
    item->SetStatus(BatchItemStatus::Queued);
    EXPECT_TRUE(PresetTargetRefusal(0).has_value());
    ShowPresetMenuForFirstItem({0, 0});
    EXPECT_EQ(popUps, 0);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 2);
    item->SetStatus(BatchItemStatus::Idle);
    item->IsConverting = true;
    EXPECT_TRUE(ApplyPresetChoice({QStringLiteral("MP4 Container [.mp4]"), QString()}).has_value());
    EXPECT_TRUE(log.isEmpty());
    item->IsConverting = false;

    // With an idle first item the menu pops up for it.
    auto second = NewItem();
    BatchItems.append(second);
    CurrentBatchIndex = 1;
    ShowPresetMenuForFirstItem({0, 0});
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(CurrentBatchIndex, 0);
}

// Run only inside the X server that the test below starts: the preset menu
// with its "Devices" submenu open, for a real item.
TEST(PresetMenuScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by PresetMenuScreenshot.DevicesUnderXvfb only";
    ResetProcessState();
    TempHome home;
    QDir().mkpath(ApplicationDataFolder());
    WriteFile(QDir(ApplicationDataFolder()).filePath(QStringLiteral("preset Travel.prf")), "x");
    MakeCurrent(NewItem());
    QMenu menu;
    BuildPresetMenu(menu);
    menu.popup({20, 20});
    QTest::qWait(300);
    QMenu *devices = SubMenu(menu, QStringLiteral("Devices"));
    ASSERT_NE(devices, nullptr);
    menu.setActiveAction(devices->menuAction());
    devices->popup(menu.geometry().topRight() + QPoint(0, menu.actionGeometry(devices->menuAction()).top()));
    QTest::qWait(500);
    const QRect both = menu.geometry().united(devices->geometry()).adjusted(-10, -10, 10, 10);
    const QPixmap shot = menu.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height());
    ASSERT_TRUE(shot.save(target, "PNG"));
    devices->close();
    menu.close();
    ResetProcessState();
}

TEST(PresetMenuScreenshot, DevicesUnderXvfb)
{
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("preset-menu-devices.png"),
                                                 QStringLiteral("PresetMenuScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1024x900x24"), 60000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    EXPECT_GE(shot.picture.height(), 500);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}
