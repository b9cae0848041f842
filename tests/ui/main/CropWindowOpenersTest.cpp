// The crop window reached through the program's three openers (the settings
// list's row, the settings pane's crop button, the add-filter menu): each
// shows the current item's own crop record, a later item's record replaces
// the earlier one's, and edits land only in the record shown.
#include "EditorStandIn.h"
#include "AppSession.h"
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "tools/crop/WindowCropping.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/settingslist/FilterEditorOpener.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {

// Builds an item with two filter records, Deshake at index 0 and Cropping at index 1, so the crop
// record is never the first one and a mixed-up index shows. The left margin doubles as the item's
// mark: CropItem(11) gives a crop with CropLeft 11 and a source named "clip 11.mp4".
std::shared_ptr<batchObject> CropItem(int left)
{
    auto item = NewItem();
    item->sourcePath = QStringLiteral("/media/clip %1.mp4").arg(left);
    item->EncodeContainer = QStringLiteral("MP4");
    item->PlayTime = QStringLiteral("0:01:05.00");
    item->VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264 (High), yuv420p, 1920x1080, 25 fps");
    AddVideo(*item, QStringLiteral("H264"));
    AddFilter(*item, QStringLiteral("Deshake"), QStringLiteral("Video"));
    AddFilter(*item, QStringLiteral("Cropping"), QStringLiteral("Video"));
    item->EncodeFilterObjects[1]->CropLeft = left;
    return item;
}

// Each test starts with the session running, two items whose crops differ only in the left margin
// (11 and 22), and row 0 current. Reading the left field is then enough to tell whose record the
// window shows.
class CropWindowOpeners : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Start());
        a = CropItem(11);
        b = CropItem(22);
        BatchItems = {a, b};
        Select(0);
    }
    // The batch list and the current index are globals that outlast the fixture, so they are put
    // back here for the next test.
    void TearDown() override
    {
        ResetEditorWindows();
        BatchItems.clear();
        CurrentBatchIndex = -1;
    }
    // The index is set before the notification, because a receiver that reads CurrentBatchIndex
    // while being told would otherwise see the old row.
    void Select(int row)
    {
        CurrentBatchIndex = row;
        Notifier().NotifyCurrentItemChanged();
    }
    static WindowCropping &Window() { return WindowCroppingInstance(); }
    static QString Left() { return Window().Get<QLineEdit>(CropControl::Convert_FilterCropLeft)->text(); }

    AppSession app;
    std::shared_ptr<batchObject> a, b;
};

} // namespace

TEST_F(CropWindowOpeners, TheSettingsListRowOpensTheItemsOwnRecord)
{
    EXPECT_FALSE(IsStandIn(EditorWindowOf(EditorKind::Cropping)));
    // The 1 is the record's index in EncodeFilterObjects, not the batch row.
    OpenFilterEditor(1, QStringLiteral(" Cropping"), FilterEditorCaller::SettingsList);
    EXPECT_TRUE(EditorWindowOf(EditorKind::Cropping).IsVisible());
    EXPECT_EQ(Window().EditedFilter(), a->EncodeFilterObjects[1]);
    EXPECT_EQ(Left(), QStringLiteral("11"));

    // Another item selected: its record, and edits go there only.
    Select(1);
    EXPECT_EQ(Window().EditedFilter(), b->EncodeFilterObjects[1]);
    EXPECT_EQ(Left(), QStringLiteral("22"));
    Window().Get<QLineEdit>(CropControl::Convert_FilterCropLeft)->setText(QStringLiteral("30"));
    EXPECT_EQ(b->EncodeFilterObjects[1]->CropLeft, 30);
    EXPECT_EQ(a->EncodeFilterObjects[1]->CropLeft, 11);
    EXPECT_EQ(a->EncodeFilterObjects[0]->CropLeft, 0) << "never the record another editor names";
}

TEST_F(CropWindowOpeners, TheCropButtonOpensTheExistingRecord)
{
    MainWindow *w = app.Window();
    ASSERT_TRUE(w);
    FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
    Select(1);
    UpdateSettingsListbox();
    QTest::mouseClick(w->AddButtonSettings8, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Two are the Deshake and Cropping records from CropItem; a third would mean the button had
    // added a crop.
    EXPECT_EQ(b->EncodeFilterObjects.size(), 2) << "the item's crop is brought up, no second one";
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().EditedFilter(), b->EncodeFilterObjects[1]);
    EXPECT_EQ(Left(), QStringLiteral("22"));
}

TEST_F(CropWindowOpeners, TheAddFilterMenuShowsTheCurrentItemsRecord)
{
    // Loaded for the first item earlier and hidden; the menu's filter was
    // added to the second one.
    Window().Load(a, 1);
    EXPECT_EQ(Left(), QStringLiteral("11"));
    // Both globals are set without a notification, so nothing has told the window to leave the
    // first item. The crop sits at index 1 in both items, so the opener has to go by the item as
    // well as the filter index to get from 11 to 22.
    CurrentBatchIndex = 1;
    CurrentFilterIndex = 1;
    EXPECT_TRUE(ShowFilterEditor(QStringLiteral(" Cropping")));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().LoadedItem(), b);
    EXPECT_EQ(Window().EditedFilter(), b->EncodeFilterObjects[1]);
    EXPECT_EQ(Left(), QStringLiteral("22"));
}
