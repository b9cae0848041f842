#include "model/VideoMath.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <array>
#include <cmath>

namespace {

// Bits per pixel and frame of the quality levels 2..7.
double LevelFactor(int level)
{
    switch (level) {
    case 2: return 0.04;
    case 3: return 0.08;
    case 4: return 0.16;
    case 5: return 0.32;
    case 6: return 0.48;
    case 7: return 1.0;
    default: return 0.0;
    }
}

// The levels of the efficient codecs, before their codec's own scale; other
// levels keep the factor they have.
double CodecLevelFactor(int level, double current)
{
    switch (level) {
    case 2: return 0.08;
    case 3: return 0.14;
    case 4: return 0.26;
    case 5: return 0.32;
    case 6: return 0.42;
    case 7: return 1.0;
    default: return current;
    }
}

} // namespace

double EstimateVideoBitrate(const QString &resolution, const QString &fps, int level,
                            const QString &codec)
{
    const int x = InStr(resolution, QStringLiteral("x"));
    const qint64 width = CutToInt(Val(x > 0 ? Left(resolution, x - 1) : resolution));
    const qint64 height = x > 0 ? CutToInt(Val(Mid(resolution, x + 1))) : 0;
    const qint64 rate = CutToInt(Val(fps));

    // The three codec tests run in this order, each on the factor the
    // previous one left.
    double factor = LevelFactor(level);
    if (ContainsText(codec, QStringLiteral("H264")))
        factor = CodecLevelFactor(level, factor) * 0.6;
    if (ContainsText(codec, QStringLiteral("H265")))
        factor = CodecLevelFactor(level, factor) * 0.55;
    if (ContainsText(codec, QStringLiteral("VP8")))
        factor = CodecLevelFactor(level, factor) * 0.6;

    // Each part is a whole number, but their product can pass any integer
    // type when the texts are absurd: multiply as reals.
    return double(width) * double(height) * double(rate) * factor / 1000.0;
}

double EstimateVideoBitrate(const QString &resolution, const QString &fps, int level,
                            int batchIndex)
{
    const auto item = BatchItemAt(batchIndex);
    if (!item || item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.at(0))
        return 0.0;
    return EstimateVideoBitrate(resolution, fps, level, item->EncodeVideoStreamsObjects.at(0)->codec);
}

double SnapAspectRatio(double ratio)
{
    static constexpr std::array<double, 23> ratios{
        4.0 / 3.0, 1.375, 1.5, 1.55, 14.0 / 9.0, 5.0 / 3.0, 16.0 / 9.0, 1.8,
        1.85, 1.875, 17.0 / 9.0, 1.9, 2.0, 2.1, 2.2, 7.0 / 3.0,
        2.35, 2.4, 2.5, 2.76, 3.5, 3.6, 4.0};
    if (ratio > 1.26 && ratio < 4.0 / 3.0)
        return 4.0 / 3.0;
    double best = ratios[0];
    for (double r : ratios) {
        if (std::fabs(r - ratio) < std::fabs(best - ratio))
            best = r;
    }
    return best;
}

double RoundTo(double value, int divisions)
{
    if (divisions == 0)
        return value;
    return std::round(value * divisions) / divisions;
}
