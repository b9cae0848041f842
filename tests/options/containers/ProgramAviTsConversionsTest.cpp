// Every codec row of MPEG, AVI and MPEG-TS converts, with its default audio
// row and with each other audio row its lists offer: a generated clip with
// audio is imported, the container applied and the rows chosen headless (the
// target stores into the item), the real assembler builds the line and the
// real ffmpeg runs it, several at once; ffprobe shows the container, the
// codecs, an audio stream that is audio and the tag.
#include "ConversionTestSupport.h"

#include <QFileInfo>

using ProgramAviTsConversions = ContainerConversionRun;
using C = ContainerControl;

TEST_F(ProgramAviTsConversions, EveryCodecRowConvertsWithItsDefaultAndEachOfferedAudioRow)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    // MP3 audio: a stream every one of the three containers can copy.
    const QString clip =
        MakeClip(QStringLiteral("clip.mkv"), QStringLiteral("testsrc2=size=160x120:rate=25:duration=0.4"),
                 {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "libmp3lame"});
    ASSERT_FALSE(clip.isEmpty());
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    const struct {
        const char *container, *extension, *format;
        bool audioTable;
    } containers[] = {
        {"MPEG", "mpg", "mpeg", true},
        {"AVI", "avi", "avi", true},
        {"MPEG TS", "ts", "mpegts", true},
    };
    QList<ConversionJob> jobs;
    for (const auto &k : containers) {
        const QString container = QLatin1String(k.container);
        batchObject *imported = ImportedInto(clip, container);
        ASSERT_TRUE(imported);
        batchObject &item = *imported;
        const QStringList codecs = Rows(C::Convert_VideoCodec);
        ASSERT_GE(codecs.size(), 3) << k.container;
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        for (int c = 1; c < codecs.size(); ++c) {
            SCOPED_TRACE((container + u' ' + codecs[c]).toStdString());
            // A stream without values gets the lists' starting rows.
            ClearAudioValues(stream);
            target.SelectRow(C::Convert_VideoCodec, c);
            ASSERT_EQ(item.EncodeVideoStreamsObjects[0]->codec, codecs[c]);
            // The default row first, then every other row of the list.
            QList<int> audioRows{-1};
            if (k.audioTable) {
                const int chosen = target.SelectedRow(C::Convert_AudioCodec);
                ASSERT_GE(chosen, 1) << "a starting row that is no stream copy";
                for (int a = 0; a < Rows(C::Convert_AudioCodec).size(); ++a)
                    if (a != chosen)
                        audioRows << a;
            } else {
                stream.codec = QStringLiteral("AC3");
            }
            for (const int a : audioRows) {
                if (a >= 0)
                    target.SelectRow(C::Convert_AudioCodec, a);
                ConversionJob job = JobOf(item, container + u' ' + codecs[c] + u' ' + stream.codec);
                ASSERT_FALSE(job.line.isEmpty());
                job.videoCodec = ProbedVideoCodec(codecs[c]);
                // A copy keeps the clip's MP3; the program stream writes
                // big-endian PCM as DVD PCM.
                job.audioCodec = stream.codec == QLatin1String("PassThru") ? QStringLiteral("mp3")
                                 : container == QLatin1String("MPEG") && stream.codec == QLatin1String("PCM_S16BE")
                                     ? QStringLiteral("pcm_dvd")
                                     : ProbedAudioCodec(stream.codec);
                EXPECT_EQ(QFileInfo(job.output).suffix(), QLatin1String(k.extension));
                jobs << job;
            }
        }
    }
    // 2 MPEG rows with 7 and 4 audio rows, 25 AVI rows with 3 to 9, 6 MPEG-TS rows.
    EXPECT_GE(jobs.size(), 11 + 150 + 6);

    RunAll(jobs);
    QHash<QString, QString> formats;
    for (const auto &k : containers)
        formats.insert(QLatin1String(k.container), QLatin1String(k.format));
    ExpectConverted(jobs, formats, [](const ConversionJob &job) { return job.container == QLatin1String("AVI"); });
}
