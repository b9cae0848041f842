/*
 * Answers which encoders an ffmpeg has, asking the capability check once per executable path and
 * then reading a cache. A test override, while set, comes before the path lookup; a reset drops
 * both.
 */
#include "options/containers/FFmpegEncoderList.h"

#include "model/BatchGlobals.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/ToolRun.h"

#include <QHash>

namespace {

struct EncoderCache {
    QHash<QString, std::optional<QSet<QString>>> byExecutable;
    bool overridden = false;
    std::optional<QSet<QString>> override;
};

EncoderCache &Cache()
{
    static EncoderCache cache;
    return cache;
}

} // namespace

const std::optional<QSet<QString>> &FFmpegEncoderNames()
{
    EncoderCache &cache = Cache();
    if (cache.overridden)
        return cache.override;
    const QString ffmpeg = FFmpegExecutable.isEmpty() ? FindFFmpeg() : FFmpegExecutable;
    auto found = cache.byExecutable.find(ffmpeg);
    if (found != cache.byExecutable.end())
        return found.value();
    // Stays nullopt when no path was found or the record lists no encoder. That answer is cached
    // too, so the check is not repeated for this path until a reset.
    std::optional<QSet<QString>> names;
    if (!ffmpeg.isEmpty()) {
        // The capability check lists them, once per executable (or its
        // stored result). A list being filled lets nothing run meanwhile.
        const BlockingToolRuns blocking;
        const FFmpegCapabilityRecord record = EnsureFFmpegCapabilitiesOf(ffmpeg);
        if (record.encoders && !record.encoders->isEmpty())
            names = QSet<QString>(record.encoders->cbegin(), record.encoders->cend());
    }
    return cache.byExecutable.insert(ffmpeg, names).value();
}

void SetFFmpegEncoderNamesForTesting(std::optional<QSet<QString>> names)
{
    // A separate flag is needed because nullopt is itself a valid override, meaning unknown.
    Cache().overridden = true;
    Cache().override = std::move(names);
}

void ResetFFmpegEncoderNames()
{
    Cache() = EncoderCache();
}
