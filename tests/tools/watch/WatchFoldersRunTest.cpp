// The watch folders with the real import and ffmpeg: files found in a
// watched folder become batch items with the folder's preset, each once,
// also across a restart, and convert.
#include "tools/watch/WatchFolders.h"

#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "import/AddImportedBatchItem.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class WatchFoldersRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (MediaFixtures::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed on this machine";
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        QDir().mkpath(ApplicationDataFolder());
        watched = home.path() + QStringLiteral("/Watched");
        ASSERT_TRUE(QDir().mkpath(watched));
        currentEncodeContainer = QStringLiteral("MOV");
        currentEncodepreset = QStringLiteral("MOV Container [.mov]");
        currentEncodepresetName = QStringLiteral("MOV Container [.mov]");
        currentEncodeLoadMethode = 1;
    }
    void TearDown() override { ResetProcessState(); }

    // A copy of the fixture clip in the watched folder, written a minute ago.
    QString Drop(const QString &name)
    {
        const QString path = watched + u'/' + name;
        EXPECT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        return path;
    }

    static QStringList Sources()
    {
        QStringList sources;
        for (const auto &item : std::as_const(BatchItems))
            sources << QFileInfo(item->sourcePath).fileName();
        return sources;
    }

    static void Ticks(WatchFolders &folders, int count)
    {
        for (int i = 0; i < count; ++i)
            folders.TimerCheckFilesToSend_Action();
    }

    TempHome home;
    DialogRecorder dialogs;
    QString watched;
};

TEST_F(WatchFoldersRun, PendingFilesAreImportedOnceAcrossARestart)
{
    Drop(QStringLiteral("a.mp4"));
    Drop(QStringLiteral("b.mp4"));
    {
        WatchFolders folders;
        folders.useSystemWatcher = false;
        ASSERT_TRUE(folders.AddFolder(watched, QStringLiteral("MATROSKA Container [.mkv]")));
        folders.saveWatchFolder1();
        ASSERT_EQ(folders.Queue().Rows().size(), 2);
        Ticks(folders, 3); // sizes, complete, both handed over in one tick
        ASSERT_EQ(Sources(), (QStringList {QStringLiteral("a.mp4"), QStringLiteral("b.mp4")}));
        for (const auto &item : std::as_const(BatchItems)) {
            EXPECT_EQ(item->EncodeContainer, QStringLiteral("MKV"));
            EXPECT_EQ(item->EncodePresetName, QStringLiteral("MATROSKA Container [.mkv]"));
        }
        // The user's current preset stays the user's.
        EXPECT_EQ(currentEncodeContainer, QStringLiteral("MOV"));
        EXPECT_EQ(currentEncodepresetName, QStringLiteral("MOV Container [.mov]"));
        EXPECT_EQ(folders.Queue().Rows().at(0).status, WatchSent);
        EXPECT_EQ(folders.Queue().Rows().at(1).status, WatchSent);
        EXPECT_TRUE(folders.Log().contains(QStringLiteral("Sent to Quorvane for encoding to MATROSKA Container [.mkv]")));
        // A file that waits when the program is closed.
        Drop(QStringLiteral("e.mp4"));
        folders.WatchFolder.front()->Watch().ScanNow();
        Ticks(folders, 1);
        folders.saveWatchFolder();
        ASSERT_EQ(folders.Queue().Rows().size(), 3);
        EXPECT_EQ(folders.Queue().Rows().at(2).status, WatchAdded);
        // A file arrives while the program is closed.
    }
    Drop(QStringLiteral("c.mp4"));
    // An older queue file's row, without preset and stamp, for a file that
    // came meanwhile too.
    Drop(QStringLiteral("d.mp4"));
    {
        QFile data(WatchDataFilePath());
        ASSERT_TRUE(data.open(QIODevice::Append));
        data.write(QStringLiteral("Added+++%1/d.mp4+++0+++\r\r\n").arg(watched).toUtf8());
    }
    BatchItems.clear();

    WatchFolders folders;
    folders.useSystemWatcher = false;
    folders.loadWatchFolder1();
    ASSERT_EQ(folders.WatchFolder.size(), 1u);
    folders.loadWatchFolder();
    Ticks(folders, 8);
    QStringList sources = Sources();
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(sources, (QStringList {QStringLiteral("c.mp4"), QStringLiteral("d.mp4"), QStringLiteral("e.mp4")}));
    for (const auto &item : std::as_const(BatchItems))
        EXPECT_EQ(item->EncodeContainer, QStringLiteral("MKV"));
    // Nothing is sent again, however long it runs.
    Ticks(folders, 4);
    EXPECT_EQ(BatchItems.size(), 3);
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
}

// A file that was sent and is then written again under its name (another
// clip: another size and time) is new work: taken once it is complete again,
// and once.
TEST_F(WatchFoldersRun, AFileWrittenAgainAfterItWasSentIsTakenAgainOnceComplete)
{
    WatchFolders folders;
    folders.useSystemWatcher = false;
    ASSERT_TRUE(folders.AddFolder(watched, QStringLiteral("MATROSKA Container [.mkv]")));
    const QString path = Drop(QStringLiteral("again.mp4"));
    folders.WatchFolder.front()->Watch().ScanNow();
    Ticks(folders, 3);
    ASSERT_EQ(BatchItems.size(), 1);
    const qint64 firstSize = QFileInfo(path).size();

    // Written again, now still being written: its time is this moment's.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), path));
    ASSERT_NE(QFileInfo(path).size(), firstSize);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    }
    folders.WatchFolder.front()->Watch().ScanNow();
    Ticks(folders, 3);
    EXPECT_EQ(BatchItems.size(), 1) << "taken before it was complete";
    // Complete (its time a while ago): it goes at the third tick.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-30), QFileDevice::FileModificationTime));
    }
    folders.WatchFolder.front()->Watch().ScanNow();
    Ticks(folders, 3);
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(BatchItems[1]->sourcePath, path);
    EXPECT_EQ(BatchItems[1]->EncodeContainer, QStringLiteral("MKV"));
    // Once: more readings and ticks take nothing more.
    folders.WatchFolder.front()->Watch().ScanNow();
    Ticks(folders, 4);
    EXPECT_EQ(BatchItems.size(), 2);
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
}

// A queue saved in the older form (three fields: no stamp) after a restart:
// a sent file that still has the size it was sent with is not converted
// again, also after one more restart; one whose size differs was written
// again and is.
TEST_F(WatchFoldersRun, AnOlderSentRecordKeepsItsUnchangedFileFromBeingConvertedAgain)
{
    const QString same = Drop(QStringLiteral("same.mp4"));
    const QString changed = Drop(QStringLiteral("changed.mp4"));
    {
        QFile list(WatchFoldersFilePath());
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write((watched + QStringLiteral("+++MATROSKA Container [.mkv]+++\r\n")).toUtf8());
        QFile data(WatchDataFilePath());
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(QStringLiteral("Sent to Quorvane+++%1+++%2+++\rSent to Quorvane+++%3+++%4+++\r\r\n")
                       .arg(same)
                       .arg(QFileInfo(same).size())
                       .arg(changed)
                       .arg(QFileInfo(changed).size() + 1)
                       .toUtf8());
    }
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        WatchFolders folders;
        folders.useSystemWatcher = false;
        folders.loadWatchFolder1(); // its first reading finds both files
        ASSERT_EQ(folders.WatchFolder.size(), 1u);
        folders.loadWatchFolder();
        Ticks(folders, 5);
        EXPECT_EQ(Sources(), QStringList {QStringLiteral("changed.mp4")});
        folders.saveWatchFolder();
    }
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
}

// The hand-over gives the folder's preset to the folder's files only: the
// user's current preset, and the row the user chose, stay as they were, so
// that a file added by hand afterwards gets what it would have got.
TEST_F(WatchFoldersRun, AFileAddedByHandAfterAHandOverGetsTheUsersPresetNotTheFolders)
{
    struct Case {
        const char *name;
        bool rowChosen; // the user chose a row of their own (its settings go to new items)
    };
    for (const Case &c : {Case {"no row chosen", false}, Case {"a row chosen", true}}) {
        SCOPED_TRACE(c.name);
        BatchItems.clear();
        CurrentBatchIndex = -1;
        std::shared_ptr<batchObject> chosen;
        if (c.rowChosen) {
            ImportFiles({MediaFixtures::instance().mp4()});
            ASSERT_EQ(BatchItems.size(), 1);
            chosen = BatchItems.first();
            chosen->EncodeTrimmingStop = QStringLiteral("00:00:01");
            chosen->EncodeAudioSyncType = 1;
            CurrentBatchIndex = 0;
        }
        const ImportPreset before = CurrentImportPreset();
        WatchFolders folders;
        folders.useSystemWatcher = false;
        ASSERT_TRUE(folders.AddFolder(watched, QStringLiteral("MATROSKA Container [.mkv]")));
        Drop(c.rowChosen ? QStringLiteral("b.mp4") : QStringLiteral("a.mp4"));
        folders.WatchFolder.front()->Watch().ScanNow();
        Ticks(folders, 3);
        ASSERT_EQ(BatchItems.size(), c.rowChosen ? 2 : 1);
        const auto fromFolder = BatchItems.last();
        EXPECT_EQ(fromFolder->EncodeContainer, QStringLiteral("MKV"));
        EXPECT_TRUE(fromFolder->EncodeTrimmingStop.isEmpty());
        EXPECT_EQ(fromFolder->EncodeAudioSyncType, 0);
        // The current preset and the current row are the user's.
        EXPECT_EQ(CurrentImportPreset().container, before.container);
        EXPECT_EQ(CurrentImportPreset().presetName, before.presetName);
        EXPECT_EQ(CurrentImportPreset().loadMethode, before.loadMethode);
        EXPECT_EQ(CurrentBatchItem(), chosen);

        ImportFiles({MediaFixtures::instance().mp4()});
        ASSERT_EQ(BatchItems.size(), c.rowChosen ? 3 : 2);
        const auto byHand = BatchItems.last();
        EXPECT_EQ(byHand->EncodeContainer, QStringLiteral("MOV"));
        EXPECT_EQ(byHand->EncodePresetName, QStringLiteral("MOV Container [.mov]"));
        // The chosen row's settings come along; its trimming belongs to its
        // own file and does not.
        EXPECT_EQ(byHand->EncodeAudioSyncType, c.rowChosen ? 1 : 0);
        EXPECT_TRUE(byHand->EncodeTrimmingStop.isEmpty());
        QDir(watched).removeRecursively();
        QDir().mkpath(watched);
    }
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
}

TEST_F(WatchFoldersRun, WhatTheFolderMustNotTakeIsLeftWithAWord)
{
    WatchFolders folders;
    folders.useSystemWatcher = false;
    ASSERT_TRUE(folders.AddFolder(watched, QStringLiteral("MATROSKA Container [.mkv]")));
    // A preset file, a file the import does not take, a damaged clip, and a
    // clip for a preset that does not exist.
    QFile preset(watched + QStringLiteral("/planted.prf"));
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    preset.write("<plist><dict><key>EncodeContainer MP4</key></dict></plist>");
    preset.close();
    QFile text(watched + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    QFile damaged(watched + QStringLiteral("/damaged.mp4"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'z'));
    damaged.close();
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    damaged.close();
    folders.WatchFolder.front()->Watch().ScanNow();

    EXPECT_TRUE(folders.Log().contains(QStringLiteral("A preset file in the Watch Folder was not taken.")));
    EXPECT_FALSE(QFile::exists(ApplicationDataFolder() + QStringLiteral("/planted.prf")));
    ASSERT_EQ(folders.Queue().Rows().size(), 1); // only the clip
    Ticks(folders, 2 + WatchQueue::MaxAttempts);
    EXPECT_EQ(folders.Queue().Rows().at(0).status, WatchFailed);
    EXPECT_TRUE(BatchItems.isEmpty());
    EXPECT_TRUE(folders.Log().contains(QStringLiteral("The file was not added to the batch.")));
    EXPECT_TRUE(folders.Log().contains(QStringLiteral("It is not tried again.")));
    // The import's complaint went to the log, not into a box nobody may see.
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));

    const QString missing = watched + QStringLiteral("/for a missing preset.mp4");
    folders.WatchFolder.front()->WatchFolderPreset = QStringLiteral("No Such Preset");
    Drop(QFileInfo(missing).fileName());
    folders.WatchFolder.front()->Watch().ScanNow();
    Ticks(folders, 2 + WatchQueue::MaxAttempts);
    EXPECT_EQ(folders.Queue().Rows().last().status, WatchFailed);
    EXPECT_TRUE(folders.Log().contains(QStringLiteral("The preset \"No Such Preset\" was not found")));
    EXPECT_TRUE(BatchItems.isEmpty());

    // A folder whose path the data files cannot keep is refused.
    const QString plus = home.path() + QStringLiteral("/a+++b");
    ASSERT_TRUE(QDir().mkpath(plus));
    EXPECT_FALSE(folders.AddFolder(plus, QStringLiteral("MOV Container [.mov]")));
    EXPECT_GT(dialogs.Count(), 0);
}

TEST_F(WatchFoldersRun, ASlowCopyBecomesOneItemThatConverts)
{
    // The output goes into the watched folder itself: it must not come back.
    OutputFolder = watched;
    Prefs().PrefOutputFolder = watched;
    WatchFolders folders;
    folders.SetTickMs(400);
    ASSERT_TRUE(folders.AddFolder(watched, QStringLiteral("MATROSKA Container [.mkv]")));
    folders.StartPickUp();

    QFile source(MediaFixtures::instance().mp4());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile copy(watched + QStringLiteral("/slow.mp4"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    // A slow copy writes more often than the pick-up ticks, for several ticks.
    const int chunks = 12;
    for (int i = 0; i < chunks; ++i) {
        const qsizetype from = i * bytes.size() / chunks;
        copy.write(bytes.mid(from, (i + 1) * bytes.size() / chunks - from));
        copy.flush();
        QTest::qWait(150);
        EXPECT_TRUE(BatchItems.isEmpty()) << "taken while it was still being copied";
    }
    copy.close();
    ASSERT_TRUE(QTest::qWaitFor([] { return BatchItems.size() == 1; }, 20000));
    const auto item = BatchItems.first();
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(currentEncodeContainer, QStringLiteral("MOV"));

    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    ASSERT_TRUE(item->Engine);
    const auto engine = item->Engine;
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->End() != MainEngine::EndKind::None; }, 120000));
    EXPECT_EQ(engine->End(), MainEngine::EndKind::Succeeded);
    ASSERT_TRUE(QFileInfo(item->outputFile).isFile()) << qPrintable(item->outputFile);
    EXPECT_TRUE(item->outputFile.endsWith(QStringLiteral(".mkv")));
    const QString probe = MediaFixtures::instance().probe(item->outputFile);
    EXPECT_TRUE(probe.contains(QStringLiteral("codec_type=video")));
    EXPECT_TRUE(probe.contains(QStringLiteral("codec_type=audio")));

    // A few more ticks: the job's own output is never picked up.
    QTest::qWait(3000);
    EXPECT_EQ(BatchItems.size(), 1);
    for (const WatchQueueRow &row : folders.Queue().Rows())
        EXPECT_NE(row.path, item->outputFile);
}

// Files copied in together are complete together and go to the batch in
// the same tick, in one import (their probes side by side), each once; a
// damaged one among them fails alone.
TEST_F(WatchFoldersRun, FilesCopiedInAtOnceGoInOneImportEachOnce)
{
    WatchFolders folders;
    folders.useSystemWatcher = false;
    ASSERT_TRUE(folders.AddFolder(watched, QStringLiteral("MATROSKA Container [.mkv]")));
    QStringList names;
    for (int i = 0; i < 24; ++i) {
        names << QStringLiteral("clip %1.mp4").arg(i, 2, 10, QLatin1Char('0'));
        Drop(names.last());
    }
    QFile damaged(watched + QStringLiteral("/clip damaged.mp4"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'z'));
    ASSERT_TRUE(damaged.flush());
    ASSERT_TRUE(damaged.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    damaged.close();
    folders.WatchFolder.front()->Watch().ScanNow();
    ASSERT_EQ(folders.Queue().Rows().size(), 25);

    Ticks(folders, 2);
    EXPECT_TRUE(BatchItems.isEmpty());
    const int runsBefore = LastImportStats().runs;
    Ticks(folders, 1);
    EXPECT_EQ(LastImportStats().runs, runsBefore + 1) << "one import for the tick's files";
    QStringList sources = Sources();
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(sources, names);
    for (const WatchQueueRow &row : folders.Queue().Rows())
        EXPECT_EQ(row.status, row.path.endsWith(QStringLiteral("damaged.mp4")) ? WatchUploaded : WatchSent)
            << qPrintable(row.path);
    EXPECT_EQ(folders.Log().count(QStringLiteral("The file was not added to the batch.")), 1);

    Ticks(folders, 2 + WatchQueue::MaxAttempts);
    EXPECT_EQ(BatchItems.size(), names.size());
    EXPECT_EQ(folders.Queue().Rows().last().status, WatchFailed);
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
}

} // namespace
