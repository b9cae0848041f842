// The batch dispatcher with real jobs: one dispatch fills every free slot.
#include "EngineTestSupport.h"

#include "engine/BatchDispatcher.h"
#include "model/BatchNotifier.h"

namespace {

using BatchDispatchRun = EngineRunTest;

TEST_F(BatchDispatchRun, OneDispatchFillsEveryFreeSlotAndNeverMore)
{
    // Six jobs against four slots leave two in the queue, which shows both that the slots are
    // filled and that the limit holds.
    Prefs().PrefMaxBatchThreads = 3; // four at once
    const QString source = LongClip();
    QList<std::shared_ptr<batchObject>> items;
    for (int i = 0; i < 6; ++i) {
        const QString output = out + QStringLiteral("/slot%1.mp4").arg(i);
        // With -re ffmpeg reads the source at its own speed, so the jobs are still running while
        // the counts below are checked.
        items << NewItem(source, output, Line(source, X264(), output, QStringLiteral(" -re")),
                         QStringLiteral("00:00:06.00"));
        items.last()->SetStatus(BatchItemStatus::Queued);
    }
    QList<int> started;
    const BatchDispatchRound round = DispatchQueuedJobs([&](int index) { started << index; });
    EXPECT_EQ(round.startedCount, 4);
    EXPECT_EQ(started, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(round.workCount, 6);
    EXPECT_EQ(RunningJobCount.load(), 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bool(items.at(i)->Engine), i < 4) << i;
    // The slots are full: the next dispatch starts nothing.
    EXPECT_EQ(DispatchQueuedJobs().startedCount, 0);

    // The two jobs without an engine are taken out of the queue before the wait; otherwise the end
    // of a stopped job would start them in the freed slot.
    for (const auto &item : std::as_const(items)) {
        if (item->Engine)
            item->RequestStop();
        else
            item->SetStatus(BatchItemStatus::Idle);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(items.begin(), items.end(), [](const auto &item) { return !item->Engine; });
    }, 60000));
    EXPECT_EQ(RunningJobCount.load(), 0);
}

TEST_F(BatchDispatchRun, AJobsEndFillsItsSlotWithoutATick)
{
    Prefs().PrefMaxBatchThreads = 1; // two at once
    const QString source = fx().mp4();
    QList<std::shared_ptr<batchObject>> items;
    for (int i = 0; i < 5; ++i) {
        const QString output = out + QStringLiteral("/refill%1.mp4").arg(i);
        items << NewItem(source, output, Line(source, X264(), output));
        items.last()->SetStatus(BatchItemStatus::Queued);
    }
    int mostAtOnce = 0;
    // Ends the connection when it goes out of scope. It is declared after mostAtOnce and so
    // destroyed before it, which keeps the lambda from writing to a dead variable.
    QObject context;
    // The count can only rise when a job starts, so reading it at each start catches the peak.
    QObject::connect(&Notifier(), &BatchNotifier::JobStarted, &context,
                     [&](int) { mostAtOnce = qMax(mostAtOnce, RunningJobCount.load()); });
    // One dispatch only: every later start comes from a job's end.
    EXPECT_EQ(DispatchQueuedJobs().startedCount, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The status is needed too: a job still waiting in the queue has no engine either.
        return std::all_of(items.begin(), items.end(),
                           [](const auto &item) { return !item->Engine && item->Status() == BatchItemStatus::Idle; });
    }, 120000));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(items.at(i)->IsConverted.load()) << i;
        EXPECT_GT(QFileInfo(items.at(i)->outputFile).size(), 0) << i;
    }
    // Exactly two: three would break the limit, and one would mean that the slots weren't used
    // together.
    EXPECT_EQ(mostAtOnce, 2);
    EXPECT_EQ(RunningJobCount.load(), 0);
}

} // namespace
