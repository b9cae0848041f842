#include "import/ParseProbeReport.h"

#include "model/TextRules.h"
#include "probe/ChapterMetadataFile.h"
#include "probe/ProbeParsers.h"

namespace {

// Removes the first occurrence of value (ignoring case); an empty value removes nothing.
void RemoveFrom(QString &copy, const QString &value)
{
    copy = ReplaceText(copy, value, QString());
}

QString AfterFirstColon(const QString &line)
{
    const int colon = InStr(line, QStringLiteral(":"));
    return colon == 0 ? QString() : Mid(line, colon + 1);
}

void ReadVideoLine(const QString &line, QString &copy, ProbeSummary &s, bool extended)
{
    s.VideoStreams += line + kEntryEnd;
    if (s.hasVideo)
        return;
    s.FirstVideoStreamID = GetStreamID(copy);
    RemoveFrom(copy, s.FirstVideoStreamID);
    s.VideoCodec = GetVideoCodec(copy);
    RemoveFrom(copy, s.VideoCodec);
    if (!extended)
        s.VideoCodec = ShortenCodecText(s.VideoCodec, true);
    s.VideoPixelFormat = GetPixelFormat(copy);
    RemoveFrom(copy, s.VideoPixelFormat);
    if (!extended) {
        const int bracket = InStr(s.VideoPixelFormat, QStringLiteral("("));
        if (bracket > 0)
            s.VideoPixelFormat = Left(s.VideoPixelFormat, bracket - 1);
    }
    s.VideoResolution = GetResolution(copy);
    RemoveFrom(copy, s.VideoResolution);
    s.VideoSARDAR = GetSARDAR(copy);
    RemoveFrom(copy, s.VideoSARDAR);
    s.VideoBitrate = GetVideoBitrate(copy);
    RemoveFrom(copy, s.VideoBitrate);
    s.VideoFPS = GetFrameRate(copy);
    s.hasVideo = true;
}

void ReadAudioLine(QString &copy, ProbeSummary &s)
{
    s.AudioStreams += GetStreamText(copy) + kEntryEnd;
    if (s.AudioCodec.isEmpty())
        s.AudioCodec = GetAudioCodec(copy);
    RemoveFrom(copy, s.AudioCodec);
    s.AudioCodec = ShortenCodecText(s.AudioCodec, false);
    // The fields after "Audio:" and its blank.
    const int at = InStr(copy, QStringLiteral("audio:"));
    copy = Mid(copy, at + 7);
    if (s.AudioSampleRate.isEmpty())
        s.AudioSampleRate = GetSampleRate(copy);
    RemoveFrom(copy, s.AudioSampleRate);
    RemoveFrom(copy, QStringLiteral(","));
    RemoveFrom(copy, QStringLiteral(","));
    if (s.AudioChannels.isEmpty())
        s.AudioChannels = GetFirstField(copy);
    RemoveFrom(copy, s.AudioChannels);
    if (s.AudioBitrate.isEmpty())
        s.AudioBitrate = GetAudioBitrate(copy);
    RemoveFrom(copy, s.AudioBitrate);
    s.hasAudio = true;
}

void ReadLine(const QString &line, ProbeSummary &s, bool extended)
{
    QString copy = line;
    if (ContainsText(line, QStringLiteral("creation_time")) && s.OriginalCreationDate.isEmpty())
        s.OriginalCreationDate = AfterFirstColon(line).trimmed();
    if (ContainsText(line, QStringLiteral("Duration:"))) {
        s.PlayTime = GetDuration(line);
        s.TotalBitRate = GetTotalBitrate(line);
    }
    if (ContainsText(line, QStringLiteral("stream #"))) {
        if (ContainsText(copy, QStringLiteral("video:")))
            ReadVideoLine(line, copy, s, extended);
        if (ContainsText(copy, QStringLiteral("audio:")))
            ReadAudioLine(copy, s);
        if (ContainsText(copy, QStringLiteral("subtitle:"))) {
            s.SubtitlesStreams += GetStreamLine(copy) + kEntryEnd;
            if (!s.SubtitlesStreamsLanguages.isEmpty())
                s.SubtitlesStreamsLanguages += u' ';
            s.SubtitlesStreamsLanguages += GetStreamLanguage(copy);
        }
        if (ContainsText(copy, QStringLiteral(" data:")))
            s.DataStreams += GetStreamIDNoSpaces(copy) + kEntryEnd;
    }
    if (ContainsText(line, QStringLiteral("chapter #")))
        s.ChaptersStreams += GetChapterLine(line) + kEntryEnd;
    if (ContainsText(line, QStringLiteral("rotation ")) || ContainsText(line, QStringLiteral("rotate ")))
        s.VideoRotateMetadata = AfterFirstColon(line);
}

} // namespace

ProbeSummary ParseProbeReport(const QString &report, quint64 fileSize, bool showExtendedInfo)
{
    ProbeSummary s;
    s.Filesize = FormatFileSize(fileSize);

    QString text = report;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    qsizetype pos = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            break;
        ReadLine(text.mid(pos, end - pos), s, showExtendedInfo);
        pos = end + 1;
        if (text.size() - pos <= 3)
            break;
    }

    if (s.ChaptersStreams.isEmpty())
        s.ChaptersStreams = QStringLiteral("No Chapters");
    if (s.SubtitlesStreamsLanguages.isEmpty())
        s.SubtitlesStreamsLanguages = QStringLiteral("N/A");
    return s;
}

QString ShortenCodecText(const QString &codec, bool video)
{
    QString text = codec;
    const int numbers = InStr(text, QStringLiteral("(["));
    if (numbers > 0)
        text = Left(text, numbers - 2);
    const int hex = InStr(text, QStringLiteral("/ 0x"));
    if (hex > 0)
        text = Left(text, hex - 2) + u')';
    if (video) {
        text = ReplaceText(text, QStringLiteral("(AVC1)"), QString());
        text = ReplaceText(text, QStringLiteral("(HVC1)"), QString());
        text = ReplaceText(text, QStringLiteral("(DVH1)"), QString());
        text = text.trimmed();
    }
    return text;
}
