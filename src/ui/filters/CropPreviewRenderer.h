#pragma once
// The crop page's preview frame, rendered off the user-interface thread.
//
// A request waits a short while (the debounce): a burst of requests, one per
// key release or setting change, gives one ffmpeg run, of the newest. A
// request that comes while a run is going ends that run's child (our own,
// never another process) once the debounce has passed, and the older result
// is dropped. ffmpeg is started directly with an argument list on a worker
// thread, with a time-out; it writes the frame into a private temporary
// folder, where the worker reads it into a picture and removes the file.
// A failed run (no source, margins that are no numbers, ffmpeg's error, a
// time-out) gives a null picture and no message: a preview is never worth
// interrupting the user for.

#include "command/filters/CropPreviewChain.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class QTemporaryDir;
template <class T>
class QFutureWatcher;

class CropPreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit CropPreviewRenderer(QObject *parent = nullptr);
    ~CropPreviewRenderer() override; // ends a running child and waits for its worker

    // Asks for the frame of source at one second, cropped as settings say.
    void Request(const QString &source, const CropPreviewSettings &settings);
    // Drops a waiting request and ends a running child: nothing is reported.
    void Cancel();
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
    struct Pending
    {
        QString source;
        CropPreviewSettings settings;
    };

    void StartNewest();
    void RunEnded();

    QTimer m_debounce;
    std::optional<Pending> m_pending;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QFutureWatcher<QImage>> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop;
    quint64 m_runs = 0;
};
