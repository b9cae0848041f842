#pragma once
// The merge tool: every batch item, in list order, joined into one file,
// carried as a job by the first item. Three pages: the summary of the batch
// (how many files, and whether they share codecs, frame size, aspect and
// rate), the options (the merge mode, "Same Format as Source" or a format
// from the preset menu, the stream-copy boxes) and the progress of the
// running merge. The window holds no merge rule: the scan, the container
// choice, the starters and the duration check are core's; it polls the
// job's item for the progress page.
//
// The opener prepares the first item (and takes its snapshot) and loads the
// window with it; OpenForBatch then applies the same-format container and
// fills the summary. Cancel, Escape and the frame's close (none while a
// merge runs) give the first item back as it was. One window, hidden,
// never closed; modal while it is shown. User-interface thread only.

#include "command/AssemblyRequest.h"
#include "ui/controls/BatchToolWindow.h"
#include "ui/controls/ControlTable.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class WindowMerge : public BatchToolWindow
{
    Q_OBJECT

public:
    explicit WindowMerge(QWidget *parent = nullptr);
    ~WindowMerge() override;

    // The opening: the summary page, the same-format container when the box
    // is ticked, the summary of the batch and the merge mode it needs.
    void OpenForBatch();
    // The stream-copy boxes as the starters take them.
    MergeRequest Request() const;

    QStackedWidget *PagePanel1 = nullptr;
    QLabel *StartText391112 = nullptr;
    QLabel *mergeFilesLabel = nullptr;
    QLabel *StartText391113 = nullptr;
    QLabel *mergeVideoCodecLabel = nullptr;
    QLabel *StartText3911 = nullptr;
    QLabel *mergerresolutionLabel = nullptr;
    QLabel *StartText39111 = nullptr;
    QLabel *mergeFPSLabel = nullptr;
    QLabel *StartText3911131 = nullptr;
    QLabel *mergeAudioCodecLabel = nullptr;
    QPushButton *HUDButtonStartMakeISO11 = nullptr;  // "Cancel" of the summary
    QPushButton *HUDButtonStartMakeISO112 = nullptr; // "Next"
    QLabel *StartText391111 = nullptr;
    QComboBox *MergeModeOptions = nullptr;
    QCheckBox *MergingSameFormatAsSource = nullptr;
    QPushButton *HUDButtonStartMakeISO1111 = nullptr; // "Choose Format"
    QCheckBox *MergingCopySubtitles = nullptr;
    QCheckBox *MergingCopyAllStreams = nullptr;
    QPushButton *HUDButtonStartMakeISO1112 = nullptr; // "Cancel" of the options
    QPushButton *HUDButtonStartMakeISO = nullptr;     // "Start"
    QLabel *LabelTimeElapsed = nullptr;
    QProgressBar *MergeProgressBar = nullptr;
    QLabel *LabelTimeLeft = nullptr;
    QLabel *LabelFileSize = nullptr;
    QPushButton *HUDButtonStartMakeISO1 = nullptr; // "Stop"

private:
    void HUDButtonStartMakeISO112_Action();
    void HUDButtonStartMakeISO11_Action();
    void MergingSameFormatAsSource_Action();
    void HUDButtonStartMakeISO1111_Action();
    void HUDButtonStartMakeISO_Action();

    std::unique_ptr<ControlTable<>> m_controls;
};

WindowMerge &WindowMergeInstance();
WindowMerge *ExistingWindowMerge();
