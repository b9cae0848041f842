#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// The GXF muxer holds 16-bit PCM, mono, at 48 kHz only (the audio builder
// writes that rate and count whatever a record holds), beside each of its
// video codecs.
constexpr const char *AudioCodecs[] = {"PassThru", "PCM_S16LE"};
constexpr const char *OnlyMono[] = {"Mono"};
constexpr const char *ForEveryCodec[] = {"PassThru", "MPEG2VIDEO", "DVVIDEO", "DNxHD"};

constexpr AudioFill Fills[] = {
    {ForEveryCodec, AudioCodecs, 1, Only48k, false, AudioBitrates, OnlyMono, 0},
};

} // namespace

void FillAudioOptionsGXF(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
