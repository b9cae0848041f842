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
#include <QRegularExpression>

#include <array>

namespace {

// The standard layouts ffmpeg names ("ffmpeg -layouts"), each with its
// channels in stream order; a split file is named after its channel.
struct LayoutRow {
    const char *name;
    const char *channels; // ffmpeg's channel names joined by "+"
};

constexpr LayoutRow kLayouts[] = {
    {"mono", "FC"},
    {"stereo", "FL+FR"},
    {"2.1", "FL+FR+LFE"},
    {"3.0", "FL+FR+FC"},
    {"3.0(back)", "FL+FR+BC"},
    {"4.0", "FL+FR+FC+BC"},
    {"quad", "FL+FR+BL+BR"},
    {"quad(side)", "FL+FR+SL+SR"},
    {"3.1", "FL+FR+FC+LFE"},
    {"5.0", "FL+FR+FC+BL+BR"},
    {"5.0(side)", "FL+FR+FC+SL+SR"},
    {"4.1", "FL+FR+FC+LFE+BC"},
    {"5.1", "FL+FR+FC+LFE+BL+BR"},
    {"5.1(side)", "FL+FR+FC+LFE+SL+SR"},
    {"6.0", "FL+FR+FC+BC+SL+SR"},
    {"6.0(front)", "FL+FR+FLC+FRC+SL+SR"},
    {"hexagonal", "FL+FR+FC+BL+BR+BC"},
    {"6.1", "FL+FR+FC+LFE+BC+SL+SR"},
    {"6.1(back)", "FL+FR+FC+LFE+BL+BR+BC"},
    {"6.1(front)", "FL+FR+LFE+FLC+FRC+SL+SR"},
    {"7.0", "FL+FR+FC+BL+BR+SL+SR"},
    {"7.0(front)", "FL+FR+FC+FLC+FRC+SL+SR"},
    {"7.1", "FL+FR+FC+LFE+BL+BR+SL+SR"},
    {"7.1(wide)", "FL+FR+FC+LFE+BL+BR+FLC+FRC"},
    {"7.1(wide-side)", "FL+FR+FC+LFE+FLC+FRC+SL+SR"},
    {"octagonal", "FL+FR+FC+BL+BR+BC+SL+SR"},
    {"hexadecagonal", "FL+FR+FC+BL+BR+BC+SL+SR+TFL+TFC+TFR+TBL+TBC+TBR+WL+WR"},
    {"downmix", "DL+DR"},
    {"22.2", "FL+FR+FC+LFE+BL+BR+FLC+FRC+BC+SL+SR+TC+TFL+TFC+TFR+TBL+TBC+TBR+LFE2+TSL+TSR+BFC+BFL+BFR"},
};

// The layouts whose files keep names of their own.
constexpr std::pair<const char *, const char *> kOwnSuffixes[] = {
    {"mono", "_mono"},
    {"stereo", "_left+_right"},
    {"4.1", "_FL+_FR+_FC+_LFE+_BC4"},
};

// A layout of N channels without names ("6 channels").
const QRegularExpression &CountedLayout()
{
    static const QRegularExpression counted(QStringLiteral("^(\\d+) channels$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return counted;
}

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

} // namespace

QStringList StandardChannelLayouts()
{
    QStringList names;
    for (const LayoutRow &row : kLayouts)
        names << QLatin1String(row.name) + u' ' + QLatin1String(row.channels);
    return names;
}

QStringList SplitFileSuffixes(const QString &layout)
{
    for (const auto &[name, suffixes] : kOwnSuffixes)
        if (SameText(layout, QLatin1String(name)))
            return QString::fromLatin1(suffixes).split(u'+');
    for (const LayoutRow &row : kLayouts) {
        if (!SameText(layout, QLatin1String(row.name)))
            continue;
        QStringList suffixes;
        for (const QString &channel : QString::fromLatin1(row.channels).split(u'+'))
            suffixes << u'_' + channel;
        return suffixes;
    }
    // ffmpeg's own channel limit is 64.
    const QRegularExpressionMatch counted = CountedLayout().match(layout.trimmed());
    const int channels = counted.hasMatch() ? counted.captured(1).toInt() : 0;
    QStringList suffixes;
    for (int k = 1; k <= channels && channels <= 64; ++k)
        suffixes << QStringLiteral("_channel%1").arg(k);
    return suffixes;
}

QString ChannelLayoutOfStream(const batchObject &item, const QString &description)
{
    // The layout is a field of its own in ffmpeg's description ("Audio: ac3,
    // 48000 Hz, 5.1(side), fltp, 448 kb/s"); a layout without names is
    // "6 channels", possibly followed by its channels in parentheses.
    for (const QString &field : description.split(u',')) {
        const QString text = field.trimmed();
        for (const LayoutRow &row : kLayouts)
            if (SameText(text, QLatin1String(row.name)))
                return QLatin1String(row.name);
        const QRegularExpressionMatch counted = CountedLayout().match(text.section(u' ', 0, 1));
        if (counted.hasMatch())
            return counted.captured(1) + QStringLiteral(" channels");
    }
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
    const QString layout = ChannelLayoutOfStream(item, description);
    const QStringList suffixes = SplitFileSuffixes(layout);
    if (suffixes.isEmpty()) {
        ctx.Notices << QStringLiteral("The audio channels of %1 are not split into files: its channel layout \"%2\" "
                                      "is not one whose channels are known.")
                           .arg(QFileInfo(item.sourcePath).fileName(), CutForMessage(layout, 60));
        return QString();
    }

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
    for (int channel = 0; channel < suffixes.size(); ++channel) {
        const QString name = base + suffixes[channel];
        const QString file = MakeUniqueOutputFile(folder + u'/' + name + encoder.extension, owner, name);
        result += QStringLiteral(" -map ") + specifier + QStringLiteral(" -c:a ") + encoder.encoder
                  + QStringLiteral(" -ac 1  -filter:a \"pan=1c|c0=c%1\" -vn -y ").arg(channel) + QuotePath(file);
    }
    return result;
}
