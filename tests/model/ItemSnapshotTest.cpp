// The snapshot a tool takes of the first item before it prepares it: after
// Restore the item holds the same records, each with the values it had, and
// every plain field as it was.
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/ItemSnapshot.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemSnapshot, RestoreGivesBackTheRecordsByIdentityAndValue)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeContainer = QStringLiteral("MKV");
    item->outputFile = QStringLiteral("/out/a.mkv");
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>() << std::make_shared<AudioObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    item->EncodeAdvancedObject.first()->chosenFields.insert(QStringLiteral("x"));
    item->EncodeVideoStreamsObjects.first()->fps = QStringLiteral("Original");
    const auto video = item->EncodeVideoStreamsObjects.first();
    const auto audio = item->EncodeAudioStreamsObjects;

    const ItemSnapshot snapshot(item);
    EXPECT_EQ(snapshot.Differences(), QStringList());

    // What preparing the item for a tool does: a container, a preset's
    // values in place, records removed and added.
    item->EncodeContainer = QStringLiteral("VOB");
    item->outputFile = QStringLiteral("/out/merged.vob");
    video->fps = QStringLiteral("25fps PAL");
    item->EncodeAudioStreamsObjects.removeFirst();
    item->EncodeFilterObjects << std::make_shared<FilterObject>();
    item->EncodeAdvancedObject.first()->chosenFields.clear();
    const QStringList changed = snapshot.Differences();
    for (const char *name : {"EncodeContainer", "outputFile", "EncodeVideoStreamsObjects[0].fps",
                             "EncodeAudioStreamsObjects", "EncodeFilterObjects", "EncodeAdvancedObject[0]"})
        EXPECT_TRUE(changed.contains(QLatin1String(name))) << name << ": " << changed.join(' ').toStdString();

    ASSERT_TRUE(snapshot.Restore());
    EXPECT_EQ(snapshot.Differences(), QStringList());
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first(), video);
    EXPECT_EQ(video->fps, QStringLiteral("Original"));
    EXPECT_EQ(item->EncodeAudioStreamsObjects, audio);
    EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
    EXPECT_TRUE(item->EncodeAdvancedObject.first()->chosenFields.contains(QStringLiteral("x")));

    // An item that has gone cannot be restored.
    item.reset();
    EXPECT_FALSE(snapshot.Restore());
    EXPECT_EQ(snapshot.Differences(), QStringList());
}

} // namespace
