/*
 * Looks programs up by name: each finder passes its candidate names and the resources folder to
 * FindTool, which searches afresh on every call.
 */
#include "platform/Tools.h"

#include "platform/Folders.h"

#include <QStandardPaths>

QString FindTool(const QStringList &names, const QString &resourcesFolder)
{
    if (!resourcesFolder.isEmpty()) {
        // All names are tried here before the PATH, so the folder outweighs the order of names: a
        // genisoimage in it wins over an mkisofs on the PATH.
        for (const QString &name : names) {
            const QString found = QStandardPaths::findExecutable(name, {resourcesFolder});
            if (!found.isEmpty())
                return found;
        }
    }
    for (const QString &name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString FindFFmpeg()
{
    return FindTool({QStringLiteral("ffmpeg")}, ResourcesFolder());
}

QString FindPreviewPlayer()
{
    return FindTool({QStringLiteral("ffplay")}, ResourcesFolder());
}

QString FindMediaInfo()
{
    return FindTool({QStringLiteral("mediainfo")}, ResourcesFolder());
}

QString FindDvdauthor()
{
    return FindTool({QStringLiteral("dvdauthor")}, ResourcesFolder());
}

QString FindMkisofs()
{
    return FindTool({QStringLiteral("mkisofs"), QStringLiteral("genisoimage")}, ResourcesFolder());
}
