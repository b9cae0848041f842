// The advanced settings window reached from the places of the main window
// that open it: the settings list's advanced button of a stream row and its
// "Advanced Options" row, and the option search. Each shows the current
// item's values on the page it asks for.
#include "AppSession.h"
#include "BatchListTestSupport.h"

#include "support/DialogRecorder.h"
#include "ui/editors/advanced/AdvancedRail.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/OptionSearchMenu.h"
#include "ui/main/settingslist/SettingsListClicks.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace batchlist_test;

namespace {

class AdvancedWindowEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditorWindows();
        for (const char *codec : {"H264", "VP9"}) {
            auto item = MakeItem(QStringLiteral("%1.mkv").arg(QLatin1String(codec)));
            item->EncodeVideoStreamsObjects.first()->codec = QLatin1String(codec);
            item->EncodeAdvancedObject.first()->EncodeOption_Trellis = BatchItems.size() + 1;
            BatchItems << item;
        }
        CurrentBatchIndex = 0;
    }
    void TearDown() override
    {
        window.hide();
        ResetEditorWindows();
        BatchItems.clear();
        CurrentBatchIndex = -1;
    }
    int Trellis() const { return window.Get<QComboBox>(AdvancedControl::Convert_AdvancedTrellis)->currentIndex(); }

    DialogRecorder dialogs;
    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
};

TEST_F(AdvancedWindowEntry, EveryPlaceOpensTheRealWindowFilledFromTheCurrentItem)
{
    EditorWindow &advanced = EditorWindowOf(EditorKind::AdvancedSettings);
    EXPECT_FALSE(IsStandIn(advanced));
    EXPECT_EQ(advanced.WindowWidget(), &window);

    // The advanced button of the video row: the page of the codec, the video rail button.
    window.SetCurrentButton(3);
    EXPECT_TRUE(SettingsListCellClick(3, SettingsRowRef{" Video 1 (H264)", "V0", {}}, QPoint(200, 34), QPoint()));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LoadedItem(), BatchItems[0]);
    EXPECT_EQ(Trellis(), 1);
    EXPECT_EQ(window.SelectedRow(), 7);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Advanced - X264 Options"));
    EXPECT_EQ(window.Rail().Current(), 1);
    window.hide();

    // The "Advanced Options" row of another current item.
    CurrentBatchIndex = 1;
    EXPECT_FALSE(SettingsListCellClick(1, SettingsRowRef{" Advanced Options", "D", {}}, QPoint(200, 20), QPoint()));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LoadedItem(), BatchItems[1]);
    EXPECT_EQ(Trellis(), 2);
    window.hide();

    // The option search, on its page and title.
    CurrentBatchIndex = 0;
    OpenSearchTarget(QStringLiteral("-copyts     copy timestamps [ADVANCED/GOP+TS OPTIONS]"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LoadedItem(), BatchItems[0]);
    EXPECT_EQ(window.Page(), 3);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Advanced - GOP and TS Options"));
    EXPECT_EQ(window.width(), 550);

    // An edit there lands in that item, and is chosen by hand.
    window.Get<QComboBox>(AdvancedControl::Convert_AdvancedTrellis)->setCurrentIndex(0);
    EXPECT_EQ(BatchItems[0]->EncodeAdvancedObject.first()->EncodeOption_Trellis, 0);
    EXPECT_TRUE(IsChosen(*BatchItems[0]->EncodeAdvancedObject.first(), &AdvancedObject::EncodeOption_Trellis));
    EXPECT_EQ(BatchItems[1]->EncodeAdvancedObject.first()->EncodeOption_Trellis, 2);
}

// The program's own start installs the window; the video window's
// hardware button opens it on the hardware page under the plain title.
TEST(AdvancedWindowFromTheProgram, TheHardwareButtonOpensTheHardwarePage)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    // The window's last steps run once it is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.Window()));
    QTest::qWait(50);
    EXPECT_FALSE(IsStandIn(EditorWindowOf(EditorKind::AdvancedSettings)));
    auto item = MakeItem(QStringLiteral("clip.mkv"));
    item->EncodeAdvancedObject.first()->EncodeOption_Trellis = 2;
    BatchItems = {item};
    CurrentBatchIndex = 0;
    emit WindowVideoSettingsInstance().HardwarePageWanted();
    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LoadedItem(), item);
    EXPECT_EQ(window.Get<QComboBox>(AdvancedControl::Convert_AdvancedTrellis)->currentIndex(), 2);
    EXPECT_EQ(window.SelectedRow(), 19);
    EXPECT_EQ(window.Page(), 19);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Advanced Options"));
    EXPECT_EQ(window.Rail().Current(), 4);
    window.hide();
    BatchItems.clear();
    CurrentBatchIndex = -1;
}

} // namespace
