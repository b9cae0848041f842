// Blur, sharpen and detail: box blur, unsharp mask, smart blur, colour
// quantiser, edge detector, deblocker and debanding. The editors keep most
// values as slider positions; each is turned into ffmpeg's number here.
#include "command/filters/VideoChainSteps.h"
#include "command/filters/VideoPictureSections.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"

namespace {

// Writes the ffmpeg text for blurring, sharpening, edge detection, colour quantising, deblocking
// and debanding. Whole numbers pass through N, stored multiples are divided down by Scaled, and
// sliders whose zero point lies elsewhere are moved and divided by Shifted. Box blur and unsharp
// build their text in steps because some option groups are conditional; the others hand
// AppendFilter a single expression. The divisors and offsets here have to match the scale in which
// the records store their values, so neither side can change alone.
QString N(int value)
{
    return QString::number(value);
}

// (value + offset) / divisor in the line's number form.
QString Shifted(int value, double offset, double divisor)
{
    // The value becomes a double before the arithmetic, so the fraction survives: 55 with offset
    // -50 and divisor 10 gives 0.5, not 0.
    return FormatReal((double(value) + offset) / divisor);
}

} // namespace

void BoxblurSection(FilterChainRun &run, const FilterObject &f)
{
    QString text = QStringLiteral("boxblur=luma_radius=") + N(f.BoxBlurLumaRadius) + QStringLiteral(":luma_power=")
                   + N(f.BoxBlurLumaPower);
    // Radius and power go in together. With a chroma radius of 0 neither is written, and ffmpeg
    // then takes the luma values for chroma: it does not mean that chroma stays unblurred.
    if (f.BoxBlurChromaRadius >= 1)
        text += QStringLiteral(":chroma_radius=") + N(f.BoxBlurChromaRadius) + QStringLiteral(":chroma_power=")
                + N(f.BoxBlurChromaPower);
    // The same rule holds for alpha: left out, it follows the luma radius and power.
    if (f.BoxBlurAlphaRadius >= 1)
        text += QStringLiteral(":alpha_radius=") + N(f.BoxBlurAlphaRadius) + QStringLiteral(":alpha_power=")
                + N(f.BoxBlurAlphaPower);
    AppendFilter(run, text);
    AddStatusLabel(run, QStringLiteral("Boxblur"));
}

void UnsharpenSection(FilterChainRun &run, const FilterObject &f)
{
    // The amount slider has its neutral point at 50: 50 gives 0, 65 gives 1.5 (sharpen) and 40
    // gives -1 (blur). The matrix sizes are passed on unchanged, and ffmpeg wants them odd.
    QString text = QStringLiteral("unsharp=luma_msize_x=") + N(f.Unsharpenlumamsizex) + QStringLiteral(":luma_msize_y=")
                   + N(f.Unsharpenlumamsizey) + QStringLiteral(":luma_amount=")
                   + Shifted(f.UnsharpenLumaAmount, -50, 10);
    if (f.UnsharpenChromaAmount != 15)
        text += QStringLiteral(":chroma_msize_x=") + N(f.UnsharpenChromamsizex) + QStringLiteral(":chroma_msize_y=")
                + N(f.UnsharpenChromamsizey) + QStringLiteral(":chroma_amount=")
                + Shifted(f.UnsharpenChromaAmount, -50, 10);
    AppendFilter(run, text);
    AddStatusLabel(run, QStringLiteral("(Un)Sharpen"));
}

void SmartBlurSection(FilterChainRun &run, const FilterObject &f)
{
    // Three scales are in use. A radius of 0 becomes 1 and 150 becomes 2.5; a strength is stored
    // in hundredths; a threshold has its zero at 200, so 500 becomes 3 and 100 becomes -1. The
    // sign of the threshold matters, since ffmpeg filters flat areas above zero and edges below
    // it.
    AppendFilter(run, QStringLiteral("smartblur=lr=") + Shifted(f.SmartblurLumaRadius, 100, 100) + QStringLiteral(":ls=")
                          + Scaled(f.SmartblurLumaStrength, 100) + QStringLiteral(":lt=")
                          + Shifted(f.SmartblurLumaThreshold, -200, 100) + QStringLiteral(":cr=")
                          + Shifted(f.SmartblurChromaRadius, 100, 100) + QStringLiteral(":cs=")
                          + Scaled(f.SmartblurChromaStrength, 100) + QStringLiteral(":ct=")
                          + Shifted(f.SmartblurChromaThreshold, -200, 100));
    AddStatusLabel(run, QStringLiteral("Smart Blur"));
}

void EnhancedLBGSection(FilterChainRun &run, const FilterObject &f)
{
    // The seed is always written; with the same fixed seed and settings the quantiser's random
    // choices can be repeated.
    AppendFilter(run, QStringLiteral("elbg=codebook_length=") + N(f.elbgLength) + QStringLiteral(":nb_steps=")
                          + N(f.elbgSteps) + QStringLiteral(":seed=") + N(f.elbgSeed));
    AddStatusLabel(run, QStringLiteral("Enhanced LBG"));
}

void EdgeDetectSection(FilterChainRun &run, const FilterObject &f)
{
    // Both thresholds are stored in hundredths, 20 for 0.2. ffmpeg requires the low one not to
    // exceed the high one, and the order is not tested here.
    AppendFilter(run, QStringLiteral("edgedetect=low=") + Scaled(f.EdgeDetectLow, 100) + QStringLiteral(":high=")
                          + Scaled(f.EdgeDetectHigh, 100) + QStringLiteral(":mode=") + N(f.EdgeDetectMode));
    AddStatusLabel(run, QStringLiteral("Edge Detect"));
}

void DeblockSection(FilterChainRun &run, const FilterObject &f)
{
    // Type 0 selects the weak filter and any other value the strong one. The four thresholds are
    // stored a thousandfold, finer than elsewhere in this group: 98 stands for 0.098.
    AppendFilter(run, (f.deblockfiltertype == 0 ? QStringLiteral("deblock=filter=weak")
                                                : QStringLiteral("deblock=filter=strong"))
                          + QStringLiteral(":block=") + N(f.deblockBlockSize) + QStringLiteral(":alpha=")
                          + Scaled(f.deblockAlphaThreshold, 1000) + QStringLiteral(":beta=")
                          + Scaled(f.deblockBetaThreshold, 1000) + QStringLiteral(":gamma=")
                          + Scaled(f.deblockGammaThreshold, 1000) + QStringLiteral(":delta=")
                          + Scaled(f.deblockDeltaThreshold, 1000));
    AddStatusLabel(run, QStringLiteral("Deblock"));
}

void GradfunSection(FilterChainRun &run, const FilterObject &f)
{
    // Both values go by position, so strength must come before radius. With both stored a
    // hundredfold, 120 and 1600 become a strength of 1.2 and a radius of 16.
    AppendFilter(run, QStringLiteral("gradfun=") + Scaled(f.GradfunStrength, 100) + u':' + Scaled(f.GradfunRadius, 100));
    AddStatusLabel(run, QStringLiteral("Gradfun"));
}
