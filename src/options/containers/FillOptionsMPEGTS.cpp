#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".ts"};
constexpr const char *Codecs[] = {"PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H264RGB", "H265"};

// The Annex B conversion follows the stream that leaves: a copied H.264 or
// HEVC stream from an MP4-like source needs it; an encoder writes its own
// start codes (the codec defaults turn it off), and on an MPEG-1, MPEG-2 or
// MPEG-4 stream it has no place. A copied stream keeps its own tag.
constexpr ContainerStep PassThruSteps[] = {Value(C::Convert_H264Bitstream, 1), Text(C::VideoFOURCC, "")};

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
    {"PassThru", PassThruSteps, false}, {"MPEG2VIDEO", Mpeg2Steps}, {"MPEG1VIDEO", Mpeg1Steps},
    {"H264", H264Steps},                {"H264RGB", H264RgbSteps},  {"MPEG4", Mpeg4Steps},
    {"H265", H265BlockSteps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks, "MPEG2VIDEO"};

} // namespace

void FillVideoOptionsMPEGTS(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}
