/*
 * Builds ffmpeg command lines for generated test clips and runs them. Two tables map a codec name
 * to encoder arguments and a container; a clip request is checked against them, then turned into
 * arguments in the order ffmpeg needs: inputs, stream maps, encoder settings, output. The
 * container doubles as the file extension, so it is settled before the path is built.
 */
#include "support/CodecClips.h"

#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"

#include <QDir>

const QHash<QString, CodecMaker> &VideoCodecMakers()
{
    // Built once, on the first call, then shared by reference. An entry without a second value
    // keeps the default mkv holder. The key may differ from the encoder's name: vp8 is made by
    // libvpx.
    static const QHash<QString, CodecMaker> makers{
        {"h264", {{"-c:v", "libx264", "-pix_fmt", "yuv420p"}}},
        {"hevc", {{"-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params", "log-level=error"}}},
        {"mpeg1video", {{"-c:v", "mpeg1video"}}},
        {"mpeg2video", {{"-c:v", "mpeg2video"}}},
        {"mpeg4", {{"-c:v", "mpeg4"}}},
        {"msmpeg4v3", {{"-c:v", "msmpeg4"}}},
        {"msmpeg4v2", {{"-c:v", "msmpeg4v2"}}},
        {"mjpeg", {{"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}}},
        {"vp8", {{"-c:v", "libvpx"}}},
        {"vp9", {{"-c:v", "libvpx-vp9", "-deadline", "realtime"}}},
        {"av1", {{"-c:v", "libsvtav1", "-preset", "12"}}},
        {"theora", {{"-c:v", "libtheora"}}},
        {"prores", {{"-c:v", "prores"}}},
        {"dnxhd", {{"-c:v", "dnxhd", "-profile:v", "dnxhr_lb", "-pix_fmt", "yuv422p"}}},
        {"jpeg2000", {{"-c:v", "jpeg2000"}}},
        {"jpegls", {{"-c:v", "jpegls"}}},
        {"rawvideo", {{"-c:v", "rawvideo", "-pix_fmt", "yuv420p"}}},
        {"flv1", {{"-c:v", "flv"}}},
        {"flashsv", {{"-c:v", "flashsv"}}},
        {"wmv1", {{"-c:v", "wmv1"}, "asf"}},
        {"wmv2", {{"-c:v", "wmv2"}}},
        {"rv10", {{"-c:v", "rv10"}, "rm"}},
        {"rv20", {{"-c:v", "rv20"}, "rm"}},
    };
    return makers;
}

const QHash<QString, CodecMaker> &AudioCodecMakers()
{
    // Where an entry has -strict -2, it lets ffmpeg use an encoder it marks as experimental and
    // would otherwise refuse.
    static const QHash<QString, CodecMaker> makers{
        {"aac", {{"-c:a", "aac"}}},
        {"ac3", {{"-c:a", "ac3"}}},
        {"eac3", {{"-c:a", "eac3"}}},
        {"mp3", {{"-c:a", "libmp3lame"}}},
        {"mp2", {{"-c:a", "mp2"}}},
        {"flac", {{"-c:a", "flac"}}},
        {"alac", {{"-c:a", "alac"}}},
        {"opus", {{"-c:a", "libopus"}}},
        {"vorbis", {{"-c:a", "libvorbis"}}},
        {"dts", {{"-c:a", "dca", "-strict", "-2"}}},
        {"pcm_s16le", {{"-c:a", "pcm_s16le"}}},
        {"pcm_s16be", {{"-c:a", "pcm_s16be"}}},
        {"pcm_s24le", {{"-c:a", "pcm_s24le"}}},
        {"pcm_s24be", {{"-c:a", "pcm_s24be"}}},
        {"pcm_s32le", {{"-c:a", "pcm_s32le"}}},
        {"pcm_u8", {{"-c:a", "pcm_u8"}}},
        {"pcm_dvd", {{"-c:a", "pcm_dvd"}, "vob"}},
        {"s302m", {{"-c:a", "s302m", "-strict", "-2"}, "ts"}},
        {"adpcm_swf", {{"-c:a", "adpcm_swf", "-ar", "44100"}}},
        {"speex", {{"-c:a", "libspeex", "-ar", "16000", "-ac", "1"}}},
        {"wmav1", {{"-c:a", "wmav1"}, "asf"}},
        {"wmav2", {{"-c:a", "wmav2"}, "asf"}},
    };
    return makers;
}

QString CodecClipHolder(const CodecClip &clip)
{
    if (!clip.holder.isEmpty())
        return clip.holder;
    QString holder = QStringLiteral("mkv");
    if (!clip.videoCodec.isEmpty())
        holder = VideoCodecMakers().value(clip.videoCodec).holder;
    // The audio's holder replaces the video's only when it is not mkv: h264 with pcm_dvd gives
    // vob, while wmv1 with aac stays asf. A codec missing from the table reads as a default maker,
    // hence mkv.
    if (!clip.audioCodec.isEmpty() && AudioCodecMakers().value(clip.audioCodec).holder != QLatin1String("mkv"))
        holder = AudioCodecMakers().value(clip.audioCodec).holder;
    return holder;
}

QString MakeCodecClip(const CodecClip &clip, const QString &folder, const QString &baseName, QString *error)
{
    const bool video = !clip.videoCodec.isEmpty();
    // Zero audio streams switch audio off even when a codec is named; the check below then skips
    // that codec.
    const bool audio = !clip.audioCodec.isEmpty() && clip.audioStreams > 0;
    if ((video && !VideoCodecMakers().contains(clip.videoCodec))
        || (audio && !AudioCodecMakers().contains(clip.audioCodec))) {
        if (error)
            *error = QStringLiteral("no maker for %1 / %2").arg(clip.videoCodec, clip.audioCodec);
        return QString();
    }
    QStringList args{"-nostdin", "-hide_banner", "-loglevel", "error"};
    if (video)
        args << QStringList{"-f", "lavfi", "-i",
                            QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(clip.size, clip.seconds)};
    // -ac 2 follows the last input, so it acts on the output, and a later -ac among the codec's
    // own arguments overrides it: speex ends up mono.
    if (audio)
        args << QStringList{"-f", "lavfi", "-i",
                            QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(clip.seconds),
                            "-ac", "2"};
    if (video)
        args << QStringList{"-map", "0:v"};
    // Each repeated map adds an output stream from the one sine input, which is input 1 after a
    // video and input 0 alone. Three streams with video give -map 1:a three times.
    for (int i = 0; audio && i < clip.audioStreams; ++i)
        args << QStringList{"-map", video ? QStringLiteral("1:a") : QStringLiteral("0:a")};
    if (video) {
        args << VideoCodecMakers().value(clip.videoCodec).args;
        if (!clip.videoLanguage.isEmpty())
            args << QStringList{"-metadata:s:v:0", QStringLiteral("language=") + clip.videoLanguage};
    }
    if (audio) {
        args << AudioCodecMakers().value(clip.audioCodec).args;
        // Stops at the shorter count: two languages for three streams leave the third untagged.
        for (int i = 0; i < clip.audioLanguages.size() && i < clip.audioStreams; ++i)
            args << QStringList{QStringLiteral("-metadata:s:a:%1").arg(i),
                                QStringLiteral("language=") + clip.audioLanguages.at(i)};
    }
    const QString holder = CodecClipHolder(clip);
    if (holder == QLatin1String("ts"))
        args << QStringList{"-f", "mpegts"};
    if (holder == QLatin1String("vob"))
        args << QStringList{"-f", "vob"};
    const QString file = QDir(folder).filePath(baseName + u'.' + holder);
    // With -nostdin ffmpeg cannot ask about an existing file and would stop, so -y overwrites it.
    args << QStringList{"-y", file};
    const ShellResult result = ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000);
    if (result.exitCode != 0) {
        if (error)
            *error = result.output.right(800);
        return QString();
    }
    return file;
}
