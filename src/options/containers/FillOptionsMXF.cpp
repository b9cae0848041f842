#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".mxf"};
constexpr const char *Codecs[] = {"PassThru", "MPEG2VIDEO", "DNxHD", "DNxHR", "PRORES", "JPEG2000", "H264"};

// MPEG-2 at a constant bitrate, in "Bitrate Mode".
constexpr ContainerStep Mpeg2Steps[] = {Use(Mpeg2Lists), Value(C::VideoMode3, 1), Use(ConstantBitrateTail),
                                        Text(C::VideoFOURCC, "")};
// DNxHR, ProRes and JPEG 2000 take no bitrate: the preset is "High
// Quality", then the box is emptied and disabled, so that no estimate of the
// preset stays in it.
constexpr ContainerStep NoBitrateSteps[] = {Value(C::VideoMode3, 1),
                                            Select(C::VideoBitRatePreset, PresetHighQuality), Use(NoVideoBitrate),
                                            Disable(C::VideoBitrateManual)};
constexpr ContainerFragment NoBitrate{"MXF no bitrate", NoBitrateSteps};
constexpr ContainerStep DnxhrSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1), Use(NoBitrate),
    Replace(C::VideoFPS, DNxHDFrameRates),        Select(C::VideoFPS, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p), Use(PlainEncoder),
    Text(C::VideoFOURCC, "")};
// ProRes and JPEG 2000 alike: 10-bit 4:2:2, a GOP of 240 with at least 23
// frames between key frames.
constexpr ContainerStep IntraSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1), Use(NoBitrate),
    Replace(C::VideoFPS, FullFrameRates),         Select(C::VideoFPS, 0),
    Select(C::Convert_AdvancedTrellis, 0),        Text(C::VideoGOPSize, "240"),
    Value(C::VideoKeyintMin, 23),                 Text(C::VideoRCLookAhead, "Auto"),
    Select(C::VideoMotionEstimation, 0),          Select(C::VideoBFrames, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality), Value(C::Convert_AdvancedLoop, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p10le), Text(C::VideoFOURCC, "")};
// H.264 in "Constant Quality Factor Mode" with CRF 20, every frame a key
// frame, the GOP not set automatically.
constexpr ContainerStep H264Steps[] = {
    Use(StandardLists), Value(C::VideoMode2, 1), Value(C::VideoCRF, 20), Select(C::Convert_AdvancedTrellis, 1),
    Text(C::VideoGOPSize, "1"), Value(C::VideoKeyintMin, 0), Value(C::Convert_AdvancedQcompress, 50),
    Value(C::Convert_AdvancedGOPAutoSet, 0), Text(C::VideoRCLookAhead, "Auto"), Select(C::VideoMotionEstimation, 7),
    Select(C::Convert_VideoPixFormat, PixYUV420p), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::VideoBFrames, 5), Text(C::VideoFOURCC, "")};

// In the order the names are compared.
constexpr VideoCodecBlock Blocks[] = {
    {"MPEG2VIDEO", Mpeg2Steps}, {"DNxHD", DnxhdBlockSteps}, {"DNxHR", DnxhrSteps},
    {"PRORES", IntraSteps},     {"JPEG2000", IntraSteps},   {"H264", H264Steps},
};
// An item whose own codec MXF does not list shows the MPEG-2 lists.
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

// The MXF muxer takes 16- and 24-bit PCM at 48 kHz only (it refuses AC-3,
// 32- and 64-bit PCM and every other rate).
constexpr const char *AudioCodecs[] = {"PassThru", "PCM_S16LE", "PCM_S24LE"};
constexpr int Pcm16 = 1;
constexpr const char *ForMpeg2[] = {"MPEG2VIDEO"};
constexpr const char *ForOthers[] = {"PassThru", "DNxHD", "DNxHR", "PRORES", "JPEG2000", "H264"};

constexpr AudioFill Fills[] = {
    {ForMpeg2, AudioCodecs, Pcm16, Only48k, true, AudioBitrates, Layouts, 0},
    {ForOthers, AudioCodecs, Pcm16, Only48k, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsMXF(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsMXF(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
