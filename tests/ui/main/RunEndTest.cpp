/*
 * Runs one WAV job through the main window and checks that the left pane and status line show the
 * running state, then idle again. An event filter on the pane logs a caption at each paint, so the
 * test knows both that a repaint came and which state it fell in.
 */
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchQueueCommands.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"

#include <QEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records, at every paint of the left pane, the caption its start row draws
// (the pane asks AnyItemConverting at paint time).
class StartRowCaptions : public QObject
{
public:
    QStringList painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(LeftPaneCaption(LeftPaneRow::StartStop, AnyItemConverting()));
        // False lets the event go on to the pane, which still paints itself.
        return false;
    }
};

TEST(RunEnd, TheLeftPaneAndStatusLineReturnToIdleAfterTheLastJob)
{
    QV_REQUIRE_FFMPEG();
    const QString clip = MediaFixtures::instance().wav();
    ASSERT_FALSE(clip.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    app.Drop({clip});
    ASSERT_TRUE(app.WaitForItems(1));
    StartRowCaptions captions;
    w->CanvasLeftPane->installEventFilter(&captions);

    app.ClickLeftPaneRow(2); // "Start All"
    ASSERT_TRUE(QTest::qWaitFor([] { return AnyItemConverting(); }, 30000));
    // The converting flag can turn true before the pane repaints, so a paint made during the run
    // is awaited separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return captions.painted.contains(QStringLiteral("Stop")); }, 10000));
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("0 Queues 1 Encoding"));

    ASSERT_TRUE(QTest::qWaitFor([] { return !AnyItemBusy(); }, 120000));
    ASSERT_TRUE(BatchItems.at(0)->IsConverted.load()) << BatchItems.at(0)->EncodeTerminalOutput.get().right(300).toStdString();
    // Captions from the run are dropped, so a non-empty list below proves a paint after the job
    // ended.
    captions.painted.clear();
    // Nothing moves the pointer: the end of the job alone repaints the pane.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !captions.painted.isEmpty(); }, 5000));
    // Leaves time for further paints, since only the last caption has to be the idle one.
    QTest::qWait(50);
    ASSERT_FALSE(captions.painted.isEmpty());
    EXPECT_EQ(captions.painted.last(), QStringLiteral("Start All"));
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("1 Files 0 Queues"));
    w->CanvasLeftPane->removeEventFilter(&captions);
}

} // namespace
