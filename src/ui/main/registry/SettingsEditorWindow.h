#pragma once
// The general settings window's own steps as its registration takes them:
// every way of showing it or switching its page fills that page from the
// current batch item first, and with no current item the page is emptied and
// disabled, so that no edit can land in another item's records.
// User-interface thread only.

class WindowSettings;

// Shows the window (a visible one stays where it is) on its page, filled.
void ShowSettingsWindow(WindowSettings &window);
// Switches to the panel, filled.
void SetSettingsPanel(WindowSettings &window, int panel);
