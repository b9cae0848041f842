// The crop window's automatic fit and the conversion's crop pass agree, over
// a table of letterboxed and pillarboxed clips, both automatic modes and
// several moduli, with the real ffmpeg: the window's detection gives the
// record its margins and the window's label its size; the conversion's pass
// measures the same clip and crops it by its own filter text (losslessly
// encoded). The file has the label's size, and its first frame is exactly
// the source's first frame cut to the window's margins (and resized to that
// size), so the window's margins are the part of the frame the file shows.
#include "EngineTestSupport.h"

#include "command/OutputPictureSize.h"
#include "engine/CropSizeDetection.h"

#include <QImage>

namespace {

class CropFitAgreement : public EngineRunTest
{
protected:
    CropDetectionResult Detect(const std::shared_ptr<batchObject> &item, const std::shared_ptr<FilterObject> &record)
    {
        CropSizeDetection detection;
        QSignalSpy finished(&detection, &CropSizeDetection::Finished);
        EXPECT_EQ(detection.Begin(item, record), CropSizeDetection::Start::Started);
        EXPECT_TRUE(finished.wait(60000));
        return finished.isEmpty() ? CropDetectionResult {} : finished.first().first().value<CropDetectionResult>();
    }
    // The first frame of a file, through ffmpeg's video filter (none: as
    // decoded), as a picture.
    QImage FirstFrame(const QString &file, const QString &filter, const QString &name)
    {
        const QString picture = out + QLatin1Char('/') + name + QStringLiteral(".png");
        QStringList args {QStringLiteral("-i"), file};
        if (!filter.isEmpty())
            args << QStringLiteral("-vf") << filter;
        args << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-update") << QStringLiteral("1")
             << QStringLiteral("-y") << picture;
        EXPECT_TRUE(fx().runFFmpeg(args)) << fx().lastError().toStdString();
        return QImage(picture).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(CropFitAgreement, TheWindowsMarginsAreWhatTheConvertedFileShows)
{
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    const struct
    {
        const char *what;
        const char *picture; // testsrc2 size, then its place in the frame
        const char *frame;
        int x, y;
        int mode, modulus, square;
    } cases[] = {
        {"letterbox, 16/9 resized to multiples of 16", "320x180", "320x240", 0, 30, 0, 16, 1},
        {"letterbox, modulus 1", "320x180", "320x240", 0, 30, 0, 1, 1},
        {"letterbox, square pixels first", "320x180", "320x240", 0, 30, 0, 16, 0},
        {"both bars, 5/3 at modulus 8", "300x180", "320x240", 8, 30, 0, 8, 1},
        {"16/9 cut from 1.76 at modulus 2", "352x200", "352x288", 0, 44, 0, 2, 1},
        {"optical centre, 1.85 at modulus 16", "320x172", "320x240", 0, 24, 1, 16, 1},
        {"optical centre, modulus 1", "320x172", "320x240", 0, 24, 1, 1, 1},
        {"nothing to crop", "320x240", "320x240", 0, 0, 0, 16, 1},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        const QString frame = QLatin1String(c.frame);
        const QString pad = QStringLiteral("pad=%1:%2:%3:black").arg(QString(frame).replace(u'x', u':')).arg(c.x).arg(c.y);
        const QString clip = Clip(QStringLiteral("crop fit %1 %2 %3 %4.mp4").arg(c.picture, frame).arg(c.x).arg(c.y),
            {"-f", "lavfi", "-i", QStringLiteral("testsrc2=s=%1:r=10:d=1,").arg(QLatin1String(c.picture)) + pad,
                "-c:v", "libx264", "-preset", "ultrafast", "-crf", "0", "-pix_fmt", "yuv420p"});
        ASSERT_TRUE(QFileInfo::exists(clip)) << fx().lastError().toStdString();

        auto item = NewItem(clip, out + QStringLiteral("/fit%1.mkv").arg(n), QString(), QStringLiteral("00:00:01.00"));
        item->VideoFPS = QStringLiteral("10");
        item->VideoResolution = frame;
        item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
        item->VideoPixelFormat = QStringLiteral("yuv420p");
        auto record = std::make_shared<FilterObject>();
        record->filterType = QStringLiteral("Cropping");
        record->CropMode = c.mode;
        record->CropModulus = c.modulus;
        record->CropSquareType = c.square;
        record->CropModeThreshold = 36;
        item->EncodeFilterObjects << record;

        // The window's fit: the record's margins and the label's size.
        const CropDetectionResult result = Detect(item, record);
        ASSERT_EQ(result.status, CropDetectionStatus::Found) << result.message.toStdString();
        const CropMargins m {record->CropLeft, record->CropRight, record->CropTop, record->CropBottom};
        const std::optional<CropPassOutcome> shown = CropOutcomeOf(*item, *record);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->kept, m);

        // The conversion's pass, its own measurement and filter text.
        item->encode_FFmpegCommandLine = Line(item->sourcePath,
            QStringLiteral("-vf ***detectedcropsize*** -frames:v 1 -c:v ffv1 -an"), item->outputFile);
        item->checkCropDetectSize = true;
        item->checkSquareType = record->CropSquareType;
        item->checkMode = record->CropMode;
        item->checkCropModulus = record->CropModulus;
        item->checkCropThreshold = record->CropModeThreshold;
        item->checkCropReset = record->CropModeReset;
        ASSERT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
        const QString probe = fx().probe(item->outputFile);
        const QSize file(MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")).toInt(),
            MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("height")).toInt());
        EXPECT_EQ(file, shown->size) << item->encode_FFmpegCommandLine.get().toStdString();

        // The same picture: the source cut to the window's margins.
        const QSize source = CropFrameOf(item->VideoResolution, item->VideoSARDAR, c.square == 0);
        QString cut = (c.square == 0 ? QStringLiteral("scale=iw*sar:ih,") : QString()) + QStringLiteral("crop=%1:%2:%3:%4")
                          .arg(source.width() - m.left - m.right)
                          .arg(source.height() - m.top - m.bottom)
                          .arg(m.left)
                          .arg(m.top);
        if (shown->size != QSize(source.width() - m.left - m.right, source.height() - m.top - m.bottom))
            cut += QStringLiteral(",scale=%1:%2,setsar=1:1").arg(shown->size.width()).arg(shown->size.height());
        // Resized in the source's format, as the conversion resizes it (not
        // straight into the picture file's).
        cut += QStringLiteral(",format=yuv420p");
        const QImage converted = FirstFrame(item->outputFile, QString(), QStringLiteral("converted%1").arg(n));
        const QImage expected = FirstFrame(clip, cut, QStringLiteral("expected%1").arg(n));
        ASSERT_FALSE(converted.isNull());
        ASSERT_EQ(converted.size(), expected.size());
        EXPECT_TRUE(converted == expected) << "margins " << m.left << "," << m.right << "," << m.top << ","
                                           << m.bottom << "; the line: "
                                           << item->encode_FFmpegCommandLine.get().toStdString();
        item->EncodeFilterObjects.clear();
    }
}

} // namespace
