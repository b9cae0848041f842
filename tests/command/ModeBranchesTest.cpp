// The mode-specific parts of the assembler: DASH, preview, the two merges and
// images to movie, with stand-in builders that return marker texts.
#include "AssemblyTestSupport.h"

#include "command/AssemblyContext.h"
#include "command/BuildFFmpegCommandLine.h"
#include "command/DashCommandLines.h"
#include "command/MergeCommandLines.h"
#include "command/PreviewCommandLine.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Gives the comparisons a std::string, which GoogleTest prints as readable text when a check
// fails.
std::string S(const QString &text)
{
    return text.toStdString();
}

// Adds the quotes and escapes nothing, so it describes the expected form only for paths that
// contain no quote themselves.
QString Q(const QString &path)
{
    return u'"' + path + u'"';
}

class ModeBranchesTest : public AssemblyTest
{
protected:
    std::shared_ptr<batchObject> Item(const QString &name = QStringLiteral("clip.mkv"),
                                      const QString &extension = QStringLiteral(".mp4"))
    {
        return AddTestItem(SourceFolder() + u'/' + name, OutputFolderPath(), extension);
    }
    QString Source(const QString &name = QStringLiteral("clip.mkv")) const { return SourceFolder() + u'/' + name; }
    QString Out(const QString &name) const { return OutputFolderPath() + u'/' + name; }
    static QString Line(const std::shared_ptr<batchObject> &item) { return item->encode_FFmpegCommandLine.get(); }
    // As a job's starter assembles: with the job's work folder.
    bool Build(const QString &mode, AssemblyRequest request = AssemblyRequest(), int row = 0)
    {
        // The request is taken by value, so filling in the folder does not change the caller's
        // copy. Because of this step a test of the missing folder cannot use Build and calls the
        // assembler directly.
        if (request.workFolder.isEmpty())
            request.workFolder = JobWorkFolder();
        return BuildFFmpegCommandLine(row, mode, request);
    }
};

} // namespace

// DASH.

TEST_F(ModeBranchesTest, DashNamesOneOutputPerRowAndTheAudioLast)
{
    // No renditions are set here, so the four sizes come from the item's defaults. A name is the
    // output's stem, the size and the extension, and the audio's name has "audio" in place of the
    // size.
    auto item = Item("talk.mkv", ".webm");
    item->outputFile = Out("talk.webm");
    ASSERT_TRUE(Build("DASH"));
    const QStringList outputs = item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.split("***");
    QStringList names;
    for (const QString &output : outputs)
        names << QFileInfo(output).fileName();
    EXPECT_EQ(S(names.join(',')), "talk1280x720.webm,talk640x360.webm,talk320x180.webm,talk160x90.webm,talkaudio.webm");
    // The status shows the last file of the list, which is the audio.
    EXPECT_EQ(S(item->StatusOutputText), S(Out("talkaudio.webm")));
    // The item's own output is only named: the DASH run does not write it.
    EXPECT_FALSE(QFileInfo::exists(item->outputFile));
}

TEST_F(ModeBranchesTest, DashLineOfOneRow)
{
    auto item = Item("talk.mkv", ".webm");
    // A multi-pass setting has no effect on DASH: the lines for pass 1 and pass 3 stay empty, as
    // checked at the end.
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 1;
    item->EncodeGeneralObject[0]->EncodeOption_Customdecodeoptions = "-hwaccel none";
    AssemblyBuilders().Trim = [](AssemblyContext &ctx) {
        ctx.TrimStartArgument = " -ss 2";
        ctx.TrimDurationArgument = " -t 5";
        ctx.InputOptionsString += " -probesize 50M";
        return true;
    };
    item->EncodeAdvancedObject[0]->EncodeOption_DashRenditions = "1280x720 1500k";
    ASSERT_TRUE(Build("DASH"));
    const QString video = Out("talk1280x720.webm");
    const QString audio = Out("talkaudio.webm");
    const QString input = " -ss 2 -i " + Q(Source("talk.mkv"));
    // The line holds two outputs, and the source is named again before the second. Start and
    // duration are therefore repeated, while the decode options and -probesize stand once at the
    // front. The first part has -an and no <AC>, the second has -vn and no <VC>, so picture and
    // sound end up in separate files.
    EXPECT_EQ(S(Line(item)),
              S("-hwaccel none -probesize 50M" + input
                + " <MAP> -map_metadata -1 -an <VC> -s 1280x720 -b:v 1500k -dash 1 <SUB> <GEN> <ADV> <CONT> <VF> -sn"
                  " <META> -t 5 -y "
                + Q(video) + input + " <MAP> <AC> -map_metadata -1 -vn  -dash 1 <AF> <META> -t 5 -y " + Q(audio)));
    EXPECT_EQ(S(item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles), S(video + "***" + audio));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
}

TEST_F(ModeBranchesTest, DashNeverOverwritesAndNeverSharesAFile)
{
    auto item = Item("talk.mkv", ".webm");
    QFile existing(Out("talk640x360.webm"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    // Both rows have the same size and would get the same name, and a file of that name already
    // exists. The rows have to move to -0 and -1, one each.
    item->EncodeAdvancedObject[0]->EncodeOption_DashRenditions = "640x360 750k;640x360 500k";
    ASSERT_TRUE(Build("DASH"));
    const QStringList outputs = item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.split("***");
    // Two video rows and the audio.
    ASSERT_EQ(outputs.size(), 3);
    EXPECT_EQ(S(QFileInfo(outputs[0]).fileName()), "talk640x360-0.webm");
    EXPECT_EQ(S(QFileInfo(outputs[1]).fileName()), "talk640x360-1.webm");
    // A rebuilt line takes the same names again while nothing wrote them.
    ASSERT_TRUE(Build("DASH"));
    EXPECT_EQ(S(item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles), S(outputs.join("***")));
    // The old file still holds its text after two builds, so neither of them opened it for
    // writing.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep"));
}

TEST_F(ModeBranchesTest, DashRenditionsReachTheLineOnlyAsNumbers)
{
    // The renditions an item holds (typed in the window, copied from another
    // item): the ones in number form become their own -s and -b:v
    // arguments; anything else, or none at all, refuses the job with a
    // message and reserves no output.
    const struct {
        const char *renditions;
        const char *sizes;    // the -s values of the line, "" when refused
        const char *bitrates; // the -b:v values
    } cases[] = {
        {"1024x700  512k", "1024x700", "512k"}, // the add button's size once had a blank after it
        {" 640x360 2.5M;320x180 800000", "640x360,320x180", "2.5M,800000"},
        {"", "", ""},
        {";;", "", ""},
        {"640x360", "", ""},
        {"1280x720 1500k;640x360;", "", ""},
        {"1280x720 0k", "", ""},
        {"0x720 1500k", "", ""},
        {"1280x720;rm 1500k", "", ""},
        {"1280x720 1500k -f", "", ""},
        {"1280x720\" -y /tmp/qv-owned.mp4 \"1500k", "", ""},
        {"../../x 1500k", "", ""},
    };
    // A case with an empty sizes text expects a refusal. One unusable entry refuses the whole job:
    // "1280x720 1500k;640x360;" has a good first row, but the second lacks a bitrate. In the
    // accepted case " 640x360 2.5M;320x180 800000" the line has two -s values, two -b:v values and
    // three outputs.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.renditions);
        auto item = Item("talk.mkv", ".webm");
        item->EncodeAdvancedObject[0]->EncodeOption_DashRenditions = QString::fromUtf8(c.renditions);
        AssemblyRequest request;
        request.workFolder = JobWorkFolder();
        // The assembler is called directly because it hands back the refusal with its text, which
        // can then be examined.
        const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, "DASH", request);
        if (!*c.sizes) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_TRUE(refusal->text.contains("DASH")) << S(refusal->text);
            EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.isEmpty());
            EXPECT_TRUE(Line(item).isEmpty());
            // The assembler is asked for row 0, so the batch must be emptied or the next case
            // would build this item again.
            BatchItems.clear();
            continue;
        }
        ASSERT_FALSE(refusal.has_value()) << S(refusal->text);
        // The line is split the way a command line is read. Text that had slipped out of its
        // quotes would appear as arguments of its own and upset the lists below.
        const QStringList arguments = SplitCommandLine(Line(item));
        QStringList sizes, bitrates;
        for (int i = 0; i + 1 < arguments.size(); ++i) {
            if (arguments[i] == "-s")
                sizes << arguments[i + 1];
            if (arguments[i] == "-b:v")
                bitrates << arguments[i + 1];
        }
        EXPECT_EQ(S(sizes.join(',')), c.sizes);
        EXPECT_EQ(S(bitrates.join(',')), c.bitrates);
        const QStringList outputs = item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.split("***");
        // There is one output for each rendition and one more for the audio.
        EXPECT_EQ(outputs.size(), sizes.size() + 1);
        // The folder is compared for each output, so a rendition text can not move a file to
        // another place.
        for (const QString &output : outputs)
            EXPECT_EQ(S(QFileInfo(output).absolutePath()), S(OutputFolderPath()));
        BatchItems.clear();
    }
}

TEST_F(ModeBranchesTest, DashOutputsFollowTheSourceFolderPreference)
{
    auto item = Item("talk.mkv", ".webm");
    // The item was added with an output folder of its own. The preference overrules it, and the
    // files go next to the source.
    Prefs().PrefOutputFolderSameAsSource = true;
    ASSERT_TRUE(Build("DASH"));
    for (const QString &output : item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.split("***"))
        EXPECT_EQ(S(QFileInfo(output).absolutePath()), S(SourceFolder()));
}

TEST_F(ModeBranchesTest, DashIgnoresTheExtraOutputs)
{
    auto item = Item("talk.mkv", ".webm");
    item->EncodeAudioSplitChannels = true;
    AssemblyBuilders().AudioSplit = [](AssemblyContext &, const QString &) { return QStringLiteral(" <SPLIT>"); };
    AssemblyBuilders().AudioCodec = [](AssemblyContext &ctx) {
        ctx.AudioExtraOutputArgs = " <EXTRA>";
        return QStringLiteral(" <AC>");
    };
    ASSERT_TRUE(Build("DASH"));
    EXPECT_FALSE(Line(item).contains("<SPLIT>"));
    EXPECT_FALSE(Line(item).contains("<EXTRA>"));
}

TEST_F(ModeBranchesTest, DashManifestArgumentsKeepEveryPathWhole)
{
    auto item = Item("my talk.mkv", ".webm");
    item->EncodeContainer = "WEBM";
    // The stored list is joined with three asterisks, and its last entry is the audio. The
    // function works from this text alone, so the files need not exist here.
    item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles = "/o/a b.webm***/o/c.webm***/o/audio x.webm";
    const QStringList args = DashManifestArguments(*item);
    // The arguments are a list and not one text, so a path with blanks stays one argument without
    // quotes. Three files give three -map arguments, 0 to 2. Streams 0 and 1 form the video set
    // and stream 2, the last file, the audio set.
    EXPECT_EQ(S(args.join('|')),
              S("-f|webm_dash_manifest|-i|/o/a b.webm|-f|webm_dash_manifest|-i|/o/c.webm|-f|webm_dash_manifest|-i|/o/audio x.webm|-map|0|-map|1|-map|2|-c|copy|-f|webm_dash_manifest|"
                "-adaptation_sets|id=0,streams=0,1 id=1,streams=2|-y|"
                + OutputFolderPath() + "/my talk_manifest.mpd"));
    item->EncodeContainer = "MP4";
    // 5000000 becomes -seg_duration 5, so the stored number is divided by a million before it is
    // written.
    item->EncodeAdvancedObject[0]->EncodeOption_DashMinTime = "5000000";
    const QStringList dash = DashManifestArguments(*item);
    EXPECT_TRUE(dash.join(' ').contains("-f dash"));
    EXPECT_TRUE(dash.join(' ').contains("-seg_duration 5 -single_file 1"));
    EXPECT_FALSE(dash.join(' ').contains("min_seg_duration"));
}

// Preview.

TEST_F(ModeBranchesTest, PreviewTimeRangeFromThePreviewWindow)
{
    auto item = Item();
    // This row writes the preview to a file, so the line ends with a path and not with a pipe to
    // the player.
    Prefs().PrefPreviewPlayer = kFilePreviewRow;
    // The item's own trim is set to values that are easy to spot. The preview has its own range,
    // and no 99 may reach the line.
    AssemblyBuilders().Trim = [](AssemblyContext &ctx) {
        ctx.TrimStartArgument = " -ss 99";
        ctx.TrimDurationArgument = " -t 99";
        return true;
    };
    AssemblyRequest request;
    // One minute and five seconds become 00:01:05 before the input, and the length text "10"
    // becomes -t 10 before the output.
    request.preview.startMinutes = 1;
    request.preview.startSeconds = 5;
    request.preview.lengthText = "10";
    ASSERT_TRUE(Build("Preview", request));
    EXPECT_TRUE(Line(item).startsWith(" -ss 00:01:05 -i ")) << S(Line(item));
    EXPECT_TRUE(Line(item).endsWith(" <META> -t 10 -y " + Q(item->outputPreviewFile)));
    EXPECT_FALSE(Line(item).contains("99"));
    // The preview writes a work file of its job; the item's output is not reserved for it.
    EXPECT_EQ(S(QFileInfo(item->outputPreviewFile).absolutePath()), S(JobWorkFolder()));
    EXPECT_FALSE(QFileInfo::exists(item->outputFile));

    // A request with nothing filled in starts at zero and lasts two seconds.
    ASSERT_TRUE(Build("Preview"));
    EXPECT_TRUE(Line(item).startsWith(" -ss 00:00:00 -i "));
    EXPECT_TRUE(Line(item).contains(" -t 2 -y "));
}

TEST_F(ModeBranchesTest, PreviewStartFromARunningToolWindow)
{
    struct Case {
        const char *title;
        bool colour, crop, overlay;
        QString expectedStart;
    };
    // A tool window that is running overrules the start time of the preview window, and cropping
    // comes before colour. The position is turned into a share of the play time: with one hour,
    // 350 gives 1800 s and 175 gives 900 s. The half second in the play time does not show in the
    // result.
    const Case cases[] = {
        {"crop", false, true, false, " -ss 1800"},
        {"colour and crop: crop wins", true, true, false, " -ss 1800"},
        {"overlay", false, false, true, " -ss 900"},
        {"none running", false, false, false, " -ss 00:00:07"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        auto item = Item();
        item->PlayTime = "1:00:00.50";
        AssemblyRequest request;
        // This start of 7 seconds is the fallback and appears only in the case where no tool
        // window runs.
        request.preview.startSeconds = 7;
        request.preview.colorAdjustments = {c.colour, 100};
        request.preview.cropping = {c.crop, 350};
        request.preview.overlay = {c.overlay, 175};
        ASSERT_TRUE(Build("Preview", request));
        EXPECT_TRUE(Line(item).startsWith(c.expectedStart + " -i ")) << S(Line(item));
    }
}

TEST_F(ModeBranchesTest, PreviewPipeTail)
{
    struct Case {
        const char *title;
        QString videoArguments;
        QString preset;
        int sizeRow;
        QString container;
        QString size;
    };
    // The container of the pipe depends on the codec: qtrle, dnxhd and hap go through matroska,
    // the other rows through nut. Size row 0 leaves out -x, so the player gets no width.
    const Case cases[] = {
        // "Custom.." holds every preview's window to its width.
        {"plain", " -c:v libx264", "", 1, "nut", " -x 800"},
        {"plain original size", " -c:v libx264", "", 0, "nut", ""},
        {"qtrle", " -c:v qtrle", "", 1, "matroska", " -x 800"},
        {"dvvideo custom size", " -c:v dvvideo", "", 1, "nut", " -x 800"},
        {"dnxhd", " -c:v dnxhd", "", 1, "matroska", " -x 800"},
        {"dnxhd original size", " -c:v dnxhd", "", 0, "matroska", ""},
        {"hap", " -c:v hap", "", 1, "matroska", " -x 800"},
        {"AVC-Intra preset", " -c:v libx264", "AVC-Intra 100", 1, "nut", " -x 800"},
    };
    PreviewPlayerExecutable = "/opt/player dir/ffplay";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        PreviewPlayerExecutable = "/opt/player dir/ffplay";
        auto item = Item();
        item->EncodePreset = c.preset;
        AssemblyBuilders().VideoCodec = [&](AssemblyContext &) { return c.videoArguments; };
        // The tag is made for mp4 and is taken out when the preview goes to the pipe, which leaves
        // the double blank in the expected line. The -f mp4 stays, but the later -f for the same
        // output is the one that ffmpeg uses.
        AssemblyBuilders().Container = [](AssemblyContext &) { return QStringLiteral(" -tag:v hvc1 -f mp4"); };
        AssemblyRequest request;
        request.preview.playerSizeRow = c.sizeRow;
        ASSERT_TRUE(Build("Preview", request));
        // There is no <META> in a piped preview, and -y stands before the pipe's format. The
        // player's path contains a blank and must be in quotes after the bar.
        EXPECT_EQ(S(Line(item)), S(" -ss 00:00:00 -i " + Q(Source()) + " <MAP> <AC>" + c.videoArguments
                                   + " <SUB> <GEN> <ADV>  -f mp4 <AF> <VF> -sn -y  -f " + c.container
                                   + " pipe:1 | \"/opt/player dir/ffplay\" -top 0 -left 0 -i pipe:0" + c.size
                                   + " -exitonmousedown -exitonkeydown -noborder -autoexit -window_title   \"Preview\""));
    }
    AssemblyRequest bordered;
    bordered.preview.hidePlayerBorder = false;
    ASSERT_TRUE(Build("Preview", bordered));
    // With the border shown, the options that close the player on a click or a key are left out
    // together with -noborder.
    EXPECT_TRUE(Line(BatchItems[0]).endsWith(" -i pipe:0 -x 800 -autoexit -window_title \"Preview\""));
    // The "WM Player" row has no player here: the pipe player shows it.
    Prefs().PrefPreviewPlayer = 1;
    ASSERT_TRUE(Build("Preview"));
    EXPECT_TRUE(Line(BatchItems[0]).contains(" pipe:1 | ")) << S(Line(BatchItems[0]));
    EXPECT_FALSE(Line(BatchItems[0]).contains("-tag:v hvc1"));
    // A row of no player writes the preview to a file, which keeps its tag.
    Prefs().PrefPreviewPlayer = kFilePreviewRow;
    ASSERT_TRUE(Build("Preview"));
    EXPECT_TRUE(Line(BatchItems[0]).contains("-tag:v hvc1"));
}

TEST_F(ModeBranchesTest, PreviewDropsTheFirstCopytsAndCanMute)
{
    auto item = Item();
    // Only the first -copyts goes: " -copyts -x -copyts" becomes " -x -copyts". A change that
    // removed all of them would fail here.
    AssemblyBuilders().Advanced = [](AssemblyContext &) { return QStringLiteral(" -copyts -x -copyts"); };
    AssemblyRequest request;
    // Muting puts -an exactly where the audio arguments would stand, so <AC> is missing from the
    // expected text.
    request.preview.muteAudio = true;
    ASSERT_TRUE(Build("Preview", request));
    EXPECT_TRUE(Line(item).contains(" <MAP> -an <VC> <SUB> <GEN> -x -copyts <CONT>")) << S(Line(item));
}

TEST_F(ModeBranchesTest, PreviewOfAMultiPassItemIsOnePassWithThePlayer)
{
    auto item = Item();
    // The pass setting is ignored for a preview: the line still runs into the player, and no line
    // for a first pass is left on the item.
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 2;
    ASSERT_TRUE(Build("Preview"));
    EXPECT_TRUE(Line(item).contains(" pipe:1 | "));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
}

// Merge through the concat filter.

TEST_F(ModeBranchesTest, StreamLabelRule)
{
    struct Case {
        QString line;
        QString label;
    };
    // The label is the number after the colon and ends at the first character that is not a digit,
    // be it a bracket, a parenthesis or another colon. It can have more than one digit, as in
    // "0:12[0x2]", and an empty line gives an empty label.
    const Case cases[] = {
        {"Stream #0:0[0x1e0]: Video: mpeg2video", "0"},
        {"Stream #0:1(eng): Audio: aac", "1"},
        {"Stream #0:2: Audio: ac3", "2"},
        {"  Stream #0:12[0x2](ger): Audio: aac (LC) [mp4a / 0x6134]", "12"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(S(StreamLabelOfLine(c.line)), S(c.label)) << S(c.line);
}

TEST_F(ModeBranchesTest, ConcatFilterGraphOfTwoItems)
{
    for (const QString name : {"a.mpg", "b.mpg"}) {
        auto item = Item(name);
        item->VideoStreams = "Stream #0:0[0x1e0]: Video: mpeg2video";
        item->AudioStreams = "Stream #0:1[0x80]: Audio: ac3";
    }
    AssemblyContext ctx;
    // This call bypasses Build to get at the context afterwards. The request has no work folder,
    // which the filter merge does not need, because it writes no list.
    ASSERT_TRUE(BuildFFmpegCommandLine(0, "ComplexFilterMerge", AssemblyRequest(), &ctx));
    // The first item is the main input of the line, so just the second one is added as an extra
    // input.
    EXPECT_EQ(S(ctx.ExtraInputArgs), S(" -i " + Q(Source("b.mpg"))));
    // The pads go item by item, video before audio, which is the order that concat expects. The
    // first number is the input and the second the stream, and n is the number of items.
    const QString graph = " -filter_complex \"[0:0] [0:1] [1:0] [1:1]  concat=n=2:v=1:a=1:unsafe=1 [v] [a]\" -map [v] -map [a]";
    // There is no <MAP> here, because the maps at the end of the graph choose the streams, and no
    // <VF> either.
    EXPECT_EQ(S(Line(BatchItems[0])), S(" -i " + Q(Source("a.mpg")) + " -i " + Q(Source("b.mpg"))
                                         + " <AC> <VC> <SUB> <GEN> <ADV> <CONT> <AF>" + graph + " -sn <META> -y "
                                         + Q(Out("a.mp4"))));
}

TEST_F(ModeBranchesTest, ConcatFilterGraphForms)
{
    struct Case {
        const char *title;
        int items;
        bool firstHasAudio;
        bool lastAudioMissing;
        QString graph;
    };
    // A single item still passes through concat, with n=1. If the items have no audio record, the
    // graph has a=0, no audio pads and no [a] to map.
    const Case cases[] = {
        {"one item", 1, true, false, "\"[0:0] [0:1]  concat=n=1:v=1:a=1:unsafe=1 [v] [a]\" -map [v] -map [a]"},
        {"no audio record", 2, false, false, "\"[0:0] [1:0]  concat=n=2:v=1:a=0:unsafe=1 [v]\" -map [v]"},
        {"last audio line missing", 2, true, true, "\"[0:0] [0:1] [1:0]  concat=n=2:v=1:a=0:unsafe=1 [v]\" -map [v]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        for (int i = 0; i < c.items; ++i) {
            auto item = Item(QStringLiteral("part%1.mkv").arg(i));
            item->VideoStreams = "Stream #0:0: Video: h264";
            item->AudioStreams = "Stream #0:1: Audio: aac";
            if (!c.firstHasAudio)
                item->EncodeAudioStreamsObjects.clear();
            if (c.lastAudioMissing && i == c.items - 1)
                item->EncodeAudioStreamsObjects[0]->streamID = 3;
        }
        ASSERT_TRUE(Build("ComplexFilterMerge"));
        EXPECT_TRUE(Line(BatchItems[0]).contains(" -filter_complex " + c.graph)) << S(Line(BatchItems[0]));
    }
}

TEST_F(ModeBranchesTest, ConcatFilterPadsFollowTheFirstItemsOwnInputs)
{
    for (const QString name : {"a.mkv", "b.mkv"}) {
        auto item = Item(name);
        item->VideoStreams = "Stream #0:0: Video: h264";
        item->AudioStreams = "Stream #0:1: Audio: aac";
    }
    AssemblyBuilders().AudioCodec = [](AssemblyContext &ctx) {
        ctx.ExtraInputArgs += " -i \"/audio/dub.wav\"";
        return QStringLiteral(" <AC>");
    };
    ASSERT_TRUE(Build("ComplexFilterMerge"));
    EXPECT_TRUE(Line(BatchItems[0]).contains(" -i \"/audio/dub.wav\" -i " + Q(Source("b.mkv"))));
    EXPECT_TRUE(Line(BatchItems[0]).contains("[0:0] [0:1] [2:0] [2:1]  concat=n=2")) << S(Line(BatchItems[0]));
}

TEST_F(ModeBranchesTest, ConcatFilterRegeneratesTimestampsOfVobSources)
{
    struct Case {
        QString source;
        QString container;
        bool genpts;
    };
    // Timestamps are regenerated when the source ends in .vob and the container is MP4, both
    // compared without regard to case. One of the two alone is not enough.
    const Case cases[] = {{"movie.vob", "MP4", true}, {"movie.VOB", "mp4", true}, {"movie.mpg", "MP4", false},
                          {"movie.vob", "MKV", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(S(c.source + " " + c.container));
        ResetBatchGlobals();
        auto item = Item(c.source);
        item->EncodeContainer = c.container;
        item->EncodeGeneralObject[0]->EncodeOption_Customdecodeoptions = "-user";
        ASSERT_TRUE(Build("ComplexFilterMerge"));
        // In that case the flags stand directly before -i, so the item's own decode options are
        // not in front. In the other cases the line starts with them.
        EXPECT_EQ(Line(item).startsWith(" -fflags +genpts -i "), c.genpts) << S(Line(item));
        EXPECT_EQ(Line(item).startsWith("-user"), !c.genpts);
    }
}

// Merge through the concat demuxer.

TEST_F(ModeBranchesTest, ConcatListEscapesQuotesOnly)
{
    // Inside single quotes the list format takes each character as it is, which is why the
    // backslashes of a Windows path stay single. An apostrophe has to end the quotes, follow as \'
    // and open them again, so it's becomes it'\''s. Lines end with CR and LF, and an empty line
    // closes the list.
    EXPECT_EQ(S(ConcatListText({"/media/part 1.mp4", "/media/it's.mp4", "C:\\My Videos\\a.mp4"})),
              "file '/media/part 1.mp4'\r\nfile '/media/it'\\''s.mp4'\r\nfile 'C:\\My Videos\\a.mp4'\r\n\r\n");
}

TEST_F(ModeBranchesTest, ConcatListIsWrittenAtomicallyAndFailuresAreReported)
{
    Item("a.mp4");
    Item("b c.mp4");
    const QString list = home->path() + "/list.txt";
    // No files are passed: the function takes the sources of the current batch, in their order.
    ASSERT_TRUE(WriteConcatList(list));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ConcatListText({Source("a.mp4"), Source("b c.mp4")}).toUtf8());
    QString error;
    // No file can be created below /proc, so this forces the failure on Linux. The caller gets
    // false together with a text that it can show.
    EXPECT_FALSE(WriteConcatList("/proc/no/such/list.txt", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ModeBranchesTest, TransportStreamsAreToldByTheirExtension)
{
    // What counts is the last extension of the file name, in capitals or not. A folder named
    // shows.ts, a longer extension such as .tsx or a ".ts" in the middle of the name does not make
    // a transport stream.
    EXPECT_TRUE(IsTransportStreamFile("/a/clip.ts"));
    EXPECT_TRUE(IsTransportStreamFile("/a/CLIP.MTS"));
    EXPECT_TRUE(IsTransportStreamFile("/a/clip.m2ts"));
    EXPECT_FALSE(IsTransportStreamFile("/a/shows.ts/clip.mp4"));
    EXPECT_FALSE(IsTransportStreamFile("/a/clip.tsx"));
    EXPECT_FALSE(IsTransportStreamFile("/a/clip.mp4"));
    EXPECT_FALSE(IsTransportStreamFile("/a/my.tsunami.mp4"));
}

TEST_F(ModeBranchesTest, ConcatDemuxerLine)
{
    struct Case {
        bool subtitles, allStreams;
        QString container, audioCodec;
        QString copy;
    };
    // The stream copy is fixed, while subtitles and all streams add their own switches. The filter
    // aac_adtstoasc is added when the audio is AAC and the container is MP4, which needs AAC
    // without ADTS headers. The aac row with MKV goes without it, and "AAC (LC)" shows that the
    // codec's text may have other capitals and more words.
    const Case cases[] = {
        {false, false, "MP4", "mp3", " -c copy -strict -2"},
        {false, true, "MP4", "mp3", " -c copy -ignore_unknown -map 0  -strict -2"},
        {true, false, "MKV", "aac", " -c copy -c:s copy  -strict -2"},
        {true, true, "MP4", "AAC (LC)", " -c copy -c:s copy -ignore_unknown -map 0  -strict -2 -bsf:a aac_adtstoasc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(S(c.copy));
        ResetBatchGlobals();
        // Each case expects the output name a.mp4. A file left there by the case before could keep
        // that name from being free.
        QDir(OutputFolderPath()).removeRecursively();
        auto item = Item("a.mp4");
        Item("b.mp4");
        item->EncodeContainer = c.container;
        item->AudioCodec = c.audioCodec;
        // The decode options come first in the line, since they belong to the input. The encode
        // options do not appear in the expected line, where the streams are copied and not
        // encoded.
        item->EncodeGeneralObject[0]->EncodeOption_Customdecodeoptions = "-user";
        item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = "-dropped";
        AssemblyBuilders().Trim = [](AssemblyContext &ctx) {
            // Of the trim only the start is used: -ss 3 stands before the list, and -t 9 is in no
            // part of the expected line.
            ctx.TrimStartArgument = " -ss 3";
            ctx.TrimDurationArgument = " -t 9";
            return true;
        };
        AssemblyRequest request;
        // The fields are set by position: subtitles, all streams and then the path of the list.
        // The blank in that path shows whether the input is quoted.
        request.merge = {c.subtitles, c.allStreams, "/tmp/list one.txt", {}};
        ASSERT_TRUE(Build("ConcatMerge", request));
        EXPECT_EQ(S(Line(item)), S("-user -ss 3 -auto_convert 1 -safe 0 -f concat -i \"/tmp/list one.txt\"" + c.copy
                                   + " <CONT> <META> -y " + Q(Out("a.mp4"))));
    }
}

// A job's work files live in its work folder, which the job's end removes:
// a preview or a concat list without one is refused before any output is
// reserved, and a list the merge does not name goes into it.
TEST_F(ModeBranchesTest, WorkFilesNeedTheJobsWorkFolder)
{
    auto item = Item("a.mp4");
    Item("b.mp4");
    for (const char *mode : {"Preview", "ConcatMerge"}) {
        SCOPED_TRACE(mode);
        // Starts each mode without an output name, so a name reserved for the mode before can not
        // hide a reservation made now.
        item->outputFile.clear();
        AssemblyRequest without;
        const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, QLatin1String(mode), without);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->text.contains("work folder")) << S(refusal->text);
        // An empty output folder shows that the refusal came first. A reservation would have left
        // a file behind, with no job to use or remove it.
        EXPECT_TRUE(QDir(OutputFolderPath()).isEmpty());
    }
    // Build supplies the work folder but no name for the list, so the merge has to choose
    // concat.txt in that folder by itself.
    ASSERT_TRUE(Build("ConcatMerge"));
    EXPECT_TRUE(SplitCommandLine(Line(item)).contains(JobWorkFolder() + "/concat.txt")) << S(Line(item));
}

// Bytes are joined only when every input is a transport stream; a batch
// with any other file goes through the demuxer's list.
TEST_F(ModeBranchesTest, ConcatProtocolOnlyWhenEveryInputIsATransportStream)
{
    struct Case {
        QStringList files;
        bool protocol;
    } cases[] = {
        {{"a b.MTS", "c.m2ts", "d.ts"}, true},
        {{"a b.MTS", "c.mp4"}, false},
        {{"c.mp4", "a b.MTS"}, false},
        {{"my.tsunami.mp4", "b.ts"}, false},
        {{"a|b.ts", "c.ts"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(S(c.files.join(' ')));
        ResetBatchGlobals();
        QDir(OutputFolderPath()).removeRecursively();
        QStringList sources;
        for (const QString &file : c.files) {
            Item(file);
            sources << Source(file);
        }
        ASSERT_TRUE(Build("ConcatMerge"));
        const QString line = Line(BatchItems[0]);
        if (c.protocol)
            EXPECT_TRUE(line.startsWith(" -i \"concat:" + sources.join('|') + "\" -c copy")) << S(line);
        else
            EXPECT_TRUE(line.contains(" -f concat -i ") && !line.contains("concat:")) << S(line);
    }
}

// Images to movie.

TEST_F(ModeBranchesTest, ImagesToMovieStillImageExample)
{
    auto item = Item("still.png");
    // The input text carries its quotes already and goes into the line unchanged.
    item->ITMInputFileForITM = Q(SourceFolder() + "/still.png");
    item->ITMImageSourceFrameDuration = "Default";
    item->ITMImageSourceStart = "NA";
    // Looping a single picture needs an end. The length "10 seconds" becomes -t 10, and with it
    // -loop 1 may stand before the input.
    item->ITMImageSourceLoop = true;
    AssemblyRequest request;
    request.imagesToMovie.framesPerSecond = "25";
    request.imagesToMovie.movieLength = "10 seconds";
    // The full comparison below has no room for <SPLIT>, so it also proves that this mode leaves
    // out the split audio channels.
    AssemblyBuilders().AudioSplit = [](AssemblyContext &, const QString &) { return QStringLiteral(" <SPLIT>"); };
    item->EncodeAudioSplitChannels = true;
    ASSERT_TRUE(Build("ITM", request));
    EXPECT_EQ(S(Line(item)), S(" -framerate 25 -loop 1  -i " + Q(SourceFolder() + "/still.png") + " <MAP> <AC> <VC> <SUB> <GEN> <ADV> <CONT> <AF> <VF> -sn <META>"
                               + "  -vf fps=25 -pix_fmt yuv420p -flags +loop -t 10 -y " + Q(Out("still.mp4"))));
}

TEST_F(ModeBranchesTest, ImagesToMovieOptions)
{
    struct Case {
        const char *title;
        QString frameDuration, start, end;
        bool loop, transparency;
        QString streamFps, probedFps, movieLength;
        QString decode;  // the line up to the input
        QString encode;  // the line from the user's encoding options to " -y "
        qint64 frames = 0; // the pictures from the start to the end image
    };
    // The rate before the input is images per second, written as a fraction. Two seconds an image
    // at 25 gives 25 / 2 = 12.5, so 12.5/25, half an image a second. For the original rate 29.97
    // is cut to 29, and 29 / 0.5 = 58 gives 58/29. A start of NA, in capitals or not, means no
    // numbered run, and the end is then ignored. For 0001 to 0250 the range is 250 - 1 = 249.
    const Case cases[] = {
        {"default rate", "Default", "NA", "", false, false, "", "", "Default", " -framerate 25",
         " -user -vf fps=25 -pix_fmt yuv420p -flags +loop"},
        {"two seconds an image", "2 seconds", "NA", "", false, false, "25", "", "Default", " -framerate 12.5/25",
         " -user -vf fps=25 -pix_fmt yuv420p -flags +loop"},
        {"one second", "1 second", "na", "9", false, false, "25", "", "Default", " -framerate 25/25",
         " -user -vf fps=25 -pix_fmt yuv420p -flags +loop"},
        {"original rate", "0.5 seconds", "NA", "", false, false, "Original", "29.97", "Default", " -framerate 58/29",
         " -user -vf fps=25 -pix_fmt yuv420p -flags +loop"},
        {"numbered run", "Default", "0001", "0250", false, false, "", "", "Default",
         " -framerate 25 -start_number 0001 -start_number_range 249", " -user -vf fps=25 -pix_fmt yuv420p -flags +loop"},
        {"numbered run to its end image", "Default", "0001", "0250", false, false, "", "", "Default",
         " -framerate 25 -start_number 0001 -start_number_range 249",
         " -user -vf trim=end_frame=250,fps=25 -pix_fmt yuv420p -flags +loop", 250},
        {"numbered run looped for ten seconds", "Default", "0001", "0050", true, false, "", "", "10 seconds",
         " -framerate 25 -start_number 0001 -start_number_range 49",
         " -user -vf trim=end_frame=50,loop=loop=-1:size=50:start=0,fps=25 -pix_fmt yuv420p -flags +loop -t 10", 50},
        // A loop without a length of its own would never end: it plays once.
        {"loop, default length", "Default", "NA", "", true, false, "", "", "Default", " -framerate 25",
         " -user -vf fps=25 -pix_fmt yuv420p -flags +loop"},
        {"loop, a minute", "Default", "NA", "", true, false, "", "", "60 seconds", " -framerate 25 -loop 1 ",
         " -user -vf fps=25 -pix_fmt yuv420p -flags +loop -t 60"},
        {"transparency", "Default", "NA", "", false, true, "", "", "Default", " -framerate 25",
         " -user -vf fps=25 -pix_fmt yuva420p -flags +loop -metadata:s:v:0 alpha_mode='1'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        // Removes the output of the case before, so that img_001.mp4 is free again and the
        // expected name holds in each round.
        QDir(OutputFolderPath()).removeRecursively();
        auto item = Item("img_001.png");
        // The pattern is the input, while the item's source, img_001.png, gives the output its
        // name.
        item->ITMInputFileForITM = "\"/imgs/img_%03d.png\"";
        item->ITMImageSourceFrameDuration = c.frameDuration;
        item->ITMImageSourceStart = c.start;
        item->ITMImageSourceEnd = c.end;
        item->ITMImageSourceLoop = c.loop;
        item->ITMImageSourceTransparancy = c.transparency;
        // The stream's own rate decides what an image's duration is divided by. "Original" sends
        // the calculation to the probed rate set in the next line.
        item->EncodeVideoStreamsObjects[0]->fps = c.streamFps;
        item->VideoFPS = c.probedFps;
        // This is the reverse of the merge through the list: here the decode options are left out
        // and the encode options are kept, ahead of the mode's own filter.
        item->EncodeGeneralObject[0]->EncodeOption_Customdecodeoptions = "-dropped";
        item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = "-user";
        AssemblyRequest request;
        request.imagesToMovie.framesPerSecond = "25";
        request.imagesToMovie.movieLength = c.movieLength;
        // A count above zero cuts the input with trim=end_frame before the rate is changed, so
        // pictures are counted and not output frames. If the run is also looped, the loop filter
        // repeats exactly these pictures, 50 in that case, and -t ends it. A count of 0 adds no
        // trim.
        request.imagesToMovie.frameCount = c.frames;
        ASSERT_TRUE(Build("ITM", request));
        EXPECT_EQ(S(Line(item)), S(c.decode + " -i \"/imgs/img_%03d.png\" <MAP> <AC> <VC> <SUB> <GEN> <ADV> <CONT> <AF> <VF>"
                                             " -sn <META>" + c.encode + " -y " + Q(Out("img_001.mp4"))));
    }
}

TEST_F(ModeBranchesTest, ImagesToMovieRefusesAnUnusableRate)
{
    // One text has no number to read, and the other would divide the rate by zero. The stream's
    // rate is valid in both, so the duration is the reason for the refusal.
    for (const QString duration : {"no number", "0 seconds"}) {
        ResetBatchGlobals();
        auto item = Item("img.png");
        item->ITMInputFileForITM = "\"/images/img.png\"";
        item->ITMImageSourceFrameDuration = duration;
        item->EncodeVideoStreamsObjects[0]->fps = "25";
        // Catches the message, so the test can count it without a user to answer. One failed build
        // gives one message.
        DialogRecorder dialogs;
        EXPECT_FALSE(Build("ITM"));
        EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
        EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
    }
    ResetBatchGlobals();
    auto item = Item("img.png");
    item->ITMImageSourceFrameDuration = "2 seconds";
    item->ITMInputFileForITM = "\"/images/img.png\"";
    // A duration of two seconds needs the stream's rate, and without a video record there is none
    // to divide.
    item->EncodeVideoStreamsObjects.clear();
    DialogRecorder dialogs;
    EXPECT_FALSE(Build("ITM"));
    // No image input at all.
    item->ITMImageSourceFrameDuration = "Default";
    item->ITMInputFileForITM.clear();
    EXPECT_FALSE(Build("ITM"));
    // The recorder has been in place for both failed builds since the reset, so the two messages
    // are one for the missing rate and one for the missing input.
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 2);
}
