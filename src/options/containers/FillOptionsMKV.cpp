/*
 * Describes, in compile-time tables, which video and audio choices Matroska output offers and what
 * each video codec puts into the option controls. A video codec name leads through Blocks to a
 * list of steps, and the shared FillVideoOptions receives them in Table. The audio side is keyed
 * by the video codec as well: Fills ties groups of video codec names to an audio codec list,
 * sample rates, bitrates and layouts. No state is kept here between calls. Order inside a step
 * list matters, because a box needs its rows before one is selected and some control handlers
 * react to values set earlier.
 */
#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// ".mka" would put video into an audio-only file: a video table never offers
// it. QuickTime RLE in Matroska gives a file no decoder reads (no bit depth
// is stored): the row has no place in the list.
constexpr const char *Extensions[] = {".mkv", ".yuv", ".mka"};
constexpr const char *Codecs[] = {"PassThru", "H264",   "H264RGB", "H265",          "MPEG1VIDEO", "MPEG2VIDEO",
                                  "MPEG4",    "VP8",    "VP9",     "THEORA",        "XVID",       "HUFFYUV",
                                  "PRORES",   "RAWVIDEO",          "FFV1",          "AV1",
                                  "HAP",      "JPEG-LS", "DXV"};

// Mpeg1Steps selects row 0 after loading this list, so "Original" has to stay first; a rate put
// ahead of it would become the starting choice.
constexpr const char *Mpeg1FrameRates[] = {"Original", "20fps", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC",
                                           "50fps",    "59.94fps", "24fps"};

// Unlike the MPEG-1 steps below, these have none for motion estimation, so the two blocks differ
// in more than their lists.
constexpr ContainerStep Mpeg2Steps[] = {
    Use(Mpeg2Lists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Value(C::Convert_AdvancedCopyTimestamp, 1), Select(C::VideoBFrames, 0), Use(HighQualityTail)};
// Each Replace stands before its Select because the row number counts in the new list: row 3 is
// the fourth entry of StandardBitrates, not of whatever the box held earlier.
constexpr ContainerStep Mpeg1Steps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Replace(C::VideoBitrateManual, StandardBitrates), Select(C::VideoBitrateManual, 3),
    Replace(C::VideoFPS, Mpeg1FrameRates), Select(C::VideoFPS, 0),
    Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Value(C::Convert_AdvancedCopyTimestamp, 1), Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
    Use(HighQualityTail)};
// The preset and the empty FOURCC are what HighQualityTail sets; here they are written out singly,
// with direct prediction between them.
constexpr ContainerStep Mpeg4Steps[] = {
    Use(StandardLists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Select(C::VideoBFrames, 0), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::VideoDirectPrediction, 0), Text(C::VideoFOURCC, "")};
// The GOP size counts frames: at 25 fps, 200 frames put key frames up to 8 seconds apart.
constexpr ContainerStep XvidSteps[] = {
    Use(StandardLists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Select(C::VideoMBD, 2), Select(C::VideoBFrames, 0), Text(C::VideoGOPSize, "200"),
    Select(C::VideoMotionEstimation, 0), Use(HighQualityTail)};
// VP8 and VP9 share these steps, so a value changed for one changes the other.
constexpr ContainerStep VpxSteps[] = {
    Use(StandardLists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Text(C::VideoRCLookAhead, "Auto"), Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
    Use(HighQualityTail)};
// ProRes offers no bitrate: the box is emptied and disabled between two
// preset choices (the preset handler enables it for "Manual").
constexpr ContainerStep ProresSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Select(C::VideoBitRatePreset, PresetManual), Text(C::VideoBitrateManual, ""), Remove(C::VideoBitrateManual),
    Disable(C::VideoBitrateManual), Select(C::VideoBitRatePreset, PresetHighQuality),
    Replace(C::VideoFPS, FullFrameRates), Select(C::VideoFPS, 0),
    Select(C::Convert_AdvancedTrellis, 0), Text(C::VideoGOPSize, "Auto"), Value(C::VideoKeyintMin, 0),
    Text(C::VideoRCLookAhead, "Auto"), Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality), Value(C::Convert_AdvancedLoop, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p10le), Text(C::VideoFOURCC, "")};
constexpr ContainerStep QtrleSteps[] = {
    Use(StandardLists), Select(C::Convert_VideoPixFormat, PixRGB24), Use(PlainEncoder), Use(HighQualityTail)};
// The tail empties the FOURCC as well as setting the preset, whereas the MOV steps for JPEG-LS set
// the preset alone.
constexpr ContainerStep JpeglsSteps[] = {
    Use(StandardLists), Value(C::VideoCRF, 20), Use(PlainEncoder), Use(HighQualityTail)};
// The tail sets the preset and so stays last: the handler behind VideoMode3 reads the preset row
// present at that moment, and an earlier tail would show it a different one.
constexpr ContainerStep DxvSteps[] = {
    Use(StandardLists), Value(C::VideoMode3, 1), Use(PlainEncoder), Select(C::Convert_VideoPixFormat, PixRGBA),
    Use(HighQualityTail)};

// In the order the names are compared. HAP had no block: the RGBA one.
constexpr VideoCodecBlock Blocks[] = {
    {"H264", H264BlockSteps},       {"H264RGB", H264RgbBlockSteps}, {"H265", H265BlockSteps},
    {"MPEG2VIDEO", Mpeg2Steps},     {"MPEG1VIDEO", Mpeg1Steps},     {"MPEG4", Mpeg4Steps},
    {"THEORA", PlainBlockSteps},    {"XVID", XvidSteps},            {"VP8", VpxSteps},
    {"VP9", VpxSteps},              {"HUFFYUV", Yuv422BlockSteps},  {"PRORES", ProresSteps},
    {"QUICKTIME RLE", QtrleSteps},  {"RAWVIDEO", PlainBlockSteps},  {"FFV1", PlainBlockSteps},
    {"AV1", Av1BlockSteps},         {"HAP", HapBlockSteps},         {"JPEG-LS", JpeglsSteps},
    {"DXV", DxvSteps},
};
// PassThru is the one name in Codecs without a block. A new codec has to be entered in Codecs, in
// Blocks and in one of the For lists below, spelled alike, since the name is what ties these
// tables together.
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// Matroska holds no 8-bit PCM; its Vorbis row is ffmpeg's own encoder, which
// the audio builder gives the experimental switch.
constexpr const char *H264Codecs[] = {"PassThru",  "AAC", "AC3", "EAC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
                                      "PCM_S64LE", "DTS", "MP2", "MP3",  "OGG",       "OPUS",      "FLAC", "TRUEHD"};
constexpr const char *Mpeg2Codecs[] = {"PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE", "DTS"};
constexpr const char *MpegCodecs[] = {"PassThru", "AAC", "MP3", "MP2"};
// Opus runs at 48 kHz at most, which agrees with the SampleRatesTo48k in the row that uses this
// list.
constexpr const char *VorbisCodecs[] = {"PassThru", "OGG", "OPUS"};
constexpr const char *XvidCodecs[] = {"PassThru", "MP3", "AC3", "PCM_S16LE"};
constexpr const char *HuffyuvCodecs[] = {"PassThru",  "AC3",  "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
                                         "PCM_S64LE", "FLAC", "TRUEHD"};
constexpr const char *ProresCodecs[] = {"PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE",
                                        "TRUEHD",   "FLAC", "MP3",       "VORBIS",    "OPUS"};
constexpr const char *QtrleCodecs[] = {"PassThru", "AAC"};
constexpr const char *RawCodecs[] = {"PassThru",  "AAC",  "MP3",  "AC3", "PCM_S16LE", "PCM_S24LE",
                                     "PCM_S32LE", "PCM_S64LE", "OPUS", "FLAC", "TRUEHD"};
// Holds the same eleven names as RawCodecs with the last three in another order; row 4 is
// PCM_S16LE in both.
constexpr const char *Ffv1Codecs[] = {"PassThru",  "AAC",    "MP3",  "AC3", "PCM_S16LE", "PCM_S24LE",
                                      "PCM_S32LE", "PCM_S64LE", "TRUEHD", "OPUS", "FLAC"};
// Serves HAP, AV1 and DXV, so AV1 starts at PCM_S16LE here, while in the MP4 table it starts at
// AAC.
constexpr const char *HapCodecs[] = {"PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE",
                                     "AAC",      "TRUEHD",    "ALAC",      "FLAC"};

constexpr const char *ForH264[] = {"PassThru", "H264", "H264RGB"};
constexpr const char *ForH265[] = {"H265"};
constexpr const char *ForMpeg2[] = {"MPEG2VIDEO"};
constexpr const char *ForMpeg1[] = {"MPEG1VIDEO"};
constexpr const char *ForMpeg4[] = {"MPEG4"};
constexpr const char *ForVorbisVideo[] = {"THEORA", "VP8", "VP9"};
constexpr const char *ForXvid[] = {"XVID"};
constexpr const char *ForHuffyuv[] = {"HUFFYUV"};
constexpr const char *ForProres[] = {"PRORES"};
constexpr const char *ForQtrle[] = {"QUICKTIME RLE"};
constexpr const char *ForRaw[] = {"RAWVIDEO"};
// JPEG-LS had no fill: the one of FFV1, its neighbouring intra codec.
constexpr const char *ForFfv1[] = {"FFV1", "JPEG-LS"};
constexpr const char *ForHap[] = {"HAP", "AV1"};
// DXV uses the HAP values but needs a row of its own, being the only one that sets the final flag.
constexpr const char *ForDxv[] = {"DXV"};

// The number after the audio codec list is the row chosen at the start, counted from 0: the 4 for
// RAWVIDEO passes PassThru, AAC, MP3 and AC3 and lands on PCM_S16LE. Inserting a name ahead of
// that place in a list therefore shifts the starting codec. The number after the layouts works the
// same way.
constexpr AudioFill Fills[] = {
    {ForH264, H264Codecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForH265, H264Codecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMpeg2, Mpeg2Codecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMpeg1, MpegCodecs, 1, SampleRatesTo48k, true, AudioBitrates, MonoStereo, 1},
    {ForMpeg4, MpegCodecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForVorbisVideo, VorbisCodecs, 1, SampleRatesTo48k, false, VorbisBitrates, Layouts, 0},
    {ForXvid, XvidCodecs, 2, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForHuffyuv, HuffyuvCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForProres, ProresCodecs, 2, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForQtrle, QtrleCodecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForRaw, RawCodecs, 4, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForFfv1, Ffv1Codecs, 4, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForHap, HapCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForDxv, HapCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0, true},
};

} // namespace

void FillVideoOptionsMKV(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

// Takes the name of the video codec, not of an audio one, so the audio choices depend on which
// video codec is current.
void FillAudioOptionsMKV(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
