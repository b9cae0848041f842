// The loudness and level sections of the audio filter chain: earwax, the
// EBU R128 gain placeholder, fades, volume, stereo to binaural, the dynamic
// normaliser and loudnorm with its two-pass placeholder. The worker fills
// both placeholders from its analysis passes before the line runs.
#include "command/AssemblyContext.h"
#include "command/filters/AudioFilterSections.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

namespace {

QString Number(int value)
{
    return QString::number(value);
}

// The length of the output in seconds: the trimmed length, else the source's
// duration less the trimmed start.
double OutputSeconds(const batchObject &item)
{
    const double start = TimeTextToSeconds(item.EncodeTrimmingStart);
    const double length = TimeTextToSeconds(item.EncodeTrimmingLength);
    if (length != 0)
        return length;
    return TimeTextToSeconds(item.PlayTime) - start;
}

} // namespace

void BuildEarwaxFilter(FilterChainRun &run, const FilterObject &filter)
{
    if (filter.Earwax)
        AppendFilter(run, QStringLiteral("earwax"));
}

void BuildEbuR128Filter(FilterChainRun &run, const FilterObject &)
{
    AppendFilter(run, QStringLiteral("***LUFS***"));
}

void BuildAudioFadeFilter(FilterChainRun &run, const FilterObject &filter)
{
    // The fade-in keeps its fractions, as the fade-out does.
    if (filter.AudioFadeIn > 0)
        AppendFilter(run, QStringLiteral("afade=in:st=0:d=") + FormatReal(filter.AudioFadeIn));
    if (filter.AudioFadeOut > 0) {
        // The fade ends where the output ends, fractions of a second included.
        const double start = OutputSeconds(run.item) - filter.AudioFadeOut;
        AppendFilter(run, QStringLiteral("afade=out:st=") + FormatReal(start) + QStringLiteral(":d=")
                              + FormatReal(filter.AudioFadeOut));
    }
}

void BuildAdjustVolumeFilter(FilterChainRun &run, const FilterObject &filter)
{
    QString text = QStringLiteral("volume=") + Number(filter.Volume) + QStringLiteral("dB");
    if (!filter.VolumeClipping)
        text += QStringLiteral(":replaygain_noclip=0");
    AppendFilter(run, text);
}

void BuildBs2bFilter(FilterChainRun &run, const FilterObject &filter)
{
    switch (filter.bs2bProfile) {
    case 1:
        AppendFilter(run, QStringLiteral("bs2b=profile=cmoy"));
        break;
    case 2:
        AppendFilter(run, QStringLiteral("bs2b=profile=jmeier"));
        break;
    case 3:
        AppendFilter(run, QStringLiteral("bs2b=profile=default:fcut=") + Number(filter.bs2bFcut)
                              + QStringLiteral(":feed=") + Number(filter.bs2bFeed));
        break;
    default:
        // Row 0, and any row the editor does not offer: the default profile.
        AppendFilter(run, QStringLiteral("bs2b=profile=default"));
        break;
    }
}

void BuildDynamicNormalizerFilter(FilterChainRun &run, const FilterObject &filter)
{
    QString text = QStringLiteral("dynaudnorm=f=") + Number(filter.DynaudnormF) + QStringLiteral(":g=")
                   + Number(filter.DynaudnormG) + QStringLiteral(":p=") + FormatReal(filter.DynaudnormP / 100.0)
                   + QStringLiteral(":m=") + Number(filter.DynaudnormM);
    if (filter.DynaudnormR >= 1)
        text += QStringLiteral(":r=") + FormatReal(filter.DynaudnormR / 100.0);
    if (!filter.DynaudnormN)
        text += QStringLiteral(":n=0");
    if (filter.DynaudnormB)
        text += QStringLiteral(":b=1");
    text += QStringLiteral(":s=") + Number(filter.DynaudnormS);
    AppendFilter(run, text);
}

void BuildLoudnessNormalizationFilter(FilterChainRun &run, const FilterObject &filter)
{
    QString text = QStringLiteral("loudnorm=I=-") + FormatReal(filter.LoudNormI / 10.0) + QStringLiteral(":TP=-")
                   + FormatReal(filter.LoudNormTP / 10.0) + QStringLiteral(":LRA=")
                   + FormatReal(filter.LoudNormLRA / 10.0);
    if (!filter.LoudNormLinear)
        text += QStringLiteral(":linear=0");
    if (filter.LoudNormDualMono)
        text += QStringLiteral(":dual_mono=1");
    // Dual pass: the worker puts the measured values (each beginning with
    // ":") in place of the placeholder.
    if (filter.LoudNormMode == 1)
        text += QStringLiteral("***LOUDNORM***");
    AppendFilter(run, text);
}
