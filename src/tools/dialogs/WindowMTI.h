#pragma once
// The movie-to-images dialog ("Export to images"): image format, size,
// which frames and the numbering of the image names; Extract starts the job
// for the item the window was loaded for (MTIMainEngine) and reads "Cancel"
// while it runs; the bar shows the seconds done. A failure is told in a
// message; a finished job hides the window. The window fills a request for
// the job and holds no rule of its own. One window, hidden on close; it
// follows the current item. User-interface thread only.

#include "engine/MovieToImages.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <memory>

class MTIMainEngine;
struct MovieToImagesOutcome;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class WindowMTI : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowMTI(QWidget *parent = nullptr);
    ~WindowMTI() override;

    // The request the controls give now.
    MovieToImagesRequest Request() const;
    // The job of the loaded item (null when it has none).
    std::shared_ptr<MTIMainEngine> Job() const;

    QLabel *StaticText212 = nullptr;
    QComboBox *imageFormat = nullptr;
    QLabel *StaticText2121 = nullptr;
    QComboBox *imageResolution = nullptr;
    QLineEdit *imagesWidth = nullptr;
    QLineEdit *imagesHeight = nullptr;
    QLabel *StaticText21211 = nullptr;
    QComboBox *imageFrames = nullptr;
    QLineEdit *imagesFramesSecs = nullptr;
    QLabel *Label00001 = nullptr;
    QComboBox *imageNumbering = nullptr;
    QProgressBar *MTIProgressBar = nullptr;
    QPushButton *imageStartButton1 = nullptr;
    QPushButton *imageStartButton = nullptr;

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void imageResolution_Change();
    void imageStartButton_Action();
    void imageStartButton1_Action();
    void SetRunning(bool running);
    void JobEnded(const MovieToImagesOutcome &outcome);

    std::unique_ptr<ControlTable<>> m_controls;
    bool m_quitting = false;
};

WindowMTI &WindowMTIInstance();
WindowMTI *ExistingWindowMTI();
