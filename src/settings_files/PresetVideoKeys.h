#pragma once
// The video part of a preset file: "VideoStreamsCount" (the last stream
// index, -1 for none), then twenty lines per output video stream, each key
// carrying the stream's index ("VideoCodec0", "CRF12"). The keys are the
// preset keys of VideoObject's field table.

#include "settings_files/KeyedSettings.h"

#include <QString>

// Applies the video keys of a whole preset text (parsed) to the current batch item
// (CurrentBatchIndex). The number of stream records is the item's own: a
// count of -1 (a preset saved without video) removes them all; otherwise an
// item without a record gets one, and every record is filled from the keys
// of its index. Resolution, frame rate, aspect ratio and pixel format keep
// their value when their key is absent; every other field takes its absent
// value (empty, 0, false). A stream without a rate-control mode gets the
// bitrate mode for a negative CRF and the constant-quality mode otherwise. A
// source with rotation metadata switches automatic rotation off.
// False when there is no current item (nothing is changed then).
bool ReadPresetVideoKeys(const SettingsElements &elements);
// The video lines of the batch item at batchIndex, each ended by CR; empty
// when there is no such item.
QString WritePresetVideoKeys(int batchIndex);
