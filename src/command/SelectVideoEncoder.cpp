/*
 * Looks up ffmpeg encoders in one table keyed by the codec choice. SelectVideoEncoder starts with
 * the row's software encoder and lets the hardware flags that are set replace it.
 * HardwareVideoEncoderName and HardwareFamilyInUse search the hardware list of the same row.
 * HardwareFamilyInUse has to settle several set flags the same way as SelectVideoEncoder, or the
 * two would disagree about the encoder in use.
 */
#include "command/SelectVideoEncoder.h"

#include "model/AdvancedObject.h"
#include "model/TextRules.h"

#include <array>

namespace {

using Hw = VideoHardwareFamily;

// The encoder text may carry options after the name, separated by a space.
struct HardwareEncoder {
    Hw flag;
    const char *encoder;
};

// Software encoders chosen by a setting rather than fixed.
enum class Special { None, Xvid, ChoiceItself, Prores, AV1 };

// One codec choice with its software encoder, its hardware alternatives and the text that goes
// before the encoder.
struct EncoderRow {
    const char *key;
    const char *encoder; // used when special is None
    Special special;
    std::array<HardwareEncoder, 4> hardware; // in test order; a later set flag wins
    // Must equal the number of filled hardware entries. The unused ones are zeroed, which reads as
    // the NVEnc flag with a null encoder text, so a loop that ran past the count would match NVEnc
    // wrongly.
    int hardwareCount;
    const char *strictness;
};

// Keys compare as whole texts without regard to case, in this order.
const EncoderRow kEncoderRows[] = {
    {"XVID", "", Special::Xvid, {}, 0, ""},
    {"DX50", "mpeg4", Special::None, {}, 0, ""},
    {"H264", "libx264", Special::None,
     {{{Hw::NVEnc, "h264_nvenc -b_ref_mode 0"}, {Hw::QuickIntel, "h264_qsv"}, {Hw::AMF, "h264_amf"},
       {Hw::Vulkan, "h264_vulkan"}}},
     4, ""},
    {"H264RGB", "libx264rgb", Special::None, {}, 0, ""},
    {"H265", "libx265", Special::None,
     {{{Hw::NVEnc, "hevc_nvenc -b_ref_mode 0"}, {Hw::AMF, "hevc_amf"}, {Hw::Vulkan, "hevc_vulkan"},
       {Hw::QuickIntel, "hevc_qsv -load_plugin hevc_hw"}}},
     4, ""},
    {"H266", "libvvenc", Special::None, {}, 0, ""},
    {"MPEG2VIDEO", "mpeg2video", Special::None, {{{Hw::QuickIntel, "mpeg2_qsv"}}}, 1, ""},
    {"THEORA", "libtheora", Special::None, {}, 0, ""},
    {"JPEG2000", "jpeg2000", Special::None, {}, 0, ""},
    {"JPEG-LS", "jpegls", Special::None, {}, 0, ""},
    {"QUICKTIME RLE", "qtrle", Special::None, {}, 0, ""},
    {"VP8", "libvpx", Special::None, {}, 0, ""},
    {"VP9", "libvpx-vp9", Special::None, {{{Hw::QuickIntel, "vp9_qsv"}}}, 1, ""},
    {"WEBP", "libwebp", Special::None, {}, 0, ""},
    {"AVS", "libxavs", Special::None, {}, 0, ""},
    {"Sorenson", "flv", Special::None, {}, 0, ""},
    {"Screen Video", "flashsv", Special::None, {}, 0, ""},
    {"Screen Video 2", "flashsv2", Special::None, {}, 0, ""},
    {"HAP", "hap", Special::None, {}, 0, ""},
    {"AMV", "", Special::ChoiceItself, {}, 0, " -strict -1"},
    {"AVUI", "", Special::ChoiceItself, {}, 0, " -strict -2"},
    {"GIF", "", Special::ChoiceItself, {}, 0, ""},
    {"DNxHR", "dnxhd", Special::None, {}, 0, ""},
    {"Prores", "", Special::Prores, {}, 0, ""},
    {"AV1", "", Special::AV1,
     {{{Hw::QuickIntel, "av1_qsv"}, {Hw::NVEnc, "av1_nvenc"}, {Hw::AMF, "av1_amf"},
       {Hw::Vulkan, "av1_vulkan"}}},
     4, ""},
    {"CINEFORM HD", "cfhd", Special::None, {}, 0, ""},
    {"DXV", "dxv", Special::None, {}, 0, ""},
};

// Ties each family to its switch in the advanced record. A new family needs a case here, or it
// counts as not set.
bool FlagSet(Hw flag, const AdvancedObject &advanced)
{
    switch (flag) {
    case Hw::NVEnc:
        return advanced.EncodeOption_HWEncodingNVEnc;
    case Hw::QuickIntel:
        return advanced.EncodeOption_HWEncodingQuickIntel;
    case Hw::AMF:
        return advanced.EncodeOption_HWEncodingAMF;
    case Hw::Vulkan:
        return advanced.EncodeOption_HWEncodingVulcan;
    }
    return false;
}

QString SoftwareEncoder(const EncoderRow &row, const QString &codecChoice,
                        const AdvancedObject &advanced, bool hasLibxvid)
{
    switch (row.special) {
    case Special::None:
        return QString::fromLatin1(row.encoder);
    // Without the Xvid library, ffmpeg's own mpeg4 encoder writes the same MPEG-4 Part 2 video.
    case Special::Xvid:
        return hasLibxvid ? QStringLiteral("libxvid") : QStringLiteral("mpeg4");
    // These rows leave their encoder text empty because the choice, spelled as it came in, is the
    // encoder's name.
    case Special::ChoiceItself:
        return codecChoice;
    // 0, 1 and 2 pick an encoder; other values pass the choice on unchanged.
    case Special::Prores:
        switch (advanced.EncodeOption_ProresEncoder) {
        case 0:
            return QStringLiteral("prores");
        case 1:
            return QStringLiteral("prores_ks");
        case 2:
            return QStringLiteral("prores_aw");
        default:
            return codecChoice;
        }
    case Special::AV1:
        switch (advanced.EncodeOption_AV1Encoder) {
        case 0:
            // The options are part of the encoder text, so whoever needs the name alone has to cut
            // at the first space.
            return QStringLiteral("libaom-av1 -strict -2 -b:v 0");
        case 1:
            return QStringLiteral("libsvtav1");
        default:
            return codecChoice;
        }
    }
    return codecChoice;
}

} // namespace

VideoEncoderSelection SelectVideoEncoder(const QString &codecChoice, const AdvancedObject &advanced,
                                         bool hasLibxvid)
{
    for (const EncoderRow &row : kEncoderRows) {
        if (!SameText(codecChoice, QLatin1String(row.key)))
            continue;
        VideoEncoderSelection result;
        result.encoder = SoftwareEncoder(row, codecChoice, advanced, hasLibxvid);
        // There is no break on purpose of the order rule: for H264 with NVEnc and Vulkan both set,
        // h264_nvenc is stored first and h264_vulkan then replaces it. With no flag set the
        // software encoder stays.
        for (int i = 0; i < row.hardwareCount; ++i)
            if (FlagSet(row.hardware[i].flag, advanced))
                result.encoder = QString::fromLatin1(row.hardware[i].encoder);
        result.strictness = QString::fromLatin1(row.strictness);
        return result;
    }
    // A choice such as "copy" matches no key and comes back as its own encoder, with no strictness
    // and fromTable false.
    return {codecChoice, QString(), false};
}

QString HardwareVideoEncoderName(const QString &codecChoice, VideoHardwareFamily family)
{
    for (const EncoderRow &row : kEncoderRows) {
        if (!SameText(codecChoice, QLatin1String(row.key)))
            continue;
        // The record's flags play no part here; the question is only what the row offers.
        // "hevc_qsv -load_plugin hevc_hw" is cut to "hevc_qsv".
        for (int i = 0; i < row.hardwareCount; ++i)
            if (row.hardware[i].flag == family)
                return QString::fromLatin1(row.hardware[i].encoder).section(u' ', 0, 0);
        return {};
    }
    return {};
}

std::optional<VideoHardwareFamily> HardwareFamilyInUse(const QString &codecChoice, const AdvancedObject &advanced)
{
    for (const EncoderRow &row : kEncoderRows) {
        if (!SameText(codecChoice, QLatin1String(row.key)))
            continue;
        // Stays empty when no listed family is switched on. H266 has no hardware entries, so it
        // gives none even with the NVEnc flag set.
        std::optional<VideoHardwareFamily> used;
        // The loop runs to the end so that the last set flag counts, as in SelectVideoEncoder.
        for (int i = 0; i < row.hardwareCount; ++i)
            if (FlagSet(row.hardware[i].flag, advanced))
                used = row.hardware[i].flag;
        return used;
    }
    return std::nullopt;
}
