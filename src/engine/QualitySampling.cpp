/*
 * Thins per-frame scores to chart points and converts between seconds and clock text. The same
 * step must go to SampleQualitySeries and QualityPointLabels, or points and labels no longer line
 * up. No state is kept.
 */
#include "engine/QualitySampling.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

int QualitySamplingStep(int frameCount, int chartWidth)
{
    if (frameCount <= 0 || chartWidth <= 1)
        return 1;
    // 10000 frames at width 800 give 10000 / 400 = 25; 300 frames give 0, raised to 1.
    const int step = int(double(frameCount) / (double(chartWidth) * 0.5));
    return std::max(step, 1);
}

SampledSeries SampleQualitySeries(const QualitySeries &series, int step)
{
    SampledSeries sampled;
    const size_t count = series.values.size();
    step = std::max(step, 1);
    for (size_t start = 0; start < count; start += size_t(step)) {
        // The last run may be shorter: 10 values at step 4 make runs of 4, 4 and 2, each divided
        // by its own length.
        const size_t end = std::min(count, start + size_t(step));
        double sum = 0;
        double low = series.values[start];
        for (size_t i = start; i < end; ++i) {
            sum += series.values[i];
            low = std::min(low, series.values[i]);
        }
        sampled.mean.push_back(sum / double(end - start));
        sampled.minimum.push_back(low);
    }
    return sampled;
}

QStringList QualityPointLabels(int frameCount, int step, double frameRate, int subsample)
{
    QStringList labels;
    step = std::max(step, 1);
    for (int i = 0; i < frameCount; i += step) {
        // At step 25 frames 0, 300 and 600 get times. Frame 300 at 25 fps with subsample 5 is 60
        // seconds in.
        if (i % 60 == 0 && frameRate > 0)
            labels << QualitySecondsToTime(double(i) / frameRate * std::max(subsample, 1));
        else
            labels << QString();
    }
    return labels;
}

QString QualitySecondsToTime(double seconds)
{
    // Written as a negation so that NaN also becomes 0.
    if (!(seconds > 0))
        seconds = 0;
    const qint64 hours = qint64(seconds / 3600);
    const double rest = seconds - double(hours) * 3600;
    const qint64 minutes = qint64(rest / 60);
    const qint64 secs = qint64(rest - double(minutes) * 60);
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

double QualityTimeToSeconds(const QString &text)
{
    const QStringList parts = text.trimmed().split(u':');
    double seconds = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (!ok)
            return 0;
        // "00:01:23.45" runs 0, 1, 83.45.
        seconds = seconds * 60 + value;
    }
    return seconds;
}
