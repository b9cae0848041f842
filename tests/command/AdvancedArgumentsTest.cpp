// The advanced argument text per section, as tables of settings and the
// exact text they give.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "settings_files/Preferences.h"

#include <functional>

namespace {

using A = AdvancedObject;
using ItemSetup = std::function<void(batchObject &, AdvancedObject &)>;

// One row of a table: the codec of the single video stream, the changes made to a new item, and
// the text that must result. A null setup leaves the item as Build prepared it.
struct TextCase {
    const char *codec;
    ItemSetup setup;
    // Compared to the letter, including the leading blank that sets the text apart from whatever
    // precedes it on the command line, and including double blanks.
    const char *expected; // the whole advanced text
};

// Turns a codec and a few settings into the advanced text without starting ffmpeg. Build makes one
// item and returns its text, and Check runs Build over a table.
class AdvancedArgumentsTest : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        // Zero keeps -threads out of the text. With 9, for example, the plain H264 row would give
        // " -threads 8" instead of an empty text.
        Prefs().PrefCoreSelecting = 0;
    }
    void TearDown() override
    {
        // Puts the preference back before the base fixture is torn down, because
        // ThreadCountFollowsThePreference ends with it at -1.
        Prefs().PrefCoreSelecting = 0;
        ArgumentsTest::TearDown();
    }

    // The returned text holds the output side only. Options that belong before the input go to
    // InputOptionsString of the context, so a test that wants to see them must pass its own
    // context; otherwise they are lost with the local one.
    QString Build(const char *codec, const ItemSetup &setup, AssemblyContext *context = nullptr)
    {
        batchObject &item = NewItem();
        AddVideo(item, QString::fromUtf8(codec));
        // Set before setup runs, so that a row can put its own container in place, as the MPEG TS
        // and VOB rows do.
        item.EncodeContainer = QStringLiteral("MP4");
        if (setup)
            setup(item, Advanced(item));
        // Declared at function level so that it outlives the builder call below, which works on it
        // when the caller gave no context.
        AssemblyContext local;
        return BuildAdvancedArguments(AtRow(context ? *context : local, Row()));
    }

    // Each row gets a new item, so settings of one row cannot leak into the next and the rows may
    // stand in whatever order reads best.
    void Check(std::initializer_list<TextCase> cases)
    {
        int n = 0;
        for (const TextCase &c : cases) {
            // An expectation rather than an assertion, so one wrong row does not hide the result
            // of the rows after it. The printed case number counts from zero and tells apart rows
            // with the same codec.
            EXPECT_EQ(Build(c.codec, c.setup), QString::fromUtf8(c.expected))
                << "case " << n << " codec " << c.codec;
            ++n;
        }
    }
};

// Guards users who changed nothing: an option that newly appears in one of these rows would alter
// their encodes. The AV1 row also shows the form of a parameter list, where the settings are
// joined by colons behind a single -svtav1-params, and where zero values are written out.
TEST_F(AdvancedArgumentsTest, NewRecordAddsNothingThatChangesAnEncoder)
{
    // Codecs whose first choice is a real setting write it; all others nothing.
    Check({
        {"H264", nullptr, ""},
        {"H265", nullptr, ""},
        {"MPEG4", nullptr, ""},
        {"MPEG2VIDEO", nullptr, ""},
        {"VP9", nullptr, ""},
        {"VP8", nullptr, ""},
        {"GIF", nullptr, ""},
        {"Prores", nullptr, ""},
        {"DNxHR", nullptr, " -profile:v dnxhr_lb"},
        {"HAP", nullptr, " -format hap"},
        {"CINEFORM HD", nullptr, " -quality low"},
        {"FFV1", nullptr, " -coder 0 -context 0 -level 1"},
        {"WEBP", nullptr, " -lossless 0 -loop 0 -compression_level 4 -preset -1"},
        {"AV1", nullptr, " -svtav1-params hierarchical-levels=4:tile-columns=0:tile-rows=0:tier=0"},
        {"H266", nullptr, " -preset 0 -tier 0"},
    });
}

// A value the user set by hand reaches the line even where it equals a new
// record's value, which on its own adds nothing; a look-ahead text with more
// after its number writes the number.
TEST_F(AdvancedArgumentsTest, ChoicesSetByHandReachTheLineThoughTheyEqualANewRecord)
{
    // The mark alone makes the difference here, since the same untouched values give an empty
    // H265, H264 or GIF text in the test above. The stored numbers are list positions: reference
    // choice 0 is written as ref=1, and deblock choice 0 as -6, with the unmarked second part as
    // 0. For the look-ahead, a leading number is kept and the rest cut off, so "20:aq-mode=4"
    // cannot bring a second x265 parameter in behind the colon; a text that starts with the colon
    // has no number and writes nothing.
    Check({
        {"GIF", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_GIFtransparencyDetection); },
         " -gifflags -transdiff"},
        {"GIF", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_GIFpictureOffsetting); },
         " -gifflags -offsetting"},
        {"H265", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_265maxref); }, " -x265-params ref=1"},
        {"H265", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_265ME); }, " -x265-params me=dia"},
        {"H264", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_264DeblockAlpha); }, " -deblock -6:0"},
        {"VP9", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_VP8autoaltref); }, " -auto-alt-ref 0"},
        {"MPEG4", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_Trellis); }, " -trellis 0"},
        // A mark on a field the builders write anyway changes nothing.
        {"H265", [](batchObject &, A &a) { MarkChosen(a, &A::EncodeOption_265Profile); }, ""},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_RCLookAhead = QStringLiteral("20:aq-mode=4"); },
         " -x265-params rc-lookahead=20"},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_RCLookAhead = QStringLiteral("Auto"); }, ""},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_RCLookAhead = QStringLiteral(":rc-lookahead=9"); }, ""},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_RCLookAhead = QStringLiteral(" 20 frames"); },
         " -rc-lookahead 20"},
    });
}

// Two cases in which the builder must leave everything alone, an item with no video stream and one
// with raw video, and then a copied video, which still takes the options that do not concern an
// encoder.
TEST_F(AdvancedArgumentsTest, FrameGuardsAndCopiedVideo)
{
    batchObject &item = NewItem();
    // This setting would add " -seek2any 1" to the input options, as the copy case below shows, so
    // it reveals whether the builder really stopped early.
    Advanced(item).EncodeOption_DecodeSeekToAny = true;
    AssemblyContext ctx;
    // A marker text put there beforehand: if it is unchanged afterwards, the builder neither added
    // to the input options nor cleared them.
    ctx.InputOptionsString = QStringLiteral(" -x");
    EXPECT_EQ(BuildAdvancedArguments(AtRow(ctx, Row())), QString());
    // The same item now has a stream, so the empty result no longer comes from a missing video but
    // from the RawVideo codec.
    AddVideo(item, QStringLiteral("RawVideo"));
    EXPECT_EQ(BuildAdvancedArguments(AtRow(ctx, Row())), QString());
    EXPECT_EQ(ctx.InputOptionsString, QStringLiteral(" -x"));

    AssemblyContext copy;
    // With the video copied there is no encoder to configure, so encoder options on the line would
    // have no use.
    copy.VideoPassthru = true;
    const QString text = Build(
        "H264",
        [](batchObject &i, A &a) {
            i.EncodeContainer = QStringLiteral("MPEG TS");
            // Would be written as "-preset slow" in a normal encode; its absence from the expected
            // text shows that encoder settings are skipped for a copy.
            a.EncodeOption_264Preset = 7;
            a.EncodeOption_DecodeSeekToAny = true;
            a.EncodeOption_CopyTimestamp = true;
        },
        &copy);
    // Timestamps matter to a copied stream as well, so -copyts stays. The two leading blanks
    // belong to the exact text.
    EXPECT_EQ(text, QStringLiteral("  -copyts"));
    // Seeking acts on the input, so it is written for a copy too and lands in the context, not in
    // the returned text.
    EXPECT_EQ(copy.InputOptionsString, QStringLiteral(" -seek2any 1"));
}

// Checks the options that must stand before the input on the ffmpeg command line. The text that
// Build returns is ignored; the result is read from the context.
TEST_F(AdvancedArgumentsTest, DecoderInputOptions)
{
    AssemblyContext ctx;
    Build(
        "H264",
        [](batchObject &i, A &a) {
            // The forced decoding rate has no number of its own: DecodeForceDecodeFPS is a switch,
            // and the 23.976 behind -r comes from this field.
            i.VideoFPS = QStringLiteral("23.976");
            i.sourcePath = QStringLiteral("/media/clip.TS");
            a.EncodeOption_HWDecodingCUVID = true;
            a.EncodeOption_DecodeForceDecodeFPS = true;
            // List positions again: 4 is written as very_aggressive, 5 in the next line as all,
            // and 3 in the one after as stereo.
            a.EncodeOption_DecodeErrorDetectionAgressivity = 4;
            a.EncodeOption_DecodeSkipLoopFilter = 5;
            a.EncodeOption_DecodeRequestAudioChannels = 3;
            a.EncodeOption_InputTSScale = QStringLiteral("2");
            a.EncodeOption_DecodeIgnidx = true;
            a.EncodeOption_Decodediscardcorrupt = true;
        },
        &ctx);
    // The input flags are joined by plus signs behind one -fflags, while the other settings have
    // an option each. The double blank before -itsscale is part of the text.
    EXPECT_EQ(ctx.InputOptionsString,
              QStringLiteral(" -hwaccel_output_format cuda -r 23.976 -er very_aggressive"
                             " -skip_loop_filter all -request_channel_layout stereo  -itsscale 2"
                             " -fflags +ignidx+genpts+discardcorrupt"));
    // A time scale with more behind its number is dropped as a whole, unlike the look-ahead text,
    // whose leading number is kept. Otherwise the blanks would split it into further options, here
    // -y and a file name. The plain "2" above is written.
    AssemblyContext hostile;
    Build("H264", [](batchObject &, A &a) { a.EncodeOption_InputTSScale = QStringLiteral("2 -y /x"); },
          &hostile);
    EXPECT_EQ(hostile.InputOptionsString, QString());
}

// Many settings are list positions or shifted numbers, so the value in a row and the one in its
// text differ. Deblock values lie 6 higher: 4 and 9 give -2:3. Async depth 9 gives 10, x265
// reference choice 15 gives ref=16, and QConstant 3 gives -qscale 2. Others change unit or form: a
// final delay of 2000ms becomes 200 hundredths of a second, level "4.1" becomes 41, PMT start
// "1000" becomes 0x1000, and muxrate "10080" gets a k. At 25 frames per second, multiplier choice
// 3 gives -g 12, half the rate without its fraction.
TEST_F(AdvancedArgumentsTest, SectionTexts)
{
    // Rows with an empty or short text show what is held back. A Qmin of 40 above a Qmax of 10
    // drops both, a PAL-DVD target drops the motion estimation, and NVENC drops the x264 preset
    // but keeps interlaced=1. Texts with stray content, such as "5 -y" for the APNG loop, are left
    // out whole. Paths are kept but escaped: a colon separates x265 parameters, so C:\hdr
    // info\a.json gets a backslash before its colon and each backslash doubled, and quotes around
    // the parameter because of its blank.
    Check({
        {"H264", [](batchObject &, A &a) { a.EncodeOption_HWEncodingQuickIntel = true; a.EncodeOption_QSVPreset = 0; a.EncodeOption_QSVProfile = 6; a.EncodeOption_HWAsyncDepth = 9; }, " -preset 7 -profile 77 -async_depth 10"},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_HWEncodingNVEnc = true; a.EncodeOption_HWTier = 1; a.EncodeOption_NVENCProfile = 5; }, " -tier high -profile 1"},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_HWEncodingAMF = true; }, " -profile_tier high -quality 10"},
        {"Prores", [](batchObject &, A &a) { a.EncodeOption_ProresEncoder = 1; a.EncodeOption_ProresProfile = 4; a.EncodeOption_ProresSlice = 4; a.EncodeOption_ProresBitsMacro = 11; a.EncodeOption_ProresVendor = QStringLiteral("apl0"); a.EncodeOption_ProressAlphaBits = 2; }, " -profile:v 3 -mbs_per_slice 4 -bits_per_mb 1028 -vendor apl0 -alpha_bits 8"},
        {"Prores", [](batchObject &, A &a) { a.EncodeOption_ProresBitsMacro = 11; a.EncodeOption_ProresVendor = QStringLiteral("a b\"c"); }, " -vendor \"a b\"\"\"c\""},
        {"HAP", [](batchObject &, A &a) { a.EncodeOption_HAPQuality = 2; a.EncodeOption_HAPChunks = 4; a.EncodeOption_HAPCompressor = 1; }, " -format hap_q -chunks 4 -compressor none"},
        {"CINEFORM HD", [](batchObject &, A &a) { a.EncodeOption_CineformQuality = 11; }, " -quality film3+"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_264Profile = 3; a.EncodeOption_264Preset = 7; a.EncodeOption_264Tune = 1; a.EncodeOption_264Level = QStringLiteral("4.1"); a.EncodeOption_264DeblockAlpha = 4; a.EncodeOption_264DeblockBeta = 9; a.EncodeOption_264HighTransform = true; a.EncodeOption_PsyStrength = 100; a.EncodeOption_PsyTrellis = 0.01; a.EncodeOption_RCLookAhead = QStringLiteral("60"); a.EncodeOption_264ForceInterlaced = true; a.EncodeOption_264ForceConstantFPS = true; a.EncodeOption_Chromaoffset = -2; a.EncodeOption_264EncodeOption_framepacking = 4; }, " -profile:v high -preset slow -tune film -level 41 -deblock -2:3 -8x8dct 1 -psy-rd 1:0.01 -rc-lookahead 60 -x264-params interlaced=1:force-cfr=1:chroma_qp_offset=-2:frame-packing=3"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_HWEncodingNVEnc = true; a.EncodeOption_264Preset = 7; a.EncodeOption_264ForceInterlaced = true; }, " -x264-params interlaced=1"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_264Partitions = QStringLiteral(""); a.EncodeOption_264Level = QStringLiteral("Disable"); a.EncodeOption_RCLookAhead = QStringLiteral("40:keyint=1"); }, " -rc-lookahead 40"},
        {"H264RGB", [](batchObject &, A &a) { a.EncodeOption_264Preset = 7; }, ""},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_265Profile = 7; a.EncodeOption_265Preset = 7; a.EncodeOption_265Tune = 1; a.EncodeOption_265Level = 7; a.EncodeOption_265ME = 1; }, " -profile main10 -preset slow -tune psnr -x265-params level=41:me=hex"},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_BFrames = 1; a.EncodeOption_265maxref = 15; a.EncodeOption_265DeblocktC = 4; a.EncodeOption_265rdoqlevel = 4; a.EncodeOption_RCLookAhead = QStringLiteral("40"); a.EncodeOption_265repeatheaders = true; a.EncodeOption_GOPAutoSet = true; a.EncodeOption_265UHDBD = true; a.EncodeOption_265lossless = true; }, " -x265-params ref=16:rc-lookahead=40:deblock=-2,0:rdoq-level=2:repeat-headers=1:min-keyint=0:keyint=0:uhd-bd=1:lossless=1"},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_265MasterDisplay = true; a.EncodeOption_265MaxCLL = true; }, " -x265-params master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1):max-cll=1000,400"},
        {"H265", [](batchObject &, A &a) { a.EncodeOption_265ToneMappingFile = QStringLiteral("C:\\hdr info\\a.json"); }, " -x265-params \"dhdr10-info=C\\:\\\\hdr info\\\\a.json\""},
        {"H266", [](batchObject &, A &a) { a.EncodeOptionVVencPreset = 2; a.EncodeOptionVVencTier = 1; a.EncodeOptionVVencQPA = false; a.EncodeOption_FieldDominance = 1; a.EncodeOption_DCTalgorithm = 4; }, " -preset 2 -tier 1 -qpa 0 -top 1 -dct faan"},
        {"VP9", [](batchObject &, A &a) { a.EncodeOption_CoderType = 3; a.EncodeOption_Trellis = 2; a.EncodeOption_ILDCTcmp = 11; }, " -ildctcmp zero"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_CoderType = 3; a.EncodeOption_Trellis = 2; a.EncodeOption_MotionEstimation = 8; }, " -coder ac -trellis 2 -motion-est umh"},
        {"H264", [](batchObject &i, A &a) { i.EncodeGeneralObject[0]->EncodeOption_TargetType = QStringLiteral("PAL-DVD"); a.EncodeOption_MotionEstimation = 8; }, ""},
        {"H265", [](batchObject &i, A &a) { i.EncodePresetName = QStringLiteral("H265 Main Profile 10bit HDR [.mov]"); i.VideoTransferCharacteristics = QStringLiteral("HLG"); a.EncodeOption_ColorPrimaries = 7; a.EncodeOption_ColorTransfert = 14; a.EncodeOption_ColorSpace = 4; }, " -color_primaries bt2020 -colorspace bt2020_ncl"},
        {"H264", [](batchObject &i, A &a) { i.VideoTransferCharacteristics = QStringLiteral("PQ"); a.EncodeOption_ColorTransfert = 14; a.EncodeOption_ColorRange = 2; a.EncodeOption_chromasamplelocation = 6; }, " -color_trc smpte2084 -color_range jpeg -chroma_sample_location 6"},
        {"GIF", [](batchObject &, A &a) { a.EncodeOption_GIFpictureOffsetting = true; a.EncodeOption_GIFLoops = QStringLiteral("Indefinitely"); a.EncodeOption_GIFLoopDelay = QStringLiteral("2000ms"); }, " -gifflags +offsetting -loop 0 -final_delay 200"},
        {"GIF", [](batchObject &, A &a) { a.EncodeOption_GIFLoops = QStringLiteral("No loop"); }, " -loop -1"},
        {"APNG", [](batchObject &, A &a) { a.EncodeOption_APNGLoop = QStringLiteral("0"); }, " -plays 0"},
        {"APNG", [](batchObject &, A &a) { a.EncodeOption_APNGLoop = QStringLiteral("5 -y"); }, ""},
        {"VP9", [](batchObject &, A &a) { a.EncodeOption_VP8maxintrarate = 1; a.EncodeOption_VP8autoaltref = true; a.EncodeOption_VP8Resilience = true; a.EncodeOption_VP8UseALTREF = true; a.EncodeOption_VP8strength = 6; a.EncodeOption_VP8AlphaMode = true; }, " -max-intra-rate 0 -auto-alt-ref 1 -vp8flags +error_resilient+altref -arnr_strength 6 -metadata:s:v:0 alpha_mode=1"},
        {"MPEG4", [](batchObject &, A &a) { a.EncodeOption_BFrames = 3; a.EncodeOption_Refs = 5; a.EncodeOption_PIQFactor = 71; a.EncodeOption_4Vector = true; a.EncodeOption_GlobalMotionCompensation = true; a.EncodeOption_RateQP = true; a.EncodeOption_DataPart = true; }, " -i_qfactor 0.71 -bf 1 -flags +mv4 -mpv_flags +qp_rd -data_partitioning 1"},
        {"MPEG2VIDEO", [](batchObject &, A &a) { a.EncodeOption_ClosedGOP = true; a.EncodeOption_EnforceGOP = true; a.EncodeOption_GOPAutoSet = true; }, " -flags +cgop -mpv_flags +strict_gop -sc_threshold 1000000000 -keyint_min 0 -g 0"},
        {"DNxHR", [](batchObject &, A &a) { a.EncodeOption_ILDCT = true; a.EncodeOption_4Vector = true; }, " -profile:v dnxhr_lb"},
        {"MSMPEG4V3", [](batchObject &, A &a) { a.EncodeOption_BFrames = 3; }, ""},
        {"MPEG4", [](batchObject &i, A &a) { i.EncodeVideoStreamsObjects[0]->fps = QStringLiteral("25"); a.EncodeOption_GOPAutoSet = true; a.EncodeOption_AutoGOPMultiplier = 3; a.EncodeOption_Scaler = 9; a.EncodeOption_LightMotionBlur = true; }, " -sws_flags lanczos -rc_eq tex^(1-qComp) -keyint_min 25 -g 12"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_GOPSize = QStringLiteral("250"); a.EncodeOption_SCThreshold = 40; a.EncodeOption_Qmin = 10; a.EncodeOption_Qmax = 40; a.EncodeOption_QConstant = 3; }, " -sc_threshold 40 -g 250 -qmin 10 -qmax 40 -qscale 2"},
        {"H264", [](batchObject &i, A &a) { i.EncodeContainer = QStringLiteral("VOB"); a.EncodeOption_Qmin = 10; a.EncodeOption_QConstant = 5; }, " -qscale 4"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_Qmin = 40; a.EncodeOption_Qmax = 10; }, ""},
        {"AVCHD", [](batchObject &i, A &a) { i.EncodeContainer = QStringLiteral("MPEG TS"); a.EncodeOption_MpegTSReemitPATPMT = true; a.EncodeOption_MpegTSLATM = true; a.EncodeOption_MpegTSPMTStart = QStringLiteral("1000"); a.EncodeOption_MpegTSStart_pid = QStringLiteral("-"); a.EncodeOption_MpegTSMuxrate = QStringLiteral("10080"); a.EncodeOption_MpegTSPayloadSize = QStringLiteral("1 -y"); }, " -mpegts_flags resend_headers+latm -mpegts_pmt_start_pid 0x1000 -muxrate 10080k"},
        {"H264", [](batchObject &i, A &a) { i.DataStreams = QStringLiteral("0:12(eng)"); a.EncodeOption_CopyTimeCode = true; a.EncodeOption_WriteTimeCode = true; a.EncodeOption_TimeCodeStart = QStringLiteral("10:00:00:00"); a.EncodeOption_CopyTimeBase = 2; }, "  -copytb 1 -map_metadata 0:s:12 -timecode 10:00:00:00"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_WriteTimeCode = true; a.EncodeOption_TimeCodeStart = QStringLiteral("10:00 & x"); }, ""},
        {"H264", [](batchObject &i, A &a) { i.outputFile = QStringLiteral("/out dir/a%03d.mp4"); a.EncodeOption_SegmentsUse = true; a.EncodeOption_SegmentGenerateListFile = true; a.EncodeOption_SegmentListFileFormat = 3; a.EncodeOption_SegmentCache = true; a.EncodeOption_SegmentLive = true; }, "  -f segment -segment_time 5 -segment_list \"/out dir/listfile.m3u8\" -segment_list_flags +cache+live"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_SegmentsUse = true; a.EncodeOption_SegmentTimes = QStringLiteral("1,2,3,5,8,13,21"); }, "  -f segment -segment_times 1,2,3,5,8,13,21"},
        {"H264", [](batchObject &, A &a) { a.EncodeOption_ThreadType = 2; a.EncodeOption_ThreadSlides = QStringLiteral("30 slices"); }, " -thread_type frame -slices 30"},
        {"AV1", [](batchObject &, A &a) { a.EncodeOption_AV1Encoder = 0; a.EncodeOptionAV1DenoiseLevel = 25; a.EncodeOptionAV1Realtime = true; }, " -usage 1 -denoise-noise-level 25 -denoise-block-size 32 -cpu-used 4"},
        {"AV1", [](batchObject &, A &a) { a.EncodeOptionAV1SCDetection = true; a.EncodeOptionAV1SCDynamicGOP = true; a.EncodeOptionAV1writeHDR = true; a.EncodeOptionAV1LADepth = 40; a.EncodeOptionAV1Preset = 8; a.EncodeOptionAV1Tier = 1; a.EncodeOptionAV1TileRows = 2; }, " -svtav1-params hierarchical-levels=4:preset=8:tile-columns=0:tile-rows=2:scd=1:lookahead=40:enable-hdr=1:tier=1"},
        {"WEBP", [](batchObject &, A &a) { a.EncodeOptionWebpLossless = true; a.EncodeOptionWebpLoop = true; a.EncodeOptionWebpCompressionLevel = 6; a.EncodeOptionWebpPreset = 6; }, " -lossless 1 -loop 1 -compression_level 6 -preset 5"},
    });
}

// The preference is one higher than the thread count it asks for in the case of 9, which gives 8.
// The fixture's zero and a negative value both leave the option out.
TEST_F(AdvancedArgumentsTest, ThreadCountFollowsThePreference)
{
    Prefs().PrefCoreSelecting = 9;
    EXPECT_EQ(Build("H264", nullptr), QStringLiteral(" -threads 8"));
    // WMV2 and MJPEG get no -threads at all, even though the preference still asks for eight.
    EXPECT_EQ(Build("WMV2", nullptr), QString());
    EXPECT_EQ(Build("MJPEG", nullptr), QString());
    // For x265 the preference acts in two places: pools=none goes to the front of the parameter
    // list, before the user's own level, and -threads follows after the list.
    EXPECT_EQ(Build("H265", [](batchObject &, A &a) { a.EncodeOption_265Level = 7; }),
              QStringLiteral(" -x265-params pools=none:level=41 -threads 8"));
    // Only the presence of the option is checked for this choice, so the test does not depend on
    // which number follows it.
    Prefs().PrefCoreSelecting = 1;
    EXPECT_TRUE(Build("H264", nullptr).startsWith(QStringLiteral(" -threads ")));
    // A negative choice must behave like no choice and not turn into a negative thread count.
    Prefs().PrefCoreSelecting = -1;
    EXPECT_EQ(Build("H264", nullptr), QString());
}

} // namespace
