// Every codec row of MPEG, AVI and MPEG-TS converts, with its default audio
// row and with each other audio row its lists offer: a generated clip with
// audio is imported, the container applied and the rows chosen headless (the
// target stores into the item), the real assembler builds the line and the
// real ffmpeg runs it, several at once; ffprobe shows the container, the
// codecs, an audio stream that is audio and the tag.
#include "ConversionTestSupport.h"
#include "engine/FFmpegErrorChecking.h"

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
        {"MPEG TS", "ts", "mpegts", false}, // its audio lists come with its audio table
    };
    QList<ConversionJob> jobs;
    for (const auto &k : containers) {
        const QString container = QLatin1String(k.container);
        batchObject *imported = ImportOnly(clip);
        ASSERT_TRUE(imported);
        batchObject &item = *imported;
        item.EncodeContainer = container;
        // The built-in preset lacks the x265 rate-distortion key and its
        // reading leaves 0, which x265 refuses ("RD Level is out of range"):
        // the record's own default stands in until the reader keeps it.
        item.EncodeAdvancedObject[0]->EncodeOption_265RDO = AdvancedObject().EncodeOption_265RDO;
        LoadingControls = true;
        ApplyContainerOptions(item.EncodeContainer, false);
        LoadingControls = false;
        const QStringList codecs = Rows(C::Convert_VideoCodec);
        ASSERT_GE(codecs.size(), 3) << k.container;
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        for (int c = 1; c < codecs.size(); ++c) {
            SCOPED_TRACE((container + u' ' + codecs[c]).toStdString());
            // A stream without values gets the lists' starting rows.
            stream.codec.clear();
            stream.sampelrate.clear();
            stream.bitrate.clear();
            stream.channels.clear();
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
    for (const ConversionJob &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        // A success as the job controller judges it: exit code 0 and none
        // of the error phrases.
        EXPECT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        EXPECT_FALSE(FFmpegErrorChecking(job.run.output)) << job.line << "\n" << job.run.output.right(800);
        if (job.run.exitCode != 0)
            continue;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "format", "format_name"), formats.value(job.container));
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_name"), job.videoCodec) << job.line;
        // An audio stream (with its rate), not a data stream.
        EXPECT_FALSE(MediaFixtures::ProbeValue(job.probe, "audio", "sample_rate").isEmpty()) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "codec_name"), job.audioCodec) << job.line;
        if (!job.tag.isEmpty() && job.container == QLatin1String("AVI")) {
            EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_tag_string"), job.tag) << job.line;
        }
    }
}
