// Entry point of the window tests: a real QApplication on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The offscreen platform's own screen is 800 x 800, smaller than the main
// window's design; the tests run on a common desktop screen instead. The
// screen is described in a file the platform reads (one per user, shared by
// the test programs and their children).
void UseDesktopSizedOffscreenScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString file = QDir::tempPath() + QStringLiteral("/quorvane-test-screen-1920x1080.json");
    if (!QFile::exists(file)) {
        QSaveFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(R"({ "screens": [ { "name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
            out.commit();
        }
    }
    if (QFile::exists(file))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file));
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char *argv[])
{
    UseDesktopSizedOffscreenScreen();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
