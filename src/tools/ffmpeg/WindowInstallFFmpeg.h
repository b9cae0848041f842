#pragma once
// The FFmpeg install guide: why an ffmpeg is needed and where one comes
// from, links to the FFmpeg project's pages (opened in the browser), "Add
// Static FFmpeg File (Recommended)" (a file of the user's own, through
// the add window), "Use the system's FFmpeg" (the distribution's build on
// the PATH, or how to install it) and "Cancel". A frameless modal dialog,
// one at a time, released when it closes. User-interface thread only.

#include "settings_files/FFmpegGuideLinks.h"

#include <QDialog>
#include <QString>

#include <memory>

class ControlTableBase;
class QLabel;
class QPushButton;

enum class InstallFFmpegControl {
    PushButton1,  // "Add Static FFmpeg File (Recommended)"
    PushButton4,  // "Cancel"
    PushButton10, // "Use the system's FFmpeg"
    PushButton5,  // "Scripts"
    PushButton6,  // "Scripts"
    PushButton7,  // "Download 1"
    PushButton8,
    PushButton9,
    PushButton16,
    SystemFFmpegLabel,
};
QString ControlIdName(InstallFFmpegControl control);

class WindowInstallFFmpeg : public QDialog
{
    Q_OBJECT

public:
    WindowInstallFFmpeg();
    ~WindowInstallFFmpeg() override;

    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton4 = nullptr;
    QPushButton *PushButton10 = nullptr;
    QLabel *SystemFFmpegLabel = nullptr;

    // The link button of a link (hidden when its address is empty).
    QPushButton *LinkButton(GuideLink link) const;

    // Shows the guide modally until one of its ways out closes it; true when
    // an ffmpeg was taken into use through it.
    bool ShowModal();

    void PushButton1_Action();  // the add window
    void PushButton4_Action();  // Cancel
    void PushButton10_Action(); // the system's ffmpeg
    void OpenLink(GuideLink link);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<ControlTableBase> m_table;
};

WindowInstallFFmpeg &WindowInstallFFmpegInstance();
WindowInstallFFmpeg *ExistingWindowInstallFFmpeg();
// The openers: the first-run prompt (caller 1), the main window and the
// FFmpeg manager (caller 0). True when an ffmpeg was taken into use.
bool ShowInstallFFmpegGuide(int caller);
