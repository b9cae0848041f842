#pragma once
// What each built-in preset file holds, as one table: the generator writes
// every file from it with the program's own preset writer, and the
// conversion test reads from it what ffprobe must find in the output.

#include <QList>
#include <QString>

class batchObject;

struct BuiltInPresetContent {
    QString fileName;     // the preset file name (without ".prf")
    QString container;    // EncodeContainer
    QString extension;    // the output file extension
    QString videoCodec;   // empty: an audio-only preset
    int width = 0;        // 0: the source's size
    int height = 0;
    QString audioCodec;   // empty: no audio stream
    // What ffprobe shows for the output.
    QString probedFormat; // a part of format_name
    QString probedVideo;  // codec_name of the video stream; empty: none
    QString probedAudio;  // codec_name of the audio stream; empty: none
    QString probedPixelFormat; // empty: not checked
};

const QList<BuiltInPresetContent> &BuiltInPresetContents();
const BuiltInPresetContent *BuiltInPresetContentOf(const QString &fileName);

// Sets the item (one general and one advanced record, no streams) up as the
// preset of the file name; false for a name the table does not hold.
bool FillBuiltInPresetItem(const QString &fileName, batchObject &item);
