/*
 * Turns a cropdetect report and the record's settings into a crop plan, and from that plan works
 * out both the filter text and the part of the frame that text keeps. CropFilterText makes the
 * plan itself through PlanCropPass, while CropPassOutcomeOf takes one its caller has made. Both
 * branch on the same plan fields, so a change to a branch in one needs the same change in the
 * other, or the forecast margins part from the converted picture. Nothing is kept between calls.
 */
#include "command/filters/CropPassPlan.h"

#include "model/TextRules.h"
#include "model/VideoMath.h"

#include <cmath>

namespace {

// The largest width and height whose ratio is exactly the aspect, not wider
// than start, with sides that are multiples of the modulus and an even
// height; wStart and its height when none of 99 widths fits.
QSize SizeSearch(int start, int modulus, double aspect)
{
    const int m = qMax(1, modulus);
    const int wStart = m * CutToInt(double(start) / m);
    int width = wStart;
    // With start 1916, modulus 16 and an aspect of exactly 16.0 / 9, the search begins at 1904,
    // whose height 1071 is no multiple of 16, and steps down to 1792 by 1008, the first pair that
    // passes. From a small start the width can run to zero or below; the height > 0 test rejects
    // those steps.
    for (int i = 0; i < 99; ++i) {
        width = m * CutToInt(double(width) / m);
        const int height = CutToInt(width / aspect);
        if (height > 0 && height % m == 0 && double(width) / height == aspect && height % 2 == 0)
            return {width, height};
        width -= m;
    }
    return {wStart, CutToInt(wStart / aspect)};
}

// A ratio as the filter text writes it and ffmpeg reads it back.
double WrittenRatio(double ratio)
{
    // CropPassOutcomeOf goes through this so that any digits FormatReal drops from the text are
    // missing from the forecast as well.
    return Val(FormatReal(ratio));
}

int Rounded(double v)
{
    // Converting NaN, an infinity or a value beyond int is undefined, so the first two become 0
    // and the rest is bounded first; 2.5 then gives 2 and 3.5 gives 4.
    if (!std::isfinite(v))
        return 0;
    return int(std::nearbyint(qBound(-1e9, v, 1e9))); // ffmpeg rounds halves to even (lrint)
}

int OnGrid(int v, int shift)
{
    // Clears the low bits: 1079 becomes 1078 with shift 1 and 1076 with shift 2.
    return v & ~((1 << shift) - 1);
}

} // namespace

CropPassPlanResult PlanCropPass(const CropSettings &settings, const QString &report)
{
    CropPassPlanResult result;
    if (report.isEmpty())
        return result;
    const int x = InStr(settings.videoResolution, QStringLiteral("x"));
    const int sourceWidth = CutToInt(Val(Left(settings.videoResolution, x - 1)));
    const int sourceHeight = CutToInt(Val(Mid(settings.videoResolution, x + 1)));
    QString ratio;
    const int sar = InStr(settings.videoSARDAR, QStringLiteral("SAR"));
    const int dar = InStr(settings.videoSARDAR, QStringLiteral("DAR"));
    // In "SAR 64:45 DAR 16:9" the two words are at 1 and 11, so 7 characters from the fourth are
    // taken and trimmed to "64:45".
    if (sar > 0 && dar > sar)
        ratio = Mid(settings.videoSARDAR, sar + 3, dar - sar - 3).trimmed();
    if (ratio.isEmpty())
        ratio = QStringLiteral("1:1");
    const double den = Val(ratio.section(QLatin1Char(':'), 1, 1));
    const double pixelRatio = den != 0 ? Val(ratio.section(QLatin1Char(':'), 0, 0)) / den : 1.0;
    // Every value of the reports is held inside the frame before any sum: a
    // report can carry any number. An unknown frame size counts as the
    // largest frame.
    constexpr int LargestSide = 1 << 16;
    auto side = [](double v) { return v > 0 ? int(qMin<double>(v, LargestSide)) : LargestSide; };
    const int frameHeight = side(sourceHeight);
    const int scaledWidth = side(settings.squareType == 0 ? sourceWidth * pixelRatio : double(sourceWidth));

    const QStringList fields = ReplaceText(report, QStringLiteral("crop="), QString()).split(QLatin1Char(':'));
    auto field = [&](int i, int low, int high) {
        const double v = i < fields.size() ? Val(fields.at(i)) : 0;
        return int(qBound<double>(low, std::trunc(v), qMax(low, high)));
    };
    const int W = field(0, 0, scaledWidth), H = field(1, 0, frameHeight);
    // The room left by W and H bounds X and Y, so the detected box cannot leave the frame: a width
    // of 1904 in a 1920 frame allows X up to 16.
    const int X = field(2, 0, scaledWidth - W), Y = field(3, 0, frameHeight - H);

    CropPassPlan &plan = result.plan;
    result.valid = true;
    plan.frame = QSize(scaledWidth, frameHeight);
    plan.squarePixels = settings.squareType == 0;
    plan.displayAspect = sourceWidth > 0 && sourceHeight > 0 && pixelRatio > 0 && std::isfinite(pixelRatio)
        ? double(sourceWidth) * pixelRatio / sourceHeight
        : double(scaledWidth) / frameHeight;
    // The text test alone would also match a zero height followed by a zero X, as in "1904:0:0:8",
    // and the number test alone would take places that were only held to 0. The reported size
    // plays no part in this case.
    if (ContainsText(report, QStringLiteral(":0:0")) && X == 0 && Y == 0) {
        plan.displayShape = true;
        plan.box = QRect(QPoint(0, 0), plan.frame);
        return result;
    }
    if (settings.mode == 0) {
        plan.box = QRect(X, Y, W, H);
    } else {
        // With a 1920x1080 frame and the report 1904:800:0:140, the borders are 0 and 16 across
        // and 140 twice down, so the box becomes 1888x800 at 16,140.
        const int mx = qMax(X, scaledWidth - (X + W));
        const int my = qMax(Y, frameHeight - (Y + H));
        plan.box = QRect(mx, my, scaledWidth - 2 * mx, frameHeight - 2 * my);
    }
    if (settings.modulus != 1) {
        // The ratio comes from the detected box in the centred mode too, while the width to search
        // from is that of plan.box.
        plan.aspect = H != 0 ? SnapAspectRatio(double(W) / H) : SnapAspectRatio(0);
        plan.resized = SizeSearch(plan.box.width(), settings.modulus, plan.aspect);
    }
    return result;
}

QString CropFilterText(const CropSettings &settings, const QString &report)
{
    const CropPassPlanResult planned = PlanCropPass(settings, report);
    if (!planned.valid)
        return QStringLiteral("null");
    const CropPassPlan &plan = planned.plan;
    const QString prefix = plan.squarePixels ? QStringLiteral("scale=iw*sar:ih,") : QString();
    // The comma inside min() is escaped because a bare one would end the filter.
    if (plan.displayShape)
        return prefix + QStringLiteral("crop=\"min(iw\\,ih*(dar)):ow/(dar)\"");
    auto n = [](int v) { return QString::number(v); };
    const QRect &b = plan.box;
    QString text = prefix + QStringLiteral("crop=") + n(b.width()) + QLatin1Char(':') + n(b.height()) + QLatin1Char(':')
        + n(b.x()) + QLatin1Char(':') + n(b.y());
    // scale adjusts the sample aspect ratio to keep the display shape, so setsar has to come after
    // it to leave square pixels.
    if (plan.aspect > 0) {
        const QString a = FormatReal(plan.aspect);
        text += QStringLiteral(",crop=\"min(iw\\,ih*(") + a + QStringLiteral(")):ow/(") + a + QStringLiteral(")\",scale=")
            + n(plan.resized.width()) + QLatin1Char(':') + n(plan.resized.height()) + QStringLiteral(",setsar=1:1");
    }
    return text;
}

ChromaGrid ChromaGridOf(const QString &pixelFormat)
{
    QString f = pixelFormat.toLower();
    f.remove(u':');
    if (f.contains(QLatin1String("444")) || f.startsWith(QLatin1String("rgb")) || f.startsWith(QLatin1String("bgr"))
        || f.startsWith(QLatin1String("gbr")) || f.startsWith(QLatin1String("argb"))
        || f.startsWith(QLatin1String("abgr")) || f.startsWith(QLatin1String("gray"))
        || f.startsWith(QLatin1String("ya")) || f.startsWith(QLatin1String("pal8")))
        return {0, 0};
    if (f.contains(QLatin1String("422")) || f.startsWith(QLatin1String("yuyv"))
        || f.startsWith(QLatin1String("uyvy")) || f.startsWith(QLatin1String("nv16")))
        return {1, 0};
    if (f.contains(QLatin1String("440")))
        return {0, 1};
    if (f.contains(QLatin1String("411")))
        return {2, 0};
    if (f.contains(QLatin1String("410")))
        return {2, 2};
    return {1, 1};
}

QRect FfmpegCrop(QSize frame, double width, double height, double x, double y, ChromaGrid grid)
{
    const int w = qBound(0, OnGrid(Rounded(width), grid.horizontal), frame.width());
    const int h = qBound(0, OnGrid(Rounded(height), grid.vertical), frame.height());
    int left = qMax(0, Rounded(x));
    int top = qMax(0, Rounded(y));
    // The place is pushed back against the size already cut to the grid. Its own cut to the grid
    // comes last and only lowers it, so the area stays inside the frame.
    if (left + w > frame.width())
        left = frame.width() - w;
    if (top + h > frame.height())
        top = frame.height() - h;
    return QRect(OnGrid(left, grid.horizontal), OnGrid(top, grid.vertical), w, h);
}

QRect FfmpegRatioCrop(QSize frame, double ratio, ChromaGrid grid)
{
    // The expressions as ffmpeg evaluates them: the width and height as real
    // numbers, the default place "(in_w-out_w)/2" from the real width.
    const double w = qMin(double(frame.width()), frame.height() * ratio);
    const double h = w / ratio;
    return FfmpegCrop(frame, w, h, (frame.width() - w) / 2, (frame.height() - h) / 2, grid);
}

CropPassOutcome CropPassOutcomeOf(const CropPassPlan &plan, ChromaGrid grid)
{
    QRect kept;
    if (plan.displayShape) {
        kept = FfmpegRatioCrop(plan.frame, plan.displayAspect, grid);
    } else {
        kept = FfmpegCrop(plan.frame, plan.box.width(), plan.box.height(), plan.box.x(), plan.box.y(), grid);
        // The second crop sees only the picture the first one left, so its place is moved by the
        // first crop's corner to count from the frame again.
        if (plan.aspect > 0)
            kept = FfmpegRatioCrop(kept.size(), WrittenRatio(plan.aspect), grid).translated(kept.topLeft());
    }
    return {MarginsAround(plan.frame, kept), plan.resized.isEmpty() ? kept.size() : plan.resized};
}

CropPassOutcome FixedShapeOutcome(QSize frame, bool wide, ChromaGrid grid)
{
    // The filter text writes the ratio as "16/9" or "4/3", which ffmpeg divides.
    const QRect kept = FfmpegRatioCrop(frame, wide ? 16.0 / 9.0 : 4.0 / 3.0, grid);
    return {MarginsAround(frame, kept), kept.size()};
}

CropMargins MarginsAround(QSize frame, const QRect &kept)
{
    // Uses width() and height() because QRect::right() and bottom() lie one pixel short of left +
    // width and top + height.
    return {kept.left(), frame.width() - kept.left() - kept.width(), kept.top(),
        frame.height() - kept.top() - kept.height()};
}
