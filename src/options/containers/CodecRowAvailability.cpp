#include "options/containers/CodecRowAvailability.h"

#include "model/TextRules.h"
#include "options/containers/FFmpegEncoderList.h"

#include <initializer_list>

namespace {

// Codec rows and the ffmpeg encoders that serve them (any one is enough).
struct RowEncoders {
    const char *row;
    std::initializer_list<const char *> encoders;
};

const RowEncoders EncoderTable[] = {
    {"MP3", {"libmp3lame"}},
    {"AAC", {"aac", "libfdk_aac"}},
    {"AC3", {"ac3"}},
    {"EAC3", {"eac3"}},
    {"OGG", {"libvorbis", "vorbis"}},
    {"OPUS", {"libopus", "opus"}},
    {"FLAC", {"flac"}},
    {"ALAC", {"alac"}},
    {"WMA2", {"wmav2"}},
    {"PCM_U8", {"pcm_u8"}},
    {"PCM_S16LE", {"pcm_s16le"}},
    {"PCM_S24LE", {"pcm_s24le"}},
    {"PCM_S32LE", {"pcm_s32le"}},
    {"PCM_S64LE", {"pcm_s64le"}},
    {"MP2", {"mp2", "mp2fixed", "libtwolame"}},
    {"DTS", {"dca"}},
    {"PCM_S8", {"pcm_s8"}},
    {"PCM_S16BE", {"pcm_s16be"}},
    {"PCM_DVD", {"pcm_dvd"}},
    {"SMPTE 302M", {"s302m"}},
    // The video encoders from libraries a build may lack; those of ffmpeg's
    // own (MPEG-1/2/4, DV, the uncompressed ones) are in every build.
    {"H264", {"libx264"}},
    {"H264RGB", {"libx264rgb"}},
    {"H265", {"libx265"}},
    {"VP8", {"libvpx"}},
    {"VP9", {"libvpx-vp9"}},
    {"XVID", {"libxvid", "mpeg4"}},
    {"AV1", {"libsvtav1", "libaom-av1"}},
    {"H266", {"libvvenc"}},
    {"DXV", {"dxv"}},
    {"MSMPEG4", {"msmpeg4"}},
    {"DX50", {"mpeg4"}},
    {"AMV", {"amv"}},
    {"AVS", {"libxavs"}},
    {"SPEEX", {"libspeex"}},
    {"RA_144", {"real_144"}},
    {"ADPCM_SWF", {"adpcm_swf"}},
    {"WMAV1", {"wmav1"}},
    {"WMAV2", {"wmav2"}},
    {"THEORA", {"libtheora"}},
    {"WEBP", {"libwebp", "libwebp_anim"}},
};

// Codec rows an output extension's muxer refuses.
struct ExtensionRefusal {
    const char *extension;
    std::initializer_list<const char *> rows;
};

const ExtensionRefusal RefusalTable[] = {
    {".aiff", {"PCM_S24LE", "PCM_S32LE", "PCM_S64LE"}},
    // The DV muxer takes 16-bit PCM only.
    {".dv", {"AAC", "AC3", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"}},
    // MOV writes 64-bit PCM under the tag of 16-bit PCM: it would read back as noise.
    {".mov", {"PCM_S64LE"}},
};

// Extensions of a muxer that holds one stream, and the video codecs it holds.
struct RawStreamExtension {
    const char *extension;
    std::initializer_list<const char *> videoCodecs; // empty: no video at all
    bool holdsAudio;
};

const RawStreamExtension RawStreamTable[] = {
    {".h264", {"H264", "H264RGB"}, false},
    {".hevc", {"H265"}, false},
    {".yuv", {"RAWVIDEO"}, false},
    {".dv", {"DVVIDEO"}, true},
    {".m2v", {"MPEG2VIDEO", "MPEG1VIDEO"}, false},
    {".mka", {}, true},
};

} // namespace

bool CodecRowHasEncoder(const QString &row)
{
    const std::optional<QSet<QString>> &names = FFmpegEncoderNames();
    for (const RowEncoders &entry : EncoderTable) {
        if (!SameText(row, QLatin1String(entry.row)))
            continue;
        if (!names)
            return true;
        for (const char *encoder : entry.encoders)
            if (names->contains(QLatin1String(encoder)))
                return true;
        return false;
    }
    return true;
}

bool ExtensionHoldsCodec(const QString &extension, const QString &row)
{
    for (const ExtensionRefusal &entry : RefusalTable)
        if (SameText(extension, QLatin1String(entry.extension)))
            for (const char *refused : entry.rows)
                if (SameText(row, QLatin1String(refused)))
                    return false;
    return true;
}

bool ExtensionHoldsStreams(const QString &extension, const QString &videoCodec, bool hasAudio)
{
    for (const RawStreamExtension &entry : RawStreamTable) {
        if (!SameText(extension, QLatin1String(entry.extension)))
            continue;
        if (hasAudio && !entry.holdsAudio)
            return false;
        for (const char *codec : entry.videoCodecs)
            if (SameText(videoCodec, QLatin1String(codec)))
                return true;
        return false;
    }
    return true;
}
