// Subtitle files beside a source, their records, and the settings template.
#include "ImportTestSupport.h"

#include "import/AddAssociatedSubtitle.h"
#include "import/AddMatchedSubtitleRecord.h"
#include "import/ImportSettingsTemplate.h"
#include "import/PrepareImportedItem.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "model/LanguageList.h"
#include "settings_files/PreferencesRows.h"

// Checks the steps that attach a subtitle file to an item and those that carry one item's settings
// over to another. The subtitle tests go from finding a file beside the source, through its
// language and charset, to the record added to the item. The template tests copy an item with
// CopyBatchItem, overlay it on a second item with CloneBatchItem and then check the one-line
// stream summaries. Preferences and the template are state outside the items, so the tests set the
// preference rows they depend on before the call.
class Subtitles : public ImportTest
{
};

// Files are created step by step to show the precedence: clip.en.srt and clip.sub do not match
// clip.mkv, clip.ass does, and clip.srt wins over clip.ass once both exist.
TEST_F(Subtitles, OnlyTheTwoExactNamesAreFound)
{
    const QString dir = Folder(QStringLiteral("look"));
    const QString clip = dir + QStringLiteral("/clip.mkv");
    EXPECT_TRUE(FindAssociatedSubtitle(clip).isEmpty());
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.en.srt")));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.sub")));
    EXPECT_TRUE(FindAssociatedSubtitle(clip).isEmpty());
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.ass")));
    EXPECT_EQ(FindAssociatedSubtitle(clip), dir + QStringLiteral("/clip.ass"));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.srt")));
    EXPECT_EQ(FindAssociatedSubtitle(clip), dir + QStringLiteral("/clip.srt"));
    // The name without its last extension.
    EXPECT_TRUE(FindAssociatedSubtitle(dir + QStringLiteral("/clip.en.mkv")).endsWith(QStringLiteral("clip.en.srt")));
    // A folder named like a subtitle is no file.
    QDir(dir).mkpath(QStringLiteral("other.srt"));
    EXPECT_TRUE(FindAssociatedSubtitle(dir + QStringLiteral("/other.mp4")).isEmpty());
}

// Earlier records go whatever their type, so the list ends with one record after each call. The
// charset preference lands in different fields: a hard record has it in CharsetEncoding and leaves
// ExternalSubtitleCharEncoding at "Auto", while a soft record has it in
// ExternalSubtitleCharEncoding and leaves CharsetEncoding empty.
TEST_F(Subtitles, AMatchedRecordReplacesEveryEarlierOne)
{
    batchObject item;
    for (const char *type : {"Soft", "Hard", "Soft"}) {
        item.EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
        item.EncodeSubtitleObjects.last()->Type = QString::fromLatin1(type);
    }
    Prefs().PrefSubsCharsetEncoding = 0; // "Auto"
    AddMatchedSubtitleRecord(item, SubtitleKind::Hard, QStringLiteral("/x/clip.srt"));
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 1);
    const SubtitleObject &hard = *item.EncodeSubtitleObjects.first();
    EXPECT_EQ(hard.Type, QStringLiteral("Hard"));
    EXPECT_EQ(hard.CharsetEncoding, QStringLiteral("Auto"));
    EXPECT_EQ(hard.ExternalSubtitleCharEncoding, QStringLiteral("Auto"));
    EXPECT_TRUE(hard.StreamLangauge.isEmpty());
    EXPECT_EQ(hard.HardburnForceSize, QStringLiteral("20"));
    EXPECT_EQ(hard.HardburnForceTransparency, 150);
    EXPECT_EQ(hard.HardburnForceColor, QColor(255, 255, 255));
    EXPECT_EQ(hard.HardburnForceOutlineColor, QColor(0, 0, 0));
    EXPECT_FALSE(hard.HardburnForceStyle);
    EXPECT_TRUE(hard.HardburnForceFont.isEmpty());

    // The preference stores a row number, so the row is looked up by its text and the test
    // survives a reordered list. A missing row gives -1, which the next check stops.
    const int cp1252 = int(PrefSubsCharsetEncodingRows().indexOf(QStringLiteral("CP1252")));
    ASSERT_GE(cp1252, 0);
    Prefs().PrefSubsCharsetEncoding = cp1252;
    AddMatchedSubtitleRecord(item, SubtitleKind::Soft, QStringLiteral("/x/clip.ass"));
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 1);
    const SubtitleObject &soft = *item.EncodeSubtitleObjects.first();
    EXPECT_EQ(soft.Type, QStringLiteral("Soft"));
    EXPECT_EQ(soft.ExternalSoftSubtitleFile, QStringLiteral("/x/clip.ass"));
    EXPECT_EQ(soft.ExternalSubtitleCharEncoding, QStringLiteral("CP1252"));
    EXPECT_TRUE(soft.CharsetEncoding.isEmpty());
    EXPECT_EQ(soft.StreamLangauge, QStringLiteral("English [eng]"));
}

// The language is taken from the part before the last extension, in either letter case. "x1y" and
// "qqq" name no known language, so they fall back to English just like a file without such a part.
TEST_F(Subtitles, TheLanguageOfASoftSubtitleFile)
{
    EXPECT_EQ(SubtitleLanguageOfFile(QStringLiteral("/a/clip.srt")), QStringLiteral("English [eng]"));
    EXPECT_EQ(SubtitleLanguageOfFile(QStringLiteral("/a/clip.ger.srt")), QStringLiteral("German [ger]"));
    EXPECT_EQ(SubtitleLanguageOfFile(QStringLiteral("/a/clip.GER.ass")), QStringLiteral("German [ger]"));
    EXPECT_EQ(SubtitleLanguageOfFile(QStringLiteral("/a/clip.x1y.srt")), QStringLiteral("English [eng]"));
    EXPECT_EQ(SubtitleLanguageOfFile(QStringLiteral("/a/clip.qqq.srt")), QStringLiteral("English [eng]"));
}

TEST_F(Subtitles, RowSoftAddsWithoutAQuestion)
{
    const QString dir = Folder(QStringLiteral("auto"));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.ass")));
    batchObject item;
    item.sourcePath = dir + QStringLiteral("/clip.mkv");
    // Row 2 adds the file as a soft subtitle straight away, so the dialog count below must stay 0.
    Prefs().PrefSubsAutoAdding = 2;
    AddAssociatedSubtitle(item);
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(item.EncodeSubtitleObjects.first()->Type, QStringLiteral("Soft"));
    EXPECT_EQ(dialogs->Count(), 0);
}

class SettingsTemplate : public ImportTest
{
};

// The template's records replace the item's at the same index, and the item's surplus records
// stay. With one filter in the template and two in the item, Scale becomes Crop and Rotate
// remains. Where the item has no record, as with the advanced options, one is added.
TEST_F(SettingsTemplate, CloneOverlaysRecordsByIndex)
{
    batchObject current;
    current.EncodeContainer = QStringLiteral("WEBM");
    current.EncodeTrimming = true;
    current.EncodeTrimmingStart = QStringLiteral("00:00:30");
    current.EncodeGeneralObject << std::make_shared<GeneralObject>();
    current.EncodeGeneralObject.first()->EncodeOption_AddRTP = true;
    current.EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    current.EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    // This differs from the new item's 0:0, so the check below can tell that the stream identifier
    // is copied along with the codec.
    current.EncodeVideoStreamsObjects.first()->streamID = QStringLiteral("0:5");
    current.EncodeVideoStreamsObjects.first()->codec = QStringLiteral("VP9");
    current.EncodeFilterObjects << std::make_shared<FilterObject>();
    current.EncodeFilterObjects.first()->filterType = QStringLiteral("Crop");
    ASSERT_TRUE(CopyBatchItem(current));
    current.EncodeContainer = QStringLiteral("changed later"); // the template is a copy

    batchObject item;
    item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps");
    item.AudioStreams = QStringLiteral("Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp");
    item.EncodeTrimmingStop = QStringLiteral("preset's"); // what the preset gave
    item.EncodeGeneralObject << std::make_shared<GeneralObject>();
    item.EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    item.EncodeVideoStreamsObjects.first()->streamID = QStringLiteral("0:0");
    item.EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    item.EncodeFilterObjects << std::make_shared<FilterObject>() << std::make_shared<FilterObject>();
    item.EncodeFilterObjects[0]->filterType = QStringLiteral("Scale");
    item.EncodeFilterObjects[1]->filterType = QStringLiteral("Rotate");
    ASSERT_TRUE(CloneBatchItem(item));

    EXPECT_EQ(item.EncodeContainer, QStringLiteral("WEBM"));
    // The trimming range belongs to the current item's file: the new item
    // keeps its preset's.
    EXPECT_FALSE(item.EncodeTrimming);
    EXPECT_TRUE(item.EncodeTrimmingStart.isEmpty());
    EXPECT_EQ(item.EncodeTrimmingStop, QStringLiteral("preset's"));
    EXPECT_TRUE(item.EncodeGeneralObject.first()->EncodeOption_AddRTP);
    EXPECT_EQ(item.EncodeAdvancedObject.size(), 1);
    EXPECT_EQ(item.EncodeVideoStreamsObjects.first()->streamID, QStringLiteral("0:5"));
    EXPECT_EQ(item.EncodeVideoStreamsObjects.first()->codec, QStringLiteral("VP9"));
    EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1) << "the template has no audio record: the item's stays";
    ASSERT_EQ(item.EncodeFilterObjects.size(), 2);
    EXPECT_EQ(item.EncodeFilterObjects[0]->filterType, QStringLiteral("Crop"));
    EXPECT_EQ(item.EncodeFilterObjects[1]->filterType, QStringLiteral("Rotate"));

    // With no template stored, CloneBatchItem has nothing to overlay and reports false.
    ImportSettingsTemplate.reset();
    EXPECT_FALSE(CloneBatchItem(item));
}

// The summary rewrites the units, "48000 HZ" to "48000Hz" and "128 KB/S" to "128kbit/s". It names
// the streams beyond the first, so a count of 3 reads "Additional 2".
TEST_F(SettingsTemplate, TheRowSummaries)
{
    batchObject item;
    item.AudioCodec = QStringLiteral("AAC");
    item.AudioSampleRate = QStringLiteral("48000 HZ");
    item.AudioChannels = QStringLiteral("STEREO");
    item.AudioBitrate = QStringLiteral("128 KB/S");
    const struct {
        int streams;
        const char *text;
    } cases[] = {
        {0, ""},
        {1, "AAC 48000Hz STEREO 128kbit/s"},
        {2, "AAC 48000Hz STEREO 128kbit/s (Additional 1 Audio Streams)"},
        {3, "AAC 48000Hz STEREO 128kbit/s (Additional 2 Audio Streams)"},
    };
    for (const auto &c : cases) {
        // AudioChannelCount holds the number of audio streams here, not of channels. At 0 the text
        // is empty even though the codec and the other values are set.
        item.AudioChannelCount = c.streams;
        EXPECT_EQ(AudioDisplayText(item), QString::fromLatin1(c.text));
    }
    // An item without video values gives five spaces rather than an empty text, so callers cannot
    // test for emptiness without trimming.
    EXPECT_EQ(VideoDisplayText(batchObject()), QStringLiteral("     "));
}
