/*
 * Collects the names of whatever would put a filter on the item's video, so that a copy of the
 * stream can be refused with a reason. FiltersOnVideo does the collecting whatever the codec is,
 * and FiltersOnCopiedVideo asks it only when the first video record copies. An empty list means
 * there is no conflict.
 */
#include "command/FilteredVideoCopy.h"

#include "command/UserOptionsExclusion.h"
#include "command/filters/FilterSections.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <algorithm>

namespace {

// A filter type whose record the video filter chain builds (the black-frame
// detection of the analysis pass, say, adds nothing to it).
bool BuildsIntoTheChain(const QString &filterType)
{
    // Goes by the chain's own dispatch order instead of a second list, so a filter type added
    // there counts here too.
    const auto order = VideoFilterDispatchOrder();
    return std::any_of(order.begin(), order.end(), [&](FilterType type) {
        return SameText(filterType, QLatin1String(FilterTypeEntry(type).filterType));
    });
}

} // namespace

QStringList FiltersOnVideo(const batchObject &item)
{
    QStringList names;
    if (item.VideoStreams.trimmed().isEmpty())
        return names;
    const auto general = item.EncodeGeneralObject.value(0);
    if (general && ExcludesVideoOptions(*general))
        return names;
    // Null records are passed over, and two "Cropping" records give the name once.
    for (const auto &filter : item.EncodeFilterObjects)
        if (filter && BuildsIntoTheChain(filter->filterType) && !names.contains(filter->filterType))
            names << filter->filterType;
    for (const auto &subtitle : item.EncodeSubtitleObjects) {
        // One burned-in subtitle is enough for the message, so the search ends at the first.
        if (subtitle && SameText(subtitle->Type, QStringLiteral("Hard"))) {
            names << QStringLiteral("a burned-in subtitle");
            break;
        }
    }
    if (general && !general->EncodeOption_CustomFilteroptions.trimmed().isEmpty())
        names << QStringLiteral("the custom filter options");
    return names;
}

QStringList FiltersOnCopiedVideo(const batchObject &item)
{
    // Only the first record is asked, and an item without one has nothing to copy. Both spellings
    // count because the codec arguments turn "Passthru" into "copy".
    const auto video = item.EncodeVideoStreamsObjects.value(0);
    if (!video || !(SameText(video->codec, QStringLiteral("Passthru")) || SameText(video->codec, QStringLiteral("copy"))))
        return {};
    return FiltersOnVideo(item);
}

QString FilteredVideoCopyReason(const QStringList &filters)
{
    return QStringLiteral("A copied video stream cannot be filtered, and this item's video has filters: %1.")
        .arg(filters.join(QStringLiteral(", ")));
}
