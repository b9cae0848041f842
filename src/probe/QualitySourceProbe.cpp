/*
 * Asks ffprobe for a JSON report on one file and reduces it to the values a quality measurement
 * needs. ProbeQualitySource finds the executable, runs it under a time limit, cuts the JSON out of
 * the mixed console text and hands it to ParseQualitySourceReport, which can also be given a
 * report directly. Failures come back inside the result with ok left false; ok turns true only
 * after a video stream with a positive picture size was read. Nothing is remembered between calls.
 */
#include "probe/QualitySourceProbe.h"

#include "model/BatchGlobals.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/ToolRun.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr int ProbeTimeoutMs = 60000;

// "30000/1001" or "25" as a number; 0 for "0/0" and anything else.
double RateOf(const QString &text)
{
    // "30000/1001" gives two parts and about 29.97, "25" gives one part and 25. An empty text
    // gives one empty part, which fails the number test below.
    const QStringList parts = text.split(u'/');
    bool ok = false;
    const double numerator = parts.value(0).toDouble(&ok);
    if (!ok)
        return 0;
    if (parts.size() == 1)
        return numerator > 0 ? numerator : 0;
    bool okDenominator = false;
    const double denominator = parts.value(1).toDouble(&okDenominator);
    // "0/0", ffprobe's way of saying that a rate is unknown, ends here before the division.
    if (!okDenominator || denominator <= 0 || numerator <= 0)
        return 0;
    return numerator / denominator;
}

// Prefers the depth that the stream states and falls back to the end of the pixel format name:
// "yuv420p10le" gives 10, "yuv420p" has no number after the "p" and gives 8.
int BitDepthOf(const QJsonObject &stream)
{
    bool ok = false;
    // ffprobe writes this number as a JSON string, so toInt() on the value itself would give 0.
    const int raw = stream.value(QStringLiteral("bits_per_raw_sample")).toString().toInt(&ok);
    if (ok && raw > 0)
        return raw;
    // A pixel format names its depth ("yuv420p10le"); the plain ones are 8 bits.
    static const QRegularExpression depth(QStringLiteral("p(9|10|12|14|16)(le|be)?$"));
    const QRegularExpressionMatch match = depth.match(stream.value(QStringLiteral("pix_fmt")).toString());
    return match.hasMatch() ? match.captured(1).toInt() : 8;
}

} // namespace

QualitySource ParseQualitySourceReport(const QByteArray &json)
{
    QualitySource source;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        source.error = QStringLiteral("ffprobe gave no report.");
        return source;
    }
    const QJsonObject root = document.object();
    QJsonObject video;
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        // Cover art is listed as a video stream too, marked attached_pic; without this test a
        // song's picture or a poster placed first would be measured instead of the film.
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video")
            && stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt() == 0) {
            video = stream;
            break;
        }
    }
    if (video.isEmpty()) {
        source.error = QStringLiteral("The file has no video stream.");
        return source;
    }
    source.codec = video.value(QStringLiteral("codec_name")).toString();
    source.width = video.value(QStringLiteral("width")).toInt();
    source.height = video.value(QStringLiteral("height")).toInt();
    source.bitDepth = BitDepthOf(video);
    // The average rate comes first; r_frame_rate is used only when the average is missing or
    // "0/0". Number and text are taken from the same key, so they agree.
    for (const char *key : {"avg_frame_rate", "r_frame_rate"}) {
        const QString text = video.value(QLatin1String(key)).toString();
        if (const double rate = RateOf(text); rate > 0) {
            source.frameRate = rate;
            source.frameRateText = text;
            break;
        }
    }
    bool ok = false;
    double duration = root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(&ok);
    // The container's duration is preferred. The second conversion overwrites ok, so the next line
    // judges whichever value was read last and stores 0 when neither is usable.
    if (!ok || duration <= 0)
        duration = video.value(QStringLiteral("duration")).toString().toDouble(&ok);
    source.durationSeconds = ok && duration > 0 ? duration : 0;
    // The fields read so far stay filled on this failure, so callers must test ok and not the
    // single values.
    if (source.width <= 0 || source.height <= 0) {
        source.error = QStringLiteral("ffprobe gave no picture size.");
        return source;
    }
    source.ok = true;
    return source;
}

QString FFprobeExecutable()
{
    if (!FFmpegExecutable.isEmpty()) {
        const QFileInfo ffmpeg(FFmpegExecutable);
        // An ffprobe from the same folder is preferred, so that both tools come from the same
        // installation where possible.
        const QString beside = ffmpeg.absolutePath() + QStringLiteral("/ffprobe");
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    return FindTool({QStringLiteral("ffprobe")}, ResourcesFolder());
}

QualitySource ProbeQualitySource(const QString &path, const std::atomic<bool> *stop)
{
    QualitySource source;
    const QString ffprobe = FFprobeExecutable();
    if (ffprobe.isEmpty()) {
        source.error = QStringLiteral("ffprobe was not found beside the FFmpeg in use.");
        return source;
    }
    if (!QFileInfo(path).isFile()) {
        source.error = QStringLiteral("The file does not exist.");
        return source;
    }
    const ShellResult run = RunToolResponsive(
        ffprobe,
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
         QStringLiteral("-of"), QStringLiteral("json"), path},
        ProbeTimeoutMs, stop);
    if (!run.started || run.timedOut) {
        source.error = run.timedOut ? QStringLiteral("ffprobe took too long.") : run.errorText;
        return source;
    }
    // The report is JSON; error lines ("-v error") come before or after it.
    const QString output = run.output;
    // For "some warning {...}" only the part from the first to the last brace goes to the parser,
    // which would reject the surrounding text.
    const qsizetype begin = output.indexOf(u'{');
    const qsizetype end = output.lastIndexOf(u'}');
    if (begin < 0 || end < begin) {
        source.error = output.trimmed().left(300);
        return source;
    }
    source = ParseQualitySourceReport(output.mid(begin, end - begin + 1).toUtf8());
    // When ffprobe failed, its own message in front of the JSON replaces the parser's general one.
    if (!source.ok && run.exitCode != 0)
        source.error = output.left(begin).trimmed().left(300);
    return source;
}
