#pragma once
// The please-wait box of the media import: one line, no title bar, no frame
// buttons, 380 x 50, placed over the main window (10 pixels left of and 55
// above its centre) and kept inside the screen. It takes no focus and stays
// above its own program's main window only, never above other programs. It
// edits no item. User-interface thread only.

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class QLabel;
class batchObject;

// Where the box goes for a main window of that frame, inside the area (an
// invalid area keeps the place as it is).
QPoint WaitWindowPlace(const QRect &mainFrame, const QRect &area = {});

class WindowWait : public QWidget
{
    Q_OBJECT

public:
    explicit WindowWait(QWidget *parent = nullptr);

    // Places the box over the window (none: where it is) and shows it
    // without taking the focus; it is drawn at once.
    void ShowOver(QWidget *mainWindow);
    // It edits no item: these keep nothing.
    void Load(const std::shared_ptr<batchObject> &, int = 0) {}
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

    QLabel *Label1 = nullptr;
};

WindowWait &WindowWaitInstance();
WindowWait *ExistingWindowWait();
