#pragma once
// The audio channel split: one mono file per channel of the source stream of
// an item's first output audio stream, written as further outputs of the
// item's own ffmpeg run (BuildAudioSplitArguments, declared with the other
// argument-group builders in ArgumentBuilders.h).
#include <QString>

class batchObject;

// The first known layout name that the stream description contains ("mono",
// "stereo", "5.1(side)", "7.1", "6 channels", ...; longer names are tested
// before the shorter names they contain), else the item's AudioChannels.
QString ChannelLayoutOfStream(const batchObject &item, const QString &description);

// The encoder text (everything after " -c:a ") and the file extension of the
// split files for the first output stream's codec choice. A codec without a
// row, and "Passthru" with a source codec that none of the rows writes, fall
// back to "pcm_s16le" and ".wav"; fellBack tells so.
struct AudioSplitEncoder {
    QString encoder;
    QString extension;
    bool fellBack = false;
};
AudioSplitEncoder AudioSplitEncoderFor(const QString &codec, const QString &sourceCodec);
