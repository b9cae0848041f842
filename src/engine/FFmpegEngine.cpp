#include "engine/FFmpegEngine.h"

#include "command/DashCommandLines.h"
#include "command/MultiPassCommandLines.h"
#include "command/PreviewCommandLine.h"
#include "command/SubtitleBurnArguments.h"
#include "command/filters/FilterText.h"
#include "command/filters/StabilisationFilters.h"
#include "engine/AnalysisResults.h"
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
#include "platform/ReplacingFile.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/StreamMapID.h"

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

// The first filter record of a type, with its index; -1 when none.
int FirstFilter(const batchObject &item, const QString &type, const std::function<bool(const FilterObject &)> &also = {})
{
    for (int i = 0; i < item.EncodeFilterObjects.size(); ++i) {
        const auto &filter = item.EncodeFilterObjects.at(i);
        if (filter && SameText(filter->filterType, type) && (!also || also(*filter)))
            return i;
    }
    return -1;
}

// The frames of one minute of the source ("29.97" 1798), 0 when unknown.
int MinuteOfFrames(const QString &fps)
{
    return int(std::lround(Val(fps) * 60));
}

QStringList FirstMinute(const QString &fps)
{
    const int frames = MinuteOfFrames(fps);
    if (frames > 0)
        return {QStringLiteral("-vframes"), QString::number(frames)};
    return {QStringLiteral("-t"), QStringLiteral("60")};
}

} // namespace

FFmpegEngine::FFmpegEngine(std::shared_ptr<const EngineJob> job, QObject *parent)
    : QThread(parent), m_job(std::move(job)), m_item(m_job->item),
      m_runner([this] { return Cancelled(); }, [this] { return m_job->preview && PreviewIsStopped.load(); })
{
}

FFmpegEngine::~FFmpegEngine()
{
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

QString FFmpegEngine::AnalysisRun(const QStringList &args, bool *ok, AnalysisShows shows)
{
    progressvalue = 0;
    LineHandler onLine;
    if (shows != AnalysisShows::Nothing) {
        onLine = [this, shows](const QString &line) {
            const ProgressFields fields = ReadProgressLine(line);
            if (!fields.hasTime || progressmax <= 0)
                return;
            const int s = qMax(0, CutToInt(fields.seconds));
            if (shows == AnalysisShows::StabilisationProgress)
                m_item->EncodedFileSize = QString();
            else if (s >= 1)
                m_item->EncodedFileSize = ConvertToMB(0)
                                          + QLatin1String(shows == AnalysisShows::VolumeProgress ? WideSizeSeparator
                                                                                                 : SinglePassSizeSeparator)
                                          + ConvertToMB(0) + QLatin1Char(')');
            // A time below one second shows 0 % on its first line.
            if (s >= progressvalue) {
                progressvalue = s;
                m_item->Encoding_Progress.store(qMin(100.0, s * 100.0 / progressmax));
            }
        };
    }
    const PassResult result = RunProgram(FFmpegProgram, args, false, onLine);
    *ok = result.outcome == JobOutcome::Success;
    return result.facts.ownOutput;
}

void FFmpegEngine::FillPlaceholder(const QString &placeholder, const QString &finalText, const QString &passText)
{
    m_item->encode_FFmpegCommandLinePass1.replaceFirst(placeholder, passText);
    m_item->encode_FFmpegCommandLinePass3.replaceFirst(placeholder, passText);
    m_item->encode_FFmpegCommandLine.replaceFirst(placeholder, finalText);
}

void FFmpegEngine::BlackFramePass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("Blackframe Detection"));
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Detecting blackframes..");
    const int mode = m_item->EncodeFilterObjects.at(index)->blackdetectMode;
    const QString source = m_item->sourcePath;
    const QString filter = QStringLiteral("blackdetect=d=0:pix_th=0.00");
    std::optional<double> start;
    std::optional<double> end;
    if (mode == 0 || mode == 1) {
        bool ok = false;
        const QString report = AnalysisRun(QStringList{QStringLiteral("-i"), source} + FirstMinute(m_item->VideoFPS)
                                               + QStringList{QStringLiteral("-vf"), filter, QStringLiteral("-f"),
                                                             QStringLiteral("null"), QStringLiteral("-")},
                                           &ok);
        if (ok)
            start = BlackStartFromReport(report);
    }
    if ((mode == 0 || mode == 2) && !Cancelled()) {
        bool ok = false;
        const int seek = BlackEndSeek(TimeToSeconds(m_item->PlayTime));
        const QString report = AnalysisRun({QStringLiteral("-ss"), QString::number(seek), QStringLiteral("-i"), source,
                                            QStringLiteral("-vf"), filter, QStringLiteral("-f"), QStringLiteral("null"),
                                            QStringLiteral("-")},
                                           &ok);
        if (ok)
            end = BlackEndFromReport(report, seek);
    }
    const BlackFrameTrim trim = BlackFrameArguments(mode, start, end);
    blackDetectionSS = trim.ss;
    blackDetectionT = trim.t;
}

void FFmpegEngine::LufsPass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("EBU R128"));
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Retrieving LUFS values..");
    bool ok = false;
    const QString report = AnalysisRun({QStringLiteral("-nostats"), QStringLiteral("-i"), m_item->sourcePath,
                                        QStringLiteral("-af"), QStringLiteral("ebur128"), QStringLiteral("-f"),
                                        QStringLiteral("null"), QStringLiteral("-vn"), QStringLiteral("-sn"),
                                        QStringLiteral("-")},
                                       &ok);
    const std::optional<double> measured = ok ? LufsFromReport(report) : std::nullopt;
    // A pass line carries no audio: a neutral filter keeps its chain valid.
    FillPlaceholder(QStringLiteral("***LUFS***"), LufsFilterText(m_item->EncodeFilterObjects.at(index)->EBUR128, measured),
                    QStringLiteral("anull"));
}

void FFmpegEngine::LoudnormPass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("Loudness Normalization"),
                                  [](const FilterObject &f) { return f.LoudNormMode == 1; });
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Retrieving Loudness values..");
    const FilterObject &f = *m_item->EncodeFilterObjects.at(index);
    const QString filter = QStringLiteral("loudnorm=I=-") + LoudnormTargetText(f.LoudNormI) + QStringLiteral(":TP=-")
                           + LoudnormTargetText(f.LoudNormTP) + QStringLiteral(":LRA=") + LoudnormTargetText(f.LoudNormLRA)
                           + QStringLiteral(":print_format=summary");
    bool ok = false;
    const QString report = AnalysisRun({QStringLiteral("-i"), m_item->sourcePath, QStringLiteral("-af"), filter,
                                        QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-vn"),
                                        QStringLiteral("-sn"), QStringLiteral("-")},
                                       &ok, AnalysisShows::LoudnormProgress);
    // Without a measurement the filter runs as a single pass.
    FillPlaceholder(QStringLiteral("***LOUDNORM***"), ok ? LoudnormMeasuredFromReport(report) : QString(), QString());
}

void FFmpegEngine::CropPass()
{
    if (!m_item->checkCropDetectSize)
        return;
    m_item->StatusText = QStringLiteral("Detecting cropsize..");
    const QString detect = (m_item->checkSquareType == 0 ? QStringLiteral("scale=iw*sar:ih,") : QString())
                           + QStringLiteral("cropdetect=") + QString::number(m_item->checkCropThreshold)
                           + QStringLiteral(":2:") + QString::number(m_item->checkCropReset);
    bool ok = false;
    const QString output = AnalysisRun(QStringList{QStringLiteral("-i"), m_item->sourcePath, QStringLiteral("-an"),
                                                   QStringLiteral("-vf"), detect}
                                           + FirstMinute(m_item->VideoFPS)
                                           + QStringList{QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                                       &ok);
    CropSettings settings;
    settings.videoResolution = m_item->VideoResolution;
    settings.videoSARDAR = m_item->VideoSARDAR;
    settings.squareType = m_item->checkSquareType;
    settings.mode = m_item->checkMode;
    settings.modulus = m_item->checkCropModulus;
    const QString report = ok ? CropReportFromOutput(output) : QString();
    const QString filter = CropFilterText(settings, report);
    if (!report.isEmpty() && !ContainsText(filter, QStringLiteral("(dar)")))
        m_item->StatusText = QStringLiteral("Processing .. ");
    FillPlaceholder(QStringLiteral("***detectedcropsize***"), filter, filter);
}

void FFmpegEngine::NormalisationPass()
{
    if (!m_item->EncodeAudioNormalisation)
        return;
    m_item->StatusText = QStringLiteral("Scanning audio streams for Audio Normalisation...");
    bool ok = false;
    const QString report = AnalysisRun({QStringLiteral("-i"), m_item->sourcePath, QStringLiteral("-af"),
                                        QStringLiteral("volumedetect"), QStringLiteral("-f"), QStringLiteral("null"),
                                        QStringLiteral("-vn"), QStringLiteral("-sn"), QStringLiteral("-")},
                                       &ok, AnalysisShows::VolumeProgress);
    const QString volume = NormalisationVolumeText(ok ? PeakHeadroomFromReport(report) : std::nullopt,
                                                   m_item->EncodeAudioNormalisationTreshold);
    for (SharedText *line : {&m_item->encode_FFmpegCommandLinePass1, &m_item->encode_FFmpegCommandLinePass3,
                             &m_item->encode_FFmpegCommandLine}) {
        if (!line->isEmpty())
            line->set(ApplyNormalisation(line->get(), volume));
    }
}

void FFmpegEngine::VidStabPass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("Video Stabilization"));
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Analyzing video stabilization (First pass)..");
    const FilterObject &f = *m_item->EncodeFilterObjects.at(index);
    const QString file = WorkFile(QStringLiteral("vidstab.trf"));
    if (file.isEmpty())
        return; // no work folder: the conversion runs without the motion file
    {
        std::lock_guard lock(m_textMutex);
        m_vidStabFile = file;
    }
    QString options = VidStabDetectOptions(f.VidStabShakiness, f.VidStabAccuracy, f.VidStabStepsize,
                                           f.VidStabMincontrast, f.VidStabTripod);
    if (!options.isEmpty())
        options += QLatin1Char(':');
    bool ok = false;
    AnalysisRun({QStringLiteral("-i"), m_item->sourcePath, QStringLiteral("-vf"),
                 QStringLiteral("vidstabdetect=") + options + QStringLiteral("result='") + FilterOptionPath(file)
                     + QLatin1Char('\''),
                 QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-sn"), QStringLiteral("-")},
                &ok, AnalysisShows::StabilisationProgress);
    // The transform pass of every line reads the file this pass wrote (one
    // placeholder per stabilisation record).
    const QString input = VidStabTransformsInput(file);
    for (qsizetype i = 0; i < m_item->EncodeFilterObjects.size(); ++i)
        FillPlaceholder(QLatin1String(VidStabTransformsPlaceholder), input, input);
}

void FFmpegEngine::SubtitleExtractionPass()
{
    const QString placeholder = QLatin1String(ExtractedSubtitlePlaceholder);
    if (!m_item->encode_FFmpegCommandLine.get().contains(placeholder)
        && !m_item->encode_FFmpegCommandLinePass1.get().contains(placeholder))
        return;
    // The burned-in record that takes a stream of the source.
    QString streamId;
    for (const auto &record : m_item->EncodeSubtitleObjects) {
        if (record && SameText(record->Type, QStringLiteral("hard")) && !record->HardburningUseExternalFile) {
            streamId = GetStreamMapID(NthLine(m_item->SubtitlesStreams, record->StreamHardBurnStreamID));
            break;
        }
    }
    const QString file = WorkFile(QLatin1String(ExtractedSubtitleFileName));
    if (file.isEmpty())
        return; // no work folder: the job's failure is published
    m_item->StatusText = QStringLiteral("Extracting subtitles..");
    bool ok = false;
    if (!streamId.isEmpty())
        AnalysisRun({QStringLiteral("-i"), m_item->sourcePath, QStringLiteral("-map"), streamId, QStringLiteral("-y"),
                     file},
                    &ok);
    if (!ok || QFileInfo(file).size() < 2) {
        // The conversion runs without the burned-in subtitles, and says so.
        m_item->EncodeTerminalOutput.append(
            QStringLiteral("Error reading subtitles. The embedded subtitle format (probably image subtitles) is not "
                           "suitable for hardburn subtitles. Quorvane will skip hardburning subtitles.")
            + CrLf);
        // A work file: a link in its place is replaced, never written through.
        WriteReplacingFile(file, "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
                                 "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n");
    }
    const QString path = SubtitleFilterFilePath(file);
    FillPlaceholder(placeholder, path, path);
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
    // Only two positive whole numbers are used; anything else gives 320x180.
    bool widthOk = false;
    bool heightOk = false;
    const int width = JobPreferences.PrefCreateThumbnailWidth.trimmed().toInt(&widthOk);
    const int height = JobPreferences.PrefCreateThumbnailHeight.trimmed().toInt(&heightOk);
    const QString size = widthOk && heightOk && width > 0 && height > 0
                             ? QString::number(width) + QLatin1Char(':') + QString::number(height)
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
    if (!MakeContactSheet(request, [this] { return Cancelled(); }))
        m_item->EncodeTerminalOutput.append(CrLf + QStringLiteral("The thumbnail sheet could not be made.") + CrLf);
}

QString FFmpegEngine::OutputProblem(double expectedSeconds)
{
    const QString output = m_item->outputFile;
    const QString shown = QDir::toNativeSeparators(output);
    const QFileInfo info(output);
    if (!info.isFile() || info.size() <= 0)
        return QStringLiteral("The output %1 was not written; the source stays where it is.").arg(shown);
    if (info.absoluteFilePath() == QFileInfo(m_item->sourcePath).absoluteFilePath())
        return QStringLiteral("The output %1 is the source itself; the source stays where it is.").arg(shown);
    if (expectedSeconds <= 0)
        return QString();
    m_item->StatusText = QStringLiteral("Checking the output..");
    const PassResult probe = RunProgram(FFmpegProgram, {QStringLiteral("-hide_banner"), QStringLiteral("-i"), output},
                                        false, {}, false);
    const std::optional<double> seconds = ReportedDuration(probe.facts.ownOutput, output);
    if (!seconds)
        return QStringLiteral("The length of the output %1 could not be read; the source stays where it is.").arg(shown);
    if (IsShortOutput(*seconds, expectedSeconds))
        return QStringLiteral("The output %1 is too short: %2 s of the %3 s expected. The input may be damaged; the "
                              "source stays where it is.")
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

bool FFmpegEngine::OnePassCode()
{
    if (!ContainsText(m_item->StatusText, QStringLiteral("Cropping")))
        m_item->StatusText = QStringLiteral("Processing to ") + m_item->EncodePresetName;
    m_item->Encoding_Progress.store(0);
    progressvalue = 0;
    QString line = m_item->encode_FFmpegCommandLine;
    if (!blackDetectionSS.isEmpty())
        line = blackDetectionSS + line;
    if (!blackDetectionT.isEmpty())
        line = blackDetectionT + line;
    m_item->encode_FFmpegCommandLine = line;
    m_item->EncodeTerminalOutput = QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf;
    const PassResult result = RunConversionLine(
        line, [this](const QString &text) { TimeProgress(ReadProgressLine(text), SinglePassSizeSeparator); });
    const QString why = JobOutcomeText(result.outcome, result.facts);
    if (result.outcome != JobOutcome::Success && result.outcome != JobOutcome::Aborted)
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    if (result.outcome == JobOutcome::Success && !m_job->preview)
        m_item->Encoding_Progress.store(100);
    SetPending(result.outcome, why);
    return result.outcome == JobOutcome::Success;
}

bool FFmpegEngine::MultiPassCode()
{
    QStringList lines;
    lines << m_item->encode_FFmpegCommandLinePass1.get();
    if (!m_item->encode_FFmpegCommandLinePass3.isEmpty())
        lines << m_item->encode_FFmpegCommandLinePass3.get();
    lines << m_item->encode_FFmpegCommandLine.get();
    static const char *const names[] = {"Encoding Pass one..", "Encoding Pass two..", "Encoding Pass three.."};
    PassResult result;
    for (int i = 0; i < lines.size(); ++i) {
        m_item->StatusText = QLatin1String(names[qMin(i, 2)]);
        m_item->Encoding_Progress.store(0);
        progressvalue = 0;
        const QString line = WithJobPassLog(lines.at(i));
        // Each preparatory pass starts the console text afresh; the final
        // pass follows the last of them.
        const QString commandText = QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf;
        if (i + 1 < lines.size())
            m_item->EncodeTerminalOutput = commandText;
        else
            m_item->EncodeTerminalOutput.append(commandText);
        result = RunConversionLine(
            line, [this](const QString &text) { TimeProgress(ReadProgressLine(text), WideSizeSeparator); });
        if (result.outcome != JobOutcome::Success)
            break;
    }
    const QString why = JobOutcomeText(result.outcome, result.facts);
    if (result.outcome != JobOutcome::Success && result.outcome != JobOutcome::Aborted)
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    if (result.outcome == JobOutcome::Success)
        m_item->Encoding_Progress.store(100);
    SetPending(result.outcome, why);
    return result.outcome == JobOutcome::Success;
}

bool FFmpegEngine::ITMCode()
{
    m_item->StatusText = QStringLiteral("Processing to ") + m_item->EncodePresetName;
    m_item->Encoding_Progress.store(0);
    const QString line = m_item->encode_FFmpegCommandLine;
    m_item->EncodeTerminalOutput = QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf;
    const qint64 first = qint64(Val(m_item->ITMImportFirstImageNumber));
    const qint64 last = qint64(Val(m_item->ITMImportLastImageNumber));
    const qint64 frames = last >= first ? last - first + 1 : 0;
    const PassResult result = RunConversionLine(line, [this, frames](const QString &text) {
        const ProgressFields fields = ReadProgressLine(text);
        if (fields.hasFrame && frames > 0)
            m_item->Encoding_Progress.store(qMin(100.0, fields.frame * 100.0 / frames));
        if (fields.hasFps)
            m_item->Encoding_FPS = fields.fpsText;
        if (fields.hasSize)
            m_item->EncodedFileSize = ConvertToMB(quint64(qMax<qint64>(0, fields.sizeKB)) * 1000);
    });
    const QString why = JobOutcomeText(result.outcome, result.facts);
    if (result.outcome != JobOutcome::Success && result.outcome != JobOutcome::Aborted)
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    if (result.outcome == JobOutcome::Success)
        m_item->Encoding_Progress.store(100);
    Publish(result.outcome, why, result.outcome != JobOutcome::Aborted);
    return result.outcome == JobOutcome::Success;
}

bool FFmpegEngine::createDashManifest()
{
    m_item->StatusText = QStringLiteral("Creating DASH Manifest file..");
    const QStringList args = DashManifestArguments(*m_item);
    const QString manifest = DashManifestFile(*m_item);
    if (args.isEmpty()) {
        const QString why = QStringLiteral("No DASH outputs to write a manifest for.");
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
        SetPending(JobOutcome::ExitCode, why);
        return false;
    }
    m_item->EncodeTerminalOutput.append(CrLf + QuotePath(FFmpegProgram) + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + CrLf);
    const PassResult result = RunProgram(FFmpegProgram, args, true, {});
    JobOutcome outcome = result.outcome;
    QString why = JobOutcomeText(outcome, result.facts);
    if (outcome == JobOutcome::Success && QFileInfo(manifest).size() <= 0) {
        outcome = JobOutcome::ExitCode;
        why = QStringLiteral("The DASH manifest %1 was not written.").arg(manifest);
    }
    if (outcome == JobOutcome::Success) {
        // The renditions go only once the manifest exists, and never for WebM
        // or a single-file manifest.
        const auto advanced = m_item->EncodeAdvancedObject.at(0);
        if (advanced->EncodeOption_DashRemoveFiles && !advanced->EncodeOption_DashOneFile
            && !ContainsText(m_item->EncodeContainer, QStringLiteral("WEBM"))) {
            const QStringList outputs = advanced->EncodeOption_DashOutputFiles.split(QStringLiteral("***"), Qt::SkipEmptyParts);
            const QString source = QFileInfo(m_item->sourcePath).absoluteFilePath();
            for (const QString &output : outputs) {
                if (QFileInfo(output).absoluteFilePath() != source)
                    QFile::remove(output);
            }
        }
    } else if (outcome != JobOutcome::Aborted) {
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    }
    SetPending(outcome, why);
    return outcome == JobOutcome::Success;
}

bool FFmpegEngine::PreviewCode()
{
    if (SameText(m_job->previewPlayer, QStringLiteral("VLC"))) {
        const QString vlc = FindTool({QStringLiteral("vlc")}, ResourcesFolder());
        if (!vlc.isEmpty() && !Cancelled()) {
            RunProgram(vlc, {QStringLiteral("--repeat"), QStringLiteral("--video-on-top"), m_item->outputPreviewFile},
                       false, {}, false);
        }
        m_item->SetStatus(BatchItemStatus::Idle);
        m_item->IsConverting.store(false);
        PreviewIsStopped.store(true);
    } else if (SameText(m_job->previewPlayer, QStringLiteral("WM"))) {
        // The controller opens the preview in the desktop's player.
        PreviewIsEncoded.store(true);
    } else {
        PreviewIsStopped.store(true);
    }
    return true;
}

bool FFmpegEngine::MakeISOCode()
{
    const QString folder = m_job->DVDWorkFolder.isEmpty() ? WorkFile(QStringLiteral("dvd")) : m_job->DVDWorkFolder;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        const QString why = QStringLiteral("No work folder for the DVD could be made in the temporary folder.");
        m_item->EncodeTerminalOutput = why + CrLf;
        Publish(JobOutcome::NotStarted, why, true);
        return false;
    }
    const QString lineTemplate = m_item->encode_FFmpegCommandLine;
    m_item->EncodeTerminalOutput.clear();
    m_item->Encoding_Progress.store(0);
    const bool isoExisted = QFileInfo::exists(m_job->dvdisoFileName);
    bool isoWritten = false;
    auto fail = [&](JobOutcome outcome, const QString &why) {
        // Only what this job wrote goes: its own work folder and its image.
        QDir(folder).removeRecursively();
        if (isoWritten && !isoExisted)
            QFile::remove(m_job->dvdisoFileName);
        if (outcome != JobOutcome::Aborted)
            m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
        Publish(outcome, why, outcome != JobOutcome::Aborted);
        return false;
    };

    const int titles = m_job->AllSourceFiles.size();
    int total = 0;
    for (int i = 0; i < titles; ++i)
        total += qMax(0, TitleSeconds.value(i));
    // The progress and the projected size are those of the whole job.
    progressmax = total;
    int offset = 0;
    for (int i = 0; i < titles; ++i) {
        m_item->StatusText = QStringLiteral("Encoding DVD title %1 of %2..").arg(i + 1).arg(titles);
        const QString vob = folder + QStringLiteral("/makeisotemp%1.vob").arg(i);
        const QString line = ReplaceText(lineTemplate, QStringLiteral("***inputfileString***"),
                                         QStringLiteral(" -i ") + QuotePath(m_job->AllSourceFiles.at(i)))
                             + QuotePath(vob);
        VOBFiles << vob;
        progressvalue = 0;
        m_item->EncodeTerminalOutput.append(QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf);
        const PassResult result = RunConversionLine(line, [this, offset](const QString &text) {
            TimeProgress(ReadProgressLine(text), WideSizeSeparator, offset);
        });
        if (result.outcome != JobOutcome::Success)
            return fail(result.outcome, JobOutcomeText(result.outcome, result.facts));
        offset = DvdOffsetAfterTitle(m_item->Encoding_Progress.load());
    }

    m_item->StatusText = QStringLiteral("Authoring DVD..");
    const QString dvdFolder = folder + QStringLiteral("/dvdfolder");
    const QString program = DvdauthorProgram.isEmpty() ? FindDvdauthor() : DvdauthorProgram;
    const QStringList steps[] = {DvdauthorTitleArguments(VOBFiles, dvdFolder, m_job->DVDPALNTSC, m_job->DVDSARForce, m_job->DVDChapters),
                                 DvdauthorTableArguments(dvdFolder)};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIDEO_FORMAT"), m_job->DVDPALNTSC.toUpper());
    for (const QStringList &args : steps) {
        m_item->EncodeTerminalOutput.append(QuotePath(program) + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + CrLf);
        ProgramRun run;
        run.program = program;
        run.args = args;
        run.environment = env;
        run.scanPhrases = false;
        const PassResult result = RunProgram(run, true);
        if (result.outcome != JobOutcome::Success)
            return fail(result.outcome, JobOutcomeText(result.outcome, result.facts));
    }
    m_item->StatusText = QStringLiteral("Writing ISO image..");
    const QString mkisofs = MkisofsProgram.isEmpty() ? FindMkisofs() : MkisofsProgram;
    const QStringList isoArgs = MkisofsArguments(m_job->dvdisoFileName, dvdFolder);
    m_item->EncodeTerminalOutput.append(QuotePath(mkisofs) + QLatin1Char(' ') + isoArgs.join(QLatin1Char(' ')) + CrLf);
    isoWritten = true;
    const PassResult result = RunProgram(mkisofs, isoArgs, true, {}, false);
    if (result.outcome != JobOutcome::Success)
        return fail(result.outcome, JobOutcomeText(result.outcome, result.facts));
    if (QFileInfo(m_job->dvdisoFileName).size() <= 0)
        return fail(JobOutcome::ExitCode, QStringLiteral("The ISO image %1 was not written.").arg(m_job->dvdisoFileName));

    QDir(dvdFolder).removeRecursively();
    if (m_job->DVDRemoveVOBFiles) {
        for (const QString &vob : std::as_const(VOBFiles))
            QFile::remove(vob);
        QDir().rmdir(folder);
    } else if (m_job->WorkFolder && folder.startsWith(m_job->WorkFolder->path() + QLatin1Char('/'))) {
        // The VOB files the user keeps must outlive the job's work folder:
        // they move to a folder of their own in the temporary folder.
        QTemporaryDir kept(TemporaryFolder() + QStringLiteral("/quorvane-dvd-XXXXXX"));
        if (kept.isValid()) {
            kept.setAutoRemove(false);
            for (const QString &vob : std::as_const(VOBFiles))
                QFile::rename(vob, kept.filePath(QFileInfo(vob).fileName()));
        }
    }
    m_item->Encoding_Progress.store(100);
    Publish(JobOutcome::Success, QString(), true);
    return true;
}
