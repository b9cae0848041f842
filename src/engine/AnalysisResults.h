#pragma once
// What the analysis passes make of ffmpeg's reports: black-frame trimming,
// EBU R128 and loudnorm measurements, the crop filter, the peak gain. Pure
// functions, so every rule is tested without running ffmpeg. A measurement
// that found nothing never turns into an invented gain or crop.

#include "command/filters/CropPassPlan.h" // CropSettings, CropFilterText

#include <QString>

#include <optional>

// Black frames. The start trim is the end of a black stretch that begins at
// the very start (a fade to black later in the first minute is content);
// the end trim is where the last black stretch near the end begins.
std::optional<double> BlackStartFromReport(const QString &report);
std::optional<double> BlackEndFromReport(const QString &report, double seekStart);

struct BlackFrameTrim {
    QString ss; // " -ss <start>" or empty
    QString t;  // " -t <length>" or empty (never zero or negative)
};
// mode 0: start and end, 1: start only, 2: end only, other: nothing.
BlackFrameTrim BlackFrameArguments(int mode, std::optional<double> start, std::optional<double> end);
// Where the end probe seeks: the duration less 5 seconds, never below 0.
int BlackEndSeek(int durationSeconds);

// EBU R128: the integrated loudness of the summary (the last " I: ").
std::optional<double> LufsFromReport(const QString &report);
// The target of a row: -14, -16, -18, -23, -24 for rows 0 to 4, else 0.
double LufsTarget(int row);
// "volume=<target - measured>dB"; "anull" (no change) when nothing was measured.
QString LufsFilterText(int row, std::optional<double> measured);

// loudnorm: a target held in tenths as text ("160" -> "16", "15" -> "1.5").
QString LoudnormTargetText(int tenths);
// ":measured_I=..:measured_LRA=..:measured_TP=..:measured_thresh=..:offset=.."
// from the summary; empty when any of the five values is missing.
QString LoudnormMeasuredFromReport(const QString &report);
// The audio filter chain of the measuring pass: the conversion line's audio
// chain up to the loudnorm that waits for its measurement (the filters before
// it, such as tempo or channel mapping, included), that loudnorm asked for
// its summary; the measured filter alone (fallback) when the line has none.
QString LoudnormMeasuringChain(const QString &line, const QString &fallback);

// Peak normalisation: the headroom (max_volume negated) from volumedetect.
std::optional<double> PeakHeadroomFromReport(const QString &report);
// " -af volume=<H - T>dB", or empty when no filter is needed (or nothing
// was measured).
QString NormalisationVolumeText(std::optional<double> headroom, int thresholdRow);
// Puts the volume text into one line: before the line's first audio filter
// when it has one, else at the placeholder; the placeholder always goes.
QString ApplyNormalisation(const QString &line, const QString &volumeText);

// Crop detection: the last "crop=W:H:X:Y" of the cropdetect output that is
// a real rectangle (sizes above zero, offsets not negative: black frames
// report none); empty when there is none.
QString CropReportFromOutput(const QString &output);

// The options of the first stabilisation pass ("shakiness=8:tripod=1"):
// only those set away from the filter's defaults (shakiness 5, accuracy 15,
// stepsize 6, mincontrast 30 hundredths, tripod 0); 0 counts as not set.
// Empty when every option is at its default.
QString VidStabDetectOptions(int shakiness, int accuracy, int stepsize, int mincontrast, int tripod);
