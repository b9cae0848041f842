// Extracting a subtitle stream or the embedded captions: the stream number
// of a row, each format's encoder, muxer and suffix, the captions' path
// escaping (proved by the real ffmpeg on a hostile name), the real
// extraction of a muxed SRT stream in every text format, and the verdict
// that never takes an older file for the run's output.
#include "DialogsTestSupport.h"

#include "engine/SubtitleExtraction.h"
#include "model/BatchGlobals.h"
#include "support/MediaFixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Extraction is checked in layers: tables cover the functions that build ffmpeg's arguments and
// judge a finished run, and real runs on small clips cover the two joined together. RunToEnd makes
// the asynchronous run look like a plain call: a refused start comes back as an outcome with the
// refusal as its message, otherwise the event loop turns until Ended brings the outcome. The tests
// with real runs share the global FFmpegExecutable, which each of them sets before its first run.
SubtitleExtractionOutcome RunToEnd(const SubtitleExtractionRequest &request)
{
    SubtitleExtractionRun run;
    // The spy has to be connected before Start, or an early Ended would go unseen.
    QSignalSpy ended(&run, &SubtitleExtractionRun::Ended);
    if (!run.Start(request, 2)) {
        SubtitleExtractionOutcome refused;
        refused.message = run.Refusal();
        return refused;
    }
    // The wait counts only signals that arrive while it lasts, so Ended must come from the event
    // loop and not from inside Start. After 60 s the caller gets a default outcome and its checks
    // go on instead of hanging.
    if (!ended.wait(60000))
        return {};
    return ended.first().first().value<SubtitleExtractionOutcome>();
}

TEST(SubtitleExtraction, StreamNumberOfARow)
{
    // The number may have several digits and may be followed by a colon, a language or an id:
    // "#0:3[0x1e5]" gives 3. "Stream #1:" has nothing after the input's number and gives -1, as
    // does a row that names no stream.
    const std::pair<const char *, int> cases[] = {
        {"Stream #0:2(eng): Subtitle: subrip", 2},
        {"Stream #0:12: Subtitle: ass", 12},
        {"Stream #0:123(ger): Subtitle: subrip (default)", 123},
        {"Stream #0:3[0x1e5]: Subtitle: dvd_subtitle", 3},
        {"No Codec", -1},
        {"Stream #1:", -1},
        {"", -1},
    };
    for (const auto &[row, number] : cases)
        EXPECT_EQ(SubtitleStreamNumber(QLatin1String(row)), number) << row;
}

TEST(SubtitleExtraction, ArgumentsOfEveryFormatAndSource)
{
    // Captions have no stream of their own in the file. The movie source reads it, and +subcc
    // gives the captions out as an extra stream behind the video, hence -map 0:1 whatever the row
    // says. The path is escaped for two parsers: the quotes are for the filter graph, the
    // backslash before the blank for the filter's options. The captions row is recognised in
    // either case.
    struct Case {
        const char *row;
        int format;
        // Formats 1 and 2 share the srt muxer and differ in the encoder, as text drops the
        // styling. The output is called x.ass in each row, so the muxer has to come from -f and
        // not from the name.
        QStringList tail; // after "-hide_banner -nostats"
        // A part of the refusal's text; empty means that arguments are expected.
        const char *refusal;
    } cases[] = {
        {"Stream #0:2(eng): Subtitle: subrip", 0,
         {"-i", "/m/a b.mkv", "-map", "0:2", "-vn", "-an", "-c:s", "ass", "-f", "ass", "-y", "/o/x.ass"}, ""},
        {"Stream #0:12: Subtitle: ass", 1,
         {"-i", "/m/a b.mkv", "-map", "0:12", "-vn", "-an", "-c:s", "srt", "-f", "srt", "-y", "/o/x.ass"}, ""},
        {"Stream #0:123: Subtitle: subrip", 2,
         {"-i", "/m/a b.mkv", "-map", "0:123", "-vn", "-an", "-c:s", "text", "-f", "srt", "-y", "/o/x.ass"}, ""},
        {"Stream #0:3: Subtitle: dvd_subtitle", 3,
         {"-i", "/m/a b.mkv", "-map", "0:3", "-vn", "-an", "-c:s", "dvd_subtitle", "-f", "vob", "-y", "/o/x.ass"},
         ""},
        {"Embeded Closed Captions", 1,
         {"-f", "lavfi", "-i", "movie='/m/a\\ b.mkv'[out+subcc]", "-map", "0:1", "-vn", "-an", "-c:s", "srt", "-f",
          "srt", "-y", "/o/x.ass"},
         ""},
        {"embeded closed captions", 2,
         {"-f", "lavfi", "-i", "movie='/m/a\\ b.mkv'[out+subcc]", "-map", "0:1", "-vn", "-an", "-c:s", "text", "-f",
          "srt", "-y", "/o/x.ass"},
         ""},
        {"Embeded Closed Captions", 3, {}, "Closed captions can be written as ASS or SRT only."},
        {"No Codec", 0, {}, "no stream number"},
        {"Stream #0:2: Subtitle: subrip", 4, {}, "Choose the subtitle format"},
    };
    for (const Case &c : cases) {
        SubtitleExtractionRequest request{"/m/a b.mkv", QLatin1String(c.row), c.format, "/o/x.ass"};
        const SubtitleCommand command = SubtitleExtractionArguments(request);
        // A refusal and arguments exclude each other, so a refused command leaves nothing that
        // could be started.
        if (*c.refusal) {
            EXPECT_TRUE(command.args.isEmpty()) << c.row;
            EXPECT_TRUE(command.refusal.contains(QLatin1String(c.refusal))) << command.refusal.toStdString();
            continue;
        }
        EXPECT_EQ(command.refusal, QString()) << c.row;
        EXPECT_EQ(command.args, QStringList({"-hide_banner", "-nostats"}) + c.tail) << c.row;
    }
    // The last format is muxed as vob but saved with the suffix sub.
    const std::pair<int, const char *> suffixes[] = {{0, "ass"}, {1, "srt"}, {2, "srt"}, {3, "sub"}};
    for (const auto &[row, suffix] : suffixes)
        EXPECT_STREQ(SubtitleFormatOfRow(row)->suffix, suffix);
    // A row's place in this list is the format number that requests carry, so a new order would
    // change what each number means.
    EXPECT_EQ(SubtitleFormatRows(), (QStringList{"ASS", "SRT", "SRT Without Styling Info", "DVD_SUBTITLE"}));
}

TEST(SubtitleExtraction, PictureSubtitlesOpenWithTheirOwnFormat)
{
    const QStringList text{"Stream #0:2(eng): Subtitle: subrip"};
    const QStringList dvd{"Stream #0:2: Subtitle: dvd_subtitle", "Stream #0:3: Subtitle: subrip"};
    const QStringList pgs{"Stream #0:4(eng): Subtitle: hdmv_pgs_subtitle (pgssub)"};
    // Text keeps the wanted row, and 9, which is outside the list, falls back to 0. Picture
    // streams override the wish: 1 becomes 3 for the dvd list, although it holds a subrip row too.
    // Captions count as text.
    EXPECT_EQ(SubtitleFormatRowFor(text, 1), 1);
    EXPECT_EQ(SubtitleFormatRowFor(text, 9), 0);
    EXPECT_EQ(SubtitleFormatRowFor(dvd, 1), 3);
    EXPECT_EQ(SubtitleFormatRowFor(pgs, 0), 3);
    EXPECT_EQ(SubtitleFormatRowFor({"Embeded Closed Captions"}, 2), 2);
}

// A name with ' : , [ ] \ and a blank reaches the movie source as one file.
TEST(SubtitleExtraction, TheCaptionSourceOpensAHostileNameAsOneFile)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // As a plain argument the name needs no escaping; only inside the filter text do these
    // characters end an option, a filter or a label.
    const QString source = folder + QStringLiteral("/it's a:b,c[d]e\\f g.mpg");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1", "-c:v", "mpeg2video", source}));
    SubtitleExtractionRequest request{source, "Embeded Closed Captions", 1, folder + "/captions.srt"};
    // The arguments are first run directly, because ffmpeg's own output is needed for the checks;
    // RunToEnd then repeats them through the real run.
    const SubtitleCommand command = SubtitleExtractionArguments(request);
    QString output;
    // The clip has no captions: the run opens the file and writes an empty track.
    EXPECT_TRUE(MediaFixtures::instance().runFFmpeg(command.args, &output)) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("No such file"))) << output.toStdString();
    // eia_608 is ffmpeg's name for the caption codec, so finding it shows that the graph was read
    // as meant and the captions stream was set up.
    EXPECT_TRUE(output.contains(QLatin1String("eia_608"))) << output.toStdString();
    // Which the verdict tells as a failure, and the empty file goes.
    const SubtitleExtractionOutcome outcome = RunToEnd(request);
    // ffmpeg has just accepted the same arguments, so this failure comes from the empty result and
    // not from the exit code.
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.message, QStringLiteral("Error extracting Closed Capsion."));
    EXPECT_FALSE(QFile::exists(request.outputFile));
}

TEST(SubtitleExtraction, AMuxedTextStreamInEveryTextFormat)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString mkv = MediaFixtures::instance().mkv();
    ASSERT_FALSE(mkv.isEmpty());
    QString probe;
    // Without an output ffmpeg lists the streams and ends with an error, so the return value is
    // left alone and only the text counts.
    MediaFixtures::instance().runFFmpeg({"-i", mkv}, &probe);
    const int at = probe.indexOf(QLatin1String("Subtitle: subrip"));
    ASSERT_GE(at, 0) << probe.toStdString();
    // The search goes backwards from the codec because the video and sound streams have "Stream #"
    // lines of their own. Forty characters are enough for the number and the codec.
    const QString row = probe.mid(probe.lastIndexOf(QLatin1String("Stream #"), at), 40);
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // The absent text is the mark of the other format: "-->" belongs to SRT, "Dialogue" to ASS.
    // "00:00:00,0" accepts a first cue that starts anywhere in the first 100 ms. The named.txt row
    // shows that the format follows the request and not the file's suffix.
    struct Case {
        int format;
        const char *file;
        const char *expected; // in the written file
        const char *absent;
    } cases[] = {
        {0, "/x.ass", ",Default,,0,0,0,,First line", "-->"},
        {1, "/x.srt", "1\n00:00:00,0", "Dialogue"},
        {2, "/plain.srt", "1\n00:00:00,0", "Dialogue"},
        {1, "/named.txt", "1\n00:00:00,0", "Dialogue"},
    };
    for (const Case &c : cases) {
        SubtitleExtractionRequest request{mkv, row, c.format, folder + QLatin1String(c.file)};
        const SubtitleExtractionOutcome outcome = RunToEnd(request);
        EXPECT_TRUE(outcome.succeeded) << c.file << ": " << outcome.message.toStdString() << " "
                                       << outcome.explanation.toStdString();
        // Line ends are made equal so that the same expected strings fit each muxer's output.
        const QString text = ReadTextFile(request.outputFile).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << c.file << ":\n" << text.toStdString();
        // The line end straight after the words shows that no tag follows them.
        EXPECT_TRUE(text.contains(QLatin1String("First line\n"))) << text.toStdString();
        if (*c.absent)
            EXPECT_FALSE(text.contains(QLatin1String(c.absent))) << text.toStdString();
    }
    EXPECT_TRUE(RunningChildren().isEmpty());
}

TEST(SubtitleExtraction, AFailedRunBesideAnOldFileIsAFailureAndTheOldFileStays)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString old = folder + QStringLiteral("/old.srt");
    {
        // The old file is a proper SRT with a cue, so a verdict that looked only for a filled file
        // would take it for a success.
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\n00:00:00,000 --> 00:00:01,000\nAn older extraction\n\n");
    }
    const QDateTime before = QFileInfo(old).lastModified();
    // The mp4 has no stream 7, and the file that is missing has no streams at all.
    const QString sources[] = {MediaFixtures::instance().mp4(), folder + QStringLiteral("/missing.mkv")};
    for (const QString &source : sources) {
        SubtitleExtractionRequest request{source, "Stream #0:7: Subtitle: subrip", 1, old};
        const SubtitleExtractionOutcome outcome = RunToEnd(request);
        EXPECT_FALSE(outcome.succeeded) << source.toStdString();
        EXPECT_EQ(outcome.message, QStringLiteral("Error extracting subtitles."));
        EXPECT_TRUE(outcome.explanation.contains(QLatin1String("exit code"))) << outcome.explanation.toStdString();
        // The same text could have been written again; the unchanged time shows that the file was
        // left alone.
        EXPECT_EQ(QFileInfo(old).lastModified(), before);
        EXPECT_TRUE(ReadTextFile(old).contains(QLatin1String("An older extraction")));
    }
    // Nothing at all under that name: still no success.
    SubtitleExtractionRequest none{MediaFixtures::instance().mp4(), "Stream #0:7: Subtitle: subrip", 1,
                                   folder + "/new.srt"};
    EXPECT_FALSE(RunToEnd(none).succeeded);
    EXPECT_FALSE(QFile::exists(none.outputFile));
}

// A source cut off halfway: ffmpeg says "File ended prematurely" and ends
// with exit code 0 after half the cues. That is no success: the file keeps
// what was read and the user is told, with ffmpeg's line.
TEST(SubtitleExtraction, ATruncatedSourceIsReportedIncomplete)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString cues = folder + QStringLiteral("/cues.srt");
    {
        QFile f(cues);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Cue i + 1 runs from second 2i to 2i + 1: Cue 1 from 0 to 1, Cue 5 from 8 to 9. The times
        // have room for one digit after the 0, so a sixth cue, starting at 10, would need another
        // pattern.
        for (int i = 0; i < 5; ++i)
            f.write(QStringLiteral("%1\n00:00:0%2,000 --> 00:00:0%3,000\nCue %1\n\n")
                        .arg(i + 1).arg(2 * i).arg(2 * i + 1).toUtf8());
    }
    const QString whole = folder + QStringLiteral("/whole.mkv");
    // With no -map ffmpeg takes one video and one subtitle stream, in that order, so the cues
    // become stream 0:1, which the requests below name.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-y", "-f", "lavfi", "-i",
                                                     "testsrc2=size=160x120:rate=10:duration=10", "-i", cues,
                                                     "-c:v", "mpeg2video", "-q:v", "10", "-c:s", "srt", whole}));
    const QString cut = folder + QStringLiteral("/cut off.mkv");
    {
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Matroska stores cues among the video by time, so the first half of the bytes keeps the
        // header and the early cues and loses the last one. Both files close at the end of this
        // block, which puts the half on disk before ffmpeg reads it.
        out.write(in.read(in.size() / 2));
    }
    SubtitleExtractionRequest request{cut, "Stream #0:1: Subtitle: subrip", 1, folder + "/cut.srt"};
    const SubtitleExtractionOutcome outcome = RunToEnd(request);
    EXPECT_FALSE(outcome.succeeded);
    // Incomplete is a flag of its own beside a false succeeded, so a caller can tell a partly
    // filled file from a run that gave nothing.
    EXPECT_TRUE(outcome.incomplete);
    EXPECT_EQ(outcome.message, QStringLiteral("The subtitles were extracted incompletely."));
    EXPECT_TRUE(outcome.explanation.contains(QLatin1String("File ended prematurely"))) << outcome.explanation.toStdString();
    EXPECT_FALSE(outcome.explanation.contains(QLatin1String("image subtitles")));
    const QString text = ReadTextFile(request.outputFile);
    EXPECT_TRUE(text.contains(QLatin1String("Cue 1"))) << text.toStdString();
    // Proves that the cut really cost a cue; otherwise the verdict would be tested on a full
    // result.
    EXPECT_FALSE(text.contains(QLatin1String("Cue 5"))) << text.toStdString();
    // The whole source gives every cue, and a success.
    SubtitleExtractionRequest full{whole, "Stream #0:1: Subtitle: subrip", 1, folder + "/whole.srt"};
    const SubtitleExtractionOutcome done = RunToEnd(full);
    EXPECT_TRUE(done.succeeded) << done.explanation.toStdString();
    EXPECT_TRUE(ReadTextFile(full.outputFile).contains(QLatin1String("Cue 5")));
}

// What a failed extraction says: ffmpeg's own line, and the advice about
// picture subtitles only when ffmpeg said that one kind cannot become the other.
TEST(SubtitleExtraction, FailureTexts)
{
    // Both directions fail with this one text, so the advice has to come from the request:
    // dvd_subtitle into format 1 is told about image subtitles, subrip into format 3 to choose ASS
    // or SRT.
    const QString otherKind = QStringLiteral("Error initializing output stream 0:0 -- Subtitle encoding currently "
                                             "only possible from text to text or bitmap to bitmap\n");
    const struct Case {
        const char *title;
        const char *row;
        int format;
        JobOutcome outcome;
        int exitCode;
        // Only the telling part is quoted after the exit code: of the two lines about equal input
        // and output it is the last, and "Error initializing output stream 0:0 --" is dropped in
        // front of "Subtitle encoding".
        QString output;
        // An aborted run does not say why it was stopped; this flag gives it the text about taking
        // too long.
        bool timedOut;
        // False turns even a Success with exit code 0 into a failure, and the row then decides
        // between "wrote no subtitles" and the captions text. True together with an error phrase
        // gives the incomplete message.
        bool written;
        const char *message;
        QStringList has;
        QStringList hasNot;
    } cases[] = {
        {"pictures into text", "Stream #0:3: Subtitle: dvd_subtitle", 1, JobOutcome::ExitCode, 1, otherKind, false,
         false, "Error extracting subtitles.",
         {"exit code 1: Subtitle encoding currently only possible", "probably image subtitles"}, {}},
        {"text into pictures", "Stream #0:2: Subtitle: subrip", 3, JobOutcome::ExitCode, 1, otherKind, false, false,
         "Error extracting subtitles.", {"only possible from text to text", "choose ASS or SRT"},
         {"probably image subtitles"}},
        {"the output is the source", "Stream #0:2: Subtitle: subrip", 1, JobOutcome::ExitCode, 1,
         "Output /m/a.mkv same as Input #0 - exiting\nFFmpeg cannot edit existing files in-place.\n", false, false,
         "Error extracting subtitles.", {"exit code 1: FFmpeg cannot edit existing files in-place."},
         {"probably image subtitles"}},
        {"killed", "Stream #0:2: Subtitle: subrip", 1, JobOutcome::Crashed, -1, "", false, false,
         "Error extracting subtitles.", {"ffmpeg ended abnormally (it crashed or was killed)."},
         {"probably image subtitles"}},
        {"too long", "Stream #0:2: Subtitle: subrip", 1, JobOutcome::Aborted, -1, "", true, false,
         "Error extracting subtitles.", {"FFmpeg took too long and was stopped."}, {"probably image subtitles"}},
        {"not started", "Stream #0:2: Subtitle: subrip", 1, JobOutcome::NotStarted, -1, "", false, false,
         "Error extracting subtitles.", {"Could not start ffmpeg."}, {"probably image subtitles"}},
        {"no cues", "Stream #0:2: Subtitle: subrip", 1, JobOutcome::Success, 0, "", false, false,
         "Error extracting subtitles.", {"FFmpeg wrote no subtitles."}, {"probably image subtitles"}},
        {"no captions", "Embeded Closed Captions", 1, JobOutcome::Success, 0, "", false, false,
         "Error extracting Closed Capsion.", {"The video holds no closed captions FFmpeg can read."}, {}},
        {"cut off", "Stream #0:2: Subtitle: subrip", 1, JobOutcome::ErrorPhrase, 0,
         "[matroska,webm @ 0x56] File ended prematurely\n", false, true,
         "The subtitles were extracted incompletely.", {"/o/x.srt", "File ended prematurely"},
         {"probably image subtitles"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // No process runs here. The result is put together by hand, with started and crashed
        // derived from the outcome so that the facts cannot contradict it.
        ToolProgramResult result;
        result.run.outcome = c.outcome;
        result.run.facts.program = QStringLiteral("ffmpeg");
        result.run.facts.started = c.outcome != JobOutcome::NotStarted;
        result.run.facts.crashed = c.outcome == JobOutcome::Crashed;
        result.run.facts.exitCode = c.exitCode;
        result.run.facts.ownOutput = c.output;
        // The phrases are searched in the row's own output, so a row cannot claim one that its
        // text does not hold.
        result.phrases = FindFFmpegPhrases(c.output);
        result.timedOut = c.timedOut;
        const SubtitleExtractionRequest request{"/m/a.mkv", QLatin1String(c.row), c.format, "/o/x.srt"};
        const SubtitleExtractionOutcome outcome = SubtitleExtractionVerdict(result, request, c.written);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.message, QLatin1String(c.message));
        // The explanation shows paths with the platform's separators, which matters for the row
        // that expects /o/x.srt.
        for (const QString &text : c.has)
            EXPECT_TRUE(outcome.explanation.contains(QDir::toNativeSeparators(text))) << outcome.explanation.toStdString();
        for (const QString &text : c.hasNot)
            EXPECT_FALSE(outcome.explanation.contains(text)) << outcome.explanation.toStdString();
    }
}

TEST(SubtitleExtraction, TheSourceIsNeverTheOutput)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString source = folder + QStringLiteral("/movie.mkv");
    // A copy is used so that the shared clip would survive if the source were written over.
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mkv(), source));
    const qint64 size = QFileInfo(source).size();
    SubtitleExtractionRun run;
    // Source and output are the same path. Start itself has to return false and leave the reason
    // in Refusal, with no run under way afterwards.
    EXPECT_FALSE(run.Start({source, "Stream #0:3: Subtitle: subrip", 1, source}, 2));
    EXPECT_TRUE(run.Refusal().contains(QLatin1String("cannot be written over a source file"))) << run.Refusal().toStdString();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(QFileInfo(source).size(), size);
}

TEST(SubtitleExtraction, ACancelledRunEndsItsChild)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // A captions run over a long live source: it lasts until it is stopped.
    SubtitleExtractionRun run;
    QSignalSpy ended(&run, &SubtitleExtractionRun::Ended);
    const QString source = folder + QStringLiteral("/long.mpg");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=60", "-c:v", "mpeg2video", "-q:v",
         "20", source}));
    ASSERT_TRUE(run.Start({source, "Embeded Closed Captions", 0, folder + "/long.ass"}, 120));
    // Waits up to 250 times 20 ms, 5 s in all, for the child to appear. Cancelling before that
    // would make the empty list at the end prove nothing.
    for (int i = 0; i < 250 && RunningChildren().isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(RunningChildren().isEmpty());
    run.Cancel();
    // Cancel only asks for the end; the outcome still arrives through Ended, once the event loop
    // turns again.
    ASSERT_TRUE(ended.wait(20000));
    const auto outcome = ended.first().first().value<SubtitleExtractionOutcome>();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.succeeded);
    // A cancel is told by its flag alone: with no message there is nothing to show a user who
    // stopped the run.
    EXPECT_TRUE(outcome.message.isEmpty());
    // The child must be gone by the time Ended is delivered, not some time later.
    EXPECT_TRUE(RunningChildren().isEmpty());
}

} // namespace
