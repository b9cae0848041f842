#pragma once
// The thumbnail of a batch item, made once on demand. A small pool of worker
// threads (a few at a time) runs ffmpeg directly (no shell) with a time-out
// and reads the one picture it writes to its standard output. The picture
// comes back to the user-interface thread, which stores it on the item only
// if the item is still in the batch: a worker never writes into the batch.
// The worker keeps only the picture at the size the row paints it; the
// larger grab ends with the worker (a window that wants a larger picture
// makes its own with MakeThumbnail and holds it while it is open).

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThreadPool;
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

    // ffmpeg's arguments for the thumbnail of source: the thumbnail filter's
    // pick, 240 wide for a landscape source and 80 high for any other, as
    // one PNG on standard output.
    static QStringList ThumbnailArguments(const QString &source);
    // Runs ffmpeg and decodes its output; a null picture on any failure
    // (no program, time-out, exit code, undecodable output). Any thread.
    static QImage MakeThumbnail(const QString &ffmpeg, const QString &source, int timeoutMs);

    // The picture an item keeps: the grab scaled once, smoothly, to the size
    // its row paints it (the row geometry's thumbnail size) at the
    // device-pixel ratio dpr, two bytes a pixel (16-bit colour, dithered).
    // A null grab gives a null picture.
    static QImage RowThumbnail(const QImage &grab, qreal dpr);

    // The threads that make thumbnails, at most three at a time.
    static QThreadPool &Pool();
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

// Called on the user-interface thread after every finished attempt (the
// batch list redraws). Default: nothing.
void SetThumbnailRedrawHook(void (*redraw)());
