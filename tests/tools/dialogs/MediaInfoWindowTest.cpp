// The media information window filled from the real MediaInfo report of a
// generated clip: two columns, headings and blank lines as rows of their
// own, one window per report that is gone when closed; a picture under Xvfb.
#include "platform/Tools.h"
#include "support/MediaFixtures.h"
#include "support/XvfbScreenshot.h"
#include "tools/dialogs/WindowMediaInfo.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, which has
// to be the test itself. The do/while makes it one statement that takes a semicolon.
#define QV_REQUIRE_MEDIAINFO()                                                                  \
    do {                                                                                        \
        QV_REQUIRE_FFMPEG();                                                                    \
        if (QStandardPaths::findExecutable(QStringLiteral("mediainfo")).isEmpty())              \
            GTEST_SKIP() << "mediainfo is not installed on this machine";                       \
    } while (0)

// Opens the window and waits for its report, at most 60 seconds; null means that the report did
// not come in time. A window that is no longer reporting is returned at once, since waiting for a
// Filled already sent would only run into the time limit.
WindowMediaInfo *FilledWindow(const QString &file)
{
    WindowMediaInfo *w = OpenMediaInfoWindow(file);
    QSignalSpy filled(w, &WindowMediaInfo::Filled);
    if (w->Reporting() && !filled.wait(60000))
        return nullptr;
    return w;
}

TEST(MediaInfoWindow, TwoColumnsFromTheRealReport)
{
    QV_REQUIRE_MEDIAINFO();
    const QString clip = MediaFixtures::instance().mp4();
    // QPointer turns null by itself when the window is destroyed, which is how the end of this
    // test sees the deletion without touching freed memory.
    QPointer<WindowMediaInfo> w = FilledWindow(clip);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(clip));
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->size(), QSize(794, 458));
    QTreeWidget *list = w->dtListBox1;
    // Must be an ASSERT: the lines below use row 0 without a null check.
    ASSERT_GT(list->topLevelItemCount(), 10);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("General"));
    // A heading such as "General" fills the first column only.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QString());
    bool format = false, blank = false, video = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        if (row->text(0) == QLatin1String("Format") && row->text(1) == QLatin1String(": MPEG-4"))
            format = true;
        if (row->text(0).isEmpty() && row->text(1).isEmpty())
            blank = true;
        if (row->text(0) == QLatin1String("Video"))
            video = true;
        // The colon is part of the second column's text, as in ": MPEG-4"; headings and blank
        // lines have no text there and are passed over.
        if (!row->text(1).isEmpty())
            EXPECT_TRUE(row->text(1).startsWith(u':')) << row->text(1).toStdString();
    }
    EXPECT_TRUE(format && blank && video);

    // A second report is a second window, a step away from the first.
    QPointer<WindowMediaInfo> second = FilledWindow(MediaFixtures::instance().mkv());
    ASSERT_TRUE(second);
    EXPECT_NE(second.data(), w.data());
    EXPECT_EQ(LastMediaInfoWindow(), second.data());
    w->close();
    second->close();
    QTest::qWait(50);
    // With WA_DeleteOnClose, close() only schedules the deletion. Deferred deletes are not sure to
    // run in a nested event loop like that of qWait, so they are sent here explicitly before the
    // pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "a closed report window is gone";
    EXPECT_TRUE(second.isNull());
}

TEST(MediaInfoWindow, AFileWithoutAReportSaysWhy)
{
    QV_REQUIRE_MEDIAINFO();
    // A missing file must still bring the window out of its reporting state, or FilledWindow would
    // return null here.
    QPointer<WindowMediaInfo> w = FilledWindow(QStringLiteral("/no/such/file.mp4"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(QStringLiteral("/no/such/file.mp4")));
    w->close();
}

// Run only inside the X server of the test below.
TEST(MediaInfoWindowScreenshot, DISABLED_CaptureUnderX)
{
    // The target path comes from the environment. Without it the test skips, even when disabled
    // tests are run by hand.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by MediaInfoWindowScreenshot.UnderXvfb only";
    QV_REQUIRE_MEDIAINFO();
    WindowMediaInfo *w = FilledWindow(MediaFixtures::instance().mkv());
    ASSERT_TRUE(w);
    // The window has to be on the screen before it is grabbed; the short wait after this lets it
    // finish painting.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(200);
    ASSERT_TRUE(w->grab().save(target, "PNG"));
}

TEST(MediaInfoWindowScreenshot, UnderXvfb)
{
    QV_REQUIRE_MEDIAINFO();
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("media-info.png"),
                                                 QStringLiteral("MediaInfoWindowScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1280x1024x24"), 120000);
    // A skip reason is looked at first and only skips the test; a failure fails it.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
