#include "options/containers/FFmpegEncoderList.h"

#include "model/BatchGlobals.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct EncoderCache {
    QHash<QString, std::optional<QSet<QString>>> byExecutable;
    bool overridden = false;
    std::optional<QSet<QString>> override;
};

EncoderCache &Cache()
{
    static EncoderCache cache;
    return cache;
}

} // namespace

QSet<QString> ParseEncoderList(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^\\s*[VASD.][F.][S.][X.][B.][D.]\\s+(\\S+)"));
    QSet<QString> names;
    bool inList = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().startsWith(QLatin1String("------"))) {
            inList = true;
            continue;
        }
        if (!inList)
            continue;
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            names.insert(m.captured(1).toLower());
    }
    return names;
}

const std::optional<QSet<QString>> &FFmpegEncoderNames()
{
    EncoderCache &cache = Cache();
    if (cache.overridden)
        return cache.override;
    const QString ffmpeg = FFmpegExecutable.isEmpty() ? FindFFmpeg() : FFmpegExecutable;
    auto found = cache.byExecutable.find(ffmpeg);
    if (found != cache.byExecutable.end())
        return found.value();
    std::optional<QSet<QString>> names;
    if (!ffmpeg.isEmpty()) {
        const ShellResult run = ShellRunner::Run(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")},
                                                 EncoderListTimeoutMs);
        if (run.started && run.exitCode == 0) {
            QSet<QString> parsed = ParseEncoderList(run.output);
            if (!parsed.isEmpty())
                names = std::move(parsed);
        }
    }
    return cache.byExecutable.insert(ffmpeg, names).value();
}

void SetFFmpegEncoderNamesForTesting(std::optional<QSet<QString>> names)
{
    Cache().overridden = true;
    Cache().override = std::move(names);
}

void ResetFFmpegEncoderNames()
{
    Cache() = EncoderCache();
}
