#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/BatchListBox.h"
#include "ui/main/MainEngineThumbnail.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Run only inside the X server that the test below starts: it shows the main
// window with two items on a real display and saves a picture of it.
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
    const bool thumbnails = QTest::qWaitFor(
        [] {
            for (const auto &item : BatchItems)
                if (!item->ThumbnailCreator || !item->ThumbnailCreator->Finished())
                    return false;
            return true;
        },
        30000);
    EXPECT_TRUE(thumbnails);
    QTest::qWait(200);
    ASSERT_TRUE(w->grab().save(target, "PNG"));
}

TEST(MainWindowScreenshot, TwoItemsUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed on this machine (package xvfb)";
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/main-window-two-items.png");
    QFile::remove(target);

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QV_SCREENSHOT_PATH"), target);
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"),
                        QCoreApplication::applicationFilePath(),
                        QStringLiteral("--gtest_filter=MainWindowScreenshot.DISABLED_CaptureUnderX"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(run.waitForStarted(10000));
    if (!run.waitForFinished(180000)) {
        run.kill();
        run.waitForFinished(5000);
        FAIL() << "the run under Xvfb did not end";
    }
    const QByteArray output = run.readAll();
    ASSERT_EQ(run.exitCode(), 0) << output.toStdString();
    const QImage shot(target);
    ASSERT_FALSE(shot.isNull()) << output.toStdString();
    EXPECT_GE(shot.width(), 1000);
    EXPECT_GE(shot.height(), 580);
    std::cout << "screenshot: " << target.toStdString() << std::endl;
}

} // namespace
