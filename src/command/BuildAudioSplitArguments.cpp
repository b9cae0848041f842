#include "command/BuildAudioSplitArguments.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/OutputFileNaming.h"
#include "model/AudioObject.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "probe/StreamMapID.h"

#include <QFileInfo>

#include <array>

namespace {

// Layout names in the order they are looked for: each before every shorter
// name it contains.
constexpr std::array<const char *, 15> kLayoutSearchOrder = {
    "mono", "stereo", "2 channels", "2.1", "3 channels", "4 channels", "4.1", "5 channels",
    "5.1(side)", "5.1", "6 channels", "7.1(wide)", "7.1(wide-side)", "7.1", "8 channels",
};

// The file suffix of each source channel of a layout, channel 0 first.
struct LayoutRow {
    const char *name;
    std::array<const char *, 8> suffixes; // nullptr after the last channel
};

constexpr LayoutRow kLayouts[] = {
    {"mono", {"_mono"}},
    {"stereo", {"_left", "_right"}},
    {"2 channels", {"_channel1", "_channel2"}},
    {"2.1", {"_FL", "_FR", "_LFE"}},
    {"3 channels", {"_channel1", "_channel2", "_channel3"}},
    {"4 channels", {"_channel1", "_channel2", "_channel3", "_channel4"}},
    {"4.1", {"_FL", "_FR", "_FC", "_LFE", "_BC4"}},
    {"5 channels", {"_channel1", "_channel2", "_channel3", "_channel4", "_channel5"}},
    {"5.1", {"_FL", "_FR", "_FC", "_LFE", "_BL", "_BR"}},
    {"6 channels", {"_channel1", "_channel2", "_channel3", "_channel4", "_channel5", "_channel6"}},
    {"5.1(side)", {"_FL", "_FR", "_FC", "_LFE", "_SL", "_SR"}},
    {"7.1", {"_FL", "_FR", "_FC", "_LFE", "_BL", "_BR", "_SL", "_SR"}},
    {"7.1(wide)", {"_FL", "_FR", "_FC", "_LFE", "_BL", "_BR", "_FLC", "_FRC"}},
    {"7.1(wide-side)", {"_FL", "_FR", "_FC", "_LFE", "_FLC", "_FRC", "_SL", "_SR"}},
    {"8 channels",
     {"_channel1", "_channel2", "_channel3", "_channel4", "_channel5", "_channel6", "_channel7", "_channel8"}},
};

// Encoder and extension of each codec choice. The experimental encoders carry
// "-strict -2" (dca), or give way to the library encoder (Vorbis), so that
// the run accepts them.
struct CodecRow {
    const char *codec;
    const char *encoder;
    const char *extension;
};

constexpr CodecRow kCodecs[] = {
    {"ac3", "ac3", ".ac3"},
    {"eac3", "eac3", ".ac3"},
    {"dts", "dca -strict -2", ".wav"},
    {"aac", "aac -strict -2", ".m4a"},
    {"flac", "flac", ".flac"},
    {"alac", "alac", ".m4a"},
    {"pcm_s16le", "pcm_s16le", ".wav"},
    {"pcm_s24le", "pcm_s24le", ".wav"},
    {"pcm_s32le", "pcm_s32le", ".wav"},
    {"libmp3lame", "libmp3lame", ".mp3"},
    {"vorbis", "libvorbis", ".ogg"},
    {"libvorbis", "libvorbis", ".ogg"},
};

// A stream copy cannot be filtered, so the split files of a copied stream are
// encoded anew with the encoder of the source's codec: the source codec text
// is searched for each name in turn and the last name found gives the row.
constexpr std::array<std::pair<const char *, const char *>, 11> kPassthruSources = {{
    {"ac3", "ac3"},
    {"eac3", "eac3"},
    {"dts", "dts"},
    {"AAC", "aac"},
    {"mp3", "libmp3lame"},
    {"vorbis", "libvorbis"},
    {"pcm_s16le", "pcm_s16le"},
    {"pcm_s24le", "pcm_s24le"},
    {"pcm_s32le", "pcm_s32le"},
    {"flac", "flac"},
    {"alac", "alac"},
}};

const CodecRow *CodecRowOf(const QString &codec)
{
    for (const CodecRow &row : kCodecs)
        if (SameText(codec, QLatin1String(row.codec)))
            return &row;
    return nullptr;
}

const LayoutRow *LayoutRowOf(const QString &layout)
{
    for (const LayoutRow &row : kLayouts)
        if (SameText(layout, QLatin1String(row.name)))
            return &row;
    return nullptr;
}

} // namespace

QString ChannelLayoutOfStream(const batchObject &item, const QString &description)
{
    for (const char *name : kLayoutSearchOrder)
        if (ContainsText(description, QLatin1String(name)))
            return QLatin1String(name);
    return item.AudioChannels;
}

AudioSplitEncoder AudioSplitEncoderFor(const QString &codec, const QString &sourceCodec)
{
    QString rowName = codec;
    if (SameText(codec, QStringLiteral("Passthru"))) {
        rowName.clear();
        for (const auto &[found, row] : kPassthruSources)
            if (ContainsText(sourceCodec, QLatin1String(found)))
                rowName = QLatin1String(row);
    }
    if (const CodecRow *row = CodecRowOf(rowName))
        return {QLatin1String(row->encoder), QLatin1String(row->extension), false};
    return {QStringLiteral("pcm_s16le"), QStringLiteral(".wav"), true};
}

QString BuildAudioSplitArguments(AssemblyContext &ctx, const QString &outputFile)
{
    batchObject &item = ctx.item();
    if (!item.EncodeAudioSplitChannels || item.EncodeAudioStreamsObjects.isEmpty())
        return QString();
    const AudioObject &first = *item.EncodeAudioStreamsObjects.constFirst();
    const QString description = NthLine(item.AudioStreams, first.streamID);
    const QString specifier = GetStreamMapID(description);
    if (specifier.isEmpty())
        return QString(); // the source has no such stream: nothing to split
    const LayoutRow *layout = LayoutRowOf(ChannelLayoutOfStream(item, description));
    if (!layout)
        return QString();

    const AudioSplitEncoder encoder = AudioSplitEncoderFor(first.codec, item.AudioCodec);
    if (encoder.fellBack)
        Notifier().NotifyStatusText(
            QStringLiteral("The channels of %1 are split into PCM .wav files: the codec \"%2\" has no split format.")
                .arg(QFileInfo(item.sourcePath).fileName(), first.codec));

    // Each split file carries the main output's name and a name no file has,
    // reserved like the main output, so nothing is ever overwritten.
    const QFileInfo main(outputFile);
    const QString folder = main.absolutePath();
    const QString base = main.completeBaseName();
    const auto owner = ctx.input.item;
    QString result;
    for (int channel = 0; channel < int(layout->suffixes.size()) && layout->suffixes[channel]; ++channel) {
        const QString name = base + QLatin1String(layout->suffixes[channel]);
        const QString file = MakeUniqueOutputFile(folder + u'/' + name + encoder.extension, owner, name);
        result += QStringLiteral(" -map ") + specifier + QStringLiteral(" -c:a ") + encoder.encoder
                  + QStringLiteral(" -ac 1  -filter:a \"pan=1c|c0=c%1\" -vn -y ").arg(channel) + QuotePath(file);
    }
    return result;
}
