/*
 * Builds the text report on which encoders and filters an ffmpeg executable offers. A fixed table
 * holds one row per question, and BuildDiagnosisReport walks it from top to bottom. Listing
 * questions are answered from the encoder and filter names passed in; the others hand a tiny
 * encode command to the caller's runner, and ClassifyTestEncode judges the run. Outcomes become
 * aligned lines, while the reasons for failed tests are collected for the end. Row order matters,
 * because a row with a parent depends on an answer already given.
 */
#include "probe/FFmpegDiagnosis.h"

#include "model/TextRules.h"

namespace {

using O = DiagnosisOutcome;

// What answers a question.
enum class Kind {
    Encoder,    // one of the encoder names is listed
    Filters,    // every filter name is listed
    TestEncode, // a test encode of the encoder
};

// A question of the report. A test encode row with a parent runs only when
// the parent row was supported.
struct QuestionRow {
    // Printed as it stands and also the key that RowOf and parent compare with, so the double
    // blank in "H264 AVC  Encoding" is part of it.
    const char *label;
    // The blanks between the label and each outcome word in the stored lines
    // (their texts differ from row to row and outcome to outcome).
    int blanksSupported, blanksNotSupported, blanksCouldNotTest;
    Kind kind;
    // For Encoder one listed name is enough, for Filters all are needed; a test encode uses only
    // the first.
    QStringList names;      // encoders or filters; for a test encode its encoder
    const char *pixelFormat; // test encodes: the format asked for (empty: the encoder's own)
    // Tried in list order, so an earlier text wins when the output holds several.
    QList<DiagnosisErrorText> errors;
    // The exact label of a row further up; a parent placed below its child would not be answered
    // yet, and the child would be left out.
    const char *parent = nullptr;
};

// The error texts of the builds of other systems, kept beside the exit code.
const QList<DiagnosisErrorText> DeepColourErrors = {{"No such file or directory", O::CouldNotTest},
                                                    {"auto-selecting format", O::NotSupported}};
// Stops before the encoder name because the H264 and H265 rows share it.
const QList<DiagnosisErrorText> QuickSyncErrors = {{"Unknown encoder ", O::NotSupported}};
// The Windows and the Linux wording of the same failure. A non-zero exit code without a known text
// already means NotSupported, so these entries matter when ffmpeg ends with 0 or when no error
// line is found for the reason.
const QList<DiagnosisErrorText> NVEncErrors = {{"Cannot load nvcuda.dll", O::NotSupported},
                                               {"Cannot load libcuda", O::NotSupported}};
const QList<DiagnosisErrorText> AMFErrors = {{" DLL amfrt64.dll failed", O::NotSupported}};
const QList<DiagnosisErrorText> AV1QuickSyncErrors = {{"Unknown encoder 'av1_qsv'", O::NotSupported}};

// Built on the first call and kept until the program ends, so the row pointers RowOf returns stay
// valid.
const QList<QuestionRow> &Questions()
{
    static const QList<QuestionRow> rows = {
        {"H264 AVC  Encoding", 28, 27, 28, Kind::Encoder, {"libx264"}, "", {}},
        {"H264 AVC 10bit", 32, 32, 35, Kind::TestEncode, {"libx264"}, "yuv420p10le", DeepColourErrors, "H264 AVC  Encoding"},
        {"H264 QuickIntel", 31, 31, 31, Kind::TestEncode, {"h264_qsv"}, "", QuickSyncErrors},
        {"H264 NVEnc", 36, 36, 36, Kind::TestEncode, {"h264_nvenc"}, "", NVEncErrors},
        {"H264 AMF", 38, 38, 38, Kind::TestEncode, {"h264_amf"}, "", AMFErrors},
        {"H265 HEVC  Encoding", 27, 27, 27, Kind::Encoder, {"libx265"}, "", {}},
        {"H265 HEVC 10bit", 31, 31, 34, Kind::TestEncode, {"libx265"}, "yuv420p10le", DeepColourErrors, "H265 HEVC  Encoding"},
        {"H265 HEVC 12bit", 31, 31, 34, Kind::TestEncode, {"libx265"}, "yuv420p12le", DeepColourErrors, "H265 HEVC  Encoding"},
        {"H265 HEVC QuickIntel", 26, 26, 26, Kind::TestEncode, {"hevc_qsv"}, "", QuickSyncErrors},
        {"H265 HEVC NVEnc", 31, 31, 31, Kind::TestEncode, {"hevc_nvenc"}, "", NVEncErrors},
        {"H265 HEVC AMF", 33, 33, 33, Kind::TestEncode, {"hevc_amf"}, "", AMFErrors},
        {"H266 VVC VVenc", 32, 32, 32, Kind::Encoder, {"libvvenc"}, "", {}},
        {"MPEG4 Encoding", 32, 32, 32, Kind::Encoder, {"mpeg4", "libxvid"}, "", {}},
        {"ProRes Encoding", 31, 31, 31, Kind::Encoder, {"prores", "prores_ks", "prores_aw"}, "", {}},
        {"VC3/DNxHD Encoding", 28, 28, 28, Kind::Encoder, {"dnxhd"}, "", {}},
        {"DV (Digital Video) Encoding", 19, 19, 19, Kind::Encoder, {"dvvideo"}, "", {}},
        {"Hap Encoding", 34, 34, 34, Kind::Encoder, {"hap"}, "", {}},
        {"HuffYUV Encoding", 30, 30, 30, Kind::Encoder, {"huffyuv", "ffvhuff"}, "", {}},
        {"jpeg2000 Encoding", 29, 29, 29, Kind::Encoder, {"jpeg2000", "libopenjpeg"}, "", {}},
        {"Motion JPEG Encoding", 26, 26, 26, Kind::Encoder, {"mjpeg"}, "", {}},
        {"MPEG-2 video Encoding", 25, 25, 25, Kind::Encoder, {"mpeg2video"}, "", {}},
        {"QuickTime Animation (RLE) video Encoding", 6, 6, 6, Kind::Encoder, {"qtrle"}, "", {}},
        {"AV1 (LIBAOM) video Encoding", 19, 19, 19, Kind::Encoder, {"libaom-av1"}, "", {}},
        {"AV1 (LIBSVTAV1) video Encoding", 16, 16, 16, Kind::Encoder, {"libsvtav1"}, "", {}},
        {"AV1 QuickIntel", 32, 32, 32, Kind::TestEncode, {"av1_qsv"}, "", AV1QuickSyncErrors},
        {"MP3 Lame Encoding", 29, 29, 29, Kind::Encoder, {"libmp3lame"}, "", {}},
        {"VP8 Encoding", 34, 34, 34, Kind::Encoder, {"libvpx"}, "", {}},
        {"VP9 Encoding", 34, 34, 34, Kind::Encoder, {"libvpx-vp9"}, "", {}},
        {"Theora Encoding", 31, 31, 31, Kind::Encoder, {"libtheora"}, "", {}},
        {"CAVS Encoding", 33, 33, 33, Kind::Encoder, {"libxavs"}, "", {}},
        {"Xvid Encoding", 33, 33, 33, Kind::Encoder, {"libxvid"}, "", {}},
        {"Hardburn Subtitles", 28, 28, 28, Kind::Filters, {"subtitles", "ass"}, "", {}},
        {"Video Stabilisation", 27, 27, 27, Kind::Filters, {"vidstabdetect", "vidstabtransform"}, "", {}},
        {"ZScale Filter", 33, 33, 33, Kind::Filters, {"zscale"}, "", {}},
    };
    return rows;
}

const QuestionRow *RowOf(const QString &label)
{
    for (const QuestionRow &row : Questions())
        if (label == QLatin1String(row.label))
            return &row;
    return nullptr;
}

// The first line of the output that tells of an error (else its last line).
QString FirstErrorLine(const QString &output)
{
    const QStringList lines = SplitLines(output);
    // The earliest line with any of these words wins, whatever the order of the words in the
    // condition. It need not be the line that holds the text ClassifyTestEncode matched.
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (ContainsText(t, QStringLiteral("error")) || ContainsText(t, QStringLiteral("unknown encoder"))
            || ContainsText(t, QStringLiteral("cannot")) || ContainsText(t, QStringLiteral("could not"))
            || ContainsText(t, QStringLiteral("failed")) || ContainsText(t, QStringLiteral("invalid")))
            return t;
    }
    // Without such a line, the last one that is not blank is taken; output of blank lines only
    // gives the empty text.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->trimmed().isEmpty())
            return it->trimmed();
    return QString();
}

} // namespace

// The order of the tests matters: a run that never started or was stopped has no meaningful exit
// code, so both are settled first. Known error texts come next, and the exit code alone decides
// only when none of them applies.
TestEncodeVerdict ClassifyTestEncode(const QList<DiagnosisErrorText> &errors, const DiagnosisRun &run)
{
    if (!run.started)
        return {O::CouldNotTest, run.failure.isEmpty() ? QStringLiteral("FFmpeg could not be started.") : run.failure};
    if (run.timedOut)
        return {O::CouldNotTest, QStringLiteral("The test did not end in time and was stopped.")};
    // With exit code 0 only a NotSupported text counts, because ffmpeg can replace a refused pixel
    // format with a warning ("auto-selecting format") and still succeed. So for a 10bit row "No
    // such file or directory" with exit code 0 is passed over and the result is Supported, while
    // with exit code 1 it gives CouldNotTest.
    for (const DiagnosisErrorText &error : errors) {
        if (ContainsText(run.output, QLatin1String(error.text))) {
            if (run.exitCode == 0 && error.outcome != O::NotSupported)
                continue;
            const QString line = FirstErrorLine(run.output);
            if (run.exitCode == 0)
                return {error.outcome, line};
            return {error.outcome, line.isEmpty() ? QLatin1String(error.text) : line};
        }
    }
    if (run.exitCode == 0)
        return {O::Supported, QString()};
    // Fails without a known text: empty output and exit code 1 give the reason "FFmpeg ended with
    // exit code 1."
    const QString line = FirstErrorLine(run.output);
    return {O::NotSupported, line.isEmpty() ? QStringLiteral("FFmpeg ended with exit code %1.").arg(run.exitCode) : line};
}

// ffmpeg applies options to the file that follows them, so the first -f belongs to the generated
// input and everything after -i to the output. The colour source runs at 25 frames a second by
// default, so 0.04 seconds is one frame, and no input file is needed.
QStringList TestEncodeArguments(const QString &encoder, const QString &pixelFormat)
{
    QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                        QStringLiteral("-i"), QStringLiteral("color=s=64x64:d=0.04"), QStringLiteral("-frames:v"),
                        QStringLiteral("1"), QStringLiteral("-c:v"), encoder};
    // Left out, ffmpeg picks a format the encoder accepts, so the test asks about the encoder
    // alone.
    if (!pixelFormat.isEmpty())
        args << QStringLiteral("-pix_fmt") << pixelFormat;
    // The null format runs the encoder but discards the result, so no file is written.
    args << QStringLiteral("-an") << QStringLiteral("-sn") << QStringLiteral("-f") << QStringLiteral("null")
         << QStringLiteral("-");
    return args;
}

QString DiagnosisLine(const QString &label, DiagnosisOutcome outcome)
{
    const QuestionRow *row = RowOf(label);
    // For a label outside the table the word starts at column 46, as in most rows: "H264
    // QuickIntel" has 15 characters and 31 blanks.
    int blanks = 46 - int(label.size());
    const char *word = "Supported";
    switch (outcome) {
    case O::Supported:
        blanks = row ? row->blanksSupported : blanks;
        break;
    case O::NotSupported:
        blanks = row ? row->blanksNotSupported : blanks;
        word = "Not Supported";
        break;
    case O::CouldNotTest:
        blanks = row ? row->blanksCouldNotTest : blanks;
        word = "Could not test";
        break;
    }
    // A label of 46 characters or more would leave no blanks, so at least one is kept.
    return label + QString(qMax(1, blanks), u' ') + QLatin1String(word);
}

// Calls the runner once for each test encode row it reaches and waits for the result: ten times
// when libx264 and libx265 are both listed, seven when neither is, as the three deep colour rows
// then drop out.
QString BuildDiagnosisReport(const QString &executableName, const QSet<QString> &encoders,
                             const QStringList &filters, const DiagnosisRunner &runner)
{
    QString report = QStringLiteral("Diagnostic results for the selected FFmpeg file (") + executableName
                     + QStringLiteral(")\n\n");
    QStringList reasons;
    QSet<QString> supported;
    // A row whose parent was not supported gets no line at all, rather than a "Not Supported" one.
    for (const QuestionRow &row : Questions()) {
        const QString label = QLatin1String(row.label);
        if (row.parent && !supported.contains(QLatin1String(row.parent)))
            continue;
        DiagnosisOutcome outcome = O::NotSupported;
        switch (row.kind) {
        // Names are compared exactly, so the set must hold them in lower case as the table does.
        case Kind::Encoder:
            outcome = std::any_of(row.names.cbegin(), row.names.cend(),
                                  [&](const QString &name) { return encoders.contains(name); })
                          ? O::Supported
                          : O::NotSupported;
            break;
        // Subtitles, for example, need both "subtitles" and "ass"; an empty filter list makes
        // these rows "Not Supported".
        case Kind::Filters:
            outcome = std::all_of(row.names.cbegin(), row.names.cend(),
                                  [&](const QString &name) { return filters.contains(name); })
                          ? O::Supported
                          : O::NotSupported;
            break;
        case Kind::TestEncode: {
            const TestEncodeVerdict verdict =
                ClassifyTestEncode(row.errors, runner(TestEncodeArguments(row.names.value(0),
                                                                          QLatin1String(row.pixelFormat))));
            outcome = verdict.outcome;
            // A supported verdict has no reason, so only failed or impossible tests reach the
            // closing section.
            if (!verdict.reason.isEmpty())
                reasons << label.simplified() + QStringLiteral(": ") + verdict.reason;
            break;
        }
        }
        // Stored with its blanks unchanged, unlike the simplified label in the reasons, so that a
        // child's parent text finds it.
        if (outcome == O::Supported)
            supported.insert(label);
        report += DiagnosisLine(label, outcome) + u'\n';
    }
    if (!reasons.isEmpty())
        report += QStringLiteral("\nWhy the tests failed:\n") + reasons.join(u'\n') + u'\n';
    return report;
}

// The banner with the version and build options is suppressed, so its text does not mix with the
// listing.
QStringList EncoderListingArguments()
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")};
}

QStringList FilterListingArguments()
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-filters")};
}
