// Table tests of the worker's pure rules: time and size texts, the outcome
// order, error phrases, progress lines, the analysis results and the DVD
// authoring arguments.
#include "engine/AnalysisResults.h"
#include "engine/ContactSheet.h"
#include "engine/DvdCommands.h"
#include "engine/FFmpegErrorChecking.h"
#include "engine/JobOutcome.h"
#include "engine/ProgressLine.h"
#include "engine/WorkerUtilities.h"

#include <QDir>
#include <QLocale>

#include <limits>

#include <gtest/gtest.h>

TEST(WorkerUtilities, TimeTexts)
{
    // Despite the field's name, "minutes" holds seconds, as TimeToMinutes returns them:
    // 01:02:03.45 is 3600 + 120 + 3.45 = 3723.45. A text without colons is taken as a plain
    // number. TimeToSeconds reads at fixed character positions, so -1 marks the rows whose layout
    // does not fit it and skips them.
    const struct {
        const char *text;
        double minutes;
        int seconds;
    } cases[] = {
        {"01:02:03.45", 3723.45, 3723}, {"100:00:00.00", 360000, -1 /* fixed positions */},
        {"00:00:07.50", 7.5, 7},        {"123.5", 123.5, -1},
        {"", 0, 0},                     {"N/A", 0, 0},
        {" 00:01:23.45 ", 83.45, 83},
    };
    for (const auto &c : cases) {
        // The text is trimmed for TimeToMinutes only; TimeToSeconds gets it with its blanks and
        // has to cope with them, as the last row shows with 83.
        EXPECT_NEAR(TimeToMinutes(QString::fromLatin1(c.text).trimmed()), c.minutes, 1e-9) << c.text;
        if (c.seconds >= 0) {
            EXPECT_EQ(TimeToSeconds(QString::fromLatin1(c.text)), c.seconds) << c.text;
        }
    }
}

TEST(WorkerUtilities, SizesAndIsoNames)
{
    // Each unit is 1024 of the one before, with two decimals except for the plain 0. The unit
    // changes at 1024 and not at 1000: 1024000 / 1024 stays "1000.00 KB". 10240000 / 1048576 =
    // 9.7656 rounds to 9.77.
    const struct {
        quint64 bytes;
        const char *text;
    } sizes[] = {{0, "0 Bytes"},           {512, "512.00 Bytes"},     {1023, "1023.00 Bytes"},
                 {1024, "1.00 KB"},        {1024000, "1000.00 KB"},   {1048576, "1.00 MB"},
                 {10240000, "9.77 MB"},    {1073741824, "1.00 GB"}};
    for (const auto &c : sizes)
        EXPECT_EQ(ConvertToMB(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
    // The text is cut at the last dot, so the dot in the folder "b.c" and the one inside the name
    // survive. A name without a dot gives an empty string, which callers have to expect.
    EXPECT_EQ(ChangetoISO(QStringLiteral("/a/b.c/clip.final.mkv")), QStringLiteral("/a/b.c/clip.final.iso"));
    EXPECT_EQ(ChangetoISO(QStringLiteral(".mp4")), QStringLiteral(".iso"));
    EXPECT_EQ(ChangetoISO(QStringLiteral("noext")), QString());
}

TEST(WorkerUtilities, ClockTexts)
{
    EXPECT_EQ(ElapsedClockText(1), QStringLiteral("00:01"));
    EXPECT_EQ(ElapsedClockText(3599), QStringLiteral("59:59"));
    // The hours appear from 3600 seconds on, and they are not wrapped at 24 or cut to two digits:
    // 360000 seconds is 100 hours.
    EXPECT_EQ(ElapsedClockText(3600), QStringLiteral("01:00:00"));
    EXPECT_EQ(ElapsedClockText(360000), QStringLiteral("100:00:00"));
    EXPECT_EQ(RemainingClockText(60, 50), QStringLiteral("-01:00"));
    // The remaining time is elapsed * (100 - percent) / percent: 30 * 99 / 1 = 2970 seconds, or
    // 49:30. The next line gives 100 * 98 / 2 = 4900 seconds, or 1:21:40.
    EXPECT_EQ(RemainingClockText(30, 1), QStringLiteral("-49:30"));
    EXPECT_EQ(RemainingClockText(100, 2), QStringLiteral("-01:21:40"));
    EXPECT_EQ(RemainingClockText(100, 100), QStringLiteral("-00:00"));
    // Below one whole percent there is no estimate: 0.5 becomes 0, and the formula would divide by
    // it.
    EXPECT_EQ(RemainingClockText(100, 0.5), QString());
}

TEST(WorkerUtilities, RemainingTimeUsesTheWholePercentage)
{
    // The fraction is dropped before the estimate: 49.9 counts as 49, so 49 * 51 / 49 = 51
    // seconds, where the exact value would give about 49. For the same reason 100.5 is still 100
    // and leaves 0, while 101 is out of range. NaN must be caught before it is turned into an
    // integer, which C++ leaves undefined.
    const struct {
        int elapsed;
        double percent;
        const char *text;
    } cases[] = {
        {60, 50, "-01:00"},   {30, 1, "-49:30"},  {100, 2, "-01:21:40"}, {100, 100, "-00:00"},
        {49, 49.9, "-00:51"}, {10, 0.99, ""},     {10, 100.5, "-00:00"},  {10, 101, ""},
        {10, 150, ""},        {10, -3, ""},        {10, std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemainingClockText(c.elapsed, c.percent), QString::fromLatin1(c.text)) << c.elapsed << " " << c.percent;
}

TEST(WorkerUtilities, RunSizeTextsAndDvdProgress)
{
    // The kB count is taken as 1000 bytes each and then shown in units of 1024: 1024 kB are
    // 1024000 bytes, "1000.00 KB". The size in brackets is projected over the whole length:
    // 1024000 * 100 / 10 = 10240000 bytes, "9.77 MB". A negative count stands for no size and
    // gives an empty text, unlike 0.
    const struct {
        qint64 kb;
        int seconds, whole;
        const char *separator, *text;
    } sizes[] = {
        {1024, 10, 100, SinglePassSizeSeparator, "1000.00 KB (9.77 MB)"},
        {1024, 10, 100, WideSizeSeparator, "1000.00 KB   (9.77 MB)"},
        {1024, 0, 100, WideSizeSeparator, ""},  // below one second
        {0, 10, 100, WideSizeSeparator, "0 Bytes   (0 Bytes)"}, // nothing written yet: a size all the same
        {-1, 10, 100, WideSizeSeparator, ""},
        {1024, 10, 0, WideSizeSeparator, ""},   // no length
    };
    for (const auto &c : sizes)
        EXPECT_EQ(RunSizeText(c.kb, c.seconds, c.whole, QLatin1String(c.separator)), QString::fromLatin1(c.text)) << c.text;
    // Two titles of 600 s and 1200 s: the progress and the projected size
    // are those of the 1800 s job; the offset is the whole part reached.
    EXPECT_NEAR(DvdTitleProgress(0, 300, 1800), 16.67, 0.01);
    EXPECT_NEAR(DvdTitleProgress(0, 598, 1800), 33.22, 0.01);
    // Only the whole part of 33.22 is carried over, so the second title starts from 33 and reaches
    // 33 + 600 * 100 / 1800 = 66.33 at its end.
    EXPECT_EQ(DvdOffsetAfterTitle(DvdTitleProgress(0, 598, 1800)), 33);
    EXPECT_NEAR(DvdTitleProgress(33, 600, 1800), 66.33, 0.01);
    // 99 + 100 would be 199; the sum is held at 100, so the progress cannot run past its end.
    EXPECT_EQ(DvdTitleProgress(99, 1800, 1800), 100.0);
    // The projection uses the whole job of 1800 seconds and not the title's length: 1024000 * 1800
    // / 300 = 6144000 bytes, which is 5.86 MB.
    EXPECT_EQ(RunSizeText(1024, 300, 1800, QLatin1String(WideSizeSeparator)), QStringLiteral("1000.00 KB   (5.86 MB)"));
}

TEST(FFmpegErrorChecking, Phrases)
{
    // The comparison ignores case. "Invalid value" alone is not enough for an error, but it is one
    // after an option's name. The final progress line is included because it ends ordinary
    // successful runs.
    const struct {
        const char *text;
        bool error;
    } cases[] = {
        {"", false},
        {"Conversion failed!", true},
        {"/out/x.mkv: Permission denied", true},
        {"PERMISSION DENIED", true},
        {"Invalid value 'x'", false},
        {"for option 'crf': Invalid value", true},
        {"Unable to find a suitable output format for 'x.zzz'", true},
        {"frame=  50 fps=0.0 q=-1.0 Lsize=  100kB time=00:00:02.00", false},
        {"Unrecognized option 'bogus'.", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FFmpegErrorChecking(QString::fromLatin1(c.text)), c.error) << c.text;
}

// The phrases that mean lost material of the input (the run is incomplete,
// not failed, when they are all it says), and the line that says it.
TEST(FFmpegErrorChecking, LostMaterialAndTheLineThatSaysIt)
{
    // "lost" holds only if each phrase found means lost material; one phrase of another kind
    // clears it, whichever comes first. "line" is the last line with a phrase: the sixth row
    // reports "partial file" although "Unknown encoder" before it is what clears the flag.
    const struct {
        const char *text;
        bool found, lost;
        const char *line;
    } cases[] = {
        {"", false, false, ""},
        {"frame=  49 fps=0.0 q=-0.0 Lsize=N/A time=00:00:04.90", false, false, ""},
        {"Press [q] to stop\n[matroska,webm @ 0x5607] File ended prematurely\nsize=  0kB time=00:00:04.00\r",
         true, true, "[matroska,webm @ 0x5607] File ended prematurely"},
        {"[mov,mp4,m4a @ 0x1] stream 0, offset 0x30: partial file\n"
         "[h264 @ 0x2] Error while decoding stream #0:0: Invalid data found when processing input\n",
         true, true, "[h264 @ 0x2] Error while decoding stream #0:0: Invalid data found when processing input"},
        {"File ended prematurely\nfor option 'crf': Invalid value\n", true, false, "for option 'crf': Invalid value"},
        {"Unknown encoder 'x'\n[mov @ 0x1] stream 1: partial file\n", true, false, "[mov @ 0x1] stream 1: partial file"},
        {"Conversion failed!", true, false, "Conversion failed!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Both functions read the same text and must agree on whether there is a phrase. The line
        // comes back with its "[matroska,webm @ ...]" prefix still on and without the progress
        // text that follows it.
        const FFmpegPhrases found = FindFFmpegPhrases(QLatin1String(c.text));
        EXPECT_EQ(found.found, c.found);
        EXPECT_EQ(FFmpegErrorChecking(QLatin1String(c.text)), c.found);
        EXPECT_EQ(found.lostMaterial, c.lost);
        EXPECT_EQ(found.line, QLatin1String(c.line));
    }
    // A run failed by a phrase names ffmpeg's line, not a general one.
    RunFacts facts;
    facts.program = QStringLiteral("ffmpeg");
    facts.started = true;
    // The exit code is 0 on purpose: ffmpeg can lose input and still end normally, so the phrase
    // is the one thing here that can fail the run.
    facts.exitCode = 0;
    facts.ownOutput = QStringLiteral("[matroska,webm @ 0x56] File ended prematurely\nsize=       0kB time=00:00:04.00");
    EXPECT_EQ(DeriveJobOutcome(facts), JobOutcome::ErrorPhrase);
    // For the user the text is stripped of the "[matroska,webm @ 0x56]" prefix, which
    // FindFFmpegPhrases leaves in its line.
    EXPECT_EQ(JobOutcomeText(JobOutcome::ErrorPhrase, facts),
              QStringLiteral("ffmpeg reported an error: File ended prematurely"));
}

TEST(FFmpegErrorChecking, AdviceInOrder)
{
    // The two problems stand in the opposite order to the advice expected below: the list follows
    // a fixed order of its own and not the order in the output.
    const QString both = QStringLiteral("srt: Invalid data found when processing input\nToo many packets buffered for output stream 0:1.");
    const QStringList advice = FFmpegErrorAdvice(both);
    // This has to be an ASSERT: with fewer entries the at() calls below would read past the end of
    // the list.
    ASSERT_EQ(advice.size(), 2);
    EXPECT_TRUE(advice.at(0).contains(QStringLiteral("-max_muxing_queue_size 4000")));
    EXPECT_TRUE(advice.at(1).contains(QStringLiteral("00:00:14,000 --> 00:00:16,000")));
    // An error does not always come with advice; this text counts as a failure, yet the list stays
    // empty.
    EXPECT_TRUE(FFmpegErrorAdvice(QStringLiteral("Conversion failed!")).isEmpty());
}

// A failed ffmpeg run says why in ffmpeg's own words, not only by its code.
TEST(JobOutcome, AFailureNamesFFmpegsOwnReason)
{
    // The reason is the last line left once progress and ffmpeg's general closing lines are passed
    // over, with its bracketed prefix removed. In the first row this skips the last three lines,
    // one of which has nothing after its " -- ", and ends at the gxf message, not at the earlier
    // note about threads. If nothing is left, the reason is empty.
    const struct {
        const char *output, *reason;
    } cases[] = {
        {"[mpeg2video @ 0x55fb36444b00] too many threads/slices (16), reducing to 15\n"
         "[gxf @ 0x55fb36443bc0] unsupported video resolution, gxf muxer only accepts PAL or NTSC resolutions "
         "currently\nCould not write header for output file #0 (incorrect codec parameters ?): Operation not "
         "permitted\nError initializing output stream 0:0 -- \nConversion failed!\n",
         "unsupported video resolution, gxf muxer only accepts PAL or NTSC resolutions currently"},
        {"/in/x.mkv: No such file or directory\r\n", "/in/x.mkv: No such file or directory"},
        // The cause that a closing line carries after " -- ".
        {"Error initializing output stream 0:0 -- Subtitle encoding currently only possible from text to text or "
         "bitmap to bitmap\nConversion failed!\n",
         "Subtitle encoding currently only possible from text to text or bitmap to bitmap"},
        {"Output /m/a.mkv same as Input #0 - exiting\nFFmpeg cannot edit existing files in-place.\n",
         "FFmpeg cannot edit existing files in-place."},
        {"frame=   10 fps=0.0 q=-1.0 size=  0kB\rConversion failed!\n", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(FFmpegReasonLine(QLatin1String(c.output)), QLatin1String(c.reason));
        RunFacts facts;
        facts.program = QStringLiteral("ffmpeg");
        facts.started = true;
        facts.exitCode = 1;
        facts.ownOutput = QLatin1String(c.output);
        const QString text = JobOutcomeText(JobOutcome::ExitCode, facts);
        // With an empty reason the sentence ends in a full stop; otherwise a colon and the reason
        // follow. This keeps a dangling colon out of the message.
        EXPECT_EQ(text, *c.reason ? QStringLiteral("ffmpeg ended with exit code 1: ") + QLatin1String(c.reason)
                                  : QStringLiteral("ffmpeg ended with exit code 1."));
        // Another tool's output is not read for a reason.
        facts.scanPhrases = false;
        EXPECT_EQ(JobOutcomeText(JobOutcome::ExitCode, facts), QStringLiteral("ffmpeg ended with exit code 1."));
    }
}

TEST(JobOutcome, OrderOfTests)
{
    // The rows fix the order of precedence, as several facts can be true at once. The first sets
    // everything and is still NotStarted. In the second a cancelled process also counts as
    // crashed, and the user's abort has to win over the crash. The output is read for phrases
    // after the exit code has proved to be 0.
    const struct {
        bool started, cancelled, crashed;
        int exitCode;
        const char *output;
        JobOutcome expected;
    } cases[] = {
        {false, true, true, 1, "Conversion failed", JobOutcome::NotStarted},
        {true, true, true, 0, "", JobOutcome::Aborted},
        {true, false, true, -1, "", JobOutcome::Crashed},
        {true, false, false, 1, "", JobOutcome::ExitCode},
        {true, false, false, 0, "Unknown encoder 'x'", JobOutcome::ErrorPhrase},
        {true, false, false, 0, "all fine", JobOutcome::Success},
    };
    for (const auto &c : cases) {
        RunFacts facts;
        facts.started = c.started;
        facts.cancelled = c.cancelled;
        facts.crashed = c.crashed;
        facts.exitCode = c.exitCode;
        facts.ownOutput = QString::fromLatin1(c.output);
        EXPECT_EQ(DeriveJobOutcome(facts), c.expected) << c.output;
    }
    RunFacts tool;
    tool.started = true;
    tool.exitCode = 0;
    // The scan is on unless it is cleared: the rows above get ErrorPhrase without setting it. For
    // other tools it has to be off, so that their exit code decides and a harmless warning does
    // not fail the job.
    tool.scanPhrases = false;
    tool.ownOutput = QStringLiteral("WARN: Unable to find something");
    EXPECT_EQ(DeriveJobOutcome(tool), JobOutcome::Success);
}

TEST(ProgressLine, Fields)
{
    // ffmpeg pads its numbers with blanks after the equals sign, so "frame=  250" and the unpadded
    // "frame=12345" below both have to be read.
    const ProgressFields f = ParseProgressLine(
        QStringLiteral("frame=  250 fps= 50 q=28.0 size=    1024kB time=00:00:10.00 bitrate= 838.9kbits/s speed=2x"));
    EXPECT_TRUE(f.hasTime);
    EXPECT_DOUBLE_EQ(f.seconds, 10.0);
    EXPECT_EQ(f.sizeKB, 1024);
    // The text keeps the padding of the source, "fps= 50", which explains the blank after the
    // bracket.
    EXPECT_EQ(f.fpsText, QStringLiteral("( 50  FPS)"));
    EXPECT_EQ(f.q, 28);
    EXPECT_EQ(f.frame, 250);
    EXPECT_EQ(ParseProgressLine(QStringLiteral("frame=12345 fps= 25 q=-1.0 size=1kB time=00:08:13.80")).frame, 12345);
    // An audio run prints no frame, fps or q. The flags tell a field that is absent from one that
    // is 0, so callers should ask them before using a number.
    const ProgressFields audio = ParseProgressLine(QStringLiteral("size=     256kB time=00:00:01.50 bitrate= 1411.2kbits/s"));
    EXPECT_TRUE(audio.hasTime);
    EXPECT_FALSE(audio.hasFps);
    EXPECT_FALSE(audio.hasQ);
    EXPECT_DOUBLE_EQ(ParseProgressLine(QStringLiteral("size=N/A time=N/A bitrate=N/A")).seconds, 0.0);
    // "N/A" is no size (the row shows none); "0kB" is a size of 0 bytes.
    EXPECT_FALSE(ParseProgressLine(QStringLiteral("size=N/A time=00:00:01.00 bitrate=N/A")).hasSize);
    const ProgressFields empty = ParseProgressLine(QStringLiteral("size=       0kB time=00:00:01.00 bitrate=0.0kbits/s"));
    EXPECT_TRUE(empty.hasSize);
    EXPECT_EQ(empty.sizeKB, 0);
    EXPECT_FALSE(ParseProgressLine(QStringLiteral("Stream #0:0: Video: h264")).hasTime);
    // Every line is read, a metadata line of the source's header too: a
    // number beyond any range is held at the largest, never wrapped.
    const ProgressFields hostile = ParseProgressLine(
        QStringLiteral("    title           : frame=999999999999999999999999 size=999999999999999999999999kB"));
    // ParseProgressLine does not ask whether the line is a progress line; ReadProgressLine does
    // that. Numbers from a title therefore reach the conversion, and 24 digits do not fit into 64
    // bits.
    EXPECT_EQ(hostile.frame, std::numeric_limits<qint64>::max());
    EXPECT_EQ(hostile.sizeKB, std::numeric_limits<qint64>::max());
}

TEST(AnalysisResults, BlackFrames)
{
    // A black stretch counts as the start just when it begins at 0; the result is where it ends,
    // 2.04, which is where the content begins.
    const QString atStart = QStringLiteral("[blackdetect @ 0x1] black_start:0 black_end:2.04 black_duration:2.04");
    const QString later = QStringLiteral("[blackdetect @ 0x1] black_start:30 black_end:31.5 black_duration:1.5");
    EXPECT_EQ(BlackStartFromReport(atStart), 2.04);
    EXPECT_FALSE(BlackStartFromReport(later).has_value()); // a fade inside the content stays
    // The end of the video is analysed from a seek position, and the times in the report count
    // from there: 115 + 4 = 119 in the whole file.
    EXPECT_EQ(BlackEndFromReport(QStringLiteral("black_start:4 black_end:5"), 115), 119.0);
    // The search starts 5 seconds before the end. For a video of 3 seconds this would be negative,
    // so it is held at 0.
    EXPECT_EQ(BlackEndSeek(120), 115);
    EXPECT_EQ(BlackEndSeek(3), 0);

    // The third argument is the position where the content ends, while -t wants a length, so the
    // start is taken off: 1795.96 - 2.04 = 1793.92. Without a detected start, as in the next case,
    // there is no -ss and the end itself is the length.
    BlackFrameTrim t = BlackFrameArguments(0, 2.04, 1795.96);
    EXPECT_EQ(t.ss, QStringLiteral(" -ss 2.04"));
    EXPECT_EQ(t.t, QStringLiteral(" -t 1793.92"));
    t = BlackFrameArguments(0, std::nullopt, 1795.96);
    EXPECT_EQ(t.ss, QString());
    EXPECT_EQ(t.t, QStringLiteral(" -t 1795.96"));
    // In mode 2 the start found is not taken off: the length stays 100 and not 95. Mode 3 below
    // writes neither option.
    t = BlackFrameArguments(2, 5.0, 100.0);
    EXPECT_EQ(t.t, QStringLiteral(" -t 100"));
    t = BlackFrameArguments(3, 5.0, 100.0);
    EXPECT_TRUE(t.ss.isEmpty() && t.t.isEmpty());
    // The start lies behind the end, 8 - 10 = -2, so no -t is written at all.
    t = BlackFrameArguments(0, 10.0, 8.0); // never a zero or negative length
    EXPECT_EQ(t.t, QString());
}

TEST(AnalysisResults, LoudnessUnderAnyLocale)
{
    // German writes a decimal comma, which would split or spoil a filter text, as ffmpeg expects a
    // point. The default locale belongs to the whole process, so it is put back below; the checks
    // between are EXPECTs, which go on after a failure and so reach that line.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    // The gain is the target minus the measured loudness. Row 3 aims at -23: -23 + 30.4 = 7.4, and
    // -23 + 16.5 = -6.5 for a source that is too loud. Row 7 aims at 0, so -20 needs 20 dB.
    EXPECT_EQ(LufsFilterText(3, -30.4), QStringLiteral("volume=7.4dB"));
    EXPECT_EQ(LufsFilterText(3, -16.5), QStringLiteral("volume=-6.5dB"));
    EXPECT_EQ(LufsFilterText(3, -26.0), QStringLiteral("volume=3dB"));
    EXPECT_EQ(LufsFilterText(7, -20.0), QStringLiteral("volume=20dB"));
    EXPECT_EQ(LufsFilterText(3, std::nullopt), QStringLiteral("anull")); // no invented gain
    // The setting is stored in tenths: 235 stands for 23.5, and a whole number is written without
    // decimals.
    EXPECT_EQ(LoudnormTargetText(160), QStringLiteral("16"));
    EXPECT_EQ(LoudnormTargetText(15), QStringLiteral("1.5"));
    EXPECT_EQ(LoudnormTargetText(235), QStringLiteral("23.5"));
    QLocale::setDefault(saved);

    // The running lines carry an "I:" value too, -19.8 here, which covers just the part heard so
    // far. The value wanted is the one in the summary, and its threshold in LUFS must not be
    // mistaken for it.
    const QString ebu = QStringLiteral("[Parsed_ebur128_0 @ 0x1] t: 1.0 TARGET:-23 LUFS M: -19.0 S: -19.5 I: -19.8 LUFS\n"
                                       "[Parsed_ebur128_0 @ 0x1] Summary:\n\n  Integrated loudness:\n    I:         -20.9 LUFS\n"
                                       "    Threshold: -31.0 LUFS\n");
    EXPECT_EQ(LufsFromReport(ebu), -20.9);
    EXPECT_FALSE(LufsFromReport(QStringLiteral("nothing")).has_value());

    // The report's order differs from the order of the options: the true peak comes before the
    // range here and after it in the filter text. The plus sign of the offset is kept as printed.
    const QString summary = QStringLiteral("Input Integrated:    -27.2 LUFS\nInput True Peak:      -4.5 dBTP\n"
                                           "Input LRA:             6.7 LU\nInput Threshold:     -37.7 LUFS\n\n"
                                           "Output Integrated:   -16.0 LUFS\nTarget Offset:        +0.5 LU\n");
    EXPECT_EQ(LoudnormMeasuredFromReport(summary),
              QStringLiteral(":measured_I=-27.2:measured_LRA=6.7:measured_TP=-4.5:measured_thresh=-37.7:offset=+0.5"));
    // A silent source measures -inf, which is no usable number; with it the whole text stays empty
    // instead of being filled in part.
    EXPECT_EQ(LoudnormMeasuredFromReport(QStringLiteral("Input Integrated: -inf LUFS")), QString());
}

TEST(AnalysisResults, TheLoudnessMeasurementHearsTheFiltersBeforeIt)
{
    const QString alone = QStringLiteral("loudnorm=I=-16:print_format=summary");
    const struct {
        // The chain runs from the start of -af to the loudnorm that carries the mark, and the mark
        // is replaced by the print option. What follows it, such as aecho in the second row, is
        // left out, since it does not change what loudnorm hears. Quotes around the chain are
        // removed, and a quoted path with a blank must not upset the reading.
        const char *line, *chain;
    } cases[] = {
        {" -i \"a b.wav\" -af atempo=2,pan=mono|c0=c1,loudnorm=I=-16:TP=-1.5***LOUDNORM*** -c:a aac -y out.m4a",
         "atempo=2,pan=mono|c0=c1,loudnorm=I=-16:TP=-1.5:print_format=summary"},
        {" -i a.wav -af \"volume=3dB,loudnorm=I=-23***LOUDNORM***,aecho\" -y out.wav",
         "volume=3dB,loudnorm=I=-23:print_format=summary"},
        // No waiting loudnorm, no audio chain: the filter alone.
        {" -i a.wav -af loudnorm=I=-16 -y out.wav", "loudnorm=I=-16:print_format=summary"},
        {" -i a.wav -c:a aac -y out.m4a", "loudnorm=I=-16:print_format=summary"},
        {"", "loudnorm=I=-16:print_format=summary"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoudnormMeasuringChain(QLatin1String(c.line), alone), QLatin1String(c.chain)) << c.line;
}

TEST(AnalysisResults, Normalisation)
{
    // Rows 0, 1 and 2 aim at peaks of 0, -1 and -2 dB, and the gain is the target minus the peak:
    // -1 + 3.5 = 2.5, or -1 - 0.7 = -1.7. The text is empty for a peak of 0 in row 0, yet a gain
    // of 0 in row 1 is still written out as "volume=0dB".
    const struct {
        double peak;
        int row;
        const char *text;
    } cases[] = {{-3.5, 1, " -af volume=2.5dB"}, {-0.4, 0, " -af volume=0.4dB"}, {-1, 1, " -af volume=0dB"},
                 {0, 0, ""},                     {0, 2, " -af volume=-2dB"},   {0.7, 1, " -af volume=-1.7dB"}};
    for (const auto &c : cases)
        EXPECT_EQ(NormalisationVolumeText(-c.peak, c.row), QString::fromLatin1(c.text)) << c.peak << " " << c.row;
    EXPECT_EQ(NormalisationVolumeText(std::nullopt, 3), QString()); // nothing measured: no gain
    // The sign is turned round: a peak of -4.2 dB leaves 4.2 dB of headroom.
    // NormalisationVolumeText takes its value in this form, hence the minus in the loop above.
    EXPECT_EQ(PeakHeadroomFromReport(QStringLiteral("[Parsed_volumedetect_0 @ 0x1] max_volume: -4.2 dB")), 4.2);
    // The gain is merged into the -af that is already there, because ffmpeg uses just the last of
    // two such options for a stream and one of the filters would be lost. It goes to the front of
    // the chain. Without an -af, as in the next check, the option takes the place of the mark.
    EXPECT_EQ(ApplyNormalisation(QStringLiteral(" -i a -af atempo=1.5 -c:a aac ***detectedaudionormalisation*** out"),
                                 QStringLiteral(" -af volume=2.5dB")),
              QStringLiteral(" -i a -af volume=2.5dB,atempo=1.5 -c:a aac  out"));
    EXPECT_EQ(ApplyNormalisation(QStringLiteral(" -c:a aac ***detectedaudionormalisation*** out"),
                                 QStringLiteral(" -af volume=2.5dB")),
              QStringLiteral(" -c:a aac  -af volume=2.5dB out"));
    // With no gain the mark still has to go, or ffmpeg would take it for an output name.
    EXPECT_EQ(ApplyNormalisation(QStringLiteral(" -c:a aac ***detectedaudionormalisation*** out"), QString()),
              QStringLiteral(" -c:a aac  out"));
}

TEST(AnalysisResults, CropCases)
{
    // Square type 0 first scales to square pixels. Mode 1 keeps the picture's centre by taking the
    // larger margin on both sides: 1904x800 at 10,138 leaves 10 and 6, 138 and 142, so the crop is
    // 1920 - 20 = 1900 by 1080 - 284 = 796. With modulus 16 the ratio, 1900 / 796 = 2.39, goes to
    // 2.4, and 1728x720 is the largest such size with both sides multiples of 16. An empty report
    // gives "null", which passes the picture unchanged.
    const struct {
        int square, mode, modulus;
        const char *report;
        const char *filter;
    } cases[] = {
        {0, 0, 16, "crop=1920:800:0:140",
         "scale=iw*sar:ih,crop=1920:800:0:140,crop=\"min(iw\\,ih*(2.4)):ow/(2.4)\",scale=1920:800,setsar=1:1"},
        {0, 0, 1, "crop=1920:800:0:140", "scale=iw*sar:ih,crop=1920:800:0:140"},
        {1, 1, 1, "crop=1904:800:10:138", "crop=1900:796:10:142"},
        {1, 1, 16, "crop=1904:800:10:138",
         "crop=1900:796:10:142,crop=\"min(iw\\,ih*(2.4)):ow/(2.4)\",scale=1728:720,setsar=1:1"},
        {0, 0, 16, "crop=1920:1038:0:21",
         "scale=iw*sar:ih,crop=1920:1038:0:21,crop=\"min(iw\\,ih*(1.85)):ow/(1.85)\",scale=1776:960,setsar=1:1"},
        {0, 1, 16, "crop=1920:1080:0:0", "scale=iw*sar:ih,crop=\"min(iw\\,ih*(dar)):ow/(dar)\""},
        {0, 0, 16, "", "null"},
    };
    for (const auto &c : cases) {
        CropSettings s;
        s.videoResolution = QStringLiteral("1920x1080");
        s.videoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
        s.squareType = c.square;
        s.mode = c.mode;
        s.modulus = c.modulus;
        EXPECT_EQ(CropFilterText(s, QString::fromLatin1(c.report)), QString::fromLatin1(c.filter)) << c.report;
    }
    // cropdetect prints a rectangle again and again as it sees more frames. The last one counts,
    // and the progress line after it must not hide it.
    const QString out = QStringLiteral("[Parsed_cropdetect_1 @ 0x1] x1:0 x2:319 y1:20 y2:219 w:320 h:200 x:0 y:20 "
                                       "pts:1 t:0.04 crop=320:200:0:20\n[Parsed_cropdetect_1 @ 0x1] crop=320:192:0:24\n"
                                       "frame=   25 fps=0.0 q=-0.0 Lsize=N/A time=00:00:01.00");
    EXPECT_EQ(CropReportFromOutput(out), QStringLiteral("crop=320:192:0:24"));
    // Black frames give a rectangle with no size: nothing detected.
    EXPECT_EQ(CropReportFromOutput(QStringLiteral("crop=-320:-240:320:240")), QString());
}

TEST(AnalysisResults, CropReportValuesAreHeldInsideTheFrame)
{
    // The size is limited to the frame first and the position to what is then left: width 100 puts
    // x at 1920 - 100 = 1820. In the third row the held margins are 20 left and 280 at the bottom;
    // mode 1 applies them to both sides, giving 1880x520. A frame of absurd size is itself held at
    // 65536.
    const struct {
        int square, mode;
        const char *resolution, *report, *filter;
    } cases[] = {
        {1, 0, "1920x1080", "crop=2147483647:100:1:0", "crop=1920:100:0:0"},
        {1, 0, "1920x1080", "crop=100:2147483647:2147483647:2147483647", "crop=100:1080:1820:0"},
        {1, 1, "1920x1080", "crop=1900:800:2147483647:-2147483648", "crop=1880:520:20:280"},
        {0, 0, "2147483647x2147483647", "crop=2147483647:2147483647:1:1", "scale=iw*sar:ih,crop=65536:65536:0:0"},
    };
    for (const auto &c : cases) {
        CropSettings s;
        s.videoResolution = QString::fromLatin1(c.resolution);
        s.videoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
        s.squareType = c.square;
        s.mode = c.mode;
        // Modulus 1 switches off the fit to a ratio and the scaling, so the results show the
        // limits alone.
        s.modulus = 1;
        EXPECT_EQ(CropFilterText(s, QString::fromLatin1(c.report)), QString::fromLatin1(c.filter)) << c.report;
    }
}

TEST(AnalysisResults, VidStabDetectWritesOnlyOptionsAwayFromTheDefaults)
{
    // An option is left out if it has its default or is 0, which counts as not set. The contrast
    // is stored in percent and written as a fraction, 25 as 0.25 and 100 as 1. The options keep a
    // fixed order, joined by colons.
    const struct {
        int shakiness, accuracy, stepsize, mincontrast, tripod;
        const char *options;
    } cases[] = {
        {5, 15, 6, 30, 0, ""},          // a new filter's values
        {0, 0, 0, 0, 0, ""},            // nothing set
        {8, 15, 6, 30, 0, "shakiness=8"},
        {5, 10, 4, 25, 1, "accuracy=10:stepsize=4:mincontrast=0.25:tripod=1"},
        {10, 15, 6, 100, 0, "shakiness=10:mincontrast=1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VidStabDetectOptions(c.shakiness, c.accuracy, c.stepsize, c.mincontrast, c.tripod),
                  QString::fromLatin1(c.options))
            << c.options;
}

TEST(DvdCommands, Arguments)
{
    EXPECT_EQ(DvdVideoOption(QStringLiteral("ntsc"), QStringLiteral("Full Resolution")), QStringLiteral("ntsc"));
    // A DVD knows just 4:3 and 16:9, so the wider 2.35:1 is written as 16:9. "Full Resolution"
    // names no ratio, and the aspect is left out.
    EXPECT_EQ(DvdVideoOption(QStringLiteral("pal"), QStringLiteral("2.35:1")), QStringLiteral("pal+16:9"));
    EXPECT_EQ(DvdVideoOption(QStringLiteral("pal"), QStringLiteral("4:3")), QStringLiteral("pal+4:3"));
    const QStringList five = DvdChapterList(QStringLiteral("1")).split(QLatin1Char(','));
    // 18 hours in steps of 5 minutes are 216 marks, plus the one at 0. The second choice gives
    // 109, the count for steps of 10 minutes: 108 + 1.
    EXPECT_EQ(five.size(), 217);
    EXPECT_EQ(five.at(1), QStringLiteral("0:05:00"));
    EXPECT_EQ(five.last(), QStringLiteral("18:00:00"));
    EXPECT_EQ(DvdChapterList(QStringLiteral("2")).split(QLatin1Char(',')).size(), 109);
    EXPECT_TRUE(DvdChapterList(QString()).isEmpty());
    // The arguments are a list and not one command text, so a path with a blank stays a single
    // entry without quotes.
    const QStringList args = DvdauthorTitleArguments({QStringLiteral("/w/a b.vob"), QStringLiteral("/w/c.vob")},
                                                     QStringLiteral("/w/dvd"), QStringLiteral("pal"),
                                                     QStringLiteral("16:9"), QStringLiteral("2"));
    EXPECT_EQ(args.count(QStringLiteral("-c")), 2); // before each title
    EXPECT_TRUE(args.contains(QStringLiteral("/w/a b.vob")));
}

TEST(ContactSheet, TimesNamesAndHeader)
{
    // The first form is for use inside an ffmpeg filter, where a bare colon separates options and
    // has to be escaped. Fractions of a second are dropped and not rounded, so 83.9 is 00:01:23.
    EXPECT_EQ(SecondsToTime(0, true), QStringLiteral("00\\:00\\:00"));
    EXPECT_EQ(SecondsToTime(83.9, false), QStringLiteral("00:01:23"));
    EXPECT_EQ(SecondsToTime(3725.5, false), QStringLiteral("01:02:05"));
    EXPECT_EQ(SecondsToTime(360000, false), QStringLiteral("100:00:00"));
    EXPECT_EQ(ContactSheetFile(QStringLiteral("/v/clip.final.mkv"), 0), QStringLiteral("/v/clip.final_sheet.jpg"));
    EXPECT_EQ(ContactSheetFile(QStringLiteral("/v/clip.mkv"), 2), QStringLiteral("/v/clip_sheet.bmp"));

    // With neither video nor audio set, the header has just these three lines; 1234 / 1024 = 1.205
    // is shown as 1.21 KB.
    ContactSheetHeaderData d;
    d.outputFile = QStringLiteral("/v/clip.mkv");
    d.outputSize = 1234;
    d.durationText = QStringLiteral("00:01:00.00");
    EXPECT_EQ(ContactSheetHeader(d), (QStringList{QStringLiteral("File : clip.mkv"),
                                                  QStringLiteral("Size : 1.21 KB (1234 bytes)"),
                                                  QStringLiteral("Duration : 00:01:00.00")}));
    d.hasVideo = true;
    // "original" and "Passthru" are choices and not values for the sheet: the header puts the
    // source's own resolution and codec in their place. "Custom" below takes the two typed numbers
    // instead.
    d.videoResolutionChoice = QStringLiteral("original");
    d.sourceResolution = QStringLiteral("1920x1080");
    d.videoCodecChoice = QStringLiteral("Passthru");
    d.sourceVideoCodec = QStringLiteral("H264");
    d.hasAudio = true;
    d.audioCodecChoice = QStringLiteral("AAC");
    d.audioChannelsChoice = QStringLiteral("2");
    const QStringList lines = ContactSheetHeader(d);
    EXPECT_TRUE(lines.contains(QStringLiteral("Resolution : 1920x1080")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Video Codec : H264")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Audio Channels : 2")));
    d.videoResolutionChoice = QStringLiteral("Custom");
    d.resolutionX = QStringLiteral("640");
    d.resolutionY = QStringLiteral("360");
    EXPECT_TRUE(ContactSheetHeader(d).contains(QStringLiteral("Resolution : 640x360")));

    const QStringList grab = ContactSheetGrabArguments(QStringLiteral("/v/a b.mkv"), 1.5, 133, QString(),
                                                       QStringLiteral("/t/p.bmp"));
    // The -ss has to stand before -i: there ffmpeg seeks in the input, while after it every frame
    // up to that time would be decoded first. The height of -1 below lets ffmpeg keep the aspect
    // ratio.
    EXPECT_EQ(grab.mid(3, 5), (QStringList{QStringLiteral("-ss"), QStringLiteral("1.5"), QStringLiteral("-i"),
                                           QStringLiteral("/v/a b.mkv"), QStringLiteral("-vf")}));
    EXPECT_EQ(grab.at(8), QStringLiteral("scale=133:-1"));
}

// Every tile of a sheet lies inside the video: the first at its start, the
// last one step before its end (never past it, where no frame is).
TEST(ContactSheet, TileTimesStayInsideTheVideo)
{
    // A tile's time is n * duration / count, so the last of 36 tiles in 2 seconds is at 70 / 36 =
    // 1.94. A count of 0 gives 0 instead of a division by zero.
    const struct {
        int n, count;
        double duration, time;
    } cases[] = {{0, 36, 2, 0}, {18, 36, 2, 1}, {35, 36, 2, 35.0 * 2 / 36}, {35, 36, 10, 35.0 * 10 / 36},
                 {5, 6, 0, 0},  {0, 0, 5, 0}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(ContactSheetTileTime(c.n, c.count, c.duration), c.time) << c.n << " of " << c.count;
        // For a length of 0 the time is 0 as well, and 0 < 0 would fail; the tiny floor keeps the
        // strict comparison usable.
        EXPECT_LT(ContactSheetTileTime(c.n, c.count, c.duration), std::max(c.duration, 1e-9));
    }
    ContactSheetHeaderData sizeOnly;
    // The name and the length are on by default, so they are switched off here to leave the size
    // alone: 3348480 / 1048576 = 3.19 MB.
    sizeOnly.fileName = false;
    sizeOnly.duration = false;
    sizeOnly.outputSize = 3348480;
    EXPECT_EQ(ContactSheetHeader(sizeOnly), QStringList{QStringLiteral("Size : 3.19 MB (3348480 bytes)")});
}

TEST(ContactSheet, FitAccordingThumbnailSize)
{
    // Mode 0 divides the canvas by the columns asked for: 800 / 6 = 133, with -1 as a free height.
    // Mode 1 turns this round and derives the columns from the thumbnail's width: 1920 / 300 =
    // 6.4, so 6. A width that is 0 or no number becomes 200, and a height that is empty or
    // negative becomes -1.
    const struct {
        int mode, columns, w, h;
        const char *thumbWidth, *thumbHeight;
        int gridColumns, tileWidth, tileHeight;
    } cases[] = {
        {0, 6, 800, 600, "300", "100", 6, 133, -1},   // the first mode ignores the thumbnail size
        {1, 6, 800, 600, "200", "", 4, 200, -1},
        {1, 6, 1920, 1080, "300", "169", 6, 300, 169},
        {1, 6, 800, 600, "0", "", 4, 200, -1},        // no width: the default, never a division by zero
        {1, 6, 800, 600, "abc", "-5", 4, 200, -1},
        {1, 6, 800, 600, "5000", "9000", 1, 800, 600}, // held inside the canvas
    };
    for (const auto &c : cases) {
        const ContactSheetGrid grid = ContactSheetGridFor(c.mode, c.columns, c.w, c.h, QLatin1String(c.thumbWidth),
                                                          QLatin1String(c.thumbHeight));
        EXPECT_EQ(grid.columns, c.gridColumns) << c.thumbWidth;
        EXPECT_EQ(grid.tileWidth, c.tileWidth) << c.thumbWidth;
        EXPECT_EQ(grid.tileHeight, c.tileHeight) << c.thumbWidth;
    }
    // With a height given, both sides are fixed in the scale filter; left out, it is -1 as in the
    // check of the arguments above.
    EXPECT_TRUE(ContactSheetGrabArguments(QStringLiteral("o.mp4"), 1, 300, {}, QStringLiteral("p.bmp"), 169)
                    .contains(QStringLiteral("scale=300:169")));
}

TEST(ContactSheet, CanvasSizeFromThePreferencesIsBounded)
{
    // A canvas size edited into the preferences file must be refused before
    // any picture is allocated or any frame is grabbed.
    const struct {
        const char *canvas;
        bool grabsFrames;
    } cases[] = {{"1000000x1000000", false}, {"8193x600", false}, {"800x9000", false},
                 {"-800x600", false},       {"800", false},      {"320x240", true}};
    // The refused rows cover each side too large on its own, both at once, a negative width and a
    // missing height.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.canvas);
        ContactSheetRequest request;
        request.canvasSize = QString::fromLatin1(c.canvas);
        request.columns = 2;
        request.rows = 1;
        request.durationSeconds = 2;
        request.pictureFile = QDir::temp().filePath(QStringLiteral("qv-sheet-never-written.bmp"));
        // MakeContactSheet returns false for each row, so its result cannot tell a refused canvas
        // from a sheet without frames. The count does: the callback is asked once the work on the
        // frames begins, and a refused canvas must not get that far.
        int asked = 0;
        // No ffmpeg is given: no frame is grabbed, so nothing is saved.
        EXPECT_FALSE(MakeContactSheet(request, [&] {
            ++asked;
            return false;
        }));
        EXPECT_EQ(asked > 0, c.grabsFrames);
    }
}
