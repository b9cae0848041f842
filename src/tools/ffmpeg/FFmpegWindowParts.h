#pragma once
// What the FFmpeg tool windows share: their buttons' handlers as rows (the
// control's id and the window's member), and the one window of a kind that
// is open at a time. User-interface thread only.

#include "ui/controls/ControlTable.h"

#include <QKeyEvent>
#include "ui/controls/SingleWindow.h"

#include <QPointer>
#include <QPushButton>

#include <span>

template <class W, class E>
struct ButtonAction {
    E id;
    void (W::*action)();
};

// Connects each row's button to its handler; no button presses itself on Return.
template <class W, class E>
void ConnectButtonActions(const ControlTableBase &table, W *window, std::span<const ButtonAction<W, E>> actions)
{
    for (const ButtonAction<W, E> &row : actions) {
        auto *button = table.Get<QPushButton>(row.id);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, window, row.action);
    }
}

// The keys of a setup dialog without a cancel button: Escape presses
// nothing, Return and Enter run the default button's handler. True when the
// key was one of them.
template <class W>
bool DefaultButtonKeys(const QKeyEvent *event, W *window, void (W::*defaultAction)())
{
    if (event->key() == Qt::Key_Escape)
        return true;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        (window->*defaultAction)();
        return true;
    }
    return false;
}
