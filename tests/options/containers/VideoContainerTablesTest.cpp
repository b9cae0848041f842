// The MP4, MKV and MOV option tables: the lists and selections a codec
// choice leaves (headless target, the item's own records behind it), no
// setting of one codec leaking into the next, and the codec rows offered by
// the ffmpeg in use.
#include "VideoTableTestSupport.h"

#include "model/VideoMath.h"

namespace {

using C = ContainerControl;

} // namespace

// Each case resets the batch, applies a container to a new 1920x1080, 25 fps item with one audio
// stream, chooses a codec, then compares what the controls offer with what the item's records
// hold. Both sides are checked because a list can show the right row while the record behind it
// keeps an older value.
TEST_F(VideoContainerTables, EachCodecLeavesItsListsSelectionsAndSettings)
{
    // The container and codec are the input of a case, and the remaining fields are what the
    // choice must leave. The two counts are the lengths of the size and rate lists: MOV with
    // DVVIDEO expects 2 sizes and 1 rate, where H264 in MP4 expects 40 and 16.
    struct Case {
        const char *container, *codec;
        int resolutions, frameRates;
        const char *size, *rate, *pixelFormat, *fourcc;
        // Preset 0 goes with the cases whose size and rate lists are cut to fixed formats (DNxHD,
        // DVVIDEO, AVUI); the other cases expect 5.
        int preset;
        bool copyTimestamps;
        // The count covers the whole audio list, and the name after it must be both the selected
        // row and the codec stored in the item's audio stream.
        int audioCodecs;
        const char *audioCodec;
    } cases[] = {
        {"MP4", "H264", 40, 16, "Original", "Original", "YUV420p", "", 5, false, 9, "AAC"},
        {"MP4", "H265", 40, 16, "Original", "Original", "YUV420p", "hvc1", 5, false, 9, "AAC"},
        {"MP4", "MPEG2VIDEO", 40, 6, "Original", "Original", "Default", "", 5, true, 9, "AAC"},
        {"MP4", "AV1", 40, 16, "Original", "Original", "Default", "", 5, false, 9, "AAC"},
        {"MKV", "H264RGB", 40, 16, "Original", "Original", "RGB24", "", 5, false, 15, "AAC"},
        {"MKV", "MPEG1VIDEO", 40, 8, "Original", "Original", "Default", "", 5, true, 4, "AAC"},
        {"MKV", "XVID", 40, 16, "Original", "Original", "Default", "XVID", 5, false, 4, "AC3"},
        {"MKV", "THEORA", 40, 16, "Original", "Original", "Default", "", 5, false, 3, "OGG"},
        {"MKV", "PRORES", 40, 16, "Original", "Original", "YUV422p10le", "", 5, false, 11, "PCM_S16LE"},
        {"MKV", "RAWVIDEO", 40, 16, "Original", "Original", "Default", "", 5, false, 11, "AAC"},
        {"MKV", "HAP", 40, 16, "Original", "Original", "RGBA", "", 5, false, 9, "AAC"},
        {"MKV", "JPEG-LS", 40, 16, "Original", "Original", "Default", "", 5, false, 11, "AAC"},
        {"MOV", "H265", 40, 16, "Original", "Original", "YUV420p", "hvc1", 5, false, 12, "AAC"},
        {"MOV", "DNxHD", 3, 6, "1920x1080 (HD1080)", "23.976fps NTSC", "YUV422p", "", 0, false, 5, "PCM_S16LE"},
        {"MOV", "DVVIDEO", 2, 1, "720x576 (PAL)", "25fps PAL", "YUV420p", "", 0, false, 5, "AAC"},
        {"MOV", "AVUI", 2, 1, "720x576 (PAL)", "25fps PAL", "UYVY422", "", 0, false, 5, "PCM_S16LE"},
        {"MOV", "HAP", 40, 16, "Original", "Original", "RGBA", "", 5, false, 6, "AAC"},
        {"MOV", "PRORES", 40, 16, "Original", "Original", "YUV422p10le", "", 5, false, 7, "PCM_S16LE"},
        {"MOV", "AYUV", 40, 16, "Original", "Original", "YUV444p10le", "", 5, false, 6, "AC3"},
        {"MOV", "JPEG-LS", 40, 16, "Original", "Original", "Default", "", 5, false, 6, "AC3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.codec);
        ResetBatchGlobals();
        batchObject &item = Applied(c.container);
        // Applied has cleared LoadingControls by now, so this selection is stored in the item as a
        // user's choice would be.
        Choose(QLatin1String(c.codec));
        const VideoObject &video = *item.EncodeVideoStreamsObjects[0];
        const AdvancedObject &advanced = *item.EncodeAdvancedObject[0];
        EXPECT_EQ(video.codec, c.codec);
        EXPECT_EQ(Rows(C::VideoResolution).size(), c.resolutions);
        EXPECT_EQ(Rows(C::VideoFPS).size(), c.frameRates);
        EXPECT_EQ(Selected(C::VideoResolution), c.size);
        EXPECT_EQ(video.resolution, c.size);
        EXPECT_EQ(video.fps, c.rate);
        EXPECT_EQ(video.PixelFormat, c.pixelFormat);
        EXPECT_EQ(item.EncodeGeneralObject[0]->EncodeOption_FOURCC, c.fourcc);
        EXPECT_EQ(video.bitratePreset, c.preset);
        EXPECT_EQ(advanced.EncodeOption_CopyTimestamp, c.copyTimestamps);
        EXPECT_EQ(Rows(C::Convert_AudioCodec).size(), c.audioCodecs);
        EXPECT_EQ(Selected(C::Convert_AudioCodec), c.audioCodec);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, c.audioCodec);
        EXPECT_EQ(item.EncodeAudioSyncType, 1);
        // No PCM in MP4, no 8-bit PCM in MKV, no FLAC or 64-bit PCM in MOV.
        const QStringList audio = Rows(C::Convert_AudioCodec);
        if (SameText(QLatin1String(c.container), QStringLiteral("MP4")))
            EXPECT_FALSE(audio.join(u' ').contains(QLatin1String("PCM")));
        if (SameText(QLatin1String(c.container), QStringLiteral("MKV")))
            EXPECT_FALSE(audio.contains(QStringLiteral("PCM_S8")));
        if (SameText(QLatin1String(c.container), QStringLiteral("MOV"))) {
            EXPECT_FALSE(audio.contains(QStringLiteral("FLAC")));
            EXPECT_FALSE(audio.contains(QStringLiteral("PCM_S64LE")));
        }
    }
}

// Choosing H264 first gives a stale codec name something to show: an estimate made before the new
// codec is stored would still be H264's.
TEST_F(VideoContainerTables, TheEstimateIsForTheCodecBeingChosen)
{
    batchObject &item = Applied("MP4");
    Choose(QStringLiteral("H264"));
    Choose(QStringLiteral("H265"));
    const VideoObject &video = *item.EncodeVideoStreamsObjects[0];
    EXPECT_EQ(video.bitratePreset, 5);
    // The size and rate are the ones Applied gives the item, and 5 is the preset checked just
    // above.
    EXPECT_EQ(video.bitrateManual, FormatReal(EstimateVideoBitrate("1920x1080", "25", 5, QStringLiteral("H265"))));
    // The two codecs must give different estimates here, otherwise the check above would also pass
    // with the old codec's figure.
    EXPECT_NE(video.bitrateManual, FormatReal(EstimateVideoBitrate("1920x1080", "25", 5, QStringLiteral("H264"))));
}

TEST_F(VideoContainerTables, RawStreamExtensionsOnlyForALoneStreamOfTheirCodec)
{
    batchObject &item = Applied("MP4");
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mp4", ".m4v"}));
    // Clearing the audio streams leaves the video stream alone in the item. The extension list is
    // read again only after the next codec choice.
    item.EncodeAudioStreamsObjects.clear();
    Choose(QStringLiteral("H265"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mp4", ".m4v", ".hevc"}));
    // The list is rebuilt for each codec, not added to, so .hevc has to go when .h264 comes.
    Choose(QStringLiteral("H264"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mp4", ".m4v", ".h264"}));

    ResetBatchGlobals();
    batchObject &mkv = Applied("MKV");
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mkv"}));
    mkv.EncodeAudioStreamsObjects.clear();
    Choose(QStringLiteral("RAWVIDEO"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mkv", ".yuv"}));

    ResetBatchGlobals();
    // The audio stream stays this time: DVVIDEO offers .dv all the same, while H264 beside audio
    // gets no .h264.
    Applied("MOV");
    Choose(QStringLiteral("DVVIDEO"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mov", ".dv"}));
    Choose(QStringLiteral("H264"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".mov"}));
}

// Records what each codec leaves on a fresh item, then chooses every ordered pair on another fresh
// item and expects the second codec to leave the same settings. The pairs include a codec followed
// by itself, so seven codecs make 49 runs for a container.
TEST_F(VideoContainerTables, NoSettingOfOneCodecLeaksIntoTheNext)
{
    for (const char *container : {"MP4", "MKV", "MOV"}) {
        ResetBatchGlobals();
        Applied(container);
        const QStringList codecs = Rows(C::Convert_VideoCodec).mid(1);
        // A short or empty codec list would let the loops below pass while checking little or
        // nothing.
        ASSERT_GT(codecs.size(), 6);
        // Each codec chosen first.
        QMap<QString, QStringList> first;
        for (const QString &codec : codecs) {
            ResetBatchGlobals();
            batchObject &item = Applied(container);
            Choose(codec);
            first[codec] = VideoSettings(item);
        }
        for (const QString &before : codecs) {
            for (const QString &codec : codecs) {
                ResetBatchGlobals();
                batchObject &item = Applied(container);
                Choose(before);
                Choose(codec);
                const QStringList after = VideoSettings(item);
                QStringList differing;
                // Both lists come from VideoSettings, which writes the fields in a fixed order, so
                // equal indexes mean the same field.
                for (int i = 0; i < after.size(); ++i)
                    if (after[i] != first[codec].value(i))
                        differing << after[i] + QStringLiteral(" (first: ") + first[codec].value(i) + u')';
                // The first pair that differs ends the whole test, with all of its differing
                // fields in the message.
                ASSERT_TRUE(differing.isEmpty())
                    << container << ": " << before << " then " << codec << ": " << differing.join(QStringLiteral(", "));
            }
        }
    }
}

TEST_F(VideoContainerTables, CodecRowsFollowTheEncodersOfTheFFmpegInUse)
{
    // ffmpeg 5.1 has neither an H.266 nor a DXV encoder.
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"libx264", "libx264rgb", "libx265", "libxvid", "libsvtav1", "libvpx",
                                                  "libvpx-vp9", "libtheora", "aac", "ac3", "pcm_s16le"});
    // The encoder names are set before the container is applied, because applying it fills the
    // codec rows.
    Applied("MOV");
    EXPECT_FALSE(Rows(C::Convert_VideoCodec).contains(QStringLiteral("H266")));
    EXPECT_FALSE(Rows(C::Convert_VideoCodec).contains(QStringLiteral("DXV")));
    EXPECT_TRUE(Rows(C::Convert_VideoCodec).contains(QStringLiteral("H265")));
    ResetBatchGlobals();
    Applied("MKV");
    EXPECT_FALSE(Rows(C::Convert_VideoCodec).contains(QStringLiteral("DXV")));
    // The count includes the first row, which the leak test skips: 18 rows are 17 codecs.
    EXPECT_EQ(Rows(C::Convert_VideoCodec).size(), 18);

    SetFFmpegEncoderNamesForTesting(QSet<QString>{"libx264", "libx264rgb", "libx265", "libvvenc", "dxv"});
    ResetBatchGlobals();
    Applied("MOV");
    // With libvvenc and dxv in the set, H266 and DXV may be offered; 34 rows are 33 codecs and the
    // first row.
    EXPECT_EQ(Rows(C::Convert_VideoCodec).size(), 34);

    // A build without x264 and x265 offers neither; AV1 needs one of its two
    // encoders, XVID libxvid or ffmpeg's own MPEG-4.
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"libaom-av1", "mpeg4"});
    ResetBatchGlobals();
    Applied("MKV");
    const QStringList rows = Rows(C::Convert_VideoCodec);
    // The x264 and x265 names of the earlier sets must no longer count, since each call replaces
    // the set.
    for (const char *gone : {"H264", "H264RGB", "H265"})
        EXPECT_FALSE(rows.contains(QLatin1String(gone))) << gone;
    // AV1 stays through libaom-av1, where the first set had libsvtav1, and XVID stays through
    // mpeg4 without libxvid.
    for (const char *kept : {"AV1", "XVID", "MPEG4"})
        EXPECT_TRUE(rows.contains(QLatin1String(kept))) << kept;
}

// Calls the MKV audio filler directly on an item with no audio stream, once with the loading flag
// set and once clear. The control still gets its AC3 row for XVID, but there is no stream record
// to store it in.
TEST_F(VideoContainerTables, AnAudioTableForAnItemWithoutAudioStoresNothingAndGivesTheFlagBack)
{
    batchObject &item = NewItem(0, true);
    item.EncodeContainer = QStringLiteral("MKV");
    // Both values are needed: a filler that simply cleared the flag at its end would pass with
    // false alone.
    for (const bool callerFlag : {true, false}) {
        LoadingControls = callerFlag;
        FillAudioOptionsMKV(QStringLiteral("XVID"));
        EXPECT_EQ(LoadingControls, callerFlag);
        EXPECT_EQ(Selected(C::Convert_AudioCodec), "AC3");
        // The sync type stays 0, whereas a codec choice on an item with audio leaves 1 in the
        // table test above.
        EXPECT_EQ(item.EncodeAudioSyncType, 0);
    }
}
