// One input-numbering plan: the numbers that the stream selection gives the
// external audio, the external subtitle and the chapter file are the inputs
// at which those files really stand in the line, and the output that the
// real ffmpeg writes from the line carries each stream from its own file.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "probe/ChapterMetadataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The two tests below follow one path. They fill an item, pass a single AssemblyContext through
// the builders, and join source, ExtraInputArgs, maps and codec texts into a line that the real
// ffmpeg then runs. The maps are built before the extra inputs are added, so they foretell numbers
// that the later calls must fulfil. That makes the order of the calls part of what is tested.
class InputNumbering : public ArgumentsTest
{
};

// The inputs of a split line, in order.
QStringList Inputs(const QStringList &args)
{
    // ffmpeg numbers its inputs from 0 in the order of the -i options, so the index in this list
    // is the number that a -map argument uses.
    QStringList inputs;
    // The bound stops one short of the end because the value is read at i + 1. A trailing -i
    // without a value is left out.
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("-i"))
            inputs << args[i + 1];
    return inputs;
}

// Creates the parent folder first, so a path in a folder that does not exist yet works too. A
// failed open and a short write both give false, and an old file at the path is emptied.
bool WriteText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

} // namespace

TEST_F(InputNumbering, MapsPointAtTheInputsTheBuildersAdd)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &fixtures = MediaFixtures::instance();
    const QString source = fixtures.mp4();
    ASSERT_FALSE(source.isEmpty()) << fixtures.lastError().toStdString();
    const QString folder = fixtures.newOutputFolder();

    // An external audio file that differs from the source's audio.
    const QString extraAudio = folder + QStringLiteral("/extra voice.wav");
    // 22050 Hz mono is the mark of this file. The source's audio is described below as 48000 Hz
    // stereo, so the probe at the end can tell which file an output stream came from.
    ASSERT_TRUE(fixtures.runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=880:sample_rate=22050", "-t",
                                    "1", "-ac", "1", "-c:a", "pcm_s16le", extraAudio}))
        << fixtures.lastError().toStdString();
    // The quotes in the name have to survive QuotePath and come back unchanged from
    // SplitCommandLine, or the comparison of the inputs fails.
    const QString subtitles = folder + QStringLiteral("/subs \"one\".srt");
    ASSERT_TRUE(WriteText(subtitles, "1\n00:00:00,000 --> 00:00:00,800\nHello\n\n"));

    batchObject &item = NewItem();
    item.sourcePath = source;
    item.EncodeContainer = QStringLiteral("MKV");
    item.EncodeFileExtension = QStringLiteral(".mkv");
    // The stream selection works from these description texts. The number after the colon is the
    // stream's number within its own file, here 0 for the video and 1 for the audio.
    item.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    item.AudioStreams = QStringLiteral("Stream #0:1[0x2](und): Audio: aac (LC), 48000 Hz, stereo");
    item.VideoResolution = QStringLiteral("320x240");
    item.VideoFPS = QStringLiteral("25 fps");
    item.PlayTime = QStringLiteral("00:00:02.00");
    AddVideo(item, QStringLiteral("PassThru"));
    AddAudio(item).codec = QStringLiteral("PassThru");
    AudioObject &external = AddAudio(item);
    external.codec = QStringLiteral("PassThru");
    external.ExternalFile = extraAudio;
    // The text says #0:0 because it describes the wav file on its own. In the joined line the same
    // stream has to become 1:0.
    external.ExternalaudioStreams =
        QStringLiteral("Stream #0:0: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 22050 Hz, mono");
    SubtitleObject &subtitle = AddSubtitle(item, QStringLiteral("Soft"));
    subtitle.SoftUseExternalFile = true;
    subtitle.ExternalSoftSubtitleFile = subtitles;
    AddChapters(item).ChaptersCreateChapterMarkers = true;
    const QString chapterFile = ChapterMetadataFilePath(item);
    // The chapter input is a file that ffmpeg opens, so it must exist before the run. With a time
    // base of 1/1000 the two chapters cover 0 to 0.5 s and 0.5 to 1 s, which fits the one second
    // of output.
    ASSERT_TRUE(WriteText(chapterFile, ";FFMETADATA1\n"
                                       "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=First\n"
                                       "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Second\n"));

    // The groups in the assembler's order. The audio arguments add the
    // external audio input; the soft-subtitle input follows it as the
    // subtitle arguments add it; then the chapter input.
    AssemblyContext ctx;
    AtRow(ctx, Row());
    const QString video = BuildVideoCodecArguments(ctx);
    const QString maps = BuildStreamMapArguments(ctx);
    const QString audio = BuildAudioCodecArguments(ctx);
    // This test adds the subtitle input by hand and gives the codec as -c:s srt, so the subtitle
    // builder has no part in it. The place matters: between the audio input and the chapter input
    // the file becomes number 2.
    ctx.ExtraInputArgs += QStringLiteral(" -i ") + QuotePath(subtitles);
    ctx.ExtraInputArgs += BuildChapterArguments(ctx);
    const QString line = QStringLiteral(" -i ") + QuotePath(source) + ctx.ExtraInputArgs + maps + video
                         + audio + QStringLiteral(" -c:s srt");
    SCOPED_TRACE(line.toStdString());
    // The source is input 0, the wav file 1, the subtitle file 2 and the chapter file 3. The first
    // two maps take video and audio from the source, the next two take stream 0 of each external
    // file.
    EXPECT_EQ(maps, " -map 0:0 -map 0:1 -map 1:0 -map 2:0 -map_chapters 3");

    // Every map names the input that holds what it selects.
    const QStringList args = SplitCommandLine(line);
    const QStringList inputs = Inputs(args);
    // Compares names as well as order, so an input added twice or in another place fails here
    // before ffmpeg is run.
    ASSERT_EQ(inputs, QStringList({source, extraAudio, subtitles, chapterFile}));
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("-map")) {
            // The part before the colon is the input number: "2:0" gives 2, which is below the 4
            // inputs of this line.
            EXPECT_LT(args[i + 1].section(u':', 0, 0).toInt(), inputs.size()) << args[i + 1].toStdString();
        } else if (args[i] == QLatin1String("-map_chapters")) {
            // value() returns an empty string for a number out of range, so a wrong number shows
            // up as a failed comparison and does not stop the test program.
            EXPECT_EQ(inputs.value(args[i + 1].toInt()), chapterFile);
        }
    }

    // And the real output carries each stream from its own file.
    const QString out = folder + QStringLiteral("/numbered.mkv");
    const FFmpegRun run = RunFFmpegLine({}, line, {"-t", "1", out});
    ASSERT_TRUE(run.clean()) << run.output.toStdString();
    const QString probe = fixtures.probe(out);
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("video"), QStringLiteral("codec_name")), "h264");
    // The last argument picks the stream among those of its kind: 0 is the first audio stream,
    // taken from the source, and 1 the second, taken from the wav file.
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("audio"), QStringLiteral("sample_rate"), 0), "48000");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("audio"), QStringLiteral("sample_rate"), 1), "22050");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("audio"), QStringLiteral("channels"), 1), "1");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("subtitle"), QStringLiteral("codec_name")), "subrip");
    EXPECT_TRUE(probe.contains(QStringLiteral("TAG:title=First")));
    EXPECT_TRUE(probe.contains(QStringLiteral("TAG:title=Second")));
    // Exactly two chapters means that the file's chapters arrived once and that no others were
    // added to them.
    EXPECT_EQ(probe.count(QStringLiteral("[CHAPTER]")), 2);
}

// Subtitles from files and from the source, with a record between them that
// has no file: the subtitle builder's inputs and stream arguments agree with
// the stream selection's numbers, and the output carries every stream.
TEST_F(InputNumbering, SubtitleFilesAndSourceStreamsKeepTheirNumbers)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &fixtures = MediaFixtures::instance();
    const QString source = fixtures.mkv();
    ASSERT_FALSE(source.isEmpty()) << fixtures.lastError().toStdString();
    const QString folder = fixtures.newOutputFolder();
    const QString extraAudio = folder + QStringLiteral("/voice.wav");
    ASSERT_TRUE(fixtures.runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=880:sample_rate=22050", "-t", "1", "-ac",
                                    "1", extraAudio}));
    // The comma, apostrophe, blank and brackets in these names must pass through quoting and
    // splitting without change.
    const QString first = folder + QStringLiteral("/first, it's.srt");
    const QString second = folder + QStringLiteral("/second [b].srt");
    ASSERT_TRUE(WriteText(first, "1\n00:00:00,000 --> 00:00:00,800\nOne\n\n"));
    ASSERT_TRUE(WriteText(second, "1\n00:00:00,000 --> 00:00:00,800\nTwo\n\n"));

    batchObject &item = NewItem();
    item.sourcePath = source;
    item.EncodeContainer = QStringLiteral("MKV");
    item.VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    // The source's subtitle is stream 3, which differs from its place among the subtitle records,
    // so a mix-up of the two numbers shows in the maps.
    item.SubtitlesStreams = QStringLiteral("Stream #0:3(eng): Subtitle: subrip\r\n");
    AddVideo(item, QStringLiteral("PassThru"));
    // The only audio record uses an external file. No audio of the source is mapped, and the wav
    // file still becomes input 1.
    AudioObject &external = AddAudio(item);
    external.codec = QStringLiteral("PassThru");
    external.ExternalFile = extraAudio;
    external.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 22050 Hz, mono");
    const auto soft = [&](const QString &file) -> SubtitleObject & {
        SubtitleObject &s = AddSubtitle(item, QStringLiteral("Soft"));
        s.SoftUseExternalFile = true;
        s.ExternalSoftSubtitleFile = file;
        return s;
    };
    soft(first).StreamLangauge = QStringLiteral("English [eng]");
    soft(QString()); // no file: no input, no number
    // This record names no external file, so it adds no input and its map points back into input
    // 0.
    SubtitleObject &fromSource = AddSubtitle(item, QStringLiteral("Soft"));
    fromSource.StreamCopy = 1;
    fromSource.StreamName = QStringLiteral("From the source");
    soft(second).StreamLangauge = QStringLiteral("German [ger]");
    AddChapters(item).ChaptersCreateChapterMarkers = true;
    const QString chapterFile = ChapterMetadataFilePath(item);
    ASSERT_TRUE(WriteText(chapterFile, ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=A\n"));

    AssemblyContext ctx;
    AtRow(ctx, Row());
    const QString video = BuildVideoCodecArguments(ctx);
    const QString maps = BuildStreamMapArguments(ctx);
    const QString audio = BuildAudioCodecArguments(ctx);
    // Here the builder itself adds the subtitle files to ExtraInputArgs. It has to run after the
    // audio builder and before the chapters are appended, or the files would stand at other
    // numbers than the maps say.
    const QString subtitles = BuildSubtitleArguments(ctx);
    ctx.ExtraInputArgs += BuildChapterArguments(ctx);
    const QString line = QStringLiteral(" -i ") + QuotePath(source) + ctx.ExtraInputArgs + maps + video + audio
                         + subtitles;
    SCOPED_TRACE(line.toStdString());
    // The inputs are source 0, wav 1, first 2, second 3 and chapters 4. The source's own subtitle,
    // 0:3, stands between the two files because the maps follow the order of the records.
    EXPECT_EQ(maps, " -map 0:0 -map 1:0 -map 2:0 -map 0:3 -map 3:0 -map_chapters 4");
    // Subtitle streams of the output are counted from 0: the first file is 0, the source's stream
    // 1, the second file 2. If the record without a file were counted, German would land on 3.
    EXPECT_TRUE(subtitles.contains(QStringLiteral(" -metadata:s:s:2 language=ger")));
    EXPECT_EQ(Inputs(SplitCommandLine(line)), QStringList({source, extraAudio, first, second, chapterFile}));

    const QString out = folder + QStringLiteral("/numbered subs.mkv");
    const FFmpegRun run = RunFFmpegLine({}, line, {"-t", "1", out});
    ASSERT_TRUE(run.clean()) << run.output.toStdString();
    const QString probe = fixtures.probe(out);
    // Three different marks, two languages and one title, show that each subtitle kept its own
    // tags as well as its place.
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("subtitle"), QStringLiteral("TAG:language"), 0), "eng");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("subtitle"), QStringLiteral("TAG:title"), 1), "From the source");
    EXPECT_EQ(ProbeStreamValue(probe, QStringLiteral("subtitle"), QStringLiteral("TAG:language"), 2), "ger");
}
