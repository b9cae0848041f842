// The preview a tool window owns, with the real ffmpeg feeding a recording
// player that never reads (so the preview runs until it is ended): started,
// stopped through its own job (the player our child, ended; the preview's
// work file gone; the item idle again), restarted from a new time, and
// refused while the item converts (the conversion goes on to its end).
#include "EngineTestSupport.h"

#include "engine/OwnedPreview.h"
#include "support/RecordingPlayer.h"



namespace {

class OwnedPreviewRun : public EngineRunTest
{
protected:
    void SetUp() override
    {
        EngineRunTest::SetUp();
        if (IsSkipped())
            return;
        item = ImportAsMp4(fx().mp4());
        ASSERT_TRUE(item) << "the import gave no item";
        ASSERT_TRUE(player.Install());
    }
    void TearDown() override
    {
        (void)QTest::qWaitFor([] { return std::none_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &i) {
                             return i->Engine;
                         }); },
                        30000);
        EngineRunTest::TearDown();
    }
    QStringList PlayerRuns() const { return player.Runs(); }
    static bool Alive(const QString &run) { return RecordingPlayer::Alive(run); }
    static PreviewRequest At(int seconds)
    {
        PreviewRequest request;
        request.startSeconds = seconds;
        return request;
    }

    std::shared_ptr<batchObject> item;
    RecordingPlayer player;
};

} // namespace

TEST_F(OwnedPreviewRun, StartStopAndRestartActOnTheOwnJobOnly)
{
    OwnedPreview owned;
    QSignalSpy ended(&owned, &OwnedPreview::Ended);
    EXPECT_FALSE(owned.Stop()); // nothing to stop yet: nothing happens
    ASSERT_TRUE(owned.Start(item, At(0))) << qPrintable(dialogs.Last().texts.join(u' '));
    EXPECT_TRUE(owned.IsRunning());
    EXPECT_EQ(owned.Item(), item);
    ASSERT_TRUE(item->Engine);
    EXPECT_FALSE(owned.Start(item, At(0))); // one at a time
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerRuns().size() == 1; }, 20000));
    const QString first = PlayerRuns().at(0);
    EXPECT_TRUE(Alive(first));
    const QString previewFile = item->outputPreviewFile;

    // A restart ends the running preview and starts the new one after it.
    ASSERT_TRUE(owned.Restart(item, At(1)));
    ASSERT_TRUE(ended.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerRuns().size() == 2; }, 20000));
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(owned.IsRunning());
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(QStringLiteral(" -ss 00:00:01 -i ")))
        << item->encode_FFmpegCommandLine.get().toStdString();

    // Stop: our child ended, the work file gone, the item idle.
    const QString second = PlayerRuns().at(1);
    ASSERT_TRUE(owned.Stop());
    ASSERT_TRUE(ended.wait(20000));
    EXPECT_FALSE(owned.IsRunning());
    EXPECT_FALSE(item->Engine);
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(Alive(second));
    if (!previewFile.isEmpty())
        EXPECT_FALSE(QFileInfo::exists(previewFile));
    EXPECT_FALSE(owned.Stop());
}

TEST_F(OwnedPreviewRun, AConversionIsNeverStoppedNorReplaced)
{
    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    ASSERT_TRUE(item->Engine || item->Status() == BatchItemStatus::Queued);
    OwnedPreview owned;
    EXPECT_FALSE(owned.Restart(item, At(1)));
    EXPECT_FALSE(owned.Start(item, At(1)));
    EXPECT_FALSE(owned.Stop());
    EXPECT_FALSE(owned.IsRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->Engine && item->Status() == BatchItemStatus::Idle; }, 60000));
    EXPECT_TRUE(item->IsConverted.load());
    EXPECT_TRUE(QFileInfo::exists(item->outputFile)) << item->outputFile.toStdString();
    EXPECT_TRUE(PlayerRuns().isEmpty());
}
