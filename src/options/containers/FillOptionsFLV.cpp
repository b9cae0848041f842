#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".flv"};
constexpr const char *Codecs[] = {"PassThru", "H264", "SORENSON", "SCREEN VIDEO", "SCREEN VIDEO 2"};

constexpr int PixBGR24 = 11;

// What every FLV encoder shares: trellis on the final encode, a look-ahead
// of 40 frames and the simple macroblock decision. The bitrate preset is
// chosen in every block, so that the bitrate a codec gets does not depend
// on the preset row an earlier choice left.
constexpr ContainerStep FlashCommonSteps[] = {Select(C::Convert_AdvancedTrellis, 1)};
constexpr ContainerFragment FlashCommon{"FLV trellis", FlashCommonSteps};
constexpr ContainerStep FlashTailSteps[] = {Text(C::VideoRCLookAhead, "40")};
constexpr ContainerFragment FlashLookAhead{"FLV look-ahead", FlashTailSteps};

constexpr ContainerStep H264Steps[] = {
    Use(StandardLists),          Value(C::VideoCRF, 20),
    Use(FlashCommon),            Text(C::VideoGOPSize, "Auto"),
    Value(C::VideoKeyintMin, 0), Value(C::Convert_AdvancedGOPAutoSet, 1),
    Use(FlashLookAhead),         Select(C::VideoMotionEstimation, 7),
    Select(C::VideoMBD, 0),      Select(C::Convert_VideoPixFormat, PixYUV420p),
    Select(C::VideoBitRatePreset, PresetHighQuality)};
constexpr ContainerStep SorensonSteps[] = {
    Use(StandardLists),          Use(FlashCommon),
    Text(C::VideoGOPSize, "Auto"), Value(C::VideoKeyintMin, 0),
    Value(C::Convert_AdvancedGOPAutoSet, 1), Use(FlashLookAhead),
    Select(C::VideoMotionEstimation, 0), Select(C::VideoMBD, 0),
    Select(C::Convert_VideoPixFormat, PixYUV420p), Select(C::VideoBFrames, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality)};
// Screen Video and Screen Video 2: a GOP of 240 frames at least 23 apart,
// BGR pictures.
constexpr ContainerStep ScreenVideoSteps[] = {
    Use(StandardLists),           Use(FlashCommon),
    Text(C::VideoGOPSize, "240"), Value(C::VideoKeyintMin, 23),
    Use(FlashLookAhead),          Select(C::VideoMotionEstimation, 0),
    Select(C::VideoMBD, 0),       Select(C::Convert_VideoPixFormat, PixBGR24),
    Select(C::VideoBFrames, 0),   Select(C::VideoBitRatePreset, PresetHighQuality)};

constexpr VideoCodecBlock Blocks[] = {
    {"H264", H264Steps},
    {"SORENSON", SorensonSteps},
    {"SCREEN VIDEO", ScreenVideoSteps},
    {"SCREEN VIDEO 2", ScreenVideoSteps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// The FLV muxer holds AAC, MP3, 16-bit PCM, Flash ADPCM and Speex. AAC is
// written and read back up to 96 kHz; the audio builder gives PCM, ADPCM,
// MP3 and Speex a rate FLV takes for them.
constexpr const char *CopyH264Codecs[] = {"PassThru", "AAC", "PCM_S16LE"};
constexpr const char *ScreenCodecs[] = {"PassThru", "AAC", "MP3"};
constexpr const char *SorensonCodecs[] = {"PassThru", "AAC", "MP3", "PCM_S16LE", "ADPCM_SWF", "SPEEX"};

constexpr const char *ForCopyH264[] = {"PassThru", "H264"};
constexpr const char *ForScreen[] = {"SCREEN VIDEO", "SCREEN VIDEO 2"};
constexpr const char *ForSorenson[] = {"SORENSON"};

constexpr AudioFill Fills[] = {
    {ForCopyH264, CopyH264Codecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForScreen, ScreenCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForSorenson, SorensonCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsFLV(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsFLV(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
