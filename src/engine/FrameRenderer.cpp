#include "engine/FrameRenderer.h"

#include "engine/ChildOwners.h"
#include "model/BatchGlobals.h"
#include "platform/Folders.h"
#include "platform/OwnGroupProcess.h"
#include "platform/ShellRunner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr int PollMs = 20;
constexpr int KillWaitMs = 5000;

QString LastLine(const QByteArray &text)
{
    const QStringList lines = QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("[\r\n]")),
                                                            Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString trimmed = line->trimmed();
        if (!trimmed.isEmpty())
            return trimmed.left(300);
    }
    return {};
}

// Our child and everything it started.
void EndChild(OwnGroupProcess &process)
{
    process.KillGroup();
    process.waitForFinished(KillWaitMs);
    process.EndLeftovers();
}

std::atomic<quint64> FileNumber {0};

// Appends what the program wrote on its standard output since the last
// read. The room grows by doubling as a picture does, but never past the cap
// and one read: the read that passes the cap ends the run, and a doubling
// there would take twice the cap.
void ReadPicturePart(QProcess &process, QByteArray &out, qsizetype &peak)
{
    const QByteArray part = process.readAllStandardOutput();
    const qsizetype needed = out.size() + part.size();
    if (needed > out.capacity())
        out.reserve(qMin(qMax(out.capacity() * 2, needed), kMaxStandardOutputPicture + part.size()));
    out += part;
    peak = qMax(peak, out.capacity());
}

} // namespace

QString FrameFailureText(const FrameResult &result)
{
    QString text;
    switch (result.failure) {
    case FrameFailure::None:
        return {};
    case FrameFailure::NotStarted:
        text = QStringLiteral("The program could not be started.");
        break;
    case FrameFailure::ExitCode:
        text = QStringLiteral("ffmpeg ended with exit code %1.").arg(result.exitCode);
        break;
    case FrameFailure::NoPicture:
        text = QStringLiteral("ffmpeg made no picture.");
        break;
    case FrameFailure::WrongSize:
        text = QStringLiteral("ffmpeg made a picture of the wrong size.");
        break;
    case FrameFailure::TimedOut:
        text = QStringLiteral("ffmpeg took too long and was stopped.");
        break;
    case FrameFailure::Stopped:
        text = QStringLiteral("The picture was not needed any more.");
        break;
    }
    if (!result.lastLine.isEmpty() && result.failure != FrameFailure::Stopped)
        text += QLatin1Char(' ') + result.lastLine;
    return text;
}

FrameResult RenderFrame(const FrameRequest &request, const QString &folder, const std::atomic<bool> *stop)
{
    FrameResult result;
    const QString program = request.program.isEmpty() ? FFmpegExecutable : request.program;
    if (program.isEmpty() || request.args.isEmpty())
        return result;

    std::unique_ptr<QTemporaryDir> ownFolder;
    QString picturePath;
    QStringList args = request.args;
    if (request.output == FrameOutput::File) {
        QString where = folder;
        if (where.isEmpty()) {
            ownFolder = std::make_unique<QTemporaryDir>(TemporaryFolder() + QStringLiteral("/quorvane-frame-XXXXXX"));
            if (!ownFolder->isValid())
                return result;
            where = ownFolder->path();
        }
        // A file of its own for each run: a child that was ended never leaves
        // half a picture where another run's picture is read.
        picturePath = where + QStringLiteral("/frame-%1.%2").arg(++FileNumber).arg(request.fileSuffix);
        args << picturePath;
    }

    OwnGroupProcess process;
    process.setInputChannelMode(QProcess::ManagedInputChannel);
    const bool fromOutput = request.output == FrameOutput::StandardOutput;
    if (!fromOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    ShellRunner::ReportStart(program, args);
    process.Start(program, args);
    if (!process.waitForStarted(KillWaitMs)) {
        result.lastLine = process.errorString();
        return result;
    }
    process.closeWriteChannel();

    QByteArray out;
    QByteArray err;
    const QDeadlineTimer deadline(request.timeoutMs);
    bool ended = false;
    for (;;) {
        // A picture on standard output is read as it comes, so that its
        // size is checked before the pipe's data piles up.
        if (fromOutput)
            process.waitForReadyRead(PollMs);
        else
            process.waitForFinished(PollMs);
        ended = process.state() == QProcess::NotRunning;
        if (fromOutput)
            ReadPicturePart(process, out, result.outputPeak);
        err += process.readAllStandardError();
        if (err.size() > (1 << 20))
            err = err.right(1 << 16);
        if (ended || out.size() > kMaxStandardOutputPicture || (stop && stop->load()) || deadline.hasExpired())
            break;
    }
    if (ended) {
        // What the child left running ends with it.
        process.EndLeftovers();
        if (fromOutput)
            ReadPicturePart(process, out, result.outputPeak);
        err += process.readAllStandardError();
    } else {
        EndChild(process);
    }
    if (out.size() > kMaxStandardOutputPicture) {
        // No picture is this large: the run was ended and made none.
        result.failure = FrameFailure::NoPicture;
        result.lastLine = QStringLiteral("It wrote more than %1 MB on its standard output.")
                              .arg(kMaxStandardOutputPicture >> 20);
        return result;
    }
    if (!ended) {
        result.failure = stop && stop->load() ? FrameFailure::Stopped : FrameFailure::TimedOut;
        if (!picturePath.isEmpty())
            QFile::remove(picturePath);
        return result;
    }
    result.lastLine = LastLine(err.right(1 << 14));
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;

    QImage picture;
    if (request.output == FrameOutput::File) {
        picture.load(picturePath);
        QFile::remove(picturePath);
    } else {
        picture.loadFromData(out);
    }
    if (stop && stop->load())
        result.failure = FrameFailure::Stopped;
    else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        result.failure = FrameFailure::ExitCode;
    else if (picture.isNull())
        result.failure = FrameFailure::NoPicture;
    else if (request.expectedSize.isValid() && picture.size() != request.expectedSize)
        result.failure = FrameFailure::WrongSize;
    else {
        result.failure = FrameFailure::None;
        result.picture = std::move(picture);
    }
    return result;
}

namespace {

std::vector<FrameResult> RenderAllIn(const std::vector<FrameRequest> &requests, const QString &where,
                                     const std::atomic<bool> *stop)
{
    std::vector<FrameResult> results(requests.size());
    if (requests.size() == 1) {
        results[0] = RenderFrame(requests[0], where, stop);
        return results;
    }
    // One thread a request, each waiting on its own child: the children run
    // side by side, whatever the size of the global thread pool.
    std::vector<std::unique_ptr<QThread>> threads;
    threads.reserve(requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        threads.emplace_back(QThread::create([&, i] { results[i] = RenderFrame(requests[i], where, stop); }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        thread->wait();
    return results;
}

} // namespace

std::vector<FrameResult> RenderFramesTogether(const std::vector<FrameRequest> &requests,
                                              const std::atomic<bool> *stop)
{
    QTemporaryDir folder(TemporaryFolder() + QStringLiteral("/quorvane-frames-XXXXXX"));
    return RenderAllIn(requests, folder.isValid() ? folder.path() : QString(), stop);
}

FrameRenderer::FrameRenderer(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<FrameResult>();
    qRegisterMetaType<std::vector<FrameResult>>();
    m_debounce.setSingleShot(true);
    connect(&m_debounce, &QTimer::timeout, this, &FrameRenderer::StartNewest);
    ChildOwners::Add(this, [this] { Cancel(); }, [this] { CancelAndWait(); });
}

FrameRenderer::~FrameRenderer()
{
    ChildOwners::Remove(this);
    CancelAndWait();
}

quint64 FrameRenderer::Request(const FrameRequest &request)
{
    m_pending = Pending {{request}, false, ++m_lastToken};
    m_debounce.start(debounceMs);
    return m_lastToken;
}

quint64 FrameRenderer::RequestAll(const std::vector<FrameRequest> &requests)
{
    m_pending = Pending {requests, true, ++m_lastToken};
    m_debounce.start(debounceMs);
    return m_lastToken;
}

void FrameRenderer::Cancel()
{
    m_debounce.stop();
    m_pending.reset();
    if (m_stop)
        m_stop->store(true);
}

void FrameRenderer::CancelAndWait()
{
    Cancel();
    if (m_watcher && m_watcher->isRunning())
        m_watcher->waitForFinished();
    // The finished signal of a run ended here is not delivered any more.
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher.release()->deleteLater();
    }
}

bool FrameRenderer::IsRunning() const
{
    return m_watcher && m_watcher->isRunning();
}

bool FrameRenderer::IsBusy() const
{
    // A run whose work is done is busy until its result has been reported:
    // the watcher's finished signal comes through the event queue.
    return m_pending.has_value() || m_watcher != nullptr;
}

void FrameRenderer::StartNewest()
{
    if (!m_pending)
        return;
    // The older run ends first (asked to, unless it may finish); the newest
    // starts when it has.
    if (m_watcher) {
        if (!letRunFinish)
            m_stop->store(true);
        return;
    }
    const Pending pending = *std::exchange(m_pending, std::nullopt);
    const quint64 token = pending.token;
    m_runningMany = pending.many;
    m_runningToken = token;
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>(TemporaryFolder() + QStringLiteral("/quorvane-frames-XXXXXX"));
    // A request without arguments (one its owner could not build) runs
    // nothing and fails as not started.
    const bool nothingToRun = std::all_of(pending.requests.begin(), pending.requests.end(),
                                          [](const FrameRequest &request) { return request.args.isEmpty(); });
    if (!m_folder->isValid() || nothingToRun) {
        std::vector<FrameResult> failed(pending.requests.size());
        for (FrameResult &result : failed)
            result.token = token;
        Report(failed);
        return;
    }
    ++m_starts;
    m_stop = std::make_shared<std::atomic<bool>>(false);
    const auto stop = m_stop;
    const QString folder = m_folder->path();
    const std::vector<FrameRequest> requests = pending.requests;
    m_watcher = std::make_unique<QFutureWatcher<std::vector<FrameResult>>>();
    connect(m_watcher.get(), &QFutureWatcher<std::vector<FrameResult>>::finished, this, &FrameRenderer::RunEnded);
    m_watcher->setFuture(QtConcurrent::run([requests, folder, stop, token] {
        std::vector<FrameResult> results = RenderAllIn(requests, folder, stop.get());
        for (FrameResult &result : results)
            result.token = token;
        return results;
    }));
}

void FrameRenderer::Report(const std::vector<FrameResult> &results)
{
    if (m_runningMany)
        emit FinishedAll(m_runningToken, results);
    else if (!results.empty())
        emit Finished(results.front());
}

void FrameRenderer::RunEnded()
{
    const std::vector<FrameResult> results = m_watcher->result();
    const bool superseded = m_stop->load();
    m_watcher.release()->deleteLater();
    if (!superseded)
        Report(results);
    // A newer request whose wait is over starts now.
    if (m_pending && !m_debounce.isActive())
        StartNewest();
}
