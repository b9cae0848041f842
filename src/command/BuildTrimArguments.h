#pragma once
// Trimming: the start and length of a trimmed output, from a selected
// chapter or the item's trimming range. The builder itself is declared in
// command/ArgumentBuilders.h.

#include <QString>

// The fraction of a second that a frame number within a second stands for,
// from its decimal point on: frame "12" at 25 fps gives ".48", at 29.97 fps
// frame "15" ".501"; ".00" for frame 0, an empty or unreadable frame text, or
// a frame that reaches a whole second. A rate below 1 (an audio-only source)
// counts as 1000, so frame 12 gives ".012".
QString FrameSuffix(const QString &frameText, const QString &frameRateText);

// Seconds as a time text that keeps the fraction, to the millisecond:
// 120.5 "00:02:00.5", 9.72 "00:00:09.72", 60 "00:01:00".
QString SecondsToTimeTextWithFraction(double seconds);
