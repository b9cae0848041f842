#pragma once
// Pictures made by an external program (ffmpeg, as a rule): a frame grab, a
// cropped or coloured preview, a still, one cell of a time strip.
//
// A request is an argument list (never a shell line) and what the run
// yields: a picture file, whose path the renderer appends as the last
// argument inside a private temporary folder of its own, or a picture on
// standard output. Every run has a time-out; the picture is checked (exit
// code 0, a picture that decodes, the expected size when one is asked for).
// The child leads a process group of its own: a time-out, a stop or the
// renderer's end ends everything it started, and so does its own end.
// A failure is reported as a failure with its reason, never with an earlier
// picture.
//
// RenderFrame runs one request to its end on the calling thread (any
// thread); RenderFramesTogether starts several at once and waits for all.
// FrameRenderer is the owner a window or a controller holds: the newest
// request wins. A request may ask for several pictures (the cells of a time
// strip): their runs go side by side and come back together. A request waits for the debounce; a burst gives one run, of
// the newest. A newer request ends the older run's child (our own child,
// never another process) and that run's result is dropped; an owner that
// sets letRunFinish keeps the running one instead: it ends and is reported,
// then one run of the newest request follows (a burst during a run gives
// exactly one more run, of the newest). Destroying the
// renderer (or Cancel) ends the running child and waits for its worker;
// nothing is reported after that.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QTemporaryDir;
template <class T>
class QFutureWatcher;

// The most a picture on standard output may take: an uncompressed 4096 x
// 4096 picture of four bytes a pixel, far above the largest frame asked for
// there (thumbnails and slider images of a few hundred pixels). A program
// that writes more is ended and has made no picture.
inline constexpr qsizetype kMaxStandardOutputPicture = qsizetype(4096) * 4096 * 4;

enum class FrameOutput {
    File,           // the renderer appends a file path of its private folder
    StandardOutput, // the arguments make the program write the picture to standard output
};

struct FrameRequest {
    // The program to run; empty: the ffmpeg in use (FFmpegExecutable).
    QString program;
    // No arguments: a request its owner could not build; it runs nothing and
    // fails as not started (after the debounce, as any other).
    QStringList args;
    FrameOutput output = FrameOutput::File;
    // The file's suffix for FrameOutput::File, which also names its format.
    QString fileSuffix = QStringLiteral("png");
    // When valid, a picture of another size is a failure.
    QSize expectedSize;
    int timeoutMs = 20000;
};

enum class FrameFailure {
    None,
    NotStarted, // no program, or it could not be started
    ExitCode,   // it ended with another code than 0, or crashed
    NoPicture,  // it ended well but left no picture that decodes, or wrote past kMaxStandardOutputPicture
    WrongSize,  // the picture is not of the expected size
    TimedOut,   // it was ended at the time-out
    Stopped,    // it was ended because the owner asked (newer request, cancel, close)
};

struct FrameResult {
    QImage picture; // null unless the run succeeded
    FrameFailure failure = FrameFailure::NotStarted;
    int exitCode = -1;
    // The program's last line of diagnostics (standard error), for messages.
    QString lastLine;
    // The number FrameRenderer::Request returned for this run (0 elsewhere).
    quint64 token = 0;
    // The most memory (bytes) the picture on standard output took while it
    // was read: at most kMaxStandardOutputPicture and one read.
    qsizetype outputPeak = 0;

    bool Succeeded() const { return failure == FrameFailure::None; }
};

// A sentence for a failure ("ffmpeg ended with exit code 1: <its last line>").
QString FrameFailureText(const FrameResult &result);

// Runs one request on the calling thread. folder: where a picture file is
// written (empty: a private temporary folder made for this run). stop: when
// set (by another thread), the child is ended and the result is Stopped.
FrameResult RenderFrame(const FrameRequest &request, const QString &folder = {},
                        const std::atomic<bool> *stop = nullptr);

// Starts every request at once (each its own child) and waits for all of
// them; results in the order of the requests.
std::vector<FrameResult> RenderFramesTogether(const std::vector<FrameRequest> &requests,
                                              const std::atomic<bool> *stop = nullptr);

class FrameRenderer : public QObject
{
    Q_OBJECT

public:
    explicit FrameRenderer(QObject *parent = nullptr);
    ~FrameRenderer() override; // ends a running child and waits for its worker

    // Asks for a picture; returns the request's token (increasing). The
    // request waits debounceMs for a newer one.
    quint64 Request(const FrameRequest &request);
    // Asks for several pictures at once; FinishedAll reports them together.
    quint64 RequestAll(const std::vector<FrameRequest> &requests);
    // Drops a waiting request and ends a running child: nothing is reported.
    void Cancel();
    // Ends a running child and waits until its worker has finished; nothing
    // is reported for it.
    void CancelAndWait();
    // A request waits, or a run is going or has yet to report its result.
    bool IsBusy() const;
    bool IsRunning() const;

    // How long a request waits for a newer one. Tests may change it.
    int debounceMs = 250;
    // A newer request waits for the running one to end (and be reported)
    // instead of ending it.
    bool letRunFinish = false;
    // Runs started so far (a test counts them).
    int Starts() const { return m_starts; }

signals:
    // After the run of the newest request, on the thread of the renderer:
    // its picture or its failure. Superseded or cancelled runs report nothing.
    void Finished(const FrameResult &result);
    // The same for RequestAll: every result in the order of its requests.
    void FinishedAll(quint64 token, const std::vector<FrameResult> &results);

private:
    void StartNewest();
    void RunEnded();
    void Report(const std::vector<FrameResult> &results);

    QTimer m_debounce;
    struct Pending {
        std::vector<FrameRequest> requests;
        bool many = false;
        quint64 token = 0;
    };
    std::optional<Pending> m_pending;
    bool m_runningMany = false;
    quint64 m_runningToken = 0;
    quint64 m_lastToken = 0;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QFutureWatcher<std::vector<FrameResult>>> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop;
    int m_starts = 0;
};

Q_DECLARE_METATYPE(FrameResult)
Q_DECLARE_METATYPE(std::vector<FrameResult>)
