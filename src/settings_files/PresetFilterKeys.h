#pragma once
// The filter part of a preset file.

#include "settings_files/KeyedSettings.h"

#include <QString>

// Applies the filter keys of a whole preset text (parsed) to the current batch item
// (CurrentBatchIndex). True when it ran to the end.
bool ReadPresetFilterKeys(const SettingsElements &elements);
// The filter lines of the batch item at batchIndex, each ended by CR.
QString WritePresetFilterKeys(int batchIndex);
