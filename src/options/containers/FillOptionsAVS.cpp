#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".cavs"};
// The AVS row is offered where the ffmpeg in use has an AVS encoder; the
// codec defaults leave the FOURCC empty.
constexpr const char *Codecs[] = {"PassThru", "AVS"};

constexpr VideoCodecBlock Blocks[] = {{"AVS", PalBroadcastBlockSteps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

constexpr const char *AudioCodecs[] = {"PassThru", "AAC", "AC3"};
constexpr const char *ForEveryCodec[] = {"PassThru", "AVS"};

constexpr AudioFill Fills[] = {
    {ForEveryCodec, AudioCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsAVS(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsAVS(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
