#pragma once
// Small helpers that the worker's runs and the job controller share: time
// texts read from ffmpeg and the probe, byte counts as size texts, the job
// clock's texts.

#include <QString>

#include <optional>

// A time text "h:mm:ss.xx" in seconds: hours before the first ":", minutes
// the two characters after it, seconds the last five characters; a text
// without ":" is read as a plain number ("01:02:03.45" 3723.45, "N/A" 0).
double TimeToMinutes(const QString &text);
// A duration "hh:mm:ss[.xx]" in whole seconds read at fixed positions.
int TimeToSeconds(const QString &text);
// A byte count with its unit: " Bytes", " KB", " MB", " GB", " TB" (each
// 1024 times the one before), two decimals ("0 Bytes", "1000.00 KB").
QString ConvertToMB(quint64 bytes);
// The name with ".iso" in place of its extension; empty without a ".".
QString ChangetoISO(const QString &name);

// The job clock's elapsed text: "mm:ss" below an hour, else "hh:mm:ss".
QString ElapsedClockText(int seconds);
// The remaining time estimated from the elapsed seconds and the percent
// done cut to a whole number, as "-" and a clock text; empty when that
// whole percentage is below 1 or above 100.
QString RemainingClockText(int elapsedSeconds, double percentDone);

// The size text of a running output: the size written (sizeKB × 1000
// bytes), the separator, the size projected from the seconds done to the
// whole of progressSeconds, and ")"; an output of 0 kB so far is "0 Bytes"
// like any other size. Empty when nothing can be projected (a negative size,
// less than one second, no whole length).
QString RunSizeText(qint64 sizeKB, int seconds, int progressSeconds, const QString &separator);
// The separators: one blank for the single-pass run, three blanks for the
// multi-pass run and the DVD titles.
inline const char *const SinglePassSizeSeparator = " (";
inline const char *const WideSizeSeparator = "   (";

// DVD titles: the progress of the whole job at t seconds into a title after
// the titles done (offset, a whole percentage), and the offset after a title
// from the progress reached.
double DvdTitleProgress(int offsetPercent, int seconds, int totalSeconds);
int DvdOffsetAfterTitle(double progressReached);

// The length the output of a conversion should have: the job's seconds
// (the trimmed length where trimmed), less the black opening and cut to the
// black-frame length where those were found (" -ss <s>", " -t <s>").
double ExpectedOutputSeconds(double jobSeconds, const QString &blackSS, const QString &blackT);
// The duration of ffmpeg's description of the file (its own "Duration:"
// line only); nothing when there is none or it reads "N/A".
std::optional<double> ReportedDuration(const QString &report, const QString &file);
// True when an output of outputSeconds falls short of expectedSeconds by
// more than the tolerance (one second, or 5 % of a longer job).
bool IsShortOutput(double outputSeconds, double expectedSeconds);
