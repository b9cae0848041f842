#include "command/BuildGeneralArguments.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"

QString MovGammaText(int row)
{
    if (row < 1 || row > 16)
        return QString();
    // Tenths, so that no binary fraction creeps in: 10, 12, ... 40.
    const int tenths = 10 + (row - 1) * 2;
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

QString MillionsOption(const QString &option, const QString &preferenceText)
{
    // The fields take digits only; a negative number from an edited file is
    // left out like 0 rather than handed to ffmpeg.
    const double value = Val(preferenceText);
    if (!(value > 0.0))
        return QString();
    return u' ' + option + u' ' + FormatReal(value) + u'M';
}

namespace {

bool WriteColr(const batchObject &item, const GeneralObject &general, const AdvancedObject &advanced)
{
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return false;
    if (SameText(item.EncodeVideoStreamsObjects.at(0)->codec, QStringLiteral("Prores")))
        return advanced.EncodeOption_ColorPrimaries > 0 || advanced.EncodeOption_ColorTransfert > 0
               || advanced.EncodeOption_ColorSpace > 0;
    return general.EncodeOption_write_colr;
}

} // namespace

QString BuildGeneralArguments(AssemblyContext &ctx)
{
    const batchObject &item = ctx.item();
    const GeneralObject &general = *item.EncodeGeneralObject.at(0);
    const AdvancedObject &advanced = *item.EncodeAdvancedObject.at(0);
    QString result;

    if (general.EncodeOption_H264Bitstream && !item.EncodeVideoStreamsObjects.isEmpty()) {
        // The filter is for the stream that leaves: the source's when it is
        // copied, else the encoder's (none for an MPEG-4 or MPEG-2 output).
        const QString &codec =
            ctx.VideoPassthru ? item.VideoCodec : item.EncodeVideoStreamsObjects.at(0)->codec;
        if (ContainsText(codec, QStringLiteral("264")))
            result = QStringLiteral(" -bsf:v h264_mp4toannexb");
        if (ContainsText(codec, ctx.VideoPassthru ? QStringLiteral("hevc") : QStringLiteral("265")))
            result += QStringLiteral(" -bsf:v hevc_mp4toannexb");
    }

    const struct {
        const char *flag;
        bool on;
    } movFlags[] = {
        {"use_metadata_tags", !item.EncodeMetadataObjects.isEmpty() && general.CopyMOVtags},
        {"faststart", general.EncodeOption_WriteMoovAtom},
        {"separate_moof", general.EncodeOption_WriteSeparateMoov},
        {"disable_chpl", general.EncodeOption_DisableChpl},
        {"rtphint", general.EncodeOption_AddRTP},
        {"write_colr", WriteColr(item, general, advanced)},
        {"write_gama", general.EncodeOption_writegama},
        {"empty_moov", general.EncodeOption_empty_moov},
        {"frag_keyframe", general.EncodeOption_frag_keyframe},
        {"frag_every_frame", general.EncodeOption_frag_every_frame},
        {"omit_tfhd_offset", general.Convert_omit_tfhd_offset},
        {"default_base_moof", general.Convert_default_base_moof},
        {"delay_moov", general.Convert_delay_moov},
        {"global_sidx", general.Convert_global_sidx},
        {"skip_sidx", general.Convert_skip_sidx},
    };
    QStringList flags;
    for (const auto &f : movFlags)
        if (f.on)
            flags << QString::fromLatin1(f.flag);
    if (!flags.isEmpty())
        result += QStringLiteral(" -movflags ") + flags.join(u'+');

    const QString gamma = MovGammaText(general.Convert_mov_gamma);
    if (!gamma.isEmpty())
        result += QStringLiteral(" -mov_gamma ") + gamma;

    if (general.Convert_empty_hdlr_name)
        result += QStringLiteral(" -empty_hdlr_name 1 ");
    if (general.EncodeOption_NotCopyChapters)
        result += QStringLiteral(" -map_chapters -1");
    if (general.EncodeOption_ForceKeyFramesChapter)
        result += QStringLiteral(" -force_key_frames chapters-0.1");
    if (general.EncodeOption_AllwayAllStream) {
        result += QStringLiteral(" -map 0 -c:s copy");
        ctx.AllStreamsMapped = true;
    }
    if (general.EncodeOption_CopyAllDataStreams)
        result += QStringLiteral(" -c:d copy");
    if (general.EncodeOption_FinishShortestStream)
        result += QStringLiteral(" -shortest");

    if (general.EncodeOption_MetadataRotate)
        ctx.InputOptionsString += QStringLiteral(" -noautorotate");
    // The rotation is removed from the output. A copied stream keeps the
    // source's rotation unless its rotate tag is set to 0; an encoded stream
    // is turned upright by ffmpeg's autorotation and leaves with no rotation
    // to remove. (The input option "-display_rotation" is unknown to the
    // ffmpeg versions this must run with.)
    if (general.EncodeOption_SetRotationMetadata && ctx.VideoPassthru)
        result += QStringLiteral(" -metadata:s:v:0 rotate=0");
    const Preferences &prefs = ctx.prefs();
    ctx.InputOptionsString += MillionsOption(QStringLiteral("-probesize"), prefs.PrefProbeSize);
    ctx.InputOptionsString +=
        MillionsOption(QStringLiteral("-analyzeduration"), prefs.PrefAnalyzeduration);
    return result;
}
