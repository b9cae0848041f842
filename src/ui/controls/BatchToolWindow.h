#pragma once
// The frame the merge and the DVD ISO tools share: a window over the whole
// batch whose job is carried by the first item. It shows the scan of the
// batch in five labels, has a page panel whose last page follows the job
// (polling the job's item: progress, elapsed and remaining time, size), and
// leaves in one of three ways: without a job (Cancel, Escape, the frame's
// close: hidden, ToolDialogOpen cleared, the first item given back as it was
// before the tool prepared it), by its job's end (hidden on its first page),
// or when the program quits. Next and Start need a batch, Stop a running
// job. User-interface thread only.

#include "model/BatchNotifier.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
struct BatchCompatibility;

class BatchToolWindow : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    // The item of the job that runs (null when none).
    std::shared_ptr<batchObject> JobItem() const { return m_jobItem; }

protected:
    BatchToolWindow(ToolDialog tool, Qt::WindowFlags flags, int progressPeriodMs);

    struct ToolControls {
        QStackedWidget *pages = nullptr; // first page the summary, second the options, third the progress
        QLabel *files = nullptr, *videoCodec = nullptr, *resolution = nullptr, *fps = nullptr,
               *audioCodec = nullptr;
        QProgressBar *bar = nullptr;
        QLabel *elapsed = nullptr, *left = nullptr, *size = nullptr;
        QPushButton *next = nullptr, *start = nullptr, *stop = nullptr;
    };
    // Once the controls exist.
    void SetUpTool(const ToolControls &controls);

    // The five labels from the scan of the batch as it stands; the scan.
    BatchCompatibility ShowBatchSummary();
    void UpdateButtons();
    // The save question of the tool's output (the suffix added once, an
    // existing file asked about); a file of the batch is refused with
    // refusal. Empty when the user gave up.
    QString AskOutput(const QString &title, const QString &suggestedPath, const QString &suffix,
                      const QString &refusal);
    // Shows the progress page and runs the starter for the first item; a
    // start refused (or quit in the command-line editor) leaves the tool
    // without a job. True when the job runs.
    bool StartJob(const std::function<bool()> &start);
    // Stop: the job's item is asked to cancel; the job's end hides the window.
    void StopJob();
    void LeaveWithoutJob();

    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ProgressTick();
    void JobEnded();

    ToolDialog m_tool;
    ToolControls m_c;
    QTimer *m_progress = nullptr;
    std::shared_ptr<batchObject> m_jobItem;
    bool m_quitting = false;
};
