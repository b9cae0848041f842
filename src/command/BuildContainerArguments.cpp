#include "command/BuildContainerArguments.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/BuildMetadataArguments.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"

QString AsOneArgument(const QString &text)
{
    return ShellPath(text);
}

QString BuildContainerArguments(AssemblyContext &ctx)
{
    const batchObject &item = ctx.item();
    const GeneralObject &general = *item.EncodeGeneralObject.at(0);
    const AdvancedObject &advanced = *item.EncodeAdvancedObject.at(0);
    const QString &container = item.EncodeContainer;
    const QString &extension = item.EncodeFileExtension;
    QString result;

    if (SameText(container, QStringLiteral("ASF")) && !SameText(extension, QStringLiteral(".wmv")))
        result += QStringLiteral(" -f asf");
    if ((SameText(container, QStringLiteral("AVCHD")) || SameText(container, QStringLiteral("MPEG TS")))
        && !advanced.EncodeOption_SegmentsUse)
        result += QStringLiteral(" -f mpegts");
    // AVCHD is a BDAV stream with either extension: ffmpeg writes its
    // packets (and Blu-ray PCM as audio) for ".m2ts" only unless told.
    if (SameText(container, QStringLiteral("AVCHD")) && !advanced.EncodeOption_SegmentsUse
        && !advanced.EncodeOption_MpegTSm2tsMode)
        result += QStringLiteral(" -mpegts_m2ts_mode 1");
    if (SameText(container, QStringLiteral("MPEG PS")))
        result += QStringLiteral(" -f vob");
    if (SameText(container, QStringLiteral("MXF"))) {
        if (advanced.EncodeOption_DNXHDOPAtom && item.EncodeAudioStreamsObjects.isEmpty())
            result += QStringLiteral(" -f mxf_opatom");
        else if (advanced.EncodeOption_DNXHDNitrisCompatibility)
            result += QStringLiteral(" -f mxf");
    }
    if (SameText(container, QStringLiteral("OGG")))
        result += QStringLiteral(" -f ogg");
    if (SameText(container, QStringLiteral("MP4")) && SameText(extension, QStringLiteral(".m4v")))
        result += QStringLiteral(" -f mp4");

    // The tag belongs to the encoder that writes the stream (the XVID codec
    // choice sets "XVID"): a copied stream keeps its own, which ffmpeg
    // checks against its codec (an XVID tag on copied MJPEG is refused).
    const QString &fourcc = general.EncodeOption_FOURCC;
    if (!fourcc.isEmpty() && !ctx.VideoPassthru)
        result += QStringLiteral(" -tag:v ") + AsOneArgument(fourcc);
    if (!general.EncodeOptionMaxMuxingQueueSize.isEmpty())
        result += QStringLiteral(" -max_muxing_queue_size ")
                  + AsOneArgument(general.EncodeOptionMaxMuxingQueueSize);
    if (ctx.VideoPassthru && ContainsText(item.VideoCodec, QStringLiteral("HEVC")))
        result += QStringLiteral(" -tag:v hvc1");
    if (!general.EncodeOption_Brand.isEmpty())
        result += QStringLiteral(" -brand ") + AsOneArgument(general.EncodeOption_Brand);
    if (SameText(extension, QStringLiteral(".m4r")))
        result += QStringLiteral(" -f ipod");
    if (item.EncodeMetadataObjects.isEmpty())
        result += CreationTimeArgument(item);
    return result;
}
