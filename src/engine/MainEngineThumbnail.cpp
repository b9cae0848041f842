#include "engine/MainEngineThumbnail.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"

#include <QFutureWatcher>
#include <QPointer>

int MainEngineThumbnail::TimeOutMs = 20000;

MainEngineThumbnail::MainEngineThumbnail(std::weak_ptr<batchObject> item, Shape shape, QObject *parent)
    : QObject(parent)
    , m_item(std::move(item))
    , m_shape(std::move(shape))
{
}

void MainEngineThumbnail::Create(const std::shared_ptr<batchObject> &item, Shape shape)
{
    if (!item || item->ThumbnailCreator)
        return;
    // The controller may be released by the last holder of the item on any
    // thread; it is deleted on its own thread.
    item->ThumbnailCreator = std::shared_ptr<MainEngineThumbnail>(new MainEngineThumbnail(item, std::move(shape)),
                                                                  [](MainEngineThumbnail *t) { t->deleteLater(); });
    item->ThumbnailCreator->Initialize();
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
    watcher->setFuture(ThumbnailWorkers::Start(ffmpeg, source, TimeOutMs, m_shape));
}

void MainEngineThumbnail::Deliver(const QImage &picture)
{
    m_finished = true;
    const auto item = m_item.lock();
    // Only an item that is still in the batch takes the picture.
    if (!picture.isNull() && InBatch(item))
        item->screenshot = picture;
    emit ThumbnailDone();
    // The item's row is drawn again, with the picture or without one.
    if (item)
        Notifier().NotifyItemChanged(item.get());
}
