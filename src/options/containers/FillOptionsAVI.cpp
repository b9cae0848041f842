#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// Only ".avi": ffmpeg has no MTV muxer, and its AMV muxer takes nothing but
// AMV video beside IMA-AMV audio, which no AVI audio list offers.
constexpr const char *Extensions[] = {".avi"};
constexpr const char *Codecs[] = {"PassThru", "MSMPEG4", "MPEG4", "H264",        "H264RGB", "H265", "XVID",
                                  "DX50",     "MJPEG",   "HUFFYUV", "UTVIDEO",    "DVVIDEO", "RAWVIDEO",
                                  "AMV",      "FFV1",    "HAP",     "AV1",        "CINEFORM HD", "AVRP",
                                  "R10K",     "V210",    "V308",    "V408",       "V410",    "Y41P", "YUV4"};

// Every block sets the FOURCC: empty (the codec defaults clear it) unless the
// codec needs its own. AVI has no tag of its own for H.265 or for Avid's RGB
// packer: without one, ffmpeg writes a stream no reader recognises.
constexpr ContainerStep H264GopSteps[] = {
    Text(C::VideoGOPSize, "Auto"), Text(C::VideoRCLookAhead, "Auto"), Value(C::Convert_AdvancedQcompress, 50),
    Value(C::VideoKeyintMin, 0), Value(C::Convert_AdvancedGOPAutoSet, 1)};
constexpr ContainerFragment H264Gop{"H.264 GOP", H264GopSteps};
// A copied stream keeps its own tag.
constexpr ContainerStep NoFourccSteps[] = {Text(C::VideoFOURCC, "")};
constexpr ContainerStep HighQualitySteps[] = {Select(C::VideoBitRatePreset, PresetHighQuality)};
constexpr ContainerFragment HighQuality{"high quality", HighQualitySteps};

constexpr ContainerStep H264Steps[] = {Use(StandardLists), Use(HighQuality), Use(H264Gop)};
constexpr ContainerStep H264RgbSteps[] = {Use(StandardLists), Use(HighQuality),
                                          Select(C::Convert_VideoPixFormat, PixRGB24), Use(H264Gop)};
constexpr ContainerStep H265Steps[] = {
    Use(StandardLists), Use(H265Rates), Select(C::Convert_VideoPixFormat, PixYUV420p),
    Value(C::Convert_AdvancedLoop, 0), Use(HighQuality), Use(X265Search), Text(C::VideoFOURCC, "HEVC")};
// MSMPEG4 alone starts at "4096".
constexpr auto Msmpeg4ListSteps = ListPreamble(Bitrate4096, Mpeg2FrameRates);
constexpr ContainerFragment Msmpeg4Lists{"MSMPEG4 lists", Msmpeg4ListSteps};
constexpr ContainerStep Msmpeg4Steps[] = {Use(Msmpeg4Lists), Use(HighQuality)};
constexpr ContainerStep Mpeg4Steps[] = {Use(Mpeg4Lists), Use(HighQuality)};
constexpr auto XvidListSteps = ListPreamble(Bitrate2048, Mpeg4FrameRates, XvidResolutions);
constexpr ContainerFragment XvidLists{"XVID lists", XvidListSteps};
constexpr ContainerStep XvidSteps[] = {Use(XvidLists), Use(HighQuality), Text(C::VideoFOURCC, "XVID")};
constexpr ContainerStep Dx50Steps[] = {Use(Mpeg4Lists), Use(HighQuality), Text(C::VideoFOURCC, "DX50")};
constexpr ContainerStep Av1Steps[] = {Use(StandardLists), Use(Av1Encoder), Use(PlainEncoder),
                                      Use(HighQuality)};
// AVRP had no block: the one of R10K, the other 10-bit RGB codec, with the
// tag its reader needs.
constexpr ContainerStep AvrpSteps[] = {Use(Rgb48Block), Text(C::VideoFOURCC, "AVRP")};

// In the order the names are compared. HAP and V408 had no block: HAP the
// RGBA one of the other tables, V408 the one of V410, its neighbouring 4:4:4
// codec.
constexpr VideoCodecBlock Blocks[] = {
    {"PassThru", NoFourccSteps, false},
    {"H264", H264Steps},
    {"H264RGB", H264RgbSteps},
    {"H265", H265Steps},
    {"MSMPEG4", Msmpeg4Steps},
    {"MPEG4", Mpeg4Steps},
    {"XVID", XvidSteps},
    {"DX50", Dx50Steps},
    {"DVVIDEO", DvBlockSteps},
    {"MJPEG", PresetOnlyBlockSteps},
    {"HUFFYUV", PresetOnlyBlockSteps},
    {"UTVIDEO", Yuv422BlockSteps},
    {"RAWVIDEO", PlainBlockSteps},
    {"AMV", PlainBlockSteps},
    {"FFV1", PlainBlockSteps},
    {"AV1", Av1Steps},
    {"CINEFORM HD", CineformBlockSteps},
    {"V210", V210BlockSteps},
    {"V308", V308BlockSteps},
    {"V410", V410BlockSteps},
    {"Y41P", Yuv411BlockSteps},
    {"YUV4", Yuv411BlockSteps},
    {"R10K", Rgb48BlockSteps},
    {"HAP", HapBlockSteps},
    {"AVRP", AvrpSteps},
    {"V408", V410BlockSteps},
};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// AVI cannot store 8-bit PCM or ALAC (ffmpeg fails writing the header).
constexpr const char *FullCodecs[] = {"PassThru",  "AAC",       "AC3",       "EAC3",     "PCM_S16LE",
                                      "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "DTS"};
constexpr const char *Mp3Codecs[] = {"PassThru",  "AAC",       "MP3",       "AC3",
                                     "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"};
constexpr const char *XvidCodecs[] = {"PassThru",  "MP3",       "AC3",      "PCM_S16LE",
                                      "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"};
constexpr const char *AmvCodecs[] = {"PassThru", "MP3", "PCM_S16LE"};
constexpr const char *HapCodecs[] = {"PassThru",  "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
                                     "PCM_S64LE", "AAC",       "FLAC"};
constexpr const char *AmvRates[] = {"Original", "22050Hz"};
constexpr const char *AmvLayouts[] = {"Original", "Mono"};

constexpr const char *ForH264[] = {"PassThru", "H264", "H264RGB"};
constexpr const char *ForH265[] = {"H265"};
constexpr const char *ForMsmpeg4[] = {"MSMPEG4"};
constexpr const char *ForMpeg4[] = {"MPEG4"};
constexpr const char *ForXvid[] = {"XVID", "DX50"};
constexpr const char *ForDv[] = {"DVVIDEO"};
constexpr const char *ForMjpeg[] = {"MJPEG"};
constexpr const char *ForHuffyuv[] = {"HUFFYUV"};
// The uncompressed codecs had no fill: the PCM one of Ut Video and CineForm.
constexpr const char *ForPcm[] = {"UTVIDEO", "CINEFORM HD", "AVRP", "R10K", "V210",
                                  "V308",    "V408",        "V410", "Y41P", "YUV4"};
// 16-bit PCM where the lists offered the 8-bit one first.
constexpr const char *ForRaw[] = {"RAWVIDEO", "FFV1"};
constexpr const char *ForAmv[] = {"AMV"};
constexpr const char *ForHap[] = {"HAP", "AV1"};

constexpr AudioFill Fills[] = {
    {ForH264, FullCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForH265, FullCodecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMsmpeg4, Mp3Codecs, 3, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForMpeg4, Mp3Codecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForXvid, XvidCodecs, 2, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForDv, DvCodecs, 2, Only48k, false, AudioBitrates, OnlyStereo, 0},
    {ForMjpeg, Mp3Codecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForHuffyuv, Ac3PcmCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForPcm, PcmCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForRaw, Mp3Codecs, 4, SampleRates, false, AudioBitrates, Layouts, 0},
    // AMV: 22050 Hz, 64 kbit/s, mono.
    {ForAmv, AmvCodecs, 1, AmvRates, false, AudioBitrates, AmvLayouts, 1, false, 1, 1},
    {ForHap, HapCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsAVI(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

void FillAudioOptionsAVI(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
