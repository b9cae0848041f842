#pragma once
// The colour adjustments window's pictures, built here from the item and the
// record: the base frame (one frame of the source at a time, at the canvas's
// width) and the adjusted frame (the base frame through the record's colour
// chain, the very text the conversion writes, split as its line is split).
//
// ColourPreviewRenderer keeps the base frame in a private folder of its own
// and renders through the frame renderer with its newest-values rule: one
// run at a time; a request during a run lets that run end and report, then
// exactly one more run of the newest values follows. The values are a copy
// of the record taken on the user-interface thread; the picture comes back
// as a QImage by signal. A failed run (an argument ffmpeg refuses, a missing
// LUT, a time-out) reports a failure, never an older picture.
// User-interface thread only (the runs are on the renderer's worker).

#include "engine/FrameRenderer.h"
#include "model/FilterObject.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class QTemporaryDir;

// The base frame at seconds (as text after "-ss") of source, width pixels
// wide with an even height, square pixels, deinterlaced first when the scan
// type is "Interlaced" (any case). No arguments without a source or a width.
FrameRequest ColourBaseFrameRequest(
    const QString &source, const QString &scanType, const QString &seconds, int width);

// The adjusted frame: baseFile (of baseSize) through the record's colour
// chain; a picture of baseSize is expected. No arguments when the chain
// would not stay one argument.
FrameRequest ColourRenderRequest(const QString &baseFile, QSize baseSize, const FilterObject &values);

class ColourPreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit ColourPreviewRenderer(QObject *parent = nullptr);
    ~ColourPreviewRenderer() override; // ends a running child and waits for its worker

    // The new base frame: a running render is ended and waited for (it
    // belongs to the old frame), then the frame is written to the private
    // folder. False when it could not be written (then no render runs).
    bool SetBase(const QImage &frame);
    void ClearBase();
    bool HasBase() const { return m_baseSize.isValid(); }
    QSize BaseSize() const { return m_baseSize; }

    // Asks for the base frame through values' chain; false without a base.
    bool Request(const FilterObject &values);
    // Drops a waiting request and ends a running child; nothing is reported.
    void Cancel();
    void CancelAndWait();
    bool IsBusy() const { return m_renderer.IsBusy(); }
    bool IsRunning() const { return m_renderer.IsRunning(); }
    // Runs started so far (a test counts them).
    int Starts() const { return m_renderer.Starts(); }
    FrameRenderer &Renderer() { return m_renderer; }

    // How long ffmpeg may take; the program run (empty: the ffmpeg in use).
    // Tests may change them.
    int timeoutMs = 20000;
    QString ffmpeg;

signals:
    // The adjusted frame of the newest values that ran (null on failure).
    void Finished(const FrameResult &result);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_baseFile;
    QSize m_baseSize;
    FrameRenderer m_renderer;
};
