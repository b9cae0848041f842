// The main window's wiring inside the running program: the option search
// behind the search field, the preset selector's menu, and what Merge and
// Make DVD do to the first item before their tool opens.
#include "AppSession.h"
#include "SettingsTestItems.h"

#include "engine/JobStarters.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetFile.h"
#include "model/MetadataObject.h"
#include "ui/editors/MetadataPage.h"
#include "ui/filters/WindowFilters.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "tools/dvd/WindowMakeISO.h"
#include "support/WizardAnswers.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/registry/EditorAccessors.h"
#include "EditorStandIn.h"
#include "PresetMenuAnswer.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/OptionSearchMenu.h"
#include "ui/main/presetmenu/PresetMenu.h"
#include "ui/main/registry/ToolCommandSteps.h"
#include "ui/main/registry/ToolWindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace settings_test;

namespace {

QAction *FindAction(QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions()) {
        if (a->menu()) {
            if (QAction *found = FindAction(*a->menu(), text))
                return found;
        } else if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// A tool dialog in place of the program's, as a test sees it: what it was
// shown with.
class ToolRecorder final : public EditorStandIn
{
public:
    explicit ToolRecorder(EditorKind kind)
        : EditorStandIn(kind, Form::Nothing, EditorKindName(kind))
    {
        SetEditorWindow(kind, this);
    }
    ~ToolRecorder() override { SetEditorWindow(Kind(), nullptr); }
    void ShowWindow() override
    {
        EditorStandIn::ShowWindow();
        if (onShow)
            onShow();
    }

    std::function<void()> onShow;
};

// Runs its function when the watched window is shown.
class ShowWatch final : public QObject
{
public:
    ShowWatch(QWidget &window, std::function<void()> onShow)
        : m_onShow(std::move(onShow))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_onShow();
        return false;
    }

private:
    std::function<void()> m_onShow;
};

// The DVD tool's border and aspect rows, as the user left them.
void ChooseDVDRows(const MakeDVDWindowRows &rows)
{
    WindowMakeISO &dvd = ToolWindow<WindowMakeISO>();
    dvd.VideoDVDBorders->setCurrentIndex(rows.borders);
    dvd.VideoDVDSARForce->setCurrentIndex(rows.aspect);
}

class MainWindowWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Start());
        w = app.Window();
        ASSERT_NE(w, nullptr);
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
        Prefs().PrefShowPassthruWizard = false;
        Prefs().PrefOpenOptionWindow = false;
    }
    void TearDown() override
    {
        SetPresetMenuHandler(nullptr);
        ResetEditorWindows();
        ToolDialogOpen = false;
    }

    std::shared_ptr<batchObject> AddItem(const QString &videoCodec, const QString &container = "MP4")
    {
        auto item = NewItem();
        item->EncodeContainer = container;
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 640x360, 25 fps");
        if (!videoCodec.isEmpty())
            AddVideo(*item, videoCodec);
        AddAudio(*item, "MP3");
        BatchItems.append(item);
        RefreshBatchList();
        return item;
    }

    AppSession app;
    MainWindow *w = nullptr;
};

TEST_F(MainWindowWiring, TypingInTheSearchFieldShowsTheResultsOnceAndOpensTheChoice)
{
    OptionSearch *search = w->SearchFieldSearch();
    ASSERT_NE(search, nullptr);
    QStringList shown;
    search->popUp = [&shown](QMenu &menu, QPoint) -> QAction * {
        for (QAction *a : menu.actions())
            shown << a->text();
        return menu.actions().isEmpty() ? nullptr : menu.actions().first();
    };
    QSignalSpy requested(w, &MainWindow::SearchRequested);
    w->SearchField1->setFocus();
    QTest::keyClicks(w->SearchField1, QStringLiteral("crf"));
    EXPECT_EQ(search->SearchCount(), 0);
    ASSERT_TRUE(requested.wait(3000));
    EXPECT_EQ(requested.takeFirst().value(0).toString(), "crf");
    EXPECT_EQ(search->SearchCount(), 1) << "three key releases, one search";
    EXPECT_EQ(shown, QStringList{"-crf    Constant Rate Factor [VIDEO OPTIONS]"});
    EXPECT_TRUE(EditorWindowOf(EditorKind::VideoSettings).IsVisible());
    EXPECT_TRUE(w->SearchField1->text().isEmpty());
    // No second wait is running: the window keeps no timer of its own.
    EXPECT_FALSE(requested.wait(800));
    EXPECT_EQ(search->SearchCount(), 1);
}

TEST_F(MainWindowWiring, ThePresetSelectorAppliesTheChosenBuiltInPresetToTheCurrentItem)
{
    auto item = AddItem("MPEG4");
    w->BatchListBox->SelectRow(0);
    ASSERT_EQ(CurrentBatchIndex, 0);
    int menus = 0;
    const PresetMenuAnswer answer([&](QMenu &menu, QPoint) -> QAction * {
        ++menus;
        return FindAction(menu, QStringLiteral("MATROSKA Container [.mkv]"));
    });
    QTest::mouseClick(w->CanvasPresetSelectorLeftPage, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(item->EncodeContainer, "MKV");
    EXPECT_EQ(item->EncodePreset, "MATROSKA Container [.mkv]");
    ASSERT_FALSE(item->EncodeVideoStreamsObjects.isEmpty());
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->codec, "H264");

    // A queued item offers no menu and keeps its settings.
    item->SetStatus(BatchItemStatus::Queued);
    QTest::mouseClick(w->CanvasPresetSelectorLeftPage, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(menus, 1);
    item->SetStatus(BatchItemStatus::Idle);
}

// Every "Containers/Format" preset closes the open editors; with the wizard
// preference on, the stream wizard is shown after the twelve presets that
// offer it (and not after the others), and a skipped wizard is gone.
TEST_F(MainWindowWiring, ContainerPresetsCloseTheEditorsAndOfferTheWizard)
{
    auto item = AddItem("H264");
    w->BatchListBox->SelectRow(0);
    Prefs().PrefShowPassthruWizard = true;
    ASSERT_FALSE(IsStandIn(EditorWindowOf(EditorKind::StreamWizard)));
    QStringList offered, expected;
    WizardAnswers answers([&](QWidget &window) {
        offered << item->EncodePresetName;
        window.close(); // Skip
    });
    PresetMenuAnswer answer;
    for (const BuiltInPresetRow *row : PresetMenuRows(PresetMenuCategory::Containers)) {
        SCOPED_TRACE(row->menuText.toStdString());
        if (row->steps.contains(PresetStep::OfferStreamWizard))
            expected << row->menuText;
        EditorWindowOf(EditorKind::VideoSettings).ShowWindow();
        answer.Set([&](QMenu &menu, QPoint) { return FindAction(menu, row->menuText); });
        QTest::mouseClick(w->CanvasPresetSelectorLeftPage, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        EXPECT_EQ(item->EncodePresetName, row->menuText);
        EXPECT_FALSE(EditorWindowOf(EditorKind::VideoSettings).IsVisible());
        EXPECT_FALSE(EditorWindowOf(EditorKind::StreamWizard).IsVisible());
    }
    EXPECT_EQ(expected.size(), 12);
    EXPECT_EQ(offered, expected);
}

// The metadata page of the video filters window is filled from the item
// that becomes current and from the item its opener loads; no record
// changes.
TEST_F(MainWindowWiring, TheMetadataPageIsFilledFromTheCurrentItem)
{
    auto first = AddItem("H264");
    auto second = AddItem("H264");
    for (const auto &[item, title] : {std::pair{first, "First title"}, std::pair{second, "Second title"}}) {
        auto record = std::make_shared<MetadataObject>();
        record->Title = QString::fromLatin1(title);
        item->EncodeMetadataObjects << record;
    }
    // A click on a row where it has no control makes it current.
    const auto clickRow = [&](int row) {
        const QRect cell = w->BatchListBox->visualRect(w->BatchListBox->Model()->index(row));
        QTest::mouseClick(w->BatchListBox->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(300, 110));
        ASSERT_EQ(CurrentBatchIndex, row);
    };
    clickRow(1);
    ASSERT_FALSE(IsStandIn(EditorWindowOf(EditorKind::Filters)));
    MetadataPage &page = WindowFiltersInstance().Metadata();
    auto *title = qobject_cast<QLineEdit *>(page.Control(QStringLiteral("Convert_MetadataTitle")));
    ASSERT_NE(title, nullptr);
    clickRow(0);
    EXPECT_EQ(title->text(), "First title");
    clickRow(1);
    EXPECT_EQ(title->text(), "Second title");
    EditorWindowOf(EditorKind::Filters).Load(first); // the settings list's metadata row
    EXPECT_EQ(title->text(), "First title");
    EXPECT_EQ(first->EncodeMetadataObjects.first()->Title, "First title");
    EXPECT_EQ(second->EncodeMetadataObjects.first()->Title, "Second title");
}

// A video codec whose audio lists do not hold another stream's codec (VP9
// in Matroska takes Vorbis and Opus only) gives that stream the lists' row
// and says so in the status text, without a dialog: no stream is left to
// fail. Making the row current again changes nothing.
TEST_F(MainWindowWiring, AVideoCodecGivesTheStreamsItsListsLackTheirRow)
{
    auto item = AddItem("H264", "MKV");
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo\r\nStream #0:2: Audio: dts, 48000 Hz, 5.1\r\n");
    AddAudio(*item, "DTS");
    item->EncodeAudioStreamsObjects.last()->streamID = 1;
    const QRect cell = w->BatchListBox->visualRect(w->BatchListBox->Model()->index(0));
    QTest::mouseClick(w->BatchListBox->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(300, 110));
    ASSERT_EQ(CurrentBatchIndex, 0);
    const int before = app.Dialogs().Count();
    LoadVideoSettingsWindow(0);
    QComboBox *codecs = WindowVideoSettingsInstance().Convert_VideoCodec;
    const int vp9 = codecs->findText(QStringLiteral("VP9"));
    ASSERT_GE(vp9, 0);
    codecs->setCurrentIndex(vp9);
    ASSERT_EQ(item->EncodeVideoStreamsObjects.first()->codec, "VP9");
    EXPECT_EQ(app.Dialogs().Count(), before);
    const QString second = item->EncodeAudioStreamsObjects.last()->codec;
    EXPECT_TRUE(second == QLatin1String("OGG") || second == QLatin1String("OPUS")) << second.toStdString();
    EXPECT_TRUE(Notifier().StatusText().contains(QStringLiteral("\"DTS\" is not offered by MKV; audio stream 2 now has")))
        << Notifier().StatusText().toStdString();
    QTest::mouseClick(w->BatchListBox->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(300, 110));
    EXPECT_EQ(app.Dialogs().Count(), before);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.last()->codec, second);
}

TEST_F(MainWindowWiring, MergeAppliesTheFirstItemsContainerWithLoadingHeldBeforeTheToolOpens)
{
    auto first = AddItem("H264", "MKV");
    AddItem("H264");
    w->BatchListBox->SelectRow(1);
    QStringList seen;
    ToolRecorder merge(EditorKind::Merge);
    merge.onShow = [&] {
        seen << QStringLiteral("merge dialog=%1 loading=%2 current=%3 row=%4")
                    .arg(ToolDialogOpen)
                    .arg(LoadingControls)
                    .arg(CurrentBatchIndex)
                    .arg(w->ClickedRow);
    };
    app.ClickLeftPaneRow(3);
    EXPECT_EQ(seen, QStringList{"merge dialog=1 loading=0 current=0 row=0"});
    EXPECT_EQ(merge.LoadedItem(), first);
    // The windows were filled for the first item's container while loading:
    // its settings stay as they were.
    EXPECT_EQ(first->EncodeContainer, "MKV");
    EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->codec, "H264");
    EXPECT_EQ(first->EncodeAudioStreamsObjects.first()->codec, "MP3");
}

TEST_F(MainWindowWiring, MakeDVDGivesTheFirstItemTheDVDSettingsAndItsBorderFilter)
{
    const struct {
        MakeDVDWindowRows rows;
        const char *filter; // nullptr: none added
        bool wide, standard;
    } cases[] = {
        {{MakeDVDWindowRows::AutoPadding, MakeDVDWindowRows::Wide}, "Padding", true, false},
        {{MakeDVDWindowRows::AutoCropping, MakeDVDWindowRows::Standard}, "Cropping", false, true},
        {{MakeDVDWindowRows::AutoPadding, MakeDVDWindowRows::FullResolution}, "Padding", false, false},
        {{MakeDVDWindowRows::NoBorders, MakeDVDWindowRows::Wide}, nullptr, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter ? c.filter : "none");
        BatchItems.clear();
        auto first = AddItem("H264");
        auto second = AddItem("H264");
        first->EncodeVideoStreamsObjects.first()->bitratePreset = 3;
        w->BatchListBox->SelectRow(1);
        // The tool is readied for the batch (its rows given to the first
        // item) with the dialog open and the first item current, then shown.
        ChooseDVDRows(c.rows);
        EditorWindow &dvd = EditorWindowOf(EditorKind::MakeISO);
        dvd.CloseWindow();
        QStringList seen;
        const ShowWatch watch(ToolWindow<WindowMakeISO>(), [&] {
            seen << QStringLiteral("show dialog=%1 current=%2 filters=%3")
                        .arg(ToolDialogOpen)
                        .arg(CurrentBatchIndex)
                        .arg(first->EncodeFilterObjects.size());
        });
        app.ClickLeftPaneRow(4);
        EXPECT_EQ(seen, QStringList{QStringLiteral("show dialog=1 current=0 filters=%1").arg(c.filter ? 1 : 0)});
        EXPECT_EQ(dvd.LoadedItem(), first);
        EXPECT_EQ(first->EncodeContainer, "VOB");
        EXPECT_EQ(first->EncodePreset, "VOB Container [.vob]");
        ASSERT_FALSE(first->EncodeVideoStreamsObjects.isEmpty());
        EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->codec, "MPEG2VIDEO");
        EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->bitratePreset, 0);
        EXPECT_EQ(first->EncodeGeneralObject.first()->EncodeOption_TargetFileSize, "4500");
        EXPECT_EQ(WindowSettingsInstance().VideoFileSize->text(), "4500");
        EXPECT_EQ(WindowVideoSettingsInstance().VideoBitRatePreset->currentIndex(), 0);
        if (c.filter) {
            ASSERT_EQ(first->EncodeFilterObjects.size(), 1);
            const FilterObject &f = *first->EncodeFilterObjects.first();
            EXPECT_EQ(f.filterType, c.filter);
            EXPECT_EQ(f.filterKind, "Video");
            const bool padding = QString(c.filter) == "Padding";
            EXPECT_EQ(padding ? f.PadAutoto196 : f.CropAutoto196, c.wide);
            EXPECT_EQ(padding ? f.PadAutoto43 : f.CropAutoto43, c.standard);
        } else {
            EXPECT_TRUE(first->EncodeFilterObjects.isEmpty());
        }
        // The other items keep their settings.
        EXPECT_EQ(second->EncodeContainer, "MP4");
        EXPECT_TRUE(second->EncodeFilterObjects.isEmpty());
        EXPECT_TRUE(second->EncodeGeneralObject.first()->EncodeOption_TargetFileSize.isEmpty());
        ToolDialogOpen = false;
    }

    // A padding filter the item has already gets the aspect; none is added.
    BatchItems.clear();
    auto first = AddItem("H264");
    AddFilter(*first, "Padding", "Video");
    first->EncodeFilterObjects.first()->PadAutoto43 = true;
    ChooseDVDRows({MakeDVDWindowRows::AutoPadding, MakeDVDWindowRows::Wide});
    app.ClickLeftPaneRow(4);
    ASSERT_EQ(first->EncodeFilterObjects.size(), 1);
    EXPECT_TRUE(first->EncodeFilterObjects.first()->PadAutoto196);
    EXPECT_FALSE(first->EncodeFilterObjects.first()->PadAutoto43);
}

// The merge and DVD tools prepare the first item when they open (a
// container preset; the VOB settings and a padding filter); leaving them
// with Cancel gives it back with every setting it had.
TEST_F(MainWindowWiring, LeavingAToolWithCancelChangesNoSetting)
{
    const struct {
        int row;
        EditorKind kind;
        const char *name;
    } cases[] = {
        {3, EditorKind::Merge, "Merge"},
        {4, EditorKind::MakeISO, "Make DVD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BatchItems.clear();
        auto first = AddItem("H264");
        AddItem("H264");
        first->EncodeVideoStreamsObjects.first()->bitratePreset = 3;
        w->BatchListBox->SelectRow(1);
        const QString line = BuildPresetText(0);
        app.ClickLeftPaneRow(c.row);
        EditorWindow &tool = EditorWindowOf(c.kind);
        ASSERT_FALSE(IsStandIn(tool));
        ASSERT_TRUE(tool.IsVisible());
        EXPECT_TRUE(ToolDialogOpen);
        EXPECT_EQ(tool.LoadedItem(), first);
        EXPECT_EQ(CurrentBatchIndex, 0);
        // The left pane waits for the tool.
        const int dialogs = app.Dialogs().Count();
        app.ClickLeftPaneRow(c.row);
        EXPECT_EQ(app.Dialogs().Count(), dialogs);
        auto *cancel = tool.WindowWidget()->findChild<QPushButton *>(QStringLiteral("HUDButtonStartMakeISO11"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_FALSE(tool.IsVisible());
        EXPECT_FALSE(ToolDialogOpen);
        EXPECT_EQ(BuildPresetText(0), line) << "the first item keeps every setting";
        EXPECT_TRUE(first->EncodeFilterObjects.isEmpty());
        EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->bitratePreset, 3);
    }
}

} // namespace
