#include "AppSession.h"
#include "support/XvfbScreenshot.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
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
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString first = folder + QStringLiteral("/Holiday clip.mp4");
    const QString second = folder + QStringLiteral("/Interview sound.wav");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), first));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), second));
    app.Drop({first, second});
    ASSERT_TRUE(app.WaitForItems(2));
    w->BatchListBox->SelectRow(0);
    w->BatchListBox->viewport()->repaint();
    EXPECT_TRUE(app.WaitForThumbnails());
    if (target.endsWith(QLatin1String("main-window-note.png"))) {
        // The first item into VOB: the container's note on its replaced
        // video codec stands in the status line under the left pane.
        CurrentBatchIndex = 0;
        ApplyContainerOptions(QStringLiteral("VOB"), false);
        EXPECT_TRUE(w->filecountLabel->text().startsWith(QLatin1String("The video codec")))
            << w->filecountLabel->text().toStdString();
    }
    QTest::qWait(200);
    ASSERT_TRUE(w->grab().save(target, "PNG"));
    if (target.endsWith(QLatin1String("main-window-note.png")))
        EXPECT_EQ(w->filecountLabel->toolTip(), w->filecountLabel->text()) << "the whole note in the tooltip";
}

TEST(MainWindowScreenshot, TwoItemsUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    // The two items as they come in, and with a container's note in the status line.
    for (const char *name : {"main-window-two-items.png", "main-window-note.png"}) {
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
