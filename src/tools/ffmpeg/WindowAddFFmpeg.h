#pragma once
// The add window of a hand-chosen ffmpeg executable: its path and checksum
// (informational; an optional expected checksum must match before it can be
// used), "Use and Copy to User AppData Folder (Recommended)", "Use" and
// "Cancel". A modal frameless dialog, one at a time, released when it
// closes. The use buttons hand the file to the one registration routine in
// core; once it is registered or refused, the add window and the install
// guide close through the setup's finish routine. Cancel closes the add
// window alone. User-interface thread only.

#include "probe/FFmpegRegistration.h"

#include <QDialog>
#include <QString>

#include <memory>

class ControlTableBase;
class QLabel;
class QLineEdit;
class QPushButton;

enum class AddFFmpegControl { PushButton1, PushButton2, PushButton3, LabelChecksum, ExpectedChecksum, ChecksumVerdict };
QString ControlIdName(AddFFmpegControl control);

// The checksum algorithm chosen (the row of "SHA1", "SHA256", "SHA512",
// "MD5"); row 1 at every start, kept while the program runs.
int &FFmpegChecksumRow();

class WindowAddFFmpeg : public QDialog
{
    Q_OBJECT

public:
    WindowAddFFmpeg();
    ~WindowAddFFmpeg() override;

    QPushButton *PushButton1 = nullptr; // "Use and Copy to User AppData Folder (Recommended)"
    QPushButton *PushButton2 = nullptr; // "Use"
    QPushButton *PushButton3 = nullptr; // "Cancel"
    QLabel *LabelChecksum = nullptr;
    QLineEdit *ExpectedChecksum = nullptr;
    QLabel *ChecksumVerdict = nullptr;

    // The chosen file; empty when none.
    QString addFFmpegPath;

    // Asks for the file, then shows the window modally until it closes.
    // Nothing happens when the file dialog is cancelled.
    void SelectFFmpeg();
    // Takes the file as chosen: the path, the label, the buttons.
    void Choose(const QString &path);

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

    // How the last use button ended (Refused until one ran).
    const FFmpegRegistrationResult &LastResult() const { return m_last; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Use(bool copy);
    void ExpectedChanged();
    void SetBusy(bool busy);

    std::unique_ptr<ControlTableBase> m_table;
    FFmpegRegistrationResult m_last;
    QString m_description;
};

// The open add window, or a new hidden one.
WindowAddFFmpeg &WindowAddFFmpegInstance();
WindowAddFFmpeg *ExistingWindowAddFFmpeg();
