/*
 * Runs the MediaInfo program on one file and cuts its text report into rows or into key and value
 * pairs. RunMediaInfoWith is the one place here that starts the tool; RunMediaInfo and
 * ShowMediaInfo look up the program for it and differ in whether the reason for a failure is kept.
 * The line functions hold no state, so whoever walks a whole report, as ReadMediaInfoVideoDetails
 * does, must itself remember which section the last heading opened.
 */
#include "probe/MediaInfo.h"

#include "model/TextRules.h"
#include "platform/Tools.h"
#include "probe/ProbeMediaFile.h"
#include "probe/ToolRun.h"

#include <QDir>
#include <QFileInfo>

MediaInfoRow MediaInfoRowFromLine(const QString &line)
{
    MediaInfoRow row;
    const qsizetype at = line.indexOf(QStringLiteral(" :"));
    if (at >= 0) {
        // The cut at at + 1 leaves the blank with the name, where trimming drops it, and the colon
        // with the value: "Format   : AVC" gives "Format" and ": AVC".
        row.name = line.left(at + 1).trimmed();
        row.value = line.mid(at + 1).trimmed();
    }
    if (row.name.isEmpty()) {
        row.name = line.trimmed();
        row.value.clear();
    }
    return row;
}

MediaInfoField SplitMediaInfoLine(const QString &line)
{
    MediaInfoField field;
    const qsizetype at = line.indexOf(QStringLiteral(" :"));
    if (at >= 0) {
        field.key = line.left(at + 1).trimmed();
        QString value = line.mid(at + 1).trimmed();
        value = ReplaceText(value, QStringLiteral(":"), QString()).trimmed();
        field.value = value;
    }
    if (field.key.isEmpty()) {
        // With nothing before " :" the value moves into the key, yet the line does not count as a
        // heading. Neither does an empty line, so neither of them ends the section a caller is in.
        field.key = at >= 0 ? field.value : line.trimmed();
        field.value.clear();
        field.heading = at < 0 && !field.key.isEmpty();
    }
    return field;
}

MediaInfoSection MediaInfoSectionOf(const QString &heading)
{
    QString name = heading.trimmed();
    // The stream number is dropped before the comparison, so "Audio #2" is compared as "Audio".
    const qsizetype hash = name.indexOf(QStringLiteral(" #"));
    if (hash >= 0)
        name = name.left(hash);
    if (SameText(name, QStringLiteral("General")))
        return MediaInfoSection::General;
    if (SameText(name, QStringLiteral("Video")))
        return MediaInfoSection::Video;
    if (SameText(name, QStringLiteral("Audio")))
        return MediaInfoSection::Audio;
    return name.isEmpty() ? MediaInfoSection::None : MediaInfoSection::Other;
}

int MediaInfoSectionNumber(const QString &heading)
{
    const qsizetype hash = heading.indexOf(QStringLiteral(" #"));
    if (hash < 0)
        return 1;
    // Skips the blank and the "#": in "Audio #2" they start at index 5, so the number is read from
    // index 7.
    return CutToInt(Val(heading.mid(hash + 2)));
}

QStringList RunMediaInfoWith(const QString &mediainfo, const QString &path, int timeoutMs, QString *errorText)
{
    auto fail = [&](const QString &why) {
        if (errorText)
            *errorText = why;
        return QStringList();
    };
    if (mediainfo.isEmpty())
        return fail(QStringLiteral("MediaInfo was not found. Install the \"mediainfo\" package or place it in "
                                   "the \"Quorvane Resources\" folder."));
    // A pipe or device would hold MediaInfo until the time-out.
    if (IsNotRegularFile(path))
        return fail(NotRegularFileMessage() + u'\n' + NotRegularFileExplanation({path}));
    // An absolute path: a name beginning with "-" must not read as an option.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const ShellResult result = RunToolResponsive(mediainfo, {file}, timeoutMs);
    // Failure means not started or timed out, and the partial output of a stopped run is
    // discarded. A finished run that printed nothing returns an empty list with errorText cleared,
    // so an empty result can come without a reason.
    if (!result.started)
        return fail(result.errorText);
    if (result.timedOut)
        return fail(result.errorText);
    if (errorText)
        errorText->clear();
    QStringList lines = SplitLines(result.output);
    // The report ends with an empty line; keep it only when it is not the last.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList RunMediaInfo(const QString &path)
{
    return RunMediaInfoWith(FindMediaInfo(), path);
}

MediaInfoReport ShowMediaInfo(const QString &path)
{
    MediaInfoReport report;
    report.title = path;
    const QStringList lines = RunMediaInfoWith(FindMediaInfo(), path, MediaInfoTimeoutMs, &report.errorText);
    for (const QString &line : lines)
        report.rows << MediaInfoRowFromLine(line);
    return report;
}

MediaInfoVideoDetails ReadMediaInfoVideoDetails(const QStringList &lines)
{
    MediaInfoVideoDetails details;
    struct Target {
        const char *key;
        QString MediaInfoVideoDetails::*field;
    };
    static const Target targets[] = {
        {"Scan type", &MediaInfoVideoDetails::ScanType},
        {"Color range", &MediaInfoVideoDetails::VideoColorRange},
        {"Color primaries", &MediaInfoVideoDetails::VideoColorPrimaries},
        {"Transfer characteristics", &MediaInfoVideoDetails::VideoTransferCharacteristics},
        {"Matrix coefficients", &MediaInfoVideoDetails::VideoMatrixCoefficients},
    };
    bool inFirstVideo = false;
    bool videoSeen = false;
    for (const QString &line : lines) {
        const MediaInfoField field = SplitMediaInfoLine(line);
        if (field.heading) {
            const bool video = MediaInfoSectionOf(field.key) == MediaInfoSection::Video;
            // Must be set before videoSeen is updated, or the first video heading would already
            // count as a later one. Any other heading also ends the reading here.
            inFirstVideo = video && !videoSeen;
            videoSeen = videoSeen || video;
            continue;
        }
        if (!inFirstVideo)
            continue;
        for (const Target &target : targets) {
            if (SameText(field.key, QString::fromLatin1(target.key)))
                details.*target.field = field.value;
        }
    }
    return details;
}
