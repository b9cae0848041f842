#include "options/containers/StreamCopyTable.h"

#include "model/TextRules.h"

#include <QRegularExpression>

namespace {

using L = QStringList;

// The lists hold only what ffmpeg keeps as that codec when it copies it
// into the container (the tests copy a generated stream of every entry).
// MP4 takes FLAC and TrueHD only as an experiment and reads MP2 back as
// MP3; MPEG TS and AVCHD turn PCM into a data stream, the MPEG muxers big-
// endian PCM into DVD PCM; AVI takes H.264 and HEVC only in start-code form
// (not from MP4 or Matroska sources); the program stream loses every video
// codec but MPEG-1 and MPEG-2: those are re-encoded.
const QList<StreamCopyRow> Rows{
    {"MP4", L{"h264", "hevc", "mpeg2video", "mpeg4", "mjpeg", "av1"}, L{"aac", "ac3", "eac3", "mp3", "alac"},
     "H264", "AAC", false, true, L{"mov_text"}, "mov_text"},
    {"MOV",
     L{"h264", "hevc", "mpeg1video", "mpeg2video", "mpeg4", "prores", "dnxhd", "mjpeg", "jpegls", "jpeg2000"},
     L{"aac", "ac3", "eac3", "mp3", "mp2", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le", "dts",
       "alac"},
     "H264", "AAC", false, true, L{"mov_text"}, "mov_text"},
    {"MKV",
     L{"h264", "hevc", "mpeg1video", "mpeg2video", "mpeg4", "vp8", "vp9", "theora", "prores", "rawvideo", "jpegls"},
     L{"aac", "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le", "dts", "mp3", "opus",
       "flac", "vorbis"},
     "H264", "AAC", false, true,
     L{"subrip", "ass", "ssa", "webvtt", "hdmv_pgs_subtitle", "dvd_subtitle", "dvb_subtitle"}, "srt"},
    {"AVI", L{"msmpeg4v3", "msmpeg4v2", "mpeg4", "mjpeg", "rawvideo", "prores"},
     L{"aac", "mp3", "ac3", "pcm_s16le", "pcm_s24le", "pcm_s32le"}, "MSMPEG4", "AC3", false, true, L{}, ""},
    {"MPEG", L{"mpeg1video", "mpeg2video"}, L{"mp3", "mp2", "ac3", "pcm_dvd"}, "MPEG2VIDEO", "MP3", false,
     true, L{"dvd_subtitle"}, ""},
    {"MPEG TS", L{"mpeg1video", "mpeg2video", "mpeg4", "h264", "hevc"}, L{"ac3", "aac", "mp3", "mp2", "s302m", "opus"},
     "MPEG2VIDEO", "AAC", false, true, L{"dvb_subtitle"}, ""},
    // Written by the VOB muxer, which takes no AAC.
    {"MPEG PS", L{"mpeg1video", "mpeg2video"}, L{"ac3", "mp3", "mp2", "pcm_dvd"},
     "MPEG2VIDEO", "AC3", false, true, L{"dvd_subtitle"}, ""},
    {"AVCHD", L{"h264", "mpeg2video"}, L{"ac3", "aac"}, "H264", "AC3", false, true, L{"dvb_subtitle"}, ""},
    {"VOB", L{"mpeg1video", "mpeg2video"}, L{"ac3", "dts", "pcm_dvd", "mp2"}, "MPEG2VIDEO", "AC3", false, true,
     L{"dvd_subtitle"}, ""},
    {"MXF", L{"mpeg2video"}, L{"pcm_s16le", "pcm_s24le"}, "MPEG2VIDEO", "PCM_S16LE", false, true, L{}, ""},
    {"WEBM", L{"vp8", "vp9", "av1"}, L{"vorbis", "opus"}, "VP8", "OGG", false, true, L{"webvtt"}, "webvtt"},
    // An animated picture: no stream is copied and there is no audio.
    {"WEBP", L{}, L{}, "WEBP", "", false, false, L{}, ""},
    // The GXF muxer takes only broadcast sizes and mono PCM: nothing generic is copied.
    {"GXF", L{}, L{}, "MPEG2VIDEO", "PCM_S16LE", false, true, L{}, ""},
    {"FLV", L{"h264", "flv1", "flashsv"}, L{"aac", "mp3", "adpcm_swf", "speex"}, "SORENSON", "AAC", false, true, L{},
     "", 1},
    {"OGG", L{"theora", "vp8"}, L{"vorbis", "opus", "flac", "speex"}, "THEORA", "OGG", false, true, L{}, ""},
    {"3GP", L{"h264", "mpeg4"}, L{"aac"}, "H264", "AAC", false, true, L{}, ""},
    {"ASF", L{"wmv1", "wmv2", "msmpeg4v3"}, L{"wmav1", "wmav2", "mp3"}, "WMV2", "WMAV2", false, true, L{}, ""},
    // The RealMedia muxer takes two streams at most.
    {"RealMedia", L{"rv10", "rv20"}, L{"ac3"}, "RV20", "AC3", false, true, L{}, "", 1},
    // A bare AVS video stream.
    {"AVS", L{}, L{}, "AVS", "AAC", false, true, L{}, ""},
    {"GIF", L{}, L{}, "GIF", "", false, false, L{}, ""},
    // Audio-only outputs (an OGG output keeps its video: it is the row above);
    // a bare stream file or WAVE holds one stream.
    {"MP3", L{}, L{"mp3"}, "", "MP3", true, true, L{}, "", 1},
    {"AAC", L{}, L{"aac"}, "", "AAC", true, true, L{}, ""},
    {"AC3", L{}, L{"ac3"}, "", "AC3", true, true, L{}, "", 1},
    {"EAC3", L{}, L{"eac3"}, "", "EAC3", true, true, L{}, "", 1},
    {"WAV", L{}, L{"pcm_s16le", "pcm_s24le", "pcm_s32le", "pcm_u8"}, "", "PCM_S16LE", true, true, L{}, "", 1},
    {"FLAC", L{}, L{"flac"}, "", "FLAC", true, true, L{}, "", 1},
    {"ALAC", L{}, L{"alac"}, "", "ALAC", true, true, L{}, ""},
    {"CAF", L{}, L{"alac", "pcm_s16le", "pcm_s24le"}, "", "ALAC", true, true, L{}, "", 1},
    {"WMA2", L{}, L{"wmav2"}, "", "WMA2", true, true, L{}, ""},
};

const L TextSubtitleCodecs{"subrip", "srt", "ass", "ssa", "webvtt", "mov_text", "text"};

bool HasToken(const QStringList &list, const QString &codecText)
{
    const QString token = CodecToken(codecText);
    return !token.isEmpty() && list.contains(token);
}

} // namespace

const QList<StreamCopyRow> &StreamCopyRows()
{
    return Rows;
}

const StreamCopyRow *StreamCopyRowFor(const QString &container)
{
    const QString name = container.trimmed();
    for (const StreamCopyRow &row : Rows)
        if (SameText(row.container, name))
            return &row;
    return nullptr;
}

QString CodecToken(const QString &codecText)
{
    QString text = codecText;
    // A description line: the codec field follows the stream kind.
    static const QRegularExpression kind(QStringLiteral("\\b(video|audio|subtitle|data):\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kind.match(text);
    if (match.hasMatch())
        text = text.mid(match.capturedEnd());
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z0-9_\\-\\.]+)"));
    const QRegularExpressionMatch first = word.match(text);
    return first.hasMatch() ? first.captured(1).toLower() : QString();
}

bool CanCopyVideo(const QString &container, const QString &codecText)
{
    const StreamCopyRow *row = StreamCopyRowFor(container);
    return row && HasToken(row->videoCopy, codecText);
}

bool CanCopyAudio(const QString &container, const QString &codecText)
{
    const StreamCopyRow *row = StreamCopyRowFor(container);
    return row && row->takesAudio && HasToken(row->audioCopy, codecText);
}

int AudioStreamLimit(const QString &container)
{
    const StreamCopyRow *row = StreamCopyRowFor(container);
    return row ? row->audioStreamLimit : 0;
}

bool IsTextSubtitleCodec(const QString &token)
{
    return TextSubtitleCodecs.contains(token.toLower());
}

SubtitleFit FitSubtitle(const QString &container, const QString &streamLine, QString *codec)
{
    const StreamCopyRow *row = StreamCopyRowFor(container);
    const QString token = CodecToken(streamLine);
    const auto give = [codec](SubtitleFit fit, const QString &name) {
        if (codec)
            *codec = name;
        return fit;
    };
    if (!row || token.isEmpty())
        return give(SubtitleFit::Refuse, QString());
    if (row->subtitleCopy.contains(token))
        return give(SubtitleFit::Copy, QStringLiteral("copy"));
    if (IsTextSubtitleCodec(token) && !row->textSubtitleCodec.isEmpty())
        return give(SubtitleFit::Convert, row->textSubtitleCodec);
    return give(SubtitleFit::Refuse, QString());
}

PassThruProposal ProposePassThru(const QString &container, const QString &videoCodecText,
                                 const QString &audioCodecText)
{
    PassThruProposal proposal;
    const StreamCopyRow *row = StreamCopyRowFor(container);
    if (!row) {
        proposal.videoCodec = Rows.first().videoCodec;
        proposal.audioCodec = Rows.first().audioCodec;
        return proposal;
    }
    proposal.videoCopy = HasToken(row->videoCopy, videoCodecText);
    proposal.audioCopy = row->takesAudio && HasToken(row->audioCopy, audioCodecText);
    proposal.videoCodec = row->videoCodec;
    proposal.audioCodec = row->audioCodec;
    return proposal;
}
