#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".ts"};
constexpr const char *Codecs[] = {"PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H264RGB", "H265"};

constexpr auto Mpeg1ListSteps = ListPreamble(Bitrate2048, Mpeg2FrameRates);
constexpr ContainerFragment Mpeg1Lists{"MPEG-TS MPEG-1 lists", Mpeg1ListSteps};
// The MPEG encoders: loop filter and trellis off, then (MPEG-1 copying the
// timestamps first) motion estimation, the Annex B box off, B-frames on
// their first rows, "High Quality" and no FOURCC.
constexpr ContainerStep MpegPlainSteps[] = {Value(C::Convert_AdvancedLoop, 0),
                                            Select(C::Convert_AdvancedTrellis, 0)};
constexpr ContainerFragment MpegPlain{"MPEG-TS plain encoder", MpegPlainSteps};
constexpr ContainerStep MpegTailSteps[] = {Select(C::VideoMotionEstimation, 0),
                                           Value(C::Convert_H264Bitstream, 0), Select(C::VideoBFrames, 0),
                                           Use(HighQualityTail)};
constexpr ContainerFragment MpegTail{"MPEG-TS MPEG tail", MpegTailSteps};
constexpr ContainerStep Mpeg2Steps[] = {Use(Mpeg2Lists), Use(MpegPlain), Use(MpegTail)};
constexpr ContainerStep Mpeg1Steps[] = {Use(Mpeg1Lists), Use(MpegPlain),
                                        Value(C::Convert_AdvancedCopyTimestamp, 1), Use(MpegTail)};
// MPEG-4 leaves the Annex B box as the codec defaults put it (off).
constexpr ContainerStep Mpeg4Steps[] = {Use(StandardLists), Use(MpegPlain),
                                        Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
                                        Use(HighQualityTail)};
// H.264: its rates, "High Quality", (a constant frame rate,) three B-frames.
constexpr ContainerStep H264Steps[] = {Use(StandardLists), Use(H264Rates),
                                       Select(C::VideoBitRatePreset, PresetHighQuality),
                                       Value(C::Videox264ForceConstantFPS, 1), Select(C::VideoBFrames, 5),
                                       Text(C::VideoFOURCC, "")};
constexpr ContainerStep H264RgbSteps[] = {Use(StandardLists), Use(H264Rates),
                                          Select(C::Convert_VideoPixFormat, PixRGB24),
                                          Select(C::VideoBitRatePreset, PresetHighQuality),
                                          Select(C::VideoBFrames, 5), Text(C::VideoFOURCC, "")};

// In the order the names are compared.
constexpr VideoCodecBlock Blocks[] = {
    {"PassThru", CopyWithStartCodesSteps, false}, {"MPEG2VIDEO", Mpeg2Steps}, {"MPEG1VIDEO", Mpeg1Steps},
    {"H264", H264Steps},                {"H264RGB", H264RgbSteps},  {"MPEG4", Mpeg4Steps},
    {"H265", H265BlockSteps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

// ffmpeg writes PCM into a transport stream as a private data stream, which
// no reader takes for audio: the TS lists hold no PCM row.
constexpr const char *Mpeg2Codecs[] = {"PassThru", "AC3", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS"};
constexpr const char *Mpeg1Codecs[] = {"PassThru", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS"};
constexpr const char *H264Codecs[] = {"PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "DTS", "OPUS"};
constexpr const char *Mpeg4Codecs[] = {"PassThru", "AAC", "MP3", "SMPTE 302M", "OPUS", "DTS"};

constexpr const char *ForMpeg2[] = {"PassThru", "MPEG2VIDEO"};
constexpr const char *ForMpeg1[] = {"MPEG1VIDEO"};
constexpr const char *ForH264[] = {"H264", "H264RGB"};
constexpr const char *ForMpeg4[] = {"MPEG4"};
constexpr const char *ForH265[] = {"H265"};

// A stream keeps its codec where the list holds it (AC3 or MP3 otherwise),
// and its values where the lists hold them; a stream without them gets
// 48 kHz at 384 kbit/s.
constexpr int Rate48k = 4;
constexpr int Bitrate384 = 8;
constexpr AudioFill Fills[] = {
    {ForMpeg2, Mpeg2Codecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0, false, Rate48k, Bitrate384},
    {ForMpeg1, Mpeg1Codecs, 2, SampleRatesTo48k, true, AudioBitrates, MonoStereo, 1, false, Rate48k, Bitrate384},
    {ForH264, H264Codecs, 2, SampleRatesTo96k, false, AudioBitrates, Layouts, 0, false, Rate48k, Bitrate384},
    {ForMpeg4, Mpeg4Codecs, 2, SampleRatesTo96k, true, AudioBitrates, Layouts, 0, false, Rate48k, Bitrate384},
    {ForH265, H264Codecs, 2, SampleRatesTo96k, true, AudioBitrates, Layouts, 0, false, Rate48k, Bitrate384},
};

} // namespace

void FillVideoOptionsMPEGTS(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsMPEGTS(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
