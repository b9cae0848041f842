#pragma once
// The thumbnail of a batch item, made once on demand by a worker
// (ThumbnailWorkers). The picture comes back to the user-interface thread,
// which stores it on the item only if the item is still in the batch: a
// worker never writes into the batch. The worker keeps only the picture its
// shape makes of the grab (the size the row paints it); the larger grab
// ends with the worker (a window that wants a larger picture asks
// MakeThumbnail for its own and holds it while it is open).

#include "engine/ThumbnailMaker.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class batchObject;

class MainEngineThumbnail : public QObject
{
    Q_OBJECT

public:
    using Shape = ThumbnailWorkers::Shape;

    // shape: what the worker makes of the grab (none: the grab as it is).
    explicit MainEngineThumbnail(std::weak_ptr<batchObject> item, Shape shape = {}, QObject *parent = nullptr);

    // Makes the item's controller (stored in its ThumbnailCreator) and starts
    // it. Does nothing when the item has one already.
    static void Create(const std::shared_ptr<batchObject> &item, Shape shape);

    // Starts the worker for the item with the ffmpeg in use. Called once; a
    // missing ffmpeg or source ends the attempt at once (no picture).
    void Initialize();
    bool Finished() const { return m_finished; }

    static int TimeOutMs; // 20000

signals:
    // The attempt has ended; the item holds the picture when it succeeded.
    void ThumbnailDone();

private:
    void Deliver(const QImage &picture);

    std::weak_ptr<batchObject> m_item;
    Shape m_shape;
    bool m_started = false;
    bool m_finished = false;
};
