/*
 * Finds the sample rates and channel count a codec takes in a container, then fits a record's rate
 * to that limit.
 */
#include "model/AudioCodecLimits.h"

#include "model/TextRules.h"

namespace {

struct LimitRow {
    const char *codec;
    const char *container; // nullptr: every container
    std::initializer_list<int> rates;
    int channels;
};

const LimitRow LimitRows[] = {
    {"RA_144", nullptr, {8000}, 1},
    {"ADPCM_SWF", nullptr, {44100, 22050, 11025}, 0},
    {"PCM_S16LE", "FLV", {44100, 22050, 11025}, 0},
    {"SPEEX", "FLV", {16000}, 1},
    {"MP3", "FLV", {44100, 48000, 22050, 11025}, 0},
    {"PCM_S16LE", "GXF", {48000}, 1},
};

} // namespace

AudioCodecLimit AudioCodecLimitOf(const QString &codec, const QString &container)
{
    // The first matching row wins, so a row with a null container would hide later rows of the
    // same codec.
    for (const LimitRow &row : LimitRows) {
        if (!SameText(codec, QLatin1String(row.codec)))
            continue;
        if (row.container && !SameText(container, QLatin1String(row.container)))
            continue;
        return {QList<int>(row.rates), row.channels};
    }
    return {};
}

bool ContainerHoldsAudio(const QString &container)
{
    return !SameText(container, QLatin1String("GIF")) && !SameText(container, QLatin1String("WEBP"));
}

int LimitedSampleRate(const AudioCodecLimit &limit, int recordRate)
{
    if (limit.rates.isEmpty() || limit.rates.contains(recordRate))
        return recordRate;
    // The list has an entry here, as the test above returns for an empty one: PCM_S16LE in FLV
    // turns 48000, or 0, into 44100.
    return limit.rates.first();
}
