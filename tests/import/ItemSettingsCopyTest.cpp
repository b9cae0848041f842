// The settings copy between two items, used by the import's template and by
// the batch list's settings paste.
#include "import/ImportSettingsTemplate.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

// Copies the settings of one hand-made item over another with CopyItemSettings and checks what is
// replaced, what stays and whether the copied records are new objects. The two items have lists of
// different lengths, so a copy that merged entry by entry would leave a trace in the target. A
// last call passes the same item on both sides and expects its filter record to survive as the
// same object.
TEST(ItemSettingsCopy, ReplacesEveryOptionListButKeepsChaptersAndTheSource)
{
    batchObject from;
    from.EncodeContainer = QStringLiteral("WEBM");
    from.destinationPath = QStringLiteral("/from/only");
    from.EncodeGeneralObject << std::make_shared<GeneralObject>();
    from.EncodeGeneralObject.first()->EncodeOption_AddRTP = true;
    from.EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    from.EncodeVideoStreamsObjects.first()->codec = QStringLiteral("VP9");
    // The null entry makes this list two long, yet one filter is expected in the target: the copy
    // has to skip it without reading through it.
    from.EncodeFilterObjects << std::make_shared<FilterObject>() << nullptr;
    from.EncodeFilterObjects.first()->filterType = QStringLiteral("Overlay");
    from.EncodeFilterObjects.first()->WatermarkOverlayPicture = QImage(4, 3, QImage::Format_RGB32);

    batchObject to;
    to.destinationPath = QStringLiteral("/to/own");
    // The source has no audio records, so both of these must vanish, and the three filters added
    // next must give way to the one real filter of the source.
    to.EncodeAudioStreamsObjects << std::make_shared<AudioObject>() << std::make_shared<AudioObject>();
    for (int i = 0; i < 3; ++i)
        to.EncodeFilterObjects << std::make_shared<FilterObject>();
    to.EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    // Kept as a shared pointer so that the later comparison tests the identity of the record and
    // not its content.
    const auto chapter = to.EncodeChaptersObjects.first();

    CopyItemSettings(from, to);
    EXPECT_EQ(to.EncodeContainer, QStringLiteral("WEBM"));
    EXPECT_EQ(to.destinationPath, QStringLiteral("/to/own")) << "not a setting";
    ASSERT_EQ(to.EncodeGeneralObject.size(), 1);
    EXPECT_TRUE(to.EncodeGeneralObject.first()->EncodeOption_AddRTP);
    EXPECT_NE(to.EncodeGeneralObject.first(), from.EncodeGeneralObject.first());
    ASSERT_EQ(to.EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(to.EncodeVideoStreamsObjects.first()->codec, QStringLiteral("VP9"));
    EXPECT_NE(to.EncodeVideoStreamsObjects.first(), from.EncodeVideoStreamsObjects.first());
    EXPECT_TRUE(to.EncodeAudioStreamsObjects.isEmpty()) << "the lists are replaced, not overlaid";
    ASSERT_EQ(to.EncodeFilterObjects.size(), 1) << "an empty record is not copied";
    EXPECT_EQ(to.EncodeFilterObjects.first()->filterType, QStringLiteral("Overlay"));
    EXPECT_EQ(to.EncodeFilterObjects.first()->WatermarkOverlayPicture.size(), QSize(4, 3));
    ASSERT_EQ(to.EncodeChaptersObjects.size(), 1);
    EXPECT_EQ(to.EncodeChaptersObjects.first(), chapter);

    // Into itself: nothing changes, the records stay the same objects.
    const auto filter = to.EncodeFilterObjects.first();
    // Source and target lists are the same lists here, so a copy that cleared the target before
    // reading the source would lose the records.
    CopyItemSettings(to, to);
    ASSERT_EQ(to.EncodeFilterObjects.size(), 1);
    EXPECT_EQ(to.EncodeFilterObjects.first(), filter);
}
