#pragma once
// The diagnosis of an ffmpeg build: a fixed series of questions, each a row
// of a table, answered from the build's encoder and filter listings (whole
// names, never parts of the banner) or by a short test encode of a
// generated picture into the null muxer, and written as a plain report, one
// stored line per question. A test encode is supported only when ffmpeg
// exits 0 (and did not pick another pixel format than the one asked for);
// its known error texts tell the outcome of a failed run, and its first
// error line is kept under the report. A run that could not start or timed
// out gives "Could not test" with the reason. Runs are handed to the caller's
// runner, so the report is built the same way on a worker and in a test.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

enum class DiagnosisOutcome { Supported, NotSupported, CouldNotTest };

// One run of the executable with arguments, as the runner saw it.
struct DiagnosisRun {
    bool started = true;
    bool timedOut = false;
    int exitCode = 0;
    QString output;  // standard output and error together
    QString failure; // why it did not start
};
using DiagnosisRunner = std::function<DiagnosisRun(const QStringList &args)>;

// A known error text of a test encode and the outcome it gives.
struct DiagnosisErrorText {
    const char *text;
    DiagnosisOutcome outcome;
};

// The classification of one test encode: its outcome, and the line that
// tells why when it is not supported (empty when supported).
struct TestEncodeVerdict {
    DiagnosisOutcome outcome = DiagnosisOutcome::Supported;
    QString reason;
};
TestEncodeVerdict ClassifyTestEncode(const QList<DiagnosisErrorText> &errors, const DiagnosisRun &run);

// The arguments of a test encode of the encoder (and pixel format, when not
// empty): one 64x64 frame from lavfi into the null muxer.
QStringList TestEncodeArguments(const QString &encoder, const QString &pixelFormat);

// The report line of a row for an outcome, as stored.
QString DiagnosisLine(const QString &label, DiagnosisOutcome outcome);

// The whole report: the header naming the executable's file, an empty line,
// every question's line, and the reasons of the failed test encodes. The
// listings are the build's encoder and filter names; runner makes the test
// encodes. "\n" ends every line.
QString BuildDiagnosisReport(const QString &executableName, const QSet<QString> &encoders,
                             const QStringList &filters, const DiagnosisRunner &runner);

// The arguments of the listings a diagnosis needs.
QStringList EncoderListingArguments();
QStringList FilterListingArguments();
