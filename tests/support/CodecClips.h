#pragma once
// Short clips of a chosen video and audio codec, made by the real ffmpeg
// from its test sources: how each codec is generated (encoder arguments and
// a format that holds it), and one call that makes a clip of a video codec
// and one or more audio streams of an audio codec, each stream with its own
// language tag where the holding format keeps one.

#include <QHash>
#include <QString>
#include <QStringList>

struct CodecMaker {
    QStringList args;
    QString holder = QStringLiteral("mkv");
};

// Keyed by the codec name ffprobe reports ("h264", "pcm_s16le", ...).
const QHash<QString, CodecMaker> &VideoCodecMakers();
const QHash<QString, CodecMaker> &AudioCodecMakers();

struct CodecClip {
    QString videoCodec;          // empty: no video
    QString audioCodec;          // empty: no audio
    int audioStreams = 1;
    QString seconds = QStringLiteral("1");
    QString size = QStringLiteral("320x240");
    QString videoLanguage;       // empty: no tag
    QStringList audioLanguages;  // one per audio stream, or empty: no tags
    QString holder;              // the file's format; empty: one that holds the codecs
};

// The format (file extension) that holds the clip's codecs.
QString CodecClipHolder(const CodecClip &clip);
// Makes the clip at folder/<baseName>.<holder>; its path, or empty when a
// codec has no maker or ffmpeg failed (error receives its output).
QString MakeCodecClip(const CodecClip &clip, const QString &folder, const QString &baseName,
                      QString *error = nullptr);
