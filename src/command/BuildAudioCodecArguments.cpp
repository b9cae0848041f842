#include "command/BuildAudioCodecArguments.h"

#include "command/AssemblyContext.h"
#include "command/AudioCodecNames.h"
#include "command/BuildContainerArguments.h"
#include "command/OutputFileNaming.h"
#include "command/SeparateAudioFiles.h"
#include "command/SourceAudioBitrate.h"
#include "command/UserOptionsExclusion.h"
#include "model/AdvancedObject.h"
#include "model/AudioCodecLimits.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "probe/ProbeParsers.h"
#include "probe/StreamMapID.h"

#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

namespace {

// How one record's options are written.
struct StreamForm {
    bool indexed = false;  // the item has two or more audio records
    bool separate = false; // the stream goes to a file of its own
    int m = 0;             // its index among the main output's audio streams

    // Options of a stream of the main output of an item with several audio
    // records carry the audio stream index; the others stand alone.
    bool specified() const { return indexed && !separate; }
    QString audioIndex() const { return QStringLiteral(":a:") + QString::number(m); }

    // " -c:a" or " -c:a:1": the option that selects the stream by kind and
    // index; bare is the form of a single stream (" -ab").
    QString Option(const QString &typed, const QString &bare) const
    {
        return specified() ? QStringLiteral(" -") + typed + audioIndex() : QStringLiteral(" -") + bare;
    }
    // An encoder option: " -name:a:1" on an indexed stream; else " -name",
    // or " -name:a" for the options that video encoders would read as well.
    QString EncoderOption(const QString &name) const
    {
        if (specified())
            return QStringLiteral(" -") + name + audioIndex();
        if (name == QLatin1String("profile") || name == QLatin1String("compression_level"))
            return QStringLiteral(" -") + name + QStringLiteral(":a");
        return QStringLiteral(" -") + name;
    }
    // " -metadata:s:a:1" on an indexed stream; a stream alone is stream 0.
    QString MetadataOption() const
    {
        return QStringLiteral(" -metadata:s:a:") + QString::number(specified() ? m : 0);
    }
};

// The state of one call, shared by the sections of every record.
struct AudioCall {
    AudioCall(batchObject &batchItem, AssemblyContext &context)
        : item(batchItem), general(*batchItem.EncodeGeneralObject.at(0)),
          advanced(*batchItem.EncodeAdvancedObject.at(0)), ctx(context)
    {
    }
    batchObject &item;
    const GeneralObject &general;
    const AdvancedObject &advanced;
    AssemblyContext &ctx;
    bool strictNeeded = false;
    int defaultAudioIndex = -1;
};

// One record while it is written.
struct AudioStream {
    AudioStream(int position, const AudioObject &audio) : i(position), record(audio) {}
    int i = 0; // position among the item's audio records
    const AudioObject &record;
    StreamForm form;
    AudioEncoderChoice choice;
    QString streamLine;  // the probe line of the stream it takes
    QString description; // the stream lines of the file it comes from
    QString args;        // streamArgs
    QString summary;     // its line of the audio summary
    bool copy() const { return choice.encoder == QLatin1String("copy"); }
    bool external() const { return !record.ExternalFile.isEmpty(); }
};

bool IsAacFamily(const QString &encoder)
{
    return encoder == QLatin1String("aac") || encoder == QLatin1String("libfdk_aac")
           || encoder == QLatin1String("libfaac") || encoder == QLatin1String("libvo_aacenc");
}

// The encoder and the options that travel with it.
void EncoderArguments(AudioStream &s)
{
    // An empty name cannot stand as the option's value (ffmpeg would take
    // the next option for it); the assembly refuses such a stream.
    if (!s.choice.encoder.isEmpty())
        s.args += s.form.Option(QStringLiteral("c"), QStringLiteral("c:a")) + u' ' + AsOneArgument(s.choice.encoder);
    for (const AudioEncoderOption &option : s.choice.options) {
        if (option.name == QLatin1String("strict"))
            s.args += QStringLiteral(" -strict ") + option.value;
        else
            s.args += s.form.EncoderOption(option.name) + u' ' + option.value;
    }
}

// The bitrate to use when the record sets none: the source stream's, moved
// into the range that the codec and layout suit.
QString DefaultBitrate(const AudioCall &call, const AudioStream &s)
{
    QString text = StreamDescriptionBitrate(s.description, s.record.streamID);
    const auto value = [&] { return Val(text); };
    const QString &codec = s.record.codec;
    const QString &layout = call.item.AudioChannels;
    const bool dts = SameText(codec, QStringLiteral("DTS"));

    if (ContainsText(call.item.AudioCodec, QStringLiteral("HE-AAC")) && value() < 96)
        text = QStringLiteral("96");
    if (dts && !s.form.indexed && value() <= 256)
        text = QStringLiteral("320");
    if (dts && s.form.indexed) {
        if (SameText(layout, QStringLiteral("mono")) || SameText(layout, QStringLiteral("stereo")))
            text = QStringLiteral("308");
        if (ContainsText(layout, QStringLiteral("4.0")) || ContainsText(layout, QStringLiteral("5.0"))
            || ContainsText(layout, QStringLiteral("5.1")))
            text = QStringLiteral("768");
        if (value() <= 256)
            text = QStringLiteral("320");
    }
    if (SameText(codec, QStringLiteral("AAC")) || SameText(codec, QStringLiteral("OGG"))) {
        if (value() > 500)
            text = QStringLiteral("320");
        else if (value() > 256
                 && (Val(layout) == 1 || SameText(s.record.channels, QStringLiteral("mono"))
                     || s.record.ChannelMapping > 0))
            text = QStringLiteral("128");
    }
    return text;
}

bool TakesBitrate(const AudioStream &s)
{
    const QString &codec = s.record.codec;
    if (SameText(codec, QStringLiteral("FLAC")) || SameText(codec, QStringLiteral("ALAC"))
        || ContainsText(codec, QStringLiteral("PCM")))
        return false;
    return s.form.indexed || !ContainsText(codec, QStringLiteral("TRUEHD"));
}

// The highest bitrate in kbit/s that an encoder takes; 0 when it has no
// limit here. A source's bitrate (1536 for 48 kHz stereo PCM) may lie above.
int EncoderBitrateLimit(const QString &encoder)
{
    const QString name = EncoderBaseName(encoder);
    if (name == QLatin1String("libopus") || name == QLatin1String("opus"))
        return 512;
    return 0;
}

void BitrateArguments(const AudioCall &call, AudioStream &s)
{
    if (s.copy() || SameText(call.item.EncodeContainer, QStringLiteral("MXF")))
        return;
    QString text = FormatReal(Val(s.record.bitrate));
    if (Val(text) == 0)
        text = DefaultBitrate(call, s);
    const int limit = EncoderBitrateLimit(s.choice.encoder);
    if (limit > 0 && Val(text) > limit)
        text = QString::number(limit);
    if (!TakesBitrate(s))
        return;
    if (text != QLatin1String("0")) {
        if (text.isEmpty())
            text = QStringLiteral("128");
        s.args += s.form.Option(QStringLiteral("b"), QStringLiteral("ab")) + u' ' + text + u'k';
    }
    s.summary += QStringLiteral("  ") + text + QStringLiteral("kbs");
}

bool HasLoudnessNormalisation(const batchObject &item)
{
    for (const auto &filter : item.EncodeFilterObjects)
        if (filter && SameText(filter->filterType, QStringLiteral("Loudness Normalization")))
            return true;
    return false;
}

void SampleRateArguments(const AudioCall &call, AudioStream &s)
{
    const QString option = s.form.Option(QStringLiteral("ar"), QStringLiteral("ar"));
    double chosen = Val(s.record.sampelrate);
    // SMPTE 302M is coded at 48 kHz only (a source left as it is is resampled).
    if (chosen != 0 && SameText(s.record.codec, QStringLiteral("SMPTE 302M")))
        chosen = 48000;
    // A codec that takes a few rates only gets one of them.
    const AudioCodecLimit limit = AudioCodecLimitOf(s.record.codec, call.item.EncodeContainer);
    if (!limit.rates.isEmpty())
        chosen = LimitedSampleRate(limit, CutToInt(chosen));
    if (chosen != 0) {
        const QString rate = FormatReal(chosen);
        s.args += option + u' ' + rate;
        s.summary += QStringLiteral("  ") + rate + (s.form.indexed ? QStringLiteral(" HZ") : QStringLiteral("Hz"));
        return;
    }
    if (SameText(s.record.sampelrate, QStringLiteral("Original"))) {
        // loudnorm works at 192 kHz and hands that rate on: the source's
        // own rate is asked for, so that "Original" is what the file gets.
        const int sourceRate = CutToInt(Val(call.item.AudioSampleRate));
        if (sourceRate > 0 && !s.copy() && HasLoudnessNormalisation(call.item)) {
            s.args += option + u' ' + QString::number(sourceRate);
            s.summary += QStringLiteral("  ") + QString::number(sourceRate) + QStringLiteral("Hz");
        }
        return;
    }
    if (s.form.indexed && call.advanced.EncodeOption_AudioAACEncoder == 0) {
        s.args += option + QStringLiteral(" 48000");
        s.summary += QStringLiteral("  48000Hz");
        return;
    }
    // A rate the probe did not give is left to ffmpeg (the source's rate);
    // only a known rate below 11025 Hz is raised to it.
    const double source = Val(call.item.AudioSampleRate);
    if (source > 0 && source < 11025) {
        s.args += option + QStringLiteral(" 11025");
        s.summary += QStringLiteral("  11025Hz");
        return;
    }
    s.summary += QStringLiteral("  ") + call.item.AudioSampleRate;
}

QString ChannelCount(const QString &channels)
{
    static const struct {
        const char *setting;
        const char *count;
    } table[] = {
        {"mono", "1"}, {"Stereo", "2"}, {"Dolby Surround", "2 -matrix_encoding dolby"},
        {"Dolby Pro Logic II", "2 -matrix_encoding dplii"}, {"4.0", "4"}, {"5.0", "5"},
        {"5.1", "6"}, {"7", "7"}, {"7.1", "8"},
    };
    for (const auto &row : table)
        if (SameText(channels, QLatin1String(row.setting)))
            return QLatin1String(row.count);
    return QString();
}

// SMPTE 302M carries 2, 4, 6 or 8 channels: an odd count (a mono source
// left as it is, "5.0", "7") takes the next even one.
bool SmpteChannelArguments(const AudioCall &call, AudioStream &s, const QString &option)
{
    if (!SameText(s.record.codec, QStringLiteral("SMPTE 302M")))
        return false;
    int count = 0;
    if (SameText(s.record.channels, QStringLiteral("Original"))) {
        const QString &layout = call.item.AudioChannels;
        if (!ContainsText(layout, QStringLiteral("mono")) && Val(layout) != 1)
            return false;
        count = 1;
    } else {
        count = int(Val(ChannelCount(s.record.channels)));
    }
    if (count <= 0 || count % 2 == 0 || count > 8)
        return false;
    s.args += option + u' ' + QString::number(count + 1);
    s.summary += QStringLiteral("  ") + QString::number(count + 1) + QStringLiteral(" channels");
    return true;
}

void ChannelArguments(const AudioCall &call, AudioStream &s)
{
    const QString option = s.form.Option(QStringLiteral("ac"), QStringLiteral("ac"));
    const QString &layout = call.item.AudioChannels;
    if (SmpteChannelArguments(call, s, option))
        return;
    // A codec that takes one channel count only gets it.
    const int only = AudioCodecLimitOf(s.record.codec, call.item.EncodeContainer).channels;
    if (only > 0) {
        s.args += option + u' ' + QString::number(only);
        s.summary += QStringLiteral("  ") + (only == 1 ? QStringLiteral("Mono") : QString::number(only));
        return;
    }
    if (SameText(s.record.channels, QStringLiteral("Original"))) {
        // AAC carries at most 5.1 here: a 7 or 7.1 source is folded to six channels.
        if (SameText(s.record.codec, QStringLiteral("AAC"))
            && (SameText(layout, QStringLiteral("7")) || SameText(layout, QStringLiteral("7.1")))) {
            s.args += option + QStringLiteral(" 6");
            s.summary += QStringLiteral("   5.1");
            return;
        }
        s.summary += QStringLiteral("  ") + layout;
        return;
    }
    const QString count = ChannelCount(s.record.channels);
    if (!count.isEmpty())
        s.args += option + u' ' + count;
    s.summary += QStringLiteral("  ") + s.record.channels;
}

// The code between the brackets of "English [eng]"; "" when there is none or
// it holds anything but letters, digits, "-" and "_".
QString LanguageCode(const QString &language)
{
    if (language.isEmpty() || SameText(language, QStringLiteral("Default")))
        return QString();
    const int open = InStr(language, QStringLiteral("["));
    const int close = InStr(language, QStringLiteral("]"));
    if (open == 0 || close <= open + 1)
        return QString();
    const QString code = Mid(language, open + 1, close - open - 1);
    for (const QChar c : code)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_'))
            return QString();
    return code;
}

void LanguageArgument(AudioStream &s)
{
    const QString code = LanguageCode(s.record.language);
    if (!code.isEmpty())
        s.args += s.form.MetadataOption() + QStringLiteral(" language=") + code;
}

void TitleArgument(AudioStream &s)
{
    if (s.record.MetadataName.isEmpty())
        return;
    const QString title = QuotePath(s.record.MetadataName);
    s.args += s.form.MetadataOption() + QStringLiteral(" title=") + title;
    // A file of its own carries the title as the file's title too: FLAC, MP3
    // and WAV files keep no stream titles.
    if (s.form.separate)
        s.args += QStringLiteral(" -metadata title=") + title;
}

// A copied AAC stream going into MP4 is rewritten from ADTS framing.
void BitstreamFilterArgument(const AudioCall &call, AudioStream &s)
{
    if (!ContainsText(call.item.EncodeContainer, QStringLiteral("MP4")))
        return;
    const QString codec = GetAudioCodec(s.streamLine);
    const bool aac = codec != QLatin1String("No Codec") ? ContainsText(codec, QStringLiteral("aac"))
                                                        : ContainsText(call.item.AudioCodec, QStringLiteral("AAC"));
    if (aac)
        s.args += s.form.Option(QStringLiteral("bsf"), QStringLiteral("bsf:a")) + QStringLiteral(" aac_adtstoasc");
}

void DispositionArgument(const AudioCall &call, AudioStream &s)
{
    if (call.general.EncodeOption_ForceQTCompatible)
        return;
    if (!s.form.indexed) {
        if (s.record.EncodeAudioSetAsDefault)
            s.args += QStringLiteral(" -disposition:a:0 default");
        return;
    }
    if (s.form.separate || call.defaultAudioIndex < 0)
        return;
    s.args += QStringLiteral(" -disposition:a:") + QString::number(s.form.m)
              + (s.i == call.defaultAudioIndex ? QStringLiteral(" default") : QStringLiteral(" 0"));
}

// The advanced encoder options, each only for the encoder that has it.
void EncoderOptionArguments(const AudioCall &call, AudioStream &s)
{
    const AdvancedObject &a = call.advanced;
    if (s.copy()) {
        if (ContainsText(call.item.AudioStreams, QStringLiteral("truehd"))
            || ContainsText(call.item.AudioStreams, QStringLiteral("flac")))
            s.args += QStringLiteral(" -strict -2");
        return;
    }
    const QString encoder = s.choice.encoder;
    const auto option = [&](const char *name, const QString &value) {
        s.args += s.form.EncoderOption(QLatin1String(name)) + u' ' + value;
    };
    if (IsAacFamily(encoder)) {
        static const char *const profiles[] = {nullptr,  "aac_main",  "aac_low", "aac_ssr", "aac_ltp",
                                               "aac_he", "aac_he_v2", "aac_ld",  "aac_eld"};
        const qint64 profile = a.EncodeOption_AudioAACProfile;
        if (profile >= 1 && profile <= 8)
            option("profile", QLatin1String(profiles[profile]));
        if (profile == 5 && a.EncodeOption_AudioAACImprovedEH && encoder == QLatin1String("libfdk_aac"))
            option("afterburner", QStringLiteral("1"));
    }
    if (encoder == QLatin1String("aac")) {
        if (a.EncodeOption_AudioAACStereoEncoding == 2)
            option("aac_ms", QStringLiteral("1"));
        if (a.EncodeOption_AudioAACStereoEncoding == 3)
            option("aac_is", QStringLiteral("1"));
    }
    if (encoder == QLatin1String("ac3") || encoder == QLatin1String("eac3")) {
        if (!a.EncodeOption_AudioAC3ChannelCoupling)
            option("channel_coupling", QStringLiteral("0"));
        if (a.EncodeOption_AudioAC3cplStartBand >= 1)
            option("cpl_start_band", QString::number(a.EncodeOption_AudioAC3cplStartBand));
    }
    if (encoder == QLatin1String("flac") && a.EncodeOption_AudioFLACCompLvl != 5)
        option("compression_level", QString::number(a.EncodeOption_AudioFLACCompLvl));
    if (encoder == QLatin1String("libmp3lame")) {
        if (a.EncodeOption_AudioMP3ABR)
            option("abr", QStringLiteral("1"));
        if (a.EncodeOption_AudioMP3BitReservoir)
            option("reservoir", QStringLiteral("0"));
    }
}

void ExternalInput(AudioCall &call, AudioStream &s)
{
    const QString seconds = ExternalAudioOffsetSeconds(s.record.AudioItOffset);
    if (!seconds.isEmpty())
        call.ctx.ExtraInputArgs += QStringLiteral(" -itsoffset ") + seconds;
    call.ctx.ExtraInputArgs += QStringLiteral(" -i ") + QuotePath(s.record.ExternalFile);
}

void SeparateOutput(AudioCall &call, AudioStream &s)
{
    const QString &mainOutput = call.item.outputFile;
    if (mainOutput.isEmpty())
        throw std::runtime_error("The batch item has no output file for its separate audio files");
    const QString extension = s.copy() ? CopiedAudioExtension(s.streamLine, call.item.AudioCodec)
                                       : SeparateAudioExtension(s.choice.encoder);
    const QString wanted = SeparateAudioFilePath(mainOutput, s.i, extension);
    const QString name = QFileInfo(mainOutput).completeBaseName() + QString::number(s.i);
    // The name is one that no existing file has, so that no file of the
    // user's is overwritten. It derives from the main output's name, which is
    // unique and reserved, so parallel jobs never choose the same one.
    const QString path = MakeUniqueOutputFile(wanted, call.ctx.input.item, name, OutputReservation::NameOnly);
    AssemblyContext::SeparateAudioOutput output;
    output.options = s.record.EncodeAudioSaveSeperateMapping + s.args;
    if (call.strictNeeded)
        output.options += QStringLiteral(" -strict -2");
    output.options += QStringLiteral(" -vn");
    output.path = path;
    call.ctx.SeparateAudioOutputs << output;
    call.ctx.AudioExtraOutputArgs = JoinSeparateAudioOutputs(call.ctx, QString());
}

// Digits with at most one point among them.
bool IsPlainNumber(const QString &text)
{
    bool point = false;
    bool digit = false;
    for (const QChar c : text) {
        if (c == u'.' && !point)
            point = true;
        else if (c.isDigit() && c.unicode() <= 127)
            digit = true;
        else
            return false;
    }
    return digit;
}

QString AsyncArgument(const batchObject &item)
{
    switch (item.EncodeAudioSyncType) {
    case 1:
        return QStringLiteral(" -async 1");
    case 2:
        return QStringLiteral(" -async 0");
    case 3: {
        const QString &chosen = item.EncodeAudioStreamsObjects.at(0)->sampelrate;
        const QString rate = ReplaceText(Val(chosen) != 0 ? chosen : item.AudioSampleRate, QStringLiteral("Hz"),
                                         QString());
        // The rate as written when it is a number (blanks around it part
        // arguments only); any other text gives its leading number.
        return QStringLiteral(" -async ") + (IsPlainNumber(rate.trimmed()) ? rate : FormatReal(Val(rate)));
    }
    default:
        return QString();
    }
}

} // namespace

QString BuildAudioCodecArguments(AssemblyContext &ctx)
{
    batchObject &item = ctx.item();
    item.StatusAudioText.clear();
    const auto &records = item.EncodeAudioStreamsObjects;
    if (records.isEmpty() || !ContainerHoldsAudio(item.EncodeContainer))
        return QStringLiteral(" -an");
    if (item.EncodeAudioSplitChannels && !SameText(item.EncodeContainer, QStringLiteral("wav")))
        return QStringLiteral(" -an");

    AudioCall call(item, ctx);
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i)->EncodeAudioSetAsDefault) {
            call.defaultAudioIndex = i;
            break;
        }
    }
    if (call.defaultAudioIndex < 0 && records.size() >= 2)
        call.defaultAudioIndex = 0;

    QString mainAudioArgs;
    QStringList summary;
    int mainAudioIndex = 0;
    for (int i = 0; i < records.size(); ++i) {
        const AudioObject &record = *records.at(i);
        AudioStream s(i, record);
        s.summary = QStringLiteral("Audio : ") + record.codec;
        s.description = s.external() ? record.ExternalaudioStreams : item.AudioStreams;
        s.streamLine = AudioStreamLine(s.description, record.streamID);

        if (s.external())
            ExternalInput(call, s);
        // The stream maps leave out a record whose file has no stream at its
        // position; so does the audio group (the other records keep theirs).
        if (GetStreamMapID(NthLine(s.description, record.streamID)).isEmpty()) {
            s.summary += QStringLiteral("  (no source stream)");
            summary << s.summary;
            continue;
        }

        // A stream saved to a file of its own, from the source or from an
        // external file, is mapped only into that file.
        s.form.indexed = records.size() >= 2;
        s.form.separate = record.EncodeAudioSaveSeperate;
        s.form.m = s.form.separate ? 0 : mainAudioIndex;

        s.choice = MapAudioCodecName(record.codec, call.advanced, item.EncodeFileExtension,
                                     item.EncodeContainer, FFmpegHasVorbis.load());
        call.strictNeeded = call.strictNeeded || s.choice.strictNeeded;

        EncoderArguments(s);
        BitrateArguments(call, s);
        if (s.copy()) {
            BitstreamFilterArgument(call, s);
            TitleArgument(s);
            LanguageArgument(s);
        } else {
            SampleRateArguments(call, s);
            ChannelArguments(call, s);
            LanguageArgument(s);
            TitleArgument(s);
        }
        DispositionArgument(call, s);
        EncoderOptionArguments(call, s);
        if (s.external())
            s.summary += QStringLiteral(" (External source file)");
        summary << s.summary;

        if (s.form.separate) {
            SeparateOutput(call, s);
        } else {
            mainAudioArgs += s.args;
            ++mainAudioIndex;
        }
    }

    QString result = mainAudioArgs.isEmpty() ? QStringLiteral(" -an") : mainAudioArgs;
    item.StatusAudioText = summary.join(u'\n');
    if (call.strictNeeded)
        result += QStringLiteral(" -strict -2");
    result += AsyncArgument(item);
    if (item.EncodeAudioNormalisation)
        result += QStringLiteral(" ") + QLatin1String(AudioNormalisationMarker);
    if (ExcludesAudioOptions(call.general))
        return QString();
    return result;
}
