/*
 * Builds one reusable window around the text resource compiled into the program.
 * WindowDisclInstance creates the window on the first request and hands out the same one
 * afterwards; the constructor reads the text once, so later openings show it without another read.
 */
#include "ui/prefs/WindowDiscl.h"

#include "ui/controls/DesignLayout.h"

#include <QFile>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// QPointer turns null when the window is deleted, so WindowDisclInstance then makes a new one
// instead of returning a dangling reference.
QPointer<WindowDiscl> &TheWindow()
{
    static QPointer<WindowDiscl> window;
    return window;
}

} // namespace

WindowDiscl::WindowDiscl(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Disclaimer"));
    resize(600, 400);
    setMinimumSize(400, 300);
    auto *layout = new DesignLayout(this, QSize(600, 400));
    TextArea1 = new QPlainTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setReadOnly(true);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setPlainText(DisclaimerText());
    layout->add(TextArea1, QRect(0, 0, 600, 400),
                DesignLayout::Locks(DesignLayout::LockLeft | DesignLayout::LockTop | DesignLayout::LockRight
                                    | DesignLayout::LockBottom));
    // White in the light appearance; the system's own in the dark one.
    if (palette().color(QPalette::Window).lightness() >= 128) {
        // Changing a copy of the palette replaces the Window role alone; text and selection
        // colours stay.
        QPalette light = palette();
        light.setColor(QPalette::Window, Qt::white);
        setPalette(light);
        setAutoFillBackground(true);
    }
}

QString WindowDiscl::DisclaimerText()
{
    QFile text(QStringLiteral(":/texts/Disclaimer.txt"));
    if (!text.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(text.readAll());
}

WindowDiscl &WindowDisclInstance()
{
    QPointer<WindowDiscl> &window = TheWindow();
    if (!window)
        window = new WindowDiscl;
    return *window;
}

WindowDiscl *ExistingWindowDiscl()
{
    // Null until WindowDisclInstance has run; asking here creates nothing.
    return TheWindow();
}
