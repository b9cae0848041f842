#pragma once
// A fixed-size window taller than the screen's free area (a 780-pixel window
// on a 1280x800 screen with its panel and title bar) keeps its design inside
// a scrolling body: the window is as tall as the area allows and the body
// scrolls; on a screen where it fits nothing changes. User-interface thread only.

#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// The window's size for its design size inside the available area: the
// design size where the design and the frame (frameExtra: title bar and
// borders) fit; else the area's height less the frame, with the width of a
// vertical scroll bar added. An invalid area changes nothing.
QSize FittedWindowSize(QSize design, const QRect &available, QSize frameExtra, int scrollBarWidth);

// Makes window's body: a plain widget of the design size inside a frameless
// scroll area that fills the window. The controls go on the returned body.
QWidget *MakeScrollingBody(QWidget &window, QSize design);

// Sets the window's fixed size for its screen's available area (the
// primary screen before it is shown on one).
void FitWindowToScreen(QWidget &window, QSize design);

// Places the window (of that size) at the centre of the primary screen's
// available area, its top-left corner never outside it.
void CentreOnPrimaryScreen(QWidget &window, QSize size);
