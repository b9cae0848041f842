// Jobs run end to end with the real ffmpeg: conversions, their progress,
// cancel, failures, the passes, the other job kinds and parallel jobs.
#include "EngineTestSupport.h"
#include "model/WatchFolderState.h"

#include "engine/AfterFinished.h"
#include "engine/JobStarters.h"
#include "command/MultiPassCommandLines.h"
#include "command/OutputFileNaming.h"
#include "engine/BatchDispatcher.h"
#include "import/ImportFiles.h"
#include "model/BatchNotifier.h"
#include "model/AudioObject.h"
#include "model/FilterTypes.h"
#include "model/VideoObject.h"
#include "platform/Folders.h"
#include "platform/Tools.h"

#include <QDirIterator>
#include <QPointer>
#include <QImage>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ffmpeg processes that are children of this test program.
QList<qint64> OwnFFmpegChildren()
{
    // Linux keeps the child list per thread, under the thread that started the process, so the
    // loop visits each task folder of this program. Reading just the main thread's list would miss
    // an ffmpeg started from a worker thread.
    QList<qint64> pids;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        // A thread can end between the folder listing and this open; its entry is then skipped
        // rather than treated as an error.
        if (!children.open(QIODevice::ReadOnly))
            continue;
        // The children file is one line of process ids separated by spaces, with a space after the
        // last one too, so splitting it leaves an empty piece that has to be skipped.
        for (const QByteArray &pid : children.readAll().split(' ')) {
            if (pid.trimmed().isEmpty())
                continue;
            // The comm file holds the process name followed by a line break, hence the trim. A
            // process that has already gone fails to open and is not counted, and neither are
            // children with another name, such as dvdauthor.
            QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid.trimmed())));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "ffmpeg")
                pids << pid.trimmed().toLongLong();
        }
    }
    return pids;
}

} // namespace

// Imports one clip and sets the result up for an H.264 and AAC conversion to MP4 in the test's
// output folder. The list must be empty beforehand: the clip counts as imported just when exactly
// one row exists afterwards, otherwise the result is null and the caller has to check it.
std::shared_ptr<batchObject> EngineRunTest::ImportAsMp4(const QString &clip)
{
    // The import goes on after this call returns, so the test runs the event loop until it is no
    // longer busy, for at most 60 seconds. The wait's own result is dropped because the row count
    // below decides.
    ImportFiles({clip});
    (void)QTest::qWaitFor([] { return !ImportBusy(); }, 60000);
    if (BatchItems.size() != 1)
        return nullptr;
    const auto item = BatchItems.at(0);
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    // With no video stream object on the item the loop below would have nothing to set the codec
    // on.
    if (item->EncodeVideoStreamsObjects.isEmpty())
        item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    // as_const keeps the range loop from detaching the Qt list. The elements are shared pointers,
    // so the codec set through them still reaches the item.
    for (const auto &video : std::as_const(item->EncodeVideoStreamsObjects))
        video->codec = QStringLiteral("H264");
    for (const auto &audio : std::as_const(item->EncodeAudioStreamsObjects))
        audio->codec = QStringLiteral("AAC");
    // The output folder is held in three places: on the item, in the global OutputFolder and in
    // the preferences. All three get the same value so that the result lands in the test's folder
    // whichever one is read.
    item->destinationPath = out;
    OutputFolder = out;
    Prefs().PrefOutputFolder = out;
    return item;
}

// Goes through the import and the batch dispatcher, where most tests here build their item with
// NewItem and start it directly. It therefore also checks that the command line assembled from the
// item's settings is one ffmpeg accepts.
TEST_F(EngineRunTest, ImportedClipConvertsToH264AndAac)
{
    const auto item = ImportAsMp4(fx().mp4());
    ASSERT_TRUE(item) << "the import gave no item";
    // Row 0 is the imported clip. If the start is refused, the texts of the last dialog are
    // printed, since that is where the reason would be shown.
    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    // The item lets go of its Engine when the job ends, so a copy is taken now to have something
    // to wait on.
    const auto engine = item->Engine;
    ASSERT_TRUE(engine) << "the batch dispatcher started no job";
    // The job is counted as soon as the start call returns, before the event loop has run again.
    EXPECT_EQ(RunningJobCount.load(), 1);
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_TRUE(QFileInfo(item->outputFile).size() > 0) << qPrintable(item->outputFile);
    EXPECT_TRUE(fx().probe(item->outputFile).contains(QStringLiteral("codec_type=video")));
    // A finished item returns to Idle, the same status as one that has not run. Success is told by
    // IsConverted, which the cancel and failure tests expect to be false.
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_TRUE(item->IsConverted.load());
    EXPECT_FALSE(item->IsConverting.load());
    EXPECT_EQ(item->Encoding_Progress.load(), 100.0);
    EXPECT_EQ(RunningJobCount.load(), 0);
    EXPECT_TRUE(ui.errorLogs.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fx().mp4()));
}

TEST_F(EngineRunTest, ProgressRisesToOneHundred)
{
    // The -re option makes ffmpeg read the source at its natural speed. Without it a short clip
    // could be done before the timer had taken enough samples in between.
    const QString output = out + QStringLiteral("/progress.mp4");
    const auto item = NewItem(LongClip(), output, Line(LongClip(), X264(), output, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    QList<double> seen;
    QTimer sampler;
    // The timer fires on this thread while Run waits in the event loop, so the list needs no lock.
    // At 50 ms a run of about six seconds gives on the order of 120 samples.
    QObject::connect(&sampler, &QTimer::timeout, [&] { seen << item->Encoding_Progress.load(); });
    sampler.start(50);
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    sampler.stop();
    // The job may end between two ticks, so the final value is added by hand; the check for 100
    // below relies on it.
    seen << item->Encoding_Progress.load();
    // Equal neighbours are fine, a step back is not: 0, 12, 12, 100 passes and 0, 40, 35, 100
    // fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Three samples strictly between 0 and 100 rule out a progress that merely jumps from start to
    // end.
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](double p) { return p > 0 && p < 100; }), 3);
    EXPECT_EQ(seen.last(), 100.0);
    EXPECT_FALSE(item->EncodedFileSize.isEmpty());
    EXPECT_TRUE(item->EncodeTerminalOutput.isEmpty()); // released at the end; the console keeps it
    EXPECT_TRUE(ui.consoleText.contains(QStringLiteral("time=")));
    EXPECT_FALSE(item->EncodeElapsedTime.isEmpty()); // the job clock ran
}

TEST_F(EngineRunTest, CancelInTheMiddleRemovesTheOutput)
{
    const QString source = LongClip();
    // Remembered so that the end of the test can tell an untouched source from one that was
    // truncated or deleted.
    const qint64 sourceSize = SizeOf(source);
    const QString output = out + QStringLiteral("/cancelled.mp4");
    const auto item = NewItem(source, output, Line(source, X264(), output, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    const auto engine = Start(item);
    // Waits for real progress, so that ffmpeg is at work on the output when the stop arrives. A
    // stop before that point is covered by StopRightAfterTheStartIsNeverLost.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Encoding_Progress.load() > 5; }, 30000));
    // The call returns the new status at once and does not wait for the process; the item is Idle
    // again after the job has ended.
    EXPECT_EQ(item->RequestStop(), BatchItemStatus::CancelRequested);
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_EQ(SizeOf(source), sourceSize);
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(item->IsConverted.load());
    EXPECT_EQ(RunningJobCount.load(), 0);
    EXPECT_TRUE(ui.errorLogs.isEmpty());
}

TEST_F(EngineRunTest, CancelDuringAnAnalysisPassStopsAHungProbe)
{
    // The probe reads a pipe nobody writes to: it hangs and ignores "q", so
    // the stop goes on to terminate and kill.
    const QString fifo = out + QStringLiteral("/silent.wav");
    // Opening a FIFO for reading blocks until somebody opens it for writing, which is what makes
    // the probe hang without any special program.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString wanted = out + QStringLiteral("/never.mp4");
    // The ***LUFS*** mark has to be replaced by a measured value before the conversion can start,
    // so the job goes into an analysis pass first and stays there.
    auto item = NewItem(fifo, wanted, Line(fifo, QStringLiteral("-af ***LUFS*** -c:a aac"), wanted));
    // The name reserved at assembly: an empty file of this program.
    const QString output = MakeUniqueOutputFile(wanted, item, QStringLiteral("never"), OutputReservation::Reserve);
    // Nothing else has this name yet, so the unique name must equal the wanted one. If a different
    // name came back, the command line above would point to another file than the one reserved.
    ASSERT_EQ(output, wanted);
    ASSERT_TRUE(QFileInfo::exists(output));
    // The mark in the line and this filter belong together: the filter on the item is what the
    // mark's loudness measurement is for.
    auto filter = std::make_shared<FilterObject>();
    filter->filterType = QStringLiteral("EBU R128");
    item->EncodeFilterObjects << filter;
    const auto engine = Start(item);
    // Two waits are needed. The status text can appear before the process exists, and a stop at
    // that moment would not meet a hung probe, so the second wait looks for the ffmpeg child
    // itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->StatusText.get() == QStringLiteral("Retrieving LUFS values.."); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !OwnFFmpegChildren().isEmpty(); }, 10000));
    item->RequestStop();
    // The longer limit leaves time for the stop to go through its stages, as each one has to be
    // given a chance before the next.
    EXPECT_EQ(WaitForEnd(engine, 30000), MainEngine::EndKind::Cancelled);
    EXPECT_TRUE(OwnFFmpegChildren().isEmpty());
    // ffmpeg never got as far as writing this file; it is the empty reservation, and a cancelled
    // job has to take that away too.
    EXPECT_FALSE(QFileInfo::exists(output));
    // The FIFO is the job's source and must survive the clean-up.
    EXPECT_TRUE(QFileInfo::exists(fifo));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_EQ(RunningJobCount.load(), 0);
}

TEST_F(EngineRunTest, BadOptionFailsWithTheLogAndKeepsTheSource)
{
    // Moving the source to the trash is switched on so that the check for the source further down
    // means something: with the setting off it would pass even if failed jobs trashed their
    // source.
    Prefs().PrefSendtoTrash = true;
    // The watch folder log gets its entry just when the watch folder is enabled, and the test
    // reads that entry at the end.
    WatchFolder().Enabled = true;
    const QString source = fx().mp4();
    const QString output = out + QStringLiteral("/bad.mp4");
    // ffmpeg rejects an unknown option while it parses the command line, so the job fails before a
    // frame is converted.
    const auto item = NewItem(source, output, Line(source, QStringLiteral("-bogus_option 1 ") + X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
    ASSERT_EQ(ui.errorLogs.size(), 1);
    EXPECT_TRUE(ui.errorLogs.at(0).contains(QStringLiteral("Unrecognized option")));
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(item->IsConverted.load());
    EXPECT_EQ(RunningJobCount.load(), 0);
    ASSERT_EQ(ui.watchLog.size(), 1);
    EXPECT_TRUE(ui.watchLog.at(0).endsWith(QStringLiteral("Error encoding.\r\n\r\n")));
    EXPECT_TRUE(actions.revealed.isEmpty()); // a failed end takes no after-finishing action
}

TEST_F(EngineRunTest, ExitCodeFailsWithoutAnyKnownPhrase)
{
    // An unreadable source fails with a message that is not in the phrase
    // list; the exit code alone fails the job, so the source is not trashed.
    Prefs().PrefSendtoTrash = true;
    const QString source = fx().corruptMp4();
    const QString output = out + QStringLiteral("/odd.mp4");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
    EXPECT_TRUE(QFileInfo::exists(source));
    ASSERT_EQ(ui.errorLogs.size(), 1);
    // The log must name the exit code. That shows the failure was found by the code and not by a
    // matching phrase in ffmpeg's output.
    EXPECT_TRUE(ui.errorLogs.at(0).contains(QStringLiteral("exit code"))) << qPrintable(ui.errorLogs.at(0));
}

// A job ffmpeg refuses says why in ffmpeg's own words: on its row and at the
// end of the error log the user is shown, not only that it failed.
TEST_F(EngineRunTest, AFailedJobSaysWhyInFFmpegsOwnLine)
{
    const QString source = fx().mp4();
    const QString output = out + QStringLiteral("/refused.gxf");
    // The GXF muxer refuses the clip's picture size. The audio is left out with -an so that the
    // complaint is about the picture and nothing else.
    const auto item = NewItem(source, output, Line(source, QStringLiteral("-an -c:v mpeg2video"), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
    const QString reason = QStringLiteral("gxf muxer only accepts PAL or NTSC resolutions");
    // Takes one copy of the shared text, so that the checks below look at the same value.
    const QString row = item->StatusText;
    EXPECT_TRUE(row.startsWith(QStringLiteral("Failed: "))) << qPrintable(row);
    EXPECT_TRUE(row.contains(reason)) << qPrintable(row);
    // ffmpeg puts the component and its address in front of such messages, as in "[gxf @ 0x...]".
    // The row has to show the sentence without that prefix.
    EXPECT_FALSE(row.contains(QStringLiteral("[gxf @"))) << qPrintable(row);
    ASSERT_EQ(ui.errorLogs.size(), 1);
    // Trimming comes first because a line break at the end of the log would make the last section
    // empty. Section -1 is then the text after the last remaining line break.
    const QString lastLine = ui.errorLogs.at(0).trimmed().section(u'\n', -1).trimmed();
    EXPECT_TRUE(lastLine.contains(QStringLiteral("exit code 1: ")) && lastLine.contains(reason)) << qPrintable(lastLine);
}

TEST_F(EngineRunTest, FileNamedAfterAnErrorPhraseConverts)
{
    // Row 1 is "reveal the output" in the table of AfterFinished tests below; the recorded call at
    // the end shows which path was passed on.
    Prefs().PrefAfterFinished = 1;
    // ffmpeg prints the names of its input and output files. With error phrases as file names, a
    // search for those phrases in the whole output would wrongly fail a good conversion.
    const QString source = out + QStringLiteral("/Permission denied.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), source));
    const QString output = out + QStringLiteral("/Unknown encoder.mkv");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    EXPECT_EQ(actions.revealed, QStringList{output});
}

TEST_F(EngineRunTest, SuccessMovesTheSourceToTheTrashAndKeepsDates)
{
    // The three settings act on the same successful end: the output takes over the source's date,
    // the source goes to the trash and the log gets its line. The date has to be read while the
    // source is still there.
    Prefs().PrefSendtoTrash = true;
    Prefs().PrefKeepDate = true;
    WatchFolder().Enabled = true;
    // Works on a copy, because the source is moved away and the shared fixture clip is needed by
    // other tests.
    const QString source = out + QStringLiteral("/to trash.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), source));
    // Ten days back is far from the time at which the output is written, so a date that was not
    // carried over cannot pass the one-second tolerance below.
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    {
        // Qt sets a file time through an open file. Append is used because opening for plain
        // writing would empty the clip, and the block closes the file before the job reads it.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString output = out + QStringLiteral("/kept.mkv");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_GT(SizeOf(output), 0);
    // One second of difference is allowed for rounding of the file times.
    EXPECT_LE(qAbs(QFileInfo(output).lastModified().secsTo(old)), 1);
    QStringList trashed;
    // The trash lies in a hidden folder below the home folder, so hidden entries and subfolders
    // have to be included in the search.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The comparison is with the full file name. The trash also keeps a record named "to
        // trash.mp4.trashinfo", which must not be counted as a second copy.
        if (QFileInfo(path).fileName() == QStringLiteral("to trash.mp4"))
            trashed << path;
    }
    EXPECT_EQ(trashed.size(), 1);
    ASSERT_EQ(ui.watchLog.size(), 1);
    EXPECT_TRUE(ui.watchLog.at(0).contains(QStringLiteral("Encoded to ") + QDir::toNativeSeparators(output)));
}

TEST_F(EngineRunTest, KilledFromOutsideIsAFailure)
{
    // As in the other failure tests, the trash setting is on so that the surviving source proves
    // something.
    Prefs().PrefSendtoTrash = true;
    const QString source = LongClip();
    const QString output = out + QStringLiteral("/killed.mp4");
    const auto item = NewItem(source, output, Line(source, X264(), output, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    const auto engine = Start(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Encoding_Progress.load() > 5; }, 30000));
    // Exactly one child is required before the signal is sent, so that it is certain which process
    // gets killed.
    const QList<qint64> children = OwnFFmpegChildren();
    ASSERT_EQ(children.size(), 1);
    ::kill(pid_t(children.at(0)), SIGKILL);
    // The process is gone just as after a cancel, but nobody asked the item to stop, so the end
    // has to be Failed and not Cancelled.
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Failed);
    EXPECT_TRUE(QFileInfo::exists(source));
    ASSERT_EQ(ui.errorLogs.size(), 1);
    // A process ended by a signal has no exit code of its own to report, so the log uses different
    // words from the exit code test.
    EXPECT_TRUE(ui.errorLogs.at(0).contains(QStringLiteral("ended abnormally")));
}

TEST_F(EngineRunTest, TwoAndThreePassRuns)
{
    // EncodeOption_XPassEncoding is one less than the number of passes: 1 means two passes, 2
    // means three.
    for (int passes : {1, 2}) {
        SCOPED_TRACE(passes + 1);
        const QString source = fx().mp4();
        const QString output = out + QStringLiteral("/passes%1.mp4").arg(passes + 1);
        // The log prefix is derived from the output path, which is also how PassLogFiles finds the
        // logs again at the end of the loop.
        const QString prefix = PassLogPrefix(output);
        const QString video = QStringLiteral("-c:v libx264 -preset ultrafast -b:v 300k");
        // The item's main line is the final run and carries pass number 2 in both cases. With
        // three passes the order is 1, 3, 2: the third line refines the statistics of the first,
        // and then the final run uses them.
        const auto item = NewItem(source, output, Line(source, video + PassArgument(2, prefix) + QStringLiteral(" -c:a aac"), output));
        item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = passes;
        // Preparatory passes write to the null muxer, since just their log files are of use.
        item->encode_FFmpegCommandLinePass1 = QStringLiteral(" -i ") + QuotePath(source) + QLatin1Char(' ') + video
                                              + PassArgument(1, prefix) + QStringLiteral(" -f null -");
        if (passes == 2)
            item->encode_FFmpegCommandLinePass3 = QStringLiteral(" -i ") + QuotePath(source) + QLatin1Char(' ') + video
                                                  + PassArgument(3, prefix) + QStringLiteral(" -f null -");
        EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
        EXPECT_GT(SizeOf(output), 0);
        // The console text restarts with each preparatory pass: it holds the
        // last of them and the final pass.
        EXPECT_EQ(ui.consoleText.count(QStringLiteral("-passlogfile")), 2) << qPrintable(ui.consoleText);
        const QString lastPreparatory = passes == 1 ? QStringLiteral(" -pass 1 ") : QStringLiteral(" -pass 3 ");
        // The text up to the first line break is the command line of the last preparatory pass,
        // with the quoted path of the program in front.
        const QString firstLine = ui.consoleText.section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_TRUE(firstLine.startsWith(QuotePath(FFmpegExecutable) + QLatin1Char(' '))) << qPrintable(firstLine);
        EXPECT_TRUE(firstLine.contains(lastPreparatory)) << qPrintable(firstLine);
        // With two passes, pass 1 is the last preparatory one and still in the text, so 1 is
        // expected. With three passes the restart before pass 3 has removed it, so 0 is expected.
        EXPECT_EQ(ui.consoleText.count(QStringLiteral(" -pass 1 ")), passes == 1 ? 1 : 0);
        EXPECT_EQ(ui.consoleText.count(QStringLiteral(" -pass 2 ")), 1);
        // The log files are needed by the later passes, so they can be removed no earlier than
        // after the final run.
        EXPECT_TRUE(PassLogFiles(output).isEmpty()) << "the pass logs stay behind";
    }
}

TEST_F(EngineRunTest, AnalysisPassesFillTheirPlaceholdersInEveryLine)
{
    // A picture with black bars above and below, and a tone.
    const QString source = Clip(QStringLiteral("letterbox.mp4"),
                                {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("testsrc2=s=320x180:r=25:d=2,pad=320:240:0:30:black"),
                                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("sine=f=440:d=2"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                 QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-c:a"),
                                 QStringLiteral("aac"), QStringLiteral("-shortest")});
    const QString output = out + QStringLiteral("/analysed.mp4");
    const QString prefix = PassLogPrefix(output);
    // The crop mark is part of the filters that go into all three lines. The passes have to see
    // the same picture size, or the statistics of one would not fit the next.
    const QString filters = QStringLiteral("-vf ***detectedcropsize*** -c:v libx264 -preset ultrafast -b:v 300k");
    const auto item = NewItem(source, output,
                              Line(source, filters + PassArgument(2, prefix) + QStringLiteral(" -af ***LUFS*** -c:a aac"), output));
    // These settings switch on the crop detection whose result replaces the mark. The clip has 30
    // + 180 + 30 = 240 lines, of which the middle 180 are picture.
    item->checkCropDetectSize = true;
    item->checkSquareType = 1;
    item->checkCropModulus = 1;
    item->checkCropThreshold = 24;
    auto ebu = std::make_shared<FilterObject>();
    ebu->filterType = QStringLiteral("EBU R128");
    ebu->EBUR128 = 3;
    item->EncodeFilterObjects << ebu;
    // Value 2 asks for three passes, so two preparatory lines are needed besides the main one.
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 2;
    item->encode_FFmpegCommandLinePass1 = QStringLiteral(" -i ") + QuotePath(source) + QLatin1Char(' ') + filters
                                          + PassArgument(1, prefix) + QStringLiteral(" -f null -");
    item->encode_FFmpegCommandLinePass3 = QStringLiteral(" -i ") + QuotePath(source) + QLatin1Char(' ') + filters
                                          + PassArgument(3, prefix) + QStringLiteral(" -f null -");
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    // The filled lines are written back to the item, so after the run they can be read from there;
    // a mark left in one of them would have reached ffmpeg as literal text.
    for (const SharedText *line : {&item->encode_FFmpegCommandLinePass1, &item->encode_FFmpegCommandLinePass3,
                                   &item->encode_FFmpegCommandLine}) {
        EXPECT_FALSE(line->get().contains(QStringLiteral("***"))) << qPrintable(line->get());
        // The check stops after the first digit of the height: a detected height such as 180 or
        // 176 matches, the full 240 does not.
        EXPECT_TRUE(line->get().contains(QStringLiteral("crop=320:1"))) << qPrintable(line->get());
    }
    // Just the main line has the ***LUFS*** mark. It stands behind "-af ", so its replacement
    // begins with the volume filter itself.
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(QStringLiteral("-af volume="))) << qPrintable(item->encode_FFmpegCommandLine.get());
    // Matches a height in the 180s. The source has 240 lines, so the crop was really applied to
    // the output and not just written into the line.
    EXPECT_TRUE(fx().probe(output).contains(QStringLiteral("height=18"))) << qPrintable(fx().probe(output));
}

TEST_F(EngineRunTest, LoudnormAndPeakPassesMeasureTheSource)
{
    const QString source = fx().wav();
    const QString output = out + QStringLiteral("/loud.m4a");
    // The two marks are replaced in different ways. ***LOUDNORM*** follows LRA=11 directly, so its
    // text has to begin with a colon, as in ":measured_I=". ***detectedaudionormalisation***
    // stands alone, so its text has to bring its own "-af volume=".
    const auto item = NewItem(source, output,
                              Line(source, QStringLiteral("-af loudnorm=I=-16:TP=-1.5:LRA=11***LOUDNORM*** -c:a aac ***detectedaudionormalisation***"), output));
    auto loud = std::make_shared<FilterObject>();
    loud->filterType = QStringLiteral("Loudness Normalization");
    // Mode 1 is the two-pass loudnorm: a first run measures the source and the real run gets the
    // measured values.
    loud->LoudNormMode = 1;
    item->EncodeFilterObjects << loud;
    // This is a second, separate measurement, of the peak, on the same job. Both results have to
    // end up in the one command line.
    item->EncodeAudioNormalisation = true;
    item->EncodeAudioNormalisationTreshold = 1;
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QStringLiteral(":measured_I="))) << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral("-af volume="))) << qPrintable(line);
    EXPECT_FALSE(line.contains(QStringLiteral("***")));
    EXPECT_GT(SizeOf(output), 0);
}

TEST_F(EngineRunTest, DvdIsoFromTwoClips)
{
    // The disc is built by external tools, so the test is skipped rather than failed where they
    // are missing.
    if (FindDvdauthor().isEmpty() || FindMkisofs().isEmpty())
        GTEST_SKIP() << "dvdauthor or mkisofs (genisoimage) is not installed on this machine";
    const QString second = out + QStringLiteral("/second clip.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), second));
    // The first row has the command line for the job, with a mark in place of the source. The
    // second row's line is empty; the titles come from AllSourceFiles, in that order.
    const auto first = NewItem(fx().mp4(), QString(), QStringLiteral(" ***inputfileString*** -target pal-dvd -aspect 4:3 -y "));
    NewItem(second, QString(), QString());
    RunningJobCount = 2; // other conversions: a DVD job leaves the count alone
    EngineJob job;
    job.makeISO = true;
    job.AllSourceFiles = {fx().mp4(), second};
    job.dvdisoFileName = out + QStringLiteral("/disc-DVD.iso");
    job.DVDPALNTSC = QStringLiteral("pal");
    job.DVDSARForce = QStringLiteral("4:3");
    job.DVDRemoveVOBFiles = true;
    // Just a free path in the temporary folder. The titles and the disc structure are built below
    // it, and it has to be gone at the end.
    job.DVDWorkFolder = UniqueTempPath(QStringLiteral("dvd"), QString());
    EXPECT_EQ(Run(first, job), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    // An image of more than 100,000 bytes cannot be an empty shell left by a tool that gave up.
    EXPECT_GT(SizeOf(job.dvdisoFileName), 100000);
    EXPECT_FALSE(QFileInfo::exists(job.DVDWorkFolder));
    // The count was set to 2 before the start. A job that counted itself down without having been
    // counted up would leave 1 here.
    EXPECT_EQ(RunningJobCount.load(), 2);
    EXPECT_TRUE(QFileInfo::exists(second));
}

TEST_F(EngineRunTest, DvdWithAFailedTitleFailsAndCleansUp)
{
    if (FindDvdauthor().isEmpty() || FindMkisofs().isEmpty())
        GTEST_SKIP() << "dvdauthor or mkisofs (genisoimage) is not installed on this machine";
    const auto first = NewItem(fx().mp4(), QString(), QStringLiteral(" ***inputfileString*** -target pal-dvd -y "));
    NewItem(fx().corruptMp4(), QString(), QString());
    EngineJob job;
    job.makeISO = true;
    // The first title is good and the second cannot be read, so the job fails after part of the
    // work has already been done and there is something to clean up.
    job.AllSourceFiles = {fx().mp4(), fx().corruptMp4()};
    job.dvdisoFileName = out + QStringLiteral("/broken-DVD.iso");
    job.DVDPALNTSC = QStringLiteral("pal");
    job.DVDSARForce = QStringLiteral("16:9");
    // DVDRemoveVOBFiles is left at its default in this test, and the work folder is still expected
    // to be gone after the failure.
    job.DVDWorkFolder = UniqueTempPath(QStringLiteral("dvd"), QString());
    EXPECT_EQ(Run(first, job), MainEngine::EndKind::Failed);
    EXPECT_FALSE(QFileInfo::exists(job.dvdisoFileName));
    EXPECT_FALSE(QFileInfo::exists(job.DVDWorkFolder));
    EXPECT_TRUE(QFileInfo::exists(fx().mp4()));
    EXPECT_FALSE(ToolDialogOpen);
}

TEST_F(EngineRunTest, ImagesToMovie)
{
    const QString images = fx().pngSequenceFolder();
    const QString output = out + QStringLiteral("/movie.mp4");
    // The pattern img_%03d.png with start number 1 reads img_001.png, img_002.png and so on. No
    // duration is given to NewItem; the item gets the first and last image number instead.
    const auto item = NewItem(images + QStringLiteral("/img_001.png"), output,
                              QStringLiteral(" -framerate 10 -start_number 1 -i ") + QuotePath(images + QStringLiteral("/img_%03d.png"))
                                  + QStringLiteral(" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -y ") + QuotePath(output),
                              QString());
    item->ITM = true;
    item->ITMImportFirstImageNumber = QStringLiteral("1");
    item->ITMImportLastImageNumber = QStringLiteral("10");
    EngineJob job;
    // The flag is needed in both places: on the item for its image numbers, and on the job, from
    // which the engine takes its kind and its timer.
    job.ITM = true;
    const auto engine = Start(item, job);
    // Image jobs use a 250 ms timer where the other kinds use 500 ms; the period is fixed when the
    // engine is made, so it can be read while the job runs.
    EXPECT_EQ(engine->TimerPeriod(), 250);
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_TRUE(fx().probe(output).contains(QStringLiteral("nb_frames=10")));
}

TEST_F(EngineRunTest, DashManifestAfterTheConversion)
{
    const QString source = fx().mp4();
    const QString video = out + QStringLiteral("/clip_320x240.mp4");
    const QString audio = out + QStringLiteral("/clip_audio.mp4");
    // One ffmpeg call writes two files, the picture alone and the sound alone, because the
    // manifest refers to them as separate renditions.
    const auto item = NewItem(source, video,
                              QStringLiteral(" -i ") + QuotePath(source) + QStringLiteral(" -map 0:v -c:v libx264 -preset ultrafast -y ")
                                  + QuotePath(video) + QStringLiteral(" -map 0:a -c:a aac -y ") + QuotePath(audio));
    item->destinationPath = out;
    item->EncodeContainer = QStringLiteral("MP4");
    auto &advanced = *item->EncodeAdvancedObject[0];
    advanced.EncodeOption_CreateDash = true;
    advanced.EncodeOption_CreateDashManifest = true;
    // Here the three stars are a separator between file names, not a mark to be filled in.
    advanced.EncodeOption_DashOutputFiles = video + QStringLiteral("***") + audio;
    advanced.EncodeOption_DashRemoveFiles = true;
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    // The manifest takes its name from the source, not from the renditions, and lies in the item's
    // destination folder: a source "a.mp4" gives "a_manifest.mpd".
    const QString manifest = out + QStringLiteral("/") + QFileInfo(source).completeBaseName() + QStringLiteral("_manifest.mpd");
    EXPECT_GT(SizeOf(manifest), 0);
    // The renditions go once the manifest (with its own media) is written.
    EXPECT_FALSE(QFileInfo::exists(video));
    EXPECT_FALSE(QFileInfo::exists(audio));
    EXPECT_TRUE(QFileInfo::exists(source));
}

TEST_F(EngineRunTest, FailedDashManifestKeepsTheRenditions)
{
    const QString source = fx().mp4();
    const QString video = out + QStringLiteral("/kept_320x240.mp4");
    const auto item = NewItem(source, video, Line(source, QStringLiteral("-map 0:v -c:v libx264 -preset ultrafast"), video));
    auto &advanced = *item->EncodeAdvancedObject[0];
    advanced.EncodeOption_CreateDash = true;
    advanced.EncodeOption_CreateDashManifest = true;
    // The second file in the list does not exist, so the conversion itself succeeds and it is the
    // manifest step that fails.
    advanced.EncodeOption_DashOutputFiles = video + QStringLiteral("***") + out + QStringLiteral("/missing_audio.mp4");
    // Removing the renditions is asked for, yet it may happen just after a good manifest;
    // otherwise the failure would cost the user the converted video as well.
    advanced.EncodeOption_DashRemoveFiles = true;
    // This setting must be off, because the video is also the job's target file and the general
    // clean-up after an error could remove it.
    Prefs().PrefDeleteTargetFileafterError = false;
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
    EXPECT_TRUE(QFileInfo::exists(video));
}

TEST_F(EngineRunTest, MissingFFmpegIsReportedAsFailure)
{
    // The global path is changed after the fixture has set up its sources, and before the job
    // starts a process from it.
    FFmpegExecutable = out + QStringLiteral("/no such ffmpeg");
    const QString output = out + QStringLiteral("/none.mp4");
    const auto item = NewItem(fx().mp4(), output, Line(fx().mp4(), X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
    ASSERT_EQ(ui.errorLogs.size(), 1);
    EXPECT_TRUE(ui.errorLogs.at(0).contains(QStringLiteral("Could not start"))) << qPrintable(ui.errorLogs.at(0));
    // The process never ran, but the job had been started, so its slot must be given back or the
    // batch would run with one place fewer.
    EXPECT_EQ(RunningJobCount.load(), 0);
}

TEST_F(EngineRunTest, FourParallelJobsWithOneFailing)
{
    // The preference is one less than the number of jobs that may run at the same time.
    Prefs().PrefMaxBatchThreads = 3; // four at once
    QList<std::shared_ptr<batchObject>> items;
    for (int i = 0; i < 5; ++i) {
        const QString output = out + QStringLiteral("/parallel%1.mp4").arg(i);
        // The third of the five jobs gets an option ffmpeg rejects and so ends almost at once,
        // while the others are slowed to natural speed by -re and still running.
        const QString middle = i == 2 ? QStringLiteral("-bogus 1 ") + X264() : X264();
        items << NewItem(fx().mp4(), output, Line(fx().mp4(), middle, output, QStringLiteral(" -re")));
        items.last()->SetStatus(BatchItemStatus::Queued);
    }
    int most = 0;
    QTimer watcher;
    // Samples the count every 20 ms and keeps the highest value. If a freed slot were given away
    // before the finished job was counted out, this could show 5.
    QObject::connect(&watcher, &QTimer::timeout, [&] { most = qMax(most, RunningJobCount.load()); });
    watcher.start(20);
    // Five items are queued and four may run, so four start now. The fifth has to be started by
    // the end of another job, since the test does not call this function again.
    EXPECT_EQ(StartQueuedJobs(), 4);
    EXPECT_EQ(RunningJobCount.load(), 4);
    // Both conditions are needed: an item that still waits has no Engine but is Queued, and one
    // that is ending may still have its Engine.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(items.begin(), items.end(), [](const auto &item) { return !item->Engine && item->Status() == BatchItemStatus::Idle; });
    }, 120000));
    EXPECT_LE(most, 4);
    EXPECT_EQ(RunningJobCount.load(), 0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The failing job must neither stop the others nor mark them as failed; just index 2 stays
        // unconverted.
        EXPECT_EQ(items.at(i)->IsConverted.load(), i != 2);
    }
    EXPECT_EQ(ui.errorLogs.size(), 1);
}

TEST_F(EngineRunTest, RemovedRowWhileAnotherJobRuns)
{
    const QString source = LongClip();
    const QString first = out + QStringLiteral("/first.mp4");
    const QString second = out + QStringLiteral("/second.mp4");
    const auto a = NewItem(fx().mp4(), first, Line(fx().mp4(), X264(), first, QStringLiteral(" -re")));
    const auto b = NewItem(source, second, Line(source, X264(), second, QStringLiteral(" -re")), QStringLiteral("00:00:06.00"));
    // The second item is row 1 now and becomes row 0 when the first is removed. A job that
    // remembered its row number would then look beyond the end of the list, so a job has to hold
    // on to its item.
    const auto engineA = Start(a);
    const auto engineB = Start(b);
    // The first row goes while both run: the second job keeps its own item.
    BatchItems.removeAt(0);
    // The removed item is kept alive by the test's own pointer as well, so its result can still be
    // checked.
    EXPECT_EQ(WaitForEnd(engineA), MainEngine::EndKind::Succeeded);
    EXPECT_EQ(WaitForEnd(engineB), MainEngine::EndKind::Succeeded);
    EXPECT_GT(SizeOf(first), 0);
    EXPECT_GT(SizeOf(second), 0);
    EXPECT_EQ(RunningJobCount.load(), 0);
    EXPECT_FALSE(a->Engine);
}

TEST_F(EngineRunTest, PreviewIsNotCounted)
{
    const QString source = fx().mp4();
    const QString output = out + QStringLiteral("/preview.mkv");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    item->outputPreviewFile = output;
    EngineJob job;
    job.preview = true;
    job.previewPlayer = QStringLiteral("FFmpeg-Pipe");
    const auto engine = Start(item, job);
    // A preview shows no elapsed time and is the one kind without a job clock, see
    // TimersByJobKind.
    EXPECT_FALSE(engine->HasClock());
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Succeeded);
    EXPECT_EQ(RunningJobCount.load(), 0);
    // The preview controls have to be released exactly once when the preview ends.
    EXPECT_EQ(ui.previewResets, 1);
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
}

TEST_F(EngineRunTest, AfterFinishedActionsWaitForTheWholeBatch)
{
    const QString source = fx().mp4();
    const QString output = out + QStringLiteral("/last.mkv");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    const auto queued = NewItem(source, out + QStringLiteral("/later.mkv"), QString());
    Prefs().PrefAfterFinished = 4; // "Shutdown System"
    ++RunningJobCount; // another job holds the only slot: the queued item stays queued
    queued->SetStatus(BatchItemStatus::Queued);
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded);
    EXPECT_EQ(actions.shutdowns, 0) << "shut down with an item still queued";
    // Takes back the pretended job and then removes the waiting row. From here on nothing is left
    // to do after the next job, so its end counts as the end of the batch.
    --RunningJobCount;
    BatchItems.removeAll(queued);
    const QString output2 = out + QStringLiteral("/last2.mkv");
    const auto again = NewItem(source, output2, Line(source, X264(), output2));
    Prefs().PrefAfterFinished = 5; // "Shutdown System Ones"
    // The countdown asks; "Shut Down Now" shuts down at once.
    dialogs.AnswerNext(DialogAnswer::Yes);
    EXPECT_EQ(Run(again), MainEngine::EndKind::Succeeded);
    // The countdown asks from the event loop, possibly after Run has returned, so the shutdown is
    // waited for and not just checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return actions.shutdowns == 1; }, 5000));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The system shuts down in 60 seconds.")));
    // Row 5 acts once and puts the setting back to 0 by itself; the third part shows that row 4
    // keeps its value.
    EXPECT_EQ(Prefs().PrefAfterFinished, 0);
    // Cancelled: the system keeps running, and the row stays for the next batch.
    const QString output3 = out + QStringLiteral("/last3.mkv");
    const auto third = NewItem(source, output3, Line(source, X264(), output3));
    Prefs().PrefAfterFinished = 4;
    // The answer has to be set before the run, because the question comes up when the job ends.
    dialogs.AnswerNext(DialogAnswer::No);
    EXPECT_EQ(Run(third), MainEngine::EndKind::Succeeded);
    // The first confirmation was the one answered with Yes, so the count reaches 2 when this one
    // has been shown. Without the wait the shutdown count could be read too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.Count(DialogKind::Confirm) == 2; }, 5000));
    EXPECT_FALSE(TheShutdownCountdown().Running());
    EXPECT_EQ(actions.shutdowns, 1);
    EXPECT_EQ(Prefs().PrefAfterFinished, 4);
}

TEST(AfterFinished, EveryRowWithAndWithoutOtherWork)
{
    using S = AfterFinishedStep;
    struct Case {
        int row;
        S alone, othersBusy;
    };
    // Each row gives the step with nothing else to do and the step while other work remains. Just
    // row 1 acts after every job; the others wait for the batch to finish. Rows 6 and -1 lie
    // outside the list and must do nothing.
    const Case cases[] = {
        {0, S::Nothing, S::Nothing},           {1, S::RevealOutput, S::RevealOutput},
        {2, S::RevealOutput, S::Nothing},      {3, S::Quit, S::Nothing},
        {4, S::ShutDown, S::Nothing},          {5, S::ShutDownOnce, S::Nothing},
        {6, S::Nothing, S::Nothing},           {-1, S::Nothing, S::Nothing},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AfterFinishedFor(c.row, false), c.alone) << c.row;
        EXPECT_EQ(AfterFinishedFor(c.row, true), c.othersBusy) << c.row;
    }
}

TEST_F(EngineRunTest, CoverArtKeepsEveryStreamAndNeverLosesTheOutput)
{
    // The source gets a folder of its own, so the pictures beside it are apart from the output
    // folder, which is searched for leftover temporary files below.
    const QString folder = out + QStringLiteral("/cover source");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString source = folder + QStringLiteral("/Live.wav");
    ASSERT_TRUE(QFile::copy(fx().wav(), source));
    // Two pictures fit the source's name, so the test also fixes the choice between them: the path
    // check below expects the JPEG.
    for (const char *name : {"Live.jpeg", "Live.png"})
        ASSERT_TRUE(fx().runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                    QStringLiteral("color=red:s=64x64"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                                    QStringLiteral("-y"), folder + QLatin1Char('/') + QLatin1String(name)}));
    // A song and a movie: the picture beside the source becomes the file's
    // attached picture (the MP3's front picture, the MP4's cover), and the
    // movie's own video stays a plain stream.
    const QString movie = folder + QStringLiteral("/Live.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), movie));
    const struct {
        QString source;
        const char *output;
        QString middle;
        int plainVideoStreams;
    } cases[] = {{source, "/Live.mp3", QStringLiteral("-c:a libmp3lame"), 0},
                 {movie, "/Live movie.mp4", X264(), 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output);
        const QString output = out + QLatin1String(c.output);
        const auto item = NewItem(c.source, output, Line(c.source, c.middle, output));
        auto &advanced = *item->EncodeAdvancedObject[0];
        // The picture's path is left empty, which makes the job look beside the source. The path
        // it found is written back to the same settings and checked after the run.
        advanced.EncodeOption_AudioMPAddCoverArt = true;
        EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
        EXPECT_EQ(QDir::fromNativeSeparators(advanced.EncodeOption_AudioMPAddCoverArtPath),
                  folder + QStringLiteral("/Live.jpeg"));
        const QString streams = fx().probe(output);
        EXPECT_TRUE(streams.contains(QStringLiteral("codec_type=audio"))) << qPrintable(streams);
        EXPECT_EQ(streams.count(QStringLiteral("DISPOSITION:attached_pic=1")), 1) << qPrintable(streams);
        // The attached picture is itself listed as a video stream, so the song has 0 + 1 = 1 and
        // the movie 1 + 1 = 2.
        EXPECT_EQ(streams.count(QStringLiteral("codec_type=video")), c.plainVideoStreams + 1) << qPrintable(streams);
        // The name is the picture's only (an MP4 cover carries none): the
        // movie's video is not renamed.
        EXPECT_EQ(streams.count(QStringLiteral("TAG:title=Album cover")), c.plainVideoStreams ? 0 : 1)
            << qPrintable(streams);
        // The cover is added by a remux into a temporary file that then takes the output's place;
        // none may be left behind.
        EXPECT_EQ(QDir(out).entryList({QStringLiteral("tmp*")}).size(), 0);
        BatchItems.removeAll(item);
    }

    // A picture ffmpeg cannot read: the remux fails and the output stays whole.
    const QString broken = out + QStringLiteral("/broken.png");
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const QString output2 = out + QStringLiteral("/Live2.mp3");
    const auto again = NewItem(source, output2, Line(source, QStringLiteral("-c:a libmp3lame"), output2));
    // Here the path is given, so the good pictures beside the source are not used in place of the
    // broken one.
    again->EncodeAdvancedObject[0]->EncodeOption_AudioMPAddCoverArt = true;
    again->EncodeAdvancedObject[0]->EncodeOption_AudioMPAddCoverArtPath = broken;
    // The conversion itself worked, so a cover that could not be added does not turn the job into
    // a failure.
    EXPECT_EQ(Run(again), MainEngine::EndKind::Succeeded);
    const QString kept = fx().probe(output2);
    EXPECT_TRUE(kept.contains(QStringLiteral("codec_type=audio"))) << qPrintable(kept);
    EXPECT_FALSE(kept.contains(QStringLiteral("codec_type=video")));
    EXPECT_EQ(QDir(out).entryList({QStringLiteral("tmp*")}).size(), 0);
}

TEST_F(EngineRunTest, ThumbnailBesideTheOutput)
{
    // Just the first pair is usable. The others have a value that is not a number, is empty, or is
    // too small or too large, and then both are dropped: "640px" with "360" gives 320x180, without
    // making use of the 360.
    const struct {
        const char *width;
        const char *height;
        const char *size;
    } cases[] = {{"64", "36", "width=64\nheight=36"},
                 {"640px", "360", "width=320\nheight=180"},
                 {"", "90", "width=320\nheight=180"},
                 {"8", "90", "width=320\nheight=180"},
                 {"64", "40000", "width=320\nheight=180"}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        Prefs().PrefCreateThumbnail = true;
        Prefs().PrefCreateThumbnailWidth = QString::fromLatin1(c.width);
        Prefs().PrefCreateThumbnailHeight = QString::fromLatin1(c.height);
        const QString output = out + QStringLiteral("/thumb%1.mp4").arg(n++);
        const auto item = NewItem(fx().mp4(), output, Line(fx().mp4(), X264(), output));
        EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded);
        const QString picture = QString(output).replace(QStringLiteral(".mp4"), QStringLiteral(".png"));
        // The expected text contains the line break between the two values, so width and height
        // have to match together in one stream.
        EXPECT_TRUE(fx().probe(picture).contains(QString::fromLatin1(c.size))) << qPrintable(fx().probe(picture));
        // Making the thumbnail is a further ffmpeg run after the conversion and must not move the
        // progress away from 100.
        EXPECT_EQ(item->Encoding_Progress.load(), 100.0);
    }
}

TEST_F(EngineRunTest, ThumbnailNeverReplacesAnExistingPicture)
{
    // A still picture converted beside itself (the thumbnail would have the
    // source's own name), and a video with the user's own picture beside it.
    Prefs().PrefCreateThumbnail = true;
    const QString photo = out + QStringLiteral("/photo.png");
    ASSERT_TRUE(fx().runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("testsrc2=s=320x240:d=1"), QStringLiteral("-frames:v"),
                                QStringLiteral("1"), QStringLiteral("-y"), photo}));
    const QString poster = out + QStringLiteral("/poster.png");
    {
        // The content is no real picture, and need not be: the test compares bytes. The block
        // closes the file, so the text is on disk before the job starts.
        QFile file(poster);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own picture");
    }
    const struct {
        QString source;
        QString output;
        QString kept;
    } cases[] = {{photo, out + QStringLiteral("/photo.mp4"), photo},
                 {fx().mp4(), out + QStringLiteral("/poster.mp4"), poster}};
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.kept));
        QFile before(c.kept);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray original = before.readAll();
        before.close();
        // The still picture has no sound, hence -an, and both cases can use the same options.
        const auto item = NewItem(
            c.source, c.output,
            Line(c.source, QStringLiteral("-c:v libx264 -preset ultrafast -pix_fmt yuv420p -an"), c.output));
        EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
        EXPECT_GT(SizeOf(c.output), 0);
        QFile after(c.kept);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_TRUE(after.readAll() == original) << "the picture was overwritten";
        // Leaving the thumbnail out does not fail the job, but the console has to say so.
        EXPECT_TRUE(ui.consoleText.contains(QStringLiteral("No thumbnail was made"))) << qPrintable(ui.consoleText);
    }
}

TEST_F(EngineRunTest, ContactSheetOfTheOutput)
{
    Prefs().PrefCreateThumbnailSheet = true;
    // Two columns and two rows on a 320x240 canvas give tiles of 160x120.
    Prefs().ThumbnailSliderColumns = 2;
    Prefs().ThumbnailSliderRows = 2;
    Prefs().ThumbnailCanvasSize = QStringLiteral("320x240");
    Prefs().ThumbnailImageFormat = 1;
    const QString output = out + QStringLiteral("/sheet source.mp4");
    const auto item = NewItem(fx().mp4(), output, Line(fx().mp4(), X264(), output));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    const QImage sheet(out + QStringLiteral("/sheet source_sheet.png"));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.width(), 320);
    // Two rows of 120 plus 120 more for the parts outside the tiles make 360.
    EXPECT_EQ(sheet.height(), 2 * 120 + 120);
    // Three header lines (no stream records): the tiles begin at 60; the
    // first tile of the second row holds a picture, not the black background.
    EXPECT_NE(sheet.pixelColor(80, 60 + 120 + 60), QColor(Qt::black));
    EXPECT_EQ(item->Encoding_Progress.load(), 100.0);
}

TEST_F(EngineRunTest, StopRightAfterTheStartIsNeverLost)
{
    const QString output = out + QStringLiteral("/stopped early.mp4");
    const auto item = NewItem(LongClip(), output, Line(LongClip(), X264(), output, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    const auto engine = Start(item);
    // No event loop has run since the start, so the worker may not have an ffmpeg process yet. The
    // request must be remembered and not just sent to a process.
    EXPECT_EQ(item->RequestStop(), BatchItemStatus::CancelRequested);
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
}

TEST_F(EngineRunTest, TimersByJobKind)
{
    // Each case sets at most one flag and the last sets none, which is the plain conversion. The
    // engines are created but not started, so no process runs.
    const struct {
        bool preview, makeISO, ITM, Merging;
        int period;
        bool clock;
    } cases[] = {{true, false, false, false, 500, false},
                 {false, true, false, false, 500, true},
                 {false, false, true, false, 250, true},
                 {false, false, false, true, 500, true},
                 {false, false, false, false, 500, true}};
    for (const auto &c : cases) {
        EngineJob job;
        job.preview = c.preview;
        job.makeISO = c.makeISO;
        job.ITM = c.ITM;
        job.Merging = c.Merging;
        const MainEngine engine(job);
        EXPECT_EQ(engine.TimerPeriod(), c.period);
        EXPECT_EQ(engine.HasClock(), c.clock);
    }
}

TEST_F(EngineRunTest, MergeJobRemovesItsListAndResetsTheDialog)
{
    const QString list = UniqueTempPath(QStringLiteral("concat"), QStringLiteral("txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // arg replaces both occurrences of %1, so the clip is joined to itself and the list needs
        // just one file.
        file.write(QStringLiteral("file '%1'\nfile '%1'\n").arg(fx().mp4()).toUtf8());
    }
    const QString output = out + QStringLiteral("/merged.mp4");
    // The concat demuxer refuses absolute paths like the ones in this list unless -safe 0 is
    // given.
    const auto first = NewItem(fx().mp4(), output,
                               QStringLiteral(" -f concat -safe 0 -i ") + QuotePath(list) + QStringLiteral(" -c copy -y ") + QuotePath(output));
    NewItem(fx().mp4(), QString(), QString());
    int resets = 0;
    // Context object of the connection. It is declared after the counter and so destroyed before
    // it, which ends the connection while the counter the lambda refers to still exists.
    QObject receiver;
    QObject::connect(&Notifier(), &BatchNotifier::ToolDialogEnded, &receiver, [&](ToolDialog dialog) {
        EXPECT_EQ(dialog, ToolDialog::Merge);
        ++resets;
    });
    // Set by hand, as no dialog is open in the test, so that the end of the job has something to
    // reset.
    ToolDialogOpen = true;
    RunningJobCount = 1; // a conversion elsewhere: the merge leaves the count alone
    EngineJob job;
    job.Merging = true;
    // Files named here belong to the job and are deleted when it ends; the clips in the list are
    // not among them.
    job.WorkFiles = {list};
    EXPECT_EQ(Run(first, job), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    EXPECT_FALSE(QFileInfo::exists(list));
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(ToolDialogOpen);
    EXPECT_EQ(RunningJobCount.load(), 1);
    // The count is a global and was raised by the test itself, so the test has to put it back.
    RunningJobCount = 0;
}

TEST_F(EngineRunTest, ReleasedControllerStopsItsWorkerWithoutWaiting)
{
    const QString output = out + QStringLiteral("/released.mp4");
    const auto item = NewItem(LongClip(), output, Line(LongClip(), X264(), output, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    // The returned engine is not kept: a copy here would keep the controller alive and the reset
    // below would release nothing.
    Start(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Encoding_Progress.load() > 5; }, 30000));
    // A QPointer turns null when its object is deleted, so it can watch the worker go without
    // owning it.
    QPointer<FFmpegEngine> worker = item->Engine->Worker();
    item->Engine.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isNull(); }, 20000));
    EXPECT_TRUE(OwnFFmpegChildren().isEmpty());
    // With the controller gone nobody is left to do the job's closing steps, so the test puts the
    // status and the count back itself.
    item->SetStatus(BatchItemStatus::Idle);
    RunningJobCount = 0;
}

#ifdef QV_STANDIN_PATH
TEST_F(EngineRunTest, KnownFailuresGiveTheirAdviceInOrder)
{
    FFmpegExecutable = QStringLiteral(QV_STANDIN_PATH);
    const auto item = NewItem(fx().mp4(), out + QStringLiteral("/advice.mkv"),
                              QStringLiteral(" err \"srt: Invalid data found when processing input\""
                                             " err \"Too many packets buffered for output stream 0:1.\" exit 1"));
    EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 2);
    // The message about the SRT data was printed first, yet the advice on the muxing queue comes
    // first. The order is therefore that of the program's own checks, not that of ffmpeg's output.
    EXPECT_TRUE(dialogs.Calls().at(0).texts.join(u' ').contains(QStringLiteral("-max_muxing_queue_size 4000")));
    EXPECT_TRUE(dialogs.Calls().at(1).texts.join(u' ').contains(QStringLiteral("SRT file")));
    EXPECT_EQ(ui.errorLogs.size(), 1);
}

TEST_F(EngineRunTest, StopGoesOnToKillWhenQAndTerminateAreIgnored)
{
    FFmpegExecutable = QStringLiteral(QV_STANDIN_PATH);
    const QString output = out + QStringLiteral("/stubborn.mkv");
    // The refusal to terminate is set up before the progress line is printed. Once progress is
    // seen, the process is sure to ignore the stop.
    const auto item = NewItem(fx().mp4(), output, QStringLiteral(" ignoreterm err \"size=  1kB time=00:00:01.00\" hang"));
    const auto engine = Start(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Encoding_Progress.load() > 0; }, 10000));
    item->RequestStop();
    EXPECT_EQ(WaitForEnd(engine, 30000), MainEngine::EndKind::Cancelled);
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_EQ(RunningJobCount.load(), 0);
}
#endif

TEST_F(EngineRunTest, DeleteDestinationNeverTouchesTheSource)
{
    const QString source = out + QStringLiteral("/same file.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), source));
    EXPECT_FALSE(MainEngine::DeleteDestination(source, source));
    // The same file by another spelling: the path goes up from the output folder and back into it.
    // A comparison of the plain strings would take it for a different file and delete the source.
    EXPECT_FALSE(MainEngine::DeleteDestination(out + QStringLiteral("/../") + QFileInfo(out).fileName() + QStringLiteral("/same file.mp4"), source));
    EXPECT_FALSE(MainEngine::DeleteDestination(out, source)); // never a folder
    EXPECT_TRUE(QFileInfo::exists(source));
    const QString other = out + QStringLiteral("/other file.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), other));
    EXPECT_TRUE(MainEngine::DeleteDestination(other, source));
    EXPECT_FALSE(QFileInfo::exists(other));
}

TEST_F(EngineRunTest, LoudnessPlaceholdersOfTheAudioChainAreFilledByTheWorker)
{
    ImportFiles({fx().wav()});
    (void)QTest::qWaitFor([] { return !ImportBusy(); }, 60000);
    ASSERT_EQ(BatchItems.size(), 1) << "the import gave no item";
    const auto item = BatchItems.at(0);
    item->EncodeContainer = QStringLiteral("MKV");
    item->EncodeFileExtension = QStringLiteral(".mkv");
    // A sound file is converted here, so no video stream may be left for the MKV.
    item->EncodeVideoStreamsObjects.clear();
    for (const auto &audio : std::as_const(item->EncodeAudioStreamsObjects)) {
        audio->codec = QStringLiteral("FLAC");
        audio->sampelrate = QStringLiteral("Original");
        audio->channels = QStringLiteral("Original");
    }
    // The gain to -23 LUFS, then a two-pass loudnorm to -16.
    auto ebu = CreateFilter(QStringLiteral("EBU R128"));
    ebu->EBUR128 = 3;
    auto loud = CreateFilter(QStringLiteral("Loudness Normalization"));
    loud->LoudNormMode = 1;
    // The order of the list is the order in the audio chain: the gain is applied first and
    // loudnorm works on its result.
    item->EncodeFilterObjects << ebu << loud;
    item->destinationPath = out;
    OutputFolder = out;
    Prefs().PrefOutputFolder = out;
    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    const auto engine = item->Engine;
    ASSERT_TRUE(engine) << "the batch dispatcher started no job";
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_FALSE(line.contains(QStringLiteral("***"))) << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral("-af volume="))) << qPrintable(line);
    // Both filters must be in one chain, joined by a comma, with the volume in front. The measured
    // values follow the loudnorm settings directly.
    EXPECT_TRUE(line.contains(QStringLiteral("dB,loudnorm=I=-16:TP=-1.5:LRA=11:measured_I="))) << qPrintable(line);
    EXPECT_GT(SizeOf(item->outputFile), 0);
    // The measuring pass heard the gain to -23 LUFS before loudnorm (the
    // source alone measures louder), and the file keeps the source's rate
    // ("Original"), not loudnorm's 192 kHz.
    const qsizetype at = line.indexOf(QStringLiteral("measured_I="));
    // Without a hit the index would be -1 and the next line would read from the wrong place, so
    // the test stops here.
    ASSERT_GE(at, 0);
    // "measured_I=" has 11 characters, so the number starts at + 11. Six characters are enough for
    // "-23.01"; for a shorter number such as "-23.0:" the part from the colon on is cut off.
    EXPECT_NEAR(line.mid(at + 11, 6).section(u':', 0, 0).toDouble(), -23.0, 0.5) << qPrintable(line);
    const QString probe = fx().probe(item->outputFile);
    // The item's rate has its unit behind a space, so the first word is compared with ffprobe's
    // plain number.
    EXPECT_EQ(MediaFixtures::ProbeValue(probe, "audio", "sample_rate"), item->AudioSampleRate.section(u' ', 0, 0))
        << qPrintable(line);
}

// Every end leaves its word on the item, for its row to show once the job's
// own status texts have gone: the output check of a successful job and the
// trash step no longer stay as the last thing said.
TEST_F(EngineRunTest, EveryEndLeavesItsWordOnTheItem)
{
    const QString plain = fx().mp4();
    const struct {
        const char *what;
        bool trash;
        const char *middle; // the line's options; nullptr: stopped halfway
        MainEngine::EndKind end;
        const char *status;
    } cases[] = {
        {"success", false, "-c:v libx264 -preset ultrafast -c:a aac", MainEngine::EndKind::Succeeded, "Done"},
        {"success, the source to the trash", true, "-c:v libx264 -preset ultrafast -c:a aac",
         MainEngine::EndKind::Succeeded, "Done; the source is in the trash"},
        {"failure", true, "-bogus_option 1 -c:v libx264", MainEngine::EndKind::Failed, "Failed"},
        {"stopped", false, nullptr, MainEngine::EndKind::Cancelled, "Stopped"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().PrefSendtoTrash = c.trash;
        const QString source = out + QStringLiteral("/end %1.mp4").arg(++n);
        // Every case gets its own copy, since one of them sends its source to the trash. The case
        // that is stopped needs the long clip to be still running at that time.
        ASSERT_TRUE(QFile::copy(c.middle ? plain : LongClip(), source));
        const QString output = out + QStringLiteral("/end %1.mkv").arg(n);
        const bool stop = !c.middle;
        const auto item = NewItem(source, output,
                                  Line(source, stop ? X264() : QString::fromLatin1(c.middle), output,
                                       stop ? QStringLiteral(" -re") : QString()),
                                  stop ? QStringLiteral("00:00:06.00") : QStringLiteral("00:00:02.00"));
        const auto engine = Start(item);
        if (stop) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return item->Encoding_Progress.load() > 5; }, 30000));
            item->RequestStop();
        }
        EXPECT_EQ(WaitForEnd(engine), c.end) << qPrintable(ui.consoleText);
        // Compared from the start because more text may follow, such as ffmpeg's reason after
        // "Failed".
        EXPECT_TRUE(item->StatusText.get().startsWith(QLatin1String(c.status))) << item->StatusText.get().toStdString();
        // The source may be missing in just one case, when the trash is on and the job succeeded.
        // The failing case has the trash on as well and must keep its source.
        EXPECT_EQ(QFileInfo::exists(source), !(c.trash && c.end == MainEngine::EndKind::Succeeded));
    }
}
