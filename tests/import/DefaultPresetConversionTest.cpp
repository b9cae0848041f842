// A file added with nothing chosen gets the built-in MOV preset, and the line
// assembled for it converts with the real ffmpeg into a MOV file with H.264
// video and AAC audio.
#include "ImportTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "model/AudioObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "platform/ShellRunner.h"
#include "settings_files/PresetFile.h"

#include <QFileInfo>

namespace {

// The text goes out as UTF-8, in the form the traces and failure messages of the tests can append.
std::string S(const QString &text)
{
    return text.toStdString();
}

// The value of key in the first [STREAM] of the kind in ffprobe's text, or
// in the [FORMAT] section for kind "format".
QString ProbeValue(const QString &probe, const QString &kind, const QString &key)
{
    // The section is judged only at its closing line, so the key may come before or after
    // codec_type. For codec_name=h264 followed by codec_type=video, the value is noted first, the
    // kind matches next, and [/STREAM] returns h264.
    bool matches = false;
    QString value;
    for (const QString &raw : probe.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line == QLatin1String("[STREAM]") || line == QLatin1String("[FORMAT]")) {
            // A format section has no codec_type line, so it matches as soon as it opens. A stream
            // can't match until its codec_type has been read.
            matches = kind == QLatin1String("format") && line == QLatin1String("[FORMAT]");
            // Without this, a stream that lacks the key would return the value of the stream
            // before it.
            value.clear();
        } else if (line == QLatin1String("[/STREAM]") || line == QLatin1String("[/FORMAT]")) {
            // A matching section without a value for the key is passed over, and the search goes
            // on to the next one of that kind.
            if (matches && !value.isEmpty())
                return value;
            matches = false;
        } else if (line == QStringLiteral("codec_type=") + kind) {
            // This branch comes before the one for keys, so asking for codec_type itself finds no
            // value in a stream of that kind.
            matches = true;
        } else if (line.startsWith(key + u'=')) {
            // Including the equals sign keeps a longer key with the same beginning from matching.
            // For codec_name, ten characters long, the text is taken from position 11. If a key is
            // repeated in a section, its last value counts.
            value = line.mid(key.size() + 1);
        }
    }
    return {};
}

} // namespace

// It adds nothing to ImportTest and only gives the tests below a suite name.
class DefaultPresetConversion : public ImportTest
{
};

// This needs no ffmpeg, so missing presets are noticed even on a machine where the conversions are
// skipped.
TEST_F(DefaultPresetConversion, BuiltInMovPresetLiesBesideTheProgram)
{
    EXPECT_FALSE(BuiltInPresetPath(kDefaultPreset).isEmpty()) << S(PresetsFolder());
}

TEST_F(DefaultPresetConversion, NewItemConvertsToMovWithH264AndAac)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    ASSERT_FALSE(BuiltInPresetPath(kDefaultPreset).isEmpty()) << "no built-in presets in " << S(PresetsFolder());
    const QString mp4 = MediaFixtures::instance().mp4();
    ASSERT_FALSE(mp4.isEmpty()) << S(MediaFixtures::instance().lastError());
    // A source whose name a command line finds hard, as well as a plain one.
    QStringList sources{mp4};
    const QStringList hostile = MediaFixtures::instance().hostileCopies();
    for (const QString &path : hostile)
        if (path.contains(u'"') || path.contains(u' '))
            sources << path;
    // The plain file alone isn't enough: at least one name with a quote or a space must have been
    // found, or the test would pass without trying a hard one.
    ASSERT_GE(sources.size(), 2);

    // At most three sources are converted, the plain one first, because each of them costs a full
    // run of ffmpeg.
    for (const QString &source : sources.mid(0, 3)) {
        SCOPED_TRACE(S(source));
        // Each source starts from fresh globals, so the list holds just this item as row 0 and no
        // earlier choice of preset remains. The output folder and the executable have to be set
        // after the reset.
        ResetBatchGlobals();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        FFmpegExecutable = MediaFixtures::ffmpeg();

        ImportFiles({source});
        ASSERT_EQ(BatchItems.size(), 1);
        batchObject &item = *BatchItems.first();
        EXPECT_EQ(item.EncodePresetName, kDefaultPreset);
        EXPECT_EQ(item.EncodeContainer, QStringLiteral("MOV"));
        EXPECT_EQ(item.EncodeFileExtension, QStringLiteral(".mov"));
        ASSERT_EQ(item.EncodeVideoStreamsObjects.size(), 1);
        EXPECT_EQ(item.EncodeVideoStreamsObjects.first()->codec, QStringLiteral("H264"));
        ASSERT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
        EXPECT_EQ(item.EncodeAudioStreamsObjects.first()->codec, QStringLiteral("AAC"));

        // This fills in the command line and the output path of the item, so both are read only
        // afterwards. On failure the last dialog's texts give the reason.
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString())) << S(dialogs->Last().texts.join(u'\n'));
        const QString line = item.encode_FFmpegCommandLine;
        EXPECT_TRUE(line.contains(QStringLiteral(" -c:v libx264"))) << S(line);
        EXPECT_TRUE(line.contains(QStringLiteral(" -crf 23"))) << S(line);
        EXPECT_TRUE(line.contains(QStringLiteral(" -c:a aac"))) << S(line);
        EXPECT_TRUE(item.outputFile.endsWith(QStringLiteral(".mov"))) << S(item.outputFile);

        // The option -nostdin keeps ffmpeg from waiting for input. No space is put between the two
        // parts, so the assembled line has to begin with one.
        const ShellResult run =
            ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
        ASSERT_TRUE(run.started) << S(run.errorText);
        EXPECT_EQ(run.exitCode, 0) << S(line) << "\n" << S(run.output);
        // The messages are searched as well as the exit code, so an option that ffmpeg complains
        // about is noticed even if the run ends with 0.
        EXPECT_FALSE(run.output.contains(QStringLiteral("Unrecognized option"))) << S(run.output);
        EXPECT_FALSE(run.output.contains(QStringLiteral("Error setting option"))) << S(run.output);
        ASSERT_TRUE(QFileInfo(item.outputFile).isFile()) << S(line);

        const QString probe = MediaFixtures::instance().probe(item.outputFile);
        EXPECT_EQ(ProbeValue(probe, QStringLiteral("video"), QStringLiteral("codec_name")), QStringLiteral("h264"));
        EXPECT_EQ(ProbeValue(probe, QStringLiteral("video"), QStringLiteral("pix_fmt")), QStringLiteral("yuv420p"));
        EXPECT_EQ(ProbeValue(probe, QStringLiteral("audio"), QStringLiteral("codec_name")), QStringLiteral("aac"));
        // ffprobe gives a comma-separated list of names for this family of formats, so the text is
        // searched for mov and not compared whole.
        EXPECT_TRUE(ProbeValue(probe, QStringLiteral("format"), QStringLiteral("format_name"))
                        .contains(QStringLiteral("mov")))
            << S(probe);
        EXPECT_TRUE(QFileInfo::exists(source)) << "the source stays";
    }
}

// An audio-only choice reaches a file with video in two ways: as the current
// preset, or through the settings of the row selected when the file is added
// (the import's template) while the current preset is a video one. Either
// way the new item gets no video stream, and the line made for it writes an
// audio file that ffmpeg accepts.
TEST_F(DefaultPresetConversion, AudioOnlyChoiceGivesAVideoFileAnAudioOutput)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString mp4 = MediaFixtures::instance().mp4();
    ASSERT_FALSE(mp4.isEmpty()) << S(MediaFixtures::instance().lastError());
    // The codec column holds the name ffprobe reports, which need not look like the preset's: the
    // OGG preset is expected to give vorbis. The container and the extension can differ too, as
    // AAC writes .m4a.
    const struct {
        const char *preset, *container, *extension, *codec;
        bool throughTemplate;
    } cases[] = {
        {"MP3 [.mp3]", "MP3", ".mp3", "mp3", false},
        {"FLAC [.flac]", "FLAC", ".flac", "flac", false},
        {"MP3 [.mp3]", "MP3", ".mp3", "mp3", true},
        {"AAC [.m4a]", "AAC", ".m4a", "aac", true},
        {"OGG [.ogg]", "OGG", ".ogg", "vorbis", true},
    };
    // These globals describe one choice and are set together, so that the container can't belong
    // to another preset than the name.
    auto setCurrentPreset = [](const QString &preset, const QString &container) {
        currentEncodeContainer = container;
        currentEncodepreset = currentEncodepresetName = preset;
        currentEncodeLoadMethode = PresetBuiltIn;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.preset) + (c.throughTemplate ? " (template)" : " (current preset)"));
        ResetBatchGlobals();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        setCurrentPreset(QString::fromLatin1(c.preset), QString::fromLatin1(c.container));
        if (c.throughTemplate) {
            // A row made audio-only is selected; the current preset is a video one again.
            ImportFiles({mp4});
            ASSERT_EQ(BatchItems.size(), 1);
            ASSERT_TRUE(BatchItems.first()->EncodeVideoStreamsObjects.isEmpty());
            // The row can be selected only once it exists. With the current preset back on MOV, an
            // audio-only result can come only from the template row.
            CurrentBatchIndex = 0;
            setCurrentPreset(kDefaultPreset, QStringLiteral("MOV"));
        }

        ImportFiles({mp4});
        ASSERT_FALSE(BatchItems.isEmpty());
        batchObject &item = *BatchItems.last();
        // The item under test is the last one: row 0 when it is alone, row 1 when the template's
        // row stands before it. The command line must be built for that row, not for the template.
        const int row = int(BatchItems.size()) - 1;
        EXPECT_EQ(item.EncodeFileExtension, QString::fromLatin1(c.extension));
        EXPECT_TRUE(item.EncodeVideoStreamsObjects.isEmpty());
        ASSERT_EQ(item.EncodeAudioStreamsObjects.size(), 1);

        ASSERT_TRUE(BuildFFmpegCommandLine(row, QString())) << S(dialogs->Last().texts.join(u'\n'));
        const QString line = item.encode_FFmpegCommandLine;
        const ShellResult run =
            ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
        ASSERT_TRUE(run.started) << S(run.errorText);
        EXPECT_EQ(run.exitCode, 0) << S(line) << "\n" << S(run.output);
        ASSERT_TRUE(QFileInfo(item.outputFile).isFile()) << S(line);
        const QString probe = MediaFixtures::instance().probe(item.outputFile);
        // The counts cover the whole probe text, so a second audio stream, or any video stream
        // carried along, fails the test.
        EXPECT_EQ(probe.count(QStringLiteral("codec_type=audio")), 1) << S(probe);
        EXPECT_EQ(probe.count(QStringLiteral("codec_type=video")), 0) << S(probe);
        EXPECT_EQ(ProbeValue(probe, QStringLiteral("audio"), QStringLiteral("codec_name")), QString::fromLatin1(c.codec));
    }
}
