// How the assembler fits the argument groups together, with stand-in
// builders that return marker texts.
#include "AssemblyTestSupport.h"

#include "command/AssemblyContext.h"
#include "command/BuildFFmpegCommandLine.h"
#include "command/MergeCommandLines.h"
#include "command/MultiPassCommandLines.h"
#include "command/OutputFileNaming.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "model/AudioObject.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Turns a QString into a std::string so that GoogleTest prints both sides of a failed comparison
// as readable text. Long command lines are compared through it for that reason.
std::string S(const QString &text)
{
    return text.toStdString();
}

// Adds the surrounding quotes and escapes nothing, so it suits the plain paths whose whole line is
// compared as text. Where names may hold quotes or blanks themselves, the line is split into
// arguments again and those are compared.
QString Q(const QString &path)
{
    return u'"' + path + u'"';
}

// The marker line of an item without subtitles, as the one-pass join gives it.
const QString MiddleGroups = QStringLiteral(" <MAP> <AC> <VC> <SUB> <GEN> <ADV> <CONT> <AF> <VF> -sn <META>");

// Fixture for tests that follow one pattern: add an item, replace some of the shared builders,
// call Build and read the result from the item. Build uses row 0 unless told otherwise, so a loop
// that adds an item in each round has to reset the batch first, or it would assemble the item of
// the first round again.
class AssemblerTest : public AssemblyTest
{
protected:
    std::shared_ptr<batchObject> Item(const QString &name = QStringLiteral("clip.mkv"))
    {
        return AddTestItem(SourceFolder() + u'/' + name, OutputFolderPath());
    }
    QString Source(const QString &name = QStringLiteral("clip.mkv")) const { return SourceFolder() + u'/' + name; }
    QString Out(const QString &name = QStringLiteral("clip.mp4")) const { return OutputFolderPath() + u'/' + name; }
    // As a job's starter assembles: with the job's work folder.
    bool Build(int row = 0, const QString &mode = QString()) { return Build(row, mode, JobRequest()); }
    // Returns what BuildFFmpegCommandLine returns, which is false for a refusal; exceptions pass
    // through to the test. The request is taken by value, so filling in the folder does not change
    // the caller's copy.
    bool Build(int row, const QString &mode, AssemblyRequest request)
    {
        // A folder that the test chose itself is kept; an empty one is replaced by the job's
        // folder.
        if (request.workFolder.isEmpty())
            request.workFolder = JobWorkFolder();
        return BuildFFmpegCommandLine(row, mode, request);
    }
    // Reads the line back from the item, so the expectations cover what the assembly stored and
    // also what a refusal left untouched.
    static QString Line(const std::shared_ptr<batchObject> &item) { return item->encode_FFmpegCommandLine.get(); }
};

} // namespace

TEST_F(AssemblerTest, OnePassLineJoinsTheGroupsInOrder)
{
    auto item = Item();
    // A pass line left from an earlier build has to be emptied by a one-pass build, or the item
    // would hold a first pass that does not belong to its new line.
    item->encode_FFmpegCommandLinePass1 = QStringLiteral("stale");
    ASSERT_TRUE(Build());
    EXPECT_EQ(S(Line(item)), S(" -i " + Q(Source()) + MiddleGroups + " -y " + Q(Out())));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
    EXPECT_EQ(S(item->outputFile), S(Out()));
    // The assembly creates the output file while it builds, which reserves the name before ffmpeg
    // runs. The refusal tests below rely on this when they check that the file is gone again.
    EXPECT_TRUE(QFileInfo::exists(Out()));
    EXPECT_EQ(S(item->StatusOutputText), S(Out()));
    EXPECT_EQ(S(item->StatusOutputFileText), S(Out()));
}

// ffmpeg applies options to the next file named on the line. The decode options therefore have to
// stand before -i, and the encode options after the groups but before the output name. With decode
// options set, the line starts with them and has no leading blank.
TEST_F(AssemblerTest, UserOptionsLeadAndCloseTheLine)
{
    auto item = Item();
    item->EncodeGeneralObject[0]->EncodeOption_Customdecodeoptions = QStringLiteral("-hwaccel auto");
    item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = QStringLiteral("-preset fast");
    ASSERT_TRUE(Build());
    EXPECT_EQ(S(Line(item)),
              S("-hwaccel auto -i " + Q(Source()) + MiddleGroups + " -preset fast -y " + Q(Out())));
}

TEST_F(AssemblerTest, ModeIsReadWithoutRegardToCase)
{
    EXPECT_EQ(AssemblyModeOf("dash"), AssemblyMode::Dash);
    EXPECT_EQ(AssemblyModeOf("PREVIEW"), AssemblyMode::Preview);
    EXPECT_EQ(AssemblyModeOf("concatmerge"), AssemblyMode::ConcatMerge);
    EXPECT_EQ(AssemblyModeOf("ComplexFilterMerge"), AssemblyMode::ComplexFilterMerge);
    EXPECT_EQ(AssemblyModeOf("itm"), AssemblyMode::ImagesToMovie);
    EXPECT_EQ(AssemblyModeOf("makeiso"), AssemblyMode::MakeISO);
    // A text that names no mode is read as a conversion and is not an error.
    EXPECT_EQ(AssemblyModeOf("something else"), AssemblyMode::Convert);
}

TEST_F(AssemblerTest, ExrSourcesAreRecognisedByTheirExtension)
{
    struct Case {
        QString name;
        bool exr;
    };
    // The last extension counts, in upper or lower case. The name shots.exr/clip.mkv has .exr only
    // in its folder part, so a plain search for ".exr" in the path would wrongly accept it.
    const Case cases[] = {{"frames.exr", true}, {"FRAMES.EXR", true}, {"shots.exr/clip.mkv", false}, {"clip.mkv", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(S(c.name));
        ResetBatchGlobals();
        auto item = Item(c.name);
        AssemblyContext ctx;
        // The fourth argument hands the scratch values back to the caller, so the test can look at
        // the input options by themselves and need not search the finished line.
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString(), AssemblyRequest(), &ctx));
        EXPECT_EQ(ctx.InputOptionsString.contains(" -apply_trc iec61966_2_1"), c.exr);
    }
}

// The map group stands first in the line, yet the audio filter builder can still cancel it through
// a flag in the context. The assembler therefore has to decide about the maps after that builder
// has run; joining each text as soon as it is built would break this.
TEST_F(AssemblerTest, GroupsThatMapEveryStreamDropTheStreamMaps)
{
    struct Case {
        const char *title;
        std::function<void(AssemblyContext &)> set;
    };
    const Case cases[] = {
        {"audio filter graph", [](AssemblyContext &ctx) { ctx.AudioFilterUsesComplex = true; }},
        {"every stream mapped", [](AssemblyContext &ctx) { ctx.AllStreamsMapped = true; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        auto item = Item();
        // The lambda holds c by reference, which is valid because Build runs it within the same
        // round of the loop.
        AssemblyBuilders().AudioFilterChain = [&](AssemblyContext &ctx) {
            c.set(ctx);
            return QStringLiteral(" <AF>");
        };
        ASSERT_TRUE(Build());
        EXPECT_FALSE(Line(item).contains("<MAP>"));
    }
}

// ffmpeg does not accept -vf together with -filter_complex for the same video stream. Once the
// subtitle builder has set an overlay graph, the video filter builder must not be called at all,
// and chainBuilt watches for that.
TEST_F(AssemblerTest, BurnedInPictureSubtitleTakesThePlaceOfTheFilterChain)
{
    auto item = Item();
    item->EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
    bool chainBuilt = false;
    const QString overlay = " -filter_complex \"[0:v][0:s]overlay[out]\" -map [out] ";
    AssemblyBuilders().VideoCodec = [](AssemblyContext &ctx) {
        ctx.VideoSizeArgument = " -s 640x360";
        return QStringLiteral(" -c:v libx264 -s 640x360");
    };
    AssemblyBuilders().Subtitle = [&](AssemblyContext &ctx) {
        ctx.SubtitleOverlayArgument = overlay;
        return QStringLiteral(" <SUB>");
    };
    AssemblyBuilders().VideoFilterChain = [&](AssemblyContext &) {
        chainBuilt = true;
        return QStringLiteral(" <VF>");
    };
    // The item has a subtitle record, yet -sn is expected, because the subtitle becomes part of
    // the picture and no subtitle stream is written. The graph text ends in a blank and -sn begins
    // with one, so the expected line holds two blanks there.
    ASSERT_TRUE(Build());
    EXPECT_FALSE(chainBuilt);
    // The graph's output takes the place of the video maps only: the other
    // maps stay (the stand-in map builder names no video map).
    EXPECT_EQ(S(Line(item)), S(" -i " + Q(Source()) + " <MAP> <AC> -c:v libx264 -s 640x360 <SUB> <GEN> <ADV> <CONT> <AF>"
                               + overlay + " -sn <META> -y " + Q(Out())));
}

TEST_F(AssemblerTest, BurnedInTextSubtitleJoinsTheFilterList)
{
    const QString burn = "\"subtitles='/subs/a.srt'\"";
    struct Case {
        QString chain;
        QString expected;
    };
    // With an empty chain the burn filter gets its own -vf. With " -vf scale=320:-2" it is added
    // after a comma, which gives " -vf scale=320:-2," and then the quoted subtitles filter. A
    // second -vf would not extend the first one, so both filters have to share one list.
    const Case cases[] = {{"", " -vf " + burn + " -sn"}, {" -vf scale=320:-2", " -vf scale=320:-2," + burn + " -sn"}};
    for (const Case &c : cases) {
        ResetBatchGlobals();
        auto item = Item();
        item->EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
        AssemblyBuilders().Subtitle = [&](AssemblyContext &ctx) {
            ctx.SubtitleBurnFilter = burn;
            return QString();
        };
        AssemblyBuilders().VideoFilterChain = [&](AssemblyContext &) { return c.chain; };
        ASSERT_TRUE(Build());
        // The audio filter marker before and the metadata marker after the expected text pin down
        // the whole space between them, so an extra -vf or a missing -sn is noticed.
        EXPECT_TRUE(Line(item).contains(" <AF>" + c.expected + " <META>")) << S(Line(item));
    }
}

TEST_F(AssemblerTest, SubtitleStreamsAreKeptOutOnlyWithoutSubtitleSettings)
{
    struct Case {
        const char *title;
        bool subtitleRecord;
        bool allStreams;
        QString mode;
        bool sn;
    };
    // With nothing set, -sn keeps source subtitles out of the output. Any one of the other three
    // conditions is enough to leave it out: a subtitle record, the all-streams option, or the
    // concat merge mode even without a record.
    const Case cases[] = {
        {"nothing set", false, false, "", true},
        {"a subtitle record", true, false, "", false},
        {"all streams", false, true, "", false},
        {"concat merge", false, false, "ConcatMerge", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        auto item = Item();
        AssemblyBuilders().VideoFilterChain = [](AssemblyContext &) { return QString(); };
        if (c.subtitleRecord)
            item->EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
        item->EncodeGeneralObject[0]->EncodeOption_AllwayAllStream = c.allStreams;
        ASSERT_TRUE(Build(0, c.mode));
        EXPECT_EQ(Line(item).contains(" -sn"), c.sn) << S(Line(item));
    }
}

TEST_F(AssemblerTest, NothingOfOneAssemblyReachesTheNext)
{
    Item("first.mkv");
    // Two items are needed so that the second build follows one that has filled the scratch
    // values. A value that survived would put options of the first file, such as its trim or an
    // extra input, into the line of the second.
    Item("second.mkv");
    // The first item's builders fill every scratch value.
    const auto fill = [](AssemblyContext &ctx) {
        ctx.InputOptionsString = " -a";
        ctx.ExtraInputArgs = " -i x";
        ctx.VideoPassthru = true;
        ctx.VideoQScaleSet = true;
        ctx.VideoSizeArgument = " -s 1x1";
        ctx.VideoAspectArgument = " -aspect 1";
        ctx.AspectRatioValue = "1";
        ctx.TrimStartArgument = " -ss 1";
        ctx.TrimDurationArgument = " -t 1";
        ctx.FilterAspectArgument = " -aspect 16:9";
        ctx.AudioExtraOutputArgs = " -vn -y x.wav";
        ctx.AllStreamsMapped = true;
        ctx.AudioFilterUsesComplex = true;
        ctx.SubtitleBurnFilter = "b";
    };
    // Holds copies of the contexts, so they can still be compared after the build that made them
    // has ended.
    QList<AssemblyContext> seen;
    // One lambda serves three builders and tells the items apart by row: at row 0 it fills the
    // context, at row 1 it only records what it was given.
    const auto record = [&](AssemblyContext &ctx) {
        if (ctx.row() == 0)
            fill(ctx);
        else
            seen << ctx;
        return QString();
    };
    AssemblyBuilders().VideoCodec = record;
    AssemblyBuilders().VideoFilterChain = record;
    AssemblyBuilders().Chapter = record;
    ASSERT_TRUE(Build(0));
    ASSERT_TRUE(Build(1));
    // Three replaced builders ran for row 1, so three copies are expected. Fewer would mean that a
    // builder was skipped and the comparison below would rest on less than it seems.
    ASSERT_EQ(seen.size(), 3);
    // A default-constructed context is the reference, so the test follows the start values of the
    // type and does not repeat them here.
    const AssemblyContext fresh;
    const AssemblyContext &first = seen[0];
    EXPECT_EQ(first.InputOptionsString, fresh.InputOptionsString);
    EXPECT_EQ(first.ExtraInputArgs, fresh.ExtraInputArgs);
    EXPECT_EQ(first.VideoPassthru, fresh.VideoPassthru);
    EXPECT_EQ(first.VideoQScaleSet, fresh.VideoQScaleSet);
    EXPECT_EQ(first.VideoSizeArgument, fresh.VideoSizeArgument);
    EXPECT_EQ(first.VideoAspectArgument, fresh.VideoAspectArgument);
    EXPECT_EQ(first.AspectRatioValue, fresh.AspectRatioValue);
    EXPECT_EQ(first.TrimStartArgument, fresh.TrimStartArgument);
    EXPECT_EQ(first.TrimDurationArgument, fresh.TrimDurationArgument);
    EXPECT_EQ(first.FilterAspectArgument, fresh.FilterAspectArgument);
    EXPECT_EQ(first.AudioExtraOutputArgs, fresh.AudioExtraOutputArgs);
    EXPECT_EQ(first.AllStreamsMapped, fresh.AllStreamsMapped);
    EXPECT_EQ(first.AudioFilterUsesComplex, fresh.AudioFilterUsesComplex);
    EXPECT_EQ(first.SubtitleBurnFilter, fresh.SubtitleBurnFilter);
    // The video codec and video filter markers are absent because both builders now return an
    // empty text. Nothing may follow the output name, where the first item's extra audio output
    // would have shown up.
    EXPECT_EQ(S(BatchItems[1]->encode_FFmpegCommandLine),
              S(" -i " + Q(Source("second.mkv")) + " <MAP> <AC> <SUB> <GEN> <ADV> <CONT> <AF> -sn <META> -y "
                + Q(Out("second.mp4"))));
}

// The graph refers to the second view as [1:v], which is input number 1, right after the source.
// Another extra input from the audio builder would make that number ambiguous, so the assembly
// refuses the combination and does not risk joining the wrong file.
TEST_F(AssemblerTest, FramePackingInputStandsAloneOrIsRefused)
{
    // The blank in the name makes sure that the path is quoted when it becomes an input argument.
    const QString right = SourceFolder() + "/right view.mp4";
    AssemblyBuilders().VideoFilterChain = [&](AssemblyContext &ctx) {
        ctx.FilterExtraInput = right;
        return QStringLiteral(" -filter_complex \"[0:v][1:v]framepack\"");
    };
    {
        auto item = Item();
        AssemblyContext ctx;
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString(), AssemblyRequest(), &ctx));
        EXPECT_EQ(S(ctx.ExtraInputArgs), S(" -i " + Q(right)));
    }
    ResetBatchGlobals();
    auto item = Item();
    item->encode_FFmpegCommandLine = "earlier";
    AssemblyBuilders().AudioCodec = [](AssemblyContext &ctx) {
        ctx.ExtraInputArgs += " -i \"/audio/dub.wav\"";
        return QStringLiteral(" <AC>");
    };
    // The recorder has to exist before Build, because this entry point shows its refusal as a
    // message and the test counts it.
    DialogRecorder dialogs;
    EXPECT_FALSE(Build());
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_EQ(S(Line(item)), "earlier");
    EXPECT_FALSE(QFileInfo::exists(item->outputFile)); // the reservation went again
}

TEST_F(AssemblerTest, SeparateAudioOutputsReplaceTheChannelSplit)
{
    auto item = Item();
    item->EncodeAudioSplitChannels = true;
    AssemblyBuilders().AudioSplit = [](AssemblyContext &, const QString &) { return QStringLiteral(" <SPLIT>"); };
    ASSERT_TRUE(Build());
    EXPECT_TRUE(Line(item).endsWith(Q(Out()) + " <SPLIT>"));
    // The channel split stays switched on and its builder stays in place for the second build. The
    // missing split marker therefore shows that separate audio outputs take precedence over the
    // split.
    AssemblyBuilders().AudioCodec = [](AssemblyContext &ctx) {
        ctx.AudioExtraOutputArgs = " -map 0:a:0 -c:a flac -vn -y \"/o/a.flac\"";
        return QStringLiteral(" <AC>");
    };
    ASSERT_TRUE(Build());
    EXPECT_TRUE(Line(item).endsWith(" -y \"/o/a.flac\"")) << S(Line(item));
    EXPECT_FALSE(Line(item).contains("<SPLIT>"));
}

TEST_F(AssemblerTest, UserOptionsReplaceTheGroupsTheyExclude)
{
    struct Case {
        int exclude;
        QString expectedMiddle;
    };
    // Value 1 removes the video codec and video filter groups and with them -sn; 2 removes the
    // audio codec and audio filter groups and keeps -sn; 3 removes all groups. With 0 the user's
    // options are simply added after the groups.
    const Case cases[] = {
        {0, MiddleGroups},
        {1, " <MAP> <AC> <SUB> <GEN> <ADV> <CONT> <AF> <META>"},
        {2, " <MAP> <VC> <SUB> <GEN> <ADV> <CONT> <VF> -sn <META>"},
        {3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exclude);
        ResetBatchGlobals();
        // Every round expects the plain name clip.mp4, so the file reserved by the round before is
        // removed first.
        QDir(OutputFolderPath()).removeRecursively();
        auto item = Item();
        item->EncodeGeneralObject[0]->EncodeOption_ExcludeOptions = c.exclude;
        item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = "-c:v libx265";
        AssemblyBuilders().Trim = [](AssemblyContext &ctx) {
            ctx.TrimStartArgument = " -ss 1";
            ctx.TrimDurationArgument = " -t 1";
            return true;
        };
        ASSERT_TRUE(Build());
        // The trim belongs to the excluded groups only for value 3. For value 1 the line starts
        // with " -ss 1 -i" and the source, and closes with "-c:v libx265 -t 1 -y" and the output:
        // the start applies to the input, the length to the output.
        const QString trimStart = c.exclude == 3 ? "" : " -ss 1";
        const QString trimLength = c.exclude == 3 ? "" : " -t 1";
        EXPECT_EQ(S(Line(item)), S(trimStart + " -i " + Q(Source()) + c.expectedMiddle + " -c:v libx265" + trimLength
                                   + " -y " + Q(Out())));
    }
    // Without user options the setting changes nothing.
    ResetBatchGlobals();
    QDir(OutputFolderPath()).removeRecursively();
    // Puts the marker builders back, because the trim builder of the loop adds -ss 1 and -t 1,
    // which the expected line below does not have. Without options of the user, even value 3 must
    // leave all groups in, or the line would carry no settings at all.
    AssemblyBuilders() = MarkerBuilders();
    auto item = Item();
    item->EncodeGeneralObject[0]->EncodeOption_ExcludeOptions = 3;
    ASSERT_TRUE(Build());
    EXPECT_EQ(S(Line(item)), S(" -i " + Q(Source()) + MiddleGroups + " -y " + Q(Out())));
}

TEST_F(AssemblerTest, ShortExtensionIsCompletedInTheLineAndOnTheItem)
{
    // The short extension .web goes in and clip.webM comes out. Line and item have to agree on the
    // completed name, or the item would point to a file that ffmpeg never wrote.
    auto item = AddTestItem(Source(), OutputFolderPath(), ".web");
    ASSERT_TRUE(Build());
    EXPECT_EQ(S(item->outputFile), S(Out("clip.webM")));
    EXPECT_TRUE(Line(item).endsWith(Q(item->outputFile)));
}

TEST_F(AssemblerTest, DvdTemplateHasAPlaceholderAndNoOutput)
{
    auto item = Item();
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 1;
    AssemblyBuilders().Trim = [](AssemblyContext &ctx) {
        ctx.TrimStartArgument = " -ss 4";
        return true;
    };
    ASSERT_TRUE(Build(0, "MakeISO"));
    // The placeholder stands where -i and the source normally stand, and the line ends after -y
    // without a file name. Input and output have to be filled in before the line can run. The trim
    // start is already in place, and the two-pass setting has no effect in this mode.
    EXPECT_EQ(S(Line(item)), S(" -ss 4***inputfileString***" + MiddleGroups + " -y "));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
    // The job writes nothing to the item's own output: nothing is reserved.
    EXPECT_FALSE(QFileInfo::exists(item->outputFile));
}

TEST_F(AssemblerTest, InvalidPassSettingBuildsNoLine)
{
    auto item = Item();
    item->encode_FFmpegCommandLine = "earlier";
    // The stored setting is one less than the number of passes: 0 is one pass, 1 is two and 2 is
    // three. The value 5 is none of these, so the build fails and the earlier line stays on the
    // item.
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 5;
    DialogRecorder dialogs;
    EXPECT_FALSE(Build());
    EXPECT_EQ(S(Line(item)), "earlier");
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
}

// The assembly returns its refusal and shows nothing itself; the caller
// shows it.
TEST_F(AssemblerTest, TheAssemblyReturnsItsRefusalAndShowsNothing)
{
    auto item = Item();
    item->encode_FFmpegCommandLine = "earlier";
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 5;
    DialogRecorder dialogs;
    // This entry point hands the refusal back as a value, so the dialog count below has to stay 0.
    // BuildFFmpegCommandLine, used by Build, reports the same kind of refusal with a message and
    // returns false.
    const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, QString(), AssemblyRequest());
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "The pass setting of this item is not valid.");
    EXPECT_EQ(refusal->explanation, "Choose 1, 2 or 3 passes in the settings.");
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);
    EXPECT_EQ(S(Line(item)), "earlier");
    EXPECT_FALSE(QFileInfo::exists(item->outputFile)); // the reservation went again

    // The same item builds once its setting is valid, so a refusal leaves nothing behind that
    // blocks a later attempt.
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 0;
    EXPECT_FALSE(AssembleFFmpegCommandLine(0, QString(), AssemblyRequest()).has_value());
    EXPECT_NE(S(Line(item)), "earlier");
}

TEST_F(AssemblerTest, MissingRecordsThrow)
{
    auto item = Item();
    item->EncodeGeneralObject.clear();
    // A missing general record is a broken item and not a choice the user can correct, so it ends
    // in an exception where a wrong setting ends in a refusal. The same goes for row 7 in a batch
    // of one item.
    EXPECT_THROW(Build(), std::exception);
    EXPECT_THROW(Build(7), std::exception);
}

TEST_F(AssemblerTest, MissingAdvancedRecordThrowsInEveryMode)
{
    // The real group builders read the advanced record; without it the line
    // is refused before any output name is reserved.
    AssemblyBuilders() = RealAssemblyBuilders();
    auto item = Item();
    item->EncodeAdvancedObject.clear();
    for (const char *mode : {"", "Preview", "DASH", "ITM"}) {
        SCOPED_TRACE(mode);
        item->outputFile.clear();
        try {
            Build(0, QString::fromLatin1(mode));
            // Reached only when Build returned normally. It records a failure without throwing, so
            // the loop goes on with the other modes.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error &e) {
            // The message has to name the advanced record; a runtime error about something else
            // would not prove that this check caused it.
            EXPECT_NE(std::string(e.what()).find("advanced"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(QDir(OutputFolderPath()).isEmpty());
    }
}

// Multi-pass lines.

TEST_F(AssemblerTest, TwoAndThreePassLines)
{
    auto item = Item();
    AssemblyBuilders().Trim = [](AssemblyContext &ctx) {
        ctx.TrimStartArgument = " -ss 5";
        ctx.TrimDurationArgument = " -t 3";
        return true;
    };
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 2;
    ASSERT_TRUE(Build());
    // All passes have to name the same statistics files, because a later pass reads what an
    // earlier one wrote. The prefix is derived from the output path, so the test can compute it
    // independently of the build.
    const QString prefix = PassLogPrefix(Out());
    const QString head = " -ss 5 -i " + Q(Source());
    // The passes that only gather statistics switch audio off with -an and leave out the audio
    // codec group. The remaining groups and the trim length stay, so that these passes see the
    // same pictures as the real one.
    const QString statisticsGroups = " <MAP> <VC> <SUB> <GEN> <ADV> <CONT> <AF> <VF> -sn <META> -t 3";
    // Passes 1 and 3 write raw video to the null output and discard it. Only the main line, which
    // is pass 2, writes the item's file.
    const QString nul = " -f rawvideo -y " + NullOutputName();
    EXPECT_EQ(S(item->encode_FFmpegCommandLinePass1),
              S(head + " -pass 1 -passlogfile " + Q(prefix) + " -fastfirstpass 1 -an" + statisticsGroups + nul));
    EXPECT_EQ(S(item->encode_FFmpegCommandLinePass3),
              S(head + " -pass 3 -passlogfile " + Q(prefix) + " -an" + statisticsGroups + nul));
    EXPECT_EQ(S(Line(item)), S(head + " -pass 2 -passlogfile " + Q(prefix) + MiddleGroups + " -t 3 -y " + Q(Out())));

    // Building again with one pass fewer has to empty the pass 3 line of the build before, while
    // pass 1 is written anew.
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 1;
    ASSERT_TRUE(Build());
    EXPECT_FALSE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
}

TEST_F(AssemblerTest, PassLogPrefixIsAShortJobOwnNameInTheTemporaryFolder)
{
    // 200 letters of two UTF-8 bytes each make a name of 400 bytes, more than common file systems
    // take. The prefix must therefore not contain the output name itself; it has to stay below 40
    // characters.
    const QString longName = OutputFolderPath() + u'/' + QString(200, u'é') + ".mp4";
    const QString prefix = PassLogPrefix(longName);
    EXPECT_EQ(S(QFileInfo(prefix).absolutePath()), S(TemporaryFolder()));
    EXPECT_LT(QFileInfo(prefix).fileName().size(), 40);
    // The same path has to give the same prefix every time, since the clean-up is given only the
    // output path and finds the files through it. The folder counts too: /a/clip.mp4 and
    // /b/clip.mp4 must not share statistics.
    EXPECT_EQ(S(prefix), S(PassLogPrefix(longName)));
    EXPECT_NE(S(prefix), S(PassLogPrefix(OutputFolderPath() + "/other.mp4")));
    EXPECT_NE(S(PassLogPrefix("/a/clip.mp4")), S(PassLogPrefix("/b/clip.mp4")));
}

TEST_F(AssemblerTest, PassLogCleanUpRemovesOnlyTheJobsFiles)
{
    QDir().mkpath(TemporaryFolder());
    const QString prefix = PassLogPrefix(Out());
    // ffmpeg adds the stream number and .log to the prefix, and x264 puts a second file with
    // .mbtree beside it. Both belong to the job.
    const QStringList own = {prefix + "-0.log", prefix + "-0.log.mbtree"};
    // This is the name ffmpeg uses when no prefix is given, so another run may own such a file in
    // the same folder. Clean-up has to go by the job's prefix and not by the ending.
    const QString foreign = TemporaryFolder() + "/ffmpeg2pass-0.log";
    const QString userLog = OutputFolderPath() + "/notes.log";
    for (const QString &path : own + QStringList{foreign, userLog}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << S(path);
    }
    EXPECT_EQ(PassLogFiles(Out()).size(), 2);
    RemovePassLogFiles(Out());
    for (const QString &path : own)
        EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo::exists(userLog));
}

TEST_F(AssemblerTest, OnlyConversionsAndMergesGetPassLines)
{
    for (const QString mode : {"DASH", "MakeISO", "ITM", "Preview"}) {
        SCOPED_TRACE(S(mode));
        ResetBatchGlobals();
        auto item = Item();
        item->ITMImageSourceFrameDuration = "Default";
        item->ITMImageSourceStart = "NA";
        item->ITMInputFileForITM = "\"/images/still.png\"";
        item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 2;
        ASSERT_TRUE(Build(0, mode));
        EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
        EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
        // The blank after -pass makes this a search for the option itself, which -passlogfile does
        // not match.
        EXPECT_FALSE(Line(item).contains("-pass "));
    }
    for (const QString mode : {"ComplexFilterMerge", "ConcatMerge"}) {
        SCOPED_TRACE(S(mode));
        ResetBatchGlobals();
        auto item = Item();
        item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 1;
        ASSERT_TRUE(Build(0, mode));
        EXPECT_FALSE(item->encode_FFmpegCommandLinePass1.isEmpty());
    }
}

TEST_F(AssemblerTest, HostileNamesComeBackWholeFromEveryMode)
{
    for (const QString &name : MediaFixtures::hostileNames()) {
        for (const QString mode : {"", "DASH", "Preview", "ComplexFilterMerge", "ConcatMerge", "MakeISO"}) {
            SCOPED_TRACE(S(name + " / " + mode));
            ResetBatchGlobals();
            QDir(OutputFolderPath()).removeRecursively();
            // Makes the preview write to a file, whose name is looked up in the line further down.
            Prefs().PrefPreviewPlayer = kFilePreviewRow;
            auto item = Item(name);
            Item("second " + name);
            AssemblyRequest request;
            // The list path holds quotes and a blank of its own, so it comes through the line
            // whole only if it was quoted correctly.
            request.merge.concatListPath = home->path() + "/list \"x\".txt";
            ASSERT_TRUE(Build(0, mode, request));
            // Splits the line with the program's own function, so a path is found only when
            // quoting and splitting fit together and it comes back as one unchanged argument.
            const QStringList args = SplitCommandLine(Line(item));
            // A concat merge names the source in its line only for transport streams; for other
            // files the test asks just for the list. A DVD template holds its placeholder and is
            // let through by the inner condition.
            if (mode != "ConcatMerge" || IsTransportStreamFile(Source(name))) {
                EXPECT_TRUE(args.contains(Source(name)) || mode == "MakeISO") << S(Line(item));
            }
            if (mode == "ComplexFilterMerge") {
                EXPECT_TRUE(args.contains(Source("second " + name))) << S(Line(item));
            }
            if (mode == "ConcatMerge") {
                EXPECT_TRUE(args.contains(request.merge.concatListPath)) << S(Line(item));
            }
            if (mode == "DASH") {
                // The DASH outputs are stored as one text joined by ***, and each of them has to
                // appear as an argument of its own.
                for (const QString &output : item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.split("***"))
                    EXPECT_TRUE(args.contains(output)) << S(output);
            } else if (mode == "Preview") {
                EXPECT_TRUE(args.contains(item->outputPreviewFile));
            } else if (mode != "MakeISO") {
                EXPECT_EQ(S(args.constLast()), S(item->outputFile));
                // Only the last extension may be exchanged: a source named a.b.mkv has to give an
                // output whose base name is still a.b.
                EXPECT_EQ(S(QFileInfo(item->outputFile).completeBaseName()), S(QFileInfo(name).completeBaseName()));
            }
        }
    }
}

// Choices no line can be built from are refused before anything is
// reserved: an audio stream without a codec (a damaged preset), an extension
// that is not one. A record without a source stream writes nothing and needs
// no codec.
TEST_F(AssemblerTest, StreamsWithoutCodecAndExtensionsThatAreNoneAreRefused)
{
    auto item = Item();
    item->encode_FFmpegCommandLine = "earlier";
    // A codec of blanks counts as none. An extension with further options in it would add a second
    // output to the line, and one with path parts would lead out of the output folder. The valid
    // case stands last because it overwrites the earlier line that the refused cases check for.
    struct Case {
        const char *codec;
        const char *extension;
        const char *text; // "" when the line is built
    } cases[] = {
        {"", ".mp4", "Audio stream 1 of this item has no codec."},
        {"  ", ".mp4", "Audio stream 1 of this item has no codec."},
        {"AAC", ".mp4 -y /tmp/x.mp4", "The output file type of this item is not valid."},
        {"AAC", "./../x", "The output file type of this item is not valid."},
        {"AAC", ".mp4", ""},
    };
    DialogRecorder dialogs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extension);
        item->EncodeAudioStreamsObjects[0]->codec = QLatin1String(c.codec);
        item->EncodeFileExtension = QLatin1String(c.extension);
        const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, QString(), AssemblyRequest());
        if (!*c.text) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, QLatin1String(c.text));
        EXPECT_FALSE(refusal->explanation.isEmpty());
        EXPECT_EQ(S(Line(item)), "earlier");
    }
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);

    // Without a source audio stream the empty codec is never written.
    item->encode_FFmpegCommandLine = "earlier";
    item->EncodeAudioStreamsObjects[0]->codec.clear();
    // With the item's stream text empty, the audio record has no source, so its missing codec no
    // longer matters.
    item->AudioStreams.clear();
    EXPECT_FALSE(AssembleFFmpegCommandLine(0, QString(), AssemblyRequest()).has_value());
}

// Row numbers stored in the stream records that name no row of the item's
// stream texts (a paste or a template from another file) are refused
// before the line is built, whether or not an editor showed them: a source
// stream that is not there would silently drop the stream, a channel the
// stream does not have makes ffmpeg fail.
TEST_F(AssemblerTest, StoredStreamRowsOutsideTheItemsStreamsAreRefused)
{
    auto item = Item();
    // Rows count the lines of this text from 0 and are not ffmpeg's stream numbers: row 0 is
    // stream #0:1 with two channels, row 1 is #0:2 with six.
    item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp\r\n"
                                        "Stream #0:2(ger): Audio: aac (LC), 48000 Hz, 5.1, fltp\r\n");
    VideoObject &video = *item->EncodeVideoStreamsObjects[0];
    AudioObject &audio = *item->EncodeAudioStreamsObjects[0];
    audio.codec = QStringLiteral("AAC");
    // Channels count from 1, and 0 is accepted as no particular channel. Stereo row 0 therefore
    // takes 2 and refuses 3, and the 5.1 row takes 6 and refuses 7. With an external file, its own
    // streams are the measure: audio row 1 exists in the source but not in the one-stream mp3, so
    // it is refused.
    struct Case {
        int videoStream, audioStream, channel;
        const char *externalStreams; // "" for the source's own streams
        const char *text;            // "" when the line is built
    } cases[] = {
        {0, 0, 0, "", ""},
        {0, 0, 2, "", ""}, // the right front channel of the stereo stream
        {0, 1, 6, "", ""}, // the sixth channel of the 5.1 stream
        {1, 0, 0, "", "Video stream 1 of this item names a source stream that its source does not have."},
        {-1, 0, 0, "", "Video stream 1 of this item names a source stream that its source does not have."},
        {0, 2, 0, "", "Audio stream 1 of this item names a source stream that its source does not have."},
        {0, -1, 0, "", "Audio stream 1 of this item names a source stream that its source does not have."},
        {0, 0, 3, "", "Audio stream 1 of this item names a channel that its source does not have."},
        {0, 1, 7, "", "Audio stream 1 of this item names a channel that its source does not have."},
        {0, 0, -1, "", "Audio stream 1 of this item names a channel that its source does not have."},
        {0, 1, 0, "Stream #1:0: Audio: mp3, 44100 Hz, mono, fltp\r\n",
         "Audio stream 1 of this item names a source stream that its source does not have."},
        {0, 0, 1, "Stream #1:0: Audio: mp3, 44100 Hz, mono, fltp\r\n", ""},
    };
    DialogRecorder dialogs;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("video %1 audio %2 channel %3 %4")
                         .arg(c.videoStream).arg(c.audioStream).arg(c.channel).arg(c.externalStreams).toStdString());
        // Line and output name are set back in every round, because the cases that build overwrite
        // both and stand between the refused ones.
        item->encode_FFmpegCommandLine = "earlier";
        item->outputFile.clear();
        video.SelectedstreamID = c.videoStream;
        audio.streamID = c.audioStream;
        audio.ChannelMapping = c.channel;
        audio.ExternalFile = *c.externalStreams ? SourceFolder() + QStringLiteral("/other.mp3") : QString();
        audio.ExternalaudioStreams = QLatin1String(c.externalStreams);
        const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, QString(), AssemblyRequest());
        if (!*c.text) {
            // The text after the check is evaluated only when the check fails, and then a refusal
            // is present, so reading it here never touches an empty optional.
            EXPECT_FALSE(refusal.has_value()) << S(refusal->text);
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(S(refusal->text), S(QLatin1String(c.text)));
        EXPECT_FALSE(refusal->explanation.isEmpty());
        EXPECT_EQ(S(Line(item)), "earlier");
    }
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);
}
