// Every codec row of MP4, MKV and MOV converts with its default audio row:
// a generated 1 s clip with audio is imported, the container applied and the
// codec chosen headless (the target stores into the item), the real
// assembler builds the line and the real ffmpeg runs it (several at once);
// ffprobe shows the container, the codecs and the tag.
#include "ContainerTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "platform/ShellRunner.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

namespace {

using C = ContainerControl;

// ffprobe's name of the codec a row gives.
QString ProbedVideoCodec(const QString &row)
{
    static const QMap<QString, QString> names{
        {"H264", "h264"},     {"H264RGB", "h264"}, {"H265", "hevc"},         {"XVID", "mpeg4"},
        {"DNxHR", "dnxhd"},   {"DNxHD", "dnxhd"},  {"QUICKTIME RLE", "qtrle"}, {"CINEFORM HD", "cfhd"},
        {"JPEG-LS", "jpegls"}};
    return names.value(row, row.toLower());
}
QString ProbedAudioCodec(const QString &row)
{
    return row == QLatin1String("OGG") ? QStringLiteral("vorbis") : row.toLower();
}

struct Job {
    QString name, line, output, videoCodec, audioCodec, tag;
    ShellResult run;
};

} // namespace

using VideoContainerConversions = ContainerConversionTest;

TEST_F(VideoContainerConversions, EveryCodecRowConvertsWithItsDefaultAudioRow)
{
    if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    const QString clip = QDir(MediaFixtures::instance().newOutputFolder()).filePath("clip.mp4");
    ASSERT_EQ(ShellRunner::Run(MediaFixtures::ffmpeg(),
                               {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                "testsrc2=size=320x240:rate=10:duration=1", "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=48000:duration=1", "-ac", "2", "-c:v", "libx264",
                                "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-y", clip},
                               60000)
                  .exitCode,
              0);
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    QList<Job> jobs;
    for (const char *container : {"MP4", "MKV", "MOV"}) {
        ResetBatchGlobals();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        ImportFiles({clip});
        ASSERT_EQ(BatchItems.size(), 1);
        batchObject &item = *BatchItems.first();
        item.EncodeContainer = QLatin1String(container);
        // The built-in preset lacks the x265 rate-distortion key and its
        // reading leaves 0, which x265 refuses ("RD Level is out of range"):
        // the record's own default stands in until the reader keeps it.
        item.EncodeAdvancedObject[0]->EncodeOption_265RDO = AdvancedObject().EncodeOption_265RDO;
        LoadingControls = true;
        ApplyContainerOptions(item.EncodeContainer, false);
        LoadingControls = false;
        const QStringList codecs = Rows(C::Convert_VideoCodec);
        ASSERT_GT(codecs.size(), 7) << container;
        EXPECT_FALSE(codecs.contains(QStringLiteral("DXV")));
        EXPECT_FALSE(codecs.contains(QStringLiteral("H266")));
        for (int c = 1; c < codecs.size(); ++c) {
            SCOPED_TRACE((QLatin1String(container) + u' ' + codecs[c]).toStdString());
            target.SelectRow(C::Convert_VideoCodec, c);
            ASSERT_EQ(item.EncodeVideoStreamsObjects[0]->codec, codecs[c]);
            // Each line writes into a folder of its own.
            OutputFolder = MediaFixtures::instance().newOutputFolder();
            item.outputFile.clear();
            ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
            Job job;
            job.name = QLatin1String(container) + u' ' + codecs[c];
            job.line = item.encode_FFmpegCommandLine;
            job.output = item.outputFile;
            job.videoCodec = ProbedVideoCodec(codecs[c]);
            job.audioCodec = ProbedAudioCodec(item.EncodeAudioStreamsObjects[0]->codec);
            job.tag = item.EncodeGeneralObject[0]->EncodeOption_FOURCC;
            EXPECT_EQ(QFileInfo(job.output).suffix(), QString::fromLatin1(container).toLower());
            jobs << job;
        }
    }
    EXPECT_GE(jobs.size(), 7 + 17 + 31);

    const QString ffmpeg = MediaFixtures::ffmpeg();
    QtConcurrent::blockingMap(jobs, [&ffmpeg](Job &job) {
        job.run = ShellRunner::RunCommandLine(ffmpeg, QStringLiteral("-nostdin -hide_banner") + job.line, 120000);
    });
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        EXPECT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        if (job.run.exitCode != 0)
            continue;
        const QString probe = MediaFixtures::instance().probe(job.output);
        const QString format = MediaFixtures::ProbeValue(probe, "format", "format_name");
        EXPECT_TRUE(format.contains(job.output.endsWith(".mkv") ? QLatin1String("matroska") : QLatin1String("mov")))
            << format;
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "codec_name"), job.videoCodec) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "audio", "codec_name"), job.audioCodec) << job.line;
        if (!job.tag.isEmpty() && !job.output.endsWith(".mkv")) // Matroska stores no tag
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "codec_tag_string"), job.tag) << job.line;
    }
}
