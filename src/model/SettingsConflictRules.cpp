/*
 * Decides whether passthru or a video filter would clash with what a batch item already holds.
 * Both checks walk the item's records without changing them and return at the first clash; a
 * default SettingsRefusal means that nothing stands in the way. Kinds, types and codecs are
 * compared through SameText, so their case does not matter.
 */
#include "model/SettingsConflictRules.h"

#include "model/FilterObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

namespace {

SettingsRefusal Refusal(const char *message, const char *explanation)
{
    return {true, QString::fromUtf8(message), QString::fromUtf8(explanation)};
}

} // namespace

SettingsRefusal FindPassThruConflict(const batchObject &item, const QString &kind)
{
    // This kind is looked up among the subtitles and returns before the filter loop, because it
    // names no filter kind.
    if (SameText(kind, QStringLiteral("HardburnSubtitles"))) {
        for (const auto &subtitle : item.EncodeSubtitleObjects) {
            if (subtitle && SameText(subtitle->Type, QStringLiteral("Hard")))
                return Refusal("You cannot set the video codec to 'Passthru' when hardburning subtitles are present.",
                               "First remove the hardburning subtitles in the right pane.");
        }
        return {};
    }
    for (const auto &filter : item.EncodeFilterObjects) {
        // Empty places in the list are skipped, as are filters of other kinds.
        if (!filter || !SameText(filter->filterKind, kind))
            continue;
        if (SameText(kind, QStringLiteral("Video")))
            return Refusal("You cannot set the video codec to 'Passthru' when video filters are present.",
                           "First remove all video filters in the right pane.");
        if (SameText(kind, QStringLiteral("Audio")))
            return Refusal("You cannot set the audio codec to 'Passthru' when audio filters are present.",
                           "First remove all audio filters in the right pane.");
        // Still a refusal, so callers must test refused and not whether message is empty.
        return {true, {}, {}};
    }
    return {};
}

SettingsRefusal FindVideoFilterBlock(const batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return Refusal("There is no Video stream.", "Video filters can only be applied to Video streams.");
    // Only the first stream decides; an empty place there does not block the filter.
    const auto &first = item.EncodeVideoStreamsObjects.first();
    if (first && SameText(first->codec, QStringLiteral("PassThru")))
        return Refusal("Video Passthru is enabled.", "Video filters do not work when video passthru is enabled.");
    return {};
}
