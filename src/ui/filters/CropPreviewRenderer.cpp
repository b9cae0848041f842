#include "ui/filters/CropPreviewRenderer.h"

#include "model/BatchGlobals.h"
#include "platform/Folders.h"
#include "platform/ShellRunner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace {

constexpr int PollMs = 50;

// One run on the worker: ffmpeg to its end, the time-out or the stop, then
// the picture it wrote (read, and the file removed).
QImage Render(const QString &program, const QStringList &args, const QString &picture, int timeoutMs,
    const std::shared_ptr<std::atomic<bool>> &stop)
{
    QImage image;
    ShellRunner runner;
    if (runner.Start(program, args)) {
        const QDeadlineTimer deadline(timeoutMs);
        bool ended = false;
        while (!(ended = runner.WaitForFinished(PollMs))) {
            if (stop->load() || deadline.hasExpired())
                break;
        }
        if (!ended)
            runner.Kill();
        else if (runner.ExitCode() == 0 && !stop->load())
            image.load(picture, "PNG");
    }
    QFile::remove(picture);
    return image;
}

} // namespace

CropPreviewRenderer::CropPreviewRenderer(QObject *parent)
    : QObject(parent)
{
    m_debounce.setSingleShot(true);
    connect(&m_debounce, &QTimer::timeout, this, &CropPreviewRenderer::StartNewest);
}

CropPreviewRenderer::~CropPreviewRenderer()
{
    // The worker and its child are ours until they have ended.
    if (m_watcher && m_watcher->isRunning()) {
        m_stop->store(true);
        m_watcher->waitForFinished();
    }
}

void CropPreviewRenderer::Request(const QString &source, const CropPreviewSettings &settings)
{
    m_pending = Pending {source, settings};
    m_debounce.start(debounceMs);
}

void CropPreviewRenderer::Cancel()
{
    m_debounce.stop();
    m_pending.reset();
    if (m_stop)
        m_stop->store(true);
}

bool CropPreviewRenderer::IsRunning() const
{
    return m_watcher && m_watcher->isRunning();
}

bool CropPreviewRenderer::IsBusy() const
{
    return m_pending.has_value() || IsRunning();
}

void CropPreviewRenderer::StartNewest()
{
    if (!m_pending)
        return;
    // The older run ends first; the newest starts when it has.
    if (IsRunning()) {
        m_stop->store(true);
        return;
    }
    const Pending request = *std::exchange(m_pending, std::nullopt);
    const QString program = ffmpeg.isEmpty() ? FFmpegExecutable : ffmpeg;
    const std::optional<QString> chain = CropPreviewChain(request.settings);
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>(TemporaryFolder() + QStringLiteral("/quorvane-croppreview-XXXXXX"));
    if (!chain || request.source.isEmpty() || program.isEmpty() || !m_folder->isValid()) {
        emit Finished(QImage());
        return;
    }
    // A file of its own for each run: a child that was ended never leaves
    // half a frame where the next run's picture is read.
    const QString picture = m_folder->filePath(QStringLiteral("frame-%1.png").arg(++m_runs));
    const QStringList args = CropPreviewArguments(request.source, *chain, picture);
    m_stop = std::make_shared<std::atomic<bool>>(false);
    const auto stop = m_stop;
    const int timeout = timeoutMs;
    m_watcher = std::make_unique<QFutureWatcher<QImage>>();
    connect(m_watcher.get(), &QFutureWatcher<QImage>::finished, this, &CropPreviewRenderer::RunEnded);
    m_watcher->setFuture(QtConcurrent::run(
        [program, args, picture, timeout, stop] { return Render(program, args, picture, timeout, stop); }));
}

void CropPreviewRenderer::RunEnded()
{
    const QImage picture = m_watcher->result();
    const bool superseded = m_stop->load();
    m_watcher.release()->deleteLater();
    if (!superseded)
        emit Finished(picture);
    // A newer request whose wait is over starts now.
    if (m_pending && !m_debounce.isActive())
        StartNewest();
}
