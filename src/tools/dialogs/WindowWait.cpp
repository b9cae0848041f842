/*
 * Works out where a small fixed box sits over a given window, then shows it and paints it at once.
 * ShowOver ties the box to that window, places it through WaitWindowPlace and draws it. One
 * instance is made on first request and held by a guarded pointer, so if its owner deletes it, the
 * next request builds another.
 */
#include "tools/dialogs/WindowWait.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<WindowWait> &TheWindow()
{
    static QPointer<WindowWait> window;
    return window;
}

constexpr int Width = 380;
constexpr int Height = 50;

} // namespace

QPoint WaitWindowPlace(const QRect &mainFrame, const QRect &area)
{
    // Cut toward zero, as the offsets are meant from the centre.
    QPoint at(int(mainFrame.left() + mainFrame.width() * 0.5 - 200),
              int(mainFrame.top() + mainFrame.height() * 0.5 - 80));
    if (area.isValid()) {
        // With an area from 0 to 1919, x is held to at most 1540. The inner qMax keeps the upper
        // bound from falling below the left edge when the area is narrower than the box.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - Width)));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - Height)));
    }
    return at;
}

WindowWait::WindowWait(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("WindowWait"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Width, Height);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(5, 12, 370, 25);
    Label1->setText(QStringLiteral("Please Wait.  Importing and analyzing .."));
    Label1->setAlignment(Qt::AlignCenter);
    QFont font = Label1->font();
    font.setPixelSize(18);
    Label1->setFont(font);
}

void WindowWait::ShowOver(QWidget *mainWindow)
{
    // Passing the current flags keeps the box a separate window; setParent without them would
    // embed it as a child.
    if (mainWindow) {
        // Over its own program's window only: the main window is its owner.
        if (parentWidget() != mainWindow)
            setParent(mainWindow, windowFlags());
        const QScreen *screen = mainWindow->screen();
        move(WaitWindowPlace(mainWindow->frameGeometry(), screen ? screen->availableGeometry() : QRect()));
    }
    show();
    raise();
    // Paints now instead of waiting for the event loop, which a busy caller may not reach for a
    // while.
    repaint();
}

WindowWait &WindowWaitInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowWait;
    return *TheWindow();
}

WindowWait *ExistingWindowWait()
{
    return TheWindow();
}
