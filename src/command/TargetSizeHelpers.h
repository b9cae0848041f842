#pragma once
// Small functions of the video arguments: the display aspect of a probed
// SAR/DAR text, a probed duration in seconds, and the video bitrate that makes
// an output reach the item's target file size.

#include <QString>

class batchObject;

// The display aspect that follows "DAR " in a probe's aspect text ("SAR 1:1
// DAR 16:9" gives "16:9"): at most 13 characters, trimmed; "" without "DAR".
QString GetDAR(const QString &sarDar);

// A duration text hh:mm:ss.cc in seconds, fractions kept. The hours are what
// stands before the first colon (any number of digits), the minutes the two
// characters after it, the seconds the last five characters. A text without a
// colon is read as a number of seconds.
double DurationToSeconds(const QString &duration);

// The video bitrate in kbit/s that fits the target size (megabytes, the
// leading number of the text) into the given minutes after setting aside the
// audio rate (1001 kbit/s or more count as 200). Never below 5; a duration
// that is zero, negative or not a number gives the floor 5 rather than a
// division by zero.
int TargetSizeVideoBitrate(const QString &targetFileSize, double minutes, int audioKbps);

// The same for an item, whose general record holds the size.
int TargetSizeVideoBitrate(const batchObject &item, double minutes, int audioKbps);
