#include "platform/ReplacingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool WriteReplacingFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo place(path);
    if (place.isDir() && !place.isSymLink())
        return fail(QStringLiteral("%1 is a folder.").arg(path));
    QTemporaryFile file(place.absolutePath() + u'/' + place.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return fail(file.errorString());
    // A plain file keeps its permissions; a link's target is none of ours.
    if (place.exists() && !place.isSymLink())
        file.setPermissions(place.permissions());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    file.close();
    // rename() replaces the name itself: a link at the path is replaced, not followed.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}
