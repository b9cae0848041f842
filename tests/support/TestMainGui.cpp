// Entry point of the window tests: a real QApplication on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The offscreen platform's own screen is 800 x 800, smaller than the main
// window's design; the tests run on a common desktop screen instead. The
// screen is described in a file the platform reads, in a folder of this
// test program's own that lives while it runs (its children read it too).
void UseDesktopSizedOffscreenScreen(const QTemporaryDir &folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString file = folder.filePath(QStringLiteral("screen-1920x1080.json"));
    QSaveFile out(file);
    if (folder.isValid() && out.open(QIODevice::WriteOnly)) {
        out.write(R"({ "screens": [ { "name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
        out.commit();
    }
    if (QFile::exists(file))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file));
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char *argv[])
{
    const QTemporaryDir screenFolder(QDir::tempPath() + QStringLiteral("/quorvane-test-screen-XXXXXX"));
    UseDesktopSizedOffscreenScreen(screenFolder);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
