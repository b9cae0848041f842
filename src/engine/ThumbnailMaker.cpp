/*
 * Makes thumbnails by running ffmpeg through RenderFrame, either directly or on a small pool of
 * workers. Start queues a worker that grabs the picture, passes it through the caller's shape and
 * returns it in the future. One stop flag is shared by all workers: StopAll sets it, Resume clears
 * it.
 */
#include "engine/ThumbnailMaker.h"

#include "model/TextRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>

namespace {

std::atomic<bool> &Stopped()
{
    static std::atomic<bool> stopped {false};
    return stopped;
}

} // namespace

// The other side keeps the aspect ratio and is rounded down to an even number: 1920x1080 gives
// 240x134 (135 rounded down), 1080x1920 gives 44x80. A square source counts as not landscape and
// gives 80x80.
QStringList ThumbnailArguments(const QString &source)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                     QStringLiteral("-hide_banner")};
    if (ContainsText(source, QStringLiteral(".exr")))
        args << QStringLiteral("-apply_trc") << QStringLiteral("iec61966_2_1");
    args << QStringLiteral("-i") << source << QStringLiteral("-vf")
         << QStringLiteral("thumbnail,scale='if(gt(iw,ih),240,trunc(oh*a/2)*2)':'if(gt(iw,ih),trunc(ow/a/2)*2,80)'")
         << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-an") << QStringLiteral("-f")
         << QStringLiteral("image2pipe") << QStringLiteral("-c:v") << QStringLiteral("png")
         << QStringLiteral("pipe:1");
    return args;
}

QImage MakeThumbnail(const QString &ffmpeg, const QString &source, int timeoutMs, const std::atomic<bool> *stop)
{
    if (ffmpeg.isEmpty() || source.isEmpty() || !QFileInfo::exists(source))
        return {};
    FrameRequest request;
    request.program = ffmpeg;
    request.args = ThumbnailArguments(source);
    request.output = FrameOutput::StandardOutput;
    request.timeoutMs = timeoutMs;
    return RenderFrame(request, {}, stop).picture;
}

QThreadPool &ThumbnailWorkers::Pool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(3);
        return p;
    }();
    return *pool;
}

QFuture<QImage> ThumbnailWorkers::Start(const QString &ffmpeg, const QString &source, int timeoutMs, Shape shape)
{
    return QtConcurrent::run(&Pool(), [ffmpeg, source, timeoutMs, shape = std::move(shape)] {
        // A worker still queued when StopAll comes ends here, without running ffmpeg or the shape.
        if (Stopped().load())
            return QImage();
        const QImage grab = MakeThumbnail(ffmpeg, source, timeoutMs, &Stopped());
        return shape ? shape(grab) : grab;
    });
}

void ThumbnailWorkers::StopAll()
{
    // The flag goes up before the wait; the other way round, the wait would last until all queued
    // thumbnails were made.
    Stopped().store(true);
    Pool().waitForDone();
}

void ThumbnailWorkers::Resume()
{
    Stopped().store(false);
}
