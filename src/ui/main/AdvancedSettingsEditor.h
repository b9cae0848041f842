#pragma once
// The advanced settings window as the settings list, the option search, the
// add-setting buttons and the video window's hardware button reach it: the
// window of its editor kind. Its pages are addressed by their rows
// (ui/editors/advanced/AdvancedPages.h): SetPage takes a row.

// Installs the window (created hidden at its remembered place); the program
// does it once, when the main window opens.
void InstallAdvancedSettingsWindow();
