/*
 * Writes the picture settings of a video stream: frame rate, size, aspect, pixel format, a
 * container extra and rotation. The Append functions add to run.text in the order they are called,
 * and several add to the status as well. The size and aspect steps also leave their results in
 * run.ctx. Both take the frame from ComputeOutputSize, so the aspect follows the same rounding and
 * limits as the size. A value that is missing or out of range mostly leads to no argument at all.
 */
#include "command/VideoPictureArguments.h"

#include "command/AssemblyContext.h"
#include "command/BuildContainerArguments.h"
#include "command/TargetSizeHelpers.h"
#include "command/VideoArgumentRun.h"
#include "model/AdvancedObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <cmath>

namespace {

// Rounds to the nearest even number, odd values going up: 1079 is halved to 539.5, rounds to 540
// and gives 1080.
QString EvenRounded(double value)
{
    return FormatReal(std::round(value * 0.5) * 2.0);
}

struct SourceSize {
    QString width;
    QString height;
};

SourceSize SplitResolution(const QString &resolution)
{
    // Without an "x" the whole text counts as the width and the height stays empty, which makes
    // the source size unknown to ComputeOutputSize.
    const qsizetype x = resolution.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (x < 0)
        return {resolution, QString()};
    return {resolution.left(x), resolution.mid(x + 1)};
}

// The source size as an aspect ratio, its first "x" replaced by ":".
QString SourceRatio(const QString &resolution)
{
    return ReplaceText(resolution, QStringLiteral("x"), QStringLiteral(":"));
}

// A ratio that ffmpeg can read: two non-empty sides, or a single number.
bool UsableRatio(const QString &ratio)
{
    const qsizetype colon = ratio.indexOf(u':');
    if (colon < 0)
        return Val(ratio) > 0;
    return Val(ratio.left(colon)) > 0 && Val(ratio.mid(colon + 1)) > 0;
}

} // namespace

// Works in three steps: pick a size from the settings or the source, raise its sides to what the
// codec needs, then check both sides. An empty result means that no size is to be written.
VideoFrameSize ComputeOutputSize(const VideoObject &stream, const QString &firstCodec,
                                 const QString &sourceResolution)
{
    if (SameText(stream.resolution, QStringLiteral("Ignore")))
        return {};
    const SourceSize source = SplitResolution(sourceResolution);
    const double sourceW = Val(source.width);
    const double sourceH = Val(source.height);
    const bool sourceKnown = sourceW > 0 && sourceH > 0;

    QString w;
    QString h;
    if (SameText(stream.resolution, QStringLiteral("Custom"))) {
        const double x = Val(stream.resolutionX);
        const double y = Val(stream.resolutionY);
        // A single typed side gets its partner from the source's shape. The partner is computed
        // from the side already rounded, so it fits what is written: height 480 with a 1920x1080
        // source gives 853.33, thus width 854. With no source size there is nothing to derive
        // from.
        if (x == 0 && y != 0) {
            if (!sourceKnown)
                return {};
            h = EvenRounded(y);
            w = EvenRounded(Val(h) * sourceW / sourceH);
        } else if (x != 0 && y == 0) {
            if (!sourceKnown)
                return {};
            w = EvenRounded(x);
            h = EvenRounded(Val(w) * sourceH / sourceW);
        } else {
            w = EvenRounded(x);
            h = EvenRounded(y);
        }
    } else if (Val(stream.resolutionX) <= 0) {
        // No size was picked, so the source's own texts are used, without rounding.
        w = source.width;
        h = source.height;
    } else {
        w = EvenRounded(Val(stream.resolutionX));
        h = EvenRounded(Val(stream.resolutionY));
        // Only the widths are compared, but both sides are replaced, which keeps the source's
        // shape: 1920x1080 picked for a 1280x720 source gives 1280x720. Custom sizes do not come
        // through here.
        if (stream.DoNotScaleUpResolution && sourceKnown && Val(w) > sourceW) {
            w = source.width;
            h = source.height;
        }
    }

    // The sizes rounded above are even already, so this acts on sides taken from the source: a
    // width of 853 becomes 854.
    if (SameText(firstCodec, QStringLiteral("H264")) || SameText(firstCodec, QStringLiteral("H265"))) {
        if (CutToInt(Val(w)) % 2 != 0)
            w = FormatReal(Val(w) + 1);
        if (CutToInt(Val(h)) % 2 != 0)
            h = FormatReal(Val(h) + 1);
    }
    // An even side that is no multiple of four goes up by two: 1918 leaves remainder 2 and becomes
    // 1920.
    if (SameText(firstCodec, QStringLiteral("HAP"))) {
        if (CutToInt(Val(w)) % 4 != 0)
            w = FormatReal(Val(w) + 2);
        if (CutToInt(Val(h)) % 4 != 0)
            h = FormatReal(Val(h) + 2);
    }

    // A side that is zero, negative, missing or not a number writes no size.
    if (!(Val(w) > 0) || !(Val(h) > 0))
        return {};
    return {w, h};
}

// A size equal to the source's does not count as chosen, even if the user picked it; the same
// holds when the limit on scaling up has put the source size back.
bool OutputSizeChosen(const VideoObject &stream, const VideoFrameSize &size, const QString &sourceResolution)
{
    return size.isValid() && (SameText(stream.resolution, QStringLiteral("Custom")) || Val(stream.resolutionX) > 0)
           && !SameText(size.width + u'x' + size.height, sourceResolution.trimmed());
}

QString FrameRateText(double rate)
{
    // The NTSC rates are written as exact fractions, since a rounded decimal such as 23.976 would
    // drift from them. The bounds are open, so exactly 24 or 30 stays a whole number.
    if (rate > 23.95 && rate < 24)
        return QStringLiteral("24000/1001");
    if (rate > 29.95 && rate < 30)
        return QStringLiteral("30000/1001");
    return FormatReal(rate);
}

void AppendFrameRate(VideoArgumentRun &run, const VideoObject &stream)
{
    // Only mode 0 writes a rate, and a choice of 0 falls back to the source's. The status shows
    // the rate as a number and tells the two apart by suffix: "FPS" for a chosen rate, "fps" for
    // the source's.
    if (stream.FPSMode == 0) {
        const double chosen = Val(stream.fps);
        double rate = chosen;
        QString suffix = QStringLiteral("FPS");
        if (chosen == 0) {
            rate = Val(run.item.VideoFPS);
            suffix = QStringLiteral("fps");
        }
        // A negative choice, or a source whose rate is unknown, writes no
        // rate (" -r 0" makes ffmpeg fail).
        if (chosen >= 0 && rate > 0) {
            run.text += QStringLiteral(" -r ") + FrameRateText(rate);
            run.status += QStringLiteral("  ") + FormatReal(rate) + suffix;
        }
    }
    // Independent of the mode and of whether a rate was written above.
    if (stream.ForceFrameRate)
        run.text += QStringLiteral(" -force_fps");
}

void AppendOutputSize(VideoArgumentRun &run, const VideoObject &stream)
{
    // With DASH output the function leaves before touching run.ctx, so the size fields there keep
    // their earlier values.
    if (run.advanced.EncodeOption_CreateDash)
        return;
    const VideoFrameSize size = ComputeOutputSize(stream, run.firstCodec(), run.item.VideoResolution);
    if (!size.isValid())
        return;
    const QString piece = QStringLiteral(" -s ") + size.width + u'x' + size.height;
    run.text += piece;
    // The text grows with each stream, but these two fields are replaced, so they describe the
    // last stream that had a size.
    run.ctx.VideoSizeArgument = piece;
    run.ctx.VideoSizeChosen = OutputSizeChosen(stream, size, run.item.VideoResolution);
    run.status += QStringLiteral("  ") + size.width + u'x' + size.height;
}

// Settings come from the first stream, whichever is being built. Choices 0 and 1 work out a ratio,
// 0 from the output frame and 1 from the probed display aspect; higher choices pick a row of the
// table. With copy the frame is not resized, so choice 0 uses the source's size.
void AppendAspectRatio(VideoArgumentRun &run, bool copy)
{
    const VideoObject &first = run.first;
    const batchObject &item = run.item;
    QString piece;

    if (first.aspectratio == 0 || first.aspectratio == 1) {
        QString ratio;
        if (first.aspectratio == 1) {
            const QString dar = GetDAR(item.VideoSARDAR);
            ratio = dar.isEmpty() ? SourceRatio(item.VideoResolution) : dar;
        } else if (copy || (first.resolutionX.isEmpty() && first.resolutionY.isEmpty())) {
            ratio = SourceRatio(item.VideoResolution);
        } else {
            // The output frame's width:height. A size with one side typed
            // takes the size the size step derives for it, never a ratio
            // with an empty side.
            const VideoFrameSize size =
                ComputeOutputSize(first, run.firstCodec(), item.VideoResolution);
            if (size.isValid())
                ratio = size.width + u':' + size.height;
            else if (Val(first.resolutionX) > 0 && Val(first.resolutionY) > 0)
                ratio = first.resolutionX + u':' + first.resolutionY;
            else
                ratio = SourceRatio(item.VideoResolution);
        }
        // A ratio ffmpeg cannot read (an empty source size) writes nothing.
        if (!UsableRatio(ratio))
            return;
        // Stored before the inversion: the context holds 16:9 even where the argument says 9:16. A
        // ratio without a colon is not inverted.
        run.ctx.AspectRatioValue = ratio;
        QString shown = ratio;
        const qsizetype colon = ratio.indexOf(u':');
        if (first.arinvert && colon >= 0)
            shown = ratio.mid(colon + 1) + u':' + ratio.left(colon);
        piece = QStringLiteral(" -aspect ") + AsOneArgument(shown);
    } else {
        // The fixed rows: a ratio with a colon inverts by swapping its
        // sides, the decimal rows by their own inverted literal.
        static const char *const fixed[][2] = {
            {"1:1", "1:1"},   {"3:2", "2:3"},   {"2.20", "0.45"}, {"1.37", "0.73"},
            {"2.35", "0.43"}, {"2.40", "0.42"}, {"1.78", "0.56"}, {"1.85", "0.54"},
            {"16:9", "9:16"}, {"4:3", "3:4"},
        };
        // The rows start at choice 2: choice 10 is index 8, "16:9", or "9:16" when inverted. A
        // choice past the last row, 11, writes nothing.
        const int index = first.aspectratio - 2;
        if (index < 0 || index >= int(std::size(fixed)))
            return;
        piece = QStringLiteral(" -aspect ") + QLatin1String(fixed[index][first.arinvert ? 1 : 0]);
    }
    run.ctx.VideoAspectArgument = piece;
    run.text += piece;
}

void AppendPixelFormat(VideoArgumentRun &run, const VideoObject &stream)
{
    const QString &format = stream.PixelFormat;
    if (format.isEmpty() || SameText(format, QStringLiteral("Default"))
        || run.advanced.EncodeOption_GIFAlpha)
        return;
    // ffmpeg looks names up by exact spelling, so "YUV420P" must become "yuv420p".
    const QString lower = format.toLower();
    run.text += QStringLiteral(" -pix_fmt ") + AsOneArgument(lower);
    run.status += QStringLiteral("  ") + lower;
}

void AppendContainerExtras(VideoArgumentRun &run, const QString &encoder)
{
    // The OGG format is named once, by the container arguments, not by each
    // video stream.
    const QString &container = run.item.EncodeContainer;
    if (ContainsText(container, QStringLiteral("MXF")) && SameText(encoder, QStringLiteral("JPEG2000")))
        run.text += QStringLiteral(" -strict -2 -cinema_mode 1");
}

void AppendRotationMetadata(VideoArgumentRun &run, const VideoObject &stream)
{
    // The setting counts from 1: 2 writes 90, and 1 writes an explicit 0. Values outside 1 to 4
    // write nothing and never index the table.
    static const char *const rotations[] = {"0", "90", "180", "270"};
    if (stream.VideoRotation >= 1 && stream.VideoRotation <= 4)
        run.text += QStringLiteral(" -metadata:s:v:0 rotate=")
                    + QLatin1String(rotations[stream.VideoRotation - 1]);
}
