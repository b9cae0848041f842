#pragma once
// The advanced part of a preset file.

#include <QString>

// Applies the advanced keys of a whole preset text to the current batch item
// (CurrentBatchIndex). True when it ran to the end.
bool ReadPresetAdvancedKeys(const QString &presetText);
// The advanced lines of the batch item at batchIndex, each ended by CR.
QString WritePresetAdvancedKeys(int batchIndex);
