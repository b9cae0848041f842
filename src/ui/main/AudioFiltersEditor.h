#pragma once
// The audio filters window as the settings list and the add-filter menus
// reach it: the window of its editor kind.

// Installs the window (made hidden on first use); the program does it once,
// when the main window opens.
void InstallAudioFiltersWindow();
