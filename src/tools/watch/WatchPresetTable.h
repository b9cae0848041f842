#pragma once
// The target preset of a watched folder: a built-in preset-menu entry, by
// its exact text ("MOV Container [.mov]"), or the name of a user preset,
// whose file "<name>.prf" lies in the application-data folder.
//
// The table of built-in entries gives each entry its container code and the
// preset text stored for it. A few entries are known to the hand-over only
// (older folder lists may hold them; the preset menu no longer offers them).

#include "import/AddImportedBatchItem.h"

#include <QString>

#include <optional>

struct WatchPresetRow {
    const char *key;       // the entry's text, matched whole
    const char *container; // container code ("MP4", "ASF", ...)
    const char *stored;    // the preset text stored for it (the key, but for one row)
    bool sendOnly;         // known to the hand-over only, not to the folder's preset choice
};

// Every row of the table.
const WatchPresetRow *WatchPresetRows(int *count);
// The row of a key; null when none. forChoice: only rows the preset choice knows.
const WatchPresetRow *FindWatchPresetRow(const QString &key, bool forChoice);

// Resolves a folder's preset for the hand-over (forChoice false) or for the
// folder's preset choice (forChoice true): the table row, else the user
// preset file of that name (its "EncodePreset", "EncodePresetName" and
// "EncodeContainer", load method 0). Nothing when neither is found, or when
// the name is no plain file name (a stored name can never reach a file
// outside the application-data folder). The four watch-folder preset
// registers take the result; when only the file is missing, the load method
// register becomes 0 and the others keep their values.
std::optional<ImportPreset> ResolveWatchFolderPreset(const QString &preset, bool forChoice);
