/*
 * Measures the black borders of a video with ffmpeg's cropdetect and turns the reported rectangle
 * into crop margins. The free functions prepare the input and arguments and read the report;
 * CropSizeDetection runs them in the background. Begin copies what the worker needs and starts it,
 * the worker calls DetectCropReport, and RunEnded works out and stores the margins once the worker
 * is done. Both sides share the atomic cancel and time-out flags, which Begin renews for each run.
 */
#include "engine/CropSizeDetection.h"

#include "command/filters/CropPassPlan.h"
#include "engine/AnalysisResults.h"
#include "engine/ChildOwners.h"
#include "engine/ProgramRunner.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <cmath>

namespace {

// The item's probed facts a detection works from.
CropDetectionInput ProbedFacts(const batchObject &item)
{
    CropDetectionInput input;
    input.videoResolution = item.VideoResolution;
    input.videoSARDAR = item.VideoSARDAR;
    input.videoFPS = item.VideoFPS;
    input.videoPixelFormat = item.VideoPixelFormat;
    input.durationSeconds = TimeTextToSeconds(item.PlayTime);
    return input;
}

} // namespace

CropDetectionInput CropDetectionInputFor(const batchObject &item, const FilterObject &filter)
{
    CropDetectionInput input = ProbedFacts(item);
    input.squarePixels = filter.CropSquareType == 0;
    input.mode = filter.CropMode;
    input.modulus = filter.CropModulus;
    input.threshold = filter.CropModeThreshold;
    input.reset = filter.CropModeReset;
    return input;
}

CropDetectionInput CropDetectionInputForPass(const batchObject &item)
{
    CropDetectionInput input = ProbedFacts(item);
    input.squarePixels = item.checkSquareType == 0;
    input.mode = item.checkMode;
    input.modulus = item.checkCropModulus;
    input.threshold = item.checkCropThreshold;
    input.reset = item.checkCropReset;
    return input;
}

// With a span of 10, a source of 100 seconds gives 10 and one of 8 seconds gives 0, which
// DetectCropReport takes as no second run. An infinite or NaN duration also gives 0.
double CropDetectRetryStart(double durationSeconds, double spanSeconds)
{
    // A source no longer than the span was measured whole the first time.
    return std::isfinite(durationSeconds) && durationSeconds > spanSeconds ? durationSeconds / 10 : 0;
}

CropReportOutcome DetectCropReport(
    const QString &source, const CropDetectionInput &input, double spanSeconds, const CropDetectRunner &run)
{
    CropReportOutcome outcome;
    const double retry = CropDetectRetryStart(input.durationSeconds, spanSeconds);
    for (const double start : {0.0, retry}) {
        // The first start is 0 as well, so the test applies only once a run has been made; a retry
        // from 0 would measure the same frames again.
        if (outcome.runs > 0 && start <= 0)
            break;
        QString failure;
        ++outcome.runs;
        const std::optional<QString> output = run(CropDetectArguments(source, input, spanSeconds, start), &failure);
        if (!output) {
            outcome.message = failure;
            return outcome;
        }
        outcome.report = CropReportFromOutput(*output);
        if (!outcome.report.isEmpty()) {
            outcome.message.clear();
            return outcome;
        }
    }
    outcome.message = outcome.runs > 1
        ? QStringLiteral("No picture was detected: the measured frames are black.")
        : QStringLiteral("No picture was detected: ffmpeg reported no crop size.");
    return outcome;
}

QStringList CropDetectArguments(
    const QString &source, const CropDetectionInput &input, double spanSeconds, double startSeconds)
{
    // Black limit and reset as the record's sliders allow them; the sizes
    // are rounded to even numbers.
    const QString filter = (input.squarePixels ? QStringLiteral("scale=iw*sar:ih,") : QString()) +
        QStringLiteral("cropdetect=%1:2:%2").arg(qBound(0, input.threshold, 100)).arg(qBound(0, input.reset, 255));
    // The span from where it starts: counted in frames at the probed rate,
    // or by time when the rate is unknown (a count of 0 would measure
    // nothing).
    const double span = spanSeconds > 0 && std::isfinite(spanSeconds) ? spanSeconds : kCropWindowSpanSeconds;
    const double fps = Val(input.videoFPS);
    // At 29.97 frames a second and a span of 10 this asks for 300 frames (299.7 rounded).
    const QStringList length = fps > 0 && std::isfinite(fps)
        ? QStringList {QStringLiteral("-vframes"), QString::number(qRound64(fps * span))}
        : QStringList {QStringLiteral("-t"), FormatReal(span)};
    // Given before -i, -ss seeks in the input, so ffmpeg skips ahead instead of decoding and
    // discarding everything up to the start.
    const QStringList seek = startSeconds > 0 && std::isfinite(startSeconds)
        ? QStringList {QStringLiteral("-ss"), FormatReal(startSeconds)}
        : QStringList {};
    return seek + QStringList {QStringLiteral("-i"), source, QStringLiteral("-an"), QStringLiteral("-vf"), filter} +
        length + QStringList {QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

namespace {

bool Fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

std::optional<CropMargins> CropMarginsFromReport(
    const CropDetectionInput &input, const QString &report, QString *reason)
{
    const QSize frame = CropFrameOf(input.videoResolution, input.videoSARDAR, input.squarePixels);
    if (frame.isEmpty()) {
        Fail(reason, QStringLiteral("The frame size of the source is not known."));
        return std::nullopt;
    }
    const ChromaGrid grid = ChromaGridOf(input.videoPixelFormat);
    // The fixed shapes: the centred area the conversion keeps, whatever was
    // detected.
    if (input.mode == 2 || input.mode == 3)
        return FixedShapeOutcome(frame, input.mode == 3, grid).kept;
    const int frameWidth = frame.width();
    const int frameHeight = frame.height();

    // Without the marker indexOf gives -1 and mid starts at 4; that does no harm, because the next
    // test rejects such a report before a field is read.
    const QStringList fields = report.mid(report.indexOf(QStringLiteral("crop=")) + 5).split(u':');
    if (!report.contains(QStringLiteral("crop=")) || fields.size() < 4) {
        Fail(reason, QStringLiteral("ffmpeg reported no crop size."));
        return std::nullopt;
    }
    const int cw = CutToInt(Val(fields[0])), ch = CutToInt(Val(fields[1]));
    const int cx = CutToInt(Val(fields[2])), cy = CutToInt(Val(fields[3]));
    // The scaled picture may come out a pixel wider than the frame worked
    // out here; a rectangle further outside is no crop of this frame.
    const int slack = input.squarePixels ? 1 : 0;
    if (cw <= 0 || ch <= 0 || cx < 0 || cy < 0 || cx + cw > frameWidth + slack || cy + ch > frameHeight) {
        Fail(reason,
            QStringLiteral("The detected rectangle %1 does not lie inside the %2x%3 frame.")
                .arg(report.trimmed())
                .arg(frameWidth)
                .arg(frameHeight));
        return std::nullopt;
    }
    // For crop=1920:800:0:140 in a 1920x1080 frame this gives left 0, right 0, top 140 and bottom
    // 140. Right is held at 0 because the slack lets the rectangle reach one pixel past the edge;
    // the height has no slack, so bottom cannot be negative.
    const CropMargins detected {cx, qMax(0, frameWidth - cx - cw), cy, frameHeight - cy - ch};
    if (input.mode == 4)
        return detected;
    // Keeping the centre means taking the larger margin from both sides, so twice that margin must
    // leave some picture: in a width of 1920, a left margin of 1000 would take 2000 and is
    // refused.
    if (input.mode != 0 && (2 * qMax(detected.left, detected.right) >= frameWidth
                               || 2 * qMax(detected.top, detected.bottom) >= frameHeight)) {
        Fail(reason, QStringLiteral("The picture is not centred enough to keep its optical centre."));
        return std::nullopt;
    }
    // What the conversion's filter text keeps of the frame.
    CropSettings settings;
    settings.videoResolution = input.videoResolution;
    settings.videoSARDAR = input.videoSARDAR;
    settings.squareType = input.squarePixels ? 0 : 1;
    settings.mode = input.mode;
    settings.modulus = input.modulus;
    const CropPassPlanResult planned = PlanCropPass(settings, report);
    return CropPassOutcomeOf(planned.plan, grid).kept;
}

CropSizeDetection::CropSizeDetection(QObject *parent)
    : QObject(parent)
{
    // Registers one callback that asks the run to stop and one that blocks until the worker has
    // ended. Both use this object, which is why the destructor removes them before anything else.
    ChildOwners::Add(this, [this] { Cancel(); }, [this] {
        if (m_watcher && m_watcher->isRunning())
            m_watcher->waitForFinished();
    });
}

CropSizeDetection::~CropSizeDetection()
{
    ChildOwners::Remove(this);
    // The worker is ours until it has ended.
    if (m_watcher && m_watcher->isRunning()) {
        // The flag has to be set before the wait, or the destructor would block until ffmpeg ended
        // by itself or timed out.
        m_cancel->store(true);
        m_watcher->waitForFinished();
    }
}

bool CropSizeDetection::IsRunning() const
{
    return m_watcher && m_watcher->isRunning();
}

CropSizeDetection::Start CropSizeDetection::Begin(
    const std::shared_ptr<batchObject> &item, const std::shared_ptr<FilterObject> &filter)
{
    // Tested before a member is replaced, because RunEnded still needs the item, filter and input
    // of the running detection.
    if (IsRunning())
        return Start::Busy;
    if (!item || !filter || item->sourcePath.isEmpty())
        return Start::NoSource;
    if (item->VideoCropValuesKnown)
        return Start::AlreadyKnown;
    m_item = item;
    m_filter = filter;
    m_input = CropDetectionInputFor(*item, *filter);

    const QString program = ffmpeg.isEmpty() ? FFmpegExecutable : ffmpeg;
    const QString source = item->sourcePath;
    const CropDetectionInput input = m_input;
    // New flags for each run, so that a stop or time-out of an earlier run cannot mark this one.
    // The worker holds its own shared pointers to them and copies of the other values, and so
    // reads none of this object's members.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_timedOut = std::make_shared<std::atomic<bool>>(false);
    const auto cancel = m_cancel;
    const auto timedOut = m_timedOut;
    const int timeout = timeoutMs;
    m_watcher = std::make_unique<QFutureWatcher<CropReportOutcome>>();
    // Connected before setFuture, so that the end of a very short run is not missed.
    connect(m_watcher.get(), &QFutureWatcher<CropReportOutcome>::finished, this, &CropSizeDetection::RunEnded);
    m_watcher->setFuture(QtConcurrent::run([program, source, input, cancel, timedOut, timeout] {
        // One time-out for the whole detection, both measurements.
        const QDeadlineTimer deadline(timeout);
        return DetectCropReport(source, input, kCropWindowSpanSeconds,
            [&](const QStringList &args, QString *failure) -> std::optional<QString> {
            // The first callback passes on a user's stop, the second a time-out. The second also
            // sets the shared flag, since RunEnded tells the two apart by the flags and not by the
            // failure text.
            ProgramRunner runner([cancel] { return cancel->load(); },
                [deadline, timedOut] {
                    // The copied deadline keeps its absolute end: if the first measurement took 50
                    // of 60 seconds, the second has 10 left.
                    if (!deadline.hasExpired())
                        return false;
                    timedOut->store(true);
                    return true;
                });
            runner.pollMs = 50;
            runner.graceMs = 1000;
            ProgramRun what;
            what.program = program;
            what.args = args;
            const ProgramResult run = runner.Run(what);
            if (run.outcome == JobOutcome::Success)
                return run.facts.ownOutput;
            *failure = run.startError.isEmpty() ? JobOutcomeText(run.outcome, run.facts) : run.startError;
            return std::nullopt;
        });
    }));
    return Start::Started;
}

void CropSizeDetection::Cancel()
{
    if (m_cancel)
        m_cancel->store(true);
}

void CropSizeDetection::RunEnded()
{
    const CropReportOutcome run = m_watcher->result();
    CropDetectionResult result;
    // Looked at first, so that a stop requested after the worker found a report, but before this
    // slot ran, still stores nothing.
    if (m_cancel->load()) {
        result.status = CropDetectionStatus::Cancelled;
    } else if (m_timedOut->load()) {
        result.status = CropDetectionStatus::TimedOut;
        result.message = QStringLiteral("ffmpeg did not finish within %1 seconds.").arg(timeoutMs / 1000);
    } else if (run.report.isEmpty()) {
        result.message = run.message;
    } else if (const auto margins = CropMarginsFromReport(m_input, run.report, &result.message)) {
        result.status = CropDetectionStatus::Found;
        result.margins = *margins;
        // The item keeps the rectangle that was detected (from which the
        // conversion's crop follows for any mode and modulus), the record
        // what its mode keeps of it.
        CropDetectionInput asDetected = m_input;
        asDetected.mode = 4;
        // Modes 2 and 3 do not read the report's rectangle, so it can still be rejected here; the
        // kept margins then stand in for it.
        const CropMargins detected = CropMarginsFromReport(asDetected, run.report).value_or(*margins);
        m_item->VideoCropLeft = detected.left;
        m_item->VideoCropRight = detected.right;
        m_item->VideoCropTop = detected.top;
        m_item->VideoCropBottom = detected.bottom;
        m_item->VideoCropValuesKnown = true;
        m_filter->CropLeft = margins->left;
        m_filter->CropRight = margins->right;
        m_filter->CropTop = margins->top;
        m_filter->CropBottom = margins->bottom;
    }
    // This slot is called from the watcher's own signal, so the watcher is given up here and
    // deleted later by the event loop, not while it is still emitting.
    m_watcher.release()->deleteLater();
    m_item.reset();
    result.filter = std::exchange(m_filter, nullptr);
    // Sent last, when the item, filter and watcher have been let go, so that a receiver can call
    // Begin again from its slot.
    emit Finished(result);
}
