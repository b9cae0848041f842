/*
 * Turns a stream's codec setting into the ffmpeg encoder name, the options that travel with it and
 * a flag for the experimental switch. MapAudioCodecName starts from the lowered setting and lets
 * the first matching rule change it; AAC and OGG go to helpers that also read the advanced record.
 * BuildAudioCodecArguments calls it for each record it writes, puts the options right behind the
 * encoder and gathers the flag over the records. Nothing is kept between calls.
 */
#include "command/AudioCodecNames.h"

#include "model/AdvancedObject.h"
#include "model/TextRules.h"

namespace {

// As an option the switch stands in the stream's own arguments, where EncoderArguments writes it
// without a stream index; strictNeeded instead adds it after the gathered arguments. A rule may
// use either or both.
const AudioEncoderOption StrictOption{QStringLiteral("strict"), QStringLiteral("-2")};

void MapAac(AudioEncoderChoice &choice, const AdvancedObject &advanced, const QString &codec,
            const QString &fileExtension)
{
    // 0 and 1 name the same encoder here, yet they are not interchangeable: SampleRateArguments
    // tests for 0 when it picks 48000 for an indexed stream.
    switch (advanced.EncodeOption_AudioAACEncoder) {
    case 0:
    case 1:
        choice.encoder = QStringLiteral("aac");
        if (advanced.EncodeOption_AudioAACCutoff)
            choice.options << AudioEncoderOption{QStringLiteral("cutoff"), QStringLiteral("15000")};
        break;
    case 2:
        choice.encoder = QStringLiteral("libfaac");
        break;
    case 3:
        choice.encoder = QStringLiteral("libvo_aacenc");
        break;
    case 4:
        choice.encoder = QStringLiteral("libfdk_aac");
        break;
    default:
        // "AAC" lowers to "aac", so an unlisted choice still reaches the coder options below, but
        // gets no cutoff.
        choice.encoder = codec.toLower();
        break;
    }
    // The coding method belongs to ffmpeg's own AAC encoder alone. Its
    // FAAC-inspired coder no longer exists there (asking for it stops the
    // run), so that choice keeps the encoder's default coder.
    if (choice.encoder == QLatin1String("aac")) {
        switch (advanced.EncodeOption_AudioAACEncoderMethod) {
        case 2:
            choice.options << AudioEncoderOption{QStringLiteral("aac_coder"), QStringLiteral("anmr")};
            break;
        case 3:
            choice.options << AudioEncoderOption{QStringLiteral("aac_coder"), QStringLiteral("fast")};
            break;
        default:
            break;
        }
    }
    // Outside MP4 the AAC stream asks for the experimental switch; inside MP4
    // it asks for nothing, and it never takes the switch away from a stream
    // that needs it.
    choice.strictNeeded = !ContainsText(fileExtension, QStringLiteral(".mp4"));
}

void MapVorbis(AudioEncoderChoice &choice, const AdvancedObject &advanced, bool hasLibvorbis)
{
    switch (advanced.EncodeOption_AudioVorbisEncoder) {
    case 0:
        if (hasLibvorbis) {
            choice.encoder = QStringLiteral("libvorbis");
        } else {
            // Without libvorbis the native encoder steps in and needs the flag; libvorbis itself
            // needs none.
            choice.encoder = QStringLiteral("vorbis");
            choice.strictNeeded = true;
        }
        break;
    case 1:
        choice.encoder = QStringLiteral("vorbis");
        choice.options << StrictOption;
        choice.strictNeeded = true;
        break;
    case 2:
        choice.encoder = QStringLiteral("libvorbis");
        break;
    default:
        choice.encoder = QStringLiteral("ogg");
        break;
    }
}

} // namespace

QString EncoderBaseName(const QString &encoder)
{
    // Only a space ends the name: "libopus -strict -2" gives "libopus", which EncoderBitrateLimit
    // can compare. Text without a space is lowered whole.
    const qsizetype blank = encoder.indexOf(u' ');
    return (blank < 0 ? encoder : encoder.left(blank)).toLower();
}

AudioEncoderChoice MapAudioCodecName(const QString &codec, const AdvancedObject &advanced,
                                     const QString &fileExtension, const QString &container,
                                     bool hasLibvorbis)
{
    AudioEncoderChoice choice;
    // The result for names without a rule, and for rules that set only the flag: "FLAC" stays
    // "flac". An empty name makes EncoderArguments leave out the codec option.
    choice.encoder = codec.toLower();
    const auto is = [&](const char *name) { return SameText(codec, QLatin1String(name)); };

    if (is("Passthru")) {
        // AudioStream::copy() compares with exactly this word to skip the bitrate, sample rate and
        // channel steps.
        choice.encoder = QStringLiteral("copy");
    } else if (is("aac")) {
        MapAac(choice, advanced, codec, fileExtension);
    } else if (is("mp3")) {
        choice.encoder = QStringLiteral("libmp3lame");
    } else if (is("wma2")) {
        choice.encoder = QStringLiteral("wmav2");
    } else if (is("TRUEHD")) {
        choice.encoder = QStringLiteral("truehd");
        choice.options << StrictOption;
        choice.strictNeeded = true;
    } else if (is("OPUS")) {
        // Only 1 selects libopus; every other value falls to the native encoder, which also raises
        // the flag.
        if (advanced.EncodeOption_AudioOpusEncoder == 1) {
            choice.encoder = QStringLiteral("libopus");
            choice.options << StrictOption;
        } else {
            choice.encoder = QStringLiteral("opus");
            choice.options << StrictOption;
            choice.strictNeeded = true;
        }
    } else if (is("DTS")) {
        choice.encoder = QStringLiteral("dca");
        choice.strictNeeded = true;
    } else if (is("SMPTE 302M")) {
        choice.encoder = QStringLiteral("s302m");
        choice.strictNeeded = true;
    } else if (is("OGG")) {
        MapVorbis(choice, advanced, hasLibvorbis);
    } else if (is("ALAC")) {
        choice.encoder = QStringLiteral("alac");
    } else if ((is("pcm_s16le") || is("pcm_s24le") || is("pcm_s32le") || is("pcm_s64le"))
               && SameText(container, QStringLiteral("AVCHD"))) {
        // Both the sample format and the container decide: pcm_s24le becomes pcm_bluray in AVCHD,
        // but keeps its own name in VOB.
        choice.encoder = QStringLiteral("pcm_bluray");
    } else if (is("pcm_s16le") && SameText(container, QStringLiteral("VOB"))) {
        // The VOB muxer takes PCM only as DVD PCM.
        choice.encoder = QStringLiteral("pcm_dvd");
    } else if (is("FLAC") && (ContainsText(fileExtension, QStringLiteral(".mp4"))
                               || ContainsText(fileExtension, QStringLiteral(".m4v")))) {
        // FLAC in MP4 is an experimental feature of the muxer.
        choice.strictNeeded = true;
    } else if (is("VORBIS")) {
        // ffmpeg's own Vorbis encoder is experimental.
        choice.strictNeeded = true;
    }
    return choice;
}
