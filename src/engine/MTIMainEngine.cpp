/*
 * Runs ffmpeg to turn one item's source into numbered images and words the result for the user.
 * Start checks the request, reserves the output names, marks the item busy and launches m_job; the
 * run's text then drives the progress, and its end reaches JobEnded, which takes the verdict,
 * frees the item and emits Ended. The item, its earlier progress and the output names stay in
 * members between Start and JobEnded, so one object carries one run at a time.
 */
#include "engine/MTIMainEngine.h"

#include "engine/FFmpegErrorChecking.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"

#include <algorithm>

// A status other than Idle counts, so a queued item is busy before its conversion begins. An
// MTIEngine left from a finished extraction does not count unless it is running.
bool ItemHasAJob(const batchObject &item)
{
    return item.IsConverting || item.Status() != BatchItemStatus::Idle || item.Engine ||
           (item.MTIEngine && item.MTIEngine->IsRunning());
}

MTIMainEngine::MTIMainEngine(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<MovieToImagesOutcome>();
    connect(&m_job, &ToolProgramJob::Output, this, [this](const QString &text) {
        if (m_progress && m_progress->Offer(text)) {
            // An unknown duration (0) would divide by zero, so the item's share is skipped and
            // just the seconds are emitted. With 200 seconds, 50 done gives 25, and 203 is capped
            // at 100.
            if (m_item && m_duration > 0)
                m_item->Encoding_Progress = std::min(100.0, 100.0 * double(m_progress->Value()) / double(m_duration));
            emit Progress(m_progress->Value());
        }
    });
    connect(&m_job, &ToolProgramJob::Ended, this, &MTIMainEngine::JobEnded);
}

MTIMainEngine::~MTIMainEngine()
{
    // Stopped here because m_item and m_progress are destroyed before m_job, and the handlers of
    // its signals use them.
    m_job.StopAndWait();
}

bool MTIMainEngine::Start(const std::shared_ptr<batchObject> &item, const MovieToImagesRequest &request,
                          bool sameAsSource)
{
    m_refusal = MovieToImagesRefusal(item.get());
    if (!m_refusal.isEmpty())
        return false;
    if (m_job.IsRunning() || (ItemHasAJob(*item) && item->MTIEngine.get() != this)) {
        m_refusal = QStringLiteral("This file has a job running already.");
        return false;
    }
    const MovieToImagesOptions options = MovieToImagesArguments(request);
    if (!options.refusal.isEmpty()) {
        m_refusal = options.refusal;
        return false;
    }
    // A row outside the list falls back to six digits, so image 7 is numbered 000007.
    const QString numbering = MovieToImagesNumberingRows().value(request.numberingRow, QStringLiteral("%06d"));
    const auto output = createImageOutputFile(item->sourcePath, MovieToImagesFolder(*item, sameAsSource),
                                              item->EncodeFileExtension, numbering, options.imageExtension);
    if (!output) {
        m_refusal = QStringLiteral("Every name for these images is taken in their folder.");
        return false;
    }
    // JobEnded counts the images through m_output, so it is set before the run starts.
    m_output = *output;
    m_item = item;
    m_duration = MovieToImagesDurationSeconds(*item);
    m_progress = std::make_unique<MovieToImagesProgress>(m_duration);
    ProgramRun run;
    run.program = FFmpegExecutable;
    // Every message with its level tag, so that the end counts the errors
    // and warnings as the integrity check does; the progress lines still come.
    run.args << QStringLiteral("-hide_banner") << QStringLiteral("-v") << QStringLiteral("level+warning")
             << QStringLiteral("-stats") << QStringLiteral("-i") << item->sourcePath << options.args
             << m_output.imagePattern;
    // Saved before the reset to 0; both a failed launch and JobEnded put it back.
    m_progressBefore = item->Encoding_Progress;
    item->Encoding_Progress = 0;
    item->IsConverting = true;
    item->SetStatus(BatchItemStatus::Encoding);
    // A launch that fails undoes the marks here, since the item would otherwise stay busy.
    if (!m_job.Start(run, WholeFileRunTimeoutMs(double(m_duration)))) {
        item->Encoding_Progress = m_progressBefore;
        item->IsConverting = false;
        item->SetStatus(BatchItemStatus::Idle);
        m_item.reset();
        m_refusal = QStringLiteral("The extraction could not be started.");
        return false;
    }
    Notifier().NotifyItemChanged(item.get());
    return true;
}

void MTIMainEngine::Cancel()
{
    // Without a running job no end would follow to set the status back to Idle, so the item is
    // left alone.
    if (m_item && m_job.IsRunning())
        m_item->SetStatus(BatchItemStatus::CancelRequested);
    m_job.Stop();
}

// The cases are tested in order: cancelled, succeeded, incomplete, failed. A cancelled run still
// gets its image count and folder, but no message.
MovieToImagesOutcome MovieToImagesVerdict(const ToolProgramResult &result, const ImageOutput &output)
{
    MovieToImagesOutcome outcome;
    outcome.cancelled = result.stopped;
    outcome.firstImage = output.firstImage;
    outcome.folder = output.folder;
    outcome.images = output.CountImages();
    if (outcome.cancelled)
        return outcome;
    const QString written =
        FilesWrittenText(outcome.images, QLatin1String("image"), QLatin1String("images"), output.folder);
    // A clean exit with 0 images is no success; it also misses the incomplete case and ends as a
    // failure.
    outcome.succeeded = result.Succeeded() && outcome.images > 0;
    if (outcome.succeeded) {
        outcome.message = written;
        const FFmpegFindings findings = CountFFmpegFindings(result.run.facts.ownOutput);
        outcome.withWarnings = findings.Any();
        if (outcome.withWarnings)
            outcome.explanation = QStringLiteral("FFmpeg reported %1 while it read the source: some images may "
                                                 "show damage.")
                                      .arg(FFmpegFindingsText(findings));
        return outcome;
    }
    outcome.incomplete = result.Incomplete() && outcome.images > 0;
    if (outcome.incomplete) {
        outcome.withWarnings = true;
        outcome.message = QStringLiteral("The images were exported incompletely.");
        outcome.explanation = written + QStringLiteral(" FFmpeg could not read all of the source:\n\n")
                              + FFmpegMessageText(result.phrases.line);
        return outcome;
    }
    outcome.message = QStringLiteral("Exporting the images failed.");
    QString why = ToolFailureText(result);
    if (why.isEmpty())
        why = QStringLiteral("FFmpeg wrote no image.");
    outcome.explanation = why;
    // A failed run may leave images behind, say 12, so the user is told of them after the reason.
    if (outcome.images > 0)
        outcome.explanation += QStringLiteral("\n\n") + written;
    return outcome;
}

void MTIMainEngine::JobEnded(const ToolProgramResult &result)
{
    const MovieToImagesOutcome outcome = MovieToImagesVerdict(result, m_output);
    // The item is free again, with its own progress; the job lets go of it.
    const std::shared_ptr<batchObject> item = std::move(m_item);
    if (item) {
        item->Encoding_Progress = m_progressBefore;
        item->IsConverting = false;
        item->SetStatus(BatchItemStatus::Idle);
        Notifier().NotifyItemChanged(item.get());
    }
    // Emitted last, so that a slot finds the item Idle and released.
    emit Ended(outcome);
}
