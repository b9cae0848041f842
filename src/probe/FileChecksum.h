#pragma once
// The hash of a file that the FFmpeg windows show beside an executable.

#include <QString>

// The hash of the file as lower-case hexadecimal text after a line feed
// ("\n" + hash), so that it stands on a line of its own after the caller's
// label. The algorithm is "SHA1", "SHA256", "SHA512" or "MD5" (any letter
// case; an empty name means SHA1). "Error" when the algorithm is unknown or
// the file cannot be read to its end; the empty text when no file is given.
QString GetFileChecksum(const QString &algorithm, const QString &file);
