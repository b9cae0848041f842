/*
 * Turns places on the overlay editor's timeline, and overlay movies, into ffmpeg requests for a
 * single PNG picture. A position becomes seconds, the seconds become the seek text, and the
 * argument list built around it is wrapped in a FrameRequest with a time-out. Nothing runs here,
 * and an empty path gives a request without arguments.
 */
#include "engine/OverlayFrames.h"

#include "model/TextRules.h"
#include "model/TimeRange.h"
#include "model/batchObject.h"

#include <QRegularExpression>

namespace {

FrameRequest PictureRequest(QStringList args)
{
    FrameRequest request;
    request.args = std::move(args);
    request.output = FrameOutput::File;
    request.fileSuffix = QStringLiteral("png");
    request.timeoutMs = OverlayFrameTimeoutMs;
    return request;
}

} // namespace

double OverlayTimelineSeconds(const QString &playTime, double position)
{
    const double duration = double(TimeRange::SecondsOfText(playTime));
    // Only the low end is held: a negative position gives 0, while 1400 on a 600 second item gives
    // 1200.
    return qMax(0.0, duration * position / OverlayTimelineScale);
}

QString OverlaySeekText(double seconds)
{
    // Three fixed decimals guarantee a point, so the pattern cannot eat the zeros of a whole
    // number: "300.000" loses ".000" and "4.500" loses "00".
    return QString::number(qMax(0.0, seconds), 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QStringList OverlayBackgroundArguments(const batchObject &item, double seconds)
{
    const bool interlaced = SameText(item.ScanType, QStringLiteral("Interlaced"));
    // Only the width is scaled: 720x576 with a sample aspect of 16:15 becomes 768x576.
    const QString filters = interlaced ? QStringLiteral("yadif=0:0:0,scale=iw*sar:ih") : QStringLiteral("scale=iw*sar:ih");
    // "-ss" must stand before "-i" to seek in the input, and "-y" comes last because the output
    // file is appended after it.
    return {QStringLiteral("-hide_banner"), QStringLiteral("-ss"), OverlaySeekText(seconds), QStringLiteral("-i"),
            item.sourcePath,  QStringLiteral("-vf"), filters, QStringLiteral("-an"), QStringLiteral("-frames:v"),
            QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-y")};
}

FrameRequest OverlayBackgroundRequest(const batchObject &item, double seconds)
{
    if (item.sourcePath.isEmpty())
        return PictureRequest({});
    return PictureRequest(OverlayBackgroundArguments(item, seconds));
}

QStringList OverlayMovieFrameArguments(const QString &moviePath)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-ss"),     QStringLiteral("0"),
            QStringLiteral("-i"),           moviePath,                 QStringLiteral("-vf"),
            QStringLiteral("scale=iw*sar:ih"), QStringLiteral("-an"), QStringLiteral("-frames:v"),
            QStringLiteral("1"),            QStringLiteral("-f"),      QStringLiteral("image2"),
            QStringLiteral("-y")};
}

FrameRequest OverlayMovieFrameRequest(const QString &moviePath)
{
    if (moviePath.isEmpty())
        return PictureRequest({});
    return PictureRequest(OverlayMovieFrameArguments(moviePath));
}
