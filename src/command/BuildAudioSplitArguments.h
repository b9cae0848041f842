#pragma once
// The audio channel split: one mono file per channel of the source stream of
// an item's first output audio stream, written as further outputs of the
// item's own ffmpeg run (BuildAudioSplitArguments, declared with the other
// argument-group builders in ArgumentBuilders.h).
#include <QString>
#include <QStringList>

class batchObject;

// The channel layout of a stream description: the field that names one of
// ffmpeg's standard layouts ("mono", "quad", "5.1(side)", "hexagonal", ...)
// or counts its channels ("6 channels"), else the item's AudioChannels.
QString ChannelLayoutOfStream(const batchObject &item, const QString &description);

// The file suffix of each channel of a layout, channel 0 first: "_" and
// ffmpeg's channel name ("_FL", "_LFE"), "_mono" and "_left"/"_right" for
// mono and stereo, "_channelN" for a layout that only counts its channels;
// empty for a name that is none of these (the split then writes nothing and
// says why).
QStringList SplitFileSuffixes(const QString &layout);

// Every standard layout the split knows, as "name CH+CH+...", in ffmpeg's order.
QStringList StandardChannelLayouts();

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
