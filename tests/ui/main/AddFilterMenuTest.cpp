// The add-filter button's menu in the running program: its tree, a choice
// made with the keyboard as a user makes it, the record, the settings row
// and the editor that the choice brings up on the filter's page, the
// refusals told, and the row removed again.
#include "AddFilterMenuWalk.h"
#include "AppSession.h"
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "settings_files/Preferences.h"
#include "ui/filters/WindowAudioFilters.h"
#include "ui/filters/WindowFilters.h"
#include "ui/main/settingslist/AddFilterMenu.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/SettingsListClicks.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {

// Checks the add-filter menu in two ways: built into a bare QMenu so that its tree can be read,
// and opened by a real click on the button. The fixture starts a whole program for each test.
// Select() gives it a current item, ClickAndChoose() queues the keyboard walk and then clicks, and
// FilterRows() reads back what the settings list shows. The tests compare that list with the
// item's own filter records, CurrentFilterIndex and the editor windows. These are shared by the
// whole process, so TearDown() puts them back.
QStringList Texts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Looks one level deep for an entry with this exact text that opens a menu. A plain entry is
// passed over, so asking the video menu for "Deblock" gives null. The result belongs to the menu
// tree and lives only as long as its root.
QMenu *Submenu(const QMenu &menu, const QString &text)
{
    for (const QAction *action : menu.actions())
        if (action->text() == text && action->menu())
            return action->menu();
    return nullptr;
}

class AddFilterMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, but TearDown() still runs.
        ASSERT_TRUE(app.Start());
        w = app.Window();
        ASSERT_NE(w, nullptr);
        // The window finishes opening once it is on the screen (it closes
        // the editors then), before a user can click anything.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Being exposed does not prove that the queued last steps of opening have run. These 50 ms
        // let them run now, so that they can't close an editor a test has just opened.
        QTest::qWait(50);
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
    }
    void TearDown() override
    {
        // The editors go before the items: an editor holds a plain pointer to a filter record, and
        // that record can end with its item.
        CloseEditorWindows();
        ResetEditorWindows();
        BatchItems.clear();
        CurrentBatchIndex = -1;
        // The last test turns this off, and an add would then open no editor in a later test.
        Prefs().PrefOpenOptionWindow = true;
    }

    // Appends an item and makes it current. The batch list is refreshed before the selection so
    // that the new row exists: with one item, that is row 0. Both codecs are real encoders rather
    // than PassThru, so a filter can be added until a test changes that.
    std::shared_ptr<batchObject> Select()
    {
        auto item = NewItem();
        item->sourcePath = QStringLiteral("/media/clip.mp4");
        item->EncodeContainer = QStringLiteral("MP4");
        item->VideoFPS = QStringLiteral("25 fps");
        AddVideo(*item, QStringLiteral("H264"));
        AddAudio(*item, QStringLiteral("AAC"));
        BatchItems.append(item);
        RefreshBatchList();
        w->BatchListBox->SelectRow(int(BatchItems.size()) - 1);
        UpdateSettingsListbox();
        return item;
    }
    // Clicks the add-filter button with the menu walked along path.
    MenuVisit ClickAndChoose(const QStringList &path)
    {
        MenuVisit visit;
        // The walk has to be queued before the click, because the click may not return while the
        // menu is open. It writes to visit by reference, so it must have run before this method
        // returns.
        ChooseWhenOpen(path, visit);
        QTest::mouseClick(w->AddButtonSettings4, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QApplication::processEvents();
        return visit;
    }
    // The settings list's filter rows: name and tag.
    QStringList FilterRows() const
    {
        QStringList rows;
        SettingsListbox *list = w->SettingsListbox;
        // Column 2 holds the row's tag, and the F tags number the filters by their place in the
        // item's list. The name keeps its leading space, so the first filter reads " Deblock|F0".
        for (int row = 0; row < list->RowCount(); ++row)
            if (list->CellText(row, 2).startsWith(u'F'))
                rows << list->CellText(row, 1) + u'|' + list->CellText(row, 2);
        return rows;
    }

    AppSession app;
    MainWindow *w = nullptr;
};

TEST_F(AddFilterMenu, OffersEveryFilterOnceInTheMenusOrder)
{
    // No click is needed here. The lists fix the order as well as the texts, so a filter added to
    // the menu must be added below and in the total.
    QMenu root;
    BuildAddFilterMenu(root);
    EXPECT_EQ(Texts(root), (QStringList{"Add Video Filter", "-", "Add Audio Filter"}));
    QMenu *video = Submenu(root, QStringLiteral("Add Video Filter"));
    QMenu *audio = Submenu(root, QStringLiteral("Add Audio Filter"));
    ASSERT_TRUE(video && audio);
    EXPECT_EQ(Texts(*video),
              (QStringList{"Blur/Sharpen", "Color Adjustments", "Deinterlace/Telecine", "Denoise", "Draw", "Edit",
                           "Effects", "Frames", "Scale", "3D/360", "Deblock", "Deflicker", "Delogo", "Enhanced LBG",
                           "Overlay"}));
    EXPECT_EQ(Texts(*Submenu(*video, QStringLiteral("Scale"))),
              (QStringList{"HQ magnification/scaling", "Scale", "Zscale"}));
    EXPECT_EQ(Texts(*Submenu(*video, QStringLiteral("Color Adjustments"))).last(), QStringLiteral("Pixel Format"));
    EXPECT_EQ(Texts(*Submenu(*video, QStringLiteral("Frames"))).last(), QStringLiteral("MPDecimate"));
    EXPECT_EQ(Texts(*Submenu(*video, QStringLiteral("Denoise"))),
              (QStringList{"3D Denoise", "Adapt Temp Averaging Denoiser", "Block-Matching Denoiser",
                           "Denoise Frames (2D DCT)", "Denoise NL Means", "Remove Grain", "Overcompl.Wavelet Denoiser",
                           "Vague Denoiser"}));
    EXPECT_EQ(Texts(*audio),
              (QStringList{"Adjust Volume", "Audio Fade-In Fade-Out", "Audio Delay", "Declick", "Exciter",
                           "Audio Merge", "Audio Tempo", "Audio Reverse", "Bauer stereo to binaural",
                           "Channel Mapping", "Dynamic Normalizer", "Earwax", "EBU R128", "Loudness Normalization",
                           "Resample", "Set Audio PTS"}));

    // Every entry names one filter type, and each type is offered once;
    // titles and categories name none.
    QSet<int> offered;
    // A std::function, because the lambda calls itself for submenus. A failed ASSERT leaves only
    // the current call, and the walk goes on in the menu above it.
    std::function<void(const QMenu &)> walk = [&](const QMenu &menu) {
        for (const QAction *action : menu.actions()) {
            if (action->menu()) {
                EXPECT_FALSE(AddFilterMenuChoice(action)) << action->text().toStdString();
                walk(*action->menu());
            } else if (!action->isSeparator()) {
                const auto type = AddFilterMenuChoice(action);
                ASSERT_TRUE(type) << action->text().toStdString();
                EXPECT_FALSE(offered.contains(int(*type))) << action->text().toStdString();
                offered.insert(int(*type));
            }
        }
    };
    walk(root);
    EXPECT_EQ(offered.size(), 86);
    EXPECT_FALSE(offered.contains(int(FilterType::ImageFX))); // it has a button of its own
}

TEST_F(AddFilterMenu, AChoiceAddsTheFilterItsRowAndOpensItsPage)
{
    auto item = Select();
    const MenuVisit visit = ClickAndChoose({"Add Video Filter", "Deblock"});
    ASSERT_TRUE(visit.opened);
    // The menu opens at a point just left of the button's corner. The distance adds both axes: one
    // pixel off in each passes with 2, two and one fail with 3.
    EXPECT_LE((visit.at - w->AddButtonSettings4->mapToGlobal(QPoint(-5, 2))).manhattanLength(), 2);
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_EQ(item->EncodeFilterObjects.first()->filterType, QStringLiteral("Deblock"));
    EXPECT_EQ(FilterRows(), QStringList{" Deblock|F0"});
    EXPECT_EQ(CurrentFilterIndex, 0);
    WindowFilters &filters = WindowFiltersInstance();
    EXPECT_TRUE(filters.isVisible());
    EXPECT_EQ(filters.windowTitle(), QStringLiteral("Deblock"));
    EXPECT_EQ(filters.Page(), 66);
    EXPECT_EQ(filters.size(), QSize(480, 250));
    // The same pointer, not an equal copy: edits made in the window land in the item's record.
    EXPECT_EQ(filters.EditedFilter(), item->EncodeFilterObjects.first().get());

    // An audio filter opens its page of the audio filters window, and is
    // the last row.
    ClickAndChoose({"Add Audio Filter", "Dynamic Normalizer"});
    ASSERT_EQ(item->EncodeFilterObjects.size(), 2);
    EXPECT_EQ(FilterRows(), (QStringList{" Deblock|F0", " Dynamic Normalizer|F1"}));
    EXPECT_EQ(CurrentFilterIndex, 1);
    WindowAudioFilters &audio = WindowAudioFiltersInstance();
    EXPECT_TRUE(audio.isVisible());
    EXPECT_EQ(audio.windowTitle(), QStringLiteral("Dynamic Normalizer"));
    EXPECT_EQ(audio.Page(), 15);
    EXPECT_EQ(audio.EditedFilter(), item->EncodeFilterObjects.at(1).get());

    // Removing the row removes the record, and its editor goes with it.
    ASSERT_TRUE(RemoveSettingsRow({QStringLiteral("Dynamic Normalizer"), QStringLiteral("F1"), QString()}));
    // The rows are read from the list widget, so it is rebuilt from the records first.
    UpdateSettingsListbox();
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_EQ(FilterRows(), QStringList{" Deblock|F0"});
    EXPECT_FALSE(audio.isVisible());
}

TEST_F(AddFilterMenu, ADismissedMenuARefusalOrNoItemChangeNothing)
{
    // No current item: no menu at all.
    MenuVisit none;
    // ChooseWhenOpen() would report a failure when no menu appears, which is the result wanted
    // here. This timer looks every 20 ms instead, and closes a menu that does open so that the
    // click can't hang.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&none] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            none.opened = true;
            menu->close();
        }
    });
    guard.start(20);
    QTest::mouseClick(w->AddButtonSettings4, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::qWait(100);
    guard.stop();
    EXPECT_FALSE(none.opened);

    auto item = Select();
    // The visit must say opened, otherwise the empty list would prove nothing about Escape.
    EXPECT_TRUE(ClickAndChoose({}).opened);
    EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
    EXPECT_TRUE(FilterRows().isEmpty());

    // A refusal is told and nothing opens; with the preference off an add
    // opens nothing either and leaves the editors' filter alone.
    item->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("PassThru");
    // Counted relative to this point, so dialogs recorded earlier don't matter.
    const int before = app.Dialogs().Count();
    ClickAndChoose({"Add Video Filter", "Deinterlace/Telecine", "Yadif"});
    ASSERT_EQ(app.Dialogs().Count(), before + 1);
    EXPECT_EQ(app.Dialogs().Last().texts.value(0), QStringLiteral("Video Passthru is enabled."));
    EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
    EXPECT_FALSE(WindowFiltersInstance().isVisible());

    Prefs().PrefOpenOptionWindow = false;
    // An index that the new filter can't have, since it becomes number 0. If 7 is still there
    // afterwards, the add did not touch it.
    CurrentFilterIndex = 7;
    ClickAndChoose({"Add Audio Filter", "Earwax"});
    // The audio filter is accepted although the video is still PassThru, because the audio stream
    // is AAC.
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_EQ(FilterRows(), QStringList{" Earwax|F0"});
    EXPECT_EQ(CurrentFilterIndex, 7);
    EXPECT_FALSE(WindowAudioFiltersInstance().isVisible());
}

} // namespace
