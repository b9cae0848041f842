#pragma once
// The hash of a file that the FFmpeg windows show beside an executable.

#include <QString>

// The hash of the file as lower-case hexadecimal text after a line feed
// ("\n" + hash), so that it stands on a line of its own after the caller's
// label. The algorithm is "SHA1", "SHA256", "SHA512" or "MD5" (any letter
// case; an empty name means SHA1). "Error" when the algorithm is unknown or
// the file cannot be read to its end; the empty text when no file is given.
QString GetFileChecksum(const QString &algorithm, const QString &file);

// The algorithms of the checksum popup, by row: "SHA1", "SHA256", "SHA512",
// "MD5" (a row outside them: "SHA256", the popup's first choice).
QString ChecksumAlgorithmOfRow(int row);

// The description of a chosen executable: its native path, an empty line,
// the algorithm, " Checksum: " and the hash on a line of its own (or "could
// not read the file"), and a line that calls the hash informational.
QString ChecksumLabelText(const QString &file, int algorithmRow);

// Whether the file's hash by the row's algorithm is the expected one (hex,
// letter case and surrounding blanks ignored); false when it cannot be read.
bool ChecksumMatches(const QString &file, int algorithmRow, const QString &expected);
