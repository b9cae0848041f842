// The time bars' pictures with the real ffmpeg: the trimming range's seek
// texts, its start and stop frames (each the frame of its own time; a broken
// source gives none and leaves no file), and the strip of ten frames (built
// once per item, kept only while the item is in the batch, not kept when
// every frame failed).
#include "EngineTestSupport.h"

#include "engine/FrameRenderer.h"
#include "engine/SliderImages.h"
#include "engine/TrimFrames.h"
#include "model/BatchNotifier.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace {

// 20 s at 25 fps whose red level tells the second: 12 x the second.
QString SecondsClip()
{
    const QString path = MediaFixtures::instance().folder() + QStringLiteral("/seconds.mp4");
    if (!QFileInfo::exists(path))
        MediaFixtures::instance().runFFmpeg(
            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("nullsrc=s=160x120:r=25:d=20,geq=r='12*floor(T)':g=0:b=0,format=yuv420p"),
             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
             QStringLiteral("ultrafast"), QStringLiteral("-qp"), QStringLiteral("0"), QStringLiteral("-y"), path});
    return path;
}

int RedAtCentre(const QImage &picture)
{
    return qRed(picture.pixel(picture.width() / 2, picture.height() / 2));
}

std::shared_ptr<batchObject> ItemOf(const QString &source)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->PlayTime = QStringLiteral("00:00:20.00");
    item->VideoFPS = QStringLiteral("25 FPS");
    return item;
}

QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

TEST(TrimFrames, SeekTextsOfBothEnds)
{
    const struct {
        const char *start, *stop, *startFrame, *stopFrame, *fps;
        TrimSide side;
        const char *seek;
    } cases[] = {
        {"00:01:05", "00:02:00", "1", "0", "25", TrimSide::Start, "00:01:05.04"},
        {"00:01:05", "00:02:00", "0", "0", "25", TrimSide::Start, "00:01:05.00"},
        {"00:00:00", "00:02:00", "3", "0", "29.97", TrimSide::Start, "00:00:00.1"},
        {"00:00:00", "00:02:00", "24", "0", "", TrimSide::Start, "00:00:00.024"},
        {"00:00:10", "00:01:10", "0", "0", "25", TrimSide::Stop, "70.00"},
        {"00:01:05", "00:01:35", "0", "12", "25", TrimSide::Stop, "95.48"},
        // The stop is the stored stop time, whatever the length says.
        {"00:00:10", "100:00:00", "0", "0", "25", TrimSide::Stop, "360000.00"},
        // An unknown rate never gives a seek past the second.
        {"00:00:10", "00:00:20", "0", "7", "", TrimSide::Stop, "20.007"},
    };
    const struct {
        const char *playTime, *stop, *seek;
    } ends[] = {{"00:00:20.00", "00:00:20", "19.75"}, {"00:00:20.00", "00:00:30", "19.75"},
                {"00:00:20.00", "00:00:19", "19.00"}, {"00:00:00.10", "00:00:00", "0"}};
    for (const auto &e : ends) {
        batchObject item;
        item.PlayTime = QString::fromLatin1(e.playTime);
        item.EncodeTrimmingStop = QString::fromLatin1(e.stop);
        item.VideoFPS = QStringLiteral("25");
        EXPECT_EQ(TrimFrameSeekText(item, TrimSide::Stop), QString::fromLatin1(e.seek)) << e.stop;
    }
    for (const auto &c : cases) {
        batchObject item;
        item.EncodeTrimmingStart = QString::fromLatin1(c.start);
        item.EncodeTrimmingStop = QString::fromLatin1(c.stop);
        item.EncodeTrimmingLength = QStringLiteral("00:00:01"); // plays no part
        item.EncodeTrimmingStartFrame = QString::fromLatin1(c.startFrame);
        item.EncodeTrimmingStopFrame = QString::fromLatin1(c.stopFrame);
        item.VideoFPS = QString::fromLatin1(c.fps);
        EXPECT_EQ(TrimFrameSeekText(item, c.side), QString::fromLatin1(c.seek)) << c.start << " " << c.stop;
    }
    batchObject item;
    item.sourcePath = QStringLiteral("/a folder/it's \"mine\".mp4");
    item.EncodeTrimmingStart = QStringLiteral("00:00:05");
    EXPECT_EQ(TrimFrameArguments(item, TrimSide::Start),
              (QStringList{"-ss", "00:00:05.00", "-i", item.sourcePath, "-r", "1", "-vf", "scale=iw*sar:ih,scale=-2:430",
                           "-vframes", "1", "-f", "image2", "-an", "-y"}));
}

TEST(TrimFrames, StripSeeksAtTenEqualSteps)
{
    batchObject item;
    item.PlayTime = QStringLiteral("00:01:35.40");
    EXPECT_EQ(SliderImageSeekTexts(item),
              (QStringList{"0", "9.5", "19", "28.5", "38", "47.5", "57", "66.5", "76", "85.5"}));
    item.PlayTime = QStringLiteral("00:00:00.60");
    EXPECT_EQ(SliderImageSeekTexts(item), QStringList(10, QStringLiteral("0")));
    item.sourcePath = QStringLiteral("/x/clip.mp4");
    const auto requests = SliderImageRequests(item);
    ASSERT_EQ(requests.size(), 10u);
    EXPECT_EQ(requests[0].output, FrameOutput::StandardOutput);
    EXPECT_EQ(requests[0].args.join(u' '),
              "-v quiet -hide_banner -threads 1 -ss 0 -i /x/clip.mp4 -vf scale=120:80 -frames:v 1 -an -f image2pipe pipe:1");
}

class TrimFramesRun : public EngineRunTest
{
protected:
    void SetUp() override
    {
        EngineRunTest::SetUp();
        if (IsSkipped())
            return;
        clip = SecondsClip();
        ASSERT_TRUE(QFileInfo::exists(clip)) << S(fx().lastError());
    }
    void TearDown() override
    {
        SliderImages::Instance().CancelAll();
        EngineRunTest::TearDown();
    }
    static std::string S(const QString &s) { return s.toStdString(); }
    QString clip;
};

TEST_F(TrimFramesRun, StartAndStopFramesAreTheFramesOfTheirTimes)
{
    const auto item = ItemOf(clip);
    item->EncodeTrimmingStart = QStringLiteral("00:00:05");
    item->EncodeTrimmingStop = QStringLiteral("00:00:15");
    QTemporaryDir folder;
    const FrameResult start = RenderFrame(TrimFrameRequest(*item, TrimSide::Start), folder.path());
    const FrameResult stop = RenderFrame(TrimFrameRequest(*item, TrimSide::Stop), folder.path());
    ASSERT_TRUE(start.Succeeded()) << S(FrameFailureText(start));
    ASSERT_TRUE(stop.Succeeded()) << S(FrameFailureText(stop));
    EXPECT_EQ(start.picture.height(), TrimFrameHeight);
    EXPECT_EQ(start.picture.width(), 574); // 160x120 at 430 high, even
    EXPECT_NEAR(RedAtCentre(start.picture), 60, 8);
    EXPECT_NEAR(RedAtCentre(stop.picture), 180, 8);
    EXPECT_TRUE(FilesUnder(folder.path()).isEmpty()) << S(FilesUnder(folder.path()).join(u' '));

    // A broken source: no picture, no file left, the reason told.
    const auto broken = ItemOf(fx().corruptMp4());
    broken->EncodeTrimmingStart = QStringLiteral("00:00:01");
    const FrameResult none = RenderFrame(TrimFrameRequest(*broken, TrimSide::Start), folder.path());
    EXPECT_FALSE(none.Succeeded());
    EXPECT_TRUE(none.picture.isNull());
    EXPECT_FALSE(FrameFailureText(none).isEmpty());
    EXPECT_TRUE(FilesUnder(folder.path()).isEmpty()) << S(FilesUnder(folder.path()).join(u' '));
}

TEST_F(TrimFramesRun, StripOfTenFilledCellsIsStoredOncePerItem)
{
    const auto item = ItemOf(clip);
    BatchItems << item;
    QSignalSpy ended(&SliderImages::Instance(), &SliderImages::BuildEnded);
    QSignalSpy rows(&Notifier(), &BatchNotifier::RowChanged);
    ASSERT_TRUE(BuildSliderImages(item));
    EXPECT_FALSE(BuildSliderImages(item)); // one build per item at a time
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(ended.takeFirst().at(1).toBool(), true);
    ASSERT_EQ(item->sliderImages.size(), QSize(800, 60));
    for (int cell = 0; cell < 10; ++cell) {
        const QRgb pixel = item->sliderImages.pixel(cell * 80 + 40, 30);
        EXPECT_EQ(qAlpha(pixel), 255) << "cell " << cell;
        // Cell i shows the frame at 2i seconds.
        EXPECT_NEAR(qRed(pixel), 24 * cell, 10) << "cell " << cell;
    }
    EXPECT_TRUE(rows.contains(QVariantList{0}));
    // It has its strip: no second build.
    EXPECT_FALSE(BuildSliderImages(item));
}

TEST_F(TrimFramesRun, NoStripIsKeptForAGoneItemOrAFailedBuild)
{
    const auto item = ItemOf(clip);
    BatchItems << item;
    QSignalSpy ended(&SliderImages::Instance(), &SliderImages::BuildEnded);
    ASSERT_TRUE(BuildSliderImages(item));
    BatchItems.clear(); // removed while the frames are made
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_FALSE(ended.takeFirst().at(1).toBool());
    EXPECT_TRUE(item->sliderImages.isNull());

    const auto broken = ItemOf(fx().corruptMp4());
    BatchItems << broken;
    ASSERT_TRUE(BuildSliderImages(broken));
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_FALSE(ended.takeFirst().at(1).toBool());
    EXPECT_TRUE(broken->sliderImages.isNull());
    // Not kept, so the next window that asks builds again.
    EXPECT_TRUE(BuildSliderImages(broken));
    ASSERT_TRUE(ended.wait(30000));
}

namespace {

// The strip's ten grabs run side by side: each grab of a stand-in ffmpeg
// waits until all ten are running before it gives its picture, so a strip
// whose grabs ran one after another (or a few at a time) comes out empty.
TEST_F(TrimFramesRun, TheTenStripGrabsRunAtOnce)
{
#ifndef QV_STANDIN_PATH
    GTEST_SKIP() << "the stand-in program was not built";
#else
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString arrivals = work.filePath(QStringLiteral("arrivals"));
    ASSERT_TRUE(QDir().mkpath(arrivals));
    const QString cell = work.filePath(QStringLiteral("cell.png"));
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(cell));
    qputenv("QV_STANDIN_ACTIONS", QStringLiteral("arrive %1 10 cat %2").arg(arrivals, cell).toLocal8Bit());
    FFmpegExecutable = QStringLiteral(QV_STANDIN_PATH);

    const auto item = ItemOf(clip);
    BatchItems << item;
    QSignalSpy ended(&SliderImages::Instance(), &SliderImages::BuildEnded);
    ASSERT_TRUE(BuildSliderImages(item));
    const bool came = ended.wait(40000);
    qunsetenv("QV_STANDIN_ACTIONS");
    ASSERT_TRUE(came);
    EXPECT_TRUE(ended.takeFirst().at(1).toBool());
    EXPECT_EQ(QDir(arrivals).entryList(QDir::Files).size(), 10);
    ASSERT_EQ(item->sliderImages.size(), QSize(800, 60));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(qRed(item->sliderImages.pixel(i * 80 + 40, 30)), 255) << "cell " << i;
#endif
}

} // namespace
