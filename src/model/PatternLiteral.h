#pragma once
// ffmpeg reads the names of numbered files (an image sequence read or
// written, the files of a segmented output) as patterns: "%d" or "%05d"
// stands for the number and "%%" for one "%". A file or folder name put into
// such a pattern goes through PatternLiteral, so that "50%off.mp4" or
// "a%d.mp4" names itself and not a number.

#include <QString>

// The text with every "%" doubled.
QString PatternLiteral(const QString &text);
