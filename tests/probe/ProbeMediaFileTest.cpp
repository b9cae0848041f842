/*
 * Checks the probe step, from building ffmpeg's command line to the report handed back or the
 * dialog shown when reading fails. Real clips run through the fixtures' ffmpeg, and their report
 * lines are fed to the parsers to prove that both fit together. Cases that a real ffmpeg does not
 * produce on demand, such as a hang or a chosen output text, use FakeFFmpeg, which is steered
 * through environment variables. Failures share one contract: the result is WrongFileNameMarker
 * and the user sees exactly one message, so most tests keep a DialogRecorder alive around the
 * call.
 */
#include "FakeFFmpeg.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "probe/ProbeMediaFile.h"
#include "probe/ProbeParsers.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(ProbeCommandArguments, OptionsFromThePreferenceTexts)
{
    const QString file = QStringLiteral("/media/clip.mp4");
    // The leading digits of each preference count, so "7.9" gives 7M and "12abc" gives 12M. A
    // value of zero, which an empty or wordy text also yields, leaves its option out. A negative
    // number is passed on as it is.
    const struct {
        const char *probeSize;
        const char *analyze;
        const char *line;
    } cases[] = {
        {"50", "100", " -probesize 50M -analyzeduration 100M -i \"/media/clip.mp4\""},
        {"0", "0", " -i \"/media/clip.mp4\""},
        {"", "", " -i \"/media/clip.mp4\""},
        {"abc", "100", " -analyzeduration 100M -i \"/media/clip.mp4\""},
        {"7.9", "0", " -probesize 7M -i \"/media/clip.mp4\""},
        {"12abc", "-3", " -probesize 12M -analyzeduration -3M -i \"/media/clip.mp4\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuildProbeArguments(file, QString::fromLatin1(c.probeSize), QString::fromLatin1(c.analyze)),
                  QString::fromLatin1(c.line))
            << c.probeSize << " " << c.analyze;
}

TEST(ProbeCommandArguments, EveryFileNameReachesFFmpegWhole)
{
    for (const QString &name : MediaFixtures::hostileNames()) {
        const QString path = QStringLiteral("/media/") + name;
        const QStringList args = SplitCommandLine(BuildProbeArguments(path, "50", "100"));
        // Six parts: two options with their values, then -i and the path. A name broken at a blank
        // or a quote would raise the count.
        ASSERT_EQ(args.size(), 6) << name.toStdString();
        EXPECT_EQ(args.last(), path);
    }
    // A relative name is made absolute: a leading dash can never read as an option.
    const QStringList args = SplitCommandLine(BuildProbeArguments(QStringLiteral("-y.mp4"), "0", "0"));
    // With both preferences at 0 only -i and the path remain, so the path is at index 1.
    ASSERT_EQ(args.size(), 2);
    EXPECT_TRUE(QFileInfo(args[1]).isAbsolute());
}

TEST(ProbeMediaFile, ReadsARealClip)
{
    QV_REQUIRE_FFMPEG();
    const QString mp4 = MediaFixtures::instance().mp4();
    ASSERT_FALSE(mp4.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    DialogRecorder dialogs;
    const QString report = ProbeMediaFileWith(MediaFixtures::ffmpeg(), mp4, "50", "100");
    EXPECT_EQ(dialogs.Count(), 0);

    // The parsers work on single lines, so the report is first searched for the duration line and
    // the two stream lines.
    QString duration, video, audio;
    for (const QString &line : SplitLines(report)) {
        if (ContainsText(line, "Duration:"))
            duration = line;
        else if (ContainsText(line, "Stream #") && ContainsText(line, "Video:"))
            video = line;
        else if (ContainsText(line, "Stream #") && ContainsText(line, "Audio:"))
            audio = line;
    }
    EXPECT_EQ(GetDuration(duration), "00:00:02.00");
    EXPECT_TRUE(GetTotalBitrate(duration).endsWith(" kb/s"));
    EXPECT_TRUE(GetVideoCodec(video).startsWith("h264"));
    // The blank after the separating comma belongs to the parser's result.
    EXPECT_EQ(GetPixelFormat(video), " yuv420p(progressive)");
    EXPECT_EQ(GetFrameRate(video), "25 fps");
    EXPECT_TRUE(GetAudioCodec(audio).startsWith("aac"));
    EXPECT_EQ(GetSampleRate(audio), "48000 HZ");
    EXPECT_EQ(GetStreamLanguage(audio), "(und)");
}

TEST(ProbeMediaFile, ReadsStreamsAndChaptersOfAMatroskaFile)
{
    QV_REQUIRE_FFMPEG();
    const QString mkv = MediaFixtures::instance().mkv();
    ASSERT_FALSE(mkv.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    DialogRecorder dialogs;
    const QString report = ProbeMediaFileWith(MediaFixtures::ffmpeg(), mkv, "50", "100");

    QStringList chapters, audioLanguages, subtitles;
    QString video;
    for (const QString &line : SplitLines(report)) {
        // Chapter lines are indented in the report; trimming lets the check below start at
        // "Chapter".
        if (ContainsText(line, "Chapter #"))
            chapters << line.trimmed();
        // Drops every line that is not a stream line before the kinds are looked for, so that a
        // word such as "Video:" in other report text is not taken for a stream.
        if (!ContainsText(line, "Stream #"))
            continue;
        if (ContainsText(line, "Video:"))
            video = line;
        if (ContainsText(line, "Audio:"))
            audioLanguages << GetStreamLanguage(line);
        if (ContainsText(line, "Subtitle:"))
            subtitles << GetStreamText(line);
    }
    EXPECT_EQ(chapters.size(), 3);
    // value(0) gives an empty text when the list is empty, so a failed size check above does not
    // turn into an access out of range.
    EXPECT_TRUE(chapters.value(0).startsWith("Chapter #0:0: start 0.000000, end 0.700000"));
    EXPECT_EQ(audioLanguages, QStringList({"(eng)", "(ger)"}));
    ASSERT_EQ(subtitles.size(), 1);
    // Streams are numbered from 0: the video is 0:0, the two audio streams follow, and the
    // subtitle is 0:3.
    EXPECT_TRUE(subtitles[0].startsWith("Stream #0:3(eng): Subtitle: subrip"));
    EXPECT_EQ(GetStreamID(video), "0:0");
}

TEST(ProbeMediaFile, HostileNamesAreReadLikeAnyOther)
{
    QV_REQUIRE_FFMPEG();
    const QStringList copies = MediaFixtures::instance().hostileCopies();
    ASSERT_FALSE(copies.isEmpty());
    DialogRecorder dialogs;
    for (const QString &path : copies) {
        const QString report = ProbeMediaFileWith(MediaFixtures::ffmpeg(), path, "50", "100");
        EXPECT_TRUE(ContainsText(report, "Duration: 00:00:02.00")) << path.toStdString();
        EXPECT_TRUE(ContainsText(report, "Video: h264")) << path.toStdString();
    }
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST(ProbeMediaFile, MissingFileGivesTheMarkerAfterTheAdvice)
{
    QV_REQUIRE_FFMPEG();
    QTemporaryDir dir;
    DialogRecorder dialogs;
    // The directory is new and empty, so the file surely does not exist.
    const QString result = ProbeMediaFileWith(MediaFixtures::ffmpeg(), dir.filePath("gone away.mp4"), "50", "100");
    EXPECT_EQ(result, WrongFileNameMarker);
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs.Last().texts.value(0), "The installed FFmpeg cannot read this file.");
    // ffmpeg's own line gives the cause; the Windows advice only where it applies.
    EXPECT_TRUE(dialogs.Saw("gone away.mp4: No such file or directory"));
#ifdef Q_OS_WIN
    EXPECT_TRUE(dialogs.Saw("- Move the file to a FAT32 or NTFS with 8.3 name creation enabled."));
#else
    EXPECT_FALSE(dialogs.Saw("8.3 name"));
#endif
}

TEST(ProbeMediaFile, ADanglingLinkIsToldAsOne)
{
    QV_REQUIRE_FFMPEG();
    QTemporaryDir dir;
    const QString link = dir.filePath("clip.mp4");
    // The target is never created, which leaves a link that exists but leads nowhere.
    ASSERT_TRUE(QFile::link(dir.filePath("moved away.mp4"), link));
    DialogRecorder dialogs;
    EXPECT_EQ(ProbeMediaFileWith(MediaFixtures::ffmpeg(), link, "50", "100"), WrongFileNameMarker);
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    // The message says what is wrong: the link, not ffmpeg.
    EXPECT_EQ(dialogs.Last().texts.value(0), "The file clip.mp4 is a link whose target does not exist.");
    EXPECT_TRUE(dialogs.Saw("moved away.mp4"));
    EXPECT_FALSE(dialogs.Saw("FFmpeg"));
    EXPECT_FALSE(dialogs.Saw("Windows ANSI"));
}

// Opening a named pipe for reading blocks until something writes to it, so the file type has to be
// checked before a program is started.
TEST(ProbeMediaFile, APipeIsRefusedWithoutRunningFFmpeg)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("clip.mp4");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    FakeFFmpeg fake;
    // If the fake were started after all, it would not finish, and the status would be a timeout
    // instead of NotRegularFile.
    fake.mode("hang");
    DialogRecorder dialogs;
    EXPECT_EQ(RunProbe(FakeFFmpeg::path(), pipe, "50", "100").status, ProbeStatus::NotRegularFile);
    // RunProbe only returns a status; ProbeMediaFileWith turns it into the marker and the message.
    // That is why one message is expected after two calls.
    EXPECT_EQ(ProbeMediaFileWith(FakeFFmpeg::path(), pipe, "50", "100"), WrongFileNameMarker);
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs.Last().texts.value(0), NotRegularFileMessage());
    EXPECT_TRUE(dialogs.Saw(pipe));
}

TEST(ProbeMediaFile, FFmpegsOwnErrorLinesOnly)
{
    const QString path = QStringLiteral("/m/a.mp4");
    // The kept lines begin with the file's path or with a bracketed component such as "[mov @
    // 0x1]", and CRLF is reduced to a plain line feed. In the last case the phrase sits inside
    // indented metadata and gives no error, nor does the remark about a missing output file.
    const struct {
        const char *report;
        const char *error;
    } cases[] = {
        {"ffmpeg version 5.1\n  built with gcc\n/m/a.mp4: Permission denied\n", "/m/a.mp4: Permission denied"},
        {"[mov @ 0x1] moov atom not found\r\n/m/a.mp4: Invalid data found when processing input\r\n",
         "[mov @ 0x1] moov atom not found\n/m/a.mp4: Invalid data found when processing input"},
        {"Input #0, mov, from '/m/a.mp4':\n  Metadata:\n    title           : x: No such file or directory\n"
         "                    : y: No such file or directory\n  Duration: 00:00:01.00\n"
         "At least one output file must be specified\n",
         ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FFmpegInputError(QString::fromUtf8(c.report), path), QString::fromUtf8(c.error)) << c.report;
}

TEST(ProbeMediaFile, TheNoSuchFilePhraseAnywhereInAnyCaseGivesTheMarker)
{
    FakeFFmpeg fake;
    // The text looks like a good report with a duration, yet the upper-case phrase on a later line
    // decides the result.
    fake.mode("text").text("Input #0, mp4\n  Duration: 00:00:02.00, start: 0\nsomething: NO SUCH FILE OR DIRECTORY\n");
    DialogRecorder dialogs;
    EXPECT_EQ(ProbeMediaFileWith(FakeFFmpeg::path(), "/x/y.mp4", "50", "100"), WrongFileNameMarker);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
}

TEST(ProbeMediaFile, UndecodableFileReturnsTheFullReport)
{
    QV_REQUIRE_FFMPEG();
    const QString corrupt = MediaFixtures::instance().corruptMp4();
    ASSERT_FALSE(corrupt.isEmpty());
    DialogRecorder dialogs;
    const QString report = ProbeMediaFileWith(MediaFixtures::ffmpeg(), corrupt, "50", "100");
    // An unreadable format is no failure of the probe itself: the caller gets the whole report,
    // banner included, and no dialog appears.
    EXPECT_NE(report, WrongFileNameMarker);
    EXPECT_TRUE(ContainsText(report, "ffmpeg version"));
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST(ProbeMediaFile, AHungFFmpegIsStoppedAndTheUserIsTold)
{
    FakeFFmpeg fake;
    fake.mode("hang");
    DialogRecorder dialogs;
    // The last argument is the time limit; a small one keeps the test short, as the fake would not
    // end by itself.
    const ProbeRun run = RunProbe(FakeFFmpeg::path(), "/x/y.mp4", "50", "100", 300);
    EXPECT_EQ(run.status, ProbeStatus::TimedOut);

    EXPECT_EQ(ProbeMediaFileWith(FakeFFmpeg::path(), "/x/y.mp4", "50", "100", 300), WrongFileNameMarker);
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_TRUE(dialogs.Last().texts.value(0).contains("was stopped"));
}

TEST(ProbeMediaFile, ProgramThatCannotStartIsReported)
{
    QTemporaryDir dir;
    DialogRecorder dialogs;
    // Nothing exists at this path in the new directory, so the program cannot be started.
    EXPECT_EQ(ProbeMediaFileWith(dir.filePath("no-ffmpeg"), "/x/y.mp4", "50", "100"), WrongFileNameMarker);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
}

TEST(ProbeMediaFile, UsesTheExecutableAndPreferencesInUse)
{
    QTemporaryDir dir;
    const QString argsFile = dir.filePath("args");
    FakeFFmpeg fake;
    // The setters return the object itself, so the output text and the argument file can be set in
    // one chain.
    fake.mode("text").text("  Duration: 00:00:01.00, start: 0.000000, bitrate: 5 kb/s\n").recordArgumentsTo(argsFile);
    const QString savedExe = FFmpegExecutable;
    const QString savedSize = Prefs().PrefProbeSize;
    const QString savedDuration = Prefs().PrefAnalyzeduration;
    FFmpegExecutable = FakeFFmpeg::path();
    Prefs().PrefProbeSize = "7.9";
    Prefs().PrefAnalyzeduration = "0";

    const QString path = QStringLiteral("/media/it's a \"clip\" $HOME.mp4");
    const QString report = ProbeMediaFile(path);

    // These globals are shared with the other tests. They are put back right after the call,
    // because the checks below need only the report and the argument file.
    FFmpegExecutable = savedExe;
    Prefs().PrefProbeSize = savedSize;
    Prefs().PrefAnalyzeduration = savedDuration;
    EXPECT_EQ(GetDuration(report), "00:00:01.00");
    // "7.9" becomes 7M, and the duration of "0" drops its option. The path arrives as one argument
    // with its quotes, blanks and "$HOME" untouched, so no shell has expanded it.
    EXPECT_EQ(FakeFFmpeg::recordedArguments(argsFile), QStringList({"-probesize", "7M", "-i", path}));
}

} // namespace
