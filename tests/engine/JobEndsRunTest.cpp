// The end each job kind gives: images to movie copies no date, writes no
// watch-folder entry and trashes nothing; a job that never wrote its output
// gives its reserved name back.
#include "EngineTestSupport.h"

#include "command/OutputFileNaming.h"
#include "engine/AfterFinished.h"
#include "model/WatchFolderState.h"
#include "support/StandInFFmpeg.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

int CountNamed(const QString &root, const QString &name)
{
    int count = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).fileName() == name)
            ++count;
    }
    return count;
}

} // namespace

// Adds the images-to-movie parts: a private copy of the pictures, an item over that copy and a job
// marked for it. ImagesItem sets the ITM flag on the item and ItmJob sets it on the job; the "When
// Finished" test sets the job's flag alone.
class JobEndsRun : public EngineRunTest
{
protected:
    // An images-to-movie item over copies of the ten pictures.
    std::shared_ptr<batchObject> ImagesItem(const QString &images, const QString &output)
    {
        // The first picture stands as the source while the line reads the whole sequence through
        // the %03d pattern; a trashed or date-giving source would therefore be img_001.png. The
        // empty play time replaces the 2 s that NewItem assumes.
        const auto item = NewItem(images + QStringLiteral("/img_001.png"), output,
                                  QStringLiteral(" -framerate 10 -start_number 1 -i ")
                                      + QuotePath(images + QStringLiteral("/img_%03d.png"))
                                      + QStringLiteral(" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -y ")
                                      + QuotePath(output),
                                  QString());
        item->ITM = true;
        item->ITMImportFirstImageNumber = QStringLiteral("1");
        item->ITMImportLastImageNumber = QStringLiteral("10");
        return item;
    }
    // The jobs work on copies, so the shared pictures stay whole whatever a job does to its
    // source. QFile::copy does not overwrite, so a second call within one test would fail its
    // expectations.
    QString CopiedImages()
    {
        const QString folder = out + QStringLiteral("/pictures");
        EXPECT_TRUE(QDir().mkpath(folder));
        QDirIterator it(fx().pngSequenceFolder(), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            EXPECT_TRUE(QFile::copy(file, folder + QLatin1Char('/') + QFileInfo(file).fileName()));
        }
        return folder;
    }
    static EngineJob ItmJob()
    {
        EngineJob job;
        job.ITM = true;
        return job;
    }
};

TEST_F(JobEndsRun, ImagesToMovieTrashesNothingAndCopiesNoDate)
{
    // All three are switched on, so that a missing effect below comes from the kind of job and not
    // from a setting.
    Prefs().PrefSendtoTrash = true;
    Prefs().PrefKeepDate = true;
    WatchFolder().Enabled = true;
    const QString images = CopiedImages();
    const QString first = images + QStringLiteral("/img_001.png");
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    {
        QFile f(first);
        // Append opens the picture for writing without truncating it, so setFileTime has an open
        // file to work on; the block closes it before ffmpeg reads it.
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString output = out + QStringLiteral("/movie.mp4");
    const auto item = ImagesItem(images, output);
    EXPECT_EQ(Run(item, ItmJob()), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    EXPECT_TRUE(QFileInfo::exists(first)) << "the first picture left its folder";
    // The pictures lie outside the temporary home, so a single hit in it would be a trashed copy.
    EXPECT_EQ(CountNamed(home.path(), QStringLiteral("img_001.png")), 0);
    // A copied date would lie near 0 s from old; a fresh file lies about 864000 s (ten days) from
    // it.
    EXPECT_GT(qAbs(QFileInfo(output).lastModified().secsTo(old)), 3600) << "the picture's date was copied";
    EXPECT_TRUE(ui.watchLog.isEmpty());
    EXPECT_FALSE(item->IsConverted.load());
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
}

TEST_F(JobEndsRun, FailedImagesToMovieShowsOnlyItsLog)
{
    WatchFolder().Enabled = true;
    const QString images = CopiedImages();
    const QString output = out + QStringLiteral("/broken movie.mp4");
    const auto item = ImagesItem(images, output);
    // A known failure that has advice for conversions.
    item->encode_FFmpegCommandLine = item->encode_FFmpegCommandLine.get().replace(
        QStringLiteral("-c:v libx264"), QStringLiteral("-c:v no_such_encoder_here"));
    EXPECT_EQ(Run(item, ItmJob()), MainEngine::EndKind::Failed);
    EXPECT_EQ(ui.errorLogs.size(), 1);
    EXPECT_TRUE(ui.watchLog.isEmpty());
    // The message is evaluated on a failure alone, so Last() is called just when a dialog exists.
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
    EXPECT_TRUE(QFileInfo::exists(images + QStringLiteral("/img_001.png")));
}

TEST_F(JobEndsRun, UnwrittenOutputGivesItsReservedNameBack)
{
    // With both off, the removal expected below does not depend on the settings for deleting a
    // target file.
    Prefs().PrefDeleteTargetFile = false;
    Prefs().PrefDeleteTargetFileafterError = false;
    const struct {
        const char *name;
        bool images;
        bool cancel;
    } cases[] = {{"failed.mkv", false, false}, {"cancelled.mkv", false, true}, {"failed movie.mp4", true, false}};
    const QString images = CopiedImages();
    for (const auto &c : cases) {
        BatchItems.clear();
        // A cancelled job stops in its loudness pass, reading a pipe nobody
        // writes to: ffmpeg never opened the output.
        const QString fifo = out + QStringLiteral("/silent-%1.wav").arg(QLatin1String(c.name).left(3));
        if (c.cancel)
            ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const auto item = c.images ? ImagesItem(images, QString()) : NewItem(c.cancel ? fifo : LongClip(), QString(), QString());
        // The name is reserved for an item that already exists, so the item is made with an empty
        // output and gets the path afterwards.
        const QString output = MakeUniqueOutputFile(out + QLatin1Char('/') + QLatin1String(c.name), item,
                                                    QFileInfo(QLatin1String(c.name)).completeBaseName());
        ASSERT_TRUE(IsOutputReservation(output)) << c.name;
        ASSERT_EQ(SizeOf(output), 0);
        item->outputFile = output;
        QString line;
        if (c.images) {
            // The stored line needs the reserved name, so a second item is built just for its
            // line. NewItem also put it into BatchItems; removeLast takes it out and leaves the
            // real item alone in the batch.
            line = ImagesItem(images, output)->encode_FFmpegCommandLine.get();
            BatchItems.removeLast();
        } else if (c.cancel) {
            line = Line(fifo, QStringLiteral("-af ***LUFS*** -c:a aac"), output);
            // The ***LUFS*** mark in the line and this filter type go with the loudness pass,
            // whose status text is awaited below.
            auto filter = std::make_shared<FilterObject>();
            filter->filterType = QStringLiteral("EBU R128");
            item->EncodeFilterObjects << filter;
        } else {
            line = Line(LongClip(), X264(), output);
        }
        // Makes the two failing cases fail in ffmpeg; the cancelled line has no video codec, so
        // nothing is replaced there.
        line.replace(QStringLiteral("-c:v libx264"), QStringLiteral("-c:v no_such_encoder_here"));
        item->encode_FFmpegCommandLine = line;
        EngineJob job;
        job.ITM = c.images;
        const auto engine = Start(item, job);
        if (c.cancel) {
            // Waiting for this status makes the stop hit the loudness pass and not an earlier
            // step.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return item->StatusText.get() == QStringLiteral("Retrieving LUFS values.."); }, 10000));
            item->RequestStop();
        }
        const MainEngine::EndKind end = WaitForEnd(engine);
        EXPECT_EQ(end, c.cancel ? MainEngine::EndKind::Cancelled : MainEngine::EndKind::Failed) << c.name;
        EXPECT_FALSE(QFileInfo::exists(output)) << c.name << ": the empty reservation stayed";
    }
}


// "When Finished" by its row, the kind of the job and the other work of the
// batch, through the recorders: the rows that end the batch wait until no
// other item is converting or queued, whatever the kind of the job.
TEST_F(JobEndsRun, WhenFinishedByRowJobKindAndOtherWork)
{
    const QString quick = StandInFFmpeg(out, StandInEnd::Succeeds);
    ASSERT_FALSE(quick.isEmpty());
    FFmpegExecutable = quick;
    enum class Other { None, Converting, Queued };
    enum class Kind { Conversion, ImagesToMovie, Merge };
    enum class Act { Nothing, Reveal, Quit, Countdown, CountdownOnce };
    // Indexed by the preference row. Rows 1 and 2 both reveal the output when nothing else is at
    // work; they part when other work is left.
    const Act alone[] = {Act::Nothing, Act::Reveal, Act::Reveal, Act::Quit, Act::Countdown, Act::CountdownOnce};
    int n = 0;
    for (const Kind kind : {Kind::Conversion, Kind::ImagesToMovie, Kind::Merge}) {
        for (const Other other : {Other::None, Other::Converting, Other::Queued}) {
            for (int row = 0; row <= 5; ++row) {
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", other work " << int(other) << ", row "
                                                << row);
                BatchItems.clear();
                // A merge's output is measured against its inputs: it needs a real file.
                FFmpegExecutable = kind == Kind::Merge ? MediaFixtures::ffmpeg() : quick;
                // Assigned in place, so the handler registered in SetUp still points at the same
                // object.
                ui = UiRecorder();
                actions.revealed.clear();
                actions.shutdowns = 0;
                dialogs.Clear();
                Prefs().PrefAfterFinished = row;
                const QString output = out + QStringLiteral("/end %1.mp4").arg(++n);
                const auto item = NewItem(fx().mp4(), output, Line(fx().mp4(), X264(), output));
                std::shared_ptr<batchObject> busy;
                if (other != Other::None) {
                    busy = NewItem(fx().mp4(), out + QStringLiteral("/busy.mp4"), QString());
                    busy->PlayTime = QStringLiteral("0:00:00.00"); // adds nothing a merge must hold
                    if (other == Other::Converting)
                        busy->IsConverting.store(true);
                    else
                        busy->SetStatus(BatchItemStatus::Queued);
                    ++RunningJobCount; // the only slot is taken: the queued item stays queued
                }
                EngineJob job;
                job.ITM = kind == Kind::ImagesToMovie;
                job.Merging = kind == Kind::Merge;
                if (row >= 4)
                    dialogs.AnswerNext(DialogAnswer::No); // the countdown is cancelled
                ASSERT_EQ(Run(item, job), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
                QTest::qWait(20); // the countdown asks once this end has run
                // Reads as (no other work or row <= 1) ? alone[row] : Nothing. With a queued item,
                // row 1 still reveals the output, while row 2 does nothing.
                const Act expected = other == Other::None || row <= 1 ? alone[row] : Act::Nothing;
                EXPECT_EQ(actions.revealed, expected == Act::Reveal ? QStringList{output} : QStringList());
                EXPECT_EQ(ui.quits, expected == Act::Quit ? 1 : 0);
                const bool countdown = expected == Act::Countdown || expected == Act::CountdownOnce;
                EXPECT_EQ(dialogs.Saw(QStringLiteral("The system shuts down in 60 seconds.")), countdown);
                EXPECT_FALSE(TheShutdownCountdown().Running()) << "cancelled";
                EXPECT_EQ(actions.shutdowns, 0);
                // Row 5 lasts for one countdown: it falls back to 0 after it, but stays 5 when
                // other work held it back. Row 4 stays 4.
                EXPECT_EQ(Prefs().PrefAfterFinished, expected == Act::CountdownOnce ? 0 : row);
                // No job of its own will undo these marks, so they are taken back by hand; a
                // leftover count would carry into the next turn.
                if (busy) {
                    busy->IsConverting.store(false);
                    busy->SetStatus(BatchItemStatus::Idle);
                    --RunningJobCount;
                }
            }
        }
    }
    FFmpegExecutable = MediaFixtures::ffmpeg();
}

// Every end of a job is told on the desktop with "Show Notification", not
// only a successful one; a preview is not.
TEST_F(JobEndsRun, EveryEndOfAJobIsNotified)
{
    Prefs().PrefShowNotification = true;
    Prefs().PrefAfterFinished = 0;
    const QString quick = StandInFFmpeg(out, StandInEnd::Succeeds);
    const QString failing = StandInFFmpeg(out, StandInEnd::Fails);
    ASSERT_FALSE(quick.isEmpty() || failing.isEmpty());
    const QString done = out + QStringLiteral("/done.mp4");
    const QString failed = out + QStringLiteral("/failed.mp4");
    FFmpegExecutable = quick;
    EXPECT_EQ(Run(NewItem(fx().mp4(), done, Line(fx().mp4(), X264(), done))), MainEngine::EndKind::Succeeded);
    FFmpegExecutable = failing;
    EXPECT_EQ(Run(NewItem(fx().mp4(), failed, Line(fx().mp4(), X264(), failed))), MainEngine::EndKind::Failed);
    FFmpegExecutable = MediaFixtures::ffmpeg();
    const QString stopped = out + QStringLiteral("/stopped.mp4");
    // -re makes ffmpeg read the 6 s clip at its own speed, which leaves time to stop it midway.
    // The play time is given as 6 s because NewItem's default of 2 s would not match the clip.
    const auto item = NewItem(LongClip(), stopped, Line(LongClip(), X264(), stopped, QStringLiteral(" -re")),
                              QStringLiteral("00:00:06.00"));
    const auto engine = Start(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Encoding_Progress.load() > 5; }, 30000));
    item->RequestStop();
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Cancelled);
    EXPECT_EQ(ui.notifications, (QStringList{QStringLiteral("Finished Processing: ") + done,
                                             QStringLiteral("Processing Failed: ") + failed,
                                             QStringLiteral("Processing Stopped: ") + stopped}));
    Prefs().PrefShowNotification = false;
    const QString quiet = out + QStringLiteral("/quiet.mp4");
    FFmpegExecutable = quick;
    EXPECT_EQ(Run(NewItem(fx().mp4(), quiet, Line(fx().mp4(), X264(), quiet))), MainEngine::EndKind::Succeeded);
    FFmpegExecutable = MediaFixtures::ffmpeg();
    EXPECT_EQ(ui.notifications.size(), 3);
}

// A source that cannot go to the trash stays where and what it is, and the
// row says why; nothing deletes it instead.
TEST_F(JobEndsRun, ATrashFailureKeepsTheSource)
{
    Prefs().PrefSendtoTrash = true;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Asserted before anything is written, so that the blocking file cannot land in the real data
    // folder of the user.
    ASSERT_TRUE(data.startsWith(home.path()));
    ASSERT_TRUE(QDir().mkpath(data));
    QFile blocker(data + QStringLiteral("/Trash")); // a plain file where the trash would go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString source = out + QStringLiteral("/stays.mp4");
    ASSERT_TRUE(QFile::copy(fx().mp4(), source));
    const qint64 size = SizeOf(source);
    const QString output = out + QStringLiteral("/converted.mkv");
    const auto item = NewItem(source, output, Line(source, X264(), output));
    // A failed move to the trash must not turn the finished conversion into a failure.
    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    EXPECT_EQ(SizeOf(source), size);
    // Compared by its beginning alone, since the reason follows the prefix.
    EXPECT_TRUE(item->StatusText.get().startsWith(QStringLiteral("Done; the source stays: ")))
        << item->StatusText.get().toStdString();
    EXPECT_TRUE(ui.consoleText.startsWith(QStringLiteral("The source file stays where it is: ")));
}
