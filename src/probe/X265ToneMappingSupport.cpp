/*
 * Finds out by a trial encode whether an ffmpeg's libx265 accepts the dhdr10-info option.
 * X265ReadsToneMappingFiles runs the encode with an empty JSON file, and
 * ToneMappingSupportFromOutput judges the console text and exit code. Answers are remembered per
 * executable path in a table guarded by a mutex.
 */
#include "probe/X265ToneMappingSupport.h"

#include "platform/ShellRunner.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>

namespace {

constexpr int kCheckTimeoutMs = 20000;

// Size and modification time identify the executable that gave the answer; when either differs,
// the entry is ignored and later overwritten.
struct Known {
    qint64 size = -1;
    QDateTime modified;
    std::optional<bool> answer;
};

} // namespace

std::optional<bool> ToneMappingSupportFromOutput(const QString &output, int exitCode)
{
    // Must come first: this message also contains "dhdr10", which the last test would take for
    // support.
    if (output.contains(QLatin1String("dhdr10-info disabled"), Qt::CaseInsensitive))
        return false;
    // These failures also end with a non-zero exit code, so they must be sorted out before that
    // code counts as a yes.
    if (output.contains(QLatin1String("Unknown encoder"), Qt::CaseInsensitive)
        || output.contains(QLatin1String("Error setting option"), Qt::CaseInsensitive))
        return std::nullopt;
    // An x265 with HDR10+ support reads the file: the empty one given makes
    // it complain or refuse, which a build without it never does.
    if (exitCode != 0 || output.contains(QLatin1String("dhdr10"), Qt::CaseInsensitive)
        || output.contains(QLatin1String("json"), Qt::CaseInsensitive))
        return true;
    return std::nullopt;
}

std::optional<bool> X265ReadsToneMappingFiles(const QString &ffmpeg)
{
    static QMutex mutex;
    static QHash<QString, Known> known;
    const QFileInfo program(ffmpeg);
    if (ffmpeg.isEmpty() || !program.isFile())
        return std::nullopt;
    const QString key = program.absoluteFilePath();
    {
        // The lock is released before the encode, so a slow check does not hold up other lookups.
        QMutexLocker lock(&mutex);
        const auto found = known.constFind(key);
        if (found != known.constEnd() && found->size == program.size() && found->modified == program.lastModified())
            return found->answer;
    }
    QTemporaryDir work;
    if (!work.isValid())
        return std::nullopt;
    // An empty JSON file, named without any character the parameter list
    // would have to escape.
    const QString json = QDir(work.path()).filePath(QStringLiteral("tonemap.json"));
    QFile file(json);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.close();
    const ShellResult run = ShellRunner::Run(
        ffmpeg,
        {"-hide_banner", "-nostdin", "-f", "lavfi", "-i", "color=c=gray:s=64x64:d=0.04", "-frames:v", "1", "-c:v",
         "libx265", "-x265-params", QStringLiteral("log-level=warning:dhdr10-info=") + json, "-f", "null", "-"},
        kCheckTimeoutMs);
    std::optional<bool> answer;
    if (run.started && !run.timedOut)
        answer = ToneMappingSupportFromOutput(run.output, run.exitCode);
    QMutexLocker lock(&mutex);
    // An undecided answer is stored as well, so the check is not repeated while the file stays the
    // same.
    known.insert(key, {program.size(), program.lastModified(), answer});
    return answer;
}
