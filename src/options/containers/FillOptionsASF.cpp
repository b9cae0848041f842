#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

#include <span>

namespace {

using namespace videolists;

// Only what the assembler writes: ".dvr-ms" is read, never written.
constexpr const char *Extensions[] = {".wmv", ".asf"};
constexpr const char *Codecs[] = {"PassThru", "WMV2", "WMV1", "MPEG2VIDEO"};

// Windows Media video: the standard lists, the plain encoder, 4:2:2 asked
// (the encoders take 4:2:0, which ffmpeg then chooses) and "High Quality".
constexpr ContainerStep WindowsMediaSteps[] = {
    Use(StandardLists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p), Select(C::VideoMotionEstimation, 0),
    Select(C::VideoBFrames, 0), Select(C::VideoBitRatePreset, PresetHighQuality)};
// MPEG-2: every size, "7500" and the PAL rate, timestamps copied.
constexpr ContainerStep Mpeg2Steps[] = {Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
                                        Use(Pal7500Rates), Use(PalTail)};

constexpr VideoCodecBlock Blocks[] = {
    {"WMV2", WindowsMediaSteps}, {"WMV1", WindowsMediaSteps}, {"MPEG2VIDEO", Mpeg2Steps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

constexpr const char *WindowsMediaCodecs[] = {"PassThru", "WMAV2", "WMAV1"};
constexpr const char *Mpeg2Codecs[] = {"PassThru", "PCM_S16LE", "AC3", "DTS", "MP2"};
// The Windows Media audio encoders take up to 48 kHz, and 512 kbit/s at most.
constexpr std::span<const char *const> BitratesTo512k = std::span(AudioBitrates).first(11);
constexpr const char *ShortLayouts[] = {"Original", "Mono", "Stereo"};

constexpr const char *ForWmv2[] = {"PassThru", "WMV2"};
constexpr const char *ForWmv1[] = {"WMV1"};
constexpr const char *ForMpeg2[] = {"MPEG2VIDEO"};

constexpr AudioFill Fills[] = {
    {ForWmv2, WindowsMediaCodecs, 1, SampleRatesTo48k, false, BitratesTo512k, ShortLayouts, 2},
    {ForWmv1, WindowsMediaCodecs, 2, SampleRatesTo48k, false, BitratesTo512k, ShortLayouts, 2},
    {ForMpeg2, Mpeg2Codecs, 2, SampleRates, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsASF(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsASF(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
