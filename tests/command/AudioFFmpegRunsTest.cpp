// The audio arguments run by the real ffmpeg on generated clips, with the
// streams of every output checked by ffprobe: per-stream bitrate, channels,
// sample rate and tags, with and without video, external inputs, separate
// files of several codecs, experimental encoders in MP4 and encoder options.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "model/TextRules.h"
#include "probe/ProbeParsers.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// The audio stream lines of a file as the import keeps them.
QString ProbedAudioStreams(const QString &file)
{
    // ffmpeg is given an input and no output, so it prints the streams and ends with an error. The
    // exit code therefore says nothing here, and only the printed text is used.
    QProcess p;
    // ffmpeg writes its stream report to standard error. Without the merged channels readAll()
    // would return only standard output and no stream would be found.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(MediaFixtures::ffmpeg(), {"-hide_banner", "-nostdin", "-i", file});
    p.waitForFinished(30000);
    QString streams;
    for (const QString &line : SplitLines(QString::fromUtf8(p.readAll())))
        if (ContainsText(line, QStringLiteral("audio:")))
            streams += GetStreamText(line) + u'\n';
    return streams;
}

// A test calls Item() for the source, Audio() once per wanted stream, then Run(), and probes the
// files that were written. Run() leaves the built texts in audioGroup and line, so a failing check
// can show the command that led to it.
class AudioRuns : public ArgumentsTest
{
protected:
    // The base class is set up first because the items come from it. GTEST_SKIP returns from SetUp
    // and keeps the test body from running, so no test sees an empty output folder for want of the
    // tools. The folder is requested anew for each test, so files of one test cannot satisfy
    // another.
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
        out = MediaFixtures::instance().newOutputFolder();
    }

    // An item for a probed source, its output in the test's folder.
    batchObject &Item(const QString &source, const QString &outputName)
    {
        batchObject &item = NewItem();
        item.sourcePath = source;
        item.AudioStreams = ProbedAudioStreams(source);
        // The item's codec and sample rate are those of the first audio stream only, even when a
        // test later picks another one by its streamID.
        const QString first = NthLine(item.AudioStreams, 0);
        item.AudioCodec = GetAudioCodec(first).trimmed().toUpper();
        item.AudioSampleRate = GetSampleRate(first);
        // This is a fixed text, not read from the source: the item says STEREO also for a clip
        // whose second stream has six channels.
        item.AudioChannels = QStringLiteral("STEREO");
        item.outputFile = out + u'/' + outputName;
        // Extension and container both follow the output name: "both.mp4" gives ".mp4" and "MP4".
        // A test chooses its container by the name alone.
        item.EncodeFileExtension = u'.' + QFileInfo(outputName).suffix();
        item.EncodeContainer = QFileInfo(outputName).suffix().toUpper();
        return item;
    }
    // Adds one output stream; the order of the calls is the order of the audio streams in the
    // output. Rate and channels start as "Original", and a test overwrites them through the
    // returned reference. streamID counts the audio streams of the source from 0, without the
    // video.
    static AudioObject &Audio(batchObject &item, const QString &codec, const QString &bitrate, int streamID = 0)
    {
        AudioObject &a = AddAudio(item);
        a.codec = codec;
        a.bitrate = bitrate;
        a.sampelrate = QStringLiteral("Original");
        a.channels = QStringLiteral("Original");
        a.streamID = streamID;
        return a;
    }
    // Builds the maps and the audio group and runs the line; video is copied
    // as the first stream of the main output, or left out.
    FFmpegRun Run(batchObject &item, bool withVideo)
    {
        // Both builders must have run before the line is joined, because the line reads
        // ExtraInputArgs and AudioExtraOutputArgs, which are filled in this fresh context during
        // the building.
        AssemblyContext ctx;
        AtRow(ctx, Row());
        const QString maps = BuildStreamMapArguments(ctx);
        audioGroup = BuildAudioCodecArguments(ctx);
        // The source is the first input, so "0:v:0" means its video, and external audio files
        // follow as inputs 1 and up. ffmpeg applies options to the next output named, so maps,
        // codecs and the audio group stand before the main output and the separate files come
        // after it. -y keeps ffmpeg from stopping at a file that exists.
        line = " -i " + QuotePath(item.sourcePath) + ctx.ExtraInputArgs
               + (withVideo ? QStringLiteral(" -map 0:v:0") : QString()) + maps
               + (withVideo ? QStringLiteral(" -c:v copy") : QStringLiteral(" -vn")) + audioGroup + " -y "
               + QuotePath(item.outputFile) + ctx.AudioExtraOutputArgs;
        return RunFFmpegLine({}, line, {});
    }
    static QString Probe(const QString &file) { return MediaFixtures::instance().probe(file); }

    QString out;
    QString audioGroup;
    QString line;
};

// A macro and not a function, so that a failure is reported at the line of the test. It uses the
// member line and so works only inside AudioRuns tests, after Run().
#define QV_EXPECT_CLEAN(run) EXPECT_TRUE((run).clean()) << line.toStdString() << "\n" << (run).output.toStdString()

} // namespace

TEST_F(AudioRuns, EveryStreamGetsItsOwnSettingsWithAndWithoutVideo)
{
    const QString source = MediaFixtures::instance().mkv();
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    // The same two audio streams are built with copied video and with -vn. Audio options that
    // counted the video as a stream would hit the wrong stream in one of the two passes.
    for (const bool withVideo : {true, false}) {
        BatchItems.clear();
        batchObject &item = Item(source, withVideo ? "both.mp4" : "audio only.mp4");
        // Every setting differs from that of the second stream, so an option that lands on the
        // wrong stream shows up in the probe. The quotes in the title also have to pass through
        // the splitting of the command line.
        AudioObject &main = Audio(item, QStringLiteral("AAC"), QStringLiteral("64"));
        main.sampelrate = QStringLiteral("44100Hz");
        main.channels = QStringLiteral("Stereo");
        main.language = QStringLiteral("English [eng]");
        main.MetadataName = QStringLiteral("Main \"mix\"");
        // Stream 1 of this source has six channels, so mono here is a real downmix and not the
        // source's own layout.
        AudioObject &second = Audio(item, QStringLiteral("MP3"), QStringLiteral("192"), 1);
        second.sampelrate = QStringLiteral("32000Hz");
        second.channels = QStringLiteral("Mono");
        second.language = QStringLiteral("German [deu]");

        const FFmpegRun run = Run(item, withVideo);
        QV_EXPECT_CLEAN(run);
        const QString probe = Probe(item.outputFile);
        // The codec name is empty when the output has no such stream, so this expects video
        // exactly when it was asked for.
        EXPECT_EQ(ProbeStreamValue(probe, "video", "codec_name").isEmpty(), !withVideo);
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", 0), "aac");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "sample_rate", 0), "44100");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels", 0), "2");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:language", 0), "eng");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:handler_name", 0).isEmpty(), false);
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "DISPOSITION:default", 0), "1");
        // 64 means 64 kbit/s, about 64000 here. AAC's average rate moves with the content, so the
        // range is wide, yet its top of 80000 is far below the 192000 of the other stream, and
        // swapped bitrates would fail.
        const double aacRate = ProbeStreamValue(probe, "audio", "bit_rate", 0).toDouble();
        EXPECT_GT(aacRate, 30000);
        EXPECT_LT(aacRate, 80000);

        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", 1), "mp3");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "sample_rate", 1), "32000");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels", 1), "1");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:language", 1), "deu");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "DISPOSITION:default", 1), "0");
        // MP3 at a constant 192 kbit/s stays close to 192000, so the range can be narrow.
        const double mp3Rate = ProbeStreamValue(probe, "audio", "bit_rate", 1).toDouble();
        EXPECT_GT(mp3Rate, 180000);
        EXPECT_LT(mp3Rate, 200000);
    }
}

// Quotes, an ampersand and a semicolon mean something to command lines and shells. The titles are
// read back from the written file, which shows that neither the quoting nor the splitting changed
// them. Matroska keeps a title per stream, so each one can be checked by itself.
TEST_F(AudioRuns, TitlesReachTheFileWhole)
{
    const QString source = MediaFixtures::instance().mkv();
    ASSERT_FALSE(source.isEmpty());
    batchObject &item = Item(source, "titles.mkv");
    Audio(item, QStringLiteral("AAC"), QStringLiteral("96")).MetadataName = QStringLiteral("Main \"mix\" & more");
    Audio(item, QStringLiteral("Passthru"), QString(), 1).MetadataName = QStringLiteral("Surround; 5.1");
    const FFmpegRun run = Run(item, true);
    QV_EXPECT_CLEAN(run);
    const QString probe = Probe(item.outputFile);
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:title", 0), "Main \"mix\" & more");
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:title", 1), "Surround; 5.1");
    // Six channels show that the copied stream is the source's second one, passed on without a
    // downmix.
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels", 1), "6");
}

TEST_F(AudioRuns, AnExternalAudioFileBecomesAStreamOfTheOutput)
{
    const QString source = MediaFixtures::instance().mp4();
    const QString wav = MediaFixtures::instance().wav();
    ASSERT_FALSE(source.isEmpty() || wav.isEmpty());
    batchObject &item = Item(source, "with voice.mkv");
    Audio(item, QStringLiteral("Passthru"), QString());
    AudioObject &voice = Audio(item, QStringLiteral("FLAC"), QString());
    voice.ExternalFile = wav;
    // The external file needs its own stream lines, since the item's AudioStreams describe the
    // source only.
    voice.ExternalaudioStreams = ProbedAudioStreams(wav);
    voice.AudioItOffset = QStringLiteral("250");
    voice.channels = QStringLiteral("Mono");
    voice.language = QStringLiteral("Spanish [spa]");

    const FFmpegRun run = Run(item, true);
    QV_EXPECT_CLEAN(run);
    // The offset is set in milliseconds and written in seconds: 250 becomes 0.25. -itsoffset
    // applies to the input that follows it, so it must stand right before the -i of the external
    // file, or another input would be shifted.
    EXPECT_TRUE(line.contains(" -itsoffset 0.25 -i " + QuotePath(wav))) << line.toStdString();
    const QString probe = Probe(item.outputFile);
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", 0), "aac");
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", 1), "flac");
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels", 1), "1");
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:language", 1), "spa");
}

TEST_F(AudioRuns, SeparateFilesOfSeveralCodecs)
{
    const QString source = MediaFixtures::instance().mkv();
    ASSERT_FALSE(source.isEmpty());
    batchObject &item = Item(source, "movie.mkv");
    // This stream is not marked as separate and so is the only one expected in the main output.
    Audio(item, QStringLiteral("AAC"), QStringLiteral("128"));

    struct Separate {
        const char *codec;
        int streamID;
        const char *rate;     // setting
        const char *channels; // setting
        const char *language; // setting
        const char *title;
        const char *file;          // expected file name
        const char *codecName;     // ffprobe codec_name
        const char *sampleRate;    // ffprobe sample_rate
        const char *channelCount;  // ffprobe channels
        const char *languageTag;   // expected stream language tag, "" not checked
        const char *titleTag;      // expected title tag (stream or format), "" not checked
    };
    // The separate files are numbered from 1 in the order of this table, so a row put in the
    // middle renumbers the files after it. The ending follows the codec: Passthru of the AAC
    // stream gives .m4a, and DTS is written as .wav.
    const Separate files[] = {
        {"AC3", 1, "48000Hz", "Stereo", "", "", "movie1.ac3", "ac3", "48000", "2", "", ""},
        {"Passthru", 1, "Original", "Original", "German [deu]", "", "movie2.m4a", "aac", "48000", "6", "deu", ""},
        {"FLAC", 0, "44100Hz", "Mono", "", "Commentary", "movie3.flac", "flac", "44100", "1", "", "Commentary"},
        {"OGG", 0, "48000Hz", "Stereo", "English [eng]", "Vorbis mix", "movie4.ogg", "vorbis", "48000", "2", "eng", "Vorbis mix"},
        {"OPUS", 1, "48000Hz", "Stereo", "", "Opus mix", "movie5.opus", "opus", "48000", "2", "", "Opus mix"},
        {"DTS", 1, "48000Hz", "5.1", "", "", "movie6.wav", "dts", "48000", "6", "", ""},
        {"MP3", 0, "32000Hz", "Mono", "", "", "movie7.mp3", "mp3", "32000", "1", "", ""},
        {"ALAC", 0, "Original", "Stereo", "English [eng]", "", "movie8.m4a", "alac", "48000", "2", "eng", ""},
        {"PCM_S24LE", 0, "Original", "Stereo", "", "", "movie9.wav", "pcm_s24le", "48000", "2", "", ""},
    };
    Advanced(item).EncodeOption_AudioVorbisEncoder = 2;
    for (const Separate &f : files) {
        // DTS with six channels needs a far higher bitrate than the others, so it gets 768. The
        // remaining rows all pass 192, also the lossless and copied ones.
        AudioObject &a = Audio(item, QLatin1String(f.codec),
                              QLatin1String(SameText(QLatin1String(f.codec), "DTS") ? "768" : "192"), f.streamID);
        a.sampelrate = QLatin1String(f.rate);
        a.channels = QLatin1String(f.channels);
        a.language = QLatin1String(f.language);
        a.MetadataName = QLatin1String(f.title);
        a.EncodeAudioSaveSeperate = true;
    }
    const FFmpegRun run = Run(item, true);
    // One ffmpeg command writes the main output and the nine separate files, so trouble with a
    // single codec fails the whole run.
    QV_EXPECT_CLEAN(run);

    const QString mainProbe = Probe(item.outputFile);
    EXPECT_EQ(ProbeStreamValue(mainProbe, "audio", "codec_name", 0), "aac");
    EXPECT_EQ(ProbeStreamValue(mainProbe, "audio", "codec_name", 1), ""); // nothing else in the main output
    for (const Separate &f : files) {
        const QString path = out + u'/' + QLatin1String(f.file);
        ASSERT_TRUE(QFileInfo::exists(path)) << f.file << "\n" << line.toStdString();
        const QString probe = Probe(path);
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name"), QLatin1String(f.codecName)) << f.file;
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "sample_rate"), QLatin1String(f.sampleRate)) << f.file;
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels"), QLatin1String(f.channelCount)) << f.file;
        // A file can exist with the right header and still hold hardly any sound. The duration
        // shows that the clip was really encoded.
        EXPECT_GT(ProbeFormatValue(probe, "duration").toDouble(), 1.5) << f.file;
        // An empty text in the table starts with the terminating zero, so the check is left out
        // for formats or rows without an expected tag.
        if (*f.languageTag) {
            EXPECT_EQ(ProbeStreamValue(probe, "audio", "TAG:language"), QLatin1String(f.languageTag)) << f.file;
        }
        // Where ffprobe shows the title depends on the container: Ogg reports it on the stream,
        // FLAC on the format. Either place counts.
        if (*f.titleTag) {
            const QString title = ProbeStreamValue(probe, "audio", "TAG:title");
            const QString formatTitle = ProbeFormatValue(probe, "TAG:title");
            EXPECT_TRUE(title == QLatin1String(f.titleTag) || formatTitle == QLatin1String(f.titleTag))
                << f.file << ": " << probe.toStdString();
        }
    }
}

TEST_F(AudioRuns, ExperimentalEncodersBesideAacInMp4)
{
    const QString source = MediaFixtures::instance().mkv();
    ASSERT_FALSE(source.isEmpty());
    // ffmpeg marks its DTS encoder as experimental and refuses it unless -strict allows it. Both
    // orders are run, so that the permission works whether DTS is the first or the second stream.
    for (const auto &order : {QStringList{"DTS", "AAC"}, QStringList{"AAC", "DTS"}}) {
        BatchItems.clear();
        batchObject &item = Item(source, order.first() + "-first.mp4");
        // i is the place in the output and also the source stream, so the two outputs come from
        // different source streams.
        for (int i = 0; i < order.size(); ++i) {
            AudioObject &a = Audio(item, order[i], QString(), i);
            a.channels = QStringLiteral("Stereo");
            a.sampelrate = QStringLiteral("48000Hz");
        }
        const FFmpegRun run = Run(item, true);
        QV_EXPECT_CLEAN(run);
        const QString probe = Probe(item.outputFile);
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", 0), order[0] == "DTS" ? "dts" : "aac");
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", 1), order[1] == "DTS" ? "dts" : "aac");
    }
}

TEST_F(AudioRuns, AudioOnlyContainers)
{
    const QString wav = MediaFixtures::instance().wav();
    ASSERT_FALSE(wav.isEmpty());
    // The first five fields are the output name and the settings, the last three are what ffprobe
    // must report. An empty rate and "Original" both keep the source's 48000, and "Dolby Pro Logic
    // II" is a two-channel downmix.
    struct Case {
        const char *output;
        const char *codec;
        const char *bitrate;
        const char *rate;
        const char *channels;
        const char *codecName;
        const char *sampleRate;
        const char *channelCount;
    } cases[] = {
        {"tone.mp3", "MP3", "160", "44100Hz", "Mono", "mp3", "44100", "1"},
        {"tone.m4a", "AAC", "", "", "Original", "aac", "48000", "2"},
        {"tone.ogg", "OGG", "128", "Original", "Stereo", "vorbis", "48000", "2"},
        {"tone.flac", "FLAC", "", "96000Hz", "Original", "flac", "96000", "2"},
        {"tone.wav", "PCM_S24LE", "", "22050Hz", "Mono", "pcm_s24le", "22050", "1"},
        {"tone.ac3", "AC3", "", "Original", "Dolby Pro Logic II", "ac3", "48000", "2"},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        batchObject &item = Item(wav, QLatin1String(c.output));
        Advanced(item).EncodeOption_AudioVorbisEncoder = 2;
        AudioObject &a = Audio(item, QLatin1String(c.codec), QLatin1String(c.bitrate));
        a.sampelrate = QLatin1String(c.rate);
        a.channels = QLatin1String(c.channels);
        const FFmpegRun run = Run(item, false);
        QV_EXPECT_CLEAN(run);
        const QString probe = Probe(item.outputFile);
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name"), QLatin1String(c.codecName)) << c.output;
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "sample_rate"), QLatin1String(c.sampleRate)) << c.output;
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels"), QLatin1String(c.channelCount)) << c.output;
    }
}

TEST_F(AudioRuns, EncoderOptionsOfEveryCodecRunTogether)
{
    const QString source = MediaFixtures::instance().mkv();
    ASSERT_FALSE(source.isEmpty());
    batchObject &item = Item(source, "options.mkv");
    AdvancedObject &a = Advanced(item);
    // The options belong to the item and not to one stream, so a single run has to hand each of
    // them to the right encoder among six. An option given to an encoder that does not know it can
    // make ffmpeg fail.
    a.EncodeOption_AudioAACProfile = 1;
    a.EncodeOption_AudioAACStereoEncoding = 2;
    a.EncodeOption_AudioAACCutoff = true;
    a.EncodeOption_AudioAACEncoderMethod = 3;
    a.EncodeOption_AudioDTSProfile = 2;
    a.EncodeOption_AudioAC3ChannelCoupling = false;
    a.EncodeOption_AudioAC3cplStartBand = 5;
    a.EncodeOption_AudioFLACCompLvl = 8;
    a.EncodeOption_AudioMP3ABR = true;
    // All six streams are encoded from the same six-channel source stream. Their order here fixes
    // the indexes used below.
    for (const char *codec : {"AAC", "MP3", "AC3", "FLAC", "DTS", "EAC3"}) {
        AudioObject &r = Audio(item, QLatin1String(codec), QString(), 1);
        r.channels = QStringLiteral("5.1");
        r.sampelrate = QStringLiteral("48000Hz");
    }
    // Index 1 is MP3 and index 4 is DTS, by the order of the codec list above; a change to that
    // list has to be followed here.
    item.EncodeAudioStreamsObjects[1]->channels = QStringLiteral("Stereo"); // MP3 has at most two
    item.EncodeAudioStreamsObjects[4]->bitrate = QStringLiteral("768");     // what DTS 5.1 needs
    const FFmpegRun run = Run(item, false);
    QV_EXPECT_CLEAN(run);
    const QString probe = Probe(item.outputFile);
    // These names run parallel to the codec list, in ffprobe's spelling.
    const char *names[] = {"aac", "mp3", "ac3", "flac", "dts", "eac3"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ProbeStreamValue(probe, "audio", "codec_name", i), QLatin1String(names[i])) << i;
    // Profile row 1, set above, must arrive at the AAC stream, which is output audio stream 0.
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "profile", 0), "Main");
}

// Opus with the source's bitrate: a PCM source gives 1536 kbit/s, above what
// libopus takes; the bitrate is held at the encoder's limit and the run
// succeeds.
TEST_F(AudioRuns, OpusWithTheSourceBitrateStaysWithinTheEncodersRange)
{
    batchObject &item = Item(MediaFixtures::instance().wav(), QStringLiteral("speech.opus"));
    // 48000 Hz times 16 bits times 2 channels is 1536000 bit/s. The test means something only if
    // the source really exceeds the encoder's limit, so this is checked before the run.
    ASSERT_TRUE(item.AudioStreams.contains("1536 kb/s")) << item.AudioStreams.toStdString();
    Audio(item, QStringLiteral("OPUS"), QStringLiteral("Original"));
    const FFmpegRun run = Run(item, false);
    // libopus takes at most 256 kbit/s per channel, so 512 for stereo, and 1536 has to come out as
    // 512k.
    EXPECT_TRUE(audioGroup.contains(" -ab 512k")) << audioGroup.toStdString();
    QV_EXPECT_CLEAN(run);
    EXPECT_EQ(ProbeStreamValue(Probe(item.outputFile), "audio", "codec_name"), "opus");
}
