// The stream-copy table against the real ffmpeg: every codec a container's
// row copies is generated (1 s, from ffmpeg's test sources) and copied into
// that container; the copy must end with exit code 0 and keep the stream as
// that codec. The streams the table re-encodes in the cases below are ones
// whose copy really fails (an error, or a data stream in place of audio).
#include "options/containers/StreamCopyTable.h"
#include "platform/ShellRunner.h"
#include "support/CodecClips.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QtConcurrent>

#include <gtest/gtest.h>

// Failures show codec names as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The output file and format of each container the table knows.
struct OutputForm {
    QString extension;
    // Left empty where ffmpeg can tell the format from the extension. Otherwise these are output
    // options and must stand before the output path.
    QStringList format = {};
};
// A container without an entry yields an empty form from value(), and so a file name ending in a
// bare dot. The first test therefore checks that each row of the table has an entry.
const QHash<QString, OutputForm> &OutputForms()
{
    // Built on first use and constant from then on, so the pool's threads can read it without a
    // lock.
    static const QHash<QString, OutputForm> forms{
        {"MP4", {"mp4"}},       {"MOV", {"mov"}},       {"MKV", {"mkv"}},
        {"AVI", {"avi"}},       {"MPEG", {"mpg"}},      {"MPEG TS", {"ts", {"-f", "mpegts"}}},
        {"MPEG PS", {"ps", {"-f", "vob"}}}, {"AVCHD", {"m2ts", {"-f", "mpegts"}}}, {"VOB", {"vob"}},
        {"MXF", {"mxf"}},       {"WEBM", {"webm"}},     {"WEBP", {"webp"}},
        {"GXF", {"gxf"}},       {"FLV", {"flv"}},       {"OGG", {"ogg", {"-f", "ogg"}}},
        {"3GP", {"3gp"}},       {"ASF", {"asf", {"-f", "asf"}}}, {"RealMedia", {"rm"}},
        {"AVS", {"cavs"}},      {"GIF", {"gif"}},       {"MP3", {"mp3"}},
        {"AAC", {"m4a"}},       {"AC3", {"ac3"}},       {"EAC3", {"eac3"}},
        {"WAV", {"wav"}},       {"FLAC", {"flac"}},     {"ALAC", {"m4a"}},
        {"CAF", {"caf"}},       {"WMA2", {"wma"}},
    };
    return forms;
}

// One copy: the container, the stream kind and its codec, and (for an
// audio case of a video container) the video codec beside it.
struct CopyCase {
    // The tests fill the first four fields by position, so their order is part of how cases are
    // written. The fields after them have defaults and are set by Run.
    QString container;
    bool video = true;
    QString codec;
    QString companion;
    // filled by the run
    QString source = {};
    // Stays -1 when no source could be made, because ffmpeg is then not started for the copy.
    int exitCode = -1;
    // Stays empty unless the copy ended with exit code 0.
    QString kept = {}; // what ffprobe names the stream of that kind in the copy
    QString output = {};
};

// Names a case in failure messages, for example "MP4 audio flac (beside h264)".
QString Describe(const CopyCase &c)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(c.container, c.video ? QStringLiteral("video") : QStringLiteral("audio"), c.codec,
             c.companion.isEmpty() ? QString() : QStringLiteral(" (beside %1)").arg(c.companion));
}

// Makes a small clip per codec pair, copies it into the container with ffmpeg and records what
// came out. The tests hand a list of cases to Run, which fills in the results on several threads,
// and judge them afterwards on their own thread.
class StreamCopyRuns : public ::testing::Test
{
protected:
    // The source of a case, made once per codec pair.
    static QString SourceOf(const CopyCase &c)
    {
        static QMutex mutex;
        static QHash<QString, QString> made;
        // A video case gets a clip without audio. An audio case gets its companion as the video,
        // or no video when the companion is empty.
        const QString videoCodec = c.video ? c.codec : c.companion;
        const QString audioCodec = c.video ? QString() : c.codec;
        // The plus sign keeps the two halves apart: a video case of h264 has the key "h264+", flac
        // beside it has "h264+flac".
        const QString key = videoCodec + u'+' + audioCodec;
        {
            // The lock covers the look-up and later the insert, but not the encoding between them,
            // so threads that make different clips do not wait for each other.
            QMutexLocker lock(&mutex);
            if (made.contains(key))
                return made.value(key);
        }
        CodecClip clip;
        clip.videoCodec = videoCodec;
        clip.audioCodec = audioCodec;
        const QString file =
            MakeCodecClip(clip, MediaFixtures::instance().newOutputFolder(), QStringLiteral("source"));
        QMutexLocker lock(&mutex);
        // A clip that could not be made is stored as an empty path too. Later cases with the same
        // key then report the failure without trying again.
        made.insert(key, file);
        return made.value(key);
    }

    // Changes the cases in place and returns when all are done. Each thread writes to its own case
    // alone, so the results need no lock, and no test assertion is made inside the pool.
    static void Run(QList<CopyCase> &cases)
    {
        QThreadPool pool;
        // Between one and six copies run at once: 16 cores give 6, 2 cores give 2, and an unknown
        // count of 0 or less gives 1.
        pool.setMaxThreadCount(std::min(6, std::max(1, QThread::idealThreadCount())));
        QtConcurrent::blockingMap(&pool, cases, [](CopyCase &c) {
            // Without a source the case keeps its defaults, and the tests tell this apart from a
            // failed copy by the empty path.
            c.source = SourceOf(c);
            if (c.source.isEmpty())
                return;
            const OutputForm form = OutputForms().value(c.container);
            const QString out = QDir(MediaFixtures::instance().newOutputFolder())
                                    .filePath(QStringLiteral("copy.") + form.extension);
            // With -nostdin ffmpeg does not read the console, which matters when several of them
            // run side by side.
            QStringList args{"-nostdin", "-hide_banner", "-i", c.source, "-c", "copy"};
            args << form.format << QStringList{"-y", out};
            const ShellResult result = ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000);
            c.exitCode = result.exitCode;
            // The end of the output is kept because ffmpeg prints its banner and stream list first
            // and the reason for a failure last.
            c.output = result.output.right(600);
            if (c.exitCode == 0)
                c.kept = MediaFixtures::ProbeValue(MediaFixtures::instance().probe(out),
                                                   c.video ? QStringLiteral("video") : QStringLiteral("audio"),
                                                   QStringLiteral("codec_name"));
        });
    }

    // The video codec a container's audio cases are copied beside.
    static QString CompanionOf(const StreamCopyRow &row)
    {
        // Takes the first codec in the row's own order that a test clip can be made with, so
        // reordering a row can change the clip its audio cases use.
        for (const QString &codec : row.videoCopy)
            if (VideoCodecMakers().contains(codec))
                return codec;
        return QString();
    }

    void SetUp() override
    {
        // Skipping here keeps the test body from running. The tests that use the table without
        // ffmpeg belong to another suite and still run.
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    }
};

TEST_F(StreamCopyRuns, EveryCodecARowCopiesIsCopiedByFFmpeg)
{
    // The cases are derived from the table, so a codec added to a row is tested without a change
    // here, provided a maker for it exists. A missing maker ends the test instead of leaving the
    // codec out.
    QList<CopyCase> cases;
    for (const StreamCopyRow &row : StreamCopyRows()) {
        ASSERT_TRUE(OutputForms().contains(row.container)) << row.container.toStdString();
        for (const QString &codec : row.videoCopy) {
            ASSERT_TRUE(VideoCodecMakers().contains(codec)) << "no maker for " << codec.toStdString();
            cases << CopyCase{row.container, true, codec, QString()};
        }
        const QString companion = CompanionOf(row);
        // An audio case of a video container needs a video stream beside it
        // (the MXF muxer takes no audio alone).
        if (!row.audioOnly && companion.isEmpty())
            ASSERT_TRUE(row.audioCopy.isEmpty()) << row.container.toStdString();
        for (const QString &codec : row.audioCopy) {
            ASSERT_TRUE(AudioCodecMakers().contains(codec)) << "no maker for " << codec.toStdString();
            // An audio-only container gets a clip with no video stream, since -c copy would
            // otherwise try to carry the video along.
            cases << CopyCase{row.container, false, codec, row.audioOnly ? QString() : companion};
        }
    }
    Run(cases);
    for (const CopyCase &c : cases) {
        SCOPED_TRACE(Describe(c).toStdString());
        // Ends the test at the first clip that could not be made: its exit code of -1 would say
        // nothing about the container.
        ASSERT_FALSE(c.source.isEmpty()) << "the source could not be made";
        EXPECT_EQ(c.exitCode, 0) << c.output.toStdString();
        // Exit code 0 is not enough, because a muxer can accept a stream and write it as something
        // else. The probe of the finished file has to name the same codec.
        EXPECT_EQ(c.kept, c.codec);
    }
}

TEST_F(StreamCopyRuns, StreamsTheTableReencodesReallyFailToCopy)
{
    // The table's answers, then the real copy of each.
    QList<CopyCase> cases{
        {"MP4", true, "msmpeg4v3", ""},  {"MP4", true, "prores", ""},       {"MOV", true, "vp9", ""},
        {"WEBP", true, "vp9", ""},       {"WEBP", true, "vp8", ""},         {"MXF", true, "h264", ""},
        {"MP4", false, "flac", "h264"},  {"MP4", false, "pcm_s16le", "h264"}, {"MOV", false, "opus", "h264"},
        {"VOB", false, "pcm_s16le", "mpeg2video"}, {"MPEG PS", false, "aac", "mpeg2video"},
        {"MPEG PS", false, "s302m", "mpeg2video"}, {"AVCHD", false, "pcm_s16le", "h264"},
        {"MPEG TS", false, "pcm_dvd", "mpeg2video"}, {"MXF", false, "ac3", "mpeg2video"},
        {"AVI", true, "h264", ""},      {"MPEG PS", true, "h264", ""},     {"MP4", false, "mp2", "h264"},
        {"VOB", false, "pcm_s16be", "mpeg2video"}, {"WEBM", false, "aac", "vp8"},   {"FLV", false, "pcm_s16le", "flv1"}, {"3GP", false, "mp3", "h264"},
    };
    for (const CopyCase &c : cases) {
        SCOPED_TRACE(Describe(c).toStdString());
        // This checks the table alone; the copies below check that ffmpeg agrees. Both halves are
        // needed: a refusal in the table without a failing copy would mean re-encoding for
        // nothing.
        EXPECT_FALSE(c.video ? CanCopyVideo(c.container, c.codec) : CanCopyAudio(c.container, c.codec));
    }
    Run(cases);
    for (const CopyCase &c : cases) {
        SCOPED_TRACE(Describe(c).toStdString());
        ASSERT_FALSE(c.source.isEmpty()) << "the source could not be made";
        // Either sign of failure will do. With exit code 0 the probed codec must differ, and an
        // empty name, when no stream of that kind is found, counts as different.
        EXPECT_TRUE(c.exitCode != 0 || c.kept != c.codec) << "the copy worked: " << c.output.toStdString();
    }
}

TEST_F(StreamCopyRuns, AContainersAudioStreamLimitIsItsMuxers)
{
    // One audio stream more than the limit, copied; the video (if any)
    // encoded to the container's first video codec.
    for (const StreamCopyRow &row : StreamCopyRows()) {
        // A row whose limit is 0 or less has no number to go beyond and is passed over.
        if (row.audioStreamLimit <= 0)
            continue;
        SCOPED_TRACE(row.container.toStdString());
        CodecClip clip;
        // The codec of the source's video need not suit the container, as the video is encoded
        // again below. Just the audio is copied.
        clip.videoCodec = row.audioOnly ? QString() : QStringLiteral("mpeg4");
        // Needs a row with a limit to list at least one audio codec, since first() must not be
        // called on an empty list.
        clip.audioCodec = row.audioCopy.first();
        // For a limit of 1 the clip has two audio streams, numbered 0 and 1 among the audio.
        clip.audioStreams = row.audioStreamLimit + 1;
        clip.seconds = QStringLiteral("0.4");
        const QString folder = MediaFixtures::instance().newOutputFolder();
        QString error;
        const QString source = MakeCodecClip(clip, folder, QStringLiteral("source"), &error);
        ASSERT_FALSE(source.isEmpty()) << error.toStdString();
        const OutputForm form = OutputForms().value(row.container);
        // Without -map 0 ffmpeg would pick a single audio stream by itself, and the limit would
        // not be put to the test.
        QStringList args{"-nostdin", "-hide_banner", "-i", source, "-map", "0", "-c:a", "copy"};
        if (!row.audioOnly)
            args << VideoCodecMakers().value(row.videoCopy.first()).args;
        args << form.format << QStringList{"-y", QDir(folder).filePath(QStringLiteral("copy.") + form.extension)};
        const ShellResult run = ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000);
        EXPECT_NE(run.exitCode, 0) << "the file took more audio streams than the limit";
        // The same with the limit's number of streams runs.
        args.insert(args.indexOf(QStringLiteral("-c:a")), QStringLiteral("-map"));
        // Both inserts go directly before -c:a, so the second lands after the first. With a limit
        // of 1 the arguments read -map 0 -map -0:a:1 -c:a copy. Audio streams count from 0, so the
        // negative map drops exactly the one stream too many.
        args.insert(args.indexOf(QStringLiteral("-c:a")), QStringLiteral("-0:a:%1").arg(row.audioStreamLimit));
        // Writes to the same path as the failed run, which -y allows. Success here shows that the
        // number of streams, and not the codec or the video, stopped the first run.
        const ShellResult limited = ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000);
        EXPECT_EQ(limited.exitCode, 0) << limited.output.right(600).toStdString();
    }
}

// The codec text may be a bare name or a whole stream line from ffmpeg, in either letter case.
// Part of a word must not match: EAC3 contains AC3, which VOB copies, and is still refused. An
// empty text or a container without a row copies nothing.
TEST(StreamCopyTable, CodecsMeetByTheirWholeToken)
{
    struct Case {
        const char *container;
        bool video;
        const char *codecText;
        bool copies;
    };
    const Case cases[] = {
        {"MP4", true, "H264 (HIGH)", true},
        {"mp4", true, "Stream #0:0(und): Video: h264 (High) (avc1 / 0x31637661), yuv420p", true},
        {"MP4", true, "MSMPEG4V3", false},
        {"AVI", true, "MSMPEG4V3", true},
        {"MKV", true, "MPEG4", true},
        {"VOB", false, "EAC3", false},
        {"VOB", false, "AC3", true},
        {"MP4", false, "AAC_LATM", false},
        {"MP4", false, "Stream #0:1(eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo", true},
        {"WEBM", false, "Stream #0:1: Audio: vorbis, 48000 Hz, stereo, fltp", true},
        {"WEBM", false, "OGG", false},
        {"WEBP", true, "VP9", false},
        {"WEBP", false, "OPUS", false},
        {"MPEG TS", false, "OPUS", true},
        {"MPEG PS", false, "OPUS", false},
        {"MPEG TS", false, "PCM_DVD", false},
        {"FLV", false, "ADPCM_SWF", true},
        {"MP4", true, "", false},
        {"Unknown", true, "H264", false},
    };
    for (const Case &c : cases) {
        // The first part is made a std::string because two C strings cannot be joined with a plus
        // sign.
        SCOPED_TRACE(std::string(c.container) + " " + c.codecText);
        const QString container = QString::fromUtf8(c.container);
        const QString text = QString::fromUtf8(c.codecText);
        EXPECT_EQ(c.video ? CanCopyVideo(container, text) : CanCopyAudio(container, text), c.copies);
    }
}

TEST(StreamCopyTable, EveryContainerPresetHasItsOwnPairAndAudioOnlyFlag)
{
    // Containers that can hold video. The audio-only ones are left out because the loop expects
    // their flag to be false.
    const char *containers[] = {"MP4", "MOV", "MKV", "AVI", "MPEG", "MPEG TS", "MPEG PS", "AVCHD", "VOB", "MXF",
                                "WEBM", "WEBP", "GXF", "FLV", "OGG", "3GP", "ASF", "RealMedia", "AVS"};
    for (const char *name : containers) {
        SCOPED_TRACE(name);
        const StreamCopyRow *row = StreamCopyRowFor(QString::fromUtf8(name));
        // Stops here when a name has no row, as the pointer is used directly below.
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->videoCodec.isEmpty());
        // Holds in both directions: a row that takes audio must name an audio codec, and a row
        // that takes none must leave it empty.
        EXPECT_EQ(row->audioCodec.isEmpty(), !row->takesAudio);
        EXPECT_FALSE(row->audioOnly);
        // No codec is called NOTHING, so neither stream can be copied and the proposal has to be
        // the row's own pair.
        const PassThruProposal proposal = ProposePassThru(QString::fromUtf8(name), "NOTHING", "NOTHING");
        EXPECT_EQ(proposal.videoCodec, row->videoCodec);
        EXPECT_EQ(proposal.audioCodec, row->audioCodec);
    }
    // "MPEG TS" is its own row, not the MPEG row's.
    EXPECT_EQ(ProposePassThru("MPEG TS", "", "").audioCodec, "AAC");
    // The two audio codecs differ, so a look-up that stopped at the word MPEG would give one of
    // them the wrong answer.
    EXPECT_EQ(ProposePassThru("MPEG", "", "").audioCodec, "MP3");
    // The look-up ignores letter case, and this row stands for the audio-only kind that the loop
    // leaves out.
    EXPECT_TRUE(StreamCopyRowFor("wav")->audioOnly);
}

// The same subtitle can meet all three answers: subrip is copied into MKV, converted to mov_text
// for MP4 and refused by VOB. The returned codec is what follows -c:s on the command line, so it
// is "copy" for a copy, an encoder name for a conversion and empty for a refusal.
TEST(StreamCopyTable, SubtitleStreamsAreCopiedConvertedOrRefused)
{
    struct Case {
        const char *container;
        const char *line;
        SubtitleFit fit;
        const char *codec;
    };
    const Case cases[] = {
        {"MP4", "Stream #0:3(eng): Subtitle: subrip", SubtitleFit::Convert, "mov_text"},
        {"MOV", "Stream #0:3(eng): Subtitle: ass", SubtitleFit::Convert, "mov_text"},
        {"MP4", "Stream #0:3(eng): Subtitle: mov_text (tx3g / 0x67337874)", SubtitleFit::Copy, "copy"},
        {"MKV", "Stream #0:3(eng): Subtitle: subrip", SubtitleFit::Copy, "copy"},
        {"MKV", "Stream #0:3: Subtitle: mov_text", SubtitleFit::Convert, "srt"},
        {"WEBM", "Stream #0:3: Subtitle: subrip", SubtitleFit::Convert, "webvtt"},
        {"WEBM", "Stream #0:3: Subtitle: webvtt", SubtitleFit::Copy, "copy"},
        {"MP4", "Stream #0:3: Subtitle: hdmv_pgs_subtitle", SubtitleFit::Refuse, ""},
        {"VOB", "Stream #0:3: Subtitle: subrip", SubtitleFit::Refuse, ""},
        {"VOB", "Stream #0:3: Subtitle: dvd_subtitle", SubtitleFit::Copy, "copy"},
        {"AVI", "Stream #0:3: Subtitle: subrip", SubtitleFit::Refuse, ""},
        {"MP4", "None", SubtitleFit::Refuse, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.line);
        // Declared anew for each case, so a name from the case before cannot stand in for a
        // missing one.
        QString codec;
        EXPECT_EQ(FitSubtitle(QString::fromUtf8(c.container), QString::fromUtf8(c.line), &codec), c.fit);
        EXPECT_EQ(codec, QString::fromUtf8(c.codec));
    }
}

TEST_F(StreamCopyRuns, TextSubtitlesGoIntoTheContainersThatTakeThem)
{
    // A generated subtitle file, muxed into each container as the table says.
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString srt = QDir(folder).filePath("clip.srt");
    QFile file(srt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The one cue ends at 0.9 seconds, inside the one-second picture made below.
    file.write("1\n00:00:00,000 --> 00:00:00,900\nHello\n\n");
    // Closing writes out what is still buffered; ffmpeg opens the file by its path next.
    file.close();
    const QString source = QDir(folder).filePath("with subtitle.mkv");
    // The picture is the first input and the subtitle the second, so the subtitle becomes stream
    // 0:1, as the line given to FitSubtitle says. Matroska is used because it stores subrip as it
    // is.
    ASSERT_EQ(ShellRunner::Run(MediaFixtures::ffmpeg(),
                               {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                "testsrc2=size=320x240:rate=25:duration=1", "-i", srt, "-c:v", "libx264", "-c:s",
                                "srt", "-y", source},
                               60000)
                  .exitCode,
              0);
    const char *containers[] = {"MP4", "MOV", "MKV", "WEBM", "VOB", "AVI"};
    for (const char *name : containers) {
        SCOPED_TRACE(name);
        QString codec;
        const SubtitleFit fit = FitSubtitle(name, "Stream #0:1(eng): Subtitle: subrip", &codec);
        const OutputForm form = OutputForms().value(name);
        const QString out = QDir(folder).filePath(QStringLiteral("out_%1.%2").arg(name, form.extension));
        // A refusal comes with no codec, so the plain copy is tried to see that the container
        // really turns the stream down. Mapping 0:s leaves the video out, so a video codec the
        // container cannot hold does not affect the result.
        QStringList args{"-nostdin", "-hide_banner", "-i", source, "-map", "0:s", "-c:s",
                         fit == SubtitleFit::Refuse ? QStringLiteral("copy") : codec};
        args << form.format << QStringList{"-y", out};
        const ShellResult result = ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000);
        // A refused stream may fail to mux, or be written as something ffprobe no longer calls
        // subrip. A converted or copied one has to end with exit code 0.
        if (fit == SubtitleFit::Refuse)
            EXPECT_TRUE(result.exitCode != 0
                        || MediaFixtures::ProbeValue(MediaFixtures::instance().probe(out), "subtitle", "codec_name")
                               != QLatin1String("subrip"))
                << "the container took the stream";
        else
            EXPECT_EQ(result.exitCode, 0) << result.output.right(600).toStdString();
    }
}

} // namespace
