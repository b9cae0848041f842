// Quitting under load, by each road out (the quit command, closing the
// window, SIGTERM, SIGINT): with eight jobs converting, thumbnail workers and
// a preview running (each with a child of its own), the program is asked to
// quit only once every child of ours has ended; the preferences are
// written, a user preset stays as it was and the sources are untouched.
// Closing the window while jobs run is refused, so that road runs with the
// thumbnails and the preview alone.
#include "AppSession.h"

#include "engine/EngineUi.h"
#include "engine/FrameRenderer.h"
#include "engine/ThumbnailMaker.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "support/HangingProgram.h"
#include "support/MediaFixtures.h"
#include "support/OwnProgramFolder.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Quorvane.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <csignal>
#include <functional>
#include <map>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The processes whose parent is this test program and that have not ended
// (a zombie has ended; its parent has not collected it yet).
QStringList LiveChildren()
{
    QStringList children;
    const QString self = QString::number(getpid());
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        QFile stat(dir + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(stat.readAll());
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const qsizetype close = text.lastIndexOf(u')');
        const QStringList fields = text.mid(close + 2).split(u' ');
        if (close < 0 || fields.size() < 2 || fields.at(1) != self || fields.at(0) == QLatin1String("Z"))
            continue;
        children << text.left(close + 1);
    }
    return children;
}

QByteArray Digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

std::map<QString, QByteArray> FilesIn(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = Digest(path);
    }
    return files;
}

// A clip long enough that its conversion is still running when the quit
// comes, and copies of it under names of their own.
QStringList Sources(int count)
{
    MediaFixtures &media = MediaFixtures::instance();
    const QString folder = media.newOutputFolder();
    const QString first = folder + QStringLiteral("/long take 1.mp4");
    if (!media.runFFmpeg({QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                          QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=640x480:rate=25:duration=60"), QStringLiteral("-c:v"),
                          QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("10"), first}))
        return {};
    QStringList sources {first};
    for (int i = 2; i <= count; ++i) {
        const QString copy = folder + QStringLiteral("/long take %1.mp4").arg(i);
        if (!QFile::copy(first, copy))
            return {};
        sources << copy;
    }
    return sources;
}

struct Road {
    const char *name;
    bool jobs; // eight jobs convert when the quit comes
    std::function<void(AppSession &)> quit;
};

} // namespace

TEST(QuitUnderLoad, EveryRoadOutLeavesNoChildOfOursRunning)
{
    QV_REQUIRE_FFMPEG();
    const QStringList sources = Sources(8);
    ASSERT_EQ(sources.size(), 8) << MediaFixtures::instance().lastError().toStdString();
    std::map<QString, QByteArray> sourceDigests;
    for (const QString &source : sources)
        sourceDigests[source] = Digest(source);

    const Road roads[] = {
        // The quit the after-finishing action gives.
        {"the quit command", true, [](AppSession &) { EngineUi().QuitApplication(); }},
        {"SIGTERM", true, [](AppSession &) { std::raise(SIGTERM); }},
        {"SIGINT", true, [](AppSession &) { std::raise(SIGINT); }},
        {"closing the window", false, [](AppSession &app) { app.Window()->close(); }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(LiveChildren().isEmpty()) << LiveChildren().join(u' ').toStdString();
        // The presets this test adds are its own.
        const OwnProgramFolder own({QStringLiteral("Presets")});
        AppSession app;
        ASSERT_TRUE(app.Start());
        // A user preset of an earlier run.
        const QString preset = PresetsFolder() + QStringLiteral("/My own.qvpreset");
        QDir().mkpath(PresetsFolder());
        QFile presetFile(preset);
        ASSERT_TRUE(presetFile.open(QIODevice::WriteOnly));
        presetFile.write("<key>EncodeContainer MKV</key><false/>\r");
        presetFile.close();
        const std::map<QString, QByteArray> presetsBefore = FilesIn(PresetsFolder());

        Prefs().PrefMaxBatchThreads = 7; // eight at a time
        app.Drop(sources);
        ASSERT_TRUE(app.WaitForItems(8));
        int expected = 0;
        if (road.jobs) {
            app.ClickLeftPaneRow(2); // "Start All"
            ASSERT_TRUE(QTest::qWaitFor([] { return RunningJobCount.load() == 8; }, 60000));
            expected += 8;
        }
        // Thumbnails and a preview, each with a child that would run for
        // half a minute.
        const QString hanging = HangingProgram(MediaFixtures::instance().newOutputFolder());
        std::vector<QFuture<QImage>> thumbnails;
        for (int i = 0; i < 3; ++i)
            thumbnails.push_back(ThumbnailWorkers::Start(hanging, sources.at(i), 60000, {}));
        auto preview = std::make_unique<FrameRenderer>();
        preview->debounceMs = 0;
        FrameRequest request;
        request.program = hanging;
        request.args = QStringList {QStringLiteral("-i"), sources.first()};
        request.timeoutMs = 60000;
        preview->Request(request);
        expected += 3 + 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return LiveChildren().size() >= expected; }, 30000))
            << LiveChildren().join(u' ').toStdString();

        QFile::remove(PreferencesFilePath());
        // No child of ours may be left once the quit is asked for.
        QStringList leftAtQuit {QStringLiteral("no quit")};
        QObject::connect(app.App(), &Quorvane::QuitRequested, app.App(), [&] { leftAtQuit = LiveChildren(); });
        road.quit(app);
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.QuitRequests() == 1; }, 60000));
        EXPECT_TRUE(leftAtQuit.isEmpty()) << leftAtQuit.join(u' ').toStdString();
        EXPECT_TRUE(LiveChildren().isEmpty()) << LiveChildren().join(u' ').toStdString();
        for (QFuture<QImage> &thumbnail : thumbnails) {
            EXPECT_TRUE(thumbnail.isFinished());
            EXPECT_TRUE(thumbnail.result().isNull());
        }
        EXPECT_FALSE(preview->IsRunning());

        QFile saved(PreferencesFilePath());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("Window_Toolbar 1"));
        EXPECT_EQ(FilesIn(PresetsFolder()), presetsBefore);
        for (const auto &[source, digest] : sourceDigests)
            EXPECT_EQ(Digest(source), digest) << source.toStdString();

        // The jobs' controllers take their ends before the next run.
        preview.reset();
        EXPECT_TRUE(QTest::qWaitFor([] { return RunningJobCount.load() == 0; }, 30000));
        ThumbnailWorkers::Resume();
    }
}
