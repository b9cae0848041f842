#pragma once
// "Terminal FFmpeg Output": the console text of one batch item's current or
// last job. One window per item, made on its first request and released
// when the item leaves the batch; it is kept by the item's identity, so its
// buttons act on that item whatever rows move above it. The job controller
// hands the whole text over (while the window is shown, and at the job's
// end); the window only shows, saves, prints or empties it. "Follow" keeps
// the end in view while it is ticked; scrolling up unticks it. Closing
// hides the window. User-interface thread only.

#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QString>

#include <memory>

class ControlTableBase;
class QCheckBox;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class batchObject;

enum class TerminalControl { TerminalScreen, PushButton1, PushButton2, PushButton3, TerminalFollowSwitch };
QString ControlIdName(TerminalControl control);

class TerminalWindow : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    TerminalWindow();
    ~TerminalWindow() override;

    QPlainTextEdit *TerminalScreen = nullptr;
    QPushButton *PushButton1 = nullptr; // "Save"
    QPushButton *PushButton2 = nullptr; // "Print"
    QPushButton *PushButton3 = nullptr; // "Clear"
    QCheckBox *TerminalFollowSwitch = nullptr; // "Follow"

    // Replaces the whole text on show.
    void SetText(const QString &text);
    QString ShownText() const;
    bool Follows() const;

    void PushButton1_Action(); // Save: to a file the user chooses
    void PushButton2_Action(); // Print: through the print dialog
    void PushButton3_Action(); // Clear: the window and the item's console text
    // Prints the text on show, in the area's font; false when nothing could
    // be drawn on the printer.
    bool PrintText(QPrinter &printer) const;

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;

private:
    // The window's own item while it is in the batch.
    std::shared_ptr<batchObject> OwnItem() const;
    void ScrolledByUser();

    std::unique_ptr<ControlTableBase> m_table;
    bool m_replacing = false;
};

// The windows of the items, and the last text each item's job handed over
// (kept for the item, so a window opened after the job shows it).
// The item's window, made (hidden, filled) on first request.
TerminalWindow &TerminalWindowOf(const std::shared_ptr<batchObject> &item);
// The item's window when one was made; null otherwise.
TerminalWindow *ExistingTerminalWindow(const batchObject &item);
// The job controller's handover: the item's whole console text.
void SetTerminalText(const batchObject &item, const QString &text);
// What the item's window shows: the running job's text, else the text its
// last job handed over.
QString TerminalTextOf(const batchObject &item);
// Forgets the item's handed-over text (Clear).
void ForgetTerminalText(const batchObject &item);
// Releases the windows and texts of items no longer in the batch.
void ReleaseTerminalWindows();
// Hides every terminal window.
void HideTerminalWindows();
