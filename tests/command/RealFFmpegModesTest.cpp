// Every job mode assembled by the real builders for generated clips and run
// by the real ffmpeg, the way the worker runs a stored line: split into
// arguments, never through a shell.
#include "AssemblyTestSupport.h"

#include "command/AssemblyContext.h"
#include "command/BuildFFmpegCommandLine.h"
#include "command/DashCommandLines.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "command/MultiPassCommandLines.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetFile.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// The value of key in the first [STREAM] of the kind in ffprobe's text, or
// of the format section for kind "format".
QString ProbeValue(const QString &probe, const QString &kind, const QString &key)
{
    const QStringList lines = probe.split(u'\n');
    bool inSection = false;
    bool sectionMatches = false;
    QString value;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line == "[STREAM]" || line == "[FORMAT]") {
            inSection = true;
            sectionMatches = kind == "format" && line == "[FORMAT]";
            value.clear();
            continue;
        }
        if (line == "[/STREAM]" || line == "[/FORMAT]") {
            if (sectionMatches && !value.isEmpty())
                return value;
            inSection = false;
            continue;
        }
        if (!inSection)
            continue;
        if (line == "codec_type=" + kind)
            sectionMatches = true;
        if (line.startsWith(key + '='))
            value = line.mid(key.size() + 1);
    }
    return QString();
}

class RealFFmpegModesTest : public AssemblyTest
{
protected:
    void SetUp() override
    {
        AssemblyTest::SetUp();
        AssemblyBuilders() = RealAssemblyBuilders();
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }

    // An item set up as the import and a preset would: H.264 video and AAC
    // audio in MP4, taking the source's first streams.
    std::shared_ptr<batchObject> RealItem(const QString &source, const QString &container = QStringLiteral("MP4"),
                                          const QString &extension = QStringLiteral(".mp4"))
    {
        auto item = AddTestItem(source, MediaFixtures::instance().newOutputFolder(), extension);
        item->EncodeContainer = container;
        item->VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
        item->AudioStreams = QStringLiteral("Stream #0:1[0x2](und): Audio: aac (LC), 48000 Hz, stereo, fltp, 96 kb/s");
        item->VideoFPS = QStringLiteral("25");
        item->AudioCodec = QStringLiteral("aac");
        item->PlayTime = QStringLiteral("0:00:02.00");
        item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
        item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
        item->EncodeAudioStreamsObjects[0]->bitrate = QStringLiteral("128");
        item->EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("48000");
        return item;
    }

    // Runs a stored line; checks a clean run.
    static ShellResult Run(const QString &line)
    {
        return ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + line,
                                           120000);
    }
    static void ExpectClean(const ShellResult &result, const QString &line)
    {
        EXPECT_TRUE(result.started) << result.errorText.toStdString();
        EXPECT_EQ(result.exitCode, 0) << S(line) << "\n" << S(result.output);
        EXPECT_FALSE(result.output.contains("Unrecognized option")) << S(result.output);
        EXPECT_FALSE(result.output.contains("Error setting option")) << S(result.output);
    }
    static QString Probe(const QString &file) { return MediaFixtures::instance().probe(file); }
};

} // namespace

TEST_F(RealFFmpegModesTest, ConversionRunsAndKeepsBothStreams)
{
    QV_REQUIRE_FFMPEG();
    auto item = RealItem(MediaFixtures::instance().mp4());
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);
    const QString probe = Probe(item->outputFile);
    EXPECT_EQ(S(ProbeValue(probe, "video", "codec_name")), "h264") << S(line);
    EXPECT_EQ(S(ProbeValue(probe, "audio", "codec_name")), "aac");
}

// The OGG built-in presets name the output format once, whatever streams
// the item carries, and their lines run.
TEST_F(RealFFmpegModesTest, TheOggPresetsNameTheirFormatOnce)
{
    QV_REQUIRE_FFMPEG();
    for (const char *preset : {"OGG Container [.ogg]", "OGG [.ogg]"}) {
        SCOPED_TRACE(preset);
        ResetBatchGlobals();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        auto item = RealItem(MediaFixtures::instance().mp4());
        CurrentBatchIndex = 0;
        ASSERT_TRUE(LoadPreset(QLatin1String(preset), 1));
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        const QString line = item->encode_FFmpegCommandLine;
        EXPECT_EQ(line.count(QStringLiteral(" -f ogg")), 1) << S(line);
        ExpectClean(Run(line), line);
    }
}

TEST_F(RealFFmpegModesTest, MultiPassConversionsRunAndCleanTheirLogs)
{
    QV_REQUIRE_FFMPEG();
    for (const int passes : {1, 2}) {
        SCOPED_TRACE(passes + 1);
        ResetBatchGlobals();
        auto item = RealItem(MediaFixtures::instance().mp4());
        item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = passes;
        item->EncodeVideoStreamsObjects[0]->videomode = 3;
        item->EncodeVideoStreamsObjects[0]->bitrateManual = "300";
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        QStringList lines{item->encode_FFmpegCommandLinePass1};
        if (passes == 2)
            lines << item->encode_FFmpegCommandLinePass3;
        lines << item->encode_FFmpegCommandLine;
        for (const QString &line : lines)
            ExpectClean(Run(line), line);
        EXPECT_FALSE(PassLogFiles(item->outputFile).isEmpty());
        EXPECT_EQ(S(ProbeValue(Probe(item->outputFile), "video", "codec_name")), "h264");
        EXPECT_EQ(S(ProbeValue(Probe(item->outputFile), "audio", "codec_name")), "aac");
        RemovePassLogFiles(item->outputFile);
        EXPECT_TRUE(PassLogFiles(item->outputFile).isEmpty());
    }
}

TEST_F(RealFFmpegModesTest, DashRunWritesEveryRepresentationAndTheManifest)
{
    QV_REQUIRE_FFMPEG();
    auto item = RealItem(MediaFixtures::instance().mp4(), "WEBM", ".webm");
    item->EncodeVideoStreamsObjects[0]->codec = "VP8";
    // The manifest muxer of ffmpeg 5.1 takes Vorbis audio (not Opus).
    item->EncodeAudioStreamsObjects[0]->codec = "Vorbis";
    FFmpegHasVorbis = true;
    item->EncodeAdvancedObject[0]->EncodeOption_CreateDash = true;
    // The manifest needs cue points in clips this short: a key frame every
    // second and short clusters (user options reach every output).
    item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = "-g 25 -cluster_time_limit 500";
    item->EncodeAdvancedObject[0]->EncodeOption_DashRenditions = "320x180 200k;160x90 100k";
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "DASH"));
    const QString line = item->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);
    const QStringList outputs = item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.split("***");
    ASSERT_EQ(outputs.size(), 3);
    EXPECT_EQ(S(ProbeValue(Probe(outputs[0]), "video", "width")), "320");
    EXPECT_EQ(S(ProbeValue(Probe(outputs[1]), "video", "width")), "160");
    EXPECT_FALSE(ProbeValue(Probe(outputs[2]), "audio", "codec_name").isEmpty());
    EXPECT_TRUE(ProbeValue(Probe(outputs[2]), "video", "codec_name").isEmpty());

    const ShellResult manifest = ShellRunner::Run(MediaFixtures::ffmpeg(), DashManifestArguments(*item), 60000);
    EXPECT_EQ(manifest.exitCode, 0) << S(DashManifestArguments(*item).join(' ')) << S(manifest.output);
    EXPECT_TRUE(QFileInfo(DashManifestFile(*item)).size() > 0);
}

TEST_F(RealFFmpegModesTest, FilePreviewWritesItsWorkFile)
{
    QV_REQUIRE_FFMPEG();
    auto item = RealItem(MediaFixtures::instance().mp4());
    Prefs().PrefPreviewPlayer = kFilePreviewRow;
    AssemblyRequest request = JobRequest();
    request.preview.startSeconds = 1;
    request.preview.lengthText = "01";
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "Preview", request));
    const QString line = item->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);
    const QString probe = Probe(item->outputPreviewFile);
    EXPECT_NEAR(ProbeValue(probe, "format", "duration").toDouble(), 1.0, 0.2) << S(probe);
    QFile::remove(item->outputPreviewFile);
}

TEST_F(RealFFmpegModesTest, PipePreviewFeedsThePlayer)
{
    QV_REQUIRE_FFMPEG();
    const QString player = FindPreviewPlayer();
    if (player.isEmpty())
        GTEST_SKIP() << "ffplay is not installed on this machine";
    auto item = RealItem(MediaFixtures::instance().mp4());
    PreviewPlayerExecutable = player;
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "Preview", JobRequest()));
    const QString line = item->encode_FFmpegCommandLine;
    const PipedCommand command = SplitPipedCommandLine(line, player);
    ASSERT_TRUE(command.piped);
    EXPECT_EQ(S(command.second.value(0)), S(player));
    EXPECT_EQ(S(command.second.constLast()), "Preview");

    // The player gets no window here: SDL's dummy drivers, and it ends at
    // the end of the stream.
    qputenv("SDL_VIDEODRIVER", "dummy");
    qputenv("SDL_AUDIODRIVER", "dummy");
    ShellRunner runner;
    ASSERT_TRUE(runner.StartPipedCommandLine(MediaFixtures::ffmpeg(), "-nostdin" + line, player)) << S(runner.ErrorText());
    const bool finished = runner.WaitForFinished(60000);
    if (!finished)
        runner.Kill();
    qunsetenv("SDL_VIDEODRIVER");
    qunsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(finished);
    const QString console = runner.ReadAll();
    EXPECT_EQ(runner.ExitCode(), 0) << S(console) << S(runner.ReadAllSecond());
    EXPECT_FALSE(console.contains("Unrecognized option"));
}

TEST_F(RealFFmpegModesTest, ComplexFilterMergeJoinsTheClips)
{
    QV_REQUIRE_FFMPEG();
    const QStringList copies = MediaFixtures::instance().hostileCopies();
    ASSERT_GE(copies.size(), 2);
    auto first = RealItem(copies[0]);
    RealItem(copies[1]);
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "ComplexFilterMerge"));
    const QString line = first->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);
    const QString probe = Probe(first->outputFile);
    EXPECT_NEAR(ProbeValue(probe, "format", "duration").toDouble(), 4.0, 0.3) << S(line);
    EXPECT_FALSE(ProbeValue(probe, "audio", "codec_name").isEmpty());
}

// Clips of different sizes and rates re-encoded into one: every picture is
// made to the first clip's size and rate, and the whole of each is there.
TEST_F(RealFFmpegModesTest, ComplexFilterMergeFitsADifferentClipToTheFirst)
{
    QV_REQUIRE_FFMPEG();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString small = folder + QStringLiteral("/small clip.mp4");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=30:duration=3", "-f", "lavfi", "-i",
         "sine=frequency=300:sample_rate=44100:duration=3", "-c:v", "libx264", "-c:a", "aac", "-shortest", small}));
    auto first = RealItem(MediaFixtures::instance().mp4());
    first->VideoResolution = QStringLiteral("320X240"); // as the import stores the probe's size
    auto second = RealItem(small);
    second->VideoResolution = QStringLiteral("160X90");
    second->VideoFPS = QStringLiteral("30");
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "ComplexFilterMerge"));
    const QString line = first->encode_FFmpegCommandLine;
    EXPECT_FALSE(line.contains("unsafe=1")) << S(line);
    ExpectClean(Run(line), line);
    const QString probe = Probe(first->outputFile);
    EXPECT_EQ(ProbeValue(probe, "video", "width"), QStringLiteral("320")) << S(line);
    EXPECT_EQ(ProbeValue(probe, "video", "height"), QStringLiteral("240"));
    EXPECT_EQ(ProbeValue(probe, "video", "r_frame_rate"), QStringLiteral("25/1"));
    EXPECT_NEAR(ProbeValue(probe, "format", "duration").toDouble(), 5.0, 0.3);
}

TEST_F(RealFFmpegModesTest, ConcatMergeOfHostileNamesCopiesEveryClip)
{
    QV_REQUIRE_FFMPEG();
    const QStringList copies = MediaFixtures::instance().hostileCopies();
    ASSERT_FALSE(copies.isEmpty());
    for (const QString &copy : copies)
        RealItem(copy);
    ASSERT_TRUE(StartConcatMerge(0, MergeRequest()));
    // The starter started the merge's controller, which runs the line to its
    // end and removes its list.
    const std::shared_ptr<MainEngine> engine = BatchItems[0]->Engine;
    ASSERT_TRUE(engine);
    const QStringList workFiles = engine->Job().WorkFiles;
    const QString line = BatchItems[0]->encode_FFmpegCommandLine;
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->End() != MainEngine::EndKind::None; }, 120000));
    EXPECT_EQ(engine->End(), MainEngine::EndKind::Succeeded)
        << S(line) << "\n" << S(BatchItems[0]->EncodeTerminalOutput.get().right(600));
    const QString probe = Probe(BatchItems[0]->outputFile);
    EXPECT_NEAR(ProbeValue(probe, "format", "duration").toDouble(), 2.0 * copies.size(), 0.5);
    for (const QString &file : workFiles)
        EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(RealFFmpegModesTest, ConcatProtocolJoinsTransportStreams)
{
    QV_REQUIRE_FFMPEG();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    QStringList parts;
    for (const QString name : {"part one.ts", "part two.ts"}) {
        const QString path = folder + u'/' + name;
        ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
            {"-y", "-i", MediaFixtures::instance().mp4(), "-c", "copy", "-bsf:v", "h264_mp4toannexb", path}));
        parts << path;
    }
    auto first = RealItem(parts[0], "MKV", ".mkv");
    RealItem(parts[1], "MKV", ".mkv");
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "ConcatMerge"));
    const QString line = first->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);
    EXPECT_NEAR(ProbeValue(Probe(first->outputFile), "format", "duration").toDouble(), 4.0, 0.5) << S(line);
}

TEST_F(RealFFmpegModesTest, ImagesToMovieMakesAMovieOfTheSequence)
{
    QV_REQUIRE_FFMPEG();
    const QString folder = MediaFixtures::instance().pngSequenceFolder();
    ASSERT_FALSE(folder.isEmpty());
    auto item = RealItem(folder + "/img_001.png");
    item->EncodeAudioStreamsObjects.clear();
    item->AudioStreams.clear();
    item->ITMInputFileForITM = QuotePath(folder + "/img_%03d.png");
    item->ITMImageSourceFrameDuration = "Default";
    item->ITMImageSourceStart = "001";
    item->ITMImageSourceEnd = "010";
    item->ITM = true;
    item->VideoFPS = "10";
    item->EncodeVideoStreamsObjects[0]->fps = "10";
    ImagesToMovieRequest itm;
    itm.framesPerSecond = "10";
    AssemblyRequest request;
    request.imagesToMovie = itm;
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "ITM", request));
    const QString line = item->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);
    const QString probe = Probe(item->outputFile);
    EXPECT_EQ(S(ProbeValue(probe, "video", "nb_frames")), "10") << S(line);
}

TEST_F(RealFFmpegModesTest, DvdTemplateEncodesEverySource)
{
    QV_REQUIRE_FFMPEG();
    const QStringList copies = MediaFixtures::instance().hostileCopies();
    ASSERT_GE(copies.size(), 2);
    auto first = RealItem(copies[0], "VOB", ".vob");
    first->EncodeVideoStreamsObjects[0]->codec = "MPEG2VIDEO";
    first->EncodeAudioStreamsObjects[0]->codec = "AC3";
    RealItem(copies[1], "VOB", ".vob");
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "MakeISO"));
    const QString line = first->encode_FFmpegCommandLine;
    ASSERT_TRUE(line.contains("***inputfileString***"));
    const QString folder = MediaFixtures::instance().newOutputFolder();
    for (int i = 0; i < 2; ++i) {
        const QString vob = folder + QStringLiteral("/makeisotemp%1.vob").arg(i);
        QString run = line;
        run.replace("***inputfileString***", " -i " + QuotePath(BatchItems[i]->sourcePath));
        run += QuotePath(vob);
        ExpectClean(Run(run), run);
        EXPECT_EQ(S(ProbeValue(Probe(vob), "video", "codec_name")), "mpeg2video") << S(run);
    }
}

TEST_F(RealFFmpegModesTest, HostileNamesSurviveEveryFileMode)
{
    QV_REQUIRE_FFMPEG();
    for (const QString &copy : MediaFixtures::instance().hostileCopies()) {
        SCOPED_TRACE(S(copy));
        ResetBatchGlobals();
        auto item = RealItem(copy, "MKV", ".mkv");
        QDir().mkpath(item->destinationPath);
        item->destinationPath += "/" + QFileInfo(copy).completeBaseName();
        ASSERT_TRUE(QDir().mkpath(item->destinationPath));
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        QString line = item->encode_FFmpegCommandLine;
        ExpectClean(Run(line), line);
        EXPECT_FALSE(ProbeValue(Probe(item->outputFile), "video", "codec_name").isEmpty()) << S(line);
        EXPECT_EQ(S(QFileInfo(item->outputFile).completeBaseName()), S(QFileInfo(copy).completeBaseName()));

        item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 1;
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        line = item->encode_FFmpegCommandLinePass1;
        ExpectClean(Run(line), line);
        RemovePassLogFiles(item->outputFile);
        item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 0;

        Prefs().PrefPreviewPlayer = kFilePreviewRow;
        ASSERT_TRUE(BuildFFmpegCommandLine(0, "Preview", JobRequest()));
        line = item->encode_FFmpegCommandLine;
        ExpectClean(Run(line), line);
        QFile::remove(item->outputPreviewFile);
    }
}

// "Remove video rotation metadata" on a clip whose video carries a rotation
// of 90 degrees: the copied stream loses its rotation, the encoded one is
// turned upright; both lines run with the real ffmpeg.
TEST_F(RealFFmpegModesTest, RotationMetadataIsRemovedWhetherCopiedOrEncoded)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &media = MediaFixtures::instance();
    const QString rotated = QDir(media.newOutputFolder()).filePath("rotated.mp4");
    QString output;
    ASSERT_TRUE(media.runFFmpeg({"-i", media.mp4(), "-c", "copy", "-metadata:s:v:0", "rotate=90", rotated},
                                &output))
        << S(output);
    ASSERT_EQ(ProbeValue(Probe(rotated), "video", "rotation"), "90");

    for (const char *codec : {"Passthru", "H264"}) {
        SCOPED_TRACE(codec);
        ResetBatchGlobals();
        auto item = RealItem(rotated);
        item->EncodeVideoStreamsObjects[0]->codec = QLatin1String(codec);
        item->EncodeGeneralObject[0]->EncodeOption_SetRotationMetadata = true;
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        const QString line = item->encode_FFmpegCommandLine;
        ExpectClean(Run(line), line);
        const QString probe = Probe(item->outputFile);
        EXPECT_EQ(ProbeValue(probe, "video", "rotation"), "") << S(line);
        // Copied: the stored picture as it was; encoded: turned upright.
        const bool copied = QLatin1String(codec) == QLatin1String("Passthru");
        EXPECT_EQ(ProbeValue(probe, "video", "width"), copied ? "320" : "240") << S(line);
    }
}

// A trimmed conversion with two audio streams saved to files of their own,
// one from the source and one from an external file: both files are cut like
// the main output, and neither stream stays in the main output.
TEST_F(RealFFmpegModesTest, SeparateAudioFilesAreTrimmedAndLeaveTheMainOutput)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &media = MediaFixtures::instance();
    auto item = RealItem(media.mp4());
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:00");
    item->EncodeTrimmingStop = QStringLiteral("00:00:01");

    auto fromSource = std::make_shared<AudioObject>(*item->EncodeAudioStreamsObjects[0]);
    fromSource->codec = QStringLiteral("MP3");
    fromSource->EncodeAudioSaveSeperate = true;
    auto fromFile = std::make_shared<AudioObject>(*item->EncodeAudioStreamsObjects[0]);
    fromFile->codec = QStringLiteral("FLAC");
    fromFile->ExternalFile = media.wav();
    fromFile->ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, stereo, s16, 1536 kb/s");
    fromFile->EncodeAudioSaveSeperate = true;
    item->EncodeAudioStreamsObjects << fromSource << fromFile;

    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    ExpectClean(Run(line), line);

    const QString mainProbe = Probe(item->outputFile);
    EXPECT_NEAR(ProbeValue(mainProbe, "format", "duration").toDouble(), 1.0, 0.15) << S(line);
    EXPECT_EQ(mainProbe.count("codec_type=audio"), 1) << S(line);

    const QFileInfo main(item->outputFile);
    const QDir folder = main.dir();
    const QStringList mp3 = folder.entryList({main.completeBaseName() + "1*.mp3"}, QDir::Files);
    const QStringList flac = folder.entryList({main.completeBaseName() + "2*.flac"}, QDir::Files);
    ASSERT_EQ(mp3.size(), 1) << S(line);
    ASSERT_EQ(flac.size(), 1) << S(line);
    for (const QString &name : {mp3.first(), flac.first()}) {
        const QString probe = Probe(folder.filePath(name));
        EXPECT_NEAR(ProbeValue(probe, "format", "duration").toDouble(), 1.0, 0.15) << S(name) << "\n" << S(line);
    }
}
