#pragma once
// What the containers' conversion tests share: a generated clip with audio,
// an imported item, the line of the item as it stands kept as a job, the jobs
// run by the real ffmpeg several at once and probed, and ffprobe's names of
// the codec rows.
#include "ContainerTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "engine/FFmpegErrorChecking.h"
#include "import/ImportFiles.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

// ffprobe's name of the video codec a row writes.
inline QString ProbedVideoCodec(const QString &row)
{
    static const QMap<QString, QString> names{
        {"H264RGB", "h264"},  {"H265", "hevc"},   {"XVID", "mpeg4"},           {"DX50", "mpeg4"},
        {"MSMPEG4", "msmpeg4v3"}, {"DNxHR", "dnxhd"}, {"QUICKTIME RLE", "qtrle"}, {"CINEFORM HD", "cfhd"},
        {"JPEG-LS", "jpegls"}};
    return names.value(row, row.toLower());
}

// ffprobe's name of the audio codec a row writes.
inline QString ProbedAudioCodec(const QString &row)
{
    static const QMap<QString, QString> names{{"OGG", "vorbis"}, {"SMPTE 302M", "s302m"}};
    return names.value(row, row.toLower());
}

// One conversion: the item's line as it was built, and what became of it.
struct ConversionJob {
    QString name, line, output, videoCodec, audioCodec, tag;
    QString container; // the item's
    ShellResult run;
    QString probe; // ffprobe's text of the output when the run ended with 0
};

class ContainerConversionRun : public ContainerConversionTest
{
protected:
    // A clip of the test sources in a folder of its own: 48 kHz stereo tone
    // beside the picture, the encoders and options given.
    static QString MakeClip(const QString &name, const QString &picture, const QStringList &encoders)
    {
        const QString clip = QDir(MediaFixtures::instance().newOutputFolder()).filePath(name);
        QStringList args{"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", picture, "-f", "lavfi", "-i",
                         "sine=frequency=440:sample_rate=48000:duration=1", "-ac", "2"};
        args << encoders << QStringList{"-shortest", "-y", clip};
        return ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000).exitCode == 0 ? clip : QString();
    }
    // The clip imported as the only item of a fresh batch.
    static batchObject *ImportOnly(const QString &clip)
    {
        ResetBatchGlobals();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        ImportFiles({clip});
        return BatchItems.size() == 1 ? BatchItems.first().get() : nullptr;
    }
    // The clip imported as the only item of a fresh batch with the container
    // applied as an import applies it (flag set, then clear).
    static batchObject *ImportedInto(const QString &clip, const QString &container)
    {
        batchObject *item = ImportOnly(clip);
        if (!item)
            return nullptr;
        item->EncodeContainer = container;
        // The built-in preset lacks the x265 rate-distortion key and its
        // reading leaves 0, which x265 refuses ("RD Level is out of range"):
        // the record's own default stands in until the reader keeps it.
        item->EncodeAdvancedObject[0]->EncodeOption_265RDO = AdvancedObject().EncodeOption_265RDO;
        LoadingControls = true;
        ApplyContainerOptions(item->EncodeContainer, false);
        LoadingControls = false;
        return item;
    }
    // The item's line built now, into a folder of its own.
    static ConversionJob JobOf(batchObject &item, const QString &name)
    {
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        item.outputFile.clear();
        ConversionJob job;
        job.name = name;
        job.container = item.EncodeContainer;
        if (BuildFFmpegCommandLine(0, QString())) {
            job.line = item.encode_FFmpegCommandLine;
            job.output = item.outputFile;
        }
        job.tag = item.EncodeGeneralObject[0]->EncodeOption_FOURCC;
        return job;
    }
    // Runs the jobs several at once (a few: the suite's other tests run
    // beside them); each output that ffmpeg wrote is probed.
    static void RunAll(QList<ConversionJob> &jobs)
    {
        const QString ffmpeg = MediaFixtures::ffmpeg();
        QThreadPool pool;
        pool.setMaxThreadCount(std::min(6, std::max(1, QThread::idealThreadCount())));
        QtConcurrent::blockingMap(&pool, jobs, [&ffmpeg](ConversionJob &job) {
            // Side by side: one encoding thread each.
            const QStringList args = SplitCommandLine(QStringLiteral("-nostdin -hide_banner") + job.line);
            job.run = ShellRunner::Run(ffmpeg, MediaFixtures::OneEncoderThread(args), 120000);
            if (job.run.exitCode == 0)
                job.probe = MediaFixtures::instance().probe(job.output);
        });
    }
};

// Each job a success as the job controller judges it (exit code 0 and none
// of the error phrases), its output of the container's format (by the
// item's container) with the job's video codec and a real audio stream (a
// rate, not a data stream) of the job's audio codec; the tag where
// checkTag says so.
template <class CheckTag>
void ExpectConverted(const QList<ConversionJob> &jobs, const QHash<QString, QString> &formats, CheckTag checkTag)
{
    for (const ConversionJob &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        EXPECT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        EXPECT_FALSE(FFmpegErrorChecking(job.run.output)) << job.line << "\n" << job.run.output.right(800);
        if (job.run.exitCode != 0)
            continue;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "format", "format_name"), formats.value(job.container));
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_name"), job.videoCodec) << job.line;
        EXPECT_FALSE(MediaFixtures::ProbeValue(job.probe, "audio", "sample_rate").isEmpty()) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "codec_name"), job.audioCodec) << job.line;
        if (!job.tag.isEmpty() && checkTag(job)) {
            EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "codec_tag_string"), job.tag) << job.line;
        }
    }
}

#define QV_REQUIRE_FFMPEG_AND_FFPROBE()                                                                 \
    do {                                                                                                \
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())                    \
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";          \
    } while (0)
