/*
 * Asks once for the whole list, then takes the files one at a time through a name check, a replace
 * question and a copy. After that first question each file ends in exactly one of the installed,
 * failed or kept lists, so one bad file does not stop the rest. The copy helper answers with an
 * empty string for success and with a reason otherwise, and the closing message is built from the
 * installed and failed lists.
 */
#include "import/InstallPresetFiles.h"

#include "model/TextRules.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/PresetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Copies the file to target atomically; the reason on failure.
QString CopyPresetFile(const QString &from, const QString &target)
{
    // A pipe or a device under a preset's name would block the open or give
    // no end of bytes; only a plain file is read.
    if (!QFileInfo(from).isFile())
        return QStringLiteral("it is not a regular file");
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    if (in.size() > kMaxPresetFileSize)
        return QStringLiteral("the file is too large for a preset");
    // At most one byte more than allowed, in case the size was wrong.
    const QByteArray data = in.read(kMaxPresetFileSize + 1);
    if (in.error() != QFileDevice::NoError)
        return in.errorString();
    if (data.size() > kMaxPresetFileSize)
        return QStringLiteral("the file is too large for a preset");
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    // A short write counts as a failure too. The reason is fetched before the cancel, and the
    // cancel leaves an existing target as it was.
    if (out.write(data) != data.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return why;
    }
    // The bytes go to a temporary file that takes the target's place only here; without the commit
    // nothing would be installed.
    if (!out.commit())
        return out.errorString();
    return QString();
}

} // namespace

PresetInstallResult InstallPresetFiles(const QStringList &files)
{
    PresetInstallResult result;
    // An empty list asks nothing and is not reported as declined.
    if (files.isEmpty())
        return result;
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    if (AskConfirm(QStringLiteral("Found Quorvane .prf files !"),
                   QStringLiteral("Install these presets in the preset menu?\n\n") + names.join(u'\n'))
        != DialogAnswer::Yes) {
        result.declined = true;
        return result;
    }

    for (const QString &file : files) {
        const QFileInfo info(file);
        // Only the last suffix is dropped: "My.Show.prf" gives the preset name "My.Show".
        const QString name = info.completeBaseName();
        QString why;
        if (!IsValidPresetName(name, &why)) {
            result.failed << info.fileName() + QStringLiteral(": ") + why;
            continue;
        }
        const QString target = UserPresetPath(name);
        const QFileInfo targetInfo(target);
        // Existence is tested first because the canonical path of a missing file is empty, and two
        // missing files would compare as equal.
        if (targetInfo.exists() && targetInfo.canonicalFilePath() == info.canonicalFilePath()) {
            result.installed << name; // already the user preset itself
            continue;
        }
        // The target is looked up afresh for each file, so a second file of the same base name
        // finds the copy just made and asks before replacing it.
        if (targetInfo.exists()
            && AskConfirm(QStringLiteral("A preset named \"%1\" already exists.").arg(CutForMessage(name)),
                          QStringLiteral("Replace it with the preset file %1?").arg(QDir::toNativeSeparators(file)))
                   != DialogAnswer::Yes) {
            result.kept << name;
            continue;
        }
        why = CopyPresetFile(file, target);
        if (why.isEmpty())
            result.installed << name;
        else
            result.failed << info.fileName() + QStringLiteral(": ") + why;
    }

    QString text;
    if (!result.installed.isEmpty())
        text += QStringLiteral("The presets files are copied to %1 folder and are now available in the preset "
                               "menu:\n")
                    .arg(QDir::toNativeSeparators(ApplicationDataFolder()))
                + result.installed.join(u'\n');
    if (!result.failed.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text += QStringLiteral("These preset files could not be installed:\n") + result.failed.join(u'\n');
    }
    // Kept presets are not mentioned, so when the user kept every one no message appears.
    if (!text.isEmpty())
        ShowMessage(QStringLiteral("Found Quorvane .prf files !"), text);
    return result;
}
