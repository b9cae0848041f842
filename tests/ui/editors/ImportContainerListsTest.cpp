// After an import the stream windows hold the lists of the new current
// item's container, and applying them changed none of the item's records.
#include "StreamWindowTestSupport.h"
#include "options/containers/RecordingContainerTarget.h"
#include "support/ComboRows.h"

namespace {

class ImportContainerLists : public StreamWindowTest
{
protected:
    // The item imported with the container's tables talking to a recorder
    // that stores nothing, for comparison.
    std::shared_ptr<batchObject> ImportWithoutContainerStep(const QString &file)
    {
        RecordingContainerTarget nowhere;
        SetContainerOptionTarget(&nowhere);
        ResetBatchGlobals();
        Import(file);
        SetContainerOptionTarget(&StreamWindowsContainerTarget());
        return BatchItems.value(0);
    }
};

TEST_F(ImportContainerLists, TheWindowsTakeTheImportedItemsContainerAndItsRecordsStay)
{
    QV_REQUIRE_TOOLS();
    for (const QString &file : {MediaFixtures::instance().mp4(), MediaFixtures::instance().wav()}) {
        SCOPED_TRACE(file.toStdString());
        const auto plain = ImportWithoutContainerStep(file);
        ASSERT_TRUE(plain);

        ResetBatchGlobals();
        CurrentContainerOptionTarget().ReplaceRows(ContainerControl::Convert_VideoCodec, {"stale"});
        CurrentContainerOptionTarget().ReplaceRows(ContainerControl::Convert_AudioCodec, {"stale"});
        batchObject *item = Import(file);
        ASSERT_TRUE(item);
        EXPECT_FALSE(LoadingControls);
        const QStringList audioRows = ComboRows(*audio->Convert_AudioCodec);
        EXPECT_FALSE(audioRows.contains(QStringLiteral("stale"))) << audioRows.join(u',');
        EXPECT_FALSE(audioRows.isEmpty());
        if (!item->EncodeVideoStreamsObjects.isEmpty()) {
            const QStringList videoRows = ComboRows(*video->Convert_VideoCodec);
            EXPECT_TRUE(videoRows.contains(QStringLiteral("H264"))) << videoRows.join(u',');
            // The same rows as the item's container gives when applied by hand.
            LoadingControls = true;
            ApplyContainerOptions(item->EncodeContainer, true);
            LoadingControls = false;
            EXPECT_EQ(ComboRows(*video->Convert_VideoCodec), videoRows);
        }

        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), plain->EncodeVideoStreamsObjects.size());
        ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), plain->EncodeAudioStreamsObjects.size());
        for (int i = 0; i < item->EncodeVideoStreamsObjects.size(); ++i)
            EXPECT_EQ(DifferentFields(*item->EncodeVideoStreamsObjects[i], *plain->EncodeVideoStreamsObjects[i]),
                      QStringList());
        for (int i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i)
            EXPECT_EQ(DifferentFields(*item->EncodeAudioStreamsObjects[i], *plain->EncodeAudioStreamsObjects[i]),
                      QStringList());
        EXPECT_EQ(item->EncodeContainer, plain->EncodeContainer);
    }
}

} // namespace
