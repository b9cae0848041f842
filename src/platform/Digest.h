#pragma once
// Digests of files and texts, as lower-case hexadecimal text.

#include <QCryptographicHash>
#include <QString>

// The digest of a file's contents, read in blocks; empty when the file
// cannot be read to its end.
QString FileDigest(const QString &path, QCryptographicHash::Algorithm algorithm);
// The MD5 digest of a text's UTF-8 bytes.
QString TextMD5(const QString &text);
