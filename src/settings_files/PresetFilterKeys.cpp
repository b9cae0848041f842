#include "settings_files/PresetFilterKeys.h"

// The filter keys are read and written by their own code, which is not part
// of the program yet: until then a preset keeps no filter settings.

bool ReadPresetFilterKeys(const SettingsElements &elements)
{
    Q_UNUSED(elements);
    return true;
}

QString WritePresetFilterKeys(int batchIndex)
{
    Q_UNUSED(batchIndex);
    return {};
}
