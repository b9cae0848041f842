// The settings paste between two batch items: lists made equal through the
// copy routines, busy targets refused, the editors' conflict checks over the
// result, and what belongs to the copied file left behind with a notice.

#include "import/PasteBatchItemSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pastes the settings of one hand-made item into another with PasteBatchItemSettings and checks
// the outcome together with both items. The items describe their streams as text, so the paths in
// them need no real files. A paste ends in one of two ways: it is done, with notices for whatever
// could not travel, or it is turned down and the target keeps its settings and its record objects.
// Many checks therefore compare shared pointers: a different pointer proves a new record, the same
// pointer an untouched one. The helpers below build the items, filters and subtitles that the
// tests then vary.
const QString kStereo = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s");

// An item as the import leaves it: a source with one video and one stereo
// audio stream, one record of each kind.
std::shared_ptr<batchObject> Item(const QString &name)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = QStringLiteral("/media/") + name;
    // The stream texts hold one line per stream, so a test gives an item more streams by appending
    // further lines after a line break.
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 1920x1080, 25 fps");
    item->AudioStreams = kStereo;
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    item->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("H264");
    // The stream number of this record stays at its default, which the last test expects to be 0,
    // the first audio stream.
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    item->EncodeAudioStreamsObjects.first()->codec = QStringLiteral("AAC");
    return item;
}

// Sets the kind and the type, which the conflict cases below vary; the other fields keep the
// defaults of FilterObject. The kind separates "Video" from "Audio" filters, which conflict with
// passthru of different codecs.
std::shared_ptr<FilterObject> Filter(const char *kind, const char *type)
{
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = QString::fromLatin1(kind);
    filter->filterType = QString::fromLatin1(type);
    return filter;
}

// The type is stored as spelled, with no change of case. One conflict case relies on this: it
// passes "Hard" and "hard" and expects the paste to count both as burned in.
std::shared_ptr<SubtitleObject> Subtitle(const char *type)
{
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QString::fromLatin1(type);
    return subtitle;
}

// Gives the types in list order, so one comparison covers number, order and content. The entries
// are read without a null test, so the item must hold no empty filter record.
QStringList FilterTypes(const batchObject &item)
{
    QStringList types;
    for (const auto &f : item.EncodeFilterObjects)
        types << f->filterType;
    return types;
}

} // namespace

// The target starts with more records than the source: four audio records against one, three
// filters against one, two subtitles against one, and a metadata record against none. A paste that
// only overwrote matching positions would leave some of them behind.
TEST(PasteBatchItemSettings, TheTargetsListsBecomeCopiesOfTheSources)
{
    auto from = Item(QStringLiteral("from.mkv"));
    from->EncodeContainer = QStringLiteral("WEBM");
    from->EncodeAudioNormalisationTreshold = -23;
    from->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("VP9");
    from->EncodeAdvancedObject.first()->EncodeOption_UnlVector = true;
    from->EncodeFilterObjects << Filter("Video", "Scale");
    // The target lists no subtitle stream, and still this soft subtitle, which names no file, is
    // expected to arrive without a notice.
    from->EncodeSubtitleObjects << Subtitle("Soft");

    auto to = Item(QStringLiteral("to.mp4"));
    for (int i = 0; i < 3; ++i)
        to->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    to->EncodeFilterObjects << Filter("Video", "Cropping") << Filter("Video", "Rotate") << Filter("Audio", "Volume");
    to->EncodeSubtitleObjects << Subtitle("Hard") << Subtitle("Soft");
    to->EncodeMetadataObjects << std::make_shared<MetadataObject>();
    to->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    // Chapters are not pasted. The pointer taken here shows later that the target still holds its
    // own record and not an equal copy.
    const auto chapter = to->EncodeChaptersObjects.first();

    const PasteSettingsOutcome outcome = PasteBatchItemSettings(*from, *to);
    // Stops the test on a refusal, as the checks below read first records that only a finished
    // paste is sure to have left in place.
    ASSERT_TRUE(outcome.pasted) << outcome.refusal.message.toStdString();
    EXPECT_TRUE(outcome.notices.isEmpty()) << outcome.notices.join(u'\n').toStdString();

    EXPECT_EQ(to->EncodeContainer, QStringLiteral("WEBM"));
    EXPECT_EQ(to->EncodeAudioNormalisationTreshold, -23);
    EXPECT_EQ(to->sourcePath, QStringLiteral("/media/to.mp4")) << "not a setting";
    EXPECT_EQ(to->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(FilterTypes(*to), QStringList{"Scale"}) << "none of the target's own filters stays behind";
    ASSERT_EQ(to->EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(to->EncodeSubtitleObjects.first()->Type, QStringLiteral("Soft"));
    EXPECT_TRUE(to->EncodeMetadataObjects.isEmpty());
    ASSERT_EQ(to->EncodeChaptersObjects.size(), 1);
    EXPECT_EQ(to->EncodeChaptersObjects.first(), chapter);
    EXPECT_TRUE(to->EncodeAdvancedObject.first()->EncodeOption_UnlVector);

    // New records: an edit of one item never shows in the other.
    EXPECT_NE(to->EncodeVideoStreamsObjects.first(), from->EncodeVideoStreamsObjects.first());
    EXPECT_NE(to->EncodeFilterObjects.first(), from->EncodeFilterObjects.first());
    EXPECT_NE(to->EncodeGeneralObject.first(), from->EncodeGeneralObject.first());
    // A change through the target's pointer must not reach the source, which would happen if both
    // lists shared one record.
    to->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("H265");
    EXPECT_EQ(from->EncodeVideoStreamsObjects.first()->codec, QStringLiteral("VP9"));

    // Onto itself: nothing changes.
    const auto filter = to->EncodeFilterObjects.first();
    // Pasting an item onto itself reports that nothing was pasted, and the filter record must
    // still be the same object afterwards.
    EXPECT_FALSE(PasteBatchItemSettings(*to, *to).pasted);
    EXPECT_EQ(to->EncodeFilterObjects.first(), filter);
}

// A stream kind that the target's file lacks is dropped with a notice and does not stop the paste,
// as long as another kind is left to convert. Here the video settings stay behind and the audio
// settings arrive.
TEST(PasteBatchItemSettings, StreamKindsTheTargetsSourceLacksDoNotTravel)
{
    auto from = Item(QStringLiteral("movie.mkv"));
    // Built by hand because Item() would give it a video stream and a video record.
    auto to = std::make_shared<batchObject>(); // a source with audio only
    to->AudioStreams = kStereo;
    to->EncodeGeneralObject << std::make_shared<GeneralObject>();
    to->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    to->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();

    const PasteSettingsOutcome outcome = PasteBatchItemSettings(*from, *to);
    ASSERT_TRUE(outcome.pasted);
    EXPECT_TRUE(to->EncodeVideoStreamsObjects.isEmpty());
    EXPECT_EQ(outcome.notices, QStringList{"This file has no video: the video settings are not pasted."});
    ASSERT_EQ(to->EncodeAudioStreamsObjects.size(), 1);
    // The target's own record was given no codec, so AAC can only have come from the source.
    EXPECT_EQ(to->EncodeAudioStreamsObjects.first()->codec, QStringLiteral("AAC"));
}

// Settings that would leave the target's line without a stream (-an -vn -sn)
// are refused with the reason; the target keeps its own.
TEST(PasteBatchItemSettings, AResultWithoutAnyStreamIsRefused)
{
    // The stream text and the records are both emptied below, so the source has neither an audio
    // stream nor audio settings. Its video settings are of no use to a target with audio only,
    // which leaves nothing to convert.
    auto from = Item(QStringLiteral("silent movie.mkv")); // video, no audio
    from->AudioStreams.clear();
    from->EncodeAudioStreamsObjects.clear();
    auto to = std::make_shared<batchObject>(); // audio only
    to->AudioStreams = kStereo;
    to->EncodeGeneralObject << std::make_shared<GeneralObject>();
    to->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    to->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    const auto ownAudio = to->EncodeAudioStreamsObjects.first();

    PasteSettingsOutcome outcome = PasteBatchItemSettings(*from, *to);
    EXPECT_FALSE(outcome.pasted);
    EXPECT_TRUE(outcome.refusal.refused);
    EXPECT_EQ(outcome.refusal.message.toStdString(),
              "The copied settings would leave this file without any stream to convert.");
    EXPECT_EQ(outcome.refusal.explanation.toStdString(),
              "This file has audio, and the copied settings have no audio stream settings.");
    ASSERT_EQ(to->EncodeAudioStreamsObjects.size(), 1);
    // The same pointer shows that the refusal came before the target's list was replaced.
    EXPECT_EQ(to->EncodeAudioStreamsObjects.first(), ownAudio);

    // A soft subtitle, or the general choice to carry every stream, is
    // something to convert.
    from->EncodeGeneralObject.first()->EncodeOption_AllwayAllStream = true;
    EXPECT_TRUE(PasteBatchItemSettings(*from, *to).pasted);
    from->EncodeGeneralObject.first()->EncodeOption_AllwayAllStream = false;
    // The accepted paste above has already changed the target, so its audio list is set up again
    // before the next one.
    to->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>()};
    // Gives the source's soft subtitle a stream to take. With the general option switched off
    // again, that subtitle alone makes the result worth converting.
    to->SubtitlesStreams = QStringLiteral("Stream #0:2(eng): Subtitle: subrip");
    from->EncodeSubtitleObjects << Subtitle("Soft");
    EXPECT_TRUE(PasteBatchItemSettings(*from, *to).pasted);
}

TEST(PasteBatchItemSettings, QueuedAndConvertingTargetsAreRefused)
{
    // Two entries make the target busy through its status and one through the converting flag
    // alone, so a check that looked at only one of the two would let a case pass.
    const std::function<void(batchObject &)> busy[] = {
        [](batchObject &item) { item.SetStatus(BatchItemStatus::Queued); },
        [](batchObject &item) { item.SetStatus(BatchItemStatus::Encoding); },
        [](batchObject &item) { item.IsConverting.store(true); },
    };
    for (const auto &makeBusy : busy) {
        // Both items are built anew in each turn, so no busy state is carried over into the next
        // case.
        auto from = Item(QStringLiteral("from.mkv"));
        from->EncodeContainer = QStringLiteral("WEBM");
        from->EncodeFilterObjects << Filter("Video", "Scale");
        auto to = Item(QStringLiteral("to.mkv"));
        to->EncodeContainer = QStringLiteral("MP4");
        makeBusy(*to);
        const auto video = to->EncodeVideoStreamsObjects.first();

        const PasteSettingsOutcome outcome = PasteBatchItemSettings(*from, *to);
        EXPECT_FALSE(outcome.pasted);
        EXPECT_TRUE(outcome.refusal.refused);
        EXPECT_EQ(outcome.refusal.message,
                  QStringLiteral("The settings of a file that is queued or converting cannot be changed."));
        // The question can also be asked of the target alone, without a paste, and must give the
        // same verdict.
        EXPECT_FALSE(AcceptsPastedSettings(*to));
        EXPECT_EQ(to->EncodeContainer, QStringLiteral("MP4"));
        EXPECT_TRUE(to->EncodeFilterObjects.isEmpty());
        EXPECT_EQ(to->EncodeVideoStreamsObjects.first(), video);
    }
}

// Each case changes only the source, in a way that conflicts within its own settings. The target
// is valid before the paste and must be found exactly so after it.
TEST(PasteBatchItemSettings, AResultTheEditorsWouldRefuseIsNotPasted)
{
    const struct Case {
        const char *what;
        std::function<void(batchObject &)> give;
        const char *message;
    } cases[] = {
        {"crop filter with passthru video",
         [](batchObject &s) {
             // The video codec is spelled "PassThru" here and the audio codec "Passthru" in the
             // case further down, while both messages write 'Passthru'. The two spellings are the
             // values under test, so they should not be made alike.
             s.EncodeVideoStreamsObjects.first()->codec = QStringLiteral("PassThru");
             s.EncodeFilterObjects << Filter("Video", "Cropping");
         },
         "You cannot set the video codec to 'Passthru' when video filters are present."},
        {"burned-in subtitle with passthru video",
         [](batchObject &s) {
             s.EncodeVideoStreamsObjects.first()->codec = QStringLiteral("PassThru");
             s.EncodeSubtitleObjects << Subtitle("Hard");
         },
         "You cannot set the video codec to 'Passthru' when hardburning subtitles are present."},
        {"audio filter with passthru audio",
         [](batchObject &s) {
             s.EncodeAudioStreamsObjects.first()->codec = QStringLiteral("Passthru");
             s.EncodeFilterObjects << Filter("Audio", "Volume");
         },
         "You cannot set the audio codec to 'Passthru' when audio filters are present."},
        {"two burned-in subtitles",
         [](batchObject &s) { s.EncodeSubtitleObjects << Subtitle("Hard") << Subtitle("hard"); },
         "There is already a hardburning subtitle."},
    };
    for (const Case &c : cases) {
        // Adds the name of the case to every failure reported in this turn of the loop, as all
        // cases share the same checks.
        SCOPED_TRACE(c.what);
        auto from = Item(QStringLiteral("from.mkv"));
        from->EncodeContainer = QStringLiteral("MKV");
        c.give(*from);
        auto to = Item(QStringLiteral("to.mp4"));
        to->EncodeContainer = QStringLiteral("MP4");
        // Streams for the burned-in subtitles to burn (without them the
        // records would be left out, as a file without subtitles has none to burn).
        to->SubtitlesStreams = QStringLiteral("Stream #0:2(eng): Subtitle: subrip\nStream #0:3(ger): Subtitle: subrip");
        // This filter goes with the target's H264 video. It must still be the only one afterwards,
        // so neither an added nor a replaced filter goes unnoticed.
        to->EncodeFilterObjects << Filter("Video", "Scale");
        const auto video = to->EncodeVideoStreamsObjects.first();

        const PasteSettingsOutcome outcome = PasteBatchItemSettings(*from, *to);
        EXPECT_FALSE(outcome.pasted);
        EXPECT_EQ(outcome.refusal.message, QString::fromUtf8(c.message));
        // Unchanged: the check ran on a trial.
        EXPECT_EQ(to->EncodeContainer, QStringLiteral("MP4"));
        EXPECT_EQ(to->EncodeVideoStreamsObjects.first(), video);
        // The same pointer alone would not reveal a record edited in place, so its content is
        // checked as well.
        EXPECT_EQ(video->codec, QStringLiteral("H264"));
        EXPECT_EQ(FilterTypes(*to), QStringList{"Scale"});
        EXPECT_TRUE(to->EncodeSubtitleObjects.isEmpty());
    }
}

// The source refers to streams and files that the target lacks, at least one for each stream kind.
// Each reference has to be moved to a stream of the target, cleared, or dropped with its record,
// and the notices must say which.
TEST(PasteBatchItemSettings, WhatBelongsToTheCopiedFileIsResetWithANotice)
{
    auto from = Item(QStringLiteral("from.mkv"));
    // Makes three audio streams in all, so the stream number 2 used below is valid for the source
    // but not for the target, which has one.
    from->AudioStreams += u'\n' + kStereo + u'\n' + kStereo;
    from->EncodeTrimming = true;
    from->EncodeTrimmingStart = QStringLiteral("00:01:00");
    // Stream numbers count from 0, so 2 is the third video stream. The notice counts from 1 and
    // speaks of video stream 3.
    from->EncodeVideoStreamsObjects.first()->SelectedstreamID = 2;
    auto &audio = *from->EncodeAudioStreamsObjects.first();
    audio.ExternalFile = QStringLiteral("/media/commentary.ac3");
    audio.AudioExternalFileDisplay = QStringLiteral("commentary.ac3");
    from->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    from->EncodeAudioStreamsObjects.last()->streamID = 2; // the third stream
    // A channel choice on the record that is left out; no notice about the channel is expected,
    // only the one about the record.
    from->EncodeAudioStreamsObjects.last()->ChannelMapping = 6;
    from->EncodeSubtitleObjects << Subtitle("Soft") << Subtitle("Hard");
    from->EncodeSubtitleObjects[0]->ExternalSoftSubtitleFile = QStringLiteral("/media/from.srt");
    from->EncodeSubtitleObjects[0]->SoftUseExternalFile = true;
    from->EncodeSubtitleObjects[1]->HardburningUseEmbededStream = true;
    from->EncodeSubtitleObjects[1]->StreamHardBurnStreamID = 1;
    // The file is set although the record uses an embedded stream. It leads to a notice of its
    // own, so this one record accounts for two: the file cleared, then the record left out.
    from->EncodeSubtitleObjects[1]->ExternalHardburningSubtitleFile = QStringLiteral("/media/forced.ass");

    auto to = Item(QStringLiteral("to.mp4"));
    // One subtitle stream for two records: the soft subtitle loses its file and takes the stream,
    // and the burned-in one, which asked for the second stream, finds none left.
    to->SubtitlesStreams = QStringLiteral("Stream #0:2(eng): Subtitle: subrip");
    to->EncodeTrimming = false;
    // Not a time but a marker, which shows that the target's text was neither overwritten nor
    // reset.
    to->EncodeTrimmingStart = QStringLiteral("own");

    const PasteSettingsOutcome outcome = PasteBatchItemSettings(*from, *to);
    ASSERT_TRUE(outcome.pasted) << outcome.refusal.message.toStdString();
    const QStringList expected{
        "The trimming range belongs to the copied file and is not pasted; this file keeps its own.",
        "Video stream 1: this file has no video stream 3; the first video stream is used.",
        "Audio stream 1 takes this file's audio stream 1: the external audio file \"commentary.ac3\" belongs to "
        "the file the settings come from.",
        "Audio stream 2 is left out: this file has no audio stream 3, and every other audio stream of it is taken.",
        "Subtitle 2: the subtitle file \"/media/forced.ass\" is cleared: it belongs to the file the settings come "
        "from.",
        "Subtitle 1 takes this file's subtitle stream 1: the subtitle file \"/media/from.srt\" belongs to the file "
        "the settings come from.",
        "Subtitle 2 is left out: this file has no subtitle stream 2, and every other subtitle stream of it is taken.",
    };
    // Compares the order too: trimming, video, audio, then subtitles, where the cleared file of
    // subtitle 2 comes before the stream given to subtitle 1.
    EXPECT_EQ(outcome.notices, expected);
    EXPECT_EQ(to->StatusText.get(), expected.join(u' ')) << "the row says what did not travel";
    EXPECT_FALSE(to->EncodeTrimming);
    EXPECT_EQ(to->EncodeTrimmingStart, QStringLiteral("own"));
    EXPECT_EQ(to->EncodeVideoStreamsObjects.first()->SelectedstreamID, 0);
    // The one audio stream goes to the first record; the second is left out
    // rather than made a second copy of the same track.
    ASSERT_EQ(to->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_TRUE(to->EncodeAudioStreamsObjects[0]->ExternalFile.isEmpty());
    EXPECT_TRUE(to->EncodeAudioStreamsObjects[0]->AudioExternalFileDisplay.isEmpty());
    // The record used an external file in the source; with that gone it takes the target's only
    // audio stream, number 0.
    EXPECT_EQ(to->EncodeAudioStreamsObjects[0]->streamID, 0);
    ASSERT_EQ(to->EncodeSubtitleObjects.size(), 1);
    const SubtitleObject &soft = *to->EncodeSubtitleObjects[0];
    EXPECT_EQ(soft.Type, QStringLiteral("Soft"));
    EXPECT_TRUE(soft.ExternalSoftSubtitleFile.isEmpty());
    EXPECT_FALSE(soft.SoftUseExternalFile);
    // The notice calls this subtitle stream 1 and the field holds 1, whereas a 1 in
    // StreamHardBurnStreamID was reported as stream 2. The two fields must not be read alike.
    EXPECT_EQ(soft.StreamCopy, 1);

    // The copied item keeps all of it.
    EXPECT_EQ(from->EncodeAudioStreamsObjects[0]->ExternalFile, QStringLiteral("/media/commentary.ac3"));
    EXPECT_EQ(from->EncodeAudioStreamsObjects[1]->streamID, 2);
    EXPECT_EQ(from->EncodeSubtitleObjects[0]->ExternalSoftSubtitleFile, QStringLiteral("/media/from.srt"));
    EXPECT_TRUE(from->EncodeTrimming);

    // Rows the target has stay as they are, without a notice.
    auto same = Item(QStringLiteral("same.mkv"));
    same->AudioStreams = from->AudioStreams;
    // Channel 2 exists in a stereo stream, so it travels unchanged; the 6 set further down does
    // not exist there and is reset.
    same->EncodeAudioStreamsObjects.first()->ChannelMapping = 2;
    auto other = Item(QStringLiteral("other.mkv"));
    other->AudioStreams = from->AudioStreams;
    other->EncodeAudioStreamsObjects.first()->streamID = 2;
    const PasteSettingsOutcome kept = PasteBatchItemSettings(*same, *other);
    ASSERT_TRUE(kept.pasted);
    EXPECT_TRUE(kept.notices.isEmpty());
    EXPECT_EQ(other->EncodeAudioStreamsObjects.first()->ChannelMapping, 2);
    // The target pointed to its third stream before the paste. Its number is replaced by the
    // source's 0, although 2 was valid for this file.
    EXPECT_EQ(other->EncodeAudioStreamsObjects.first()->streamID, 0);

    // A channel that the kept stream does not have goes back to all channels.
    same->EncodeAudioStreamsObjects.first()->ChannelMapping = 6;
    auto stereo = Item(QStringLiteral("stereo.mkv"));
    const PasteSettingsOutcome channel = PasteBatchItemSettings(*same, *stereo);
    ASSERT_TRUE(channel.pasted);
    EXPECT_EQ(channel.notices, QStringList{"Audio stream 1: the chosen channel is not in this file's audio stream; "
                                           "all channels are kept."});
    // The value 0 stands for all channels, which is what the notice promises.
    EXPECT_EQ(stereo->EncodeAudioStreamsObjects.first()->ChannelMapping, 0);
}
