#pragma once
// The "FFmpeg Command Line" editor: a job's assembled line shown, modally,
// between its assembly and the job's start. Use hands the edited text to the
// starter's store (which checks it: a refused text is told and the editor
// stays open), Restore puts the assembled line back, Quit abandons the job.
// Escape quits too. The window starts nothing; the starter reaches it
// through the dialog handler. One window at a time, released when it closes.
// User-interface thread only.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class ControlTableBase;
class MiniMenuBar;
class QPlainTextEdit;
class QPushButton;

enum class LineEditControl { FFmpegCommandLineText, PushButton1, PushButton4, PushButton5 };
QString ControlIdName(LineEditControl control);

class WindowFFMPGLineEdit : public QDialog
{
    Q_OBJECT

public:
    using Store = std::function<QString(const QString &text)>;

    explicit WindowFFMPGLineEdit(QWidget *parent = nullptr);
    ~WindowFFMPGLineEdit() override;

    // Fills the editor with the assembled line and the store of its item.
    void Open(const QString &line, Store use);
    // Open, then shows the window modally until Use or Quit; true when a
    // text was used. The window is released afterwards.
    bool Edit(const QString &line, Store use);
    // How the window was last left: true after Use stored the text.
    bool Used() const { return m_used; }

    QPlainTextEdit *FFmpegCommandLineText = nullptr;
    QPushButton *PushButton1 = nullptr; // "Quit"
    QPushButton *PushButton4 = nullptr; // "Restore"
    QPushButton *PushButton5 = nullptr; // "Use"
    MiniMenuBar *EditMenuBar = nullptr;

    void PushButton1_Action();
    void PushButton4_Action();
    void PushButton5_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<ControlTableBase> m_table;
    QString m_line;
    Store m_use;
    bool m_used = false;
};

// The open editor, or a new one.
WindowFFMPGLineEdit &WindowFFMPGLineEditInstance();
WindowFFMPGLineEdit *ExistingWindowFFMPGLineEdit();
