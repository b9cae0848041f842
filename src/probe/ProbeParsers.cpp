/*
 * Takes apart ffmpeg's console report. The Get functions each cut one field out of a single line
 * by searching for a marker and the ", " that separates fields; they keep no state and signal a
 * missing field with an empty text or a fixed one such as "No Codec". ProbeReportStructure works
 * on the whole report instead: fed line by line in order, it tells real stream, duration and
 * chapter lines from look-alikes in metadata or in the file name. Positions in the Get functions
 * count from 1, and 0 means not found.
 */
#include "probe/ProbeParsers.h"

#include "model/TextRules.h"

#include <QRegularExpression>

namespace {

// Also returned by the stream id, line and text functions when the line has no "Stream #", so
// callers compare with this text and not with an empty one.
const QString NoCodec = QStringLiteral("No Codec");

// The characters of text in the 1-based range [start, start + length - 1]
// that exist: positions before the first character are skipped, so a cut
// from position 0 with length n yields n - 1 characters.
QString Cut(const QString &text, int start, int length)
{
    if (length <= 0)
        return QString();
    int first = start;
    int last = start + length - 1;
    // last was worked out from the unclamped start, so raising first shortens the result: start 0
    // and length 3 give last 2 and two characters.
    if (first < 1)
        first = 1;
    if (last > int(text.size()))
        last = int(text.size());
    if (first > last)
        return QString();
    return text.mid(first - 1, last - first + 1);
}

// Where a field starts that holds the character at markerPos: just after the
// nearest ", " at or before it, else at the first character.
int FieldStart(const QString &text, int markerPos)
{
    for (int p = markerPos; p >= 1; --p) {
        if (Cut(text, p, 2) == QLatin1String(", "))
            return p + 2;
    }
    return 1;
}

// The field from start up to the next ", "; empty when no ", " follows.
QString FieldEnd(const QString &text, int start)
{
    const QString rest = Mid(text, start);
    const int comma = InStr(rest, QStringLiteral(", "));
    return comma == 0 ? QString() : Left(rest, comma - 1);
}

QString CodecAfter(const QString &line, const QString &marker)
{
    const int at = InStr(line, marker);
    if (at == 0)
        return NoCodec;
    const int comma = InStr(line, QStringLiteral(", "));
    // The 7 is the six characters of "Video:" or "Audio:" plus a blank, so a marker of another
    // length would need another offset. "Video: h264 (High), yuv420p" is cut from 8 up to the
    // comma at 19, giving "h264 (High)". Without a comma the length is negative and the result
    // empty.
    const int start = at + 7;
    return Cut(line, start, comma - start);
}

} // namespace

QString GetDuration(const QString &line)
{
    const int at = InStr(line, QStringLiteral("Duration:"));
    if (at == 0)
        return QString();
    // Skips "Duration:" and its blank, then takes the eleven characters of a time like
    // "00:01:02.50". A shorter entry such as "N/A, bitrate" is cut back at its comma to "N/A".
    QString duration = Cut(line, at + 10, 11);
    const int comma = InStr(duration, QStringLiteral(","));
    if (comma > 0)
        duration = Left(duration, comma - 1);
    return duration;
}

QString GetTotalBitrate(const QString &line)
{
    if (!ContainsText(line, QStringLiteral("Duration:")))
        return QString();
    const int bitrate = InStr(line, QStringLiteral("bitrate"));
    const int kbs = InStr(line, QStringLiteral("kb/s"));
    // Starts right after "bitrate:" and ends with the "s" of "kb/s", so the result keeps its
    // leading blank: " 1205 kb/s".
    const int start = bitrate + 8;
    const int last = kbs + 3;
    if (kbs == 0)
        return QString();
    return Cut(line, start, last - start + 1);
}

QString GetStreamID(const QString &line)
{
    const int at = InStr(line, QStringLiteral("Stream #"));
    if (at == 0)
        return NoCodec;
    // The blank in the search text matters: in "Stream #0:1(eng): Audio" the colon of "0:1" is
    // passed over and the id becomes "0:1(eng)", language included.
    const int colon = InStr(line, QStringLiteral(": "));
    const int start = at + 8;
    return Cut(line, start, colon - start);
}

QString GetStreamIDNoSpaces(const QString &line)
{
    if (InStr(line, QStringLiteral("Stream #")) == 0)
        return QString();
    QString id = GetStreamID(line);
    // Removes blanks in pairs only; a single blank inside the id stays.
    id.replace(QStringLiteral("  "), QString());
    return id;
}

QString GetStreamLine(const QString &line)
{
    return ContainsText(line, QStringLiteral("Stream #")) ? line : NoCodec;
}

QString GetStreamText(const QString &line)
{
    const int at = InStr(line, QStringLiteral("Stream #"));
    if (at == 0)
        return NoCodec;
    return Mid(line, at).trimmed();
}

QString GetStreamLanguage(const QString &line)
{
    const int open = InStr(line, QStringLiteral("("));
    const int close = InStr(line, QStringLiteral(")"));
    // The parentheses belong to the result, as in "(eng)". With none in the line both positions
    // are 0, the cut from 0 with length 1 is empty, and "(und)" is returned.
    const QString group = Cut(line, open, close - open + 1);
    return group.isEmpty() ? QStringLiteral("(und)") : group;
}

QString GetVideoCodec(const QString &line)
{
    return CodecAfter(line, QStringLiteral("Video:"));
}

QString GetAudioCodec(const QString &line)
{
    return CodecAfter(line, QStringLiteral("Audio:"));
}

QString GetPixelFormat(const QString &line)
{
    const int comma = InStr(line, QStringLiteral(", "));
    if (comma == 0)
        return QString();
    const int blank = comma + 1;
    QString field;
    // The end "), " is tried first because a format may hold commas in parentheses: "yuv420p(tv,
    // bt709), " must not stop after "tv". The field keeps the blank in front of it.
    const int paren = InStr(line, QStringLiteral("), "), blank);
    if (paren > 0) {
        field = Cut(line, blank, paren - blank + 1);
    } else {
        const int next = InStr(line, QStringLiteral(", "), blank);
        field = next > 0 ? Cut(line, blank, next - blank) : QString();
    }
    // An "x" suggests a size such as 1920x1080, meaning the line has no pixel format; "xy" is let
    // through for formats like xyz12le.
    if (ContainsText(field, QStringLiteral("x")) && !ContainsText(field, QStringLiteral("xy")))
        return QStringLiteral("No pixelformat");
    return field;
}

QString GetResolution(const QString &line)
{
    // The first "x" in the line picks the field. "1920x1080 [sar 1:1 dar 16:9]" is then cut at the
    // bracket and trimmed to "1920x1080".
    const int x = InStr(line, QStringLiteral("x"));
    QString field = FieldEnd(line, FieldStart(line, x));
    const int bracket = InStr(field, QStringLiteral("["));
    if (bracket > 0)
        field = Left(field, bracket - 1);
    return field.trimmed();
}

QString GetSARDAR(const QString &line)
{
    const int sar = InStr(line, QStringLiteral("[sar"));
    const int close = InStr(line, QStringLiteral("]"));
    // The brackets are left out: for "[sar 1:1 dar 16:9]" they are at 1 and 18, so 16 characters
    // are taken from 2. The form without brackets is read below up to the next comma.
    if (sar > 0)
        return Cut(line, sar + 1, close - sar - 1);
    const int plain = InStr(line, QStringLiteral(", sar"));
    if (plain == 0)
        return QString();
    const QString rest = Mid(line, plain + 2);
    const int comma = InStr(rest, QStringLiteral(","));
    return comma == 0 ? QString() : Left(rest, comma - 1);
}

QString GetVideoBitrate(const QString &line)
{
    const int kbs = InStr(line, QStringLiteral("kb/s"));
    if (kbs == 0)
        return QString();
    const QString field = FieldEnd(line, FieldStart(line, kbs));
    return ReplaceText(field, QStringLiteral("max."), QString()).trimmed();
}

QString GetFrameRate(const QString &line)
{
    // "fps" is preferred and "tbr" only used when it is missing. Either way the result is labelled
    // fps: "29.97 tbr" becomes "29.97 fps".
    for (const char *name : {"fps", "tbr"}) {
        const QString marker = QString::fromLatin1(name);
        const int at = InStr(line, marker);
        if (at == 0)
            continue;
        const QString field = FieldEnd(line, FieldStart(line, at));
        return ReplaceText(field, marker, QString()).trimmed() + QStringLiteral(" fps");
    }
    return QString();
}

QString GetAudioBitrate(const QString &line)
{
    const int kbs = InStr(line, QStringLiteral("kb/s"));
    if (kbs == 0)
        return QString();
    // Unlike the video bitrate this runs to the end of the line, since no further ", " need
    // follow; "128 kb/s (default)" keeps its suffix.
    return Mid(line, FieldStart(line, kbs)).trimmed();
}

QString GetSampleRate(const QString &line)
{
    const int hz = InStr(line, QStringLiteral("hz"));
    if (hz == 0)
        return QString();
    const int start = FieldStart(line, hz);
    // The blank before the unit comes along with the cut: "aac, 48000 hz" is cut from 6 to 11 and
    // gives "48000 HZ".
    return (Cut(line, start, hz - start) + QStringLiteral("HZ")).trimmed();
}

QString GetFirstField(const QString &text)
{
    const int comma = InStr(text, QStringLiteral(", "));
    return comma == 0 ? QString() : Left(text, comma - 1).trimmed();
}

QString FormatFileSize(quint64 bytes)
{
    struct Unit {
        quint64 from;
        const char *name;
    };
    static constexpr Unit units[] = {
        {1099511627776ULL, " TB"}, {1073741824ULL, " GB"}, {1048576ULL, " MB"},
        {1024ULL, " KB"},          {1ULL, " Bytes"},
    };
    for (const Unit &unit : units) {
        // The units are tried from the largest down, and the last one also takes 0, giving "0
        // Bytes". The unit is chosen before rounding: 1536 gives "1.50 KB", and 1048575 gives
        // "1024.00 KB" rather than "1.00 MB".
        if (bytes >= unit.from || unit.from == 1) {
            const double value = double(bytes) / double(unit.from);
            const QString suffix = QString::fromLatin1(unit.name);
            if (value > 0)
                return QString::number(value, 'f', 2) + suffix;
            return QStringLiteral("0") + suffix;
        }
    }
    return QStringLiteral("0 Bytes");
}

namespace {

int Indentation(const QString &line)
{
    int n = 0;
    while (n < line.size() && (line.at(n) == u' ' || line.at(n) == u'\t'))
        ++n;
    return n;
}

bool OpensBlock(const QString &trimmed)
{
    return trimmed == QLatin1String("Metadata:") || trimmed == QLatin1String("Side data:");
}

} // namespace

ProbeReportStructure::ProbeReportStructure(const QString &inputPath) : m_path(inputPath)
{
    m_path.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_path.replace(u'\r', u'\n');
}

// Gives the kind of the next line and updates the state for those after it. The order of the tests
// is the rule: header first, then an open block, then the line's own text, so a file name or a
// title reading "Stream #0:0: Video:" is not taken for a stream.
ReportLineKind ProbeReportStructure::Read(const QString &line)
{
    const int indent = Indentation(line);
    if (m_inHeader) {
        m_header += u'\n' + line;
    } else if (indent == 0 && line.startsWith(QLatin1String("Input #"))) {
        m_inHeader = true;
        m_header = line;
        m_blockIndent = -1;
    }
    if (m_inHeader) {
        // A path with line breaks spans as many lines as it holds; any other
        // header is one line that ends in "':".
        const bool multiLine = m_path.contains(u'\n');
        const bool closed = multiLine ? m_header.endsWith(u'\'' + m_path + QLatin1String("':"))
                                      : m_header.endsWith(QLatin1String("':"));
        // A one-line header closes at once, whatever it ends with. Only a path with line breaks
        // keeps the header open until the whole quoted path has been read.
        if (closed || !multiLine)
            m_inHeader = false;
        return ReportLineKind::Header;
    }
    if (m_blockIndent >= 0) {
        // Deeper lines belong to the block. With "Metadata:" at indent 2 a title at 4 is Block,
        // while "Duration:" at 2 closes the block and is then judged by its own text below.
        if (indent > m_blockIndent)
            return ReportLineKind::Block;
        m_blockIndent = -1;
    }
    if (indent == 0)
        return line.isEmpty() ? ReportLineKind::Other : ReportLineKind::Diagnostic;
    const QString trimmed = line.trimmed();
    if (OpensBlock(trimmed)) {
        m_blockIndent = indent;
        return ReportLineKind::Other;
    }
    if (trimmed.startsWith(QLatin1String("Duration:"))) {
        // Only the first duration line in the life of the object counts; a new input header does
        // not reset this.
        if (m_durationSeen)
            return ReportLineKind::Other;
        m_durationSeen = true;
        return ReportLineKind::Duration;
    }
    if (!StreamLineKind(trimmed).isEmpty())
        return ReportLineKind::Stream;
    static const QRegularExpression chapter(QStringLiteral("^Chapter #\\d+:\\d+: start "));
    if (chapter.match(trimmed).hasMatch())
        return ReportLineKind::Chapter;
    return ReportLineKind::Other;
}

QString StreamLineKind(const QString &line)
{
    // Captures the kind as the third group, after an optional hexadecimal id and an optional
    // language: "Stream #0:1[0x2](eng): Audio: aac" gives "Audio". A mapping line like "Stream
    // #0:0 -> #0:0" does not match because no colon follows its id.
    static const QRegularExpression form(
        QStringLiteral("^Stream #\\d+:\\d+(\\[0x[0-9a-fA-F]+\\])?(\\([^():]*\\))?: +([A-Za-z]+)(:|$)"));
    const QRegularExpressionMatch match = form.match(line.trimmed());
    return match.hasMatch() ? match.captured(3) : QString();
}

bool IsStreamMapId(const QString &id)
{
    // Accepts "0" or "0:1" but not "0:1(eng)", "No Codec" or an empty text, so an id from
    // GetStreamID that still carries its language fails.
    static const QRegularExpression form(QStringLiteral("^\\d+(:\\d+)*$"));
    return form.match(id).hasMatch();
}
