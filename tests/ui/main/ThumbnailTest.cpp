#include "ui/main/batchlist/RowThumbnail.h"
#include "engine/MainEngineThumbnail.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Thumbnail, ThePictureLandsOnlyOnAnItemStillInTheBatch)
{
    QV_REQUIRE_FFMPEG();
    ResetBatchGlobals();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    auto kept = std::make_shared<batchObject>();
    kept->sourcePath = MediaFixtures::instance().mp4();
    auto removed = std::make_shared<batchObject>();
    removed->sourcePath = MediaFixtures::instance().mp4();
    BatchItems = {kept, removed};

    MakeRowThumbnail(kept);
    MakeRowThumbnail(removed);
    ASSERT_TRUE(kept->ThumbnailCreator && removed->ThumbnailCreator);
    const auto first = kept->ThumbnailCreator;
    MakeRowThumbnail(kept); // a second paint starts nothing new
    EXPECT_EQ(kept->ThumbnailCreator, first);
    // The second item leaves the batch while its worker runs.
    BatchItems.removeAt(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept->ThumbnailCreator->Finished() && removed->ThumbnailCreator->Finished(); },
                                60000));
    EXPECT_FALSE(kept->screenshot.isNull());
    EXPECT_TRUE(removed->screenshot.isNull());
    ResetBatchGlobals();
}

} // namespace
