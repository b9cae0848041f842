#include "platform/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Whether a path lies in the "files" folder of a trash: the home trash
// ".../Trash/files" or a volume's ".Trash-UID/files" or ".Trash/UID/files".
bool InTrashFolder(const QString &pathInTrash)
{
    const QFileInfo info(pathInTrash);
    if (pathInTrash.isEmpty() || !info.isAbsolute())
        return false;
    QDir files = info.absoluteDir();
    if (files.dirName() != QLatin1String("files"))
        return false;
    QDir trash = files;
    if (!trash.cdUp())
        return false;
    const QString name = trash.dirName();
    if (name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash-")))
        return true;
    return trash.cdUp() && trash.dirName() == QLatin1String(".Trash");
}

} // namespace

bool MoveToTrash(const QString &path, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file was given to move to the trash."));
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return fail(QStringLiteral("\"%1\" does not exist, so it was not moved to the trash.").arg(path));

    // The home trash is made only inside an existing data folder.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));

    QFile file(path);
    if (!file.moveToTrash())
        return fail(QStringLiteral("\"%1\" could not be moved to the trash: %2").arg(path, file.errorString()));
    // After the move the file object names the file in the trash.
    QString pathInTrash = file.fileName();
    pathInTrash = QFileInfo(pathInTrash).absoluteFilePath();

    if (!InTrashFolder(pathInTrash)) {
        // When no trash can be made, Qt 6.4 moves the file into "files"
        // below the working folder and reports success. Put it back.
        const QFileInfo moved(pathInTrash);
        QDir trash = moved.absoluteDir();
        trash.cdUp();
        QFile::remove(trash.filePath(QStringLiteral("info/") + moved.fileName() + QStringLiteral(".trashinfo")));
        const bool back = QFile::rename(pathInTrash, path);
        trash.rmdir(QStringLiteral("info"));
        trash.rmdir(QStringLiteral("files"));
        if (!back)
            return fail(QStringLiteral("\"%1\" could not be moved to the trash and now lies at \"%2\".")
                            .arg(path, pathInTrash));
        return fail(QStringLiteral("\"%1\" could not be moved to the trash: there is no trash folder to move it to.")
                        .arg(path));
    }
    if (error)
        error->clear();
    return true;
}
