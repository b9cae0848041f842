// The one scan of whether the batch's files fit together (merge and DVD):
// a table of batches, and the items' records unchanged by it.
#include "engine/BatchCompatibility.h"
#include "model/AudioObject.h"
#include "model/batchObject.h"
#include "support/RecordDifferences.h"

#include <gtest/gtest.h>

namespace {

// Turns rows of plain text fields into batch items held in memory, runs the scan over them and
// compares every text of its result with a table. Batch makes one item per Probe,
// ScannenBatchfiles scans the list, and its result goes on to MergeModeRowFor, which yields the
// merge mode the table expects. The last test copies an audio record before a scan and compares it
// afterwards. No media file is opened, so a new case needs only new strings.
struct Probe {
    const char *resolution, *aspect, *fps, *video, *audio;
    int audioStreams = 1;
};

// Makes a new item for each probe, so a probe listed twice, as in "equal items", still gives two
// separate records with audio objects of their own.
QList<std::shared_ptr<batchObject>> Batch(std::initializer_list<Probe> probes)
{
    QList<std::shared_ptr<batchObject>> items;
    for (const Probe &p : probes) {
        auto item = std::make_shared<batchObject>();
        item->VideoResolution = QLatin1String(p.resolution);
        item->VideoSARDAR = QLatin1String(p.aspect);
        item->VideoFPS = QLatin1String(p.fps);
        item->VideoCodec = QLatin1String(p.video);
        item->AudioCodec = QLatin1String(p.audio);
        // A count of 0 leaves the list empty. The silent probes set this together with an empty
        // codec text, so both signs of a missing sound track agree.
        for (int i = 0; i < p.audioStreams; ++i)
            item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        items << item;
    }
    return items;
}

TEST(BatchCompatibility, ScanTable)
{
    const Probe hd{"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "H264 (HIGH)", "AAC (LC)"};
    struct Case {
        const char *title;
        QList<std::shared_ptr<batchObject>> batch;
        const char *resolution, *fps, *video, *audio;
        // 0 when the files fit together, 1 as soon as one of the texts reports a difference. An
        // empty batch also gives 1.
        int mode;
        // Positions in the batch, counted from 0: a silent file in front gives {0}, one behind a
        // file with sound gives {1}.
        QList<int> withoutAudio;
    } cases[] = {
        {"one item", Batch({hd}), "1920X1080 (SAR 1:1 DAR 16:9)", "25 FPS", "H264", "AAC", 0, {}},
        {"equal items", Batch({hd, hd}), "1920X1080 (SAR 1:1 DAR 16:9)", "25 FPS", "H264", "AAC", 0, {}},
        {"equal sizes, different aspect",
         Batch({hd, {"1920X1080", "SAR 4:3 DAR 64:27", "25 FPS", "H264 (HIGH)", "AAC (LC)"}}),
         "1920X1080 (Different Aspect Ratios)", "25 FPS", "H264", "AAC", 1, {}},
        {"different sizes", Batch({hd, {"1280X720", "SAR 4:3 DAR 64:27", "25 FPS", "H264 (HIGH)", "AAC (LC)"}}),
         "Different Resolutions Found.", "25 FPS", "H264", "AAC", 1, {}},
        {"differing rates", Batch({hd, {"1920X1080", "SAR 1:1 DAR 16:9", "29.97 FPS", "H264 (HIGH)", "AAC (LC)"}}),
         "1920X1080 (SAR 1:1 DAR 16:9)", "Different Framerates Found.", "H264", "AAC", 1, {}},
        {"codecs that differ only after (",
         Batch({hd, {"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "h264 (Main) (avc1 / 0x31637661)", "AAC (HE)"}}),
         "1920X1080 (SAR 1:1 DAR 16:9)", "25 FPS", "H264", "AAC", 0, {}},
        {"different codecs", Batch({hd, {"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "HEVC (MAIN)", "MP3"}}),
         "1920X1080 (SAR 1:1 DAR 16:9)", "25 FPS", "Different Video Codecs Found.", "Different Audio Codecs Found.",
         1, {}},
        {"silent files first",
         Batch({{"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "H264 (HIGH)", "", 0}, hd}),
         "1920X1080 (SAR 1:1 DAR 16:9)", "25 FPS", "H264", "AAC", 0, {0}},
        {"a silent file after one with sound",
         Batch({hd, {"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "H264 (HIGH)", "", 0}}),
         "1920X1080 (SAR 1:1 DAR 16:9)", "25 FPS", "H264", "Different Audio Codecs Found.", 1, {1}},
        {"an empty batch", {}, "Different Resolutions Found.", "Different Framerates Found.",
         "Different Video Codecs Found.", "Different Audio Codecs Found.", 1, {}},
    };
    for (const Case &c : cases) {
        const BatchCompatibility scan = ScannenBatchfiles(c.batch);
        EXPECT_EQ(scan.files, c.batch.size()) << c.title;
        EXPECT_EQ(scan.resolutionText, QLatin1String(c.resolution)) << c.title;
        EXPECT_EQ(scan.fpsText, QLatin1String(c.fps)) << c.title;
        EXPECT_EQ(scan.videoCodecText, QLatin1String(c.video)) << c.title;
        EXPECT_EQ(scan.audioCodecText, QLatin1String(c.audio)) << c.title;
        EXPECT_EQ(MergeModeRowFor(scan), c.mode) << c.title;
        EXPECT_EQ(scan.withoutAudio, c.withoutAudio) << c.title;
    }
    // A parenthesis at the start does not cut the name: only the outer spaces go, where cutting at
    // the first "(" would leave nothing.
    EXPECT_EQ(ShortCodecName(" (odd) codec "), QStringLiteral("(odd) codec"));
    EXPECT_EQ(ShortCodecName("AAC"), QStringLiteral("AAC"));
}

TEST(BatchCompatibility, TheScanChangesNoRecord)
{
    auto batch = Batch({{"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "H264", "AAC", 2},
                        {"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "H264", "", 0},
                        {"1920X1080", "SAR 1:1 DAR 16:9", "25 FPS", "H264", "", 0}});
    // The copied list holds the same shared pointers, so comparing it later finds a removed, added
    // or replaced record, but not a changed field.
    const auto firstStreams = batch.first()->EncodeAudioStreamsObjects;
    batch.first()->EncodeAudioStreamsObjects.first()->codec = QStringLiteral("AAC");
    // A copy by value, taken after the codec is set. Through the pointer, a change made by the
    // scan would show on both sides of the comparison.
    const AudioObject before = *firstStreams.first();
    ScannenBatchfiles(batch);
    EXPECT_EQ(batch.first()->EncodeAudioStreamsObjects, firstStreams) << "no audio record of item 0 is removed";
    EXPECT_EQ(DifferentFields(before, *batch.first()->EncodeAudioStreamsObjects.first()), QStringList());
    EXPECT_EQ(batch.first()->VideoResolution, QStringLiteral("1920X1080"));
}

} // namespace
