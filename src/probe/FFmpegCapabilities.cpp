#include "probe/FFmpegCapabilities.h"

#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "probe/ToolRun.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <mutex>

namespace {

const QString PermissionMessage = QStringLiteral(
    "The FFmpeg.exe file does not have permissions to run.\r\n\r\n"
    "For more information, contact your system administrator.");
const QString NotFFmpegMessage = QStringLiteral("The found file is not a FFmpeg.exe file");
const QString TooOldMessage = QStringLiteral("This FFmpeg.exe file is too old and not supported by Quorvane.");
const QString NoOptionalMessage = QStringLiteral("No optional FFmpeg.exe file found.");

void ClearFlags()
{
    FFmpegHasXvid = false;
    FFmpegHasVorbis = false;
    FFmpegHasVidStab = false;
    FFmpegHasDrawText = false;
    FFmpegSupportsMapChannel = false;
}

// The result of the last check and the file it was made for.
struct StoredCheck {
    bool valid = false;
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QString text;
    bool xvid = false, vorbis = false, vidstab = false, drawText = false, mapChannel = false;
    QStringList filters;
};

std::mutex storedMutex;
StoredCheck stored;
std::atomic<int> checkCount{0};
// The filter listing of the last check run (read by EnsureFFmpegCapabilities
// under storedMutex right after the check).
std::mutex lastFiltersMutex;
QStringList lastFilters;

void SetLastFilters(const QStringList &filters)
{
    std::lock_guard lock(lastFiltersMutex);
    lastFilters = filters;
}

QStringList LastFilters()
{
    std::lock_guard lock(lastFiltersMutex);
    return lastFilters;
}

} // namespace

VersionTextVerdict ApplyVersionTextRules(const QString &text)
{
    VersionTextVerdict verdict;
    QString working = text;
    if (ContainsText(working, QStringLiteral("blocked by group policy")))
        working = PermissionMessage;
    if (!ContainsText(working, QStringLiteral("ffmpeg")))
        working = NotFFmpegMessage;
    if (ContainsText(working, QStringLiteral("enable-mp3lame")) || ContainsText(working, QStringLiteral("enable-x264")))
        working = TooOldMessage;
    verdict.xvid = ContainsText(working, QStringLiteral("enable-libxvid"));
    verdict.vorbis = ContainsText(working, QStringLiteral("enable-libvorbis"));
    verdict.vidstab = ContainsText(working, QStringLiteral("enable-libvidstab"));
    if (ContainsText(working, QStringLiteral("No such file")))
        working = NoOptionalMessage;
    verdict.text = working;
    return verdict;
}

QString CheckFFmpegCapabilitiesOf(const QString &ffmpeg, bool codecs, int timeoutMs)
{
    if (ffmpeg.isEmpty())
        return QString();
    ++checkCount;

    const ShellResult first =
        RunToolResponsive(ffmpeg, {codecs ? QStringLiteral("-codecs") : QStringLiteral("-version")}, timeoutMs);
    if (!first.started || first.timedOut) {
        // A program that cannot start, or hangs, supports nothing; asking it
        // twice more would only repeat the failure (or the wait).
        ClearFlags();
        SetLastFilters({});
        if (first.timedOut)
            return QStringLiteral("The FFmpeg.exe file did not answer within %1 seconds and was stopped.")
                .arg(timeoutMs / 1000);
        if (ContainsText(first.errorText, QStringLiteral("permission denied")))
            return PermissionMessage;
        return NotFFmpegMessage;
    }

    const VersionTextVerdict verdict = ApplyVersionTextRules(first.output);
    FFmpegHasXvid = verdict.xvid;
    FFmpegHasVorbis = verdict.vorbis;
    FFmpegHasVidStab = verdict.vidstab;

    const ShellResult filters = RunToolResponsive(ffmpeg, {QStringLiteral("-filters")}, timeoutMs);
    FFmpegHasDrawText = filters.started && !filters.timedOut && ContainsText(filters.output, QStringLiteral("drawtext"));
    SetLastFilters(filters.started && !filters.timedOut ? ParseFilterListing(filters.output) : QStringList());

    const ShellResult mapChannel = RunToolResponsive(ffmpeg, {QStringLiteral("-map_channel")}, timeoutMs);
    FFmpegSupportsMapChannel = mapChannel.started && !mapChannel.timedOut
                               && !ContainsText(mapChannel.output, QStringLiteral("Unrecognized"));
    return verdict.text;
}

QString CheckFFmpegCapabilities(bool codecs)
{
    return CheckFFmpegCapabilitiesOf(FFmpegExecutable, codecs);
}

QString EnsureFFmpegCapabilities()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty())
        return QString();
    const QFileInfo info(ffmpeg);
    const QString path = info.absoluteFilePath();
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();

    std::lock_guard lock(storedMutex);
    const bool same = stored.valid && stored.path == path && stored.size == size && stored.modified == modified;
    if (!same) {
        const QString text = CheckFFmpegCapabilitiesOf(ffmpeg, false);
        stored.valid = true;
        stored.path = path;
        stored.size = size;
        stored.modified = modified;
        stored.text = text;
        stored.xvid = FFmpegHasXvid;
        stored.vorbis = FFmpegHasVorbis;
        stored.vidstab = FFmpegHasVidStab;
        stored.drawText = FFmpegHasDrawText;
        stored.mapChannel = FFmpegSupportsMapChannel;
        stored.filters = LastFilters();
        return text;
    }
    FFmpegHasXvid = stored.xvid;
    FFmpegHasVorbis = stored.vorbis;
    FFmpegHasVidStab = stored.vidstab;
    FFmpegHasDrawText = stored.drawText;
    FFmpegSupportsMapChannel = stored.mapChannel;
    return stored.text;
}

QStringList FFmpegFilterNames()
{
    if (FFmpegExecutable.isEmpty())
        return {};
    EnsureFFmpegCapabilities();
    std::lock_guard lock(storedMutex);
    return stored.filters;
}

QStringList ParseFilterListing(const QString &text)
{
    // " TSC name    V->V   description": three flag columns, the name, the
    // input and output kinds.
    static const QRegularExpression row(QStringLiteral("^ [T.][S.][C.] +(\\S+) +\\S*->\\S*"));
    QStringList names;
    for (const QString &line : text.split(u'\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

namespace {

// The filter names of one graph text: chains split at "," and ";" and the
// name read after the input labels, up to "=" or an output label; a
// backslash escapes the next character and quoted text is skipped.
QStringList FilterNamesOfGraph(const QString &graph)
{
    QStringList names;
    QString current;
    bool quoted = false;
    const auto finish = [&] {
        QString name = current.trimmed();
        while (name.startsWith(u'[')) {
            const qsizetype close = name.indexOf(u']');
            if (close < 0)
                break;
            name = name.mid(close + 1).trimmed();
        }
        const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[=\\[@ ]")));
        if (end >= 0)
            name.truncate(end);
        // A placeholder ("***LUFS***") is filled by the worker before the run.
        if (!name.isEmpty() && !name.contains(QStringLiteral("***")))
            names << name;
        current.clear();
    };
    bool inName = true;
    for (qsizetype i = 0; i < graph.size(); ++i) {
        const QChar c = graph.at(i);
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u',' || c == u';') {
            if (inName)
                finish();
            current.clear();
            inName = true;
            continue;
        }
        if (!inName)
            continue;
        if (c == u'=') {
            finish();
            inName = false;
            continue;
        }
        current += c;
    }
    if (inName)
        finish();
    return names;
}

} // namespace

QStringList FiltersMissingFrom(const QString &line, const QStringList &available)
{
    QStringList missing;
    if (available.isEmpty())
        return missing;
    static const QRegularExpression graphOption(
        QStringLiteral("^-(vf|af|lavfi|filter_complex|filter(:[avs](:\\d+)?)?)$"));
    const QStringList arguments = SplitCommandLine(line);
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (!graphOption.match(arguments.at(i)).hasMatch())
            continue;
        for (const QString &name : FilterNamesOfGraph(arguments.at(i + 1))) {
            if (!available.contains(name) && !missing.contains(name))
                missing << name;
        }
        ++i;
    }
    return missing;
}

int FFmpegCapabilityCheckCount()
{
    return checkCount.load();
}

bool IsFFmpegExecutable(const QString &path, int timeoutMs)
{
    const QFileInfo info(path);
    // No real build is this small.
    if (path.isEmpty() || !info.isFile() || !info.isExecutable() || info.size() <= 1000)
        return false;
    const ShellResult result = RunToolResponsive(info.absoluteFilePath(), {QStringLiteral("-version")}, timeoutMs);
    if (!result.started || result.timedOut)
        return false;
    const QString firstLine = SplitLines(result.output).value(0);
    return StartsText(firstLine, QStringLiteral("ffmpeg version"))
           && !ContainsText(result.output, QStringLiteral("Simple media player"));
}
