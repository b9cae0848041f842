/*
 * Keeps the built-in presets as one constant table and serves it in two forms.
 * BuiltInPresetContents turns the rows into a list of names, codecs, sizes and probe results,
 * built once on the first call, and BuiltInPresetContentOf looks up one entry of it.
 * FillBuiltInPresetItem goes back to the raw row and writes it into a batch item: defaults first,
 * then the streams with their codec profile, and last the row's own extra function, which can
 * therefore override what came before. The item must bring one general and one advanced record;
 * its stream records are replaced.
 */
#include "BuiltInPresetContents.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <memory>

namespace {

// What an extra function may change, passed as references into the item being filled. The video
// pointer is null for an audio-only preset, so a function that uses it may be attached only to
// rows with a video stream.
struct Records {
    batchObject &item;
    GeneralObject &general;
    AdvancedObject &advanced;
    VideoObject *video;
};
using Extra = void (*)(Records &);

// mode: 0 the encoder's own rate, 1 quantizer, 2 constant quality (value:
// the CRF), 3 bitrate (kbps). profile: the profile row of the codec (x264,
// x265, ProRes, DNxHR, HAP); level: the x264 level.
struct Video {
    // A null codec marks a preset without video, and FillBuiltInPresetItem then reads none of the
    // other fields.
    const char *codec;
    // A width of 0 keeps the source's size. The width alone is tested, so a row gives both numbers
    // or neither.
    int width, height;
    const char *fps;
    // The crf is read in mode 2 only and kbps in mode 3 only. Other rows fill them with 0 and an
    // empty text to keep the positions.
    int mode, crf;
    const char *kbps;
    const char *pixelFormat;
    // Counted from 1 for the codecs whose option counts from 0 (DNxHR and HAP), because
    // ApplyProfile subtracts one. A row of those two codecs must therefore name a profile: the
    // default 0 would become -1.
    int profile = 0;
    const char *level = "";
};
struct Audio {
    const char *codec = nullptr; // nullptr: no audio stream
    // Left empty for the PCM, FLAC and ALAC rows, which have no bitrate to choose.
    const char *kbps = "";
    // Rates are plain digits without a unit, or "Original" to keep the source's.
    const char *rate = "Original";
    const char *channels = "Original";
};
// The rows are initialised by position, so a new field in the middle shifts every value after it.
// The last four columns go only into the contents list and are not read when an item is filled.
// They use the probe's names, which can differ from the codec column: DNxHR is probed as dnxhd and
// OGG as vorbis. A null there means that nothing is stated for that preset.
struct Raw {
    const char *file, *container, *extension;
    Video video;
    Audio audio;
    Extra extra;
    const char *format, *probedVideo, *probedAudio, *probedPix;
};

// The null codec is what counts; the zeros reach the contents list as a size of 0 x 0.
constexpr Video kNoVideo{nullptr, 0, 0, nullptr, 0, 0, nullptr, nullptr};
// Row numbers in the profile list. Rows of the table that name no profile pass 0 instead.
constexpr int Baseline = 1, Main = 2, High = 3;     // x264 profile rows
// The numbers are not consecutive since other profile rows lie between them, so they cannot be
// derived from the bit depth.
constexpr int Hevc = 1, Hevc10 = 7, Hevc12 = 13;    // x265 profile rows

// The advanced options of a new item, as a preset reads them back.
void AdvancedDefaults(AdvancedObject &a)
{
    // Only these two options are reset. The other advanced options keep whatever the item brings,
    // unless the preset's profile or extra function sets them.
    a.EncodeOption_GOPSize = QStringLiteral("Auto");
    a.EncodeOption_TimeCodeStart = QStringLiteral("09:57:00:00");
}

// Attached to the H265 rows of 3840x2160, the largest pictures in the table.
void FastX265(Records &r) { r.advanced.EncodeOption_265Preset = 5; }
// Used by the HDR to SDR row, the counterpart of Hdr10 below: the same three options with other
// values.
void Bt709(Records &r)
{
    r.advanced.EncodeOption_ColorPrimaries = 1;
    r.advanced.EncodeOption_ColorTransfert = 1;
    r.advanced.EncodeOption_ColorSpace = 2;
}
void Hdr10(Records &r)
{
    // Each option numbers its values on its own, so the primaries' 7 and the colour space's 4 both
    // belong to bt2020. A number must not be carried over from one option to another.
    r.advanced.EncodeOption_ColorPrimaries = 7;  // bt2020
    r.advanced.EncodeOption_ColorTransfert = 14; // smpte2084
    r.advanced.EncodeOption_ColorSpace = 4;      // bt2020nc
}
// All six Prores rows use it, so their profile numbers go with this choice of encoder.
void ProresKs(Records &r) { r.advanced.EncodeOption_ProresEncoder = 1; }
// H265 needs this switch for lossless output, and its row uses mode 0 so that no CRF is set beside
// it. The H264 lossless row needs no extra function, as it asks for CRF 0.
void Lossless265(Records &r) { r.advanced.EncodeOption_265lossless = true; }
// The class fixes the rate, which is why its row uses mode 0. The text is assigned, not appended,
// so it replaces custom options already on the item.
void AvcIntra100(Records &r) { r.general.EncodeOption_CustomEncodeoptions = QStringLiteral("-avcintra-class 100"); }
// Dereferences the video record, so it belongs only on rows with a video stream.
void Widescreen(Records &r) { r.video->aspectratio = 10; } // 16:9
// Sets the same field as the hvc1 tag in FillBuiltInPresetItem. The extra function runs later and
// would win if a row ever had both.
void Xvid(Records &r) { r.general.EncodeOption_FOURCC = QStringLiteral("XVID"); }

// Shared by many rows, so a change here alters each preset that names it. These constants must
// stay above the table, which copies them while it is initialised.
const Audio Aac128{"AAC", "128", "Original", "Stereo"};
const Audio Aac160{"AAC", "160", "Original", "Original"};
const Audio Aac192{"AAC", "192", "Original", "Original"};
const Audio Pcm16{"PCM_S16LE", "", "48000", "Original"};
const Audio Pcm24{"PCM_S24LE", "", "48000", "Original"};

// The rows in the order of the built-in preset table.
const Raw kRaw[] = {
    // Containers.
    {"MP4 Container [.mp4]", "MP4", ".mp4", {"H264", 0, 0, "Original", 2, 23, "", "yuv420p"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"MOV Container [.mov]", "MOV", ".mov", {"H264", 0, 0, "Original", 2, 23, "", "yuv420p"}, Aac160, nullptr, "mov", "h264", "aac", "yuv420p"},
    {"MATROSKA Container [.mkv]", "MKV", ".mkv", {"H264", 0, 0, "Original", 2, 21, "", "yuv420p"}, Aac192, nullptr, "matroska", "h264", "aac", "yuv420p"},
    {"AVI Container [.avi]", "AVI", ".avi", {"XVID", 0, 0, "Original", 3, 0, "2500", "yuv420p"}, {"MP3", "192", "Original", "Stereo"}, Xvid, "avi", "mpeg4", "mp3", nullptr},
    {"MPEG Container [.mpg]", "MPEG", ".mpg", {"MPEG2VIDEO", 0, 0, "Original", 3, 0, "6000", "yuv420p"}, {"MP2", "224", "48000", "Stereo"}, nullptr, "mpeg", "mpeg2video", "mp2", nullptr},
    {"MPEG TS Container [.ts]", "MPEG TS", ".ts", {"H264", 0, 0, "Original", 2, 22, "", "yuv420p"}, {"AC3", "384", "48000", "Original"}, nullptr, "mpegts", "h264", "ac3", nullptr},
    {"MPEG PS Container [.ps]", "MPEG PS", ".ps", {"MPEG2VIDEO", 720, 576, "25", 3, 0, "6000", "yuv420p"}, {"AC3", "192", "48000", "Stereo"}, nullptr, "mpeg", "mpeg2video", "ac3", nullptr},
    {"AVCHD Container [.m2ts]", "AVCHD", ".m2ts", {"H264", 1920, 1080, "25", 3, 0, "15000", "yuv420p", High, "4.1"}, {"AC3", "256", "48000", "Original"}, nullptr, "mpegts", "h264", "ac3", nullptr},
    {"VOB Container [.vob]", "VOB", ".vob", {"MPEG2VIDEO", 720, 576, "25", 3, 0, "6000", "yuv420p"}, {"AC3", "192", "48000", "Stereo"}, nullptr, "mpeg", "mpeg2video", "ac3", nullptr},
    {"MXF Container [.mxf]", "MXF", ".mxf", {"MPEG2VIDEO", 1920, 1080, "25", 3, 0, "35000", "yuv420p"}, Pcm16, Widescreen, "mxf", "mpeg2video", "pcm_s16le", nullptr},
    {"WEBM Container [.webm]", "WEBM", ".webm", {"VP9", 0, 0, "Original", 2, 31, "", "yuv420p"}, {"OPUS", "128", "48000", "Original"}, nullptr, "webm", "vp9", "opus", nullptr},
    {"WEBP Container [.webp]", "WEBP", ".webp", {"WEBP", 480, 360, "10", 0, 0, "", "Default"}, {}, nullptr, "webp", "webp", nullptr, nullptr},
    {"GXF Container [.gxf]", "GXF", ".gxf", {"MPEG2VIDEO", 720, 576, "25", 3, 0, "8000", "yuv420p"}, {"PCM_S16LE", "", "48000", "mono"}, nullptr, "gxf", "mpeg2video", "pcm_s16le", nullptr},
    {"FLV Container [.flv]", "FLV", ".flv", {"H264", 0, 0, "Original", 2, 23, "", "yuv420p"}, {"AAC", "128", "44100", "Stereo"}, nullptr, "flv", "h264", "aac", nullptr},
    {"OGG Container [.ogg]", "OGG", ".ogg", {"THEORA", 0, 0, "Original", 3, 0, "2000", "yuv420p"}, {"OGG", "160", "Original", "Original"}, nullptr, "ogg", "theora", "vorbis", nullptr},
    {"3GP Container [.3gp]", "3GP", ".3gp", {"H264", 320, 240, "Original", 3, 0, "384", "yuv420p", Baseline, "3.0"}, {"AAC", "96", "44100", "Stereo"}, nullptr, "3gp", "h264", "aac", nullptr},
    {"ASF Container [.asf]", "ASF", ".asf", {"WMV2", 0, 0, "Original", 3, 0, "2000", "yuv420p"}, {"WMA2", "128", "44100", "Stereo"}, nullptr, "asf", "wmv2", "wmav2", nullptr},
    {"RealMedia Container [.rm]", "RealMedia", ".rm", {"RV20", 320, 240, "Original", 3, 0, "500", "yuv420p"}, {"AC3", "128", "44100", "Stereo"}, nullptr, "rm", "rv20", "ac3", nullptr},
    {"AVS Container [.cavs]", "AVS", ".cavs", {"AVS", 720, 576, "25", 3, 0, "3000", "yuv420p"}, {}, nullptr, "cavsvideo", "cavs", nullptr, nullptr},

    // Animated pictures.
    {"Animated GIF [.gif]", "GIF", ".gif", {"GIF", 480, 360, "10", 0, 0, "", "Default"}, {}, nullptr, "gif", "gif", nullptr, nullptr},
    {"Animated PNG [.APNG]", "APNG", ".apng", {"APNG", 480, 360, "10", 0, 0, "", "Default"}, {}, nullptr, "apng", "apng", nullptr, nullptr},

    // Apple devices: H.264 within each model's profile and level, H.265
    // from the models that play it, AAC stereo.
    {"Apple TV [.mp4]", "MP4", ".mp4", {"H264", 1280, 720, "Original", 2, 22, "", "yuv420p", Main, "3.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Apple TV2 [.mp4]", "MP4", ".mp4", {"H264", 1280, 720, "Original", 2, 21, "", "yuv420p", High, "3.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Apple TV3 [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.0"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Apple TV4 [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 20, "", "yuv420p", High, "4.2"}, Aac192, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Apple TV4K [.mp4]", "MP4", ".mp4", {"H265", 3840, 2160, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, FastX265, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone3G iPod Touch [.m4v]", "MP4", ".m4v", {"H264", 480, 320, "Original", 3, 0, "1500", "yuv420p", Baseline, "3.0"}, Aac128, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone4 [.mp4]", "MP4", ".mp4", {"H264", 1280, 720, "Original", 2, 22, "", "yuv420p", Main, "3.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone5 [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 22, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone7 [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.2"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone7Plus [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.2"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone8 [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 24, "", "yuv420p", Hevc}, Aac160, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone8Plus [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 24, "", "yuv420p", Hevc}, Aac160, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhoneX [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 23, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhoneXS [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 23, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhoneXS Max [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 23, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhoneXR [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 23, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone11 [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone12 [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone13 [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone14 [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPhone15 [.mp4]", "MP4", ".mp4", {"H265", 1920, 1080, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"iPad Pro [.mp4]", "MP4", ".mp4", {"H265", 3840, 2160, "Original", 2, 23, "", "yuv420p", Hevc}, Aac192, FastX265, "mp4", "hevc", "aac", "yuv420p"},
    {"iPad [.mp4]", "MP4", ".mp4", {"H264", 1280, 720, "Original", 2, 22, "", "yuv420p", Main, "3.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPad Retina [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPad Mini [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 22, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone4s [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 22, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"iPhone6Plus [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.2"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},

    // Game consoles and handhelds.
    {"SONY PS3 [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"SONY PS4 [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 20, "", "yuv420p", High, "4.2"}, Aac192, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"SONY PS5 [.mp4]", "MP4", ".mp4", {"H265", 3840, 2160, "Original", 2, 22, "", "yuv420p", Hevc}, Aac192, FastX265, "mp4", "hevc", "aac", "yuv420p"},
    {"SONY PSP [.mp4]", "MP4", ".mp4", {"H264", 480, 272, "Original", 3, 0, "768", "yuv420p", Main, "3.0"}, Aac128, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"SONY VITA [.mp4]", "MP4", ".mp4", {"H264", 960, 544, "Original", 2, 22, "", "yuv420p", Main, "3.1"}, Aac128, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"MS X360 [.mov]", "MOV", ".mov", {"H264", 1280, 720, "Original", 2, 22, "", "yuv420p", Main, "4.1"}, Aac160, nullptr, "mov", "h264", "aac", "yuv420p"},
    {"MS XBOX ONE [.mov]", "MOV", ".mov", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.2"}, Aac192, nullptr, "mov", "h264", "aac", "yuv420p"},
    {"Nintendo Wii [.avi]", "AVI", ".avi", {"MJPEG", 640, 480, "Original", 3, 0, "8000", "yuvj420p"}, {"PCM_S16LE", "", "44100", "Stereo"}, nullptr, "avi", "mjpeg", "pcm_s16le", nullptr},
    {"Nintendo WiiU [.mp4]", "MP4", ".mp4", {"H264", 1280, 720, "Original", 2, 22, "", "yuv420p", Main, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Nintendo Switch [.mp4]", "MP4", ".mp4", {"H264", 1280, 720, "Original", 2, 21, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},

    // Web services: their upload recommendations.
    {"Facebook [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 21, "", "yuv420p", High, "4.1"}, {"AAC", "128", "48000", "Stereo"}, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Vimeo [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 19, "", "yuv420p", High, "4.2"}, {"AAC", "320", "48000", "Stereo"}, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"YouTube [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 18, "", "yuv420p", High, "4.2"}, {"AAC", "384", "48000", "Stereo"}, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Flickr [.mp4]", "MP4", ".mp4", {"H264", 1920, 1080, "Original", 2, 22, "", "yuv420p", Main, "4.0"}, {"AAC", "128", "44100", "Stereo"}, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"TikTok [.mp4]", "MP4", ".mp4", {"H264", 1080, 1920, "Original", 2, 22, "", "yuv420p", High, "4.1"}, {"AAC", "128", "44100", "Stereo"}, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"Whatsapp [.mp4]", "MP4", ".mp4", {"H264", 848, 480, "Original", 3, 0, "1200", "yuv420p", Main, "3.1"}, {"AAC", "96", "44100", "Stereo"}, nullptr, "mp4", "h264", "aac", "yuv420p"},

    // Codec profiles: the source's size and rate.
    {"H264 Baseline Profile [.mp4]", "MP4", ".mp4", {"H264", 0, 0, "Original", 2, 23, "", "yuv420p", Baseline, "3.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"H264 Main Profile [.mp4]", "MP4", ".mp4", {"H264", 0, 0, "Original", 2, 23, "", "yuv420p", Main, "4.0"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"H264 High Profile [.mp4]", "MP4", ".mp4", {"H264", 0, 0, "Original", 2, 22, "", "yuv420p", High, "4.1"}, Aac160, nullptr, "mp4", "h264", "aac", "yuv420p"},
    {"H265 Main Profile [.mp4]", "MP4", ".mp4", {"H265", 0, 0, "Original", 2, 26, "", "yuv420p", Hevc}, Aac160, nullptr, "mp4", "hevc", "aac", "yuv420p"},
    {"H265 Main Profile 10bit [.mp4]", "MP4", ".mp4", {"H265", 0, 0, "Original", 2, 26, "", "yuv420p10le", Hevc10}, Aac160, nullptr, "mp4", "hevc", "aac", "yuv420p10le"},
    {"H265 Main Profile 10bit HDR [.mov]", "MOV", ".mov", {"H265", 0, 0, "Original", 2, 24, "", "yuv420p10le", Hevc10}, Aac192, Hdr10, "mov", "hevc", "aac", "yuv420p10le"},
    {"H265 Main Profile 12bit [.mp4]", "MP4", ".mp4", {"H265", 0, 0, "Original", 2, 26, "", "yuv420p12le", Hevc12}, Aac160, nullptr, "mp4", "hevc", "aac", "yuv420p12le"},
    {"H265 HDR to SDR [.mp4]", "MP4", ".mp4", {"H265", 0, 0, "Original", 2, 24, "", "yuv420p", Hevc}, Aac160, Bt709, "mp4", "hevc", "aac", "yuv420p"},

    // Production formats: intermediate codecs at their own sizes and rates,
    // uncompressed audio.
    {"PRORES Proxy Profile [.mov]", "MOV", ".mov", {"Prores", 0, 0, "Original", 0, 0, "", "yuv422p10le", 1}, Pcm16, ProresKs, "mov", "prores", "pcm_s16le", "yuv422p10le"},
    {"PRORES Light Profile [.mov]", "MOV", ".mov", {"Prores", 0, 0, "Original", 0, 0, "", "yuv422p10le", 2}, Pcm16, ProresKs, "mov", "prores", "pcm_s16le", "yuv422p10le"},
    {"PRORES Standard Profile [.mov]", "MOV", ".mov", {"Prores", 0, 0, "Original", 0, 0, "", "yuv422p10le", 3}, Pcm24, ProresKs, "mov", "prores", "pcm_s24le", "yuv422p10le"},
    {"PRORES High Profile [.mov]", "MOV", ".mov", {"Prores", 0, 0, "Original", 0, 0, "", "yuv422p10le", 4}, Pcm24, ProresKs, "mov", "prores", "pcm_s24le", "yuv422p10le"},
    {"PRORES 4444 Profile [.mov]", "MOV", ".mov", {"Prores", 0, 0, "Original", 0, 0, "", "yuv444p10le", 5}, Pcm24, ProresKs, "mov", "prores", "pcm_s24le", "yuv444p12le"},
    {"PRORES 4444XQ Profile [.mov]", "MOV", ".mov", {"Prores", 0, 0, "Original", 0, 0, "", "yuv444p10le", 6}, Pcm24, ProresKs, "mov", "prores", "pcm_s24le", "yuv444p12le"},
    {"DV PAL [.mov]", "MOV", ".mov", {"DVVIDEO", 720, 576, "25", 0, 0, "", "yuv420p"}, {"PCM_S16LE", "", "48000", "Stereo"}, Widescreen, "mov", "dvvideo", "pcm_s16le", "yuv420p"},
    {"DV NTSC [.mov]", "MOV", ".mov", {"DVVIDEO", 720, 480, "29.97", 0, 0, "", "yuv411p"}, {"PCM_S16LE", "", "48000", "Stereo"}, Widescreen, "mov", "dvvideo", "pcm_s16le", "yuv411p"},
    {"AVC Standard [.mov]", "MOV", ".mov", {"H264", 0, 0, "Original", 2, 18, "", "yuv420p", High, "4.2"}, Pcm24, nullptr, "mov", "h264", "pcm_s24le", "yuv420p"},
    {"AVC Lossless [.mov]", "MOV", ".mov", {"H264", 0, 0, "Original", 2, 0, "", "yuv444p"}, Pcm24, nullptr, "mov", "h264", "pcm_s24le", "yuv444p"},
    {"HEVC 10bit Lossless [.mov]", "MOV", ".mov", {"H265", 0, 0, "Original", 0, 0, "", "yuv420p10le"}, Pcm24, Lossless265, "mov", "hevc", "pcm_s24le", "yuv420p10le"},
    {"XDCAM HD 35 [.mxf]", "MXF", ".mxf", {"MPEG2VIDEO", 1440, 1080, "25", 3, 0, "35000", "yuv420p"}, Pcm16, Widescreen, "mxf", "mpeg2video", "pcm_s16le", "yuv420p"},
    {"XDCAM HD 422 [.mxf]", "MXF", ".mxf", {"MPEG2VIDEO", 1920, 1080, "25", 3, 0, "50000", "yuv422p"}, Pcm24, Widescreen, "mxf", "mpeg2video", "pcm_s24le", "yuv422p"},
    {"AVC-Intra 100 [.mxf]", "MXF", ".mxf", {"H264", 1920, 1080, "25", 0, 0, "", "yuv422p10le"}, Pcm24, AvcIntra100, "mxf", "h264", "pcm_s24le", "yuv422p10le"},
    {"HAP [.mov]", "MOV", ".mov", {"HAP", 0, 0, "Original", 0, 0, "", "Default", 1}, Pcm16, nullptr, "mov", "hap", "pcm_s16le", nullptr},
    {"HAP-Q [.mov]", "MOV", ".mov", {"HAP", 0, 0, "Original", 0, 0, "", "Default", 3}, Pcm16, nullptr, "mov", "hap", "pcm_s16le", nullptr},
    {"DNxHD [.mov]", "MOV", ".mov", {"DNxHD", 1920, 1080, "25", 3, 0, "120000", "yuv422p"}, Pcm16, Widescreen, "mov", "dnxhd", "pcm_s16le", "yuv422p"},
    {"DNxHD 10bit [.mov]", "MOV", ".mov", {"DNxHD", 1920, 1080, "25", 3, 0, "185000", "yuv422p10le"}, Pcm24, Widescreen, "mov", "dnxhd", "pcm_s24le", "yuv422p10le"},
    {"DNxHR Standard [.mov]", "MOV", ".mov", {"DNxHR", 0, 0, "Original", 0, 0, "", "yuv422p", 2}, Pcm16, nullptr, "mov", "dnxhd", "pcm_s16le", "yuv422p"},
    {"DNxHR High [.mov]", "MOV", ".mov", {"DNxHR", 0, 0, "Original", 0, 0, "", "yuv422p", 3}, Pcm24, nullptr, "mov", "dnxhd", "pcm_s24le", "yuv422p"},
    {"DNxHR 444 [.mov]", "MOV", ".mov", {"DNxHR", 0, 0, "Original", 0, 0, "", "yuv444p10le", 5}, Pcm24, nullptr, "mov", "dnxhd", "pcm_s24le", "yuv444p10le"},

    // Legacy formats.
    {"WMV2 [.wmv]", "ASF", ".wmv", {"WMV2", 640, 480, "Original", 3, 0, "2000", "yuv420p"}, {"WMA2", "128", "44100", "Stereo"}, nullptr, "asf", "wmv2", "wmav2", nullptr},
    {"RealMedia [.rm]", "RealMedia", ".rm", {"RV20", 640, 480, "Original", 3, 0, "1000", "yuv420p"}, {"AC3", "128", "44100", "Stereo"}, nullptr, "rm", "rv20", "ac3", nullptr},
    {"AVS [.cavs]", "AVS", ".cavs", {"AVS", 1280, 720, "25", 3, 0, "4000", "yuv420p"}, {}, nullptr, "cavsvideo", "cavs", nullptr, nullptr},

    // Audio only.
    {"AAC [.m4a]", "AAC", ".m4a", kNoVideo, {"AAC", "192", "Original", "Original"}, nullptr, "mov", nullptr, "aac", nullptr},
    {"MP3 [.mp3]", "MP3", ".mp3", kNoVideo, {"MP3", "192", "44100", "Stereo"}, nullptr, "mp3", nullptr, "mp3", nullptr},
    {"AC3 [.ac3]", "AC3", ".ac3", kNoVideo, {"AC3", "384", "48000", "Original"}, nullptr, "ac3", nullptr, "ac3", nullptr},
    {"EAC3 [.eac3]", "EAC3", ".eac3", kNoVideo, {"EAC3", "256", "48000", "Original"}, nullptr, "eac3", nullptr, "eac3", nullptr},
    {"OGG [.ogg]", "OGG", ".ogg", kNoVideo, {"OGG", "192", "Original", "Original"}, nullptr, "ogg", nullptr, "vorbis", nullptr},
    {"WAV [.wav]", "WAV", ".wav", kNoVideo, {"PCM_S16LE", "", "Original", "Original"}, nullptr, "wav", nullptr, "pcm_s16le", nullptr},
    {"FLAC [.flac]", "FLAC", ".flac", kNoVideo, {"FLAC", "", "Original", "Original"}, nullptr, "flac", nullptr, "flac", nullptr},
    {"ALAC [.m4a]", "ALAC", ".m4a", kNoVideo, {"ALAC", "", "Original", "Original"}, nullptr, "mov", nullptr, "alac", nullptr},
    {"WMA2 [.wma]", "WMA2", ".wma", kNoVideo, {"WMA2", "192", "44100", "Stereo"}, nullptr, "asf", nullptr, "wmav2", nullptr},
    {"CAF [.caf]", "CAF", ".caf", kNoVideo, {"PCM_S24LE", "", "Original", "Original"}, nullptr, "caf", nullptr, "pcm_s24le", nullptr},
};

// Keeps the difference between a null pointer, which gives a null string, and "", which gives an
// empty one. Both answer true to isEmpty, so callers can test either in the same way.
QString Text(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Copies the descriptive columns row by row and keeps the table's order. Modes, bitrates, profiles
// and extra functions are left out; they take effect only through FillBuiltInPresetItem.
QList<BuiltInPresetContent> MakeContents()
{
    QList<BuiltInPresetContent> list;
    for (const Raw &raw : kRaw) {
        BuiltInPresetContent c;
        c.fileName = Text(raw.file);
        c.container = Text(raw.container);
        c.extension = Text(raw.extension);
        // Null for the audio-only rows, just as audioCodec below is null for silent ones such as
        // the animated pictures.
        c.videoCodec = Text(raw.video.codec);
        c.width = raw.video.width;
        c.height = raw.video.height;
        c.audioCodec = Text(raw.audio.codec);
        c.probedFormat = Text(raw.format);
        c.probedVideo = Text(raw.probedVideo);
        c.probedAudio = Text(raw.probedAudio);
        c.probedPixelFormat = Text(raw.probedPix);
        list << c;
    }
    return list;
}

// Searches the table from the top and returns the first match, or null. The comparison is exact,
// letter case included: "Animated PNG [.APNG]" is found, the same name ending in [.apng] is not.
// The pointer refers to the constant table and stays valid while the program runs.
const Raw *RawOf(const QString &fileName)
{
    for (const Raw &raw : kRaw)
        if (Text(raw.file) == fileName)
            return &raw;
    return nullptr;
}

// Puts the one profile number of a row into the option that belongs to its codec. Codecs not named
// here, such as VP9, MPEG2VIDEO or DNxHD, leave the advanced record as it is.
void ApplyProfile(const Video &v, AdvancedObject &a)
{
    const QString codec = Text(v.codec);
    if (SameText(codec, QStringLiteral("H264"))) {
        // Written even when the row names neither profile nor level; the options then become 0 and
        // an empty text, which replaces an earlier choice.
        a.EncodeOption_264Profile = v.profile;
        a.EncodeOption_264Level = Text(v.level);
    } else if (SameText(codec, QStringLiteral("H265"))) {
        a.EncodeOption_265Profile = v.profile;
    } else if (SameText(codec, QStringLiteral("Prores"))) {
        a.EncodeOption_ProresProfile = v.profile;
    } else if (SameText(codec, QStringLiteral("DNxHR"))) {
        // The table counts from 1 and this option from 0: DNxHR Standard has 2 in the table and
        // stores 1, DNxHR 444 has 5 and stores 4.
        a.EncodeOption_DNXHRProfile = v.profile - 1;
    } else if (SameText(codec, QStringLiteral("HAP"))) {
        // The same shift: HAP goes from 1 to 0 and HAP-Q from 3 to 2.
        a.EncodeOption_HAPQuality = v.profile - 1;
    }
}

} // namespace

const QList<BuiltInPresetContent> &BuiltInPresetContents()
{
    // A local static is built on the first call and, by the language rules, once even if several
    // threads arrive together. The list is not changed afterwards, so references and element
    // pointers taken from it stay valid.
    static const QList<BuiltInPresetContent> list = MakeContents();
    return list;
}

// Returns a pointer into the shared list, which the caller must not delete, or null for a name
// that is not built in. The match is exact, as in RawOf.
const BuiltInPresetContent *BuiltInPresetContentOf(const QString &fileName)
{
    for (const BuiltInPresetContent &c : BuiltInPresetContents())
        if (c.fileName == fileName)
            return &c;
    return nullptr;
}

// Writes one preset into the item and returns true, or returns false for an unknown name or an
// item without its general or advanced record. Meant for a new item, because options that the
// preset does not mention keep their present values.
bool FillBuiltInPresetItem(const QString &fileName, batchObject &item)
{
    const Raw *raw = RawOf(fileName);
    // All the checks come before the first write, so a refused item is left unchanged. They also
    // make the two first() calls below valid.
    if (!raw || item.EncodeGeneralObject.isEmpty() || item.EncodeAdvancedObject.isEmpty())
        return false;
    GeneralObject &general = *item.EncodeGeneralObject.first();
    AdvancedObject &advanced = *item.EncodeAdvancedObject.first();
    // Has to come before the profile and the extra function, whose values must not be overwritten
    // by defaults.
    AdvancedDefaults(advanced);
    // A built-in preset is named by its menu text ("Animated PNG [.apng]").
    const QString name = SameText(fileName, QStringLiteral("Animated PNG [.APNG]"))
                             ? QStringLiteral("Animated PNG [.apng]")
                             : fileName;
    // The name is replaced only after the lookup, which needs the table's own spelling.
    item.EncodePreset = name;
    item.EncodePresetName = name;
    item.EncodeContainer = Text(raw->container);
    item.EncodeFileExtension = Text(raw->extension);
    // Cleared even when the preset has no stream of that kind. Otherwise an audio-only preset such
    // as MP3 would keep the item's old video record and still produce a picture.
    item.EncodeVideoStreamsObjects.clear();
    item.EncodeAudioStreamsObjects.clear();

    // Stays null when the row has no video codec and is handed to the extra function in that
    // state.
    VideoObject *video = nullptr;
    if (raw->video.codec) {
        const Video &v = raw->video;
        auto stream = std::make_shared<VideoObject>();
        stream->codec = Text(v.codec);
        // A row with 1280 and 720 stores "1280x720", "1280" and "720". Without a size only the
        // text "Original" is written, and the two separate numbers keep the new record's defaults.
        if (v.width > 0) {
            stream->resolution = QStringLiteral("%1x%2").arg(v.width).arg(v.height);
            stream->resolutionX = QString::number(v.width);
            stream->resolutionY = QString::number(v.height);
        } else {
            stream->resolution = QStringLiteral("Original");
        }
        stream->fps = Text(v.fps);
        stream->PixelFormat = Text(v.pixelFormat);
        stream->videomode = v.mode;
        // Mode 2 and mode 3 are stored as they are, each with its own value: the MKV row gives CRF
        // 21, the AVI row a manual bitrate of 2500. Mode 0 exists only in the table and is
        // translated in the last branch.
        if (v.mode == 2) {
            stream->CRF = v.crf;
            stream->bitratePreset = 1; // the source's bitrate, should the user switch to the bitrate mode
        } else if (v.mode == 3) {
            stream->bitrateManual = Text(v.kbps);
        } else {
            // The encoder's own rate (its profile decides): the bitrate mode
            // without a bitrate, and neither a CRF nor a quantizer.
            stream->videomode = 3;
            // A row such as PRORES Proxy thus ends in mode 3 with an empty manual bitrate and -1
            // in both quality fields, so no old or default quality value remains on the record.
            stream->CRF = -1;
            stream->videoquality = -1;
        }
        ApplyProfile(v, advanced);
        // Decides only the tag. Writing the index first is tested for MP4 alone, so a MOV preset
        // with H265 gets the hvc1 tag but not the index option.
        const bool appleContainer = SameText(item.EncodeContainer, QStringLiteral("MP4"))
                                    || SameText(item.EncodeContainer, QStringLiteral("MOV"));
        // Apple's players expect H265 in these containers under the tag hvc1. The iPhone8 row,
        // H265 in MP4, therefore gets it, while an H264 row keeps the tag the item had.
        if (SameText(stream->codec, QStringLiteral("H265")) && appleContainer)
            general.EncodeOption_FOURCC = QStringLiteral("hvc1");
        // The index first, so that players start before the whole file is read.
        if (SameText(item.EncodeContainer, QStringLiteral("MP4")))
            general.EncodeOption_WriteMoovAtom = true;
        // The list now shares ownership of the record, which keeps the plain pointer taken on the
        // next line valid after the local shared pointer goes out of scope.
        item.EncodeVideoStreamsObjects = {stream};
        video = stream.get();
    }
    // Skipped for silent presets such as WEBP or GIF, whose audio list stays empty after the
    // clearing above.
    if (raw->audio.codec) {
        auto audio = std::make_shared<AudioObject>();
        audio->codec = Text(raw->audio.codec);
        // Empty for PCM and the lossless codecs. The text is a bare number otherwise, for example
        // "160", without a unit.
        audio->bitrate = Text(raw->audio.kbps);
        audio->sampelrate = Text(raw->audio.rate);
        audio->channels = Text(raw->audio.channels);
        audio->language = QStringLiteral("Default");
        item.EncodeAudioStreamsObjects = {audio};
    }
    // Built only now, when both streams are in place, so that an extra function sees the finished
    // item and has the last word on every field.
    Records records{item, general, advanced, video};
    if (raw->extra)
        raw->extra(records);
    return true;
}
