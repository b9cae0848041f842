// The MPEG-TS audio, program stream, AVCHD, VOB, MXF, WebM and GXF option
// tables: what each video codec leaves in the lists and the item, the audio
// lists beside each video codec and which stream values they keep, rows that
// no muxer of these containers takes never offered, the flag given back on
// every way out, and the size and rate handlers working for the codec being
// chosen.
#include "VideoTableTestSupport.h"

#include "model/BatchNotifier.h"

namespace {

using C = ContainerControl;

using AudioTable = void (*)(const QString &videoCodec);

} // namespace

using DiscBroadcastWebTables = VideoContainerTables;

// The extension and codec rows are compared as whole lists, so a row added, dropped or moved fails
// here. The order matters beyond the display: the conversion tests take row 0 for PassThru,
// expecting h264 from it or starting at row 1 where the source's video is not copied.
TEST_F(DiscBroadcastWebTables, EachContainerOffersItsExtensionsAndCodecs)
{
    struct Case {
        const char *container;
        QStringList extensions, codecs;
    } cases[] = {
        {"MPEG PS", {".ps", ".m2p"}, {"PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H265"}},
        {"AVCHD", {".m2ts", ".mts"}, {"PassThru", "H264", "MPEG2VIDEO"}},
        {"VOB", {".vob"}, {"PassThru", "MPEG1VIDEO", "MPEG2VIDEO"}},
        {"MXF", {".mxf"}, {"PassThru", "MPEG2VIDEO", "DNxHD", "DNxHR", "PRORES", "JPEG2000", "H264"}},
        {"WEBM", {".webm"}, {"PassThru", "VP8", "VP9", "AV1"}},
        {"GXF", {".gxf"}, {"PassThru", "MPEG2VIDEO", "DVVIDEO"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.container);
        // The tables and the current item are reached through global state, so each container
        // starts from a reset batch and its own item.
        ResetBatchGlobals();
        Applied(c.container);
        EXPECT_EQ(Rows(C::Convert_FileExtension), c.extensions);
        EXPECT_EQ(Rows(C::Convert_VideoCodec), c.codecs);
    }
    // An item without video: no video list is touched, whatever the refill.
    ResetBatchGlobals();
    // The first argument is the number of audio streams, the second whether the item has video:
    // here one audio stream and no picture.
    NewItem(1, false).EncodeContainer = QStringLiteral("VOB");
    // The log must hold only what the two fills below write, so entries from setting up the item
    // are dropped first.
    target.ClearLog();
    // The fills are called directly because the container dispatch runs only the audio table for
    // an item without video, so a fill's own check for a missing video stream would not be reached
    // through it.
    FillVideoOptionsVOB(QStringLiteral("MPEG2VIDEO"), true);
    FillVideoOptionsGXF(QStringLiteral("MPEG2VIDEO"), true);
    EXPECT_TRUE(target.Log().isEmpty()) << target.Log().join(u'\n');
}

// Each case applies a container, plants settings that the codec must overwrite, chooses the codec
// and then compares the lists with the values stored in the item. The stream comes in with DTS, so
// the audio column shows both outcomes: MPEG PS with MPEG2VIDEO lists DTS and keeps it, while
// MPEG1VIDEO offers only PassThru, MP3 and MP2 and moves the stream to MP2.
TEST_F(DiscBroadcastWebTables, EachCodecLeavesItsListsSelectionsAndSettings)
{
    struct Case {
        const char *container, *codec;
        // The first three are row counts and the fourth is the selected bitrate row. A count of 0
        // goes with row -1, as for DNxHR, PRORES, JPEG2000 and DVVIDEO, because an empty list has
        // no selection.
        int resolutions, frameRates, bitrates, bitrateRow;
        // These are the texts stored in the item, not row numbers. A codec with a narrow choice
        // starts on a fixed value: DVVIDEO in GXF has 2 sizes and 1 rate, and starts at 720x576
        // (PAL) with 25fps PAL.
        const char *size, *rate, *pixelFormat, *fourcc;
        bool copyTimestamps, constantBitrate;
        int audioCodecs; // -1: no audio table here
        const char *audioCodec;
    } cases[] = {
        {"MPEG PS", "MPEG2VIDEO", 40, 7, 10, 4, "Original", "Original", "Default", "", false, false, 7, "DTS"},
        {"MPEG PS", "MPEG1VIDEO", 40, 7, 10, 3, "Original", "Original", "Default", "", true, false, 3, "MP2"},
        {"MPEG PS", "H264", 40, 16, 10, 3, "Original", "Original", "Default", "", false, false, 5, "DTS"},
        {"MPEG PS", "MPEG4", 40, 16, 10, 3, "Original", "Original", "Default", "", false, false, 2, "MP3"},
        {"MPEG PS", "H265", 40, 16, 10, 3, "Original", "Original", "YUV420p", "hvc1", false, false, 5, "DTS"},
        {"AVCHD", "MPEG2VIDEO", 40, 7, 10, 4, "Original", "Original", "Default", "", false, false, 7, "AC3"},
        {"AVCHD", "H264", 40, 16, 10, 3, "Original", "Original", "YUV420p", "", false, false, 7, "AC3"},
        {"VOB", "MPEG2VIDEO", 8, 4, 10, 5, "720x576 (PAL)", "25fps PAL", "YUV420p", "", true, false, 5, "DTS"},
        {"VOB", "MPEG1VIDEO", 8, 4, 10, 5, "720x576 (PAL)", "25fps PAL", "YUV420p", "", true, false, 5, "DTS"},
        {"MXF", "MPEG2VIDEO", 40, 6, 10, 4, "Original", "Original", "Default", "", false, true, 3, "PCM_S16LE"},
        {"MXF", "DNxHR", 40, 6, 0, -1, "Original", "23.976fps NTSC", "YUV422p", "", false, false, 3, "PCM_S16LE"},
        {"MXF", "PRORES", 40, 16, 0, -1, "Original", "Original", "YUV422p10le", "", false, false, 3, "PCM_S16LE"},
        {"MXF", "JPEG2000", 40, 16, 0, -1, "Original", "Original", "YUV422p10le", "", false, false, 3, "PCM_S16LE"},
        {"MXF", "H264", 40, 16, 10, 3, "Original", "Original", "YUV420p", "", false, false, 3, "PCM_S16LE"},
        {"WEBM", "VP8", 40, 16, 10, 5, "Original", "Original", "YUV420p", "", false, false, 3, "OGG"},
        {"WEBM", "VP9", 40, 16, 10, 5, "Original", "Original", "YUV420p", "", true, false, 3, "OGG"},
        {"WEBM", "AV1", 40, 16, 10, 3, "Original", "Original", "Default", "", false, false, 3, "OGG"},
        {"GXF", "MPEG2VIDEO", 2, 7, 3, 1, "720x576 (PAL)", "Original", "Default", "", false, true, 2, "PCM_S16LE"},
        {"GXF", "DVVIDEO", 2, 1, 0, -1, "720x576 (PAL)", "25fps PAL", "YUV420p", "", false, false, 2, "PCM_S16LE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.codec);
        ResetBatchGlobals();
        batchObject &item = AppliedWithDts(c.container);
        // What another container's choice left behind.
        item.EncodeGeneralObject[0]->EncodeOption_FOURCC = QStringLiteral("stale");
        // Set to true because the check below expects false: a codec choice that left this flag
        // alone would be caught.
        item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream = true;
        // The flag starts as the opposite of the expected value, so the check passes only if the
        // choice writes it. MXF with MPEG2VIDEO expects true and starts at false; VOB expects
        // false and starts at true.
        item.EncodeVideoStreamsObjects[0]->CBRMode = !c.constantBitrate;
        target.ClearLog();
        Choose(QLatin1String(c.codec));
        const VideoObject &video = *item.EncodeVideoStreamsObjects[0];
        const AdvancedObject &advanced = *item.EncodeAdvancedObject[0];
        EXPECT_EQ(video.codec, c.codec);
        EXPECT_EQ(Rows(C::VideoResolution).size(), c.resolutions);
        EXPECT_EQ(Rows(C::VideoFPS).size(), c.frameRates);
        EXPECT_EQ(Rows(C::VideoBitrateManual).size(), c.bitrates);
        EXPECT_EQ(TableRow(C::VideoBitrateManual), c.bitrateRow);
        EXPECT_EQ(video.resolution, c.size);
        EXPECT_EQ(video.fps, c.rate);
        EXPECT_EQ(video.PixelFormat, c.pixelFormat);
        // The preset is 5 for each codec here, also for those whose bitrate list is empty.
        EXPECT_EQ(video.bitratePreset, 5);
        EXPECT_EQ(video.CBRMode, c.constantBitrate);
        // The planted tag must be replaced even where the codec has none of its own: MPEG PS with
        // H265 ends on hvc1, the other cases on an empty tag.
        EXPECT_EQ(item.EncodeGeneralObject[0]->EncodeOption_FOURCC, c.fourcc) << "no tag of another codec stays";
        // A re-encoded stream never takes the start-code filter (MPEG-2 refuses it).
        EXPECT_FALSE(item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream);
        EXPECT_EQ(advanced.EncodeOption_CopyTimestamp, c.copyTimestamps);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, c.audioCodec);
        if (c.audioCodecs >= 0) {
            EXPECT_EQ(Rows(C::Convert_AudioCodec).size(), c.audioCodecs) << Rows(C::Convert_AudioCodec).join(u',');
            // The selected row and the stream's codec are checked against the same name, so the
            // list cannot show one codec while the item holds another.
            EXPECT_EQ(Selected(C::Convert_AudioCodec), c.audioCodec);
            EXPECT_EQ(item.EncodeAudioSyncType, 1);
        }
    }
}

// Several codecs are chosen in turn on one item, so a later check also shows that the earlier
// codec's settings are gone. The order of the choices is therefore part of the test.
TEST_F(DiscBroadcastWebTables, EncoderSettingsOfTheCodecBlocks)
{
    // PS MPEG-4: a quantiser difference of 60, the GOP set automatically.
    batchObject &ps = Applied("MPEG PS");
    Choose(QStringLiteral("MPEG4"));
    EXPECT_DOUBLE_EQ(ps.EncodeAdvancedObject[0]->EncodeOption_QDiff, 60);
    EXPECT_TRUE(ps.EncodeAdvancedObject[0]->EncodeOption_GOPAutoSet);
    // PS and AVCHD H.264: a look-ahead of 40 frames; PS H.265 the x265 panel.
    Choose(QStringLiteral("H264"));
    // H264 follows MPEG4 on the same item on purpose: the quantiser difference has just been 60,
    // so the 0 expected next must have been written by this choice.
    EXPECT_EQ(ps.EncodeAdvancedObject[0]->EncodeOption_RCLookAhead, "40");
    EXPECT_DOUBLE_EQ(ps.EncodeAdvancedObject[0]->EncodeOption_QDiff, 0) << "MPEG-4's quantiser difference goes";
    Choose(QStringLiteral("H265"));
    const AdvancedObject &x265 = *ps.EncodeAdvancedObject[0];
    EXPECT_EQ(x265.EncodeOption_265EMRange, 57);
    EXPECT_EQ(x265.EncodeOption_265ME, 1);
    EXPECT_EQ(x265.EncodeOption_265SUBME, 2);
    EXPECT_EQ(x265.EncodeOption_265Preset, 4);
    EXPECT_DOUBLE_EQ(x265.EncodeOption_Qcompress, 0.5);

    ResetBatchGlobals();
    batchObject &avchd = Applied("AVCHD");
    Choose(QStringLiteral("H264"));
    EXPECT_EQ(avchd.EncodeAdvancedObject[0]->EncodeOption_RCLookAhead, "40");
    EXPECT_EQ(avchd.EncodeAdvancedObject[0]->EncodeOption_BFrames, 5);

    // MXF: ProRes a GOP of 240 with at least 23 frames, H.264 all key frames
    // in constant quality.
    ResetBatchGlobals();
    batchObject &mxf = Applied("MXF");
    // PRORES comes before H264 so that the GOP size has to move from 240 to 1 and the mode from 3
    // to 2; with the order turned round, a value left behind by PRORES would go unseen.
    Choose(QStringLiteral("PRORES"));
    EXPECT_EQ(mxf.EncodeAdvancedObject[0]->EncodeOption_GOPSize, "240");
    EXPECT_EQ(mxf.EncodeAdvancedObject[0]->EncodeOption_KeyintMin, 23);
    EXPECT_EQ(mxf.EncodeVideoStreamsObjects[0]->videomode, 3);
    Choose(QStringLiteral("H264"));
    EXPECT_EQ(mxf.EncodeAdvancedObject[0]->EncodeOption_GOPSize, "1");
    // The GOP size of 1 makes each frame a key frame, and it is expected together with automatic
    // setting switched off, so the two are checked as a pair.
    EXPECT_FALSE(mxf.EncodeAdvancedObject[0]->EncodeOption_GOPAutoSet);
    EXPECT_EQ(mxf.EncodeVideoStreamsObjects[0]->videomode, 2);
    EXPECT_EQ(mxf.EncodeVideoStreamsObjects[0]->CRF, 20);

    // WebM AV1: CRF 50 and the GOP multiplier x10.
    ResetBatchGlobals();
    batchObject &webm = Applied("WEBM");
    Choose(QStringLiteral("AV1"));
    EXPECT_EQ(webm.EncodeVideoStreamsObjects[0]->CRF, 50);
    // The field holds the number of the choice, not the factor: 2 is the value expected for x10.
    // VP8, chosen next on the same item, must bring it back to 1.
    EXPECT_EQ(webm.EncodeAdvancedObject[0]->EncodeOption_AutoGOPMultiplier, 2);
    Choose(QStringLiteral("VP8"));
    EXPECT_EQ(webm.EncodeAdvancedObject[0]->EncodeOption_AutoGOPMultiplier, 1);
}

// The stream is emptied before the codec is chosen, so its values afterwards are the table's own
// starting rows. What happens to a stream that already has a codec is the subject of the next
// test.
TEST_F(DiscBroadcastWebTables, AudioListsBesideEachVideoCodec)
{
    // A stream without values gets the starting rows.
    struct Case {
        // The container and the video codec together pick the lists: MPEG PS offers seven audio
        // codecs beside MPEG2VIDEO but two beside MPEG4.
        const char *container, *videoCodec;
        QStringList codecs;
        // Only the number of sample rates and bitrates is checked, while codecs and layouts are
        // compared row by row.
        int rates, bitrates;
        QStringList layouts; // empty: the ten layouts
        // The starting values have to suit the lists beside them. MPEG1VIDEO in MPEG TS and MPEG
        // PS offers just Mono and Stereo and so starts on Stereo; in VOB it has all ten layouts
        // and starts on Stereo too.
        const char *codec, *rate, *bitrate, *layout;
    } cases[] = {
        {"MPEG TS", "MPEG2VIDEO", {"PassThru", "AC3", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS"}, 6, 13, {},
         "AC3", "48000Hz", "384kbit/s", "Original"},
        {"MPEG TS", "MPEG1VIDEO", {"PassThru", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS"}, 5, 13, {"Mono", "Stereo"},
         "MP3", "48000Hz", "384kbit/s", "Stereo"},
        {"MPEG TS", "H264", {"PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "DTS", "OPUS"}, 6, 13, {}, "AC3",
         "48000Hz", "384kbit/s", "Original"},
        {"MPEG TS", "H264RGB", {"PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "DTS", "OPUS"}, 6, 13, {}, "AC3",
         "48000Hz", "384kbit/s", "Original"},
        {"MPEG TS", "MPEG4", {"PassThru", "AAC", "MP3", "SMPTE 302M", "OPUS", "DTS"}, 6, 13, {}, "MP3", "48000Hz",
         "384kbit/s", "Original"},
        {"MPEG TS", "H265", {"PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "DTS", "OPUS"}, 6, 13, {}, "AC3",
         "48000Hz", "384kbit/s", "Original"},
        {"MPEG PS", "MPEG2VIDEO", {"PassThru", "AC3", "MP3", "MP2", "PCM_S16BE", "PCM_DVD", "DTS"}, 6, 13, {}, "AC3",
         "Original", "Original", "Original"},
        {"MPEG PS", "MPEG1VIDEO", {"PassThru", "MP3", "MP2"}, 5, 13, {"Mono", "Stereo"}, "MP2", "Original",
         "Original", "Stereo"},
        {"MPEG PS", "H264", {"PassThru", "AC3", "PCM_S16BE", "PCM_DVD", "DTS"}, 7, 13, {}, "AC3", "Original",
         "Original", "Original"},
        {"MPEG PS", "MPEG4", {"PassThru", "MP3"}, 6, 13, {}, "MP3", "Original", "Original", "Original"},
        {"MPEG PS", "H265", {"PassThru", "AC3", "PCM_S16BE", "PCM_DVD", "DTS"}, 7, 13, {}, "AC3", "Original",
         "Original", "Original"},
        {"AVCHD", "MPEG2VIDEO",
         {"PassThru", "AC3", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"}, 7, 13, {}, "AC3",
         "Original", "Original", "Original"},
        {"AVCHD", "H264", {"PassThru", "AC3", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"}, 7, 13, {},
         "AC3", "Original", "Original", "Original"},
        // A DVD player plays AC-3; MPEG-1 keeps stereo.
        {"VOB", "MPEG2VIDEO", {"PassThru", "PCM_S16LE", "AC3", "DTS", "MP2"}, 6, 13, {}, "AC3", "Original",
         "Original", "Original"},
        {"VOB", "MPEG1VIDEO", {"PassThru", "PCM_S16LE", "AC3", "DTS", "MP2"}, 5, 13, {}, "AC3", "Original",
         "Original", "Stereo"},
        // The MXF muxer takes 16- and 24-bit PCM at 48 kHz.
        {"MXF", "MPEG2VIDEO", {"PassThru", "PCM_S16LE", "PCM_S24LE"}, 1, 13, {}, "PCM_S16LE", "48000Hz", "Original",
         "Original"},
        {"MXF", "DNxHD", {"PassThru", "PCM_S16LE", "PCM_S24LE"}, 1, 13, {}, "PCM_S16LE", "48000Hz", "Original",
         "Original"},
        {"MXF", "JPEG2000", {"PassThru", "PCM_S16LE", "PCM_S24LE"}, 1, 13, {}, "PCM_S16LE", "48000Hz", "Original",
         "Original"},
        {"WEBM", "VP9", {"PassThru", "OGG", "OPUS"}, 5, 11, {}, "OGG", "Original", "Original", "Original"},
        {"WEBM", "AV1", {"PassThru", "OGG", "OPUS"}, 5, 11, {}, "OGG", "Original", "Original", "Original"},
    };
    // The comparison includes the order, so this must stay the order in which the tables list
    // their rows.
    const QStringList layouts{"Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II",
                              "4.0",      "5.0",  "5.1",    "7",              "7.1"};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.videoCodec);
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        AudioObject &stream = *item.EncodeAudioStreamsObjects[0];
        // This has to follow Applied and precede Choose. A codec still in the stream would be kept
        // if the new list held it, and the starting row would not show.
        ClearAudioValues(stream);
        // Starting at 0 makes the 1 expected below a value that the choice has stored.
        item.EncodeAudioSyncType = 0;
        Choose(QLatin1String(c.videoCodec));
        EXPECT_EQ(Rows(C::Convert_AudioCodec), c.codecs);
        EXPECT_EQ(Rows(C::Convert_AudioSampleRate).size(), c.rates);
        EXPECT_EQ(Rows(C::Convert_AudioBitrate).size(), c.bitrates);
        EXPECT_EQ(Rows(C::Convert_AudioChannels), c.layouts.isEmpty() ? layouts : c.layouts);
        EXPECT_EQ(stream.codec, c.codec);
        EXPECT_EQ(stream.sampelrate, c.rate);
        EXPECT_EQ(stream.bitrate, c.bitrate);
        EXPECT_EQ(stream.channels, c.layout);
        EXPECT_EQ(item.EncodeAudioSyncType, 1);
        // The bitrate box stays usable beside a PCM row as well: the MXF cases end on PCM_S16LE
        // and still expect it enabled.
        EXPECT_TRUE(target.Enabled(C::Convert_AudioBitrate));
        // ffmpeg writes PCM into a transport stream as a data stream.
        if (QLatin1String(c.container) == QLatin1String("MPEG TS")) {
            // The loop reads the expected list, which was compared with the real rows above. It
            // stops a PCM row from being added to both the table and this test. SMPTE 302M passes,
            // since its row does not begin with PCM.
            for (const QString &row : c.codecs)
                EXPECT_FALSE(row.startsWith(QLatin1String("PCM"))) << row;
        }
    }
}

// The stream is given a codec, then the video codec changes. If the new audio list holds that
// codec it stays, otherwise the list's starting codec replaces it and the status text names the
// one that went.
TEST_F(DiscBroadcastWebTables, AVideoCodecChangeKeepsTheAudioCodecTheNewListHolds)
{
    struct Case {
        // Where streamCodec and after are equal, the codec is kept and no message is due. MPEG TS
        // with H265 has no PCM_S16BE row, so that stream goes to AC3 and must be reported.
        const char *container, *videoCodec, *streamCodec, *after;
    } cases[] = {
        // The transport stream used to put every stream on AC-3 or MP3.
        {"MPEG TS", "MPEG2VIDEO", "OPUS", "OPUS"},
        {"MPEG TS", "H264", "MP2", "MP2"},
        {"MPEG TS", "MPEG1VIDEO", "OPUS", "OPUS"},
        {"MPEG TS", "H265", "PCM_S16BE", "AC3"},
        {"MPEG PS", "MPEG1VIDEO", "AAC", "MP2"},
        {"MPEG PS", "MPEG2VIDEO", "PCM_DVD", "PCM_DVD"},
        {"AVCHD", "H264", "PCM_S24LE", "PCM_S24LE"},
        {"AVCHD", "MPEG2VIDEO", "MP3", "AC3"},
        {"VOB", "MPEG2VIDEO", "AAC", "AC3"},
        {"VOB", "MPEG1VIDEO", "MP2", "MP2"},
        {"MXF", "DNxHD", "AC3", "PCM_S16LE"},
        {"MXF", "H264", "PCM_S24LE", "PCM_S24LE"},
        {"WEBM", "VP8", "OPUS", "OPUS"},
        {"WEBM", "VP9", "AAC", "OGG"},
        {"WEBM", "AV1", "PassThru", "PassThru"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.videoCodec + " " + c.streamCodec);
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        // Set after the container is applied, so that the codec change below is the step that
        // decides whether it stays.
        item.EncodeAudioStreamsObjects[0]->codec = QLatin1String(c.streamCodec);
        // The text is emptied so that a message from applying the container or from an earlier
        // case cannot pass for this one.
        Notifier().NotifyStatusText(QString());
        Choose(QLatin1String(c.videoCodec));
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, c.after);
        // The check works both ways: the old codec must appear in the text when it was replaced,
        // and must not appear when it was kept.
        EXPECT_EQ(Notifier().StatusText().contains(QLatin1String(c.streamCodec)),
                  QLatin1String(c.streamCodec) != QLatin1String(c.after))
            << "a replaced codec is told: " << Notifier().StatusText();
    }
}

// The audio tables are called directly on an item with video but no audio. They must still fill
// the lists, which the window shows, but leave the item's audio settings as they were.
TEST_F(DiscBroadcastWebTables, TheAudioTablesStoreNothingWithoutAStream)
{
    const struct {
        const char *name;
        // A table receives only the video codec's name and finds the item through the global
        // state, so the item has to be in place before the call.
        AudioTable fill;
        const char *videoCodec;
    } tables[] = {
        {"MPEG TS", FillAudioOptionsMPEGTS, "H264"}, {"MPEG PS", FillAudioOptionsMPEGPS, "MPEG2VIDEO"},
        {"AVCHD", FillAudioOptionsAVCHD, "H264"},    {"VOB", FillAudioOptionsVOB, "MPEG1VIDEO"},
        {"MXF", FillAudioOptionsMXF, "PRORES"},      {"WEBM", FillAudioOptionsWEBM, "VP9"},
    };
    for (const auto &t : tables) {
        SCOPED_TRACE(t.name);
        ResetBatchGlobals();
        batchObject &item = NewItem(0, true);
        item.EncodeContainer = QLatin1String(t.name);
        item.EncodeAudioSyncType = 0;
        // Both values are needed: a table that simply set the flag to false at its end would pass
        // the first round and fail the second, where the caller had it on.
        for (const bool callerFlag : {false, true}) {
            LoadingControls = callerFlag;
            // The list is emptied in each round, otherwise the second could pass on the rows left
            // by the first.
            target.ReplaceRows(C::Convert_AudioCodec, {});
            // The codec name in any letter case.
            t.fill(QString::fromLatin1(t.videoCodec).toLower());
            EXPECT_EQ(LoadingControls, callerFlag);
            EXPECT_GE(Rows(C::Convert_AudioCodec).size(), 3) << "the lists are filled all the same";
            EXPECT_EQ(item.EncodeAudioSyncType, 0) << "nothing stored for an item without audio";
        }
        // A codec none of the table's fills names gets the table's first
        // lists: none of another container's rows stays.
        target.ReplaceRows(C::Convert_AudioCodec, {"FROM BEFORE"});
        // The bound drops to 2 for an unknown codec, as the test does not say which of the table's
        // lists comes first; the shortest list expected above, MPEG PS beside MPEG4, has two rows.
        t.fill(QStringLiteral("NOSUCHCODEC"));
        EXPECT_FALSE(Rows(C::Convert_AudioCodec).contains(QStringLiteral("FROM BEFORE")));
        EXPECT_GE(Rows(C::Convert_AudioCodec).size(), 2);
    }
}

// Choosing a codec also selects a size and a rate, and their handlers can refill the bitrate for
// the codec they find. DNxHD is chosen before each switch because its bitrates depend on these
// choices, so a handler still working for it would leave its rows behind.
TEST_F(DiscBroadcastWebTables, SizeAndRateHandlersWorkForTheCodecBeingChosen)
{
    // Leaving DNxHD: its bitrate fill must not run for ProRes (no bitrate) or
    // H.264 (the ten standard bitrates).
    batchObject &mxf = Applied("MXF");
    Choose(QStringLiteral("DNxHD"));
    // Three sizes show that the DNxHD lists are really in place; the other MXF codecs tested above
    // have 40. Without this the checks after the switch would prove little.
    ASSERT_EQ(Rows(C::VideoResolution).size(), 3);
    Choose(QStringLiteral("PRORES"));
    EXPECT_TRUE(Rows(C::VideoBitrateManual).isEmpty()) << Rows(C::VideoBitrateManual).join(u',');
    EXPECT_FALSE(target.Enabled(C::VideoBitrateManual));
    // ProRes takes no bitrate: the box stays empty (none of DNxHD's rates,
    // no estimate of the preset either, after the rate and size choices).
    const QString bitrate = mxf.EncodeVideoStreamsObjects[0]->bitrateManual;
    for (const char *dnxhd : {"36000", "60000", "90000", "120000", "185000"})
        EXPECT_NE(bitrate, dnxhd);
    EXPECT_EQ(mxf.EncodeVideoStreamsObjects[0]->bitratePreset, 5);
    EXPECT_TRUE(bitrate.isEmpty()) << bitrate;
    EXPECT_TRUE(target.SelectedText(C::VideoBitrateManual).isEmpty());
    // DNxHD is chosen again because PRORES has already emptied the box; going straight to JPEG2000
    // would not show that it clears the box itself.
    Choose(QStringLiteral("DNxHD"));
    Choose(QStringLiteral("JPEG2000"));
    EXPECT_TRUE(mxf.EncodeVideoStreamsObjects[0]->bitrateManual.isEmpty());
    EXPECT_TRUE(target.SelectedText(C::VideoBitrateManual).isEmpty());
    // Row 2 exists, as JPEG2000 offers 16 rates. The row is selected on its own, outside a codec
    // change, so the rate handler is tested with the codec already settled.
    target.SelectRow(C::VideoFPS, 2);
    EXPECT_TRUE(target.SelectedText(C::VideoBitrateManual).isEmpty()) << "a rate chosen later puts none back";
    Choose(QStringLiteral("DNxHD"));
    Choose(QStringLiteral("H264"));
    // Here the list must be filled rather than empty: H264 has to end with its own ten rows after
    // DNxHD.
    EXPECT_EQ(Rows(C::VideoBitrateManual).size(), 10);

    // GXF DV: the NTSC size gets the NTSC rate, which DV takes with it.
    ResetBatchGlobals();
    batchObject &gxf = Applied("GXF");
    Choose(QStringLiteral("DVVIDEO"));
    const int ntsc = int(Rows(C::VideoResolution).indexOf(QStringLiteral("720x480 (NTSC)")));
    // indexOf gives -1 for a missing row, so the test stops before selecting a row that does not
    // exist.
    ASSERT_GE(ntsc, 0);
    target.SelectRow(C::VideoResolution, ntsc);
    EXPECT_EQ(gxf.EncodeVideoStreamsObjects[0]->resolution, "720x480 (NTSC)");
    // Only the start of the text is compared, since the row carries more than the number.
    EXPECT_TRUE(gxf.EncodeVideoStreamsObjects[0]->fps.startsWith(QLatin1String("29.97")))
        << gxf.EncodeVideoStreamsObjects[0]->fps;
    // The rate list itself must change, not just the selection. DVVIDEO starts with 25fps PAL as
    // its only rate, and if that row stayed, the PAL rate could still be picked beside the NTSC
    // size.
    EXPECT_FALSE(Rows(C::VideoFPS).contains(QStringLiteral("25fps PAL")));
}
