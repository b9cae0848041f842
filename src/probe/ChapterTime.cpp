/*
 * Converts between chapter time texts, milliseconds and timestamps counted in units of a timebase.
 * Both timebase conversions parse the timebase first, give the empty text when it is invalid, and
 * otherwise go through whole milliseconds. Totals too large for 64 bits are held at the largest
 * count instead of wrapping round. The functions share no state.
 */
#include "probe/ChapterTime.h"

#include "model/TextRules.h"

#include <QStringList>
#include <QtNumeric>

#include <limits>

namespace {

// A whole number read from the start of text (0 when there is none), as
// Val() reads it but without losing digits to a double.
qint64 LeadingInteger(const QString &text)
{
    const double value = Val(text);
    if (value <= 0)
        return value < 0 ? CutToInt64(value) : 0;
    return CutToInt64(value);
}

} // namespace

// A missing numerator counts as 1, so "/25" reads like "25" and "1/25". Nothing is rejected here:
// callers must ask valid() before they divide by either part.
Timebase ParseTimebase(const QString &timebase)
{
    Timebase tb;
    const qsizetype slash = timebase.indexOf(u'/');
    if (slash < 0) {
        tb.num = 1;
        tb.den = LeadingInteger(timebase);
    } else {
        const QString num = timebase.left(slash).trimmed();
        tb.num = num.isEmpty() ? 1 : LeadingInteger(num);
        tb.den = LeadingInteger(timebase.mid(slash + 1));
    }
    return tb;
}

qint64 ChapterTimeToMilliseconds(const QString &chapterTime)
{
    QString text = chapterTime.trimmed();
    qint64 fraction = 0;
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) {
        // Up to three digits of the fraction; ".5" is 500 ms.
        QString digits;
        for (const QChar c : text.mid(point + 1)) {
            if (!c.isDigit() || c.unicode() > 127 || digits.size() == 3)
                break;
            digits += c;
        }
        // Padding before cutting makes the digits decimal places: "5" becomes "500", and "05"
        // becomes "050", which is 50 ms.
        fraction = digits.isEmpty() ? 0 : (digits + QStringLiteral("00")).left(3).toLongLong();
        text = text.left(point);
    }
    const QStringList fields = text.split(u':');
    // Any typed field fits; a total beyond the largest count is held to it.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 seconds = 0;
    // From the right: seconds, minutes, hours.
    static constexpr qint64 factors[] = {1, 60, 3600};
    // Fields to the left of the hours are ignored and negative ones count 0. "1:02:03" sums 3 + 2
    // * 60 + 1 * 3600 = 3723 seconds.
    for (int i = 0; i < 3 && i < fields.size(); ++i) {
        qint64 part = 0;
        if (qMulOverflow(qMax<qint64>(LeadingInteger(fields[fields.size() - 1 - i]), 0), factors[i], &part)
            || qAddOverflow(seconds, part, &seconds))
            return largest;
    }
    qint64 milliseconds = 0;
    if (qMulOverflow(seconds, qint64(1000), &milliseconds) || qAddOverflow(milliseconds, fraction, &milliseconds))
        return largest;
    return milliseconds;
}

QString MillisecondsToChapterTime(qint64 milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    const qint64 hours = milliseconds / 3600000;
    milliseconds -= hours * 3600000;
    const qint64 minutes = milliseconds / 60000;
    milliseconds -= minutes * 60000;
    const qint64 seconds = milliseconds / 1000;
    milliseconds -= seconds * 1000;
    // The widths are minimums, so 100 hours or more take more digits. 3723004 ms gives
    // "01:02:03.004".
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(milliseconds, 3, 10, QLatin1Char('0'));
}

QString ChapterTimeToTimebase(const QString &chapterTime, const QString &timebase)
{
    const Timebase tb = ParseTimebase(timebase);
    if (!tb.valid())
        return QString();
    // units = ms * den / (1000 * num), plus den / (3600 * num), each cut toward zero.
    const qint64 ms = ChapterTimeToMilliseconds(chapterTime);
    qint64 units = 0;
    // One minute at "1/10000" is 60000 * 10000 / 1000 = 600000, plus 10000 / 3600 = 2. valid()
    // caps num at 10^15, so neither 1000 * num nor 3600 * num overflows.
    if (!MulDivFloor(ms, tb.den, 1000 * tb.num, &units) || qAddOverflow(units, tb.den / (3600 * tb.num), &units))
        return QString::number(std::numeric_limits<qint64>::max());
    return QString::number(units);
}

QString TimebaseToChapterTime(qint64 timestamp, const QString &timebase)
{
    const Timebase tb = ParseTimebase(timebase);
    if (!tb.valid())
        return QString();
    if (timestamp < 0)
        timestamp = 0;
    qint64 ms = 0;
    // Rounding down drops the offset that ChapterTimeToTimebase added: 600002 * 1000 / 10000 is
    // 60000.2, so 60000 ms.
    if (!MulDivFloor(timestamp, tb.num * 1000, tb.den, &ms))
        ms = std::numeric_limits<qint64>::max();
    return MillisecondsToChapterTime(ms);
}
