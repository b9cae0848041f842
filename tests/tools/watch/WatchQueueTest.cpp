// The pick-up queue's tick as a state machine over a hand-set clock and
// hand-set file stamps.
#include "tools/watch/WatchQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

class WatchQueueTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        queue.nowMs = [this] { return now; };
        queue.stampOf = [this](const QString &path) -> std::optional<FolderFileStamp> {
            const auto found = files.find(path);
            if (found == files.end())
                return std::nullopt;
            return found->second;
        };
        queue.opensForReading = [this](const QString &path) { return !locked.count(path); };
    }

    // A file as it lies now: size, written at writtenMs.
    void Lay(const QString &path, qint64 size, qint64 writtenMs) { files[path] = {size, writtenMs}; }

    // One tick a period after the last; returns the paths offered to send.
    QStringList Tick()
    {
        now += WatchQueue::TickMs;
        QStringList offered;
        ++ticks;
        queue.Tick([&](const std::vector<WatchQueueRow> &rows) {
            EXPECT_FALSE(rows.empty()) << "offered nothing";
            ++sendCalls;
            offeredIds.clear();
            for (const WatchQueueRow &row : rows) {
                offered << row.path;
                offeredIds.push_back(row.id);
            }
            lastOffered = rows.empty() ? 0 : rows.back().id;
            return std::vector<bool>(rows.size(), acceptSends);
        });
        return offered;
    }

    QString Status(int row) const { return queue.Rows().at(row).status; }

    WatchQueue queue;
    qint64 now = 1'000'000;
    std::map<QString, FolderFileStamp> files;
    std::set<QString> locked;
    bool acceptSends = true;
    quint64 lastOffered = 0;
    std::vector<quint64> offeredIds;
    int ticks = 0;
    int sendCalls = 0;
};

TEST_F(WatchQueueTest, ACompleteFileIsSentAtTheThirdTickAndOnlyThen)
{
    EXPECT_TRUE(Tick().isEmpty()); // an empty queue: nothing
    Lay(QStringLiteral("/w/a.mp4"), 5000, now - 60000);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/a.mp4"), QStringLiteral("MP4 Container [.mp4]")));
    EXPECT_EQ(queue.Rows().at(0).size, QStringLiteral("0"));

    EXPECT_TRUE(Tick().isEmpty());
    EXPECT_EQ(Status(0), WatchAdded);
    EXPECT_EQ(queue.Rows().at(0).size, QStringLiteral("5000"));
    EXPECT_TRUE(Tick().isEmpty()); // marked complete, not sent in the same tick
    EXPECT_EQ(Status(0), WatchUploaded);
    EXPECT_EQ(Tick(), QStringList {QStringLiteral("/w/a.mp4")});
    EXPECT_TRUE(queue.Rows().at(0).sending);
    // Until the import has run the row is not sent, and not offered again.
    EXPECT_EQ(Status(0), WatchUploaded);
    EXPECT_TRUE(Tick().isEmpty());
    EXPECT_EQ(queue.SendEnded(lastOffered, true), WatchSent);
    EXPECT_TRUE(Tick().isEmpty());
    EXPECT_EQ(Status(0), WatchSent);
}

TEST_F(WatchQueueTest, WhatIsNotCompleteStaysAdded)
{
    struct Case {
        const char *name;
        std::function<void(WatchQueueTest &, const QString &)> between; // between the two readings
        bool lock = false;
    };
    const std::vector<Case> cases {
        {"growing", [](WatchQueueTest &t, const QString &p) { t.Lay(p, t.files[p].size + 100, t.now); }},
        {"same size, newer time", [](WatchQueueTest &t, const QString &p) { t.Lay(p, t.files[p].size, t.now); }},
        {"empty file", [](WatchQueueTest &t, const QString &p) { t.Lay(p, 0, t.now - 60000); }},
        {"does not open", [](WatchQueueTest &, const QString &) {}, true},
        {"gone", [](WatchQueueTest &t, const QString &p) { t.files.erase(p); }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        queue.Clear(); // each case alone: an earlier file settles once left alone
        const QString path = QStringLiteral("/w/%1.mp4").arg(n++);
        Lay(path, 1000, now - 60000);
        if (c.lock)
            locked.insert(path);
        ASSERT_TRUE(queue.Add(path, QStringLiteral("p")));
        const int row = int(queue.Rows().size()) - 1;
        Tick();
        for (int i = 0; i < 3; ++i) {
            c.between(*this, path);
            EXPECT_TRUE(Tick().isEmpty());
            EXPECT_EQ(Status(row), WatchAdded);
        }
        if (files.count(path))
            EXPECT_EQ(queue.Rows().at(row).size, QString::number(files[path].size));
    }
    // A file is complete only once its time is a tick old (a share's clock
    // may run ahead of ours).
    Lay(QStringLiteral("/w/fresh.mp4"), 10, now + 2 * WatchQueue::TickMs - 1);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/fresh.mp4"), QStringLiteral("p")));
    Tick();
    Tick();
    EXPECT_EQ(queue.Rows().last().status, WatchAdded);
    Tick();
    EXPECT_EQ(queue.Rows().last().status, WatchUploaded);
}

TEST_F(WatchQueueTest, EveryReadyRowGoesInOneTickInQueueOrderEachOnceAndFailuresAreCounted)
{
    QStringList names;
    for (int i = 0; i < 1000; ++i) {
        names << QStringLiteral("/w/%1.mp4").arg(i, 4, 10, QLatin1Char('0'));
        Lay(names.last(), 100, now - 60000);
        ASSERT_TRUE(queue.Add(names.last(), QStringLiteral("p")));
    }
    queue.AddRemoved(QStringLiteral("/w/old.mp4"));
    queue.Restore({0, QStringLiteral("Something else"), QStringLiteral("/w/odd.mp4"), QStringLiteral("7"), QString(),
                   FolderFileStamp {}});
    Tick();
    Tick();
    EXPECT_EQ(sendCalls, 0);
    // All a thousand complete at once: all offered in the third tick, in one call.
    EXPECT_EQ(Tick(), names);
    EXPECT_EQ(sendCalls, 1);
    // While their imports run they are not offered again.
    EXPECT_TRUE(Tick().isEmpty());
    for (quint64 id : offeredIds)
        queue.SendEnded(id, true);
    EXPECT_TRUE(Tick().isEmpty());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Status(i), WatchSent) << i;
    EXPECT_EQ(Status(1000), WatchRemoved);
    EXPECT_EQ(Status(1001), QStringLiteral("Something else"));
    EXPECT_EQ(queue.Rows().at(1001).size, QStringLiteral("7"));
    queue.Clear();

    // A row complete in this tick waits for the next, while one that was
    // complete before goes now.
    Lay(QStringLiteral("/w/first.mp4"), 100, now - 60000);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/first.mp4"), QStringLiteral("p")));
    Tick();
    Lay(QStringLiteral("/w/second.mp4"), 100, now - 60000);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/second.mp4"), QStringLiteral("p")));
    Tick();
    EXPECT_EQ(Tick(), QStringList {QStringLiteral("/w/first.mp4")});
    EXPECT_EQ(Status(1), WatchUploaded);
    EXPECT_EQ(Tick(), QStringList {QStringLiteral("/w/second.mp4")});
    for (const WatchQueueRow &row : queue.Rows())
        queue.SendEnded(row.id, true);
    queue.Clear();

    // A hand-over that cannot start leaves the row waiting and the tick goes
    // on to the next rows; the third failure ends the row.
    Lay(QStringLiteral("/w/unsendable.mp4"), 100, now - 60000);
    Lay(QStringLiteral("/w/behind.mp4"), 100, now - 60000);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/unsendable.mp4"), QStringLiteral("gone preset")));
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/behind.mp4"), QStringLiteral("p")));
    Tick();
    Tick();
    acceptSends = false;
    EXPECT_EQ(Tick().size(), 2); // both offered, both refused
    EXPECT_EQ(queue.Rows().at(0).status, WatchUploaded);
    Tick();
    Tick();
    EXPECT_EQ(queue.Rows().at(0).status, WatchFailed);
    EXPECT_EQ(queue.Rows().at(1).status, WatchFailed);
    EXPECT_TRUE(Tick().isEmpty()); // nothing every tick for ever

    // A hand-over that started but made no item counts the same.
    acceptSends = true;
    Lay(QStringLiteral("/w/unreadable.mp4"), 100, now - 60000);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/unreadable.mp4"), QStringLiteral("p")));
    Tick();
    Tick();
    for (int attempt = 1; attempt <= WatchQueue::MaxAttempts; ++attempt) {
        ASSERT_EQ(Tick().size(), 1);
        EXPECT_EQ(queue.SendEnded(lastOffered, false), attempt < WatchQueue::MaxAttempts ? WatchUploaded : WatchFailed);
    }
}

TEST_F(WatchQueueTest, AFileIsNeverQueuedTwiceButANewStampIsNewWork)
{
    const QString path = QStringLiteral("/w/clip.mp4");
    Lay(path, 100, now - 60000);
    ASSERT_TRUE(queue.Add(path, QStringLiteral("p")));
    EXPECT_FALSE(queue.Add(path, QStringLiteral("p"))); // waits already
    Tick();
    Tick();
    Tick();
    queue.SendEnded(lastOffered, true);
    EXPECT_FALSE(queue.Add(path, QStringLiteral("p"))); // the same file, sent
    Lay(path, 200, now);
    EXPECT_TRUE(queue.Add(path, QStringLiteral("p"))); // a new file of that name
    EXPECT_EQ(queue.Rows().size(), 2);
}

// A sent file written again under its name is new work; it goes to the
// batch once it is complete again, and once: also when it was written while
// its row waited to be handed over, or while its import ran.
TEST_F(WatchQueueTest, AFileWrittenAgainAfterItsSendIsTakenOnceItIsCompleteAgain)
{
    struct Case {
        const char *name;
        // When the file is written again: 0 after the send, 1 while its row
        // is "Uploaded", 2 while its import runs.
        int when;
    };
    const std::vector<Case> cases {{"after the send", 0}, {"while it waits to go", 1}, {"while it is imported", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        queue.Clear();
        const QString path = QStringLiteral("/w/%1.mp4").arg(c.when);
        Lay(path, 100, now - 60000);
        ASSERT_TRUE(queue.Add(path, QStringLiteral("p")));
        Tick();
        Tick(); // complete
        if (c.when == 1)
            Lay(path, 50, now); // written again: not offered in its old state
        QStringList offered = Tick();
        if (c.when == 1) {
            EXPECT_TRUE(offered.isEmpty());
            EXPECT_EQ(Status(0), WatchAdded);
            Lay(path, 300, now - 60000);
            Tick();
            Tick();
            offered = Tick();
        }
        ASSERT_EQ(offered, QStringList {path});
        if (c.when == 2)
            Lay(path, 300, now);
        EXPECT_EQ(queue.SendEnded(lastOffered, true), WatchSent);
        if (c.when == 0) {
            Lay(path, 300, now);
            ASSERT_TRUE(queue.Add(path, QStringLiteral("p")));
        }
        if (c.when == 1) {
            // Sent with the stamp it was complete with: nothing more to take.
            EXPECT_FALSE(queue.Add(path, QStringLiteral("p")));
            EXPECT_EQ(queue.Rows().size(), 1);
            continue;
        }
        // The file as it is now waits in a row of its own, once.
        ASSERT_EQ(queue.Rows().size(), 2);
        EXPECT_EQ(Status(1), WatchAdded);
        EXPECT_FALSE(queue.Add(path, QStringLiteral("p")));
        EXPECT_TRUE(Tick().isEmpty()); // written a moment ago: not complete yet
        Lay(path, 300, now - 60000);
        Tick();
        Tick();
        EXPECT_EQ(Tick(), QStringList {path});
        EXPECT_EQ(queue.SendEnded(lastOffered, true), WatchSent);
        EXPECT_FALSE(queue.Add(path, QStringLiteral("p")));
        EXPECT_EQ(queue.Rows().size(), 2);
    }
}

// The saved list read after what the folders' first readings queued: order
// kept, nothing twice, and a sent record (of either form) whose file is
// unchanged keeps that file from being taken again.
TEST_F(WatchQueueTest, ASavedListJoinsTheQueueAndSentRecordsKeepTheirFilesFromComingBack)
{
    const auto row = [](const char *status, const char *path, const char *size, FolderFileStamp stamp = {}) {
        WatchQueueRow r;
        r.status = QString::fromLatin1(status);
        r.path = QString::fromLatin1(path);
        r.size = QString::fromLatin1(size);
        r.preset = QStringLiteral("p");
        r.stamp = stamp;
        return r;
    };
    // What the first readings found.
    for (const char *name : {"/w/sent.mp4", "/w/old.mp4", "/w/rewritten.mp4", "/w/new.mp4"}) {
        Lay(QString::fromLatin1(name), QByteArray(name).size() * 100, now - 60000);
        ASSERT_TRUE(queue.Add(QString::fromLatin1(name), QStringLiteral("p")));
    }
    const FolderFileStamp sentStamp = files[QStringLiteral("/w/sent.mp4")];
    const QString oldSize = QString::number(files[QStringLiteral("/w/old.mp4")].size);
    const QVector<WatchQueueRow> saved {
        row("Sent to Quorvane", "/w/sent.mp4", "1100", sentStamp),
        // An older record: no stamp, the size the file had when it was complete.
        row("Sent to Quorvane", "/w/old.mp4", oldSize.toLatin1().constData()),
        row("Sent to Quorvane", "/w/rewritten.mp4", "7"), // its file has another size now
        row("Uploaded", "/w/waited.mp4", "10"),
        row("Uploaded", "/w/waited.mp4", "10"), // saved twice
        row("Added", "/w/new.mp4", "0"),        // waits already
        row("Removed", "/w/gone.mp4", "-1"),
        row("Removed", "/w/gone.mp4", "-1"), // saved twice
    };
    queue.RestoreSaved(saved);
    QStringList rows;
    for (const WatchQueueRow &r : queue.Rows())
        rows << r.status + u' ' + r.path;
    EXPECT_EQ(rows, (QStringList {QStringLiteral("Added /w/rewritten.mp4"), QStringLiteral("Added /w/new.mp4"),
                                  QStringLiteral("Sent to Quorvane /w/sent.mp4"),
                                  QStringLiteral("Sent to Quorvane /w/old.mp4"),
                                  QStringLiteral("Sent to Quorvane /w/rewritten.mp4"),
                                  QStringLiteral("Added /w/waited.mp4"), QStringLiteral("Removed /w/gone.mp4")}));
    // The older record took its file's stamp: the file stays taken after a
    // later reading too, and a later write of it is new work.
    EXPECT_EQ(queue.Rows().at(3).stamp, files[QStringLiteral("/w/old.mp4")]);
    EXPECT_FALSE(queue.Add(QStringLiteral("/w/old.mp4"), QStringLiteral("p")));
    EXPECT_FALSE(queue.Add(QStringLiteral("/w/sent.mp4"), QStringLiteral("p")));
    Lay(QStringLiteral("/w/old.mp4"), 5, now);
    EXPECT_TRUE(queue.Add(QStringLiteral("/w/old.mp4"), QStringLiteral("p")));
    // Read once more (watching switched off and on): nothing new, also of
    // the older record whose file has changed since.
    const qsizetype count = queue.Rows().size();
    queue.RestoreSaved(saved);
    EXPECT_EQ(queue.Rows().size(), count);
    // Each row is found by its id after all that.
    for (const WatchQueueRow &r : queue.Rows())
        ASSERT_EQ(queue.Row(r.id), &r);

    // Waiting rows the caller refuses go; finished and busy rows stay.
    Tick();
    Tick();
    Tick(); // the complete rows are being handed over
    for (const WatchQueueRow &r : queue.Rows())
        if (r.path == QStringLiteral("/w/new.mp4"))
            ASSERT_TRUE(r.sending);
    Lay(QStringLiteral("/w/late.mp4"), 10, now);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/late.mp4"), QStringLiteral("p")));
    const QVector<WatchQueueRow> dropped = queue.DropWaiting([](const QString &) { return false; });
    QStringList droppedPaths;
    for (const WatchQueueRow &r : dropped)
        droppedPaths << r.path;
    std::sort(droppedPaths.begin(), droppedPaths.end());
    EXPECT_EQ(droppedPaths, (QStringList {QStringLiteral("/w/late.mp4"), QStringLiteral("/w/waited.mp4")}));
    for (const WatchQueueRow &r : queue.Rows()) {
        EXPECT_TRUE(r.sending || (r.status != WatchAdded && r.status != WatchUploaded)) << qPrintable(r.path);
        ASSERT_EQ(queue.Row(r.id), &r);
    }
}

TEST_F(WatchQueueTest, PruningKeepsWaitingRowsAndSentFilesThatStillLie)
{
    Lay(QStringLiteral("/w/kept.mp4"), 100, now - 60000);
    Lay(QStringLiteral("/w/gone.mp4"), 100, now - 60000);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/kept.mp4"), QStringLiteral("p")));
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/gone.mp4"), QStringLiteral("p")));
    Tick();
    Tick();
    Tick();
    for (quint64 id : offeredIds)
        queue.SendEnded(id, true);
    queue.AddRemoved(QStringLiteral("/w/gone.mp4"));
    Lay(QStringLiteral("/w/waiting.mp4"), 100, now);
    ASSERT_TRUE(queue.Add(QStringLiteral("/w/waiting.mp4"), QStringLiteral("p")));
    files.erase(QStringLiteral("/w/gone.mp4"));
    now += WatchQueue::KeepFinishedMs;
    queue.PruneFinished(WatchQueue::KeepFinishedMs);
    QStringList left;
    for (const WatchQueueRow &row : queue.Rows())
        left << row.status + u' ' + row.path;
    EXPECT_EQ(left, (QStringList {QStringLiteral("Sent to Quorvane /w/kept.mp4"), QStringLiteral("Added /w/waiting.mp4")}));
}

} // namespace
