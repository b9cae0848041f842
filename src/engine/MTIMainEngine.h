#pragma once
// One movie-to-images job: ffmpeg writes the item's source as a numbered
// image sequence, in the background (ToolProgramJob), outside the batch
// queue (it is no part of RunningJobCount). The job holds its item while it
// runs; the item is busy (converting, Encoding, its progress the share of
// the source done) from Start until the end has been reported, then Idle
// again with its progress as before: the job changes nothing else of the
// item (its output, command line and duration stay its own). A stop sends
// "q", then terminate; the job is released only after its run has finished.
// The end says how many images were written and where, with the errors and
// warnings ffmpeg reported while it read the source (a source damaged in
// the middle decodes with errors and still gives every image); a failed run
// (exit code, error phrases, no image written) is reported with ffmpeg's
// reason, one that lost material of a damaged source as incomplete.

#include "engine/MovieToImages.h"
#include "engine/ToolProgramJob.h"

#include <QObject>
#include <QString>

#include <memory>

class batchObject;

struct MovieToImagesOutcome {
    bool succeeded = false;
    bool incomplete = false; // images were written, but not of the whole source
    bool cancelled = false;
    // ffmpeg reported errors or warnings, or lost material: the message
    // carries the warning sign (else the information sign).
    bool withWarnings = false;
    QString message, explanation; // for the user (none after a cancel)
    QString firstImage;
    QString folder;
    qint64 images = 0; // written by the run
};

// The outcome of a run that wrote its images as output says.
MovieToImagesOutcome MovieToImagesVerdict(const ToolProgramResult &result, const ImageOutput &output);

class MTIMainEngine : public QObject
{
    Q_OBJECT

public:
    explicit MTIMainEngine(QObject *parent = nullptr);
    ~MTIMainEngine() override;

    // Starts the job for the item; false with Refusal() when the item is
    // busy, the choices give no run or every name is taken.
    bool Start(const std::shared_ptr<batchObject> &item, const MovieToImagesRequest &request, bool sameAsSource);
    void Cancel();
    bool IsRunning() const { return m_job.IsRunning(); }
    QString Refusal() const { return m_refusal; }
    qint64 DurationSeconds() const { return m_duration; }
    const ImageOutput &Output() const { return m_output; }
    ToolProgramJob &Job() { return m_job; }

signals:
    // Whole seconds of source done.
    void Progress(qint64 seconds);
    void Ended(const MovieToImagesOutcome &outcome);

private:
    void JobEnded(const ToolProgramResult &result);

    ToolProgramJob m_job;
    std::shared_ptr<batchObject> m_item;
    std::unique_ptr<MovieToImagesProgress> m_progress;
    ImageOutput m_output;
    qint64 m_duration = 0;
    double m_progressBefore = 0; // the item's, given back at the end
    QString m_refusal;
};

// Whether the item has a job of any kind (a conversion, a queued job, an
// extraction): no second job starts then.
bool ItemHasAJob(const batchObject &item);

Q_DECLARE_METATYPE(MovieToImagesOutcome)
