// The audio codec arguments as text: the frame over the audio records, the
// codec names, bitrate, rate and channels, tags and default flag, encoder
// options, the source bitrate, external inputs and separate files.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/AudioCodecNames.h"
#include "command/BuildAudioCodecArguments.h"
#include "command/SeparateAudioFiles.h"
#include "command/SourceAudioBitrate.h"
#include "model/TextRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The sample lines have the form of ffmpeg's stream listing, since the builders read codec, layout
// and bitrate out of such text. This one states 192 kb/s and the next one 448 kb/s.
const QString StereoAac = QStringLiteral(
    "Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 192 kb/s (default)");
const QString SurroundAc3 = QStringLiteral("Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s");
// Has no kb/s figure, so its bitrate reads as "0". Its codec matters too: a FLAC line in the
// source adds -strict -2 even when another stream is copied.
const QString FlacNoRate = QStringLiteral("Stream #0:3: Audio: flac, 96000 Hz, stereo, s32 (24 bit)");
const QString Mp3NoRate = QStringLiteral("Stream #0:3: Audio: mp3, 44100 Hz, stereo, fltp");

// A test describes the source with Source(), adds output records with Audio() and reads the text
// that Build() returns. Extra inputs and separate output files don't come back in that text but
// are left in ctx. The context lives as long as the test, so several tests put in a new one
// between builds to keep one result out of the next.
class AudioArgs : public ArgumentsTest
{
protected:
    // A source with three audio streams (AAC stereo, AC-3 5.1, MP3) in MKV.
    batchObject &Source(const QString &container = QStringLiteral("MKV"),
                        const QString &extension = QStringLiteral(".mkv"))
    {
        batchObject &item = NewItem();
        // Index 0 is AAC, 1 is AC-3 and 2 is MP3. The item fields below repeat the codec, layout
        // and rate of stream 0 in capitals, and the builder falls back on them when a record says
        // "Original".
        item.AudioStreams = StereoAac + u'\n' + SurroundAc3 + u'\n' + Mp3NoRate + u'\n';
        item.AudioCodec = QStringLiteral("AAC (LC) (MP4A / 0X6134706D)");
        item.AudioChannels = QStringLiteral("STEREO");
        item.AudioSampleRate = QStringLiteral("48000 HZ");
        item.EncodeContainer = container;
        item.EncodeFileExtension = extension;
        // Names of separate audio files derive from this path: holiday.mkv leads to holiday0.mp3
        // for record 0. With an empty path a separate file can't be named and Build() throws.
        item.outputFile = dir.filePath(QStringLiteral("holiday") + extension);
        return item;
    }
    // A record with settings that write only the encoder and the bitrate.
    static AudioObject &Audio(batchObject &item, const QString &codec, const QString &bitrate = {},
                              int streamID = 0)
    {
        // The item holds its records through shared pointers, so the returned reference stays good
        // while more records are added. It ends when the record is removed from the list.
        AudioObject &a = AddAudio(item);
        a.codec = codec;
        a.bitrate = bitrate;
        // "Original" keeps the rate and channels of the source, so -ar and -ac are normally left
        // out. Some codecs and containers still force a value, as the later tables show.
        a.sampelrate = QStringLiteral("Original");
        a.channels = QStringLiteral("Original");
        // Counts the source's audio streams from 0 and is not ffmpeg's stream number. In the MKV
        // source above, streamID 1 means the line "#0:2" and is mapped as 0:2.
        a.streamID = streamID;
        return a;
    }
    QString Build() { return BuildAudioCodecArguments(AtRow(ctx, Row())); }

    AssemblyContext ctx;
    QTemporaryDir dir;
};

} // namespace

// --- the frame ---------------------------------------------------------------

TEST_F(AudioArgs, WithoutAudioTheGroupIsAn)
{
    batchObject &item = Source();
    // The old text shows that the summary is set anew by each build and not merely appended to.
    item.StatusAudioText = QStringLiteral("old");
    EXPECT_EQ(Build(), " -an");
    EXPECT_EQ(item.StatusAudioText, "");

    Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
    // Splitting the channels takes the audio out of the main output, hence -an although a record
    // exists. A WAV container is the exception, whatever the case of its name, and the record is
    // encoded there as usual.
    item.EncodeAudioSplitChannels = true;
    item.EncodeContainer = QStringLiteral("mp4");
    EXPECT_EQ(Build(), " -an");
    for (const char *wav : {"wav", "WAV"}) {
        item.EncodeContainer = QLatin1String(wav);
        EXPECT_EQ(Build(), " -c:a aac -ab 128k -strict -2") << wav;
    }
}

TEST_F(AudioArgs, ARecordWithoutSourceStreamIsLeftOutAlone)
{
    batchObject &item = Source();
    item.AudioStreams.clear(); // a source without audio
    // Two records put the options into the indexed form, -c:a:0 and -b:a:0, even though just one
    // of them is written in the end.
    AudioObject &external = Audio(item, QStringLiteral("MP3"), QStringLiteral("192"));
    external.ExternalFile = dir.filePath(QStringLiteral("voice.wav"));
    external.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, stereo\n");
    Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
    // The external stream keeps its arguments; the record without a stream
    // writes none, and the index of the external stream is 0.
    EXPECT_EQ(Build(), " -c:a:0 libmp3lame -b:a:0 192k -disposition:a:0 default -reservoir:a:0 0");
    EXPECT_TRUE(ctx.ExtraInputArgs.startsWith(" -i "));
    EXPECT_EQ(item.StatusAudioText,
              "Audio : MP3  192kbs  STEREO (External source file)\nAudio : AAC  (no source stream)");

    // The record that remains points at a source stream that doesn't exist. The result must be -an
    // and not an empty string, which would leave the choice of audio to ffmpeg.
    item.EncodeAudioStreamsObjects.removeFirst();
    EXPECT_EQ(Build(), " -an");
}

TEST_F(AudioArgs, AfterTheStreamsComeStrictSyncAndNormalisation)
{
    batchObject &item = Source();
    // DTS needs the experimental switch, so the expected tails can fix the order: -strict, then
    // -async, then the normalisation marker.
    AudioObject &a = Audio(item, QStringLiteral("DTS"), QStringLiteral("768"));
    item.EncodeAudioNormalisation = true;
    // Type 1 writes -async 1, type 2 writes -async 0 and type 3 writes a sample rate, 48000 from
    // "48000Hz" as well as from "Original" with this source. Type 7 is out of range and writes
    // nothing. The double space in the second row of type 3 is part of the expected text.
    struct Case {
        int sync;
        const char *rate;
        const char *tail;
    } cases[] = {
        {0, "Original", " -strict -2 ***detectedaudionormalisation***"},
        {1, "Original", " -strict -2 -async 1 ***detectedaudionormalisation***"},
        {2, "Original", " -strict -2 -async 0 ***detectedaudionormalisation***"},
        {3, "48000Hz", " -strict -2 -async 48000 ***detectedaudionormalisation***"},
        {3, "Original", " -strict -2 -async 48000  ***detectedaudionormalisation***"},
        {7, "Original", " -strict -2 ***detectedaudionormalisation***"},
    };
    for (const Case &c : cases) {
        item.EncodeAudioSyncType = c.sync;
        a.sampelrate = QLatin1String(c.rate);
        const QString line = Build();
        EXPECT_TRUE(line.endsWith(QLatin1String(c.tail))) << c.sync << " " << line.toStdString();
    }
}

TEST_F(AudioArgs, ExcludedAudioOptionsGiveNothingButTheSummary)
{
    batchObject &item = Source();
    Audio(item, QStringLiteral("DTS"), QStringLiteral("768"));
    item.EncodeAudioSyncType = 1;
    // Exclusion takes effect only together with custom options. Here they are encode options;
    // decode options do the same in ExclusionNeedsUserOptions.
    General(item).EncodeOption_CustomEncodeoptions = QStringLiteral("-c:a flac");
    // Values 2 and 3 drop the whole group, including -strict and -async, while the summary still
    // describes the record. Value 1 leaves the audio options in place, as the last check shows.
    for (int exclude : {2, 3}) {
        General(item).EncodeOption_ExcludeOptions = exclude;
        EXPECT_EQ(Build(), "") << exclude;
        EXPECT_EQ(item.StatusAudioText, "Audio : DTS  768kbs  STEREO");
    }
    General(item).EncodeOption_ExcludeOptions = 1;
    EXPECT_EQ(Build(), " -c:a dca -ab 768k -strict -2 -async 1");
}

TEST_F(AudioArgs, AnEmptyCodecWritesNoCodecOption)
{
    // "-c:a" without a value would take the next option as the codec and
    // make the bitrate an output file.
    batchObject &item = Source();
    Audio(item, QString(), QStringLiteral("128"));
    EXPECT_EQ(Build(), " -ab 128k");
    // The second record brings in the indexed form. The text " -c:a" is also the start of "
    // -c:a:0" and " -c:a:1", so one search covers both forms.
    Audio(item, QString(), QStringLiteral("96"), 1);
    EXPECT_FALSE(Build().contains(" -c:a")) << Build().toStdString();
}

TEST_F(AudioArgs, ExclusionNeedsUserOptions)
{
    batchObject &item = Source();
    Audio(item, QStringLiteral("DTS"), QStringLiteral("768"));
    for (int exclude : {2, 3}) {
        General(item).EncodeOption_ExcludeOptions = exclude;
        // Without custom text, values 2 and 3 are ignored, so the stream keeps its normal settings
        // and does not lose them with nothing in their place. The text is cleared on each pass
        // because the previous pass has filled it.
        General(item).EncodeOption_Customdecodeoptions.clear();
        EXPECT_EQ(Build(), " -c:a dca -ab 768k -strict -2") << exclude;
        General(item).EncodeOption_Customdecodeoptions = QStringLiteral("-drc_scale 0");
        EXPECT_EQ(Build(), "") << exclude;
    }
}

TEST_F(AudioArgs, EveryRecordSavedSeparatelyLeavesTheMainOutputWithoutAudio)
{
    batchObject &item = Source();
    Audio(item, QStringLiteral("MP3"), QStringLiteral("128")).EncodeAudioSaveSeperate = true;
    Audio(item, QStringLiteral("AC3"), QStringLiteral("384"), 1).EncodeAudioSaveSeperate = true;
    // Both records go to files of their own, so the main output needs an explicit -an. The summary
    // still lists them both.
    EXPECT_EQ(Build(), " -an");
    EXPECT_EQ(item.StatusAudioText, "Audio : MP3  128kbs  STEREO\nAudio : AC3  384kbs  STEREO");
    // A separate file holds a single stream, so its options carry no index and the bitrate is -ab.
    // The digit in the file name is the record's position in the list. -vn keeps the video out of
    // the file, and -y stops ffmpeg from asking before it overwrites.
    EXPECT_EQ(ctx.AudioExtraOutputArgs,
              " -c:a libmp3lame -ab 128k -reservoir 0 -vn -y " + QuotePath(dir.filePath("holiday0.mp3"))
                  + " -c:a ac3 -ab 384k -vn -y " + QuotePath(dir.filePath("holiday1.ac3")));
}

// --- codec names ---------------------------------------------------------------

TEST(AudioCodecNames, MapsTheSettingsNamesToEncoders)
{
    // The numbers are the item's encoder choices. For AAC, 0 and 1 give ffmpeg's own encoder, 2
    // libfaac, 3 libvo_aacenc and 4 libfdk_aac; an unknown 7 falls back to aac. For Vorbis, 0
    // follows the libvorbis flag, 1 forces vorbis, 2 forces libvorbis and 3 keeps the name ogg.
    struct Case {
        const char *codec;
        int aacEncoder, aacMethod;
        bool cutoff;
        int opus, vorbis;
        bool libvorbis;
        const char *extension, *container;
        const char *encoder;
        QList<AudioEncoderOption> options;
        bool strict;
    };
    // The experimental switch is requested in two ways: as an option of the stream itself, or
    // through strictNeeded for the group as a whole. libopus uses the first, DTS the second, and
    // TrueHD and the opus encoder use both.
    const AudioEncoderOption strict{"strict", "-2"};
    const AudioEncoderOption cutoff{"cutoff", "15000"};
    // The same codec can map differently by target. AAC needs the switch in .mkv but not in .MP4,
    // and PCM_S24LE becomes pcm_bluray in AVCHD while PCM_S16BE keeps its name there. Cutoff and
    // coder method belong to the aac encoder, so the libfdk_aac row sets both and expects no
    // options. The libvorbis flag acts on "OGG"; "VORBIS" gives vorbis even with the flag set.
    const Case cases[] = {
        {"Passthru", 0, 0, false, 1, 0, false, ".mkv", "MKV", "copy", {}, false},
        {"AAC", 0, 0, true, 1, 0, false, ".mkv", "MKV", "aac", {cutoff}, true},
        {"AAC", 0, 0, true, 1, 0, false, ".MP4", "MP4", "aac", {cutoff}, false},
        {"aac", 4, 2, true, 1, 0, false, ".mkv", "MKV", "libfdk_aac", {}, true},
        {"aac", 1, 3, false, 1, 0, false, ".mkv", "MKV", "aac", {{"aac_coder", "fast"}}, true},
        {"aac", 1, 2, false, 1, 0, false, ".mkv", "MKV", "aac", {{"aac_coder", "anmr"}}, true},
        // The FAAC-inspired coder is gone from ffmpeg: the default coder stays.
        {"aac", 0, 1, false, 1, 0, false, ".mkv", "MKV", "aac", {}, true},
        {"aac", 2, 0, false, 1, 0, false, ".mkv", "MKV", "libfaac", {}, true},
        {"aac", 3, 0, false, 1, 0, false, ".mkv", "MKV", "libvo_aacenc", {}, true},
        {"AAC", 7, 0, false, 1, 0, false, ".mkv", "MKV", "aac", {}, true},
        {"OPUS", 0, 0, false, 1, 0, false, ".mkv", "MKV", "libopus", {strict}, false},
        {"OPUS", 0, 0, false, 0, 0, false, ".mkv", "MKV", "opus", {strict}, true},
        {"OGG", 0, 0, false, 1, 0, true, ".ogg", "OGG", "libvorbis", {}, false},
        {"OGG", 0, 0, false, 1, 0, false, ".ogg", "OGG", "vorbis", {}, true},
        {"OGG", 0, 0, false, 1, 1, true, ".ogg", "OGG", "vorbis", {strict}, true},
        {"OGG", 0, 0, false, 1, 2, false, ".ogg", "OGG", "libvorbis", {}, false},
        {"OGG", 0, 0, false, 1, 3, false, ".ogg", "OGG", "ogg", {}, false},
        {"PCM_S24LE", 0, 0, false, 1, 0, false, ".m2ts", "AVCHD", "pcm_bluray", {}, false},
        {"PCM_S16BE", 0, 0, false, 1, 0, false, ".m2ts", "avchd", "pcm_s16be", {}, false},
        // The VOB muxer takes 16-bit PCM only as DVD PCM.
        {"PCM_S16LE", 0, 0, false, 1, 0, false, ".vob", "vob", "pcm_dvd", {}, false},
        {"PCM_S16LE", 0, 0, false, 1, 0, false, ".mpg", "MPEG", "pcm_s16le", {}, false},
        {"pcm_s24le", 0, 0, false, 1, 0, false, ".mkv", "MKV", "pcm_s24le", {}, false},
        {"TRUEHD", 0, 0, false, 1, 0, false, ".mkv", "MKV", "truehd", {strict}, true},
        {"DTS", 0, 0, false, 1, 0, false, ".mp4", "MP4", "dca", {}, true},
        {"SMPTE 302M", 0, 0, false, 1, 0, false, ".ts", "TS", "s302m", {}, true},
        {"mp3", 0, 0, false, 1, 0, false, ".mp3", "mp3", "libmp3lame", {}, false},
        {"wma2", 0, 0, false, 1, 0, false, ".wma", "WMA", "wmav2", {}, false},
        {"ALAC", 0, 0, false, 1, 0, false, ".m4a", "M4A", "alac", {}, false},
        {"FLAC", 0, 0, false, 1, 0, false, ".flac", "FLAC", "flac", {}, false},
        {"AC3", 0, 0, false, 1, 0, false, ".mkv", "MKV", "ac3", {}, false},
        {"VORBIS", 0, 0, false, 1, 0, true, ".webm", "WEBM", "vorbis", {}, true},
        {"", 0, 0, false, 1, 0, false, ".mkv", "MKV", "", {}, false},
    };
    for (const Case &c : cases) {
        AdvancedObject advanced;
        advanced.EncodeOption_AudioAACEncoder = c.aacEncoder;
        advanced.EncodeOption_AudioAACEncoderMethod = c.aacMethod;
        advanced.EncodeOption_AudioAACCutoff = c.cutoff;
        advanced.EncodeOption_AudioOpusEncoder = c.opus;
        advanced.EncodeOption_AudioVorbisEncoder = c.vorbis;
        const AudioEncoderChoice choice = MapAudioCodecName(QLatin1String(c.codec), advanced, QLatin1String(c.extension),
                                                            QLatin1String(c.container), c.libvorbis);
        const std::string label = std::string(c.codec) + " " + std::to_string(c.aacEncoder);
        EXPECT_EQ(choice.encoder, QLatin1String(c.encoder)) << label;
        EXPECT_EQ(choice.options, c.options) << label;
        EXPECT_EQ(choice.strictNeeded, c.strict) << label;
    }
}

TEST_F(AudioArgs, AnAacStreamNeverTakesTheExperimentalSwitchFromAnother)
{
    // In MP4 the AAC stream needs no experimental switch, but its partner does. AAC stands last in
    // two lists and first in one, so neither position may cancel the partner's request.
    for (const auto &order : {QStringList{"DTS", "AAC"}, QStringList{"AAC", "TRUEHD"}, QStringList{"OPUS", "AAC"}}) {
        BatchItems.clear();
        batchObject &item = Source(QStringLiteral("MP4"), QStringLiteral(".mp4"));
        // Picks the opus encoder that needs the switch for the group. With the value 1 it would be
        // libopus, which doesn't ask for it there.
        Advanced(item).EncodeOption_AudioOpusEncoder = 0;
        for (const QString &codec : order)
            Audio(item, codec, QStringLiteral("256"));
        EXPECT_TRUE(Build().endsWith(QLatin1String(" -strict -2"))) << order.join(u',').toStdString();
    }
    // The counter-check: with AAC alone in MP4 there is no switch, so the ones found above came
    // from the partner stream.
    BatchItems.clear();
    batchObject &item = Source(QStringLiteral("MP4"), QStringLiteral(".mp4"));
    Audio(item, QStringLiteral("AAC"), QStringLiteral("256"));
    EXPECT_FALSE(Build().contains(QLatin1String("-strict")));
}

// --- encoder and bitrate ------------------------------------------------------

TEST_F(AudioArgs, EncoderAndBitrateInEachForm)
{
    batchObject &item = Source();
    Advanced(item).EncodeOption_AudioAACCutoff = true;
    // The setting may carry a unit. "192kbit/s" is cut down to its figure, giving 192k in the
    // arguments and 192kbs in the summary.
    Audio(item, QStringLiteral("AAC"), QStringLiteral("192kbit/s"));
    EXPECT_EQ(Build(), " -c:a aac -cutoff 15000 -ab 192k -strict -2");
    EXPECT_EQ(item.StatusAudioText, "Audio : AAC  192kbs  STEREO");

    // A second record changes the form of the whole group: options gain a stream index, -ab
    // becomes -b:a:N and each stream gets a disposition. The -strict that AAC asks for stays a
    // single switch at the end.
    AudioObject &mp3 = Audio(item, QStringLiteral("mp3"), QStringLiteral("128"), 1);
    EXPECT_EQ(Build(), " -c:a:0 aac -cutoff:a:0 15000 -b:a:0 192k -disposition:a:0 default"
                       " -c:a:1 libmp3lame -b:a:1 128k -disposition:a:1 0 -reservoir:a:1 0 -strict -2");
    // A separate record still counts towards the indexed form, so the one stream left in the main
    // output keeps its :a:0. The separate file uses the plain form and carries -strict too,
    // although MP3 itself doesn't need it.
    mp3.EncodeAudioSaveSeperate = true;
    EXPECT_EQ(Build(), " -c:a:0 aac -cutoff:a:0 15000 -b:a:0 192k -disposition:a:0 default -strict -2");
    EXPECT_TRUE(ctx.AudioExtraOutputArgs.startsWith(" -c:a libmp3lame -ab 128k -reservoir 0 -strict -2 -vn -y "));
}

TEST_F(AudioArgs, CopiedAndMxfStreamsWriteOnlyTheirEncoder)
{
    batchObject &item = Source();
    // The bitrate of 192 is ignored because a copied stream is not encoded again. The summary
    // leaves it out as well.
    Audio(item, QStringLiteral("Passthru"), QStringLiteral("192"));
    EXPECT_EQ(Build(), " -c:a copy");
    EXPECT_EQ(item.StatusAudioText, "Audio : Passthru");

    item.EncodeAudioStreamsObjects.first()->codec = QStringLiteral("AC3");
    // MXF drops the bitrate even though this stream is encoded; only the encoder is written.
    item.EncodeContainer = QStringLiteral("MXF");
    EXPECT_EQ(Build(), " -c:a ac3");
}

TEST_F(AudioArgs, DefaultBitratesFollowTheSourceStream)
{
    // The records have no bitrate of their own, so it must be derived from the source figure, the
    // channels and the codec.
    struct Case {
        const char *codec;
        const char *sourceRate; // figure of the source line; "" for a line without one
        const char *layout;     // the item's source layout
        const char *channels;   // the record's channel setting
        int channelPick;
        bool indexed;
        const char *heAac; // the item's source codec text
        const char *written; // the bitrate piece, "" for none
    };
    // For AAC, 640 drops to 320 while 384 and 500 are kept. A one-channel result brings 384 down
    // to 128 but leaves 256 alone, and an HE-AAC source raises 64 to 96. A lone DTS stream gets at
    // least 320 in these rows. In the indexed form its figure also depends on the layout: 192
    // becomes 308 for stereo and 320 for 7.1, and 1536 becomes 768 for 5.1 but stays for 7.1.
    const Case cases[] = {
        {"AAC", "640", "STEREO", "Original", 0, false, "AAC", " -ab 320k"},
        {"AAC", "384", "STEREO", "Stereo", 0, false, "AAC", " -ab 384k"},
        {"AAC", "384", "STEREO", "Mono", 0, false, "AAC", " -ab 128k"},
        {"AAC", "384", "STEREO", "Stereo", 2, false, "AAC", " -ab 128k"},
        {"OGG", "384", "1 channels", "Stereo", 0, false, "AAC", " -ab 128k"},
        {"AAC", "256", "STEREO", "Mono", 0, false, "AAC", " -ab 256k"},
        {"AAC", "500", "STEREO", "Stereo", 0, false, "AAC", " -ab 500k"},
        {"AAC", "64", "STEREO", "Original", 0, false, "AAC (HE-AAC)", " -ab 96k"},
        {"DTS", "64", "STEREO", "Original", 0, false, "AAC (HE-AAC)", " -ab 320k"},
        {"DTS", "1536", "5.1(SIDE)", "Original", 0, false, "DTS", " -ab 1536k"},
        {"DTS", "1536", "5.1(SIDE)", "Original", 0, true, "DTS", " -b:a:0 768k"},
        {"DTS", "192", "STEREO", "Original", 0, false, "DTS", " -ab 320k"},
        {"DTS", "192", "STEREO", "Original", 0, true, "DTS", " -b:a:0 308k"},
        {"DTS", "192", "7.1", "Original", 0, true, "DTS", " -b:a:0 320k"},
        {"DTS", "1536", "7.1", "Original", 0, true, "DTS", " -b:a:0 1536k"},
        {"AAC", "", "STEREO", "Original", 0, false, "AAC", ""},
        {"DTS", "", "STEREO", "Original", 0, false, "DTS", " -ab 320k"},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        // An empty rate leaves out the whole ", N kb/s" piece, which is how ffmpeg prints a stream
        // whose bitrate it doesn't know.
        const QString figure = *c.sourceRate ? QStringLiteral(", ") + QLatin1String(c.sourceRate) + " kb/s" : QString();
        item.AudioStreams = "Stream #0:1: Audio: x, 48000 Hz, stereo, fltp" + figure + u'\n';
        item.AudioChannels = QLatin1String(c.layout);
        item.AudioCodec = QLatin1String(c.heAac);
        AudioObject &a = Audio(item, QLatin1String(c.codec));
        a.channels = QLatin1String(c.channels);
        a.ChannelMapping = c.channelPick;
        // The extra copied record is there to bring in the indexed form. It writes no bitrate, so
        // it can't be mistaken for the value under test.
        if (c.indexed)
            Audio(item, QStringLiteral("Passthru"));
        const QString line = Build();
        const std::string label = std::string(c.codec) + " " + c.sourceRate + " " + c.layout + " " + c.channels;
        if (*c.written) {
            EXPECT_TRUE(line.contains(QLatin1String(c.written))) << label << ": " << line.toStdString();
        } else {
            // With neither a setting nor a source figure, AAC gets no bitrate option and the
            // encoder uses its own default. The summary then shows 0kbs. The codec name is fixed
            // in the check because the one row without a bitrate is an AAC row.
            EXPECT_FALSE(line.contains(QLatin1String(" -ab"))) << label << ": " << line.toStdString();
            EXPECT_TRUE(item.StatusAudioText.startsWith(QLatin1String("Audio : AAC  0kbs"))) << label;
        }
    }
}

TEST_F(AudioArgs, LosslessCodecsTakeNoBitrate)
{
    // A setting of 640 is dropped for codecs where a target bitrate has no use. TrueHD depends on
    // the form: alone it loses the figure, but as one of several records it keeps it.
    struct Case {
        const char *codec;
        bool indexed;
        bool bitrate;
    } cases[] = {
        {"FLAC", false, false}, {"ALAC", true, false},   {"PCM_S16LE", false, false},
        {"ADPCM_SWF", true, false}, {"TRUEHD", false, false}, {"TRUEHD", true, true},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        Audio(item, QLatin1String(c.codec), QStringLiteral("640"));
        if (c.indexed)
            Audio(item, QStringLiteral("Passthru"));
        const QString line = Build();
        // The summary must follow the arguments, so both are held against the same flag.
        EXPECT_EQ(line.contains(QLatin1String(" 640k")), c.bitrate) << c.codec << c.indexed;
        EXPECT_EQ(item.StatusAudioText.contains(QLatin1String("640kbs")), c.bitrate) << c.codec;
    }
}

// --- sample rate and channels -------------------------------------------------

TEST_F(AudioArgs, SampleRateAndChannels)
{
    struct Case {
        const char *rate, *channels, *codec, *sourceRate, *layout;
        int aacEncoder;
        bool indexed, separate;
        const char *args;    // what follows the bitrate piece
        const char *summary; // what follows "Audio : codec  128kbs"
    };
    // An empty rate setting is worked out from the source: 8000 is raised to 11025, 96000 lowered
    // to 48000, and 44100 kept without an -ar. AAC takes at most six channels here, so a 7.1
    // source is written as -ac 6 and shown as 5.1. The Dolby modes mean two channels plus
    // -matrix_encoding, which has no stream index even in the indexed form. Quadraphonic writes no
    // -ac but still appears in the summary.
    const Case cases[] = {
        {"48000Hz", "Stereo", "MP3", "44100 HZ", "STEREO", 0, false, false, " -ar 48000 -ac 2", "  48000Hz  Stereo"},
        {"48000Hz", "Stereo", "MP3", "44100 HZ", "STEREO", 0, true, false, " -ar:a:0 48000 -ac:a:0 2", "  48000 HZ  Stereo"},
        {"48000Hz", "Stereo", "MP3", "44100 HZ", "STEREO", 0, true, true, " -ar 48000 -ac 2", "  48000 HZ  Stereo"},
        {"Original", "Original", "MP3", "44100 HZ", "5.1", 0, false, false, "", "  5.1"},
        {"", "Mono", "MP3", "8000 HZ", "STEREO", 0, false, false, " -ar 11025 -ac 1", "  11025Hz  Mono"},
        {"", "Mono", "MP3", "44100 HZ", "STEREO", 0, false, false, " -ac 1", "  44100 HZ  Mono"},
        // A source rate that the probe did not give stays the source's.
        {"", "Mono", "MP3", "", "STEREO", 0, false, false, " -ac 1", "    Mono"},
        {"", "Mono", "MP3", "96000 HZ", "STEREO", 0, true, false, " -ar:a:0 48000 -ac:a:0 1", "  48000Hz  Mono"},
        {"", "Mono", "MP3", "8000 HZ", "STEREO", 1, true, false, " -ar:a:0 11025 -ac:a:0 1", "  11025Hz  Mono"},
        {"Original", "Original", "AAC", "48000 HZ", "7.1", 0, false, false, " -ac 6", "   5.1"},
        {"Original", "Original", "AAC", "48000 HZ", "7", 0, true, false, " -ac:a:0 6", "   5.1"},
        {"Original", "Original", "AAC", "48000 HZ", "STEREO", 0, false, false, "", "  STEREO"},
        {"Original", "Dolby Pro Logic II", "MP3", "48000 HZ", "5.1", 0, true, false,
         " -ac:a:0 2 -matrix_encoding dplii", "  Dolby Pro Logic II"},
        {"Original", "Dolby Surround", "MP3", "48000 HZ", "5.1", 0, false, false, " -ac 2 -matrix_encoding dolby",
         "  Dolby Surround"},
        {"Original", "7.1", "MP3", "48000 HZ", "5.1", 0, false, false, " -ac 8", "  7.1"},
        {"Original", "Quadraphonic", "MP3", "48000 HZ", "5.1", 0, false, false, "", "  Quadraphonic"},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        item.AudioSampleRate = QLatin1String(c.sourceRate);
        item.AudioChannels = QLatin1String(c.layout);
        Advanced(item).EncodeOption_AudioAACEncoder = c.aacEncoder;
        // Keeps -reservoir out of the MP3 rows, where it would follow the pieces under test.
        Advanced(item).EncodeOption_AudioMP3BitReservoir = false;
        AudioObject &a = Audio(item, QLatin1String(c.codec), QStringLiteral("128"));
        a.sampelrate = QLatin1String(c.rate);
        a.channels = QLatin1String(c.channels);
        a.EncodeAudioSaveSeperate = c.separate;
        // The second record is separate in each indexed row, so the main output has one stream at
        // most. The index forms still apply, because they go by the number of records.
        if (c.indexed)
            Audio(item, QStringLiteral("Passthru")).EncodeAudioSaveSeperate = true;
        const QString group = Build();
        // The options of a separate record are not in the returned text but in the context. The
        // record under test comes first there, so comparing the start is enough in both cases.
        const QString args = c.separate ? ctx.AudioExtraOutputArgs : group;
        const QString encoder = QLatin1String(SameText(QLatin1String(c.codec), "AAC") ? "aac" : "libmp3lame");
        const QString head = (c.indexed && !c.separate ? " -c:a:0 " + encoder + " -b:a:0 128k"
                                                       : " -c:a " + encoder + " -ab 128k");
        const std::string label = std::string(c.rate) + "/" + c.channels + "/" + c.sourceRate;
        // In the indexed form a disposition must follow directly, which proves that no further
        // option stands behind the channel piece. In the other rows just the start of the text is
        // compared.
        EXPECT_TRUE(args.startsWith(head + QLatin1String(c.args) + (c.indexed && !c.separate ? " -disp" : "")))
            << label << ": " << args.toStdString();
        EXPECT_TRUE(item.StatusAudioText.startsWith("Audio : " + QLatin1String(c.codec) + "  128kbs"
                                                    + QLatin1String(c.summary)))
            << label << ": " << item.StatusAudioText.toStdString();
        // Without a new context, the separate outputs of one row could still be there when the
        // next one is checked.
        ctx = AssemblyContext();
    }
}

TEST_F(AudioArgs, SmpteStreamsTakeAnEvenChannelCountAt48kHz)
{
    // s302m refuses 1, 3, 5 and 7 channels: an odd count takes the next even
    // one. It codes 48 kHz only.
    struct Case {
        // With "Original" the count comes from the source layout, so MONO and "1" become 2. Of the
        // named settings, 5.0 becomes 6 and "7" becomes 8. An even source count needs no -ac, but
        // a chosen even count is written: Stereo on a STEREO source still gives -ac 2.
        const char *channels, *layout, *args;
        // Rows that end after args use these defaults, which mean the source's 48000 Hz and no
        // -ar. The other two rows start from 44100 and 96000, and both must end at 48000.
        const char *rate = "Original", *rateArgs = "";
    } cases[] = {
        {"Original", "MONO", " -ac 2"}, {"Original", "1", " -ac 2"}, {"Mono", "STEREO", " -ac 2"},
        {"5.0", "5.1", " -ac 6"},       {"7", "7.1", " -ac 8"},      {"Original", "STEREO", ""},
        {"Original", "5.1", ""},        {"Stereo", "MONO", " -ac 2"}, {"7.1", "STEREO", " -ac 8"},
        {"Stereo", "STEREO", " -ac 2", "44100Hz", " -ar 48000"},
        {"Original", "STEREO", "", "96000", " -ar 48000"},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source(QStringLiteral("MPEG TS"), QStringLiteral(".ts"));
        item.AudioChannels = QLatin1String(c.layout);
        AudioObject &a = Audio(item, QStringLiteral("SMPTE 302M"), QStringLiteral("Original"));
        a.channels = QLatin1String(c.channels);
        a.sampelrate = QLatin1String(c.rate);
        const QString group = Build();
        const std::string label = std::string(c.channels) + "/" + c.layout + ": " + group.toStdString();
        EXPECT_TRUE(group.contains(QLatin1String(c.rateArgs))) << label;
        // An empty rateArgs is contained in any text, so the check above proves nothing for those
        // rows. This one makes sure that no -ar is written there.
        EXPECT_EQ(group.contains(QStringLiteral(" -ar ")), *c.rateArgs != 0) << label;
        EXPECT_TRUE(group.startsWith(QStringLiteral(" -c:a s302m"))) << label;
        EXPECT_TRUE(group.contains(QLatin1String(c.args))) << label;
        // Closes the same gap for -ac and also rules out a second one, as could happen if the
        // chosen count and the corrected count were both written.
        EXPECT_EQ(group.count(QStringLiteral(" -ac ")), QString(QLatin1String(c.args)).isEmpty() ? 0 : 1) << label;
        ctx = AssemblyContext();
    }
}

// --- language, title, bitstream filter and default flag -----------------------

TEST_F(AudioArgs, LanguageAndTitleTags)
{
    // The code is taken from the square brackets, so "(Simplified)" is passed over and "Default"
    // gives no tag. Brackets in the wrong order, or a code with a space or a quote in it, give no
    // tag either, so such text never gets into the command.
    struct Case {
        const char *language;
        const char *expected; // the language piece, "" for none
    } cases[] = {
        {"English [eng]", " -metadata:s:a:0 language=eng"},
        {"Chinese (Simplified) [chs]", " -metadata:s:a:0 language=chs"},
        {"Default", ""},
        {"", ""},
        {"Broken ]x[", ""},
        {"Hostile [e g\"]", ""},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source();
        Advanced(item).EncodeOption_AudioMP3BitReservoir = false;
        Audio(item, QStringLiteral("MP3"), QStringLiteral("128")).language = QLatin1String(c.language);
        // Tags carry a stream index even for a single record, while -c:a and -ab beside it do not.
        EXPECT_EQ(Build(), " -c:a libmp3lame -ab 128k" + QLatin1String(c.expected)) << c.language;
    }

    BatchItems.clear();
    batchObject &item = Source();
    Advanced(item).EncodeOption_AudioMP3BitReservoir = false;
    Audio(item, QStringLiteral("MP3"), QStringLiteral("128"));
    AudioObject &second = Audio(item, QStringLiteral("MP3"), QStringLiteral("128"), 1);
    second.language = QStringLiteral("German [deu]");
    // An apostrophe and double quotes in one title put the quoting to the test. On an encoded
    // stream the language comes before the title; on a copied one the order is reversed.
    second.MetadataName = QStringLiteral("Director's \"cut\" mix");
    const QString line = Build();
    EXPECT_TRUE(line.contains(" -c:a:1 libmp3lame -b:a:1 128k -metadata:s:a:1 language=deu -metadata:s:a:1 title="
                              + QuotePath(second.MetadataName)))
        << line.toStdString();
    // The title reaches ffmpeg as one argument, quotes and all.
    EXPECT_TRUE(SplitCommandLine(line).contains(QStringLiteral("title=Director's \"cut\" mix")));
}

TEST_F(AudioArgs, CopiedAacIntoMp4GetsTheBitstreamFilter)
{
    const QString ac3Line = QStringLiteral("Stream #0:0: Audio: ac3, 48000 Hz, stereo, fltp, 192 kb/s\n");
    const QString aacLine = QStringLiteral("Stream #0:0: Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n");
    // MP4 stores AAC without the ADTS headers that a copied stream may carry, and aac_adtstoasc
    // converts them. The filter refuses other codecs, so it must depend on the stream that is
    // really copied. With an external file that is the file's own codec: the source's AAC doesn't
    // count in the sixth row, nor its AC-3 in the last.
    struct Case {
        const char *container;
        int streamID; // of the source: 0 AAC, 1 AC-3
        bool external;
        bool externalAac;
        bool copy;
        bool filter;
    } cases[] = {
        {"MP4", 0, false, false, true, true},  {"mp4", 0, false, false, true, true},
        {"MKV", 0, false, false, true, false}, {"MP4", 0, false, false, false, false},
        {"MP4", 1, false, false, true, false}, {"MP4", 0, true, false, true, false},
        {"MP4", 1, true, true, true, true},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source(QLatin1String(c.container), QStringLiteral(".mp4"));
        AudioObject &a = Audio(item, QLatin1String(c.copy ? "Passthru" : "AAC"), QStringLiteral("128"), c.streamID);
        if (c.external) {
            a.ExternalFile = dir.filePath(QStringLiteral("extra.m4a"));
            a.ExternalaudioStreams = c.externalAac ? aacLine : ac3Line;
            // The external description has one line, so the stream number must point at its first
            // and not at a stream of the source.
            a.streamID = 0;
        }
        EXPECT_EQ(Build().contains(QLatin1String(" -bsf:a aac_adtstoasc")), c.filter)
            << c.container << c.streamID << c.external;
    }

    // Filter, title, language on the copy road; each copied stream its own.
    BatchItems.clear();
    batchObject &item = Source(QStringLiteral("MP4"), QStringLiteral(".mp4"));
    AudioObject &a = Audio(item, QStringLiteral("Passthru"));
    a.language = QStringLiteral("English [eng]");
    a.MetadataName = QStringLiteral("Main");
    // With one record the filter has no index while the tags have one. Once a second record is
    // added, the filter becomes -bsf:a:0, and the copied AC-3 stream gets none.
    EXPECT_EQ(Build(), " -c:a copy -bsf:a aac_adtstoasc -metadata:s:a:0 title=\"Main\" -metadata:s:a:0 language=eng");
    Audio(item, QStringLiteral("Passthru"), {}, 1);
    EXPECT_EQ(Build(), " -c:a:0 copy -bsf:a:0 aac_adtstoasc -metadata:s:a:0 title=\"Main\" -metadata:s:a:0 "
                       "language=eng -disposition:a:0 default -c:a:1 copy -disposition:a:1 0");
}

TEST_F(AudioArgs, DefaultDisposition)
{
    // The lists hold record numbers: marked are those set as default, separate those saved to
    // their own file.
    struct Case {
        int records;
        QList<int> marked;
        QList<int> separate;
        bool forceQt;
        QStringList expected; // the disposition pieces in order
    };
    // One unmarked record needs no disposition. With several, each stream gets one: the first is
    // the default unless another is marked, and of two marked records the first wins. Streams that
    // aren't the default get an explicit 0, which clears a flag brought along from the source.
    // QuickTime compatibility suppresses all of these pieces.
    const Case cases[] = {
        {1, {}, {}, false, {}},
        {1, {0}, {}, false, {" -disposition:a:0 default"}},
        {1, {0}, {}, true, {}},
        {3, {}, {}, false, {" -disposition:a:0 default", " -disposition:a:1 0", " -disposition:a:2 0"}},
        {3, {1, 2}, {}, false, {" -disposition:a:0 0", " -disposition:a:1 default", " -disposition:a:2 0"}},
        {2, {1}, {1}, false, {" -disposition:a:0 0"}},
        // Record 0 saved on its own: the main output's streams are 0 and 1.
        {3, {}, {0}, false, {" -disposition:a:0 0", " -disposition:a:1 0"}},
        {3, {1}, {}, true, {}},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = Source();
        General(item).EncodeOption_ForceQTCompatible = c.forceQt;
        for (int i = 0; i < c.records; ++i) {
            AudioObject &a = Audio(item, QStringLiteral("Passthru"), {}, i);
            a.EncodeAudioSetAsDefault = c.marked.contains(i);
            a.EncodeAudioSaveSeperate = c.separate.contains(i);
        }
        const QString line = Build();
        // Compare the pieces in order: every expected piece, and no other.
        int at = 0;
        for (const QString &e : c.expected) {
            const qsizetype p = line.indexOf(e, at);
            EXPECT_GE(p, 0) << c.records << " " << e.toStdString() << " in " << line.toStdString();
            // The next search starts behind the piece just found, so pieces in the wrong order
            // fail. After a miss the position stays where it was, and the remaining pieces can
            // still be checked.
            at = int(p < 0 ? at : p + e.size());
        }
        // The search above can't notice surplus pieces, so the total is counted as well.
        EXPECT_EQ(line.count(QStringLiteral(" -disposition")), c.expected.size()) << line.toStdString();
        if (c.records == 1 && !c.marked.isEmpty() && !c.forceQt) {
            EXPECT_EQ(line, " -c:a copy -disposition:a:0 default");
        }
    }
}

// --- encoder options ------------------------------------------------------------

TEST_F(AudioArgs, EncoderOptionsGoOnlyToTheirEncoder)
{
    // One set of options serves the whole item, so a row may set values for several codecs at
    // once. The expected text holds only what belongs to the row's own encoder.
    struct Case {
        const char *codec;
        int aacEncoder, aacProfile, stereo, dtsProfile, band, level;
        bool improvedHe, coupling, abr, reservoir;
        const char *options; // after " -ab 256k"
    };
    // Values that match the default write nothing: FLAC level 5 is silent, while 0 and 12 are
    // written. The aac encoder turns stereo mode 2 into -aac_ms and 3 into -aac_is; libfdk_aac
    // ignores it but answers the improved HE flag with -afterburner 1. A set reservoir flag writes
    // -reservoir 0 for MP3, and a cleared one writes nothing. DTS gets no options, even with a DTS
    // profile chosen.
    const Case cases[] = {
        {"MP3", 0, 0, 0, 0, 0, 5, false, true, false, true, " -reservoir 0"},
        {"AAC", 0, 0, 0, 0, 0, 5, false, true, false, true, ""},
        {"MP3", 0, 2, 2, 1, 3, 0, false, false, true, true, " -abr 1 -reservoir 0"},
        {"AAC", 0, 2, 2, 0, 0, 5, false, true, false, false, " -profile:a aac_low -aac_ms 1"},
        {"AAC", 0, 1, 3, 4, 0, 5, false, true, false, false, " -profile:a aac_main -aac_is 1"},
        {"AAC", 0, 5, 0, 0, 0, 5, true, true, false, false, " -profile:a aac_he"},
        {"AAC", 4, 5, 2, 0, 0, 5, true, true, false, false, " -profile:a aac_he -afterburner 1"},
        {"AAC", 4, 6, 0, 0, 0, 5, false, true, false, false, " -profile:a aac_he_v2"},
        {"AAC", 4, 8, 0, 0, 0, 5, false, true, false, false, " -profile:a aac_eld"},
        {"AC3", 0, 2, 0, 0, 15, 0, false, false, false, true, " -channel_coupling 0 -cpl_start_band 15"},
        {"EAC3", 0, 0, 0, 0, 0, 5, false, true, false, true, ""},
        {"FLAC", 0, 1, 0, 0, 0, 0, false, true, false, true, " -compression_level:a 0"},
        {"FLAC", 0, 0, 0, 0, 0, 12, false, true, false, true, " -compression_level:a 12"},
        {"FLAC", 0, 0, 0, 0, 0, 5, false, true, false, true, ""},
        {"DTS", 0, 1, 0, 2, 0, 0, false, false, false, true, ""},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Source(QStringLiteral("MP4"), QStringLiteral(".mp4"));
        AdvancedObject &a = Advanced(item);
        a.EncodeOption_AudioAACEncoder = c.aacEncoder;
        a.EncodeOption_AudioAACProfile = c.aacProfile;
        a.EncodeOption_AudioAACStereoEncoding = c.stereo;
        a.EncodeOption_AudioDTSProfile = c.dtsProfile;
        a.EncodeOption_AudioAC3cplStartBand = c.band;
        a.EncodeOption_AudioFLACCompLvl = c.level;
        a.EncodeOption_AudioAACImprovedEH = c.improvedHe;
        a.EncodeOption_AudioAC3ChannelCoupling = c.coupling;
        a.EncodeOption_AudioMP3ABR = c.abr;
        a.EncodeOption_AudioMP3BitReservoir = c.reservoir;
        Audio(item, QLatin1String(c.codec), QStringLiteral("256"));
        QString line = Build();
        // The experimental switch and the bitrate have tests of their own. Cutting them out leaves
        // the encoder name followed by its options.
        line = ReplaceText(line, QStringLiteral(" -strict -2"), QString());
        line = ReplaceText(line, QStringLiteral(" -ab 256k"), QString());
        ASSERT_TRUE(line.startsWith(QLatin1String(" -c:a "))) << c.codec << ": " << line.toStdString();
        // The text " -c:a " is six characters long, so the search begins at the encoder name and
        // stops at the space behind it. In " -c:a aac -profile:a aac_low" that is position 9, and
        // the rest from there is compared. With no further space there are no options.
        const qsizetype next = line.indexOf(u' ', 6); // after the encoder's name
        EXPECT_EQ(next < 0 ? QString() : line.mid(next), QLatin1String(c.options))
            << c.codec << " " << c.aacProfile << ": " << line.toStdString();
    }
}

TEST_F(AudioArgs, EncoderOptionsOfSeveralStreamsCarryTheirIndex)
{
    batchObject &item = Source();
    // Both settings apply to the item as a whole, yet -abr may reach just the two MP3 streams and
    // -profile just the AAC stream, each with its own index. The encoder options come after the
    // disposition.
    Advanced(item).EncodeOption_AudioMP3ABR = true;
    Advanced(item).EncodeOption_AudioAACProfile = 2;
    Audio(item, QStringLiteral("MP3"), QStringLiteral("128"));
    Audio(item, QStringLiteral("AAC"), QStringLiteral("128"), 1);
    Audio(item, QStringLiteral("MP3"), QStringLiteral("128"), 2);
    const QString line = Build();
    EXPECT_TRUE(line.contains(" -c:a:0 libmp3lame -b:a:0 128k -disposition:a:0 default -abr:a:0 1 -reservoir:a:0 0"));
    EXPECT_TRUE(line.contains(" -c:a:1 aac -b:a:1 128k -disposition:a:1 0 -profile:a:1 aac_low"));
    EXPECT_TRUE(line.contains(" -c:a:2 libmp3lame -b:a:2 128k -disposition:a:2 0 -abr:a:2 1 -reservoir:a:2 0"));
}

TEST_F(AudioArgs, CopiedStreamsTakeOnlyTheExperimentalSwitchForTrueHdOrFlac)
{
    batchObject &item = Source();
    // An AAC profile on a copied stream must have no effect, since no encoder runs.
    Advanced(item).EncodeOption_AudioAACProfile = 1;
    Audio(item, QStringLiteral("Passthru"));
    EXPECT_EQ(Build(), " -c:a copy");
    // The record still copies stream 0, which is AAC. The switch depends on the whole source
    // description, so a FLAC or TrueHD line anywhere in it is enough, in capitals too.
    item.AudioStreams = StereoAac + u'\n' + FlacNoRate + u'\n'; // another stream is FLAC
    EXPECT_EQ(Build(), " -c:a copy -strict -2");
    item.AudioStreams = StereoAac + u'\n' + QStringLiteral("Stream #0:2: Audio: TRUEHD, 48000 Hz\n");
    EXPECT_EQ(Build(), " -c:a copy -strict -2");
    item.AudioStreams = StereoAac + u'\n';
    EXPECT_EQ(Build(), " -c:a copy");
}

// --- the source bitrate ---------------------------------------------------------

TEST(SourceAudioBitrate, ReadsTheFigureOfTheWantedLine)
{
    const QString description = StereoAac + u'\n' + SurroundAc3 + u'\n' + FlacNoRate + u'\n';
    // An empty result means there is no audio line at that index; "0" means a line was found but
    // gave no usable figure. The index counts the lines of the description: with a video line at 0
    // the answer is empty, neither the video's 900 nor the 96 of the audio line after it. A line
    // that doesn't begin with "Stream" yields "0" even though it names a rate.
    struct Case {
        QString description;
        int index;
        const char *expected;
    } cases[] = {
        {description, 0, "192"},
        {description, 1, "448"},
        {description, 2, "0"},
        {description, 3, ""},
        {description, -1, ""},
        {QString(), 0, ""},
        {"Stream #0:1: AUDIO: mp3, 44100 Hz, stereo, fltp, 127.5 KB/S\n", 0, "127.5"},
        {"Stream #0:0: Video: h264, 25 fps, 900 kb/s\nStream #0:1: Audio: aac, 96 kb/s\n", 0, ""},
        {"Stream #0:1: Audio: aac, 48000 Hz, 96 kb/s", 0, "96"}, // a last line without its line break
        {"Audio: aac, 48000 Hz, 96 kb/s\n", 0, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StreamDescriptionBitrate(c.description, c.index), QLatin1String(c.expected))
            << c.description.toStdString() << " @" << c.index;
}

TEST_F(AudioArgs, ExternalRecordsTakeTheirDefaultBitrateFromTheirOwnFile)
{
    batchObject &item = Source();
    // Stream 0 of the source states 192 kb/s, so a result of 64k can only come from the external
    // file's own description.
    AudioObject &a = Audio(item, QStringLiteral("MP3"));
    a.ExternalFile = dir.filePath(QStringLiteral("voice.mp3"));
    a.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 64 kb/s\n");
    EXPECT_TRUE(Build().startsWith(QLatin1String(" -c:a libmp3lame -ab 64k")));
}

// --- external inputs and separate files -----------------------------------------

TEST(ExternalAudio, OffsetsInSeconds)
{
    // The setting is in milliseconds and ffmpeg takes seconds, so 250 becomes 0.25 and a minus
    // sign is kept. Empty text and "0" mean no offset and give nothing, while "00" and text that
    // is no number give "0". The last row checks that long values keep all their digits and aren't
    // rounded to 1234.57.
    struct Case {
        const char *offset;
        const char *seconds;
    } cases[] = {
        {"", ""}, {"0", ""}, {"250", "0.25"}, {"2000", "2"}, {"-500", "-0.5"}, {"00", "0"}, {"late", "0"},
        {"1234567", "1234.567"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExternalAudioOffsetSeconds(QLatin1String(c.offset)), QLatin1String(c.seconds)) << c.offset;
}

TEST_F(AudioArgs, ExternalFilesBecomeInputsInRecordOrder)
{
    batchObject &item = Source();
    const QString line = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, stereo, s16, 1536 kb/s\n");
    AudioObject &first = Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
    first.ExternalFile = dir.filePath(QStringLiteral("first voice.wav"));
    first.ExternalaudioStreams = line;
    // -itsoffset applies to the input that follows it, so it must stand directly before this
    // file's -i. The third record's "0" writes none.
    first.AudioItOffset = QStringLiteral("250");
    Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
    AudioObject &third = Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
    third.ExternalFile = dir.filePath(QStringLiteral("second.wav"));
    third.ExternalaudioStreams = line;
    third.AudioItOffset = QStringLiteral("0");

    // Both builders work on the same context, because the input numbers in the maps must agree
    // with the order of the -i options. The main source is input 0, so the first external file is
    // 1 and the next one 2. The record between them maps 0:1 and takes no input number.
    const QString maps = BuildStreamMapArguments(AtRow(ctx, Row()));
    Build();
    EXPECT_EQ(ctx.ExtraInputArgs, " -itsoffset 0.25 -i " + QuotePath(first.ExternalFile) + " -i "
                                      + QuotePath(third.ExternalFile));
    EXPECT_EQ(maps, " -map 1:0 -map 0:1 -map 2:0");
    EXPECT_EQ(item.StatusAudioText, "Audio : AAC  128kbs  STEREO (External source file)\n"
                                    "Audio : AAC  128kbs  STEREO\n"
                                    "Audio : AAC  128kbs  STEREO (External source file)");
}

TEST(SeparateAudioFiles, ExtensionsByCodec)
{
    // The name may have options behind it, as in "aac -cutoff 15000", which still gives .m4a. WAV
    // holds little-endian PCM, so pcm_s16be goes to .mka, the Matroska audio file that also takes
    // unknown and empty names.
    struct Case {
        const char *codec;
        const char *extension;
    } cases[] = {
        {"ac3", ".ac3"},      {"EAC3", ".ac3"},        {"dca", ".wav"},       {"aac -cutoff 15000", ".m4a"},
        {"libfdk_aac", ".m4a"}, {"flac", ".flac"},     {"alac", ".m4a"},      {"pcm_s16le", ".wav"},
        {"pcm_s24le", ".wav"}, {"pcm_s64le", ".wav"},  {"pcm_s16be", ".mka"}, {"libmp3lame", ".mp3"},
        {"libvorbis", ".ogg"}, {"vorbis", ".ogg"},     {"libopus", ".opus"},  {"opus", ".opus"},
        {"truehd", ".thd"},   {"s302m", ".m2ts"},      {"pcm_bluray", ".m2ts"}, {"mp2", ".mp2"},
        {"wmav2", ".wma"},    {"something", ".mka"},   {"", ".mka"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeparateAudioExtension(QLatin1String(c.codec)), QLatin1String(c.extension)) << c.codec;

    // A copied stream has no encoder to go by, so the codec is read from its stream line. The
    // fallback counts just when that line is empty: the FLAC line gives .flac although the
    // fallback says AAC.
    struct CopyCase {
        const char *line;
        const char *fallback;
        const char *extension;
    } copies[] = {
        {"Stream #0:1: Audio: eac3, 48000 Hz, 5.1(side)", "AAC", ".ac3"},
        {"Stream #0:1: Audio: pcm_s24le, 48000 Hz, stereo", "AAC", ".wav"},
        {"Stream #0:1: Audio: alac (alac / 0x63616C61), 44100 Hz", "AAC", ".m4a"},
        {"Stream #0:1: Audio: opus, 48000 Hz, stereo", "AAC", ".opus"},
        {"Stream #0:2(ger): Audio: flac, 96000 Hz", "AAC (LC)", ".flac"},
        {"Stream #0:1: Audio: dts (DTS-HD MA), 48000 Hz", "AAC", ".wav"},
        {"", "AAC (LC)", ".m4a"},
        {"", "", ".mka"},
    };
    for (const CopyCase &c : copies)
        EXPECT_EQ(CopiedAudioExtension(QLatin1String(c.line), QLatin1String(c.fallback)),
                  QLatin1String(c.extension))
            << c.line;
}

TEST_F(AudioArgs, SeparateFilesBesideTheMainOutput)
{
    batchObject &item = Source();
    // Replaces the MP3 stream with DTS, so that the third record copies a stream whose file type
    // must be taken from its line.
    item.AudioStreams = StereoAac + u'\n' + SurroundAc3 + u'\n'
                        + QStringLiteral("Stream #0:3: Audio: dts (DTS), 48000 Hz, 5.1(side), fltp, 1536 kb/s\n");
    Advanced(item).EncodeOption_AudioMP3BitReservoir = false;
    Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
    AudioObject &ac3 = Audio(item, QStringLiteral("AC3"), QStringLiteral("384"), 1);
    ac3.EncodeAudioSaveSeperate = true;
    ac3.language = QStringLiteral("German [deu]");
    AudioObject &dts = Audio(item, QStringLiteral("Passthru"), {}, 2);
    dts.EncodeAudioSaveSeperate = true;
    dts.MetadataName = QStringLiteral("Surround");

    // Runs before Build() on the same context, and that matters: the separate outputs below then
    // carry their own -map. Tests that call Build() alone get them without one. The main output
    // maps only the record that stays in it.
    const QString maps = BuildStreamMapArguments(AtRow(ctx, Row()));
    EXPECT_EQ(maps, " -map 0:1");
    const QString line = Build();
    EXPECT_EQ(line, " -c:a:0 aac -b:a:0 128k -disposition:a:0 default -strict -2");
    // Each separate output is a complete set of options ending in its file name, since ffmpeg
    // applies options to the next output. Record 1 reads stream 0:2 and becomes holiday1.ac3;
    // record 2 copies the DTS of 0:3 into holiday2.wav. A title is written for the stream and
    // again for the file. The -strict that the AAC record needs is added to both.
    EXPECT_EQ(ctx.AudioExtraOutputArgs,
              " -map 0:2 -c:a ac3 -ab 384k -metadata:s:a:0 language=deu -strict -2 -vn -y "
                  + QuotePath(dir.filePath("holiday1.ac3"))
                  + " -map 0:3 -c:a copy -metadata:s:a:0 title=\"Surround\" -metadata title=\"Surround\" -strict -2 -vn -y "
                  + QuotePath(dir.filePath("holiday2.wav")));
}

TEST_F(AudioArgs, SeparateFilesNeverTakeTheNameOfAnExistingFile)
{
    batchObject &item = Source();
    Advanced(item).EncodeOption_AudioMP3BitReservoir = false;
    Audio(item, QStringLiteral("MP3"), QStringLiteral("128")).EncodeAudioSaveSeperate = true;
    // Takes the first name the builder would choose for record 0. As the command carries -y, using
    // that name would make ffmpeg replace the file without asking.
    QFile existing(dir.filePath(QStringLiteral("holiday0.mp3")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's own file");
    existing.close();

    Build();
    const QString chosen = dir.filePath(QStringLiteral("holiday0-0.mp3"));
    EXPECT_EQ(ctx.AudioExtraOutputArgs, " -c:a libmp3lame -ab 128k -vn -y " + QuotePath(chosen));
    // Building the line again chooses the same name.
    ctx = AssemblyContext();
    // The choice goes by the files in the folder. Building the line doesn't create the chosen
    // file, so a second build finds the same state and settles on holiday0-0.mp3 again.
    Build();
    EXPECT_EQ(ctx.AudioExtraOutputArgs, " -c:a libmp3lame -ab 128k -vn -y " + QuotePath(chosen));
    // Reads the file back to make sure that building the arguments alone hasn't touched it.
    QFile check(existing.fileName());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "the user's own file");
}

TEST_F(AudioArgs, ASeparateFileNeedsAMainOutput)
{
    batchObject &item = Source();
    // The folder and base name of a separate file come from the main output, so there is nothing
    // to build a path from. The builder throws and doesn't guess one, and it leaves the summary
    // empty.
    item.outputFile.clear();
    Audio(item, QStringLiteral("MP3"), QStringLiteral("128")).EncodeAudioSaveSeperate = true;
    EXPECT_THROW(Build(), std::runtime_error);
    EXPECT_EQ(item.StatusAudioText, "");
}

TEST_F(AudioArgs, AnExternalRecordMarkedSeparateGoesToItsOwnFileOnly)
{
    batchObject &item = Source();
    AudioObject &a = Audio(item, QStringLiteral("AC3"), QStringLiteral("192"));
    a.ExternalFile = dir.filePath(QStringLiteral("voice.wav"));
    a.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, stereo\n");
    a.EncodeAudioSaveSeperate = true;
    // The main output gets no map for this record. The map 1:0 appears in the separate output
    // instead, and the external file still has to be listed as an input for it to refer to.
    EXPECT_EQ(BuildStreamMapArguments(AtRow(ctx, Row())), "");
    EXPECT_EQ(Build(), " -an");
    EXPECT_EQ(ctx.ExtraInputArgs, " -i " + QuotePath(a.ExternalFile));
    EXPECT_EQ(ctx.AudioExtraOutputArgs,
              " -map 1:0 -c:a ac3 -ab 192k -vn -y " + QuotePath(dir.filePath(QStringLiteral("holiday0.ac3"))));
}

TEST_F(AudioArgs, HostilePathsComeBackWholeFromTheStoredLine)
{
    batchObject &item = Source();
    Advanced(item).EncodeOption_AudioMP3BitReservoir = false;
    for (const QString &name : MediaFixtures::hostileNames()) {
        ctx = AssemblyContext();
        // The item is kept for all names, so the records of the previous name must go or the
        // record numbers would grow.
        item.EncodeAudioStreamsObjects.clear();
        item.outputFile = dir.filePath(name);
        AudioObject &external = Audio(item, QStringLiteral("MP3"), QStringLiteral("128"));
        external.ExternalFile = dir.filePath(QStringLiteral("voice ") + name);
        external.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp, 128 kb/s\n");
        Audio(item, QStringLiteral("MP3"), QStringLiteral("128")).EncodeAudioSaveSeperate = true;
        Build();
        // Splitting the stored line must give back exactly -i and the path. A quoting error would
        // show as a different count or a changed path, and the count is asserted first because the
        // second element is read next.
        const QStringList inputs = SplitCommandLine(ctx.ExtraInputArgs);
        ASSERT_EQ(inputs.size(), 2) << name.toStdString();
        EXPECT_EQ(inputs[1], external.ExternalFile);
        const QStringList outputs = SplitCommandLine(ctx.AudioExtraOutputArgs);
        // Only the last extension is replaced, so "a.b.mkv" would lead to "a.b1.mp3". The 1 is the
        // separate record's position, since the external record is number 0.
        EXPECT_EQ(outputs.last(), dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral("1.mp3")))
            << name.toStdString();
    }
}

// --- rates and channel counts some codecs and containers take ----------------

TEST_F(AudioArgs, ACodecThatTakesFewRatesOrOneChannelCountGetsOneOfThem)
{
    // A null pointer means the option must be missing altogether, whereas a figure must be written
    // even when the record asks for something else.
    struct Case {
        const char *codec, *container, *rate, *channels;
        const char *rateWritten; // nullptr: none
        const char *channelsWritten;
    } cases[] = {
        {"RA_144", "RealMedia", "Original", "Original", "8000", "1"},
        {"RA_144", "RealMedia", "48000Hz", "5.1", "8000", "1"},
        {"ADPCM_SWF", "FLV", "48000Hz", "Stereo", "44100", "2"},
        {"ADPCM_SWF", "FLV", "22050Hz", "Stereo", "22050", "2"},
        {"PCM_S16LE", "FLV", "Original", "Original", "44100", nullptr},
        {"PCM_S16LE", "WAV", "Original", "Original", nullptr, nullptr},
        {"MP3", "FLV", "32000Hz", "Original", "44100", nullptr},
        {"MP3", "FLV", "48000Hz", "Original", "48000", nullptr},
        {"SPEEX", "FLV", "44100Hz", "Stereo", "16000", "1"},
        {"PCM_S16LE", "GXF", "96000Hz", "Stereo", "48000", "1"},
        {"pcm_s16le", "gxf", "Original", "Original", "48000", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " in " + c.container + " " + c.rate + " " + c.channels);
        // The extension ".out" fits none of these containers, so the limits must come from the
        // container name and the codec. PCM_S16LE shows this: FLV forces 44100 and GXF 48000 with
        // one channel, while WAV leaves the source values alone. A permitted rate is kept, such as
        // 22050 for ADPCM_SWF or 48000 for MP3 in FLV; MP3 at 32000 is moved to 44100.
        batchObject &item = Source(QLatin1String(c.container), QStringLiteral(".out"));
        AudioObject &a = Audio(item, QLatin1String(c.codec));
        a.sampelrate = QLatin1String(c.rate);
        a.channels = QLatin1String(c.channels);
        const QString args = Build();
        if (c.rateWritten)
            EXPECT_TRUE(args.contains(QStringLiteral(" -ar ") + QLatin1String(c.rateWritten))) << args.toStdString();
        else
            EXPECT_FALSE(args.contains(QStringLiteral(" -ar "))) << args.toStdString();
        if (c.channelsWritten)
            EXPECT_TRUE(args.contains(QStringLiteral(" -ac ") + QLatin1String(c.channelsWritten))) << args.toStdString();
        else
            EXPECT_FALSE(args.contains(QStringLiteral(" -ac "))) << args.toStdString();
        // Empties the batch, so the next row starts with its own item alone.
        ResetBatchGlobals();
    }
}

TEST_F(AudioArgs, APictureContainerGetsNoAudio)
{
    // GIF and WebP hold pictures without sound, so the AAC record is passed over and -an written.
    // The extension stays .gif in both rounds, and the lower-case "webp" shows that the case of
    // the name doesn't matter.
    for (const char *container : {"GIF", "webp"}) {
        batchObject &item = Source(QLatin1String(container), QStringLiteral(".gif"));
        Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));
        EXPECT_EQ(Build().toStdString(), " -an") << container;
        ResetBatchGlobals();
    }
}
