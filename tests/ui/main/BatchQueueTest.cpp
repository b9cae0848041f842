/*
 * Checks the queue logic of the batch list without a window or a real job: one dispatcher pass,
 * the start, stop and removal commands, and the text and hit tests of the left pane and subtitle
 * rows. The dispatcher tests pass their items, running count and start callback in as arguments.
 * The command tests work on the global BatchItems instead, so their fixture resets the globals
 * before and after each test. Status and IsConverting are set separately, because a queued item
 * may already have a job.
 */
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "engine/BatchDispatcher.h"
#include "ui/main/batchlist/BatchQueueCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = BatchItemStatus;

QList<std::shared_ptr<batchObject>> MakeItems(const std::vector<S> &statuses)
{
    QList<std::shared_ptr<batchObject>> items;
    for (S s : statuses) {
        auto item = std::make_shared<batchObject>();
        item->SetStatus(s);
        items.append(item);
    }
    return items;
}

// converting may be shorter than statuses; items past its end keep the flag they were created
// with. A started of -1 means that no item was started.
struct TickCase {
    std::vector<S> statuses;
    std::vector<bool> converting; // IsConverting per item (a job of its own)
    int running;
    int limitRow;
    int started;
    int work;
};

TEST(BatchDispatcher, StartsTheFirstQueuedItemWithinTheLimitAndCountsWork)
{
    const TickCase cases[] = {
        // Limit 1, three queued, nothing running: index 0 starts and the walk
        // ends there; the others are counted by the ticks after it.
        {{S::Queued, S::Queued, S::Queued}, {}, 0, 0, 0, 1},
        // The limit reached: nothing starts, the waiting items are counted.
        {{S::Encoding, S::Queued, S::Queued}, {true}, 1, 0, -1, 3},
        // Running equal to the selected row starts; one more waits.
        {{S::Queued}, {}, 3, 3, 0, 1},
        {{S::Queued}, {}, 4, 3, -1, 1},
        // Idle and CancelRequested are neither started nor counted.
        {{S::Idle, S::CancelRequested, S::Idle}, {}, 0, 7, -1, 0},
        {{S::Encoding, S::Idle, S::Queued}, {true}, 1, 3, 2, 2},
        // A queued item whose job already runs (a merge or preview, or a
        // conversion before its worker's first step) is never started twice.
        {{S::Queued, S::Queued}, {true, false}, 1, 3, 1, 2},
        {{S::Queued}, {true}, 1, 3, -1, 1},
        {{}, {}, 0, 0, -1, 0},
    };
    for (const TickCase &c : cases) {
        auto items = MakeItems(c.statuses);
        for (size_t i = 0; i < c.converting.size(); ++i)
            items[int(i)]->IsConverting.store(c.converting[i]);
        std::vector<int> starts;
        // The callback only records the index and accepts the start, so item statuses stay as they
        // were. For Encoding, Idle, Queued with 1 running and limit row 3, index 2 starts and the
        // work count is 2: the running item and the started one.
        const BatchDispatchStep step = BatchDispatchTick(items, c.running, c.limitRow, [&](int i) {
            starts.push_back(i);
            return true;
        });
        EXPECT_EQ(step.started, c.started);
        EXPECT_EQ(step.workCount, c.work);
        EXPECT_LE(starts.size(), 1u);
    }
}

// A refused start does not end the walk. Both queued items are counted, giving 2, where an
// accepted start at index 0 would have ended it with 1.
TEST(BatchDispatcher, AFailedStartIsOnlyCounted)
{
    auto items = MakeItems({S::Queued, S::Queued});
    const BatchDispatchStep step = BatchDispatchTick(items, 0, 7, [](int) { return false; });
    EXPECT_EQ(step.started, -1);
    EXPECT_EQ(step.workCount, 2);
}

class QueueCommands : public ::testing::Test
{
protected:
    void SetUp() override { ResetBatchGlobals(); }
    void TearDown() override { ResetBatchGlobals(); }
    void Fill(const std::vector<S> &statuses) { BatchItems = MakeItems(statuses); }
    std::vector<S> Statuses() const
    {
        std::vector<S> s;
        for (const auto &item : BatchItems)
            s.push_back(item->Status());
        return s;
    }
};

TEST_F(QueueCommands, StartAllTakesQueuedBackCancelsEncodingAndStartsTheRest)
{
    Fill({S::Idle, S::Queued, S::Encoding, S::CancelRequested});
    std::vector<int> started;
    // The callback sets Queued itself, so the final Queued of items 0 and 3 comes from here. The
    // changes to items 1 and 2 are made by StartAllItems, which does not pass them to the
    // callback.
    StartAllItems([&](int i) {
        started.push_back(i);
        BatchItems.at(i)->SetStatus(S::Queued);
    });
    EXPECT_EQ(started, (std::vector<int>{0, 3}));
    EXPECT_EQ(Statuses(), (std::vector<S>{S::Queued, S::Idle, S::CancelRequested, S::Queued}));
}

TEST_F(QueueCommands, StopCancelsRunningJobsAndASecondStopChangesNothing)
{
    Fill({S::Queued, S::Encoding, S::Idle, S::Queued});
    // Item 3 has been dispatched but its worker has not started yet.
    BatchItems.at(3)->IsConverting.store(true);
    StopAllItems();
    const std::vector<S> once{S::Idle, S::CancelRequested, S::Idle, S::CancelRequested};
    EXPECT_EQ(Statuses(), once);
    StopAllItems();
    EXPECT_EQ(Statuses(), once);
}

// The bound follows IsConverting and not the status: items 2 and 4 are Encoding from the start,
// yet the result is -1 until their flags are set.
TEST_F(QueueCommands, RemovalBoundIsTheLastConvertingItem)
{
    Fill({S::Idle, S::Idle, S::Encoding, S::Idle, S::Encoding, S::Idle});
    EXPECT_EQ(RemovalRefusalBound(), -1);
    BatchItems.at(2)->IsConverting.store(true);
    BatchItems.at(4)->IsConverting.store(true);
    EXPECT_EQ(RemovalRefusalBound(), 4);
}

// The values probe the edges: 0 lies above the first band, 50 and 51 fall on either side of a
// boundary, and 400 is the last pixel that hits a row.
TEST(LeftPane, HitBands)
{
    const std::pair<int, LeftPaneRow> cases[] = {
        {0, LeftPaneRow::None},      {1, LeftPaneRow::AddFiles},  {50, LeftPaneRow::AddFiles},
        {51, LeftPaneRow::RemoveAll}, {125, LeftPaneRow::StartStop}, {400, LeftPaneRow::ExtractSub},
        {401, LeftPaneRow::None},    {-5, LeftPaneRow::None},
    };
    for (const auto &[y, row] : cases)
        EXPECT_EQ(LeftPaneRowAt(y), row) << y;
    EXPECT_EQ(LeftPaneCaption(LeftPaneRow::StartStop, false), QStringLiteral("Start All"));
    EXPECT_EQ(LeftPaneCaption(LeftPaneRow::StartStop, true), QStringLiteral("Stop"));
}

TEST(ExtractSub, StreamRowsFromTheSubtitleText)
{
    batchObject item;
    // Each row needs its line ending: the last piece has none and is dropped. Surrounding blanks
    // are trimmed, and the closed captions row comes from VideoStreams, after the subtitle rows.
    item.SubtitlesStreams = QStringLiteral("  Stream #0:2(eng): Subtitle: subrip \r\nStream #0:3(ger): Subtitle: ass\r\nunterminated");
    item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264, Closed Captions");
    EXPECT_EQ(SubtitleStreamRows(item),
              (QStringList{QStringLiteral("Stream #0:2(eng): Subtitle: subrip"),
                           QStringLiteral("Stream #0:3(ger): Subtitle: ass"),
                           QStringLiteral("Embeded Closed Captions")}));
    batchObject none;
    EXPECT_TRUE(SubtitleStreamRows(none).isEmpty());
}

} // namespace
