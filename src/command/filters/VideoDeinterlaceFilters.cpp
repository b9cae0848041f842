// Deinterlacers, inverse telecine, field handling and frame decimation.
#include "command/AssemblyContext.h"
#include "command/filters/FilterValues.h"
#include "command/filters/VideoChainSteps.h"
#include "command/filters/VideoPictureSections.h"
#include "model/FilterObject.h"
#include "probe/FilterFileChecks.h"

namespace {

// Turns the settings of one deinterlacing, telecine, field or decimation record into ffmpeg filter
// text and hands that text to the run through AppendFilter. Choices stored as list positions are
// looked up in constant tables whose entries carry their own option names and separators, while
// plain numbers go through N, which writes them the same way in any locale. The functions keep no
// state of their own: they share the FilterChainRun, so the order in which records are handled
// decides the order of the filters. The neural network's weights file and the detelecine pattern
// are typed input and go through a check before their filter is written.
QString N(int value)
{
    return QString::number(value);
}

} // namespace

void YadifSection(FilterChainRun &run, const FilterObject &f)
{
    // The stored parity is a list position one above ffmpeg's number: position 0 gives -1
    // (detect), 1 gives 0 (top field first) and 2 gives 1 (bottom field first). Reordering the
    // table changes what saved records mean.
    static constexpr const char *kParity[] = {":parity=-1", ":parity=0", ":parity=1"};
    AppendFilter(run, QStringLiteral("yadif=mode=") + N(f.YadifMode) + CodeText(kParity, f.Yadifparity)
                          + QStringLiteral(":deint=") + N(f.YadifAuto));
    AddStatusLabel(run, QStringLiteral("Yadif"));
}

void KernelDeinterlacingSection(FilterChainRun &run, const FilterObject &f)
{
    // Writes a switch in both states, so an unticked box reaches ffmpeg as "=0" and does not fall
    // back on the filter's default.
    const auto flag = [](const char *name, bool on) {
        return u':' + QLatin1String(name) + (on ? QStringLiteral("=1") : QStringLiteral("=0"));
    };
    AppendFilter(run, QStringLiteral("kerndeint=thresh=") + N(f.Kerndeintthres) + flag("map", f.Kerndeintmap)
                          + flag("order", f.Kerndeintorder) + flag("sharp", f.Kerndeintsharp)
                          + flag("twoway", f.Kerndeinttwosharp));
    AddStatusLabel(run, QStringLiteral("Kerndeinterlace"));
}

void MotionCompensationDeinterlacingSection(FilterChainRun &run, const FilterObject &f)
{
    // These entries end in a colon and the parity entries do too, because "qp=" follows them
    // directly. Mode 1, parity 0 and a QP of 1 give "mcdeint=mode=medium:parity=tff:qp=1".
    static constexpr const char *kMode[] = {"mcdeint=mode=fast:", "mcdeint=mode=medium:", "mcdeint=mode=slow:",
                                            "mcdeint=mode=extra_slow:"};
    static constexpr const char *kParity[] = {"parity=tff:", "parity=bff:"};
    AppendFilter(run, CodeText(kMode, f.MCDeintMode) + CodeText(kParity, f.MCDeintParity) + QStringLiteral("qp=")
                          + N(f.MCDeintQP));
    AddStatusLabel(run, QStringLiteral("Motion-compensation Deinterlacing"));
}

void W3FDeinterlacingSection(FilterChainRun &run, const FilterObject &f)
{
    // The first table opens the filter and the second starts with its own colon, so the two pieces
    // join without a separator: positions 1 and 0 give "w3fdif=filter=simple:deint=all".
    static constexpr const char *kFilter[] = {"w3fdif=filter=complex", "w3fdif=filter=simple"};
    static constexpr const char *kDeint[] = {":deint=all", ":deint=interlaced"};
    AppendFilter(run, CodeText(kFilter, f.w3fdifFilter) + CodeText(kDeint, f.w3fdifDeint));
    AddStatusLabel(run, QStringLiteral("W3F Deinterlacing Filter"));
}

void BobWeaverDeinterlacingSection(FilterChainRun &run, const FilterObject &f)
{
    // A parity above 1 is left out, and ffmpeg then detects the field order itself; 0 and 1 are
    // written as they stand. A stored 2 with mode 1 and deint 0 gives "bwdif=mode=1:deint=0".
    AppendFilter(run, QStringLiteral("bwdif=mode=") + N(f.bwdifMode)
                          + (f.bwdifParity <= 1 ? QStringLiteral(":parity=") + N(f.bwdifParity) : QString())
                          + QStringLiteral(":deint=") + N(f.bwdifdeint));
}

void DeinterlaceNeuralNetworkSection(FilterChainRun &run, const FilterObject &f)
{
    // Without its weights file the filter cannot run: it is left out.
    if (f.NnediWeightsFile.isEmpty())
        return;
    static constexpr const char *kField[] = {":field=af", ":field=a", ":field=t", ":field=b", ":field=tf", ":field=bf"};
    static constexpr const char *kNsize[] = {":nsize=s8x6", ":nsize=s16x6", ":nsize=s32x6", ":nsize=s48x6",
                                             ":nsize=s8x4", ":nsize=s16x4", ":nsize=s32x4"};
    static constexpr const char *kNNS[] = {":nns=n16", ":nns=n32", ":nns=n64", ":nns=n128", ":nns=n256"};
    static constexpr const char *kEtype[] = {":etype=a", ":etype=s"};
    static constexpr const char *kPscrn[] = {":pscrn=none", ":pscrn=original", ":pscrn=new"};
    // Comes after the test for an empty path, so the check sees a path that was really entered.
    // Its result is not used below: the filter text is built from the stored path.
    CheckedFilterFile(run, f, QStringLiteral("weights file"), f.NnediWeightsFile, &WeightsFileProblem);
    // The path goes through FilterPathText because a bare colon, as in a Windows drive, would end
    // the option's value in ffmpeg's filter syntax. The deint and qual options are written for
    // position 1 and otherwise left to ffmpeg's defaults.
    AppendFilter(run, QStringLiteral("nnedi=weights=") + FilterPathText(f.NnediWeightsFile)
                          + (f.NnediDeint == 1 ? QStringLiteral(":deint=interlaced") : QString())
                          + CodeText(kField, f.NnediField) + CodeText(kNsize, f.NnediNsize)
                          + CodeText(kNNS, f.NnediNNS)
                          + (f.NnediQual == 1 ? QStringLiteral(":qual=slow") : QString())
                          + CodeText(kEtype, f.NnediEtype) + CodeText(kPscrn, f.NnediPscrn));
}

void TelecineSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kOrder[] = {"order=auto", "order=bff", "order=tff"};
    // Position 1 is empty because it stands for pc_n, ffmpeg's default mode. The empty entry has
    // to stay, or the positions after it would select the wrong mode.
    static constexpr const char *kMode[] = {":mode=pc", "", ":mode=pc_u", ":mode=pc_n_ub", ":mode=pcn", ":mode=pcn_ub"};
    static constexpr const char *kField[] = {"", ":field=bottom", ":field=top"};
    static constexpr const char *kComb[] = {"", ":combmatch=sc", ":combmatch=full"};
    static constexpr const char *kDbg[] = {"", ":combdbg=pcn", ":combdbg=pcnub"};
    // The decimate part begins with a comma and so is a filter of its own, placed straight after
    // fieldmatch to drop the duplicate frames that field matching leaves. Order 2, mode 1, the
    // other lists at 0 and the box ticked give "fieldmatch=order=tff,decimate".
    AppendFilter(run, QStringLiteral("fieldmatch=") + CodeText(kOrder, f.TelecineOrder) + CodeText(kMode, f.TelecineMode)
                          + CodeText(kField, f.TelecineField) + CodeText(kComb, f.TelecineCombMatch)
                          + CodeText(kDbg, f.TelecineCombdbg)
                          + (f.TelecineDecimate ? QStringLiteral(",decimate") : QString()));
    AddStatusLabel(run, QStringLiteral("Telecine"));
}

void DetelecineSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kFirst[] = {"detelecine=first_field=0", "detelecine=first_field=1"};
    // The checked text is used from here on, for the digit sum as well as for the filter, so both
    // work on the same pattern.
    const QString pattern =
        CheckedFilterValue(run, f, QStringLiteral("pattern"), f.DeTelecinePatern, FilterValueForm::Digits);
    // The start frame is a place in the pattern: below the sum of its
    // digits, which ffmpeg counts it in.
    int fields = 0;
    // digitValue gives -1 for a character that is no digit, so the sum depends on the Digits check
    // above. Pattern "23" adds up to 5 fields.
    for (const QChar digit : pattern)
        fields += digit.digitValue();
    // With pattern "23" the start frames 0 to 4 pass and 5 is refused. An empty pattern sums to 0
    // and skips this test, which keeps the message from offering a range that ends at -1.
    if (fields > 0 && f.DeTelecineStartFrame >= fields)
        run.ctx.Refuse({QStringLiteral("The Detelecine filter's start frame %1 lies outside its pattern \"%2\".")
                            .arg(f.DeTelecineStartFrame)
                            .arg(pattern),
                        QStringLiteral("With this pattern the start frame goes from 0 to %1. Set it again in the "
                                       "filter's settings.")
                            .arg(fields - 1)});
    AppendFilter(run, CodeText(kFirst, f.DeTelecineFirstField) + QStringLiteral(":pattern=") + pattern
                          + QStringLiteral(":start_frame=") + N(f.DeTelecineStartFrame));
}

void TemporalFieldInterlacingSection(FilterChainRun &run, const FilterObject &f)
{
    // Both values go by position: the mode number first, then the low-pass flag as a bare word.
    // The flag therefore has to stay second.
    AppendFilter(run, QStringLiteral("tinterlace=") + N(f.TInterlacedMode)
                          + (f.TInterlacedLowPass ? QStringLiteral(":low_pass_filter") : QString()));
    AddStatusLabel(run, QStringLiteral("Tinterlace"));
}

void DeinterleaveFieldsSection(FilterChainRun &run, const FilterObject &f)
{
    // The luma table opens the filter, so it must come first; the chroma and alpha tables and the
    // swap switches bring their own leading colon. A swap is written when ticked and otherwise
    // left at ffmpeg's default, off.
    static constexpr const char *kLuma[] = {"il=luma_mode=none", "il=luma_mode=deinterleave",
                                            "il=luma_mode=interleave"};
    static constexpr const char *kChroma[] = {":chroma_mode=none", ":chroma_mode=deinterleave",
                                              ":chroma_mode=interleave"};
    static constexpr const char *kAlpha[] = {":alpha_mode=none", ":alpha_mode=deinterleave", ":alpha_mode=interleave"};
    AppendFilter(run, CodeText(kLuma, f.ILluma_mode) + CodeText(kChroma, f.ILChroma_mode)
                          + CodeText(kAlpha, f.ILAlpha_mode) + (f.ILluma_swap ? QStringLiteral(":luma_swap=1") : QString())
                          + (f.ILChroma_swap ? QStringLiteral(":chroma_swap=1") : QString())
                          + (f.ILAlpha_swap ? QStringLiteral(":alpha_swap=1") : QString()));
    AddStatusLabel(run, QStringLiteral("(De)Interleave Fields"));
}

void FieldorderSection(FilterChainRun &run, const FilterObject &f)
{
    // 0 means top field first; any other stored value becomes bottom field first.
    AppendFilter(run, f.FieldOrder == 0 ? QStringLiteral("fieldorder=tff") : QStringLiteral("fieldorder=bff"));
    AddStatusLabel(run, QStringLiteral("Fieldorder"));
}

void ExtractFieldSection(FilterChainRun &run, const FilterObject &f)
{
    AppendFilter(run, QStringLiteral("field=type=") + N(f.Field));
}

void DejudderSection(FilterChainRun &run, const FilterObject &f)
{
    // The record keeps a list position, not the cycle length: positions 0, 1 and 2 become cycles
    // of 4, 5 and 20.
    static constexpr const char *kCycle[] = {"dejudder=4", "dejudder=5", "dejudder=20"};
    AppendFilter(run, CodeText(kCycle, f.Dejudder));
    AddStatusLabel(run, QStringLiteral("Dejudder"));
}

void DecimateSection(FilterChainRun &run, const FilterObject &f)
{
    // The duplicate threshold is stored a hundredfold, so 110 stands for 1.1, whereas the cycle
    // and the scene-change threshold are written as stored.
    AppendFilter(run, QStringLiteral("decimate=cycle=") + N(f.decimatecycle) + QStringLiteral(":dupthresh=")
                          + Scaled(f.decimatedupthresh, 100) + QStringLiteral(":scthresh=") + N(f.decimatescthresh)
                          // The box says that chroma is left out of the metric,
                          // which ffmpeg counts in unless told otherwise.
                          + (f.decimatechroma ? QStringLiteral(":chroma=0") : QString()));
}

void MPDecimateSection(FilterChainRun &run, const FilterObject &f)
{
    // The fraction is stored in hundredths, 33 for 0.33. The optional setpts is a second filter
    // that renumbers the surviving frames: at 25 fps frame 50 lands at 2 seconds however many were
    // dropped before it. It must follow mpdecimate, since it counts the frames that reach it, and
    // it shortens the picture's running time.
    AppendFilter(run, QStringLiteral("mpdecimate=max=") + N(f.mpdecimateMax) + QStringLiteral(":hi=")
                          + N(f.mpdecimateHi) + QStringLiteral(":lo=") + N(f.mpdecimateLo) + QStringLiteral(":frac=")
                          + Scaled(f.mpdecimateFrac, 100)
                          + (f.mpdecimatePTS ? QStringLiteral(",setpts=N/FRAME_RATE/TB") : QString()));
}
