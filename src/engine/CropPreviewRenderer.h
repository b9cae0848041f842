#pragma once
// The crop preview frame of the crop page and of the crop window: one
// request of the frame renderer, built here from the settings (the source at
// their time, cropped as they say, 400 wide or at the canvas's height).
//
// A request waits a short while (the debounce): a burst of requests, one per
// key release or setting change, gives one ffmpeg run, of the newest. A
// request that comes while a run is going ends that run's child (our own,
// never another process) once the debounce has passed, and the older result
// is dropped. A failed run (no source, margins that are no numbers, ffmpeg's
// error, a time-out) gives a null picture and no message: a preview is never
// worth interrupting the user for.

#include "command/filters/CropPreviewChain.h"
#include "engine/FrameRenderer.h"

#include <QImage>
#include <QObject>
#include <QString>

// The renderer's request for the frame; no arguments (a request that runs
// nothing and fails) when the settings make no chain or there is no source.
FrameRequest CropPreviewRequest(const QString &source, const CropPreviewSettings &settings);

class batchObject;

// The crop window's frame of the item at a time (seconds from the start,
// before the input): one picture at the size ffmpeg decodes the source to,
// scaled to square pixels (width times the sample aspect ratio) when the
// record crops square pixels, so that the picture's pixels are the ones the
// margins count, as the detection and the conversion count them. No
// arguments without a source.
FrameRequest CropFrameRequest(const batchObject &item, double seconds, bool squarePixels = false);

class CropPreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit CropPreviewRenderer(QObject *parent = nullptr);
    ~CropPreviewRenderer() override; // ends a running child and waits for its worker

    // Asks for the frame of source at the settings' time, cropped as they say.
    void Request(const QString &source, const CropPreviewSettings &settings);
    // Drops a waiting request and ends a running child: nothing is reported.
    void Cancel();
    // As Cancel, and waits until the child has ended.
    void CancelAndWait();
    // A request waits or a run is going.
    bool IsBusy() const;
    bool IsRunning() const;

    // How long a request waits for a newer one, how long ffmpeg may take, and
    // the program run (empty: the ffmpeg in use). Tests may change them.
    int debounceMs = 250;
    int timeoutMs = 20000;
    QString ffmpeg;

signals:
    // After the run of the newest request, on the user-interface thread: its
    // picture, null when none was made. Runs that a newer request superseded
    // report nothing.
    void Finished(const QImage &picture);

private:
    FrameRenderer m_renderer;
};
