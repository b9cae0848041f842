#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// ".m2v" is the raw MPEG video stream: offered only for a lone MPEG video
// stream (its muxer holds exactly one stream, and would drop the audio).
constexpr const char *Extensions[] = {".mpg", ".mpeg", ".m2v"};
constexpr const char *Codecs[] = {"PassThru", "MPEG2VIDEO", "MPEG1VIDEO"};

constexpr auto Mpeg2ListSteps = ListPreamble(Bitrate4096, MpegFrameRates);
constexpr ContainerFragment Mpeg2Lists{"MPEG program stream MPEG-2 lists", Mpeg2ListSteps};
constexpr auto Mpeg1ListSteps = ListPreamble(Bitrate2048, MpegFrameRates);
constexpr ContainerFragment Mpeg1Lists{"MPEG program stream MPEG-1 lists", Mpeg1ListSteps};
// "High Quality", no FOURCC, B-frames on their first row.
constexpr ContainerStep MpegTailSteps[] = {Use(HighQualityTail), Select(C::VideoBFrames, 0)};
constexpr ContainerFragment MpegTail{"MPEG tail", MpegTailSteps};

// MPEG-2 sets its encoder before the lists, MPEG-1 after them.
constexpr ContainerStep Mpeg2Steps[] = {Use(MpegEncoder), Use(Mpeg2Lists), Use(MpegTail)};
constexpr ContainerStep Mpeg1Steps[] = {Use(Mpeg1Lists), Use(MpegEncoder), Use(MpegTail)};

constexpr VideoCodecBlock Blocks[] = {{"MPEG2VIDEO", Mpeg2Steps}, {"MPEG1VIDEO", Mpeg1Steps}};
// An item applied to MPEG shows its own MPEG codec's lists; any other codec
// (stream copy included) the MPEG-2 ones.
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

// The program stream holds MPEG audio, AC-3, DTS and 16-bit big-endian PCM
// (which ffmpeg writes as DVD PCM).
constexpr const char *Mpeg2Codecs[] = {"PassThru", "MP3", "MP2", "AC3", "PCM_S16BE", "PCM_DVD", "DTS"};
constexpr const char *Mpeg1Codecs[] = {"PassThru", "MP3", "MP2", "AC3"};

constexpr const char *ForMpeg2[] = {"PassThru", "MPEG2VIDEO"};
constexpr const char *ForMpeg1[] = {"MPEG1VIDEO"};

constexpr AudioFill Fills[] = {
    {ForMpeg2, Mpeg2Codecs, 3, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMpeg1, Mpeg1Codecs, 3, SampleRatesTo48k, true, AudioBitrates, MonoStereo, 1},
};

} // namespace

void FillVideoOptionsMPEG(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsMPEG(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
