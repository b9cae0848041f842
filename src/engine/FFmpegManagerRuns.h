#pragma once
// The runs of the FFmpeg manager, on a worker thread over the program
// runner: the build information of an executable (its checksum and its
// "-codecs" report) and the diagnosis (its listings and test encodes). Each
// run is stopped after RunTimeoutMs; one piece of work at a time (a start
// while one runs is refused). The result comes back on the user-interface
// thread through Finished. A run that times out or cannot start says why.

#include "probe/FFmpegDiagnosis.h"

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// One run of ffmpeg with the arguments, its output merged, stopped after
// timeoutMs or when stop is set. Any thread.
DiagnosisRun RunFFmpegWithTimeOut(const QString &ffmpeg, const QStringList &args, int timeoutMs,
                                  const std::atomic<bool> *stop = nullptr);

// The diagnosis report of the executable (its listings, then the questions).
QString DiagnoseFFmpeg(const QString &ffmpeg, const DiagnosisRunner &runner);

// The information text of an executable: "HASH", the algorithm and its
// checksum, an empty line, then the build's "-codecs" report. ok is false
// when the build did not answer as ffmpeg (the text then says why).
struct FFmpegBuildInfo {
    bool ok = false;
    QString text;
};
FFmpegBuildInfo BuildInfoOfFFmpeg(const QString &ffmpeg, int checksumRow, const DiagnosisRunner &runner);

class FFmpegManagerRuns : public QObject
{
    Q_OBJECT

public:
    enum Work { Diagnosis = 0, BuildInfo = 1 };
    static constexpr int RunTimeoutMs = 20000;

    explicit FFmpegManagerRuns(QObject *parent = nullptr);
    ~FFmpegManagerRuns() override;

    // Starts the work on the executable (row and checksumRow travel with
    // it); false while other work runs.
    bool Start(Work work, const QString &ffmpeg, int row = -1, int checksumRow = 1);
    bool Busy() const { return m_busy.load(); }
    // Stops the work (its program is killed) and waits for the thread.
    void Stop();
    // The time-out of each run (tests shorten it).
    int timeoutMs = RunTimeoutMs;

signals:
    void Finished(int work, int row, bool ok, const QString &text);

private:
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stop{false};
    QThread *m_thread = nullptr;
};
