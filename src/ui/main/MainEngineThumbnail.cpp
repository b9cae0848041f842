#include "ui/main/MainEngineThumbnail.h"

#include "engine/ThumbnailMaker.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "ui/main/BatchRowGeometry.h"

#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPointer>

int MainEngineThumbnail::TimeOutMs = 20000;

namespace {

void (*ThumbnailRedraw)() = nullptr;

} // namespace

void SetThumbnailRedrawHook(void (*redraw)())
{
    ThumbnailRedraw = redraw;
}

MainEngineThumbnail::MainEngineThumbnail(std::weak_ptr<batchObject> item, QObject *parent)
    : QObject(parent)
    , m_item(std::move(item))
{
}

void MainEngineThumbnail::Create(const std::shared_ptr<batchObject> &item)
{
    if (!item || item->ThumbnailCreator)
        return;
    // The controller may be released by the last holder of the item on any
    // thread; it is deleted on its own thread.
    item->ThumbnailCreator = std::shared_ptr<MainEngineThumbnail>(new MainEngineThumbnail(item),
                                                                  [](MainEngineThumbnail *t) { t->deleteLater(); });
    item->ThumbnailCreator->Initialize();
}

namespace {

// Two bytes a pixel (the thumbnails have no transparency): each channel cut
// to 5, 6 and 5 bits through a 4x4 ordered dither, so that smooth gradients
// show no bands at the size the rows paint.
QImage SixteenBitPicture(const QImage &picture)
{
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const QImage in = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB16);
    for (int y = 0; y < in.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        auto *to = reinterpret_cast<quint16 *>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            // Level c of n is floor((n * v + d) / 255), d spread over 0..255:
            // on average exactly n * v / 255, the level that reads back as v.
            const int d = kBayer[y & 3][x & 3] * 16 + 8;
            const int r = (31 * qRed(from[x]) + d) / 255;
            const int g = (63 * qGreen(from[x]) + d) / 255;
            const int b = (31 * qBlue(from[x]) + d) / 255;
            to[x] = quint16((r << 11) | (g << 5) | b);
        }
    }
    return out;
}

} // namespace

QImage MainEngineThumbnail::RowThumbnail(const QImage &grab, qreal dpr)
{
    if (grab.isNull())
        return {};
    dpr = qBound(1.0, dpr, 8.0);
    // The same size in both row heights: compact rows cut it, they do not
    // scale it.
    const QSizeF painted = BatchRowThumbnailSize(grab.deviceIndependentSize()) * dpr;
    const QSize pixels(qMax(1, qRound(painted.width())), qMax(1, qRound(painted.height())));
    QImage picture = grab.size() == pixels ? grab : grab.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = SixteenBitPicture(picture);
    picture.setDevicePixelRatio(dpr);
    return picture;
}

void MainEngineThumbnail::Initialize()
{
    if (m_started)
        return;
    m_started = true;
    const auto item = m_item.lock();
    const QString ffmpeg = FFmpegExecutable;
    const QString source = item ? item->sourcePath : QString();
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher] {
        Deliver(watcher->result());
        watcher->deleteLater();
    });
    const qreal dpr = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
    watcher->setFuture(ThumbnailWorkers::Start(ffmpeg, source, TimeOutMs,
                                               [dpr](const QImage &grab) { return RowThumbnail(grab, dpr); }));
}

void MainEngineThumbnail::Deliver(const QImage &picture)
{
    m_finished = true;
    const auto item = m_item.lock();
    // Only an item that is still in the batch takes the picture.
    if (!picture.isNull() && InBatch(item))
        item->screenshot = picture;
    emit ThumbnailDone();
    if (ThumbnailRedraw)
        ThumbnailRedraw();
}
