#pragma once
// The subtitle extraction window: one subtitle stream of the item it was
// loaded for, or the captions embedded in its video, and the format to write
// it in; "Extract Subtitles" asks for the file and runs the extraction in
// the background (SubtitleExtractionRun), Cancel stops a running one or
// closes the window. The window closes at the end of a run, which says what
// was written where (with a way to the folder), or why nothing was. The
// format the user picks is kept in the preferences; the opener's choice for
// picture subtitles is not. One window, hidden on close; it follows the
// current item. User-interface thread only.

#include "engine/SubtitleExtraction.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class WindowExtractSubtitles : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowExtractSubtitles(QWidget *parent = nullptr);
    ~WindowExtractSubtitles() override;

    // The opener's rows and format (a row outside the formats selects the
    // first); choosing it is not the user's choice, so it is not kept.
    void SetSubtitleStreams(const QStringList &streamRows, int formatRow);
    bool IsExtracting() const { return m_run.IsRunning(); }
    SubtitleExtractionRun &Run() { return m_run; }

    QComboBox *ListSubtitlesStreams = nullptr;
    QComboBox *ExtractToFormat = nullptr;
    QPushButton *PushButton1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ExtractToFormat_Change();
    void PushButton1_Action();
    void PushButton2_Action();
    void SetBusy(bool busy);
    void RunEnded(const SubtitleExtractionOutcome &outcome);

    std::unique_ptr<ControlTable<>> m_controls;
    SubtitleExtractionRun m_run;
    bool m_quitting = false;
};

WindowExtractSubtitles &WindowExtractSubtitlesInstance();
WindowExtractSubtitles *ExistingWindowExtractSubtitles();
