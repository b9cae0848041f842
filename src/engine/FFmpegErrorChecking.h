#pragma once
// The error phrases of ffmpeg's console text. They explain a failure (and
// fail a run that exited 0 while reporting one); they are read from ffmpeg's
// own output only, never from the echoed command line, so a file named
// after a phrase converts.

#include <QString>
#include <QStringList>

// True when the text holds one of the known error phrases (letter case
// ignored; "Invalid value" counts only together with "for option").
bool FFmpegErrorChecking(const QString &consoleText);

// What the phrases found in the text say. Some of them mean that ffmpeg
// ran to its end but lost material of the input on the way (a damaged or
// cut-off source: "partial file", "File ended prematurely", "Error while
// decoding stream"): the run is incomplete rather than failed when those
// are all it said.
struct FFmpegPhrases {
    bool found = false;
    bool lostMaterial = false; // every phrase found is one of those
    QString line;              // the last line that holds a phrase, trimmed
};
FFmpegPhrases FindFFmpegPhrases(const QString &consoleText);

// The advice texts for the known failures found in the text, in the order
// they are shown: buffered packets first, the subtitle file second.
QStringList FFmpegErrorAdvice(const QString &consoleText);
