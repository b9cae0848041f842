#include "AppSession.h"
#include "support/XvfbScreenshot.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "support/MediaFixtures.h"
#include "settings_files/Preferences.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListDelegate.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Run only inside the X server that the test below starts: it shows the main
// window with two items on a real display and saves a picture of it (for
// "main-window-note.png" after the first item was put into a VOB container).
TEST(MainWindowScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by MainWindowScreenshot.TwoItemsUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    // For "main-window-cut-row.png" the first item is a film with a long
    // line of source streams and two it leaves out.
    const bool cutRow = target.endsWith(QLatin1String("main-window-cut-row.png"));
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString first = folder + (cutRow ? QStringLiteral("/Holiday film.mkv") : QStringLiteral("/Holiday clip.mp4"));
    const QString second = folder + QStringLiteral("/Interview sound.wav");
    ASSERT_TRUE(QFile::copy(cutRow ? MediaFixtures::instance().mkv() : MediaFixtures::instance().mp4(), first));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), second));
    app.Drop({first, second});
    ASSERT_TRUE(app.WaitForItems(2));
    w->BatchListBox->SelectRow(0);
    w->BatchListBox->viewport()->repaint();
    EXPECT_TRUE(app.WaitForThumbnails());
    if (cutRow) {
        // The pointer over the cut summary: its whole text in the tooltip,
        // as the screen shows it.
        const QRect cell = w->BatchListBox->visualRect(w->BatchListBox->model()->index(0, 0));
        const BatchRowState state = BatchRowStateOf(*BatchItemAt(0), BatchRowHeight == 180, true, true);
        const QRect summary = BatchRowElementRect(BatchRowElement::AudioSummary, state, cell.width(),
                                                  Prefs().PrefHideVideoThumbnail ? 32 : 158);
        const QPoint at = cell.topLeft() + summary.center();
        QHelpEvent help(QEvent::ToolTip, at, w->BatchListBox->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(w->BatchListBox->viewport(), &help);
        QTest::qWait(400);
        const QString summaryText = BatchListDelegate::LineText(*BatchItemAt(0), 0, BatchRowElement::AudioSummary);
        EXPECT_EQ(QToolTip::text(), summaryText);
        const QRect frame = w->frameGeometry();
        ASSERT_TRUE(w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(target, "PNG"));
        return;
    }
    const bool note = target.endsWith(QLatin1String("main-window-note.png"));
    const bool narrow = target.endsWith(QLatin1String("main-window-narrow-pane.png"));
    if (note || narrow) {
        // The first item into VOB: the container's note on its replaced
        // video codec stands in the status line under the left pane.
        CurrentBatchIndex = 0;
        ApplyContainerOptions(QStringLiteral("VOB"), false);
        EXPECT_TRUE(w->filecountLabel->text().startsWith(QLatin1String("The video codec")))
            << w->filecountLabel->text().toStdString();
    }
    // The left pane narrowed: the note stays inside it, clear of the rows.
    if (narrow)
        QTest::mouseClick(w->CanvasLeftPaneSize, Qt::LeftButton);
    QTest::qWait(200);
    ASSERT_TRUE(w->grab().save(target, "PNG"));
    if (note || narrow)
        EXPECT_EQ(w->filecountLabel->toolTip(), w->filecountLabel->text()) << "the whole note in the tooltip";
    if (narrow)
        EXPECT_LE(w->filecountLabel->geometry().right(), w->PagePanel1->geometry().left());
}

TEST(MainWindowScreenshot, TwoItemsUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    // The two items as they come in, with a container's note in the status
    // line, with that note while the left pane is narrow, and a row's cut
    // summary with its tooltip.
    for (const char *name :
         {"main-window-two-items.png", "main-window-note.png", "main-window-narrow-pane.png", "main-window-cut-row.png"}) {
        const XvfbScreenshot shot = CaptureUnderXvfb(QLatin1String(name),
                                                     QStringLiteral("MainWindowScreenshot.DISABLED_CaptureUnderX"),
                                                     QStringLiteral("1280x800x24"), 180000);
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        EXPECT_GE(shot.picture.width(), 1000);
        EXPECT_GE(shot.picture.height(), 580);
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}

} // namespace
