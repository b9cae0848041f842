// The OGG, FLV, 3GP, ASF, RealMedia, AVS, GIF and WebP option tables and
// GXF's audio table: the lists and selections each codec leaves and what
// reaches the item, the audio lists beside each video codec (only what the
// muxer takes), the codec rows the ffmpeg in use can encode, and no setting
// of one codec leaking into the next.
#include "VideoTableTestSupport.h"

#include <map>

namespace {

using C = ContainerControl;

} // namespace

using OtherContainerTables = VideoContainerTables;

// Each table row runs the same course: a fresh item gets the container, some of its fields are
// spoiled, the codec is chosen through Choose, and then both the control lists and the item's
// stored values are compared. Both sides are checked because a list can be right while its
// selection never reached the item.
TEST_F(OtherContainerTables, EachCodecLeavesItsListsSelectionsAndSettings)
{
    struct Case {
        const char *container, *codec;
        int resolutions;
        const char *size;
        int frameRates;
        // bitrateRow5 is the text of the sixth row of the manual bitrate list. Every list has ten
        // rows, so the count cannot tell them apart, but this row can: it reads "9128" in one list
        // and "7500" in the other.
        const char *rate, *bitrateRow5, *pixelFormat, *gop;
        int keyintMin;
        const char *lookAhead;
        int motion, trellis;
        bool copyTimestamps, gopAuto;
        // The audio rows are compared whole and in order. GIF and WEBP have an empty list here,
        // yet audioCodec still says "AAC": their tables empty the controls but leave the stream of
        // the item as it was.
        QStringList audioCodecs;
        const char *audioCodec;
        int rates, layouts;
        const char *layout;
    } cases[] = {
        {"OGG", "THEORA", 40, "Original", 16, "Original", "9128", "YUV422p", "Auto", 0, "Auto", 0, 0, false, false,
         {"PassThru", "OGG", "FLAC", "SPEEX", "OPUS"}, "OGG", 7, 10, "Original"},
        {"FLV", "H264", 40, "Original", 16, "Original", "9128", "YUV420p", "Auto", 0, "40", 7, 1, false, true,
         {"PassThru", "AAC", "PCM_S16LE"}, "AAC", 6, 10, "Original"},
        {"FLV", "SORENSON", 40, "Original", 16, "Original", "9128", "YUV420p", "Auto", 0, "40", 0, 1, false, true,
         {"PassThru", "AAC", "MP3", "PCM_S16LE", "ADPCM_SWF", "SPEEX"}, "AAC", 6, 10, "Original"},
        {"FLV", "SCREEN VIDEO", 40, "Original", 16, "Original", "9128", "BGR24", "240", 23, "40", 0, 1, false, false,
         {"PassThru", "AAC", "MP3"}, "AAC", 6, 10, "Original"},
        {"FLV", "SCREEN VIDEO 2", 40, "Original", 16, "Original", "9128", "BGR24", "240", 23, "40", 0, 1, false,
         false, {"PassThru", "AAC", "MP3"}, "AAC", 6, 10, "Original"},
        {"3GP", "H264", 35, "Original", 16, "Original", "9128", "YUV420p", "240", 23, "40", 7, 1, false, false,
         {"PassThru", "AAC"}, "AAC", 6, 10, "Original"},
        {"3GP", "MPEG4", 35, "Original", 16, "Original", "9128", "Default", "Auto", 0, "Auto", 0, 0, false, false,
         {"PassThru", "AAC"}, "AAC", 6, 10, "Original"},
        {"ASF", "WMV2", 40, "Original", 16, "Original", "9128", "YUV422p", "Auto", 0, "Auto", 0, 0, false, false,
         {"PassThru", "WMAV2", "WMAV1"}, "WMAV2", 5, 3, "Stereo"},
        // The container gave the stream WMAV2 in place of AAC; WMV1's lists hold it.
        {"ASF", "WMV1", 40, "Original", 16, "Original", "9128", "YUV422p", "Auto", 0, "Auto", 0, 0, false, false,
         {"PassThru", "WMAV2", "WMAV1"}, "WMAV2", 5, 3, "Stereo"},
        {"ASF", "MPEG2VIDEO", 40, "Original", 4, "25fps PAL", "7500", "YUV420p", "Auto", 0, "Auto", 0, 0, true, false,
         {"PassThru", "PCM_S16LE", "AC3", "DTS", "MP2"}, "AC3", 7, 10, "Original"},
        {"RealMedia", "RV20", 8, "720x576 (PAL)", 4, "25fps PAL", "7500", "YUV420p", "Auto", 0, "Auto", 0, 0, true,
         false, {"PassThru", "AC3", "RA_144"}, "AC3", 6, 10, "Original"},
        {"RealMedia", "RV10", 8, "720x576 (PAL)", 4, "25fps PAL", "7500", "YUV420p", "Auto", 0, "Auto", 0, 0, true,
         false, {"PassThru", "AC3", "RA_144"}, "AC3", 6, 10, "Original"},
        {"AVS", "AVS", 8, "720x576 (PAL)", 4, "25fps PAL", "7500", "YUV420p", "Auto", 0, "Auto", 0, 0, true, false,
         {"PassThru", "AAC", "AC3"}, "AAC", 6, 10, "Original"},
        {"GIF", "GIF", 35, "320x200 (CGA)", 16, "Original", "9128", "YUV420p", "240", 23, "40", 7, 1, false, false,
         {}, "AAC", 0, 0, ""},
        {"WEBP", "WEBP", 40, "Original", 16, "Original", "7500", "YUV420p", "Auto", 0, "Auto", 0, 0, false, false,
         {}, "AAC", 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.codec);
        // Without a reset for each row, a value set by the codec before could make this row pass.
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        // Values an earlier container left, which each table must set again.
        AdvancedObject &advanced = *item.EncodeAdvancedObject[0];
        // The seeds are chosen so that no row expects them: motion is 0 or 7 and never 3, the GOP
        // size is "Auto" or "240" and never "12". A table that forgets one of these fields
        // therefore fails here.
        advanced.EncodeOption_MotionEstimation = 3;
        advanced.EncodeOption_GOPSize = QStringLiteral("12");
        // The expected value differs between rows, so no fixed seed would do. The opposite of what
        // the row expects is stored instead: MPEG2VIDEO in ASF expects true and starts from false.
        advanced.EncodeOption_CopyTimestamp = !c.copyTimestamps;
        item.EncodeAudioSyncType = 3;
        // A stream without values gets the lists' starting rows.
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        // A value that the new lists hold would be kept, which would hide the starting row. With
        // all three empty, WMV2 has to arrive at "Stereo" and THEORA at "Original" from the tables
        // alone.
        stream.sampelrate.clear();
        stream.bitrate.clear();
        stream.channels.clear();
        Choose(QLatin1String(c.codec));
        const VideoObject &video = *item.EncodeVideoStreamsObjects[0];
        EXPECT_EQ(video.codec, c.codec);
        EXPECT_EQ(Rows(C::VideoResolution).size(), c.resolutions);
        EXPECT_EQ(video.resolution, c.size);
        EXPECT_EQ(Rows(C::VideoFPS).size(), c.frameRates);
        EXPECT_EQ(video.fps, c.rate);
        // This one is an assertion that ends the test, because the next line reads index 5 and a
        // shorter list would be read past its end.
        ASSERT_EQ(Rows(C::VideoBitrateManual).size(), 10);
        EXPECT_EQ(Rows(C::VideoBitrateManual)[5], c.bitrateRow5);
        EXPECT_EQ(video.PixelFormat, c.pixelFormat);
        EXPECT_EQ(video.bitratePreset, 5) << "every block chooses its bitrate preset";
        // GOP size and minimum key interval go together in the table: "Auto" stands beside 0 and
        // "240" beside 23. A change to one in a codec block normally needs the other changed too.
        EXPECT_EQ(advanced.EncodeOption_GOPSize, c.gop);
        EXPECT_EQ(advanced.EncodeOption_KeyintMin, c.keyintMin);
        EXPECT_EQ(advanced.EncodeOption_RCLookAhead, c.lookAhead);
        EXPECT_EQ(advanced.EncodeOption_MotionEstimation, c.motion);
        EXPECT_EQ(advanced.EncodeOption_Trellis, c.trellis);
        EXPECT_EQ(advanced.EncodeOption_CopyTimestamp, c.copyTimestamps);
        EXPECT_EQ(advanced.EncodeOption_GOPAutoSet, c.gopAuto);
        EXPECT_FALSE(advanced.EncodeOption_Loop);
        EXPECT_EQ(Rows(C::Convert_AudioCodec), c.audioCodecs);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, c.audioCodec);
        EXPECT_EQ(Rows(C::Convert_AudioSampleRate).size(), c.rates);
        EXPECT_EQ(Rows(C::Convert_AudioChannels).size(), c.layouts);
        // GIF and WEBP offer no audio rows, so nothing sets the sync type back from 3 and there is
        // no layout to select. Both checks hold only for containers with an audio list.
        if (!c.audioCodecs.isEmpty()) {
            EXPECT_EQ(item.EncodeAudioSyncType, 1);
            EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->channels, c.layout);
        }
    }
}

// Only the container is applied here and no codec row is chosen, so the test sees what the
// container alone leaves in the lists and in the item.
TEST_F(OtherContainerTables, TheExtensionAndCodecListsOfEachContainer)
{
    struct Case {
        const char *container;
        // The order of codecs matters beyond the comparison of the list. Row 0 is "PassThru", so
        // row 1 is the codec an item falls back to when its H.264 is not offered: OGG gives THEORA
        // and ASF gives WMV2, while FLV and 3GP keep H264.
        QStringList extensions, codecs;
    } cases[] = {
        // Ogg cannot hold Dirac; an OGG item with video gets the video lists.
        {"OGG", {".ogg", ".ogv", ".ogm"}, {"PassThru", "THEORA"}},
        {"FLV", {".flv"}, {"PassThru", "H264", "SORENSON", "SCREEN VIDEO", "SCREEN VIDEO 2"}},
        {"3GP", {".3gp", ".3g2"}, {"PassThru", "H264", "MPEG4"}},
        {"ASF", {".wmv", ".asf"}, {"PassThru", "WMV2", "WMV1", "MPEG2VIDEO"}},
        {"RealMedia", {".rm"}, {"PassThru", "RV20", "RV10"}},
        {"AVS", {".cavs"}, {"PassThru", "AVS"}},
        {"GIF", {".gif"}, {"PassThru", "GIF"}},
        {"WEBP", {".webp"}, {"PassThru", "WEBP"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.container);
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        EXPECT_EQ(Rows(C::Convert_FileExtension), c.extensions);
        EXPECT_EQ(Rows(C::Convert_VideoCodec), c.codecs);
        EXPECT_EQ(target.SelectedRow(C::Convert_VideoCodec), -1) << "the refill selects no codec row";
        // The item's H.264 stays where the container writes it, else the
        // container's own codec takes its place.
        EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->codec, c.codecs.contains("H264") ? "H264" : c.codecs[1]);
    }
}

// The expected stream codec follows one rule: the AAC of the item stays where the new list has it,
// otherwise the first row after "PassThru" is taken. ASF thus ends on WMAV2, RealMedia on AC3 and
// OGG on OGG.
TEST_F(OtherContainerTables, ACopiedVideoStreamGetsItsContainersAudioLists)
{
    // 3GP and RealMedia fill their audio lists beside "PassThru" too, so that
    // no list of the container before stays.
    struct Case {
        const char *container;
        QStringList audioCodecs;
    } cases[] = {
        {"3GP", {"PassThru", "AAC"}},
        {"RealMedia", {"PassThru", "AC3", "RA_144"}},
        {"FLV", {"PassThru", "AAC", "PCM_S16LE"}},
        {"ASF", {"PassThru", "WMAV2", "WMAV1"}},
        {"OGG", {"PassThru", "OGG", "FLAC", "SPEEX", "OPUS"}},
        {"AVS", {"PassThru", "AAC", "AC3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.container);
        ResetBatchGlobals();
        // Starting from MKV fills the audio controls with rows of another container. If a table
        // skipped its audio lists for a copied stream, those rows would still be there and the
        // comparison would fail.
        batchObject &item = Applied("MKV");
        // The name is written straight into the item, which runs no table by itself. The call
        // below then runs the tables for "PassThru" without applying the container first, so
        // nothing else can refill the lists.
        item.EncodeContainer = QLatin1String(c.container);
        RunVideoAndAudioTables(item.EncodeContainer, QStringLiteral("PassThru"));
        EXPECT_EQ(Rows(C::Convert_AudioCodec), c.audioCodecs);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, c.audioCodecs.contains("AAC") ? "AAC" : c.audioCodecs[1]);
    }
}

TEST_F(OtherContainerTables, TheAudioBitrateBoxFollowsTheCodecRow)
{
    // A copied stream has no bitrate to choose, whatever the table.
    for (const char *container : {"ASF", "RealMedia", "AVS", "3GP", "FLV"}) {
        SCOPED_TRACE(container);
        ResetBatchGlobals();
        batchObject &item = Applied(container);
        // The last row is always a codec to encode with and never the copy row, for example
        // "SCREEN VIDEO 2" for FLV and RV10 for RealMedia.
        const QString video = Rows(C::Convert_VideoCodec).last();
        Choose(video);
        EXPECT_TRUE(target.Enabled(C::Convert_AudioBitrate));
        // Writing to the item does not touch the controls. The same video codec is chosen again so
        // that the audio table reads the stream anew and sets the boxes to match it.
        item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("PassThru");
        Choose(video);
        EXPECT_EQ(Selected(C::Convert_AudioCodec), "PassThru");
        EXPECT_FALSE(target.Enabled(C::Convert_AudioBitrate));
        // The sample rate is closed together with the bitrate, since a copied stream keeps the
        // rate it has.
        EXPECT_FALSE(target.Enabled(C::Convert_AudioSampleRate));
    }
}

TEST_F(OtherContainerTables, GxfAudioIsSixteenBitMonoPcmAtFortyEightKilohertz)
{
    // "DNxHD" and "dnxhd" are both tried because the fill has to find the codec whatever its
    // letter case.
    for (const char *videoCodec : {"PassThru", "MPEG2VIDEO", "DVVIDEO", "DNxHD", "dnxhd"}) {
        SCOPED_TRACE(videoCodec);
        ResetBatchGlobals();
        batchObject &item = NewItem(1, true);
        item.EncodeContainer = QStringLiteral("GXF");
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        // Neither this codec nor the stereo layout is in the lists of GXF, so both must be
        // replaced in the item. The checks on the stream would prove little if it already held
        // PCM_S16LE and Mono.
        stream.codec = QStringLiteral("PCM_S24LE");
        stream.channels = QStringLiteral("Stereo");
        // The fill is called directly here instead of through Applied and Choose, so the test sets
        // the loading flag itself before the call.
        LoadingControls = false;
        FillAudioOptionsGXF(QLatin1String(videoCodec));
        EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "PCM_S16LE"}));
        EXPECT_EQ(Rows(C::Convert_AudioSampleRate), QStringList({"48000Hz"}));
        EXPECT_EQ(Rows(C::Convert_AudioChannels), QStringList({"Mono"}));
        EXPECT_EQ(stream.codec, "PCM_S16LE");
        EXPECT_EQ(stream.sampelrate, "48000Hz");
        EXPECT_EQ(stream.channels, "Mono");
    }
    // A name GXF does not offer gets GXF's lists all the same.
    target.ReplaceRows(C::Convert_AudioCodec, {"FROM BEFORE"});
    // The marker row put in just before shows that this call really refills the list. Without it,
    // the rows left by the last pass of the loop would look the same.
    FillAudioOptionsGXF(QStringLiteral("H264"));
    EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "PCM_S16LE"}));
}

// FLV suits this test because its names contain each other: "SCREEN VIDEO" is the start of "SCREEN
// VIDEO 2", and "SCREEN" is the start of both but is no codec of its own. The target's log shows
// whether a call touched a control at all.
TEST_F(OtherContainerTables, NamesAreComparedWholeAndWithoutLetterCase)
{
    batchObject &item = Applied("FLV");
    FillVideoOptionsFLV(QStringLiteral("screen video 2"), false);
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->PixelFormat, "BGR24");
    EXPECT_EQ(item.EncodeAdvancedObject[0]->EncodeOption_KeyintMin, 23);
    // Moving from a block with BGR24 and 23 to one with YUV420p and 0 shows that the lower-case
    // name was matched. An unmatched name would have left the earlier values standing.
    FillVideoOptionsFLV(QStringLiteral("sorenson"), false);
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->PixelFormat, "YUV420p");
    EXPECT_EQ(item.EncodeAdvancedObject[0]->EncodeOption_KeyintMin, 0);
    // A name FLV does not offer changes no video control; its audio lists
    // are FLV's first ones.
    target.ClearLog();
    // A comparison by prefix would take this for one of the screen codecs and write to the log.
    FillVideoOptionsFLV(QStringLiteral("SCREEN"), false);
    EXPECT_TRUE(target.Log().isEmpty()) << target.Log().join(u'\n');
    FillAudioOptionsFLV(QStringLiteral("MPEG4"));
    EXPECT_TRUE(Rows(C::Convert_AudioCodec).contains(QStringLiteral("AAC")));
    target.ClearLog();
    // The flag true asks for the extension and codec lists to be refilled as well. For a copied
    // stream those are the only two controls that may appear in the log, as there is nothing to
    // encode.
    FillVideoOptionsFLV(QStringLiteral("PassThru"), true);
    for (const QString &line : target.Log())
        EXPECT_TRUE(line.contains(QLatin1String("Convert_FileExtension"))
                    || line.contains(QLatin1String("Convert_VideoCodec")))
            << line;
    // An item without video is left alone.
    item.EncodeVideoStreamsObjects.clear();
    target.ClearLog();
    // The codec is valid for ASF and the refill is asked for, so only the missing video stream can
    // keep the log empty. The check for it has to come before any list is written.
    FillVideoOptionsASF(QStringLiteral("WMV2"), true);
    EXPECT_TRUE(target.Log().isEmpty());
}

TEST_F(OtherContainerTables, GifStartsLoopingForEver)
{
    batchObject &item = Applied("GIF");
    // Both fields get values that differ from the defaults, but for opposite reasons: the loop
    // count must be overwritten by the choice, and the delay must survive it.
    item.EncodeAdvancedObject[0]->EncodeOption_GIFLoops = QStringLiteral("No loop");
    item.EncodeAdvancedObject[0]->EncodeOption_GIFLoopDelay = QStringLiteral("100ms");
    Choose(QStringLiteral("GIF"));
    EXPECT_EQ(item.EncodeAdvancedObject[0]->EncodeOption_GIFLoops, "Indefinitely");
    EXPECT_EQ(item.EncodeAdvancedObject[0]->EncodeOption_GIFLoopDelay, "100ms") << "the GIF page's other settings stand";
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->CRF, 20);
}

TEST_F(OtherContainerTables, CodecRowsFollowTheEncodersOfTheFFmpegInUse)
{
    // Debian's ffmpeg has the AVS muxer but no AVS encoder: AVS offers a copy only.
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"libx264", "aac", "ac3", "libtheora", "libvorbis", "flac"});
    Applied("AVS");
    EXPECT_EQ(Rows(C::Convert_VideoCodec), QStringList({"PassThru"}));
    // The reset clears the items but leaves the list of encoder names set above in force, so the
    // OGG part is still filtered by it.
    ResetBatchGlobals();
    Applied("OGG");
    FillAudioOptionsOGG(QStringLiteral("THEORA"));
    // The names include libvorbis and flac but no encoder for Speex or Opus, so the rows SPEEX and
    // OPUS go. "PassThru" stays, as a copy needs no encoder.
    EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "OGG", "FLAC"}));
}

// The test has two passes. The first records what each codec leaves on a fresh item; the second
// takes one item through the codecs and expects the same record every time, whatever was chosen
// before.
TEST_F(OtherContainerTables, NoSettingOfOneCodecLeaksIntoTheNext)
{
    for (const char *container : {"FLV", "3GP", "ASF", "RealMedia"}) {
        ResetBatchGlobals();
        Applied(container);
        const QStringList codecs = Rows(C::Convert_VideoCodec).mid(1);
        // With a single codec there would be no pair to try and the loops below would check
        // nothing. The containers left out of the list, such as OGG and GIF, have only one codec
        // to encode with.
        ASSERT_GE(codecs.size(), 2) << container;
        std::map<QString, Settings> first;
        for (const QString &codec : codecs) {
            ResetBatchGlobals();
            batchObject &item = Applied(container);
            Choose(codec);
            first.emplace(codec, SettingsOf(item));
        }
        // The item is made once for all pairs and not reset between them, so leftovers from
        // earlier pairs would show as well. FLV has 4 codecs, which gives 12 ordered pairs.
        ResetBatchGlobals();
        batchObject &item = Applied(container);
        // Each codec after each other one.
        for (const QString &from : codecs)
            for (const QString &to : codecs) {
                if (from == to)
                    continue;
                // The order of a pair counts, as a field may be set by one block and forgotten by
                // the other: the leak then shows in one direction only.
                Choose(from);
                Choose(to);
                const QStringList differing = DifferentSettings(SettingsOf(item), first.at(to));
                EXPECT_TRUE(differing.isEmpty()) << container << ": " << from << " then " << to << " differs in "
                                                 << differing.join(QStringLiteral(", "));
            }
    }
}
