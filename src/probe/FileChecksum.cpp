#include "probe/FileChecksum.h"

#include "model/TextRules.h"
#include "platform/Digest.h"

#include <QCryptographicHash>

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
