/*
 * Builds the filter chain and the ffmpeg arguments for one preview picture of a cropped source.
 * CropPreviewChain reads the settings, takes the frame size from CropFrameOf, which in turn uses
 * SampleAspectRatio, and either returns a finished chain or refuses with a reason.
 * CropPreviewArguments then places such a chain in the argument list as a single item, beside the
 * source and the seek position. Nothing is kept between calls.
 */
#include "command/filters/CropPreviewChain.h"

#include "model/TextRules.h"

#include <cmath>

double SampleAspectRatio(const QString &sarDar)
{
    const int sar = InStr(sarDar, QStringLiteral("SAR"));
    const int dar = InStr(sarDar, QStringLiteral("DAR"));
    if (sar == 0)
        return 1.0;
    // Without a DAR behind it, the rest of the text is read as the ratio.
    const QString ratio = (dar > sar ? Mid(sarDar, sar + 3, dar - sar - 3) : Mid(sarDar, sar + 3)).trimmed();
    const double num = Val(ratio.section(u':', 0, 0));
    const double den = Val(ratio.section(u':', 1, 1));
    // Both parts must be positive, so "0:1" gives 1 and not a frame of no width.
    return num > 0 && den > 0 ? num / den : 1.0;
}

QSize CropFrameOf(const QString &videoResolution, const QString &sarDar, bool squarePixels)
{
    const qsizetype at = videoResolution.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (at <= 0)
        return {};
    const int height = CutToInt(Val(videoResolution.mid(at + 1)));
    int width = CutToInt(Val(videoResolution.left(at)));
    // A size of 1440x1080 with a sample ratio of 4:3 becomes 1920x1080.
    if (squarePixels)
        width = CutToInt(width * SampleAspectRatio(sarDar));
    if (width <= 0 || height <= 0)
        return {};
    return {width, height};
}

namespace {

// The largest margin a field takes (its five digits).
constexpr int LargestMargin = 99999;

// A margin field's whole number of pixels; an empty field is 0. Anything
// else (a sign, a fraction, letters, separators) is no margin.
std::optional<int> Margin(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    // Five digits at most keep toInt, and later the sum of two margins, far from overflow.
    if (digits.size() > 5)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return qMin(digits.toInt(), LargestMargin);
}

// "crop=" of the largest centred area of the ratio (ffmpeg centres it).
QString RatioCrop(const QString &ratio)
{
    return QStringLiteral("crop=min(iw\\,ih*(") + ratio + QStringLiteral(")):ow/(") + ratio + u')';
}

bool Refuse(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

std::optional<QString> CropPreviewChain(const CropPreviewSettings &s, QString *reason)
{
    const bool square = s.squarePixelRow == 0;
    QStringList chain;
    // The scaling must stand before the crop, since the margins count square pixels when it is on.
    if (square)
        chain << QStringLiteral("scale=iw*sar:ih");

    const int mode = s.cropModeRow;
    if (mode == 2 || mode == 3) {
        chain << RatioCrop(mode == 3 ? QStringLiteral("16/9") : QStringLiteral("4/3"));
    } else if (mode == 0 || mode == 1 || mode == 4) {
        // Only these modes read the margin fields, so unreadable text there does not refuse a
        // fixed shape.
        const std::optional<int> top = Margin(s.top), bottom = Margin(s.bottom);
        const std::optional<int> left = Margin(s.left), right = Margin(s.right);
        if (!top || !bottom || !left || !right) {
            Refuse(reason, QStringLiteral("A crop margin is not a whole number of pixels."));
            return std::nullopt;
        }
        const int x = *left, y = *top;
        const int removedWidth = *left + *right, removedHeight = *top + *bottom;
        // The frame the crop applies to: square-pixel scaling changes only
        // the width.
        const QSize frame = CropFrameOf(s.videoResolution, s.videoSARDAR, square);
        const int width = frame.width(), height = frame.height();
        const bool known = !frame.isEmpty();
        // Margins that add up to the whole side are refused too: 960 and 960 of 1920 leave no
        // column. With an unknown size this check is passed over and the margins go into the chain
        // as they are.
        if (known && (removedWidth >= width || removedHeight >= height)) {
            Refuse(reason,
                QStringLiteral("The margins leave nothing of the %1x%2 frame.").arg(width).arg(height));
            return std::nullopt;
        }
        // Written relative to in_w and in_h, so it needs no known size: 140 at top and bottom
        // gives crop=in_w-0:in_h-280:0:140.
        chain << QStringLiteral("crop=in_w-%1:in_h-%2:%3:%4").arg(removedWidth).arg(removedHeight).arg(x).arg(y);
    }
    if (s.targetHeight > 0)
        chain << QStringLiteral("scale=-1:%1").arg(s.targetHeight);
    else
        chain << QStringLiteral("scale=%1:-1").arg(CropPreviewWidth);
    return chain.join(u',');
}

QStringList CropPreviewArguments(const QString &source, const QString &chain, const QString &picture, double seekSeconds)
{
    // NaN, an infinity, zero and negative positions all become 0.
    const QString seek = std::isfinite(seekSeconds) && seekSeconds > 0 ? FormatReal(seekSeconds) : QStringLiteral("0");
    // "-update 1" writes the one file as named: a "%" in the folder's name is
    // no frame-number pattern.
    QStringList args {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
        seek, QStringLiteral("-i"), source, QStringLiteral("-an"), QStringLiteral("-vf"),
        chain, QStringLiteral("-r"), QStringLiteral("1"), QStringLiteral("-frames:v"), QStringLiteral("1"),
        QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-update"), QStringLiteral("1"),
        QStringLiteral("-y")};
    // ffmpeg applies options to the file named after them, so the picture has to come last.
    if (!picture.isEmpty())
        args << picture;
    return args;
}
