// A picture of the main window with a batch of real items in every kind of
// state (a video waiting, an audio file converted, a job stopped halfway, a
// job running) and, below it, the console of the converted file, taken on a
// real X display (Xvfb) for a person to look at.
#include "AppSession.h"
#include "support/XvfbScreenshot.h"

#include "engine/JobStarters.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "ui/main/MainWindow.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Starts the item's conversion as its row's Start button does and waits
// until its job runs.
bool StartRow(int row)
{
    // A refused start returns false at once, so the 30 second wait is spent only on a job that was
    // accepted.
    if (!StartBatchItemConversion(row))
        return false;
    return QTest::qWaitFor([row] { return BatchItemAt(row)->IsConverting.load(); }, 30000);
}

// The DISABLED_ prefix keeps this test out of a normal run; the test below passes its name to
// CaptureUnderXvfb. The states are made one after another, and the job that must still be running
// in the picture starts last.
TEST(MixedBatchScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    // Without a path there is nowhere to save the picture, so a run that merely includes disabled
    // tests skips here.
    if (target.isEmpty())
        GTEST_SKIP() << "started by MixedBatchScreenshot.EveryStateUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // Two long clips that convert at their own speed (read with -re).
    const QString longClip = folder + QStringLiteral("/long source.mp4");
    // The source is 40 s long, so reading it with -re keeps a job busy for about 40 s, long enough
    // to stop one halfway and photograph another while it runs. The ultrafast preset keeps making
    // the clip itself short.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=s=320x240:r=25:d=40"),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=40"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
         QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"), QStringLiteral("-y"), longClip}));
    // The positions here are the row numbers used below: 0 is never started and stays waiting, 1
    // is converted, 2 is stopped and 3 is left running.
    const QStringList files = {folder + QStringLiteral("/Holiday clip.mp4"), folder + QStringLiteral("/Interview sound.wav"),
                               folder + QStringLiteral("/Stopped rehearsal.mp4"),
                               folder + QStringLiteral("/Concert recording.mp4")};
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), files[0]));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), files[1]));
    ASSERT_TRUE(QFile::copy(longClip, files[2]));
    ASSERT_TRUE(QFile::copy(longClip, files[3]));
    app.Drop(files);
    ASSERT_TRUE(app.WaitForItems(4));
    // Set before either row starts. Row 1 goes without it and converts as fast as it can.
    for (int row : {2, 3})
        BatchItemAt(row)->EncodeGeneralObject.first()->EncodeOption_Customdecodeoptions = QStringLiteral("-re");

    ASSERT_TRUE(StartRow(1));
    ASSERT_TRUE(QTest::qWaitFor([] { return !BatchItemAt(1)->IsConverting.load(); }, 60000));
    ASSERT_TRUE(StartRow(2));
    // Stopping only after progress passes 5 gives a job that was truly under way, not one
    // cancelled at its start.
    ASSERT_TRUE(QTest::qWaitFor([] { return BatchItemAt(2)->Encoding_Progress.load() > 5; }, 60000));
    BatchItemAt(2)->RequestStop();
    // RequestStop only asks; the cleared flag shows that the job has ended, and only then does row
    // 3 start.
    ASSERT_TRUE(QTest::qWaitFor([] { return !BatchItemAt(2)->IsConverting.load(); }, 60000));
    ASSERT_TRUE(StartRow(3));
    ASSERT_TRUE(QTest::qWaitFor([] { return BatchItemAt(3)->Encoding_Progress.load() > 8; }, 60000));
    // These are EXPECTs, so a wrong status fails the test but the picture is still made.
    EXPECT_EQ(BatchItemAt(1)->StatusText.get(), QStringLiteral("Done"));
    EXPECT_EQ(BatchItemAt(2)->StatusText.get(), QStringLiteral("Stopped"));

    w->resize(1280, 800);
    w->BatchListBox->SelectRow(1);
    EXPECT_TRUE(app.WaitForThumbnails());
    // The console of the converted file, opened from its row.
    BatchListBox *list = w->BatchListBox;
    // visualRect is in viewport coordinates while the control's rectangle is relative to the cell,
    // so the two are added: a cell at (0, 80) with the button's centre at (600, 20) is clicked at
    // (600, 100).
    const QRect cell = list->visualRect(list->Model()->index(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.topLeft() + BatchRowControlRect(BatchRowControl::Terminal, true, cell.width()).center());
    TerminalWindow &console = TerminalWindowOf(BatchItemAt(1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    w->raise();
    QTest::qWait(600);
    // grab() renders each widget by itself, so it does not matter if one window covers the other
    // on the screen.
    const QImage window = w->grab().toImage();
    const QImage consoleShot = console.grab().toImage();
    // The windows are stacked with a gap of 10 pixels: an 800 high main window puts the console at
    // y = 810.
    QImage sheet(qMax(window.width(), consoleShot.width()), window.height() + consoleShot.height() + 10,
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the gap and the space beside the narrower window
    // need filling.
    sheet.fill(Qt::darkGray);
    QPainter g(&sheet);
    g.drawImage(0, 0, window);
    g.drawImage(0, window.height() + 10, consoleShot);
    g.end();
    ASSERT_TRUE(sheet.save(target, "PNG"));
    console.hide();
}

TEST(MixedBatchScreenshot, EveryStateUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("mixed-batch.png"),
                                                 QStringLiteral("MixedBatchScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1600x1200x24"), 240000);
    // A skip reason is looked at before a failure, so a machine that cannot take the picture skips
    // the test and does not fail it.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    // The main window was sized to 1280, so a width under 1000 means the picture is not the
    // expected sheet.
    EXPECT_GE(shot.picture.width(), 1000);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
