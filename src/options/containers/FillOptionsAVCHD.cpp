#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// A plain M2TS stream (the container arguments write BDAV packets with
// either extension), not the folders of an AVCHD disc.
constexpr const char *Extensions[] = {".m2ts", ".mts"};
constexpr const char *Codecs[] = {"PassThru", "H264", "MPEG2VIDEO"};

constexpr auto Mpeg2ListSteps = ListPreamble(Bitrate4096, Mpeg2FilmFrameRates);
constexpr ContainerFragment Mpeg2Lists{"AVCHD MPEG-2 lists", Mpeg2ListSteps};
constexpr ContainerStep Mpeg2Steps[] = {Use(Mpeg2Lists), Use(PlainTail)};
// H.264: its rates with a look-ahead of 40 frames, 4:2:0, three B-frames.
constexpr ContainerStep H264Steps[] = {Use(StandardLists), Use(H264Tail), Text(C::VideoRCLookAhead, "40")};

constexpr VideoCodecBlock Blocks[] = {
    {"PassThru", CopyWithStartCodesSteps, false},
    {"MPEG2VIDEO", Mpeg2Steps},
    {"H264", H264Steps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

// The PCM rows are written as Blu-ray PCM.
constexpr const char *AudioCodecs[] = {"PassThru",  "AC3",       "AAC",      "PCM_S16LE",
                                       "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"};
constexpr const char *ForPassThruAndMpeg2[] = {"PassThru", "MPEG2VIDEO"};
constexpr const char *ForH264[] = {"H264"};

constexpr AudioFill Fills[] = {
    {ForPassThruAndMpeg2, AudioCodecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForH264, AudioCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsAVCHD(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsAVCHD(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
