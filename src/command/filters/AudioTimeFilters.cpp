// The time and restoration sections of the audio filter chain: reverse,
// per-channel delays, timestamps, declick, the exciter and the resampler.
#include "command/filters/AudioFilterSections.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"

#include <QStringList>

#include <algorithm>

namespace {

QString Number(int value)
{
    return QString::number(value);
}

// One option of the typed texts: bare when it is plain, else named, so that
// its quoted value is never taken for another option's name.
QString TypedOption(const char *name, const QString &text)
{
    if (!AudioFilterOptionNeedsEscape(text))
        return text;
    return QLatin1String(name) + u'=' + AudioFilterOptionValue(text);
}

} // namespace

void BuildAudioReverseFilter(FilterChainRun &run, const FilterObject &filter)
{
    if (filter.AudioReverse)
        AppendFilter(run, QStringLiteral("areverse"));
}

void BuildAudioDelayFilter(FilterChainRun &run, const FilterObject &filter)
{
    // Channel 1 always takes the first place; an empty later field is left
    // out, so the next delay moves up one channel.
    const auto delay = [&](const QString &text) {
        return CheckedFilterValue(run, filter, QStringLiteral("delay"), text, FilterValueForm::Delay);
    };
    QString delays = filter.ADelayCh1.isEmpty() ? QString() : delay(filter.ADelayCh1);
    for (const QString *channel : {&filter.ADelayCh2, &filter.ADelayCh3, &filter.ADelayCh4, &filter.ADelayCh5,
                                   &filter.ADelayCh6, &filter.ADelayCh7}) {
        if (!channel->isEmpty())
            delays += u'|' + delay(*channel);
    }
    QString text = QStringLiteral("adelay=") + TypedOption("delays", delays);
    if (filter.ADelayAll)
        text += QStringLiteral(":all=1");
    AppendFilter(run, text);
}

void BuildSetAudioPtsFilter(FilterChainRun &run, const FilterObject &filter)
{
    // A description in square brackets after the expression never reaches
    // the filter.
    QString expression = filter.aSetPTSValue;
    const qsizetype bracket = expression.indexOf(u'[');
    if (bracket >= 0)
        expression.truncate(bracket);
    AppendFilter(run, QStringLiteral("asetpts=")
                          + TypedOption("expr", CheckedFilterExpression(run, filter, QStringLiteral("expression"),
                                                                        expression, ExpressionNames::Timestamps)));
}

void BuildDeclickFilter(FilterChainRun &run, const FilterObject &filter)
{
    AppendFilter(run, QStringLiteral("adeclick=window=") + Number(filter.ADeclickWindow) + QStringLiteral(":overlap=")
                          + Number(filter.ADeclickOverlap) + QStringLiteral(":arorder=")
                          + Number(filter.ADeclickArorder) + QStringLiteral(":threshold=")
                          + Number(filter.ADeclickThreshold) + QStringLiteral(":burst=")
                          + Number(filter.ADeclickBurst));
}

void BuildExciterFilter(FilterChainRun &run, const FilterObject &filter)
{
    // ffmpeg refuses values outside its own ranges (a drive below 0.1 and an
    // upper limit below 9999 Hz, both on the editor's sliders): they are
    // written at the nearest value it takes.
    const auto within = [](double value, double low, double high) { return std::clamp(value, low, high); };
    AppendFilter(run, QStringLiteral("aexciter=level_in=") + FormatReal(within(filter.aExciterLevelin, 0, 64))
                          + QStringLiteral(":level_out=") + FormatReal(within(filter.aExciterLevelOut, 0, 64))
                          + QStringLiteral(":amount=") + FormatReal(within(filter.aExciterAmount, 0, 64))
                          + QStringLiteral(":drive=") + FormatReal(within(filter.aExciterDrive / 10.0, 0.1, 10))
                          + QStringLiteral(":blend=") + FormatReal(within(filter.aExciterBlend, -10, 10))
                          + QStringLiteral(":freq=") + FormatReal(within(filter.aExciterFreq * 10.0, 2000, 12000))
                          + QStringLiteral(":ceil=") + FormatReal(within(filter.aExciterCeil * 10.0, 9999, 20000)));
}

void BuildResampleFilter(FilterChainRun &run, const FilterObject &filter)
{
    static const char *const kDitherMethods[] = {
        "0", "rectangular", "triangular", "triangular_hp", "lipshitz", "shibata", "low_shibata",
        "high_shibata", "f_weighted", "modified_e_weighted", "improved_e_weighted",
    };
    static const char *const kFilterTypes[] = {nullptr, "cubic", "blackman_nuttall", "kaiser"};
    static const char *const kSampleBits[] = {nullptr, "8", "16", "24", "32", "64"};

    // The filter always opens with its name; a dither method the list does
    // not have (from a preset) leaves that option out.
    QStringList options;
    const int method = filter.AResampleDitherMethod;
    if (method >= 0 && method < int(std::size(kDitherMethods)))
        options << QStringLiteral("dither_method=") + QLatin1String(kDitherMethods[method]);
    if (filter.AResampleDitherScale != 100)
        options << QStringLiteral("dither_scale=") + FormatReal(filter.AResampleDitherScale / 100.0);
    if (filter.AResampleFilterScale != 32)
        options << QStringLiteral("filter_size=") + Number(filter.AResampleFilterScale);
    const int type = filter.AResampleFilterType;
    if (type >= 1 && type < int(std::size(kFilterTypes)))
        options << QStringLiteral("filter_type=") + QLatin1String(kFilterTypes[type]);
    const int bits = filter.AResampleDitherSamples;
    if (bits >= 1 && bits < int(std::size(kSampleBits)))
        options << QStringLiteral("output_sample_bits=") + QLatin1String(kSampleBits[bits]);
    if (filter.AResamplePhaseShift != 10)
        options << QStringLiteral("phase_shift=") + Number(filter.AResamplePhaseShift);
    if (filter.AResampleCutoff != 97)
        options << QStringLiteral("cutoff=") + FormatReal(filter.AResampleCutoff / 100.0);
    // The number the sync text begins with ("44100Hz" is 44100).
    const double async = Val(filter.AResampleAsync);
    if (async > 0)
        options << QStringLiteral("async=") + FormatReal(async);
    if (filter.AResampleLinInterpolation)
        options << QStringLiteral("linear_interp=1");
    if (filter.AResamplerRematrixMaxval)
        options << QStringLiteral("rematrix_maxval=1");
    AppendFilter(run, QStringLiteral("aresample=") + options.join(u':'));
}
