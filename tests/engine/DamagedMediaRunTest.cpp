// Damaged and hostile sources through the real engine: a truncated input,
// a short output, titles and names that hold error phrases or progress
// lines. The source stays unless the output is verified.
#include "EngineTestSupport.h"

#include "engine/FFmpegErrorChecking.h"
#include "engine/ProgramRunner.h"
#include "engine/ProgressLine.h"
#include "engine/WorkerUtilities.h"

#include <QDirIterator>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace {

// Files of that name anywhere under the temporary home (the trash included).
int CountNamed(const QString &root, const QString &name)
{
    // Trash folders on Linux lie below dot directories, and the iterator enters those just with
    // QDir::Hidden set; without it a source moved to the trash would count as 0. Whole names are
    // compared, so a companion such as "x.mp4.trashinfo" does not add to the count.
    int count = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).fileName() == name)
            ++count;
    }
    return count;
}

} // namespace

class DamagedMediaRun : public EngineRunTest
{
protected:
    // 10 s with its index first, cut after 40 % of its bytes: ffmpeg reads
    // it, says "partial file" and ends with exit code 0.
    QString TruncatedClip(const QString &name)
    {
        // With +faststart the index sits before the media data and so survives the cut. At its
        // usual place, the end of the file, it would be in the lost 60 % and ffmpeg could not open
        // the clip at all.
        const QString whole = Clip(QStringLiteral("whole10.mp4"),
                                   {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                    QStringLiteral("testsrc2=s=160x120:r=25:d=10"), QStringLiteral("-c:v"),
                                    QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                                    QStringLiteral("-movflags"), QStringLiteral("+faststart")});
        const QString path = out + QLatin1Char('/') + name;
        QFile in(whole);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QFile cut(path);
        EXPECT_TRUE(cut.open(QIODevice::WriteOnly));
        // The order of the arithmetic matters: 4 / 10 alone is 0 in integers, so the size is
        // multiplied first. Both files close when the function returns, so the bytes are written
        // out before the caller starts ffmpeg on the path.
        cut.write(in.read(in.size() * 4 / 10));
        return path;
    }
};

TEST_F(DamagedMediaRun, TruncatedInputFailsAndTheSourceStays)
{
    // With this preference a job judged successful moves its source to the trash, so a wrong
    // verdict on the cut clip would show as a lost file and not just as a wrong status.
    Prefs().PrefSendtoTrash = true;
    const QString source = TruncatedClip(QStringLiteral("cut short.mp4"));
    const qint64 size = SizeOf(source);
    const QString output = out + QStringLiteral("/from cut.mkv");
    // The job claims the full 10 seconds, while the cut clip can deliver roughly the first 40 % of
    // them.
    const auto item = NewItem(source, output, Line(source, QStringLiteral("-c:v libx264 -preset ultrafast"), output),
                              QStringLiteral("00:00:10.00"));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed) << qPrintable(ui.consoleText);
    EXPECT_EQ(SizeOf(source), size);
    EXPECT_TRUE(QFileInfo::exists(source));
    // The source itself lies in the output folder, outside the temporary home, so it does not add
    // to this count; any hit would be a trashed copy.
    EXPECT_EQ(CountNamed(home.path(), QStringLiteral("cut short.mp4")), 0) << "the source went to the trash";
    ASSERT_EQ(ui.errorLogs.size(), 1);
}

TEST_F(DamagedMediaRun, ShortOutputIsNotASuccessWhenTheSourceWouldGo)
{
    // ffmpeg itself reports nothing: the output is only shorter than the job.
    Prefs().PrefSendtoTrash = true;
    // The job works on a copy because its second run really sends the source to the trash; the
    // shared long clip has to remain for the other tests.
    const QString source = out + QStringLiteral("/six seconds.mp4");
    ASSERT_TRUE(QFile::copy(LongClip(), source));
    const QString output = out + QStringLiteral("/one second.mkv");
    // The -t 2 stands just in the command line and no trimming is set on the item, so the engine
    // still expects 6 seconds and finds about 2.
    const auto item = NewItem(source, output, Line(source, X264() + QStringLiteral(" -t 2"), output),
                              QStringLiteral("00:00:06.00"));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed) << qPrintable(ui.consoleText);
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(CountNamed(home.path(), QStringLiteral("six seconds.mp4")), 0);
    EXPECT_TRUE(ui.consoleText.contains(QStringLiteral("too short"))) << qPrintable(ui.consoleText);
    EXPECT_TRUE(ui.consoleText.contains(QStringLiteral("of the 6 s expected"))) << qPrintable(ui.consoleText);

    // Trimmed to the same two seconds, the output is what the job asked for.
    BatchItems.clear();
    // The recorder is replaced so that console text and logs of the failed run cannot leak into
    // the checks of the second one. Source and output paths are used again, which works because
    // the first run left the source in place.
    ui = UiRecorder();
    const auto trimmed = NewItem(source, output, Line(source, X264() + QStringLiteral(" -t 2"), output),
                                 QStringLiteral("00:00:06.00"));
    // The three trimming fields tell the engine of the cut: the expected length becomes 2 seconds
    // instead of 6, and the same command line now gives a complete output.
    trimmed->EncodeTrimming = true;
    trimmed->EncodeTrimmingStart = QStringLiteral("00:00:00");
    trimmed->EncodeTrimmingLength = QStringLiteral("00:00:02");
    EXPECT_EQ(Run(trimmed), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_FALSE(QFileInfo::exists(source));
    // One hit under the home proves that the source was moved to the trash and not deleted
    // outright.
    EXPECT_EQ(CountNamed(home.path(), QStringLiteral("six seconds.mp4")), 1);
}

TEST_F(DamagedMediaRun, EchoedNamesAndTitlesNeverFailAConversion)
{
    Prefs().PrefSendtoTrash = true;
    // A control character prints as "?", so the name no longer matches the
    // argument; the title's second line prints as "   : Permission denied".
    const QString source = out + QStringLiteral("/a\x01 Permission denied\nUnknown encoder.mp4");
    // ffmpeg prints the title back in its report, for the input and again for the output. Each
    // line of it holds text that looks like a failure, while the conversion itself has nothing
    // wrong with it. The copy's own result is not looked at here; the check for the file below
    // does that.
    fx().runFFmpeg({QStringLiteral("-i"), fx().mp4(), QStringLiteral("-c"), QStringLiteral("copy"),
                    QStringLiteral("-metadata"), QStringLiteral("title=first\n: Permission denied\nConversion failed!"),
                    QStringLiteral("-y"), source});
    ASSERT_TRUE(QFileInfo::exists(source));
    const QString output = out + QStringLiteral("/b\x02 Conversion failed.mkv");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    EXPECT_TRUE(ui.errorLogs.isEmpty());
}

TEST_F(DamagedMediaRun, ProgressComesOnlyFromProgressLines)
{
    const QString source = out + QStringLiteral("/progress title.mp4");
    // The title imitates a whole progress line. Taken at its word, 99:59:59.99 in a job of 6
    // seconds would throw the progress far beyond its end, and "runtime=" must not be read as
    // "time=" either.
    fx().runFFmpeg({QStringLiteral("-i"), LongClip(), QStringLiteral("-c"), QStringLiteral("copy"),
                    QStringLiteral("-metadata"),
                    QStringLiteral("title=frame=1 fps=1 q=1 size=1kB time=99:59:59.99 bitrate=1 runtime=99:00:00"),
                    QStringLiteral("-y"), source});
    const QString output = out + QStringLiteral("/progress.mkv");
    // The -re option makes ffmpeg read the input at its playing speed, so the run lasts about 6
    // seconds. Without it the encoding could end before the 50 ms sampler has seen three values in
    // between.
    const auto item = NewItem(source, output, Line(source, X264(), output, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    QList<double> seen;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { seen << item->Encoding_Progress.load(); });
    sampler.start(50);
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    sampler.stop();
    // A value taken from the title would show as a jump up followed by a fall back to the true
    // position, which breaks the order. The count below excludes 0 and 100, so a progress that
    // leaps straight to its end fails too.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](double p) { return p > 0 && p < 100; }), 3);
}

TEST(OwnLines, OnlyFFmpegsOwnLinesAreScanned)
{
    const QString in = QStringLiteral("/m/a\x01 b\nPermission denied.mp4");
    const QString outFile = QStringLiteral("/m/o\x02.mkv");
    const QStringList args{QStringLiteral("-i"), in, QStringLiteral("-c:v"), QStringLiteral("libx264"), outFile};
    // The report mixes what must go (names, titles, handler names, the indented header lines) with
    // what must stay. The progress line ends with a carriage return, as ffmpeg writes it, and an
    // error follows directly after it.
    const QString report = QStringLiteral(
        "  built with gcc 12\n"
        "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/m/a? b\nPermission denied.mp4':\n"
        "  Metadata:\n"
        "    title           : one\n"
        "                    : : Permission denied\n"
        "                    : frame=1 time=99:59:59.99\n"
        "  Duration: 00:00:02.00, start: 0.000000, bitrate: 28 kb/s\n"
        "  Stream #0:0[0x1](und): Video: h264, yuv420p, 320x240, 25 fps\n"
        "    Metadata:\n"
        "      handler_name    : Conversion failed!\n"
        "Stream mapping:\n"
        "  Stream #0:0 -> #0:0 (h264 (native) -> h264 (libx264))\n"
        "[libx264 @ 0x1] using SAR=1/1\n"
        "Output #0, matroska, to '/m/o?.mkv':\n"
        "  Metadata:\n"
        "    title           : Unknown encoder\n"
        "frame=   50 fps=0.0 q=-1.0 Lsize=  100kB time=00:00:02.00 bitrate= 1kbits/s\r"
        "[mp4 @ 0x2] Error while decoding stream #0:0: Invalid data\n");
    const QString own = OwnDiagnosticText(report, args);
    // "Duration" is in this list because the indented lines of an input's header are dropped as a
    // whole, genuine ones included; the length is read separately by ReportedDuration.
    for (const char *echo : {"Permission denied", "Conversion failed", "Unknown encoder", "99:59:59", "Duration"})
        EXPECT_FALSE(own.contains(QLatin1String(echo))) << echo << "\n" << qPrintable(own);
    for (const char *line : {"using SAR=1/1", "Lsize=  100kB", "Error while decoding stream #0:0"})
        EXPECT_TRUE(own.contains(QLatin1String(line))) << line << "\n" << qPrintable(own);
    // One true error is left after the filtering. The next check turns "Error while" into "Warn"
    // and expects no error, which proves that the verdict came from that line and not from an
    // echoed title.
    EXPECT_TRUE(FFmpegErrorChecking(own));
    EXPECT_FALSE(FFmpegErrorChecking(OwnDiagnosticText(QString(report).replace(QStringLiteral("Error while"), QStringLiteral("Warn")), args)));
    // A missing input's own error line still counts, its name left out.
    EXPECT_TRUE(FFmpegErrorChecking(OwnDiagnosticText(in + QStringLiteral(": No such file or directory\n"), args)));
    EXPECT_TRUE(FFmpegErrorChecking(QStringLiteral("/m/x.mp4: partial file")));
}

TEST(ProgressLine, OnlyProgressLinesAndWholeWords)
{
    // Lines that start with a space or a bracket are not progress, whatever they hold. "runtime="
    // does not count as "time=": the fourth row gives 3 seconds, and the fifth is a progress line
    // without a time, so 0.
    const struct {
        const char *line;
        bool progress;
        double seconds;
    } cases[] = {
        {"frame=  250 fps= 50 q=28.0 size=    1024kB time=00:00:10.00 bitrate= 838.9kbits/s", true, 10},
        {"size=     256kB time=00:00:01.50 bitrate= 1411.2kbits/s", true, 1.5},
        {"frame=   50 fps=0.0 q=-1.0 Lsize=  100kB time=00:00:02.00 bitrate= 1kbits/s", true, 2},
        {"frame=1 runtime=99:00:00.00 time=00:00:03.00", true, 3},
        {"frame=1 runtime=99:00:00.00", true, 0},
        {"    title           : frame=1 fps=1 time=99:59:59.99", false, 0},
        {"                    : frame=1 time=99:59:59.99", false, 0},
        {"[x @ 0x1] frame=1 time=99:59:59.99", false, 0},
    };
    for (const auto &c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(IsProgressLine(line), c.progress) << c.line;
        const ProgressFields f = ReadProgressLine(line);
        EXPECT_DOUBLE_EQ(f.seconds, c.seconds) << c.line;
    }
    // The final line of a run writes "Lsize=" instead of "size="; it has to be read as the size as
    // well.
    EXPECT_EQ(ReadProgressLine(QString::fromLatin1(cases[2].line)).sizeKB, 100);
}

TEST(OutputCheck, ExpectedLengthDurationAndTolerance)
{
    EXPECT_DOUBLE_EQ(ExpectedOutputSeconds(10, {}, {}), 10);
    // A start offset alone shortens the expectation, 10 - 2.5 = 7.5. With a length given as well,
    // as in the next check, that length counts and the result is 6.
    EXPECT_DOUBLE_EQ(ExpectedOutputSeconds(10, QStringLiteral(" -ss 2.5"), {}), 7.5);
    EXPECT_DOUBLE_EQ(ExpectedOutputSeconds(10, QStringLiteral(" -ss 2.5"), QStringLiteral(" -t 6")), 6);
    // The tolerance grows with the length: 95 of 100 seconds passes and 94.9 does not, while 9.2
    // of 10 passes and 8.9 does not. An output longer than expected is not short, and neither is 0
    // of 0, where no length is known.
    const struct {
        double output, expected;
        bool shortOutput;
    } cases[] = {{4, 10, true}, {9.2, 10, false}, {8.9, 10, true}, {95, 100, false}, {94.9, 100, true},
                 {0, 0, false}, {12, 10, false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsShortOutput(c.output, c.expected), c.shortOutput) << c.output << " of " << c.expected;

    // The line break puts a false "Duration:" at the start of a line inside the quoted name, and
    // the title brings a second one. The file's name is passed along so that its echo can be told
    // from the report's own line, which says 4.04 seconds.
    const QString file = QStringLiteral("/m/x\nDuration: 10:00:00.00.mkv");
    const QString report = QStringLiteral("Input #0, matroska,webm, from '/m/x\nDuration: 10:00:00.00.mkv':\n"
                                          "  Metadata:\n    title : Duration: 09:00:00.00\n"
                                          "  Duration: 00:00:04.04, start: 0.000000, bitrate: 1 kb/s\n");
    ASSERT_TRUE(ReportedDuration(report, file).has_value());
    EXPECT_DOUBLE_EQ(*ReportedDuration(report, file), 4.04);
    // "N/A" gives no value rather than 0, so an unknown length cannot be taken for an empty file.
    EXPECT_FALSE(ReportedDuration(QStringLiteral("Input #0, x, from 'a':\n  Duration: N/A, bitrate: N/A\n"),
                                  QStringLiteral("a")).has_value());
}
