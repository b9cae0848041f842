#pragma once
// Whether a codec row of a container list is offered: the ffmpeg in use has
// an encoder for it, and the chosen output extension can hold it.

#include <QString>

// True for "PassThru" and for names without a known encoder (nothing is
// hidden on a guess); otherwise true when one of the row's encoders is in
// FFmpegEncoderNames(), or when that list is unknown.
bool CodecRowHasEncoder(const QString &row);

// False where the output extension's muxer refuses the codec (AIFF holds
// 8- and 16-bit PCM only among the WAV rows).
bool ExtensionHoldsCodec(const QString &extension, const QString &row);

// False for the raw-stream extensions the item's streams do not fit: ".h264",
// ".hevc", ".m2v" and ".yuv" hold one video stream of their own codec and no audio,
// ".dv" only DV video, ".mka" no video at all. Every other extension is true.
bool ExtensionHoldsStreams(const QString &extension, const QString &videoCodec, bool hasAudio);
