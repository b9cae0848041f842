// The end each job kind gives: images to movie copies no date, writes no
// watch-folder entry and trashes nothing; a job that never wrote its output
// gives its reserved name back.
#include "EngineTestSupport.h"

#include "command/OutputFileNaming.h"
#include "model/WatchFolderState.h"

#include <QDirIterator>
#include <QFile>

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

class JobEndsRun : public EngineRunTest
{
protected:
    // An images-to-movie item over copies of the ten pictures.
    std::shared_ptr<batchObject> ImagesItem(const QString &images, const QString &output)
    {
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
    Prefs().PrefSendtoTrash = true;
    Prefs().PrefKeepDate = true;
    WatchFolder().Enabled = true;
    const QString images = CopiedImages();
    const QString first = images + QStringLiteral("/img_001.png");
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    {
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString output = out + QStringLiteral("/movie.mp4");
    const auto item = ImagesItem(images, output);
    EXPECT_EQ(Run(item, ItmJob()), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    EXPECT_TRUE(QFileInfo::exists(first)) << "the first picture left its folder";
    EXPECT_EQ(CountNamed(home.path(), QStringLiteral("img_001.png")), 0);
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
    EXPECT_TRUE(dialogs.Count() == 0) << qPrintable(dialogs.Last().texts.join(u' '));
    EXPECT_TRUE(QFileInfo::exists(images + QStringLiteral("/img_001.png")));
}

TEST_F(JobEndsRun, UnwrittenOutputGivesItsReservedNameBack)
{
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
        const QString output = MakeUniqueOutputFile(out + QLatin1Char('/') + QLatin1String(c.name), item,
                                                    QFileInfo(QLatin1String(c.name)).completeBaseName());
        ASSERT_TRUE(IsOutputReservation(output)) << c.name;
        ASSERT_EQ(SizeOf(output), 0);
        item->outputFile = output;
        QString line;
        if (c.images) {
            line = ImagesItem(images, output)->encode_FFmpegCommandLine.get();
            BatchItems.removeLast();
        } else if (c.cancel) {
            line = Line(fifo, QStringLiteral("-af ***LUFS*** -c:a aac"), output);
            auto filter = std::make_shared<FilterObject>();
            filter->filterType = QStringLiteral("EBU R128");
            item->EncodeFilterObjects << filter;
        } else {
            line = Line(LongClip(), X264(), output);
        }
        line.replace(QStringLiteral("-c:v libx264"), QStringLiteral("-c:v no_such_encoder_here"));
        item->encode_FFmpegCommandLine = line;
        EngineJob job;
        job.ITM = c.images;
        const auto engine = Start(item, job);
        if (c.cancel) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return item->StatusText.get() == QStringLiteral("Retrieving LUFS values.."); }, 10000));
            item->RequestStop();
        }
        const MainEngine::EndKind end = WaitForEnd(engine);
        EXPECT_EQ(end, c.cancel ? MainEngine::EndKind::Cancelled : MainEngine::EndKind::Failed) << c.name;
        EXPECT_FALSE(QFileInfo::exists(output)) << c.name << ": the empty reservation stayed";
    }
}
