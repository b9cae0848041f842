// The cross-container matrix: in every container that has a video table,
// every offered encoder row converts with each offered audio row. A
// generated clip with AAC audio is imported, the container applied, the rows
// chosen headless (the target stores into the item), the real assembler
// builds the line and the real ffmpeg runs it, several at once; ffprobe shows
// the container, the codecs and an audio stream that is audio (none where
// the container holds no audio). A copied audio stream is converted where
// the container lists the clip's AAC among its rows. MPEG, AVI and MPEG-TS
// have the same matrix of their own (ProgramAviTsConversionsTest).
#include "ConversionTestSupport.h"
#include "engine/FFmpegErrorChecking.h"

#include <QFileInfo>

using CrossContainerConversions = ContainerConversionRun;
using C = ContainerControl;

namespace {

// ffprobe's format name of each container, as far as it is not the
// container's own name in lower case.
QString ProbedFormat(const QString &container)
{
    static const QMap<QString, QString> names{
        {"MP4", "mov,mp4,m4a,3gp,3g2,mj2"}, {"MOV", "mov,mp4,m4a,3gp,3g2,mj2"}, {"3GP", "mov,mp4,m4a,3gp,3g2,mj2"},
        {"MKV", "matroska,webm"},           {"WEBM", "matroska,webm"},          {"RealMedia", "rm"},
        {"GIF", "gif"},                     {"WEBP", "webp_pipe"},             {"AVS", "cavsvideo"},
        {"MPEG PS", "mpeg"},                {"VOB", "mpeg"},                    {"AVCHD", "mpegts"}};
    return names.value(container, container.toLower());
}

QString ProbedVideoRow(const QString &row)
{
    static const QMap<QString, QString> names{
        {"SORENSON", "flv1"}, {"SCREEN VIDEO", "flashsv"}, {"SCREEN VIDEO 2", "flashsv2"}};
    return names.value(row, ProbedVideoCodec(row));
}

QString ProbedAudioRow(const QString &row, const QString &container)
{
    // ffprobe names MPEG audio in MP4 by its layer III decoder, and the
    // program streams and AVCHD write PCM as disc PCM.
    if (row == QLatin1String("MP2") && container == QLatin1String("MP4"))
        return QStringLiteral("mp3");
    if (row.startsWith(QLatin1String("PCM_"))) {
        if (container == QLatin1String("AVCHD"))
            return QStringLiteral("pcm_bluray");
        if (container == QLatin1String("VOB") || container == QLatin1String("MPEG PS"))
            return QStringLiteral("pcm_dvd");
    }
    static const QMap<QString, QString> names{{"PassThru", "aac"}, {"RA_144", "ra_144"}};
    return names.value(row, ProbedAudioCodec(row));
}

} // namespace

TEST_F(CrossContainerConversions, EveryOfferedVideoRowConvertsWithEachOfferedAudioRow)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    const QString clip =
        MakeClip(QStringLiteral("clip.mp4"), // DNxHR takes no picture below 256x120.
                 QStringLiteral("testsrc2=size=320x240:rate=25:duration=0.4"),
                 {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    ASSERT_FALSE(clip.isEmpty());
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    QStringList containers;
    QSet<QString> withoutAudio;
    for (const VideoContainerRow &row : VideoContainerRows()) {
        if (!row.FillVideoOptions || QStringList{"MPEG", "AVI", "MPEG TS"}.contains(row.key))
            continue;
        containers << row.key;
        if (!row.hasAudioTable)
            withoutAudio << row.key;
    }
    for (const char *built : {"MP4", "OGG", "FLV", "3GP", "ASF", "RealMedia", "GIF", "WEBP"})
        ASSERT_TRUE(containers.contains(QLatin1String(built))) << built;

    QList<ConversionJob> jobs;
    for (const QString &container : containers) {
        batchObject *imported = ImportedInto(clip, container);
        ASSERT_TRUE(imported);
        batchObject &item = *imported;
        const QStringList codecs = Rows(C::Convert_VideoCodec);
        ASSERT_FALSE(codecs.isEmpty()) << container;
        const bool holdsAudio = !withoutAudio.contains(container);
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        for (int c = 1; c < codecs.size(); ++c) {
            SCOPED_TRACE((container + u' ' + codecs[c]).toStdString());
            stream.codec = QStringLiteral("AAC");
            stream.sampelrate.clear();
            stream.bitrate.clear();
            stream.channels.clear();
            target.SelectRow(C::Convert_VideoCodec, c);
            ASSERT_EQ(item.EncodeVideoStreamsObjects[0]->codec, codecs[c]);
            const QStringList audioRows = Rows(C::Convert_AudioCodec);
            for (int a = 0; a < (holdsAudio ? audioRows.size() : 1); ++a) {
                if (holdsAudio) {
                    if (a == 0 && !audioRows.contains(QStringLiteral("AAC")))
                        continue; // a copy of AAC into a container that holds no AAC
                    target.SelectRow(C::Convert_AudioCodec, a);
                }
                ConversionJob job = JobOf(item, container + u' ' + codecs[c] + u' ' + stream.codec);
                ASSERT_FALSE(job.line.isEmpty());
                job.videoCodec = ProbedVideoRow(codecs[c]);
                job.audioCodec = holdsAudio ? ProbedAudioRow(stream.codec, container) : QString();
                jobs << job;
            }
        }
    }

    RunAll(jobs);
    for (const ConversionJob &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        // A success as the job controller judges it: exit code 0 and none
        // of the error phrases.
        EXPECT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        EXPECT_FALSE(FFmpegErrorChecking(job.run.output)) << job.line << "\n" << job.run.output.right(800);
        if (job.run.exitCode != 0)
            continue;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "format", "format_name"), ProbedFormat(job.container));
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_name"), job.videoCodec) << job.line;
        if (job.audioCodec.isEmpty()) {
            EXPECT_TRUE(MediaFixtures::ProbeValue(job.probe, "audio", "codec_name").isEmpty()) << job.line;
            continue;
        }
        // An audio stream (with its rate), not a data stream.
        EXPECT_FALSE(MediaFixtures::ProbeValue(job.probe, "audio", "sample_rate").isEmpty()) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "codec_name"), job.audioCodec) << job.line;
    }
}
