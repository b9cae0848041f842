// Every codec row of the program stream, AVCHD, VOB, MXF, WebM and GXF
// converts with each audio row its lists offer beside it: a generated clip
// with audio the container can copy is imported, the container applied and
// the rows chosen headless, the real assembler builds the line and the real
// ffmpeg runs it, several at once; ffprobe shows the container, the codecs
// and an audio stream that is audio.
#include "ConversionTestSupport.h"

#include <QFileInfo>

using DiscBroadcastWebConversions = ContainerConversionRun;
using C = ContainerControl;

namespace {

// What ffprobe names the audio a row writes into the container.
QString ProbedAudioIn(const QString &container, const QString &row, const QString &copied)
{
    if (row == QLatin1String("PassThru"))
        return copied;
    if (container == QLatin1String("AVCHD") && row.startsWith(QLatin1String("PCM_")))
        return QStringLiteral("pcm_bluray");
    if ((container == QLatin1String("VOB") && row == QLatin1String("PCM_S16LE"))
        || (container == QLatin1String("MPEG PS") && row == QLatin1String("PCM_S16BE")))
        return QStringLiteral("pcm_dvd");
    return ProbedAudioCodec(row);
}

} // namespace

TEST_F(DiscBroadcastWebConversions, EveryCodecRowConvertsWithEachOfferedAudioRow)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    const QString picture = QStringLiteral("testsrc2=size=160x120:rate=25:duration=0.4");
    const QStringList h264{"-c:v", "libx264", "-pix_fmt", "yuv420p"};
    // Sources whose audio each container can copy.
    const QString mp3 = MakeClip(QStringLiteral("mp3.mkv"), picture, h264 + QStringList{"-c:a", "libmp3lame"});
    // DNxHR takes no picture narrower than 256.
    const QString pcm = MakeClip(QStringLiteral("pcm.mkv"), QStringLiteral("testsrc2=size=256x144:rate=25:duration=0.4"),
                                 h264 + QStringList{"-c:a", "pcm_s16le"});
    const QString opus = MakeClip(QStringLiteral("opus.mkv"), picture, h264 + QStringList{"-c:a", "libopus"});
    ASSERT_FALSE(mp3.isEmpty() || pcm.isEmpty() || opus.isEmpty());
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    // The source's H.264 is copied too where the container holds it.
    const struct {
        const char *container, *extension, *format;
        const QString &clip;
        const char *copied;
        bool copiesVideo;
    } containers[] = {
        {"MPEG PS", "ps", "mpeg", mp3, "mp3", true},   {"AVCHD", "m2ts", "mpegts", mp3, "mp3", true},
        {"VOB", "vob", "mpeg", mp3, "mp3", true},      {"MXF", "mxf", "mxf", pcm, "pcm_s16le", false},
        {"WEBM", "webm", "matroska,webm", opus, "opus", false},
        {"GXF", "gxf", "gxf", pcm, "pcm_s16le", false}, // no audio table of its own here
    };
    QList<ConversionJob> jobs;
    for (const auto &k : containers) {
        const QString container = QLatin1String(k.container);
        batchObject *imported = ImportedInto(k.clip, container);
        ASSERT_TRUE(imported);
        batchObject &item = *imported;
        const QStringList codecs = Rows(C::Convert_VideoCodec);
        ASSERT_GE(codecs.size(), 3) << k.container;
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        const bool audioTable = container != QLatin1String("GXF");
        for (int c = k.copiesVideo ? 0 : 1; c < codecs.size(); ++c) {
            SCOPED_TRACE((container + u' ' + codecs[c]).toStdString());
            ClearAudioValues(stream);
            target.SelectRow(C::Convert_VideoCodec, c);
            ASSERT_EQ(item.EncodeVideoStreamsObjects[0]->codec, codecs[c]);
            QList<int> audioRows;
            if (audioTable) {
                for (int a = 0; a < Rows(C::Convert_AudioCodec).size(); ++a)
                    audioRows << a;
            } else {
                // The GXF muxer takes 48 kHz mono 16-bit PCM.
                stream.codec = QStringLiteral("PCM_S16LE");
                stream.channels = QStringLiteral("Mono");
                stream.sampelrate = QStringLiteral("48000Hz");
                audioRows << -1;
            }
            for (const int a : audioRows) {
                if (a >= 0)
                    target.SelectRow(C::Convert_AudioCodec, a);
                ConversionJob job = JobOf(item, container + u' ' + codecs[c] + u' ' + stream.codec);
                ASSERT_FALSE(job.line.isEmpty());
                job.videoCodec = c == 0 ? QStringLiteral("h264") : ProbedVideoCodec(codecs[c]);
                job.audioCodec = ProbedAudioIn(container, stream.codec, QLatin1String(k.copied));
                EXPECT_EQ(QFileInfo(job.output).suffix(), QLatin1String(k.extension));
                jobs << job;
            }
        }
    }
    // 5 program stream rows with 2 to 7 audio rows, 2 AVCHD rows with 7,
    // 2 VOB rows with 5, 6 MXF rows with 3, 3 WebM rows with 3, 2 GXF rows.
    EXPECT_GE(jobs.size(), 22 + 14 + 10 + 18 + 9 + 2);

    RunAll(jobs);
    QHash<QString, QString> formats;
    for (const auto &k : containers)
        formats.insert(QLatin1String(k.container), QLatin1String(k.format));
    ExpectConverted(jobs, formats, [](const ConversionJob &) { return false; });
}

TEST_F(DiscBroadcastWebConversions, SmpteAudioConvertsFromAMonoSourceAtEveryOfferedRate)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    // s302m takes 2, 4, 6 or 8 channels at 48 kHz only.
    const QString clip = MakeClip(QStringLiteral("mono.mkv"), QStringLiteral("testsrc2=size=160x120:rate=25:duration=0.4"),
                                  {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le", "-ac", "1"});
    ASSERT_FALSE(clip.isEmpty());
    ResetFFmpegEncoderNames();
    batchObject *imported = ImportedInto(clip, QStringLiteral("MPEG TS"));
    ASSERT_TRUE(imported);
    batchObject &item = *imported;
    target.SelectRow(C::Convert_VideoCodec, int(Rows(C::Convert_VideoCodec).indexOf(QStringLiteral("MPEG2VIDEO"))));
    const int smpte = int(Rows(C::Convert_AudioCodec).indexOf(QStringLiteral("SMPTE 302M")));
    ASSERT_GE(smpte, 0);
    target.SelectRow(C::Convert_AudioCodec, smpte);
    QList<ConversionJob> jobs;
    const QStringList rates = Rows(C::Convert_AudioSampleRate);
    for (const QString &layout : {QStringLiteral("Original"), QStringLiteral("Mono")}) {
        target.SelectRow(C::Convert_AudioChannels, int(Rows(C::Convert_AudioChannels).indexOf(layout)));
        for (int r = 0; r < rates.size(); ++r) {
            target.SelectRow(C::Convert_AudioSampleRate, r);
            ConversionJob job = JobOf(item, layout + u' ' + rates[r]);
            job.videoCodec = QStringLiteral("mpeg2video");
            job.audioCodec = QStringLiteral("s302m");
            jobs << job;
        }
    }
    RunAll(jobs);
    ExpectConverted(jobs, {{QStringLiteral("MPEG TS"), QStringLiteral("mpegts")}},
                    [](const ConversionJob &) { return false; });
    for (const ConversionJob &job : jobs) {
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "channels"), "2") << job.name;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "sample_rate"), "48000") << job.name;
    }
}
