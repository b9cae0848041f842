#pragma once
// The short form of a stream description that the stream selectors show
// while extended stream info is off: codec tags, colour details, "(default)",
// an undetermined language "(und)", bracketed stream identifiers, the
// bracketed aspect ratio and the tbr and tbn fields are dropped; stream
// number, language, codec and profile, pixel format, size, bitrate and frame
// rate (or sample rate, layout, sample format and bitrate) stay. The blanks
// that the removals leave are kept.

#include <QString>

QString ShortenStreamDescription(const QString &description);
