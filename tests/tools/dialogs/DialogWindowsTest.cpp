// The subtitle extraction window, the integrity check window and the
// please-wait box, filled from a real imported item and driven as a user
// drives them; pictures of them under Xvfb.
#include "DialogsTestSupport.h"

#include "engine/QueueCommands.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/OpenedUrls.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "tools/dialogs/WindowCheckIntegrity.h"
#include "tools/dialogs/WindowExtractSubtitles.h"
#include "tools/dialogs/WindowWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Clicks through the real tool windows while FFmpeg works on fixture files, and checks their
// widgets before, during and after a run. The windows are single instances shared by the tests, so
// the fixture hides them after each test, and dialogs are answered by a recorder whose answers are
// queued before the click that needs them. WaitUntil keeps the event loop turning until a run has
// ended. The placing of the wait box is checked as plain arithmetic and then on a shown window.
// For the pictures, one test starts the disabled one inside an X server, once per file name.
QStringList Rows(const QComboBox *box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// Polls the condition every 20 ms, 1500 times with the default limit. QTest::qWait handles events
// meanwhile, without which a window would not learn that its process has ended. Only the waits are
// counted, so slow event handlers lengthen the limit. The condition is asked once more at the end,
// so a success during the last wait still counts.
bool WaitUntil(const std::function<bool()> &done, int ms = 30000)
{
    for (int waited = 0; waited < ms && !done(); waited += 20)
        QTest::qWait(20);
    return done();
}

class DialogWindows : public ::testing::Test
{
protected:
    // Runs before the recorder and the temporary home are destroyed. It hides the windows rather
    // than closing them, as both tool windows refuse to close during a run, and a failed assertion
    // may leave one running. A window that no test has opened yet comes back as null.
    void TearDown() override
    {
        for (QWidget *w : std::initializer_list<QWidget *>{ExistingWindowExtractSubtitles(),
                                                          ExistingWindowCheckIntegrity(), ExistingWindowWait()})
            if (w)
                w->hide();
    }
    TempHome home;
    DialogRecorder recorder;
};

TEST_F(DialogWindows, TheExtractionWindowListsTheItemsStreamsAndKeepsTheUsersFormat)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Imported(MediaFixtures::instance().mkv());
    ASSERT_TRUE(item);
    // Set before the window is opened, because OpenedExtraction reads the preference to choose the
    // format row.
    Prefs().SubsExtractToFormat = 1;
    WindowExtractSubtitles &w = OpenedExtraction(item);
    ASSERT_EQ(w.ListSubtitlesStreams->count(), 1);
    EXPECT_TRUE(w.ListSubtitlesStreams->itemText(0).startsWith(QLatin1String("Stream #0:3")))
        << w.ListSubtitlesStreams->itemText(0).toStdString();
    EXPECT_EQ(Rows(w.ExtractToFormat), SubtitleFormatRows());
    EXPECT_EQ(w.ExtractToFormat->currentIndex(), 1);
    EXPECT_TRUE(w.PushButton1->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.size(), QSize(500, 152));

    // The user's choice is kept; the opener's choice for picture subtitles is not.
    w.ExtractToFormat->setCurrentIndex(2);
    // The preference has changed as soon as the row is set, without a turn of the event loop.
    EXPECT_EQ(Prefs().SubsExtractToFormat, 2);
    // The second argument becomes the format row on show. Here the box moves to row 3 while the
    // stored preference stays at 2, so the window has to tell its own row changes from the user's.
    w.SetSubtitleStreams({"Stream #0:2: Subtitle: dvd_subtitle"}, 3);
    EXPECT_EQ(w.ExtractToFormat->currentIndex(), 3);
    EXPECT_EQ(Prefs().SubsExtractToFormat, 2);

    // Cancel closes it and keeps the format.
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Prefs().SubsExtractToFormat, 2);
}

TEST_F(DialogWindows, ExtractWritesTheChosenFileAndClosesTheWindow)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Imported(MediaFixtures::instance().mkv());
    ASSERT_TRUE(item);
    Prefs().SubsExtractToFormat = 1;
    WindowExtractSubtitles &w = OpenedExtraction(item);
    const QString folder = MediaFixtures::instance().newOutputFolder();
    OpenedUrls desktop;
    // Answers are used in the order of the dialogs: the path goes to the save question during the
    // click, the Yes to the message at the end of the run.
    recorder.AnswerNext(folder + QStringLiteral("/my subtitles")); // typed without its suffix
    recorder.AnswerNext(DialogAnswer::Yes);                         // "Show Folder"
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    // value(0) gives an empty record when no dialog came up, so the checks below fail instead of
    // reading past the end of the list.
    const RecordedDialog save = recorder.Calls().value(0);
    EXPECT_EQ(save.kind, DialogKind::SaveFile);
    // The suggested path has no suffix. The suffix travels separately as the next text, "srt" for
    // format row 1, and is added to the typed name when the file is written.
    EXPECT_EQ(save.texts.value(1), DesktopFolder() + QStringLiteral("/multi"));
    EXPECT_EQ(save.texts.value(2), QStringLiteral("srt"));
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    EXPECT_FALSE(w.PushButton1->isEnabled());
    EXPECT_TRUE(w.PushButton2->isEnabled()) << "Cancel stops a running extraction";
    // A close request during the run must leave the window open; the window goes away by itself
    // once the extraction has succeeded.
    w.close();
    EXPECT_TRUE(w.isVisible()) << "no close while it runs";
    // An assertion, since the file and the closing message checked below exist only after the run.
    ASSERT_TRUE(WaitUntil([&] { return !w.IsExtracting(); }));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadTextFile(folder + QStringLiteral("/my subtitles.srt")).contains(QLatin1String("First line")));
    EXPECT_EQ(recorder.Count(DialogKind::Message), 0);
    // The end says what was written where, with the way to it.
    ASSERT_EQ(recorder.Count(DialogKind::Confirm), 1);
    EXPECT_EQ(recorder.Last().texts,
              (QStringList{QStringLiteral("1 subtitle file was written to %1.").arg(QDir::toNativeSeparators(folder)),
                           QStringLiteral("my subtitles.srt"), QStringLiteral("Show Folder"), QStringLiteral("OK")}));
    EXPECT_EQ(recorder.Last().icon, DialogIcon::Information);
    // Show Folder is handed the written file itself, not just its folder.
    EXPECT_EQ(desktop.revealed, QStringList{folder + QStringLiteral("/my subtitles.srt")});

    // A cancelled question closes the window and runs nothing.
    OpenedExtraction(item);
    // Drops the calls of the first run, so the count below is that of the second click. No answer
    // is queued this time, which the window receives as a cancelled question.
    recorder.Clear();
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    EXPECT_EQ(recorder.Count(DialogKind::SaveFile), 1);
    EXPECT_FALSE(w.IsExtracting());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DialogWindows, WithoutACurrentItemExtractAndCheckDoNothing)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Imported(MediaFixtures::instance().mkv());
    ASSERT_TRUE(item);
    WindowExtractSubtitles &w = OpenedExtraction(item);
    WindowCheckIntegrity &check = WindowCheckIntegrityInstance();
    // Both windows get a valid item first, so the test covers losing the current item and not
    // merely a window that never had one.
    check.Load(item);
    // Changing the index alone informs nobody. The notification after it makes the extraction
    // window empty its list and disable its button.
    CurrentBatchIndex = -1;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(w.ListSubtitlesStreams->count(), 0);
    EXPECT_FALSE(w.PushButton1->isEnabled());
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    check.show();
    QTest::mouseClick(check.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(check.IsChecking());
    EXPECT_EQ(recorder.Count(DialogKind::SaveFile), 0);
}

TEST_F(DialogWindows, TheIntegrityWindowRunsStopsAndRefusesToCloseMeanwhile)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Imported(MediaFixtures::instance().mp4());
    ASSERT_TRUE(item);
    WindowCheckIntegrity &w = WindowCheckIntegrityInstance();
    w.Load(item);
    w.show();
    EXPECT_EQ(w.PopupMenuLogType->currentText(), QStringLiteral("Show all warnings and errors"));
    // Chosen before the start, because the popup is locked as long as the check runs.
    w.PopupMenuLogType->setCurrentIndex(2);
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    // One button starts and stops the check, so its text tells what the next click will do. It
    // must return to "Check Integrity" when the run ends.
    EXPECT_EQ(w.PushButton1->text(), QStringLiteral("Stop Checking"));
    EXPECT_FALSE(w.PopupMenuLogType->isEnabled());
    EXPECT_TRUE(w.ProgressBar1->isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(WaitUntil([&] { return !w.IsChecking(); }));
    EXPECT_EQ(w.PushButton1->text(), QStringLiteral("Check Integrity"));
    EXPECT_TRUE(w.PopupMenuLogType->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    const QString log = w.TextAreaLog->toPlainText();
    EXPECT_TRUE(log.contains(QLatin1String("Stream #0:0"))) << log.toStdString();
    // The summary has to be the very end of the log, three line breaks after FFmpeg's own output.
    // Anything appended after "Finished checking file." fails here.
    EXPECT_TRUE(log.endsWith(QLatin1String("\n\n\nFFmpeg reported no errors and no warnings.\nFinished checking file.")))
        << log.right(300).toStdString();

    // Resized to its minimum: the log and the bar follow, the popup keeps
    // its width and its distance from the right edge.
    w.resize(400, 250);
    // Lets events posted by the resize run before the geometry is read.
    QApplication::processEvents();
    // The log ends at 52 + 174 = 226, so one pixel stays free above the bar at 227.
    EXPECT_EQ(w.TextAreaLog->geometry(), QRect(0, 52, 400, 174));
    EXPECT_EQ(w.ProgressBar1->geometry().top(), 227);
    // 27 + 353 = 380, which keeps 20 pixels to the right edge of the 400 wide window.
    EXPECT_EQ(w.PopupMenuLogType->geometry(), QRect(27, 14, 353, 20));
    EXPECT_EQ(w.PushButton1->geometry(), QRect(20, 14, 195, 26));
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST(WaitWindow, PlaceOverTheMainWindow)
{
    // The box goes 200 left of and 80 above the centre of the main window, with halves rounded
    // down: 1001 / 2 - 200 = 300. A filled area then limits the place to the screen: -900 + 500 -
    // 200 = -600 becomes 0, and 1700 + 300 - 200 = 1800 becomes 1920 - 380 = 1540, the last place
    // where the 380 wide box fits. Likewise 1020 becomes 1040 - 50 = 990. An empty area sets no
    // limit.
    struct Case {
        QRect main, area;
        QPoint at;
    } cases[] = {
        {QRect(100, 50, 1000, 700), QRect(), QPoint(100 + 500 - 200, 50 + 350 - 80)},
        {QRect(0, 0, 1001, 701), QRect(), QPoint(300, 270)},
        {QRect(-900, 0, 1000, 700), QRect(0, 0, 1920, 1080), QPoint(0, 270)},
        {QRect(1700, 900, 600, 400), QRect(0, 0, 1920, 1040), QPoint(1540, 990)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WaitWindowPlace(c.main, c.area), c.at);
}

TEST(WaitWindow, ShownOverTheMainWindowWithoutTakingTheFocusNorStayingAboveOtherPrograms)
{
    QWidget main;
    main.setGeometry(200, 100, 1000, 700);
    main.show();
    main.activateWindow();
    WindowWait &wait = WindowWaitInstance();
    EXPECT_EQ(&wait, &WindowWaitInstance());
    wait.ShowOver(&main);
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(wait.size(), QSize(380, 50));
    // Measured from the frame of the main window, title bar included, and limited to the part of
    // the screen that panels leave free.
    EXPECT_EQ(wait.pos(), WaitWindowPlace(main.frameGeometry(), main.screen()->availableGeometry()));
    EXPECT_EQ(wait.Label1->text(), QStringLiteral("Please Wait.  Importing and analyzing .."));
    EXPECT_FALSE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(wait.windowFlags() & Qt::FramelessWindowHint);
    // The two settings work together: this flag keeps the box from taking the focus at all, and
    // WA_ShowWithoutActivating keeps show() from activating it.
    EXPECT_TRUE(wait.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(wait.testAttribute(Qt::WA_ShowWithoutActivating));
    wait.hide();
    EXPECT_FALSE(wait.isVisible());
}

// Run only inside the X server of the test below.
TEST(DialogWindowsScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by DialogWindowsScreenshot.UnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    QWidget *window = nullptr;
    // The end of the target path selects the window. A name that matches neither branch gives the
    // integrity window.
    if (target.endsWith(QLatin1String("extract-subtitles.png"))) {
        const auto item = Imported(MediaFixtures::instance().mkv());
        ASSERT_TRUE(item);
        window = &OpenedExtraction(item);
    } else if (target.endsWith(QLatin1String("extract-subtitles-busy.png"))) {
        const auto item = Imported(MediaFixtures::instance().mkv());
        ASSERT_TRUE(item);
        WindowExtractSubtitles &w = OpenedExtraction(item);
        // The busy look is set by hand and no extraction is started, so the picture does not
        // depend on how fast FFmpeg is.
        w.ListSubtitlesStreams->addItem(QStringLiteral("Embeded Closed Captions"));
        w.ListSubtitlesStreams->setCurrentIndex(1);
        w.ProgressBar1->show();
        w.PushButton1->setEnabled(false);
        window = &w;
    } else {
        const auto item = Imported(MediaFixtures::instance().mp4());
        ASSERT_TRUE(item);
        WindowCheckIntegrity &w = WindowCheckIntegrityInstance();
        w.Load(item);
        w.show();
        w.PopupMenuLogType->setCurrentIndex(2);
        QTest::mouseClick(w.PushButton1, Qt::LeftButton);
        // The picture is taken of the finished log, so a check that does not end fails here
        // instead of giving a half-filled window.
        ASSERT_TRUE(WaitUntil([&] { return !w.IsChecking(); }));
        window = &w;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Exposed means only that the window is on the screen; the extra time lets pending painting
    // finish.
    QTest::qWait(200);
    ASSERT_TRUE(window->grab().save(target, "PNG"));
}

TEST(DialogWindowsScreenshot, UnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    for (const char *name : {"extract-subtitles.png", "extract-subtitles-busy.png", "check-integrity.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("DialogWindowsScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 120000);
        // Skipping leaves the whole test, so the remaining names are not tried either.
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        // The integrity window can be as narrow as 400 pixels and the extraction window opens 500
        // wide, so one lower limit serves all three pictures.
        EXPECT_GE(shot.picture.width(), 400);
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}

} // namespace
