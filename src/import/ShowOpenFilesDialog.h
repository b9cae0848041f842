#pragma once
// The Add command of the main window's left pane: a multi-select open dialog
// that offers every file; the chosen files are imported at once (the import
// applies its own rules to them). The next dialog starts in the folder of the
// last file chosen.

#include <QString>

// The folder the open dialog starts in: the user's home folder at start,
// then the folder of the last chosen file. Not kept between runs.
extern QString LastOpenFolder;

// Returns the number of files chosen (0 when cancelled).
int ShowOpenFilesDialog();
