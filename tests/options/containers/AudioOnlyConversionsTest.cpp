// Every audio-only container, extension and offered codec row converts: an
// imported 2 s tone gets the container through the dispatch (the headless
// target stores the choices into the item), the real assembler builds the
// line, the real ffmpeg runs it and ffprobe shows the codec, rate and
// channels chosen.
#include "ConversionTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "options/containers/FillAudioOnlyOptions.h"
#include "platform/ShellRunner.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"

#include <QFileInfo>

namespace {

using C = ContainerControl;

// ffprobe's name of the codec a row gives.
QString ProbedCodecOf(const QString &row)
{
    if (row == QLatin1String("OGG"))
        return QStringLiteral("vorbis");
    if (row == QLatin1String("WMA2"))
        return QStringLiteral("wmav2");
    return row.toLower();
}

// The value of key in the first audio [STREAM] of ffprobe's text.
QString AudioValue(const QString &probe, const QString &key)
{
    bool audio = false;
    QString value;
    for (const QString &raw : probe.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line == QLatin1String("[STREAM]")) {
            audio = false;
            value.clear();
        } else if (line == QLatin1String("[/STREAM]")) {
            if (audio)
                return value;
        } else if (line == QLatin1String("codec_type=audio")) {
            audio = true;
        } else if (line.startsWith(key + u'=')) {
            value = line.mid(key.size() + 1);
        }
    }
    return QString();
}

} // namespace

using AudioOnlyConversions = ContainerConversionRun;

TEST_F(AudioOnlyConversions, EveryContainerExtensionAndCodecRowConverts)
{
    if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    const QString tone = MediaFixtures::instance().wav();
    ASSERT_FALSE(tone.isEmpty()) << MediaFixtures::instance().lastError();
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    int conversions = 0;
    for (const QString &key : AudioOnlyContainerKeys()) {
        batchObject *imported = ImportOnly(tone);
        ASSERT_TRUE(imported);
        batchObject &item = *imported;
        // An audio-only output: no video record, the container's key.
        item.EncodeVideoStreamsObjects.clear();
        item.EncodeContainer = key;
        // The imported stream's rate is one WMA2 does not start on, so that
        // the container's own starting row shows in the output.
        item.EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("Original");
        LoadingControls = false;
        ApplyContainerOptions(key, false);

        const QStringList extensions = Rows(C::Convert_FileExtension);
        ASSERT_FALSE(extensions.isEmpty()) << key;
        for (int e = 0; e < extensions.size(); ++e) {
            target.SelectRow(C::Convert_FileExtension, e);
            RefitAudioCodecsToExtension(key, target);
            const QStringList codecs = Rows(C::Convert_AudioCodec);
            ASSERT_GE(codecs.size(), 2) << key << extensions[e];
            for (int c = 1; c < codecs.size(); ++c) { // row 0 copies the source's PCM
                SCOPED_TRACE((key + u' ' + extensions[e] + u' ' + codecs[c]).toStdString());
                target.SelectRow(C::Convert_AudioCodec, c);
                // "Original" asks for the source's bitrate, 1536 kbit/s of PCM,
                // beyond what libopus takes (512 kbit/s): Opus gets a row of its list.
                target.SelectRow(C::Convert_AudioBitrate, codecs[c] == QLatin1String("OPUS") ? 3 : 0);
                const AudioObject &audio = *item.EncodeAudioStreamsObjects[0];
                ASSERT_EQ(audio.codec, codecs[c]);
                ASSERT_EQ(item.EncodeFileExtension, extensions[e]);
                item.outputFile.clear();
                ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
                const QString line = item.encode_FFmpegCommandLine;
                const ShellResult run = ShellRunner::RunCommandLine(
                    FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
                EXPECT_EQ(run.exitCode, 0) << line << "\n" << run.output.right(800);
                ASSERT_TRUE(QFileInfo(item.outputFile).size() > 0) << line;
                const QString probe = MediaFixtures::instance().probe(item.outputFile);
                EXPECT_EQ(AudioValue(probe, "codec_name"), ProbedCodecOf(codecs[c])) << line;
                // The rate chosen; "Original" keeps the tone's 48 kHz.
                const QString rate = Selected(C::Convert_AudioSampleRate);
                ASSERT_EQ(audio.sampelrate, rate);
                EXPECT_EQ(AudioValue(probe, "sample_rate"),
                          rate == QLatin1String("Original") ? QStringLiteral("48000") : rate.chopped(2))
                    << line;
                EXPECT_EQ(AudioValue(probe, "channels"), "2");
                ++conversions;
            }
        }
    }
    EXPECT_GE(conversions, 30);
}
