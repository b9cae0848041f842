/*
 * Reads numbers out of ffmpeg's text reports and turns them into arguments and filter text. The
 * readers return nullopt or an empty string when they find nothing usable, and the builders answer
 * that with no argument or with a filter that changes nothing. Where a report repeats a label,
 * most readers search from the end, since later values replace earlier ones. No state is kept
 * between calls, so the caller carries each result from reader to builder.
 */
#include "engine/AnalysisResults.h"

#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "model/VideoMath.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The number after every occurrence of label, in order.
QList<double> NumbersAfter(const QString &text, const QString &label)
{
    // The label must not be empty, because the search moves on by its length. Each occurrence adds
    // one entry, read from at most 24 characters after it.
    QList<double> values;
    int at = 0;
    while ((at = text.indexOf(label, at, Qt::CaseInsensitive)) >= 0) {
        at += label.size();
        values << Val(text.mid(at, 24));
    }
    return values;
}

} // namespace

std::optional<double> BlackStartFromReport(const QString &report)
{
    const QList<double> starts = NumbersAfter(report, QStringLiteral("black_start:"));
    const QList<double> ends = NumbersAfter(report, QStringLiteral("black_end:"));
    // Only a stretch starting within the first 0.01 seconds counts: black_start:0 with
    // black_end:1.5 gives 1.5, while a first black_start:12 gives nothing.
    if (starts.isEmpty() || ends.isEmpty() || starts.first() > 0.01 || ends.first() <= 0)
        return std::nullopt;
    return ends.first();
}

std::optional<double> BlackEndFromReport(const QString &report, double seekStart)
{
    const QList<double> starts = NumbersAfter(report, QStringLiteral("black_start:"));
    if (starts.isEmpty())
        return std::nullopt;
    // The reported times count from the seek point, so it is added back: 3.5 after a seek to 55 is
    // 58.5 in the file.
    const double end = starts.last() + seekStart;
    if (end <= 0)
        return std::nullopt;
    return end;
}

BlackFrameTrim BlackFrameArguments(int mode, std::optional<double> start, std::optional<double> end)
{
    BlackFrameTrim trim;
    // Stays 0 when the mode leaves the start alone or nothing was found, so the length below is
    // then the end position itself.
    const double s = (mode == 0 || mode == 1) && start ? *start : 0.0;
    if (s > 0)
        trim.ss = QStringLiteral(" -ss ") + FormatReal(s);
    if ((mode == 0 || mode == 2) && end) {
        // -t takes a length, not a position, so a trimmed start is taken off. Start 2 and end 58
        // give -ss 2 and -t 56 in mode 0, but -t 58 alone in mode 2.
        const double length = mode == 0 ? *end - s : *end;
        if (length > 0)
            trim.t = QStringLiteral(" -t ") + FormatReal(length);
    }
    return trim;
}

int BlackEndSeek(int durationSeconds)
{
    return qMax(0, durationSeconds - 5);
}

std::optional<double> LufsFromReport(const QString &report)
{
    // The summary comes last: "Integrated loudness:\n    I:         -20.9 LUFS".
    const int summary = report.lastIndexOf(QStringLiteral("Integrated loudness:"), -1, Qt::CaseInsensitive);
    const QString part = summary >= 0 ? report.mid(summary) : report;
    const QList<double> values = NumbersAfter(part, QStringLiteral(" I:"));
    if (values.isEmpty())
        return std::nullopt;
    // Under the summary heading the first value is the integrated loudness. Without a heading, the
    // last value in the whole report is the most recent one.
    return summary >= 0 ? values.first() : values.last();
}

double LufsTarget(int row)
{
    static const double targets[] = {-14, -16, -18, -23, -24};
    return row >= 0 && row < 5 ? targets[row] : 0.0;
}

QString LufsFilterText(int row, std::optional<double> measured)
{
    if (!measured)
        return QStringLiteral("anull");
    // The gain is the distance to the target: row 0 (-14) with -20 measured gives 6 dB, row 4
    // (-24) gives -4 dB.
    return QStringLiteral("volume=") + FormatReal(LufsTarget(row) - *measured) + QStringLiteral("dB");
}

QString LoudnormTargetText(int tenths)
{
    return FormatReal(tenths / 10.0);
}

QString LoudnormMeasuredFromReport(const QString &report)
{
    static const struct {
        const char *label;
        const char *option;
    } fields[] = {{"Input Integrated:", ":measured_I="},
                  {"Input LRA:", ":measured_LRA="},
                  {"Input True Peak:", ":measured_TP="},
                  {"Input Threshold:", ":measured_thresh="},
                  {"Target Offset:", ":offset="}};
    QString result;
    // All five values or none: one missing or non-numeric field discards the whole result, so a
    // partial measurement never reaches the filter.
    for (const auto &field : fields) {
        const QString label = QLatin1String(field.label);
        const int at = report.lastIndexOf(label, -1, Qt::CaseInsensitive);
        if (at < 0)
            return QString();
        // Takes the first word after the label and drops the unit, so "   -20.9 LUFS" becomes
        // "-20.9".
        const QString value = report.mid(at + label.size(), 20).trimmed().section(QLatin1Char(' '), 0, 0).trimmed();
        static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
        if (!number.match(value).hasMatch())
            return QString(); // "-inf" and the like: no usable measurement
        result += QLatin1String(field.option) + value;
    }
    return result;
}

std::optional<double> PeakHeadroomFromReport(const QString &report)
{
    const int at = report.lastIndexOf(QStringLiteral("max_volume: "), -1, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    // 12 is the length of the label with its trailing space. "max_volume: -4.5 dB" leads to a
    // headroom of 4.5.
    const QString value = report.mid(at + 12, 10).trimmed();
    if (value.isEmpty() || !(value.at(0).isDigit() || value.at(0) == QLatin1Char('-')
                             || value.at(0) == QLatin1Char('+')))
        return std::nullopt;
    return -Val(value);
}

QString NormalisationVolumeText(std::optional<double> headroom, int thresholdRow)
{
    if (!headroom)
        return QString();
    const double h = *headroom;
    // Row 0 only ever raises the volume. From row 1 on the filter is written whatever the
    // headroom, less the row in dB: headroom 4.5 at row 1 gives 3.5, headroom 0 at row 2 gives -2.
    if (h > 0 || thresholdRow >= 1)
        return QStringLiteral(" -af volume=") + FormatReal(h - thresholdRow) + QStringLiteral("dB");
    return QString();
}

QString ApplyNormalisation(const QString &line, const QString &volumeText)
{
    const QString placeholder = QStringLiteral("***detectedaudionormalisation***");
    QString result = ReplaceText(line, placeholder, QString());
    if (volumeText.isEmpty())
        return result;
    // The volume joins the existing chain instead of adding a second -af: " -af atempo=2" becomes
    // " -af volume=3dB,atempo=2".
    if (ContainsText(result, QStringLiteral(" -af ")))
        return ReplaceText(result, QStringLiteral(" -af "), volumeText + QLatin1Char(','));
    // Starts again from line, because result has already lost the placeholder.
    return ReplaceText(line, placeholder, volumeText);
}

// The loop steps back only while at is above 0. A start of -1 means the last character to
// lastIndexOf, so a rejected report at position 0 would otherwise restart the search from the end,
// without end.
QString CropReportFromOutput(const QString &output)
{
    // From the last report back: the newest that is a rectangle of the
    // picture. Frames that are black all over give sizes of zero or below
    // (the box of nothing); such a report is no crop.
    for (qsizetype at = output.lastIndexOf(QStringLiteral("crop="), -1, Qt::CaseInsensitive); at >= 0;
         at = at > 0 ? output.lastIndexOf(QStringLiteral("crop="), at - 1, Qt::CaseInsensitive) : -1) {
        qsizetype end = at;
        while (end < output.size() && !output.at(end).isSpace())
            ++end;
        const QString report = output.mid(at, end - at);
        // Skips the five characters of "crop=", so "crop=1920:800:0:140" yields width, height, x
        // and y.
        const QStringList fields = report.mid(5).split(QLatin1Char(':'));
        if (fields.size() >= 4 && Val(fields.at(0)) > 0 && Val(fields.at(1)) > 0 && Val(fields.at(2)) >= 0
            && Val(fields.at(3)) >= 0)
            return report;
    }
    return QString();
}

QString VidStabDetectOptions(int shakiness, int accuracy, int stepsize, int mincontrast, int tripod)
{
    QStringList options;
    // The comparison uses the raw integer while the text is passed separately, because mincontrast
    // is held in hundredths: 25 differs from 30 and is written as 0.25.
    auto add = [&](const char *name, int value, int defaultValue, const QString &text) {
        if (value > 0 && value != defaultValue)
            options << QLatin1String(name) + QLatin1Char('=') + text;
    };
    add("shakiness", shakiness, 5, QString::number(shakiness));
    add("accuracy", accuracy, 15, QString::number(accuracy));
    add("stepsize", stepsize, 6, QString::number(stepsize));
    add("mincontrast", mincontrast, 30, FormatReal(mincontrast / 100.0));
    add("tripod", tripod, 0, QString::number(tripod));
    return options.join(QLatin1Char(':'));
}

QString LoudnormMeasuringChain(const QString &line, const QString &fallback)
{
    const QString placeholder = QStringLiteral("***LOUDNORM***");
    const QStringList args = SplitCommandLine(line);
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        // Matching by prefix also accepts options with a stream specifier, such as -filter:a:0.
        // The argument after it is the chain.
        if (!args[i].startsWith(QLatin1String("-af")) && !args[i].startsWith(QLatin1String("-filter:a")))
            continue;
        const QString &chain = args[i + 1];
        const qsizetype at = chain.indexOf(placeholder);
        // Everything from the placeholder on is dropped: "atempo=2,loudnorm=I=-16***LOUDNORM***"
        // becomes "atempo=2,loudnorm=I=-16:print_format=summary". A placeholder at position 0 has
        // no filter before it to measure with, so the search goes on.
        if (at > 0)
            return chain.left(at) + QStringLiteral(":print_format=summary");
    }
    return fallback;
}
