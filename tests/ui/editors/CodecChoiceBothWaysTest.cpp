// A video codec chosen in the video window and the same codec chosen by the
// headless target (no windows) give the same item: the one rule of the
// choice runs in both, with the container's tables for the codec.
#include "StreamWindowTestSupport.h"

#include "model/FilterObject.h"
#include "options/containers/ItemRecordTarget.h"
#include "ui/controls/SliderHUD.h"

namespace {

// The stream item in the container, with an audio stream and a bitrate
// preset of its own.
std::shared_ptr<batchObject> NewSourceItem(const QString &container, const QString &extension)
{
    auto item = NewStreamItem();
    AudioObject &audio = *item->EncodeAudioStreamsObjects[0];
    audio.sampelrate = "48000Hz";
    audio.bitrate = "192kbit/s";
    audio.channels = "Stereo";
    item->EncodeVideoStreamsObjects[0]->bitratePreset = 4;
    item->EncodeContainer = container;
    item->EncodeFileExtension = extension;
    item->VideoBitrate = "4500";
    return item;
}

struct Outcome {
    QString extension;
    GeneralObject general;
    AdvancedObject advanced;
    VideoObject video;
    AudioObject audio;
    int audioIndex = 0;
    int dialogs = 0;
};

Outcome Snapshot(const batchObject &item, int dialogs)
{
    Outcome o;
    o.extension = item.EncodeFileExtension;
    o.general = *item.EncodeGeneralObject[0];
    o.advanced = *item.EncodeAdvancedObject[0];
    o.video = *item.EncodeVideoStreamsObjects[0];
    o.audio = *item.EncodeAudioStreamsObjects[0];
    o.audioIndex = CurrentAudioIndex;
    o.dialogs = dialogs;
    return o;
}

class CodecChoiceBothWays : public StreamWindowTest
{
protected:
    // The item made current, its container applied, then the codec chosen.
    Outcome Choose(bool windows, const QString &container, const QString &extension, const QString &codec,
                   bool videoFilter)
    {
        ResetBatchGlobals();
        dialogs->Clear();
        const auto item = NewSourceItem(container, extension);
        if (videoFilter) {
            auto filter = std::make_shared<FilterObject>();
            filter->filterKind = "Video";
            item->EncodeFilterObjects << filter;
        }
        BatchItems << item;
        CurrentBatchIndex = 0;
        CurrentAudioIndex = 0;
        // The row made current: the windows load the item, as the batch list's click does.
        Notifier().NotifyCurrentItemChanged();
        SetContainerOptionTarget(windows ? static_cast<ContainerOptionTarget *>(&StreamWindowsContainerTarget())
                                         : &headless);
        ApplyContainerOptions(container, true);
        if (windows) {
            const int row = video->Convert_VideoCodec->findText(codec);
            EXPECT_GE(row, 0) << codec;
            video->Convert_VideoCodec->setCurrentIndex(row); // the user's choice
            // The window shows what the tables set for the codec, without a reload.
            const VideoObject &v = *item->EncodeVideoStreamsObjects[0];
            EXPECT_EQ(video->VideoCRF->value(), v.CRF);
            EXPECT_EQ(video->VideoQuality->value(), v.videoquality);
            EXPECT_EQ(video->VideoBitrateManual->currentText(), v.bitrateManual);
            EXPECT_EQ(video->Convert_VideoPixFormat->currentText(), v.PixelFormat);
        } else {
            const int row = int(headless.Rows(ContainerControl::Convert_VideoCodec).indexOf(codec));
            EXPECT_GE(row, 0) << codec;
            headless.SelectRow(ContainerControl::Convert_VideoCodec, row);
        }
        return Snapshot(*item, dialogs->Count());
    }

    ItemRecordTarget headless;
};

TEST_F(CodecChoiceBothWays, TheWindowAndTheHeadlessTargetGiveTheSameItem)
{
    // Every encoder the tables name.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    const struct {
        const char *container, *extension, *codec;
        bool videoFilter;
    } cases[] = {
        {"MP4", ".mp4", "PassThru", false}, {"MP4", ".mp4", "H265", false},  {"MKV", ".mkv", "PassThru", false},
        {"MKV", ".mkv", "XVID", false},     {"MKV", ".mkv", "H265", false},  {"MOV", ".mov", "PassThru", false},
        {"MOV", ".mov", "H265", false},     {"MP4", ".mp4", "PassThru", true}, // refused: a video filter
        {"MKV", ".mkv", "XVID", true},
        {"MPEG TS", ".ts", "MPEG1VIDEO", false}, {"MPEG PS", ".ps", "MPEG4", false},
        {"MPEG PS", ".ps", "H265", false},     {"AVCHD", ".m2ts", "MPEG2VIDEO", false}, {"VOB", ".vob", "MPEG1VIDEO", false},
        {"MXF", ".mxf", "DNxHD", false},       {"MXF", ".mxf", "PRORES", false}, {"WEBM", ".webm", "VP9", false},
        {"WEBM", ".webm", "AV1", false},       {"GXF", ".gxf", "DVVIDEO", false}, {"AVI", ".avi", "DVVIDEO", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.codec + (c.videoFilter ? " with a video filter" : ""));
        const Outcome window = Choose(true, c.container, c.extension, c.codec, c.videoFilter);
        const Outcome headlessly = Choose(false, c.container, c.extension, c.codec, c.videoFilter);
        EXPECT_EQ(DifferentFields(window.video, headlessly.video), QStringList());
        EXPECT_EQ(DifferentFields(window.audio, headlessly.audio), QStringList());
        EXPECT_EQ(DifferentFields(window.general, headlessly.general), QStringList());
        EXPECT_EQ(DifferentFields(window.advanced, headlessly.advanced), QStringList());
        EXPECT_EQ(window.extension, headlessly.extension);
        EXPECT_EQ(window.audioIndex, headlessly.audioIndex);
        EXPECT_EQ(window.dialogs, headlessly.dialogs);
        // And the choice itself: refused with a video filter, else stored.
        const bool refused = c.videoFilter && QLatin1String(c.codec) == QLatin1String("PassThru");
        EXPECT_EQ(window.video.codec, refused ? QStringLiteral("H264") : QLatin1String(c.codec));
        EXPECT_EQ(window.general.EncodeOption_FOURCC == "XVID", QLatin1String(c.codec) == QLatin1String("XVID"));
        EXPECT_EQ(window.dialogs, refused ? 1 : 0);
    }
}

} // namespace
