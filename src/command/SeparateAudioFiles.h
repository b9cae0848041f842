#pragma once
// Audio streams saved to files of their own beside the main output, and the
// inputs of external audio files.

#include <QString>

// The file extension (with its point) that a stream coded with this ffmpeg
// codec or encoder name can be written to: ".m4a" for AAC and ALAC, ".ac3",
// ".wav" for DTS and little-endian PCM, ".flac", ".mp3", ".ogg", ".opus",
// ".thd", ".mp2", ".wma", ".m2ts", ".vob", and ".mka" for everything else.
// Only the first word counts, case ignored ("aac -cutoff 15000" is AAC).
QString SeparateAudioExtension(const QString &codecName);

// The extension of a copied stream, from that stream's probe line (the codec
// named after "Audio:"); when the line names no codec, from fallbackCodecText
// (the item's source codec text); ".mka" when neither says anything useful.
QString CopiedAudioExtension(const QString &streamLine, const QString &fallbackCodecText);

// The separate file of the audio record at position index: the main output's
// name without its extension, the position and the extension, in the main
// output's folder. Not unique yet: the caller makes it so.
QString SeparateAudioFilePath(const QString &mainOutput, int index, const QString &extension);

// The input time offset of an external audio file in seconds as plain
// decimal text (250 ms gives "0.25", -500 gives "-0.5"); "" when the typed
// offset is empty or "0".
QString ExternalAudioOffsetSeconds(const QString &offsetMs);
