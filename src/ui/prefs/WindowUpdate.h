#pragma once
// The "Software Update" notice: two lines saying what the update check
// found and, for a newer version, "Go to Download Site", which alone opens
// the download page. Escape and the close box only close it. One window,
// kept above the program's windows; it edits no item. User-interface thread
// only.

#include "ui/controls/HidingWindow.h"

class QLabel;
class QPushButton;

class WindowUpdate : public HidingWindow
{
public:
    explicit WindowUpdate(QWidget *parent = nullptr);

    // Fills the two lines; the button shows when site is not empty.
    void ShowNotice(const QString &line1, const QString &line2, const QString &site);
    QString Site() const { return m_site; }

    QLabel *UploadLabel1 = nullptr;
    QLabel *UploadLabel2 = nullptr;
    QPushButton *PushButton2 = nullptr;

private:
    QString m_site;
};

WindowUpdate &WindowUpdateInstance();
WindowUpdate *ExistingWindowUpdate();
