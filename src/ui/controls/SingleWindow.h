#pragma once
// The one window of a kind: made on first use, reached again while it lives.

#include <QPointer>

// The open window of the kind (null when none); each kind has its own.
template <class W>
QPointer<W> &OpenWindowOf()
{
    static QPointer<W> window;
    return window;
}

// The open window of the kind, or a new one.
template <class W>
W &WindowInstanceOf()
{
    if (!OpenWindowOf<W>())
        OpenWindowOf<W>() = new W;
    return *OpenWindowOf<W>();
}

// Lets the window go after it closed: the next request makes a new one,
// never this one while its deletion waits for the event loop.
template <class W>
void ReleaseWindow(W *window)
{
    if (OpenWindowOf<W>() == window)
        OpenWindowOf<W>() = nullptr;
    window->deleteLater();
}
