/*
 * Defines what QuickTime output offers: the extensions, the video codecs with the control settings
 * each one brings, and the audio choices that go with each video codec. The entry points at the
 * end only pass these constant tables to the shared fillers, so behaviour is changed by editing
 * the tables. Several step lists move the bitrate preset to "Manual" before they touch the bitrate
 * box and some move it back afterwards, because the preset's handler also governs that box. The
 * audio rows are grouped by video codec name, and some groups share a codec list but start on a
 * different row of it.
 */
#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

// All three extensions share the one table, so a change to a block or an audio row reaches ".dv"
// and ".yuv" output too.
constexpr const char *Extensions[] = {".mov", ".dv", ".yuv"};
constexpr const char *Codecs[] = {
    "PassThru", "H264", "H264RGB", "H265", "H266", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "DVVIDEO", "PRORES",
    "DNxHD", "DNxHR", "AVRP", "R10K", "V210", "V308", "V408", "V410", "Y41P", "AYUV", "YUV4", "HUFFYUV", "MJPEG",
    "JPEG2000", "QUICKTIME RLE", "SVQ1", "FFV1", "UTVIDEO", "RAWVIDEO", "AVUI", "HAP", "JPEG-LS", "CINEFORM HD",
    "DXV"};

// Svq1Steps selects row 0 of this list, its sole entry.
constexpr const char *SvqBitrate[] = {"2700"};

// CRF and quality are separate controls, and both are set before the tail. The step lists in this
// file that set VideoQuality write -1, except H.266, which writes 35 and sets VideoMode1 with it.
constexpr ContainerStep H264Steps[] = {Use(StandardLists), Value(C::VideoCRF, 20), Value(C::VideoQuality, -1),
                                       Use(H264Tail)};
// Differs from H264Steps in the tail alone, so a change to the rate settings normally belongs in
// both.
constexpr ContainerStep H264RgbSteps[] = {Use(StandardLists), Value(C::VideoCRF, 20), Value(C::VideoQuality, -1),
                                          Use(H264RgbTail)};
// Offered only where the ffmpeg in use has an H.266 encoder; no tag.
constexpr ContainerStep H266Steps[] = {
    Use(StandardLists), Value(C::VideoMode1, 1), Value(C::VideoQuality, 35), Use(H265Rates),
    Select(C::Convert_VideoPixFormat, PixYUV420p10le), Value(C::Convert_AdvancedLoop, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality), Use(X265Panel), Text(C::VideoFOURCC, "")};
constexpr ContainerStep Mpeg2Steps[] = {
    Use(Mpeg2Lists), Value(C::VideoQuality, -1), Value(C::Convert_AdvancedLoop, 0),
    Select(C::Convert_AdvancedTrellis, 0), Value(C::Convert_AdvancedCopyTimestamp, 1),
    Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0), Use(HighQualityTail)};
// MPEG-1 loads Mpeg4Lists, while the MPEG-4 steps below load StandardLists; the names do not pair
// up, so look at both blocks before changing either fragment. Apart from the lists, the steps
// equal those of MPEG-2.
constexpr ContainerStep Mpeg1Steps[] = {
    Use(Mpeg4Lists), Value(C::VideoQuality, -1),
    Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Value(C::Convert_AdvancedCopyTimestamp, 1), Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
    Use(HighQualityTail)};
// QuickTime RLE codes RGB pictures, hence RGB24 rather than one of the YUV formats used by the
// neighbouring blocks.
constexpr ContainerStep QtrleSteps[] = {
    Use(StandardLists), Value(C::VideoQuality, -1), Select(C::Convert_VideoPixFormat, PixRGB24),
    Use(PlainEncoder), Use(HighQualityTail)};
constexpr ContainerStep Mpeg4Steps[] = {
    Use(StandardLists), Value(C::VideoQuality, -1), Use(PlainEncoder),
    Select(C::VideoBitRatePreset, PresetHighQuality), Select(C::VideoDirectPrediction, 0), Text(C::VideoFOURCC, "")};
// The preset is "Manual" while the one bitrate row is chosen, then "High Quality".
constexpr ContainerStep Svq1Steps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1), Value(C::VideoQuality, -1),
    Select(C::VideoBitRatePreset, PresetManual), Replace(C::VideoBitrateManual, SvqBitrate),
    Select(C::VideoBitrateManual, 0), Replace(C::VideoFPS, FullFrameRates), Select(C::VideoFPS, 0),
    Use(PlainEncoder), Use(HighQualityTail)};
// ProRes takes no bitrate. "Manual" comes first because its handler enables the bitrate box; the
// box is then emptied, stripped of its rows and disabled. Disabling it before "Manual" would leave
// it enabled again. "High Quality" is selected straight afterwards and once more near the end,
// after the GOP, look-ahead and B-frame settings.
constexpr ContainerStep ProresSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Select(C::VideoBitRatePreset, PresetManual), Text(C::VideoBitrateManual, ""), Remove(C::VideoBitrateManual),
    Disable(C::VideoBitrateManual), Select(C::VideoBitRatePreset, PresetHighQuality),
    Replace(C::VideoFPS, FullFrameRates), Select(C::VideoFPS, 0), Select(C::Convert_AdvancedTrellis, 0),
    Text(C::VideoGOPSize, "Auto"), Value(C::VideoKeyintMin, 0), Text(C::VideoRCLookAhead, "Auto"),
    Select(C::VideoMotionEstimation, 0), Select(C::VideoBFrames, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality), Value(C::Convert_AdvancedLoop, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p10le), Text(C::VideoFOURCC, "")};
// "Manual" opens the bitrate box before row 3 of DNxHDBitrates, its fourth entry, is chosen.
// Unlike the SVQ1 steps, these do not end in HighQualityTail: only the FOURCC is emptied.
constexpr ContainerStep DnxhrSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Select(C::VideoBitRatePreset, PresetManual), Replace(C::VideoBitrateManual, DNxHDBitrates),
    Select(C::VideoBitrateManual, 3), Replace(C::VideoFPS, DNxHDFrameRates), Select(C::VideoFPS, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p), Use(PlainEncoder), Text(C::VideoFOURCC, "")};

// DV and AVUI take no bitrate: the box is emptied (stored) and left without rows.
constexpr ContainerStep DvSteps[] = {
    Replace(C::VideoResolution, TelevisionSizes), Select(C::VideoResolution, 1), Value(C::VideoQuality, -1),
    Select(C::VideoBitRatePreset, PresetManual), Use(NoVideoBitrate), Replace(C::VideoFPS, PalRate),
    Select(C::VideoFPS, 0), Use(PlainEncoder), Text(C::VideoFOURCC, "")};
// MJPEG has steps of its own here, with VideoQuality at -1; the MP4 table gives the same codec
// PlainBlockSteps, so a change here leaves MP4 as it is.
constexpr ContainerStep MjpegSteps[] = {
    Use(StandardLists), Value(C::VideoQuality, -1), Use(PlainEncoder), Use(HighQualityTail)};
// MOV cannot hold planar raw video (ffmpeg writes an unreadable file): packed 4:2:2.
constexpr ContainerStep RawSteps[] = {Use(StandardLists), Use(PlainEncoder),
                                      Select(C::Convert_VideoPixFormat, PixUYVY422), Use(HighQualityTail)};
// Row 1 of TelevisionSizes is PAL, and PalRate supplies the matching rate, so size and rate have
// to be changed together. The packed 4:2:2 format is chosen after the plain encoder settings.
constexpr ContainerStep AvuiSteps[] = {
    Replace(C::VideoResolution, TelevisionSizes), Select(C::VideoResolution, 1),
    Select(C::VideoBitRatePreset, PresetManual), Use(NoVideoBitrate), Replace(C::VideoFPS, PalRate),
    Select(C::VideoFPS, 0), Use(PlainEncoder), Select(C::Convert_VideoPixFormat, PixUYVY422),
    Text(C::VideoFOURCC, "")};
// The pixel format twice: "YUV422p", then "RGBA" after the preset.
constexpr ContainerStep HapSteps[] = {
    Use(StandardLists), Value(C::Convert_AdvancedLoop, 0), Select(C::Convert_AdvancedTrellis, 0),
    Select(C::Convert_VideoPixFormat, PixYUV422p), Select(C::VideoMotionEstimation, 0),
    Select(C::VideoBFrames, 0), Select(C::VideoBitRatePreset, PresetHighQuality),
    Select(C::Convert_VideoPixFormat, PixRGBA), Select(C::VideoDirectPrediction, 0), Text(C::VideoFOURCC, "")};
// JPEG-LS: CRF 20; its pixel format and tag come from the defaults.
constexpr ContainerStep JpeglsSteps[] = {
    Use(StandardLists), Value(C::VideoCRF, 20), Use(PlainEncoder), Select(C::VideoBitRatePreset, PresetHighQuality)};
// The mode button reads the preset row it finds before the preset is set.
constexpr ContainerStep DxvSteps[] = {
    Use(StandardLists), Value(C::VideoMode3, 1), Use(PlainEncoder), Select(C::Convert_VideoPixFormat, PixRGBA),
    Use(HighQualityTail)};

// In the order the names are compared. V408 and AYUV take the block of
// V410, their neighbouring 4:4:4 codec (AYUV had none of its own).
constexpr VideoCodecBlock Blocks[] = {
    {"H264", H264Steps},                 {"H264RGB", H264RgbSteps},           {"H265", H265BlockSteps},
    {"H266", H266Steps},                 {"MPEG2VIDEO", Mpeg2Steps},          {"MPEG1VIDEO", Mpeg1Steps},
    {"QUICKTIME RLE", QtrleSteps},       {"MPEG4", Mpeg4Steps},               {"SVQ1", Svq1Steps},
    {"FFV1", PlainBlockSteps},           {"PRORES", ProresSteps},             {"DNxHD", DnxhdBlockSteps},
    {"DNxHR", DnxhrSteps},               {"V210", V210BlockSteps},            {"V308", V308BlockSteps},
    {"V410", V410BlockSteps},            {"DVVIDEO", DvSteps},                {"AVRP", Rgb48BlockSteps},
    {"R10K", Rgb48BlockSteps},           {"MJPEG", MjpegSteps},               {"JPEG2000", Rgb48BlockSteps},
    {"Y41P", Yuv411BlockSteps},          {"YUV4", Yuv411BlockSteps},          {"RAWVIDEO", RawSteps},
    {"HUFFYUV", Yuv422BlockSteps},       {"V408", V410BlockSteps},            {"AYUV", V410BlockSteps},
    {"UTVIDEO", Yuv422BlockSteps},       {"AVUI", AvuiSteps},                 {"HAP", HapSteps},
    {"JPEG-LS", JpeglsSteps},            {"CINEFORM HD", CineformBlockSteps}, {"DXV", DxvSteps},
};
// Each name in Codecs except PassThru has a block, and each one, PassThru included, stands in
// exactly one of the For lists below. A codec added to Codecs needs both entries.
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

// MOV holds no FLAC ("only supported in MP4"); its Vorbis row is ffmpeg's
// own encoder, which the audio builder gives the experimental switch.
constexpr const char *FullCodecs[] = {"PassThru",  "AAC",       "AC3",       "EAC3", "PCM_S8", "PCM_S16LE", "PCM_S24LE",
                                      "PCM_S32LE", "PCM_S64LE", "ALAC",      "DTS",  "MP2",    "MP3"};
constexpr const char *Mpeg2Codecs[] = {"PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE"};
// Used for MPEG-1 and MPEG-4 alike; the MPEG-1 row narrows the choice further, to 48 kHz and the
// MonoStereo layouts.
constexpr const char *MpegCodecs[] = {"PassThru", "AAC", "MP3", "MP2"};
// Shared by QuickTime RLE and FFV1, whose rows in Fills differ only in the flag after the sample
// rates.
constexpr const char *AacOnly[] = {"PassThru", "AAC"};
constexpr const char *Svq1Codecs[] = {"PassThru", "AAC", "MP3"};
constexpr const char *ProresCodecs[] = {"PassThru", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE",
                                        "MP3", "VORBIS"};
// Two rows of Fills share this list with different starts: row 1 gives AC3 for the V308 group, row
// 3 gives PCM_S16LE for the V210 group. Reordering it changes the starting codec of one or both.
constexpr const char *Ac3AlacPcmCodecs[] = {"PassThru",  "AC3",      "ALAC", "PCM_S16LE", "PCM_S24LE",
                                            "PCM_S32LE", "PCM_S64LE"};
constexpr const char *JpegCodecs[] = {"PassThru", "AAC", "MP3", "AC3"};
constexpr const char *RawCodecs[] = {"PassThru",  "AAC",       "MP3",       "AC3", "PCM_S8",
                                     "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"};
// The Matroska list for HAP also has TrueHD and FLAC; this one has neither.
constexpr const char *HapCodecs[] = {"PassThru", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE", "AAC", "ALAC"};

// Stream copy has a row of its own because its sample rates stop at 96 kHz; its other values equal
// those of the H.264 row.
constexpr const char *ForPassThru[] = {"PassThru"};
constexpr const char *ForH264[] = {"H264", "H264RGB"};
// Kept apart from the H.264 group by the flag after the sample rates, the one value in which the
// two rows differ.
constexpr const char *ForH265[] = {"H265", "H266"};
constexpr const char *ForMpeg2[] = {"MPEG2VIDEO"};
constexpr const char *ForMpeg1[] = {"MPEG1VIDEO"};
constexpr const char *ForQtrle[] = {"QUICKTIME RLE"};
constexpr const char *ForFfv1[] = {"FFV1"};
constexpr const char *ForMpeg4[] = {"MPEG4"};
constexpr const char *ForSvq1[] = {"SVQ1"};
constexpr const char *ForProres[] = {"PRORES"};
// HUFFYUV uses the same Ac3PcmCodecs list but starts at row 1 instead of row 2, so it cannot join
// this group without changing its starting codec.
constexpr const char *ForAc3Pcm[] = {"DNxHD", "DNxHR", "AVRP", "R10K", "AVUI"};
// JPEG-LS and AYUV had no fill: the one of V308, a neighbouring intra codec.
constexpr const char *ForAc3First[] = {"V308", "JPEG-LS", "AYUV"};
// "Third" means row 3 counted from 0, the fourth entry of the list.
constexpr const char *ForPcmThird[] = {"V210", "V410", "Y41P", "YUV4", "V408"};
// DV gets the narrowest audio choice in this file, 48 kHz and stereo alone.
constexpr const char *ForDv[] = {"DVVIDEO"};
constexpr const char *ForJpeg[] = {"MJPEG", "JPEG2000"};
constexpr const char *ForRaw[] = {"RAWVIDEO"};
constexpr const char *ForHuffyuv[] = {"HUFFYUV"};
constexpr const char *ForPcm[] = {"UTVIDEO", "CINEFORM HD", "DXV"};
constexpr const char *ForHap[] = {"HAP"};

// Since no video codec name occurs in two groups, one row at most fits a given codec. To give a
// single codec another start row or rate list, take its name out of its group and add a row for
// it; leaving it in both would make the result depend on the order of the rows.
constexpr AudioFill Fills[] = {
    {ForPassThru, FullCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForH264, FullCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForH265, FullCodecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMpeg2, Mpeg2Codecs, 1, SampleRates, true, AudioBitrates, Layouts, 0},
    {ForMpeg1, MpegCodecs, 1, SampleRatesTo48k, true, AudioBitrates, MonoStereo, 1},
    {ForQtrle, AacOnly, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForMpeg4, MpegCodecs, 1, SampleRatesTo96k, true, AudioBitrates, Layouts, 0},
    {ForSvq1, Svq1Codecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForFfv1, AacOnly, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForProres, ProresCodecs, 2, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForAc3Pcm, Ac3PcmCodecs, 2, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForAc3First, Ac3AlacPcmCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForPcmThird, Ac3AlacPcmCodecs, 3, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForDv, DvCodecs, 2, Only48k, false, AudioBitrates, OnlyStereo, 0},
    {ForJpeg, JpegCodecs, 1, SampleRatesTo96k, false, AudioBitrates, Layouts, 0},
    {ForRaw, RawCodecs, 4, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForHuffyuv, Ac3PcmCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForPcm, PcmCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
    {ForHap, HapCodecs, 1, SampleRates, false, AudioBitrates, Layouts, 0},
};

} // namespace

void FillVideoOptionsMOV(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

// The audio choices follow the video codec named here, so they hold only as long as that codec
// stays selected.
void FillAudioOptionsMOV(const QString &videoCodec)
{
    FillAudioOptions(Fills, videoCodec);
}
