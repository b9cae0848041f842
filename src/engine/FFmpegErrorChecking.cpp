/*
 * Reads ffmpeg's console text for signs of trouble, in two independent ways. One searches the
 * whole text for known phrases and tells whether one was found, which line shows it and whether
 * the finds speak of nothing but damaged input. The other goes by the level tag at the start of a
 * line and counts errors and warnings, repeated messages included. Separate helpers turn the text
 * into advice and strip a message of its tags. Nothing is carried over between calls except the
 * compiled expressions.
 */
#include "engine/FFmpegErrorChecking.h"

#include "model/TextRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct ErrorPhrase {
    const char *text; // nullptr: "Invalid value" together with "for option"
    // Marks phrases about missing input, as opposed to a run that ffmpeg refused or broke off. It
    // is false unless an entry sets it.
    bool lostMaterial = false;
};

// Every entry is tried, so the order has no effect. An entry matches anywhere in the text, so a
// new one should be long enough not to turn up in harmless output.
const ErrorPhrase ErrorPhrases[] = {
    {"Error initializing complex filters"},
    {"srt: Invalid data found when processing input"},
    {"Cannot find a matching stream"},
    {"Error initializing bitstream filter"},
    {"Unknown pixel format req"},
    {"unrecognized hwaccel"},
    {"not a suitable output format"},
    {"No such file or directory"},
    {"Filtering and streamcopy cannot be used together"},
    {"Invalid input file index"},
    {"Conversion failed"},
    {"invalid audio channel"},
    {"Could not load font"},
    {"cannot be used together for the same stream"},
    {"Error configuring filters"},
    {"is only allowed to be set"},
    {"not an encoding option"},
    {"Unable to find"},
    {"error opening filters"},
    {"not found for output"},
    {"expected number for async"},
    {"matches no streams"},
    {"failed to set value"},
    {"permission denied"},
    {"invalid frame size"},
    {"unable to find a suitable output"},
    {"incorrect codec parameter"},
    {"encoding failed"},
    {"resampling with input"},
    {"No such filter: 'drawtext'"},
    {"not within the main"},
    {"Error while opening encoder"},
    {nullptr}, // "Invalid value" together with "for option"
    {"Can not resample"},
    {"Unrecognized option"},
    {"Unknown encoder"},
    // A damaged or cut-off input: ffmpeg ends with exit code 0 and a short output.
    {"partial file", true},
    {"Error while decoding stream", true},
    {"File ended prematurely", true},
};

// In a whole text the pair needs both halves; a line of it is found by its first.
bool Holds(const QString &text, const ErrorPhrase &phrase, bool wholeText)
{
    // The entry without text has to be told apart first, since a null pointer would be searched
    // for as an empty string.
    if (phrase.text)
        return ContainsText(text, QLatin1String(phrase.text));
    return ContainsText(text, QStringLiteral("Invalid value"))
           && (!wholeText || ContainsText(text, QStringLiteral("for option")));
}

// "[h264 @ 0x55d0c] ": the part of ffmpeg that speaks, before the level tag.
constexpr QLatin1String Speaker("^(?:\\[[^\\]]* @ 0x[0-9a-fA-F]+\\]\\s*)?");

} // namespace

bool FFmpegErrorChecking(const QString &consoleText)
{
    return FindFFmpegPhrases(consoleText).found;
}

FFmpegPhrases FindFFmpegPhrases(const QString &consoleText)
{
    FFmpegPhrases result;
    std::vector<const ErrorPhrase *> found;
    // The search does not stop at the first find, because lostMaterial depends on all of them.
    for (const ErrorPhrase &phrase : ErrorPhrases)
        if (Holds(consoleText, phrase, true))
            found.push_back(&phrase);
    if (found.empty())
        return result;
    result.found = true;
    // "partial file" alone gives true; together with "Conversion failed" it gives false. On an
    // empty list all_of would be true, which the return above prevents.
    result.lostMaterial = std::all_of(found.begin(), found.end(), [](const ErrorPhrase *p) { return p->lostMaterial; });
    const QStringList lines = SplitLines(consoleText);
    // Runs from the end, so the last matching line is reported.
    for (qsizetype i = lines.size() - 1; i >= 0 && result.line.isEmpty(); --i)
        if (std::any_of(found.begin(), found.end(), [&](const ErrorPhrase *p) { return Holds(lines[i], *p, false); }))
            result.line = lines[i].trimmed();
    return result;
}

// The checks are independent: a text may yield both hints, one or an empty list.
QStringList FFmpegErrorAdvice(const QString &consoleText)
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList advice;
    if (ContainsText(consoleText, QStringLiteral("Too many packets buffered for output")))
        advice << QStringLiteral("'Too many packets buffered for output' error detected!") + crlf + crlf
                      + QStringLiteral("This is a known FFmpeg issue.") + crlf
                      + QStringLiteral("Adding '-max_muxing_queue_size 4000' to the General/Custom encoding "
                                       "option may resolve the issue.");
    if (ContainsText(consoleText, QStringLiteral("srt: Invalid data found when processing input")))
        advice << QStringLiteral("'FFmpeg found invalid data in SRT file.") + crlf + crlf
                      + QStringLiteral("Make sure the first line starts with '1'.") + crlf + crlf
                      + QStringLiteral("Example:") + crlf + QStringLiteral("1") + crlf
                      + QStringLiteral("00:00:14,000 --> 00:00:16,000") + crlf + QStringLiteral("The first Subtitle.");
    return advice;
}

namespace {

// Matches a tag at the start of the line, with or without the speaker before it, and captures the
// level. "[info]" is no finding.
const QRegularExpression &FindingTag()
{
    static const QRegularExpression tagged(Speaker + QStringLiteral("\\[(panic|fatal|error|warning)\\]"));
    return tagged;
}

} // namespace

bool IsFFmpegErrorLine(const QString &line)
{
    const QRegularExpressionMatch m = FindingTag().match(line);
    return m.hasMatch() && m.captured(1) != QLatin1String("warning");
}

FFmpegFindings CountFFmpegFindings(const QString &output)
{
    const QRegularExpression &tagged = FindingTag();
    // At most nine digits are accepted, so the number always fits into an int.
    static const QRegularExpression repeated(QStringLiteral("^\\s*Last message repeated (\\d{1,9}) times"));
    FFmpegFindings found;
    // Points to the counter that the latest message raised. An error followed by "Last message
    // repeated 3 times" makes 4 errors.
    int *last = nullptr;
    for (const QString &line : SplitLines(output)) {
        if (line.isEmpty())
            continue;
        // Tested before the tag, because a repeat line has none and would otherwise reset the
        // pointer. After an untagged message the repeats are not counted.
        if (const QRegularExpressionMatch m = repeated.match(line); m.hasMatch()) {
            if (last)
                *last += m.captured(1).toInt();
            continue;
        }
        const QRegularExpressionMatch m = tagged.match(line);
        last = !m.hasMatch() ? nullptr : m.captured(1) == QLatin1String("warning") ? &found.warnings : &found.errors;
        if (last)
            ++*last;
    }
    return found;
}

QString FFmpegFindingsText(const FFmpegFindings &found, bool warningsShown)
{
    const QString errors = CountedNoun(found.errors, QLatin1String("error"), QLatin1String("errors"));
    if (!warningsShown)
        return errors;
    return errors + QStringLiteral(" and ")
           + CountedNoun(found.warnings, QLatin1String("warning"), QLatin1String("warnings"));
}

QString FFmpegMessageText(const QString &line)
{
    // Both parts are optional: "[h264 @ 0x55d0c] [error] no frame!" becomes "no frame!", and a
    // line without tags stays whole. The text is trimmed first because the expression is tied to
    // its start.
    static const QRegularExpression prefix(
        Speaker + QStringLiteral("(?:\\[(?:panic|fatal|error|warning|info|verbose|debug|trace)\\]\\s*)?"));
    QString text = line.trimmed();
    text.remove(prefix);
    return text;
}
