/*
 * Puts an ffmpeg executable's answers into report text without blocking the thread that asked.
 * Start launches a worker, which binds executable, time limit and stop flag into one runner
 * callable; the report builders ask ffmpeg everything through that callable and so know nothing of
 * threads. The text returns as a queued call on the object's own thread, which clears the busy
 * flag and emits Finished. The thread object outlives its work until the next Start or Stop joins
 * it.
 */
#include "engine/FFmpegManagerRuns.h"

#include "engine/ProgramRunner.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/FileChecksum.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

DiagnosisRun RunFFmpegWithTimeOut(const QString &ffmpeg, const QStringList &args, int timeoutMs,
                                  const std::atomic<bool> *stop)
{
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    // A null stop means that only the time limit can end the run early.
    ProgramRunner runner([stop] { return stop && stop->load(); },
                         [&] {
                             // The flag is kept outside the callback, so the outcome can tell a
                             // time-out from other ways of ending.
                             if (clock.elapsed() > timeoutMs)
                                 timedOut = true;
                             return timedOut;
                         });
    runner.pollMs = 50;
    runner.graceMs = 1000;
    ProgramRun run;
    run.program = ffmpeg;
    run.args = args;
    run.scanPhrases = false;
    QString output;
    const ProgramResult result = runner.Run(run, [&output](const QString &text) { output += text; });
    DiagnosisRun outcome;
    outcome.started = result.facts.started && !result.skipped;
    outcome.failure = result.startError;
    outcome.timedOut = timedOut;
    // A crashed program has no exit code of its own; -1 keeps it from passing the callers' tests
    // for 0.
    outcome.exitCode = result.facts.crashed ? -1 : result.facts.exitCode;
    outcome.output = output;
    return outcome;
}

QString DiagnoseFFmpeg(const QString &ffmpeg, const DiagnosisRunner &runner)
{
    const DiagnosisRun encoders = runner(EncoderListingArguments());
    const DiagnosisRun filters = runner(FilterListingArguments());
    const QString name = QFileInfo(ffmpeg).fileName();
    // The time-out is named before the other causes, because the exit code of a run that was cut
    // short explains nothing.
    if (!encoders.started || encoders.timedOut || encoders.exitCode != 0)
        return QStringLiteral("Diagnostic results for the selected FFmpeg file (") + name + QStringLiteral(")\n\n")
               + QStringLiteral("Could not test: ")
               + (encoders.timedOut ? QStringLiteral("the encoder listing did not end in time.")
                  : !encoders.started ? encoders.failure
                                      : QStringLiteral("the encoder listing failed (exit code %1).").arg(encoders.exitCode))
               + u'\n';
    return BuildDiagnosisReport(name, ParseEncoderList(encoders.output), ParseFilterListing(filters.output), runner);
}

FFmpegBuildInfo BuildInfoOfFFmpeg(const QString &ffmpeg, int checksumRow, const DiagnosisRunner &runner)
{
    FFmpegBuildInfo info;
    const QString algorithm = ChecksumAlgorithmOfRow(checksumRow);
    const QString hash = GetFileChecksum(algorithm, ffmpeg);
    // A checksum that was read begins with a line break, which also puts it on the line below the
    // algorithm; a text without one counts as an unreadable file.
    const QString head = QStringLiteral("HASH ") + algorithm + (hash.startsWith(u'\n') ? hash : QStringLiteral(
                                                                     "\ncould not read the file"))
                         + QStringLiteral("\n\n");
    const DiagnosisRun run = runner({QStringLiteral("-codecs")});
    if (!run.started) {
        info.text = head + QStringLiteral("Could not test: ") + run.failure;
        return info;
    }
    if (run.timedOut) {
        info.text = head + QStringLiteral("Could not test: the build did not answer within its time.");
        return info;
    }
    // Exit code 0 is not enough: another program may accept the argument too, so the output must
    // also open with ffmpeg's banner.
    info.ok = run.exitCode == 0 && run.output.trimmed().startsWith(QStringLiteral("ffmpeg version"));
    info.text = head + (info.ok ? run.output
                                : QStringLiteral("This file did not answer as FFmpeg does (exit code %1):\n")
                                          .arg(run.exitCode)
                                      + run.output.left(2000));
    return info;
}

FFmpegManagerRuns::FFmpegManagerRuns(QObject *parent)
    : QObject(parent)
{
}

FFmpegManagerRuns::~FFmpegManagerRuns()
{
    Stop();
}

bool FFmpegManagerRuns::Start(Work work, const QString &ffmpeg, int row, int checksumRow)
{
    // Test and claim are one atomic step, so a second start cannot slip in between them.
    if (m_busy.exchange(true))
        return false;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    // Cleared only after the old thread was joined; earlier, a worker still running could miss its
    // stop.
    m_stop = false;
    // Copied here so that the worker never reads the public field while its owner changes it.
    const int timeout = timeoutMs;
    QPointer<FFmpegManagerRuns> self(this);
    m_thread = QThread::create([this, self, work, ffmpeg, row, checksumRow, timeout] {
        const DiagnosisRunner runner = [this, ffmpeg, timeout](const QStringList &args) {
            return RunFFmpegWithTimeOut(ffmpeg, args, timeout, &m_stop);
        };
        bool ok = true;
        QString text;
        if (work == Diagnosis) {
            text = DiagnoseFFmpeg(ffmpeg, runner);
        } else {
            const FFmpegBuildInfo info = BuildInfoOfFFmpeg(ffmpeg, checksumRow, runner);
            ok = info.ok;
            text = info.text;
        }
        // Read on the worker and carried along, because the next Start clears m_stop before a late
        // delivery might look at it.
        const bool stopped = m_stop.load();
        QMetaObject::invokeMethod(
            this,
            [self, work, row, ok, text, stopped] {
                if (!self)
                    return;
                // Cleared before the signal, so that a slot of Finished can start the next work at
                // once.
                self->m_busy = false;
                if (!stopped)
                    emit self->Finished(work, row, ok, text);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}

// Blocks the caller until the worker has returned. The worker uses this object's members, so the
// destructor relies on this wait before they go away.
void FFmpegManagerRuns::Stop()
{
    m_stop = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_busy = false;
}
