// The video and audio stream keys of preset files: the writers' lines, the
// readers' rules for counts and values, round trips with hostile values, and
// the built-in MOV preset that every new item gets.
#include "settings_files/PresetAudioKeys.h"
#include "settings_files/PresetVideoKeys.h"

#include "SettingsTestState.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetFile.h"
#include "support/MediaFixtures.h"

#include <QSaveFile>
#include <QSet>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

// GoogleTest finds this printer by argument-dependent lookup, so it stands in QString's own
// namespace, outside the unnamed one below. With it a failed EXPECT_EQ shows the text in quotes,
// which makes a leading or trailing space visible.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Decodes the literal as UTF-8, which the non-ASCII samples in Hostile() need. Reading stops at
// the first NUL byte, so a text with an embedded NUL can't be made this way.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Appends an item and makes it the current one. The writers take an index but the readers work on
// CurrentBatchIndex, so a test that calls this twice writes from item 0 and reads into item 1. The
// two flags only fill the source's stream descriptions; no audio record is added, so a test that
// needs one adds it itself. The returned pointer shares the object in BatchItems, which lets a
// test look at what a reader changed.
std::shared_ptr<batchObject> AddItem(int videoRecords = 0, bool sourceHasAudio = true, bool sourceHasVideo = true)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    for (int i = 0; i < videoRecords; ++i)
        item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
    if (sourceHasAudio)
        item->AudioStreams = S("Stream #0:1(und): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s");
    if (sourceHasVideo)
        item->VideoStreams = S("Stream #0:0(und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    BatchItems.append(item);
    // The append has to come first: with two items in the list the index becomes 1, the one just
    // added.
    CurrentBatchIndex = int(BatchItems.size() - 1);
    return item;
}

// A preset text with the stream keys alone, without the general ones, so that the two readers can
// be tested apart from the rest of the preset. The video keys come before the audio keys.
QString StreamKeysText(int batchIndex)
{
    return SettingsHeader(SettingsFileKind::Preset) + WritePresetVideoKeys(batchIndex)
           + WritePresetAudioKeys(batchIndex) + SettingsTrailer(SettingsFileKind::Preset);
}

// Compares two records through their own field table, so a field that gains a preset key is
// checked here without a change to the tests. Fields without a key are skipped, because a preset
// can't carry them. The values are compared as text, which lets one template serve video and audio
// records, and the checks are non-fatal, so one run names each field that differs.
template <class R>
void ExpectSamePresetFields(const R &expected, const R &actual, const QString &what)
{
    for (const auto &field : R::Fields())
        if (field.hasPresetKey()) {
            EXPECT_EQ(FieldText(actual, field), FieldText(expected, field)) << what.toStdString() << " " << field.name;
        }
}

// Texts that have broken naive readers and writers; withTag adds the ones
// that hold "<".
QString Hostile(int n, bool withTag)
{
    static const QStringList plain{S("&amp; &#13; & \"q\" 'q'"), S("line\r\nbreak"), S("VideoCodec1 evil"),
                                   S("ü ✓ 日本"), S(" lead"), S("trail "), S("AudioCodec0 x"), S("")};
    static const QStringList tagged{S("</key>&amp;"), S("<key>CRF0 99</key><false/>"), S("a<b"), S("</plist>")};
    // Tagged texts are used for odd n only; an even n takes a plain one even when tags are
    // allowed. With n = 3 and withTag the index is 3 % 4 = 3, which gives "</plist>3"; with n = 4
    // it is 4 % 8 = 4, which gives " lead4".
    const QStringList &from = withTag && n % 2 ? tagged : plain;
    const QString text = from.at(n % from.size());
    // The number makes the texts of different n distinct, so a value that lands in the wrong field
    // or stream is noticed. The empty text stays empty (n = 7, 15 and so on), because an empty
    // value is a case of its own.
    return text.isEmpty() ? text : text + QString::number(n);
}

// Fills the fields with values that are hard to carry; n is the stream's number. The offsets n +
// 1, n + 2 and so on give the fields of one record different texts. Resolution, fps and pixel
// format get no "<": VideoValueRules shows a frame rate being cut at a tag, so such a value could
// not come back whole.
void FillHostile(VideoObject &v, int n)
{
    v.codec = Hostile(n + 1, true);
    v.resolution = Hostile(n + 2, false);
    v.resolutionX = Hostile(n + 3, true);
    v.resolutionY = Hostile(n + 4, true);
    // Odd streams take the smallest int, whose magnitude has no positive counterpart in an int, so
    // a parser that reads the digits first and negates afterwards would overflow.
    v.aspectratio = n % 2 ? std::numeric_limits<int>::min() : 11;
    v.fps = Hostile(n + 5, false);
    v.PixelFormat = Hostile(n + 6, false);
    v.arinvert = true;
    v.videomode = n % 2 ? 7 : -3; // any mode but "none" is kept
    v.bitratePreset = std::numeric_limits<int>::max();
    // A negative CRF turns mode 0 into mode 3 on reading. The mode set above is 7 or -3, never 0,
    // so both numbers are expected back as they are: stream 2 has mode -3 and CRF -53.
    v.CRF = -51 - n;
    v.videoquality = -1;
    v.CBRMode = true;
    v.ForceFrameRate = n % 2 == 0;
    v.DoNotScaleUpResolution = true;
    v.bitrateManual = Hostile(n + 7, true);
    v.bufsize = Hostile(n + 8, true);
    v.Maxrate = Hostile(n + 9, true);
    v.VideoRotation = -2;
    v.FPSMode = 1;
    // Fields that no preset carries.
    v.bitrate = 5;
    // The round trip expects the target's own value here, so a writer or reader that began to
    // carry this field would be caught.
    v.streamID = S("0:9");
    v.SelectedstreamID = 4;
}

// The audio counterpart. Bitrate, channels and language are filled without "<", as AudioValueRules
// shows a bitrate ending at a tag. ExternalFile is left alone; the caller sets it.
void FillHostile(AudioObject &a, int n)
{
    a.codec = Hostile(n + 1, true);
    a.sampelrate = QString::number(8000 + n); // "0", "" and "Original" all stand for the original rate
    a.bitrate = Hostile(n + 2, false);
    // The fixed prefix keeps the value from being empty. Hostile() returns an empty text at n + 3
    // = 7, and an empty channels field is written as 0, which reads back as "Original" and would
    // break the comparison.
    a.channels = S("5.1 ") + Hostile(n + 3, false);
    // A prefix is needed here too: an empty language is written as an empty value and comes back
    // as "Default".
    a.language = S("Deutsch [ger] ") + Hostile(n + 4, false);
    a.AudioExternalFileDisplay = Hostile(n + 5, true);
    a.AudioItOffset = Hostile(n + 6, true);
    a.streamID = n % 2 ? std::numeric_limits<int>::min() : 3;
    a.EncodeAudioSaveSeperate = true;
    a.EncodeAudioSetAsDefault = n % 2 == 1;
}

} // namespace

// Pins the exact text of both writers: key names, order, the space before a value and the carriage
// return after each line. The count line holds the last stream index and not the number of
// streams, so no stream gives -1, one gives 0 and two give 1.
TEST(PresetStreamKeys, WritersWriteTheCountAndEveryLineOfEachStream)
{
    SettingsTestState state;
    auto item = AddItem();
    // The item has no records yet, and the count line is written all the same. That tells a preset
    // without streams apart from a text that has no count at all.
    EXPECT_EQ(WritePresetVideoKeys(0), S("<key>VideoStreamsCount -1</key><false/>\r"));
    EXPECT_EQ(WritePresetAudioKeys(0), S("<key>AudioStreamsCount -1</key><false/>\r"));

    auto video = std::make_shared<VideoObject>();
    video->codec = S("H264");
    // Written as "Original": the writer evens out the letter case of this word, as it does for the
    // pixel format below. The frame rate "25fps PAL" goes out unchanged.
    video->resolution = S("ORIGINAL");
    video->fps = S("25fps PAL");
    video->PixelFormat = S("original");
    video->CRF = -1;
    video->CBRMode = true;
    item->EncodeVideoStreamsObjects = {video};
    EXPECT_EQ(WritePresetVideoKeys(0), S("<key>VideoStreamsCount 0</key><false/>\r"
                                         "<key>VideoCodec0 H264</key><false/>\r"
                                         "<key>Resolution0 Original</key><false/>\r"
                                         "<key>ResolutionX0 </key><false/>\r"
                                         "<key>ResolutionY0 </key><false/>\r"
                                         "<key>AspectRatio0 0</key><false/>\r"
                                         "<key>FPS0 25fps PAL</key><false/>\r"
                                         "<key>PixelFormat0 Original</key><false/>\r"
                                         "<key>arinvert0 0</key><false/>\r"
                                         "<key>VideoMode0 0</key><false/>\r"
                                         "<key>VideoBitratePreset0 0</key><false/>\r"
                                         "<key>CRF0 -1</key><false/>\r"
                                         "<key>VideoQuality0 35</key><false/>\r"
                                         "<key>CBRMode0 1</key><false/>\r"
                                         "<key>ForceFrameRate0 0</key><false/>\r"
                                         "<key>DonotscalResolution0 0</key><false/>\r"
                                         "<key>BitrateManual0 </key><false/>\r"
                                         "<key>VideoBufsize0 </key><false/>\r"
                                         "<key>VideoMaxrate0 </key><false/>\r"
                                         "<key>VideoRotation0 0</key><false/>\r"
                                         "<key>FPSMode0 0</key><false/>\r"));

    // A stream with an external file. The path is written in quotes, which keeps the one with a
    // space together, while the display name beside it has none.
    auto withFile = std::make_shared<AudioObject>();
    withFile->codec = S("AAC");
    // Goes out as SampleRate0 0, since 0 stands for the source's own rate in the file.
    withFile->sampelrate = S("Original");
    withFile->bitrate = S("160");
    withFile->channels = S("Stereo");
    withFile->language = S("English [eng]");
    withFile->ExternalFile = S("/music/a b.wav");
    withFile->AudioExternalFileDisplay = S("a b.wav");
    withFile->AudioItOffset = S("1.5");
    withFile->streamID = 2;
    withFile->EncodeAudioSetAsDefault = true;
    // An untouched record shows how empty fields are written: rate and channels become 0, a
    // missing external file leaves the bare key without even a space, and the other texts keep the
    // space with nothing after it.
    auto plain = std::make_shared<AudioObject>();
    item->EncodeAudioStreamsObjects = {withFile, plain};
    EXPECT_EQ(WritePresetAudioKeys(0), S("<key>AudioStreamsCount 1</key><false/>\r"
                                         "<key>AudioCodec0 AAC</key><false/>\r"
                                         "<key>SampleRate0 0</key><false/>\r"
                                         "<key>AudioBitrate0 160</key><false/>\r"
                                         "<key>AudioChannels0 Stereo</key><false/>\r"
                                         "<key>AudioLanguage0 English [eng]</key><false/>\r"
                                         "<key>AudioExternalFile0 \"/music/a b.wav\"</key><false/>\r"
                                         "<key>AudioExternalFileDisplay0 a b.wav</key><false/>\r"
                                         "<key>AudioItOffset0 1.5</key><false/>\r"
                                         "<key>streamID0 2</key><false/>\r"
                                         "<key>EncodeAudioSaveSeperate0 0</key><false/>\r"
                                         "<key>EncodeAudioSetAsDefault0 1</key><false/>\r"
                                         "<key>AudioCodec1 </key><false/>\r"
                                         "<key>SampleRate1 0</key><false/>\r"
                                         "<key>AudioBitrate1 </key><false/>\r"
                                         "<key>AudioChannels1 0</key><false/>\r"
                                         "<key>AudioLanguage1 </key><false/>\r"
                                         "<key>AudioExternalFile1</key><false/>\r"
                                         "<key>AudioExternalFileDisplay1 </key><false/>\r"
                                         "<key>AudioItOffset1 </key><false/>\r"
                                         "<key>streamID1 0</key><false/>\r"
                                         "<key>EncodeAudioSaveSeperate1 0</key><false/>\r"
                                         "<key>EncodeAudioSetAsDefault1 0</key><false/>\r"));

    // There is one item, so 1 is just past the end and -1 just before the start. Both give an
    // empty text and not a count of -1, which a reader would take as an order to remove the
    // streams.
    EXPECT_TRUE(WritePresetVideoKeys(1).isEmpty());
    EXPECT_TRUE(WritePresetAudioKeys(-1).isEmpty());
}

// Eleven video and thirteen audio streams take the index past 9, where a one-digit assumption
// would show at the end of the text.
TEST(PresetStreamKeys, ManyStreamsHaveTwoDigitIndexesAndNoLineFeeds)
{
    SettingsTestState state;
    auto item = AddItem(11);
    for (int i = 0; i < 13; ++i)
        item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    const QString video = WritePresetVideoKeys(0);
    const QString audio = WritePresetAudioKeys(0);
    EXPECT_TRUE(video.startsWith(S("<key>VideoStreamsCount 10</key><false/>\r")));
    EXPECT_TRUE(video.endsWith(S("<key>FPSMode10 0</key><false/>\r")));
    EXPECT_TRUE(audio.startsWith(S("<key>AudioStreamsCount 12</key><false/>\r")));
    EXPECT_TRUE(audio.endsWith(S("<key>EncodeAudioSetAsDefault12 0</key><false/>\r")));
    // One count line plus 20 lines for each of 11 streams, 221 in all. A new video key changes the
    // 20, here and in ReaderReadsTheKeysTheWriterWrites.
    EXPECT_EQ(video.count(kCR), 1 + 11 * 20);
    // One count line plus 11 lines for each of 13 streams, 144 in all.
    EXPECT_EQ(audio.count(kCR), 1 + 13 * 11);
    EXPECT_FALSE((video + audio).contains(u'\n'));
}

// Writes item 0, reads the text into item 1 and compares the two field by field. It covers
// escaping as well as the rules for numbers, since the records hold the limits of int beside texts
// that look like preset markup.
TEST(PresetStreamKeys, HostileValuesSurviveTheRoundTrip)
{
    SettingsTestState state;
    auto source = AddItem(3);
    const QStringList names = MediaFixtures::hostileNames();
    for (int i = 0; i < 3; ++i)
        FillHostile(*source->EncodeVideoStreamsObjects[i], i);
    // Every hostile file name, and file names that look like the format itself.
    QStringList files;
    for (const QString &name : names)
        files << S("/srv/in put/") + name;
    // Paths that contain the format's own closing tag, an entity and a line break. The null
    // QString at the end is a stream without a file, which is written as the bare key.
    files << S("/srv/x<y/</key>.wav") << S("/srv/a&amp;b.wav") << S("/srv/line\r\nbreak.wav") << QString();
    for (int i = 0; i < files.size(); ++i) {
        auto audio = std::make_shared<AudioObject>();
        // Fill first and set the path afterwards. The index also chooses the texts, so
        // neighbouring streams carry different values.
        FillHostile(*audio, i);
        audio->ExternalFile = files.at(i);
        source->EncodeAudioStreamsObjects.append(audio);
    }
    const QString text = StreamKeysText(0);

    // The target has other records: video records are refilled, audio records replaced.
    auto target = AddItem(3);
    // One audio record against a longer list in the preset, so the reader has to change the number
    // of records. The three video records match the source, because the video reader adds at most
    // one.
    target->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>()};
    // A mark on the old record. The preset text doesn't set this field, so finding 0 in it
    // afterwards shows that the record was replaced and not refilled.
    target->EncodeAudioStreamsObjects.first()->ChannelMapping = 2;
    ASSERT_TRUE(ReadPresetVideoKeys(SettingsElements(text)));
    ASSERT_TRUE(ReadPresetAudioKeys(SettingsElements(text)));

    ASSERT_EQ(target->EncodeVideoStreamsObjects.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const VideoObject &read = *target->EncodeVideoStreamsObjects[i];
        ExpectSamePresetFields(*source->EncodeVideoStreamsObjects[i], read, S("video %1").arg(i));
        EXPECT_EQ(read.streamID, QString()) << "the record's own source stream stays";
        EXPECT_EQ(read.bitrate, 0);
    }
    ASSERT_EQ(target->EncodeAudioStreamsObjects.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const AudioObject &read = *target->EncodeAudioStreamsObjects[i];
        ExpectSamePresetFields(*source->EncodeAudioStreamsObjects[i], read, S("audio %1").arg(i));
        EXPECT_EQ(read.ChannelMapping, 0);
    }
}

// Holds writer and reader to one set of keys. The sets must be equal, so the test fails both for a
// key that is written but not looked up and for one that is looked up but never written.
TEST(PresetStreamKeys, ReaderReadsTheKeysTheWriterWrites)
{
    SettingsTestState state;
    auto item = AddItem(2);
    item->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>(), std::make_shared<AudioObject>()};
    const QString text = StreamKeysText(0);
    QSet<QString> written;
    // Names are folded before they are compared, so a mere difference in letter case between
    // writer and reader doesn't count.
    for (const QString &name : SettingsElementNames(text))
        written.insert(name.toCaseFolded());

    // Created after the text is built and before the two reads, so that the names it holds come
    // from the readers' lookups.
    SettingsLookupRecorder recorder;
    ReadPresetVideoKeys(SettingsElements(text));
    ReadPresetAudioKeys(SettingsElements(text));
    QSet<QString> read;
    for (const QString &name : recorder.names())
        read.insert(name.toCaseFolded());
    EXPECT_EQ(read, written);

    // Every preset field of the records has its line.
    for (const auto &field : VideoObject::Fields())
        if (field.hasPresetKey()) {
            // The index 1 asks for the second stream's line, which proves that the field is
            // written per stream and not just for the first.
            EXPECT_TRUE(written.contains((field.presetKey() + u'1').toCaseFolded())) << field.name;
        }
    for (const auto &field : AudioObject::Fields())
        if (field.hasPresetKey()) {
            EXPECT_TRUE(written.contains((field.presetKey() + u'1').toCaseFolded())) << field.name;
        }
    // Two count keys, 20 keys for each of two video streams and 11 for each of two audio streams:
    // 64. The set drops duplicates, so two fields that shared a key would make it smaller.
    EXPECT_EQ(written.size(), 2 + 2 * 20 + 2 * 11);
}

// For video the count is hardly more than a switch. Exactly -1 removes the records; another value
// leaves those that exist and adds one if there are none. From 0 upwards the keys are then read
// into the records, below -1 they are not. A missing, empty or non-numeric count acts like 0. So
// "5" with one record still gives one, filled from the keys, and "-7" with two leaves two
// unfilled.
TEST(PresetStreamKeys, VideoCountAdjustsTheRecordsByAtMostOne)
{
    struct Case {
        const char *name;
        std::optional<const char *> count; // nullopt: no count element
        int before;
        int after;
        bool read; // the records were filled from the keys
    };
    const Case cases[] = {
        {"no video in the preset, one record", "-1", 1, 0, false},
        {"no video in the preset, two records", "-1", 2, 0, false},
        {"no video in the preset, no record", "-1", 0, 0, false},
        {"below -1, no record", "-2", 0, 1, false},
        {"below -1, two records", "-7", 2, 2, false},
        {"zero, no record", "0", 0, 1, true},
        {"no count, no record", std::nullopt, 0, 1, true},
        {"empty count", "", 0, 1, true},
        {"count that is no number", "many", 0, 1, true},
        {"count above the records", "5", 1, 1, true},
        {"count below the records", "0", 2, 2, true},
        {"huge count", "99999999999999999999", 1, 1, true},
        {"huge negative count", "-99999999999999999999", 0, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsTestState state;
        auto item = AddItem(c.before);
        // Marks the old records, so that the checks can tell a value that was kept from one that
        // was read.
        for (const auto &record : item->EncodeVideoStreamsObjects)
            record->resolution = S("kept");
        // Just three keys, and none for the mode, the CRF, the quality or the second resolution.
        // The checks below rest on what the reader does about these gaps.
        QStringList elements{S("VideoCodec0 H265"), S("VideoCodec1 VP9"), S("Resolution0 1280x720")};
        if (c.count)
            elements.prepend(S("VideoStreamsCount ") + S(*c.count));
        EXPECT_TRUE(ReadPresetVideoKeys(SettingsElements(PresetOfElements(elements))));
        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), c.after);
        for (int i = 0; i < c.after; ++i) {
            const VideoObject &v = *item->EncodeVideoStreamsObjects[i];
            // Count below -1: the record is left with the values of a new one, quality 35 and mode
            // 0, although the preset holds a codec for it.
            if (!c.read) {
                EXPECT_TRUE(v.codec.isEmpty());
                EXPECT_EQ(v.videoquality, 35);
                EXPECT_EQ(v.videomode, 0);
                continue;
            }
            EXPECT_EQ(v.codec, i == 0 ? S("H265") : S("VP9"));
            // The absent mode and the absent CRF both count as 0. Mode 0 with a CRF that isn't
            // negative becomes 2, constant quality.
            EXPECT_EQ(v.videomode, 2);
            EXPECT_EQ(v.videoquality, 0) << "an absent quality is 0, not the record's default";
            // An absent resolution leaves the field alone, so the second of two records still
            // holds "kept", whereas the absent quality above was set to 0.
            EXPECT_EQ(v.resolution, i == 0 ? S("1280x720") : (c.before > 0 ? S("kept") : QString()));
        }
    }
    // A source without video gets no record from a preset with video, which
    // would give its line a video output it cannot feed.
    for (const char *count : {"0", "5", "-2", ""}) {
        SCOPED_TRACE(count);
        SettingsTestState state;
        // No records and an empty video description. With a video description the same counts
        // would each add one record, as the table above shows.
        auto item = AddItem(0, true, false);
        EXPECT_TRUE(ReadPresetVideoKeys(SettingsElements(PresetOfElements({S("VideoStreamsCount ") + S(count), S("VideoCodec0 H264")}))));
        EXPECT_TRUE(item->EncodeVideoStreamsObjects.isEmpty());
    }
}

// One rule per case, read into a record that already holds values. That is needed because video
// records are refilled: some keys leave the old value when they are absent and others clear it.
TEST(PresetStreamKeys, VideoValueRules)
{
    struct Case {
        const char *name;
        QStringList elements;
        std::function<void(const VideoObject &)> check;
    };
    // Several cases guard the lookup itself. The first of two equal keys wins, and text inside a
    // value isn't taken for a key: with "VideoCodec0 x CRF0 7 " ahead of "CRF0 3" the CRF is 3.
    const Case cases[] = {
        {"mode none and negative CRF: bitrate mode", {S("VideoMode0 0"), S("CRF0 -1")},
         [](const VideoObject &v) { EXPECT_EQ(v.videomode, 3); }},
        {"no mode and CRF 23: constant quality", {S("CRF0 23")},
         [](const VideoObject &v) {
             // Mode 0 or no mode is settled by the CRF: 23 gives mode 2, while -1 in the case
             // above gives 3. A mode other than 0 is taken as it stands, even with a negative CRF.
             EXPECT_EQ(v.videomode, 2);
             EXPECT_EQ(v.CRF, 23);
         }},
        {"quality mode stays with a negative CRF", {S("VideoMode0 1"), S("CRF0 -5")},
         [](const VideoObject &v) { EXPECT_EQ(v.videomode, 1); }},
        {"an unknown mode is kept", {S("VideoMode0 7")}, [](const VideoObject &v) { EXPECT_EQ(v.videomode, 7); }},
        {"Original in other letter case", {S("Resolution0 oRiGiNaL"), S("FPS0 ORIGINAL"), S("PixelFormat0 original")},
         [](const VideoObject &v) {
             // Later comparisons can rely on one spelling, because the reader evens out the word
             // as the writer does.
             EXPECT_EQ(v.resolution, S("Original"));
             EXPECT_EQ(v.fps, S("Original"));
             EXPECT_EQ(v.PixelFormat, S("Original"));
         }},
        {"a size stays as written", {S("Resolution0 1920x1080"), S("ResolutionX0 1920")},
         [](const VideoObject &v) {
             EXPECT_EQ(v.resolution, S("1920x1080"));
             EXPECT_EQ(v.resolutionX, S("1920"));
             EXPECT_TRUE(v.resolutionY.isEmpty());
         }},
        {"in-place values end at a tag", {S("FPS0 25<x"), S("BitrateManual0 500<x")},
         [](const VideoObject &v) {
             // The frame rate stops at "<", but the manual bitrate keeps it. The two kinds of
             // value follow different rules, which is why FillHostile() puts tags in some fields
             // only.
             EXPECT_EQ(v.fps, S("25"));
             EXPECT_EQ(v.bitrateManual, S("500<x"));
         }},
        {"aspect ratio numbers", {S("AspectRatio0 2.9")}, [](const VideoObject &v) { EXPECT_EQ(v.aspectratio, 2); }},
        {"negative aspect ratio", {S("AspectRatio0 -1.5")},
         [](const VideoObject &v) { EXPECT_EQ(v.aspectratio, -1); }},
        {"empty aspect ratio", {S("AspectRatio0 ")}, [](const VideoObject &v) { EXPECT_EQ(v.aspectratio, 0); }},
        {"absent in-place keys keep their values", {S("VideoCodec0 H264")},
         [](const VideoObject &v) {
             EXPECT_EQ(v.resolution, S("kept"));
             EXPECT_EQ(v.fps, S("kept"));
             EXPECT_EQ(v.PixelFormat, S("kept"));
             // The aspect ratio belongs to the fields that are kept. An empty value isn't an
             // absent one: the case above reads it as 0.
             EXPECT_EQ(v.aspectratio, 9);
             EXPECT_TRUE(v.bufsize.isEmpty()) << "a value key empties its field";
         }},
        {"a scale-up flag is no resolution", {S("DonotscalResolution0 1")},
         [](const VideoObject &v) {
             // "DonotscalResolution0" ends in "Resolution0", so a search for the key anywhere in
             // the text would take the flag's 1 for the resolution.
             EXPECT_EQ(v.resolution, S("kept"));
             EXPECT_TRUE(v.DoNotScaleUpResolution);
         }},
        {"a flag line with 0 is false", {S("CBRMode0 0"), S("arinvert0 1"), S("ForceFrameRate0 10")},
         [](const VideoObject &v) {
             EXPECT_FALSE(v.CBRMode);
             EXPECT_TRUE(v.arinvert);
             EXPECT_FALSE(v.ForceFrameRate) << "only the value 1 is true";
         }},
        {"huge numbers are held to the field",
         {S("VideoBitratePreset0 99999999999999999999"), S("VideoRotation0 -99999999999")},
         [](const VideoObject &v) {
             // Held to the limit instead of wrapping round. The first number is too large even for
             // 64 bits; the second would fit there but not in an int.
             EXPECT_EQ(v.bitratePreset, std::numeric_limits<int>::max());
             EXPECT_EQ(v.VideoRotation, std::numeric_limits<int>::min());
         }},
        {"the first of two lines wins", {S("VideoCodec0 H264"), S("VideoCodec0 VP9")},
         [](const VideoObject &v) { EXPECT_EQ(v.codec, S("H264")); }},
        {"a key inside another value is no key", {S("VideoCodec0 x CRF0 7 "), S("CRF0 3")},
         [](const VideoObject &v) { EXPECT_EQ(v.CRF, 3); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsTestState state;
        auto item = AddItem(1);
        VideoObject &v = *item->EncodeVideoStreamsObjects.first();
        // The values from which the absent-key cases start; 9 and "9000" serve the same end for a
        // number and for a value that gets cleared.
        v.resolution = v.fps = v.PixelFormat = S("kept");
        v.aspectratio = 9;
        v.bufsize = S("9000");
        // The count 0 has to be there with a value of at least 0 or be absent for the keys to be
        // read at all; each case then adds its own lines.
        EXPECT_TRUE(ReadPresetVideoKeys(SettingsElements(PresetOfElements(QStringList{S("VideoStreamsCount 0")} + c.elements))));
        c.check(v);
    }
}

// "FPS1" is the beginning of "FPS12" and "CRF1" of "CRF12", so a lookup by prefix would mix up
// streams 1 and 12. CBRMode is given for stream 12 alone, and stream 1 must stay false.
TEST(PresetStreamKeys, VideoKeysOfTwoDigitIndexes)
{
    SettingsTestState state;
    // All 13 records have to exist beforehand, since the count of 12 would not create them.
    auto item = AddItem(13);
    const QString text = PresetOfElements({S("VideoStreamsCount 12"), S("FPS1 1fps"), S("FPS12 12fps"), S("CRF1 1"),
                                 S("CRF12 12"), S("CBRMode12 1")});
    ASSERT_TRUE(ReadPresetVideoKeys(SettingsElements(text)));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[1]->fps, S("1fps"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[12]->fps, S("12fps"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[1]->CRF, 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[12]->CRF, 12);
    EXPECT_FALSE(item->EncodeVideoStreamsObjects[1]->CBRMode);
    EXPECT_TRUE(item->EncodeVideoStreamsObjects[12]->CBRMode);
}

// A source that carries a rotation gets EncodeOption_MetadataRotate set, but only when the video
// keys are really read.
TEST(PresetStreamKeys, SourceRotationSwitchesAutomaticRotationOff)
{
    for (const char *count : {"0", "-1", "-2"}) {
        SCOPED_TRACE(count);
        SettingsTestState state;
        auto item = AddItem(1);
        item->VideoRotateMetadata = S("90");
        ASSERT_TRUE(ReadPresetVideoKeys(SettingsElements(PresetOfElements({S("VideoStreamsCount ") + S(count), S("MetadataRotate 0")}))));
        // True for the count 0 and false for -1 and -2, where the reader stops before the streams.
        // The preset's own "MetadataRotate 0" doesn't hold it back for the count 0.
        EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_MetadataRotate, S(count) == S("0"));
    }
    // The counterpart: the keys are read, but the source has no rotation, so the option stays off.
    SettingsTestState state;
    auto item = AddItem(1);
    ASSERT_TRUE(ReadPresetVideoKeys(SettingsElements(PresetOfElements({S("VideoStreamsCount 0")}))));
    EXPECT_FALSE(item->EncodeGeneralObject.first()->EncodeOption_MetadataRotate);
}

// Unlike the video reader, this one throws the old records away and makes count + 1 new ones.
// "2.9" is cut to 2 and gives three, "63" gives 64, and a value below zero gives none. A missing
// or unreadable count acts like 0 and gives one. Larger numbers stop at kMaxPresetAudioStreams, so
// that a preset can't ask for a billion records.
TEST(PresetStreamKeys, AudioCountReplacesTheRecords)
{
    struct Case {
        const char *name;
        std::optional<const char *> count;
        int after;
    };
    const Case cases[] = {
        {"no audio in the preset", "-1", 0},
        {"far below zero", "-99999999999", 0},
        {"no count", std::nullopt, 1},
        {"empty count", "", 1},
        {"count that is no number", "x", 1},
        {"three streams", "2", 3},
        {"a fraction is cut", "2.9", 3},
        {"hostile count", "1000000000", kMaxPresetAudioStreams},
        {"beyond every integer", "99999999999999999999", kMaxPresetAudioStreams},
        {"last index within the bound", "63", 64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsTestState state;
        auto item = AddItem();
        auto old = std::make_shared<AudioObject>();
        old->codec = S("OLD");
        old->ChannelMapping = 3;
        item->EncodeAudioStreamsObjects = {old, std::make_shared<AudioObject>()};
        // Stream 1 has no codec line, so its record must come out empty even though a line for
        // stream 2 follows.
        QStringList elements{S("AudioCodec0 MP3"), S("AudioCodec2 FLAC")};
        if (c.count)
            elements.prepend(S("AudioStreamsCount ") + S(*c.count));
        EXPECT_TRUE(ReadPresetAudioKeys(SettingsElements(PresetOfElements(elements))));
        ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), c.after);
        for (int i = 0; i < c.after; ++i) {
            const AudioObject &a = *item->EncodeAudioStreamsObjects[i];
            // The local pointer keeps the old record alive, so a new one can't be given the same
            // address and the comparison is meaningful.
            EXPECT_NE(&a, old.get());
            EXPECT_EQ(a.codec, i == 0 ? S("MP3") : i == 2 ? S("FLAC") : QString());
            EXPECT_EQ(a.ChannelMapping, 0);
        }
    }
}

// Without an audio description of the source the keys are passed over: the count of 2 neither adds
// records nor replaces the one that is there.
TEST(PresetStreamKeys, SourceWithoutAudioKeepsItsRecords)
{
    SettingsTestState state;
    auto item = AddItem(0, false);
    auto record = std::make_shared<AudioObject>();
    record->codec = S("AC3");
    item->EncodeAudioStreamsObjects = {record};
    // The result is true although nothing changes. It tells that there was a current item, not
    // that values were read.
    EXPECT_TRUE(ReadPresetAudioKeys(SettingsElements(PresetOfElements({S("AudioStreamsCount 2"), S("AudioCodec0 MP3")}))));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    // Compares the pointers, so a new record with equal contents would fail too.
    EXPECT_EQ(item->EncodeAudioStreamsObjects.first(), record);
    EXPECT_EQ(record->codec, S("AC3"));
}

// The audio rules. The records are new each time, so an absent key shows as an empty field, 0 or
// false, and there are no old values to keep as there are for video.
TEST(PresetStreamKeys, AudioValueRules)
{
    struct Case {
        const char *name;
        QStringList elements;
        std::function<void(const AudioObject &)> check;
    };
    // For the external file the cases allow one absolute path, plain or in quotes. A relative
    // path, two paths or an empty value leave the field empty, and the reading goes on.
    const Case cases[] = {
        {"all keys absent", {},
         [](const AudioObject &a) {
             EXPECT_TRUE(a.codec.isEmpty());
             // Absent and empty are different things here. Without its key a rate stays empty,
             // while the written value 0 becomes "Original"; in the same way an empty language
             // line becomes "Default", but a missing one doesn't.
             EXPECT_TRUE(a.sampelrate.isEmpty()) << "not Original";
             EXPECT_TRUE(a.channels.isEmpty()) << "not Original";
             EXPECT_TRUE(a.language.isEmpty()) << "not Default";
             EXPECT_TRUE(a.ExternalFile.isEmpty());
             EXPECT_EQ(a.streamID, 0);
             EXPECT_FALSE(a.EncodeAudioSaveSeperate);
             EXPECT_FALSE(a.EncodeAudioSetAsDefault);
         }},
        {"zero rate and channels are the original ones", {S("SampleRate0 0"), S("AudioChannels0 0")},
         [](const AudioObject &a) {
             EXPECT_EQ(a.sampelrate, S("Original"));
             EXPECT_EQ(a.channels, S("Original"));
         }},
        {"rate and channels as written", {S("SampleRate0 48000"), S("AudioChannels0 5.1")},
         [](const AudioObject &a) {
             EXPECT_EQ(a.sampelrate, S("48000"));
             EXPECT_EQ(a.channels, S("5.1"));
         }},
        {"empty language is the default one", {S("AudioLanguage0 ")},
         [](const AudioObject &a) { EXPECT_EQ(a.language, S("Default")); }},
        {"a language as written", {S("AudioLanguage0 eng")},
         [](const AudioObject &a) { EXPECT_EQ(a.language, S("eng")); }},
        {"cut values end at a tag, text values do not", {S("AudioBitrate0 128<b"), S("AudioItOffset0 1<2")},
         [](const AudioObject &a) {
             // The same split as for video: the bitrate ends at "<" and the time offset keeps it.
             EXPECT_EQ(a.bitrate, S("128"));
             EXPECT_EQ(a.AudioItOffset, S("1<2"));
         }},
        {"stream number cut toward zero", {S("streamID0 3.7")}, [](const AudioObject &a) { EXPECT_EQ(a.streamID, 3); }},
        {"flags need the value 1", {S("EncodeAudioSaveSeperate0 0"), S("EncodeAudioSetAsDefault0 1")},
         [](const AudioObject &a) {
             EXPECT_FALSE(a.EncodeAudioSaveSeperate);
             EXPECT_TRUE(a.EncodeAudioSetAsDefault);
         }},
        {"no file: the bare key", {S("AudioExternalFile0"), S("AudioExternalFileDisplay0 shown")},
         [](const AudioObject &a) {
             EXPECT_TRUE(a.ExternalFile.isEmpty());
             // The display name is read on its own and doesn't depend on there being a path.
             EXPECT_EQ(a.AudioExternalFileDisplay, S("shown"));
         }},
        {"a plain path", {S("AudioExternalFile0 /music/a.wav")},
         [](const AudioObject &a) { EXPECT_EQ(a.ExternalFile, S("/music/a.wav")); }},
        {"a quoted path", {S("AudioExternalFile0 \"/music/a b.wav\"")},
         [](const AudioObject &a) { EXPECT_EQ(a.ExternalFile, S("/music/a b.wav")); }},
        {"a relative path is no file", {S("AudioExternalFile0 music/a.wav"), S("streamID0 4")},
         [](const AudioObject &a) {
             EXPECT_TRUE(a.ExternalFile.isEmpty());
             EXPECT_EQ(a.streamID, 4) << "the keys after it are still read";
         }},
        {"two paths are no file", {S("AudioExternalFile0 /a.wav /etc/passwd")},
         [](const AudioObject &a) { EXPECT_TRUE(a.ExternalFile.isEmpty()); }},
        {"an empty path is no file", {S("AudioExternalFile0 ")},
         [](const AudioObject &a) { EXPECT_TRUE(a.ExternalFile.isEmpty()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsTestState state;
        auto item = AddItem();
        EXPECT_TRUE(ReadPresetAudioKeys(SettingsElements(PresetOfElements(QStringList{S("AudioStreamsCount 0")} + c.elements))));
        ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
        c.check(*item->EncodeAudioStreamsObjects.first());
    }
}

// The audio version of the two-digit test. Stream 1 has its own rate but no language and no flag,
// so a value that leaked over from stream 12 would show in those two.
TEST(PresetStreamKeys, AudioKeysOfStreamTwelveAreNotStreamOnes)
{
    SettingsTestState state;
    auto item = AddItem();
    ASSERT_TRUE(ReadPresetAudioKeys(SettingsElements(PresetOfElements({S("AudioStreamsCount 12"), S("SampleRate12 44100"),
                                            S("AudioLanguage12 ger"), S("SampleRate1 22050"),
                                            S("EncodeAudioSaveSeperate12 1")}))));
    // Item and records start out empty; the count of 12 alone creates all 13, where the video
    // reader would have added one.
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 13);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[12]->sampelrate, S("44100"));
    EXPECT_EQ(item->EncodeAudioStreamsObjects[12]->language, S("ger"));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects[12]->EncodeAudioSaveSeperate);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[1]->sampelrate, S("22050"));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects[1]->language.isEmpty());
    EXPECT_FALSE(item->EncodeAudioStreamsObjects[1]->EncodeAudioSaveSeperate);
}

// Runs a whole preset through BuildPresetText() and ApplyPresetText(). The user's free text of
// encoder options comes in the same file as the stream keys and here imitates them, both with
// complete tags and as bare words.
TEST(PresetStreamKeys, StreamKeysInsideAGeneralTextAreNotRead)
{
    SettingsTestState state;
    auto item = AddItem(1);
    item->EncodeGeneralObject.first()->EncodeOption_CustomEncodeoptions =
        S("<key>VideoCodec0 evil</key><false/><key>AudioCodec0 evil</key> CRF0 9 AudioExternalFile0 /etc/passwd");
    item->EncodeVideoStreamsObjects.first()->codec = S("H264");
    item->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>()};
    item->EncodeAudioStreamsObjects.first()->codec = S("AAC");
    // Built from item 0 before the target is added, which then becomes the current item that
    // ApplyPresetText() fills.
    const QString text = BuildPresetText(0);

    auto target = AddItem(1);
    ApplyPresetText(text);
    EXPECT_EQ(target->EncodeVideoStreamsObjects.first()->codec, S("H264"));
    // The imitation says 9; 0 is the value that the source's record really had.
    EXPECT_EQ(target->EncodeVideoStreamsObjects.first()->CRF, 0);
    ASSERT_EQ(target->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(target->EncodeAudioStreamsObjects.first()->codec, S("AAC"));
    EXPECT_TRUE(target->EncodeAudioStreamsObjects.first()->ExternalFile.isEmpty());
    // The free text itself must arrive unchanged, so dropping or trimming the imitated keys would
    // be no way to pass this test.
    EXPECT_EQ(target->EncodeGeneralObject.first()->EncodeOption_CustomEncodeoptions,
              item->EncodeGeneralObject.first()->EncodeOption_CustomEncodeoptions);
}

// The readers check CurrentBatchIndex before they touch anything. With one item, -1 stands for
// none selected, 1 is the first index past the end and 99 lies far beyond it.
TEST(PresetStreamKeys, WithoutACurrentItemNothingChanges)
{
    SettingsTestState state;
    auto item = AddItem(2);
    item->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>()};
    // Both counts are -1, which would empty the lists if it were applied. The sizes 2 and 1 at the
    // end therefore prove that nothing was.
    const QString text = PresetOfElements({S("VideoStreamsCount -1"), S("AudioStreamsCount -1")});
    for (const int index : {-1, 1, 99}) {
        CurrentBatchIndex = index;
        EXPECT_FALSE(ReadPresetVideoKeys(SettingsElements(text)));
        EXPECT_FALSE(ReadPresetAudioKeys(SettingsElements(text)));
    }
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 2);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
}

// A null pointer in a record list is no error. The writer puts out the values of a new record for
// it, such as quality 35, and the video reader sets a new record in its place before filling it.
TEST(PresetStreamKeys, MissingRecordsAreWrittenAndReadAsNewOnes)
{
    SettingsTestState state;
    auto item = AddItem();
    item->EncodeVideoStreamsObjects = {nullptr};
    item->EncodeAudioStreamsObjects = {nullptr};
    const QString text = StreamKeysText(0);
    EXPECT_TRUE(text.contains(S("<key>VideoQuality0 35</key>")));
    EXPECT_TRUE(text.contains(S("<key>AudioExternalFile0</key>")));
    ASSERT_TRUE(ReadPresetVideoKeys(SettingsElements(PresetOfElements({S("VideoStreamsCount 0"), S("VideoCodec0 VP9")}))));
    ASSERT_TRUE(item->EncodeVideoStreamsObjects.first());
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->codec, S("VP9"));
}

namespace {

// Serves as the preset's name and, with ".prf" added, as its file name, so the two can't drift
// apart.
const QString kMovPreset = QStringLiteral("MOV Container [.mov]");

// The path starts at the directory that the build passes in as QV_GOLDEN_DIR and climbs three
// levels to the resources. The name is given without its suffix.
QString BuiltInPresetSource(const QString &name)
{
    return QStringLiteral(QV_GOLDEN_DIR "/../../../resources/Presets/") + name + QStringLiteral(".prf");
}

// The built-in MOV preset, the one a new item gets: H.264 at constant quality
// 23 in the source's size and rate (4:2:0, so that every player takes it), and
// 160 kb/s AAC at the source's rate and channels; every advanced option as a
// new item has it, with the GOP size and the timecode start as a preset reads
// them back (an empty text reads as "Auto" and as the timecode type's start).
std::shared_ptr<batchObject> MovPresetItem()
{
    auto item = AddItem();
    auto advanced = std::make_shared<AdvancedObject>();
    advanced->EncodeOption_GOPSize = S("Auto");
    advanced->EncodeOption_TimeCodeStart = S("09:57:00:00");
    item->EncodeAdvancedObject = {advanced};
    item->EncodePreset = kMovPreset;
    item->EncodePresetName = kMovPreset;
    item->EncodeContainer = S("MOV");
    item->EncodeFileExtension = S(".mov");
    auto video = std::make_shared<VideoObject>();
    video->codec = S("H264");
    video->resolution = S("Original");
    video->fps = S("Original");
    video->PixelFormat = S("yuv420p");
    // The mode the reader would also settle on for CRF 23 had the file said 0, so the item and its
    // reading agree.
    video->videomode = 2;
    video->CRF = 23;
    video->bitratePreset = 1; // the source's bitrate, should the user switch to the bitrate mode
    item->EncodeVideoStreamsObjects = {video};
    auto audio = std::make_shared<AudioObject>();
    audio->codec = S("AAC");
    // Stands as 0 in the file and becomes this word again on reading; the channels go the same
    // way.
    audio->sampelrate = S("Original");
    audio->bitrate = S("160");
    audio->channels = S("Original");
    audio->language = S("Default");
    item->EncodeAudioStreamsObjects = {audio};
    return item;
}

} // namespace

// The file is what the preset writer writes for MovPresetItem(). After a
// change of the item or of a writer, rewrite it with
//   QV_WRITE_BUILTIN_PRESETS=1 test_settings_files --gtest_filter='*BuiltIn*'
TEST(PresetStreamKeys, BuiltInMovPresetIsWhatTheWriterWrites)
{
    // The item is the first in the list, hence the index 0 below. SavePreset() writes the user's
    // preset file, and its bytes are compared with the built-in one, so a changed line end fails
    // as well.
    SettingsTestState state;
    MovPresetItem();
    ASSERT_TRUE(SavePreset(kMovPreset, 0));
    const QByteArray written = ReadBytes(UserPresetPath(kMovPreset));
    ASSERT_FALSE(written.isEmpty());
    const QString path = BuiltInPresetSource(kMovPreset);
    // The variable just has to be set; its value isn't looked at. The comparison at the end still
    // runs and then reads back the file that was just written.
    if (qEnvironmentVariableIsSet("QV_WRITE_BUILTIN_PRESETS")) {
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed run
        // leaves the old preset whole. An error in write() makes commit() return false, which is
        // why its own result isn't tested.
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(ReadBytes(path), written)
        << "resources/Presets differs from the writer's text; see the comment above this test";
}

// Starts from the file in the resources and not from the writer, so it shows what a user's new
// item really gets from it.
TEST(PresetStreamKeys, BuiltInMovPresetGivesANewItemItsStreams)
{
    SettingsTestState state;
    const QByteArray bytes = ReadBytes(BuiltInPresetSource(kMovPreset));
    // Ends the test here if the file is missing or empty; otherwise each check below would fail
    // without naming the cause.
    ASSERT_FALSE(bytes.isEmpty());
    // As the import leaves a new item: a video record for the source's first
    // video stream and an empty audio record.
    auto item = AddItem(1);
    item->EncodeVideoStreamsObjects.first()->streamID = S("0:0");
    item->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>()};
    ApplyPresetText(QString::fromUtf8(bytes));

    EXPECT_EQ(item->EncodePresetName, kMovPreset);
    EXPECT_EQ(item->EncodeContainer, S("MOV"));
    EXPECT_EQ(item->EncodeFileExtension, S(".mov"));
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    const VideoObject &v = *item->EncodeVideoStreamsObjects.first();
    EXPECT_EQ(v.codec, S("H264"));
    EXPECT_EQ(v.videomode, 2);
    EXPECT_EQ(v.CRF, 23);
    EXPECT_EQ(v.resolution, S("Original"));
    // The video record was refilled and not replaced, so its link to the source's stream is still
    // there. Replacing the record would lose it.
    EXPECT_EQ(v.streamID, S("0:0"));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    const AudioObject &a = *item->EncodeAudioStreamsObjects.first();
    EXPECT_EQ(a.codec, S("AAC"));
    EXPECT_EQ(a.bitrate, S("160"));
    EXPECT_EQ(a.sampelrate, S("Original"));
    EXPECT_EQ(a.channels, S("Original"));
    EXPECT_EQ(a.language, S("Default"));
    // Applying a preset also sets this global name, besides the name held in the item.
    EXPECT_EQ(currentEncodepresetName, kMovPreset);
}
