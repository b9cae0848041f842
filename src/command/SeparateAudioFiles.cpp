/*
 * Chooses the extension and path for audio streams written to their own files, and converts the
 * offset of external audio. Codec texts are cut to their first lower-case word, then looked up in
 * the table, then tested as PCM. An empty extension means unknown inside this code; the two public
 * extension functions turn it into ".mka".
 */
#include "command/SeparateAudioFiles.h"

#include "model/TextRules.h"
#include "probe/ProbeParsers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Codec names must be written in lower case, because they are compared exactly with the lowered
// first word.
struct ExtensionRow {
    const char *codec;
    const char *extension;
};

// Keyed by the ffmpeg codec name (as a probe line shows it) and the encoder
// names that write it.
constexpr ExtensionRow ExtensionTable[] = {
    {"aac", ".m4a"},         {"libfdk_aac", ".m4a"},  {"libfaac", ".m4a"},
    {"libvo_aacenc", ".m4a"}, {"alac", ".m4a"},       {"ac3", ".ac3"},
    {"eac3", ".ac3"},        {"dts", ".wav"},         {"dca", ".wav"},
    {"flac", ".flac"},       {"mp3", ".mp3"},         {"libmp3lame", ".mp3"},
    {"vorbis", ".ogg"},      {"libvorbis", ".ogg"},   {"ogg", ".ogg"},
    {"opus", ".opus"},       {"libopus", ".opus"},    {"truehd", ".thd"},
    {"mp2", ".mp2"},         {"wmav1", ".wma"},       {"wmav2", ".wma"},
    {"pcm_bluray", ".m2ts"}, {"s302m", ".m2ts"},      {"pcm_dvd", ".vob"},
};

// "AAC (LC), 48000 Hz" gives "aac"; blank text gives an empty word.
QString FirstWord(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace() && trimmed.at(end) != u','
           && trimmed.at(end) != u'(')
        ++end;
    return trimmed.left(end).toLower();
}

// Little-endian (and byte-order free) PCM goes into WAV; big-endian PCM into Matroska.
bool WavPcm(const QString &codec)
{
    if (!codec.startsWith(QLatin1String("pcm_")) && !codec.startsWith(QLatin1String("adpcm_ms")))
        return false;
    // pcm_s16le passes by its ending and pcm_s24be does not. The names listed singly have no byte
    // order in them.
    return codec.endsWith(QLatin1String("le")) || codec == QLatin1String("pcm_u8")
           || codec == QLatin1String("pcm_alaw") || codec == QLatin1String("pcm_mulaw")
           || codec == QLatin1String("adpcm_ms");
}

QString KnownExtension(const QString &codec)
{
    for (const ExtensionRow &row : ExtensionTable)
        if (codec == QLatin1String(row.codec))
            return QLatin1String(row.extension);
    if (WavPcm(codec))
        return QStringLiteral(".wav");
    return QString();
}

} // namespace

QString SeparateAudioExtension(const QString &codecName)
{
    const QString known = KnownExtension(FirstWord(codecName));
    return known.isEmpty() ? QStringLiteral(".mka") : known;
}

QString CopiedAudioExtension(const QString &streamLine, const QString &fallbackCodecText)
{
    const QString codec = GetAudioCodec(streamLine);
    // Once the line names a codec, the fallback is not consulted, even if that codec is unknown
    // and ends up as ".mka".
    if (codec != QLatin1String("No Codec") && !FirstWord(codec).isEmpty())
        return SeparateAudioExtension(codec);
    const QString fallback = KnownExtension(FirstWord(fallbackCodecText));
    return fallback.isEmpty() ? QStringLiteral(".mka") : fallback;
}

QString SeparateAudioFilePath(const QString &mainOutput, int index, const QString &extension)
{
    // Only the last suffix is dropped: "/out/film.part.mkv" with index 2 and ".ac3" gives
    // "/out/film.part2.ac3".
    const QFileInfo info(mainOutput);
    return QDir(info.absolutePath())
        .filePath(info.completeBaseName() + QString::number(index) + extension);
}

QString ExternalAudioOffsetSeconds(const QString &offsetMs)
{
    // Only these exact texts count as no offset; "00" goes on to be converted.
    if (offsetMs.isEmpty() || offsetMs == QLatin1String("0"))
        return QString();
    return FormatReal(Val(offsetMs) / 1000.0);
}
