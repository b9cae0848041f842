#pragma once
// The "Disclaimer" window: the program's terms of use and its statement
// about FFmpeg, read-only, in a resizable window. One window, hidden on
// close and Escape; it edits no item. User-interface thread only.

#include "ui/controls/HidingWindow.h"

class QPlainTextEdit;

class WindowDiscl : public HidingWindow
{
public:
    explicit WindowDiscl(QWidget *parent = nullptr);

    // The text built into the program (empty only when the resource is missing).
    static QString DisclaimerText();

    QPlainTextEdit *TextArea1 = nullptr;
};

WindowDiscl &WindowDisclInstance();
WindowDiscl *ExistingWindowDiscl();
