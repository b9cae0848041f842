#pragma once
// MediaInfo's text report of a media file. The report is MediaInfo's
// console output (no log file is written): section headings ("General",
// "Video", "Audio #1", ...), field lines ("Format      : MPEG-4") and empty
// lines between the sections.

#include <QList>
#include <QString>
#include <QStringList>

// A run of MediaInfo is stopped after this.
constexpr int MediaInfoTimeoutMs = 60000;

// One row of the media information window: the field name (or the heading)
// and the value part, which keeps its colon (": MPEG-4"); a heading or an
// empty line has an empty value.
struct MediaInfoRow {
    QString name;
    QString value;
    bool operator==(const MediaInfoRow &) const = default;
};

MediaInfoRow MediaInfoRowFromLine(const QString &line);

// What the media information window shows for a file.
struct MediaInfoReport {
    QString title;             // the path as it was passed
    QList<MediaInfoRow> rows;  // one per report line; none when MediaInfo gave nothing
    QString errorText;         // why there are no rows (MediaInfo missing, not started, stopped)
};

// Runs MediaInfo on the file and cuts its report into rows for the window.
MediaInfoReport ShowMediaInfo(const QString &path);

// MediaInfo's report of the file, one element per line (empty when
// MediaInfo is missing or fails).
QStringList RunMediaInfo(const QString &path);
// As RunMediaInfo with a given MediaInfo program; errorText (when given)
// receives the reason for an empty result.
QStringList RunMediaInfoWith(const QString &mediainfo, const QString &path, int timeoutMs = MediaInfoTimeoutMs,
                             QString *errorText = nullptr);

// A report line cut into key and value: the key is the text before the first
// " :" (trimmed), the value the rest with its colon removed and trimmed. A
// line without " :" (a heading) gives its trimmed text as the key and an
// empty value; an empty line gives an empty key.
struct MediaInfoField {
    QString key;
    QString value;
    bool heading = false; // a section heading: a key and no " :"
};
MediaInfoField SplitMediaInfoLine(const QString &line);

// The kind of section a heading opens.
enum class MediaInfoSection { None, General, Video, Audio, Other };
// "General", "Video", "Video #2", "Audio", "Audio #1", anything else Other.
MediaInfoSection MediaInfoSectionOf(const QString &heading);
// The number of a heading: 1 for "Video" or "Video #1", 2 for "Audio #2".
int MediaInfoSectionNumber(const QString &heading);

// The scan type and colour description of the first video stream, from a report.
struct MediaInfoVideoDetails {
    QString ScanType;
    QString VideoColorRange;
    QString VideoColorPrimaries;
    QString VideoTransferCharacteristics;
    QString VideoMatrixCoefficients;
};
// Only the first video section is read and keys match whole ("Scan type"
// is not "Scan type, store method").
MediaInfoVideoDetails ReadMediaInfoVideoDetails(const QStringList &lines);
