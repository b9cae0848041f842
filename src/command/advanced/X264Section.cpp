// Options of libx264 (and of the hardware H.264 encoders where they apply).
#include "command/BuildContainerArguments.h"
#include "command/advanced/AdvancedRun.h"

#include "model/AdvancedOptionTables.h"
#include "model/TextRules.h"
#include "model/X264ProfileFormats.h"

namespace {

using A = AdvancedObject;

// The form of the option text depends on the table: the two command-line tables hold it with a
// leading space and dash, the parameter table as a bare key.
struct Switch {
    bool A::*field;
    const char *option; // written with " 1" when set, " 0" when cleared
};

// Written when ticked.
const Switch kOneWaySwitches[] = {
    {&A::EncodeOption_264ForceBluray, " -bluray-compat"},
    {&A::EncodeOption_264PsyVisOptimazation, " -psy"},
    {&A::EncodeOption_264IntraRefresh, " -intra-refresh"},
    {&A::EncodeOption_264SSim, " -ssim"},
    {&A::EncodeOption_264MixedRefs, " -mixed-refs"},
    {&A::EncodeOption_264AcessUnitDelimiters, " -aud"},
    {&A::EncodeOption_264a53cc, " -a53cc"},
};

// Written whenever the box differs from a new record's.
const Switch kTwoWaySwitches[] = {
    {&A::EncodeOption_264WeightedBframes, " -weightb"},
    {&A::EncodeOption_264HighTransform, " -8x8dct"},
    {&A::EncodeOption_264FastPskip, " -fast-pskip"},
};

// These become keys inside -x264-params, so a space or dash in front would end up in the key. Only
// a ticked box gives an entry.
const Switch kParamSwitches[] = {
    {&A::EncodeOption_264ForceInterlaced, "interlaced"},
    {&A::EncodeOption_264ForceNoInterlaced, "no-interlaced"},
    {&A::EncodeOption_264FakeInterlaced, "fake-interlaced"},
    {&A::EncodeOption_264ForceConstantFPS, "force-cfr"},
    {&A::EncodeOption_264nodctdecimate, "no-dct-decimate"},
};

// Adds the settings that libx264 takes as separate ffmpeg arguments; the caller skips it for a
// hardware encoder. A setting that is left out stays with the preset and tune written earlier.
void AppendDirectOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    // Row 0 means no choice, so the row is one ahead of the value: row 3 writes 2.
    AppendChoice(t, a.EncodeOption_264WeightedP, {nullptr, " -weightp 0", " -weightp 1", " -weightp 2"});
    const QString &partitions = a.EncodeOption_264Partitions;
    if (!partitions.isEmpty() && !SameText(partitions, QStringLiteral("Default")))
        t += QStringLiteral(" -partitions ") + AsOneArgument(partitions.toLower());
    AppendChoice(t, a.EncodeOption_264AQMode, {nullptr, " -aq-mode 1", " -aq-mode 2", " -aq-mode 3"});
    // The strength is stored in hundredths: 120 stands for 1.2.
    const qint64 aqStrength = run.ValueOr(&A::EncodeOption_264AQStrength, X264AQStrengthDefault);
    if (aqStrength != X264AQStrengthDefault)
        t += QStringLiteral(" -aq-strength ") + RealText(aqStrength / 100.0);
    // The fields hold list rows, not offsets. Both offsets share one argument, so a change to
    // either row writes both.
    const qint64 alpha = run.ValueOr(&A::EncodeOption_264DeblockAlpha, DeblockZeroRow);
    const qint64 beta = run.ValueOr(&A::EncodeOption_264DeblockBeta, DeblockZeroRow);
    if (alpha != DeblockZeroRow || beta != DeblockZeroRow)
        t += QStringLiteral(" -deblock %1:%2")
                 .arg(DeblockOffsetFromRow(alpha))
                 .arg(DeblockOffsetFromRow(beta));
    AppendChoice(t, a.EncodeOption_264PyramidBframes, {nullptr, " -b-pyramid 1", " -b-pyramid 2"});
    AppendChoice(t, a.EncodeOption_264EncodeOption_avcintraclass,
                 {nullptr, " -avcintra-class 50", " -avcintra-class 100", " -avcintra-class 200"});
    AppendChoice(t, a.EncodeOption_264Nalhrd, {nullptr, " -nal-hrd vbr", " -nal-hrd cbr"});
    if (a.EncodeOption_MacroblockTree)
        t += QStringLiteral(" -mbtree 0");
    for (const Switch &s : kOneWaySwitches)
        if (a.*s.field)
            t += QLatin1String(s.option) + QStringLiteral(" 1");
    // Leaving the option out would not turn the tool off, so a changed box writes its state either
    // way: clearing the first gives " -weightb 0".
    for (const Switch &s : kTwoWaySwitches)
        if (run.Touched(s.field))
            t += QLatin1String(s.option) + (a.*s.field ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    if (a.EncodeOption_DirectPrediction >= 1)
        t += QStringLiteral(" -direct-pred ") + QString::number(a.EncodeOption_DirectPrediction);
    // The option takes both numbers at once, so a change to either writes the pair. The strength
    // is in hundredths, while the trellis is already the number to write: 80 and 0 stand for 0.8
    // and 0. 100 / 100.0 is exactly 1.0, so the comparison of doubles holds.
    const qint64 psyStrength = run.ValueOr(&A::EncodeOption_PsyStrength, 100);
    if (psyStrength / 100.0 != 1.0 || a.EncodeOption_PsyTrellis > 0)
        t += QStringLiteral(" -psy-rd ") + RealText(psyStrength / 100.0) + u':'
             + RealText(a.EncodeOption_PsyTrellis);
    // An empty optional leaves the frame count to the encoder; a count of 0 is a value and is
    // written.
    if (const std::optional<qint64> frames = LookAheadFrames(a))
        t += QStringLiteral(" -rc-lookahead ") + QString::number(*frames);
}

// Collects the settings for -x264-params as one text. The caller leaves the whole option out when
// the text is empty, since the option needs a value.
QString X264Params(const AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QList<ParamItem> items;
    for (const Switch &s : kParamSwitches)
        if (a.*s.field)
            items.append({QLatin1String(s.option), QStringLiteral("1")});
    // The dead zones are written as a pair: changing only the inter one still writes the intra one
    // with its default.
    const qint64 inter = run.ValueOr(&A::EncodeOption_264DeadzoneInter, X264DeadzoneInterDefault);
    const qint64 intra = run.ValueOr(&A::EncodeOption_264DeadzoneIntra, X264DeadzoneIntraDefault);
    if (inter != X264DeadzoneInterDefault || intra != X264DeadzoneIntraDefault) {
        items.append({QStringLiteral("deadzone-inter"), QString::number(inter)});
        items.append({QStringLiteral("deadzone-intra"), QString::number(intra)});
    }
    // Negative offsets are valid, so the test is for a difference from 0.
    if (a.EncodeOption_Chromaoffset != 0)
        items.append({QStringLiteral("chroma_qp_offset"), QString::number(a.EncodeOption_Chromaoffset)});
    // Row 0 is no choice and type 0 is a real arrangement, so the rows are shifted by one: row 4
    // writes 3.
    if (a.EncodeOption_264EncodeOption_framepacking >= 1)
        items.append({QStringLiteral("frame-packing"),
                      QString::number(a.EncodeOption_264EncodeOption_framepacking - 1)});
    return JoinParams(X264ParamsOrder(), items);
}

} // namespace

void AppendX264Options(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // The pixel format check, the preset names and the direct options hold for libx264 only, and
    // this flag keeps them from hardware encoders.
    const bool hardware = run.hardwareEncoder();
    // x264 refuses to open with such a pair: the job is refused before it runs.
    if (!hardware && !X264ProfileCarries(a.EncodeOption_264Profile, run.video.PixelFormat))
        run.ctx.Refuse({QStringLiteral("The x264 profile %1 cannot encode the pixel format %2.")
                            .arg(X264ProfileName(a.EncodeOption_264Profile), CutForMessage(run.video.PixelFormat)),
                        QStringLiteral("Choose a profile that carries the format in the x264 options (High10 for "
                                       "10-bit, High422 for 4:2:2, High444 for 4:4:4), or another pixel format in "
                                       "the video settings.")});
    AppendChoice(run.text, a.EncodeOption_264Profile,
                 {nullptr, " -profile:v baseline", " -profile:v main", " -profile:v high",
                  " -profile:v high10", " -profile:v high422", " -profile:v high444"});
    // The range test guards the table index: row 1 reads entry 0 and row 10 entry 9; other rows
    // write no preset.
    if (!hardware && a.EncodeOption_264Preset >= 1 && a.EncodeOption_264Preset <= 10)
        run.text += QStringLiteral(" -preset ")
                    + QLatin1String(X26xPresetNames()[a.EncodeOption_264Preset - 1]);
    AppendChoice(run.text, a.EncodeOption_264Tune,
                 {nullptr, " -tune film", " -tune animation", " -tune grain", " -tune psnr",
                  " -tune ssim", " -tune fastdecode", " -tune zerolatency"});
    const QString level = a.EncodeOption_264Level.trimmed();
    // Text that is not a number, or a level of 0, writes nothing. The dot is dropped from the
    // rest, so "4.1" becomes 41, the level times ten as H.264 counts it.
    if (IsNumberText(level) && Val(level) != 0) {
        QString written = level;
        const qsizetype dot = written.indexOf(u'.');
        if (dot >= 0)
            written.remove(dot, 1);
        run.text += QStringLiteral(" -level ") + written;
    }
    if (!hardware)
        AppendDirectOptions(run);
    const QString params = X264Params(run);
    if (!params.isEmpty())
        run.text += QStringLiteral(" -x264-params ") + params;
}
