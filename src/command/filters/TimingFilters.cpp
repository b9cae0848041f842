#include "command/filters/TimingFilters.h"

#include "command/AssemblyContext.h"
#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

#include <cmath>

namespace {

// Whole seconds of a time text.
int WholeSeconds(const QString &timeText)
{
    return CutToInt(TimeTextToSeconds(timeText));
}

// The length of the converted part in whole seconds, which the fade-out
// counts back from: a time cutter's cut when one ran before, else the item's
// trimming texts, else the whole source.
int ConvertedSeconds(const FilterChainRun &run)
{
    const int start = run.cutStartSeconds >= 0 ? CutToInt(run.cutStartSeconds)
                                               : WholeSeconds(run.item.EncodeTrimmingStart);
    const int length = run.cutLengthSeconds >= 0 ? CutToInt(run.cutLengthSeconds)
                                                  : WholeSeconds(run.item.EncodeTrimmingLength);
    if (length != 0)
        return length;
    return WholeSeconds(run.item.PlayTime) - start;
}

// The fade's fourth value is its alpha switch, which ffmpeg takes as 0 or 1
// only: any alpha setting from 1 up fades the alpha channel (":1").
QString FadeAlpha(const FilterObject &f)
{
    return f.FadeAlpha >= 1 ? QStringLiteral(":1") : QString();
}

} // namespace

void BuildVideoFade(FilterChainRun &run, const FilterObject &f)
{
    const double fps = Val(run.item.VideoFPS);
    if (f.FadeIn > 0) {
        AppendFilter(run, QStringLiteral("fade=in:0:") + FormatReal(std::round(fps * f.FadeIn)) + FadeAlpha(f));
        AppendStatusLabel(run, QStringLiteral("Fade In"));
    }
    if (f.FadeOut > 0) {
        const double seconds = ConvertedSeconds(run);
        AppendFilter(run, QStringLiteral("fade=out:") + FormatReal(std::round(fps * seconds - fps * f.FadeOut)) + u':'
                              + FormatReal(std::round(fps * f.FadeOut)) + FadeAlpha(f));
        AppendStatusLabel(run, QStringLiteral("Fade Out"));
    }
}

void BuildSetPTS(FilterChainRun &run, const FilterObject &f)
{
    if (f.SetPTSValue.isEmpty())
        return;
    const qsizetype bracket = f.SetPTSValue.indexOf(u'[');
    const QString expression = CheckedFilterExpression(run, f, QStringLiteral("expression"),
                                                       bracket < 0 ? f.SetPTSValue : f.SetPTSValue.left(bracket),
                                                       ExpressionNames::Timestamps);
    AppendFilter(run, QStringLiteral("setpts=\"") + GraphEscaped(expression) + u'"');
    AppendStatusLabel(run, QStringLiteral("Set PTS"));
}

void BuildTimeCutter(FilterChainRun &run, const FilterObject &f)
{
    // The cut lives in this assembly only: the item's trimming settings are
    // the user's and stay as they are.
    AssemblyContext &ctx = run.ctx;
    ctx.TrimStartArgument.clear();
    const bool cutsStart = f.CutTimerStart != QLatin1String("0");
    if (cutsStart) {
        ctx.TrimStartArgument = QStringLiteral(" -ss ")
                                + CheckedFilterValue(run, f, QStringLiteral("start"), f.CutTimerStart,
                                                     FilterValueForm::Seconds);
        run.cutStartSeconds = Val(f.CutTimerStart);
    }
    if (f.CutTimerEnd != QLatin1String("0")) {
        const double source = WholeSeconds(run.item.PlayTime);
        const double end = Val(f.CutTimerEnd);
        const double remaining = cutsStart ? source - end - Val(f.CutTimerStart) : source - end;
        // Cuts that leave nothing would give ffmpeg a duration it refuses.
        if (remaining <= 0) {
            ctx.Refuse({QStringLiteral("The Time Cutter filter leaves nothing of this item."),
                        QStringLiteral("It cuts %1 seconds at the start and %2 at the end of %3 seconds. Choose "
                                       "shorter cuts in the filter's settings.")
                            .arg(FormatReal(cutsStart ? Val(f.CutTimerStart) : 0), FormatReal(end),
                                 FormatReal(source))});
            return;
        }
        ctx.TrimDurationArgument = QStringLiteral(" -t ") + FormatReal(remaining);
        run.cutLengthSeconds = remaining;
    }
    AppendStatusLabel(run, QStringLiteral("Time Cutter"));
}

void BuildVideoReverse(FilterChainRun &run, const FilterObject &f)
{
    if (f.VideoReverse)
        AppendFilter(run, QStringLiteral("reverse"));
}

void BuildPadFrames(FilterChainRun &run, const FilterObject &f)
{
    QString text = QStringLiteral("tpad=start=") + QString::number(f.tPadStartFrames)
                   + (f.tPadKindFramesStart == 0 ? QStringLiteral(":start_mode=add") : QStringLiteral(":start_mode=clone"));
    if (f.tPadEndFrames >= 1)
        text += QStringLiteral(":stop=") + QString::number(f.tPadEndFrames)
                + (f.tPadKindFramesEnd == 0 ? QStringLiteral(":stop_mode=add") : QStringLiteral(":stop_mode=clone"));
    AppendFilter(run, text);
}
