/*
 * Turns a stream's rate settings into ffmpeg options on the run's text, with separate functions
 * for quality scale, bitrate with limits, and constant quality. The numbers come from the stream
 * passed in, while many codec tests look at the run's first codec. In the bitrate path
 * AppendVideoBitrate asks VideoModeBitrate for the value, writes it and hands the same text to
 * AppendVideoRateLimits. The modes share the context's VideoQScaleSet with the advanced argument
 * builder, which reads it, so they have to run before that builder.
 */
#include "command/VideoRateControlArguments.h"

#include "command/AssemblyContext.h"
#include "command/BuildContainerArguments.h"
#include "command/TargetSizeHelpers.h"
#include "command/VideoArgumentRun.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "model/VideoMath.h"

namespace {

// An empty text counts as "auto", so a limit that was never filled in behaves like the automatic
// choice.
bool IsAuto(const QString &text)
{
    return text.isEmpty() || SameText(text, QStringLiteral("auto"));
}

// A kbit/s value with its "k", kept one argument whatever was typed.
QString Kilo(const QString &value)
{
    return AsOneArgument(value + u'k');
}

// The size text and frame-rate text that the bitrate estimate works on.
QString EstimateSizeText(const batchObject &item, const VideoObject &stream)
{
    // A chosen size is joined from its two sides, 1280 and 720 giving "1280x720"; "Original" and
    // "Ignore" carry no size of their own, so the source's size stands in.
    if (!SameText(stream.resolution, QStringLiteral("Original"))
        && !SameText(stream.resolution, QStringLiteral("Ignore")))
        return stream.resolutionX + u'x' + stream.resolutionY;
    return item.VideoResolution;
}

QString EstimateRateText(const batchObject &item, const VideoObject &stream)
{
    return SameText(stream.fps, QStringLiteral("Original")) ? QString(item.VideoFPS) : stream.fps;
}

// The estimate is made for the codec of the item's first video stream.
QString EstimatedBitrate(const batchObject &item, const VideoObject &stream)
{
    // The list is tested for emptiness before first() is read, and a null first entry falls back
    // to the stream's own codec.
    const QString codec = item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.first()
                              ? stream.codec
                              : item.EncodeVideoStreamsObjects.first()->codec;
    return FormatReal(EstimateVideoBitrate(EstimateSizeText(item, stream), EstimateRateText(item, stream),
                                           stream.bitratePreset, codec));
}

} // namespace

void AppendTargetPreset(VideoArgumentRun &run)
{
    const QString &type = run.general.EncodeOption_TargetType;
    // The argument is assigned, not appended, so running this for several streams still leaves one
    // " -target ". A type without a "-" leaves the context's value as it was.
    if (type.contains(u'-'))
        run.ctx.TargetPresetArgument = QStringLiteral(" -target ") + AsOneArgument(type.toLower());
}

void AppendQualityScale(VideoArgumentRun &run, const VideoObject &stream)
{
    // Cleared here because the quality goes out as an encoder option of this mode;
    // AppendConstantQualityArguments is the one that sets the flag.
    run.ctx.VideoQScaleSet = false;
    const QString q = QString::number(stream.videoquality);
    if (run.firstCodecIs("MPEG4") || run.firstCodecIs("MPEG2VIDEO"))
        run.text += QStringLiteral(" -q:v ") + q;
    // This chain is separate from the test above: a software MPEG4 run gets just " -q:v ", H264
    // with no hardware encoder falls through to the last branch and gets " -qp ", and a software
    // VP9 run gets nothing.
    if (run.advanced.EncodeOption_HWEncodingNVEnc)
        run.text += QStringLiteral(" -qp ") + q;
    else if (run.advanced.EncodeOption_HWEncodingQuickIntel)
        run.text += QStringLiteral(" -global_quality ") + q;
    else if (run.firstCodecIs("H264") || run.firstCodecIs("H265"))
        run.text += QStringLiteral(" -qp ") + q;
}

// Later sources override earlier ones: the typed bitrate first, then the estimate (preset 2 and
// up) or the source's rate (preset 1), and last the target file size, which wins over all of them
// when the duration is known.
QString VideoModeBitrate(const batchObject &item, const VideoObject &stream)
{
    QString bitrate = stream.bitrateManual;
    if (stream.bitratePreset >= 2)
        bitrate = EstimatedBitrate(item, stream);
    if (stream.bitratePreset == 1) {
        const double video = Val(item.VideoBitrate);
        // The probed video rate is preferred. Without one it is the total less the audio: 5000 and
        // 192 give 4808, while 0 and 192 give -192 and so an empty text.
        const double derived = video > 0 ? video : Val(item.TotalBitRate) - Val(item.AudioBitrate);
        // Without a usable source rate (nothing probed, or only the audio
        // rate) no bitrate is set rather than a zero or negative one.
        bitrate = derived > 0 ? FormatReal(derived) : QString();
    }

    const QString target = item.EncodeGeneralObject.isEmpty() || !item.EncodeGeneralObject.first()
                               ? QString()
                               : item.EncodeGeneralObject.first()->EncodeOption_TargetFileSize;
    if (!target.isEmpty()) {
        // The audio share is taken as 0 when the item encodes no audio streams, leaving the whole
        // target size to the video.
        const int audio =
            item.EncodeAudioStreamsObjects.isEmpty() ? 0 : CutToInt(Val(item.AudioBitrate));
        const double minutes = DurationToSeconds(item.PlayTime) / 60.0;
        // An unknown or zero duration gives no target-size bitrate: the
        // row's own bitrate stays.
        if (minutes > 0)
            bitrate = QString::number(TargetSizeVideoBitrate(item, minutes, audio));
    }
    // A text of nothing but blanks becomes empty, so callers can test isEmpty() alone; any other
    // text is returned untrimmed.
    return bitrate.trimmed().isEmpty() ? QString() : bitrate;
}

void AppendVideoBitrate(VideoArgumentRun &run, const VideoObject &stream, const QString &encoder)
{
    run.ctx.VideoQScaleSet = false;
    const batchObject &item = run.item;
    // A local copy, because the VOB branch below may lower it before the status and the limits use
    // it.
    QString bitrate = VideoModeBitrate(item, stream);

    // An empty bitrate writes no bitrate and no limits: ffmpeg cannot read
    // " -b:v k", and the encoder's own default is the sound fallback.
    if (bitrate.isEmpty())
        return;

    const QString &container = item.EncodeContainer;
    const bool vob = ContainsText(container, QStringLiteral("VOB"));
    const QString &codec = run.firstCodec();
    // These codecs get no " -b:v " outside a VOB container. DNxHD is not among them: it takes the
    // bitrate here, but AppendVideoRateLimits writes no limits for it.
    const bool noBitrateCodec = ContainsText(codec, QStringLiteral("PRORES"))
                                || ContainsText(codec, QStringLiteral("DVVIDEO"))
                                || ContainsText(codec, QStringLiteral("DNxHR"));
    if (!vob && !noBitrateCodec) {
        run.text += QStringLiteral(" -b:v ") + Kilo(bitrate);
    } else if (vob && stream.bitratePreset < 2) {
        // A typed or source rate is capped for VOB: 9000 becomes 7500 and 6000 stays. The cap
        // comes before the option is written, so the status text and the limits start from the
        // capped value too.
        if (Val(bitrate) > 7500)
            bitrate = QStringLiteral("7500");
        run.text += QStringLiteral(" -b:v ") + Kilo(bitrate);
    }
    run.status += QStringLiteral("  ") + bitrate + QStringLiteral("kb/s");
    AppendVideoRateLimits(run, stream, bitrate, encoder);
}

void AppendVideoRateLimits(VideoArgumentRun &run, const VideoObject &stream,
                           const QString &bitrate, const QString &encoder)
{
    // The exemption follows the first stream's codec and matches parts of the name, so one entry
    // covers any codec text that contains it.
    const QString &codec = run.firstCodec();
    for (const char *exempt : {"DNxHD", "DNxHR", "DVVIDEO", "PRORES"})
        if (ContainsText(codec, QLatin1String(exempt)))
            return;
    if (ContainsText(encoder, QStringLiteral("h264_videotoolbox")))
        return;

    const double value = Val(bitrate);
    // Constant bitrate pins minimum and maximum to the same value and keeps the buffer at a
    // quarter of a second: 4000 gives " -minrate 4000k -maxrate 4000k -bufsize 1000k". The
    // stream's own Maxrate and bufsize are not read in this case.
    if (stream.CBRMode) {
        run.text += QStringLiteral(" -minrate ") + Kilo(bitrate) + QStringLiteral(" -maxrate ")
                    + Kilo(bitrate) + QStringLiteral(" -bufsize ") + FormatReal(value * 0.25)
                    + u'k';
        return;
    }
    // Automatic limits are twice the bitrate, so 4000 gives 8000k for both. Each is decided by
    // itself: a typed maximum can stand beside an automatic buffer.
    run.text += QStringLiteral(" -maxrate ")
                + (IsAuto(stream.Maxrate) ? FormatReal(value * 2.0) + u'k' : Kilo(stream.Maxrate));
    run.text += QStringLiteral(" -bufsize ")
                + (IsAuto(stream.bufsize) ? FormatReal(value * 2.0) + u'k' : Kilo(stream.bufsize));
}

// The order of the branches decides the option: NVEnc and AMF come before the MPEG test, and Quick
// Sync after it, so an MPEG2VIDEO run with Quick Sync gets " -q:v " and not " -global_quality ".
void AppendConstantQualityArguments(VideoArgumentRun &run, const VideoObject &stream)
{
    const AdvancedObject &advanced = run.advanced;
    const QString n = QString::number(stream.CRF);
    bool wroteQuantizer = false; // the level itself went out as " -q:v "
    bool wroteCeiling = false;   // the VP8 ceiling went out as " -b:v "

    // A negative level turns the constant-quality options off, together with the typed rate limits
    // inside this block.
    if (stream.CRF >= 0) {
        if (advanced.EncodeOption_HWEncodingNVEnc) {
            run.text += QStringLiteral(" -rc vbr -cq ") + n;
        } else if (advanced.EncodeOption_HWEncodingAMF) {
            if (SameText(stream.codec, QStringLiteral("H264")))
                run.text += QStringLiteral(" -rc cqp -qp_i ") + n + QStringLiteral(" -qp_p ") + n
                            + QStringLiteral(" -qp_b ") + n;
            if (SameText(stream.codec, QStringLiteral("H265"))
                || SameText(stream.codec, QStringLiteral("AV1")))
                run.text += QStringLiteral(" -rc cqp -qp_i ") + n + QStringLiteral(" -qp_p ") + n;
        } else if (run.firstCodecIs("MPEG4") || run.firstCodecIs("MPEG2VIDEO")) {
            run.text += QStringLiteral(" -q:v ") + n;
            wroteQuantizer = true;
        } else if (advanced.EncodeOption_HWEncodingQuickIntel) {
            run.text += QStringLiteral(" -global_quality ") + n;
        } else {
            run.text += QStringLiteral(" -crf ") + n;
            // VP8 treats " -crf " as a quality within a bitrate, so the typed or estimated rate
            // goes along as its ceiling.
            if (run.firstCodecIs("VP8")) {
                QString ceiling = stream.bitrateManual;
                if (stream.bitratePreset >= 2)
                    ceiling = EstimatedBitrate(run.item, stream);
                // Without a value there is no ceiling (" -b:v k" fails).
                if (!ceiling.trimmed().isEmpty()) {
                    run.text += QStringLiteral(" -b:v ") + Kilo(ceiling);
                    wroteCeiling = true;
                }
            }
        }
        // The open bitrate of VP8 and VP9; a stream that carries the VP8
        // ceiling keeps it (ffmpeg takes the last -b:v).
        if (!wroteCeiling
            && (SameText(stream.codec, QStringLiteral("VP8"))
                || SameText(stream.codec, QStringLiteral("VP9"))))
            run.text += QStringLiteral(" -b:v 0k");
        // An automatic limit writes nothing here, unlike in bitrate mode, since there is no
        // bitrate to double.
        if (!IsAuto(stream.Maxrate))
            run.text += QStringLiteral(" -maxrate ") + Kilo(stream.Maxrate);
        if (!IsAuto(stream.bufsize))
            run.text += QStringLiteral(" -bufsize ") + Kilo(stream.bufsize);
        run.status += (advanced.EncodeOption_HWEncodingNVEnc ? QStringLiteral(" CQP ")
                                                              : QStringLiteral(" CRF "))
                      + n;
    }

    if (stream.videoquality >= 0) {
        // The flag is set even when the value itself is held back below. With level 5 and
        // quantizer scale 3 on MPEG4 the line keeps " -q:v 5".
        run.ctx.VideoQScaleSet = true;
        // A level already written as " -q:v " is not overwritten by the
        // quantizer-scale value (ffmpeg keeps only the last -q:v).
        if (!wroteQuantizer)
            run.text += QStringLiteral(" -q:v ") + QString::number(stream.videoquality);
    }
    run.status += QStringLiteral("  CRF ") + n;
}
