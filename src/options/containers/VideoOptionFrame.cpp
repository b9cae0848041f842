#include "options/containers/VideoOptionFrame.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/ContainerOptionTarget.h"

#include <QScopedValueRollback>

#include <vector>

namespace {

using C = ContainerControl;
using namespace steps;

const VideoCodecBlock *BlockOf(const VideoOptionTable &table, const QString &codec)
{
    for (const VideoCodecBlock &block : table.blocks)
        if (SameText(codec, QLatin1String(block.codec)))
            return &block;
    return nullptr;
}

const AudioFill *FillOf(std::span<const AudioFill> fills, const QString &videoCodec)
{
    for (const AudioFill &fill : fills)
        for (const char *name : fill.videoCodecs)
            if (SameText(videoCodec, QLatin1String(name)))
                return &fill;
    return nullptr;
}

} // namespace

void FillVideoOptions(const VideoOptionTable &table, const QString &codec, bool refill)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || item->EncodeVideoStreamsObjects.isEmpty())
        return;
    ContainerOptionTarget &target = CurrentContainerOptionTarget();
    const StepContext context{codec};
    const ContainerStep extensions[] = {Replace(C::Convert_FileExtension, table.extensions, RowFilter::StreamExtensions),
                                        Kept(C::Convert_FileExtension, 0)};
    if (refill) {
        const ContainerStep lists[] = {extensions[0],
                                       Replace(C::Convert_VideoCodec, table.codecs, RowFilter::Encoders)};
        RunContainerBlock(target, lists, context);
    }
    const VideoCodecBlock *block = BlockOf(table, codec);
    if (!block)
        return;
    if (!refill)
        RunContainerBlock(target, extensions, context);
    const ContainerStep defaults[] = {Use(videolists::CodecDefaults)};
    RunContainerBlock(target, defaults, context);
    RunContainerBlock(target, block->steps, context);
}

void FillAudioOptions(std::span<const AudioFill> fills, const QString &videoCodec)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return;
    // No handler may store into a stream that does not exist.
    const QScopedValueRollback<bool> loading(LoadingControls);
    if (item->EncodeAudioStreamsObjects.isEmpty())
        LoadingControls = true;
    const AudioFill *fill = FillOf(fills, videoCodec);
    if (!fill)
        return;
    const std::vector<ContainerStep> block = {
        Select(C::Convert_AudioSync, 1),
        Replace(C::Convert_AudioCodec, fill->codecs, RowFilter::Encoders),
        fill->fixedCodecRow ? Select(C::Convert_AudioCodec, fill->codecRow) : AudioCodecRow(fill->codecRow),
        Replace(C::Convert_AudioSampleRate, fill->rates),
        Kept(C::Convert_AudioSampleRate, 0),
        Replace(C::Convert_AudioBitrate, fill->bitrates),
        Kept(C::Convert_AudioBitrate, 0),
        fill->enableBitrate ? Enable(C::Convert_AudioBitrate) : ContainerStep{},
        Replace(C::Convert_AudioChannels, fill->layouts),
        Kept(C::Convert_AudioChannels, fill->layoutRow),
    };
    RunContainerBlock(CurrentContainerOptionTarget(), block, StepContext());
}
