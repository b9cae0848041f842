#pragma once
// The frame that the video containers' option tables share, with the lists,
// fragments and whole codec blocks their tables are made of. A list, fragment
// or block that two containers' tables hold alike is named here once; a
// container's file keeps only what is its own.
//
// A video table is data: its output extensions, its codec rows and one block
// of steps per codec name. Every block starts from the same complete state
// (CodecDefaults: every control the video tables own, on its neutral value),
// then runs its own steps in their table order, so that nothing one codec
// sets is left behind for the next.
//
// An audio table is a list of fills, one per video codec name (or several
// names): sync "Only on start", the codec list with the stream's codec kept
// where it is listed, and the sample-rate, bitrate and layout lists, each
// keeping the stream's value where the new rows hold it.

#include "options/containers/ContainerSteps.h"

#include <QString>

#include <array>
#include <span>

namespace videolists {

using C = ContainerControl;
using namespace steps;

inline constexpr const char *FullResolutions[] = {
    "Ignore",           "Original",           "Custom",           "128x96 (SQCIF)",     "160x120 (QQVGA)",
    "176x144 (QCIF)",   "320x200 (CGA)",      "320x240 (QVGA)",   "352x240 (QNTSC)",    "352x288 (QPAL)",
    "640x350 (EGA)",    "640x480 (VGA)",      "720x480 (NTSC)",   "720x576 (PAL)",      "768x576 (SPAL)",
    "800x600 (SVGA)",   "852x480 (HD480)",    "1024x768 (XGA)",   "1280x720 (HD720)",   "1280x1024 (SXGA)",
    "1366x768 (WXGA)",  "1600x1024 (WSXGA)",  "1600x1200 (UXGA)", "1920x1080 (HD1080)", "1920x1200 (WUXGA)",
    "2048x858 (2kSCOPE)", "1998x1080 (2kFLAT)", "2048x1080 (2k)", "2048x1536 (QXGA)",   "2560x2048 (QSXGA)",
    "3840x2160 (UHDTV)", "3996x2160 (4KFLAT)", "4096x1716 (4KSCOPE)", "4096x2160 (4K)", "5120x2160 (5K UW)",
    "5120x2880 (5K UHD)", "5120x4096 (HSXGA)", "7680x3200 (8K UW)", "7680x4320 (8K UHD)", "8192x4320 (True 8K)"};
inline constexpr const char *StandardBitrates[] = {"256",  "512",   "1024",  "2048",  "4096",
                                                   "9128", "15000", "24000", "29400", "40000"};
inline constexpr const char *FullFrameRates[] = {"Original", "12fps",  "15fps",  "20fps",  "23.976fps NTSC",
                                                 "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps", "24fps",
                                                 "60fps",    "72fps",  "75fps",  "90fps",  "100fps", "120fps"};
// The broadcast rates (MPEG-2 in MP4 and MKV, MSMPEG4, the short MPEG-TS list).
inline constexpr const char *Mpeg2FrameRates[] = {"Original", "23.976fps NTSC", "25fps PAL",
                                                  "29.97fps NTSC", "50fps", "59.94fps"};
// The broadcast rates with "20fps" (MPEG-4 Part 2 in AVI, MPEG-1 in MOV).
inline constexpr const char *Mpeg4FrameRates[] = {"Original", "20fps", "23.976fps NTSC", "25fps PAL",
                                                  "29.97fps NTSC", "50fps", "59.94fps"};
// The program-stream rates: the film, PAL and NTSC rates only.
inline constexpr const char *MpegFrameRates[] = {"Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC"};
// The frame sizes of the MPEG-4 Part 2 encoders of AVI: none above 4K but HSXGA.
inline constexpr std::array<const char *, 35> XvidResolutions = [] {
    std::array<const char *, 35> rows{};
    for (int i = 0; i < 34; ++i)
        rows[i] = FullResolutions[i];
    rows[34] = FullResolutions[36]; // "5120x4096 (HSXGA)"
    return rows;
}();
// DV's two television sizes and its PAL rate.
inline constexpr const char *TelevisionSizes[] = {"720x480 (NTSC)", "720x576 (PAL)"};
inline constexpr const char *PalRate[] = {"25fps PAL"};
// The broadcast rates with "24fps" last (MPEG-1 and MPEG-2 in program
// streams and AVCHD).
inline constexpr const char *Mpeg2FilmFrameRates[] = {"Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC",
                                                      "50fps",    "59.94fps",       "24fps"};
// The PAL and NTSC broadcast sizes of RealMedia and AVS.
inline constexpr const char *BroadcastResolutions[] = {"Ignore",         "Original",       "Custom",
                                                       "352x240 (QNTSC)", "352x288 (QPAL)", "720x480 (NTSC)",
                                                       "720x576 (PAL)",  "768x576 (SPAL)"};
inline constexpr int BroadcastPalSize = 6; // "720x576 (PAL)"
// The ten bitrates with a DVD's highest video rate, "7500", for "9128".
inline constexpr const char *Bitrates7500[] = {"256",  "512",   "1024",  "2048",  "4096",
                                               "7500", "15000", "24000", "29400", "40000"};
inline constexpr int Bitrate7500 = 5;
// DNxHD's own sizes, bitrates and rates.
inline constexpr const char *DNxHDResolutions[] = {"1280x720 (HD720)", "1920x1080 (HD1080)", "1440x1080"};
inline constexpr const char *DNxHDBitrates[] = {"36000", "60000", "90000", "120000", "185000"};
inline constexpr const char *DNxHDFrameRates[] = {"23.976fps NTSC", "24fps", "25fps PAL", "29.97fps NTSC", "50fps",
                                                  "59.94fps"};
// The film, PAL and NTSC rates, the film rate written with two decimals;
// "25fps PAL" is row 2.
inline constexpr const char *PalNtscFrameRates[] = {"Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC"};
inline constexpr int PalNtscPalRate = 2;

// The rows of the popups whose layout fixes them, as far as the blocks name them.
enum PixelFormatRow {
    PixDefault = 0, PixYUV411p = 2, PixYUV420p = 3, PixYUV420p10le = 4, PixYUV422p = 5, PixYUV422p10le = 6,
    PixYUV444p = 8, PixYUV444p10le = 9, PixRGB24 = 10, PixRGB48le = 12, PixUYVY422 = 20, PixRGBA = 23,
};
inline constexpr int PresetManual = 0;
inline constexpr int PresetHighQuality = 5;

// Every control the video tables own, on the value an item starts with
// (the advanced record's defaults, the layout's CRF, the preset's quality
// value and rate mode, no pixel format and no FOURCC). Blocks run it first.
inline constexpr ContainerStep CodecDefaultSteps[] = {
    Value(C::VideoCRF, 20),
    Value(C::VideoQuality, 35),
    Value(C::VideoMode2, 1),
    Select(C::Convert_VideoPixFormat, PixDefault),
    Select(C::Convert_AdvancedTrellis, 0),
    Text(C::VideoGOPSize, "Auto"),
    Text(C::VideoRCLookAhead, "Auto"),
    Value(C::VideoKeyintMin, 0),
    Value(C::Convert_AdvancedQcompress, 0),
    Value(C::Convert_AdvancedGOPAutoSet, 0),
    Select(C::Convert_AdvancedGOPAutoMultiplier, 1),
    Value(C::Convert_AdvancedCopyTimestamp, 0),
    Select(C::VideoMotionEstimation, 0),
    Select(C::VideoBFrames, 0),
    Select(C::VideoMBD, 0),
    Value(C::Convert_AdvancedLoop, 0),
    Select(C::VideoDirectPrediction, 0),
    Value(C::VideoX265EMRange, 0),
    Select(C::VideoX265ME, 0),
    Select(C::VideoX265SUBME, 0),
    Select(C::Videox265Preset, 0),
    Select(C::Convert_AV1Encoder, 1),
    Select(C::Convert_AV1Preset, 10),
    Select(C::Convert_AVHieLevel, 1),
    Value(C::Videox264ForceConstantFPS, 0),
    Value(C::Convert_H264Bitstream, 0),
    Text(C::VideoFOURCC, ""),
    Value(C::Convert_VideoForceCBR, 0),
    Value(C::Convert_AdvancedQDiff, 0),
};
inline constexpr ContainerFragment CodecDefaults{"codec defaults", CodecDefaultSteps};

// The list preamble most blocks begin with: every frame size with "Original",
// the ten bitrates with the given row ("2048" is row 3, "4096" row 4), and the
// given frame rates with "Original".
constexpr std::array<ContainerStep, 6> ListPreamble(int bitrateRow, std::span<const char *const> frameRates,
                                                    std::span<const char *const> sizes = FullResolutions,
                                                    std::span<const char *const> bitrates = StandardBitrates)
{
    return {Replace(C::VideoResolution, sizes), Select(C::VideoResolution, 1),
            Replace(C::VideoBitrateManual, bitrates), Select(C::VideoBitrateManual, bitrateRow),
            Replace(C::VideoFPS, frameRates), Select(C::VideoFPS, 0)};
}
inline constexpr int Bitrate2048 = 3;
inline constexpr int Bitrate4096 = 4;

// Bitrate "2048" and every frame rate.
inline constexpr auto StandardListSteps = ListPreamble(Bitrate2048, FullFrameRates);
inline constexpr ContainerFragment StandardLists{"standard lists", StandardListSteps};
// MPEG-2: bitrate "4096" and the broadcast rates.
inline constexpr auto Mpeg2ListSteps = ListPreamble(Bitrate4096, Mpeg2FrameRates);
inline constexpr ContainerFragment Mpeg2Lists{"MPEG-2 lists", Mpeg2ListSteps};
// MPEG-4 Part 2: bitrate "2048" and the broadcast rates with "20fps".
inline constexpr auto Mpeg4ListSteps = ListPreamble(Bitrate2048, Mpeg4FrameRates);
inline constexpr ContainerFragment Mpeg4Lists{"MPEG-4 lists", Mpeg4ListSteps};
// A codec coded at its own fixed rate: the bitrate box holds nothing (the
// empty text is stored) and no rows.
inline constexpr ContainerStep NoVideoBitrateSteps[] = {Text(C::VideoBitrateManual, ""),
                                                        Remove(C::VideoBitrateManual)};
inline constexpr ContainerFragment NoVideoBitrate{"no video bitrate", NoVideoBitrateSteps};

// The H.264 rate settings (CRF 20, trellis on the final encode, GOP and
// look-ahead "Auto", key-frame minimum 0, qcompress 0.5, GOP auto-set).
inline constexpr ContainerStep H264RateSteps[] = {
    Value(C::VideoCRF, 20),
    Select(C::Convert_AdvancedTrellis, 1),
    Text(C::VideoGOPSize, "Auto"),
    Text(C::VideoRCLookAhead, "Auto"),
    Value(C::VideoKeyintMin, 0),
    Value(C::Convert_AdvancedQcompress, 50),
    Value(C::Convert_AdvancedGOPAutoSet, 1),
    Select(C::VideoMotionEstimation, 7),
};
inline constexpr ContainerFragment H264Rates{"H.264 rates", H264RateSteps};
// The H.265 rate settings before the pixel format.
inline constexpr ContainerStep H265RateSteps[] = {
    Value(C::VideoCRF, 25),
    Select(C::Convert_AdvancedTrellis, 1),
    Text(C::VideoGOPSize, "Auto"),
    Value(C::VideoKeyintMin, 0),
    Value(C::Convert_AdvancedGOPAutoSet, 1),
    Text(C::VideoRCLookAhead, "Auto"),
    Value(C::Convert_AdvancedQcompress, 60),
    Select(C::VideoMotionEstimation, 7),
};
inline constexpr ContainerFragment H265Rates{"H.265 rates", H265RateSteps};
// The x265 motion search: range 57, "HEX", subpel refinement 2.
inline constexpr ContainerStep X265SearchSteps[] = {Value(C::VideoX265EMRange, 57), Select(C::VideoX265ME, 1),
                                                    Select(C::VideoX265SUBME, 2)};
inline constexpr ContainerFragment X265Search{"x265 search", X265SearchSteps};
// The x265 panel of the H.265 blocks, around the B-frame choice.
inline constexpr ContainerStep X265PanelSteps[] = {
    Use(X265Search),
    Select(C::VideoBFrames, 6),
    Select(C::Videox265Preset, 4),
};
inline constexpr ContainerFragment X265Panel{"x265 panel", X265PanelSteps};
// The AV1 encoder: SVT-AV1, preset 10, 4 levels, CRF 50.
inline constexpr ContainerStep Av1EncoderSteps[] = {
    Select(C::Convert_AV1Encoder, 1), Select(C::Convert_AV1Preset, 10), Select(C::Convert_AVHieLevel, 1),
    Value(C::VideoCRF, 50)};
inline constexpr ContainerFragment Av1Encoder{"AV1 encoder", Av1EncoderSteps};
// The AV1 panel: the encoder and the GOP multiplier x10.
inline constexpr ContainerStep Av1PanelSteps[] = {
    Use(Av1Encoder),
    Select(C::Convert_AdvancedGOPAutoMultiplier, 2),
};
inline constexpr ContainerFragment Av1Panel{"AV1 panel", Av1PanelSteps};
// Loop filter off, trellis, motion estimation and B-frames on their first rows.
inline constexpr ContainerStep PlainEncoderSteps[] = {
    Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0)};
inline constexpr ContainerFragment PlainEncoder{"plain encoder", PlainEncoderSteps};
// Bitrate preset "High Quality", FOURCC empty.
inline constexpr ContainerStep HighQualityTailSteps[] = {Select(C::VideoBitRatePreset, PresetHighQuality),
                                                         Text(C::VideoFOURCC, "")};
inline constexpr ContainerFragment HighQualityTail{"high quality tail", HighQualityTailSteps};
// The plain tail: the plain encoder, then "High Quality" and no FOURCC.
inline constexpr ContainerStep PlainTailSteps[] = {Use(PlainEncoder), Use(HighQualityTail)};
inline constexpr ContainerFragment PlainTail{"plain tail", PlainTailSteps};
// The MPEG-1 and MPEG-2 encoder: loop filter and trellis off, timestamps
// copied, motion estimation on its first row.
inline constexpr ContainerStep MpegEncoderSteps[] = {
    Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Value(C::Convert_AdvancedCopyTimestamp, 1), Select(C::VideoMotionEstimation, 0)};
inline constexpr ContainerFragment MpegEncoder{"MPEG encoder", MpegEncoderSteps};

// The codec blocks that stand alike in several containers' tables (the MOV
// H.264 blocks set their constant quality before the rates, then take the
// same tail).
inline constexpr ContainerStep H264TailSteps[] = {
    Use(H264Rates), Select(C::Convert_VideoPixFormat, PixYUV420p), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::VideoBFrames, 5), Text(C::VideoFOURCC, "")};
inline constexpr ContainerFragment H264Tail{"H.264 tail", H264TailSteps};
inline constexpr ContainerStep H264RgbTailSteps[] = {
    Use(H264Rates), Select(C::Convert_VideoPixFormat, PixRGB24), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::VideoBFrames, 5), Text(C::VideoFOURCC, "")};
inline constexpr ContainerFragment H264RgbTail{"H.264 RGB tail", H264RgbTailSteps};
inline constexpr ContainerStep H264BlockSteps[] = {Use(StandardLists), Use(H264Tail)};
inline constexpr ContainerStep H264RgbBlockSteps[] = {Use(StandardLists), Use(H264RgbTail)};
inline constexpr ContainerStep H265BlockSteps[] = {
    Use(StandardLists), Use(H265Rates), Select(C::Convert_VideoPixFormat, PixYUV420p),
    Value(C::Convert_AdvancedLoop, 0), Select(C::VideoBitRatePreset, PresetHighQuality), Use(X265Panel),
    Text(C::VideoFOURCC, "hvc1")};
// The lists with "High Quality" and nothing else (the defaults stand).
inline constexpr ContainerStep PresetOnlyBlockSteps[] = {Use(StandardLists),
                                                         Select(C::VideoBitRatePreset, PresetHighQuality)};
// The lists and the plain tail.
inline constexpr ContainerStep PlainBlockSteps[] = {Use(StandardLists), Use(PlainTail)};
inline constexpr ContainerFragment PlainBlock{"plain block", PlainBlockSteps};
// AV1: the lists, the AV1 panel and the plain tail.
inline constexpr ContainerStep Av1BlockSteps[] = {Use(StandardLists), Use(Av1Panel), Use(PlainTail)};
// HAP: the plain encoder and RGBA.
inline constexpr ContainerStep HapBlockSteps[] = {
    Use(StandardLists), Use(PlainEncoder), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::Convert_VideoPixFormat, PixRGBA), Text(C::VideoFOURCC, "")};
// CineForm HD: the plain encoder and 10-bit 4:2:2.
inline constexpr ContainerStep CineformBlockSteps[] = {Use(StandardLists), Use(PlainEncoder),
                                                       Select(C::Convert_VideoPixFormat, PixYUV422p10le),
                                                       Use(HighQualityTail)};

// The uncompressed and intra codecs: the lists, the quality slider at its
// minimum (unless it keeps its value), loop filter and trellis off, the pixel
// format, motion estimation and B-frames on their first rows, "High Quality"
// and no FOURCC.
enum class QualitySlider { Minimum, Kept };
constexpr std::array<ContainerStep, 8> IntraBlock(int pixelFormat,
                                                  QualitySlider quality = QualitySlider::Minimum)
{
    return {Use(StandardLists),
            quality == QualitySlider::Minimum ? Value(C::VideoQuality, -1) : ContainerStep{},
            Value(C::Convert_AdvancedLoop, 0),
            Select(C::Convert_AdvancedTrellis, 0),
            Select(C::Convert_VideoPixFormat, pixelFormat),
            Select(C::VideoMotionEstimation, 0),
            Select(C::VideoBFrames, 0),
            Use(HighQualityTail)};
}
inline constexpr auto V210BlockSteps = IntraBlock(PixYUV422p10le);
inline constexpr auto V308BlockSteps = IntraBlock(PixYUV444p);
inline constexpr auto Yuv411BlockSteps = IntraBlock(PixYUV411p); // Y41P and YUV4
inline constexpr auto Rgb48BlockSteps = IntraBlock(PixRGB48le);  // the 10-bit RGB codecs
inline constexpr ContainerFragment Rgb48Block{"RGB 48 block", Rgb48BlockSteps};
inline constexpr auto V410BlockSteps = IntraBlock(PixYUV444p10le, QualitySlider::Kept);
// HuffYUV in MOV and MKV, Ut Video.
inline constexpr auto Yuv422BlockSteps = IntraBlock(PixYUV422p, QualitySlider::Kept);
// "7500" and the PAL rate among the film, PAL and NTSC rates (MPEG-2 in
// ASF, RealMedia, AVS).
inline constexpr ContainerStep Pal7500RateSteps[] = {
    Replace(C::VideoBitrateManual, Bitrates7500), Select(C::VideoBitrateManual, Bitrate7500),
    Replace(C::VideoFPS, PalNtscFrameRates), Select(C::VideoFPS, PalNtscPalRate)};
inline constexpr ContainerFragment Pal7500Rates{"PAL 7500 rates", Pal7500RateSteps};
// After them: the MPEG encoder (timestamps copied), "High Quality" and 4:2:0.
inline constexpr ContainerStep PalTailSteps[] = {Use(MpegEncoder), Select(C::VideoBitRatePreset, PresetHighQuality),
                                                 Select(C::Convert_VideoPixFormat, PixYUV420p)};
inline constexpr ContainerFragment PalTail{"PAL tail", PalTailSteps};
// RealMedia's and AVS's block: the broadcast sizes with PAL chosen, then
// the PAL rates and tail.
inline constexpr ContainerStep PalBroadcastBlockSteps[] = {
    Replace(C::VideoResolution, BroadcastResolutions), Select(C::VideoResolution, BroadcastPalSize),
    Use(Pal7500Rates), Use(PalTail)};

// A copied stream into a transport or program stream: an H.264 or HEVC
// stream from an MP4-like source gets its start codes (Annex B conversion;
// an encoder writes its own, and the codec defaults turn the box off). A
// copied stream keeps its own tag.
inline constexpr ContainerStep CopyWithStartCodesSteps[] = {Value(C::Convert_H264Bitstream, 1),
                                                            Text(C::VideoFOURCC, "")};
// DV: PAL chosen, no bitrate of its own (the preset is "Manual" while the box
// is emptied, then "High Quality", which leaves the box disabled), 25 fps.
inline constexpr ContainerStep DvBlockSteps[] = {
    Replace(C::VideoResolution, TelevisionSizes), Select(C::VideoResolution, 1),
    Select(C::VideoBitRatePreset, PresetManual),  Use(NoVideoBitrate),
    Replace(C::VideoFPS, PalRate),                Select(C::VideoFPS, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality)};
// DNxHD's own sizes, bitrates and rates; the size and rate handlers then
// offer the bitrates the chosen pair takes. DNxHD is coded at a fixed
// bitrate: "Bitrate Mode", chosen before "Manual" so that the bitrate box
// ends enabled.
inline constexpr ContainerStep DnxhdBlockSteps[] = {
    Replace(C::VideoResolution, DNxHDResolutions), Select(C::VideoResolution, 1), Value(C::VideoQuality, -1),
    Value(C::VideoMode3, 1), Select(C::VideoBitRatePreset, PresetManual), Replace(C::VideoBitrateManual, DNxHDBitrates),
    Select(C::VideoBitrateManual, 3), Replace(C::VideoFPS, DNxHDFrameRates), Select(C::VideoFPS, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p), Use(PlainEncoder), Text(C::VideoFOURCC, "")};
// A codec coded at a constant bitrate (MPEG-2 for broadcast files): the
// plain encoder, "Manual" while constant bitrate is switched on, then
// "High Quality".
inline constexpr ContainerStep ConstantBitrateTailSteps[] = {
    Value(C::Convert_AdvancedLoop, 0),           Select(C::Convert_AdvancedTrellis, 0),
    Select(C::VideoMotionEstimation, 0),         Select(C::VideoBitRatePreset, PresetManual),
    Value(C::Convert_VideoForceCBR, 1),          Select(C::Convert_VideoPixFormat, PixDefault),
    Select(C::VideoBFrames, 0),                  Select(C::VideoBitRatePreset, PresetHighQuality)};
inline constexpr ContainerFragment ConstantBitrateTail{"constant bitrate tail", ConstantBitrateTailSteps};

// Audio lists.
inline constexpr const char *SampleRates[] = {"Original", "22050Hz", "32000Hz", "44100Hz",
                                              "48000Hz",  "96000Hz", "192000Hz"};
inline constexpr std::span<const char *const> SampleRatesTo96k = std::span(SampleRates).first(6);
inline constexpr std::span<const char *const> SampleRatesTo48k = std::span(SampleRates).first(5);
inline constexpr const char *AudioBitrates[] = {"Original",  "64kbit/s",  "96kbit/s",  "128kbit/s", "160kbit/s",
                                                "192kbit/s", "256kbit/s", "320kbit/s", "384kbit/s", "448kbit/s",
                                                "512kbit/s", "640kbit/s", "768kbit/s"};
inline constexpr const char *VorbisBitrates[] = {"Original",  "96kbit/s",  "128kbit/s", "160kbit/s",
                                                 "192kbit/s", "256kbit/s", "320kbit/s", "512kbit/s"};
// "7" is a bare count of seven channels.
inline constexpr const char *Layouts[] = {"Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II",
                                          "4.0",      "5.0",  "5.1",    "7",              "7.1"};
inline constexpr const char *MonoStereo[] = {"Mono", "Stereo"};
inline constexpr const char *Only48k[] = {"48000Hz"};
inline constexpr const char *OnlyStereo[] = {"Stereo"};
// Codec lists that stand alike in several tables.
inline constexpr const char *PcmCodecs[] = {"PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"};
inline constexpr const char *Ac3PcmCodecs[] = {"PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
                                               "PCM_S64LE"};
inline constexpr const char *DvCodecs[] = {"PassThru",  "AAC",       "PCM_S16LE", "PCM_S24LE",
                                           "PCM_S32LE", "PCM_S64LE"};

} // namespace videolists

// One codec block of a video table. A block starts from the codec defaults;
// one that only adds to what the codec before it set (stream copy) does not.
struct VideoCodecBlock {
    const char *codec;
    ContainerBlock steps;
    bool fromDefaults = true;
};

struct VideoOptionTable {
    std::span<const char *const> extensions;
    std::span<const char *const> codecs;
    std::span<const VideoCodecBlock> blocks;
    // With refill, a codec without a block of its own gets this codec's block
    // (the container's own codec); nullptr: none.
    const char *refillCodec = nullptr;
};

// The frame: nothing for an item without an output video stream; with
// refill, the extension rows that can hold the item's streams with that
// codec and the codec rows the ffmpeg in use can encode, neither selected;
// then the block of the codec (whole name, letter case ignored), which on a
// codec change (no refill) first offers the extensions again for the new
// codec, keeping the item's where it is still offered. Every run carries the
// codec (StepContext): the handlers its steps run, such as the bitrate
// estimate, work for it rather than for the codec the item still holds.
// While a table runs (the target serves a step run), the handlers its
// choices run store their fields, and the routine that ran the table
// rebuilds the settings list once afterwards (a handler does not).
// User-interface thread.
void FillVideoOptions(const VideoOptionTable &table, const QString &codec, bool refill);

// One fill of an audio table.
struct AudioFill {
    std::span<const char *const> videoCodecs; // the names that choose it
    std::span<const char *const> codecs;      // row 0 is "PassThru"
    int codecRow;                             // the row when the stream's codec is not listed
    std::span<const char *const> rates;
    bool enableBitrate;
    std::span<const char *const> bitrates;
    std::span<const char *const> layouts;
    int layoutRow;
    bool fixedCodecRow = false; // codecRow whatever the stream holds
    int rateRow = 0;            // the rows when the stream's value is not listed
    int bitrateRow = 0;
};

// The audio frame: LoadingControls set while it fills for an item without
// an audio stream, the caller's value back on every way out; the fill of the
// first name that equals videoCodec (letter case ignored), the first fill for others.
// The stream keeps each value the new lists hold (a number as "192" or
// "48000" is the row of that number); a value they do not hold is replaced
// by the fill's row, and when that is stored the status text says so.
void FillAudioOptions(std::span<const AudioFill> fills, const QString &videoCodec);
