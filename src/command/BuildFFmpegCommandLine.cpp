#include "command/BuildFFmpegCommandLine.h"

#include "command/AssemblyBuilders.h"
#include "command/AssemblyContext.h"
#include "command/CommandLinePieces.h"
#include "command/DashCommandLines.h"
#include "command/ImagesToMovieCommandLine.h"
#include "command/MergeCommandLines.h"
#include "command/MultiPassCommandLines.h"
#include "command/OutputFileNaming.h"
#include "command/PreviewCommandLine.h"
#include "command/filters/AudioFilterSections.h"
#include "command/UserOptionsExclusion.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "probe/ChannelLayoutRows.h"
#include "probe/ChapterMetadataFile.h"
#include "probe/StreamMapID.h"
#include "settings_files/Preferences.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcCommandLine, "quorvane.command", QtInfoMsg)

namespace {

// What the user's own options replace, when any are set.
void ExcludeGeneratedPieces(AssemblyContext &ctx, CommandLinePieces &p, const GeneralObject &general)
{
    const int exclude = ExcludedGroups(general);
    const bool video = ExcludesVideoOptions(general);
    const bool audio = ExcludesAudioOptions(general);
    if (video) {
        ctx.VideoFilterString.clear();
        p.chain.clear();
    }
    if (audio) {
        p.audioCodec.clear();
        p.audioFilter.clear();
    }
    if (exclude == 3) {
        ctx.InputOptionsString.clear();
        ctx.ExtraInputArgs.clear();
        ctx.TrimStartArgument.clear();
        ctx.TrimDurationArgument.clear();
        p.streamMaps.clear();
        p.subtitles.clear();
        p.general.clear();
        p.advanced.clear();
        p.container.clear();
        p.metadata.clear();
        p.trailingOutputs.clear();
    }
}

// A refusal gives back the output name the assembly reserved.
Refusal Refuse(const QString &text, const QString &explanation, const QString &reservedOutput)
{
    ReleaseOutputReservation(reservedOutput);
    return Refusal{text, explanation};
}

// A job's work files (the preview output, the concat list) stand in the
// job's own work folder, which its end removes.
QString WorkFileIn(const AssemblyRequest &request, const QString &name)
{
    return request.workFolder + u'/' + name;
}

Refusal NoWorkFolder()
{
    return Refusal{QStringLiteral("The job has no work folder for its files."),
                   QStringLiteral("Check that the temporary folder exists and can be written, then start the job again.")};
}

// The item's choices that no line can be built from: an output extension
// that is not one, a stream without a codec.
std::optional<Refusal> CheckStreamsAndExtension(const batchObject &item)
{
    if (!IsOutputExtension(item.EncodeFileExtension))
        return Refusal{QStringLiteral("The output file type of this item is not valid."),
                       QStringLiteral("The extension \"%1\" is not a file extension. Choose the output format "
                                      "again in the settings.")
                           .arg(item.EncodeFileExtension)};
    // An audio stream the line carries needs an encoder (or "Passthru").
    const bool audioCarried = !(item.EncodeAudioSplitChannels && !SameText(item.EncodeContainer, QStringLiteral("wav")));
    const auto &records = item.EncodeAudioStreamsObjects;
    for (int i = 0; audioCarried && i < records.size(); ++i) {
        const AudioObject &record = *records.at(i);
        const QString &streams = record.ExternalFile.isEmpty() ? item.AudioStreams : record.ExternalaudioStreams;
        if (GetStreamMapID(NthLine(streams, record.streamID)).isEmpty())
            continue; // no source stream: the record writes nothing
        if (record.codec.trimmed().isEmpty())
            return Refusal{QStringLiteral("Audio stream %1 of this item has no codec.").arg(i + 1),
                           QStringLiteral("Choose a codec (or \"Passthru\" to copy the stream) in the audio "
                                          "settings of the item.")};
    }
    if (std::optional<Refusal> pids = CheckTransportStreamPids(item))
        return pids;
    return CheckStoredStreamRows(item);
}

} // namespace

std::optional<Refusal> CheckTransportStreamPids(const batchObject &item)
{
    if (!SameText(item.EncodeContainer, QStringLiteral("MPEG TS")) && !SameText(item.EncodeContainer, QStringLiteral("AVCHD")))
        return std::nullopt;
    const auto &advanced = item.EncodeAdvancedObject.value(0);
    if (!advanced)
        return std::nullopt;
    // The typed PIDs are hexadecimal digits ("-" or nothing: the muxer's own).
    const auto typed = [](const QString &text, int fallback) {
        bool ok = false;
        const int value = text.trimmed().size() >= 2 ? text.trimmed().toInt(&ok, 16) : 0;
        return ok ? value : fallback;
    };
    const int pmt = typed(advanced->EncodeOption_MpegTSPMTStart, 0x1000);
    const int first = typed(advanced->EncodeOption_MpegTSStart_pid, 0x100);
    // Every output stream takes the next PID: the records' streams (a
    // burned-in subtitle is none), and with "all streams" every source
    // stream the line maps besides them.
    int streams = int(item.EncodeVideoStreamsObjects.size() + item.EncodeAudioStreamsObjects.size());
    for (const auto &subtitle : item.EncodeSubtitleObjects)
        if (subtitle && !SameText(subtitle->Type, QStringLiteral("Hard")))
            ++streams;
    const auto general = item.EncodeGeneralObject.value(0);
    if (general && general->EncodeOption_AllwayAllStream)
        for (const QString *lines : {&item.VideoStreams, &item.AudioStreams, &item.SubtitlesStreams, &item.DataStreams})
            streams += int(SplitLines(*lines).size());
    const int last = first + qMax(streams, 1) - 1;
    if (pmt < first || pmt > last)
        return std::nullopt;
    return Refusal{QStringLiteral("The first PMT PID %1 is also the PID of a stream.")
                       .arg(QString::number(pmt, 16).toUpper()),
                   QStringLiteral("The item's streams take the PIDs %1 to %2 (hexadecimal). Choose a first PMT PID "
                                  "outside them, or another first stream PID, in the advanced settings (MPEG-TS).")
                       .arg(QString::number(first, 16).toUpper(), QString::number(last, 16).toUpper())};
}

std::optional<Refusal> CheckStoredStreamRows(const batchObject &item)
{
    const auto outside = [](int row, int rows) { return rows > 0 && (row < 0 || row >= rows); };
    const auto refuse = [](const QString &stream, const QString &what, int row) {
        return Refusal{QStringLiteral("%1 of this item names a %2 that its source does not have.").arg(stream, what),
                       QStringLiteral("The stored row %1 is not in the list (settings pasted or taken from another "
                                      "file?). Open the stream's settings and choose it again.")
                           .arg(row + 1)};
    };
    const int videoRows = int(SplitLines(item.VideoStreams).size());
    for (int i = 0; i < item.EncodeVideoStreamsObjects.size(); ++i) {
        const VideoObject &record = *item.EncodeVideoStreamsObjects.at(i);
        if (outside(record.SelectedstreamID, videoRows))
            return refuse(QStringLiteral("Video stream %1").arg(i + 1), QStringLiteral("source stream"),
                          record.SelectedstreamID);
    }
    for (int i = 0; i < item.EncodeAudioStreamsObjects.size(); ++i) {
        const AudioObject &record = *item.EncodeAudioStreamsObjects.at(i);
        const QString &streams = record.ExternalFile.isEmpty() ? item.AudioStreams : record.ExternalaudioStreams;
        const QString stream = QStringLiteral("Audio stream %1").arg(i + 1);
        if (outside(record.streamID, int(SplitLines(streams).size())))
            return refuse(stream, QStringLiteral("source stream"), record.streamID);
        const QString line = NthLine(streams, record.streamID);
        if (!line.isEmpty() && outside(record.ChannelMapping, int(ChannelMappingRows(line).rows.size())))
            return refuse(stream, QStringLiteral("channel"), record.ChannelMapping);
    }
    return std::nullopt;
}

AssemblyMode AssemblyModeOf(const QString &mode)
{
    if (SameText(mode, QStringLiteral("DASH")))
        return AssemblyMode::Dash;
    if (SameText(mode, QStringLiteral("Preview")))
        return AssemblyMode::Preview;
    if (SameText(mode, QStringLiteral("ComplexFilterMerge")))
        return AssemblyMode::ComplexFilterMerge;
    if (SameText(mode, QStringLiteral("ConcatMerge")))
        return AssemblyMode::ConcatMerge;
    if (SameText(mode, QStringLiteral("ITM")))
        return AssemblyMode::ImagesToMovie;
    if (SameText(mode, QStringLiteral("MakeISO")))
        return AssemblyMode::MakeISO;
    return AssemblyMode::Convert;
}

bool BuildFFmpegCommandLine(int row, const QString &mode)
{
    return BuildFFmpegCommandLine(row, mode, WindowJobState());
}

bool BuildFFmpegCommandLine(int row, const QString &mode, const AssemblyRequest &request,
                            AssemblyContext *finalContext)
{
    AssemblyContext own;
    AssemblyContext *ctx = finalContext ? finalContext : &own;
    const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(row, mode, request, ctx);
    if (refusal) {
        ShowRefusal(*refusal);
        return false;
    }
    // What the builders passed by, once the line stands.
    for (const QString &notice : std::as_const(ctx->Notices))
        ShowMessage(notice);
    return true;
}

std::optional<Refusal> AssembleFFmpegCommandLine(int row, const QString &modeText, const AssemblyRequest &request,
                                                 AssemblyContext *finalContext)
{
    // The one read of the batch: from here on the assembly works on the
    // context's input only.
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(row, request);
    const std::shared_ptr<batchObject> item = ctx.input.item;
    const Preferences &prefs = ctx.prefs();
    const auto general = item->EncodeGeneralObject.value(0);
    if (!general)
        throw std::runtime_error("The batch item has no general settings record");
    // The group builders read the advanced record as well.
    if (!item->EncodeAdvancedObject.value(0))
        throw std::runtime_error("The batch item has no advanced settings record");
    const AssemblyMode mode = AssemblyModeOf(modeText);
    if (const std::optional<Refusal> refusal = CheckStreamsAndExtension(*item))
        return refusal;

    CommandLinePieces p;
    const AssemblyBuilderSet &builders = AssemblyBuilders();

    // The output. A preview writes (when it writes at all) a work file of its
    // own; a DVD template writes nothing to the item's output, which is then
    // only named.
    if (mode == AssemblyMode::Preview) {
        if (request.workFolder.isEmpty())
            return NoWorkFolder();
        if (item->outputFile.isEmpty())
            item->outputFile = BuildOutputFile(item->sourcePath, item, OutputReservation::NameOnly, prefs);
        QString extension = CompletedOutputExtension(item->EncodeFileExtension);
        if (!extension.isEmpty() && !extension.startsWith(u'.'))
            extension.prepend(u'.');
        item->outputPreviewFile = WorkFileIn(request, QStringLiteral("preview") + extension);
        p.outputFile = item->outputPreviewFile;
    } else if (mode == AssemblyMode::ImagesToMovie && !request.imagesToMovie.outputFile.isEmpty()) {
        // The movie's file as its dialog named it (and asked about).
        item->outputFile = request.imagesToMovie.outputFile;
        p.outputFile = item->outputFile;
    } else if ((mode == AssemblyMode::ConcatMerge || mode == AssemblyMode::ComplexFilterMerge)
               && !request.merge.outputFile.isEmpty()) {
        // The merged file as the merge dialog named it (and asked about).
        item->outputFile = request.merge.outputFile;
        p.outputFile = item->outputFile;
    } else {
        item->outputFile = BuildOutputFile(item->sourcePath, item,
                                           mode == AssemblyMode::MakeISO ? OutputReservation::NameOnly
                                                                         : OutputReservation::Reserve,
                                           prefs);
        p.outputFile = item->outputFile;
    }
    const QString reserved = mode == AssemblyMode::Preview ? QString() : item->outputFile;

    item->checkCropDetectSize = false;
    p.sourceInput = QStringLiteral(" -i ") + QuotePath(item->sourcePath);

    ctx.VideoFilterString = builders.VideoCodec(ctx);
    p.streamMaps = builders.StreamMap(ctx);
    p.audioCodec = builders.AudioCodec(ctx);
    p.general = builders.General(ctx);
    p.advanced = builders.Advanced(ctx);
    p.metadata = builders.Metadata(ctx);
    p.container = builders.Container(ctx);
    p.subtitles = builders.Subtitle(ctx);
    p.audioFilter = builders.AudioFilterChain(ctx);

    // EXR sources need their transfer characteristic applied when decoded.
    if (SameText(QFileInfo(item->sourcePath).suffix(), QStringLiteral("exr")))
        ctx.InputOptionsString += QStringLiteral(" -apply_trc iec61966_2_1");

    if (ctx.AudioFilterUsesComplex)
        p.streamMaps.clear();
    // The merge graph takes the place of the source's own audio streams:
    // only their maps give way to the graph's output.
    if (ctx.AudioMergeActive)
        p.streamMaps = ctx.StreamMapsBesideAudioMerge;

    // A burned-in picture subtitle takes the place of the video filter chain.
    if (ctx.SubtitleOverlayArgument.isEmpty())
        p.chain = builders.VideoFilterChain(ctx);

    p.decodeOptions = general->EncodeOption_Customdecodeoptions;
    p.encodeOptions = general->EncodeOption_CustomEncodeoptions;

    ctx.ExtraInputArgs += builders.Chapter(ctx);
    // The chapter markers come from the item's chapter file; a file that could
    // not be written (the window removes it then) stops the job rather than
    // giving the output no or stale chapters.
    for (const auto &chapters : item->EncodeChaptersObjects) {
        if (chapters && chapters->ChaptersCreateChapterMarkers && !chapters->ChaptersNotCopyChapters
            && !QFileInfo::exists(ChapterMetadataFilePath(*item)))
            return Refuse(QStringLiteral("The chapters of this item are not saved."),
                          QStringLiteral("Open the chapters of the item, check them and close the window again."),
                          reserved);
    }
    builders.Trim(ctx);
    if (ctx.Refused)
        return Refuse(ctx.Refused->text, ctx.Refused->explanation, reserved);

    switch (mode) {
    case AssemblyMode::Preview:
        ApplyPreviewTimeRange(ctx, p, *item, request.preview);
        break;
    case AssemblyMode::ComplexFilterMerge:
        ApplyComplexFilterMerge(ctx, p);
        break;
    case AssemblyMode::ConcatMerge: {
        // Transport streams join by the concat protocol and need no list.
        MergeRequest merge = request.merge;
        if (merge.concatListPath.isEmpty() && !JoinsByConcatProtocol()) {
            if (request.workFolder.isEmpty())
                return Refuse(NoWorkFolder().text, NoWorkFolder().explanation, reserved);
            merge.concatListPath = WorkFileIn(request, QStringLiteral("concat.txt"));
        }
        ApplyConcatMerge(ctx, p, merge);
        break;
    }
    case AssemblyMode::ImagesToMovie: {
        QString error;
        if (!ApplyImagesToMovie(p, *item, request.imagesToMovie, &error))
            return Refuse(QStringLiteral("The movie cannot be made from these images."), error, reserved);
        break;
    }
    default:
        break;
    }

    // The burned-in stream is never mapped; " -sn" keeps the source's other
    // subtitle streams out only when the output carries no soft stream.
    const QString noSubtitles = ctx.SoftSubtitleStreamCount == 0 ? QStringLiteral(" -sn") : QString();
    if (!ctx.SubtitleBurnFilter.isEmpty()) {
        p.chain = p.chain.isEmpty() ? QStringLiteral(" -vf ") + ctx.SubtitleBurnFilter + noSubtitles
                                    : p.chain + u',' + ctx.SubtitleBurnFilter + noSubtitles;
    }
    // The overlay graph's output takes the place of the video maps only:
    // audio, soft subtitles and chapters keep theirs.
    if (!ctx.SubtitleOverlayArgument.isEmpty()) {
        p.chain += ctx.SubtitleOverlayArgument + noSubtitles;
        if (!ctx.VideoStreamMaps.isEmpty() && p.streamMaps.startsWith(ctx.VideoStreamMaps))
            p.streamMaps.remove(0, ctx.VideoStreamMaps.size());
    }
    // Without subtitle settings no subtitle stream of the source is carried over.
    if (item->EncodeSubtitleObjects.isEmpty() && !general->EncodeOption_AllwayAllStream
        && mode != AssemblyMode::ConcatMerge)
        p.chain += QStringLiteral(" -sn");
    p.chain += ctx.FilterAspectArgument;

    // A separate audio file is cut like the main output. Separate audio
    // outputs take the place of the channel split, which then reserves no
    // file names at all.
    if (!ctx.SeparateAudioOutputs.isEmpty())
        p.trailingOutputs = JoinSeparateAudioOutputs(ctx, ctx.TrimDurationArgument);
    else if (!ctx.AudioExtraOutputArgs.isEmpty())
        p.trailingOutputs = ctx.AudioExtraOutputArgs;
    else if (item->EncodeAudioSplitChannels)
        p.trailingOutputs = builders.AudioSplit(ctx, p.outputFile);

    // The frame-packing graph reads its second picture as input 1, so no
    // other extra input may stand before it.
    if (!ctx.FilterExtraInput.isEmpty()) {
        if (!ctx.ExtraInputArgs.isEmpty())
            return Refuse(QStringLiteral("The frame packing filter cannot be used with other inputs."),
                          QStringLiteral("Remove the external audio or subtitle files and the chapter file of this "
                                         "item, or the frame packing filter."),
                          reserved);
        ctx.ExtraInputArgs = QStringLiteral(" -i ") + QuotePath(ctx.FilterExtraInput);
    }

    if (mode == AssemblyMode::Preview && request.preview.muteAudio)
        p.audioCodec = QStringLiteral(" -an");

    item->StatusOutputFileText = p.outputFile;

    if (ctx.AllStreamsMapped)
        p.streamMaps = ctx.AudioMergeActive ? QStringLiteral(" -map ") + QLatin1String(kAudioMergeOutputLabel) : QString();
    if (!p.encodeOptions.isEmpty())
        p.encodeOptions.prepend(u' ');

    ExcludeGeneratedPieces(ctx, p, *general);

    p.outputPart = QuotePath(p.outputFile);

    QString line;
    QString pass1;
    QString pass3;
    QString reportedOutput = p.outputFile;
    switch (mode) {
    case AssemblyMode::MakeISO:
        line = JoinMakeISOTemplate(ctx, p);
        break;
    case AssemblyMode::ImagesToMovie:
        line = JoinImagesToMovieLine(ctx, p);
        break;
    case AssemblyMode::Dash: {
        const auto advanced = item->EncodeAdvancedObject.value(0);
        if (!advanced)
            throw std::runtime_error("The batch item has no advanced settings record");
        const QList<DashRepresentation> renditions = DashRenditionsOf(*advanced);
        if (const auto problem = CheckDashRenditions(renditions))
            return Refuse(problem->text, problem->explanation, reserved);
        const DashLine dash = BuildDashLine(ctx, p, renditions);
        line = dash.line;
        advanced->EncodeOption_DashOutputFiles = dash.outputs.join(QStringLiteral("***"));
        reportedOutput = dash.outputs.constLast();
        // The DASH line writes only its separate outputs.
        ReleaseOutputReservation(item->outputFile);
        break;
    }
    case AssemblyMode::Preview:
        // A preview shows one stretch once: always a single pass.
        if (PreviewPlayerForRow(prefs.PrefPreviewPlayer) == QStringLiteral("FFmpeg-Pipe"))
            ApplyPreviewPipeTail(ctx, p, request.preview, PreviewPlayerProgram());
        line = JoinOnePassLine(ctx, p);
        qCDebug(lcCommandLine).noquote() << line;
        break;
    default: {
        const int passes = general->EncodeOption_XPassEncoding;
        if (passes == 0) {
            line = JoinOnePassLine(ctx, p);
            qCDebug(lcCommandLine).noquote() << line;
        } else if (passes == 1 || passes == 2) {
            const MultiPassLines lines = BuildMultiPassLines(ctx, p, passes);
            line = lines.final;
            pass1 = lines.pass1;
            pass3 = lines.pass3;
        } else {
            return Refuse(QStringLiteral("The pass setting of this item is not valid."),
                          QStringLiteral("Choose 1, 2 or 3 passes in the settings."), reserved);
        }
        break;
    }
    }

    item->encode_FFmpegCommandLine = line;
    item->encode_FFmpegCommandLinePass1 = pass1;
    item->encode_FFmpegCommandLinePass3 = pass3;
    item->StatusOutputText = reportedOutput;
    if (finalContext)
        *finalContext = ctx;
    return std::nullopt;
}
