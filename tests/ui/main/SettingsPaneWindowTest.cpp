/*
 * Runs the settings pane inside a started application session with its real main window. An item
 * is put into the global batch list and selected, its rows are checked, and then a simulated click
 * on the subtitle button adds a stream through a menu whose answer was queued beforehand.
 */
#include "AppSession.h"
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "settings_files/Preferences.h"
#include "ui/main/settingslist/AddSubtitleMenu.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/SettingsListDelegate.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {

// The settings pane inside the running program: selecting a batch row
// lists its settings, and the add-subtitle button adds through its menu.
TEST(SettingsPaneWindow, SelectingAnItemListsItsSettingsAndTheSubtitleButtonAdds)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(qobject_cast<SettingsListDelegate *>(w->SettingsListbox->itemDelegate()), nullptr);

    auto item = NewItem();
    AddVideo(*item, "H264");
    AddAudio(*item, "AAC");
    AddFilter(*item, "Deshake", "Video");
    // The item goes straight into the global list, so the list box must be refreshed before row 0
    // can be selected.
    BatchItems.append(item);
    RefreshBatchList();
    w->BatchListBox->SelectRow(0);
    ASSERT_EQ(CurrentBatchIndex, 0);
    UpdateSettingsListbox();

    SettingsListbox *list = w->SettingsListbox;
    // Two fixed rows plus video, audio and filter make five.
    ASSERT_EQ(list->RowCount(), 5);
    EXPECT_EQ(list->CellText(2, 1), " Video (H264)");
    EXPECT_EQ(list->CellText(3, 1), " Audio 1 (AAC)");
    EXPECT_EQ(list->CellText(3, 2), "A0");
    EXPECT_EQ(list->CellText(3, 3), "AAC");
    EXPECT_EQ(list->CellText(4, 1), " Deshake");

    Prefs().PrefOpenOptionWindow = false;
    // The answer has to be queued before the click, because the menu asks for it while the click
    // is handled.
    app.Dialogs().AnswerNext(QStringLiteral("Soft Subtitles"));
    QTest::mouseClick(w->AddButtonSettings3, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(app.Dialogs().Count(DialogKind::Menu), 1);
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 1);
    // The click itself must refresh the list, as nothing here calls for a rebuild. The subtitle
    // goes in at row 4, pushing the filter to row 5 with its kind still F0.
    ASSERT_EQ(list->RowCount(), 6);
    EXPECT_EQ(list->CellText(4, 1), " Subtitle 1 (Soft)");
    EXPECT_EQ(list->CellText(5, 2), "F0");

    // A converting item's button opens no menu.
    item->IsConverting = true;
    // Forgets the first menu, so the count below covers only the second click.
    app.Dialogs().Clear();
    QTest::mouseClick(w->AddButtonSettings3, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    item->IsConverting = false;
    EXPECT_EQ(app.Dialogs().Count(DialogKind::Menu), 0);
    EXPECT_EQ(item->EncodeSubtitleObjects.size(), 1);
}

} // namespace
