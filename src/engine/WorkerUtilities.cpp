/*
 * Converts between ffmpeg's time and size texts and the numbers the job display works with, and
 * judges whether an output is long enough. The functions keep no state between calls. For the
 * length check, the expected seconds come from the job and its black-frame arguments, the actual
 * ones from ffmpeg's report, and the two are then compared with a tolerance. For DVD titles, the
 * progress reached in one title is cut to the offset on which the next title builds.
 */
#include "engine/WorkerUtilities.h"

#include "command/TargetSizeHelpers.h"
#include "engine/ProgramRunner.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "probe/ProbeParsers.h"

#include <QRegularExpression>

#include <cmath>

// The result is in seconds, whatever the name says.
double TimeToMinutes(const QString &text)
{
    return DurationToSeconds(text);
}

int TimeToSeconds(const QString &text)
{
    return TimecodeToSeconds(text);
}

QString ConvertToMB(quint64 bytes)
{
    return FormatFileSize(bytes);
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
    // A negative time shows as "00:00".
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
    // NaN has to be caught here, because it would pass both comparisons below.
    if (!std::isfinite(percentDone))
        return QString();
    const double p = std::trunc(percentDone);
    if (p < 1 || p > 100)
        return QString();
    // 30 s at 25.9 % counts as 25 %: 30 / 0.25 - 30 = 90, shown as "-01:30".
    const double left = std::trunc(elapsedSeconds / (p / 100.0) - elapsedSeconds);
    return QLatin1Char('-') + ClockText(qint64(left));
}

namespace {

double ArgumentSeconds(const QString &text)
{
    // After trimming, word 0 is the option and word 1 its value: " -t 12" gives "12".
    const QString value = text.trimmed().section(QLatin1Char(' '), 1, 1);
    return value.isEmpty() ? 0.0 : qMax(0.0, TimeTextToSeconds(value));
}

} // namespace

double ExpectedOutputSeconds(double jobSeconds, const QString &blackSS, const QString &blackT)
{
    if (!blackT.isEmpty())
        return ArgumentSeconds(blackT);
    return qMax(0.0, jobSeconds - ArgumentSeconds(blackSS));
}

std::optional<double> ReportedDuration(const QString &report, const QString &file)
{
    ProbeReportStructure structure(FFmpegPrintedPath(file));
    // "\r\n" comes first so that it counts as one line end, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString &line : report.split(lineEnd)) {
        if (structure.Read(line) != ReportLineKind::Duration)
            continue;
        const QString duration = GetDuration(line);
        // The first duration line decides; one without a number ends the search.
        if (duration.isEmpty() || !duration.at(0).isDigit())
            return std::nullopt;
        return TimeTextToSeconds(duration);
    }
    return std::nullopt;
}

bool IsShortOutput(double outputSeconds, double expectedSeconds)
{
    if (!(expectedSeconds > 0))
        return false;
    // The tolerance is one second up to 20 s, then 5 %: 100 s expected allows 95. The negated
    // comparison below makes a NaN length count as short.
    const double tolerance = qMax(1.0, expectedSeconds * 0.05);
    return !(outputSeconds >= expectedSeconds - tolerance);
}

QString RunSizeText(qint64 sizeKB, int seconds, int progressSeconds, const QString &separator)
{
    if (sizeKB < 0 || seconds < 1 || progressSeconds <= 0)
        return QString();
    // The cap keeps the product within 64 bits. The projection is done in double and capped before
    // its conversion: 500 kB after 10 of 100 s gives 5000000 bytes.
    const quint64 bytes = quint64(qMin<qint64>(sizeKB, Q_INT64_C(1) << 50)) * 1000;
    const quint64 estimate = quint64(qMin(double(bytes) * progressSeconds / seconds, 9.0e18));
    return ConvertToMB(bytes) + separator + ConvertToMB(estimate) + QLatin1Char(')');
}

double DvdTitleProgress(int offsetPercent, int seconds, int totalSeconds)
{
    if (totalSeconds <= 0)
        return offsetPercent;
    // Offset 40 with 30 of 120 s done gives 65.
    return qMin(100.0, offsetPercent + double(qMax(0, seconds)) * 100.0 / totalSeconds);
}

int DvdOffsetAfterTitle(double progressReached)
{
    return CutToInt(progressReached);
}
