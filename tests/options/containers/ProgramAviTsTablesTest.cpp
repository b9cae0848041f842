// The MPEG, AVI and MPEG-TS option tables: the lists and selections each
// codec leaves and what reaches the item, the tags and the Annex B box that
// follow the codec, the audio lists beside each video codec (values the new
// lists hold are kept, others replaced and told), the codec the dispatch
// shows, and no setting of one codec leaking into the next.
#include "VideoTableTestSupport.h"

#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/SubtitleObject.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using C = ContainerControl;

} // namespace

using ProgramAviTsTables = VideoContainerTables;

// The item starts with DTS audio instead of the usual codec, so each row also shows what happens
// to it. Where the new list holds DTS it stays, as with H264 in AVI; where it does not, the
// starting row of that codec takes its place, such as AC3 for XVID or MP3 for AMV.
TEST_F(ProgramAviTsTables, EachCodecLeavesItsListsSelectionsAndSettings)
{
    struct Case {
        const char *container, *codec;
        // A bitrateRow of -1 means that the codec has no manual bitrate list at all, which is so
        // for DVVIDEO only. Its expected number of rows is then 0, and 10 for the others.
        int resolutions, frameRates, bitrateRow;
        const char *size, *rate, *pixelFormat, *fourcc;
        bool copyTimestamps, annexB;
        // Only the number of audio rows is compared here, with the joined list printed on failure.
        // A row added to or taken from a codec's audio list has to be counted here too.
        int audioCodecs;
        const char *audioCodec;
    } cases[] = {
        {"MPEG", "MPEG2VIDEO", 40, 4, 4, "Original", "Original", "Default", "", true, false, 7, "DTS"},
        {"MPEG", "MPEG1VIDEO", 40, 4, 3, "Original", "Original", "Default", "", true, false, 4, "AC3"},
        {"AVI", "H264", 40, 16, 3, "Original", "Original", "Default", "", false, false, 9, "DTS"},
        {"AVI", "H264RGB", 40, 16, 3, "Original", "Original", "RGB24", "", false, false, 9, "DTS"},
        {"AVI", "H265", 40, 16, 3, "Original", "Original", "YUV420p", "HEVC", false, false, 9, "DTS"},
        {"AVI", "MSMPEG4", 40, 6, 4, "Original", "Original", "Default", "", false, false, 8, "AC3"},
        {"AVI", "MPEG4", 40, 7, 3, "Original", "Original", "Default", "", false, false, 8, "AAC"},
        {"AVI", "XVID", 35, 7, 3, "Original", "Original", "Default", "XVID", false, false, 7, "AC3"},
        {"AVI", "DX50", 40, 7, 3, "Original", "Original", "Default", "DX50", false, false, 7, "AC3"},
        {"AVI", "DVVIDEO", 2, 1, -1, "720x576 (PAL)", "25fps PAL", "YUV420p", "", false, false, 6, "PCM_S16LE"},
        {"AVI", "MJPEG", 40, 16, 3, "Original", "Original", "Default", "", false, false, 8, "AAC"},
        {"AVI", "HUFFYUV", 40, 16, 3, "Original", "Original", "Default", "", false, false, 6, "AC3"},
        {"AVI", "UTVIDEO", 40, 16, 3, "Original", "Original", "YUV422p", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "RAWVIDEO", 40, 16, 3, "Original", "Original", "Default", "", false, false, 8, "PCM_S16LE"},
        {"AVI", "AMV", 40, 16, 3, "Original", "Original", "Default", "", false, false, 3, "MP3"},
        {"AVI", "FFV1", 40, 16, 3, "Original", "Original", "Default", "", false, false, 8, "PCM_S16LE"},
        {"AVI", "HAP", 40, 16, 3, "Original", "Original", "RGBA", "", false, false, 7, "PCM_S16LE"},
        {"AVI", "AV1", 40, 16, 3, "Original", "Original", "Default", "", false, false, 7, "PCM_S16LE"},
        {"AVI", "CINEFORM HD", 40, 16, 3, "Original", "Original", "YUV422p10le", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "AVRP", 40, 16, 3, "Original", "Original", "RGB48le", "AVRP", false, false, 5, "PCM_S16LE"},
        {"AVI", "R10K", 40, 16, 3, "Original", "Original", "RGB48le", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "V210", 40, 16, 3, "Original", "Original", "YUV422p10le", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "V308", 40, 16, 3, "Original", "Original", "YUV444p", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "V408", 40, 16, 3, "Original", "Original", "YUV444p10le", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "V410", 40, 16, 3, "Original", "Original", "YUV444p10le", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "Y41P", 40, 16, 3, "Original", "Original", "YUV411p", "", false, false, 5, "PCM_S16LE"},
        {"AVI", "YUV4", 40, 16, 3, "Original", "Original", "YUV411p", "", false, false, 5, "PCM_S16LE"},
        {"MPEG TS", "MPEG2VIDEO", 40, 6, 4, "Original", "Original", "Default", "", false, false, 7, "AC3"},
        {"MPEG TS", "MPEG1VIDEO", 40, 6, 3, "Original", "Original", "Default", "", true, false, 6, "MP3"},
        {"MPEG TS", "MPEG4", 40, 16, 3, "Original", "Original", "Default", "", false, false, 6, "DTS"},
        {"MPEG TS", "H264", 40, 16, 3, "Original", "Original", "Default", "", false, false, 8, "DTS"},
        {"MPEG TS", "H264RGB", 40, 16, 3, "Original", "Original", "RGB24", "", false, false, 8, "DTS"},
        {"MPEG TS", "H265", 40, 16, 3, "Original", "Original", "YUV420p", "hvc1", false, false, 8, "DTS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.codec);
        ResetBatchGlobals();
        batchObject &item = AppliedWithDts(c.container);
        // No row expects the tag "stale", so a codec block that writes no tag of its own still has
        // to clear the field. The Annex B box is turned on for the same reason: every row expects
        // it off.
        item.EncodeGeneralObject[0]->EncodeOption_FOURCC = QStringLiteral("stale");
        item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream = true;
        // Applying the container has already written to the controls. Clearing the log leaves only
        // what the codec choice itself does.
        target.ClearLog();
        Choose(QLatin1String(c.codec));
        const VideoObject &video = *item.EncodeVideoStreamsObjects[0];
        const AdvancedObject &advanced = *item.EncodeAdvancedObject[0];
        EXPECT_EQ(video.codec, c.codec);
        EXPECT_EQ(Rows(C::VideoResolution).size(), c.resolutions);
        EXPECT_EQ(Rows(C::VideoFPS).size(), c.frameRates);
        // DVVIDEO must empty the list, not just leave it unselected, or the rows of an earlier
        // codec could still be picked.
        EXPECT_EQ(Rows(C::VideoBitrateManual).size(), c.bitrateRow < 0 ? 0 : 10);
        EXPECT_EQ(TableRow(C::VideoBitrateManual), c.bitrateRow);
        EXPECT_EQ(video.resolution, c.size);
        EXPECT_EQ(video.fps, c.rate);
        EXPECT_EQ(video.PixelFormat, c.pixelFormat);
        // The preset is 5 for every codec, even for DVVIDEO, which has no bitrate list.
        EXPECT_EQ(video.bitratePreset, 5);
        EXPECT_EQ(item.EncodeGeneralObject[0]->EncodeOption_FOURCC, c.fourcc) << "no tag of another codec stays";
        EXPECT_EQ(item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream, c.annexB);
        EXPECT_EQ(advanced.EncodeOption_CopyTimestamp, c.copyTimestamps);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, c.audioCodec);
        if (c.audioCodecs >= 0) {
            const QStringList audio = Rows(C::Convert_AudioCodec);
            EXPECT_EQ(audio.size(), c.audioCodecs) << audio.join(u',');
            // The control and the stream are compared with the same name, so a table that selects
            // one codec and stores another fails.
            EXPECT_EQ(Selected(C::Convert_AudioCodec), c.audioCodec);
            EXPECT_EQ(item.EncodeAudioSyncType, 1);
            // AVI cannot store 8-bit PCM or ALAC.
            EXPECT_FALSE(audio.contains(QStringLiteral("PCM_S8")));
            EXPECT_FALSE(audio.contains(QStringLiteral("ALAC")));
        }
    }
}

// The order of choices is part of the test: each codec follows another with different values, so a
// default that a block does not write shows up as the value of the codec before.
TEST_F(ProgramAviTsTables, EncoderDefaultsOfTheCodecBlocks)
{
    // AV1: SVT-AV1, preset 10, four levels, CRF 50. H.265: its rates and the
    // x265 search without the x265 preset. TS H.264: a constant frame rate and
    // three B-frames. A default reaches the item although the control shows it.
    batchObject &item = Applied("AVI");
    AdvancedObject &advanced = *item.EncodeAdvancedObject[0];
    // Item and control are made to disagree: the item holds 0 while the control already stands on
    // row 1. Selecting row 1 then changes nothing on the control, and a table that relied on a
    // change signal would leave 0 in the item.
    advanced.EncodeOption_AV1Encoder = 0;
    RecordingContainerTarget::ControlState encoder = target.State(C::Convert_AV1Encoder);
    encoder.selected = 1;
    target.Preset(C::Convert_AV1Encoder, encoder);
    Choose(QStringLiteral("AV1"));
    EXPECT_EQ(advanced.EncodeOption_AV1Encoder, 1);
    EXPECT_EQ(advanced.EncodeOptionAV1Preset, 10);
    EXPECT_EQ(advanced.EncodeOptionAV1HieLevel, 1);
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->CRF, 50);
    EXPECT_EQ(advanced.EncodeOption_AutoGOPMultiplier, 1);

    // Coming from AV1, the CRF has to move from 50 to 25. A block without a CRF of its own would
    // keep the 50.
    Choose(QStringLiteral("H265"));
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->CRF, 25);
    EXPECT_DOUBLE_EQ(advanced.EncodeOption_Qcompress, 0.6);
    EXPECT_EQ(advanced.EncodeOption_265EMRange, 57);
    EXPECT_EQ(advanced.EncodeOption_265ME, 1);
    EXPECT_EQ(advanced.EncodeOption_265SUBME, 2);
    // AVI and MPEG-TS differ for H.265: here the preset and the B-frame field are both 0, while
    // the TS table further down leaves 4 and 6. The two blocks must not be merged without keeping
    // that difference.
    EXPECT_EQ(advanced.EncodeOption_265Preset, 0);
    EXPECT_EQ(advanced.EncodeOption_BFrames, 0);
    EXPECT_EQ(advanced.EncodeOption_MotionEstimation, 7);

    Choose(QStringLiteral("V410"));
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->videoquality, 35) << "V410 leaves the quality slider alone";
    // The pair V410 and V308 tells two cases apart: the first writes no quality, so 35 stays, and
    // the second asks for -1, which the range of the slider raises to 0 before it reaches the
    // item.
    Choose(QStringLiteral("V308"));
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->videoquality, 0) << "-1 is held as the slider's minimum";

    ResetBatchGlobals();
    // The item is fetched again because the references taken before the reset belong to the
    // earlier batch and must not be used after it.
    batchObject &ts = Applied("MPEG TS");
    Choose(QStringLiteral("H264"));
    EXPECT_TRUE(ts.EncodeAdvancedObject[0]->EncodeOption_264ForceConstantFPS);
    EXPECT_EQ(ts.EncodeAdvancedObject[0]->EncodeOption_BFrames, 5);
    EXPECT_EQ(ts.EncodeAdvancedObject[0]->EncodeOption_Trellis, 1);
    // The constant frame rate belongs to H264 alone, so the RGB variant has to switch it off and
    // not merely leave it out.
    Choose(QStringLiteral("H264RGB"));
    EXPECT_FALSE(ts.EncodeAdvancedObject[0]->EncodeOption_264ForceConstantFPS);
    Choose(QStringLiteral("H265"));
    EXPECT_EQ(ts.EncodeAdvancedObject[0]->EncodeOption_BFrames, 6);
    EXPECT_EQ(ts.EncodeAdvancedObject[0]->EncodeOption_265Preset, 4);
}

TEST_F(ProgramAviTsTables, DvTakesItsOwnSizeRateAndNoBitrate)
{
    batchObject &item = Applied("AVI");
    Choose(QStringLiteral("MPEG4"));
    // This guards the point of the test. If MPEG4 left no bitrate, finding none after DVVIDEO
    // would prove nothing.
    ASSERT_FALSE(item.EncodeVideoStreamsObjects[0]->bitrateManual.isEmpty());
    Choose(QStringLiteral("DVVIDEO"));
    const VideoObject &video = *item.EncodeVideoStreamsObjects[0];
    EXPECT_EQ(Rows(C::VideoResolution), QStringList({"720x480 (NTSC)", "720x576 (PAL)"}));
    EXPECT_EQ(Rows(C::VideoFPS), QStringList({"25fps PAL"}));
    EXPECT_TRUE(Rows(C::VideoBitrateManual).isEmpty());
    // The box is closed as well as emptied, so no bitrate can be typed for a codec whose rate is
    // fixed.
    EXPECT_FALSE(target.Enabled(C::VideoBitrateManual));
    EXPECT_EQ(video.bitratePreset, 5);
    EXPECT_TRUE(video.bitrateManual.isEmpty()) << "no bitrate of the codec before";
    EXPECT_EQ(video.PixelFormat, "YUV420p");
    // The video window's rows as the preset menu writes them ("DVVideo").
    ResetBatchGlobals();
    Applied("AVI");
    // The fill is called directly with the mixed-case name and without a refill of the codec list.
    // Only a comparison that ignores letter case reaches the DV block and its single frame rate.
    FillVideoOptionsAVI(QStringLiteral("DVVideo"), false);
    EXPECT_EQ(Rows(C::VideoFPS), QStringList({"25fps PAL"}));
    EXPECT_EQ(Selected(C::Convert_VideoPixFormat), "YUV420p");
}

TEST_F(ProgramAviTsTables, TagsAndTheAnnexBBoxFollowTheCodec)
{
    // Each sequence ends on the tag of the last codec only.
    struct Case {
        const char *container;
        // The codecs are chosen one after the other on the same item, and only the state after the
        // last one is checked. Pairs such as DX50 then MPEG4 and MPEG4 then DX50 show that the tag
        // is both cleared and set, whichever comes first.
        QStringList codecs;
        const char *fourcc;
        // Of these cases only a stream copy in MPEG-TS turns the box on. The cases that start with
        // "PassThru" show that the next encoder turns it off again.
        bool annexB;
    } cases[] = {
        {"AVI", {"XVID", "H264"}, "", false},
        {"AVI", {"DX50", "H264"}, "", false},
        {"AVI", {"DX50", "MPEG4"}, "", false},
        {"AVI", {"MPEG4", "DX50"}, "DX50", false},
        {"AVI", {"XVID", "PassThru"}, "", false},
        {"AVI", {"DX50", "FFV1"}, "", false},
        {"AVI", {"AV1", "H265"}, "HEVC", false},
        {"MPEG TS", {"H265", "PassThru"}, "", true},
        {"MPEG TS", {"PassThru", "MPEG4"}, "", false},
        {"MPEG TS", {"PassThru", "H265"}, "hvc1", false},
        {"MPEG TS", {"PassThru", "MPEG1VIDEO"}, "", false},
        {"MPEG", {"MPEG2VIDEO", "MPEG1VIDEO"}, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.codecs.join(u'>').toStdString());
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        // A tag that a MOV H.265 choice left behind.
        item.EncodeGeneralObject[0]->EncodeOption_FOURCC = QStringLiteral("hvc1");
        // Nothing is reset between these choices, as a tag handed from one codec to the next is
        // what the test looks for.
        for (const QString &codec : c.codecs)
            Choose(codec);
        EXPECT_EQ(item.EncodeGeneralObject[0]->EncodeOption_FOURCC, c.fourcc);
        EXPECT_EQ(item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream, c.annexB);
    }
}

TEST_F(ProgramAviTsTables, ExtensionsAreThoseFFmpegCanWriteWithTheItemsStreams)
{
    Applied("AVI");
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".avi"}));
    // AMV is the AVI codec with the shortest audio list, yet the choice leaves the extension list
    // as it was.
    Choose(QStringLiteral("AMV"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".avi"}));

    ResetBatchGlobals();
    batchObject &mpeg = Applied("MPEG");
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mpg", ".mpeg"}));
    // The extension ".m2v" names a bare video stream, which has no room for audio. It is offered
    // only after the audio streams of the item are gone and the codec is chosen again.
    mpeg.EncodeAudioStreamsObjects.clear();
    Choose(QStringLiteral("MPEG1VIDEO"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mpg", ".mpeg", ".m2v"}));
    // ".m2v" chosen, then a stream copy: the raw stream extension goes.
    target.SelectRow(C::Convert_FileExtension, 2);
    // Index 2 is the third row, ".m2v". The check makes sure that the choice reached the item
    // before the copy below takes the row away.
    EXPECT_EQ(mpeg.EncodeFileExtension, ".m2v");
    // The item still has no audio at this point, so it is the copied video stream alone that
    // removes ".m2v" from the list.
    FillVideoOptionsMPEG(QStringLiteral("PassThru"), true);
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mpg", ".mpeg"}));

    ResetBatchGlobals();
    Applied("MPEG TS");
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".ts"}));
    EXPECT_EQ(Rows(C::Convert_VideoCodec),
              QStringList({"PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H264RGB", "H265"}));
}

// The item's codec is set before the container is applied, and no codec row is chosen afterwards.
// What the lists show is therefore the dispatch's own pick for that codec.
TEST_F(ProgramAviTsTables, TheDispatchShowsTheItemsOwnCodecWhereTheContainerHasABlockForIt)
{
    // The merge path applies with the flag clear: an MPEG-1 item gets the
    // MPEG-1 defaults ("2048"), not those of MPEG-2 ("4096").
    struct Case {
        const char *container, *itemCodec;
        // The two numbers together identify the block that ran. In MPEG-TS, 4 and 6 mean
        // MPEG2VIDEO, 3 and 6 mean MPEG1VIDEO, and 3 and 16 mean H264. VP9 is not offered there
        // and expects 4 and 6, the MPEG2VIDEO lists.
        int bitrateRow, frameRates;
    } cases[] = {
        {"MPEG", "MPEG1VIDEO", 3, 4},   {"MPEG", "MPEG2VIDEO", 4, 4}, {"MPEG", "PassThru", 4, 4},
        {"MPEG", "H264", 4, 4},         {"MPEG TS", "H264", 3, 16},  {"MPEG TS", "MPEG1VIDEO", 3, 6},
        {"MPEG TS", "VP9", 4, 6},       {"AVI", "MSMPEG4", 4, 6},    {"AVI", "xvid", 3, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.itemCodec);
        ResetBatchGlobals();
        // Applied would run the tables before the codec could be changed, so the item is built by
        // hand and the container applied last.
        batchObject &item = NewItem(1, true);
        item.EncodeContainer = QLatin1String(c.container);
        item.EncodeVideoStreamsObjects[0]->codec = QLatin1String(c.itemCodec);
        LoadingControls = false;
        target.ClearLog();
        ApplyContainerOptions(item.EncodeContainer, true);
        EXPECT_EQ(TableRow(C::VideoBitrateManual), c.bitrateRow);
        EXPECT_EQ(Rows(C::VideoFPS).size(), c.frameRates);
        // A codec the container does not write gives way to the one whose
        // lists it shows.
        const bool written = Rows(C::Convert_VideoCodec).contains(QLatin1String(c.itemCodec), Qt::CaseInsensitive);
        // A codec that is offered keeps its own spelling: "xvid" is found without regard to case
        // and stays in lower case in the item. H264 in MPEG is not offered and becomes MPEG2VIDEO.
        EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->codec, written ? c.itemCodec : "MPEG2VIDEO");
        EXPECT_EQ(target.SelectedRow(C::Convert_VideoCodec), -1) << "the refill selects no codec row";
        EXPECT_EQ(target.SelectedRow(C::Convert_FileExtension), -1);
    }
}

// Each value of the stream is judged by itself. One that the new list holds is kept, one that it
// lacks is replaced by a starting row, and only the replaced ones are named in the status text.
TEST_F(ProgramAviTsTables, ACodecChangeKeepsTheAudioValuesTheNewListsHoldAndTellsWhatChanged)
{
    // Preset files store the bare numbers ("192", "48000").
    struct Case {
        const char *container, *from, *to;
        // These four are the values before the change, and the four below are those expected after
        // it. A bare number is matched with its row and rewritten in the form of the list: "48000"
        // becomes "48000Hz" and "192" becomes "192kbit/s".
        const char *codec, *rate, *bitrate, *layout;
        const char *codecAfter, *rateAfter, *bitrateAfter, *layoutAfter;
        // An empty list means that no message may appear. Rewriting "192" as "192kbit/s" counts as
        // the same value and is not told. In the DTS case codec, rate and layout are replaced and
        // named, while the bitrate of 768kbit/s is kept and goes unmentioned.
        QStringList told;
    } cases[] = {
        {"MPEG", "MPEG2VIDEO", "MPEG1VIDEO", "MP2", "48000", "192", "Stereo", "MP2", "48000Hz", "192kbit/s",
         "Stereo", {}},
        {"MPEG", "MPEG2VIDEO", "MPEG1VIDEO", "DTS", "96000Hz", "768kbit/s", "5.1", "AC3", "Original", "768kbit/s",
         "Stereo",
         {"codec \"DTS\"", "sample rate \"96000Hz\"", "channel layout \"5.1\""}},
        {"AVI", "H264", "XVID", "EAC3", "44100", "320", "Original", "AC3", "44100Hz", "320kbit/s", "Original",
         {"codec \"EAC3\""}},
        {"AVI", "XVID", "AMV", "MP3", "Original", "128kbit/s", "Mono", "MP3", "Original", "128kbit/s", "Mono", {}},
        {"AVI", "H264", "DVVIDEO", "AAC", "44100Hz", "1500", "Stereo", "AAC", "48000Hz", "Original", "Stereo",
         {"sample rate \"44100Hz\"", "bitrate \"1500\""}},
        {"MP4", "H264", "H265", "AAC", "48000", "192", "Stereo", "AAC", "48000Hz", "192kbit/s", "Stereo", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.from + " to " + c.to);
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        Choose(QLatin1String(c.from));
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        // The values are written into the stream after the first codec was chosen and without
        // using the controls, as a loaded preset would do. They are first held against a list when
        // the second codec is chosen.
        stream.codec = QLatin1String(c.codec);
        stream.sampelrate = QLatin1String(c.rate);
        stream.bitrate = QLatin1String(c.bitrate);
        stream.channels = QLatin1String(c.layout);
        // Applying the container and choosing the first codec may have left a message. It is
        // emptied here so that the text read below can only come from the second choice.
        Notifier().NotifyStatusText(QString());
        Choose(QLatin1String(c.to));
        EXPECT_EQ(stream.codec, c.codecAfter);
        EXPECT_EQ(stream.sampelrate, c.rateAfter);
        EXPECT_EQ(stream.bitrate, c.bitrateAfter);
        EXPECT_EQ(stream.channels, c.layoutAfter);
        const QString told = Notifier().StatusText();
        if (c.told.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << told;
        } else {
            // Streams are counted from 1 in the message, so the stream at index 0 is told as
            // "audio stream 1".
            EXPECT_TRUE(told.contains(QStringLiteral("audio stream 1"))) << told;
        }
        // The old value is quoted in the message just as the item held it: "1500" without a unit,
        // although the rows of the list carry one.
        for (const QString &part : c.told)
            EXPECT_TRUE(told.contains(part)) << told;
    }
}

// The current audio index decides which stream a fill reads and writes. The two streams hold
// different codecs, so using the first one by mistake would select AC3 instead of MP2.
TEST_F(ProgramAviTsTables, TheAudioLookUpReadsTheStreamBeingEdited)
{
    batchObject &item = NewItem(2, true);
    item.EncodeContainer = QStringLiteral("MPEG");
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AC3");
    item.EncodeAudioStreamsObjects[1]->codec = QStringLiteral("MP2");
    CurrentAudioIndex = 1;
    LoadingControls = false;
    FillAudioOptionsMPEG(QStringLiteral("MPEG2VIDEO"));
    EXPECT_EQ(Selected(C::Convert_AudioCodec), "MP2");
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "AC3") << "the first stream is not touched";
    // The item has only two streams, so a fill that used the index unchecked would read past the
    // end of the list.
    CurrentAudioIndex = 5; // no such stream: the starting row, nothing stored
    FillAudioOptionsMPEG(QStringLiteral("mpeg1video"));
    EXPECT_EQ(Selected(C::Convert_AudioCodec), "AC3");
    // The short list of layouts shows that the MPEG-1 lists were filled in spite of the missing
    // stream, and that the lower-case name was matched.
    EXPECT_EQ(Rows(C::Convert_AudioChannels), QStringList({"Mono", "Stereo"}));
}

// The fills change the loading flag while they work. If an exception left it changed, later
// choices would run under the wrong flag, so it must be put back on this way out too.
TEST_F(ProgramAviTsTables, TheFlagComesBackOnEveryWayOut)
{
    // A target whose sample-rate refill fails half way through a fill.
    class Failing : public ItemRecordTarget
    {
    public:
        void ReplaceRows(ContainerControl control, const QStringList &rows) override
        {
            // Only the refill of the sample rates throws. Other lists go on to the base class, so
            // the fill has already begun its work when it is cut short.
            if (control == C::Convert_AudioSampleRate)
                throw std::runtime_error("refill failed");
            ItemRecordTarget::ReplaceRows(control, rows);
        }
    } failing;
    // The target is handed over as a pointer to a local object. Each fill below goes through it
    // until the usual target is put back at the end of the test.
    SetContainerOptionTarget(&failing);
    batchObject &item = NewItem(0, true);
    item.EncodeContainer = QStringLiteral("AVI");
    const struct {
        // All of these fills share one signature, so a new container's audio fill can be covered
        // by adding a line with one of its video codecs.
        void (*fill)(const QString &videoCodec);
        const char *videoCodec;
    } fills[] = {
        {FillAudioOptionsAVI, "H264"},   {FillAudioOptionsMPEG, "MPEG1VIDEO"}, {FillAudioOptionsMPEGTS, "H264"},
        {FillAudioOptionsMPEGPS, "H264"}, {FillAudioOptionsAVCHD, "MPEG2VIDEO"}, {FillAudioOptionsVOB, "MPEG1VIDEO"},
        {FillAudioOptionsMXF, "PRORES"}, {FillAudioOptionsWEBM, "VP9"},
    };
    // Both starting values are needed. Code that simply cleared the flag at the end would pass
    // with false and fail with true; only restoring the caller's value passes both.
    for (const bool callerFlag : {false, true}) {
        for (const auto &f : fills) {
            LoadingControls = callerFlag;
            EXPECT_THROW(f.fill(QLatin1String(f.videoCodec)), std::runtime_error) << f.videoCodec;
            EXPECT_EQ(LoadingControls, callerFlag) << f.videoCodec;
        }
    }
    // The failing target lives only until the end of this test. Leaving it in place would give
    // later code a pointer to a destroyed object.
    SetContainerOptionTarget(&target);
}

TEST_F(ProgramAviTsTables, CodecRowsFollowTheEncodersOfTheFFmpegInUse)
{
    // The set is small on purpose: it has mpeg4 but no encoder for MSMPEG4 or AMV, so both kept
    // and dropped rows can be seen in one list.
    SetFFmpegEncoderNamesForTesting(
        QSet<QString>{"libx264", "mpeg4", "mpeg2video", "ac3", "mp2", "pcm_s16le", "pcm_s16be"});
    Applied("AVI");
    const QStringList video = Rows(C::Convert_VideoCodec);
    EXPECT_FALSE(video.contains(QStringLiteral("MSMPEG4")));
    EXPECT_FALSE(video.contains(QStringLiteral("AMV")));
    // DX50 is MPEG-4 video under another tag, so it needs no encoder of its own name and stays as
    // long as mpeg4 is there.
    EXPECT_TRUE(video.contains(QStringLiteral("DX50")));
    ResetBatchGlobals();
    Applied("MPEG");
    FillAudioOptionsMPEG(QStringLiteral("MPEG2VIDEO"));
    // The full list beside MPEG2VIDEO has seven rows, and four remain. DTS goes because the set
    // has no encoder for it. The set does name pcm_s16le, but that adds no row: an encoder can
    // keep a row and never bring in one that the container does not offer.
    EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "MP2", "AC3", "PCM_S16BE"}));
}

// The indexes of the current filter and subtitle are global, while the records they point to
// belong to an item. They may stay only as long as the item being loaded has such a record.
TEST_F(ProgramAviTsTables, LoadersLeaveNoRecordIndexOfAnotherItemCurrent)
{
    batchObject &first = NewItem(1, true);
    first.EncodeFilterObjects << std::make_shared<FilterObject>();
    first.EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
    CurrentFilterIndex = 0;
    CurrentSubtitleIndex = 0;
    first.EncodeContainer = QStringLiteral("AVI");
    // The first item has one filter and one subtitle, so index 0 is valid for both and loading
    // must not drop it.
    ApplyContainerOptions(first.EncodeContainer, true);
    EXPECT_EQ(CurrentFilterIndex, 0);
    EXPECT_EQ(CurrentSubtitleIndex, 0);
    batchObject &second = NewItem(1, true);
    second.EncodeContainer = QStringLiteral("MPEG");
    // The second item was given no filter or subtitle. Index 0 would point at nothing there, so
    // both have to become -1.
    ApplyContainerOptions(second.EncodeContainer, true);
    EXPECT_EQ(CurrentFilterIndex, -1);
    EXPECT_EQ(CurrentSubtitleIndex, -1);
}

TEST_F(ProgramAviTsTables, NoSettingOfOneCodecLeaksIntoTheNext)
{
    for (const char *container : {"MPEG", "AVI", "MPEG TS", "MPEG PS", "AVCHD", "VOB", "MXF", "WEBM", "GXF"}) {
        ResetBatchGlobals();
        Applied(container);
        const QStringList codecs = Rows(C::Convert_VideoCodec).mid(1);
        // A container with one codec has no pair to walk through. The test stops here rather than
        // pass without having compared anything.
        ASSERT_GE(codecs.size(), 2) << container;
        std::map<QString, Settings> first;
        for (const QString &codec : codecs) {
            ResetBatchGlobals();
            batchObject &item = Applied(container);
            Choose(codec);
            // These records come from items that had no codec chosen before, which makes them the
            // measure for the walk below.
            first.emplace(codec, SettingsOf(item));
        }
        // One item through every ordered pair of codecs.
        const QStringList order = EveryPairInTurn(codecs);
        // A walk in which each ordered pair appears once as neighbours has n * (n - 1) steps and
        // one more entry for the start. The 6 codecs of MPEG-TS give 6 * 5 + 1 = 31 choices, where
        // choosing both codecs for each pair would take 60.
        ASSERT_EQ(order.size(), codecs.size() * (codecs.size() - 1) + 1);
        ResetBatchGlobals();
        batchObject &item = Applied(container);
        for (int i = 0; i < order.size(); ++i) {
            Choose(order[i]);
            const QStringList differing = DifferentSettings(SettingsOf(item), first.at(order[i]));
            // The test ends at the first difference, as the same item is carried on and one leaked
            // value could show again in later steps. At the first step there is no codec before,
            // so an empty name is printed.
            ASSERT_TRUE(differing.isEmpty()) << container << ": " << (i > 0 ? order[i - 1] : QString()) << " then "
                                             << order[i] << " differs from it chosen first in "
                                             << differing.join(QStringLiteral(", "));
        }
    }
}
