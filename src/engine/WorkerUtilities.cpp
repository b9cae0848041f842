#include "engine/WorkerUtilities.h"

#include "model/TextRules.h"

#include <cmath>

double TimeToMinutes(const QString &text)
{
    const int colon = InStr(text, QStringLiteral(":"));
    if (colon == 0)
        return Val(text);
    const double hours = Val(Left(text, colon - 1));
    const double minutes = Val(Mid(text, colon + 1, 2));
    const double seconds = Val(Right(text, 5));
    return hours * 3600 + minutes * 60 + seconds;
}

int TimeToSeconds(const QString &text)
{
    const QString t = text.trimmed();
    const double hours = Val(Mid(t, 1, 2));
    const double minutes = Val(Mid(t, 4, 2));
    const double seconds = Val(Mid(t, 7, 2));
    return CutToInt(hours * 3600 + minutes * 60 + seconds);
}

QString ConvertToMB(quint64 bytes)
{
    static const struct {
        double size;
        const char *unit;
    } units[] = {{1099511627776.0, " TB"}, {1073741824.0, " GB"}, {1048576.0, " MB"}, {1024.0, " KB"}};
    const double n = double(bytes);
    for (const auto &u : units) {
        if (n >= u.size)
            return QString::number(n / u.size, 'f', 2) + QLatin1String(u.unit);
    }
    if (bytes == 0)
        return QStringLiteral("0 Bytes");
    return QString::number(n, 'f', 2) + QStringLiteral(" Bytes");
}

QString ChangetoISO(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return name.left(dot) + QStringLiteral(".iso");
}

namespace {

QString TwoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString ClockText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    if (h == 0)
        return TwoDigits(m) + QLatin1Char(':') + TwoDigits(s);
    return TwoDigits(h) + QLatin1Char(':') + TwoDigits(m) + QLatin1Char(':') + TwoDigits(s);
}

} // namespace

QString ElapsedClockText(int seconds)
{
    return ClockText(seconds);
}

QString RemainingClockText(int elapsedSeconds, double percentDone)
{
    if (!(percentDone >= 1.0) || !std::isfinite(percentDone))
        return QString();
    const double left = percentDone >= 100.0 ? 0.0 : elapsedSeconds * (100.0 - percentDone) / percentDone;
    return QLatin1Char('-') + ClockText(qint64(left));
}
