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

// The advice texts for the known failures found in the text, in the order
// they are shown: buffered packets first, the subtitle file second.
QStringList FFmpegErrorAdvice(const QString &consoleText);
