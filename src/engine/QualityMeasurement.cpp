/*
 * Runs a quality measurement from request to result. Start checks the request, copies it into a
 * RunRequest and hands it to a worker, where Measure probes both files, runs ffmpeg and has its
 * logs parsed. While it runs, the worker shares the stop flag and two atomic progress counters
 * with the object. The outcome travels back through the future, and RunEnded stores it before
 * emitting Ended. A locked set of the live objects lets AnyRunning and StopAllAndWait reach every
 * measurement.
 */
#include "engine/QualityMeasurement.h"

#include "engine/ChildOwners.h"
#include "engine/ProgramRunner.h"
#include "engine/QualitySampling.h"
#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "platform/Folders.h"
#include "probe/FFmpegCapabilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace {

// Guards g_live, which the constructor adds to and the destructor removes from.
QMutex g_liveLock;
QSet<QualityMeasurement *> g_live;

QString ReadAll(const QString &path)
{
    // A file that cannot be opened gives empty text, not an error; Measure judges by the frame
    // count whether anything was measured.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The seconds of ffmpeg's first "time=" in a progress line; -1 when none.
int ProgressOf(const QString &line)
{
    // "time=00:01:23.45" gives 83; "time=N/A" does not match and gives -1.
    static const QRegularExpression time(QStringLiteral("time=\\s*(-?[0-9:.]+)"));
    const QRegularExpressionMatch match = time.match(line);
    if (!match.hasMatch())
        return -1;
    return int(QualityTimeToSeconds(match.captured(1)));
}

// ffmpeg's last lines, for a failure's message.
QString LastLines(const QString &output, int count)
{
    // ffmpeg rewrites its status line with a bare CR, so CR splits lines too. The "frame=" status
    // lines are dropped, or they could push the actual error out of the last few lines.
    QStringList lines = output.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    lines.removeIf([](const QString &line) { return line.trimmed().startsWith(QLatin1String("frame=")); });
    return lines.mid(qMax(0, int(lines.size()) - count)).join(u'\n');
}

// Everything the worker needs, copied at the start, so that a later change of the ffmpeg path or
// of graceMs does not reach a run under way.
struct RunRequest {
    QString distorted;
    QString reference;
    QualityOptions options;
    bool libvmaf = false;
    QString ffmpeg;
    int graceMs = 3000;
};

// Runs on the worker thread. Each way out returns an outcome with its state set, and a failure
// also carries its message.
QualityOutcome Measure(const RunRequest &request, const std::shared_ptr<std::atomic<bool>> &stop,
                       std::atomic<int> &progress, std::atomic<int> &maximum)
{
    QualityOutcome outcome;
    outcome.inputs.distorted = request.distorted;
    outcome.inputs.reference = request.reference;
    outcome.usedLibvmaf = request.libvmaf;
    outcome.inputs.distortedSource = ProbeQualitySource(request.distorted, stop.get());
    outcome.inputs.referenceSource = ProbeQualitySource(request.reference, stop.get());
    // Tested before the probes' own results: a probe cut short by a stop could otherwise be
    // reported as a failed one.
    if (stop->load()) {
        outcome.state = QualityRunState::Stopped;
        return outcome;
    }
    for (const QualitySource *source : {&outcome.inputs.distortedSource, &outcome.inputs.referenceSource}) {
        if (!source->ok) {
            outcome.state = QualityRunState::Failed;
            outcome.failure = QStringLiteral("Measurement failed: %1 %2")
                                  .arg(CutForMessage(QFileInfo(source == &outcome.inputs.distortedSource
                                                                   ? request.distorted
                                                                   : request.reference)
                                                         .fileName()),
                                       source->error);
            return outcome;
        }
    }
    // Whole seconds, cut toward zero: lengths of 90.9 and 120 give 90.
    maximum.store(int(std::min(outcome.inputs.distortedSource.durationSeconds,
                               outcome.inputs.referenceSource.durationSeconds)));

    // The run's files live in its own folder: two measurements never share one.
    QTemporaryDir folder(TemporaryFolder() + QStringLiteral("/quorvane-quality-XXXXXX"));
    if (!folder.isValid()) {
        outcome.state = QualityRunState::Failed;
        outcome.failure = QStringLiteral("Measurement failed: no work folder could be made in the temporary folder.");
        return outcome;
    }
    // QTemporaryDir deletes its folder when Measure returns, so the logs have to be read before
    // then.
    const QString log = folder.filePath(QStringLiteral("vmaf.xml"));
    const QString psnr = folder.filePath(QStringLiteral("psnr.log"));
    const QString ssim = folder.filePath(QStringLiteral("ssim.log"));
    ProgramRun run;
    run.program = request.ffmpeg;
    // An empty path tells PsnrSsimArguments to leave that filter out.
    run.args = request.libvmaf ? LibvmafArguments(outcome.inputs, request.options, log)
                               : PsnrSsimArguments(outcome.inputs, request.options.psnr ? psnr : QString(),
                                                   request.options.ssim ? ssim : QString());
    outcome.arguments = run.args;
    ProgramRunner runner([stop] { return stop->load(); });
    runner.graceMs = request.graceMs;
    const ProgramResult result = runner.Run(run, {}, [&progress](const QString &line) {
        // Progress only moves forward: a line without a time gives -1 and is ignored, as is a time
        // at or below the one already shown.
        const int seconds = ProgressOf(line);
        if (seconds >= 1 && seconds > progress.load())
            progress.store(seconds);
    });

    // Keeps the last 65536 characters; failure messages are cut from the full output instead.
    outcome.ffmpegOutput = result.facts.ownOutput.right(1 << 16);
    // The flag is read again to catch a stop that arrived as ffmpeg was ending. A stopped run
    // skips the failure check below, whatever way ffmpeg ended, and goes on to parse what its logs
    // hold.
    const bool stopped = result.facts.cancelled || stop->load();
    if (!stopped && result.outcome != JobOutcome::Success) {
        outcome.state = QualityRunState::Failed;
        const QString reason = LastLines(result.facts.ownOutput, 4);
        outcome.failure = QStringLiteral("Measurement failed: ")
            + (reason.isEmpty() ? JobOutcomeText(result.outcome, result.facts) : reason);
        return outcome;
    }
    if (request.libvmaf) {
        outcome.results = ParseLibvmafLog(ReadAll(log));
    } else {
        if (request.options.psnr)
            AddPsnrStats(outcome.results, ReadAll(psnr), outcome.inputs.referenceSource.bitDepth);
        if (request.options.ssim)
            AddSsimStats(outcome.results, ReadAll(ssim));
    }
    outcome.state = stopped ? QualityRunState::Stopped : QualityRunState::Finished;
    // A successful exit without a single measured frame counts as a failure. A stopped run without
    // frames stays Stopped.
    if (!stopped && outcome.results.frameCount() == 0) {
        outcome.state = QualityRunState::Failed;
        outcome.failure = QStringLiteral("Measurement failed: ffmpeg ended without measuring a frame.\n")
            + LastLines(result.facts.ownOutput, 4);
    }
    return outcome;
}

} // namespace

QualityMeasurement::QualityMeasurement(QObject *parent)
    : QObject(parent)
{
    {
        const QMutexLocker lock(&g_liveLock);
        g_live.insert(this);
    }
    // Every way out of the program stops the measurement and waits for it.
    ChildOwners::Add(
        this, [this] { Stop(); },
        [this] {
            // There is no watcher before the first Start.
            if (m_watcher)
                m_watcher->waitForFinished();
        });
}

QualityMeasurement::~QualityMeasurement()
{
    // The exit callbacks capture this object, so they are withdrawn before anything of it goes
    // away.
    ChildOwners::Remove(this);
    {
        const QMutexLocker lock(&g_liveLock);
        g_live.remove(this);
    }
    // The worker writes to m_progress and m_maximum by reference, so the object must outlive it:
    // raise the flag, then block until the worker returns.
    if (m_watcher && m_watcher->isRunning()) {
        m_stop->store(true);
        m_watcher->waitForFinished();
    }
}

bool QualityMeasurement::LibvmafAvailable()
{
    return FFmpegFilterNames().contains(QStringLiteral("libvmaf"));
}

QString QualityItemRefusal(const batchObject *item)
{
    return VideoToolItemRefusal(item, QStringLiteral("The quality measurement compares videos"));
}

std::pair<QString, QString> QualityMeasurement::StartRefusal(const QString &distorted, const QString &reference,
                                                             const QualityOptions &options, bool libvmafAvailable)
{
    // A missing ffmpeg and a missing libvmaf get the same answer. A request for psnr or ssim alone
    // passes without libvmaf.
    if (FFmpegExecutable.isEmpty() || !QFileInfo(FFmpegExecutable).isFile()
        || (options.NeedsLibvmaf() && !libvmafAvailable))
        return {QStringLiteral("The installed FFmpeg file does not support libvmaf."),
                QStringLiteral("Make sure you use a FFmpeg with libvmaf enabled.")};
    if (distorted.isEmpty() || reference.isEmpty())
        return {QStringLiteral("Please make sure you have set a processed and reference file."), {}};
    // Cleaning makes different spellings of a path equal: "/v/x/../a.mkv" becomes "/v/a.mkv".
    if (QDir::cleanPath(distorted) == QDir::cleanPath(reference))
        return {QStringLiteral("Reference file and processed file cannot be the same."), {}};
    if (!options.NeedsLibvmaf() && !options.psnr && !options.ssim)
        return {QStringLiteral("Choose at least one metric to measure."), {}};
    return {};
}

bool QualityMeasurement::Start(const QString &distorted, const QString &reference, const QualityOptions &options)
{
    if (IsRunning())
        return false;
    const bool libvmaf = LibvmafAvailable();
    if (!StartRefusal(distorted, reference, options, libvmaf).first.isEmpty())
        return false;
    // A fresh flag for each run, so an earlier Stop, even one made while idle, does not end this
    // one. The flag, counters and outcome are all reset before the worker starts, so nothing it
    // writes is overwritten.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_progress.store(0);
    m_maximum.store(0);
    m_outcome = QualityOutcome();
    m_outcome.state = QualityRunState::Running;
    // A request for psnr alone gives false here and is switched to true below if libvmaf is
    // available, so ffmpeg's own filters serve only when it is not.
    RunRequest request {distorted, reference, options, libvmaf && options.NeedsLibvmaf(), FFmpegExecutable, graceMs};
    // With libvmaf its own psnr and ssim features measure what was asked for.
    if (libvmaf && (options.psnr || options.ssim))
        request.libvmaf = true;
    const auto stop = m_stop;
    m_watcher = std::make_unique<QFutureWatcher<QualityOutcome>>();
    // Connected before setFuture, so that the end of even a very short run is not missed.
    connect(m_watcher.get(), &QFutureWatcher<QualityOutcome>::finished, this, &QualityMeasurement::RunEnded);
    m_watcher->setFuture(QtConcurrent::run([this, request, stop] { return Measure(request, stop, m_progress, m_maximum); }));
    return true;
}

void QualityMeasurement::Stop()
{
    // Only raises the flag; the probes and the runner were given it and act on it from the worker.
    m_stop->store(true);
}

bool QualityMeasurement::IsRunning() const
{
    return m_watcher && !m_watcher->isFinished();
}

void QualityMeasurement::RunEnded()
{
    // Stored before the signal, so that a slot of Ended reads the final outcome; until then its
    // state is Running.
    m_outcome = m_watcher->result();
    emit Ended();
}

bool QualityMeasurement::AnyRunning()
{
    const QMutexLocker lock(&g_liveLock);
    return std::any_of(g_live.cbegin(), g_live.cend(), [](const QualityMeasurement *m) { return m->IsRunning(); });
}

void QualityMeasurement::StopAllAndWait()
{
    QList<QualityMeasurement *> live;
    {
        // The set is copied and the lock released at once: waiting below with it held would block
        // AnyRunning and the creation of other measurements.
        const QMutexLocker lock(&g_liveLock);
        live = g_live.values();
    }
    // All flags are raised before the first wait, so the runs wind down side by side and their
    // grace periods overlap instead of adding up.
    for (QualityMeasurement *measurement : live)
        measurement->Stop();
    for (QualityMeasurement *measurement : live)
        if (measurement->m_watcher)
            measurement->m_watcher->waitForFinished();
}
