// Media whose owner writes report-like text into titles and names: the probe
// reader takes streams, chapters and the duration only from ffmpeg's own lines.
#include "ImportTestSupport.h"

#include "import/HandleDroppedFiles.h"
#include "import/ImportFiles.h"
#include "import/ParseProbeReport.h"
#include "import/ShowOpenFilesDialog.h"
#include "model/batchObject.h"
#include "probe/MediaInfo.h"
#include "probe/ProbeMediaFile.h"
#include "probe/ProbeParsers.h"
#include "probe/StreamMapID.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks that text chosen by a file's owner cannot add streams, chapters or durations to a probe
// result, and that unusual inputs end in a clear message instead of a hang. It uses handwritten
// reports, seeded random ones and real clips: MakeClip writes a clip with given metadata,
// ProbeAndRead probes and parses it, and ExpectOnlyTheRealStreams compares the summary with the
// two streams the clip has. Tests that need ffmpeg skip themselves when UseRealFFmpeg() is false.
// The lines below imitate report lines and are used as titles, comments and, in part, file names.
const QString kFakeLines[] = {
    QStringLiteral("Stream #0:0 -c copy -y -f rawvideo /tmp/victim: Audio: aac"),
    QStringLiteral("Stream #0:7: Audio: aac (LC), 44100 Hz, stereo"),
    QStringLiteral("  Stream #0:5: Video: h264, yuv420p, 1x1"),
    QStringLiteral("  Duration: 10:00:00.00, start: 0.000000, bitrate: 1 kb/s"),
    QStringLiteral("    Chapter #0:9: start 1.000000, end 2.000000"),
    QStringLiteral("Stream #0:1: Subtitle: subrip"),
    QStringLiteral("Stream #0:2:  Data: bin_data"),
};

// Empty parts are skipped so that an end mark after the last entry adds no extra one and an empty
// list counts as 0; the size checks rely on both.
QStringList Lines(const QString &entries)
{
    return entries.split(kEntryEnd, Qt::SkipEmptyParts);
}

// Every stream line the summary holds, as "-map" would name it.
QStringList MapIds(const ProbeSummary &s)
{
    QStringList ids;
    // The ids come out grouped as video, audio, subtitles, not in report order. Data streams are
    // left out and are checked on their own where they matter.
    for (const QString &list : {s.VideoStreams, s.AudioStreams, s.SubtitlesStreams})
        for (const QString &line : Lines(list))
            ids << GetStreamMapID(line);
    return ids;
}

// The report ffmpeg writes for the real clip, as the import reads it.
ProbeSummary ProbeAndRead(const QString &file)
{
    const ProbeRun run = RunProbe(MediaFixtures::ffmpeg(), file, QStringLiteral("50"), QStringLiteral("100"));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void. After a failure the text is still parsed, so later checks may fail as well.
    EXPECT_EQ(run.status, ProbeStatus::Report) << run.text.toStdString();
    // The last argument tells the parser the name of the input, which the report's header line
    // repeats and which may itself look like report text.
    return ParseProbeReport(run.text, quint64(QFileInfo(file).size()), false, ProbeInputPath(file));
}

// A 1 s clip (one video, one audio stream) with the extra ffmpeg arguments.
QString MakeClip(const QString &path, const QStringList &metadata)
{
    // The -y stops ffmpeg from asking before it overwrites a file. The metadata goes after the
    // inputs and before the path, since ffmpeg applies options to the output file that follows
    // them.
    QStringList args{QStringLiteral("-y"),       QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"),       QStringLiteral("testsrc=size=160x120:rate=10:duration=1"),
                     QStringLiteral("-f"),       QStringLiteral("lavfi"),
                     QStringLiteral("-i"),       QStringLiteral("sine=duration=1"),
                     QStringLiteral("-c:v"),     QStringLiteral("libx264"),
                     QStringLiteral("-c:a"),     QStringLiteral("aac")};
    args << metadata << path;
    QString output;
    // An empty string means that ffmpeg failed, so callers must check for it before they probe the
    // result.
    return MediaFixtures::instance().runFFmpeg(args, &output) ? path : QString();
}

// Expects exactly the layout MakeClip produces, video as 0:0 and audio as 0:1. The label is
// printed with each failure, because one test calls this for several files.
void ExpectOnlyTheRealStreams(const ProbeSummary &s, const std::string &what)
{
    EXPECT_EQ(Lines(s.VideoStreams).size(), 1) << what << "\n" << s.VideoStreams.toStdString();
    EXPECT_EQ(Lines(s.AudioStreams).size(), 1) << what << "\n" << s.AudioStreams.toStdString();
    EXPECT_TRUE(s.SubtitlesStreams.isEmpty()) << what;
    EXPECT_TRUE(s.DataStreams.isEmpty()) << what;
    EXPECT_EQ(MapIds(s), (QStringList{QStringLiteral("0:0"), QStringLiteral("0:1")})) << what;
    EXPECT_EQ(s.FirstVideoStreamID, QStringLiteral("0:0")) << what;
    // Only the whole seconds are compared, as the container may run slightly past the second, for
    // example 00:00:01.02.
    EXPECT_TRUE(s.PlayTime.startsWith(QStringLiteral("00:00:01"))) << what << " " << s.PlayTime.toStdString();
    EXPECT_EQ(s.ChaptersStreams, QStringLiteral("No Chapters")) << what;
}

class HostileMedia : public ImportTest
{
};

} // namespace

// In this report the real stream lines are indented by two spaces. The imitations sit deeper
// (0:6), behind the colon of a metadata value or its continuation (0:0 with options, 0:7), or
// inside the quoted name (0:5).
TEST(HostileProbeReport, MetadataAndHeaderLinesAreNoStreams)
{
    // The report's own lines, with report-like text where the owner writes it:
    // the name in the header, metadata values, their continuation lines.
    const QString report = QStringLiteral(
        "Input #0, matroska,webm, from '/m/a Stream #0:5: Video: h264, yuv420p, 1x1.mkv':\r\n"
        "  Metadata:\r\n"
        "    title           : Stream #0:0 -c copy -y -f rawvideo /tmp/victim: Audio: aac\r\n"
        "    COMMENT         : first\r\n"
        "                    :   Stream #0:7: Audio: aac (LC), 44100 Hz, stereo\r\n"
        "                    :   Duration: 10:00:00.00, start: 0.000000, bitrate: 1 kb/s\r\n"
        "                    :     Chapter #0:9: start 1.000000, end 2.000000\r\n"
        "  Duration: 00:00:01.02, start: 0.000000, bitrate: 114 kb/s\r\n"
        "  Stream #0:0: Video: h264 (High), yuv420p(progressive), 160x120 [SAR 1:1 DAR 4:3], 10 fps, 10 tbr\r\n"
        "    Metadata:\r\n"
        "      title           : Duration: 10:00:00.00, start: 0, bitrate: 5 kb/s\r\n"
        "      Stream #0:6: Audio: aac: x\r\n"
        "  Stream #0:1: Audio: aac (LC), 44100 Hz, mono, fltp\r\n"
        "    Metadata:\r\n"
        "      title           : x\r\n"
        "  Stream #0:8: Subtitle: ass\r\n"
        "  Duration: 10:00:00.00, start: 0.000000, bitrate: 1 kb/s\r\n"
        "At least one output file must be specified\r\n");
    // The name passed here is the same text as in the header, including its imitation of stream
    // 0:5.
    const ProbeSummary s =
        ParseProbeReport(report, 100, false, QStringLiteral("/m/a Stream #0:5: Video: h264, yuv420p, 1x1.mkv"));
    // The first real Duration line wins. A second one with the same indent follows the streams and
    // would give 10 hours if the last one counted.
    EXPECT_EQ(s.PlayTime, QStringLiteral("00:00:01.02"));
    EXPECT_EQ(s.VideoResolution, QStringLiteral("160x120"));
    EXPECT_EQ(Lines(s.VideoStreams).size(), 1);
    EXPECT_EQ(Lines(s.AudioStreams).size(), 1);
    EXPECT_EQ(s.ChaptersStreams, QStringLiteral("No Chapters"));
    // Stream 0:8 is real: it comes right after a metadata block, but its two-space indent ends
    // that block. A reader that skipped everything after Metadata would lose it.
    EXPECT_EQ(MapIds(s), (QStringList{"0:0", "0:1", "0:8"}));
    // The closing line about the output file is what ffmpeg prints when it is given only an input,
    // so it must not be reported as an input error.
    EXPECT_EQ(FFmpegInputError(report), QString());
}

TEST(HostileProbeReport, AMapIdIsDigitsAndColonsOnly)
{
    // A bracketed id and a language may follow the number and are cut off, so 0:1[0x2](eng) gives
    // 0:1. Anything else between the number and the colon, such as a space and options or a
    // semicolon, makes the whole id empty instead of giving a shortened one.
    const struct {
        const char *line;
        const char *id;
    } cases[] = {
        {"  Stream #0:1[0x2](eng): Audio: aac", "0:1"},
        {"  Stream #0:3: Audio: aac", "0:3"},
        {"  Stream #0:0 -c copy -y -f rawvideo /tmp/victim: Audio: aac", ""},
        {"  Stream #0:0;rm: Audio: aac", ""},
        {"  Stream #-1: Audio: aac", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetStreamMapID(QString::fromUtf8(c.line)), QString::fromUtf8(c.id)) << c.line;
}

TEST(HostileProbeReport, RandomLinesAndTitlesNeverGiveAnotherMapId)
{
    // Seeded, bounded: fragments of real report lines, option words and
    // random characters, placed as lines of their own, as metadata values
    // and in the header's file name.
    QRandomGenerator random(31);
    const QStringList pieces{QStringLiteral("Stream #"), QStringLiteral("0:1"), QStringLiteral(": "),
                             QStringLiteral("Audio:"), QStringLiteral("Video:"), QStringLiteral("Subtitle:"),
                             QStringLiteral(" Data:"), QStringLiteral("[0x1]"), QStringLiteral("(eng)"),
                             QStringLiteral(" -y "), QStringLiteral("-f rawvideo /tmp/x"), QStringLiteral("  "),
                             QStringLiteral("Duration: "), QStringLiteral("Chapter #0:0: start "),
                             QStringLiteral("':"), QStringLiteral("\r\n"), QStringLiteral("\n    "),
                             QStringLiteral("Metadata:"), QStringLiteral(", "), QStringLiteral("#")};
    auto noise = [&] {
        QString text;
        // The upper bound is exclusive: 1 to 8 pieces. About one in four is a single printable
        // ASCII character, the others are fragments from the list.
        const int n = random.bounded(1, 9);
        for (int i = 0; i < n; ++i) {
            if (random.bounded(4) == 0)
                text += QChar(char16_t(random.bounded(0x20, 0x7f)));
            else
                text += pieces.at(random.bounded(int(pieces.size())));
        }
        return text;
    };
    for (int round = 0; round < 400; ++round) {
        const QString name = QStringLiteral("/m/") + noise() + QStringLiteral(".mkv");
        // The noise can contain quotes, colons and line breaks, so a name or a title may spill
        // over into lines of its own. The parser gets the same name, as it would for a real file.
        QString report = QStringLiteral("Input #0, mov, from '") + name + QStringLiteral("':\r\n  Metadata:\r\n");
        for (int i = random.bounded(1, 6); i > 0; --i)
            report += QStringLiteral("    title           : ") + noise() + QStringLiteral("\r\n");
        // Zero to five free lines, about half of them with the two-space indent of real stream
        // lines, so some may rightly be read as streams.
        for (int i = random.bounded(0, 6); i > 0; --i)
            report += (random.bounded(2) ? QStringLiteral("  ") : QString()) + noise() + QStringLiteral("\r\n");
        report += QStringLiteral("At least one output file must be specified\r\n");
        const ProbeSummary s = ParseProbeReport(report, 1, random.bounded(2) == 1, name);
        QStringList ids = MapIds(s);
        // Entries of DataStreams are bare ids, so each is put back into a stream line before it
        // goes through the same check as the others.
        for (const QString &id : Lines(s.DataStreams))
            ids << GetStreamMapID(QStringLiteral("Stream #") + id + QStringLiteral(": Data: x"));
        // The test does not ask for an empty result, because the noise can form a proper line with
        // the id 0:1. It asks that whatever is returned is either empty or digits and colons,
        // never option text.
        for (const QString &id : ids)
            EXPECT_TRUE(id.isEmpty() || IsStreamMapId(id)) << report.toStdString() << "\nid: " << id.toStdString();
        EXPECT_TRUE(s.FirstVideoStreamID.isEmpty() || IsStreamMapId(GetStreamMapID(
                        QStringLiteral("Stream #") + s.FirstVideoStreamID + QStringLiteral(": Video: x"))))
            << report.toStdString();
    }
}

TEST_F(HostileMedia, TitlesAndNamesThatLookLikeReportLinesChangeNothing)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString dir = Folder(QStringLiteral("hostile"));
    QStringList metadata;
    // For a repeated key ffmpeg keeps the last value, so these titles replace one another; the
    // comment added next carries all seven lines together.
    for (const QString &line : kFakeLines)
        metadata << QStringLiteral("-metadata") << QStringLiteral("title=") + line;
    // The line breaks make ffmpeg print the comment over several report lines, each with an
    // imitation on it. The stream titles put the same kind of text below the real stream lines.
    metadata << QStringLiteral("-metadata")
             << QStringLiteral("comment=one\n") + QStringList(std::begin(kFakeLines), std::end(kFakeLines)).join(u'\n')
             << QStringLiteral("-metadata:s:a:0")
             << QStringLiteral("title=Duration: 10:00:00.00, start: 0.000000, bitrate: 5 kb/s")
             << QStringLiteral("-metadata:s:v:0") << QStringLiteral("title=") + kFakeLines[1];
    const QString titled = MakeClip(dir + QStringLiteral("/titled.mkv"), metadata);
    ASSERT_FALSE(titled.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    ExpectOnlyTheRealStreams(ProbeAndRead(titled), "titles");

    // The second name holds a quote, a colon and line breaks, so it looks as if the header ended
    // early and a new stream and duration followed. The copies have the same content, so only the
    // name can change the result.
    const QStringList names{QStringLiteral("a Stream #0:5: Video: h264, yuv420p, 1x1.mkv"),
                            QStringLiteral("x': \n  Stream #0:5: Video: h264\n  Duration: 10:00:00.00, b.mkv"),
                            QStringLiteral("Stream #0:0 -c copy -y -f rawvideo v: Audio: aac.mkv")};
    for (const QString &name : names) {
        const QString path = dir + u'/' + name;
        ASSERT_TRUE(QFile::copy(titled, path)) << name.toStdString();
        ExpectOnlyTheRealStreams(ProbeAndRead(path), name.toStdString());
    }

    // Through the import: the items map the two real streams only.
    ImportFiles({titled, dir + u'/' + names.at(1)});
    ASSERT_EQ(BatchItems.size(), 2);
    for (const auto &item : BatchItems) {
        EXPECT_EQ(Lines(item->VideoStreams).size(), 1);
        EXPECT_EQ(Lines(item->AudioStreams).size(), 1);
        // The audio entry must still lead to 0:1, the real stream, and not to an id taken from a
        // title or a name.
        EXPECT_EQ(GetStreamMapID(Lines(item->AudioStreams).value(0)), QStringLiteral("0:1"));
    }
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 0);
}

TEST_F(HostileMedia, ATitleWithTheNoSuchFilePhraseIsReadLikeAnyOther)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    // The phrase stands once at the end of a title and once on a line of its own inside a comment,
    // the two places where a plain text search would take it for ffmpeg's error.
    const QString clip = MakeClip(Folder(QStringLiteral("phrase")) + QStringLiteral("/clip.mkv"),
                                  {QStringLiteral("-metadata"),
                                   QStringLiteral("title=x.mp4: No such file or directory"),
                                   QStringLiteral("-metadata"),
                                   QStringLiteral("comment=a\nx.mp4: No such file or directory")});
    ASSERT_FALSE(clip.isEmpty());
    // The probe is checked alone before the import, so a failure shows which of the two misread
    // the phrase.
    const ProbeRun run = RunProbe(MediaFixtures::ffmpeg(), clip, QStringLiteral("50"), QStringLiteral("100"));
    EXPECT_EQ(run.status, ProbeStatus::Report);
    ImportFiles({clip});
    EXPECT_EQ(BatchItems.size(), 1);
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 0);
}

namespace {

// Creates a named pipe, or returns an empty string if that fails. Nothing ever writes to these
// pipes, so a program that opens one for reading would wait without end.
QString MakePipe(const QString &path)
{
    return mkfifo(path.toLocal8Bit().constData(), 0600) == 0 ? path : QString();
}

} // namespace

TEST_F(HostileMedia, PipesNamedLikeClipsAreRefusedOnEveryRoad)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString dir = Folder(QStringLiteral("pipes"));
    const QString clip = dir + QStringLiteral("/real.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), clip));
    QStringList pipes;
    // The .prf name is there because presets are recognised by their extension too, and a pipe
    // must be refused on that road as well.
    for (const char *name : {"/a.mp4", "/b.mkv", "/c.prf"})
        pipes << MakePipe(dir + QString::fromLatin1(name));
    // One empty entry means that a pipe was not created, and the checks below would then prove
    // nothing.
    ASSERT_FALSE(pipes.contains(QString()));

    // A dropped folder: the walk queues them, the import refuses them in one message.
    const QStringList queued = CollectDroppedMediaFiles({dir});
    ImportFiles(queued);
    // Four entries are queued, one clip and three pipes. The clip is still imported, and a single
    // message names all three pipes.
    ASSERT_EQ(BatchItems.size(), 1);
    EXPECT_EQ(BatchItems[0]->sourcePath, clip);
    ASSERT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs->Last().texts.value(0), NotRegularFileMessage());
    for (const QString &pipe : pipes)
        EXPECT_TRUE(dialogs->Saw(pipe)) << pipe.toStdString();

    // A dropped pipe and the open dialog.
    dialogs->Clear();
    ImportFiles(CollectDroppedMediaFiles({pipes.at(0)}));
    dialogs->AnswerNext(QStringList{pipes.at(1)});
    // The open dialog takes its files from the answer queued just before. Together with the
    // dropped pipe that makes two messages, one for each import.
    ShowOpenFilesDialog();
    EXPECT_EQ(BatchItems.size(), 1);
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 2);
    EXPECT_EQ(dialogs->Last().texts.value(0), NotRegularFileMessage());

    // The MediaInfo road (no ffmpeg chosen) and MediaInfo itself.
    dialogs->Clear();
    // Without an ffmpeg path the import turns to MediaInfo, so the refusal must not depend on the
    // ffmpeg probe.
    FFmpegExecutable.clear();
    ImportFiles({pipes.at(0)});
    EXPECT_EQ(BatchItems.size(), 1);
    EXPECT_EQ(dialogs->Last().texts.value(0), NotRegularFileMessage());
    QString error;
    // The program given here is no MediaInfo and could not produce this message, so the text in
    // error shows that the pipe was refused by the check on the file itself.
    EXPECT_TRUE(RunMediaInfoWith(QStringLiteral("/bin/sleep"), pipes.at(0), 60000, &error).isEmpty());
    EXPECT_TRUE(error.contains(NotRegularFileMessage()));
}

TEST_F(HostileMedia, AnUnreadableFileIsToldWithFFmpegsCause)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    // Damaged data: ffmpeg's own complaint, not a guess.
    const QString corrupt = MediaFixtures::instance().corruptMp4();
    ImportFiles({corrupt});
    ASSERT_EQ(dialogs->Count(DialogKind::Message), 1);
    // The message and the file name are joined without a space, and the comparison is exact.
    EXPECT_EQ(dialogs->Last().texts.value(0), QStringLiteral("FFmpeg could not read file.") + QFileInfo(corrupt).fileName());
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Invalid data found when processing input")));

    // Root can read a file whatever its mode, so the second half would fail there. The skip comes
    // after the checks on the damaged file, which have already run by then.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    // Without clearing, the earlier message about the damaged file would still be on record for
    // the Saw checks below.
    dialogs->Clear();
    const QString locked = Folder(QStringLiteral("locked")) + QStringLiteral("/locked.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), locked));
    // Mode 0 takes away every permission, also from the owner; the copy had to be made first.
    ASSERT_EQ(chmod(locked.toLocal8Bit().constData(), 0), 0);
    ImportFiles({locked});
    EXPECT_TRUE(BatchItems.isEmpty());
    EXPECT_EQ(dialogs->Last().texts.value(0), QStringLiteral("FFmpeg could not read file.locked.mp4"));
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Permission denied")));
    EXPECT_FALSE(dialogs->Saw(QStringLiteral("not a media file")));
}

// A container that ffmpeg reads whole but that holds no stream (a duration of
// 0) is told as what it is, not as a damaged file or no media file.
TEST_F(HostileMedia, AFileWithoutAnyStreamIsToldItHasNoDuration)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString empty = Folder(QStringLiteral("empty")) + QStringLiteral("/no frames.mp4");
    // With -frames:v 0 ffmpeg writes a valid container without a single frame, and the endless
    // test source ends at once.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-f", "lavfi", "-i", "testsrc2=size=64x48", "-frames:v", "0", "-y", empty}));
    ImportFiles({empty});
    EXPECT_TRUE(BatchItems.isEmpty());
    ASSERT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs->Last().texts.value(0), QStringLiteral("The file no frames.mp4 has no duration."));
    EXPECT_FALSE(dialogs->Saw(QStringLiteral("not a media file")));
}

TEST_F(HostileMedia, ANameThatIsNoUtf8InADroppedFolderIsTold)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString dir = Folder(QStringLiteral("latin1"));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), dir + QStringLiteral("/good.mp4")));
    // "café.mp4" as Latin-1 bytes: no valid UTF-8.
    const QByteArray badName = QFile::encodeName(dir) + QByteArray("/caf\xe9.mp4");
    {
        // The bytes are copied by hand because QFile takes its name as a QString, which cannot
        // carry the lone byte 0xe9. In UTF-8 that byte must be followed by two continuation bytes,
        // but here a dot follows. fopen takes the name as raw bytes.
        QFile source(MediaFixtures::instance().mp4());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray data = source.readAll();
        FILE *out = fopen(badName.constData(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(fwrite(data.constData(), 1, size_t(data.size()), out), size_t(data.size()));
        fclose(out);
    }

    QStringList unreadable;
    // Names that cannot be decoded go into the second argument instead of the result, so the good
    // file next to them is still queued.
    const QStringList queued = CollectFolderMediaFiles(dir, &unreadable);
    EXPECT_EQ(queued, QStringList{dir + QStringLiteral("/good.mp4")});
    ASSERT_EQ(unreadable.size(), 1);

    // The same folder now goes through the whole drop, with -1 for no row. The import runs later,
    // so the items and the message are read only after the wait.
    HandleDroppedFiles({dir}, -1);
    ASSERT_TRUE(QTest::qWaitFor([] { return !ImportBusy(); }, 60000));
    ASSERT_EQ(BatchItems.size(), 1);
    ASSERT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs->Last().texts.value(0), QStringLiteral("Some files in the dropped folders were not added."));
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("not valid UTF-8")));
    // The message must show the name in the same form as the walk reported it, so the user can
    // find the file.
    EXPECT_TRUE(dialogs->Saw(unreadable.first()));
}
