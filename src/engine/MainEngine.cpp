#include "engine/MainEngine.h"

#include "command/MultiPassCommandLines.h"
#include "engine/AfterFinished.h"
#include "command/OutputFileNaming.h"
#include "engine/BatchDispatcher.h"
#include "engine/FFmpegEngine.h"
#include "engine/FFmpegErrorChecking.h"
#include "engine/JobStarters.h"
#include "engine/EngineUi.h"
#include "engine/WorkerUtilities.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/TimeText.h"
#include "model/VideoObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/WatchFolderState.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/SystemActions.h"
#include "platform/Tools.h"
#include "platform/Trash.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool SamePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

QString CoverArtPicture(batchObject &item)
{
    const auto advanced = item.EncodeAdvancedObject.value(0);
    if (!advanced || !advanced->EncodeOption_AudioMPAddCoverArt)
        return QString();
    if (advanced->EncodeOption_AudioMPAddCoverArtPath.isEmpty()) {
        const QFileInfo source(item.sourcePath);
        QString found;
        for (const char *extension : {".jpeg", ".jpg", ".png"}) {
            const QString candidate = source.absolutePath() + QLatin1Char('/') + source.completeBaseName()
                                      + QLatin1String(extension);
            if (QFileInfo(candidate).isFile()) {
                found = QDir::toNativeSeparators(candidate);
                break;
            }
        }
        advanced->EncodeOption_AudioMPAddCoverArtPath = found;
    }
    return QDir::fromNativeSeparators(advanced->EncodeOption_AudioMPAddCoverArtPath);
}

namespace {

// The job as the controller and the worker hold it: with its own work folder
// (made here unless the starter made it for the assembly).
std::shared_ptr<const EngineJob> WithWorkFolder(const EngineJob &job)
{
    auto held = std::make_shared<EngineJob>(job);
    if (!held->WorkFolder)
        held->WorkFolder = NewJobWorkFolder();
    return held;
}

} // namespace

MainEngine::MainEngine(const EngineJob &job, QObject *parent)
    : QObject(parent), m_job(WithWorkFolder(job)), m_item(job.item)
{
}

MainEngine::~MainEngine()
{
    // A job normally ends only after its worker has finished. A controller
    // released earlier (a window that drops a running preview) does not wait:
    // the worker is told to stop and deletes itself once it has finished.
    if (m_worker && !m_worker->isFinished()) {
        FFmpegEngine *worker = m_worker;
        worker->RequestCancel();
        worker->setParent(nullptr);
        QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        if (worker->isFinished())
            delete worker;
    }
}

std::shared_ptr<MainEngine> MainEngine::Start(const EngineJob &job)
{
    if (!job.item)
        return nullptr;
    std::shared_ptr<MainEngine> engine(new MainEngine(job), [](MainEngine *e) { e->deleteLater(); });
    job.item->Engine = engine;
    engine->Initialize();
    Notifier().NotifyJobStarted(job.item.get());
    return engine;
}

int MainEngine::TimerPeriod() const
{
    if (m_job->preview || m_job->makeISO)
        return 500;
    return m_job->ITM ? 250 : 500;
}

bool MainEngine::HasClock() const
{
    return !m_job->preview;
}

void MainEngine::Initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    m_outputWasThere = !m_item->outputFile.isEmpty() && QFileInfo::exists(m_item->outputFile)
                       && !IsOutputReservation(m_item->outputFile);

    mTimer = new QTimer(this);
    mTimer->setInterval(TimerPeriod());
    if (m_job->preview)
        connect(mTimer, &QTimer::timeout, this, &MainEngine::TimerActionPreview);
    else if (m_job->makeISO)
        connect(mTimer, &QTimer::timeout, this, &MainEngine::TimerActionMakeISO);
    else if (m_job->ITM)
        connect(mTimer, &QTimer::timeout, this, &MainEngine::TimerActionITM);
    else
        connect(mTimer, &QTimer::timeout, this, &MainEngine::TimerAction);
    mTimer->start();
    if (HasClock()) {
        mClockTimer = new QTimer(this);
        mClockTimer->setInterval(1000);
        connect(mClockTimer, &QTimer::timeout, this, &MainEngine::ClockTimerAction);
        mClockTimer->start();
    }

    m_worker = new FFmpegEngine(m_job, this);
    m_worker->FFmpegProgram = FFmpegExecutable.isEmpty() ? FindFFmpeg() : FFmpegExecutable;
    m_worker->JobPreferences = Prefs();
    if (m_job->Merging || m_job->makeISO) {
        // The batch is read here, on the user-interface thread; the worker
        // gets the durations and never walks the batch list itself.
        int total = 0;
        for (const auto &other : std::as_const(BatchItems)) {
            if (other)
                total += TimeToSeconds(other->PlayTime);
        }
        m_worker->mergeSeconds = total;
        for (int i = 0; i < m_job->AllSourceFiles.size(); ++i) {
            const auto other = BatchItemAt(i);
            m_worker->TitleSeconds << (other && SamePath(other->sourcePath, m_job->AllSourceFiles.at(i))
                                           ? TimeToSeconds(other->PlayTime)
                                           : 0);
        }
    }
    if (!m_job->preview && !m_job->makeISO && !m_job->ITM)
        PrepareFinishingSteps();
    // The end follows the worker's own finished signal at once; the timer
    // keeps the windows fresh meanwhile.
    connect(m_worker, &QThread::finished, this, &MainEngine::Tick, Qt::QueuedConnection);

    // Marked here, on the user-interface thread, so that a stop pressed at
    // any moment from now on is seen by the worker and never overwritten.
    if (!m_item->TrySetStatus(BatchItemStatus::Queued, BatchItemStatus::Encoding))
        m_item->TrySetStatus(BatchItemStatus::Idle, BatchItemStatus::Encoding);
    m_item->qValue.store(0);
    m_item->IsConverting.store(true);
    m_item->IsConverted.store(false);
    m_worker->start();

    Notifier().NotifyItemChanged(m_item.get());
    EngineUi().SetConsoleTitle(*m_item, QFileInfo(m_item->outputFile).fileName(), m_job->batchNumber);
}

void MainEngine::PrepareFinishingSteps()
{
    // The finishing steps of a successful conversion run on the worker, from
    // what the item says now (the preferences travel whole, JobPreferences).
    m_worker->CoverArtFile = CoverArtPicture(*m_item);
    ContactSheetRequest &sheet = m_worker->SheetRequest;
    sheet.durationText = m_item->EncodeTrimming ? m_item->EncodeTrimmingLength : m_item->PlayTime;
    sheet.durationSeconds = TimeTextToSeconds(sheet.durationText);
    ContactSheetHeaderData &header = m_worker->SheetHeader;
    header.durationText = sheet.durationText;
    header.sourceResolution = m_item->VideoResolution;
    header.sourceVideoCodec = m_item->VideoCodec;
    header.sourceAudioCodec = m_item->AudioCodec;
    header.sourceAudioChannels = m_item->AudioChannels;
    if (const auto video = m_item->EncodeVideoStreamsObjects.value(0)) {
        header.hasVideo = true;
        header.videoResolutionChoice = video->resolution;
        header.resolutionX = video->resolutionX;
        header.resolutionY = video->resolutionY;
        header.videoCodecChoice = video->codec;
    }
    if (const auto audio = m_item->EncodeAudioStreamsObjects.value(0)) {
        header.hasAudio = true;
        header.audioCodecChoice = audio->codec;
        header.audioChannelsChoice = audio->channels;
    }
}

void MainEngine::TimerAction()
{
    Tick();
}

void MainEngine::TimerActionITM()
{
    Tick();
}

void MainEngine::TimerActionMakeISO()
{
    Tick();
}

void MainEngine::TimerActionPreview()
{
    Tick();
}

void MainEngine::ClockTimerAction()
{
    if (m_ending)
        return;
    ++counter;
    m_item->EncodeElapsedTime = ElapsedClockText(counter);
    const bool known = m_job->Merging || m_job->makeISO || TimeToMinutes(m_item->PlayTime) > 0;
    m_item->EncodeRemainingTime = known ? RemainingClockText(counter, m_item->Encoding_Progress.load()) : QString();
}

void MainEngine::Tick()
{
    if (m_ending || !m_worker)
        return;
    // The merge and DVD windows follow their job's item themselves.
    if (EngineUi().ConsoleVisible(*m_item))
        EngineUi().SetConsoleText(*m_item, m_item->EncodeTerminalOutput);

    if (m_item->Status() == BatchItemStatus::CancelRequested)
        m_worker->RequestCancel();
    if (m_job->preview && m_worker->PreviewIsEncoded.load() && !m_worker->PreviewIsStopped.load()) {
        OpenFile(m_item->outputPreviewFile);
        m_worker->PreviewIsStopped.store(true);
    }
    // The worker is ours until it has finished; only then does the job end.
    if (!m_worker->isFinished())
        return;
    Decide();
}

void MainEngine::Decide()
{
    if (m_job->preview) {
        PreviewEnd();
        return;
    }
    if (m_worker->hasError.load(std::memory_order_acquire))
        FailedEnd();
    else if (m_worker->isReady.load(std::memory_order_acquire))
        SuccessfulEnd();
    else
        CancelledEnd();
}

void MainEngine::StopTimers()
{
    m_ending = true;
    if (mTimer)
        mTimer->stop();
    if (mClockTimer)
        mClockTimer->stop();
}

void MainEngine::ResetItem(bool converted)
{
    m_item->SetStatus(BatchItemStatus::Idle);
    m_item->IsConverting.store(false);
    m_item->IsConverted.store(converted);
}

void MainEngine::CountDown()
{
    // Only a job that its starter counted lowers the count, and only once.
    if (m_job->countedAsRunningJob && !m_countedDown) {
        m_countedDown = true;
        if (RunningJobCount.load() > 0)
            --RunningJobCount;
    }
}

void MainEngine::RemoveWorkFiles()
{
    if (m_worker && !m_worker->VidStabResultFile().isEmpty())
        QFile::remove(m_worker->VidStabResultFile());
    for (const QString &file : std::as_const(m_job->WorkFiles)) {
        if (!SamePath(file, m_item->sourcePath))
            QFile::remove(file);
    }
    if (!m_item->encode_FFmpegCommandLinePass1.isEmpty())
        removeTempFiles(m_item->outputFile); // a line edited to the assembly's pass-log name
    if (m_job->WorkFolder)
        m_job->WorkFolder->remove();
}

void MainEngine::removeTempFiles(const QString &outputFile)
{
    RemovePassLogFiles(outputFile);
}

bool MainEngine::DeleteTempFiles(const QString &file)
{
    QFile::remove(PassLogPrefix(file));
    return true;
}

void MainEngine::ClearBurnFolder()
{
    const QString folder = DiscBurnStagingFolder();
    if (!folder.isEmpty())
        deleteFolderContent(folder);
}

void MainEngine::deleteFolderContent(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // Every entry is listed before the first one goes.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            deleteFolderContent(entry.absoluteFilePath());
            QDir().rmdir(entry.absoluteFilePath());
        } else {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

bool MainEngine::DeleteDestination(const QString &file, const QString &sourcePath)
{
    if (file.isEmpty() || SamePath(file, sourcePath))
        return false;
    const QFileInfo info(file);
    if (!info.isFile())
        return false;
    return QFile::remove(file);
}

void MainEngine::WatchFolderLog(const QString &text)
{
    if (!WatchFolder().Enabled)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    EngineUi().AppendWatchFolderLog(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                    + locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("  -  ")
                                    + QDir::toNativeSeparators(m_item->sourcePath) + CrLf + text + CrLf + CrLf);
    EngineUi().SaveWatchFolder();
}

bool MainEngine::IsConversion() const
{
    // A conversion has one movie file as its source; images to movie, DVD
    // ISO, merge and preview jobs do not.
    return !m_job->ITM && !m_job->makeISO && !m_job->Merging && !m_job->preview;
}

void MainEngine::ReleaseUnwrittenOutput()
{
    // The empty files that reserved the outputs' names go when nothing was
    // written into them. A DVD ISO job never writes the item's own output.
    if (!m_job->makeISO)
        ReleaseOutputReservationsOf({m_item.get()});
}

QString MainEngine::EndStatusText(EndKind kind, const QString &detail)
{
    const QString line = detail.trimmed().section(u'\n', 0, 0).trimmed();
    switch (kind) {
    case EndKind::Succeeded:
        return line.isEmpty() ? QStringLiteral("Done") : QStringLiteral("Done; ") + line;
    case EndKind::Cancelled:
        return QStringLiteral("Stopped");
    case EndKind::Failed:
        return line.isEmpty() ? QStringLiteral("Failed") : QStringLiteral("Failed: ") + line;
    case EndKind::None:
        break;
    }
    return {};
}

QString MainEngine::EndNotificationTitle(EndKind kind)
{
    switch (kind) {
    case EndKind::Succeeded:
        return QStringLiteral("Finished Processing");
    case EndKind::Cancelled:
        return QStringLiteral("Processing Stopped");
    case EndKind::Failed:
        return QStringLiteral("Processing Failed");
    case EndKind::None:
        break;
    }
    return {};
}

void MainEngine::Announce(EndKind kind, const QString &file)
{
    // Every end of a job is told, not only a successful one: the output's
    // name says which job it was (the source's when there is no output).
    if (!Prefs().PrefShowNotification)
        return;
    const QString named = !file.isEmpty() ? file : m_item->sourcePath;
    if (!named.isEmpty())
        EngineUi().ShowNotification(EndNotificationTitle(kind), named);
}

void MainEngine::FailedEnd()
{
    StopTimers();
    m_item->StatusText = EndStatusText(EndKind::Failed, m_worker->FailureText());
    const QString text = m_item->EncodeTerminalOutput;
    if (!m_job->ITM && !m_job->makeISO) {
        for (const QString &advice : FFmpegErrorAdvice(m_worker->LastOwnOutput()))
            ShowMessage(advice);
    }
    EngineUi().SetConsoleText(*m_item, text);
    EngineUi().ShowErrorLog(text);
    ResetItem(false);
    Notifier().NotifyItemChanged(m_item.get());
    CountDown();
    RemoveWorkFiles();
    if (Prefs().PrefDeleteTargetFileafterError && !m_job->makeISO && !m_outputWasThere)
        DeleteDestination(m_item->outputFile, m_item->sourcePath);
    ReleaseUnwrittenOutput();
    if (!m_job->ITM && !m_job->makeISO)
        WatchFolderLog(QStringLiteral("Error encoding."));
    Announce(EndKind::Failed, m_job->makeISO ? m_job->dvdisoFileName : m_item->outputFile);
    CloseJob(EndKind::Failed);
}

void MainEngine::CancelledEnd()
{
    StopTimers();
    m_item->StatusText = EndStatusText(EndKind::Cancelled);
    EngineUi().SetConsoleText(*m_item, m_item->EncodeTerminalOutput);
    ResetItem(false);
    Notifier().NotifyItemChanged(m_item.get());
    CountDown();
    RemoveWorkFiles();
    if (!m_job->ITM && !m_job->makeISO)
        WatchFolderLog(QStringLiteral("Encoding cancelled by user."));
    if (Prefs().PrefDeleteTargetFile && !m_job->makeISO && !m_outputWasThere)
        DeleteDestination(m_item->outputFile, m_item->sourcePath);
    ReleaseUnwrittenOutput();
    Announce(EndKind::Cancelled, m_job->makeISO ? m_job->dvdisoFileName : m_item->outputFile);
    CloseJob(EndKind::Cancelled);
}

void MainEngine::SuccessfulEnd()
{
    StopTimers();
    const QString output = m_job->makeISO ? m_job->dvdisoFileName : m_item->outputFile;
    m_item->Encoding_Progress.store(100);
    m_item->StatusText = EndStatusText(EndKind::Succeeded);
    EngineUi().SetConsoleText(*m_item, m_item->EncodeTerminalOutput);
    // Images to movie and DVD ISO jobs leave the converted mark as it was.
    ResetItem(m_job->ITM || m_job->makeISO ? m_item->IsConverted.load() : true);
    Notifier().NotifyItemChanged(m_item.get());
    CountDown();
    RemoveWorkFiles();
    m_item->EncodeTerminalOutput.clear();
    // What the job's lines wrote is its output now, even when empty: no
    // later release of the row's names (its removal, the way out) takes it.
    if (!m_job->makeISO)
        SettleOutputReservationsOf(*m_item, {m_item->encode_FFmpegCommandLine.get(),
                                             m_item->encode_FFmpegCommandLinePass1.get(),
                                             m_item->encode_FFmpegCommandLinePass3.get()});

    const Preferences &prefs = Prefs();
    // Images to movie and DVD ISO jobs copy no date and write no
    // watch-folder entry; only a conversion of one movie file sends its
    // source to the trash.
    const bool conversionEnd = !m_job->ITM && !m_job->makeISO;
    if (prefs.PrefKeepDate && conversionEnd) {
        // Only the modification date can be set on most Linux file systems.
        const QDateTime modified = QFileInfo(m_item->sourcePath).lastModified();
        QFile file(output);
        if (modified.isValid() && file.open(QIODevice::Append))
            file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    Announce(EndKind::Succeeded, output);
    if (conversionEnd)
        WatchFolderLog(QStringLiteral("Encoded to ") + QDir::toNativeSeparators(output));
    if (prefs.PrefSendtoTrash && IsConversion()) {
        // The source goes only when the converted file is really there.
        QFileInfo done(output);
        done.refresh();
        if (done.isFile() && done.size() > 0 && !SamePath(output, m_item->sourcePath)) {
            QString why;
            const bool trashed = MoveToTrash(m_item->sourcePath, &why);
            if (!trashed)
                EngineUi().SetConsoleText(*m_item, QStringLiteral("The source file stays where it is: ") + why);
            m_item->StatusText = EndStatusText(EndKind::Succeeded, trashed ? QStringLiteral("the source is in the trash")
                                                                           : QStringLiteral("the source stays: ") + why);
            Notifier().NotifyItemChanged(m_item.get());
        }
    }
    AfterFinishedAction(output);
    CloseJob(EndKind::Succeeded);
}

void MainEngine::PreviewEnd()
{
    StopTimers();
    m_worker->PreviewIsStopped.store(true);
    EngineUi().ResetPreviewButtons();
    ResetItem(m_item->IsConverted.load());
    m_item->isPreview.store(false);
    m_item->StatusText = QString();
    Notifier().NotifyItemChanged(m_item.get());
    CountDown();
    RemoveWorkFiles();
    CloseJob(m_worker->Outcome() == JobOutcome::Success ? EndKind::Succeeded
             : m_worker->Outcome() == JobOutcome::Aborted ? EndKind::Cancelled
                                                          : EndKind::Failed);
}

void MainEngine::AfterFinishedAction(const QString &shownFile)
{
    Preferences &prefs = Prefs();
    switch (AfterFinishedFor(prefs.PrefAfterFinished, AnyItemBusy())) {
    case AfterFinishedStep::RevealOutput:
        RevealFile(shownFile);
        break;
    case AfterFinishedStep::Quit:
        SavePreferences();
        EngineUi().QuitApplication();
        break;
    case AfterFinishedStep::ShutDownOnce:
        prefs.PrefAfterFinished = 0;
        SavePreferences();
        [[fallthrough]];
    case AfterFinishedStep::ShutDown:
        // Asked once this job's end has run: the question waits for no job.
        QTimer::singleShot(0, &TheShutdownCountdown(), [] { TheShutdownCountdown().Start(); });
        break;
    case AfterFinishedStep::Nothing:
        break;
    }
}

void MainEngine::CloseJob(EndKind kind)
{
    m_end = kind;
    if (m_job->Merging) {
        Notifier().NotifyToolDialogEnded(ToolDialog::Merge);
        ToolDialogOpen = false;
    }
    if (m_job->makeISO) {
        Notifier().NotifyToolDialogEnded(ToolDialog::MakeISO);
        ToolDialogOpen = false;
        if (kind == EndKind::Succeeded && m_job->BurnISO)
            OpenFile(m_job->dvdisoFileName);
    }
    if (m_job->ITM)
        Notifier().NotifyToolDialogEnded(ToolDialog::ImagesToMovie);
    UpdateBatchStatusLabel();
    Notifier().NotifyJobEnded(m_item.get());
    Notifier().NotifySettingsPageWanted(CurrentBatchIndex >= 0 ? 0 : 1);
    // The controller goes with deleteLater once this call has returned; the
    // worker has finished and goes with it.
    const auto keepAlive = m_item->Engine; // this call still runs in the controller
    if (m_item->Engine.get() == this)
        m_item->Engine.reset();
    emit JobEnded(kind);
    // A slot is free: the batch moves on.
    FillFreeJobSlots();
}
