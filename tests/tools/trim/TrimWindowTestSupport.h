#pragma once
// The trimming tests' clip and item: 20 s at 25 fps whose red level tells the
// second (12 x the second), imported as a user imports it, with an MP4 output
// of H.264 video into a folder of the test's own.

#include "engine/SliderImages.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/SystemActions.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"
#include "support/state/ProcessState.h"
#include "support/XvfbScreenshot.h"

#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

// A clip of the fixtures' folder made once from a filter graph (H.264).
inline QString CachedClip(const QString &fileName, const QString &graph, const QStringList &quality = {})
{
    const QString path = MediaFixtures::instance().folder() + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(path))
        MediaFixtures::instance().runFFmpeg(QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"),
                                                        QStringLiteral("-i"), graph, QStringLiteral("-c:v"),
                                                        QStringLiteral("libx264"), QStringLiteral("-preset"),
                                                        QStringLiteral("ultrafast")}
                                            + quality + QStringList{QStringLiteral("-y"), path});
    return path;
}

inline QString SecondsClip()
{
    return CachedClip(QStringLiteral("seconds clip.mp4"),
                      QStringLiteral("nullsrc=s=320x240:r=25:d=20,geq=r='12*floor(T)':g='X/2':b='Y/2',format=yuv420p"),
                      {QStringLiteral("-qp"), QStringLiteral("0")});
}

// An MP4 output of H.264 video into the folder.
inline void UseMp4Output(batchObject &item, const QString &outputFolder)
{
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    if (item.EncodeVideoStreamsObjects.isEmpty())
        item.EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    for (const auto &video : std::as_const(item.EncodeVideoStreamsObjects))
        video->codec = QStringLiteral("H264");
    item.destinationPath = outputFolder;
}

// The red level at the picture's centre.
inline int RedAtCentre(const QImage &picture)
{
    return picture.isNull() ? -1 : qRed(picture.pixel(picture.width() / 2, picture.height() / 2));
}

// Imported alone and current; null when the import failed.
inline std::shared_ptr<batchObject> ImportedSecondsClip(const QString &outputFolder)
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    ImportFiles({SecondsClip()});
    (void)QTest::qWaitFor([] { return !ImportBusy(); }, 60000);
    if (BatchItems.size() != 1)
        return nullptr;
    const auto item = BatchItems.at(0);
    UseMp4Output(*item, outputFolder);
    OutputFolder = outputFolder;
    Prefs().PrefOutputFolder = outputFolder;
    CurrentBatchIndex = 0;
    return item;
}

// The clip imported as above with its strip of frames built; null when
// either failed.
inline std::shared_ptr<batchObject> ImportedSecondsClipWithStrip(const QString &outputFolder)
{
    const auto item = ImportedSecondsClip(outputFolder);
    if (!item)
        return nullptr;
    QSignalSpy built(&SliderImages::Instance(), &SliderImages::BuildEnded);
    if (!BuildSliderImages(item) || !built.wait(30000) || item->sliderImages.isNull())
        return nullptr;
    return item;
}

// No item of the batch has a job.
inline bool NoJobs()
{
    return std::none_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &i) { return i->Engine; });
}

// Desktop actions that only list themselves.
class QuietActions : public SystemActionHandler
{
public:
    QuietActions() : m_previous(SetSystemActionHandler(this)) {}
    ~QuietActions() override { SetSystemActionHandler(m_previous); }
    bool RevealFile(const QString &) override { return true; }
    void OpenFile(const QString &path) override { opened << path; }
    void OpenUrl(const QString &url) override { opened << url; }
    void ShutDown() override {}
    QStringList opened;

private:
    SystemActionHandler *m_previous;
};

// A window of its least size on a 1280x800 screen (a panel of 48 pixels and
// a title bar taken off) fits, and holds its strip of frames whole, clear of
// its bottom edge.
inline void ExpectStripFitsAt1280x800(const QWidget &window, const QWidget &strip)
{
    const QSize framed = window.minimumSize() + QSize(8, 38);
    EXPECT_LE(framed.width(), 1280);
    EXPECT_LE(framed.height(), 800 - 48);
    EXPECT_TRUE(window.rect().adjusted(0, 0, 0, -8).contains(strip.geometry()))
        << strip.geometry().bottom() << " of " << window.height();
}

// Runs the capture test under Xvfb on a screen of the given size ("WxHxD")
// and checks the picture it saved (of the given size when one is given);
// skipped when xvfb-run is missing.
inline void CaptureWindowUnderXvfb(const char *fileName, const char *captureTest, QSize size = {},
                                   const char *screen = "1280x1024x24")
{
    const XvfbScreenshot shot = CaptureUnderXvfb(QLatin1String(fileName), QLatin1String(captureTest),
                                                 QLatin1String(screen), 120000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    if (size.isValid())
        EXPECT_EQ(shot.picture.size(), size);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}
