/*
 * Fills the video and audio option lists of the current batch item from a container's tables. Each
 * of the two fill functions picks the table entry for the video codec, turns it into container
 * steps and passes them to RunContainerBlock, with that codec as context. The steps act on the
 * current option target, and running them may change the item's records. The audio fill therefore
 * compares the edited stream before and after, and reports replaced values in the status line.
 */
#include "options/containers/VideoOptionFrame.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/ContainerOptionTarget.h"

#include <QScopedValueRollback>

#include <vector>

namespace {

using C = ContainerControl;
using namespace steps;

// Returns the first block whose codec name matches as a whole, or null, which lets
// FillVideoOptions try the table's refill codec. The pointer leads into the table and is valid
// only as long as the table is.
const VideoCodecBlock *BlockOf(const VideoOptionTable &table, const QString &codec)
{
    for (const VideoCodecBlock &block : table.blocks)
        if (SameText(codec, QLatin1String(block.codec)))
            return &block;
    return nullptr;
}

const AudioFill *FillOf(std::span<const AudioFill> fills, const QString &videoCodec)
{
    // A codec named in several fills gets the earliest. Null comes back only when there are no
    // fills at all.
    for (const AudioFill &fill : fills)
        for (const char *name : fill.videoCodecs)
            if (SameText(videoCodec, QLatin1String(name)))
                return &fill;
    // A codec without lists of its own gets the container's first ones: no
    // list of the container chosen before stays.
    return fills.empty() ? nullptr : &fills.front();
}

// The values of the stream being edited that an audio fill may replace.
struct StreamValue {
    // A pointer to the member lets one loop compare several fields of two stream records.
    QString AudioObject::*field;
    const char *what;
};
constexpr StreamValue StreamValues[] = {
    {&AudioObject::codec, "codec"},
    {&AudioObject::sampelrate, "sample rate"},
    {&AudioObject::bitrate, "bitrate"},
    {&AudioObject::channels, "channel layout"},
};

// What the fill changed in the stream being edited, for the user.
QStringList ReplacedValues(const AudioObject &before, const AudioObject &after, const QString &videoCodec)
{
    QStringList notes;
    for (const StreamValue &v : StreamValues) {
        const QString &was = before.*v.field;
        const QString &now = after.*v.field;
        // A value that was empty before is not reported, as nothing of the user's was replaced.
        // Values that SameListValue holds equal are not reported either, even if their spelling
        // differs.
        if (!was.isEmpty() && !SameListValue(now, was))
            notes << QStringLiteral("The audio %1 \"%2\" is not offered with %3; "
                                    "audio stream %4 now has \"%5\".")
                         .arg(QLatin1String(v.what), was, videoCodec)
                         .arg(CurrentAudioIndex + 1)
                         .arg(now);
    }
    return notes;
}

} // namespace

void FillVideoOptions(const VideoOptionTable &table, const QString &codec, bool refill)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || item->EncodeVideoStreamsObjects.isEmpty())
        return;
    ContainerOptionTarget &target = CurrentContainerOptionTarget();
    // The container's own refill codec is tried only on a refill; otherwise a codec without a
    // block changes nothing here.
    const VideoCodecBlock *block = BlockOf(table, codec);
    if (!block && refill && table.refillCodec)
        block = BlockOf(table, QLatin1String(table.refillCodec));
    // The item's own codec is the one in hand, also when it borrows the
    // container's block: its extensions and bitrate estimate are its own.
    const StepContext context{codec};
    const ContainerStep extensions[] = {Replace(C::Convert_FileExtension, table.extensions, RowFilter::StreamExtensions),
                                        Kept(C::Convert_FileExtension, 0)};
    // A refill replaces the extension and codec lists even when no block is found afterwards. It
    // runs only the first extension step and leaves out the one that selects a row.
    if (refill) {
        const ContainerStep lists[] = {extensions[0],
                                       Replace(C::Convert_VideoCodec, table.codecs, RowFilter::Encoders)};
        RunContainerBlock(target, lists, context);
    }
    if (!block)
        return;
    if (!refill)
        RunContainerBlock(target, extensions, context);
    // The shared defaults run before the block's own steps, so that the block can override them.
    if (block->fromDefaults) {
        const ContainerStep defaults[] = {Use(videolists::CodecDefaults)};
        RunContainerBlock(target, defaults, context);
    }
    RunContainerBlock(target, block->steps, context);
}

void FillAudioOptions(std::span<const AudioFill> fills, const QString &videoCodec)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return;
    // No handler may store into a stream that does not exist.
    const QScopedValueRollback<bool> loading(LoadingControls);
    // The flag is only ever raised here, so a load already under way stays one. The rollback
    // restores the former value on every return, including the early one below.
    if (item->EncodeAudioStreamsObjects.isEmpty())
        LoadingControls = true;
    const AudioFill *fill = FillOf(fills, videoCodec);
    if (!fill)
        return;
    // Order matters: each list is replaced before a row is selected in it, because the row numbers
    // refer to the new list. The codec comes before the rates, bitrates and channels, so their own
    // steps have the last word over anything its selection changes. Where the bitrate box needs no
    // enabling, an empty step takes that place.
    const std::vector<ContainerStep> block = {
        Select(C::Convert_AudioSync, 1),
        Replace(C::Convert_AudioCodec, fill->codecs, RowFilter::Encoders),
        fill->fixedCodecRow ? Select(C::Convert_AudioCodec, fill->codecRow) : AudioCodecRow(fill->codecRow),
        Replace(C::Convert_AudioSampleRate, fill->rates),
        Kept(C::Convert_AudioSampleRate, fill->rateRow),
        Replace(C::Convert_AudioBitrate, fill->bitrates),
        Kept(C::Convert_AudioBitrate, fill->bitrateRow),
        fill->enableBitrate ? Enable(C::Convert_AudioBitrate) : ContainerStep{},
        Replace(C::Convert_AudioChannels, fill->layouts),
        Kept(C::Convert_AudioChannels, fill->layoutRow),
    };
    const auto &streams = item->EncodeAudioStreamsObjects;
    // The shared pointer keeps the stream alive while the steps and their handlers run. An index
    // outside the list gives null, and then no comparison is made.
    const std::shared_ptr<AudioObject> edited =
        CurrentAudioIndex >= 0 && CurrentAudioIndex < streams.size() ? streams[CurrentAudioIndex] : nullptr;
    // This must be a copy of the values, since the steps can write into the very object that
    // edited points to.
    const AudioObject before = edited ? *edited : AudioObject();
    RunContainerBlock(CurrentContainerOptionTarget(), block, StepContext{videoCodec});
    // During a load, which includes the case of an item without audio streams, no replacement is
    // reported.
    if (!edited || LoadingControls)
        return;
    const QStringList notes = ReplacedValues(before, *edited, videoCodec);
    if (!notes.isEmpty())
        Notifier().NotifyStatusText(notes.join(u' '));
}
