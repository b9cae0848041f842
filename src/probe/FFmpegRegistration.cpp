/*
 * Puts an ffmpeg executable into use, finds one on the system, and switches or removes the listed
 * ones. Registration goes from validation through an optional copy and the capability check to the
 * list, so the preferences change only after every check has passed. The rows live in two parallel
 * lists of the preferences, paths and names, and removal has to keep them in step. Selecting a row
 * comes before EnsureFFmpegCapabilities, which works on the executable in use, and saving comes
 * last.
 */
#include "probe/FFmpegRegistration.h"

#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

FFmpegRegistrationResult Refusal(const QString &message, const QString &explanation = {})
{
    FFmpegRegistrationResult result;
    result.end = FFmpegRegistrationEnd::Refused;
    result.message = message;
    result.explanation = explanation;
    return result;
}

QString NotValid()
{
    return QStringLiteral("This is not a valid/working FFmpeg file.");
}

// Compares canonical paths, so a link and its target count as one file. A missing file has an
// empty canonical path, and the first test keeps two missing files from counting as the same.
bool SameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Copies source into folder under its own name: to a temporary name there
// first, made executable and validated, then renamed over an older copy.
// The older copy stays when anything fails. Empty on success, else why not.
QString CopyIntoFolder(const QString &source, const QString &destination, int timeoutMs)
{
    const QString folder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    // The temporary name lies in the destination's own folder, so the later rename stays within
    // one file system. The random number is padded to 8 hexadecimal digits: 0x1a2b gives
    // "ffmpeg.part-00001a2b".
    const QString partial = destination + QStringLiteral(".part-%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                          QLatin1Char('0'));
    // QFile::copy never overwrites, so a leftover of the same name would make it fail.
    QFile::remove(partial);
    QFile in(source);
    if (!in.copy(partial)) {
        QFile::remove(partial);
        return QStringLiteral("The file could not be copied into %1: %2")
            .arg(QDir::toNativeSeparators(folder), in.errorString());
    }
    QFile copy(partial);
    // The order matters: the permissions are set first, because the validation runs the copy and a
    // source without its execute bit would fail there. The new bits are added to those the copy
    // already has.
    if (!copy.setPermissions(copy.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser
                             | QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !IsFFmpegExecutable(partial, timeoutMs)) {
        QFile::remove(partial);
        return QStringLiteral("The copy in %1 does not run.").arg(QDir::toNativeSeparators(folder));
    }
    // A rename within one folder replaces the older copy in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) != 0) {
        // Only the temporary file goes; a failed rename leaves the destination as it was.
        QFile::remove(partial);
        return QStringLiteral("The copy could not take the place of %1.").arg(QDir::toNativeSeparators(destination));
    }
    return QString();
}

} // namespace

FFmpegRegistrationResult RegisterFFmpegExecutable(const FFmpegRegistrationRequest &request)
{
    // A running job holds the executable in use; it is not switched under it.
    if (AnyItemBusy())
        return Refusal(QStringLiteral("Encoding is in progress."),
                       QStringLiteral("Wait until the conversions have ended, then choose the FFmpeg again."));
    const QFileInfo chosen(request.path);
    // The empty path is tested first, as QFileInfo would otherwise resolve it against the working
    // directory.
    if (request.path.isEmpty() || !IsFFmpegExecutable(chosen.absoluteFilePath(), request.timeoutMs))
        return Refusal(NotValid(), QDir::toNativeSeparators(request.path));

    // The absolute path is what gets listed, so the row does not depend on the working directory
    // of a later start.
    QString registered = chosen.absoluteFilePath();
    if (request.copyToApplicationData) {
        const QString folder = request.copyFolder.isEmpty() ? ApplicationDataFolder() : request.copyFolder;
        const QString destination = QDir(folder).absoluteFilePath(chosen.fileName());
        // When the chosen file already is the one at the destination, there is nothing to copy or
        // to ask. It is still registered under the destination path below, even if it was chosen
        // through a link.
        if (!SameFile(registered, destination)) {
            // The question comes only when something is there to overwrite, and before anything is
            // written; every answer but Yes cancels.
            if (QFileInfo::exists(destination)
                && AskConfirmWithCaptions(chosen.fileName() + QStringLiteral(" already exists"),
                                          QStringLiteral("Do you want to overwrite?"), QStringLiteral("Overwrite"),
                                          QStringLiteral("Cancel"))
                       != DialogAnswer::Yes) {
                FFmpegRegistrationResult cancelled;
                cancelled.end = FFmpegRegistrationEnd::Cancelled;
                return cancelled;
            }
            const QString failure = CopyIntoFolder(registered, destination, request.timeoutMs);
            if (!failure.isEmpty())
                return Refusal(QStringLiteral("The FFmpeg file could not be copied."), failure);
        }
        registered = destination;
    }

    // The build's capabilities are known before it becomes the one in use.
    const FFmpegCapabilityRecord record = EnsureFFmpegCapabilitiesOf(registered);
    // A last test on the report itself: its text must begin with "ffmpeg version". Otherwise the
    // first 400 characters go into the explanation, so the user sees what the program printed
    // instead.
    if (!StartsText(record.text.trimmed(), QStringLiteral("ffmpeg version")))
        return Refusal(NotValid(), record.text.left(400));

    // The lookup compares the path text exactly and gives -1 when it is not listed. A known path
    // is selected again and gets no second row.
    const int listed = int(Prefs().FFmpegBinaryPaths.indexOf(registered));
    if (listed >= 0)
        SelectFFmpegRow(listed);
    else
        AddFFmpegExecutable(QFileInfo(registered).fileName(), registered);
    EnsureFFmpegCapabilities(); // the flags of the build now in use
    FFmpegRegistrationResult result;
    result.end = FFmpegRegistrationEnd::Registered;
    result.registered = registered;
    result.versionText = record.text;
    // A failed save does not undo the registration: the end stays Registered, so a caller must
    // look at message in that case too.
    if (!SavePreferences()) {
        result.message = QStringLiteral("The preferences could not be saved.");
        result.explanation = QStringLiteral("The FFmpeg is in use until the program quits.");
    }
    return result;
}

QString FindSystemFFmpeg(const QString &root)
{
    // Canonical paths let spellings such as "/usr/.." count as the root. A root that does not
    // exist has an empty canonical path and is not the real one.
    const bool realRoot = QDir(root).canonicalPath() == QDir::rootPath();
    if (realRoot) {
        // The PATH describes the running system, so it says nothing about a tree under another
        // root.
        const QString onPath = FindFFmpeg();
        if (!onPath.isEmpty())
            return onPath;
    }
    // The places have no leading slash on purpose: absoluteFilePath returns an absolute name
    // unchanged and would ignore root. With root "/mnt/a" the first becomes
    // "/mnt/a/usr/bin/ffmpeg". The first hit wins.
    for (const char *place : {"usr/bin/ffmpeg", "usr/local/bin/ffmpeg", "snap/bin/ffmpeg"}) {
        const QFileInfo file(QDir(root).absoluteFilePath(QLatin1String(place)));
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return QString();
}

QString SystemFFmpegInstallAdvice()
{
    return QStringLiteral("No FFmpeg of the system was found. On Debian and Ubuntu, install it with "
                          "\"sudo apt-get install ffmpeg\", then press this button again.");
}

bool UseFFmpegRow(int row)
{
    // The capability flags belong to the executable in use, so the row has to be selected before
    // they are applied. True tells that the row was selected, not that the save succeeded.
    if (!SelectFFmpegRow(row))
        return false;
    EnsureFFmpegCapabilities();
    SavePreferences();
    return true;
}

bool IsApplicationDataCopy(const QString &path)
{
    const QString folder = QDir(ApplicationDataFolder()).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The file must lie directly in the folder: one in a subfolder does not count, nor does a link
    // in the folder whose target lies elsewhere. An empty canonical path on either side gives
    // false.
    return !folder.isEmpty() && !file.isEmpty() && QFileInfo(file).absolutePath() == folder;
}

FFmpegRemovalResult RemoveFFmpegRow(int row, bool deleteFile)
{
    FFmpegRemovalResult result;
    Preferences &prefs = Prefs();
    // A row outside the list returns with removed false and no failure text.
    if (row < 0 || row >= prefs.FFmpegBinaryPaths.size())
        return result;
    const QString path = prefs.FFmpegBinaryPaths.at(row);
    if (deleteFile) {
        if (!IsApplicationDataCopy(path))
            result.failure = QStringLiteral("Only a copy in the Quorvane folder is deleted; %1 stays where it is.")
                                 .arg(QDir::toNativeSeparators(path));
        else if (QFile file(path); !file.remove())
            result.failure = QStringLiteral("%1 could not be deleted: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    prefs.FFmpegBinaryPaths.removeAt(row);
    // The names list may be shorter than the paths list, so its row is removed only when it
    // exists.
    if (row < prefs.FFmpegBinaryNames.size())
        prefs.FFmpegBinaryNames.removeAt(row);
    result.removed = true;
    // Removal shifts the later rows down by one, so the old selected row may no longer fit and is
    // set anew in both branches. With nothing left it becomes -1 and the executable is cleared;
    // this branch saves by itself, while UseFFmpegRow saves in the other.
    if (prefs.FFmpegBinaryPaths.isEmpty()) {
        prefs.FFmpegSelectedRow = -1;
        FFmpegExecutable.clear();
        SavePreferences();
    } else {
        UseFFmpegRow(0);
    }
    return result;
}
