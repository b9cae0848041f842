#pragma once
// Makes a freshly built batch item ready to be edited and converted: the row
// summaries of the batch list, an output video record for the source's first
// video stream and an empty output audio record, the item made current, the
// preset loaded into it, the settings template over the preset (not for a
// file a watch folder handed over), trimming off, the passthru wizard when
// the preferences ask for it, and the rotation option.

#include <QString>

class batchObject;

// "AAC 48000HZ STEREO 128KB/S", with " (Additional n Audio Streams)" for
// more than one audio stream; empty without audio.
QString AudioDisplayText(const batchObject &item);
// Codec, pixel format, size, aspect, bitrate and frame rate joined by
// blanks (five blanks without video).
QString VideoDisplayText(const batchObject &item);

// item is the last element of BatchItems. presetLoadMethode says where the
// item's preset file is (0 user folder, 1 built-in).
void PrepareImportedItem(batchObject &item, const QString &firstVideoStreamID, int presetLoadMethode,
                         bool fromWatchFolder);
