/*
 * Starts the running test program again inside xvfb-run, narrowed to one capture test, and loads
 * the picture that child saves. The outcome comes back in one record: a missing tool fills
 * skipReason, a run that goes wrong fills failure, and a good run leaves both empty.
 */
#include "support/XvfbScreenshot.h"

#include "platform/OwnGroupProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

XvfbScreenshot CaptureUnderXvfb(const QString &fileName, const QString &captureTest, const QString &screen,
                                int timeoutMs)
{
    XvfbScreenshot shot;
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) {
        shot.skipReason = QStringLiteral("xvfb-run is not installed on this machine (package xvfb)");
        return shot;
    }
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    shot.target = folder + u'/' + fileName;
    // A picture left by an earlier run would otherwise be loaded as this run's result when the
    // child saves none.
    QFile::remove(shot.target);

    // xvfb-run starts Xvfb and the test program: a run that does not end
    // ends with all of them.
    OwnGroupProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QV_SCREENSHOT_PATH"), shot.target);
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // With -a xvfb-run picks a free display number, so runs side by side do not collide.
    run.Start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 ") + screen,
                        QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + captureTest,
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    if (!run.waitForStarted(10000)) {
        shot.failure = QStringLiteral("xvfb-run did not start");
        return shot;
    }
    if (!run.waitForFinished(timeoutMs)) {
        run.KillGroup();
        run.waitForFinished(5000);
        shot.failure = QStringLiteral("the run under Xvfb did not end");
        return shot;
    }
    const QString output = QString::fromUtf8(run.readAll());
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        shot.failure = output;
        return shot;
    }
    shot.picture = QImage(shot.target);
    // The child can also exit with 0 without saving, for instance when its test skips itself.
    if (shot.picture.isNull())
        shot.failure = QStringLiteral("no picture was saved:\n") + output;
    return shot;
}
