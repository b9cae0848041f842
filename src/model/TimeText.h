#pragma once
// Conversions between time texts and seconds.

#include <QString>

// An ffmpeg-style time "h:mm:ss.ff" (any number of hour digits, any number of
// decimals, also "mm:ss" or plain seconds) in seconds: "00:01:05.50" 65.5,
// "0:00:05.5" 5.5. Missing or non-numeric parts count 0.
double TimeTextToSeconds(const QString &text);
// A timecode "hh:mm:ss" read at fixed positions (anything after the seconds,
// such as frames, is ignored; blanks at both ends are trimmed): "00:01:05:12" 65.
int TimecodeToSeconds(const QString &text);
// Seconds as "hh:mm:ss", each part at least two digits, fractions dropped:
// 65.9 "00:01:05", 360000 "100:00:00". Negative values count 0.
QString SecondsToTimeText(double seconds);
