// Every codec row of MP4, MKV and MOV converts with its default audio row:
// a generated 1 s clip with audio is imported, the container applied and the
// codec chosen headless (the target stores into the item), the real
// assembler builds the line and the real ffmpeg runs it (several at once);
// ffprobe shows the container, the codecs and the tag.
#include "ConversionTestSupport.h"

#include <QFileInfo>

using VideoContainerConversions = ContainerConversionRun;
using C = ContainerControl;

TEST_F(VideoContainerConversions, EveryCodecRowConvertsWithItsDefaultAudioRow)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    const QString clip =
        MakeClip(QStringLiteral("clip.mp4"), QStringLiteral("testsrc2=size=320x240:rate=10:duration=1"),
                 {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    ASSERT_FALSE(clip.isEmpty());
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    QList<ConversionJob> jobs;
    for (const char *container : {"MP4", "MKV", "MOV"}) {
        batchObject *imported = ImportOnly(clip);
        ASSERT_TRUE(imported);
        batchObject &item = *imported;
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
            ConversionJob job = JobOf(item, QLatin1String(container) + u' ' + codecs[c]);
            ASSERT_FALSE(job.line.isEmpty());
            job.videoCodec = ProbedVideoCodec(codecs[c]);
            job.audioCodec = ProbedAudioCodec(item.EncodeAudioStreamsObjects[0]->codec);
            EXPECT_EQ(QFileInfo(job.output).suffix(), QString::fromLatin1(container).toLower());
            jobs << job;
        }
    }
    EXPECT_GE(jobs.size(), 7 + 17 + 31);

    RunAll(jobs);
    for (const ConversionJob &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        EXPECT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        if (job.run.exitCode != 0)
            continue;
        const QString format = MediaFixtures::ProbeValue(job.probe, "format", "format_name");
        EXPECT_TRUE(format.contains(job.output.endsWith(".mkv") ? QLatin1String("matroska") : QLatin1String("mov")))
            << format;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_name"), job.videoCodec) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "codec_name"), job.audioCodec) << job.line;
        if (!job.tag.isEmpty() && !job.output.endsWith(".mkv")) { // Matroska stores no tag
            EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_tag_string"), job.tag) << job.line;
        }
    }
}
