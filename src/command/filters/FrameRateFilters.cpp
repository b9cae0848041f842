/*
 * Writes the filter texts that change the frame rate, one function per filter type. Each reads its
 * settings from the record, turns list choices and stored codes into ffmpeg's option values and
 * hands the finished text to AppendFilter. An unusable rate or step refuses the assembly, while an
 * unknown code just leaves its option out, so that ffmpeg's default applies.
 */
#include "command/filters/FrameRateFilters.h"

#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"

#include <initializer_list>

namespace {

// ":name=" and the code's value; nothing for a code outside the list.
QString CodeOption(const char *name, int code, std::initializer_list<const char *> values)
{
    // The negative test comes first, because a negative code cast to an unsigned size would become
    // a huge number.
    if (code < 0 || std::size_t(code) >= values.size())
        return QString();
    // The code is the position in the list: 2 for "mi_mode" gives ":mi_mode=mci". Reordering a
    // list would change what stored records mean.
    return u':' + QLatin1String(name) + u'=' + QLatin1String(values.begin()[code]);
}

} // namespace

void BuildFrameRateInterpolating(FilterChainRun &run, const FilterObject &f)
{
    // A choice such as "25fps PAL" is reduced to its number, giving "framerate=fps=25".
    AppendFilter(run, QStringLiteral("framerate=fps=")
                          + FormatReal(CheckedLeadingNumber(run, f, QStringLiteral("frame rate"), f.FramerateFPS))
                          + QStringLiteral(":interp_start=")
                          + QString::number(f.FramerateInterpStart) + QStringLiteral(":interp_end=")
                          + QString::number(f.FramerateInterpEnd) + QStringLiteral(":scene=")
                          + QString::number(f.FramerateScene)
                          // ffmpeg detects scene changes unless told not to.
                          + (f.FramerateSceneChange ? QString() : QStringLiteral(":flags=0")));
    AppendStatusLabel(run, QStringLiteral("Frame Rate (by Interpolating)"));
}

void BuildFramestep(FilterChainRun &run, const FilterObject &f)
{
    AppendFilter(run, QStringLiteral("framestep=")
                          + FormatReal(CheckedLeadingNumber(run, f, QStringLiteral("step"), f.FramestepStep)));
    AppendStatusLabel(run, QStringLiteral("Framestep"));
}

void BuildFrameRateMotionInterpolation(FilterChainRun &run, const FilterObject &f)
{
    QString text = QStringLiteral("minterpolate=fps=")
                   + FormatReal(CheckedLeadingNumber(run, f, QStringLiteral("frame rate"), f.minterpolateFPS))
                   + CodeOption("mi_mode", f.minterpolatemimode, {"dup", "blend", "mci"});
    // The motion options belong to motion-compensated interpolation only.
    if (f.minterpolatemimode == 2) {
        // Stored codes are positions, not the values themselves: block size code 2 writes 16, and
        // search range code 3 writes 32.
        text += CodeOption("mc_mode", f.minterpolatemcmode, {"obmc", "aobmc"})
                + CodeOption("me_mode", f.minterpolatememode, {"bidir", "bilat"})
                + CodeOption("me", f.minterpolatememe, {"esa", "tss", "tdls", "ntss", "fss", "ds", "hexbs", "epzs", "umh"})
                + CodeOption("mb_size", f.minterpolatembsize, {"4", "8", "16"})
                + CodeOption("search_param", f.minterpolatesearchparam,
                             {"4", "8", "16", "32", "64", "128", "256", "512"});
        if (f.minterpolatevsmbc)
            text += QStringLiteral(":vsbmc=1");
    }
    // Scene change detection applies to all three modes, so it stands outside the branch above.
    // The threshold only has an effect with "fdiff".
    text += CodeOption("scd", f.minterpolatescd, {"none", "fdiff"}) + QStringLiteral(":scd_threshold=")
            + QString::number(f.minterpolatescdthreshold);
    AppendFilter(run, text);
}
