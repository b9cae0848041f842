/*
 * Turns the item's video records into one run of ffmpeg arguments. A single VideoArgumentRun goes
 * through all the streams, so its text grows from stream to stream while its status is replaced by
 * each one. A stream gets its encoder first, then rate control, frame rate and size unless it is
 * copied, and then aspect, pixel format, container extras and rotation. The steps also leave
 * values in the AssemblyContext, so calling the builder matters even when the text it returns is
 * empty.
 */
#include "command/BuildVideoCodecArguments.h"

#include "command/AssemblyContext.h"
#include "command/UserOptionsExclusion.h"
#include "command/BuildContainerArguments.h"
#include "command/SelectVideoEncoder.h"
#include "command/VideoArgumentRun.h"
#include "command/VideoPictureArguments.h"
#include "command/VideoRateControlArguments.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

const QString &VideoArgumentRun::firstCodec() const
{
    return first.codec;
}

bool VideoArgumentRun::firstCodecIs(const char *codec) const
{
    return SameText(first.codec, QLatin1String(codec));
}

namespace {

void BuildVideoStream(VideoArgumentRun &run, const VideoObject &stream)
{
    QString choice = stream.codec;
    // ffmpeg's word for this choice is "copy". VideoPassthru is set here and not cleared for the
    // next stream, so one such stream marks the context for the rest of the run.
    if (SameText(choice, QStringLiteral("Passthru"))) {
        choice = QStringLiteral("copy");
        run.ctx.VideoPassthru = true;
    }
    run.status = choice;

    const VideoEncoderSelection selection =
        SelectVideoEncoder(choice, run.advanced, FFmpegHasXvid.load());
    const QString &encoder = selection.encoder;
    // A choice the table does not know (it may come from a preset file)
    // stays one argument; the table's names carry their options on purpose.
    const QString encoderText =
        selection.fromTable ? encoder.toLower() : AsOneArgument(encoder.toLower());
    run.text += selection.strictness;
    // Without any choice ffmpeg takes the container's own encoder: an empty
    // name cannot stand as an argument of its own.
    if (!encoder.isEmpty())
        run.text += QStringLiteral(" -c:v ") + encoderText;
    AppendTargetPreset(run);

    // Tests the selected encoder rather than the record's choice, so whatever the selection
    // resolves to "copy" goes without the encoding settings.
    const bool copy = SameText(encoder, QStringLiteral("copy"));
    if (!copy) {
        run.ctx.VideoQScaleSet = false;
        // The first stream's codec decides for all of them: after a GIF first stream, a later
        // stream gets no rate control either.
        const bool rateControl = !run.advanced.EncodeOption_CreateDash && !run.firstCodecIs("GIF")
                                 && !run.firstCodecIs("APNG");
        if (rateControl) {
            // Any other mode adds no rate argument and leaves the rate to the encoder's defaults.
            switch (stream.videomode) {
            case 1:
                AppendQualityScale(run, stream);
                break;
            case 2:
                AppendConstantQualityArguments(run, stream);
                break;
            case 3:
                AppendVideoBitrate(run, stream, encoder);
                break;
            default:
                break;
            }
        }
        AppendFrameRate(run, stream);
        AppendOutputSize(run, stream);
    }

    // Cleared for copied streams too, so that no aspect value of the stream before carries over.
    run.ctx.AspectRatioValue.clear();
    run.ctx.VideoAspectArgument.clear();
    AppendAspectRatio(run, copy);
    if (!copy)
        AppendPixelFormat(run, stream);
    AppendContainerExtras(run, encoder);
    AppendRotationMetadata(run, stream);
}

} // namespace

QString BuildVideoCodecArguments(AssemblyContext &ctx)
{
    batchObject &item = ctx.item();
    item.StatusVideoText = QString();
    if (item.EncodeVideoStreamsObjects.isEmpty() || item.VideoStreams.isEmpty())
        return QStringLiteral(" -vn");

    // The item must hold an advanced and a general record by now, as at(0) needs an element; only
    // the video list has been tested above.
    VideoArgumentRun run{ctx,
                         item,
                         *item.EncodeVideoStreamsObjects.at(0),
                         *item.EncodeAdvancedObject.at(0),
                         *item.EncodeGeneralObject.at(0),
                         QString(),
                         QString()};
    // The bound is read again before every pass.
    for (qsizetype i = 0; i < item.EncodeVideoStreamsObjects.size(); ++i) {
        // Hold the record: a step never removes it, but the list may grow.
        const auto stream = item.EncodeVideoStreamsObjects.at(i);
        BuildVideoStream(run, *stream);
        item.StatusVideoText = run.status;
    }

    // Asked after the loop, so that the status text and the context values are set although the
    // arguments are dropped.
    if (ExcludesVideoOptions(run.general))
        return QString();
    return run.text;
}
