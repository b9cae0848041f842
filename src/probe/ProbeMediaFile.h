#pragma once
// The first look at a media file: ffmpeg is run on it as an input with no
// output, and its whole console report (container, duration and bitrate,
// chapters, one line per stream, metadata) comes back as text. The report is
// read by the parsers of ProbeParsers.h; the probe itself only recognises an
// input that ffmpeg could not open.

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The marker that stands in place of a report when the file could not be read.
inline constexpr QLatin1String WrongFileNameMarker("Wrong-File-Name");

// A hung tool (a pipe, a stalled network path, an endless input) is stopped after this.
constexpr int ProbeTimeoutMs = 60000;

// The path as the probe hands it to ffmpeg (absolute and clean), which is
// also how ffmpeg names it in its report.
QString ProbeInputPath(const QString &file);

// ffmpeg's own complaint about the input: its unindented diagnostic lines
// outside the input's header and metadata, joined with line ends (for
// example "/x/a.mp4: Permission denied"); empty when there is none.
QString FFmpegInputError(const QString &report, const QString &inputPath = QString());

// A path that names something other than a regular file (a pipe, a device,
// a socket, a folder), after following links. A missing path or a dangling
// link is not refused here: ffmpeg says what is wrong with it.
bool IsNotRegularFile(const QString &file);

// The message, and its explanation listing the files, for paths refused by IsNotRegularFile.
QString NotRegularFileMessage();
QString NotRegularFileExplanation(const QStringList &files);

// The argument line of the probe (it does not name the executable): the
// probe-size and analysis options, then " -i " and the quoted file. A size or
// duration text is read by its leading number, cut toward zero; 0 (or no
// number) leaves its option out. "50" and "100" give
// " -probesize 50M -analyzeduration 100M -i " followed by the quoted path.
QString BuildProbeArguments(const QString &file, const QString &probeSizeText, const QString &analyzeDurationText);

enum class ProbeStatus {
    Report,       // ffmpeg ran; the text is its report (which may end in its own complaint)
    NoSuchFile,   // ffmpeg could not open the path (its own error line says so)
    NotRegularFile, // the path is a pipe, device, socket or folder: ffmpeg was not run
    TimedOut,     // ffmpeg did not end in time and was stopped
    NotStarted,   // the executable could not be started
};

struct ProbeRun {
    ProbeStatus status = ProbeStatus::NotStarted;
    QString text; // the report; for the failures the partial output or the reason
};

// Runs the probe with the given executable and preferences texts. Shows no message.
ProbeRun RunProbe(const QString &ffmpeg, const QString &file, const QString &probeSizeText,
                  const QString &analyzeDurationText, int timeoutMs = ProbeTimeoutMs);

// The probe with FFmpegExecutable and the probe size and analysis duration of
// the preferences. Returns the report, or WrongFileNameMarker after telling
// the user why the file cannot be read (it is no regular file, ffmpeg cannot
// open it, it does not answer in time, or it cannot be started).
QString ProbeMediaFile(const QString &file);
// As ProbeMediaFile with everything given.
QString ProbeMediaFileWith(const QString &ffmpeg, const QString &file, const QString &probeSizeText,
                           const QString &analyzeDurationText, int timeoutMs = ProbeTimeoutMs);
// The second half of ProbeMediaFileWith, for a probe run elsewhere (another
// thread): the report, or WrongFileNameMarker after telling the user why.
// User-interface thread.
QString ReportOfProbeRun(const QString &file, const ProbeRun &run, int timeoutMs = ProbeTimeoutMs);
