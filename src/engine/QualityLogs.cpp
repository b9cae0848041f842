/*
 * Reads the logs of libvmaf and of ffmpeg's psnr and ssim filters into one QualityResults: a
 * series of frame values for each metric, and its pooled minimum, maximum and mean. Each value
 * goes through ReadValue, which replaces an infinite one by kPsnrCap and flags it, so that sums
 * and comparisons stay finite. For libvmaf the pooled scores are taken from the log, while for
 * PSNR and SSIM they are computed from the series. The Add functions append to what the results
 * already hold, so a log must be added just once.
 */
#include "engine/QualityLogs.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// A value of a log: a number, or an infinite one.
struct Value {
    // Holds kPsnrCap when infinite is set, so a reader must look at the flag before showing it as
    // a measured score.
    double number = 0;
    bool infinite = false;
    bool ok = false;
};

Value ReadValue(QString text)
{
    text = text.trimmed();
    Value value;
    if (text.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("+inf"), Qt::CaseInsensitive) == 0) {
        value.number = kPsnrCap;
        value.infinite = true;
        value.ok = true;
        return value;
    }
    // Text that is no number leaves ok false, and the callers then skip the value.
    value.number = text.toDouble(&value.ok);
    if (value.ok && !std::isfinite(value.number)) {
        value.infinite = true;
        value.number = kPsnrCap;
    }
    return value;
}

// Both vectors grow together; PooledOf uses an index of one to look up the other.
void Append(QualitySeries &series, const Value &value)
{
    series.values.push_back(value.number);
    series.infinite.push_back(value.infinite);
}

// The attributes of one XML element line: name="value" pairs.
std::vector<std::pair<QString, QString>> Attributes(const QString &line)
{
    static const QRegularExpression pair(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)=\"([^\"]*)\""));
    std::vector<std::pair<QString, QString>> attributes;
    for (auto it = pair.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        attributes.emplace_back(match.captured(1), match.captured(2));
    }
    return attributes;
}

// Takes the flags of the minimum and maximum from the frames they came from. With the values 40
// and infinite, the minimum is a plain 40, the maximum is flagged, and the mean is the finite
// average of 40 and the cap. An empty series gives the default scores.
PooledScore PooledOf(const QualitySeries &series)
{
    PooledScore pooled;
    if (series.values.empty())
        return pooled;
    const auto [low, high] = std::minmax_element(series.values.begin(), series.values.end());
    pooled.min = *low;
    pooled.max = *high;
    pooled.minInfinite = series.infinite[size_t(low - series.values.begin())];
    pooled.maxInfinite = series.infinite[size_t(high - series.values.begin())];
    pooled.mean = std::accumulate(series.values.begin(), series.values.end(), 0.0) / double(series.values.size());
    // One finite frame is enough to make the mean a real number.
    pooled.meanInfinite = std::all_of(series.infinite.begin(), series.infinite.end(), [](bool b) { return b; });
    return pooled;
}

// The "key:value" fields of a statistics line.
std::map<QString, QString> Fields(const QString &line)
{
    std::map<QString, QString> fields;
    for (const QString &part : line.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        // Drops parts without a key, such as the bracketed decibel figure that ends an SSIM line.
        // A key that occurs twice keeps its last value.
        if (colon > 0)
            fields[part.left(colon)] = part.mid(colon + 1);
    }
    return fields;
}

// With a peak of 255, an error of 65.025 gives 10 * log10(65025 / 65.025) = 30 dB. No error at all
// would divide by zero, so it gives infinity directly.
double PsnrOf(double mse, double peak)
{
    return mse <= 0 ? std::numeric_limits<double>::infinity() : 10.0 * std::log10(peak * peak / mse);
}

} // namespace

int QualityResults::frameCount() const
{
    size_t count = 0;
    // The longest series counts, because unreadable values are left out and a metric may therefore
    // have fewer entries than there were frames.
    for (const auto &[name, series] : frames)
        count = std::max(count, series.values.size());
    return int(count);
}

QualityResults ParseLibvmafLog(const QString &text)
{
    QualityResults results;
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &line : all.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // The blank after the name keeps the enclosing "<frames>" element out. An element is read
        // only when it begins its line.
        if (trimmed.startsWith(QLatin1String("<frame "), Qt::CaseInsensitive)) {
            for (const auto &[name, value] : Attributes(trimmed)) {
                // The frame number is a counter and would otherwise become a metric of its own.
                if (name.compare(QLatin1String("frameNum"), Qt::CaseInsensitive) == 0)
                    continue;
                const Value read = ReadValue(value);
                if (read.ok)
                    Append(results.frames[name], read);
            }
        } else if (trimmed.startsWith(QLatin1String("<metric "), Qt::CaseInsensitive)) {
            QString metric;
            PooledScore pooled;
            bool any = false;
            for (const auto &[name, value] : Attributes(trimmed)) {
                const Value read = ReadValue(value);
                // Tested before read.ok, since a metric's name does not parse as a number. Other
                // attributes, such as harmonic_mean, match no branch and are ignored.
                if (name == QLatin1String("name"))
                    metric = value;
                else if (!read.ok)
                    continue;
                else if (name == QLatin1String("min"))
                    pooled.min = read.number, pooled.minInfinite = read.infinite, any = true;
                else if (name == QLatin1String("max"))
                    pooled.max = read.number, pooled.maxInfinite = read.infinite, any = true;
                else if (name == QLatin1String("mean"))
                    pooled.mean = read.number, pooled.meanInfinite = read.infinite, any = true;
            }
            // An entry needs a name and at least one readable score; a score that is absent keeps
            // its default.
            if (!metric.isEmpty() && any)
                results.pooled[metric] = pooled;
        }
    }
    return results;
}

void AddPsnrStats(QualityResults &results, const QString &text, int bitDepth)
{
    // The largest sample value: 255 for 8 bits, 1023 for 10. Depths outside 8 to 16 are moved to
    // the nearer limit.
    const double peak = std::pow(2.0, qBound(8, bitDepth, 16)) - 1;
    // Each plane's PSNR and squared error, and the metric it makes.
    struct Plane {
        const char *psnr;
        const char *mse;
        const char *metric;
        double mseSum = 0;
        int frames = 0;
    };
    // The last name is the key in the results: the u and v planes are stored as cb and cr, and the
    // average over the planes as plain "psnr".
    Plane planes[] = {{"psnr_y", "mse_y", "psnr_y"},
                      {"psnr_u", "mse_u", "psnr_cb"},
                      {"psnr_v", "mse_v", "psnr_cr"},
                      {"psnr_avg", "mse_avg", "psnr"}};
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &line : all.split(u'\n', Qt::SkipEmptyParts)) {
        const std::map<QString, QString> fields = Fields(line);
        if (!fields.count(QStringLiteral("n")))
            continue;
        for (Plane &plane : planes) {
            const auto psnr = fields.find(QLatin1String(plane.psnr));
            // A plane the log does not have, such as the chroma of a gray picture, is passed over
            // and gets no metric.
            if (psnr == fields.end())
                continue;
            const Value read = ReadValue(psnr->second);
            if (read.ok)
                Append(results.frames[QLatin1String(plane.metric)], read);
            bool ok = false;
            const auto mse = fields.find(QLatin1String(plane.mse));
            // A missing error field leaves ok false, so the 0 given here never enters the sum.
            const double error = mse == fields.end() ? 0 : mse->second.toDouble(&ok);
            if (ok) {
                plane.mseSum += error;
                ++plane.frames;
            }
        }
    }
    for (const Plane &plane : planes) {
        const QString metric = QLatin1String(plane.metric);
        // Checked first because the lookup with [] would create an empty series for the missing
        // plane.
        if (!results.frames.count(metric))
            continue;
        PooledScore pooled = PooledOf(results.frames[metric]);
        // The average as ffmpeg reports it: the PSNR of the mean squared error.
        if (plane.frames > 0) {
            // Averaging errors is not the same as averaging decibels: with a peak of 255, errors
            // of 1 and 3 average to 2 and give 45.12 dB, while the mean of the two frame values is
            // 45.75. Without error fields the plain mean from PooledOf stays.
            const double average = PsnrOf(plane.mseSum / plane.frames, peak);
            // Infinite only when the errors sum to zero, which means no frame differed.
            pooled.meanInfinite = !std::isfinite(average);
            pooled.mean = pooled.meanInfinite ? kPsnrCap : average;
        }
        results.pooled[metric] = pooled;
    }
}

void AddSsimStats(QualityResults &results, const QString &text)
{
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &line : all.split(u'\n', Qt::SkipEmptyParts)) {
        const std::map<QString, QString> fields = Fields(line);
        const auto found = fields.find(QStringLiteral("All"));
        if (!fields.count(QStringLiteral("n")) || found == fields.end())
            continue;
        const Value read = ReadValue(found->second);
        if (read.ok)
            Append(results.frames[QStringLiteral("ssim")], read);
    }
    // Here the mean is the plain average of the frames' "All" values. Without any such value no
    // pooled entry is made.
    if (results.frames.count(QStringLiteral("ssim")))
        results.pooled[QStringLiteral("ssim")] = PooledOf(results.frames[QStringLiteral("ssim")]);
}

QString QualityScoreText(double value, bool infinite)
{
    if (infinite)
        return QStringLiteral("N/A");
    // Three decimals, the precision that tells an SSIM of 0.996 from 1.
    // A value just below or above a whole number that three decimals would
    // round to it ("1.000" for 0.9996) gets the digits that tell it apart,
    // up to the six the measurement writes.
    QString text = QString::number(value, 'f', 3);
    const double whole = std::round(value);
    // An exact 1 stays "1.000", while 0.9996 also rounds to "1.000" and so is written again with
    // more digits.
    if (value != whole && text.toDouble() == whole) {
        text = QString::number(value, 'f', 6);
        // "0.999600" is cut to "0.9996". The 4 stands for the point and three decimals, so at
        // least three remain: 0.99999999 ends as "1.000".
        while (text.endsWith(u'0') && text.size() - text.indexOf(u'.') > 4)
            text.chop(1);
    }
    return text;
}
