#include "settings_files/PresetAudioKeys.h"

// The audio keys are read and written by their own code, which is not part
// of the program yet: until then a preset keeps no audio settings.

bool ReadPresetAudioKeys(const QString &presetText)
{
    Q_UNUSED(presetText);
    return true;
}

QString WritePresetAudioKeys(int batchIndex)
{
    Q_UNUSED(batchIndex);
    return {};
}
