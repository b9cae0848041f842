// A picture of the batch rows in every state, both row heights, taken on a
// real X display (Xvfb) for a person to look at.
#include "BatchListTestSupport.h"
#include "support/XvfbScreenshot.h"

#include "ui/main/batchlist/BatchListBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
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
    // A factor of 300 divides the brightness by three, so the thumbnail fades towards the lower
    // right corner.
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
    // Indexed in step with the items above: a row added there needs a colour here, or the loop
    // reads past the array.
    const QColor colours[] = {Qt::darkCyan, Qt::darkMagenta, Qt::darkGreen, Qt::darkRed, Qt::darkBlue};
    for (int i = 0; i < items.size(); ++i)
        items[i]->screenshot = Thumbnail(colours[i]);
    return items;
}

QImage Grab(int rowHeight, int selectedRow)
{
    // The height and BatchItems are globals that the list works from, so both must be set before
    // it is built.
    BatchRowHeight = rowHeight;
    BatchListBox list;
    list.resize(1000, rowHeight * int(BatchItems.size()) + 80);
    list.Rebuild(int(BatchItems.size()));
    list.SelectRow(selectedRow);
    list.show();
    // A window that is not exposed in time yields a null image, which the caller asserts on.
    if (!QTest::qWaitForWindowExposed(&list))
        return {};
    QTest::qWait(100);
    return list.grab().toImage();
}

// Run only inside the X server that the test below starts.
TEST(BatchRowsScreenshot, DISABLED_CaptureUnderX)
{
    // The variable carries the output path and also tells a started run from a stray one with
    // disabled tests enabled.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by BatchRowsScreenshot.EveryStateUnderXvfb only";
    ActionLog log;
    LoadThemeAssets(false);
    FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
    BatchItems = RowsInEveryState();
    // Row 4 is the finished clip and row 0 the idle one, so the sheet shows a selected row in both
    // states.
    const QImage large = Grab(180, 4);
    const QImage compact = Grab(68, 0);
    ASSERT_FALSE(large.isNull());
    ASSERT_FALSE(compact.isNull());
    QImage sheet(large.width(), large.height() + compact.height() + 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter g(&sheet);
    g.drawImage(0, 0, large);
    g.drawImage(0, large.height() + 10, compact);
    // Painting has to end before the sheet is saved.
    g.end();
    ASSERT_TRUE(sheet.save(target, "PNG"));
}

TEST(BatchRowsScreenshot, EveryStateUnderXvfb)
{
    // The second argument is the full name of the test above, prefix included; renaming that test
    // means changing it here.
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("batch-rows-every-state.png"),
                                                 QStringLiteral("BatchRowsScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1280x1200x24"), 120000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    // The rows alone need 900 + 340 = 1240 pixels; the margins and the gap come on top.
    EXPECT_GE(shot.picture.height(), 5 * 180 + 5 * 68);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
