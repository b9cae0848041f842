#pragma once
// The trimming tests' clip and item: 20 s at 25 fps whose red level tells the
// second (12 x the second), imported as a user imports it, with an MP4 output
// of H.264 video into a folder of the test's own.

#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/SystemActions.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"
#include "support/state/ProcessState.h"

#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <memory>

inline QString SecondsClip()
{
    const QString path = MediaFixtures::instance().folder() + QStringLiteral("/seconds clip.mp4");
    if (!QFileInfo::exists(path))
        MediaFixtures::instance().runFFmpeg(
            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("nullsrc=s=320x240:r=25:d=20,geq=r='12*floor(T)':g='X/2':b='Y/2',format=yuv420p"),
             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
             QStringLiteral("ultrafast"), QStringLiteral("-qp"), QStringLiteral("0"), QStringLiteral("-y"), path});
    return path;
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
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    if (item->EncodeVideoStreamsObjects.isEmpty())
        item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    for (const auto &video : std::as_const(item->EncodeVideoStreamsObjects))
        video->codec = QStringLiteral("H264");
    item->destinationPath = outputFolder;
    OutputFolder = outputFolder;
    Prefs().PrefOutputFolder = outputFolder;
    CurrentBatchIndex = 0;
    return item;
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
