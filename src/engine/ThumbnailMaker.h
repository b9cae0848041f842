#pragma once
// The thumbnail of a source: the frame ffmpeg's thumbnail filter picks, 240
// wide for a landscape source and 80 high for any other, as one PNG on
// standard output, read through the frame renderer. The workers that make
// them run a few at a time on threads of their own; a worker never writes
// into the batch: its picture goes back to whoever asked for it.

#include "engine/FrameRenderer.h"

#include <QFuture>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QThreadPool;

// ffmpeg's arguments for the thumbnail of source.
QStringList ThumbnailArguments(const QString &source);

// Runs ffmpeg and decodes its output; a null picture on any failure (no
// program, no source, time-out, exit code, undecodable output, the stop
// flag). Any thread.
QImage MakeThumbnail(const QString &ffmpeg, const QString &source, int timeoutMs,
                     const std::atomic<bool> *stop = nullptr);

class ThumbnailWorkers
{
public:
    // What a worker makes of the grab before it hands it back (the size a
    // row paints it); runs on the worker.
    using Shape = std::function<QImage(const QImage &grab)>;

    // Makes the thumbnail on a worker of the pool (at most three at a time).
    // After StopAll a start runs nothing and gives a null picture.
    static QFuture<QImage> Start(const QString &ffmpeg, const QString &source, int timeoutMs, Shape shape);
    // Ends the children of every running worker and waits until every
    // worker has ended (the program's way out). Later starts run nothing.
    static void StopAll();
    // Starts run again after StopAll (a test that starts the program anew).
    static void Resume();
    static QThreadPool &Pool();
};
