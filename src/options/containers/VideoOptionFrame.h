#pragma once
// The frame that the video containers' option tables share, with the lists
// and fragments their blocks are made of.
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
inline constexpr const char *Mpeg2FrameRates[] = {"Original", "23.976fps NTSC", "25fps PAL",
                                                  "29.97fps NTSC", "50fps", "59.94fps"};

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
    Text(C::VideoFOURCC, ""),
};
inline constexpr ContainerFragment CodecDefaults{"codec defaults", CodecDefaultSteps};

// The three lists most blocks begin with: size "Original", bitrate "2048",
// frame rate "Original".
inline constexpr ContainerStep StandardListSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Replace(C::VideoBitrateManual, StandardBitrates), Select(C::VideoBitrateManual, 3),
    Replace(C::VideoFPS, FullFrameRates), Select(C::VideoFPS, 0),
};
inline constexpr ContainerFragment StandardLists{"standard lists", StandardListSteps};
// MPEG-2: bitrate "4096" and its six frame rates.
inline constexpr ContainerStep Mpeg2ListSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Replace(C::VideoBitrateManual, StandardBitrates), Select(C::VideoBitrateManual, 4),
    Replace(C::VideoFPS, Mpeg2FrameRates), Select(C::VideoFPS, 0),
};
inline constexpr ContainerFragment Mpeg2Lists{"MPEG-2 lists", Mpeg2ListSteps};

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
// The x265 panel of the H.265 blocks, around the B-frame choice.
inline constexpr ContainerStep X265PanelSteps[] = {
    Value(C::VideoX265EMRange, 57), Select(C::VideoX265ME, 1), Select(C::VideoX265SUBME, 2),
    Select(C::VideoBFrames, 6),     Select(C::Videox265Preset, 4),
};
inline constexpr ContainerFragment X265Panel{"x265 panel", X265PanelSteps};
// The AV1 panel: SVT-AV1, preset 10, 4 levels, CRF 50, GOP multiplier x10.
inline constexpr ContainerStep Av1PanelSteps[] = {
    Select(C::Convert_AV1Encoder, 1), Select(C::Convert_AV1Preset, 10), Select(C::Convert_AVHieLevel, 1),
    Value(C::VideoCRF, 50),           Select(C::Convert_AdvancedGOPAutoMultiplier, 2),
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

} // namespace videolists

// One codec block of a video table.
struct VideoCodecBlock {
    const char *codec;
    ContainerBlock steps;
};

struct VideoOptionTable {
    std::span<const char *const> extensions;
    std::span<const char *const> codecs;
    std::span<const VideoCodecBlock> blocks;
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
};

// The audio frame: LoadingControls set while it fills for an item without
// an audio stream, the caller's value back on every way out; the fill of the
// first name that equals videoCodec (letter case ignored), none for others.
void FillAudioOptions(std::span<const AudioFill> fills, const QString &videoCodec);
