#pragma once
// The controller of one job on the user-interface thread: a conversion, a
// merge, images to movie, a DVD ISO image or a preview. It starts the job's
// worker (FFmpegEngine), polls it with the job timer and the one-second
// clock, and performs exactly one end: failed (advice, error log, the output
// deleted by preference), cancelled (the output deleted by preference) or
// successful (file dates, notification, watch-folder log, the source to the
// trash, the after-finishing action), then the teardown.
//
// The controller holds its item by shared pointer and owns its worker until
// the worker has finished: an end is taken only then, so the user-interface
// thread never waits for a worker. A cancel reaches the worker through its
// own flag. Every end stops the timers first and runs once.

#include "engine/EngineJob.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class FFmpegEngine;
class QTimer;
class batchObject;

class MainEngine : public QObject
{
    Q_OBJECT

public:
    enum class EndKind { None, Failed, Cancelled, Succeeded };
    Q_ENUM(EndKind)

    explicit MainEngine(const EngineJob &job, QObject *parent = nullptr);
    ~MainEngine() override;

    // Creates the job's controller, stores it in the item's Engine (released
    // with deleteLater) and starts it.
    static std::shared_ptr<MainEngine> Start(const EngineJob &job);

    // The job, as the starter made it (with its work folder); the worker
    // holds the same one.
    const EngineJob &Job() const { return *m_job; }

    // Starts the timers and the worker. Called once.
    void Initialize();

    // The job timer's period (500 ms, 250 ms for images to movie) and
    // whether the job has a clock (every job but a preview).
    int TimerPeriod() const;
    bool HasClock() const;

    FFmpegEngine *Worker() const { return m_worker; }
    std::shared_ptr<batchObject> Item() const { return m_item; }
    EndKind End() const { return m_end; }

    // What the item's row says once its job has ended ("Done", "Stopped",
    // "Failed: <why>"); detail is the first line of the failure or the note
    // of the end (what happened to the source). A preview leaves none.
    static QString EndStatusText(EndKind kind, const QString &detail = {});
    // The first line of the desktop notification at the end of a job
    // ("Finished Processing", "Processing Failed", "Processing Stopped").
    static QString EndNotificationTitle(EndKind kind);

    // The clean-up of files that jobs leave behind. removeTempFiles: the pass
    // logs ffmpeg wrote for the output (every file of its pass-log prefix,
    // the ".log" and ".mbtree" files and the one named by the prefix) and
    // nothing else. DeleteTempFiles: the file named exactly by the prefix;
    // true once done. ClearBurnFolder: empties the system's staging folder
    // for discs to be burned (none on this platform). deleteFolderContent:
    // everything inside the folder, depth first, a link removed as itself and
    // never followed; the folder stays, an entry that cannot go stays too.
    static void removeTempFiles(const QString &outputFile);
    static bool DeleteTempFiles(const QString &file);
    static void ClearBurnFolder();
    static void deleteFolderContent(const QString &folder);

    // Deletes a job's output file; never the source, never a folder.
    static bool DeleteDestination(const QString &file, const QString &sourcePath);

signals:
    void JobEnded(MainEngine::EndKind kind);

private:
    void PrepareFinishingSteps();
    void TimerAction();
    void TimerActionITM();
    void TimerActionMakeISO();
    void TimerActionPreview();
    void ClockTimerAction();
    void Tick();
    void Decide();
    bool IsConversion() const;
    void ReleaseUnwrittenOutput();
    // With "Show Notification": tells the desktop how the job ended.
    void Announce(EndKind kind, const QString &file);
    void FailedEnd();
    void CancelledEnd();
    void SuccessfulEnd();
    void PreviewEnd();
    void StopTimers();
    void ResetItem(bool converted);
    void CountDown();
    void RemoveWorkFiles();
    void WatchFolderLog(const QString &text);
    void AfterFinishedAction(const QString &shownFile);
    void CloseJob(EndKind kind);

    std::shared_ptr<const EngineJob> m_job;
    std::shared_ptr<batchObject> m_item;
    QTimer *mTimer = nullptr;
    QTimer *mClockTimer = nullptr;
    FFmpegEngine *m_worker = nullptr;
    int counter = 0;
    bool m_initialized = false;
    // The output existed before this job and is no reservation of this
    // program: a file the user chose as the target. It is never deleted.
    bool m_outputWasThere = false;
    bool m_ending = false;
    bool m_countedDown = false;
    EndKind m_end = EndKind::None;
};

// The cover picture of a successful conversion, when the item's advanced
// record asks for one: the stored path, else the source's name with ".jpeg",
// ".jpg" or ".png" beside the source (stored in the record); empty for none.
QString CoverArtPicture(batchObject &item);
