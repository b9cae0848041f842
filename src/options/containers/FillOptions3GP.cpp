#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".3gp", ".3g2"};
constexpr const char *Codecs[] = {"PassThru", "H264", "MPEG4"};

// Sizes up to 4K and HSXGA, every frame rate, "2048".
constexpr auto MobileListSteps = ListPreamble(Bitrate2048, FullFrameRates, XvidResolutions);
constexpr ContainerFragment MobileLists{"3GP lists", MobileListSteps};

// H.264: CRF 20, a GOP of 240 frames at least 23 apart, 40 frames of
// look-ahead, HEX motion search and 4:2:0.
constexpr ContainerStep H264Steps[] = {
    Use(MobileLists),             Value(C::VideoCRF, 20),
    Select(C::Convert_AdvancedTrellis, 1), Text(C::VideoGOPSize, "240"),
    Value(C::VideoKeyintMin, 23), Text(C::VideoRCLookAhead, "40"),
    Select(C::VideoMotionEstimation, 7), Select(C::Convert_VideoPixFormat, PixYUV420p),
    Select(C::VideoBitRatePreset, PresetHighQuality)};
constexpr ContainerStep Mpeg4Steps[] = {Use(MobileLists), Value(C::Convert_AdvancedLoop, 0),
                                        Select(C::Convert_AdvancedTrellis, 0),
                                        Select(C::VideoMotionEstimation, 0),
                                        Select(C::VideoBitRatePreset, PresetHighQuality)};

constexpr VideoCodecBlock Blocks[] = {{"H264", H264Steps}, {"MPEG4", Mpeg4Steps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// 3GP holds AAC beside a copied stream as beside its encoders.
constexpr const char *AudioCodecs[] = {"PassThru", "AAC"};
constexpr const char *ForEveryCodec[] = {"PassThru", "H264", "MPEG4"};

constexpr AudioFill Fills[] = {
    {ForEveryCodec, AudioCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptions3GP(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptions3GP(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
