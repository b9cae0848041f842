/*
 * Hashes a file by a named algorithm or a popup row, for display or for comparison with an
 * expected value. GetFileChecksum does the work, and the leading line feed of its result marks
 * success: ChecksumLabelText and ChecksumMatches test for it to tell a hash from "Error" or the
 * empty text.
 */
#include "probe/FileChecksum.h"

#include "model/TextRules.h"
#include "platform/Digest.h"

#include <QCryptographicHash>
#include <QDir>

#include <optional>

namespace {

std::optional<QCryptographicHash::Algorithm> AlgorithmNamed(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || SameText(n, QStringLiteral("SHA1")))
        return QCryptographicHash::Sha1;
    if (SameText(n, QStringLiteral("SHA256")))
        return QCryptographicHash::Sha256;
    if (SameText(n, QStringLiteral("SHA512")))
        return QCryptographicHash::Sha512;
    if (SameText(n, QStringLiteral("MD5")))
        return QCryptographicHash::Md5;
    // An unknown name gives no algorithm instead of a default, so a misspelt one ends as "Error".
    return std::nullopt;
}

} // namespace

QString GetFileChecksum(const QString &algorithm, const QString &file)
{
    if (file.isEmpty())
        return QString();
    const std::optional<QCryptographicHash::Algorithm> which = AlgorithmNamed(algorithm);
    if (!which)
        return QStringLiteral("Error");
    const QString hash = FileDigest(file, *which);
    if (hash.isEmpty())
        return QStringLiteral("Error");
    return u'\n' + hash;
}

QString ChecksumAlgorithmOfRow(int row)
{
    static const char *const names[] = {"SHA1", "SHA256", "SHA512", "MD5"};
    // Rows 0 to 3 index the table; -1 or 4 falls back to names[1].
    return QLatin1String(row >= 0 && row < 4 ? names[row] : names[1]);
}

QString ChecksumLabelText(const QString &file, int algorithmRow)
{
    const QString algorithm = ChecksumAlgorithmOfRow(algorithmRow);
    const QString hash = GetFileChecksum(algorithm, file);
    const QString shown = hash.startsWith(u'\n') ? hash : QStringLiteral("could not read the file");
    return QDir::toNativeSeparators(file) + QStringLiteral("\n\n") + algorithm + QStringLiteral(" Checksum: ") + shown
           + QStringLiteral("\n(for information: compare it with the checksum its provider publishes)");
}

bool ChecksumMatches(const QString &file, int algorithmRow, const QString &expected)
{
    const QString hash = GetFileChecksum(ChecksumAlgorithmOfRow(algorithmRow), file);
    // An empty expected text never matches. mid(1) drops the line feed, which would otherwise
    // spoil the comparison.
    return hash.startsWith(u'\n') && !expected.trimmed().isEmpty()
           && SameText(hash.mid(1), expected.trimmed());
}
