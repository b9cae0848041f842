// The analysis passes of a job: the runs that measure the source before
// its conversion (black frames, loudness, crop, stabilisation) and the
// subtitle extraction, each filling its placeholder in the line.
#include "engine/FFmpegEngine.h"

#include "command/DashCommandLines.h"
#include "command/MultiPassCommandLines.h"
#include "command/PreviewCommandLine.h"
#include "command/SubtitleBurnArguments.h"
#include "command/filters/FilterText.h"
#include "command/filters/StabilisationFilters.h"
#include "engine/AnalysisResults.h"
#include "engine/CropSizeDetection.h"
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
#include "probe/StreamMapID.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The first filter record of a type, with its index; -1 when none.
int FirstFilter(const batchObject &item, const QString &type, const std::function<bool(const FilterObject &)> &also = {})
{
    // Records that are null are passed over, so the returned index can be used with at(index) and
    // dereferenced without another check. Without a second condition the first record of the type
    // wins; with one, records of the same type that fail it are passed over too.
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
    // Rounding matters for fractional rates: "23.976" gives 1438.56 and so 1439 frames, where a
    // plain cut would give 1438.
    return int(std::lround(Val(fps) * 60));
}

// Limits a run to the first minute, by frames when the rate is known and by time otherwise: "25"
// yields -vframes 1500. The caller puts the result behind the input, where ffmpeg applies it to
// the output.
QStringList FirstMinute(const QString &fps)
{
    const int frames = MinuteOfFrames(fps);
    if (frames > 0)
        return {QStringLiteral("-vframes"), QString::number(frames)};
    return {QStringLiteral("-t"), QStringLiteral("60")};
}

} // namespace

// Runs ffmpeg once for a measurement and returns the text it printed. The text comes back after a
// failed run as well, so a caller has to look at ok before it reads a value from it. With
// AnalysisShows::Nothing the line handler stays empty and the item's progress and size are left
// alone.
QString FFmpegEngine::AnalysisRun(const QStringList &args, bool *ok, AnalysisShows shows)
{
    // The handler below ignores times under this mark, so a value left by an earlier run would
    // hold back the progress of this one.
    progressvalue = 0;
    LineHandler onLine;
    if (shows != AnalysisShows::Nothing) {
        onLine = [this, shows](const QString &line) {
            const ProgressFields fields = ReadProgressLine(line);
            // A line without a time says nothing about progress, and a source of unknown length
            // would lead to a division by zero further down.
            if (!fields.hasTime || progressmax <= 0)
                return;
            // Fractions of a second are cut off and a negative time counts as 0.
            const int s = qMax(0, CutToInt(fields.seconds));
            // Nothing is encoded here, so the size shown is a zero figure in the layout of the
            // conversion's size text. It appears from the first full second on; the stabilisation
            // run blanks the field instead.
            if (shows == AnalysisShows::StabilisationProgress)
                m_item->EncodedFileSize = QString();
            else if (s >= 1)
                m_item->EncodedFileSize = ConvertToMB(0)
                                          + QLatin1String(shows == AnalysisShows::VolumeProgress ? WideSizeSeparator
                                                                                                 : SinglePassSizeSeparator)
                                          + ConvertToMB(0) + QLatin1Char(')');
            // A time below one second shows 0 % on its first line.
            if (s >= progressvalue) {
                // The mark can only rise, so a time that jumps back does not move the bar back.
                // With progressmax 200 a time of 50 seconds stores 25 percent, and a time beyond
                // the length is held at 100.
                progressvalue = s;
                m_item->Encoding_Progress.store(qMin(100.0, s * 100.0 / progressmax));
            }
        };
    }
    const PassResult result = RunProgram(FFmpegProgram, args, false, onLine);
    *ok = result.outcome == JobOutcome::Success;
    return result.facts.ownOutput;
}

// Puts a pass's result into the three command lines of the item. The two preparatory lines take
// passText and the final line takes finalText, because some filters have no place in a preparatory
// pass. One call replaces one occurrence per line, so a line with the same placeholder twice needs
// two calls.
void FFmpegEngine::FillPlaceholder(const QString &placeholder, const QString &finalText, const QString &passText)
{
    m_item->encode_FFmpegCommandLinePass1.replaceFirst(placeholder, passText);
    m_item->encode_FFmpegCommandLinePass3.replaceFirst(placeholder, passText);
    m_item->encode_FFmpegCommandLine.replaceFirst(placeholder, finalText);
}

// Finds black at the start and the end of the source and turns it into trim arguments. Mode 0
// measures both ends, 1 the start and 2 the end. The result does not go through a placeholder: it
// is kept in blackDetectionSS and blackDetectionT, which OnePassCode sets in front of the command
// line.
void FFmpegEngine::BlackFramePass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("Blackframe Detection"));
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Detecting blackframes..");
    const int mode = m_item->EncodeFilterObjects.at(index)->blackdetectMode;
    const QString source = m_item->sourcePath;
    // A minimum duration of 0 reports even the shortest black section, and a pixel threshold of 0
    // accepts no pixel brighter than black.
    const QString filter = QStringLiteral("blackdetect=d=0:pix_th=0.00");
    std::optional<double> start;
    std::optional<double> end;
    // The null output decodes the picture and writes no file. After a failed run start stays
    // empty, which BlackFrameArguments gets as "not measured".
    if (mode == 0 || mode == 1) {
        bool ok = false;
        const QString report = AnalysisRun(QStringList{QStringLiteral("-i"), source} + FirstMinute(m_item->VideoFPS)
                                               + QStringList{QStringLiteral("-vf"), filter, QStringLiteral("-f"),
                                                             QStringLiteral("null"), QStringLiteral("-")},
                                           &ok);
        if (ok)
            start = BlackStartFromReport(report);
    }
    // The job may have been cancelled during the first run, and then the second must not start.
    if ((mode == 0 || mode == 2) && !Cancelled()) {
        bool ok = false;
        // With -ss before -i ffmpeg jumps to the place in the input and counts its times from
        // there. The seek point is therefore handed to BlackEndFromReport along with the report.
        const int seek = BlackEndSeek(TimeToSeconds(m_item->PlayTime));
        const QString report = AnalysisRun({QStringLiteral("-ss"), QString::number(seek), QStringLiteral("-i"), source,
                                            QStringLiteral("-vf"), filter, QStringLiteral("-f"), QStringLiteral("null"),
                                            QStringLiteral("-")},
                                           &ok);
        if (ok)
            end = BlackEndFromReport(report, seek);
    }
    // Both texts are set anew even when neither end could be measured, so no trim of an earlier
    // measurement remains.
    const BlackFrameTrim trim = BlackFrameArguments(mode, start, end);
    blackDetectionSS = trim.ss;
    blackDetectionT = trim.t;
}

// Measures the loudness of the source and writes the matching filter into the final line. Only the
// first record of the type is used.
void FFmpegEngine::LufsPass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("EBU R128"));
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Retrieving LUFS values..");
    bool ok = false;
    // Switching the statistics off keeps ffmpeg's progress lines out of the text the value is read
    // from. Video and subtitles are left out because the filter needs audio alone.
    const QString report = AnalysisRun({QStringLiteral("-nostats"), QStringLiteral("-i"), m_item->sourcePath,
                                        QStringLiteral("-af"), QStringLiteral("ebur128"), QStringLiteral("-f"),
                                        QStringLiteral("null"), QStringLiteral("-vn"), QStringLiteral("-sn"),
                                        QStringLiteral("-")},
                                       &ok);
    // The report of a failed run may be cut short, so it is not read at all and the filter text is
    // built without a measurement.
    const std::optional<double> measured = ok ? LufsFromReport(report) : std::nullopt;
    // A pass line carries no audio: a neutral filter keeps its chain valid.
    FillPlaceholder(QStringLiteral("***LUFS***"), LufsFilterText(m_item->EncodeFilterObjects.at(index)->EBUR128, measured),
                    QStringLiteral("anull"));
}

// First half of a two-step loudness normalisation: the source is measured with the record's
// targets, and the measured values then go into the final line. Records whose LoudNormMode is not
// 1 need no measurement and are passed over.
void FFmpegEngine::LoudnormPass()
{
    const int index = FirstFilter(*m_item, QStringLiteral("Loudness Normalization"),
                                  [](const FilterObject &f) { return f.LoudNormMode == 1; });
    if (index < 0)
        return;
    m_item->StatusText = QStringLiteral("Retrieving Loudness values..");
    const FilterObject &f = *m_item->EncodeFilterObjects.at(index);
    const QString alone = QStringLiteral("loudnorm=I=-") + LoudnormTargetText(f.LoudNormI) + QStringLiteral(":TP=-")
                          + LoudnormTargetText(f.LoudNormTP) + QStringLiteral(":LRA=") + LoudnormTargetText(f.LoudNormLRA)
                          + QStringLiteral(":print_format=summary");
    // The audio as the conversion processes it reaches the measurement.
    const QString filter = LoudnormMeasuringChain(m_item->encode_FFmpegCommandLine, alone);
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
    // The same detection as the crop window's and the crop page's, with the
    // settings the filter chain copied into the item, over the first minute.
    const CropReportOutcome detected = DetectCropReport(m_item->sourcePath, CropDetectionInputForPass(*m_item),
        kCropPassSpanSeconds, [this](const QStringList &args, QString *failure) -> std::optional<QString> {
            bool ok = false;
            const QString output = AnalysisRun(args, &ok);
            if (ok)
                return output;
            *failure = QStringLiteral("The crop detection did not run to its end.");
            return std::nullopt;
        });
    CropSettings settings;
    settings.videoResolution = m_item->VideoResolution;
    settings.videoSARDAR = m_item->VideoSARDAR;
    settings.squareType = m_item->checkSquareType;
    settings.mode = m_item->checkMode;
    settings.modulus = m_item->checkCropModulus;
    const QString &report = detected.report;
    // The filter text is built from an empty report too, and the placeholder is replaced in either
    // case, since ffmpeg could not parse the marker if it stayed in the line.
    const QString filter = CropFilterText(settings, report);
    if (!report.isEmpty() && !ContainsText(filter, QStringLiteral("(dar)")))
        m_item->StatusText = QStringLiteral("Processing .. ");
    // Unlike the audio filters, the crop goes into the preparatory lines as well: the statistics
    // of a first pass fit the final pass only when both see the same picture.
    FillPlaceholder(QStringLiteral("***detectedcropsize***"), filter, filter);
}

// Scans the audio for its peak and works the resulting volume change into the command lines. There
// is no placeholder here; ApplyNormalisation edits each line as a whole.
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
    // When the scan fails, the volume text is made from the missing headroom and the threshold, so
    // the lines are still processed.
    const QString volume = NormalisationVolumeText(ok ? PeakHeadroomFromReport(report) : std::nullopt,
                                                   m_item->EncodeAudioNormalisationTreshold);
    for (SharedText *line : {&m_item->encode_FFmpegCommandLinePass1, &m_item->encode_FFmpegCommandLinePass3,
                             &m_item->encode_FFmpegCommandLine}) {
        // An empty line means that the pass is not used. It has to stay empty, because
        // MultiPassCode runs the Pass3 line whenever it holds text.
        if (!line->isEmpty())
            line->set(ApplyNormalisation(line->get(), volume));
    }
}

// Runs the detection half of the stabilisation. It writes the camera motion to a work file, which
// the transform filter in the command lines reads later, so this pass has to finish before the
// conversion starts.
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
        // The mutex guards the file name alone and is released before ffmpeg starts; held during
        // the analysis it would block its other users for the whole run.
        std::lock_guard lock(m_textMutex);
        m_vidStabFile = file;
    }
    // The colon is added only after existing options: "shakiness=5" leads to
    // vidstabdetect=shakiness=5:result='...', while no options lead to vidstabdetect=result='...'
    // without a stray separator.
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
    // FillPlaceholder replaces one occurrence per call, and the number of all filter records is an
    // upper limit for the stabilisation records. With three records, two of them stabilising, the
    // third call finds no placeholder left.
    for (qsizetype i = 0; i < m_item->EncodeFilterObjects.size(); ++i)
        FillPlaceholder(QLatin1String(VidStabTransformsPlaceholder), input, input);
}

// Takes the subtitles to be burned in out of the source into a work file and puts its path into
// the lines. The command lines decide whether this is needed: without the placeholder the pass
// ends at once.
void FFmpegEngine::SubtitleExtractionPass()
{
    const QString placeholder = QLatin1String(ExtractedSubtitlePlaceholder);
    if (!m_item->encode_FFmpegCommandLine.get().contains(placeholder)
        && !m_item->encode_FFmpegCommandLinePass1.get().contains(placeholder))
        return;
    // The burned-in record that takes a stream of the source.
    QString streamId;
    // The first matching record wins. Its number picks a line of the stream list, and that line
    // gives the identifier for -map. When no record matches, streamId stays empty.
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
    // Without a stream no run takes place and ok stays false, which leads to the fallback below.
    // The -y lets ffmpeg overwrite a file of that name instead of asking.
    if (!streamId.isEmpty())
        AnalysisRun({QStringLiteral("-i"), m_item->sourcePath, QStringLiteral("-map"), streamId, QStringLiteral("-y"),
                     file},
                    &ok);
    // A run can succeed and still leave nothing usable, so a missing file or one under two bytes
    // counts as failed. The replacement holds the headers of a subtitle script without a single
    // dialogue line: the filter in the command line still finds a file to open and draws nothing.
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
    // A path inside a filter needs its own notation, so the plain file path is converted before it
    // goes into the lines.
    const QString path = SubtitleFilterFilePath(file);
    FillPlaceholder(placeholder, path, path);
}
