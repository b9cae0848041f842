/*
 * Walks the report line by line, asks the structure reader what kind each line is, and lets that
 * kind decide which fields of the summary it may fill. Stream lines are taken apart on a working
 * copy, from which each value found is cut before the next search. The helpers InStr, Left and Mid
 * count characters from 1, and InStr gives 0 when nothing is found. Texts that stand for "none"
 * are put in only after the last line.
 */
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

// Cuts at the first colon only, so colons inside the value stay: "rotate : 90" gives " 90", with
// its blank. No colon gives an empty text.
QString AfterFirstColon(const QString &line)
{
    const int colon = InStr(line, QStringLiteral(":"));
    return colon == 0 ? QString() : Mid(line, colon + 1);
}

void ReadVideoLine(const QString &line, QString &copy, ProbeSummary &s, bool extended)
{
    s.VideoStreams += line + kEntryEnd;
    // Every video line is listed above, but only the first one is described.
    if (s.hasVideo)
        return;
    s.FirstVideoStreamID = GetStreamID(copy);
    RemoveFrom(copy, s.FirstVideoStreamID);
    s.VideoCodec = GetVideoCodec(copy);
    // The full codec text is cut out before it is shortened; the short form might not match the
    // line and would leave the tag behind for later searches.
    RemoveFrom(copy, s.VideoCodec);
    if (!extended)
        s.VideoCodec = ShortenCodecText(s.VideoCodec, true);
    s.VideoPixelFormat = GetPixelFormat(copy);
    RemoveFrom(copy, s.VideoPixelFormat);
    if (!extended) {
        const int bracket = InStr(s.VideoPixelFormat, QStringLiteral("("));
        // Drops the colour description: in " yuv420p(tv, bt709)" the bracket is character 9, so
        // the first 8 stay.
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

// Unlike the video fields, these are filled one by one: a later audio line can still supply a
// value that earlier lines left empty.
void ReadAudioLine(QString &copy, ProbeSummary &s)
{
    s.AudioStreams += GetStreamText(copy) + kEntryEnd;
    if (s.AudioCodec.isEmpty())
        s.AudioCodec = GetAudioCodec(copy);
    RemoveFrom(copy, s.AudioCodec);
    s.AudioCodec = ShortenCodecText(s.AudioCodec, false);
    // The fields after "Audio:" and its blank.
    const int at = InStr(copy, QStringLiteral("audio:"));
    // Six characters for the marker and one for the blank.
    copy = Mid(copy, at + 7);
    if (s.AudioSampleRate.isEmpty())
        s.AudioSampleRate = GetSampleRate(copy);
    RemoveFrom(copy, s.AudioSampleRate);
    // With codec and sample rate cut out, their commas lead the text, as in ", , stereo, fltp".
    // Each call removes one, so two are needed before the first field is the channels.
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

bool IsKeyLine(const QString &line, const QString &key)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(key, Qt::CaseInsensitive))
        return false;
    // Requires a colon right after the key, blanks aside: "rotate : 90" matches, "rotated : 90"
    // does not.
    return trimmed.mid(key.size()).trimmed().startsWith(u':');
}

// Each line is read by its place in the report: streams, chapters and the
// duration only from ffmpeg's own lines, the creation time and the rotation
// only from their own metadata or side-data entries, nothing from the header.
void ReadLine(const QString &line, ReportLineKind kind, ProbeSummary &s, bool extended)
{
    if (kind == ReportLineKind::Header)
        return;
    QString copy = line;
    // The first creation time that is not empty wins, whereas the rotation below is overwritten by
    // each later match.
    if (IsKeyLine(line, QStringLiteral("creation_time")) && s.OriginalCreationDate.isEmpty())
        s.OriginalCreationDate = AfterFirstColon(line).trimmed();
    if (kind == ReportLineKind::Duration) {
        s.PlayTime = GetDuration(line);
        s.TotalBitRate = GetTotalBitrate(line);
    }
    if (kind == ReportLineKind::Stream) {
        const QString streamKind = StreamLineKind(line);
        if (SameText(streamKind, QStringLiteral("video")))
            ReadVideoLine(line, copy, s, extended);
        else if (SameText(streamKind, QStringLiteral("audio")))
            ReadAudioLine(copy, s);
        else if (SameText(streamKind, QStringLiteral("subtitle"))) {
            s.SubtitlesStreams += GetStreamLine(copy) + kEntryEnd;
            if (!s.SubtitlesStreamsLanguages.isEmpty())
                s.SubtitlesStreamsLanguages += u' ';
            s.SubtitlesStreamsLanguages += GetStreamLanguage(copy);
        } else if (SameText(streamKind, QStringLiteral("data")))
            s.DataStreams += GetStreamIDNoSpaces(copy) + kEntryEnd;
    }
    if (kind == ReportLineKind::Chapter)
        s.ChaptersStreams += GetChapterLine(line) + kEntryEnd;
    // The two forms leave different texts: " 90" from a rotate entry, " rotation of -90.00
    // degrees" from a display matrix line.
    if (IsKeyLine(line, QStringLiteral("rotate"))
        || line.trimmed().startsWith(QLatin1String("displaymatrix: rotation "), Qt::CaseInsensitive))
        s.VideoRotateMetadata = AfterFirstColon(line);
}

} // namespace

ProbeSummary ParseProbeReport(const QString &report, quint64 fileSize, bool showExtendedInfo,
                              const QString &inputPath)
{
    ProbeReportStructure structure(inputPath);
    ProbeSummary s;
    s.Filesize = FormatFileSize(fileSize);

    QString text = report;
    // Pairs go first; replacing single CRs first would turn each CR LF into two line ends and add
    // empty lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    qsizetype pos = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            break;
        const QString line = text.mid(pos, end - pos);
        // Every line passes through the structure reader, in order, even those that ReadLine then
        // ignores, because a line's kind depends on its place in the report.
        ReadLine(line, structure.Read(line), s, showExtendedInfo);
        pos = end + 1;
        // In "abc\nxy\n" three characters remain after the first line end, so "xy" is not read.
        if (text.size() - pos <= 3)
            break;
    }

    // Set after the loop because entries are appended; a text put in earlier would stay in front
    // of the real ones.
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
    // Also drops the blank before the bracket: in "h264 (High) ([27]..." the match is at 13 and
    // the first 11 characters stay.
    if (numbers > 0)
        text = Left(text, numbers - 2);
    const int hex = InStr(text, QStringLiteral("/ 0x"));
    // Cuts the blank and the code, then closes the bracket again: "aac (mp4a / 0x...)" becomes
    // "aac (mp4a)".
    if (hex > 0)
        text = Left(text, hex - 2) + u')';
    // Must follow the cut above, since a tag matches these texts only once its code is gone.
    if (video) {
        text = ReplaceText(text, QStringLiteral("(AVC1)"), QString());
        text = ReplaceText(text, QStringLiteral("(HVC1)"), QString());
        text = ReplaceText(text, QStringLiteral("(DVH1)"), QString());
        text = text.trimmed();
    }
    return text;
}
