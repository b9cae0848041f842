#include "probe/ChapterTime.h"

#include "model/TextRules.h"

#include <QStringList>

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
        fraction = digits.isEmpty() ? 0 : (digits + QStringLiteral("00")).left(3).toLongLong();
        text = text.left(point);
    }
    const QStringList fields = text.split(u':');
    // Wide enough for any typed field; the total is held to the largest count.
    __int128 seconds = 0;
    // From the right: seconds, minutes, hours.
    static constexpr qint64 factors[] = {1, 60, 3600};
    for (int i = 0; i < 3 && i < fields.size(); ++i)
        seconds += __int128(qMax<qint64>(LeadingInteger(fields[fields.size() - 1 - i]), 0)) * factors[i];
    const __int128 milliseconds = seconds * 1000 + fraction;
    if (milliseconds > __int128(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(milliseconds);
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
    const __int128 ms = ChapterTimeToMilliseconds(chapterTime);
    const __int128 units = ms * tb.den / (__int128(1000) * tb.num) + __int128(tb.den) / (__int128(3600) * tb.num);
    if (units > __int128(std::numeric_limits<qint64>::max()))
        return QString::number(std::numeric_limits<qint64>::max());
    return QString::number(qint64(units));
}

QString TimebaseToChapterTime(qint64 timestamp, const QString &timebase)
{
    const Timebase tb = ParseTimebase(timebase);
    if (!tb.valid())
        return QString();
    if (timestamp < 0)
        timestamp = 0;
    const __int128 ms = __int128(timestamp) * tb.num * 1000 / tb.den;
    if (ms > __int128(std::numeric_limits<qint64>::max()))
        return MillisecondsToChapterTime(std::numeric_limits<qint64>::max());
    return MillisecondsToChapterTime(qint64(ms));
}
