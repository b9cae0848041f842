#pragma once
// Whether the desktop uses a dark appearance: judged from the lightness of
// the application palette's window colour.

class QWidget;

bool SystemUsesDarkAppearance();

// The background of the small text and tool windows when they open: the
// system's own in a dark appearance, white otherwise.
void ApplyOpenBackground(QWidget &window);
