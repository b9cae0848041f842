// A picture of the batch rows in every state, both row heights, taken on a
// real X display (Xvfb) for a person to look at.
#include "BatchListTestSupport.h"

#include "ui/main/BatchListBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

using namespace batchlist_test;

namespace {

QImage Thumbnail(QColor colour)
{
    QImage picture(240, 135, QImage::Format_RGB32);
    QPainter g(&picture);
    QLinearGradient gradient(0, 0, 240, 135);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(300));
    g.fillRect(picture.rect(), gradient);
    return picture;
}

QList<std::shared_ptr<batchObject>> RowsInEveryState()
{
    QList<std::shared_ptr<batchObject>> items = {
        MakeItem(QStringLiteral("Idle clip.mkv")),
        MakeItem(QStringLiteral("Queued clip.mkv"), RunState::Queued),
        MakeItem(QStringLiteral("Encoding clip.mkv"), RunState::Encoding, 50),
        MakeItem(QStringLiteral("Failed clip.mkv"), RunState::Failed),
        MakeItem(QStringLiteral("Finished clip.mkv"), RunState::Finished),
    };
    const QColor colours[] = {Qt::darkCyan, Qt::darkMagenta, Qt::darkGreen, Qt::darkRed, Qt::darkBlue};
    for (int i = 0; i < items.size(); ++i)
        items[i]->screenshot = Thumbnail(colours[i]);
    return items;
}

QImage Grab(int rowHeight, int selectedRow)
{
    BatchRowHeight = rowHeight;
    BatchListBox list;
    list.resize(1000, rowHeight * int(BatchItems.size()) + 80);
    list.Rebuild(int(BatchItems.size()));
    list.SelectRow(selectedRow);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return {};
    QTest::qWait(100);
    return list.grab().toImage();
}

// Run only inside the X server that the test below starts.
TEST(BatchRowsScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by BatchRowsScreenshot.EveryStateUnderXvfb only";
    ActionLog log;
    LoadThemeAssets(false);
    FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
    BatchItems = RowsInEveryState();
    const QImage large = Grab(180, 4);
    const QImage compact = Grab(68, 0);
    ASSERT_FALSE(large.isNull());
    ASSERT_FALSE(compact.isNull());
    QImage sheet(large.width(), large.height() + compact.height() + 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter g(&sheet);
    g.drawImage(0, 0, large);
    g.drawImage(0, large.height() + 10, compact);
    g.end();
    ASSERT_TRUE(sheet.save(target, "PNG"));
}

TEST(BatchRowsScreenshot, EveryStateUnderXvfb)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed on this machine (package xvfb)";
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/batch-rows-every-state.png");
    QFile::remove(target);

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QV_SCREENSHOT_PATH"), target);
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1200x24"),
                        QCoreApplication::applicationFilePath(),
                        QStringLiteral("--gtest_filter=BatchRowsScreenshot.DISABLED_CaptureUnderX"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(run.waitForStarted(10000));
    if (!run.waitForFinished(120000)) {
        run.kill();
        run.waitForFinished(5000);
        FAIL() << "the run under Xvfb did not end";
    }
    const QByteArray output = run.readAll();
    ASSERT_EQ(run.exitCode(), 0) << output.toStdString();
    const QImage shot(target);
    ASSERT_FALSE(shot.isNull()) << output.toStdString();
    EXPECT_GE(shot.height(), 5 * 180 + 5 * 68);
    std::cout << "screenshot: " << target.toStdString() << std::endl;
}

} // namespace
