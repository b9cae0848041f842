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

// One token of a graph as ffmpeg reads it (av_get_token): blanks before it
// skipped; it ends at one of the terminators outside quotes; a backslash
// takes the next character as it is, '...' quotes everything up to the next
// "'" (a backslash inside is an ordinary character); blanks at its end that
// were neither quoted nor escaped are dropped.
QString GraphToken(const QString &graph, qsizetype &at, QStringView terminators)
{
    while (at < graph.size() && graph.at(at).isSpace())
        ++at;
    QString token;
    qsizetype kept = 0; // what may not be dropped as trailing blanks
    while (at < graph.size() && !terminators.contains(graph.at(at))) {
        const QChar c = graph.at(at++);
        if (c == u'\\' && at < graph.size()) {
            token += graph.at(at++);
            kept = token.size();
        } else if (c == u'\'') {
            while (at < graph.size() && graph.at(at) != u'\'')
                token += graph.at(at++);
            if (at < graph.size()) {
                ++at;
                kept = token.size();
            }
        } else {
            token += c;
        }
    }
    while (token.size() > kept && token.back().isSpace())
        token.chop(1);
    return token;
}

// Skips the link labels ("[name]") at the position, blanks around them.
void SkipLabels(const QString &graph, qsizetype &at)
{
    for (;;) {
        while (at < graph.size() && graph.at(at).isSpace())
            ++at;
        if (at >= graph.size() || graph.at(at) != u'[')
            return;
        ++at;
        GraphToken(graph, at, u"]");
        if (at < graph.size())
            ++at; // the "]"
    }
}

} // namespace

QList<GraphFilter> ParseFilterGraph(const QString &graph)
{
    QList<GraphFilter> filters;
    qsizetype at = 0;
    while (at < graph.size()) {
        SkipLabels(graph, at);
        GraphFilter filter;
        filter.name = GraphToken(graph, at, u"=,;[");
        if (at < graph.size() && graph.at(at) == u'=') {
            ++at;
            filter.options = GraphToken(graph, at, u"[],;");
        }
        SkipLabels(graph, at);
        // "name@instance" names the filter "name".
        const qsizetype instance = filter.name.indexOf(u'@');
        if (instance >= 0)
            filter.name.truncate(instance);
        if (!filter.name.isEmpty())
            filters << filter;
        while (at < graph.size() && graph.at(at).isSpace())
            ++at;
        if (at >= graph.size())
            break;
        const QChar c = graph.at(at++);
        if (c != u',' && c != u';')
            break; // ffmpeg refuses the rest itself
    }
    return filters;
}

QStringList FilterGraphArguments(const QString &line)
{
    static const QRegularExpression graphOption(
        QStringLiteral("^-(vf|af|lavfi|filter_complex|filter(:[avs](:\\d+)?)?)$"));
    QStringList graphs;
    const QStringList arguments = SplitCommandLine(line);
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (graphOption.match(arguments.at(i)).hasMatch())
            graphs << arguments.at(++i);
    }
    return graphs;
}

QStringList FiltersMissingFrom(const QString &line, const QStringList &available)
{
    QStringList missing;
    if (available.isEmpty())
        return missing;
    for (const QString &graph : FilterGraphArguments(line)) {
        for (const GraphFilter &filter : ParseFilterGraph(graph)) {
            // A placeholder ("***LUFS***") is filled by the worker before the run.
            if (filter.name.contains(QStringLiteral("***")))
                continue;
            if (!available.contains(filter.name) && !missing.contains(filter.name))
                missing << filter.name;
        }
    }
    return missing;
}

QStringList ParsePixelFormatListing(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^[I.][O.][H.][P.][B.] +(\\S+)"));
    QStringList names;
    bool rows = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(QStringLiteral("-----"))) {
            rows = true;
            continue;
        }
        const QRegularExpressionMatch match = row.match(line);
        if (rows && match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

QStringList FFmpegPixelFormatNames()
{
    static std::mutex mutex;
    static QString path;
    static qint64 size = -1;
    static QDateTime modified;
    static QStringList names;
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty())
        return {};
    const QFileInfo info(ffmpeg);
    std::lock_guard lock(mutex);
    if (path != info.absoluteFilePath() || size != info.size() || modified != info.lastModified()) {
        path = info.absoluteFilePath();
        size = info.size();
        modified = info.lastModified();
        const ShellResult listing = RunToolResponsive(
            ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-pix_fmts")}, CapabilityTimeoutMs);
        names = listing.started && !listing.timedOut ? ParsePixelFormatListing(listing.output) : QStringList();
    }
    return names;
}

QStringList PixelFormatsMissingFrom(const QString &line, const QStringList &available)
{
    QStringList missing;
    if (available.isEmpty())
        return missing;
    QStringList asked;
    const QStringList arguments = SplitCommandLine(line);
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"-pix_fmt" || arguments.at(i).startsWith(QStringLiteral("-pix_fmt:")))
            asked << arguments.at(++i);
    }
    for (const QString &graph : FilterGraphArguments(line)) {
        for (const GraphFilter &filter : ParseFilterGraph(graph)) {
            if (filter.name != u"format")
                continue;
            QString formats = filter.options;
            if (formats.startsWith(QStringLiteral("pix_fmts=")))
                formats.remove(0, 9);
            asked << formats.split(u'|', Qt::SkipEmptyParts);
        }
    }
    for (const QString &name : std::as_const(asked))
        if (!available.contains(name) && !missing.contains(name))
            missing << name;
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
