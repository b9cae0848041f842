#pragma once
// The "About" window (438 by 221, fixed): the product, its version with the
// architecture it was built for, the makers' line, the trademark note and
// the "Disclaimer" link, which opens the disclaimer window. One window,
// hidden on close and Escape; it edits no item. User-interface thread only.

#include "ui/controls/HidingWindow.h"

#include <memory>

class QLabel;
class batchObject;

class WindowAbout : public HidingWindow
{
public:
    explicit WindowAbout(QWidget *parent = nullptr);

    // "Version 1.1.1 (64bit)" for the running version and the build's architecture.
    static QString VersionText(const QString &version, const QString &architecture);

    // The registry's load: the window shows no item.
    void Load(const std::shared_ptr<batchObject> &, int) {}
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label7 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

WindowAbout &WindowAboutInstance();
WindowAbout *ExistingWindowAbout();
