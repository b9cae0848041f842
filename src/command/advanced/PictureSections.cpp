// GIF, APNG, VP8/VP9, AV1 and WebP options.
#include "command/advanced/AdvancedRun.h"

#include "model/AdvancedOptionTables.h"
#include "model/TextRules.h"

#include <algorithm>
#include <cmath>

namespace {

using A = AdvancedObject;

struct Option {
    bool A::*field;
    const char *fragment;
};

// These open the libaom text, in table order. Three of the four write 0, so ticking the box
// switches a coding tool off; a clear box writes nothing.
const Option kAomSwitchesBefore[] = {
    {&A::EncodeOptionAV1RowBasedMultiThreading, " -row-mt 1"},
    {&A::EncodeOptionAV1CDEF, " -enable-cdef 0"},
    {&A::EncodeOptionAV1Intrabc, " -enable-intrabc 0"},
    {&A::EncodeOptionAV1Globalmotion, " -enable-global-motion 0"},
};

// Written after the other libaom options. Here a ticked box writes 1; a clear one adds no 0, so
// the encoder then decides for itself.
const Option kAomSwitchesAfter[] = {
    {&A::EncodeOptionAV1Rectpartitions, " -enable-rect-partitions 1"},
    {&A::EncodeOptionAV11441partitions, " -enable-1to4-partitions 1"},
    {&A::EncodeOptionAV1ABshapepartitions, " -enable-ab-partitions 1"},
    {&A::EncodeOptionAV1Angledelta, " -enable-angle-delta 1"},
    {&A::EncodeOptionAV1Chromapredicted, " -enable-cfl-intra 1"},
    {&A::EncodeOptionAV1_Filterpredictor, " -enable-filter-intra 1"},
    {&A::EncodeOptionAV1Edgefilter, " -enable-intra-edge-filter 1"},
    {&A::EncodeOptionAV1Smoothprediction, " -enable-smooth-intra 1"},
    {&A::EncodeOptionAV1Paethpredictor, " -enable-paeth-intra 1"},
    {&A::EncodeOptionAV1Paletteprediction, " -enable-palette 1"},
    {&A::EncodeOptionAV164pttransform, " -enable-tx64 1"},
};

// The fragments are joined to the command line as they stand, so each must bring its own leading
// space and its value. A new switch needs only a new table row.
void AppendSwitches(AdvancedRun &run, std::span<const Option> options)
{
    for (const Option &o : options)
        if (run.adv.*o.field)
            run.text += QLatin1String(o.fragment);
}

struct Limit {
    const char *option;
    qint64 position;
};

// Writes the value unchanged and takes 0 and below as not set: 25 after " -lag-in-frames " gives "
// -lag-in-frames 25", 0 gives nothing.
void AppendPositive(QString &text, const char *option, qint64 value)
{
    if (value >= 1)
        text += QLatin1String(option) + QString::number(value);
}

void AppendAomOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    AppendSwitches(run, kAomSwitchesBefore);
    // The real-time switch and the usage list name one setting: real time
    // when either asks for it, written once.
    AppendChoice(t, a.EncodeOptionAV1Realtime ? 1 : a.EncodeOption_AV1Usage, {" -usage 0", " -usage 1"});
    // libaom takes the level as a whole number (a fraction would be cut to 0).
    if (a.EncodeOptionAV1DenoiseLevel <= 99)
        t += QStringLiteral(" -denoise-noise-level ") + QString::number(std::max<qint64>(a.EncodeOptionAV1DenoiseLevel, 0));
    // Row 0 (a block size of 0) makes libaom fail while it denoises: the
    // encoder's own size is used instead.
    AppendChoice(t, a.EncodeOptionAV1DenoiseBlockSize,
                 {nullptr, " -denoise-block-size 2", " -denoise-block-size 4",
                  " -denoise-block-size 8", " -denoise-block-size 16", " -denoise-block-size 32",
                  " -denoise-block-size 64", " -denoise-block-size 128"});
    AppendPositive(t, " -undershoot-pct ", a.EncodeOptionAV1Datarateundershoot);
    AppendPositive(t, " -overshoot-pct ", a.EncodeOptionAV1Datarateovershoot);
    AppendPositive(t, " -minsection-pct ", a.EncodeOptionAV1minsection);
    AppendPositive(t, " -maxsection-pct ", a.EncodeOptionAV1maxsection);
    if (a.EncodeOptionAV1FrameParallel)
        t += QStringLiteral(" -frame-parallel 0");
    // 1 is what ffmpeg's libaom wrapper uses by itself, so only another speed is written, 0
    // included.
    if (a.EncodeOptionAV1cpuused != 1)
        t += QStringLiteral(" -cpu-used ") + QString::number(a.EncodeOptionAV1cpuused);
    if (a.EncodeOptionAV1Statithresh != 0)
        t += QStringLiteral(" -static-thresh ") + QString::number(a.EncodeOptionAV1Statithresh);
    // libaom refuses to start with a threshold above 100.
    if (a.EncodeOptionAV1Dropthreshold != 0)
        t += QStringLiteral(" -drop-threshold ")
             + QString::number(std::clamp<qint64>(a.EncodeOptionAV1Dropthreshold, 0, Av1DropThresholdMaximum));
    // Row 0 stands for no choice, so the row is one ahead of the value: row 2 writes 1.
    AppendChoice(t, a.EncodeOptionAV1Tune, {nullptr, " -tune 0", " -tune 1"});
    AppendSwitches(run, kAomSwitchesAfter);
}

// Packs key and value pairs into one -svtav1-params argument. The levels, tile counts and tier are
// added without a condition, so the list is never empty and the option has a value.
void AppendSvtAv1Params(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QList<ParamItem> items;
    // The rows count from three levels: row 0 gives 3, row 2 gives 5.
    items.append({QStringLiteral("hierarchical-levels"), QString::number(qint64(a.EncodeOptionAV1HieLevel) + 3)});
    if (a.EncodeOptionAV1Preset != 10)
        items.append({QStringLiteral("preset"), QString::number(a.EncodeOptionAV1Preset)});
    // Both tile settings go in together, and the accepted pair is written instead of the record's
    // own numbers.
    const Av1Tiles tiles = Av1TilesAccepted(a.EncodeOptionAV1TileColumns, a.EncodeOptionAV1TileRows);
    items.append({QStringLiteral("tile-columns"), QString::number(tiles.columns)});
    items.append({QStringLiteral("tile-rows"), QString::number(tiles.rows)});
    if (a.EncodeOptionAV1SCDetection)
        items.append({QStringLiteral("scd"), QStringLiteral("1")});
    // 0 is a real depth and is written; a negative one leaves the key out.
    if (a.EncodeOptionAV1LADepth >= 0)
        items.append({QStringLiteral("lookahead"), QString::number(a.EncodeOptionAV1LADepth)});
    // EncodeOptionAV1SCDynamicGOP writes nothing: SVT-AV1 1.4 has no dynamic
    // GOP setting and ignores "enable-dg".
    if (a.EncodeOptionAV1writeHDR)
        items.append({QStringLiteral("enable-hdr"), QStringLiteral("1")});
    // The operating point tier; SVT-AV1's profile is another setting.
    items.append({QStringLiteral("tier"), QString::number(a.EncodeOptionAV1Tier)});
    run.text += QStringLiteral(" -svtav1-params ") + JoinParams(SvtAv1ParamsOrder(), items);
}

} // namespace

void AppendGifOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // Only a box that differs from a new record's changes the encoder's flags.
    QString flags;
    // The sign makes ffmpeg adjust its default flags instead of replacing them, so a flag left out
    // keeps its default. Changed boxes join into one value, such as "-offsetting-transdiff" when
    // both are now clear.
    if (run.Touched(&A::EncodeOption_GIFpictureOffsetting))
        flags += a.EncodeOption_GIFpictureOffsetting ? QStringLiteral("+offsetting") : QStringLiteral("-offsetting");
    if (run.Touched(&A::EncodeOption_GIFtransparencyDetection))
        flags += a.EncodeOption_GIFtransparencyDetection ? QStringLiteral("+transdiff") : QStringLiteral("-transdiff");
    if (!flags.isEmpty())
        run.text += QStringLiteral(" -gifflags ") + flags;
    // The palette is made from the clip's own frames, which are needed twice, by palettegen and by
    // paletteuse, hence the split. The quotation marks keep the graph, with its spaces and
    // semicolons, one argument.
    if (a.EncodeOption_GIFAlpha)
        run.text += QStringLiteral(
            " -filter_complex \"[0:v] split [a][b];[a] palettegen [p];[b][p] paletteuse\"");
    const QString &loops = a.EncodeOption_GIFLoops;
    // A typed "3" gives -loop 3. A typed 0 fails the first test and writes nothing: endless
    // looping, which the muxer knows as 0, comes only from the word below.
    if (Val(loops) > 0 && IsNumberText(loops, false))
        run.text += QStringLiteral(" -loop ") + loops.trimmed();
    else if (SameText(loops, QStringLiteral("Indefinitely")))
        run.text += QStringLiteral(" -loop 0");
    else if (SameText(loops, QStringLiteral("No loop")))
        run.text += QStringLiteral(" -loop -1");
    // The muxer counts the last frame's delay in centiseconds.
    const double delayMs = Val(a.EncodeOption_GIFLoopDelay);
    // 250 ms is written as 25, and 255 ms, being 25.5, as 26. Zero or a negative delay leaves the
    // muxer's default.
    if (delayMs > 0 && delayMs < 655360)
        run.text += QStringLiteral(" -final_delay ") + QString::number(qRound(delayMs / 10));
}

// For the APNG muxer 0 plays means endless repetition. Text that is neither the word nor a number
// adds nothing and leaves the muxer's own count.
void AppendApngOptions(AdvancedRun &run)
{
    const QString &plays = run.adv.EncodeOption_APNGLoop;
    if (SameText(plays, QStringLiteral("Indefinitely")))
        run.text += QStringLiteral(" -plays 0");
    else if (IsNumberText(plays, false))
        run.text += QStringLiteral(" -plays ") + plays.trimmed();
}

void AppendVpxOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    // Intel profile rows from 9 on apply here: row 9 becomes index 0, row 12 index 3. The test
    // against 9 keeps the index from going negative.
    if (a.EncodeOption_HWEncodingQuickIntel)
        if (a.EncodeOption_QSVProfile >= 9)
            AppendChoice(t, a.EncodeOption_QSVProfile - 9, {" -profile 0", " -profile 1", " -profile 2", " -profile 3"});
    AppendChoice(t, a.EncodeOption_VP8Profile, {nullptr, " -profile 1", " -profile 2", " -profile 3"});
    if (a.EncodeOption_VP8CpuUsed != 1)
        t += QStringLiteral(" -cpu-used ") + QString::number(a.EncodeOption_VP8CpuUsed);
    AppendChoice(t, a.EncodeOption_VP8Quality, {nullptr, " -quality best", " -quality good", " -quality realtime"});
    AppendChoice(t, a.EncodeOption_VP8DeadLine, {nullptr, " -deadline best", " -deadline good", " -deadline realtime"});
    if (a.EncodeOption_VP8Errorresilience2 == 1)
        t += QStringLiteral(" -error-resilient partitions");
    AppendChoice(t, a.EncodeOption_VP8ARNR, {nullptr, " -arnr_type 1", " -arnr_type 2", " -arnr_type 3"});
    // The sliders start at -1: the value written is the position minus 1.
    const Limit limits[] = {{" -max-intra-rate ", a.EncodeOption_VP8maxintrarate},
                            {" -undershoot-pct ", a.EncodeOption_VP8UndershootPCT},
                            {" -overshoot-pct ", a.EncodeOption_VP8OvershootPCT}};
    // Position 0 stands for -1, not set, and is skipped. Position 1 writes 0 and position 51
    // writes 50, so a limit of 0 can be asked for, which AppendPositive does not allow.
    for (const Limit &l : limits)
        if (l.position >= 1)
            t += QLatin1String(l.option) + QString::number(l.position - 1);
    // A box that was changed to clear must write 0, since leaving the option out would only give
    // the encoder's default.
    if (run.Touched(&A::EncodeOption_VP8autoaltref))
        t += a.EncodeOption_VP8autoaltref ? QStringLiteral(" -auto-alt-ref 1") : QStringLiteral(" -auto-alt-ref 0");
    const QString flags = JoinFlagTokens(a, Vp8FlagTokens());
    if (!flags.isEmpty())
        t += QStringLiteral(" -vp8flags ") + flags;
    AppendPositive(t, " -lag-in-frames ", a.EncodeOption_VP8LagFrames);
    if (a.EncodeOption_VP8NoiseSensitivity != 0)
        t += QStringLiteral(" -noise-sensitivity ") + QString::number(a.EncodeOption_VP8NoiseSensitivity);
    // The fallback is the same 3 that the next test leaves out, so falling back and choosing 3
    // both write nothing.
    const qint64 strength = run.ValueOr(&A::EncodeOption_VP8strength, 3);
    if (strength != 3)
        t += QStringLiteral(" -arnr_strength ") + QString::number(strength);
    if (a.EncodeOption_VP8ALTREFNRMaxFrames != 0)
        t += QStringLiteral(" -arnr_max_frames ") + QString::number(a.EncodeOption_VP8ALTREFNRMaxFrames);
    // One plain argument: quotation marks would become part of the value.
    if (a.EncodeOption_VP8AlphaMode)
        t += QStringLiteral(" -metadata:s:v:0 alpha_mode=1");
}

void AppendAv1Options(AdvancedRun &run)
{
    if (run.adv.EncodeOption_HWEncodingQuickIntel)
        run.text += QStringLiteral(" -profile 1");
    // Encoder 0 gets separate ffmpeg options and encoder 1 a single packed argument; another
    // number gets neither.
    if (run.adv.EncodeOption_AV1Encoder == 0)
        AppendAomOptions(run);
    else if (run.adv.EncodeOption_AV1Encoder == 1)
        AppendSvtAv1Params(run);
}

void AppendWebpOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // The switches and the level are written on every call, a cleared box as an explicit 0, so
    // they do not depend on the encoder's defaults.
    run.text += a.EncodeOptionWebpLossless ? QStringLiteral(" -lossless 1") : QStringLiteral(" -lossless 0");
    run.text += a.EncodeOptionWebpLoop ? QStringLiteral(" -loop 1") : QStringLiteral(" -loop 0");
    run.text += QStringLiteral(" -compression_level ") + QString::number(a.EncodeOptionWebpCompressionLevel);
    // There is no null entry: row 0 writes -1, ffmpeg's value for no preset, and row 3 writes 2.
    AppendChoice(run.text, a.EncodeOptionWebpPreset,
                 {" -preset -1", " -preset 0", " -preset 1", " -preset 2", " -preset 3", " -preset 4", " -preset 5"});
}
