#pragma once
// The video filters window as the settings list, the batch list and the
// add-filter menus reach it: the window of its editor kind, and the loaders
// of its filter pages and of its metadata page.

// Installs the window (created hidden at its remembered place) and its
// loaders; the program does it once, when the main window opens.
void InstallVideoFiltersWindow();
