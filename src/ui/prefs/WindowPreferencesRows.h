#pragma once
// The Options window's 69 controls as rows, in their creation order: the
// page panel first, then the controls of the pages and of the window.
// Page numbers: 0 the window, 1 "General", 2 "Converting", 3 the hidden
// page, 4 "Preset Manager". Rectangles are window coordinates.

#include "settings_files/Preferences.h"
#include "ui/controls/ControlTable.h"

#include <span>

std::span<const ControlRow<Preferences>> PreferencesWindowRows();

// The labels that stand right-aligned against their control.
std::span<const char *const> PreferencesRightAlignedLabels();
