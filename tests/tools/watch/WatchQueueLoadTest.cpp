// The saved pick-up list read into the watch folders' queue, with real files
// in a temporary home: a list as long as a busy folder keeps comes back
// whole and in its order, without the rows saved twice, joined with what the
// folder's first reading queued; the waiting rows of files in no watched
// folder are left out, each with a line in the log. How long it takes is
// the queue bench's (bench_watch_queue).
#include "tools/watch/WatchFolders.h"

#include "import/ImportFiles.h"
#include "platform/Folders.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString &path, qsizetype size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(QByteArray(size, 'x'));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

QStringList RowsOf(WatchFolders &folders)
{
    QStringList rows;
    for (const WatchQueueRow &row : folders.Queue().Rows())
        rows << row.status + u' ' + row.path;
    return rows;
}

class WatchQueueLoad : public ::testing::Test
{
protected:
    void SetUp() override { QDir().mkpath(ApplicationDataFolder()); }
    // A new folder in the temporary home.
    QString Folder(const QString &name)
    {
        const QString path = home.path() + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    TempHome home;
    DialogRecorder dialogs;
};

TEST_F(WatchQueueLoad, AHundredThousandSavedRowsComeBackInOrderWithoutWhatLiesInNoWatchedFolder)
{
    const QString watched = Folder(QStringLiteral("Watched"));
    const QString elsewhere = Folder(QStringLiteral("Elsewhere"));
    // Files that lie in the folder when it is added: its first reading queues them.
    const QString sent = watched + QStringLiteral("/sent.mp4");
    const QString old = watched + QStringLiteral("/old.mp4");
    const QString rewritten = watched + QStringLiteral("/rewritten.mp4");
    WriteFile(sent, 1100);
    WriteFile(old, 2000);
    WriteFile(rewritten, 3000);
    // A link in the folder that leads out of it.
    ASSERT_TRUE(QFile::link(elsewhere, watched + QStringLiteral("/link")));
    const QString preset = QStringLiteral("MATROSKA Container [.mkv]");

    auto folders = std::make_unique<WatchFolders>();
    folders->useSystemWatcher = false;
    ASSERT_TRUE(folders->AddFolder(watched, preset));
    ASSERT_EQ(folders->Queue().Rows().size(), 3);
    const std::optional<FolderFileStamp> sentStamp = folders->Queue().stampOf(sent);
    ASSERT_TRUE(sentStamp);

    // The saved list, and what must come of it, in order: of the first
    // reading's rows only the file whose record does not match it waits.
    QString text;
    QStringList expected {QStringLiteral("Added ") + rewritten};
    QStringList outside;
    const auto save = [&](const QString &record, const QString &expect) {
        text += record + u'\r';
        if (!expect.isEmpty())
            expected << expect;
    };
    const auto sentRecord = [](const QString &path, qint64 size, qint64 modified, qint64 changed) {
        return QStringLiteral("Sent to Quorvane+++%1+++%2+++MP4 Container [.mp4]+++%2,%3,%4+++")
            .arg(path)
            .arg(size)
            .arg(modified)
            .arg(changed);
    };
    const qint64 recent = QDateTime::currentMSecsSinceEpoch() - 1000;
    save(sentRecord(sent, sentStamp->size, sentStamp->modifiedMs, recent), QStringLiteral("Sent to Quorvane ") + sent);
    // An older record of a file that has not changed since it was sent.
    save(QStringLiteral("Sent to Quorvane+++%1+++2000+++").arg(old), QStringLiteral("Sent to Quorvane ") + old);
    // One of a file that has (it is queued again, and the record is old).
    save(QStringLiteral("Sent to Quorvane+++%1+++2500+++").arg(rewritten), {});
    // A finished row in no watched folder does nothing and stays.
    save(sentRecord(elsewhere + QStringLiteral("/done.mp4"), 10, recent, recent),
         QStringLiteral("Sent to Quorvane ") + elsewhere + QStringLiteral("/done.mp4"));
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        const QString path = watched + QStringLiteral("/day %1/clip %2.mp4").arg(i % 30).arg(i, 6, 10, QLatin1Char('0'));
        if (i % 5000 == 7) {
            // Waiting rows of files in no watched folder: left out.
            const QString name = QStringLiteral("/stray %1.mp4").arg(i);
            const QString stray = (i / 5000) % 3 == 0   ? elsewhere + name
                                  : (i / 5000) % 3 == 1 ? watched + QStringLiteral("/..") + QStringLiteral("/Elsewhere") + name
                                                        : watched + QStringLiteral("/link") + name;
            outside << stray;
            save(QStringLiteral("%1+++%2+++0+++%3+++0,0,%4+++")
                     .arg(i % 2 ? QStringLiteral("Added") : QStringLiteral("Uploaded"), stray, preset)
                     .arg(recent),
                 {});
        } else if (i % 1000 == 500) {
            // An older waiting record: checked again, with its folder's preset.
            save(QStringLiteral("Uploaded+++%1+++10+++").arg(path), QStringLiteral("Added ") + path);
        } else {
            const QString record = sentRecord(path, 1000 + i, recent - 60000 - i, recent - i);
            save(record, QStringLiteral("Sent to Quorvane ") + path);
            if (i % 50 == 49)
                save(record, {}); // saved twice
        }
    }
    text += QStringLiteral("\r\n");
    {
        QFile file(WatchDataFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    folders->loadWatchFolder();
    ASSERT_EQ(folders->Queue().Rows().size(), expected.size());
    EXPECT_EQ(RowsOf(*folders), expected);
    for (const WatchQueueRow &row : folders->Queue().Rows()) {
        if (row.status == WatchAdded)
            ASSERT_EQ(row.preset, preset) << qPrintable(row.path);
        if (row.path == old)
            EXPECT_EQ(row.stamp, folders->Queue().stampOf(old).value()) << "the older record takes its file's stamp";
    }
    const QString log = folders->Log();
    EXPECT_EQ(log.count(QStringLiteral("Left out of the pick-up list: the file lies in no watched folder.")),
              outside.size());
    for (const QString &stray : std::as_const(outside))
        EXPECT_TRUE(log.contains(QStringLiteral("File: \"") + stray + u'"')) << qPrintable(stray);
    EXPECT_EQ(dialogs.Count(), 0);

    // Read once more (watching switched off and on): nothing twice.
    folders->loadWatchFolder();
    EXPECT_EQ(RowsOf(*folders), expected);

    // Written back whole: after a restart the same rows come back, and the
    // files sent stay sent.
    folders->saveWatchFolder();
    folders.reset();
    folders = std::make_unique<WatchFolders>();
    folders->useSystemWatcher = false;
    ASSERT_TRUE(folders->AddFolder(watched, preset));
    folders->loadWatchFolder();
    EXPECT_EQ(RowsOf(*folders), expected);
}

// A folder removed while its files wait: at the next tick they leave the
// queue, each with its line in the log, and nothing of them reaches the
// import; the other folder's file goes on waiting.
TEST_F(WatchQueueLoad, TheWaitingRowsOfAFolderRemovedMeanwhileAreDroppedAtTheNextTick)
{
    const QString kept = Folder(QStringLiteral("Kept"));
    const QString removed = Folder(QStringLiteral("Removed"));
    WatchFolders folders;
    folders.useSystemWatcher = false;
    ASSERT_TRUE(folders.AddFolder(kept, QStringLiteral("MOV Container [.mov]")));
    ASSERT_TRUE(folders.AddFolder(removed, QStringLiteral("MOV Container [.mov]")));
    // Still being written (a moment old): they wait.
    for (const QString &path : {kept + QStringLiteral("/a.mp4"), removed + QStringLiteral("/b.mp4")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    for (const auto &item : folders.WatchFolder)
        item->Watch().ScanNow();
    ASSERT_EQ(folders.Queue().Rows().size(), 2);
    folders.RemoveFolder(1);
    const int importsBefore = LastImportStats().runs;
    folders.TimerCheckFilesToSend_Action();
    EXPECT_EQ(RowsOf(folders), QStringList {QStringLiteral("Added ") + kept + QStringLiteral("/a.mp4")});
    EXPECT_EQ(folders.Log().count(QStringLiteral("Left out of the pick-up list: the file lies in no watched folder.")
                                  + QStringLiteral("\nFile: \"") + removed + QStringLiteral("/b.mp4\"")),
              1);
    folders.TimerCheckFilesToSend_Action();
    EXPECT_EQ(LastImportStats().runs, importsBefore);
    EXPECT_EQ(dialogs.Count(), 0);
}

} // namespace
