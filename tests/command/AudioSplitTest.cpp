// The audio channel split: the clauses it writes (layouts, codec rows,
// Passthru, names beside the main output) and real ffmpeg runs of whole
// conversion lines on a 5.1 and a stereo source with a different tone per
// channel, checked with ffprobe and by the frequency of each split file.
#include "AssemblyTestSupport.h"
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/BuildAudioSplitArguments.h"
#include "command/BuildFFmpegCommandLine.h"
#include "model/BatchNotifier.h"
#include "probe/ProbeParsers.h"
#include "model/TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtMath>

#include <cmath>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// Fixture for both kinds of test here: those that compare the text of the split clauses and those
// that run the finished line. SplitItem fills a batch row, Split builds only that row's split
// clauses, and the run tests call BuildFFmpegCommandLine for the whole line instead.
class AudioSplitTest : public AssemblyTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first so that the builders and the executable path assigned below
        // are the ones that stay in force.
        AssemblyTest::SetUp();
        AssemblyBuilders() = RealAssemblyBuilders();
        // The path is empty where ffmpeg is not installed. The tests that only compare text go on
        // regardless; those that run a conversion check for it and skip.
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }

    // An item of the source with the split on and a first audio stream of
    // the codec; its outputs go to folder.
    std::shared_ptr<batchObject> SplitItem(const QString &source, const QString &folder, const QString &codec,
                                           const QString &audioStreams, const QString &sourceCodec)
    {
        // The lines below index the first video and the first audio stream object, so AddTestItem
        // has to leave at least one of each. The pointer returned is the object in BatchItems:
        // tests change it after this call and then build by row number.
        auto item = AddTestItem(source, folder, QStringLiteral(".mkv"));
        item->EncodeContainer = QStringLiteral("MKV");
        item->EncodeAudioSplitChannels = true;
        item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("PassThru");
        // The fixed description fits the files WithVideo makes, where the video is stream 0 and
        // the audio follows as stream 1. A test with an audio-only source has to clear the video
        // entries again.
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: mpeg4");
        item->AudioStreams = audioStreams;
        item->AudioCodec = sourceCodec;
        item->EncodeAudioStreamsObjects[0]->codec = codec;
        return item;
    }

    // The context lives for one call, so notices raised during the build are lost with it; a test
    // that wants them makes its own context. Reserved file names outlive the call, which is why a
    // second Split of the same row gives other names.
    QString Split(int row, const QString &output)
    {
        AssemblyContext ctx;
        ctx.input = AssemblyInputAt(row, AssemblyRequest());
        return BuildAudioSplitArguments(ctx, output);
    }
};

// The audio stream lines of a file as the import keeps them.
QString ProbedAudioStreams(const QString &file)
{
    // With an input and no output, ffmpeg prints the stream description and then exits with an
    // error, so the exit code is not looked at. The description goes to standard error, hence the
    // merged channels.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(MediaFixtures::ffmpeg(), {"-hide_banner", "-nostdin", "-i", file});
    p.waitForFinished(30000);
    QString streams;
    // The search text is lower case while ffmpeg prints "Audio:", so this relies on ContainsText
    // ignoring case. Each stream kept ends in a line feed, which lets NthLine pick one out later.
    for (const QString &line : SplitLines(QString::fromUtf8(p.readAll())))
        if (ContainsText(line, QStringLiteral("audio:")))
            streams += GetStreamText(line) + u'\n';
    return streams;
}

// The frequency among candidates with the most energy in the middle of the
// file (Goertzel on the decoded mono samples); 0 when it cannot be decoded.
int DominantTone(const QString &file, const QList<int> &candidates)
{
    // Decoding to one channel at 48000 Hz gives every codec the same raw form, two bytes a sample,
    // so the arithmetic below needs no file-specific rate. The output channels are not merged,
    // since an error message mixed into standard output would be read as samples.
    QProcess p;
    p.start(MediaFixtures::ffmpeg(),
            {"-hide_banner", "-nostdin", "-v", "error", "-i", file, "-ac", "1", "-ar", "48000", "-f", "s16le", "-"});
    p.waitForFinished(30000);
    const QByteArray raw = p.readAllStandardOutput();
    // The pointer looks straight into raw, which must outlive it. Reading the bytes as qint16
    // takes the host to be little-endian, like the s16le data.
    const auto *samples = reinterpret_cast<const qint16 *>(raw.constData());
    const qsizetype count = raw.size() / 2;
    // At most 67200 samples are used, 1.4 s. Tones at multiples of 100 Hz complete whole cycles in
    // that time (300 Hz makes 420), so one candidate hardly leaks into the result of another.
    const qsizetype from = 9600, to = std::min<qsizetype>(count, 76800); // 0.2 s to 1.6 s
    // Fewer than 4800 samples, 0.1 s, is too little to judge. A failed decode ends here too: count
    // is 0, so to - from is -9600, which works because qsizetype is signed. No caller lists 0 as a
    // tone, so the comparison then fails.
    if (to - from < 4800)
        return 0;
    int best = 0;
    // Starting below zero lets the first candidate be taken even at zero power. Later ones must be
    // strictly stronger, so a tie keeps the earlier.
    double bestPower = -1;
    for (const int frequency : candidates) {
        // The phase step per sample in radians: 300 Hz gives 2 pi * 300 / 48000, about 0.0393.
        const double w = 2 * M_PI * frequency / 48000.0;
        double s1 = 0, s2 = 0;
        for (qsizetype i = from; i < to; ++i) {
            // A resonator tuned to the candidate: its two last states grow when the samples hold
            // that frequency and stay small otherwise.
            const double s = samples[i] + 2 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // The squared magnitude from the two final states. It is not divided by the sample count,
        // which is the same for each candidate and so does not affect the comparison.
        const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = frequency;
        }
    }
    return best;
}

// A source with a short MPEG-4 video and the audio file's streams, in MKV.
QString WithVideo(const QString &audio, const QString &name)
{
    // The file is made once and then found by name, so a name must always go with the same audio.
    // Two tests share "stereo video.mkv", both with the two-tone source.
    const QString out = MediaFixtures::instance().folder() + u'/' + name;
    if (QFileInfo::exists(out))
        return out;
    // Mapping the video first makes the audio stream 0:1. PCM keeps the tones exact, so a wrong
    // frequency in a split file comes from the split or its encoder. An empty string tells the
    // caller that ffmpeg failed.
    if (!MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=2", "-i",
                                              audio, "-map", "0:v", "-map", "1:a", "-c:v", "mpeg4", "-c:a",
                                              "pcm_s16le", "-y", out}))
        return QString();
    return out;
}

// Left carries 300 Hz and right 500 Hz: join takes the only channel of input 0 as FL and that of
// input 1 as FR. The stereo row of the codec test expects exactly these two tones in this order.
QString StereoTwoTones()
{
    const QString out = MediaFixtures::instance().folder() + QStringLiteral("/two tones.wav");
    // ffmpeg runs only when the file is missing, because the second condition is not evaluated
    // otherwise.
    if (!QFileInfo::exists(out)
        && !MediaFixtures::instance().runFFmpeg(
            {"-f", "lavfi", "-i", "sine=frequency=300:sample_rate=48000:duration=2", "-f", "lavfi", "-i",
             "sine=frequency=500:sample_rate=48000:duration=2", "-filter_complex",
             "[0:a][1:a]join=inputs=2:channel_layout=stereo:map=0.0-FL|1.0-FR[out]", "-map", "[out]", "-c:a",
             "pcm_s16le", "-y", out}))
        return QString();
    return out;
}

} // namespace

// Compares text only, so it needs no ffmpeg run.
TEST_F(AudioSplitTest, ClausesOfAStereoStreamCarryTheOutputNameEachPathOneArgument)
{
    // The quote, the space and the dollar sign would each break or alter an unquoted path, so the
    // split names must come through QuotePath as whole arguments.
    const QString folder = OutputFolderPath() + QStringLiteral("/my \"out\" $folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    SplitItem(MakeSourceFile("clip.mkv"), folder, "flac", "Stream #0:1(eng): Audio: flac, 48000 Hz, stereo", "flac");
    const QString output = folder + QStringLiteral("/clip.mkv");
    const QString left = folder + QStringLiteral("/clip_left.flac");
    const QString right = folder + QStringLiteral("/clip_right.flac");
    // One clause per channel, each a complete output of its own: pan takes source channel c0 or c1
    // into a single channel, and -vn keeps the video out. The comparison is exact, so the double
    // space after "-ac 1" counts as well.
    EXPECT_EQ(S(Split(0, output)),
              S(" -map 0:1 -c:a flac -ac 1  -filter:a \"pan=1c|c0=c0\" -vn -y " + QuotePath(left)
                + " -map 0:1 -c:a flac -ac 1  -filter:a \"pan=1c|c0=c1\" -vn -y " + QuotePath(right)));
    // The first clauses reserved their names: built again, the split takes
    // the next free ones, each path a single argument of the split line.
    const QStringList args = SplitCommandLine(Split(0, output));
    // The number goes after the channel suffix and before the extension.
    EXPECT_TRUE(args.contains(folder + QStringLiteral("/clip_left-0.flac"))) << S(args.join(u'|'));

    BatchItems[0]->EncodeAudioSplitChannels = false;
    EXPECT_EQ(S(Split(0, output)), "");
}

TEST_F(AudioSplitTest, LayoutsCodecRowsAndPassthru)
{
    // The layout in the stream's description wins over the item's AudioChannels, as the hexagonal
    // row with "mono" shows; the last row falls back to "7.1" because its description names none.
    // A bracket belonging to the layout stays, as in "quad(side)", while a channel list after a
    // count is dropped. Results are in lower case.
    const struct {
        const char *description;
        const char *channels;
        const char *layout;
    } layouts[] = {
        {"Stream #0:1: Audio: ac3, 48000 Hz, 5.1(side), fltp", "", "5.1(side)"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, 7.1(wide-side), s16", "", "7.1(wide-side)"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, 7.1(wide), s16", "", "7.1(wide)"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, 16 channels, s16", "", "16 channels"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, 3 channels (FL+FR+LFE), s16", "", "3 channels"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, hexagonal, s16", "mono", "hexagonal"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, quad(side), s16", "", "quad(side)"},
        {"Stream #0:1: Audio: aac (LC), 48000 Hz, 5.0, fltp", "", "5.0"},
        {"Stream #0:1(eng): Audio: pcm_s16le, 48000 Hz, Stereo, s16", "", "stereo"},
        // A title that names a layout is no field of the stream's own.
        {"Stream #0:1: Audio: opus, 48000 Hz, mono, fltp (quad mix)", "", "mono"},
        {"Stream #0:1: Audio: opus", "7.1", "7.1"},
    };
    batchObject item;
    for (const auto &row : layouts) {
        item.AudioChannels = QString::fromLatin1(row.channels);
        EXPECT_EQ(S(ChannelLayoutOfStream(item, QString::fromLatin1(row.description))), row.layout) << row.description;
    }

    // A codec named outright is looked up by itself; Passthru, in any case, is looked up by the
    // source codec, with a profile such as "(LC)" ignored. Where neither has a row, the result is
    // 16-bit PCM in a WAV file and fellBack is set, even for an empty codec.
    const struct {
        const char *codec;
        const char *source;
        const char *encoder;
        const char *extension;
        bool fellBack;
    } codecs[] = {
        {"dts", "", "dca -strict -2", ".wav", false},
        {"vorbis", "", "libvorbis", ".ogg", false},
        {"aac", "", "aac -strict -2", ".m4a", false},
        {"Passthru", "aac (LC)", "aac -strict -2", ".m4a", false},
        {"passthru", "eac3", "eac3", ".ac3", false},
        {"Passthru", "ALAC", "alac", ".m4a", false},
        {"Passthru", "opus", "pcm_s16le", ".wav", true},
        {"libopus", "opus", "pcm_s16le", ".wav", true},
        {"", "", "pcm_s16le", ".wav", true},
    };
    for (const auto &row : codecs) {
        const AudioSplitEncoder e = AudioSplitEncoderFor(QString::fromLatin1(row.codec), QString::fromLatin1(row.source));
        EXPECT_EQ(S(e.encoder), row.encoder) << row.codec << " " << row.source;
        EXPECT_EQ(S(e.extension), row.extension) << row.codec << " " << row.source;
        EXPECT_EQ(e.fellBack, row.fellBack) << row.codec << " " << row.source;
    }

    // A codec without a row says so; a stream the source lacks splits nothing.
    auto split = SplitItem(MakeSourceFile("a.mkv"), OutputFolderPath(), "libopus",
                           "Stream #0:1: Audio: opus, 48000 Hz, mono", "opus");
    EXPECT_TRUE(Split(0, OutputFolderPath() + "/a.mkv").contains("-c:a pcm_s16le -ac 1"));
    EXPECT_TRUE(Notifier().StatusText().contains("libopus")) << S(Notifier().StatusText());
    // The description holds a single audio stream, so stream 3 has no line to split.
    split->EncodeAudioStreamsObjects[0]->streamID = 3;
    EXPECT_EQ(S(Split(0, OutputFolderPath() + "/a.mkv")), "");
    split->EncodeAudioStreamsObjects.clear();
    EXPECT_EQ(S(Split(0, OutputFolderPath() + "/a.mkv")), "");
}

// Every layout ffmpeg names is split, each file named after its channel; a
// layout of counted channels gives numbered files; a layout of no known
// channels splits nothing and says so.
TEST_F(AudioSplitTest, EveryLayoutFFmpegNamesIsSplitAndAnyOtherIsTold)
{
    // The position of a suffix is the index of the source channel, so order matters as much as the
    // names. Mono and stereo use words instead of channel names, and layout names match in any
    // case. An empty list means the layout cannot be split.
    const struct {
        const char *layout;
        QStringList suffixes;
    } rows[] = {
        {"quad", {"_FL", "_FR", "_BL", "_BR"}},
        {"3.0(back)", {"_FL", "_FR", "_BC"}},
        {"6.1(front)", {"_FL", "_FR", "_LFE", "_FLC", "_FRC", "_SL", "_SR"}},
        {"octagonal", {"_FL", "_FR", "_FC", "_BL", "_BR", "_BC", "_SL", "_SR"}},
        {"mono", {"_mono"}},
        {"Stereo", {"_left", "_right"}},
        {"4.1", {"_FL", "_FR", "_FC", "_LFE", "_BC4"}},
        {"3 channels", {"_channel1", "_channel2", "_channel3"}},
        {"ambisonic 1", {}},
        {"", {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SplitFileSuffixes(QLatin1String(row.layout)), row.suffixes) << row.layout;
    EXPECT_EQ(SplitFileSuffixes(QStringLiteral("16 channels")).size(), 16);
    // Counted channels are numbered from 1, so the last number equals the count.
    EXPECT_EQ(SplitFileSuffixes(QStringLiteral("24 channels")).constLast(), QStringLiteral("_channel24"));

    // The assembly of a stream whose layout has no known channels tells so.
    SplitItem(MakeSourceFile("odd.mkv"), OutputFolderPath(), "flac",
              "Stream #0:1: Audio: flac, 48000 Hz, ambisonic 1, s16", "flac");
    // Cleared because ChannelLayoutOfStream could otherwise fall back to this value and find a
    // layout to split.
    BatchItems[0]->AudioChannels.clear();
    // Built here and not through Split, whose context, and the notice in it, would be gone on
    // return.
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    EXPECT_EQ(S(BuildAudioSplitArguments(ctx, OutputFolderPath() + "/odd.mkv")), "");
    ASSERT_EQ(ctx.Notices.size(), 1);
    EXPECT_TRUE(ctx.Notices[0].contains("odd.mkv") && ctx.Notices[0].contains("not split")) << S(ctx.Notices[0]);
}

// The split's table holds every standard layout the ffmpeg in use names,
// with the same channels.
TEST_F(AudioSplitTest, TheLayoutTableIsFFmpegsOwn)
{
    QV_REQUIRE_FFMPEG();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(MediaFixtures::ffmpeg(), {"-hide_banner", "-layouts"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList lines = SplitLines(QString::fromUtf8(p.readAll()));
    const qsizetype from = lines.indexOf(QStringLiteral("Standard channel layouts:"));
    ASSERT_GE(from, 0);
    QStringList ffmpegs;
    // Skips the heading and the row of column titles under it. simplified() reduces the padding
    // between the columns to one space, so a row reads "stereo FL+FR", the form the table must
    // have.
    for (qsizetype i = from + 2; i < lines.size(); ++i)
        ffmpegs << lines[i].simplified();
    ffmpegs.removeAll(QString());
    // Lists are compared in order, so the table must follow ffmpeg's sequence as well as its names
    // and channels.
    EXPECT_EQ(StandardChannelLayouts(), ffmpegs);
}

// A quad and a hexagonal source (layouts the split passed by in silence)
// give one mono file per channel, each with its own channel's tone.
TEST_F(AudioSplitTest, QuadAndHexagonalSourcesSplitIntoTheirChannels)
{
    if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    // The suffixes serve twice: as the expected file endings and, without the underscore, as
    // channel names for the join filter. Only layouts whose suffixes are plain channel names can
    // be added here.
    const struct {
        const char *layout;
        QStringList suffixes;
    } sources[] = {
        {"quad", {"_FL", "_FR", "_BL", "_BR"}},
        {"hexagonal", {"_FL", "_FR", "_FC", "_BL", "_BR", "_BC"}},
    };
    for (const auto &source : sources) {
        SCOPED_TRACE(source.layout);
        // Channel k a tone of 300 + 100 k Hz.
        QStringList args;
        QString joined;
        QStringList map;
        QList<int> tones;
        // For quad, k = 2 adds a 500 Hz input, the label [2:a] and the map entry 2.0-BL.
        for (int k = 0; k < source.suffixes.size(); ++k) {
            tones << 300 + 100 * k;
            args << "-f" << "lavfi" << "-i" << QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=2").arg(tones[k]);
            joined += QStringLiteral("[%1:a]").arg(k);
            map << QStringLiteral("%1.0-%2").arg(k).arg(source.suffixes[k].mid(1));
        }
        const QString wav = MediaFixtures::instance().folder() + QStringLiteral("/%1 tones.wav").arg(source.layout);
        // For quad this becomes
        // join=inputs=4:channel_layout=quad:map=0.0-FL|1.0-FR|2.0-BL|3.0-BR[out], preceded by the
        // four input labels.
        args << "-filter_complex"
             << joined + QStringLiteral("join=inputs=%1:channel_layout=%2:map=%3[out]")
                             .arg(source.suffixes.size())
                             .arg(QLatin1String(source.layout), map.join(u'|'))
             << "-map" << "[out]" << "-c:a" << "pcm_s16le" << "-y" << wav;
        ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(args)) << S(MediaFixtures::instance().lastError());
        // The WAV keeps its layout (a Matroska file would not).
        const QString streams = ProbedAudioStreams(wav);
        ASSERT_TRUE(streams.contains(QLatin1String(source.layout))) << S(streams);

        // Emptied so that the new item is row 0, the row built below.
        BatchItems.clear();
        const QString folder = MediaFixtures::instance().newOutputFolder();
        auto item = SplitItem(wav, folder, "flac", streams, "pcm_s16le");
        // The WAV has no video, so the entries SplitItem filled in for it must go before the line
        // is built.
        item->VideoStreams.clear();
        item->EncodeVideoStreamsObjects.clear();
        item->EncodeContainer = QStringLiteral("WAV");
        item->EncodeFileExtension = QStringLiteral(".wav");
        // Replaces the flac passed to SplitItem; the split files therefore end in .wav, as the
        // names checked below expect.
        item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("pcm_s16le");
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        const FFmpegRun run = RunFFmpegLine({}, item->encode_FFmpegCommandLine, {});
        ASSERT_TRUE(run.clean()) << S(item->encode_FFmpegCommandLine) << "\n" << S(run.output);
        // Read after the build, which settles the output name that the split files are named
        // after.
        const QString base = QFileInfo(item->outputFile).completeBaseName();
        for (int channel = 0; channel < source.suffixes.size(); ++channel) {
            const QString file = folder + u'/' + base + source.suffixes[channel] + QStringLiteral(".wav");
            ASSERT_TRUE(QFileInfo::exists(file)) << S(file) << " in " << S(QDir(folder).entryList().join(u' '));
            EXPECT_EQ(DominantTone(file, tones), tones[channel]) << S(file);
        }
    }
}

// Thirteen codec rows on two sources make 26 conversions, each into a new folder so that the files
// found there come from that run alone.
TEST_F(AudioSplitTest, EveryCodecRowSplitsFiveOneAndStereoIntoMonoFilesOfTheRightChannel)
{
    if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    // tones and suffixes run in parallel: entry k of both belongs to source channel k.
    struct Source {
        QString file;
        QList<int> tones; // the tone of each source channel
        QStringList suffixes;
    };
    const QString surround = WithVideo(MediaFixtures::instance().surroundWav(), "surround video.mkv");
    const QString stereo = WithVideo(StereoTwoTones(), "stereo video.mkv");
    ASSERT_FALSE(surround.isEmpty() || stereo.isEmpty()) << S(MediaFixtures::instance().lastError());
    const Source sources[] = {
        {surround, {200, 300, 400, 500, 600, 700}, {"_FL", "_FR", "_FC", "_LFE", "_BL", "_BR"}},
        {stereo, {300, 500}, {"_left", "_right"}},
    };
    const char *rows[] = {"ac3",       "eac3",      "dts",        "aac",    "flac",      "alac",    "pcm_s16le",
                          "pcm_s24le", "pcm_s32le", "libmp3lame", "vorbis", "libvorbis", "Passthru"};
    for (const Source &source : sources) {
        const QString streams = ProbedAudioStreams(source.file);
        const QString sourceCodec = GetAudioCodec(NthLine(streams, 0)).trimmed();
        for (const char *codec : rows) {
            SCOPED_TRACE(S(QFileInfo(source.file).fileName() + " " + codec));
            BatchItems.clear();
            const QString folder = MediaFixtures::instance().newOutputFolder();
            auto item = SplitItem(source.file, folder, codec, streams, sourceCodec);
            ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
            const QString line = item->encode_FFmpegCommandLine;
            const FFmpegRun run = RunFFmpegLine({}, line, {});
            ASSERT_TRUE(run.clean()) << S(line) << "\n" << S(run.output);
            EXPECT_GT(QFileInfo(item->outputFile).size(), 0);
            const QString base = QFileInfo(item->outputFile).completeBaseName();
            const QStringList files = QDir(folder).entryList(QDir::Files);
            // One file per channel and the main output: 7 for 5.1, 3 for stereo. A stray or
            // missing file shows here.
            EXPECT_EQ(files.size(), source.suffixes.size() + 1) << S(files.join(u' '));
            for (int channel = 0; channel < source.suffixes.size(); ++channel) {
                // The extension depends on the codec, so the search stops at the dot after the
                // suffix; that dot also keeps _FL from matching a name that goes on, such as _FLC.
                const QStringList found = files.filter(QRegularExpression(
                    QStringLiteral("^") + QRegularExpression::escape(base + source.suffixes[channel]) + "\\."));
                ASSERT_EQ(found.size(), 1) << S(source.suffixes[channel]) << " in " << S(files.join(u' '));
                const QString file = folder + u'/' + found[0];
                EXPECT_EQ(S(ProbeStreamValue(MediaFixtures::instance().probe(file), "audio", "channels")), "1")
                    << S(file);
                // Files of two swapped channels would pass the count and name checks; only the
                // tone tells them apart.
                EXPECT_EQ(DominantTone(file, source.tones), source.tones[channel]) << S(file);
            }
        }
    }
}

TEST_F(AudioSplitTest, TwoItemsSplittingIntoOneFolderOverwriteNothing)
{
    if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    const QString stereo = WithVideo(StereoTwoTones(), "stereo video.mkv");
    ASSERT_FALSE(stereo.isEmpty()) << S(MediaFixtures::instance().lastError());
    const QString streams = ProbedAudioStreams(stereo);
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // A file of the name the first split file would take is kept.
    {
        // The inner scope closes the file, and so writes it out, before the lines are built and
        // run.
        QFile keep(folder + QStringLiteral("/stereo video_left.flac"));
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("keep");
    }
    auto first = SplitItem(stereo, folder, "flac", streams, "pcm_s16le");
    auto second = SplitItem(stereo, folder, "flac", streams, "pcm_s16le");
    // Both lines are built before either runs, so the second build cannot learn of the first
    // item's outputs from files ffmpeg has written; the names must already differ in the lines.
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    ASSERT_TRUE(BuildFFmpegCommandLine(1, QString()));
    for (const auto &item : {first, second}) {
        const FFmpegRun run = RunFFmpegLine({}, item->encode_FFmpegCommandLine, {});
        ASSERT_TRUE(run.clean()) << S(item->encode_FFmpegCommandLine) << "\n" << S(run.output);
    }
    QFile keep(folder + QStringLiteral("/stereo video_left.flac"));
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    // The split clauses carry -y, so ffmpeg would replace an existing file without asking.
    // Unchanged content shows that the name was avoided when the line was built.
    EXPECT_EQ(keep.readAll(), QByteArray("keep"));
    const QStringList flac = QDir(folder).entryList({"*.flac"}, QDir::Files);
    EXPECT_EQ(flac.size(), 5) << S(flac.join(u' ')); // the kept file and two per item
    // The kept file holds plain text and no audio, so it is left out of the probe.
    for (const QString &name : flac)
        if (name != QStringLiteral("stereo video_left.flac"))
            EXPECT_EQ(S(ProbeStreamValue(MediaFixtures::instance().probe(folder + u'/' + name), "audio", "channels")),
                      "1")
                << S(name);
}
