/*
 * Holds the current and the watch-folder preset with the flags for the settings writers, and
 * either puts the current one back to the default or copies it to the watch folder.
 */
#include "settings_files/PresetGlobals.h"

// These two constants must stay above the variables: globals in one source file are constructed in
// order, so variables placed higher would copy strings not yet built.
const QString kDefaultPresetContainer = QStringLiteral("MOV");
const QString kDefaultPreset = QStringLiteral("MOV Container [.mov]");

QString currentEncodeContainer = kDefaultPresetContainer;
QString currentEncodepreset = kDefaultPreset;
QString currentEncodepresetName = kDefaultPreset;
int currentEncodeLoadMethode = PresetBuiltIn;

QString WatchFolderEncodeContainer = kDefaultPresetContainer;
QString WatchFolderEncodepreset = kDefaultPreset;
QString WatchFolderEncodepresetName = kDefaultPreset;
int WatchFolderEncodeLoadMethode = PresetBuiltIn;

bool SavingSettingsFile = false;
bool PreferencesReset = false;
bool UnhandledExceptionOccurred = false;

void ResetCurrentPresetToDefault()
{
    currentEncodeContainer = kDefaultPresetContainer;
    currentEncodepreset = kDefaultPreset;
    currentEncodepresetName = kDefaultPreset;
    currentEncodeLoadMethode = PresetBuiltIn;
}

void CopyCurrentPresetToWatchFolder()
{
    WatchFolderEncodeContainer = currentEncodeContainer;
    WatchFolderEncodepreset = currentEncodepreset;
    WatchFolderEncodepresetName = currentEncodepresetName;
    WatchFolderEncodeLoadMethode = currentEncodeLoadMethode;
}
