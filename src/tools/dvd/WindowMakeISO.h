#pragma once
// The DVD ISO tool ("Create DVD ISO"): every batch item authored onto one
// video DVD image, carried as a job by the first item. Three pages: the
// check of the batch (how many files, and whether they share codecs, frame
// size, aspect and rate; a batch that does not cannot go on), the DVD
// options (video standard, aspect ratio, chapters, borders, removal of the
// VOB work files, burning), and the progress of the running job. The rules
// are core's (the scan, the standard's settings, the starter); the window
// polls the job's item for the progress page.
//
// The opener prepares the first item for a DVD (and takes its snapshot),
// loads the window with it and calls OpenForBatch; both Cancels, Escape and
// the frame's close (none while the job runs) give the first item back as
// it was. One floating window of 582 x 234, hidden, never closed; it does
// not block the main window. User-interface thread only.

#include "ui/controls/BatchToolWindow.h"
#include "ui/controls/ControlTable.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class WindowMakeISO : public BatchToolWindow
{
    Q_OBJECT

public:
    explicit WindowMakeISO(QWidget *parent = nullptr);
    ~WindowMakeISO() override;

    // The rows the opener reads to give the first item its border filter.
    struct BorderRows {
        int borders = 1; // "None", "Auto Padding", "Auto Cropping"
        int aspect = 0;  // "16:9", "4:3", "Full Resolution", "Panavision 2.35:1"
    };
    // The opening: the check page with the scan of the batch, the standard
    // of its frame rate (given to the first item), the start and progress
    // controls shown; answers the border and aspect rows.
    BorderRows OpenForBatch();

    QStackedWidget *PagePanel1 = nullptr;
    QLabel *mergeFPSLabel = nullptr;
    QLabel *StartText39111 = nullptr;
    QPushButton *HUDButtonStartMakeISO112 = nullptr;  // "Next"
    QPushButton *HUDButtonStartMakeISO11 = nullptr;   // "Cancel" of the check page
    QPushButton *HUDButtonStartMakeISO1112 = nullptr; // "Cancel" of the options page
    QLabel *LabelFileSize = nullptr;
    QLabel *LabelTimeLeft = nullptr;
    QLabel *LabelTimeElapsed = nullptr;
    QProgressBar *MakeIsoProgressBar = nullptr;
    QLabel *StartText391112 = nullptr;
    QLabel *mergeFilesLabel = nullptr;
    QLabel *mergeVideoCodecLabel = nullptr;
    QLabel *mergeAudioCodecLabel = nullptr;
    QLabel *StartText391113 = nullptr;
    QLabel *StartText3911131 = nullptr;
    QLabel *StartText3911 = nullptr;
    QLabel *mergerresolutionLabel = nullptr;
    QLabel *StartText391 = nullptr;
    QLabel *StartText391114 = nullptr;
    QCheckBox *VideoDVDWriting = nullptr;
    QComboBox *VideoDVDSARForce = nullptr;
    QCheckBox *VideoDVDRemoveVOBfiles = nullptr;
    QComboBox *VideoDVDChapters = nullptr;
    QComboBox *VideoDVDPALNTSC = nullptr;
    QLabel *StartText3911141 = nullptr;
    QPushButton *HUDButtonStartMakeISO1 = nullptr; // "Stop"
    QPushButton *HUDButtonStartMakeISO = nullptr;  // "Start"
    QComboBox *VideoDVDBorders = nullptr;
    QLabel *StartText39112 = nullptr;

private:
    void HUDButtonStartMakeISO112_Action();
    void HUDButtonStartMakeISO11_Action();
    void HUDButtonStartMakeISO1112_Action();
    void VideoDVDPALNTSC_Change();
    void HUDButtonStartMakeISO_Action();

    std::unique_ptr<ControlTable<>> m_controls;
};

WindowMakeISO &WindowMakeISOInstance();
WindowMakeISO *ExistingWindowMakeISO();
