#pragma once
// The ffmpeg encoder of an output audio stream, from the codec name that the
// stream settings list ("Passthru", "AAC", "MP3", "OGG", "DTS", ...), with the
// options that belong to that encoder and travel with its name.

#include <QList>
#include <QString>

struct AdvancedObject;

// One option that goes with an encoder: its name without the dash and its value.
struct AudioEncoderOption {
    QString name;
    QString value;
    bool operator==(const AudioEncoderOption &) const = default;
};

struct AudioEncoderChoice {
    // The ffmpeg encoder in lower case ("aac", "libmp3lame", "copy" for a
    // copied stream); a name that no rule knows passes through lowered, the
    // empty name stays empty.
    QString encoder;
    // Options written right after the encoder (the AAC cutoff and coder, the
    // experimental switch of TrueHD, Opus and the native Vorbis encoder).
    QList<AudioEncoderOption> options;
    // The stream's encoder is experimental: the audio group needs " -strict -2".
    bool strictNeeded = false;
};

// codec: the stream's codec setting. advanced: the item's advanced record
// (AAC encoder, cutoff and coder, Opus and Vorbis encoder choices).
// fileExtension and container: the item's output extension and container name.
// hasLibvorbis: the ffmpeg in use was built with libvorbis.
AudioEncoderChoice MapAudioCodecName(const QString &codec, const AdvancedObject &advanced,
                                     const QString &fileExtension, const QString &container,
                                     bool hasLibvorbis);

// The first word of an encoder text ("aac" of "aac -cutoff 15000").
QString EncoderBaseName(const QString &encoder);
