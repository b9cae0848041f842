#include "engine/FFmpegEngine.h"

#include "command/DashCommandLines.h"
#include "command/MultiPassCommandLines.h"
#include "command/PreviewCommandLine.h"
#include "command/SubtitleBurnArguments.h"
#include "command/filters/FilterText.h"
#include "command/filters/StabilisationFilters.h"
#include "engine/AnalysisResults.h"
#include "engine/ChildOwners.h"
#include "engine/DvdCommands.h"
#include "engine/ProgressLine.h"
#include "engine/WorkerUtilities.h"
#include "model/AdvancedObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/StreamMapID.h"
#include "settings_files/PreferenceChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

int FFmpegEngine::PollMs = 200;
int FFmpegEngine::GraceMs = 3000;

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

FFmpegEngine::FFmpegEngine(std::shared_ptr<const EngineJob> job, QObject *parent)
    : QThread(parent), m_job(std::move(job)), m_item(m_job->item),
      m_runner([this] { return Cancelled(); }, [this] { return m_job->preview && PreviewIsStopped.load(); })
{
    ChildOwners::Add(this, [this] { RequestCancel(); }, [this] {
        if (isRunning())
            wait(QDeadlineTimer(4 * GraceMs + 2000));
    });
}

FFmpegEngine::~FFmpegEngine()
{
    ChildOwners::Remove(this);
    // The controller keeps its worker until it has finished; this is the
    // last guard (program exit): stop the run and wait for it.
    if (isRunning()) {
        RequestCancel();
        wait(QDeadlineTimer(4 * GraceMs + 2000));
    }
}

QString FFmpegEngine::FailureText() const
{
    std::lock_guard lock(m_textMutex);
    return m_failureText;
}

QString FFmpegEngine::LastOwnOutput() const
{
    std::lock_guard lock(m_textMutex);
    return m_lastOwnOutput;
}

QString FFmpegEngine::VidStabResultFile() const
{
    std::lock_guard lock(m_textMutex);
    return m_vidStabFile;
}

bool FFmpegEngine::Cancelled() const
{
    return m_cancel.load(std::memory_order_acquire) || m_item->Status() == BatchItemStatus::CancelRequested;
}

void FFmpegEngine::run()
{
    Event_Run();
}

void FFmpegEngine::Publish(JobOutcome outcome, const QString &text, bool ready)
{
    {
        std::lock_guard lock(m_textMutex);
        m_failureText = text;
    }
    m_outcome.store(outcome, std::memory_order_release);
    hasError.store(outcome != JobOutcome::Success && outcome != JobOutcome::Aborted, std::memory_order_release);
    if (ready)
        isReady.store(true, std::memory_order_release);
}

FFmpegEngine::PassResult FFmpegEngine::RunProgram(const ProgramRun &run, bool capture, const LineHandler &onLine)
{
    m_runner.pollMs = PollMs;
    m_runner.graceMs = GraceMs;
    LineHandler sink;
    if (capture) {
        sink = [this](const QString &chunk) {
            // A read full of timestamp warnings is left out of the console text.
            if (!(ContainsText(chunk, QStringLiteral("Invalid timestamps stream="))
                  && ContainsText(chunk, QStringLiteral("Non-monotonous DTS in output stream"))))
                m_item->EncodeTerminalOutput.append(chunk);
        };
    }
    const PassResult result = m_runner.Run(run, sink, onLine);
    if (result.skipped)
        return result;
    QString own = result.facts.ownOutput;
    if (!result.facts.started) {
        own = JobOutcomeText(JobOutcome::NotStarted, result.facts) + QLatin1Char(' ') + result.startError;
        if (capture)
            m_item->EncodeTerminalOutput.append(own + CrLf);
    }
    std::lock_guard lock(m_textMutex);
    m_lastOwnOutput = own;
    return result;
}

FFmpegEngine::PassResult FFmpegEngine::RunProgram(const QString &program, const QStringList &args, bool capture,
                                                  const LineHandler &onLine, bool scanPhrases)
{
    ProgramRun run;
    run.program = program;
    run.args = args;
    run.scanPhrases = scanPhrases;
    return RunProgram(run, capture, onLine);
}

FFmpegEngine::PassResult FFmpegEngine::RunConversionLine(const QString &line, const LineHandler &onLine)
{
    // A conversion line is ffmpeg alone: only the preview's player line,
    // which the program builds itself, pipes, and only into the player.
    const bool pipePreview = m_job->preview && SameText(m_job->previewPlayer, QStringLiteral("FFmpeg-Pipe"));
    const PipedCommand command = SplitPipedCommandLine(line, pipePreview ? PreviewPlayerProgram() : QString());
    ProgramRun run;
    run.program = FFmpegProgram;
    run.args = command.first;
    if (command.piped)
        run.pipeTail = command.second;
    // Burned-in subtitles find their fonts through the system's fontconfig:
    // the line runs in the program's own environment.
    return RunProgram(run, true, onLine);
}

QString FFmpegEngine::WorkFile(const QString &name)
{
    if (!m_job->WorkFolder || !m_job->WorkFolder->isValid())
        return QString();
    return m_job->WorkFolder->filePath(name);
}

QString FFmpegEngine::WithJobPassLog(const QString &line)
{
    // The assembly names the pass log after the output (it runs before the
    // job exists); the run moves it into the job's own folder. A line edited
    // to another name runs as it stands.
    QStringList outputs{m_item->outputFile};
    if (m_job->preview)
        outputs << m_item->outputPreviewFile;
    for (const QString &output : std::as_const(outputs)) {
        if (output.isEmpty())
            continue;
        const QString assembled = QuotePath(PassLogPrefix(output));
        if (!line.contains(assembled))
            continue;
        const QString own = WorkFile(QStringLiteral("passlog"));
        if (own.isEmpty())
            return line;
        return QString(line).replace(assembled, QuotePath(own));
    }
    return line;
}

void FFmpegEngine::TimeProgress(const ProgressFields &fields, const char *sizeSeparator, int dvdOffset)
{
    if (!fields.hasTime)
        return;
    const int s = CutToInt(fields.seconds);
    if (s >= 1 && progressmax > 0) {
        if (fields.hasSize) {
            const QString size = RunSizeText(fields.sizeKB, s, progressmax, QLatin1String(sizeSeparator));
            if (!size.isEmpty())
                m_item->EncodedFileSize = size;
        }
        if (s >= progressvalue) {
            progressvalue = s;
            m_item->Encoding_Progress.store(dvdOffset >= 0 ? DvdTitleProgress(dvdOffset, s, progressmax)
                                                           : qMin(100.0, s * 100.0 / progressmax));
        }
        if (fields.hasFps)
            m_item->Encoding_FPS = fields.fpsText;
    }
    if (fields.hasQ)
        m_item->qValue.store(fields.q);
}

void FFmpegEngine::SetPending(JobOutcome outcome, const QString &why)
{
    m_pendingOutcome = outcome;
    m_pendingWhy = why;
}

void FFmpegEngine::CoverArtStep()
{
    if (CoverArtFile.isEmpty() || !QFileInfo(CoverArtFile).isFile())
        return;
    const QString output = m_item->outputFile;
    const QFileInfo info(output);
    if (!info.isFile() || info.size() <= 0)
        return;
    // The remux goes to a new file beside the output; the converted file is
    // replaced only when the remux succeeded, so it is never lost.
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/tmpXXXXXX") + info.fileName());
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return;
    const QString remuxed = temporary.fileName();
    temporary.close();
    const PassResult result = RunProgram(
        FFmpegProgram,
        // The picture goes first, so that it alone is marked as the attached
        // picture (an MP4 cover, an MP3 front picture) and named, and no
        // stream of the output is taken for it.
        {QStringLiteral("-i"), output, QStringLiteral("-i"), CoverArtFile, QStringLiteral("-map"), QStringLiteral("1:0"),
         QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy"),
         QStringLiteral("-disposition:0"), QStringLiteral("attached_pic"), QStringLiteral("-y"),
         QStringLiteral("-id3v2_version"), QStringLiteral("3"), QStringLiteral("-metadata:s:0"),
         QStringLiteral("title=Album cover"), QStringLiteral("-metadata:s:0"), QStringLiteral("comment=Cover (Front)"),
         remuxed},
        false, {});
    QFile::setPermissions(remuxed, info.permissions());
    if (result.outcome == JobOutcome::Success && QFileInfo(remuxed).size() > 0
        && ::rename(QFile::encodeName(remuxed).constData(), QFile::encodeName(output).constData()) == 0)
        return;
    QFile::remove(remuxed);
    m_item->EncodeTerminalOutput.append(CrLf + QStringLiteral("The cover art could not be added; the converted file is kept as it was.") + CrLf);
}

void FFmpegEngine::ThumbnailStep()
{
    const QString output = m_item->outputFile;
    if (!JobPreferences.PrefCreateThumbnail || !QFileInfo(output).isFile())
        return;
    m_item->StatusText = QStringLiteral("Creating Thumbnail..");
    // Only two sides the window would store (whole numbers from 16 to
    // 4096) are used, whatever a preferences file held; else 320x180.
    const PreferenceCheck width = CheckThumbnailSide(JobPreferences.PrefCreateThumbnailWidth);
    const PreferenceCheck height = CheckThumbnailSide(JobPreferences.PrefCreateThumbnailHeight);
    const QString size = width.accepted && height.accepted ? width.stored + QLatin1Char(':') + height.stored
                                                           : QStringLiteral("320:180");
    const QFileInfo info(output);
    const QString picture = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
    // The thumbnail never replaces a file that is there already: the source
    // of a picture converted beside itself ("photo.png" to "photo.mp4") or a
    // picture of the user's beside the source.
    if (QFileInfo::exists(picture) || QFileInfo(picture).isSymLink()) {
        m_item->EncodeTerminalOutput.append(CrLf + QStringLiteral("No thumbnail was made: ")
                                            + QDir::toNativeSeparators(picture) + QStringLiteral(" exists already.")
                                            + CrLf);
        return;
    }
    RunProgram(FFmpegProgram,
               {QStringLiteral("-i"), output, QStringLiteral("-vf"), QStringLiteral("thumbnail,scale=") + size,
                QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y"), picture},
               false, {});
}

void FFmpegEngine::ContactSheetStep()
{
    const QString output = m_item->outputFile;
    const Preferences &prefs = JobPreferences;
    if (!prefs.PrefCreateThumbnailSheet || !QFileInfo(output).isFile())
        return;
    m_item->Encoding_Progress.store(99);
    m_item->StatusText = QStringLiteral("Creating Video Thumbnail Sheet..");
    ContactSheetRequest request = SheetRequest;
    request.columns = prefs.ThumbnailSliderColumns;
    request.rows = prefs.ThumbnailSliderRows;
    request.canvasSize = prefs.ThumbnailCanvasSize;
    request.mode = prefs.ThumbnailMode;
    request.thumbnailWidth = prefs.SheetThumbnailWidth;
    request.thumbnailHeight = prefs.SheetThumbnailHeight;
    request.imageFormat = prefs.ThumbnailImageFormat;
    request.ffmpeg = FFmpegProgram;
    request.outputFile = output;
    request.pictureFile = WorkFile(QStringLiteral("sheet.bmp"));
    ContactSheetHeaderData header = SheetHeader;
    header.fileName = prefs.CheckBoxFileName;
    header.fileSize = prefs.CheckBoxFileSize;
    header.duration = prefs.CheckBoxDuration;
    header.resolution = prefs.CheckBoxResolution;
    header.audioCodec = prefs.CheckBoxAudioCodec;
    header.outputFile = output;
    header.outputSize = QFileInfo(output).size();
    request.headerLines = ContactSheetHeader(header);
    ContactSheetTiles tiles;
    if (!MakeContactSheet(request, [this] { return Cancelled(); }, &tiles))
        m_item->EncodeTerminalOutput.append(CrLf + QStringLiteral("The thumbnail sheet could not be made.") + CrLf);
    else if (tiles.drawn < tiles.asked)
        m_item->EncodeTerminalOutput.append(
            CrLf
            + QStringLiteral("The thumbnail sheet shows %1 of its %2 pictures: FFmpeg gave no frame at %3.")
                  .arg(QString::number(tiles.drawn), QString::number(tiles.asked),
                       tiles.missingTimes.join(QStringLiteral(", ")))
            + CrLf);
}

namespace {

// How an output check tells what is wrong ("%1" the output, "%2" its seconds, "%3" those expected).
struct OutputProblemTexts {
    const char *missing, *isSource, *unreadable, *tooShort;
};
const OutputProblemTexts ConversionOutputTexts = {
    "The output %1 was not written; the source stays where it is.",
    "The output %1 is the source itself; the source stays where it is.",
    "The length of the output %1 could not be read; the source stays where it is.",
    "The output %1 is too short: %2 s of the %3 s expected. The input may be damaged; the source stays where it is.",
};
const OutputProblemTexts MergeOutputTexts = {
    "The merged file %1 was not written.",
    "The merged file %1 is the first file itself.",
    "The length of the merged file %1 could not be read.",
    "The merged file %1 is too short: %2 s of the %3 s its files last together. Some files were not joined; try "
    "\"Re-encode (Complex Filter)\".",
};

} // namespace

QString FFmpegEngine::OutputProblem(double expectedSeconds, bool merge)
{
    const OutputProblemTexts &texts = merge ? MergeOutputTexts : ConversionOutputTexts;
    const QString output = m_item->outputFile;
    const QString shown = QDir::toNativeSeparators(output);
    const QFileInfo info(output);
    if (!info.isFile() || info.size() <= 0)
        return QString::fromUtf8(texts.missing).arg(shown);
    if (info.absoluteFilePath() == QFileInfo(m_item->sourcePath).absoluteFilePath())
        return QString::fromUtf8(texts.isSource).arg(shown);
    if (expectedSeconds <= 0)
        return QString();
    m_item->StatusText = QStringLiteral("Checking the output..");
    const PassResult probe = RunProgram(FFmpegProgram, {QStringLiteral("-hide_banner"), QStringLiteral("-i"), output},
                                        false, {}, false);
    const std::optional<double> seconds = ReportedDuration(probe.facts.ownOutput, output);
    if (!seconds)
        return QString::fromUtf8(texts.unreadable).arg(shown);
    if (IsShortOutput(*seconds, expectedSeconds))
        return QString::fromUtf8(texts.tooShort)
            .arg(shown, FormatReal(std::floor(*seconds * 10) / 10), FormatReal(std::floor(expectedSeconds * 10) / 10));
    return QString();
}

void FFmpegEngine::Event_Run()
{
    // The controller marked the item as encoding before the start; a cancel
    // that came since stays (the worker never writes the status back).
    PreviewIsStopped.store(false);
    if (FFmpegProgram.isEmpty())
        FFmpegProgram = FindFFmpeg();

    if (m_job->Merging || m_job->makeISO) {
        progressmax = mergeSeconds;
    } else if (m_item->EncodeTrimming) {
        const int start = TimeToSeconds(m_item->EncodeTrimmingStart);
        const int length = TimeToSeconds(m_item->EncodeTrimmingLength);
        const int duration = TimeToSeconds(m_item->PlayTime);
        progressmax = length != 0 ? length : start != 0 ? duration - start : duration;
    } else {
        progressmax = TimeToSeconds(m_item->PlayTime);
    }
    const int jobSeconds = progressmax;
    m_item->StatusText = QStringLiteral("Initialize FFmpeg..");
    blackDetectionSS.clear();
    blackDetectionT.clear();

    if (!m_job->makeISO) {
        // For the analysis runs, the whole source is the measure.
        const int sourceSeconds = TimeToSeconds(m_item->PlayTime);
        progressmax = sourceSeconds > 0 ? sourceSeconds : jobSeconds;
        for (void (FFmpegEngine::*pass)() : {&FFmpegEngine::BlackFramePass, &FFmpegEngine::LufsPass,
                                             &FFmpegEngine::LoudnormPass, &FFmpegEngine::CropPass,
                                             &FFmpegEngine::NormalisationPass, &FFmpegEngine::VidStabPass,
                                             &FFmpegEngine::SubtitleExtractionPass}) {
            if (Cancelled())
                break;
            (this->*pass)();
        }
        progressmax = jobSeconds;
    }
    if (Cancelled()) {
        Publish(JobOutcome::Aborted, QString(), false);
        if (m_job->preview)
            PreviewIsStopped.store(true);
        return;
    }

    bool ok = true;
    if (m_job->makeISO) {
        ok = MakeISOCode();
    } else if (m_job->ITM) {
        ok = ITMCode();
    } else {
        const int passes = m_item->EncodeGeneralObject.isEmpty() ? 0
                                                                 : m_item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding;
        ok = passes == 0 ? OnePassCode() : MultiPassCode();
        const auto advanced = m_item->EncodeAdvancedObject.isEmpty() ? nullptr : m_item->EncodeAdvancedObject.at(0);
        if (ok && !Cancelled() && advanced && advanced->EncodeOption_CreateDash && advanced->EncodeOption_CreateDashManifest)
            ok = createDashManifest();
        if (ok && !Cancelled() && !m_job->preview) {
            CoverArtStep();
            ThumbnailStep();
            ContactSheetStep();
        }
        // A success that sends the source to the trash touches it: the output
        // is checked first (it exists, is not the source, and is as long as
        // expected) and the job fails when it is not.
        const bool verifyOutput = JobPreferences.PrefSendtoTrash && !m_job->Merging;
        if (m_pendingOutcome == JobOutcome::Success && verifyOutput && !m_job->preview && !Cancelled()) {
            const QString problem = OutputProblem(ExpectedOutputSeconds(jobSeconds, blackDetectionSS, blackDetectionT));
            if (!problem.isEmpty()) {
                m_item->EncodeTerminalOutput.append(CrLf + problem + CrLf);
                SetPending(JobOutcome::ErrorPhrase, problem);
            }
        }
        // A merge holds every input one after the other: an output shorter
        // than their sum lost some of them (inputs that could not be joined)
        // and is no success.
        if (m_pendingOutcome == JobOutcome::Success && m_job->Merging && !Cancelled()) {
            const QString problem = OutputProblem(mergeSeconds, true);
            if (!problem.isEmpty()) {
                m_item->EncodeTerminalOutput.append(CrLf + problem + CrLf);
                SetPending(JobOutcome::ErrorPhrase, problem);
            }
        }
        // A failure for an ability the last check claimed: that check is out of date.
        const QString told = m_pendingOutcome == JobOutcome::Success || m_pendingOutcome == JobOutcome::Aborted
                                 ? QString()
                                 : RecheckClaimedCapabilities(FFmpegProgram, m_item->EncodeTerminalOutput);
        if (!told.isEmpty()) {
            m_item->EncodeTerminalOutput.append(CrLf + told + CrLf);
            m_pendingWhy += u' ' + told;
        }
        // The end is published only after every step that writes files.
        Publish(m_pendingOutcome, m_pendingWhy, m_pendingOutcome != JobOutcome::Aborted);
        if (m_job->preview)
            PreviewCode();
    }
    Q_UNUSED(ok);
}
