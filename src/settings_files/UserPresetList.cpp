/*
 * Lists the preset files of the application-data folder and explains why a given preset file
 * cannot be applied. ReadPresetFileAt takes the parsed file from PresetFileAt, asks
 * PresetFileProblem for a verdict and hands out the text when there is none. The verdict can have
 * a side effect: a refused file of the user's own is set aside on disk.
 */
#include "settings_files/UserPresetList.h"

#include "platform/Folders.h"
#include "settings_files/PresetFileCache.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString UserPresetDisplayName(const QString &fileName)
{
    QString name = fileName;
    // This search heeds letter case, while the one for ".prf" does not: "Preset A.PRF" becomes
    // "Preset A".
    const qsizetype preset = name.indexOf(QStringLiteral("preset "));
    if (preset >= 0)
        name.remove(preset, 7);
    const qsizetype suffix = name.indexOf(QStringLiteral(".prf"), 0, Qt::CaseInsensitive);
    if (suffix >= 0)
        name.remove(suffix, 4);
    return name;
}

QList<UserPresetEntry> ListUserPresets()
{
    QList<UserPresetEntry> entries;
    const QDir folder(ApplicationDataFolder());
    if (folder.path().isEmpty() || !folder.exists())
        return entries;
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        if (!name.endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive))
            continue;
        entries.append({UserPresetDisplayName(name), file.absoluteFilePath()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const UserPresetEntry &a, const UserPresetEntry &b) {
        const int c = a.displayName.compare(b.displayName, Qt::CaseInsensitive);
        // Two files can share a display name, such as "preset A.prf" and "A.prf"; the path then
        // settles their order.
        return c != 0 ? c < 0 : a.path < b.path;
    });
    return entries;
}

QString PresetFileProblem(const ParsedPresetFile &file)
{
    QString why;
    switch (file.status) {
    case SettingsFileRead::Status::Missing: why = QStringLiteral("does not exist"); break;
    case SettingsFileRead::Status::Unreadable:
    case SettingsFileRead::Status::TooLarge: why = QStringLiteral("could not be read (%1)").arg(file.error); break;
    case SettingsFileRead::Status::Read: why = file.problem; break;
    }
    if (why.isEmpty())
        return {};
    QString problem = QStringLiteral("The preset file \"%1\" %2.").arg(QDir::toNativeSeparators(file.path), why);
    // Both folders are made absolute and cleaned first, since the comparison is of plain text and
    // "a/../b" would not equal "b".
    const bool users = QDir::cleanPath(QFileInfo(file.path).absolutePath())
                       == QDir::cleanPath(QDir(ApplicationDataFolder()).absolutePath());
    if (users && file.status != SettingsFileRead::Status::Missing) {
        // A file that was read but has a problem counts as damaged; the other statuses supply
        // their own reason.
        const SetAsideReason reason =
            file.status == SettingsFileRead::Status::Read ? SetAsideReason::Damaged : SetAsideReasonOf(file.status);
        problem += u' ' + KeptAsideSentence(KeepFileAside(file.path, reason));
    }
    return problem;
}

QString ReadPresetFileAt(const QString &path, QString *text)
{
    const std::shared_ptr<const ParsedPresetFile> file = PresetFileAt(path);
    // On a problem *text is left untouched, so the caller must look at the returned sentence
    // first.
    if (QString problem = PresetFileProblem(*file); !problem.isEmpty())
        return problem;
    if (text)
        *text = file->text;
    return {};
}
