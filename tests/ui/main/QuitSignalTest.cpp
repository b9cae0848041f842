/*
 * Raises real termination signals inside the test process and checks how a started session ends.
 * Each test deletes the preferences file first, so a copy found later was written after that
 * point, then raises the signal and runs the event loop until the quit request arrives. One test
 * signals an idle program, the other a program with a conversion under way.
 */
#include "AppSession.h"
#include "ui/main/Quorvane.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "settings_files/PreferencesFile.h"
#include "support/MediaFixtures.h"
#include "ui/main/MainWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// A missing or unreadable file gives false, so a true result also proves the file exists. The
// bytes may match anywhere: "Window_Toolbar 1" would also be found in "Window_Toolbar 10".
bool PreferencesFileHas(const QByteArray &line)
{
    QFile saved(PreferencesFilePath());
    return saved.open(QIODevice::ReadOnly) && saved.readAll().contains(line);
}

// A termination signal quits as the quit command does: the preferences are
// written once and the program is asked to quit; a second signal changes
// nothing.
TEST(QuitSignal, SigtermAndSigintQuitAndWriteThePreferencesOnce)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        // A new session for each signal, since the quit count must be exactly 1 in both passes.
        AppSession app;
        ASSERT_TRUE(app.Start());
        MainWindow *w = app.Window();
        QFile::remove(PreferencesFilePath());
        ASSERT_EQ(std::raise(signalNumber), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.QuitRequests() == 1; }, 5000)) << signalNumber;
        EXPECT_TRUE(w->PreferencesSavedOnQuit());
        EXPECT_TRUE(PreferencesFileHas("Window_Toolbar 1")) << signalNumber;

        // The removal must succeed, so that a file seen after the second signal could only be a
        // second write.
        ASSERT_TRUE(QFile::remove(PreferencesFilePath()));
        ASSERT_EQ(std::raise(signalNumber), 0);
        // An absent event cannot be waited for, so a fixed pause gives a wrong second quit time to
        // show.
        QTest::qWait(100);
        EXPECT_EQ(app.QuitRequests(), 1);
        EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
    }
}

// A running job is stopped as the Stop command stops it; the program quits
// once it has ended, and only then are the preferences written.
TEST(QuitSignal, SigtermStopsTheRunningJobBeforeQuitting)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &media = MediaFixtures::instance();
    const QString clip = media.newOutputFolder() + QStringLiteral("/long take.mp4");
    ASSERT_TRUE(media.runFFmpeg({QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                 QStringLiteral("-i"), QStringLiteral("testsrc2=size=640x480:rate=25:duration=30"),
                                 QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                                 QStringLiteral("10"), clip}));
    AppSession app;
    ASSERT_TRUE(app.Start());
    app.Drop({clip});
    ASSERT_TRUE(app.WaitForItems(1));
    QFile::remove(PreferencesFilePath());
    const auto item = BatchItems.at(0);

    app.ClickLeftPaneRow(2); // "Start All"
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Status() == BatchItemStatus::Encoding; }, 30000));
    int quits = 0;
    // Both flags start at their failing values and are sampled inside the handler, because a look
    // after the wait would miss a quit that came before the job ended.
    bool convertingAtQuit = true;
    bool savedAtQuit = false;
    QObject::connect(app.App(), &Quorvane::QuitRequested, app.App(), [&] {
        ++quits;
        convertingAtQuit = AnyItemConverting();
        savedAtQuit = QFileInfo::exists(PreferencesFilePath());
    });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 30000));
    QTest::qWait(100);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(convertingAtQuit);
    EXPECT_TRUE(savedAtQuit);
    // A stopped job goes back to Idle and does not count as converted.
    EXPECT_FALSE(item->IsConverted.load());
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_EQ(RunningJobCount.load(), 0);
    EXPECT_TRUE(PreferencesFileHas("Window_Toolbar 1"));
}

} // namespace
