#pragma once
// The video part of a preset file.

#include <QString>

// Applies the video keys of a whole preset text to the current batch item
// (CurrentBatchIndex). True when it ran to the end.
bool ReadPresetVideoKeys(const QString &presetText);
// The video lines of the batch item at batchIndex, each ended by CR.
QString WritePresetVideoKeys(int batchIndex);
