#pragma once
// The audio part of a preset file.

#include <QString>

// Applies the audio keys of a whole preset text to the current batch item
// (CurrentBatchIndex). True when it ran to the end.
bool ReadPresetAudioKeys(const QString &presetText);
// The audio lines of the batch item at batchIndex, each ended by CR.
QString WritePresetAudioKeys(int batchIndex);
