// Colour adjustment (colour balance, eq, vibrance, normalize, histogram
// equalisation, vignette) and the colour matrix, curves, 3D LUT and pixel
// format filters.
#include "command/filters/FilterValues.h"
#include "command/filters/VideoChainSteps.h"
#include "command/filters/VideoPictureSections.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "probe/FilterFileChecks.h"

#include <utility>

void ColorBalanceSection(FilterChainRun &run, const FilterObject &f)
{
    // One filter per option, and only for the options away from 0.
    const std::pair<int, const char *> values[] = {
        {f.ColorBalanceRS, "colorbalance=rs="}, {f.ColorBalanceGS, "colorbalance=gs="},
        {f.ColorBalanceBS, "colorbalance=bs="}, {f.ColorBalanceRM, "colorbalance=rm="},
        {f.ColorBalanceGM, "colorbalance=gm="}, {f.ColorBalanceBM, "colorbalance=bm="},
        {f.ColorBalanceRH, "colorbalance=rh="}, {f.ColorBalanceGH, "colorbalance=gh="},
        {f.ColorBalanceBH, "colorbalance=bh="},
    };
    for (const auto &[value, prefix] : values)
        if (value != 0)
            AppendFilter(run, QLatin1String(prefix) + Scaled(value, 100));
    AddStatusLabel(run, QStringLiteral("Color Balance"));
}

void ColorEQAdjustmentSection(FilterChainRun &run, const FilterObject &f)
{
    // Only the options away from the value at which eq is left as it is
    // (gamma at 10).
    QStringList options;
    if (f.EQContrast != 0)
        options << QStringLiteral("contrast=") + Scaled(f.EQContrast, 100);
    if (f.EQBrightness != 0)
        options << QStringLiteral("brightness=") + Scaled(f.EQBrightness, 100);
    if (f.EQSaturation != 0)
        options << QStringLiteral("saturation=") + Scaled(f.EQSaturation, 100);
    if (f.EQGamma != 10)
        options << QStringLiteral("gamma=") + Scaled(f.EQGamma, 100);
    if (!options.isEmpty())
        AppendFilter(run, QStringLiteral("eq=") + options.join(u':'));
    AddStatusLabel(run, QStringLiteral("Color EQ Adjustment"));
}

void VibranceSection(FilterChainRun &run, const FilterObject &f)
{
    // The editor keeps slider positions with the neutral value in the
    // middle (intensity 200, balances 1000); ffmpeg's neutral values are 0
    // and 1.
    const auto offset = [](int value, int neutral) { return FormatReal(double(value - neutral) / 100.0); };
    AppendFilter(run, QStringLiteral("vibrance=intensity=") + offset(f.vibranceIntencity, 200) + QStringLiteral(":rbal=")
                          + offset(f.vibrancerbal, 1000) + QStringLiteral(":gbal=") + offset(f.vibrancegbal, 1000)
                          + QStringLiteral(":bbal=") + offset(f.vibrancebbal, 1000)
                          + (f.VibranceAlternate ? QStringLiteral(":alternate=1") : QString()));
}

void NormalizeSection(FilterChainRun &run, const FilterObject &f)
{
    AppendFilter(run, QStringLiteral("normalize=blackpt=black:whitept=white:smoothing=")
                          + QString::number(f.NormalizeSmoothing) + QStringLiteral(":independence=")
                          + Scaled(f.NormalizeRatio, 100) + QStringLiteral(":strength=")
                          + Scaled(f.NormalizeStrength, 100));
}

void ColorHistogramEQSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kAntibanding[] = {":antibanding=none", ":antibanding=weak", ":antibanding=strong"};
    AppendFilter(run, QStringLiteral("histeq=strength=") + Scaled(f.HisteqStrength, 100) + QStringLiteral(":intensity=")
                          + Scaled(f.HisteqIntensity, 100) + CodeText(kAntibanding, f.HisteqAntibanding));
    AddStatusLabel(run, QStringLiteral("Color Histogram EQ"));
}

void VignetteSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kMode[] = {":mode=forward", ":mode=backward"};
    static constexpr const char *kEval[] = {":eval=init", ":eval=frame"};
    static constexpr const char *kAspect[] = {":aspect=1/1", ":aspect=3/2", ":aspect=16/9", ":aspect=4/3"};
    AppendFilter(run, QStringLiteral("vignette=angle=") + Scaled(f.VignetteAngle, 100) + CodeText(kMode, f.VignetteMode)
                          + CodeText(kEval, f.VignetteEval)
                          + (f.VignetteDither ? QStringLiteral(":dither=1") : QStringLiteral(":dither=0"))
                          + CodeText(kAspect, f.VignetteAspect));
    AddStatusLabel(run, QStringLiteral("Vignette"));
}

void ConvertColorMatrixSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kMatrix[] = {"bt709", "bt601", "bt470", "bt470bg", "smpte240m", "smpte170m",
                                              "bt2020", "fcc"};
    const QString source = CodeText(kMatrix, f.ColorMatrixSource);
    const QString destination = CodeText(kMatrix, f.ColorMatrixDestination);
    // A conversion to the same matrix changes nothing, and ffmpeg refuses it.
    if (f.ColorMatrixSource != f.ColorMatrixDestination)
        AppendFilter(run, (source.isEmpty() ? QString() : QStringLiteral("colormatrix=") + source)
                          + (destination.isEmpty() ? QString() : u':' + destination));
    AddStatusLabel(run, QStringLiteral("Convert Color Matrix"));
}

void ColorCurvesSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kPresets[] = {nullptr,
                                               "curves=color_negative",
                                               "curves=cross_process",
                                               "curves=darker",
                                               "curves=increase_contrast",
                                               "curves=lighter",
                                               "curves=linear_contrast",
                                               "curves=medium_contrast",
                                               "curves=negative",
                                               "curves=strong_contrast",
                                               "curves=vintage"};
    // A chosen curves file is the more particular choice: it wins over a
    // preset set beside it.
    if (!f.CurvesASVFile.isEmpty()) {
        CheckedFilterFile(run, f, QStringLiteral("curves file"), f.CurvesASVFile, &CurvesFileProblem);
        AppendFilter(run, QStringLiteral("curves=psfile=") + FilterPathText(f.CurvesASVFile));
    } else
        AppendFilter(run, CodeText(kPresets, f.CurvesPreset));
    AddStatusLabel(run, QStringLiteral("Color Curves"));
}

void LUT3DSection(FilterChainRun &run, const FilterObject &f)
{
    if (f.LUT3DFile.isEmpty())
        return;
    static constexpr const char *kInterp[] = {":interp=nearest", ":interp=trilinear", ":interp=tetrahedral"};
    // The path keeps its letter case (file names differ by case here) and
    // goes in whole, blanks and quotes included.
    CheckedFilterFile(run, f, QStringLiteral("LUT file"), f.LUT3DFile, &LutFileProblem);
    AppendFilter(run, QStringLiteral("lut3d=") + FilterPathText(f.LUT3DFile) + CodeText(kInterp, f.LUT3DMode));
    AddStatusLabel(run, QStringLiteral("LUT 3D"));
}

void PixelFormatSection(FilterChainRun &run, const FilterObject &f)
{
    // A name of ffmpeg's pixel formats (the job start checks it against the
    // list of the ffmpeg in use).
    AppendFilter(run, QStringLiteral("format=pix_fmts=")
                          + CheckedFilterValue(run, f, QStringLiteral("pixel format"), f.FormatPixelFormat,
                                               FilterValueForm::Name)
                                .toLower());
}
