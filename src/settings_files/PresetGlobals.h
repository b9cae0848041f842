#pragma once
// The current preset (the one the import applies to new items), the
// watch-folder preset, and the flags that guard the settings-file writers.
// User-interface thread only.

#include <QString>

// A preset comes from a user preset file in the application-data folder (0)
// or from the built-in "Presets" folder beside the program (1).
enum PresetLoadMethode : int { PresetFromUserFolder = 0, PresetBuiltIn = 1 };

extern const QString kDefaultPresetContainer; // "MOV"
extern const QString kDefaultPreset;          // "MOV Container [.mov]"

extern QString currentEncodeContainer;
extern QString currentEncodepreset;
extern QString currentEncodepresetName;
extern int currentEncodeLoadMethode;

extern QString WatchFolderEncodeContainer;
extern QString WatchFolderEncodepreset;
extern QString WatchFolderEncodepresetName;
extern int WatchFolderEncodeLoadMethode;

// Set while the preferences file or a preset file is being written; either
// writer returns at once while it is set.
extern bool SavingSettingsFile;
// Set by the preferences reset command; no preferences save in this run after it.
extern bool PreferencesReset;
// Set by the application's unhandled-exception handler; no preferences save after it.
extern bool UnhandledExceptionOccurred;

// The four current-preset globals back to the MOV built-in.
void ResetCurrentPresetToDefault();
// The four watch-folder globals as copies of the current preset.
void CopyCurrentPresetToWatchFolder();
