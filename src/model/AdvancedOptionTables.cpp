/*
 * Turns the option fields of an AdvancedObject into the text that FFmpeg and the x264, x265 and
 * SVT-AV1 encoders read, with fixed tables deciding the spelling and order. Flag tables pair a
 * member pointer with a token, and JoinFlagTokens walks one against a record to collect the tokens
 * that are set. Name tables give JoinParams its key order, while the mastering display text is
 * built from numbers scaled to whole units. Nothing here keeps changing state, so the functions
 * can be called in any order.
 */
#include "model/AdvancedOptionTables.h"

#include <algorithm>
#include <cmath>

namespace {

using A = AdvancedObject;

// " -flags ". Global motion compensation and unlimited motion vectors are
// encoder options of their own (MpegSwitchOptions); the rate-distortion
// choices for CBP and QP belong to " -mpv_flags ".
const AdvancedFlagToken codecFlags[] = {
    {&A::EncodeOption_4Vector, "+mv4"},
    {&A::EncodeOption_PelMotion, "+qpel"},
    {&A::EncodeOption_Loop, "+loop"},
    {&A::EncodeOption_Globalheader, "+global_header"},
    {&A::EncodeOption_ILDCT, "+ildct"},
    {&A::EncodeOption_BitExact, "+bitexact"},
    {&A::EncodeOption_IntraCoding, "+aic"},
    {&A::EncodeOption_InterlacedMotion, "+ilme"},
    {&A::EncodeOption_ClosedGOP, "+cgop"},
};

// Like the table above, each token carries its own plus sign, so the set ones can be run together
// with an empty separator, as in "+fast+noout".
const AdvancedFlagToken codecFlags2[] = {
    {&A::EncodeOption_AllowSpeedTricks, "+fast"},
    {&A::EncodeOption_Skipbitstream, "+noout"},
    {&A::EncodeOption_PlaceGlobalHeaders, "+local_header"},
};

const AdvancedFlagToken mpegVideoFlags[] = {
    {&A::EncodeOption_EnforceGOP, "+strict_gop"},
    {&A::EncodeOption_AlwaysTryMB, "+mv0"},
    {&A::EncodeOption_NAQ, "+naq"},
    {&A::EncodeOption_RateCBP, "+cbp_rd"},
    {&A::EncodeOption_RateQP, "+qp_rd"},
    {&A::EncodeOption_OptimalMB, "+skip_rd"},
};

// These are complete options with a leading space and an argument, not values of one flag option.
// Joined with an empty separator, both give " -gmc 1 -umv 1".
const AdvancedFlagToken mpegSwitches[] = {
    {&A::EncodeOption_GlobalMotionCompensation, " -gmc 1"},
    {&A::EncodeOption_UnlVector, " -umv 1"},
};

// DecodeFormatFlags walks this table directly and singles out the genpts row by its member
// pointer, so that row must stay for forcing to work.
const AdvancedFlagToken decodeFormatFlags[] = {
    {&A::EncodeOption_DecodeIgnidx, "+ignidx"},
    {&A::EncodeOption_DecodeGenPTS, "+genpts"},
    {&A::EncodeOption_DecodeDoNotFillVal, "+nofillin"},
    {&A::EncodeOption_DecodeDisableAVParser, "+noparse"},
    {&A::EncodeOption_DecodeIgnoreDTS, "+igndts"},
    {&A::EncodeOption_Decodesortdts, "+sortdts"},
    {&A::EncodeOption_Decodediscardcorrupt, "+discardcorrupt"},
};

const AdvancedFlagToken vp8Flags[] = {
    {&A::EncodeOption_VP8Resilience, "+error_resilient"},
    {&A::EncodeOption_VP8UseALTREF, "+altref"},
};

// The first token has no plus sign, so row order matters: with an empty separator both give
// "resend_headers+latm".
const AdvancedFlagToken mpegTSFlags[] = {
    {&A::EncodeOption_MpegTSReemitPATPMT, "resend_headers"},
    {&A::EncodeOption_MpegTSLATM, "+latm"},
};

const AdvancedFlagToken segmentListFlags[] = {
    {&A::EncodeOption_SegmentCache, "+cache"},
    {&A::EncodeOption_SegmentLive, "+live"},
};

// Filter names have no joining sign of their own. FFmpeg chains bitstream filters with commas, so
// a comma separator yields "aac_adtstoasc,eac3_core".
const AdvancedFlagToken audioBitstreamFilters[] = {
    {&A::EncodeOption_AACADTSBitstream, "aac_adtstoasc"},
    {&A::EncodeOption_EAC3CoreBitstream, "eac3_core"},
};

const AdvancedFlagToken videoBitstreamFilters[] = {
    {&A::EncodeOption_imxdumpBitstream, "imxdump"},
    {&A::EncodeOptionMpeg4_unpack_bframesBitstream, "mpeg4_unpack_bframes"},
};

const char *const x264Params[] = {
    "interlaced", "no-interlaced", "fake-interlaced", "force-cfr", "no-dct-decimate",
    "deadzone-inter", "deadzone-intra", "chroma_qp_offset", "frame-packing",
};

// Sets order only. A parameter whose name is absent here is still written by JoinParams, but after
// all the listed ones. Names must match exactly, including case.
const char *const x265Params[] = {
    "level", "dolby-vision-profile", "atc-sei", "hevc-aq", "dhdr10-info", "no-wpp", "ctu",
    "min-cu-size", "tu-intra-depth", "tu-inter-depth", "me", "qcomp", "aq-mode", "aq-strength",
    "no-cutree", "subme", "merange", "scenecut", "max-merge", "rect", "amp", "early-skip", "pmode",
    "ref", "no-weightp", "weightb", "rdpenalty", "tskip", "tskip-fast", "constrained-intra",
    "no-strong-intra-smoothing", "bframes", "no-open-gop", "rc-lookahead", "no-b-pyramid",
    "fast-intra", "b-intra", "cu-lossless", "psnr", "b-adapt", "interlace", "rd", "rd-refine",
    "nr-intra", "max-tu-size", "no-temporal-mvp", "limit-refs", "psy-rd", "deblock", "no-signhide",
    "no-sao", "sao-non-deblock", "no-rdoq-level", "rdoq-level", "repeat-headers", "min-keyint",
    "keyint", "uhd-bd", "no-high-tier", "hdr10", "hdr10-opt", "dhdr10-opt", "master-display",
    "max-cll", "lossless",
};

const char *const svtAv1Params[] = {
    "hierarchical-levels", "preset", "tile-columns", "tile-rows", "scd", "lookahead",
    "enable-dg", "enable-hdr", "profile",
};

// After the name come x and y for red, then green, then blue, kept as text. MasterDisplayText
// writes green, blue, red instead, so don't copy columns across by position.
const MasterDisplayPrimaries primaries[] = {
    {"P3-D65", "0.68", "0.32", "0.265", "0.69", "0.15", "0.06"},
    {"Rec.709", "0.640", "0.330", "0.30", "0.60", "0.150", "0.060"},
    {"Rec.2020", "0.708", "0.292", "0.170", "0.797", "0.131", "0.046"},
};

// Values are in the form the record's fields hold: some are list rows rather than encoder numbers,
// and the two strengths are stored times 100.
const X265EncoderDefault x265Defaults[] = {
    {&A::EncodeOption_265ME, 1},               // hex
    {&A::EncodeOption_265SUBME, 2},
    {&A::EncodeOption_265EMRange, 57},
    {&A::EncodeOption_265maxmerge, 1},         // row 1: two candidates
    {&A::EncodeOption_265maxref, 2},           // row 2: three references
    {&A::EncodeOption_265AQMode, 2},
    {&A::EncodeOption_265AQStrength, 100},     // 1.0
    {&A::EncodeOption_265BframePlacement, 2},
    {&A::EncodeOption_265RDO, 3},
    {&A::EncodeOption_265LimitRefs, 3},
    {&A::EncodeOption_265psyrd, 200},          // 2.0
    {&A::EncodeOption_265DeblocktC, DeblockZeroRow},
    {&A::EncodeOption_265DeblockBeta, DeblockZeroRow},
};

// Runs from fastest to slowest, so moving an entry changes what a position in the list means.
const char *const presetNames[] = {
    "ultrafast", "superfast", "veryfast", "faster", "fast",
    "medium", "slow", "slower", "veryslow", "placebo",
};

// Positions are not FFmpeg's own comparison numbers, which begin with sad, a name not listed here.
// Pass the name on, not the index.
const char *const compareFunctions[] = {
    "sse", "satd", "dct", "psnr", "bit", "rd", "vsad", "vsse", "nsse", "chroma", "zero",
};

// A whole number for the mastering display; a value no number can hold
// (typed as "inf", or far out of range) is written as 0 or clamped.
QString WholeNumber(double value)
{
    // This must come before the clamp: NaN fails both comparisons there and would reach llround
    // unchanged.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Kept a little below the largest 64-bit integer, about 9.22e18, so that llround cannot
    // overflow.
    constexpr double limit = 9.0e18;
    value = value < -limit ? -limit : (value > limit ? limit : value);
    return QString::number(std::llround(value));
}

// Counts in steps of 0.00002, so 0.68 becomes 34000 and 0.265 becomes 13250.
QString Chromaticity(double value)
{
    return WholeNumber(value * 0.5 * 100000);
}

// Counts in steps of 0.0001, so 1000 becomes 10000000 and 0.005 becomes 50.
QString Luminance(double value)
{
    return WholeNumber(value * 10000);
}

} // namespace

// This and the similar accessors return views of static arrays: nothing is copied, and the views
// stay valid for the whole run.
std::span<const AdvancedFlagToken> CodecFlagTokens() { return codecFlags; }
std::span<const AdvancedFlagToken> CodecFlags2Tokens() { return codecFlags2; }
std::span<const AdvancedFlagToken> MpegVideoFlagTokens() { return mpegVideoFlags; }
std::span<const AdvancedFlagToken> MpegSwitchOptions() { return mpegSwitches; }
std::span<const AdvancedFlagToken> DecodeFormatFlagTokens() { return decodeFormatFlags; }
std::span<const AdvancedFlagToken> Vp8FlagTokens() { return vp8Flags; }
std::span<const AdvancedFlagToken> MpegTSFlagTokens() { return mpegTSFlags; }
std::span<const AdvancedFlagToken> SegmentListFlagTokens() { return segmentListFlags; }
std::span<const AdvancedFlagToken> AudioBitstreamFilters() { return audioBitstreamFilters; }
std::span<const AdvancedFlagToken> VideoBitstreamFilters() { return videoBitstreamFilters; }

// Tokens follow table order. The separator goes only between tokens, never first or last, and the
// result is empty when no field is set, which lets a caller drop the whole option.
QString JoinFlagTokens(const AdvancedObject &record, std::span<const AdvancedFlagToken> tokens,
                       QStringView separator)
{
    QString text;
    for (const auto &t : tokens) {
        if (!(record.*t.field))
            continue;
        if (!text.isEmpty())
            text += separator;
        text += QLatin1String(t.token);
    }
    return text;
}

// Forcing adds genpts even when the record has it off. Since both conditions are tested on the
// same row, it appears once at most and keeps its place: ignidx set plus forcing gives
// "+ignidx+genpts".
QString DecodeFormatFlags(const AdvancedObject &record, bool forceGenPts)
{
    QString text;
    for (const auto &t : decodeFormatFlags) {
        const bool forced = forceGenPts && t.field == &A::EncodeOption_DecodeGenPTS;
        if (record.*t.field || forced)
            text += QLatin1String(t.token);
    }
    return text;
}

// Both flags are always spelled out, on or off, so the result never relies on the muxer's or
// encoder's defaults. With only transparency detection set it is " -offsetting+transdiff",
// including the leading space.
QString GifFlagsValue(const AdvancedObject &record)
{
    QString text = record.EncodeOption_GIFpictureOffsetting ? QStringLiteral(" +offsetting")
                                                            : QStringLiteral(" -offsetting");
    text += record.EncodeOption_GIFtransparencyDetection ? QStringLiteral("+transdiff")
                                                         : QStringLiteral("-transdiff");
    return text;
}

std::span<const char *const> X264ParamsOrder() { return x264Params; }
std::span<const char *const> X265ParamsOrder() { return x265Params; }
std::span<const char *const> SvtAv1ParamsOrder() { return svtAv1Params; }

// Writes name=value pairs split by colons, listed names first in table order, then the rest in
// their original order. With the x265 order, keyint=250, foo=1, level=5.1 becomes
// "level=5.1:keyint=250:foo=1". Items sharing a name are all kept, in list order; an empty list
// gives an empty string.
QString JoinParams(std::span<const char *const> order, const QList<ParamItem> &items)
{
    QStringList parts;
    // Marks items already written, so the last loop adds only the leftovers.
    QList<bool> used(items.size(), false);
    for (const char *name : order) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!used[i] && items[i].name == QLatin1String(name)) {
                parts += items[i].name + u'=' + items[i].value;
                used[i] = true;
            }
        }
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!used[i])
            parts += items[i].name + u'=' + items[i].value;
    return parts.join(u':');
}

// Builds the x265 master-display value. For P3-D65 primaries it starts
// "G(13250,34500)B(7500,3000)R(34000,16000)".
QString MasterDisplayText(const AdvancedObject &r)
{
    // The first arg call fills the nine lowest markers together; %10 is then the only one left for
    // the second call, which supplies the minimum luminance.
    return QStringLiteral("G(%1,%2)B(%3,%4)R(%5,%6)WP(%7,%8)L(%9,%10)")
        .arg(Chromaticity(r.EncodeOption_265MasterGX), Chromaticity(r.EncodeOption_265MasterGY),
             Chromaticity(r.EncodeOption_265MasterBX), Chromaticity(r.EncodeOption_265MasterBY),
             Chromaticity(r.EncodeOption_265MasterRX), Chromaticity(r.EncodeOption_265MasterRY),
             Chromaticity(r.EncodeOption_265MasterWPX), Chromaticity(r.EncodeOption_265MasterWPY),
             Luminance(r.EncodeOption_265MasterLMax))
        .arg(Luminance(r.EncodeOption_265MasterLMin));
}

std::span<const MasterDisplayPrimaries> MasterDisplayPrimaryChoices() { return primaries; }
std::span<const char *const> X26xPresetNames() { return presetNames; }
std::span<const X265EncoderDefault> X265EncoderDefaults() { return x265Defaults; }

// Finds the row by comparing member pointers. Only fields listed in x265Defaults may be passed, as
// any other ends the program through qFatal.
qint64 X265EncoderDefaultOf(qint64 AdvancedObject::*field)
{
    for (const X265EncoderDefault &d : x265Defaults)
        if (d.field == field)
            return d.value;
    qFatal("X265EncoderDefaultOf: a field without an x265 default");
}
std::span<const char *const> CompareFunctionNames() { return compareFunctions; }

// Columns are settled first and rows give way, so the two never add up to more than 7. Columns 3
// and rows 6 return 3 and 4; negative input becomes 0.
Av1Tiles Av1TilesAccepted(qint64 columns, qint64 rows)
{
    const qint64 c = std::clamp<qint64>(columns, 0, 4);
    // With c at most 4, the upper bound is at least 3, so clamp always gets a valid range.
    return {c, std::clamp<qint64>(rows, 0, std::min<qint64>(6, 7 - c))};
}
