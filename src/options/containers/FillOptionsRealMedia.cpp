#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".rm"};
constexpr const char *Codecs[] = {"PassThru", "RV20", "RV10"};

constexpr VideoCodecBlock Blocks[] = {{"RV20", PalBroadcastBlockSteps}, {"RV10", PalBroadcastBlockSteps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// RealAudio 14.4 codes mono 8 kHz only (the audio builder writes that rate
// and count); a copied video stream gets the same audio lists.
constexpr const char *AudioCodecs[] = {"PassThru", "AC3", "RA_144"};
constexpr const char *ForEveryCodec[] = {"PassThru", "RV20", "RV10"};

constexpr AudioFill Fills[] = {
    {ForEveryCodec, AudioCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsRealMedia(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsRealMedia(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
