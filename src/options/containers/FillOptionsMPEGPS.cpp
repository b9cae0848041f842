#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// ".ps" and ".m2p" have no muxer of their own: the container arguments name
// the program stream format.
constexpr const char *Extensions[] = {".ps", ".m2p"};
constexpr const char *Codecs[] = {"PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H265"};

constexpr auto Mpeg2ListSteps = ListPreamble(Bitrate4096, Mpeg2FilmFrameRates);
constexpr ContainerFragment Mpeg2Lists{"MPEG program stream MPEG-2 lists", Mpeg2ListSteps};
constexpr auto Mpeg1ListSteps = ListPreamble(Bitrate2048, Mpeg2FilmFrameRates);
constexpr ContainerFragment Mpeg1Lists{"MPEG program stream MPEG-1 lists", Mpeg1ListSteps};

// The MPEG encoders leave the Annex B box off (the codec defaults): it has
// no place on an MPEG-1 or MPEG-2 stream.
constexpr ContainerStep Mpeg2Steps[] = {Use(Mpeg2Lists), Use(PlainTail)};
constexpr ContainerStep Mpeg1Steps[] = {Use(Mpeg1Lists), Use(MpegEncoder), Use(HighQualityTail)};
// H.264: its rates with a look-ahead of 40 frames.
constexpr ContainerStep H264Steps[] = {Use(StandardLists), Use(H264Rates), Text(C::VideoRCLookAhead, "40"),
                                       Use(HighQualityTail)};
// MPEG-4: the plain encoder, a quantiser difference of 60 and the GOP set
// automatically.
constexpr ContainerStep Mpeg4Steps[] = {
    Use(StandardLists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Select(C::VideoMotionEstimation, 0), Select(C::VideoBitRatePreset, PresetHighQuality),
    Value(C::Convert_AdvancedQDiff, 60), Text(C::VideoGOPSize, "Auto"), Value(C::VideoKeyintMin, 0),
    Value(C::Convert_AdvancedGOPAutoSet, 1), Text(C::VideoFOURCC, "")};
// H.265: the H.264 rates without the quality, 4:2:0, the x265 search and
// preset "Faster".
constexpr ContainerStep H265Steps[] = {
    Use(StandardLists), Select(C::Convert_AdvancedTrellis, 1), Text(C::VideoGOPSize, "Auto"),
    Value(C::VideoKeyintMin, 0), Value(C::Convert_AdvancedGOPAutoSet, 1), Text(C::VideoRCLookAhead, "40"),
    Value(C::Convert_AdvancedQcompress, 50), Select(C::VideoMotionEstimation, 7),
    Select(C::Convert_VideoPixFormat, PixYUV420p), Value(C::Convert_AdvancedLoop, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality), Use(X265Search), Select(C::Videox265Preset, 4),
    Text(C::VideoFOURCC, "hvc1")};

// In the order the names are compared. A copied H.264 stream needs its
// start codes: the program stream muxer adds none, and without them the
// file holds no readable video.
constexpr VideoCodecBlock Blocks[] = {
    {"PassThru", CopyWithStartCodesSteps, false},
    {"MPEG2VIDEO", Mpeg2Steps},
    {"MPEG1VIDEO", Mpeg1Steps},
    {"H264", H264Steps},
    {"MPEG4", Mpeg4Steps},
    {"H265", H265Steps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

// The program stream holds MPEG audio, AC-3, DTS and 16-bit PCM (big-endian
// PCM is written as DVD PCM); it refuses AAC, E-AC-3 and SMPTE 302M.
constexpr const char *Mpeg2Codecs[] = {"PassThru", "AC3", "MP3", "MP2", "PCM_S16BE", "PCM_DVD", "DTS"};
constexpr const char *Mpeg1Codecs[] = {"PassThru", "MP3", "MP2"};
constexpr const char *H264Codecs[] = {"PassThru", "AC3", "PCM_S16BE", "PCM_DVD", "DTS"};
constexpr const char *Mpeg4Codecs[] = {"PassThru", "MP3"};

constexpr const char *ForMpeg2[] = {"PassThru", "MPEG2VIDEO"};
constexpr const char *ForMpeg1[] = {"MPEG1VIDEO"};
constexpr const char *ForH264[] = {"H264"};
constexpr const char *ForMpeg4[] = {"MPEG4"};
constexpr const char *ForH265[] = {"H265"};

// MPEG-1 starts at MP2, the audio of MPEG-1 systems.
constexpr AudioFill Fills[] = {
    {ForMpeg2, Mpeg2Codecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForMpeg1, Mpeg1Codecs, 2, SampleRatesTo48k, true, AudioBitrates, MonoStereo, 1},
    {ForH264, H264Codecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForMpeg4, Mpeg4Codecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForH265, H264Codecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsMPEGPS(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsMPEGPS(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
