#include "command/BuildTrimArguments.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "model/ChaptersObject.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/VideoMath.h"
#include "model/batchObject.h"

#include <cmath>

QString FrameSuffix(const QString &frameText, const QString &frameRateText)
{
    const QString none = QStringLiteral(".00");
    const double frameValue = Val(frameText);
    if (!(frameValue > 0))
        return none;
    double rate = Val(frameRateText);
    if (rate < 1)
        rate = 1000;
    const double q = RoundTo(double(CutToInt(frameValue)) / rate, 1000);
    const QString t = FormatReal(q);
    const qsizetype point = t.indexOf(u'.');
    // A frame at or past the frame rate gives a whole second, which a
    // suffix cannot carry; the trimming fields keep frames below the rate.
    if (point < 0)
        return none;
    return t.mid(point);
}

QString SecondsToTimeTextWithFraction(double seconds)
{
    if (!(seconds > 0))
        return SecondsToTimeText(0);
    const qint64 ms = qint64(std::llround(seconds * 1000.0));
    const qint64 wholeSeconds = ms / 1000;
    QString text = SecondsToTimeText(double(wholeSeconds));
    const int fraction = int(ms % 1000);
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(3, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

namespace {

// The number that follows a word in a field of a chapter line; false when
// the word is missing.
bool NumberAfter(const QString &field, const QString &word, double &value)
{
    const int at = InStr(field, word);
    if (at == 0)
        return false;
    value = Val(Mid(field, at + int(word.size())));
    return true;
}

// Start and end in seconds of a probed chapter line such as
// "Chapter #0:2: start 120.500000, end 300.000000".
bool ChapterRange(const QString &line, double &start, double &end)
{
    const QStringList fields = line.split(u',');
    if (fields.size() < 2)
        return false;
    return NumberAfter(fields.at(0), QStringLiteral("start"), start)
           && NumberAfter(fields.at(1), QStringLiteral("end"), end);
}

// A start as the trimming fields write it: whole seconds as "h:mm:ss"
// (any number of hour digits, also "mm:ss" or plain seconds).
bool IsWholeTimeText(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() > 3)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part)
            if (!c.isDigit() || c.unicode() > 127)
                return false;
    }
    return true;
}

// The start of the range in the line: the field as it stands when it is a
// time, else the time it reads as (a text from a preset or file never
// reaches the line as it stands).
QString StartTimeText(const QString &start)
{
    return IsWholeTimeText(start) ? start : SecondsToTimeText(TimeTextToSeconds(start));
}

} // namespace

bool BuildTrimArguments(AssemblyContext &ctx)
{
    batchObject &item = ctx.item();

    if (!item.EncodeChaptersObjects.isEmpty()
        && item.EncodeChaptersObjects.at(0)->ChaptersEncodeSelectedChapter) {
        const ChaptersObject &chapters = *item.EncodeChaptersObjects.at(0);
        double start = 0;
        double end = 0;
        if (ChapterRange(NthLine(item.ChaptersStreams, chapters.ChaptersSelected), start, end)) {
            // The range keeps its fractions: a chapter at 120.5 s is cut
            // there, not at 120 s. The item's own fields hold whole seconds.
            const double length = end - start;
            item.EncodeTrimmingStart = SecondsToTimeText(start);
            item.EncodeTrimmingLength = SecondsToTimeText(length);
            ctx.TrimStartArgument = QStringLiteral(" -ss ") + SecondsToTimeTextWithFraction(start);
            if (length > 0)
                ctx.TrimDurationArgument =
                    QStringLiteral(" -t ") + SecondsToTimeTextWithFraction(length);
            return true;
        }
    }

    if (!item.EncodeTrimming)
        return false;

    const QString startSuffix = FrameSuffix(item.EncodeTrimmingStartFrame, item.VideoFPS);
    ctx.TrimStartArgument = QStringLiteral(" -ss ") + StartTimeText(item.EncodeTrimmingStart) + startSuffix;

    const QString &stop = item.EncodeTrimmingStop;
    if (stop.isEmpty() || ContainsText(item.PlayTime, stop))
        return true; // the range runs to the end of the source

    // The length runs from the chosen start to the chosen end, both with
    // their frames, so the output ends where the user asked.
    const double startSeconds = TimeTextToSeconds(item.EncodeTrimmingStart) + Val(startSuffix);
    const double stopSeconds = TimeTextToSeconds(stop)
                               + Val(FrameSuffix(item.EncodeTrimmingStopFrame, item.VideoFPS));
    const double length = stopSeconds - startSeconds;
    if (length > 0)
        ctx.TrimDurationArgument = QStringLiteral(" -t ") + SecondsToTimeTextWithFraction(length);
    return true;
}
