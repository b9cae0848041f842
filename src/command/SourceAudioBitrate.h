#pragma once
// The bitrate of one audio stream of a probed file, read from its stream
// description: one ffmpeg stream line per audio stream, each ended by a line
// break, as the import keeps it (batchObject::AudioStreams, or
// AudioObject::ExternalaudioStreams for an external audio file).

#include <QString>

class batchObject;

// The line at streamIndex (from 0; every line counts). Empty when there is no
// such line or it is not an audio stream line.
QString AudioStreamLine(const QString &description, int streamIndex);

// The figure before "kb/s" of the line at streamIndex as plain decimal text
// ("448"); "0" when that audio line shows no bitrate; "" when there is no
// audio line at that position.
QString StreamDescriptionBitrate(const QString &description, int streamIndex);

// The same for the source of an item (its AudioStreams).
QString GetSourceAudioBitrate(const batchObject &item, int streamIndex);
