#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".vob"};
constexpr const char *Codecs[] = {"PassThru", "MPEG1VIDEO", "MPEG2VIDEO"};

// The DVD sizes and rates: PAL chosen, at a DVD's highest video bitrate.
constexpr const char *DvdSizes[] = {"Ignore",          "Original",        "Custom",
                                    "352x240 (QNTSC)", "352x288 (QPAL)",  "720x480 (NTSC)",
                                    "720x576 (PAL)",   "768x576 (SPAL)"};
constexpr const char *DvdFrameRates[] = {"Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC"};
constexpr ContainerStep DvdListSteps[] = {
    Replace(C::VideoResolution, DvdSizes),       Select(C::VideoResolution, 6),
    Replace(C::VideoBitrateManual, Bitrates7500), Select(C::VideoBitrateManual, Bitrate7500),
    Replace(C::VideoFPS, DvdFrameRates),         Select(C::VideoFPS, 2)};
constexpr ContainerFragment DvdLists{"DVD lists", DvdListSteps};
// MPEG-1 and MPEG-2 alike: the MPEG encoder, "High Quality", 4:2:0.
constexpr ContainerStep MpegSteps[] = {Use(DvdLists), Use(MpegEncoder), Select(C::VideoBitRatePreset, PresetHighQuality),
                                       Select(C::Convert_VideoPixFormat, PixYUV420p), Text(C::VideoFOURCC, "")};

// A copied H.264 stream needs its start codes (see the program stream).
constexpr VideoCodecBlock Blocks[] = {
    {"PassThru", CopyWithStartCodesSteps, false},
    {"MPEG2VIDEO", MpegSteps},
    {"MPEG1VIDEO", MpegSteps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

// The VOB muxer takes MPEG audio, AC-3, DTS and 16-bit DVD PCM (the PCM row
// is written as DVD PCM). A stream whose codec the list lacks gets AC-3,
// which every DVD player plays.
constexpr const char *AudioCodecs[] = {"PassThru", "PCM_S16LE", "AC3", "DTS", "MP2"};
constexpr int Ac3 = 2;
constexpr const char *ForMpeg2[] = {"PassThru", "MPEG2VIDEO"};
constexpr const char *ForMpeg1[] = {"MPEG1VIDEO"};
// MPEG-1 keeps stereo (where the stream's layout is not listed).
constexpr int Stereo = 2;

constexpr AudioFill Fills[] = {
    {ForMpeg2, AudioCodecs, Ac3, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForMpeg1, AudioCodecs, Ac3, SampleRatesTo48k, true, AudioBitrates, Layouts, Stereo},
};

} // namespace

void FillVideoOptionsVOB(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsVOB(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
