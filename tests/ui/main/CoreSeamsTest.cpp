// The main window reaches the core through the notifier's signals and its
// own job hooks; when the window goes, the engine's start path stays.
#include "AppSession.h"

#include "engine/JobStarters.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/MainWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CoreSeams, TheWindowFollowsTheNotifierAndItsGoingLeavesTheEngineStartPath)
{
    QV_REQUIRE_FFMPEG();
    const QString clip = MediaFixtures::instance().mp4();
    ASSERT_FALSE(clip.isEmpty()) << MediaFixtures::instance().lastError().toStdString();

    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    app.Drop({clip});
    ASSERT_TRUE(app.WaitForItems(1));
    EXPECT_EQ(w->BatchListBox->RowCount(), 1);
    EXPECT_EQ(Notifier().RowCount(), 1);
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("1 Files 0 Queues"));
    Notifier().NotifyStatusText(QStringLiteral("told"));
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("told"));
    // A tool's long note is cut at the left pane and whole in the tooltip.
    const QString note =
        QStringLiteral("The video codec \"H264\" is not offered by VOB; the video stream now has \"MPEG2VIDEO\".");
    Notifier().NotifyStatusText(note);
    w->filecountLabel->grab();
    EXPECT_EQ(w->filecountLabel->text(), note);
    EXPECT_EQ(w->filecountLabel->toolTip(), note);

    // The window goes with its connections and hooks; the core still runs a job.
    delete w;
    ASSERT_EQ(ExistingMainWindow(), nullptr);
    Notifier().NotifyRowChanged(0);
    Notifier().NotifyBatchChanged(1);
    ASSERT_TRUE(StartBatchItemConversion(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return !AnyItemBusy(); }, 120000));
    const auto item = BatchItems.value(0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsConverted.load()) << item->EncodeTerminalOutput.get().right(300).toStdString();
    EXPECT_GT(QFileInfo(item->outputFile).size(), 0);
    EXPECT_EQ(RunningJobCount.load(), 0);
}

} // namespace
