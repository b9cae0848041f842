#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".webm"};
constexpr const char *Codecs[] = {"PassThru", "VP8", "VP9", "AV1"};

// VP8 and VP9 start at "7500", in 4:2:0; VP9 also copies the timestamps.
constexpr auto VpxListSteps = ListPreamble(Bitrate7500, FullFrameRates, FullResolutions, Bitrates7500);
constexpr ContainerFragment VpxLists{"WebM VPx lists", VpxListSteps};
constexpr ContainerStep Vp8Steps[] = {Use(VpxLists), Use(PlainEncoder), Select(C::Convert_VideoPixFormat, PixYUV420p),
                                      Use(HighQualityTail)};
constexpr ContainerStep Vp9Steps[] = {Use(VpxLists), Use(PlainEncoder), Select(C::Convert_VideoPixFormat, PixYUV420p),
                                      Value(C::Convert_AdvancedCopyTimestamp, 1), Use(HighQualityTail)};
// AV1: CRF 50 and the GOP multiplier x10; the pixel format stays the default.
constexpr ContainerStep Av1Steps[] = {Use(StandardLists), Value(C::VideoCRF, 50),
                                      Select(C::Convert_AdvancedGOPAutoMultiplier, 2), Use(PlainTail)};

constexpr VideoCodecBlock Blocks[] = {{"VP8", Vp8Steps}, {"VP9", Vp9Steps}, {"AV1", Av1Steps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// WebM holds Vorbis and Opus; its bitrates end at 512 kbit/s, Opus's highest.
constexpr const char *AudioCodecs[] = {"PassThru", "OGG", "OPUS"};
constexpr std::span<const char *const> BitratesTo512 = std::span(AudioBitrates).first(11);
constexpr const char *ForEveryCodec[] = {"PassThru", "VP8", "VP9", "AV1"};

constexpr AudioFill Fills[] = {
    {ForEveryCodec, AudioCodecs, 1, SampleRatesTo48k, true, BitratesTo512, Layouts, 0},
};

} // namespace

void FillVideoOptionsWEBM(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsWEBM(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
