#include "engine/MTIMainEngine.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"

#include <QFileInfo>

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
            if (m_item)
                m_item->Encoding_Progress = double(m_progress->Value());
            emit Progress(m_progress->Value());
        }
    });
    connect(&m_job, &ToolProgramJob::Ended, this, &MTIMainEngine::JobEnded);
}

MTIMainEngine::~MTIMainEngine()
{
    m_job.StopAndWait();
}

bool MTIMainEngine::Start(const std::shared_ptr<batchObject> &item, const MovieToImagesRequest &request,
                          bool sameAsSource)
{
    m_refusal.clear();
    if (!item || item->sourcePath.isEmpty()) {
        m_refusal = QStringLiteral("Select a file in the batch list first.");
        return false;
    }
    if (m_job.IsRunning() || (ItemHasAJob(*item) && item->MTIEngine.get() != this)) {
        m_refusal = QStringLiteral("This file has a job running already.");
        return false;
    }
    const MovieToImagesOptions options = MovieToImagesArguments(request);
    if (!options.refusal.isEmpty()) {
        m_refusal = options.refusal;
        return false;
    }
    const QString numbering = MovieToImagesNumberingRows().value(request.numberingRow, QStringLiteral("%06d"));
    const auto output = createImageOutputFile(item->sourcePath, MovieToImagesFolder(*item, sameAsSource),
                                              item->EncodeFileExtension, numbering, options.imageExtension);
    if (!output) {
        m_refusal = QStringLiteral("Every name for these images is taken in their folder.");
        return false;
    }
    m_output = *output;
    m_item = item;
    m_duration = MovieToImagesDurationSeconds(*item);
    m_progress = std::make_unique<MovieToImagesProgress>(m_duration);
    ProgramRun run;
    run.program = FFmpegExecutable;
    run.args << QStringLiteral("-hide_banner") << QStringLiteral("-i") << item->sourcePath << options.args
             << m_output.imagePattern;
    item->outputFile = m_output.outputFile;
    item->encode_FFmpegCommandLine.set(QStringList(run.args).join(u' '));
    item->Encoding_Progress = 0;
    item->IsConverting = true;
    item->SetStatus(BatchItemStatus::Encoding);
    if (!m_job.Start(run, WholeFileRunTimeoutMs(double(m_duration)))) {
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
    if (m_item && m_job.IsRunning())
        m_item->SetStatus(BatchItemStatus::CancelRequested);
    m_job.Stop();
}

void MTIMainEngine::JobEnded(const ToolProgramResult &result)
{
    MovieToImagesOutcome outcome;
    outcome.cancelled = result.stopped;
    outcome.firstImage = m_output.firstImage;
    outcome.succeeded = result.Succeeded() && QFileInfo::exists(m_output.firstImage);
    if (!outcome.succeeded && !outcome.cancelled) {
        outcome.message = QStringLiteral("Exporting the images failed.");
        QStringList why;
        if (result.timedOut)
            why << QStringLiteral("FFmpeg took too long and was stopped.");
        else if (const QString text = JobOutcomeText(result.run.outcome, result.run.facts); !text.isEmpty())
            why << text;
        else
            why << QStringLiteral("FFmpeg wrote no image.");
        QStringList lines;
        for (const QString &line : result.run.facts.ownOutput.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("frame=")) &&
                !trimmed.startsWith(QLatin1String("size=")))
                lines << trimmed;
        }
        if (!lines.isEmpty())
            why << lines.mid(qMax(0, int(lines.size()) - 3)).join(u'\n');
        outcome.explanation = why.join(QStringLiteral("\n\n"));
    }
    // The item is free again; the job lets go of it.
    const std::shared_ptr<batchObject> item = std::move(m_item);
    if (item) {
        item->IsConverting = false;
        item->SetStatus(BatchItemStatus::Idle);
        Notifier().NotifyItemChanged(item.get());
    }
    emit Ended(outcome);
}
