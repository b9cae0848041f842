#include "settings_files/PresetVideoKeys.h"

// The video keys are read and written by their own code, which is not part
// of the program yet: until then a preset keeps no video settings.

bool ReadPresetVideoKeys(const QString &presetText)
{
    Q_UNUSED(presetText);
    return true;
}

QString WritePresetVideoKeys(int batchIndex)
{
    Q_UNUSED(batchIndex);
    return {};
}
