#include "ui/controls/ExecutableFileType.h"

#include <QFileInfo>

const FileType &ExecutableFileType()
{
    static const FileType type{QStringLiteral("Untitled"), QString(), QString(), QString(),
                               QString(), QString()};
    return type;
}

QString ExecutableFileFilter()
{
    return QStringLiteral("All files (*)");
}

bool IsExecutableFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
