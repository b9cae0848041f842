/*
 * Reads probed aspect and duration texts and works out a bitrate from a target size; the item
 * overload only fetches the size text and hands on to the other.
 */
#include "command/TargetSizeHelpers.h"

#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <cmath>
#include <limits>

QString GetDAR(const QString &sarDar)
{
    const int p = InStr(sarDar, QStringLiteral("DAR"));
    if (p == 0)
        return QString();
    return Mid(sarDar, p + 4, 13).trimmed();
}

double DurationToSeconds(const QString &duration)
{
    const int c = InStr(duration, QStringLiteral(":"));
    if (c == 0)
        return Val(duration);
    // "01:02:03.50" gives 3600 + 120 + 3.5 = 3723.5.
    const double hours = Val(Left(duration, c - 1));
    const double minutes = Val(Mid(duration, c + 1, 2));
    const double seconds = Val(Right(duration, 5));
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

int TargetSizeVideoBitrate(const QString &targetFileSize, double minutes, int audioKbps)
{
    constexpr qint64 floorKbps = 5;
    if (audioKbps > 1000)
        audioKbps = 200;
    // Written as a negated test so that a NaN duration is caught too.
    if (!(minutes > 0.0) || !std::isfinite(minutes))
        return int(floorKbps);
    const qint64 sizeKB = CutToInt64(Val(targetFileSize) * 1024.0);
    // For 700 MB, 90 minutes and 128 kbit/s audio: 716800 KB / 90 / 60 * 8 cuts to 1061, leaving
    // 933 for video.
    const qint64 total = CutToInt64(double(sizeKB) / minutes / 60.0 * 8.0);
    const qint64 video = total - audioKbps;
    if (video <= floorKbps)
        return int(floorKbps);
    return video > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(video);
}

int TargetSizeVideoBitrate(const batchObject &item, double minutes, int audioKbps)
{
    // The item must hold at least one general record.
    return TargetSizeVideoBitrate(item.EncodeGeneralObject.at(0)->EncodeOption_TargetFileSize,
                                  minutes, audioKbps);
}
