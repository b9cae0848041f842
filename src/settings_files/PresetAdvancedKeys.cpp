#include "settings_files/PresetAdvancedKeys.h"

// The advanced keys are read and written by their own code, which is not part
// of the program yet: until then a preset keeps no advanced settings.

bool ReadPresetAdvancedKeys(const QString &presetText)
{
    Q_UNUSED(presetText);
    return true;
}

QString WritePresetAdvancedKeys(int batchIndex)
{
    Q_UNUSED(batchIndex);
    return {};
}
