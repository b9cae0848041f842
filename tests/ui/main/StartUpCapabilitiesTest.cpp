// What the ffmpeg in use supports, at start-up: the window shows before any
// capability run; without a stored result the check runs once, on a worker,
// after the window is shown, and an import that needs it waits for it; later
// starts take the stored result until the executable changes.
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "platform/Folders.h"
#include "probe/FFmpegCapabilities.h"
#include "support/MediaFixtures.h"
#include "ui/main/MainWindow.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A stand-in for ffmpeg in the application-data folder, where the program
// looks before the PATH: it notes each run's first argument and runs the real
// ffmpeg. With a gate, a " -version" run first waits until the gate file
// exists (at most ten seconds), so that the check is still running for as
// long as the test needs.
QString InstallStandIn(const QString &log, const QString &gate = QString())
{
    const QString path = ApplicationDataFolder() + QStringLiteral("/ffmpeg");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + log.toUtf8() + "\"\n";
    if (!gate.isEmpty())
        script += "if [ \"$1\" = -version ]; then i=0; while [ ! -e \"" + gate.toUtf8()
                  + "\" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done; fi\n";
    script += "exec \"" + MediaFixtures::ffmpeg().toUtf8() + "\" \"$@\"\n";
    file.write(script);
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The capability checks that ran: their " -filters" run is made by nothing else.
int Checks(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll()).split(u'\n').count(QStringLiteral("-filters")));
}

bool SetModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The checks of the log have reached count, and the worker has ended and
// stored its result.
bool ChecksReach(const QString &log, int count)
{
    return QTest::qWaitFor(
        [&] {
            return Checks(log) >= count && !FFmpegCapabilityCheckRunning()
                   && QFile::exists(FFmpegCapabilityStoreFile());
        },
        60000);
}

} // namespace

TEST(StartUpCapabilities, TheWindowShowsFirstTheCheckRunsOnceAndLaterStartsTakeItsStoredResult)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ForgetFFmpegCapabilities();
    const QString log = app.HomePath() + QStringLiteral("/runs.txt");
    const QString ffmpeg = InstallStandIn(log);
    ASSERT_FALSE(ffmpeg.isEmpty());

    ASSERT_TRUE(app.Start());
    EXPECT_EQ(FFmpegExecutable, ffmpeg);
    EXPECT_TRUE(app.Window()->isVisible());
    EXPECT_EQ(Checks(log), 0) << "no capability run before the window shows";
    ASSERT_TRUE(ChecksReach(log, 1));
    EXPECT_EQ(Checks(log), 1);
    QTest::qWait(50);
    EXPECT_TRUE(FFmpegHasDrawText.load()) << "the worker's result reaches the flags";
    // An import needs the result and finds it.
    app.Drop({MediaFixtures::instance().mp4()});
    ASSERT_TRUE(app.WaitForItems(1));
    EXPECT_EQ(Checks(log), 1);

    // The next start: the stored result, no check.
    ASSERT_TRUE(app.Restart());
    EXPECT_TRUE(FFmpegHasDrawText.load()) << "the flags come from the stored result";
    QTest::qWait(300);
    EXPECT_FALSE(FFmpegCapabilityCheckRunning());
    EXPECT_EQ(Checks(log), 1);

    // The executable changes: a newer modification time, then another size
    // at the time of the last check. Each time the check runs again, once.
    ASSERT_TRUE(SetModified(ffmpeg, QFileInfo(ffmpeg).lastModified().addSecs(10)));
    ASSERT_TRUE(app.Restart());
    ASSERT_TRUE(ChecksReach(log, 2));
    QTest::qWait(300);
    EXPECT_EQ(Checks(log), 2);
    const QDateTime checked = QFileInfo(ffmpeg).lastModified();
    {
        QFile file(ffmpeg);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("# another build\n");
    }
    ASSERT_TRUE(SetModified(ffmpeg, checked));
    ASSERT_TRUE(app.Restart());
    ASSERT_TRUE(ChecksReach(log, 3));
    QTest::qWait(300);
    EXPECT_EQ(Checks(log), 3);
    ASSERT_TRUE(app.Restart());
    QTest::qWait(300);
    EXPECT_EQ(Checks(log), 3);
}

TEST(StartUpCapabilities, AnImportDuringTheCheckWaitsForItAndSaysSo)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ForgetFFmpegCapabilities();
    const QString log = app.HomePath() + QStringLiteral("/runs.txt");
    // The check is held until the import says it waits for it: however slow
    // the machine, the import cannot miss the running check.
    const QString gate = app.HomePath() + QStringLiteral("/go");
    ASSERT_FALSE(InstallStandIn(log, gate).isEmpty());
    QStringList statusTexts;
    QObject receiver;
    QObject::connect(&Notifier(), &BatchNotifier::StatusTextChanged, &receiver, [&](const QString &text) {
        statusTexts << text;
        if (text == WaitingForCapabilityCheckText())
            QFile(gate).open(QIODevice::WriteOnly);
    });

    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(QTest::qWaitFor([] { return FFmpegCapabilityCheckRunning(); }, 10000));
    app.Drop({MediaFixtures::instance().mp4()});
    ASSERT_TRUE(app.WaitForItems(1));
    EXPECT_TRUE(statusTexts.contains(WaitingForCapabilityCheckText())) << statusTexts.join(u'|').toStdString();
    ASSERT_TRUE(ChecksReach(log, 1));
    EXPECT_EQ(Checks(log), 1) << "the import took the worker's result";
}
