#pragma once
// The thumbnail of a batch item, made once on demand by a worker in core
// (ThumbnailWorkers). The picture comes back to the user-interface thread,
// which stores it on the item only if the item is still in the batch: a
// worker never writes into the batch. The worker keeps only the picture at
// the size the row paints it; the larger grab ends with the worker (a window
// that wants a larger picture asks core's MakeThumbnail for its own and
// holds it while it is open).

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class batchObject;

class MainEngineThumbnail : public QObject
{
    Q_OBJECT

public:
    explicit MainEngineThumbnail(std::weak_ptr<batchObject> item, QObject *parent = nullptr);

    // Makes the item's controller (stored in its ThumbnailCreator) and starts
    // it. Does nothing when the item has one already.
    static void Create(const std::shared_ptr<batchObject> &item);

    // Starts the worker for the item with the ffmpeg in use. Called once; a
    // missing ffmpeg or source ends the attempt at once (no picture).
    void Initialize();
    bool Finished() const { return m_finished; }

    // The picture an item keeps: the grab scaled once, smoothly, to the size
    // its row paints it (the row geometry's thumbnail size) at the
    // device-pixel ratio dpr, two bytes a pixel (16-bit colour, dithered).
    // A null grab gives a null picture.
    static QImage RowThumbnail(const QImage &grab, qreal dpr);

    static int TimeOutMs; // 20000

signals:
    // The attempt has ended; the item holds the picture when it succeeded.
    void ThumbnailDone();

private:
    void Deliver(const QImage &picture);

    std::weak_ptr<batchObject> m_item;
    bool m_started = false;
    bool m_finished = false;
};
