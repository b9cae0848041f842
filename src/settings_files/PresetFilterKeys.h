#pragma once
// The filter part of a preset file.

#include <QString>

// Applies the filter keys of a whole preset text to the current batch item
// (CurrentBatchIndex). True when it ran to the end.
bool ReadPresetFilterKeys(const QString &presetText);
// The filter lines of the batch item at batchIndex, each ended by CR.
QString WritePresetFilterKeys(int batchIndex);
