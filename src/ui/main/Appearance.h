#pragma once
// Whether the desktop uses a dark appearance: judged from the lightness of
// the application palette's window colour.

bool SystemUsesDarkAppearance();
