#pragma once
// The stream identifier of an ffmpeg stream description line, as -map takes it.

#include <QString>

// The input and stream numbers of one ffmpeg stream description line, as -map
// takes them: "Stream #0:1[0x2](eng): Audio: aac" gives "0:1"; "" when the
// line does not yield them.
QString GetStreamMapID(const QString &line);
