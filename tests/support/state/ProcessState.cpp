/*
 * Puts the shared globals back to their starting values, through each module's own reset or by
 * plain assignment.
 */
#include "support/state/ProcessState.h"

#include "import/ImportSettingsTemplate.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/SettingsFileIO.h"

void ResetProcessState()
{
    ResetBatchGlobals();
    SetWatchFolderOverrides(false);
    // Assigning a fresh record resets its fields together, with no list to keep up.
    Prefs() = Preferences();
    ResetCurrentPresetToDefault();
    SavingSettingsFile = false;
    PreferencesReset = false;
    UnhandledExceptionOccurred = false;
    SetSettingsWriteHandler(nullptr);
    ImportSettingsTemplate.reset();
    Notifier().SetRowCount(0);
}
