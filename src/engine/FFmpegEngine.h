#pragma once
// The worker thread of one job. It marks its item as encoding, runs the
// analysis passes that the item's settings ask for (black frames, EBU R128,
// loudnorm, crop size, peak normalisation, the first vid.stab pass) and
// writes their results into the item's command lines, then runs the job's
// mode: one or several conversion passes (with the DASH manifest and the
// preview player after them), images to movie, or the DVD titles with
// dvdauthor and mkisofs.
//
// Threads. The controller (MainEngine) creates the worker on the
// user-interface thread with the job (one const EngineJob that both hold),
// fills the run data and starts it; from then on the
// two share only atomics (the hand-back flags, the cancel flag, the item's
// run state) and texts behind a mutex. The worker holds its item by shared
// pointer and never looks at the batch list. The cancel flag is set by the
// user-interface side only; every run and every pass sees it, and a running
// program is stopped with "q", then terminate, then kill.

#include "engine/EngineJob.h"
#include "engine/ContactSheet.h"
#include "engine/JobOutcome.h"
#include "engine/ProgramRunner.h"
#include "settings_files/Preferences.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class batchObject;
struct ProgressFields;

class FFmpegEngine : public QThread
{
    Q_OBJECT

public:
    // The job is shared with the controller and never changes; the item is
    // the job's item.
    FFmpegEngine(std::shared_ptr<const EngineJob> job, QObject *parent = nullptr);
    ~FFmpegEngine() override;

    const EngineJob &Job() const { return *m_job; }

    // Run data that the controller fills before the start.
    // The whole of a merge or DVD run in seconds (the controller sums the
    // durations of the batch); other jobs compute their own.
    int mergeSeconds = 0;
    // The duration of each DVD title in seconds, in the order of AllSourceFiles.
    QList<int> TitleSeconds;
    // The programs in use, fixed at the start.
    QString FFmpegProgram;
    QString DvdauthorProgram;
    QString MkisofsProgram;
    // The preferences as they stood when the job started, copied whole: the
    // worker never reads the record the windows edit. The finishing steps of
    // a successful conversion (the thumbnail beside the output, the contact
    // sheet, the output check before the source goes to the trash) follow it.
    Preferences JobPreferences;
    // What the finishing steps take from the item: the cover picture to embed
    // (empty for none), the duration the contact sheet spans and the streams
    // its header names.
    QString CoverArtFile;
    ContactSheetRequest SheetRequest;   // the sheet's layout, the output and ffmpeg are filled at the end
    ContactSheetHeaderData SheetHeader; // the check boxes, the output's name and size as well

    // Hand-back to the controller. The outcome is stored before hasError,
    // and hasError before isReady, with release order.
    std::atomic<bool> hasError{false};
    std::atomic<bool> isReady{false};
    std::atomic<bool> PreviewIsEncoded{false};
    std::atomic<bool> PreviewIsStopped{false};
    JobOutcome Outcome() const { return m_outcome.load(std::memory_order_acquire); }
    QString FailureText() const;
    // ffmpeg's own output of the failed (or last) run, for the advice.
    QString LastOwnOutput() const;
    // The motion file of the first vid.stab pass (in the job's work folder,
    // which the job's end removes). Empty when the job has none.
    QString VidStabResultFile() const;

    // Set by the user-interface side only.
    void RequestCancel() { m_cancel.store(true, std::memory_order_release); }
    bool Cancelled() const;

    // Times of the run loop (tests may shorten the grace time).
    static int PollMs;  // 200
    static int GraceMs; // between "q", terminate and kill

    // The analysis results (visible for tests once the worker has finished).
    QString blackDetectionSS;
    QString blackDetectionT;

protected:
    void run() override;

private:
    using PassResult = ProgramResult;
    using LineHandler = ProgramRunner::TextHandler;

    void Event_Run();
    bool OnePassCode();
    bool MultiPassCode();
    bool ITMCode();
    bool MakeISOCode();
    bool PreviewCode();
    bool createDashManifest();
    void BlackFramePass();
    void LufsPass();
    void LoudnormPass();
    void CropPass();
    void NormalisationPass();
    void VidStabPass();
    // Extracts the text subtitle stream to burn in into the job's work
    // folder and fills its placeholder in the lines.
    void SubtitleExtractionPass();
    void CoverArtStep();
    void ThumbnailStep();
    void ContactSheetStep();
    // The output check of VerifyOutput; empty when the output is sound,
    // else what is wrong with it.
    // merge: the check of a merge's output, which must last as long as its
    // inputs together (the expected seconds), told in the merge's words.
    QString OutputProblem(double expectedSeconds, bool merge = false);
    void SetPending(JobOutcome outcome, const QString &why);

    // Runs one program to its end (or until cancelled) through the job's
    // program runner. capture appends the output to the item's console text.
    PassResult RunProgram(const ProgramRun &run, bool capture, const LineHandler &onLine = {});
    PassResult RunProgram(const QString &program, const QStringList &args, bool capture, const LineHandler &onLine,
                          bool scanPhrases = true);
    // A conversion line of the item, split.
    PassResult RunConversionLine(const QString &line, const LineHandler &onLine);
    // A file name in the job's work folder; empty (with the job's failure
    // published) when the folder could not be made.
    QString WorkFile(const QString &name);
    // A pass line with the pass-log prefix that the assembly wrote for the
    // output moved into the job's work folder.
    QString WithJobPassLog(const QString &line);
    // Progress of a conversion from a progress line (time against progressmax).
    // dvdOffset: the whole percentage of the DVD titles done (progressmax is
    // then the whole job); -1 for a run of its own.
    void TimeProgress(const ProgressFields &fields, const char *sizeSeparator, int dvdOffset = -1);
    // An analysis run of ffmpeg over the source; its whole output.
    // What an analysis pass shows while it runs: nothing, the progress with
    // the empty size text of the volume detection ("   (") or of the loudnorm
    // measurement (" ("), or the progress with no size text (stabilisation).
    enum class AnalysisShows { Nothing, VolumeProgress, LoudnormProgress, StabilisationProgress };
    QString AnalysisRun(const QStringList &args, bool *ok, AnalysisShows shows = AnalysisShows::Nothing);
    void Publish(JobOutcome outcome, const QString &text, bool ready);
    void FillPlaceholder(const QString &placeholder, const QString &finalText, const QString &passText);

    std::shared_ptr<const EngineJob> m_job;
    std::shared_ptr<batchObject> m_item;
    ProgramRunner m_runner;
    std::atomic<bool> m_cancel{false};
    std::atomic<JobOutcome> m_outcome{JobOutcome::NotStarted};
    mutable std::mutex m_textMutex;
    QString m_failureText;
    QString m_lastOwnOutput;
    int progressmax = 0;
    int progressvalue = 0;
    QStringList VOBFiles;
    QString m_vidStabFile;
    JobOutcome m_pendingOutcome = JobOutcome::NotStarted;
    QString m_pendingWhy;
};
