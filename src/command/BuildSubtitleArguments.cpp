// The subtitle arguments: the soft subtitle streams of the output (their
// per-stream arguments, their files as extra inputs), the burned-in text
// subtitles (the subtitles filter) and the burned-in picture subtitles (the
// overlay graph), with the item's subtitle status line.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/SubtitleBurnArguments.h"
#include "command/SubtitleStreamPlan.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "probe/StreamMapID.h"

#include <QFileInfo>

namespace {

const QString kNoExternalFile = QStringLiteral("No external subtitle file selected.\r\n\r\n"
                                               "Hardburning subitles will be skipped.");
const QString kExtractionFailed =
    QStringLiteral("Error reading subtitles.\r\n\r\nThe embedded subtitle format (probably image subtitles) is not "
                   "suitable for hardburn subtitles.\rQuorvane will skip hardburning subtitles.");

// The burn of a subtitle file of the user's choice.
void BurnExternalFile(AssemblyContext &ctx, SubtitleObject &record)
{
    batchObject &item = ctx.item();
    if (record.ExternalHardburningSubtitleFile.isEmpty()) {
        ctx.Notices << kNoExternalFile;
        return;
    }
    QString why;
    const QString filter =
        SubtitlesFilterText(SubtitleFilterFilePath(record.ExternalHardburningSubtitleFile), record, &why);
    if (filter.isEmpty()) {
        ctx.Notices << why;
        return;
    }
    ctx.SubtitleBurnFilter = filter + SubtitleStyleOverride(record, false);
    item.StatusSubtitlesText += QStringLiteral("Hardburn External Subtitles");
}

// The burn of a stream of the source: a picture stream is laid over the
// video; a text stream is extracted by the job's worker into its work
// folder first, so the filter names the placeholder of that file.
void BurnSourceStream(AssemblyContext &ctx, SubtitleObject &record)
{
    batchObject &item = ctx.item();
    const QString line = NthLine(item.SubtitlesStreams, record.StreamHardBurnStreamID);
    if (IsPictureSubtitleLine(line)) {
        QString why;
        const QString overlay =
            PictureOverlayArgument(record, BuildVideoFilterChain(ctx), ctx.VideoSizeArgument, &why);
        if (overlay.isEmpty()) {
            ctx.Notices << why;
            return;
        }
        ctx.SubtitleOverlayArgument = overlay;
        ctx.InputOptionsString += DvdPaletteOption(item.sourcePath);
        item.StatusSubtitlesText += QStringLiteral("Hardburn Embedded Subtitles");
        return;
    }
    // Only a stream that the source really has can be extracted.
    if (record.StreamHardBurnStreamID < 0 || GetStreamMapID(line).isEmpty()) {
        ctx.Notices << kExtractionFailed;
        return;
    }
    QString why;
    const QString filter = SubtitlesFilterText(QLatin1String(ExtractedSubtitlePlaceholder), record, &why);
    if (filter.isEmpty()) {
        ctx.Notices << why;
        return;
    }
    ctx.SubtitleBurnFilter = filter + SubtitleStyleOverride(record, true);
    item.StatusSubtitlesText += QStringLiteral("Hardburn Embedded Subtitles ") + QFileInfo(item.sourcePath).fileName();
}

} // namespace

QString BuildSubtitleArguments(AssemblyContext &ctx)
{
    batchObject &item = ctx.item();
    // The system's fontconfig serves the subtitles filter: no configuration
    // file of our own, no environment for it.
    item.EncodeNeedsFONTCONFIGPATH = false;
    item.StatusSubtitlesText.clear();

    // The soft streams as the stream selection maps them.
    const SubtitleStreamPlan plan = PlanSoftSubtitleStreams(item, FirstSubtitleInput(item));
    QString arguments;
    int stream = 0;
    const auto &records = item.EncodeSubtitleObjects;
    for (int i = 0; i < records.size(); ++i) {
        const std::shared_ptr<SubtitleObject> record = records.at(i);
        if (!record)
            continue;
        if (SameText(record->Type, QStringLiteral("hard"))) {
            if (record->HardburningUseExternalFile)
                BurnExternalFile(ctx, *record);
            else
                BurnSourceStream(ctx, *record);
            continue;
        }
        if (!SameText(record->Type, QStringLiteral("soft")))
            continue;
        if (record->ForcedSubsOnly)
            ctx.InputOptionsString += QStringLiteral(" -forced_subs_only 1");
        if (stream >= plan.streams.size() || plan.streams.at(stream).record != i)
            continue; // the record has no stream (its reason is in the notices)
        const SoftSubtitleStream &soft = plan.streams.at(stream++);
        ctx.ExtraInputArgs += soft.extraInput;
        ctx.InputOptionsString += soft.inputOptions;
        arguments += soft.streamArgs;
        item.StatusSubtitlesText += soft.status;
    }
    ctx.Notices += plan.notices;
    ctx.SoftSubtitleStreamCount = int(plan.streams.size());
    return arguments;
}
