/*
 * Builds one chain of picture corrections from the slider values of a record. ImageFXChain joins
 * the colour space conversion, the LUT and the corrections; the conversion, the LUT and most
 * corrections are left out at their neutral setting. The helper texts after EqText begin with ","
 * or are empty, so they can be appended directly. BuildImageFX checks the LUT first and then adds
 * the chain, even after a refusal.
 */
#include "command/filters/ImageFXFilter.h"

#include "command/AssemblyContext.h"
#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "probe/FilterFileChecks.h"
#include "platform/Folders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The position is the stored code, so the order must stay. The first entry fills code 0, which
// stands for no choice.
constexpr std::array<const char *, 9> kColorSpaces = {
    "", "bt470m", "bt470bg", "bt601-6-525", "bt601-6-625", "bt709", "smpte170m", "smpte240m", "bt2020"};

QString ColorSpaceName(int code)
{
    return code >= 1 && std::size_t(code) < kColorSpaces.size() ? QLatin1String(kColorSpaces[std::size_t(code)])
                                                                 : QString();
}

QString Num(double value)
{
    return FormatReal(value);
}

// A conversion needs both ends, so nothing is written unless both are chosen. Codes 5 and 8 end in
// "colorspace=iall=bt709:all=bt2020".
QString ColorSpaceText(const FilterObject &f)
{
    if (f.ImageFXColorSpaceIn < 1 || f.ImageFXColorSpaceOut < 1)
        return QString();
    const QString in = ColorSpaceName(f.ImageFXColorSpaceIn);
    const QString out = ColorSpaceName(f.ImageFXColorSpaceOut);
    return (in.isEmpty() ? QString() : QStringLiteral("scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=") + in)
           + (out.isEmpty() ? QString() : QStringLiteral(":all=") + out);
}

// The one correction that is written at neutral settings too: it opens the text without a ",",
// which the corrections behind it rely on. The divisor 100.0 keeps the fraction, so a saturation
// of 150 gives 1.5.
QString EqText(const FilterObject &f)
{
    // The contrast rises as the slider moves right: 0 at its left end, 1 in
    // the middle, 2 at its right end.
    QString text = QStringLiteral("eq=contrast=") + Num(f.ImageFXContrast / 100);
    if (f.ImageFXSaturation != 100)
        text += QStringLiteral(":saturation=") + Num(f.ImageFXSaturation / 100.0);
    if (f.ImageFXGamma != 100)
        text += QStringLiteral(":gamma=") + Num(f.ImageFXGamma / 100.0);
    return text;
}

QString VignetteText(const FilterObject &f)
{
    const int v = f.ImageFXVignette;
    if (v == 100)
        return QString();
    const bool backward = v > 100;
    // The divisor shrinks with the distance from 100, which widens the angle and strengthens the
    // effect: 50 gives PI/10 and 25 gives PI/5. Above 100 the scale is mirrored, so 150 gives
    // PI/10 again, with the backward mode.
    const QString angle = QStringLiteral("PI/") + Num((backward ? 200 - v : v) / 5.0);
    const QString mode = backward ? QStringLiteral(":mode=backward") : QString();
    // The random part changes the angle only with eval=frame; by default the filter evaluates it
    // once at the start.
    if (f.ImageFXVignetteFlicker)
        return QStringLiteral(",vignette='") + angle + QStringLiteral("+random(1)*PI/50':eval=frame") + mode;
    return QStringLiteral(",vignette=") + angle + mode;
}

// Moves one point of the tone curve, written as input/output. Below 100 the input moves: 50 maps
// 0.35 to 0.25, which darkens the shadows. Above 100 the output moves: 150 maps 0.25 to 0.35,
// which lifts them. At 0 the point lies at 0.45, still left of the next one at 0.5, as curves
// needs rising inputs. The double quotes keep the blanks between the points inside one argument.
QString ShadowText(int s)
{
    if (s == 100)
        return QString();
    if (s < 100)
        return QStringLiteral(",curves=master=\"0/0 ") + Num(0.25 - (s - 100) / 500.0)
               + QStringLiteral("/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1\"");
    return QStringLiteral(",curves=master=\"0/0 0.25/") + Num(0.25 + (s - 100) / 500.0)
           + QStringLiteral(" 0.5/0.5 0.73/0.73 0.868/0.868 1/1\"");
}

QString LevelsText(const char *prefix, const QString &t)
{
    // prefix is "i" or "o" followed by "min" or "max".
    const QString p = QLatin1String(prefix);
    return QStringLiteral(",colorlevels=r") + p + u'=' + t + QStringLiteral(":g") + p + u'=' + t + QStringLiteral(":b")
           + p + u'=' + t;
}

// Each slider moves the input limit in one direction and the output limit in the other. Black at
// 50 sets the input minimum to 0.25, so darker tones become black; at 150 it sets the output
// minimum to 0.25, so black turns grey. White at 50 lowers the output maximum to 0.75, at 150 the
// input maximum.
QString BlackWhiteText(const FilterObject &f)
{
    QString text;
    const int k = f.ImageFXBlack;
    if (k < 100)
        text += LevelsText("imin", Num((100 - k) / 200.0));
    else if (k > 100)
        text += LevelsText("omin", Num((k - 100) / 200.0));
    const int l = f.ImageFXWhite;
    if (l < 100)
        text += LevelsText("omax", Num(1 + (l - 100) / 200.0));
    else if (l > 100)
        text += LevelsText("imax", Num(1 - (l - 100) / 200.0));
    return text;
}

QString BalanceText(const FilterObject &f)
{
    if (f.ImageFXColorLevelR == 100 && f.ImageFXColorLevelG == 100 && f.ImageFXColorLevelB == 100)
        return QString();
    const QString r = Num((f.ImageFXColorLevelR - 100) / 100.0);
    const QString g = Num((f.ImageFXColorLevelG - 100) / 100.0);
    const QString b = Num((f.ImageFXColorLevelB - 100) / 100.0);
    QString text = QStringLiteral(",colorbalance=");
    // Shadows, midtones and highlights get the same three shifts, so the balance applies to the
    // whole tonal range. A slider at 150 gives 0.5, one at 80 gives -0.2.
    for (const char *range : {"s", "m", "h"}) {
        const QString x = QLatin1String(range);
        if (x != QLatin1String("s"))
            text += u':';
        text += u'r' + x + u'=' + r + QStringLiteral(":g") + x + u'=' + g + QStringLiteral(":b") + x + u'=' + b;
    }
    return text;
}

// The straightening turn, cropped to the largest centred rectangle of the
// source's shape and scaled back. Without a usable source size nothing is
// written (the crop factors would not be numbers).
QString RotateText(const FilterObject &f, const QString &resolution)
{
    const int r = f.ImageFXRotate;
    if (r == 100)
        return QString();
    const qsizetype x = resolution.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (x < 0)
        return QString();
    const int width = CutToInt(Val(resolution.left(x)));
    const int height = CutToInt(Val(resolution.mid(x + 1)));
    if (width <= 0 || height <= 0)
        return QString();
    // The slider counts tenths of a degree from 100, so 110 turns by 1 degree. The size below
    // needs only the amount of the turn, hence the absolute value.
    const double degrees = (r - 100) / 10.0;
    const double a = std::abs(degrees) * std::numbers::pi / 180;
    const double w = width;
    const double h = height;
    const double q = w / h;
    double innerW = 0;
    double innerH = 0;
    // The shorter side of the source limits the rectangle, so its formula comes first and the
    // other side follows from the shape. For 1920x1080 at 1 degree the divisor is about 1.031,
    // which gives about 1862 by 1048.
    if (q >= 1) {
        innerH = h / (q * std::sin(a) + std::cos(a));
        innerW = q * innerH;
    } else {
        const double p = h / w;
        innerW = w / (p * std::sin(a) + std::cos(a));
        innerH = p * innerW;
    }
    // With the ratio x of source to inner side, 2 - x is never above 1/x, so the crop stays within
    // the rectangle and no empty corner shows: 1.031 gives 0.969 against 0.970. The scale then
    // restores the source size for what follows.
    return QStringLiteral(",rotate=") + Num(degrees) + QStringLiteral("*PI/180:ow=iw*") + Num(2 - w / innerW)
           + QStringLiteral(":oh=ih*") + Num(2 - h / innerH) + QStringLiteral(",scale=") + QString::number(width) + u':'
           + QString::number(height);
}

} // namespace

QString ImageFXLutFolder()
{
    return ResourcesFolder() + QStringLiteral("/LUTs");
}

QString ImageFXLutPath(const QString &name)
{
    return ImageFXLutFolder() + u'/' + name + QStringLiteral(".cube");
}

int ImageFXKelvin(qint64 temperatureSetting)
{
    // The setting runs against the Kelvin value: 5000 gives 8000 before the limits apply, and 6500
    // stays 6500. The limits are applied in 64 bits, so the conversion to int cannot overflow.
    return int(std::clamp<qint64>(13000 - temperatureSetting, ImageFXLowestKelvin, ImageFXHighestKelvin));
}

bool ImageFXUsesLut(const FilterObject &f)
{
    // Any text other than this word counts as the name of a LUT.
    return !SameText(f.ImageFXColorLUT, QStringLiteral("Disable"));
}

QString ImageFXChain(const FilterObject &f, const QString &resolution)
{
    QString chain = ColorSpaceText(f);
    // Sets the "," only between parts, as the chain may still be empty when the LUT or the
    // corrections are added.
    const auto add = [&chain](const QString &text) {
        if (!chain.isEmpty())
            chain += u',';
        chain += text;
    };
    // The path between double quotes stays one argument of the split line
    // (which removes them), escaped for the graph and option levels inside
    // the single quotes.
    if (ImageFXUsesLut(f))
        add(QStringLiteral("lut3d=file='\"") + EscapeFilterPath(ImageFXLutPath(f.ImageFXColorLUT))
            + QStringLiteral("\"'"));
    QString text = EqText(f);
    // The neutral position differs from slider to slider, and each is subtracted before scaling.
    // Here 200 gives 0.5 and sharpens, while 100 gives -0.5 and blurs.
    if (f.ImageFXUnsharp != 150)
        text += QStringLiteral(",unsharp=la=") + Num((f.ImageFXUnsharp - 150) / 100.0);
    if (f.ImageFXNoise != 0)
        text += QStringLiteral(",noise=c0s=") + QString::number(f.ImageFXNoise) + QStringLiteral(":allf=t");
    // The factor 3 stretches the range to stops of exposure: 150 gives 1.5.
    if (f.ImageFXBrightness != 100)
        text += QStringLiteral(",exposure=") + Num((f.ImageFXBrightness - 100) / 100.0 * 3);
    if (f.ImageFXVibrance != 200)
        text += QStringLiteral(",vibrance=") + Num((f.ImageFXVibrance - 200) / 100.0);
    if (f.ImageFXTemperatur != 6500)
        text += QStringLiteral(",colortemperature=temperature=") + QString::number(ImageFXKelvin(f.ImageFXTemperatur));
    // The turn comes last, so its crop and scale work on the corrected picture.
    text += VignetteText(f) + ShadowText(f.ImageFXShadows) + BlackWhiteText(f) + BalanceText(f)
            + RotateText(f, resolution);
    add(text);
    return chain;
}

void BuildImageFX(FilterChainRun &run, const FilterObject &f)
{
    // The LUT is one of the program's own, found by its name in its folder.
    if (ImageFXUsesLut(f)) {
        // A separator in the name would lead ImageFXLutPath out of the LUT folder, so such a name
        // is refused before any file is looked at.
        if (f.ImageFXColorLUT.contains(u'/') || f.ImageFXColorLUT.contains(u'\\'))
            run.ctx.Refuse({QStringLiteral("The Image FX filter's colour LUT \"%1\" is not one of the program's LUTs.")
                                .arg(CutForMessage(f.ImageFXColorLUT, 60)),
                            QStringLiteral("Choose the LUT again in the filter's settings.")});
        else
            CheckedFilterFile(run, f, QStringLiteral("colour LUT"), ImageFXLutPath(f.ImageFXColorLUT), &LutFileProblem);
    }
    AppendFilter(run, ImageFXChain(f, run.item.VideoResolution));
}
