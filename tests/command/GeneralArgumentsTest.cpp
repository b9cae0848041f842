// General and muxer flags, and the input options they add.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/BuildGeneralArguments.h"
#include "settings_files/Preferences.h"

namespace {

// Keeps the user's probe preferences out of the tests. Prefs() outlives a single test, so both
// values are saved and emptied before the test and put back after it; a value left in place would
// add input options that the expected texts lack.
class GeneralArgs : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        savedProbe = Prefs().PrefProbeSize;
        savedAnalyze = Prefs().PrefAnalyzeduration;
        Prefs().PrefProbeSize.clear();
        Prefs().PrefAnalyzeduration.clear();
    }
    void TearDown() override
    {
        Prefs().PrefProbeSize = savedProbe;
        Prefs().PrefAnalyzeduration = savedAnalyze;
        ArgumentsTest::TearDown();
    }
    // Gives back only the output arguments. Input options and the mapped-streams flag are left in
    // ctx, which is not reset between calls, so a test that builds repeatedly must renew ctx
    // itself wherever old contents would matter.
    QString Build() { return BuildGeneralArguments(AtRow(ctx, Row())); }

    AssemblyContext ctx;
    QString savedProbe;
    QString savedAnalyze;
};

} // namespace

TEST_F(GeneralArgs, NothingSetGivesNothing)
{
    batchObject &item = NewItem();
    item.VideoCodec = QStringLiteral("mpeg4");
    // Text already in the input options shows that a build with nothing to add leaves it as it
    // was.
    ctx.InputOptionsString = QStringLiteral(" -before");
    EXPECT_EQ(Build(), "");
    EXPECT_EQ(ctx.InputOptionsString, " -before");
    EXPECT_FALSE(ctx.AllStreamsMapped);
}

TEST_F(GeneralArgs, AnnexBFiltersFollowTheStreamThatLeaves)
{
    // A copied stream takes the source's filter; an encoded one the output
    // codec's, so an H.264 source made into MPEG-4 gets none.
    const struct {
        // The source is a codec description, which may carry a profile and be in either case; the
        // output is the name of the chosen encoder. H264RGB counts as H.264, so it gets the h264
        // filter even from an HEVC source.
        bool on;
        const char *source, *output;
        bool copied;
        const char *piece;
    } cases[] = {
        {true, "h264 (High)", "PassThru", true, " -bsf:v h264_mp4toannexb"},
        {true, "H264", "PassThru", true, " -bsf:v h264_mp4toannexb"},
        {true, "hevc (Main)", "PassThru", true, " -bsf:v hevc_mp4toannexb"},
        {true, "HEVC", "PassThru", true, " -bsf:v hevc_mp4toannexb"},
        {true, "mpeg4", "PassThru", true, ""},
        {false, "h264", "PassThru", true, ""},
        {true, "h264 (High)", "MPEG4", false, ""},
        {true, "h264 (High)", "H265", false, " -bsf:v hevc_mp4toannexb"},
        {true, "mpeg2video", "H264", false, " -bsf:v h264_mp4toannexb"},
        {true, "hevc (Main)", "H264RGB", false, " -bsf:v h264_mp4toannexb"},
        {true, "hevc (Main)", "MPEG2VIDEO", false, ""},
        {true, "h264", nullptr, false, ""}, // no video output
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = NewItem();
        item.VideoCodec = QString::fromUtf8(c.source);
        if (c.output)
            AddVideo(item, QString::fromUtf8(c.output));
        General(item).EncodeOption_H264Bitstream = c.on;
        // This flag, not the codec name PassThru, tells the builder that the stream is copied. ctx
        // lives through the whole loop, so every case has to set it before building.
        ctx.VideoPassthru = c.copied;
        EXPECT_EQ(Build(), QString::fromUtf8(c.piece)) << c.source << " to " << (c.output ? c.output : "none");
    }
}

TEST_F(GeneralArgs, MovFlagsInFixedOrder)
{
    batchObject &item = NewItem();
    GeneralObject &g = General(item);
    g.CopyMOVtags = true;
    EXPECT_EQ(Build(), ""); // no metadata record
    AddMetadata(item);
    g.EncodeOption_WriteMoovAtom = true;
    EXPECT_EQ(Build(), " -movflags use_metadata_tags+faststart");

    // The flags come out in the builder's order, not in the order they are set. They are joined by
    // "+" into a single -movflags, since ffmpeg would let a second -movflags option replace the
    // first.
    g.EncodeOption_WriteSeparateMoov = g.EncodeOption_DisableChpl = g.EncodeOption_AddRTP = true;
    g.EncodeOption_write_colr = g.EncodeOption_writegama = g.EncodeOption_empty_moov = true;
    g.EncodeOption_frag_keyframe = g.EncodeOption_frag_every_frame = true;
    g.Convert_omit_tfhd_offset = g.Convert_default_base_moof = g.Convert_delay_moov = true;
    g.Convert_global_sidx = g.Convert_skip_sidx = true;
    // Without a video stream write_colr would be missing from the list, as the last case of
    // WriteColr shows.
    AddVideo(item, QStringLiteral("H264"));
    EXPECT_EQ(Build(), " -movflags use_metadata_tags+faststart+separate_moof+disable_chpl+rtphint"
                       "+write_colr+write_gama+empty_moov+frag_keyframe+frag_every_frame"
                       "+omit_tfhd_offset+default_base_moof+delay_moov+global_sidx+skip_sidx");
}

TEST_F(GeneralArgs, WriteColr)
{
    // For ProRes the switch has no say: it is on in the first case and nothing is written, while a
    // colour space of 2 or primaries of 1 is enough with the switch off. For H264 it is the other
    // way round: the switch decides and the colour values are ignored. With no video stream
    // nothing is written.
    const struct {
        bool video;
        const char *codec;
        bool flag;
        int primaries, transfer, space;
        bool written;
    } cases[] = {
        {true, "PRORES", true, 0, 0, 0, false}, {true, "PRORES", false, 0, 0, 2, true},
        {true, "prores", false, 1, 0, 0, true}, {true, "H264", true, 0, 0, 0, true},
        {true, "H264", false, 3, 3, 3, false},  {false, "", true, 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = NewItem();
        if (c.video)
            AddVideo(item, QString::fromUtf8(c.codec));
        General(item).EncodeOption_write_colr = c.flag;
        Advanced(item).EncodeOption_ColorPrimaries = c.primaries;
        Advanced(item).EncodeOption_ColorTransfert = c.transfer;
        Advanced(item).EncodeOption_ColorSpace = c.space;
        EXPECT_EQ(Build(), c.written ? " -movflags write_colr" : "") << c.codec;
    }
}

TEST_F(GeneralArgs, MovGamma)
{
    // Row 0 stands for no gamma, and rows outside 1 to 16 also give nothing. Within the range the
    // value is 1.0 plus 0.2 for each row after the first, so row 6 gives 1.0 + 5 * 0.2 = 2.0.
    const struct {
        int row;
        const char *piece;
    } cases[] = {{0, ""}, {1, " -mov_gamma 1.0"}, {2, " -mov_gamma 1.2"}, {6, " -mov_gamma 2.0"},
                 {15, " -mov_gamma 3.8"}, {16, " -mov_gamma 4.0"}, {17, ""}, {-1, ""}};
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = NewItem();
        General(item).Convert_mov_gamma = c.row;
        EXPECT_EQ(Build(), QString::fromUtf8(c.piece)) << c.row;
    }
}

TEST_F(GeneralArgs, SingleSwitches)
{
    batchObject &item = NewItem();
    GeneralObject &g = General(item);
    g.Convert_empty_hdlr_name = true;
    g.EncodeOption_FinishShortestStream = true;
    // The comparison is exact, so the two spaces before -shortest count: one ends the first piece
    // and the other begins the next.
    EXPECT_EQ(Build(), " -empty_hdlr_name 1  -shortest");

    g.EncodeOption_NotCopyChapters = g.EncodeOption_ForceKeyFramesChapter = true;
    g.EncodeOption_AllwayAllStream = g.EncodeOption_CopyAllDataStreams = true;
    // -shortest stays last although its switch was set before the others.
    EXPECT_EQ(Build(), " -empty_hdlr_name 1  -map_chapters -1 -force_key_frames chapters-0.1"
                       " -map 0 -c:s copy -c:d copy -shortest");
    EXPECT_TRUE(ctx.AllStreamsMapped);

    // Clear, the switch leaves the flag as it found it.
    g.EncodeOption_AllwayAllStream = false;
    // Only the effect on ctx matters here, so the returned text is dropped. The flag is still set
    // from the build before; a context used for another item would carry it along.
    Build();
    EXPECT_TRUE(ctx.AllStreamsMapped);
}

TEST_F(GeneralArgs, InputOptions)
{
    // A size is written only when it is a whole number above zero, with M added. "050" loses its
    // leading zero and becomes 50M, while "0", "abc", "-5" and an empty text leave the option out.
    // Each preference is judged alone, so a probe size of "0" does not hold back the analyze
    // duration.
    const struct {
        bool noAutoRotate;
        bool displayRotation;
        const char *probe;
        const char *analyze;
        const char *options;
    } cases[] = {
        {false, false, "50", "100", " -probesize 50M -analyzeduration 100M"},
        {true, true, "50", "100", " -noautorotate -probesize 50M -analyzeduration 100M"},
        {false, false, "0", "100", " -analyzeduration 100M"},
        {false, false, "050", "", " -probesize 50M"},
        {false, false, "abc", "-5", ""},
        {false, false, "", "", ""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        // A new context keeps the options of one case from running into the next.
        ctx = AssemblyContext();
        batchObject &item = NewItem();
        General(item).EncodeOption_MetadataRotate = c.noAutoRotate;
        General(item).EncodeOption_SetRotationMetadata = c.displayRotation;
        Prefs().PrefProbeSize = QString::fromUtf8(c.probe);
        Prefs().PrefAnalyzeduration = QString::fromUtf8(c.analyze);
        // These options belong before the input, so the returned output arguments must stay empty
        // even when all of them are set.
        EXPECT_EQ(Build(), "");
        EXPECT_EQ(ctx.InputOptionsString, QString::fromUtf8(c.options)) << c.probe << " " << c.analyze;
    }
}

TEST_F(GeneralArgs, RotationIsRemovedByTheTagOfACopiedStream)
{
    // A copied stream needs its rotate tag set to 0; an encoded one is made
    // upright by ffmpeg itself, so nothing is written for it.
    for (const bool passthru : {true, false}) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = NewItem();
        General(item).EncodeOption_SetRotationMetadata = true;
        ctx.VideoPassthru = passthru;
        EXPECT_EQ(Build(), passthru ? " -metadata:s:v:0 rotate=0" : "") << passthru;
        // Neither case may turn to an input option such as -display_rotation: the copied stream is
        // handled by its tag alone.
        EXPECT_FALSE(ctx.InputOptionsString.contains("rotation")) << passthru;
    }
}

TEST(MovGammaTextTest, EveryRow)
{
    QStringList texts;
    // Covers the valid rows without a gap; the rows around them are tested through the builder in
    // MovGamma. Whole numbers keep their decimal, so row 1 is "1.0" and row 16 is "4.0".
    for (int row = 1; row <= 16; ++row)
        texts << MovGammaText(row);
    EXPECT_EQ(texts.join(u' '), "1.0 1.2 1.4 1.6 1.8 2.0 2.2 2.4 2.6 2.8 3.0 3.2 3.4 3.6 3.8 4.0");
}
