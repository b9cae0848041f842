/*
 * Turns time texts into seconds and back. One reader splits at the colons and keeps decimals, the
 * other takes fixed columns and gives whole seconds. The writer peels off hours, then minutes, and
 * cuts the fraction last.
 */
#include "model/TimeText.h"

#include "model/TextRules.h"

#include <QStringList>

#include <cmath>

double TimeTextToSeconds(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    // Read from the right: seconds (with any decimals), minutes, hours.
    const qsizetype n = parts.size();
    // split gives at least one part even for an empty text, so this index is valid.
    const double seconds = Val(parts.at(n - 1));
    const double minutes = n >= 2 ? Val(parts.at(n - 2)) : 0.0;
    const double hours = n >= 3 ? Val(parts.at(n - 3)) : 0.0;
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

int TimecodeToSeconds(const QString &text)
{
    const QString t = text.trimmed();
    const double hours = Val(Mid(t, 1, 2));
    const double minutes = Val(Mid(t, 4, 2));
    const double seconds = Val(Mid(t, 7, 2));
    return CutToInt(hours * 3600.0 + minutes * 60.0 + seconds);
}

QString SecondsToTimeText(double seconds)
{
    if (!(seconds > 0.0)) // negative or NaN
        seconds = 0.0;
    const qint64 whole = CutToInt64(seconds);
    const qint64 hours = whole / 3600;
    // 3725.9 leaves 125.9 after 1 hour, then 5.9 after 2 minutes: "01:02:05".
    const double rest = seconds - double(hours) * 3600.0;
    const qint64 minutes = CutToInt64(rest) / 60;
    const qint64 secs = CutToInt64(rest - double(minutes) * 60.0);
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(secs);
}
