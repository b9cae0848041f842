#pragma once
// The audio part of a preset file: "AudioStreamsCount" (the last stream
// index, -1 for none), then eleven lines per output audio stream, each key
// carrying the stream's index ("AudioCodec0", "SampleRate12"). The keys are
// the preset keys of AudioObject's field table. An "Original" (or empty)
// sample rate or channel layout is stored as "0"; an external file is stored
// in its shell form, and a stream without one as the bare key.

#include "settings_files/KeyedSettings.h"

#include <QString>

// A preset never gives an item more output audio streams than this.
inline constexpr int kMaxPresetAudioStreams = 64;

// Applies the audio keys of a whole preset text (parsed) to the current batch item
// (CurrentBatchIndex). An item whose source has no audio keeps its records.
// Otherwise its records are replaced by count + 1 new ones (none for a
// negative count, at most kMaxPresetAudioStreams), each filled from the keys
// of its index. An external file is kept only when it is one absolute path.
// False when there is no current item (nothing is changed then).
bool ReadPresetAudioKeys(const SettingsElements &elements);
// The audio lines of the batch item at batchIndex, each ended by CR; empty
// when there is no such item.
QString WritePresetAudioKeys(int batchIndex);
