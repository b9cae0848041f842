// Decoder and input options, bitstream filters, input format flags and the
// private options of the hardware encoders.
#include "command/advanced/AdvancedRun.h"

#include "model/AdvancedOptionTables.h"
#include "model/TextRules.h"

#include <QFileInfo>

namespace {

// The frame rate forced on the input: the chosen output rate when it is a
// positive number, else the source's rate.
QString InputFrameRateText(const AdvancedRun &run)
{
    // Zero and negative rates fall back to the source: a chosen 25 gives "25", while 0 or -1 gives
    // the probed rate.
    const double chosen = Val(run.video.fps);
    return RealText(chosen > 0 ? chosen : Val(run.item.VideoFPS));
}

QString SourceExtension(const AdvancedRun &run)
{
    // The part after the last dot, without the dot: "clip.part1.ts" gives "ts".
    return QFileInfo(run.item.sourcePath).suffix();
}

} // namespace

// Appends to the context's input options and leaves the run's text alone, because ffmpeg applies
// these options to the input that follows them.
void AppendInputOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &in = run.ctx.InputOptionsString;
    // DXVA2 exists on Windows alone; on other systems the same choice asks for VAAPI frames.
    if (a.EncodeOption_HWDecodingDXVA2) {
#ifdef Q_OS_WIN
        in += QStringLiteral(" -hwaccel_output_format dxva2");
#else
        in += QStringLiteral(" -hwaccel_output_format vaapi");
#endif
    }
    if (a.EncodeOption_HWDecodingCUVID)
        in += QStringLiteral(" -hwaccel_output_format cuda");
    if (a.EncodeOption_HWDecodingQSV)
        in += QStringLiteral(" -hwaccel_output_format qsv");
    if (a.EncodeOption_DecodeSeekToAny)
        in += QStringLiteral(" -seek2any 1");
    // As an input option " -r " makes ffmpeg ignore the stored timestamps and assume a constant
    // rate.
    if (a.EncodeOption_DecodeForceDecodeFPS)
        in += QStringLiteral(" -r ") + InputFrameRateText(run);
    // In these lists row 0 is nullptr and writes nothing, leaving the decoder's default; row 3
    // here gives " -er aggressive". The position of an entry is its stored value, so entries must
    // not be reordered.
    AppendChoice(in, a.EncodeOption_DecodeErrorDetectionAgressivity,
                 {nullptr, " -er careful", " -er compliant", " -er aggressive", " -er very_aggressive"});
    AppendChoice(in, a.EncodeOption_DecodeErrorConcealment, {nullptr, " -ec guess_mvs", " -ec deblock"});
    AppendChoice(in, a.EncodeOption_DecodeSkipLoopFilter,
                 {nullptr, " -skip_loop_filter none", " -skip_loop_filter noref",
                  " -skip_loop_filter bidir", " -skip_loop_filter nokey", " -skip_loop_filter all"});
    AppendChoice(in, a.EncodeOption_DecodeIDCTFilter,
                 {nullptr, " -skip_idct none", " -skip_idct noref", " -skip_idct bidir",
                  " -skip_idct nokey", " -skip_idct all"});
    AppendChoice(in, a.EncodeOption_DecodeFrameFilter,
                 {nullptr, " -skip_frame none", " -skip_frame noref", " -skip_frame bidir",
                  " -skip_frame nokey", " -skip_frame all"});
    // The decoders take the wished-for channels as a layout; rows 2 to 4 all
    // ask for two channels.
    AppendChoice(in, a.EncodeOption_DecodeRequestAudioChannels,
                 {nullptr, " -request_channel_layout mono", " -request_channel_layout stereo",
                  " -request_channel_layout stereo", " -request_channel_layout stereo",
                  " -request_channel_layout 4.0", " -request_channel_layout 5.0",
                  " -request_channel_layout 5.1", " -request_channel_layout 6.1",
                  " -request_channel_layout 7.1"});
    if (a.EncodeOption_DecodeExternalTracks)
        in += QStringLiteral(" -enable_drefs 1");
    if (a.EncodeOption_DecodeAbsolutePath)
        in += QStringLiteral(" -use_absolute_path 1");
    // The text is free input, so it is written only when all of it is one number. IsNumberText
    // allows blanks around it, hence the trimming.
    if (IsNumberText(a.EncodeOption_InputTSScale))
        in += QStringLiteral("  -itsscale ") + a.EncodeOption_InputTSScale.trimmed();
}

void AppendBitstreamFilters(AdvancedRun &run)
{
    // Chosen filters are joined with commas into one chain, as ffmpeg expects; an empty choice
    // writes no option, since " -bsf:a " without a name would swallow the next argument.
    const QString audio = JoinFlagTokens(run.adv, AudioBitstreamFilters(), u",");
    if (!audio.isEmpty())
        run.text += QStringLiteral(" -bsf:a ") + audio;
    const QString video = JoinFlagTokens(run.adv, VideoBitstreamFilters(), u",");
    if (!video.isEmpty())
        run.text += QStringLiteral(" -bsf:v ") + video;
}

void AppendFormatFlags(AdvancedRun &run)
{
    const QString extension = SourceExtension(run);
    // A VOB source counts only when its video is copied into an MKV; re-encoding it, or copying it
    // to another container, does not force the flag.
    const bool copiedVobToMkv = run.ctx.VideoPassthru
                                && ContainsText(run.item.EncodeContainer, QStringLiteral("MKV"))
                                && SameText(extension, QStringLiteral("VOB"));
    // A "ts" source forces it in every case, copied or encoded.
    const bool forceGenPts = SameText(extension, QStringLiteral("ts")) || copiedVobToMkv;
    const QString flags = DecodeFormatFlags(run.adv, forceGenPts);
    if (!flags.isEmpty())
        run.ctx.InputOptionsString += QStringLiteral(" -fflags ") + flags;
}

void AppendQuickSyncOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    qint64 preset = 0;
    // The stored row runs opposite to the encoder's number: row 0 gives 7 and row 6 gives 1. Row
    // 3, which would give 4, writes nothing, and a row whose subtraction overflows is skipped.
    if (a.EncodeOption_QSVPreset != 3 && !qSubOverflow(qint64(7), a.EncodeOption_QSVPreset, &preset))
        run.text += QStringLiteral(" -preset ") + QString::number(preset);
    if (a.EncodeOption_QSVProfile >= 1) {
        // One field serves both codecs: values 1 to 4 are the H265 profiles and are written as
        // they stand, while 5 to 7 belong to H264.
        if (run.codecIs("H265") && a.EncodeOption_QSVProfile < 5)
            run.text += QStringLiteral(" -profile ") + QString::number(a.EncodeOption_QSVProfile);
        // Shifted to a list index: 6 becomes 1 and gives " -profile 77". An H265 value from 1 to 4
        // becomes negative, which AppendChoice ignores.
        if (run.codecIs("H264"))
            AppendChoice(run.text, a.EncodeOption_QSVProfile - 5,
                         {" -profile 66", " -profile 77", " -profile 100"});
    }
    // The row is one below the depth, so row 0 asks for a depth of 1. Row 3, a depth of 4, writes
    // nothing.
    if (a.EncodeOption_HWAsyncDepth != 3) {
        qint64 depth = 0;
        if (!qAddOverflow(a.EncodeOption_HWAsyncDepth, qint64(1), &depth))
            run.text += QStringLiteral(" -async_depth ") + QString::number(depth);
    }
}

void AppendNvencOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    if (a.EncodeOption_HWTier == 1)
        run.text += QStringLiteral(" -tier high");
    // Row 0 of the preset, and of the tune below, means no choice and leaves the encoder's
    // default.
    if (a.EncodeOption_NVENCPreset >= 1)
        run.text += QStringLiteral(" -preset ") + QString::number(a.EncodeOption_NVENCPreset);
    if (a.EncodeOption_NVENCTune >= 1)
        run.text += QStringLiteral(" -tune ") + QString::number(a.EncodeOption_NVENCTune);
    if (a.EncodeOption_NVENCProfile >= 1) {
        if (run.codecIs("H264"))
            run.text += QStringLiteral(" -profile ") + QString::number(a.EncodeOption_NVENCProfile);
        // H265 profiles are stored after the H264 ones, so 4 is subtracted: 4 gives " -profile 0"
        // and 5 gives " -profile 1". A lower value writes nothing for H265.
        if (run.codecIs("H265") && a.EncodeOption_NVENCProfile >= 4)
            run.text += QStringLiteral(" -profile ") + QString::number(a.EncodeOption_NVENCProfile - 4);
    }
}

void AppendAmfOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // The same tier field means different things by codec: row 1 is " -profile_tier high" for H265
    // and " -profile high" for H264. Row 0 is a real setting in both lists and is written.
    if (run.codecIs("H265")) {
        AppendChoice(run.text, a.EncodeOption_HWAMFTier, {" -profile_tier main", " -profile_tier high"});
        // Written for every H265 run, row 0 included, unlike the usage below, where 0 writes
        // nothing.
        run.text += QStringLiteral(" -quality ") + QString::number(a.EncodeOption_HWAMFQuality);
    }
    if (run.codecIs("H264"))
        AppendChoice(run.text, a.EncodeOption_HWAMFTier,
                     {" -profile main", " -profile high", " -profile constrained_baseline",
                      " -profile constrained_high"});
    if (a.EncodeOption_HWAMFUsage >= 1)
        run.text += QStringLiteral(" -usage ") + QString::number(a.EncodeOption_HWAMFUsage);
}
