#pragma once
// One run of an external program for a tool window, in the background: the
// window starts it, hears its output as it arrives and its end, and may stop
// it; nothing waits on the user-interface thread. The run goes over
// ProgramRunner on a worker thread of its own: a stop ("q", then terminate,
// then kill, each after the grace time) ends only our own child, and so does
// the time-out. Destroying the job, or the application quitting, stops a
// running child and waits for its worker, so no program outlives the window
// that started it and nothing is reported after that.
//
// The object lives on the thread that made it (the user-interface thread);
// its signals arrive there.

#include "engine/FFmpegErrorChecking.h"
#include "engine/ProgramRunner.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

template <class T>
class QFutureWatcher;
class QMutex;

struct ToolProgramResult {
    ProgramResult run;
    bool stopped = false;  // the owner asked it to stop
    bool timedOut = false; // it was ended at the time-out
    QString output;        // everything the program wrote, merged as a console shows it
    // The error phrases of ffmpeg's own lines (the run's own scan, without
    // the lines that only echo its arguments).
    FFmpegPhrases phrases;

    bool Succeeded() const { return !stopped && !timedOut && run.outcome == JobOutcome::Success; }
    // ffmpeg ran to its end and said only that it lost material of the
    // input (a damaged or cut-off source): what it wrote is incomplete.
    bool Incomplete() const
    {
        return !stopped && !timedOut && run.outcome == JobOutcome::ErrorPhrase && phrases.lostMaterial;
    }
    // The program started but did not run to its end: its owner stopped
    // it, it was stopped at the time-out, or a signal ended it (a kill or a
    // crash, or ffmpeg's own exit after an interrupt or terminate signal,
    // whose exit code is 255). What it reported covers only part of its input.
    bool EndedEarly() const
    {
        return run.facts.started
               && (stopped || timedOut || run.facts.crashed
                   || (run.facts.scanPhrases && run.facts.exitCode == FFmpegSignalExitCode));
    }
    static constexpr int FFmpegSignalExitCode = 255;
};

// Why a run that did not succeed failed, for a message: stopped at the
// time-out, not started (with the system's reason), crashed or killed,
// ended by a signal (ffmpeg's exit code 255), or its exit code or error
// phrase with ffmpeg's own line. Empty for a run that succeeded or was
// stopped by its owner.
QString ToolFailureText(const ToolProgramResult &result);

// What a tool wrote, for its end message: "1 image was written to <folder>.",
// "3 subtitle files were written to <folder>." (the folder as the system shows it).
QString FilesWrittenText(qint64 count, QLatin1String one, QLatin1String many, const QString &folder);

class ToolProgramJob : public QObject
{
    Q_OBJECT

public:
    explicit ToolProgramJob(QObject *parent = nullptr);
    ~ToolProgramJob() override; // stops a running child and waits for its worker

    // Starts the run; false (and nothing started) while one is running.
    // timeoutMs <= 0: no time-out.
    bool Start(const ProgramRun &run, int timeoutMs);
    // Asks a running program to end; Ended follows with stopped set.
    void Stop();
    // Stops a running program and waits until its worker has finished;
    // nothing is reported for it.
    void StopAndWait();
    // From Start until Ended has been sent (or StopAndWait returned).
    bool IsRunning() const;

    // The grace time between "q", terminate and kill, and how often the
    // output is handed over.
    int graceMs = 2000;
    int outputPeriodMs = 100;

signals:
    // Output that arrived since the last report.
    void Output(const QString &text);
    void Ended(const ToolProgramResult &result);

private:
    void HandOver();
    void RunEnded();

    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QFutureWatcher<ToolProgramResult>> m_watcher;
    QTimer m_output;
    bool m_silent = false;
    bool m_running = false;
};

// A time-out for a run that reads a whole file of the given play time once:
// ten minutes, and three times the play time beyond that.
int WholeFileRunTimeoutMs(double playSeconds);

Q_DECLARE_METATYPE(ToolProgramResult)
