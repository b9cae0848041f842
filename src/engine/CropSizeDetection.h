#pragma once
// Crop-size detection: ffmpeg's cropdetect over the start of an item's
// source (ten seconds for the crop window and the filters window's crop
// page, the first minute for the conversion's detection pass), and the four
// crop margins that its last report gives. One routine for all three: the
// same arguments (black limit and reset of the record, rounding 2), the same
// reading of the report and the same rejections. A report made from black
// frames only (sizes of zero or below) is no crop: the routine then measures
// as long again from a tenth of the duration before it says nothing was
// detected.
//
// The margins are those the conversion crops (CropPassPlan): what its filter
// text keeps of the frame, so that the windows show what the file gets.
//
// The run happens on a worker thread (through the program runner, with a
// time-out and a cancel); the margins are worked out and stored on the
// user-interface thread when it ends, into the item and into the filter
// record the detection was started for, whatever the editors show by then.
// A run that fails, finds nothing, times out or is cancelled stores nothing
// and leaves the item's margins unknown, so that a later run can try again.

#include "command/filters/CropPreviewChain.h" // CropFrameOf
#include "model/CropMargins.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class batchObject;
struct FilterObject;
template <class T>
class QFutureWatcher;

// What a detection works from: the item's probed facts and the filter's
// settings, copied when it starts.
struct CropDetectionInput
{
    QString videoResolution; // "WxH"
    QString videoSARDAR; // "SAR a:b DAR c:d"
    QString videoFPS;
    QString videoPixelFormat; // the chroma grid ffmpeg's crop keeps to
    bool squarePixels = true; // square-pixel mode "Auto": measure the picture scaled to square pixels
    // How the rectangle becomes margins, numbered as the crop modes: 0
    // "Auto" and 1 (and any other value) "Auto with preserving optical
    // centre" as the conversion crops them (with the modulus), 2 "4:3" and 3
    // "16:9" the centred area of that shape (no report needed), 4 "Manual"
    // the detected rectangle itself.
    int mode = 0;
    int modulus = 16;
    // cropdetect's black limit (0 to 100, as the record's slider) and reset
    // count (0 to 255); out-of-range values are held at the ends.
    int threshold = 36;
    int reset = 0;
    // The source's length in seconds (0 when unknown): where the second
    // measurement starts.
    double durationSeconds = 0;
};

// The input for a run for a crop record: the item's probed facts, the
// record's square-pixel mode, crop mode, modulus, black limit and reset.
CropDetectionInput CropDetectionInputFor(const batchObject &item, const FilterObject &filter);
// The input of the conversion's detection pass: the item's probed facts and
// the crop settings the conversion's filter chain copied into the item.
CropDetectionInput CropDetectionInputForPass(const batchObject &item);

// How much of the source a measurement decodes: the windows measure ten
// seconds, the conversion's pass the first minute.
inline constexpr double kCropWindowSpanSeconds = 10;
inline constexpr double kCropPassSpanSeconds = 60;

// ffmpeg's arguments: the seek (only when startSeconds > 0, before the
// input), the source, no audio, the optional square-pixel scaling and
// cropdetect (the input's black limit, sizes even, its reset), the span's
// frames (by the frame rate, or by time when it is unknown), no output.
QStringList CropDetectArguments(const QString &source, const CropDetectionInput &input, double spanSeconds,
    double startSeconds = 0);

// Where the second measurement starts: a tenth of the duration; 0 (none)
// when the duration is unknown or no longer than the span (measured whole).
double CropDetectRetryStart(double durationSeconds, double spanSeconds);

// One ffmpeg run of the detection: its console output, or nullopt with the
// reason (failure, time-out, stop) in *failure.
using CropDetectRunner = std::function<std::optional<QString>(const QStringList &args, QString *failure)>;

struct CropReportOutcome
{
    QString report; // "crop=W:H:X:Y"; empty when nothing was detected
    QString message; // why not, when empty
    int runs = 0; // how many ffmpeg runs it took (1 or 2)
};

// The detection itself, on the calling thread: the span from the start,
// and, when that gives no usable report, the span from a tenth of the
// duration. A run that fails ends it (no second run).
CropReportOutcome DetectCropReport(
    const QString &source, const CropDetectionInput &input, double spanSeconds, const CropDetectRunner &run);

// The margins of a cropdetect report ("crop=W:H:X:Y") in the input's mode;
// nullopt with the reason when the frame size is unknown or the rectangle
// does not lie inside the frame (modes 2 and 3 need only the frame).
std::optional<CropMargins> CropMarginsFromReport(
    const CropDetectionInput &input, const QString &report, QString *reason = nullptr);

enum class CropDetectionStatus {
    Found, // the margins were stored
    Failed, // ffmpeg failed or reported no usable rectangle (message says why)
    TimedOut, // ffmpeg took longer than the time-out and was stopped
    Cancelled, // the user stopped it
};

struct CropDetectionResult
{
    CropDetectionStatus status = CropDetectionStatus::Failed;
    CropMargins margins;
    QString message; // for Failed and TimedOut
    std::shared_ptr<FilterObject> filter; // the record the detection was started for
};

class CropSizeDetection : public QObject
{
    Q_OBJECT

public:
    enum class Start { Started, AlreadyKnown, Busy, NoSource };

    explicit CropSizeDetection(QObject *parent = nullptr);
    ~CropSizeDetection() override;

    // Starts a run for the item's source with the filter's settings
    // (square-pixel mode, crop mode, modulus, black limit, reset). An item
    // whose margins are known already starts nothing (its crop settings
    // change that); so does a second start while one runs.
    Start Begin(const std::shared_ptr<batchObject> &item, const std::shared_ptr<FilterObject> &filter);
    // Stops a running detection: nothing is stored.
    void Cancel();
    bool IsRunning() const;
    // The record a running detection writes into.
    std::shared_ptr<FilterObject> Filter() const { return m_filter; }

    // How long ffmpeg may take, and the program run (tests may change both
    // before a start).
    int timeoutMs = 60000;
    QString ffmpeg;

signals:
    // After a run, on the user-interface thread, once its result is stored.
    void Finished(const CropDetectionResult &result);

private:
    void RunEnded();

    std::shared_ptr<batchObject> m_item;
    std::shared_ptr<FilterObject> m_filter;
    CropDetectionInput m_input;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<std::atomic<bool>> m_timedOut;
    std::unique_ptr<QFutureWatcher<CropReportOutcome>> m_watcher;
};
