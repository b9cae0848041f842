// The pages of the advanced settings window about how the output is cut,
// filtered and encoded: Animated GIF and PNG (16), Segment (17), Hardware
// (19), Bitstream filters (20) and WebP (21).
#include "command/SelectVideoEncoder.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/FFmpegEncoderList.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <array>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

namespace {

using namespace AdvancedPageKinds;

// Describes five settings pages as one table of rows and supplies the handlers that the table
// alone cannot express. A row ties a control to its page, place, texts and, where it has one, a
// field of the advanced record. For the hardware page, OfferHardwareEncoders first enables what
// the item's codec and the ffmpeg in use allow, LoadHardwarePage then ticks one button, and
// HardwareEncoderChoice_Action enables the settings below it. A click by the user enters at that
// last step. LoadingControls separates a page being filled from a user's edit, so that a fill is
// not taken for a change.
constexpr int Gif = 16;
constexpr int Segment = 17;
// Panel 18 has no rows in this table, so the numbers cannot be had by counting the pages described
// here.
constexpr int Hardware = 19;
constexpr int Bitstream = 20;
constexpr int WebP = 21;

// Combo rows here are bound with TextField, so the text itself is the value and something typed is
// as good as an entry of the list. Popup rows are bound with RowField, so there the position in
// the list is what counts.
constexpr auto Combo = ControlKind::ComboBox;
// The five Radio rows each have a flag of their own and share one onChange handler. Nothing in the
// table makes the flags exclude each other, which is why LoadHardwarePage has to cope with none or
// several being set.
constexpr auto Radio = ControlKind::RadioButton;

using W = WindowAdvancedSettings;

// Positions are fixed: putting a control in the middle of a page means moving the .at of what
// stands below it. The order of a Popup's entries matters as much as their words: "4 (Default)" of
// VideoHWAsyncDepth is at index 3, and a new entry above it would shift it to 4. A Slider's
// caption holds two numbers instead of entries. Rows without an .id can be reached only through
// .name, and HardwareEncoderChoice_Action does so for its labels. Convert_H264Bitstream has no
// .field because its handler stores into another record.
const AdvancedControlRow kRows[] = {
    // Animated GIF: three switches and two typed-or-chosen texts.
    {.name = "Label19", .panel = Gif, .at = AcrossAt(20), .caption = "GIF", .traits = T::Heading},
    {.name = "Separator42", .kind = Custom, .panel = Gif, .at = RuleAt(44), .make = &MakeSeparator},
    {.id = C::Convert_GIFpictureoffsetting, .name = "Convert_GIFpictureoffsetting", .kind = Check, .panel = Gif,
     .at = AcrossAt(56), .caption = "Enable Picture Offsetting", .tooltip = "FFmpeg command: -gifflags offsetting",
     .field = FlagField(&A::EncodeOption_GIFpictureOffsetting)},
    {.id = C::Convert_GIFtransparencydetection, .name = "Convert_GIFtransparencydetection", .kind = Check,
     .panel = Gif, .at = AcrossAt(82), .caption = "Enable transparency detection between frames",
     .tooltip = "FFmpeg command: -gifflags transdiff", .field = FlagField(&A::EncodeOption_GIFtransparencyDetection)},
    {.id = C::Convert_GIFAlpha, .name = "Convert_GIFAlpha", .kind = Check, .panel = Gif, .at = AcrossAt(108),
     .caption = "Preserve Alpha channel",
     .tooltip = "Builds the palette with the alpha channel (palettegen and paletteuse).",
     .field = FlagField(&A::EncodeOption_GIFAlpha)},
    {.name = "Label255", .panel = Gif, .at = LabelAt(140), .caption = "Count Loops"},
    {.id = C::Convert_GIFLoops, .name = "Convert_GIFLoops", .kind = Combo, .panel = Gif, .at = FieldAt(140),
     .caption = "Indefinitely\nNo loop\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20",
     .tooltip = "FFmpeg command: -loop", .field = TextField(&A::EncodeOption_GIFLoops)},
    {.name = "Label256", .panel = Gif, .at = LabelAt(172), .caption = "Loop Delay"},
    {.id = C::Convert_GIFLoopDelay, .name = "Convert_GIFLoopDelay", .kind = Combo, .panel = Gif, .at = FieldAt(172),
     .caption = "No delay\n100ms\n200ms\n300ms\n400ms\n500ms\n1000ms\n2000ms",
     .tooltip = "FFmpeg command: -final_delay", .field = TextField(&A::EncodeOption_GIFLoopDelay)},
    // Animated PNG: the loop count, typed or chosen.
    {.name = "Label20", .panel = Gif, .at = AcrossAt(216), .caption = "Animated PNG", .traits = T::Heading},
    {.name = "Separator41", .kind = Custom, .panel = Gif, .at = RuleAt(240), .make = &MakeSeparator},
    {.name = "Label266", .panel = Gif, .at = LabelAt(252), .caption = "Looping"},
    {.id = C::Convert_APNGLoop, .name = "Convert_APNGLoop", .kind = Combo, .panel = Gif, .at = FieldAt(252),
     .caption = "Indefinitely\n5\n10\n15\n20\n25\n30", .tooltip = "FFmpeg command: -plays",
     .field = TextField(&A::EncodeOption_APNGLoop)},

    // Segment: the split, its file names and lengths, then the list file.
    // The options stay editable whether or not the split is on.
    {.id = C::Convert_UseSegment, .name = "Convert_UseSegment", .kind = Check, .panel = Segment, .at = AcrossAt(20),
     .caption = "Split into Segments ", .tooltip = "FFmpeg command: -f segment",
     .field = FlagField(&A::EncodeOption_SegmentsUse)},
    {.name = "Label206", .panel = Segment, .at = LabelAt(52), .caption = "File Count Format"},
    {.id = C::Convert_FileCountFormat, .name = "Convert_FileCountFormat", .kind = Popup, .panel = Segment,
     .at = FieldAt(52), .caption = "%02d\n%03d\n%04d", .field = RowField(&A::EncodeOption_SegmentFileCountFormat)},
    {.name = "Label207", .panel = Segment, .at = LabelAt(84), .caption = "Segment Duration (Seconds)"},
    {.id = C::Convert_SegmentTime, .name = "Convert_SegmentTime", .kind = Combo, .panel = Segment, .at = FieldAt(84),
     .caption = "2\n3\n4\n5\n10\n15\n20\n25\n30\n40\n50\n60", .tooltip = "FFmpeg command: -segment_time",
     .field = TextField(&A::EncodeOption_SegmentTime)},
    {.name = "Label208", .panel = Segment, .at = LabelAt(116), .caption = "Segment Times"},
    {.id = C::Convert_SegmentTimes, .name = "Convert_SegmentTimes", .kind = Combo, .panel = Segment,
     .at = FieldAt(116), .caption = "1,2,3,5,8,13,21", .tooltip = "FFmpeg command: -segment_times",
     .field = TextField(&A::EncodeOption_SegmentTimes)},
    {.id = C::Convert_SegmentResetTS, .name = "Convert_SegmentResetTS", .kind = Check, .panel = Segment,
     .at = AcrossAt(152), .caption = "Reset timestamps at the begin of each segment",
     .field = FlagField(&A::EncodeOption_SegmentResetTS)},
    {.id = C::Convert_SegmentBreakNonKeyframes, .name = "Convert_SegmentBreakNonKeyframes", .kind = Check,
     .panel = Segment, .at = AcrossAt(178), .caption = "Allow segments to start on frames other than keyframes",
     .field = FlagField(&A::EncodeOption_SegmentBreakNonKeyframes)},
    {.id = C::Convert_SegmentCache, .name = "Convert_SegmentCache", .kind = Check, .panel = Segment,
     .at = AcrossAt(204), .caption = "Allow caching (only affects M3U8 list files)",
     .field = FlagField(&A::EncodeOption_SegmentCache)},
    {.id = C::Convert_SegmentLive, .name = "Convert_SegmentLive", .kind = Check, .panel = Segment,
     .at = AcrossAt(230), .caption = "Allow live-friendly file generation",
     .field = FlagField(&A::EncodeOption_SegmentLive)},
    {.name = "Separator25", .kind = Custom, .panel = Segment, .at = RuleAt(262), .make = &MakeSeparator},
    {.id = C::Convert_SegmentGenerateListFile, .name = "Convert_SegmentGenerateListFile", .kind = Check,
     .panel = Segment, .at = AcrossAt(274), .caption = "Generate List File",
     .field = FlagField(&A::EncodeOption_SegmentGenerateListFile)},
    {.name = "Label209", .panel = Segment, .at = LabelAt(306), .caption = "List File Format"},
    {.id = C::Convert_SegmentListType, .name = "Convert_SegmentListType", .kind = Popup, .panel = Segment,
     .at = FieldAt(306), .caption = "Flat\nCSV\nFFconcat\nM3U8",
     .field = RowField(&A::EncodeOption_SegmentListFileFormat)},

    // Hardware: decoding, then the encoder choice with the settings of the
    // chosen encoder (the others' settings stay disabled).
    {.name = "ErrorConcealmentText2", .panel = Hardware, .at = AcrossAt(20), .caption = "Decoding",
     .traits = T::Heading},
    {.name = "Separator29", .kind = Custom, .panel = Hardware, .at = RuleAt(44), .make = &MakeSeparator},
    {.id = C::VideoHWDecodingDXVA2, .name = "VideoHWDecodingDXVA2", .kind = Check, .panel = Hardware,
     .at = AcrossAt(56), .caption = "DXVA2 (Decoding H.264, MPEG2, VC1 and WMV3)",
     .tooltip = "Decodes through VA-API on this system: -hwaccel vaapi",
     .field = FlagField(&A::EncodeOption_HWDecodingDXVA2)},
    {.id = C::VideoHWDecodingCUVID, .name = "VideoHWDecodingCUVID", .kind = Check, .panel = Hardware,
     .at = AcrossAt(82), .caption = "CUVID", .tooltip = "FFmpeg command: -hwaccel cuda",
     .field = FlagField(&A::EncodeOption_HWDecodingCUVID)},
    {.id = C::VideoHWDecodingQSV, .name = "VideoHWDecodingQSV", .kind = Check, .panel = Hardware,
     .at = AcrossAt(108), .caption = "Intel QuickSync", .tooltip = "FFmpeg command: -hwaccel qsv",
     .field = FlagField(&A::EncodeOption_HWDecodingQSV)},
    {.name = "ErrorConcealmentText3", .panel = Hardware, .at = AcrossAt(144), .caption = "Encoding",
     .traits = T::Heading},
    {.name = "Separator28", .kind = Custom, .panel = Hardware, .at = RuleAt(168), .make = &MakeSeparator},
    {.id = C::VideoNoHW, .name = "VideoNoHW", .kind = Radio, .panel = Hardware, .at = AcrossAt(180),
     .caption = "No hardware encoding", .field = FlagField(&A::EncodeOption_HWEncodingNo),
     .onChange = &W::HardwareEncoderChoice_Action},
    {.id = C::VideoHWIntelQEncoding, .name = "VideoHWIntelQEncoding", .kind = Radio, .panel = Hardware,
     .at = AcrossAt(206), .caption = "Intel QuickSync encoding",
     .field = FlagField(&A::EncodeOption_HWEncodingQuickIntel), .onChange = &W::HardwareEncoderChoice_Action},
    {.name = "Label253", .panel = Hardware, .at = LabelAt(234), .caption = "Max. Processing Parallelism"},
    {.id = C::VideoHWAsyncDepth, .name = "VideoHWAsyncDepth", .kind = Popup, .panel = Hardware, .at = FieldAt(234),
     .caption = "1\n2\n3\n4 (Default)\n5\n6\n7\n8\n9\n10", .tooltip = "FFmpeg command: -async_depth",
     .field = RowField(&A::EncodeOption_HWAsyncDepth)},
    {.name = "Label261", .panel = Hardware, .at = LabelAt(266), .caption = "Preset"},
    {.id = C::VideoHWQSVPreset, .name = "VideoHWQSVPreset", .kind = Popup, .panel = Hardware, .at = FieldAt(266),
     .caption = "Very Fast\nFaster\nFast\nMedium (Default)\nSlow\nSlower\nVery Slow",
     .tooltip = "FFmpeg command: -preset", .field = RowField(&A::EncodeOption_QSVPreset)},
    {.name = "Label262", .panel = Hardware, .at = LabelAt(298), .caption = "Profile"},
    {.id = C::VideoHWQSVProfile, .name = "VideoHWQSVProfile", .kind = Popup, .panel = Hardware, .at = FieldAt(298),
     .caption = "Default\nMain (H265)  \nMain10 (H265)\nMain Sp (265)\nRext (H265)\nBaseline (H264)\nMain (H264)\n"
                "High (H264)\nMain (AV1)\nProfile 0 (VP9)\nProfile 1 (VP9)\nProfile 2 (VP9)\nProfile 3 (VP9)",
     .tooltip = "FFmpeg command: -profile:v", .field = RowField(&A::EncodeOption_QSVProfile)},
    {.id = C::VideoHWNVEncEncoding, .name = "VideoHWNVEncEncoding", .kind = Radio, .panel = Hardware,
     .at = AcrossAt(334), .caption = "NVIDIA NVENC encoding", .field = FlagField(&A::EncodeOption_HWEncodingNVEnc),
     .onChange = &W::HardwareEncoderChoice_Action},
    {.name = "Label254", .panel = Hardware, .at = LabelAt(362), .caption = "Set Encoding Tier"},
    {.id = C::VideoHWTier, .name = "VideoHWTier", .kind = Popup, .panel = Hardware, .at = FieldAt(362),
     .caption = "Main (H265)\nHigh (H265)", .tooltip = "FFmpeg command: -tier",
     .field = RowField(&A::EncodeOption_HWTier)},
    {.name = "Label258", .panel = Hardware, .at = LabelAt(394), .caption = "Preset"},
    {.id = C::VideoHWNVENCPreset, .name = "VideoHWNVENCPreset", .kind = Popup, .panel = Hardware,
     .at = FieldAt(394),
     .caption = "Default \nSlow (hq 2 passes)\nMedium (hq 1 pass)\nFast (hp 1 pass)\nhp\nhq\nbd\nll (low latency)\n"
                "llhq (low latency hq)\nllhp (low latency hp)\nLossless\nLosslesshp (hp)\np1 (fastest lowest "
                "quality)\np2 (faster lower quality)\np3 (fast low quality)\np4 (medium default)\np5 (slow good "
                "quality)\np6 (slower better quality)\np7 (slowest best quality)",
     .tooltip = "FFmpeg command: -preset", .field = RowField(&A::EncodeOption_NVENCPreset)},
    {.name = "Label259", .panel = Hardware, .at = LabelAt(426), .caption = "Tune"},
    {.id = C::VideoHWNVENCTune, .name = "VideoHWNVENCTune", .kind = Popup, .panel = Hardware, .at = FieldAt(426),
     .caption = "Default\nHigh Quality\nLow Latency\nUltra Low Latency\nLossless", .tooltip = "FFmpeg command: -tune",
     .field = RowField(&A::EncodeOption_NVENCTune)},
    {.name = "Label260", .panel = Hardware, .at = LabelAt(458), .caption = "Profile"},
    {.id = C::VideoHWNVENCProfile, .name = "VideoHWNVENCProfile", .kind = Popup, .panel = Hardware,
     .at = FieldAt(458),
     .caption = "Baseline (H264)\nMain (264)\nHigh (H264)\nHigh444p (H264)\nMain (265)\nMain10 (H265)\nRext (H265)",
     .tooltip = "FFmpeg command: -profile:v", .field = RowField(&A::EncodeOption_NVENCProfile)},
    {.id = C::VideoHWAMFEncoding, .name = "VideoHWAMFEncoding", .kind = Radio, .panel = Hardware, .at = AcrossAt(490),
     .caption = "AMD AMF encoding", .field = FlagField(&A::EncodeOption_HWEncodingAMF),
     .onChange = &W::HardwareEncoderChoice_Action},
    {.name = "Label263", .panel = Hardware, .at = LabelAt(518), .caption = "Profile"},
    {.id = C::VideoHWAMFTier, .name = "VideoHWAMFTier", .kind = Popup, .panel = Hardware, .at = FieldAt(518),
     .caption = "Main (H264/H265)\nHigh (H264/H265)\nConstrained Baseline (H264)\nConstrained High (H264)",
     .tooltip = "FFmpeg command: -profile (H.264), -profile_tier (H.265)",
     .field = RowField(&A::EncodeOption_HWAMFTier)},
    {.name = "Label264", .panel = Hardware, .at = LabelAt(550), .caption = "Usage"},
    {.id = C::VideoHWAMFUsage, .name = "VideoHWAMFUsage", .kind = Popup, .panel = Hardware, .at = FieldAt(550),
     .caption = "Transcoding\nUltra Low Latency\nLow Latency\nWebcam", .tooltip = "FFmpeg command: -usage",
     .field = RowField(&A::EncodeOption_HWAMFUsage)},
    {.name = "Label265", .panel = Hardware, .at = LabelAt(582), .caption = "Quality"},
    {.id = C::VideoHWAMFQuality, .name = "VideoHWAMFQuality", .kind = Popup, .panel = Hardware, .at = FieldAt(582),
     .caption = "0 Quality\n1\n2\n3\n4\n5 Balanced\n6\n7\n8\n9\n10 Speed ", .tooltip = "FFmpeg command: -quality",
     .field = RowField(&A::EncodeOption_HWAMFQuality)},
    {.id = C::VideoHWVulcanEncoding, .name = "VideoHWVulcanEncoding", .kind = Radio, .panel = Hardware,
     .at = AcrossAt(618), .caption = "Vulkan encoding", .field = FlagField(&A::EncodeOption_HWEncodingVulcan),
     .onChange = &W::HardwareEncoderChoice_Action},

    // Bitstream filters. The first box, the H.264 / HEVC start codes,
    // belongs to the item's general record (the containers set it too).
    {.id = C::Convert_H264Bitstream, .name = "Convert_H264Bitstream", .kind = Check, .panel = Bitstream,
     .at = AcrossAt(20), .caption = "Convert H264 or HEVC bitstream from length to start code prefixed mode",
     .tooltip = "Convert a H264 or HEVC bitstream from length prefixed mode to start code prefixed mode (as "
                "ITU-T H.264 Annex B describes).\nThis is required by some streaming "
                "formats, typically the MPEG-2 transport stream format ('mpegts').",
     .onChange = &W::Convert_H264Bitstream_Action},
    {.id = C::Convert_AACADTSBitstream, .name = "Convert_AACADTSBitstream", .kind = Check, .panel = Bitstream,
     .at = AcrossAt(46), .caption = "Convert MPEG-2/4 AAC ADTS to an MPEG-4 Audio Specific bitstream",
     .tooltip = "This is required by some streaming formats, typically the MPEG-2 transport stream format "
                "('mpegts').\"",
     .field = FlagField(&A::EncodeOption_AACADTSBitstream)},
    {.id = C::Convert_eac3coreBitstream, .name = "Convert_eac3coreBitstream", .kind = Check, .panel = Bitstream,
     .at = AcrossAt(72), .caption = "Extract the core from a E-AC-3 stream",
     .tooltip = "Extract the core from a E-AC-3 stream", .field = FlagField(&A::EncodeOption_EAC3CoreBitstream)},
    {.id = C::Convert_imxdumpBitstream, .name = "Convert_imxdumpBitstream", .kind = Check, .panel = Bitstream,
     .at = AcrossAt(98), .caption = "Modifies the bitstream to fit in MOV and to be usable by Final Cut Pro",
     .tooltip = "Modifies the bitstream to fit in MOV and to be usable by the Final Cut Pro decoder. This filter "
                "only applies to the mpeg2video codec, and is likely not needed for Final Cut Pro 7 and newer "
                "with the appropriate -tag:v",
     .field = FlagField(&A::EncodeOption_imxdumpBitstream)},
    {.id = C::Convert_mpeg4_unpack_bframesBitstream, .name = "Convert_mpeg4_unpack_bframesBitstream",
     .kind = Check, .panel = Bitstream, .at = AcrossAt(124), .caption = "Unpack DivX-style packed B-frames",
     .tooltip = "DivX-style packed B-frames are not valid MPEG-4 and were only a workaround for the broken Video "
                "for Windows subsystem. They use more space, can cause minor AV sync issues, require more CPU "
                "power to decode and cause trouble if copied into a standard container.",
     .field = FlagField(&A::EncodeOptionMpeg4_unpack_bframesBitstream)},

    // WebP: lossless mode, compression level, preset, loop.
    {.id = C::Convert_WEBP_Lossless, .name = "Convert_WEBP_Lossless", .kind = Check, .panel = WebP,
     .at = AcrossAt(20), .caption = "Enable Lossless Mode", .tooltip = "FFmpeg command: -lossless",
     .field = FlagField(&A::EncodeOptionWebpLossless)},
    {.name = "Label267", .panel = WebP, .at = LabelAt(52), .caption = "Compression Level"},
    {.id = C::Convert_WEBP_CompressionLevel, .name = "Convert_WEBP_CompressionLevel", .kind = Slider, .panel = WebP,
     .at = FieldAt(52), .caption = "0\n6", .tooltip = "FFmpeg command: -compression_level",
     .field = NumberField(&A::EncodeOptionWebpCompressionLevel)},
    {.name = "Label268", .panel = WebP, .at = LabelAt(84), .caption = "Configuration preset"},
    {.id = C::Convert_WEBP_Preset, .name = "Convert_WEBP_Preset", .kind = Popup, .panel = WebP, .at = FieldAt(84),
     .caption = "Do not use a preset\nUse the encoder default\nDigital picture, like portrait, inner shot\n"
                "Outdoor photograph, with natural lighting\nHand or line drawing, with high-contrast details\n"
                "Small-sized colorful images\nText-like",
     .tooltip = "FFmpeg command: -preset", .field = RowField(&A::EncodeOptionWebpPreset)},
    {.id = C::Convert_WEBP_Loop, .name = "Convert_WEBP_Loop", .kind = Check, .panel = WebP, .at = AcrossAt(120),
     .caption = "Enable Loop", .tooltip = "FFmpeg command: -loop", .field = FlagField(&A::EncodeOptionWebpLoop)},
};

} // namespace

// Hands out a view of the table, not a copy. The rows have static storage, so the span and
// pointers into it stay valid as long as the program runs. The table in the other pages' file has
// the same name, and the unnamed namespaces keep the two apart.
std::span<const AdvancedControlRow> OutputPages()
{
    // The span takes its length from the array type, so a row added to the table needs no count
    // changed anywhere.
    return kRows;
}

// The page's handlers.

void WindowAdvancedSettings::OfferHardwareEncoders()
{
    // Joins what is needed to judge one radio button: the control to change, the words for its
    // tooltip and the key for the encoder lookup.
    struct Family {
        C button;
        // Goes into the tooltips through QLatin1String, so it has to stay within Latin-1.
        const char *name;
        VideoHardwareFamily family;
    };
    // "No hardware encoding" is left out on purpose of this list: the loop below never disables
    // it, so one choice remains even when no family can be offered.
    static constexpr Family families[] = {
        {C::VideoHWIntelQEncoding, "Intel QuickSync", VideoHardwareFamily::QuickIntel},
        {C::VideoHWNVEncEncoding, "NVIDIA NVENC", VideoHardwareFamily::NVEnc},
        {C::VideoHWAMFEncoding, "AMD AMF", VideoHardwareFamily::AMF},
        {C::VideoHWVulcanEncoding, "Vulkan", VideoHardwareFamily::Vulkan},
    };
    // An empty optional means that the encoders are not known, which differs from a known but
    // empty set. In the first case has() accepts every name, in the second it accepts none and all
    // four families are disabled.
    const std::optional<QSet<QString>> &listed = FFmpegEncoderNames();
    // An unknown list hides nothing on a guess.
    const auto has = [&](const QString &encoder) { return !listed || listed->contains(encoder); };
    // A family is offered when the ffmpeg in use has its encoder for the
    // item's video codec: every choice ends in an encoder that can run.
    const auto item = LoadedItem();
    // Only the first video stream decides, also for an item with several. The tests run from the
    // outside in: no item, no streams, then a null first entry. Each of them ends in an empty
    // codec, which the tooltip shows as "none".
    const QString codec = item && !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first()
                              ? item->EncodeVideoStreamsObjects.first()->codec
                              : QString();
    // Each family is judged afresh, without regard to which button is ticked, so the result
    // depends only on the codec and the encoder list.
    for (const Family &family : families) {
        // An empty name stands for a family without an encoder for this codec. It is kept apart
        // from a name the ffmpeg in use lacks, because the two get different tooltips.
        const QString encoder = HardwareVideoEncoderName(codec, family.family);
        // The test for an empty name must not be left to has(): with an unknown encoder list it
        // accepts any string, the empty one too, and a family without an encoder for the codec
        // would be offered.
        const bool offered = !encoder.isEmpty() && has(encoder);
        auto *button = Get<QRadioButton>(family.button);
        // Changes only whether the button can be used. A button that is ticked stays ticked while
        // greyed out, so the item's stored choice is still visible, and
        // HardwareEncoderChoice_Action has to look at both states.
        button->setEnabled(offered);
        const QString name = QLatin1String(family.name);
        // An offered button gets an empty tooltip so that a reason given for an earlier item does
        // not linger. The arguments go to arg() in one call, which fills all places in a single
        // pass: a percent sign within a codec name is not taken for another place.
        button->setToolTip(offered              ? QString()
                           : encoder.isEmpty() ? QStringLiteral("%1 has no encoder for the item's video codec (%2).")
                                                      .arg(name, codec.isEmpty() ? QStringLiteral("none") : codec)
                                               : QStringLiteral("The ffmpeg in use has no %1 encoder for %2 (%3).")
                                                      .arg(name, codec, encoder));
    }
    // The VVenC page: its options reach only the H.266 encoder.
    const bool vvenc = has(QStringLiteral("libvvenc"));
    // The VVenC controls are searched for in the window's own rows rather than addressed directly,
    // because the row holds the tooltip that has to come back when the encoder is present.
    for (const AdvancedControlRow &row : m_rows) {
        // All rows but these three are passed over; they keep the state and the tooltip they have.
        if (row.id != C::VideoVVEncPreset && row.id != C::VideoVVEncTier && row.id != C::VideoVVEncQPA)
            continue;
        // Follows the encoder list alone, not the item's codec: the controls can be usable while
        // the item is set to another codec. An unknown list leaves them enabled too.
        Control(row.id)->setEnabled(vvenc);
        // The reason replaces the row's own tooltip while the controls are disabled, and the next
        // run with the encoder present restores it from the row.
        Control(row.id)->setToolTip(vvenc ? QString::fromLatin1(row.tooltip)
                                          : QStringLiteral("The ffmpeg in use has no VVenC (H.266) encoder."));
    }
    // These two labels are found by name, not by id. A label that is not there is skipped, so the
    // loop does not depend on the page having both.
    for (const char *name : {"Label47", "Label48"})
        if (QWidget *label = Control(QString::fromLatin1(name)))
            label->setEnabled(vvenc);
}

// Works in three steps whose order matters: offer the families, tick the button that fits the
// record, then enable the settings of the ticked button. The last step reads the enabled state set
// by the first and the tick set by the second.
void WindowAdvancedSettings::LoadHardwarePage()
{
    // Has to come before the call at the end, which treats a ticked but disabled button as not
    // chosen. Run later, it would leave the settings judged by the previous item's codec.
    OfferHardwareEncoders();
    // The page shows one choice: a record with no family set (a new record,
    // an older preset) shows "No hardware"; one with several set (a preset
    // keeps one key each) shows the one its line uses. Nothing is stored.
    const auto item = LoadedItem();
    // A borrowed pointer into the item, valid here because item is held until the method returns.
    // It is null when there is no item or the item has no advanced record, and the count below
    // then becomes 0.
    const AdvancedObject *record =
        item && !item->EncodeAdvancedObject.isEmpty() ? item->EncodeAdvancedObject.first().get() : nullptr;
    // Counts the flags that are set, as each bool adds 0 or 1: Intel and AMF both set give 2.
    // EncodeOption_HWEncodingNo is not asked, so a record with every flag false, that one
    // included, still counts as 0.
    const int set = !record ? 0
                            : int(record->EncodeOption_HWEncodingQuickIntel) + int(record->EncodeOption_HWEncodingNVEnc) +
                                  int(record->EncodeOption_HWEncodingAMF) + int(record->EncodeOption_HWEncodingVulcan);
    // Stays empty when the buttons need no correction. That is so with exactly one family set,
    // where the buttons are left as they stand.
    std::optional<C> shown;
    // Also covers a missing record, so the page does not go on showing the family of an item that
    // was loaded before.
    if (set == 0) {
        shown = C::VideoNoHW;
    } else if (set > 1 && !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first()) {
        // The codec takes part in the decision, so the same set of flags may show another button
        // for another codec. Without an answer, shown stays empty and no button is changed.
        if (const std::optional<VideoHardwareFamily> used =
                HardwareFamilyInUse(item->EncodeVideoStreamsObjects.first()->codec, *record))
            shown = *used == VideoHardwareFamily::QuickIntel ? C::VideoHWIntelQEncoding
                    : *used == VideoHardwareFamily::NVEnc    ? C::VideoHWNVEncEncoding
                    : *used == VideoHardwareFamily::AMF      ? C::VideoHWAMFEncoding
                                                             : C::VideoHWVulcanEncoding;
    }
    // The block limits the life of the guard: it covers the tick and nothing after it.
    if (shown) {
        // Ticking a button sends the same signals as a click. Under the guard the handlers take it
        // for part of a load, and the correction on screen does not become a change of the record.
        LoadingControlsGuard loading;
        // Reaches a disabled button as well, since setChecked does not ask whether the user could
        // click it. A stored family that cannot run here is therefore still shown.
        Get<QRadioButton>(*shown)->setChecked(true);
    }
    // Called outright because the signals cannot be relied on here: a button that is already
    // ticked sends none, and with shown empty nothing was ticked at all, while the offers may have
    // changed. The guard above has ended, so whether the call also announces depends on the
    // LoadingControls the caller left.
    HardwareEncoderChoice_Action();
}

// The box has no field in the table, so this handler carries its value to the record, for ticking
// and unticking alike.
void WindowAdvancedSettings::Convert_H264Bitstream_Action()
{
    // The general record, not the advanced one the other boxes of the page write to. It may be
    // null, which the next test covers.
    GeneralObject *general = GeneralRecord();
    // While a load fills the page, the box changes because of the record. Storing then would write
    // back a value that nobody chose.
    if (LoadingControls || !general)
        return;
    general->EncodeOption_H264Bitstream = Get<QCheckBox>(C::Convert_H264Bitstream)->isChecked();
}

// Works everything out from the present state of the buttons and remembers nothing between calls.
// It can therefore run for both the unticked and the ticked button of one click, or during a load,
// and still end with the same controls enabled.
void WindowAdvancedSettings::HardwareEncoderChoice_Action()
{
    // A view rule, also while a load fills the page: only the chosen
    // encoder's settings can be changed, and only when the ffmpeg in use
    // has that encoder. The stores are the buttons' own.
    struct Family {
        C button;
        // Eight places fit the longest list, that of NVENC. The Intel and AMD lists have six
        // names, so their last two places are null and the loop must skip them. A ninth name needs
        // a larger array.
        std::array<const char *, 8> controls;
    };
    // The strings have to match the .name of rows in the table above, as the control found is used
    // without a test. Names are used instead of ids because the labels have no id. "No hardware"
    // and Vulkan are absent since no settings belong to them.
    static constexpr Family families[] = {
        {C::VideoHWIntelQEncoding,
         {"Label253", "VideoHWAsyncDepth", "Label261", "VideoHWQSVPreset", "Label262", "VideoHWQSVProfile"}},
        {C::VideoHWNVEncEncoding,
         {"Label254", "VideoHWTier", "Label258", "VideoHWNVENCPreset", "Label259", "VideoHWNVENCTune", "Label260",
          "VideoHWNVENCProfile"}},
        {C::VideoHWAMFEncoding,
         {"Label263", "VideoHWAMFTier", "Label264", "VideoHWAMFUsage", "Label265", "VideoHWAMFQuality"}},
    };
    for (const Family &family : families) {
        const auto *button = Get<QRadioButton>(family.button);
        // Both halves are needed. If the record asks for NVENC but the ffmpeg in use lacks it, the
        // button is ticked and disabled, chosen is false, and all eight NVENC controls are greyed
        // out.
        const bool chosen = button->isChecked() && button->isEnabled();
        // Labels and controls are switched together, so a greyed setting does not keep a caption
        // that looks usable. The values stay as they are, and choosing the encoder again brings
        // the same settings back.
        for (const char *name : family.controls)
            if (name)
                Control(QString::fromLatin1(name))->setEnabled(chosen);
    }
    // The other windows (the video window's hardware box) follow a choice
    // the user made here, once the group has settled: a click unticks one
    // button and then ticks another, each storing its own flag.
    if (LoadingControls || !Record() || !m_announceChoice)
        return;
    // The item is noted at the time of the click, before the wait begins, so the announcement does
    // not depend on which item is being edited when it finally goes out.
    m_announcedItem = EditedItem();
    // One click can come through here twice, for the button unticked and the button ticked.
    // Starting a timer that already runs begins its wait anew, so the two calls share one wait.
    m_announceChoice->start();
}
