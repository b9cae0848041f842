// The editor, two error logs and the terminal as a user sees them, under
// Xvfb, filled from a real item and real conversions.
#include "FFmpegWindowsFixture.h"

#include "support/XvfbScreenshot.h"
#include "engine/FFmpegManagerRuns.h"
#include "probe/FFmpegRegistration.h"
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"
#include "tools/ffmpeg/WindowInstallFFmpeg.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iostream>

namespace {

// Takes pictures of the add, install guide, manager, editor, error log and terminal windows and
// saves them as PNG files. UnderXvfb passes the disabled capture test's name to CaptureUnderXvfb
// and checks the picture that comes back; the capture test skips itself unless QV_SCREENSHOT_PATH
// is set. Its steps share the fixture's one item, dialog script and list of logs, so the script
// has to be set before each start, and both failing conversions have to end before the logs are
// drawn.
class FFmpegWindowsScreenshot : public FFmpegWindowsTest
{
protected:
    // Runs item 0 with its command line passed through edit. True means that the start was
    // accepted and the job ended within the wait, not that ffmpeg succeeded, so a conversion meant
    // to fail still returns true.
    bool Convert(const std::function<QString(QString)> &edit)
    {
        Prefs().PrefEditCommandLine = true;
        // The script stays in dialogs after Convert returns, so it holds its own copy of edit.
        dialogs.script = [edit](WindowFFMPGLineEdit &w) {
            w.FFmpegCommandLineText->setPlainText(edit(w.FFmpegCommandLineText->toPlainText()));
            QTest::mouseClick(w.PushButton5, Qt::LeftButton);
        };
        return StartBatchItemConversion(0) && WaitForJobs();
    }
    static bool Save(QWidget &w, const QString &target, const char *suffix)
    {
        // The suffix goes before the last four characters, so target must end in a dot and three
        // letters: ffmpeg-windows.png with -add becomes ffmpeg-windows-add.png.
        QString path = target;
        path.insert(path.size() - 4, QString::fromLatin1(suffix));
        return w.grab().save(path, "PNG");
    }
};

TEST_F(FFmpegWindowsScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by FFmpegWindowsScreenshot.UnderXvfb only";

    // The add window with the real ffmpeg chosen, and the install guide.
    {
        WindowAddFFmpeg &add = WindowAddFFmpegInstance();
        add.Choose(MediaFixtures::ffmpeg());
        add.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&add));
        QTest::qWait(300);
        EXPECT_TRUE(Save(add, target, "-add"));
        // The reference dangles from here on; add must not be used again.
        delete &add;
        WindowInstallFFmpeg &guide = WindowInstallFFmpegInstance();
        guide.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
        QTest::qWait(300);
        EXPECT_TRUE(Save(guide, target, "-guide"));
        delete &guide;
    }

    // The manager with two builds and a finished diagnosis.
    {
        // A copy under another path gives the manager a second build to list; QFile::copy keeps
        // the permissions, so it stays executable.
        const QString copy = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/ffmpeg-copy");
        ASSERT_TRUE(QFile::copy(MediaFixtures::ffmpeg(), copy));
        ASSERT_EQ(RegisterFFmpegExecutable({copy, false, {}, 5000}).end, FFmpegRegistrationEnd::Registered);
        ASSERT_EQ(RegisterFFmpegExecutable({MediaFixtures::ffmpeg(), false, {}, 5000}).end,
                  FFmpegRegistrationEnd::Registered);
        WindowFFmpegManager &manager = WindowFFmpegManagerInstance();
        manager.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
        // Whatever showing the manager started has to end first, so that the wait after the click
        // is for the diagnosis alone.
        ASSERT_TRUE(QTest::qWaitFor([&manager] { return !manager.Runs().Busy(); }, 30000));
        QTest::mouseClick(manager.PushButton3, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&manager] { return !manager.Runs().Busy(); }, 60000));
        QTest::qWait(300);
        EXPECT_TRUE(manager.FFmpegInfoScreen->toPlainText().startsWith(QStringLiteral("Diagnostic results")));
        EXPECT_TRUE(Save(manager, target, "-manager"));
        manager.hide();
    }

    // The editor with the item's assembled line, as a start shows it.
    dialogs.script = [&target](WindowFFMPGLineEdit &w) {
        (void)QTest::qWaitForWindowExposed(&w);
        QTest::qWait(300);
        EXPECT_TRUE(Save(w, target, ""));
        QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    };
    Prefs().PrefEditCommandLine = true;
    // The script leaves the editor by PushButton1 instead of accepting the line, so the start
    // reports false.
    EXPECT_FALSE(StartBatchItemConversion(0));

    // Two failures, two logs.
    for (const char *preset : {"nosuchpreset", "nosuchpreset2"})
        ASSERT_TRUE(Convert([preset](QString line) {
            // Without " -y " in the line nothing is replaced, no error log opens, and the count of
            // two below fails.
            return line.replace(QStringLiteral(" -y "), QStringLiteral(" -preset:v %1 -y ").arg(QLatin1String(preset)));
        }));
    ASSERT_EQ(ui.logs.size(), 2);
    // The pointers turn null when a window is deleted, so this shows that the second failure left
    // the first log alive.
    ASSERT_TRUE(ui.logs[0] && ui.logs[1]);
    for (auto &log : ui.logs)
        ASSERT_TRUE(QTest::qWaitForWindowExposed(log.data()));
    QTest::qWait(300);
    const QImage first = ui.logs[0]->grab().toImage();
    const QImage second = ui.logs[1]->grab().toImage();
    // The logs are stacked with a 10 pixel gap. The sheet takes the first one's width, and a new
    // QImage holds undefined pixels until it is filled.
    QImage sheet(first.width(), first.height() + second.height() + 10, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter g(&sheet);
    g.drawImage(0, 0, first);
    g.drawImage(0, first.height() + 10, second);
    g.end();
    QString logPath = target;
    logPath.insert(logPath.size() - 4, QStringLiteral("-logs"));
    EXPECT_TRUE(sheet.save(logPath, "PNG"));
    for (auto &log : ui.logs)
        log->close();

    // The terminal, shown while a real conversion runs and after its end.
    TerminalWindow &terminal = TerminalWindowOf(item);
    // Shown before the start, so that the fixture's ConsoleVisible answers true while the
    // conversion runs.
    terminal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&terminal));
    ASSERT_TRUE(Convert([](const QString &line) { return line; }));
    QTest::qWait(300);
    EXPECT_TRUE(terminal.ShownText().contains(QStringLiteral("Output #0")));
    EXPECT_TRUE(Save(terminal, target, "-terminal"));
}

TEST(FFmpegWindowsScreenshotRun, UnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    // The test is chosen by this string, so renaming the fixture class or the capture test means
    // changing it here too.
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("ffmpeg-windows.png"),
                                                 QStringLiteral("FFmpegWindowsScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1280x1024x24"), 120000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    EXPECT_GE(shot.picture.width(), 746);
    std::cout << "screenshots: " << shot.target.toStdString() << " (-add, -guide, -manager, -logs, -terminal)" << std::endl;
}

} // namespace
