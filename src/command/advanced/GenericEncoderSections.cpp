// Options of ffmpeg's own encoders and the generic encoder options: field
// order, DCT, coder, trellis, motion estimation, comparison functions,
// colour signalling, the MPEG family, the scaler, key frames and quantisers.
// A private option of one encoder family goes only to that family: any other
// encoder would leave it unused.
#include "command/advanced/AdvancedRun.h"
#include "command/advanced/GenericFieldScope.h"

#include "model/AdvancedOptionTables.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"

namespace {

using A = AdvancedObject;

// Decided from the codec name alone, through the same rule the generic page uses, so line and page
// cannot disagree.
bool MpegVideoFamily(const AdvancedRun &run) { return MpegVideoCodec(run.video.codec); }

bool X264Family(const AdvancedRun &run) { return X264Codec(run.video.codec); }

// Whether the encoder takes a field of the generic page (the page says why
// where it does not).
bool Takes(const AdvancedRun &run, GenericField field)
{
    // An empty answer means the field is taken. Any text is the page's reason for refusing it, and
    // here it only counts as a no.
    return GenericFieldLeftOut(field, run.video.codec).isEmpty();
}

// This array and the next are read in step: entry i names the option for field i. A new comparison
// function needs an entry at the same place in both and a larger bound in the loop of
// AppendComparisonFunctions.
const char *const kCompareFunctionOptions[] = {" -cmp ", " -subcmp ", " -precmp ", " -mbcmp ", " -ildctcmp "};
qint64 A::*const kCompareFunctionFields[] = {&A::EncodeOption_CMP, &A::EncodeOption_SubCMP,
                                          &A::EncodeOption_PreCMP, &A::EncodeOption_MBcmp,
                                          &A::EncodeOption_ILDCTcmp};

// One on/off option. The fragment goes on the line when the field is set and the predicate accepts
// the run, and it starts with a space because fragments are joined without a separator.
struct CodecSwitch {
    bool A::*field;
    const char *fragment;
    bool (*applies)(const AdvancedRun &);
};

// XVID counts as MPEG-4 while the libxvid flag is off, so the MPEG-4 options follow it there. The
// flag is loaded on each call and not cached.
bool Mpeg4(const AdvancedRun &r) { return r.codecIs("MPEG4") || (r.codecIs("XVID") && !FFmpegHasXvid.load()); }
// Accepts XVID with or without libxvid, unlike Mpeg4, which drops it as soon as the library is
// there.
bool Mpeg4OrXvid(const AdvancedRun &r) { return Mpeg4(r) || r.codecIs("XVID"); }
bool Mpeg2(const AdvancedRun &r) { return r.codecIs("MPEG2VIDEO"); }
bool Mpeg12(const AdvancedRun &r) { return r.codecIs("MPEG1VIDEO") || Mpeg2(r); }
bool Mpeg24(const AdvancedRun &r) { return Mpeg2(r) || Mpeg4(r); }
// The other half of the XVID split: true only with libxvid, so for one value of the flag Xvid and
// Mpeg4 never both accept a run.
bool Xvid(const AdvancedRun &r) { return r.codecIs("XVID") && FFmpegHasXvid.load(); }
bool H263Plus(const AdvancedRun &r) { return r.codecIs("H263P"); }

// The table's order is the order of the options on the line. A tick left over from another codec
// stays harmless to the line because the predicate is asked as well as the field.
const CodecSwitch kMpegSwitches[] = {
    {&A::EncodeOption_DataPart, " -data_partitioning 1", Mpeg4},
    {&A::EncodeOption_Altscantable, " -alternate_scan 1", Mpeg24},
    {&A::EncodeOption_UseMPEGQuantizer, " -mpeg_quant 1", Mpeg4OrXvid},
    {&A::EncodeOption_Scanoffset, " -scan_offset 1", Mpeg12},
    {&A::EncodeOption_IntraVLC, " -intra_vlc 1", Mpeg2},
    {&A::EncodeOption_GlobalMotionCompensation, " -gmc 1", Xvid},
    {&A::EncodeOption_UnlVector, " -umv 1", H263Plus},
};

// Writes the joined flag lists. AppendMpegFamilyOptions calls it after its H265 return, so x265
// gets none of them.
void AppendFlagLists(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    if (run.codecContains("DNxHD") || run.codecContains("DNxHR")) {
        // DNxHR refuses interlaced DCT; DNxHD takes it.
        if (a.EncodeOption_ILDCT && run.codecContains("DNxHD"))
            run.text += QStringLiteral(" -flags +ildct");
        // Both DNx codecs leave here, so flags ticked on the page reach neither of them;
        // interlaced DCT is the one exception, above.
        return;
    }
    const QString flags = JoinFlagTokens(a, CodecFlagTokens());
    if (!flags.isEmpty())
        run.text += QStringLiteral(" -flags ") + flags;
    const QString flags2 = JoinFlagTokens(a, CodecFlags2Tokens());
    if (!flags2.isEmpty())
        run.text += QStringLiteral(" -flags2 ") + flags2;
    // The first two lists go to any codec that gets this far, while this one also needs the MPEG
    // video core, which owns the option.
    const QString mpvFlags = JoinFlagTokens(a, MpegVideoFlagTokens());
    if (!mpvFlags.isEmpty() && MpegVideoFamily(run))
        run.text += QStringLiteral(" -mpv_flags ") + mpvFlags;
}

} // namespace

void AppendH266Options(AdvancedRun &run)
{
    // Preset and tier are written on every call, with the field values as they stand. QPA is named
    // only to switch it off; when it is on, the encoder's own default stands.
    run.text += QStringLiteral(" -preset %1 -tier %2")
                    .arg(run.adv.EncodeOptionVVencPreset)
                    .arg(run.adv.EncodeOptionVVencTier);
    if (!run.adv.EncodeOptionVVencQPA)
        run.text += QStringLiteral(" -qpa 0");
}

void AppendFieldOrderAndDct(AdvancedRun &run)
{
    // Row 0 is the null entry and leaves the choice to ffmpeg; row 1 gives -top 1 and row 2 gives
    // -top 0.
    AppendChoice(run.text, run.adv.EncodeOption_FieldDominance, {nullptr, " -top 1", " -top 0"});
    AppendChoice(run.text, run.adv.EncodeOption_DCTalgorithm,
                 {nullptr, " -dct auto", " -dct fastint", " -dct int", " -dct faan"});
}

// Writes coder, trellis and motion estimation, in that order. The return in the middle holds back
// motion estimation alone.
void AppendSoftwareEncoderBlock(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // Only x264 still has a coder choice of its own (FFV1's comes later);
    // the raw, run-length and deflate rows name no coder this ffmpeg has.
    if (X264Family(run))
        AppendChoice(run.text, a.EncodeOption_CoderType, {nullptr, " -coder 0", " -coder vlc", " -coder ac"});
    // Row 0 is a real value, -trellis 0, and not "unset". Without the Touched test an untouched
    // field would switch trellis off.
    if (!run.codecIs("H265") && !run.codecIs("VP8") && !run.codecIs("VP9") && run.Touched(&A::EncodeOption_Trellis))
        AppendChoice(run.text, a.EncodeOption_Trellis, {" -trellis 0", " -trellis 1", " -trellis 2"});
    // A target type with a hyphen in its name ends the block before motion estimation; coder and
    // trellis are already on the line by then.
    if (ContainsText(run.general.EncodeOption_TargetType, QStringLiteral("-")))
        return;
    // x264 names its methods itself; the MPEG video core knows zero and X1.
    if (X264Family(run))
        AppendChoice(run.text, a.EncodeOption_MotionEstimation,
                     {nullptr, nullptr, " -motion-est esa", " -motion-est tesa", " -motion-est dia",
                      nullptr, nullptr, " -motion-est hex", " -motion-est umh"});
    else if (MpegVideoFamily(run))
        AppendChoice(run.text, a.EncodeOption_MotionEstimation,
                     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, " -motion_est xone",
                      nullptr, nullptr, nullptr, " -motion_est zero"});
}

void AppendComparisonFunctions(AdvancedRun &run)
{
    const auto names = CompareFunctionNames();
    for (int i = 0; i < 5; ++i) {
        // The stored value counts from 1, with 0 for no choice: 3 picks names[2]. The range test
        // also drops a value beyond the table, which would otherwise read past its end.
        const qint64 value = run.adv.*kCompareFunctionFields[i];
        if (value >= 1 && value <= qint64(names.size()))
            run.text += QLatin1String(kCompareFunctionOptions[i]) + QLatin1String(names[value - 1]);
    }
}

void AppendColourOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    AppendChoice(run.text, a.EncodeOption_ColorPrimaries,
                 {nullptr, " -color_primaries bt709", " -color_primaries bt470m",
                  " -color_primaries bt470bg", " -color_primaries smpte170m",
                  " -color_primaries smpte240m", " -color_primaries film", " -color_primaries bt2020",
                  " -color_primaries smpte428_1", " -color_primaries smpte431",
                  " -color_primaries smpte432", " -color_primaries jedec-p22",
                  " -color_primaries ebu3213"});
    // Needs both the preset's name and an HLG source. It holds back the transfer characteristic
    // alone; primaries, matrix and range are still written from the page.
    const bool hlgHdrPreset =
        ContainsText(run.item.EncodePresetName, QStringLiteral("H265 Main Profile 10bit HDR"))
        && ContainsText(run.item.VideoTransferCharacteristics, QStringLiteral("HLG"));
    if (!hlgHdrPreset)
        AppendChoice(run.text, a.EncodeOption_ColorTransfert,
                     {nullptr, " -color_trc bt709", " -color_trc bt1361", " -color_trc bt2020_10bit",
                      " -color_trc bt2020_12bit", " -color_trc gamma22", " -color_trc gamma28",
                      " -color_trc smpte170m", " -color_trc smpte240m", " -color_trc linear",
                      " -color_trc log", " -color_trc log_sqrt", " -color_trc iec61966_2_4",
                      " -color_trc iec61966_2_1", " -color_trc smpte2084", " -color_trc smpte428_1",
                      " -color_trc arib-std-b67"});
    AppendChoice(run.text, a.EncodeOption_ColorSpace,
                 {nullptr, " -colorspace rgb", " -colorspace bt709", " -colorspace bt470bg",
                  " -colorspace bt2020_ncl", " -colorspace bt2020_cl", " -colorspace smpte170m",
                  " -colorspace smpte240m", " -colorspace ycocg", " -colorspace fcc"});
    AppendChoice(run.text, a.EncodeOption_ColorRange, {nullptr, " -color_range mpeg", " -color_range jpeg"});
    // The row number is itself the value ffmpeg gets, so 0 writes nothing and 2 gives
    // -chroma_sample_location 2.
    if (a.EncodeOption_chromasamplelocation >= 1)
        run.text += QStringLiteral(" -chroma_sample_location ")
                    + QString::number(a.EncodeOption_chromasamplelocation);
}

// Runs in three steps: fields that an H.264 profile holds back, generic fields filtered by Takes,
// and then the rest, which H265 never reaches.
void AppendMpegFamilyOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    if (a.EncodeOption_264Profile <= 0) {
        // 0.5 is both the fallback and the value that writes nothing, so an unset field and a
        // typed 0.5 leave the same line. The two numbers must be changed together.
        const double squish = run.ValueOr(&A::EncodeOption_KeepQuantizerBetween, 0.5);
        if (squish != 0.5 && MpegVideoFamily(run))
            t += QStringLiteral(" -qsquish ") + RealText(squish);
        if (!run.codecIs("H265")) {
            if (a.EncodeOption_MotionQuality >= 1)
                t += QStringLiteral(" -subq ") + QString::number(a.EncodeOption_MotionQuality);
            if (a.EncodeOption_MERange >= 1)
                t += QStringLiteral(" -me_range ") + QString::number(a.EncodeOption_MERange);
        }
    }
    // The generic page's fields reach every encoder that takes them (an
    // H.264 profile field, also one left from another codec, holds none
    // back); x265 takes its B-frames and scene cuts in its own list.
    if (Takes(run, GenericField::PIQFactor)) {
        // The page holds hundredths: 65 becomes 0.65. The fallback of 80 gives exactly 0.8, the
        // value skipped below, so an unset factor stays off the line.
        const double factor = run.ValueOr(&A::EncodeOption_PIQFactor, 80) / 100.0;
        if (factor != 0.8)
            t += QStringLiteral(" -i_qfactor ") + RealText(factor);
    }
    // Also in hundredths, and it may be negative: 125 gives 1.25 and -50 gives -0.5. Zero means no
    // offset and is left out.
    if (Takes(run, GenericField::PIQOffset) && a.EncodeOption_PIQOffset != 0)
        t += QStringLiteral(" -i_qoffset ") + RealText(a.EncodeOption_PIQOffset / 100.0);
    // Takes accepts H265 here because the page's control does apply to it, so the builder has to
    // exclude it separately.
    if (Takes(run, GenericField::BFrames) && !run.codecIs("H265")) {
        // Row 0 is unset, row 1 stands for -1, and from row 2 on the count is the row less two:
        // row 2 gives -bf 0 and row 5 gives -bf 3.
        if (a.EncodeOption_BFrames == 1)
            t += QStringLiteral(" -bf -1");
        else if (a.EncodeOption_BFrames >= 2)
            t += QStringLiteral(" -bf ") + QString::number(a.EncodeOption_BFrames - 2);
    }
    if (Takes(run, GenericField::Strategy))
        AppendChoice(t, a.EncodeOption_Strategy, {nullptr, " -b_strategy 0", " -b_strategy 1", " -b_strategy 2"});
    // Everything below is kept from x265: reference frames, flag lists, the switch table and DC
    // precision.
    if (run.codecIs("H265"))
        return;
    // Every row from "None" on, three references included: x264's presets
    // differ in their own count, so a chosen 3 is written too.
    if (Takes(run, GenericField::Refs) && a.EncodeOption_Refs >= 1)
        t += QStringLiteral(" -refs ") + QString::number(a.EncodeOption_Refs - 1);
    AppendFlagLists(run);
    for (const CodecSwitch &s : kMpegSwitches)
        if (a.*s.field && s.applies(run))
            t += QLatin1String(s.fragment);
    if (a.EncodeOption_IntraDCprecision >= 1)
        t += QStringLiteral(" -dc ") + QString::number(a.EncodeOption_IntraDCprecision);
}

void AppendScalerAndKeyFrameOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    // The first row is a real scaler, so the Touched test is what keeps an untouched field from
    // forcing fast_bilinear.
    if (run.Touched(&A::EncodeOption_Scaler))
        AppendChoice(t, a.EncodeOption_Scaler,
                     {" -sws_flags fast_bilinear", " -sws_flags bilinear", " -sws_flags bicubic",
                      " -sws_flags experimental", " -sws_flags neighbor", " -sws_flags area",
                      " -sws_flags bicublin", " -sws_flags gauss", " -sws_flags sinc",
                      " -sws_flags lanczos", " -sws_flags spline", " -sws_flags accurate_rnd",
                      " -sws_flags error_diffusion", " -sws_flags full_chroma_int",
                      " -sws_flags full_chroma_inp", " -sws_flags bitexact"});
    AppendChoice(t, a.EncodeOption_ScalerDither, {nullptr, " -sws_dither bayer", " -sws_dither ed"});
    // The prediction method belongs to the lossless Huffman and JPEG encoders.
    if (run.codecContains("HUFFYUV") || run.codecContains("FFVHUFF"))
        AppendChoice(t, a.EncodeOption_PredictionMethode, {nullptr, " -pred left", " -pred plane", " -pred median"});
    if (Takes(run, GenericField::MBD))
        AppendChoice(t, a.EncodeOption_MBD, {nullptr, " -mbd bits", " -mbd rd"});
    // The light motion blur equation, in the terms this ffmpeg's rate
    // control knows; only the MPEG video core takes an equation.
    if (a.EncodeOption_LightMotionBlur && MpegVideoFamily(run))
        t += QStringLiteral(" -rc_eq tex^(1-qComp)");
    // These codecs get no scene-cut or key-frame options from here. The scaler, dither and other
    // choices above have already been written for them.
    if (run.codecIs("DNxHR") || run.codecIs("DNxHD") || run.codecIs("H265"))
        return;
    const bool sceneOption = Takes(run, GenericField::SCThreshold);
    // Closed GOPs win over a typed threshold, but only on the MPEG core. x264 with the same tick
    // goes to the branch below and keeps its own threshold.
    if (sceneOption && a.EncodeOption_ClosedGOP && MpegVideoFamily(run)) {
        // Closed GOPs open only with scene cuts switched off.
        t += QStringLiteral(" -sc_threshold 1000000000");
    } else if (sceneOption) {
        // The fallback of -1 marks an unset field. A typed 0 passes the test and is written, since
        // it is a real threshold.
        const qint64 threshold = run.ValueOr(&A::EncodeOption_SCThreshold, -1);
        if (threshold >= 0)
            t += QStringLiteral(" -sc_threshold ") + QString::number(threshold);
    }
    // Automatic mode writes both limits from one calculation and returns, so typed key-frame
    // values are ignored and neither option appears twice.
    if (a.EncodeOption_GOPAutoSet) {
        const KeyFrameInterval gop = AutomaticKeyFrames(run);
        t += QStringLiteral(" -keyint_min %1 -g %2").arg(gop.minimum).arg(gop.maximum);
        return;
    }
    if (a.EncodeOption_KeyintMin >= 1)
        t += QStringLiteral(" -keyint_min ") + QString::number(a.EncodeOption_KeyintMin);
    // The GOP size is typed text. It is tested first so that an empty or non-numeric entry leaves
    // the option out instead of being converted.
    if (IsNumberText(a.EncodeOption_GOPSize))
        t += QStringLiteral(" -g ") + RealText(Val(a.EncodeOption_GOPSize));
}

void AppendQuantiserOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    // VOB output skips the limits and the rate-control values but may still take a fixed quantiser
    // at the end.
    const bool vob = SameText(run.item.EncodeContainer, QStringLiteral("VOB"));
    const bool quantised = !run.codecIs("DNxHD") && !run.codecIs("DNxHR") && !run.codecIs("FFV1");
    if (quantised && !vob) {
        // The limits only when set, and never a minimum above the maximum.
        const qint64 qmin = a.EncodeOption_Qmin;
        const qint64 qmax = a.EncodeOption_Qmax;
        // Each limit is checked against the other: 10 alone writes -qmin 10, 4 and 20 write both,
        // and 20 with 4 fails both tests, so neither is written.
        if (qmin > 0 && (qmax <= 0 || qmin <= qmax))
            t += QStringLiteral(" -qmin ") + QString::number(qmin);
        if (qmax > 0 && (qmin <= 0 || qmin <= qmax))
            t += QStringLiteral(" -qmax ") + QString::number(qmax);
        // The three rate-control values below depend on the run's quantiser-scale state as well as
        // on their own fields.
        if (run.ctx.VideoQScaleSet) {
            const double qdiff = run.ValueOr(&A::EncodeOption_QDiff, 3.0);
            // A value equal to the fallback is left out. The comparison with itself is false only
            // for NaN, which would pass the first test and land on the line as text.
            if (qdiff != 3 && qdiff == qdiff)
                t += QStringLiteral(" -qdiff ") + RealText(qdiff);
            const double qcomp = run.ValueOr(&A::EncodeOption_Qcompress, 0.5);
            if (qcomp != 0.5 && qcomp == qcomp)
                t += QStringLiteral(" -qcomp ") + RealText(qcomp);
            if (a.EncodeOption_QBlur > 0)
                t += QStringLiteral(" -qblur ") + RealText(a.EncodeOption_QBlur);
        }
    }
    // The row is one above the quantiser: row 1 gives -qscale 0 and row 6 gives -qscale 5. Row 0
    // writes nothing.
    if ((quantised || vob) && a.EncodeOption_QConstant >= 1)
        t += QStringLiteral(" -qscale ") + QString::number(a.EncodeOption_QConstant - 1);
}
