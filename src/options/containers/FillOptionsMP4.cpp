/*
 * Supplies the MP4 tables that the shared fillers turn into video and audio choices. The video
 * codec selects a step list through Blocks and, separately, an audio row through Fills, so both
 * have to know its name. Most of the blocks are shared step lists; MPEG-2 and MPEG-4 alone have
 * theirs written out here.
 */
#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".mp4", ".m4v", ".h264", ".hevc"};
constexpr const char *Codecs[] = {"PassThru", "H264", "H264RGB", "H265", "MPEG2VIDEO", "MPEG4", "MJPEG", "AV1"};

constexpr ContainerStep Mpeg2Steps[] = {
    Use(Mpeg2Lists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Value(C::Convert_AdvancedCopyTimestamp, 1), Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
    Use(HighQualityTail)};
// The preset and direct prediction follow PlainEncoder, so their values stand whatever that
// fragment sets.
constexpr ContainerStep Mpeg4Steps[] = {
    Use(StandardLists), Use(PlainEncoder), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::VideoDirectPrediction, 0), Text(C::VideoFOURCC, "")};

constexpr VideoCodecBlock Blocks[] = {
    {"H264", H264BlockSteps},   {"H264RGB", H264RgbBlockSteps}, {"H265", H265BlockSteps}, {"MPEG2VIDEO", Mpeg2Steps},
    {"MPEG4", Mpeg4Steps}, {"MJPEG", PlainBlockSteps}, {"AV1", Av1BlockSteps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// FLAC and TrueHD reach MP4 with the experimental switch the audio builder
// adds; MP4 holds no PCM.
constexpr const char *CopyCodecs[] = {"PassThru", "AAC", "AC3", "EAC3", "MP3", "TRUEHD", "ALAC", "FLAC"};
constexpr const char *AudioCodecs[] = {"PassThru", "AAC", "AC3", "EAC3", "MP3", "MP2", "TRUEHD", "ALAC", "FLAC"};
// Holds the same nine names as AudioCodecs and MjpegAv1Codecs; only the order shown differs.
// CopyCodecs is the one list without MP2.
constexpr const char *Mpeg2Codecs[] = {"PassThru", "AAC", "MP3", "MP2", "AC3", "EAC3", "TRUEHD", "ALAC", "FLAC"};
constexpr const char *MjpegAv1Codecs[] = {"PassThru", "AAC", "MP3", "AC3", "EAC3", "MP2", "TRUEHD", "ALAC", "FLAC"};

constexpr const char *ForPassThru[] = {"PassThru"};
constexpr const char *ForH264[] = {"H264", "H264RGB"};
constexpr const char *ForH265[] = {"H265"};
constexpr const char *ForMpeg2[] = {"MPEG2VIDEO"};
constexpr const char *ForMpeg4[] = {"MPEG4"};
constexpr const char *ForMjpegAv1[] = {"MJPEG", "AV1"};

// Start row 1 is AAC in all four codec lists, so AAC has to stay directly behind PassThru. MPEG-2
// alone takes the full SampleRates; the other rows stop at 96 kHz.
constexpr AudioFill Fills[] = {
    {ForPassThru, CopyCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForH264, AudioCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForH265, AudioCodecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForMpeg2, Mpeg2Codecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMpeg4, AudioCodecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForMjpegAv1, MjpegAv1Codecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsMP4(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsMP4(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
