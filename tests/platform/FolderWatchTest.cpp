// The folder watch on a real temporary folder: every way a file arrives
// gives exactly one report, with the system's watcher and by scanning alone.
#include "platform/FolderWatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts the reports of one watch by path.
struct Reports {
    std::map<QString, int> added;
    std::map<QString, int> removed;
};

void Write(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode)) << qPrintable(path);
    file.write(bytes);
}

class FolderWatchTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(outside.isValid());
        watch.quickScanMs = 300;
        // With the system's watcher the full scan is rare: the reports must
        // come from its events.
        watch.fullScanMs = 60000;
        watch.changedFolderDelayMs = 100;
        QObject::connect(&watch, &FolderWatch::FilesAdded, [this](const QStringList &paths) {
            for (const QString &path : paths)
                ++reports.added[path];
        });
        QObject::connect(&watch, &FolderWatch::FilesRemoved, [this](const QStringList &paths) {
            for (const QString &path : paths)
                ++reports.removed[path];
        });
        ASSERT_TRUE(watch.Start(folder.path(), false, GetParam()));
        ASSERT_EQ(watch.UsesSystemWatcher(), GetParam());
    }

    QString In(const QString &name) const { return folder.path() + u'/' + name; }
    int Added(const QString &name) const
    {
        const auto found = reports.added.find(In(name));
        return found == reports.added.end() ? 0 : found->second;
    }
    int Removed(const QString &name) const
    {
        const auto found = reports.removed.find(In(name));
        return found == reports.removed.end() ? 0 : found->second;
    }

    QTemporaryDir folder;
    QTemporaryDir outside;
    FolderWatch watch;
    Reports reports;
};

TEST_P(FolderWatchTest, EveryWayAFileArrivesOrGoesIsReportedOnce)
{
    // Written in chunks over ten seconds: one report, however often it grew.
    const QString slow = In(QStringLiteral("slow copy.mp4"));
    for (int chunk = 0; chunk < 10; ++chunk) {
        Write(slow, QByteArray(64 * 1024, 'x'), chunk == 0 ? QIODevice::WriteOnly : QIODevice::Append);
        QTest::qWait(1000);
    }
    EXPECT_EQ(Added(QStringLiteral("slow copy.mp4")), 1);

    // Written under a temporary name, then renamed.
    Write(In(QStringLiteral("renamed.part")), "data");
    QTest::qWait(150);
    ASSERT_TRUE(QFile::rename(In(QStringLiteral("renamed.part")), In(QStringLiteral("renamed.mkv"))));
    // Moved in from outside the tree.
    Write(outside.path() + QStringLiteral("/moved.mov"), "data");
    ASSERT_TRUE(QFile::rename(outside.path() + QStringLiteral("/moved.mov"), In(QStringLiteral("moved.mov"))));
    // A new subfolder with a file in it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub/deeper")));
    Write(In(QStringLiteral("sub/deeper/inside.wav")), "data");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return Added(QStringLiteral("renamed.mkv")) && Added(QStringLiteral("moved.mov"))
                && Added(QStringLiteral("sub/deeper/inside.wav"));
        },
        10000));
    // A file added to a subfolder that is known by now.
    Write(In(QStringLiteral("sub/later.mp3")), "data");
    // A deletion.
    ASSERT_TRUE(QFile::remove(slow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Removed(QStringLiteral("slow copy.mp4")) && Added(QStringLiteral("sub/later.mp3")); },
                          10000));

    // A burst of 200 files.
    for (int i = 0; i < 200; ++i)
        Write(In(QStringLiteral("burst %1.mp4").arg(i)), "x");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < 200; ++i)
                if (!Added(QStringLiteral("burst %1.mp4").arg(i)))
                    return false;
            return true;
        },
        15000));
    QTest::qWait(1000); // a later scan reports nothing again

    for (const auto &[path, count] : reports.added)
        EXPECT_EQ(count, 1) << qPrintable(path);
    for (const auto &[path, count] : reports.removed)
        EXPECT_EQ(count, 1) << qPrintable(path);
    EXPECT_EQ(Added(QStringLiteral("renamed.mkv")), 1);
    EXPECT_EQ(Added(QStringLiteral("moved.mov")), 1);
    EXPECT_EQ(Added(QStringLiteral("sub/deeper/inside.wav")), 1);
    EXPECT_EQ(Removed(QStringLiteral("slow copy.mp4")), 1);
    EXPECT_EQ(Removed(QStringLiteral("renamed.mkv")), 0);
    // A rename's old name was either never seen or seen and then lost.
    EXPECT_EQ(Added(QStringLiteral("renamed.part")), Removed(QStringLiteral("renamed.part")));
}

TEST_P(FolderWatchTest, APausedWatchReportsWhatChangedMeanwhileOnResume)
{
    watch.Pause();
    Write(In(QStringLiteral("while paused.mp4")), "data");
    QTest::qWait(800);
    EXPECT_EQ(Added(QStringLiteral("while paused.mp4")), 0);
    watch.Resume();
    EXPECT_EQ(Added(QStringLiteral("while paused.mp4")), 1);
}

INSTANTIATE_TEST_SUITE_P(SystemWatcherAndScanOnly, FolderWatchTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("SystemWatcher") : std::string("ScanOnly");
                         });

TEST(FolderWatch, ExistingFilesAreReportedOnlyWhenAskedAndAQuietTreeIsNotScannedEveryTick)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int i = 0; i < 5; ++i)
        Write(folder.path() + QStringLiteral("/old %1.mp4").arg(i), "x");
    int added = 0;
    FolderWatch watch;
    QObject::connect(&watch, &FolderWatch::FilesAdded, [&](const QStringList &paths) { added += int(paths.size()); });
    ASSERT_TRUE(watch.Start(folder.path(), false));
    EXPECT_EQ(added, 0);
    EXPECT_EQ(watch.Snapshot().size(), 5);
    ASSERT_TRUE(watch.Start(folder.path(), true));
    EXPECT_EQ(added, 5);
    // With the system's watcher, a quiet tree is read once at the start and
    // then only at the slow full scan.
    ASSERT_TRUE(watch.UsesSystemWatcher());
    const int scans = watch.FullScans();
    QTest::qWait(2500);
    EXPECT_EQ(watch.FullScans(), scans);
    // A change is read through the watcher's event: that folder alone, no
    // reading of the whole tree.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.Snapshot().size() == 5 && added == 5; }, 3000));
    QTest::qWait(400); // the new subfolder is watched
    Write(folder.path() + QStringLiteral("/sub/new.mp4"), "x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return added == 6; }, 5000));
    EXPECT_EQ(watch.FullScans(), scans);
    // The next full check waits no less than its period.
    EXPECT_GE(watch.ScanPeriodMs(), watch.fullScanMs);
    // A folder that cannot be read is not watched.
    EXPECT_FALSE(watch.Start(folder.path() + QStringLiteral("/missing"), true));
    EXPECT_FALSE(watch.IsWatching());
}

// A known file written again in place (another size, another time) is
// reported as changed, at each reading that finds it changed; a reading
// that finds it as it was reports nothing.
TEST(FolderWatch, AKnownFileWrittenAgainIsReportedAsChanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + QStringLiteral("/clip.mp4");
    Write(path, "first");
    QStringList added, changed;
    FolderWatch watch;
    QObject::connect(&watch, &FolderWatch::FilesAdded, [&](const QStringList &paths) { added << paths; });
    QObject::connect(&watch, &FolderWatch::FilesChanged, [&](const QStringList &paths) { changed << paths; });
    ASSERT_TRUE(watch.Start(folder.path(), true, false));
    EXPECT_EQ(added, QStringList {path});
    watch.ScanNow();
    EXPECT_TRUE(changed.isEmpty());

    struct Case {
        const char *name;
        QByteArray bytes;
        qint64 secondsAgo;
    };
    const std::vector<Case> cases {
        {"longer", "written again, longer", 30},
        {"same size, another time", "written again, LONGER", 20},
        {"shorter", "short", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        changed.clear();
        Write(path, c.bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.secondsAgo), QFileDevice::FileModificationTime));
        file.close();
        watch.ScanNow();
        EXPECT_EQ(changed, QStringList {path});
        watch.ScanNow();
        EXPECT_EQ(changed, QStringList {path}) << "reported again while it stays as it is";
    }
    EXPECT_EQ(added, QStringList {path}) << "a file written in place is no new file";
}

// The wait for the next full check follows what reading the tree cost, not
// what the receivers of its report did with it (a first reading that
// reports a whole tree to a slow receiver must not put the next check off
// for hours).
TEST(FolderWatch, ASlowReceiverOfTheReportDoesNotPutTheNextFullCheckOff)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Write(folder.path() + QStringLiteral("/old.mp4"), "x");
    FolderWatch watch;
    constexpr int receiverMs = 300;
    QObject::connect(&watch, &FolderWatch::FilesAdded, [](const QStringList &) { QThread::msleep(receiverMs); });
    ASSERT_TRUE(watch.Start(folder.path(), true));
    ASSERT_EQ(watch.FullScans(), 1);
    // Counted in, the receiver alone would make the wait ScanCostFactor times its time.
    EXPECT_LT(watch.ScanPeriodMs(), FolderWatch::ScanCostFactor * receiverMs);
}

} // namespace
