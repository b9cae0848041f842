#pragma once
// The images-to-movie dialog: one picture of a numbered series is the item;
// the dialog shows the series' first and last numbers, the time per
// picture, the rate, the movie length, looping and transparency, and Start
// hands the item to the images-to-movie job with a request filled here (the
// command assembly never reads the window). The series is found by the scan
// in core (ImageSequence); the estimate is checked before anything is
// written. It edits the item it was loaded for and does nothing without a
// current item. One window, hidden on close. User-interface thread only.

#include "engine/ImageSequence.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowITM : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowITM(QWidget *parent = nullptr);
    ~WindowITM() override;

    // The input the dialog built for ffmpeg (quoted for the stored line).
    QString InputFileForITM() const { return m_defaults.inputFile; }
    const ImageSequenceScan &LastScan() const { return m_scan; }

    QPushButton *imageStartButton = nullptr;
    QPushButton *imageStartButton1 = nullptr;
    QComboBox *ImageSourceCounterFormat = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *ImageSourceFrameDuration = nullptr;
    QLineEdit *ImageSourceStart = nullptr;
    QLineEdit *ImageSourceEnd = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *ImageSourceLength = nullptr;
    QCheckBox *ImageSourceLoop = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *ImageSourceFPS = nullptr;
    QLabel *Label6 = nullptr;
    QCheckBox *ImageSourceTransparancy = nullptr;

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;

private:
    void imageStartButton_Action();
    void imageStartButton1_Action();
    void ImageSourceFPS_Change();
    // The movie's file: asked for, or the default name in the output folder
    // (an existing file asked about); empty when the user gave up.
    QString ChooseOutputFile(const batchObject &item) const;

    std::unique_ptr<ControlTable<>> m_controls;
    ImageSequenceScan m_scan;
    ImagesToMovieDefaults m_defaults;
};

WindowITM &WindowITMInstance();
WindowITM *ExistingWindowITM();
