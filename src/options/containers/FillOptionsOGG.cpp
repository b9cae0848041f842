#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".ogg", ".ogv", ".ogm"};
// The Ogg muxer refuses Dirac (VC-2): Theora is its one video encoder.
constexpr const char *Codecs[] = {"PassThru", "THEORA"};

// Theora: the standard lists, the plain encoder, 4:2:2 and "High Quality".
constexpr ContainerStep TheoraSteps[] = {Use(StandardLists), Use(PlainEncoder),
                                         Select(C::Convert_VideoPixFormat, PixYUV422p),
                                         Select(C::VideoBitRatePreset, PresetHighQuality)};

constexpr VideoCodecBlock Blocks[] = {{"THEORA", TheoraSteps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

constexpr const char *AudioCodecs[] = {"PassThru", "OGG", "FLAC", "SPEEX", "OPUS"};
constexpr const char *ForEveryCodec[] = {"PassThru", "THEORA"};

constexpr AudioFill Fills[] = {
    {ForEveryCodec, AudioCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsOGG(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsOGG(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
