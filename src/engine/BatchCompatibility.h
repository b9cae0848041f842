#pragma once
// Whether the files of the batch fit together, for the tools that join them
// (merge, DVD): frame size, aspect, frame rate, video and audio codec, read
// from what the probe stored on each item. One scan serves both tools; it
// returns the facts and the texts of the summary and changes nothing.

#include <QList>
#include <QString>

#include <memory>

class batchObject;

struct BatchCompatibility {
    int files = 0;
    // The first non-empty value of each property, in batch order; an empty
    // value after it counts as different, one before it does not.
    QString resolution, aspect, fps, videoCodec, audioCodec;
    bool sameResolution = false, sameAspect = false, sameFps = false, sameVideoCodec = false,
         sameAudioCodec = false;
    // The summary: "Different ... Found." where the files differ.
    QString resolutionText, fpsText, videoCodecText, audioCodecText;
    // Any difference, the aspect included: such a batch needs re-encoding.
    bool differs = true;
    // The rows (indexes) of items with neither an audio codec nor an audio output stream.
    QList<int> withoutAudio;
};

// The codec text up to its first "(" (trimmed), or the whole text when that is empty.
QString ShortCodecName(const QString &codec);
BatchCompatibility ScannenBatchfiles(const QList<std::shared_ptr<batchObject>> &items);
// The merge mode a batch opens with: 0 "No re-encode (Concat passthru)" when
// the files agree, 1 "Re-encode (Complex Filter)" when they differ.
int MergeModeRowFor(const BatchCompatibility &scan);
