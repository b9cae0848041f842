// A container reached by every road (the container list and the preset menu,
// which apply the container's own codec lists; an import, which applies the
// item's own codec; a codec change afterwards; a paste of an item's settings
// onto another) leaves records that its lists
// hold: nothing of the container before (an MKV item with H.264 and AAC)
// stays as a value the new lists do not offer, the replacement is told in the
// status text, and the line the real assembler builds converts with the real
// ffmpeg into streams of the expected types. A start refuses a pair the
// lists do not offer. The output has the size and shape its row shows: a
// crop keeps a fixed size, a size of another shape fits the picture inside
// and pads it.
#include "ConversionTestSupport.h"

#include "import/PasteBatchItemSettings.h"
#include "model/FilterObject.h"
#include "options/containers/ConformStoredValues.h"

#include <QRegularExpression>

using ContainerRoads = ContainerConversionRun;
using C = ContainerControl;

namespace {

enum class Road { ContainerList, Import, CodecChange, Paste };

const char *RoadName(Road road)
{
    switch (road) {
    case Road::ContainerList: return "container list";
    case Road::Import: return "import";
    case Road::CodecChange: return "codec change";
    case Road::Paste: return "paste";
    }
    return "";
}

// The area of the picture that is not black padding, as cropdetect finds it
// in the file's frames ("W:H"); empty when ffmpeg finds none.
QString PictureArea(const QString &file)
{
    const ShellResult run =
        ShellRunner::Run(MediaFixtures::ffmpeg(), {"-hide_banner", "-i", file, "-vf", "cropdetect=24:2:0", "-f", "null", "-"},
                         60000);
    static const QRegularExpression crop(QStringLiteral("crop=(\\d+):(\\d+):"));
    QString area;
    for (auto it = crop.globalMatch(run.output); it.hasNext();) {
        const auto m = it.next();
        area = m.captured(1) + u':' + m.captured(2);
    }
    return area;
}

double Ratio(const QString &text)
{
    const QStringList sides = text.split(QRegularExpression(QStringLiteral("[:x]")));
    return sides.size() == 2 && sides[1].toDouble() > 0 ? sides[0].toDouble() / sides[1].toDouble() : 0;
}

} // namespace

TEST_F(ContainerRoads, EveryRoadLeavesOnlyOfferedValuesAndTheLineConverts)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    const QString clip = MakeClip(QStringLiteral("clip.mkv"), QStringLiteral("testsrc2=size=320x240:rate=25:duration=0.4"),
                                  {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    ASSERT_FALSE(clip.isEmpty());
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    QList<ConversionJob> jobs;
    QHash<QString, bool> holdsAudio;
    for (const VideoContainerRow &row : VideoContainerRows()) {
        if (!row.FillVideoOptions || row.key == QLatin1String("AVS")) // Debian's ffmpeg has no AVS encoder
            continue;
        holdsAudio.insert(row.key, row.hasAudioTable);
        for (const Road road : {Road::ContainerList, Road::Import, Road::CodecChange, Road::Paste}) {
            const QString name = row.key + QStringLiteral(" by ") + QLatin1String(RoadName(road));
            SCOPED_TRACE(name.toStdString());
            batchObject *imported = ImportedInto(clip, QStringLiteral("MKV"));
            ASSERT_TRUE(imported);
            Notifier().NotifyStatusText(QString());
            imported->EncodeContainer = row.key;
            LoadingControls = true;
            ApplyContainerOptions(row.key, road == Road::Import);
            LoadingControls = false;
            if (road == Road::CodecChange) {
                const QStringList codecs = Rows(C::Convert_VideoCodec);
                ASSERT_GE(codecs.size(), 2);
                target.SelectRow(C::Convert_VideoCodec, int(codecs.size()) - 1);
            }
            if (road == Road::Paste) {
                // The settings of that item pasted onto another MKV item, which
                // is then shown: its records are the copied ones, and the lists
                // of the copied container hold them.
                const std::shared_ptr<batchObject> copied = BatchItems.first();
                batchObject *pastedOnto = ImportedInto(clip, QStringLiteral("MKV"));
                ASSERT_TRUE(pastedOnto);
                ASSERT_TRUE(PasteBatchItemSettings(*copied, *pastedOnto).pasted);
                EXPECT_EQ(pastedOnto->EncodeContainer, row.key);
                LoadingControls = true;
                ApplyContainerOptions(row.key, true);
                LoadingControls = false;
            }
            batchObject &item = *BatchItems.first();
            VideoObject &video = *item.EncodeVideoStreamsObjects[0];
            EXPECT_TRUE(ListHolds(Rows(C::Convert_VideoCodec), video.codec)) << video.codec;
            EXPECT_TRUE(ListHolds(Rows(C::Convert_FileExtension), item.EncodeFileExtension)) << item.EncodeFileExtension;
            EXPECT_TRUE(ListHolds(Rows(C::VideoResolution), video.resolution)) << video.resolution;
            if (row.hasAudioTable) {
                const AudioObject &audio = *item.EncodeAudioStreamsObjects[0];
                EXPECT_TRUE(ListHolds(Rows(C::Convert_AudioCodec), audio.codec)) << audio.codec;
                EXPECT_TRUE(ListHolds(Rows(C::Convert_AudioSampleRate), audio.sampelrate)) << audio.sampelrate;
                EXPECT_TRUE(ListHolds(Rows(C::Convert_AudioChannels), audio.channels)) << audio.channels;
                if (!Rows(C::Convert_AudioCodec).contains(QStringLiteral("AAC")) && road != Road::CodecChange &&
                    road != Road::Paste) {
                    EXPECT_TRUE(Notifier().StatusText().contains(QStringLiteral("\"AAC\" is not offered by ") + row.key))
                        << Notifier().StatusText();
                }
            }
            EXPECT_TRUE(AudioStreamMisfits(row.key).isEmpty());
            EXPECT_TRUE(UnofferedCodecs(0).isEmpty()) << UnofferedCodecs(0).join(u'\n');
            ConversionJob job = JobOf(item, name);
            ASSERT_FALSE(job.line.isEmpty());
            jobs << job;
        }
    }

    RunAll(jobs);
    for (const ConversionJob &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        EXPECT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        EXPECT_FALSE(FFmpegErrorChecking(job.run.output)) << job.line << "\n" << job.run.output.right(800);
        if (job.run.exitCode != 0)
            continue;
        // WebP's animated frames: ffmpeg 5.1 probes no size but the stream is there.
        EXPECT_FALSE(MediaFixtures::ProbeValue(job.probe, "video", "codec_name").isEmpty()) << job.line;
        // Audio that reads back as audio (a rate), never as a data stream.
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "sample_rate").isEmpty(),
                  !holdsAudio.value(job.container))
            << job.line;
        // VOB's navigation packets and GXF's time code are data streams of
        // their own; no other container writes one.
        if (job.container != QLatin1String("VOB") && job.container != QLatin1String("GXF")) {
            EXPECT_FALSE(job.probe.contains(QStringLiteral("codec_type=data"))) << job.line;
        }
    }
}

TEST_F(ContainerRoads, AStartNamesTheCodecAndContainerThatNoListOffers)
{
    batchObject &item = NewItem(1, true);
    item.EncodeContainer = QStringLiteral("MPEG");
    ApplyContainerOptions(item.EncodeContainer, false);
    EXPECT_TRUE(UnofferedCodecs(0).isEmpty());
    // Changed behind the lists' back (an old batch file, a hand-made preset).
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
    item.EncodeVideoStreamsObjects[0]->codec = QStringLiteral("VP9");
    const QStringList told = UnofferedCodecs(0);
    ASSERT_EQ(told.size(), 2) << told.join(u'\n');
    EXPECT_EQ(told[0], "The container MPEG does not offer the video codec \"VP9\".");
    EXPECT_EQ(told[1], "The container MPEG does not offer the audio codec (audio stream 1) \"AAC\".");
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "AAC") << "the check changes no record";
    EXPECT_EQ(CurrentBatchIndex, 0);
}

// A source's own audio codec in a container without AAC, on the second
// stream too: both streams get the table's row.
TEST_F(ContainerRoads, EveryAudioStreamGetsTheTablesRowForWhatTheListsLack)
{
    batchObject &item = NewItem(2, true);
    item.EncodeAudioStreamsObjects[1]->sampelrate = QStringLiteral("8000Hz");
    item.EncodeContainer = QStringLiteral("WEBM");
    LoadingControls = true;
    ApplyContainerOptions(item.EncodeContainer, false);
    LoadingControls = false;
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->codec, "VP8");
    for (const auto &stream : item.EncodeAudioStreamsObjects) {
        EXPECT_EQ(stream->codec, Selected(C::Convert_AudioCodec));
        EXPECT_TRUE(ListHolds(Rows(C::Convert_AudioSampleRate), stream->sampelrate)) << stream->sampelrate;
    }
    EXPECT_TRUE(Notifier().StatusText().contains(QStringLiteral("audio stream 2 now has")));
}

// A preset sets the size fields and leaves the aspect on "Auto"; the size
// row of the window also sets the aspect row. Either way the picture is
// shown in its own shape: padded with square pixels, or with pixels of the
// shape that keeps it.
TEST_F(ContainerRoads, TheOutputHasTheSizeAndShapeItsRowShows)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    enum class Size { Table, Preset, Row };
    struct Case {
        const char *name, *picture, *container;
        Size road;
        const char *sizeRow;
        bool crop;
        int width, height;
    } cases[] = {
        {"GXF, crop of no margins", "320x240", "GXF", Size::Table, nullptr, true, 720, 576},
        {"preset 1920x1080, 4:3", "320x240", "MP4", Size::Preset, "1920x1080 (HD1080)", false, 1920, 1080},
        {"preset 480x360, 16:9", "320x180", "MP4", Size::Preset, "480x360", false, 480, 360},
        {"preset 1280x720, 4:3, crop of no margins", "320x240", "MKV", Size::Preset, "1280x720 (HD720)", true, 1280,
         720},
        {"size row 1920x1080, 4:3", "320x240", "MP4", Size::Row, "1920x1080 (HD1080)", false, 1920, 1080},
        {"size row 1280x720, 4:3, crop of no margins", "320x240", "MP4", Size::Row, "1280x720 (HD720)", true, 1280,
         720},
    };
    QList<ConversionJob> jobs;
    QList<const Case *> of;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A white picture: every black column or row is padding.
        const QString clip =
            MakeClip(QStringLiteral("clip.mkv"),
                     QStringLiteral("color=c=white:size=%1:rate=25:duration=0.4").arg(QLatin1String(c.picture)),
                     {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
        batchObject *item = ImportedInto(clip, QLatin1String(c.container));
        ASSERT_TRUE(item);
        LoadingControls = false;
        VideoObject &video = *item->EncodeVideoStreamsObjects[0];
        if (c.road == Size::Row) {
            const int row = int(Rows(C::VideoResolution).indexOf(QLatin1String(c.sizeRow)));
            ASSERT_GE(row, 0);
            target.SelectRow(C::VideoResolution, row);
        } else if (c.road == Size::Preset) {
            video.resolution = QLatin1String(c.sizeRow);
            video.resolutionX = QString::number(c.width);
            video.resolutionY = QString::number(c.height);
            video.aspectratio = 0;
        }
        if (c.crop) {
            auto crop = std::make_shared<FilterObject>();
            crop->filterType = QStringLiteral("Cropping");
            crop->CropMode = 4;
            item->EncodeFilterObjects << crop;
        }
        jobs << JobOf(*item, QLatin1String(c.name));
        of << &c;
    }
    RunAll(jobs);
    for (int i = 0; i < jobs.size(); ++i) {
        const ConversionJob &job = jobs[i];
        const Case &c = *of[i];
        SCOPED_TRACE(job.name.toStdString());
        ASSERT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "width"), QString::number(c.width)) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "video", "height"), QString::number(c.height)) << job.line;
        // The shape the picture is shown in: its area's times the pixels'.
        const double pixels = Ratio(MediaFixtures::ProbeValue(job.probe, "video", "sample_aspect_ratio"));
        const double shown = Ratio(PictureArea(job.output)) * (pixels > 0 ? pixels : 1.0);
        const double source = Ratio(QLatin1String(c.picture));
        EXPECT_NEAR(shown, source, 0.04 * source) << PictureArea(job.output) << " " << job.line;
    }
}

// Loudness normalisation resamples inside the filter: the file still has the
// rate its row shows (the source's for "Original").
TEST_F(ContainerRoads, LoudnessNormalisationKeepsTheRateTheRowShows)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    struct Case {
        const char *container, *rateRow, *probed;
    } cases[] = {
        {"MP4", "48000Hz", "48000"}, {"MP4", "44100Hz", "44100"}, {"MP4", "Original", "48000"},
        {"MKV", "44100Hz", "44100"}, {"MKV", "Original", "48000"},
    };
    const QString clip = MakeClip(QStringLiteral("clip.mkv"), QStringLiteral("testsrc2=size=160x120:rate=25:duration=0.6"),
                                  {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    QList<ConversionJob> jobs;
    for (const Case &c : cases) {
        batchObject *item = ImportedInto(clip, QLatin1String(c.container));
        ASSERT_TRUE(item);
        AudioObject &audio = *item->EncodeAudioStreamsObjects[0];
        audio.codec = QStringLiteral("AAC");
        audio.sampelrate = QLatin1String(c.rateRow);
        auto loudness = std::make_shared<FilterObject>();
        loudness->filterType = QStringLiteral("Loudness Normalization");
        loudness->LoudNormMode = 0;
        item->EncodeFilterObjects << loudness;
        ConversionJob job = JobOf(*item, QLatin1String(c.container) + u' ' + QLatin1String(c.rateRow));
        job.audioCodec = QLatin1String(c.probed);
        jobs << job;
    }
    RunAll(jobs);
    for (const ConversionJob &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        ASSERT_EQ(job.run.exitCode, 0) << job.line << "\n" << job.run.output.right(800);
        EXPECT_TRUE(job.line.contains(QStringLiteral("loudnorm"))) << job.line;
        EXPECT_EQ(MediaFixtures::ProbeValue(job.probe, "audio", "sample_rate"), job.audioCodec) << job.line;
    }
}
