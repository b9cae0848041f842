#pragma once
// The integrity check window: the log level, "Check Integrity" (which reads
// "Stop Checking" while a check runs), ffmpeg's report in the log and a busy
// bar. The check (IntegrityCheckRun) decodes the source of the item the
// window was loaded for (it follows the current item) in the background.
// While a check runs the window refuses to close, except when the program
// quits, which ends the check's ffmpeg. One window, resizable down to
// 400 x 250, hidden on close. User-interface thread only.

#include "engine/IntegrityCheck.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <memory>

class QComboBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class WindowCheckIntegrity : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowCheckIntegrity(QWidget *parent = nullptr);
    ~WindowCheckIntegrity() override;

    bool IsChecking() const { return m_run.IsRunning(); }
    IntegrityCheckRun &Run() { return m_run; }

    QComboBox *PopupMenuLogType = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPlainTextEdit *TextAreaLog = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void PushButton1_Action();
    void SetChecking(bool checking);
    void AppendLog(const QString &text);

    std::unique_ptr<ControlTable<>> m_controls;
    IntegrityCheckRun m_run;
    bool m_quitting = false;
};

WindowCheckIntegrity &WindowCheckIntegrityInstance();
WindowCheckIntegrity *ExistingWindowCheckIntegrity();
