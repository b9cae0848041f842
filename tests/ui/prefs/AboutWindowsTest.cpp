// The About window with its disclaimer link, the disclaimer and the
// "Software Update" notice, driven as a user does, and their pictures.
#include "PreferencesWindowSupport.h"

#include "model/ProductVersion.h"
#include "platform/SystemActions.h"
#include "support/OpenedUrls.h"
#include "support/XvfbScreenshot.h"
#include "ui/prefs/WindowAbout.h"
#include "ui/prefs/WindowDiscl.h"
#include "ui/prefs/WindowUpdate.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>

#include <iostream>

namespace {


TEST(AboutWindow, ShowsTheVersionAndOpensTheDisclaimerFromItsLink)
{
    WindowAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(438, 221));
    EXPECT_EQ(about.Label1->text(), QStringLiteral("Quorvane"));
    // Only the start is compared, because the bitness that follows depends on the machine running
    // the test.
    EXPECT_TRUE(about.Label3->text().startsWith(QStringLiteral("Version ") + ShortVersion));
    EXPECT_EQ(about.Label4->text(), QStringLiteral("FFmpeg is a trademark of its owner."));
    struct Case {
        const char *architecture;
        const char *text;
    };
    // The bitness comes from the architecture name: x86_64 and arm64 both give 64bit, i386 gives
    // 32bit, and an empty name leaves the brackets out altogether.
    for (const Case c : {Case{"x86_64", "Version 2.0 (64bit)"}, Case{"arm64", "Version 2.0 (64bit)"},
                         Case{"i386", "Version 2.0 (32bit)"}, Case{"", "Version 2.0"}})
        EXPECT_EQ(WindowAbout::VersionText("2.0", QLatin1String(c.architecture)), QLatin1String(c.text));
    // The pointing hand is the link's own; the program's cursor is untouched.
    EXPECT_EQ(about.Label7->cursor().shape(), Qt::PointingHandCursor);
    about.show();
    QTest::mouseMove(about.Label7);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Pressed on the link, released elsewhere: the disclaimer opens.
    QTest::mousePress(about.Label7, Qt::LeftButton, {}, QPoint(5, 5));
    // The point is relative to the label, far from where the press fell, so opening the disclaimer
    // must not depend on the release hitting the link.
    QTest::mouseRelease(about.Label7, Qt::LeftButton, {}, QPoint(300, 150));
    WindowDiscl *disclaimer = ExistingWindowDiscl();
    // Stops the test here if the link made no window, since the lines below use the pointer.
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_TRUE(disclaimer->isVisible());
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(disclaimer->TextArea1->isReadOnly());
    const QString text = disclaimer->TextArea1->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("provided as is")));
    EXPECT_TRUE(text.contains(QStringLiteral("FFmpeg is a separate program under its own licence")));
    // A second click shows the same window.
    QTest::mouseClick(about.Label7, Qt::LeftButton);
    // The same pointer proves that the click reused the window rather than making another one.
    EXPECT_EQ(ExistingWindowDiscl(), disclaimer);
    QTest::keyClick(disclaimer, Qt::Key_Escape);
    EXPECT_FALSE(disclaimer->isVisible());
    // Escape only hid the window, so the object still exists and is removed here rather than left
    // over for later tests.
    delete disclaimer;
}

TEST(UpdateNotice, EscapeClosesAndOnlyTheButtonOpensThePage)
{
    // Collects the addresses asked to be opened. It is in place before the first notice, so the
    // empty list after Escape shows that closing opens nothing.
    OpenedUrls opened;
    WindowUpdate notice;
    notice.ShowNotice(QStringLiteral("A new version of Quorvane is available!"),
                      QStringLiteral("Quorvane 1.2.0 is now available -- you have version 1.1.1"),
                      QStringLiteral("https://quorvane.example/"));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.PushButton2->isVisible());
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(opened.urls.isEmpty());
    // The closed window is used again with new text. The list is still empty at this point, so the
    // single address expected below can come only from the button click, which also closes the
    // notice.
    notice.ShowNotice(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("https://quorvane.example/"));
    QTest::mouseClick(notice.PushButton2, Qt::LeftButton);
    EXPECT_EQ(opened.urls, QStringList{QStringLiteral("https://quorvane.example/")});
    EXPECT_FALSE(notice.isVisible());
    // Up to date: no button, nothing to open.
    notice.ShowNotice(QStringLiteral("You're up-to-date!"), QStringLiteral("Quorvane 1.1.1 is currently the newest "
                                                                           "version available."),
                      QString());
    // The empty address is what hides the button, even though this same window showed it for the
    // notices before.
    EXPECT_FALSE(notice.PushButton2->isVisible());
}

// Run only inside the X server of the test below.
TEST(AboutWindowsScreenshot, DISABLED_CaptureUnderX)
{
    // This path decides both which window is drawn and where its picture is saved. Without it the
    // test skips, so a run that includes disabled tests does not fail here.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by AboutWindowsScreenshotUnderXvfb.Windows only";
    QWidget *window = nullptr;
    WindowAbout about;
    WindowDiscl disclaimer;
    WindowUpdate notice;
    // The words are looked for in order, and a path with none of them gets the up-to-date notice:
    // "update-newer.png" matches the third, "update-up-to-date.png" falls through to the last
    // branch.
    if (target.contains(QLatin1String("about"))) {
        window = &about;
    } else if (target.contains(QLatin1String("disclaimer"))) {
        window = &disclaimer;
    } else if (target.contains(QLatin1String("newer"))) {
        notice.ShowNotice(QStringLiteral("A new version of Quorvane is available!"),
                          QStringLiteral("Quorvane 1.2.0 is now available -- you have version ") + ShortVersion,
                          QStringLiteral("https://quorvane.example/"));
        window = &notice;
    } else {
        notice.ShowNotice(QStringLiteral("You're up-to-date!"),
                          QStringLiteral("Quorvane ") + ShortVersion
                              + QStringLiteral(" is currently the newest version available."),
                          QString());
        window = &notice;
    }
    // This is the first show for the About and disclaimer windows; for a notice, already shown by
    // ShowNotice, it changes nothing.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Exposure only means that the window has reached the screen; the extra wait keeps processing
    // events so that pending layout and painting finish before the grab.
    QTest::qWait(200);
    // A picture that cannot be written makes save return false, which fails the test here.
    ASSERT_TRUE(window->grab().save(target, "PNG"));
}

TEST(AboutWindowsScreenshotUnderXvfb, Windows)
{
    // Each name must keep the word the capture test above looks for, or the wrong window is drawn.
    // That test is also named below as plain text, so renaming it means changing the string too.
    for (const char *name : {"about.png", "disclaimer.png", "update-newer.png", "update-up-to-date.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("AboutWindowsScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 120000);
        // A skip leaves the whole test, not just this round, so the remaining pictures are not
        // attempted. It is checked before the failure text, which keeps a capture that could not
        // be tried apart from one that went wrong.
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        EXPECT_FALSE(shot.picture.isNull());
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}

} // namespace
