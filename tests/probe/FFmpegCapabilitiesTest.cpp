/*
 * Checks how an ffmpeg program is probed: the verdict on its version text, the feature flags, its
 * lists of filters, encoders and pixel formats, and the checks that hold a command line against
 * those lists. Some tests run the real ffmpeg from MediaFixtures behind QV_REQUIRE_FFMPEG, others
 * a FakeFFmpeg whose mode and texts decide what it answers, and the rest work on plain strings.
 * The feature flags and FFmpegExecutable are globals shared with the probing code, so tests bring
 * the flags to a known state first and put back the executable they replaced.
 */
#include "FakeFFmpeg.h"
#include "probe/FFmpegCapabilities.h"
#include "support/MediaFixtures.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The expected messages are compared whole, so line breaks (\r\n), spaces and the final full stop
// count as much as the words.
const QString Permission = QStringLiteral(
    "The FFmpeg file does not have permissions to run.\r\n\r\nFor more information, contact your system "
    "administrator.");
const QString NotFFmpeg = QStringLiteral("The found file is not a FFmpeg file");
const QString TooOld = QStringLiteral("This FFmpeg file is too old and not supported by Quorvane.");

// A copy of the five global flags taken at one moment, so that a test can check them after a
// probe. CurrentFlags fills it by position, so the order of the fields must match the order there.
struct Flags {
    bool xvid, vorbis, vidstab, drawtext, mapChannel;
};

Flags CurrentFlags()
{
    // Filled by position: all five are bools, so swapping two of them would still compile and
    // quietly test the wrong flag.
    return {FFmpegHasXvid, FFmpegHasVorbis, FFmpegHasVidStab, FFmpegHasDrawText, FFmpegSupportsMapChannel};
}

// Gives all flags the same starting value, chosen opposite to what a test expects: start from
// false to prove that a probe sets a flag, from true to prove that it clears one.
void SetAllFlags(bool value)
{
    FFmpegHasXvid = FFmpegHasVorbis = FFmpegHasVidStab = FFmpegHasDrawText = FFmpegSupportsMapChannel = value;
}

// Feeds texts straight to the rules, with no program run. A text that is replaced by a message
// also loses its library flags, except in the "No such file" row, where the message replaces the
// text and the flags stay.
TEST(ProbeVersionTextRules, Table)
{
    // Starts with a space so that it can be appended to any version text as further configure
    // switches.
    const QString libs = QStringLiteral(" --enable-libxvid --enable-libvorbis --enable-libvidstab");
    const struct {
        QString text;
        QString result; // empty: the text itself
        // One expected value for all three library flags, which works because the rows name either
        // all three libraries or none.
        bool libraries;
    } cases[] = {
        {"ffmpeg version 5.1" + libs, "", true},
        {"FFMPEG VERSION 5.1", "", false},
        {"This program is blocked by group policy." + libs, Permission, false},
        {"some other program" + libs, NotFFmpeg, false},
        {"ffmpeg version 0.6 --enable-x264" + libs, TooOld, false},
        {"ffmpeg version 0.6 --enable-mp3lame", TooOld, false},
        // The library-prefixed names are not the old ones.
        {"ffmpeg version 5.1 --enable-libmp3lame --enable-libx264" + libs, "", true},
        // The library flags come from the build's own text before this rule.
        {"ffmpeg version 5.1 No such file" + libs, "No optional FFmpeg file found.", true},
    };
    for (const auto &c : cases) {
        const VersionTextVerdict v = ApplyVersionTextRules(c.text);
        // An empty result column means the rules must hand the text back unchanged, so the input
        // itself is the expected value.
        EXPECT_EQ(v.text, c.result.isEmpty() ? c.text : c.result) << c.text.toStdString();
        EXPECT_EQ(v.xvid, c.libraries) << c.text.toStdString();
        EXPECT_EQ(v.vorbis, c.libraries) << c.text.toStdString();
        EXPECT_EQ(v.vidstab, c.libraries) << c.text.toStdString();
    }
    // The table always has the three libraries together, so it could not show two flags being
    // mixed up. One library on its own does.
    const VersionTextVerdict only = ApplyVersionTextRules("ffmpeg version 5.1 --enable-libvorbis");
    EXPECT_FALSE(only.xvid);
    EXPECT_TRUE(only.vorbis);
    EXPECT_FALSE(only.vidstab);
}

TEST(ProbeCheckFFmpegCapabilities, DebianFFmpegHasEveryFeature)
{
    QV_REQUIRE_FFMPEG();
    // Cleared first, so that a flag found true below must have been set by this call and is no
    // leftover of an earlier test.
    SetAllFlags(false);
    const QString text = CheckFFmpegCapabilitiesOf(MediaFixtures::ffmpeg(), false);
    EXPECT_TRUE(text.startsWith("ffmpeg version")) << text.left(200).toStdString();
    EXPECT_TRUE(FFmpegHasXvid);
    EXPECT_TRUE(FFmpegHasVorbis);
    EXPECT_TRUE(FFmpegHasVidStab);
    EXPECT_TRUE(FFmpegHasDrawText);
    EXPECT_TRUE(FFmpegSupportsMapChannel);

    // With the codec list the text is that list, after the same banner.
    SetAllFlags(false);
    // The returned text is now another one, yet the flags must be filled in from the cleared state
    // just the same.
    const QString codecs = CheckFFmpegCapabilitiesOf(MediaFixtures::ffmpeg(), true);
    EXPECT_TRUE(codecs.contains("H.264"));
    EXPECT_TRUE(FFmpegHasXvid);
    EXPECT_TRUE(FFmpegHasDrawText);
}

TEST(ProbeCheckFFmpegCapabilities, NoExecutableChangesNothing)
{
    // The executable is a global that later tests use too. The expectations below do not leave the
    // function when they fail, so the line that restores it is still reached.
    const QString saved = FFmpegExecutable;
    FFmpegExecutable.clear();
    // Starting from true tells a call that leaves the flags alone from one that clears them; with
    // false both would look the same.
    SetAllFlags(true);
    EXPECT_EQ(CheckFFmpegCapabilities(false), QString());
    const Flags f = CurrentFlags();
    EXPECT_TRUE(f.xvid && f.vorbis && f.vidstab && f.drawtext && f.mapChannel);
    FFmpegExecutable = saved;
}

TEST(ProbeCheckFFmpegCapabilities, BlockedProgramGivesThePermissionMessage)
{
    FakeFFmpeg fake;
    fake.mode("policy");
    SetAllFlags(true);
    // The flags start as true, so the four found false afterwards were cleared by this call and
    // not merely left unset.
    EXPECT_EQ(CheckFFmpegCapabilitiesOf(FakeFFmpeg::path(), false), Permission);
    const Flags f = CurrentFlags();
    EXPECT_FALSE(f.xvid || f.vorbis || f.vidstab || f.drawtext);
    // Its "-map_channel" answer holds no "Unrecognized".
    EXPECT_TRUE(f.mapChannel);
}

TEST(ProbeCheckFFmpegCapabilities, SilentProgramIsNoFFmpeg)
{
    FakeFFmpeg fake;
    fake.mode("silent");
    SetAllFlags(true);
    // A program that says nothing gets the "not a FFmpeg file" message, not an empty text. The
    // empty text is the result when no executable is set at all.
    EXPECT_EQ(CheckFFmpegCapabilitiesOf(FakeFFmpeg::path(), false), NotFFmpeg);
    const Flags f = CurrentFlags();
    EXPECT_FALSE(f.xvid || f.vorbis || f.vidstab || f.drawtext);
}

TEST(ProbeCheckFFmpegCapabilities, LaterRunsHappenAfterAReplacedText)
{
    // The version text is refused as too old, which clears the three library flags although their
    // switches are in it. The drawtext and map_channel answers are separate texts of the fake, and
    // they must still be read after that verdict.
    FakeFFmpeg fake;
    fake.mode("text")
        .text("ffmpeg version 0.5 --enable-x264 --enable-libxvid --enable-libvorbis --enable-libvidstab")
        .filtersText(" ... drawtext          V->V       Draw text on top of video frames\n")
        .mapChannelText("Unrecognized option 'map_channel'.\n");
    SetAllFlags(false);
    // The two flags start opposite to what is expected: drawtext goes from false to true,
    // map_channel from true to false. Neither result could come from a run that was skipped.
    FFmpegSupportsMapChannel = true;
    EXPECT_EQ(CheckFFmpegCapabilitiesOf(FakeFFmpeg::path(), false), TooOld);
    const Flags f = CurrentFlags();
    EXPECT_FALSE(f.xvid || f.vorbis || f.vidstab);
    EXPECT_TRUE(f.drawtext);
    EXPECT_FALSE(f.mapChannel);
}

TEST(ProbeCheckFFmpegCapabilities, HungProgramIsStoppedAndSupportsNothing)
{
    FakeFFmpeg fake;
    fake.mode("hang");
    SetAllFlags(true);
    // The last argument shortens the wait for an answer, so the test need not sit out the default
    // limit.
    const QString text = CheckFFmpegCapabilitiesOf(FakeFFmpeg::path(), false, 300);
    EXPECT_TRUE(text.startsWith("The FFmpeg file did not answer")) << text.toStdString();
    const Flags f = CurrentFlags();
    // Here map_channel must be false as well. Support is otherwise concluded from an answer
    // without "Unrecognized", and a program that never answers would pass that test by its
    // silence.
    EXPECT_FALSE(f.xvid || f.vorbis || f.vidstab || f.drawtext || f.mapChannel);
}

TEST(ProbeIsFFmpegExecutable, RecognisesTheBuildAndRefusesOthers)
{
    QV_REQUIRE_FFMPEG();
    EXPECT_TRUE(IsFFmpegExecutable(MediaFixtures::ffmpeg()));

    // ffplay is a close relative that need not be installed; without it this check is skipped.
    const QString ffplay = QStandardPaths::findExecutable("ffplay");
    if (!ffplay.isEmpty()) {
        EXPECT_FALSE(IsFFmpegExecutable(ffplay));
    }

    // A small script that would print the words of a version line when run. It is refused all the
    // same, so the right words alone do not make a file pass.
    QTemporaryDir dir;
    const QString small = dir.filePath("tiny");
    {
        // The inner block closes the file before it is probed. Until then its text may still sit
        // in the buffer, and Linux refuses to run a file that is open for writing, so the refusal
        // could come from the wrong cause.
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho ffmpeg version 9\n");
        // With the execute permission set, a missing permission cannot be the reason for the
        // refusal.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    EXPECT_FALSE(IsFFmpegExecutable(small));
    EXPECT_FALSE(IsFFmpegExecutable(dir.filePath("missing")));
    EXPECT_FALSE(IsFFmpegExecutable(QString()));

    FakeFFmpeg fake;
    fake.mode("hang");
    EXPECT_FALSE(IsFFmpegExecutable(FakeFFmpeg::path(), 300));
}

TEST(ProbeIsFFmpegExecutable, AnswerMustBeginWithTheVersionLine)
{
    FakeFFmpeg fake;
    fake.mode("text").text("ffmpeg version 5.1 Copyright\n");
    EXPECT_TRUE(IsFFmpegExecutable(FakeFFmpeg::path()));
    FakeFFmpeg player;
    // The first line is right, but "Simple media player" further down marks another program and
    // must outweigh it.
    player.text("ffmpeg version 5.1\nSimple media player\n");
    EXPECT_FALSE(IsFFmpegExecutable(FakeFFmpeg::path()));
    FakeFFmpeg other;
    // The version line is present but comes second, so searching the whole answer for it would
    // wrongly accept this program.
    other.text("something else\nffmpeg version 5.1\n");
    EXPECT_FALSE(IsFFmpegExecutable(FakeFFmpeg::path()));
}

} // namespace

TEST(ProbeFFmpegFilters, RealBuildListsItsFiltersAndTheLineCheckFindsTheMissingOnes)
{
    QV_REQUIRE_FFMPEG();
    const QString saved = FFmpegExecutable;
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QStringList names = FFmpegFilterNames();
    EXPECT_TRUE(names.contains("scale"));
    EXPECT_TRUE(names.contains("drawtext"));
    EXPECT_TRUE(names.contains("yadif"));
    // The heading of the listing must not be taken for a filter name.
    EXPECT_FALSE(names.contains("Filters:"));
    const QString line = " -i \"/m/a b.mp4\" -vf \"yadif=1,mcdeint=mode=fast,scale=320:-2\" -y \"/o/a.mp4\"";
    // Builds differ in whether they have mcdeint, so the expected result follows from the list
    // just read: nothing missing if it is there, otherwise mcdeint alone, since yadif and scale
    // are checked above or plainly listed.
    const QStringList expected = names.contains("mcdeint") ? QStringList() : QStringList{"mcdeint"};
    EXPECT_EQ(FiltersMissingFrom(line, names), expected);
    FFmpegExecutable = saved;
}

TEST(ProbeFFmpegFilters, ABuildWithoutAFilterIsTold)
{
    FakeFFmpeg fake;
    // The listing holds a legend line ("T.. = Timeline support") and rows with different flag
    // letters. Three names must remain, in the order of the listing.
    fake.mode("text")
        .text("ffmpeg version 6.0 --enable-libvidstab")
        .filtersText("Filters:\n  T.. = Timeline support\n TSC scale             V->V       Scale the input video size.\n"
                     " ..C drawtext          V->V       Draw text.\n ... anull             A->A       Pass through.\n")
        .mapChannelText("");
    const QString saved = FFmpegExecutable;
    // FFmpegFilterNames() takes no path and asks the global executable, so the fake has to be put
    // there first.
    FFmpegExecutable = FakeFFmpeg::path();
    const QStringList names = FFmpegFilterNames();
    EXPECT_EQ(names, (QStringList{"scale", "drawtext", "anull"}));

    struct Case {
        const char *line;
        QStringList missing;
    };
    // Names count only where a filter can stand. In the second row "mcdeint" is part of a quoted
    // text, in the fifth part of a file name, and neither is reported. In the third row the link
    // labels are skipped and both chains are read, giving mcdeint and atempo in line order. The
    // fourth row uses nnedi twice and reports it once. ***LUFS*** is not reported as a missing
    // filter.
    const Case cases[] = {
        {" -i a.mp4 -vf \"mcdeint=mode=fast,scale=2:2\" -y b.mp4", {"mcdeint"}},
        {" -i a.mp4 -vf \"drawtext=text='a\\, b, mcdeint':x=1,scale=2:2\" -af anull -y b.mp4", {}},
        {" -i a.mp4 -filter_complex \"[0:v]scale=2:2[v];[v]mcdeint[out];[0:a]anull,atempo=2\" -y b.mp4",
         {"mcdeint", "atempo"}},
        {" -i a.mp4 -filter:v:0 nnedi=weights=w,nnedi -y b.mp4", {"nnedi"}},
        {" -i mcdeint.mp4 -c:v libx264 -y b.mp4", {}},
        {" -i a.mp4 -af ***LUFS***,anull -y b.mp4", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FiltersMissingFrom(QString::fromUtf8(c.line), names), c.missing) << c.line;
    // Nothing known about the build: nothing is refused.
    EXPECT_TRUE(FiltersMissingFrom(" -vf mcdeint", {}).isEmpty());
    FFmpegExecutable = saved;
}

// The graph is read as ffmpeg's graph parser reads it: quotes and backslash
// escapes of the graph level hide the ",", ";", "[" and "=" of file names and
// texts, and the option text keeps the option level's own escapes.
TEST(ProbeFilterGraph, NamesAndOptionsComeOutAsFFmpegReadsThem)
{
    // The two lists run in parallel: the option text at one position belongs to the name at the
    // same position, and a filter without options has an empty string there.
    struct Case {
        const char *graph;
        QStringList names;
        QStringList options;
    };
    // In the lut3d row the quoted piece /l/x ends, \' adds a plain quote, and a new quoted piece
    // hides ",metadata=mode=print,null,", so one file name comes out and no extra filters. In the
    // curves row the graph holds C\\:\\\\x.acv; the graph level turns each pair of backslashes
    // into one and leaves C\:\\x.acv for the filter to unescape.
    const Case cases[] = {
        {"yadif=1,scale=320:-2", {"yadif", "scale"}, {"1", "320:-2"}},
        {"[0:v] scale=2:2 [v]; [v]null[out]", {"scale", "null"}, {"2:2", ""}},
        {"scale@big=2:2,null@x", {"scale", "null"}, {"2:2", ""}},
        // A quoted file name with the graph's own characters in it.
        {"lut3d='/l/x'\\'',metadata=mode=print,null,'\\''.cube':interp=nearest,null",
         {"lut3d", "null"}, {"/l/x',metadata=mode=print,null,'.cube:interp=nearest", ""}},
        // Inside quotes a backslash is an ordinary character.
        {"subtitles='a\\'x,null",
         {"subtitles", "null"}, {"a\\x", ""}},
        // Escaped outside quotes.
        {"drawtext=text=a\\,b\\;c\\[d\\]:x=1,null", {"drawtext", "null"}, {"text=a,b;c[d]:x=1", ""}},
        // The option level's escapes stay for the filter.
        {"curves=psfile=C\\\\:\\\\\\\\x.acv", {"curves"}, {"psfile=C\\:\\\\x.acv"}},
        {"  null  ,  anull  ", {"null", "anull"}, {"", ""}},
        // A graph ffmpeg refuses after its first filter gives that one.
        {"null [a] [b] x", {"null"}, {""}},
    };
    for (const Case &c : cases) {
        const QList<GraphFilter> filters = ParseFilterGraph(QString::fromUtf8(c.graph));
        QStringList names, options;
        for (const GraphFilter &f : filters) {
            names << f.name;
            options << f.options;
        }
        EXPECT_EQ(names, c.names) << c.graph;
        EXPECT_EQ(options, c.options) << c.graph;
    }
}

TEST(ProbeEncoders, TheLineCheckFindsTheOutputEncodersTheBuildLacks)
{
    // A list written by hand, so the test needs no ffmpeg on the machine.
    const QStringList available = {"libx264", "aac", "ac3"};
    struct Case {
        const char *line;
        QStringList missing;
    };
    // "copy" names no encoder and is never missing. The second row checks the audio streams one by
    // one: ac3 is available, dca is not. The third uses the other spellings of the option. The
    // last has two outputs that both ask for libxavs, which is reported once.
    const Case cases[] = {
        {" -i a.mp4 -c:v libx264 -c:a aac -y b.mp4", {}},
        {" -i a.mp4 -c:v copy -c:a:0 ac3 -c:a:1 dca -y b.mp4", {"dca"}},
        {" -i a.mp4 -vcodec libxavs -acodec real_144 -codec:s mov_text -y b.cavs", {"libxavs", "real_144", "mov_text"}},
        // A decoder chosen for an input is not an encoder.
        {" -c:v h264_cuvid -i a.mp4 -c:v libx264 -y b.mp4", {}},
        {" -i a.mp4 -i b.wav -c:v libxavs -c:a aac -y c.cavs -c:a libxavs -y d.wav", {"libxavs"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EncodersMissingFrom(QString::fromUtf8(c.line), available), c.missing) << c.line;
    EXPECT_TRUE(EncodersMissingFrom(" -i a -c:v libxavs b", {}).isEmpty()) << "nothing known: nothing refused";
}

TEST(ProbePixelFormats, TheLineCheckFindsTheFormatsTheBuildLacks)
{
    const QStringList available = {"yuv420p", "yuv444p", "rgb24"};
    struct Case {
        const char *line;
        QStringList missing;
    };
    // Formats are collected from -pix_fmt and from the format filter, with or without "pix_fmts=",
    // and a list is split at "|": yuv444p|nv99 leaves nv99 missing. An input file that happens to
    // be called format=rgb48.mp4 is not read as a filter.
    const Case cases[] = {
        {" -i a.mp4 -pix_fmt yuv420p -vf format=pix_fmts=yuv444p -y b.mp4", {}},
        {" -i a.mp4 -pix_fmt yuv999p -vf \"format=pix_fmts=yuv444p|nv99,scale=2:2\" -y b.mp4", {"yuv999p", "nv99"}},
        {" -i a.mp4 -filter_complex \"[0:v]format=rgb48[v]\" -y b.mp4", {"rgb48"}},
        {" -i format=rgb48.mp4 -y b.mp4", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PixelFormatsMissingFrom(QString::fromUtf8(c.line), available), c.missing) << c.line;
    EXPECT_TRUE(PixelFormatsMissingFrom(" -pix_fmt nv99", {}).isEmpty());
    // The legend, the column heads and the dashes must all drop out. vaapi counts as a format
    // although its row has neither the input nor the output flag and zeros in its columns.
    EXPECT_EQ(ParsePixelFormatListing("Pixel formats:\nI.... = Supported Input\nFLAGS NAME NB\n-----\n"
                                      "IO... yuv420p                3             12      8-8-8\n"
                                      "..H.. vaapi                  0              0      0\n"),
              (QStringList{"yuv420p", "vaapi"}));
}

TEST(ProbePixelFormats, RealBuildListsItsFormats)
{
    QV_REQUIRE_FFMPEG();
    const QString saved = FFmpegExecutable;
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QStringList names = FFmpegPixelFormatNames();
    FFmpegExecutable = saved;
    EXPECT_TRUE(names.contains("yuv420p"));
    EXPECT_TRUE(names.contains("yuv422p10le"));
    EXPECT_FALSE(names.contains("FLAGS"));
}

// A run that fails for a filter or an encoder the last check found makes the
// program check that executable again and say so; a failure for anything the
// check did not claim runs nothing.
TEST(ProbeFFmpegFilters, AFailureForAClaimedFilterChecksTheExecutableAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fake writes its arguments here when it is run, so the existence of this file tells
    // whether a probe took place.
    const QString arguments = dir.filePath(QStringLiteral("arguments"));
    const QString listing = QStringLiteral("Filters:\n TSC scale             V->V       Scale.\n");
    FakeFFmpeg fake;
    fake.mode("text")
        .text("ffmpeg version 6.0")
        .filtersText(listing + QStringLiteral(" ... mcdeint           V->V       Deinterlace.\n"))
        .mapChannelText("");
    // Without this, a result kept from an earlier test could be returned for the same path and the
    // fake's listing would not be read.
    ForgetFFmpegCapabilities();
    ASSERT_TRUE(EnsureFFmpegCapabilitiesOf(FakeFFmpeg::path()).filters.contains(QStringLiteral("mcdeint")));

    // The build changed under the same name, size and time: only a failure shows it.
    fake.filtersText(listing).recordArgumentsTo(arguments);
    struct Case {
        const char *output;
        bool rechecked;
    };
    // The order of the rows matters. The third makes the program look again and learn that mcdeint
    // is gone, so the same output in the fourth concerns a filter that is no longer claimed and
    // runs nothing.
    const Case cases[] = {
        {"[AVFilterGraph @ 0x1] No such filter: 'nnedi'\nError opening filters!", false}, // never claimed
        {"Conversion failed!", false},
        {"[AVFilterGraph @ 0x1] No such filter: 'mcdeint'\nError opening filters!", true},
        {"[AVFilterGraph @ 0x1] No such filter: 'mcdeint'\nError opening filters!", false}, // known now
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.output);
        // Removes the record of the previous row, so that the file's existence speaks for this row
        // alone.
        QFile::remove(arguments);
        const QString told = RecheckClaimedCapabilities(FakeFFmpeg::path(), QString::fromUtf8(c.output));
        EXPECT_EQ(!told.isEmpty(), c.rechecked) << told.toStdString();
        EXPECT_EQ(QFile::exists(arguments), c.rechecked);
        if (c.rechecked)
            EXPECT_TRUE(told.contains(QStringLiteral("mcdeint"))) << told.toStdString();
    }
    // The new result has to be kept as well as reported: a later request must no longer list
    // mcdeint.
    EXPECT_FALSE(EnsureFFmpegCapabilitiesOf(FakeFFmpeg::path()).filters.contains(QStringLiteral("mcdeint")));
    // Drops the fake's result so that later tests do not start from it.
    ForgetFFmpegCapabilities();
}
