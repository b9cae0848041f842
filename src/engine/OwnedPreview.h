#pragma once
// The preview job a tool window started, and only that one.
//
// Start asks the preview starter (StartPreview, which refuses while the item
// has a job) and remembers the item and the job it made. Stop ends that job
// through its own stop flag: the job ends its own child (the player fed by
// ffmpeg) and removes its work files; nothing else is touched, no process is
// looked up by name. Restart stops the owned preview and starts a new one
// from the new request once the old job has ended; it is refused while the
// item has any other job (a conversion goes on untouched).
// User-interface thread only.

#include "command/AssemblyRequest.h"

#include <QObject>

#include <memory>
#include <optional>

class MainEngine;
class batchObject;

class OwnedPreview : public QObject
{
    Q_OBJECT

public:
    explicit OwnedPreview(QObject *parent = nullptr);
    ~OwnedPreview() override;

    // Starts a preview of the item; false when it was refused (no item, the
    // item has a job, the line could not be built).
    bool Start(const std::shared_ptr<batchObject> &item, const PreviewRequest &request);
    // Ends the owned preview if it still runs; false when there was none.
    bool Stop();
    // The owned preview again from request: a running one is stopped first
    // and the new one starts when it has ended; with none running the new
    // one starts at once. False when refused (the item has another job).
    bool Restart(const std::shared_ptr<batchObject> &item, const PreviewRequest &request);

    // The owned preview is running (or a restart waits for it to end).
    bool IsRunning() const;
    std::shared_ptr<batchObject> Item() const { return m_item.lock(); }

signals:
    // The owned preview has ended (a restart's old job included).
    void Ended();
    void Started();

private:
    void JobEnded();
    void EndOwnJob();

    std::weak_ptr<batchObject> m_item;
    std::weak_ptr<MainEngine> m_job;
    std::optional<PreviewRequest> m_restart;
};

// The item is queued for, or in, a job that is not a preview (a
// conversion): a preview of it is refused.
bool ItemHasOtherJob(const batchObject &item);

// Ends the item's running preview through its own job (a preview another
// window started); never a job of another kind. False when the item has no
// running preview.
bool StopItemPreview(const batchObject &item);
