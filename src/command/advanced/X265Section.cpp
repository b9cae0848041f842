// Options of libx265: profile, preset and tune of their own, everything else
// in the " -x265-params " list.
#include "command/BuildContainerArguments.h"
#include "command/advanced/AdvancedRun.h"

#include "command/advanced/X265Rules.h"
#include "model/AdvancedOptionTables.h"
#include "model/TextRules.h"

#include <QFileInfo>

#include <limits>

namespace {

using A = AdvancedObject;

// "row + 1" is written only for a row below this one, so it never overflows.
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

// The value of a field whose new record holds another value than x265's own
// default, when it is to be written: the user chose it (whatever it is), or
// it holds neither the new record's value nor x265's; none otherwise.
std::optional<qint64> Written(const AdvancedRun &run, qint64 A::*field)
{
    // The encoder's default serves both as fallback and as the value compared against, so a field
    // for which ValueOr returns the fallback counts as unchanged.
    const qint64 neutral = X265EncoderDefaultOf(field);
    const qint64 value = run.ValueOr(field, neutral);
    if (IsChosen(run.adv, field) || value != neutral)
        return value;
    // Callers test the optional and not the number, so a chosen 0 is still written; testing the
    // value itself would lose it.
    return std::nullopt;
}

// Pairs a flag with the switch it turns on. A cleared flag writes nothing rather than name=0,
// which leaves the decision to x265, its preset and its tune.
struct ParamSwitch {
    bool A::*field;
    const char *name; // written as name=1 when set
};

// Collects the items in the order of the calls. That is not the order of the written text:
// JoinParams gets the list together with X265ParamsOrder at the end.
class X265List
{
public:
    // The overload that stores the item; the two below convert their value and end here. A literal
    // "1" matches the const char overload exactly, while a bare literal 0 would be ambiguous
    // between the number and the pointer.
    void add(const char *name, const QString &value) { items.append({QLatin1String(name), value}); }
    void add(const char *name, qint64 value) { add(name, QString::number(value)); }
    void add(const char *name, const char *value) { add(name, QLatin1String(value)); }
    // The value is a row of the list, and a null entry adds nothing. Tables for which row 0 means
    // "leave it to x265" therefore begin with nullptr.
    void addChoice(const char *name, qint64 value, std::initializer_list<const char *> values)
    {
        if (const char *v = Choice(value, values))
            add(name, v);
    }
    void addSwitches(const AdvancedObject &a, std::initializer_list<ParamSwitch> switches)
    {
        for (const ParamSwitch &s : switches)
            if (a.*s.field)
                add(s.name, "1");
    }
    // Open to the caller, which takes the leading "pools" item out again before joining.
    QList<ParamItem> items;
};

void AddAnalysisItems(const AdvancedRun &run, X265List &list)
{
    const AdvancedObject &a = run.adv;
    // The row picks the text, so the position in the list matters: row 9 writes level=51. A new
    // level inserted in the middle would shift the meaning of the saved rows after it.
    list.addChoice("level", a.EncodeOption_265Level,
                   {nullptr, "1", "2", "21", "3", "31", "4", "41", "5", "51", "52", "6", "61", "62", "85"});
    list.addChoice("dolby-vision-profile", a.EncodeOption_265DolbyVisionProfile, {nullptr, "50", "81", "82"});
    if (a.EncodeOption_265atcsei >= 1)
        list.add("atc-sei", a.EncodeOption_265atcsei);
    list.addSwitches(a, {{&A::EncodeOption_265HEVCAQ, "hevc-aq"}});
    // The path is escaped for ffmpeg's key=value list (a drive letter's
    // colon would end the item) and reaches x265 without quotation marks.
    if (!a.EncodeOption_265ToneMappingFile.isEmpty())
        list.add("dhdr10-info", EscapeListValue(a.EncodeOption_265ToneMappingFile));
    // The field name and the option point in opposite directions: a set flag writes no-wpp=1,
    // which turns wavefront processing off.
    list.addSwitches(a, {{&A::EncodeOption_265WaveFrontParallel, "no-wpp"}});
    list.addChoice("ctu", a.EncodeOption_265CUSize, {nullptr, "64", "32", "16"});
    list.addChoice("min-cu-size", a.EncodeOption_265MinCUSize, {nullptr, "64", "32", "16", "8"});
    if (a.EncodeOption_265intradepth >= 1)
        list.add("tu-intra-depth", a.EncodeOption_265intradepth);
    if (a.EncodeOption_265interdepth >= 1)
        list.add("tu-inter-depth", a.EncodeOption_265interdepth);
    // Row 0 is a real method here ("dia"), so no nullptr can stand for "not set". The Touched test
    // does that work; without it an untouched record would force a method over the preset's.
    if (run.Touched(&A::EncodeOption_265ME))
        list.addChoice("me", a.EncodeOption_265ME, {"dia", "hex", "umh", "star", "full"});
    // The exact comparison of doubles holds because the fallback is the same literal. Unlike the
    // fields that go through Written, a 0.6 chosen by hand is not written.
    const double qcomp = run.ValueOr(&A::EncodeOption_Qcompress, 0.6);
    if (qcomp != 0.6)
        list.add("qcomp", RealText(qcomp));
    if (const auto aqMode = Written(run, &A::EncodeOption_265AQMode))
        list.add("aq-mode", *aqMode);
    // Stored in hundredths: 80 is written as 0.8. The comparison in Written is made on the stored
    // number, before the division.
    if (const auto aqStrength = Written(run, &A::EncodeOption_265AQStrength))
        list.add("aq-strength", RealText(*aqStrength / 100.0));
    list.addSwitches(a, {{&A::EncodeOption_265cutree, "no-cutree"}});
    if (const auto subme = Written(run, &A::EncodeOption_265SUBME))
        list.add("subme", *subme);
    if (const auto merange = Written(run, &A::EncodeOption_265EMRange))
        list.add("merange", *merange);
}

void AddCodingToolItems(const AdvancedRun &run, X265List &list)
{
    const AdvancedObject &a = run.adv;
    // The fallback -1 means "write nothing", since 0 is a meaningful value: scenecut=0 switches
    // the detection off.
    const qint64 scenecut = run.ValueOr(&A::EncodeOption_SCThreshold, -1);
    if (scenecut >= 0)
        list.add("scenecut", scenecut);
    // The field is a row counted from 0 and the option a count from 1: row 2 writes max-merge=3.
    // Written compares rows, so the default it looks up has to be a row as well.
    if (const auto merge = Written(run, &A::EncodeOption_265maxmerge); merge && *merge < kLargest)
        list.add("max-merge", *merge + 1);
    list.addSwitches(a, {{&A::EncodeOption_265MotionPartitions, "rect"},
                         {&A::EncodeOption_265AsymmetricMotionPartitions, "amp"},
                         {&A::EncodeOption_265earlyskip, "early-skip"},
                         {&A::EncodeOption_265pmode, "pmode"}});
    // Row and count differ by one here too: row 3 writes ref=4.
    if (const auto refs = Written(run, &A::EncodeOption_265maxref); refs && *refs < kLargest)
        list.add("ref", *refs + 1);
    // The string decides what is written, not the field name: EncodeOption_265noweightb set gives
    // weightb=1, and EncodeOption_265noconstrainedintra below gives constrained-intra=1.
    list.addSwitches(a, {{&A::EncodeOption_265noweightp, "no-weightp"},
                         {&A::EncodeOption_265noweightb, "weightb"}});
    if (a.EncodeOption_265rdpenalty >= 1)
        list.add("rdpenalty", a.EncodeOption_265rdpenalty);
    list.addSwitches(a, {{&A::EncodeOption_265tskip, "tskip"},
                         {&A::EncodeOption_265tskipfast, "tskip-fast"},
                         {&A::EncodeOption_265noconstrainedintra, "constrained-intra"},
                         {&A::EncodeOption_265nostrongintrasmoothing, "no-strong-intra-smoothing"}});
    // Row 1, "Auto Depending on the Encoder", leaves the count to x265 (it
    // refuses a negative one).
    if (a.EncodeOption_BFrames >= 2)
        list.add("bframes", a.EncodeOption_BFrames - 2);
    list.addSwitches(a, {{&A::EncodeOption_ClosedGOP, "no-open-gop"}});
    // An optional again, so a look-ahead of 0 frames would be written and only a missing value
    // leaves the option out.
    if (const std::optional<qint64> frames = LookAheadFrames(a))
        list.add("rc-lookahead", *frames);
    list.addSwitches(a, {{&A::EncodeOption_265bpyramid, "no-b-pyramid"},
                         {&A::EncodeOption_265fastintra, "fast-intra"},
                         {&A::EncodeOption_265bintra, "b-intra"},
                         {&A::EncodeOption_265culossless, "cu-lossless"},
                         {&A::EncodeOption_265psnr, "psnr"}});
    if (const auto bAdapt = Written(run, &A::EncodeOption_265BframePlacement))
        list.add("b-adapt", *bAdapt);
    if (a.EncodeOption_265Interlaced >= 1)
        list.add("interlace", a.EncodeOption_265Interlaced);
    if (const auto rd = Written(run, &A::EncodeOption_265RDO))
        list.add("rd", *rd);
    list.addSwitches(a, {{&A::EncodeOption_265rdrefine, "rd-refine"}});
    if (a.EncodeOption_265NRIntra >= 1)
        list.add("nr-intra", a.EncodeOption_265NRIntra);
    // The sizes fall as the rows rise. 32 has no row because it is x265's own default, which row 0
    // leaves in place.
    list.addChoice("max-tu-size", a.EncodeOption_265MaxTUSize, {nullptr, "16", "8", "4"});
    list.addSwitches(a, {{&A::EncodeOption_265NoTemporalMVP, "no-temporal-mvp"}});
    // Row 3 (both limits) is x265's documented default, yet not its default
    // at every preset: chosen by hand it is written like the others.
    if (const auto limits = Written(run, &A::EncodeOption_265LimitRefs))
        list.addChoice("limit-refs", *limits, {"0", "1", "2", "3"});
    // Hundredths again: 150 is written as 1.5.
    if (const auto psyRd = Written(run, &A::EncodeOption_265psyrd))
        list.add("psy-rd", RealText(*psyRd / 100.0));
    // x265 takes both offsets in one option, tC first. When only one of them is to be written, the
    // other has to be given too and falls back to DeblockZeroRow. The comma parts them because a
    // colon would end the item in the list.
    const auto tc = Written(run, &A::EncodeOption_265DeblocktC);
    const auto beta = Written(run, &A::EncodeOption_265DeblockBeta);
    if (tc || beta)
        list.add("deblock", QStringLiteral("%1,%2")
                                .arg(DeblockOffsetFromRow(run.ValueOr(&A::EncodeOption_265DeblocktC, DeblockZeroRow)))
                                .arg(DeblockOffsetFromRow(run.ValueOr(&A::EncodeOption_265DeblockBeta, DeblockZeroRow))));
    list.addSwitches(a, {{&A::EncodeOption_265NoSignhide, "no-signhide"},
                         {&A::EncodeOption_265NoSao, "no-sao"},
                         {&A::EncodeOption_265saonondeblock, "sao-non-deblock"}});
    // Row 0 writes nothing, row 1 turns the option off by its own switch, and later rows are the
    // level plus 2: row 2 gives rdoq-level=0, row 4 gives rdoq-level=2.
    if (a.EncodeOption_265rdoqlevel == 1)
        list.add("no-rdoq-level", "1");
    else if (a.EncodeOption_265rdoqlevel >= 2)
        list.add("rdoq-level", a.EncodeOption_265rdoqlevel - 2);
    list.addSwitches(a, {{&A::EncodeOption_265repeatheaders, "repeat-headers"}});
}

void AddKeyFrameItems(const AdvancedRun &run, X265List &list)
{
    const AdvancedObject &a = run.adv;
    // The automatic interval replaces both typed values. The return keeps them from adding a
    // second min-keyint or keyint to the list.
    if (a.EncodeOption_GOPAutoSet) {
        const KeyFrameInterval gop = AutomaticKeyFrames(run);
        list.add("min-keyint", gop.minimum);
        list.add("keyint", gop.maximum);
        return;
    }
    if (a.EncodeOption_KeyintMin >= 1)
        list.add("min-keyint", a.EncodeOption_KeyintMin);
    // The size is typed text, so it is tested before it is converted; a text that is no number
    // leaves keyint out instead of writing a made-up one.
    if (IsNumberText(a.EncodeOption_GOPSize))
        list.add("keyint", RealText(Val(a.EncodeOption_GOPSize)));
}

void AddHdrItems(const AdvancedRun &run, X265List &list)
{
    const AdvancedObject &a = run.adv;
    list.addSwitches(a, {{&A::EncodeOption_265UHDBD, "uhd-bd"},
                         {&A::EncodeOption_265nohightier, "no-high-tier"},
                         {&A::EncodeOption_265ForceHDR, "hdr10"},
                         {&A::EncodeOption_265LumaHDR, "hdr10-opt"},
                         {&A::EncodeOption_265SEILimitsFrames, "dhdr10-opt"}});
    // Written without quotation marks: x265 would read them as part of the value.
    if (a.EncodeOption_265MasterDisplay)
        list.add("master-display", MasterDisplayText(a));
    // Both numbers form one value: 1000 and 400 give max-cll=1000,400.
    if (a.EncodeOption_265MaxCLL)
        list.add("max-cll", QStringLiteral("%1,%2").arg(a.EncodeOption_265MaxCLLValue).arg(a.EncodeOption_265MaxFALLValue));
    list.addSwitches(a, {{&A::EncodeOption_265lossless, "lossless"}});
}

// A job whose x265 options cannot give what they promise is refused before
// it starts: HDR values outside their ranges would be written as wrong
// metadata, a Dolby Vision profile without its preconditions makes x265
// refuse to open, and a tone-mapping file that is gone would be left out.
void RefuseUnsoundOptions(AdvancedRun &run)
{
    // The three checks do not depend on each other, and none returns early after a refusal.
    const AdvancedObject &a = run.adv;
    if (const QStringList hdr = HdrValueProblems(a); !hdr.isEmpty())
        run.ctx.Refuse({QStringLiteral("The HDR metadata of this item cannot be written."), hdr.join(u'\n')});
    if (const QStringList needs = DolbyVisionShortfalls(run.item); !needs.isEmpty())
        run.ctx.Refuse({QStringLiteral("x265 cannot encode Dolby Vision profile %1 with these settings.")
                            .arg(DolbyVisionProfileName(a.EncodeOption_265DolbyVisionProfile)),
                        QStringLiteral("It also needs:\n") + needs.join(u'\n')});
    // An empty path means no tone mapping and passes. isFile also turns down a directory, which a
    // plain test for existence would accept.
    const QString &toneMapping = a.EncodeOption_265ToneMappingFile;
    if (!toneMapping.isEmpty() && !QFileInfo(toneMapping).isFile())
        run.ctx.Refuse({QStringLiteral("The tone-mapping file \"%1\" does not exist.").arg(toneMapping),
                        QStringLiteral("Choose it again in the x265 options, or clear it.")});
}

} // namespace

void AppendX265Options(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // Comes before anything is appended to run.text, so the problems are reported ahead of the
    // work that relies on these values.
    RefuseUnsoundOptions(run);
    X265List list;
    // Has to be the first item added, because the removal further down takes whatever stands
    // first.
    if (run.coreRow >= 2)
        list.add("pools", "none");
    // Each entry brings its own leading blank, as it is appended straight to the line. Row 0 names
    // no profile; row 7 is main10.
    AppendChoice(run.text, a.EncodeOption_265Profile,
                 {nullptr, " -profile main", " -profile main-intra", " -profile mainstillpicture",
                  " -profile main444-8", " -profile main444-intra", " -profile main444-stillpicture",
                  " -profile main10", " -profile main10-intra", " -profile main422-10",
                  " -profile main422-10-intra", " -profile main444-10", " -profile main444-10-intra",
                  " -profile main12", " -profile main12-intra", " -profile main422-12",
                  " -profile main422-12-intra", " -profile main444-12", " -profile main444-12-intra"});
    // The range test guards the array access: row 1 reads entry 0 and row 10 entry 9. Any other
    // row writes no preset.
    if (a.EncodeOption_265Preset >= 1 && a.EncodeOption_265Preset <= 10)
        run.text += QStringLiteral(" -preset ")
                    + QLatin1String(X26xPresetNames()[a.EncodeOption_265Preset - 1]);
    AppendChoice(run.text, a.EncodeOption_265Tune,
                 {nullptr, " -tune psnr", " -tune ssim", " -tune grain", " -tune fastdecode",
                  " -tune zerolatency"});
    AddAnalysisItems(run, list);
    AddCodingToolItems(run, list);
    AddKeyFrameItems(run, list);
    AddHdrItems(run, list);
    // "pools" is no name of the fixed order and so would go last; it leads.
    QString params;
    // The condition must stay the same as the one that added "pools"; if they differed,
    // removeFirst would drop another option or run on an empty list.
    if (run.coreRow >= 2) {
        list.items.removeFirst();
        params = QStringLiteral("pools=none");
    }
    const QString rest = JoinParams(X265ParamsOrder(), list.items);
    // The colon is written only between two parts: "pools=none" and "qcomp=0.7" give
    // "pools=none:qcomp=0.7", while either alone stands without one.
    if (!rest.isEmpty())
        params += (params.isEmpty() ? QString() : QStringLiteral(":")) + rest;
    // With nothing to pass, the option is left out altogether, since it would otherwise stand on
    // the line without a value.
    if (!params.isEmpty())
        run.text += QStringLiteral(" -x265-params ") + AsOneArgument(params);
}
