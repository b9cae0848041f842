/*
 * Keeps track of one preview job from its start to its end and replaces it on request. Start
 * records the item and its engine as weak pointers, so neither is kept alive from here. Stopping
 * only raises flags on the worker, and the job may run on after Stop returns. Its end arrives as a
 * queued signal in JobEnded, which emits Ended and then starts the request a Restart left behind.
 */
#include "engine/OwnedPreview.h"

#include "engine/FFmpegEngine.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"

OwnedPreview::OwnedPreview(QObject *parent)
    : QObject(parent)
{
}

OwnedPreview::~OwnedPreview() = default;

bool OwnedPreview::IsRunning() const
{
    const auto job = m_job.lock();
    const auto item = m_item.lock();
    // The job must still be the item's engine: once the item has let go of it or taken another,
    // this preview counts as ended.
    return job && item && item->Engine == job && job->End() == MainEngine::EndKind::None;
}

bool OwnedPreview::Start(const std::shared_ptr<batchObject> &item, const PreviewRequest &request)
{
    if (!item || IsRunning())
        return false;
    const int row = int(BatchItems.indexOf(item));
    if (row < 0 || !StartPreview(row, request))
        return false;
    m_item = item;
    m_job = item->Engine;
    // A direct start overrides a restart that was still waiting.
    m_restart.reset();
    if (const auto job = item->Engine)
        connect(job.get(), &MainEngine::JobEnded, this, &OwnedPreview::JobEnded, Qt::QueuedConnection);
    emit Started();
    return true;
}

bool OwnedPreview::Stop()
{
    // Dropped before the running check, so a job that has ended but whose queued signal is still
    // under way cannot bring the preview back.
    m_restart.reset();
    if (!IsRunning())
        return false;
    EndOwnJob();
    return true;
}

bool OwnedPreview::Restart(const std::shared_ptr<batchObject> &item, const PreviewRequest &request)
{
    if (!item)
        return false;
    if (IsRunning() && Item() == item) {
        EndOwnJob();
        // A further Restart before the job ends overwrites this, so just the latest request is
        // started.
        m_restart = request;
        return true;
    }
    return Start(item, request);
}

namespace {
// The job's own flags: its runner ends its own children (ffmpeg and the
// player). The cancel flag also holds for a worker that has not begun.
void EndPreviewJob(const MainEngine &job)
{
    if (FFmpegEngine *worker = job.Worker()) {
        worker->PreviewIsStopped.store(true);
        worker->RequestCancel();
    }
}
} // namespace

void OwnedPreview::EndOwnJob()
{
    if (const auto job = m_job.lock())
        EndPreviewJob(*job);
}

bool ItemHasOtherJob(const batchObject &item)
{
    const BatchItemStatus status = item.Status();
    // Encoding or CancelRequested counts only without an engine; with one, its own preview flag
    // decides.
    return (item.Engine && !item.Engine->Job().preview) || status == BatchItemStatus::Queued
           || (!item.Engine && (status == BatchItemStatus::Encoding || status == BatchItemStatus::CancelRequested));
}

bool StopItemPreview(const batchObject &item)
{
    const auto job = item.Engine;
    if (!job || !job->Job().preview || job->End() != MainEngine::EndKind::None)
        return false;
    EndPreviewJob(*job);
    return true;
}

void OwnedPreview::JobEnded()
{
    // Reached queued, after the job has let go of the item.
    if (IsRunning())
        return;
    // Emptying m_restart here uses the request once, so a later end without a new Restart starts
    // nothing.
    const std::optional<PreviewRequest> next = std::exchange(m_restart, std::nullopt);
    emit Ended();
    if (next)
        Start(m_item.lock(), *next);
}
