#pragma once
// Which pixel formats an x264 profile can encode, and the format a stream
// takes when the user chooses a profile. The profile is the row of the x264
// profile list (EncodeOption_264Profile: 0 none, 1 baseline, 2 main, 3 high,
// 4 high10, 5 high422, 6 high444); a pixel format is the text of a row of the
// video settings' pixel-format list ("Default", "YUV420p", "YUV422p10le", ...),
// compared without regard to letter case.
//
// x264 refuses to open with a format its profile cannot carry ("high profile
// doesn't support 4:4:4"), so such a pair fails the whole job.

#include <QString>

#include <optional>

// Whether the profile row can encode the format. "Default", the empty text,
// formats x264 does not take (ffmpeg converts those itself) and profile rows
// outside 1..6 are always carried.
bool X264ProfileCarries(qint64 profileRow, const QString &pixelFormat);

// The format a stream should have after the user chose the profile row, when
// it is another than the stream's format: "YUV422p" for high422 and "YUV444p"
// for high444 unless the stream already has a format of that sampling,
// "Default" for another profile that cannot carry the format; none otherwise.
std::optional<QString> X264ProfilePixelFormat(qint64 profileRow, const QString &pixelFormat);

// The caption of the profile row ("High444"); empty outside 1..6.
QString X264ProfileName(qint64 profileRow);
