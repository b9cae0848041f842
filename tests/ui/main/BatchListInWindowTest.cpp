// The batch list and the settings list inside the running program: a
// dropped file started from its row's status button converts with the real
// ffmpeg, and its settings rows open their editors.
#include "AppSession.h"

#include "engine/JobStarters.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowCommands.h"
#include "ui/main/batchlist/BatchRowText.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/SettingsListbox.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(BatchListInWindow, StatusButtonConvertsTheRowsItem)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/Row start.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), source));
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    ASSERT_FALSE(FFmpegExecutable.isEmpty());
    app.Drop({source});
    ASSERT_TRUE(app.WaitForItems(1));
    const auto item = BatchItems.first();
    BatchListBox *list = w->BatchListBox;
    const QRect cell = list->visualRect(list->Model()->index(0));
    const QPoint status = cell.topLeft() + BatchRowControlRect(BatchRowControl::StatusButton, true, cell.width()).center();

    QTest::mouseMove(list->viewport(), status);
    EXPECT_EQ(list->Hover(), (BatchListHover{0, BatchRowControl::StatusButton}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, status);
    EXPECT_EQ(CurrentBatchIndex, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->IsConverted.load() && !item->IsConverting.load(); }, 60000))
        << app.Dialogs().Count();
    EXPECT_TRUE(QFileInfo::exists(item->outputFile)) << item->outputFile.toStdString();
    EXPECT_EQ(StatusFaceOf(*item, true).caption, QStringLiteral("Restart"));
    // A finished row offers its output's buttons.
    EXPECT_EQ(BatchRowCommandFor(BatchRowControl::VMAF, *item), BatchRowCommand::QualityWindow);

    // The settings list shows the item; its first row's Edit opens the general settings.
    SettingsListbox *settings = w->SettingsListbox;
    w->ShowRightPage(0);
    settings->ShowCurrentItem();
    ASSERT_GE(settings->RowCount(), 2);
    EXPECT_EQ(settings->CellText(0, 2), QStringLiteral("G"));
    const QRect general = settings->visualRect(settings->model()->index(0, 0));
    QTest::mouseClick(settings->viewport(), Qt::LeftButton, Qt::NoModifier, general.topLeft() + QPoint(200, 20));
    EXPECT_TRUE(EditorWindowOf(EditorKind::Settings).IsVisible());
    EXPECT_EQ(EditorWindowOf(EditorKind::Settings).Page(), 1);
    EditorWindowOf(EditorKind::Settings).CloseWindow();
}

} // namespace
