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
    Prefs() = Preferences();
    // A shown stream wizard waits for its user: the tests that want it on an
    // import or a preset choice turn it on and answer it.
    Prefs().PrefShowPassthruWizard = false;
    ResetCurrentPresetToDefault();
    SavingSettingsFile = false;
    PreferencesReset = false;
    UnhandledExceptionOccurred = false;
    SetSettingsWriteInterrupter({});
    ImportSettingsTemplate.reset();
    Notifier().SetRowCount(0);
}
