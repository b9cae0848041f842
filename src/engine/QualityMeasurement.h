#pragma once
// One quality measurement: the processed video against its reference, run
// by ffmpeg on a worker thread of its own, with its progress, its stop and
// its own work folder.
//
// The sources are probed first (ffprobe, on the worker). With libvmaf in the
// ffmpeg in use the libvmaf line runs and its log is read; without it, PSNR
// and SSIM are measured by ffmpeg's own psnr and ssim filters, and a start
// that asks for a metric only libvmaf has is refused before anything runs.
// Each measurement has its own stop flag: a stop in one window leaves every
// other measurement running. A stop sends "q" (ffmpeg then ends its files),
// waits, then terminates; what was measured until then is kept. A failed
// run says why in ffmpeg's own last lines, never with empty results.
// The results reach the owner's thread by the Ended signal.

#include "engine/QualityLogs.h"
#include "engine/QualityMeasureCommand.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

template <class T>
class QFutureWatcher;

enum class QualityRunState { Idle, Running, Finished, Stopped, Failed };

class batchObject;

// Why a batch row's files give no measurement (empty when they do): the row's
// source is not there, or it holds no video (a sound file).
QString QualityItemRefusal(const batchObject *item);

struct QualityOutcome {
    QualityRunState state = QualityRunState::Idle;
    QString failure;       // for Failed: what went wrong, with ffmpeg's last lines
    QualityResults results;
    QualityInputs inputs;  // the files and what their probes found
    bool usedLibvmaf = false;
    QStringList arguments; // the ffmpeg line that ran
    QString ffmpegOutput;  // ffmpeg's own lines (its summary among them)
};

class QualityMeasurement : public QObject
{
    Q_OBJECT

public:
    explicit QualityMeasurement(QObject *parent = nullptr);
    ~QualityMeasurement() override; // stops a run and waits for its worker

    // Whether the ffmpeg in use has the libvmaf filter (its filter list).
    static bool LibvmafAvailable();
    // Why a start must be refused, as (message, explanation); empty when it may start.
    static std::pair<QString, QString> StartRefusal(const QString &distorted, const QString &reference,
                                                    const QualityOptions &options, bool libvmafAvailable);

    // Starts the measurement; false (nothing started) while one runs or
    // when StartRefusal refuses it.
    bool Start(const QString &distorted, const QString &reference, const QualityOptions &options);
    // Asks the running measurement to stop; returns at once.
    void Stop();
    bool IsRunning() const;
    // Seconds of the shorter video measured so far, and that video's length.
    int ProgressSeconds() const { return m_progress.load(); }
    int ProgressMaximum() const { return m_maximum.load(); }
    const QualityOutcome &Outcome() const { return m_outcome; }

    // Whether any measurement of the program runs; stops all and waits (quitting).
    static bool AnyRunning();
    static void StopAllAndWait();

    // The grace before a stopped ffmpeg is terminated (tests shorten it).
    int graceMs = 3000;

signals:
    void Ended();

private:
    void RunEnded();

    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> m_progress {0};
    std::atomic<int> m_maximum {0};
    std::unique_ptr<QFutureWatcher<QualityOutcome>> m_watcher;
    QualityOutcome m_outcome;
};
