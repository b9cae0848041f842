// The queue commands as core rules, without a window.
#include "engine/QueueCommands.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The queue is the global BatchItems, so both hooks reset it: a test neither inherits rows from
// the one before nor leaves any behind.
class QueueRules : public ::testing::Test
{
protected:
    void SetUp() override { ResetBatchGlobals(); }
    void TearDown() override { ResetBatchGlobals(); }
    // Items named by their row; converting rows are marked as running.
    void Fill(int count, const QList<int> &converting)
    {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<batchObject>();
            item->sourcePath = QString::number(i);
            // A running row carries both marks, the status and the IsConverting flag, since the
            // rules under test look at one or the other.
            if (converting.contains(i)) {
                item->SetStatus(BatchItemStatus::Encoding);
                item->IsConverting.store(true);
            }
            BatchItems.append(item);
        }
    }
    QString Names() const
    {
        QStringList names;
        for (const auto &item : BatchItems)
            names << item->sourcePath;
        return names.join(QLatin1Char(' '));
    }
};

TEST_F(QueueRules, SelectedRowsGoUnlessAConvertingItemComesAtOrAfterThem)
{
    struct Case {
        int count;
        QList<int> converting;
        QList<int> selected;
        const char *left;
        bool removed;
        int refused;
    };
    // In the third case row 2 of five converts and rows 0, 2 and 3 are selected. Row 3 goes, as
    // nothing converts at or after it; rows 0 and 2 stay and count as refused, which leaves "0 1 2
    // 4". Repeats and rows out of range are dropped without counting as refused.
    const Case cases[] = {
        {4, {}, {1, 3}, "0 2", true, 0},
        {4, {}, {3, 1, 3, -1, 9}, "0 2", true, 0}, // repeats, out of range
        {5, {2}, {0, 2, 3}, "0 1 2 4", true, 2},
        {3, {2}, {0, 1}, "0 1 2", false, 2},
        {3, {}, {}, "0 1 2", false, 0},
    };
    for (const Case &c : cases) {
        // SetUp runs once per test, not once per case, so without this reset the rows of earlier
        // cases would pile up.
        ResetBatchGlobals();
        Fill(c.count, c.converting);
        const RemovalResult r = RemoveSelectedItems(c.selected);
        EXPECT_EQ(Names(), QString::fromLatin1(c.left)) << c.left;
        EXPECT_EQ(r.removed, c.removed) << c.left;
        EXPECT_EQ(r.refused, c.refused) << c.left;
    }
    EXPECT_EQ(RemovalResult::Refusal().text, QStringLiteral("It is not possible to remove this batchfile."));
}

TEST_F(QueueRules, RemoveAllIsRefusedWhileAnItemConverts)
{
    Fill(3, {1});
    const QueueRefusal refused = RemoveAllItems();
    EXPECT_EQ(refused.text, QStringLiteral("Encoding is in progress."));
    EXPECT_TRUE(refused.explanation.startsWith(QStringLiteral("You cannot remove batchfiles")));
    EXPECT_EQ(BatchItems.size(), 3);
    // Only the flag is cleared and the status stays Encoding, so the removal that now passes shows
    // that the refusal follows IsConverting.
    BatchItems[1]->IsConverting.store(false);
    EXPECT_TRUE(RemoveAllRefusal().IsEmpty());
    EXPECT_TRUE(RemoveAllItems().IsEmpty());
    EXPECT_TRUE(BatchItems.isEmpty());
}

TEST_F(QueueRules, StartOrStopAllStopsWhileAnItemConverts)
{
    Fill(3, {1});
    // A waiting row beside the converting one: the stop puts it back to Idle at once, while the
    // converting row only gets CancelRequested. No worker runs here to take that request further.
    BatchItems[2]->SetStatus(BatchItemStatus::Queued);
    StartOrStopAll();
    EXPECT_EQ(BatchItems[0]->Status(), BatchItemStatus::Idle);
    EXPECT_EQ(BatchItems[1]->Status(), BatchItemStatus::CancelRequested);
    EXPECT_EQ(BatchItems[2]->Status(), BatchItemStatus::Idle);
}

} // namespace
