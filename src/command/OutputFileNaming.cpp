#include "command/OutputFileNaming.h"

#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/PatternLiteral.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/PreferenceChecks.h"
#include "settings_files/Preferences.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace {

// What the program knows about an output name it handed out.
struct Reservation {
    std::weak_ptr<batchObject> owner;
    QString rawBase; // the base name before templates, pattern and number
    QString folder;  // its folder as named, before a segment pattern made it literal
    bool created = false; // an empty file was made for it
};

QHash<QString, Reservation> &Reservations()
{
    static QHash<QString, Reservation> reservations;
    return reservations;
}

// Numbers tried after the plain name before the naming gives up.
constexpr int LastUniqueNumber = 99999;

batchObject &Required(const std::shared_ptr<batchObject> &item)
{
    if (!item)
        throw std::runtime_error("No batch item for the output file");
    return *item;
}

QString SegmentPattern(const batchObject &item)
{
    const auto advanced = item.EncodeAdvancedObject.value(0);
    if (!advanced || !advanced->EncodeOption_SegmentsUse)
        return QString();
    switch (advanced->EncodeOption_SegmentFileCountFormat) {
    case 0:
        return QStringLiteral("%02d");
    case 1:
        return QStringLiteral("%03d");
    case 2:
        return QStringLiteral("%04d");
    default:
        return QString();
    }
}

bool IsSegmented(const batchObject &item)
{
    const auto advanced = item.EncodeAdvancedObject.value(0);
    return advanced && advanced->EncodeOption_SegmentsUse;
}

// The name of a chosen or earlier output without its extension. The item's
// own extension and any short extension (up to four letters or digits) go;
// a longer text after the last dot is part of the name.
QString StripOutputExtension(const QString &fileName, const QString &extension)
{
    const int dot = fileName.lastIndexOf(u'.');
    if (dot <= 0)
        return fileName;
    const QString suffix = fileName.mid(dot + 1);
    bool shortPlain = suffix.size() <= 4;
    for (const QChar c : suffix)
        shortPlain = shortPlain && c.isLetterOrNumber();
    if (shortPlain || SameText(fileName.mid(dot), extension))
        return fileName.left(dot);
    return fileName;
}

QString FolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool EnsureFolder(const QString &folder)
{
    return folder.isEmpty() || QDir().mkpath(folder);
}

// A free name: not on disk, or the item's current output when that is still
// the item's own empty reservation.
bool IsFreeFor(const QString &path, const batchObject *owner)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (path != owner->outputFile)
        return false;
    const auto it = Reservations().constFind(path);
    if (it == Reservations().constEnd() || !it->created)
        return false;
    const auto holder = it->owner.lock();
    return holder && holder.get() == owner && info.isFile() && !info.isSymLink() && info.size() == 0;
}

// Creates the empty reservation file; false when the name was taken in the
// meantime; throws when the folder or file cannot be made.
bool ReserveFile(const QString &path)
{
    const QString folder = FolderOf(path);
    if (!EnsureFolder(folder))
        throw std::runtime_error(QStringLiteral("The output folder %1 could not be created.")
                                     .arg(QDir::toNativeSeparators(folder))
                                     .toStdString());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.close();
        return true;
    }
    if (QFileInfo::exists(path))
        return false;
    throw std::runtime_error(QStringLiteral("The output file %1 could not be created: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString())
                                 .toStdString());
}

// With "Always overwrite files": an existing file that this item may write
// over. Never a folder or a link, never the source of any batch item, never
// a name another item of this run was given.
bool MayOverwrite(const QString &path, const batchObject &item)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return false;
    const QString canonical = info.canonicalFilePath();
    const auto isSource = [&](const batchObject &other) {
        return !other.sourcePath.isEmpty() && QFileInfo(other.sourcePath).canonicalFilePath() == canonical;
    };
    if (isSource(item))
        return false;
    for (const auto &other : std::as_const(BatchItems)) {
        if (other && isSource(*other))
            return false;
    }
    const auto it = Reservations().constFind(path);
    if (it != Reservations().constEnd()) {
        const auto holder = it->owner.lock();
        if (holder && holder.get() != &item)
            return false;
    }
    return true;
}

// The reservation's file goes when it is still the empty file this program
// made (a file, no link, no byte written); the name is then no reservation.
bool RemoveUnwritten(const QString &path, Reservation &entry)
{
    if (!entry.created)
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != 0)
        return false;
    if (!QFile::remove(path))
        return false;
    entry.created = false;
    return true;
}

} // namespace

bool IsOutputExtension(const QString &extension)
{
    if (extension.isEmpty())
        return true;
    if (extension.size() < 2 || extension.size() > 11 || extension.at(0) != u'.')
        return false;
    for (qsizetype i = 1; i < extension.size(); ++i) {
        const QChar c = extension.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

QString CompletedOutputExtension(const QString &extension)
{
    QString ext = extension;
    if (SameText(Right(ext, 3), QStringLiteral("WEB")))
        ext += u'M';
    if (SameText(Right(ext, 3), QStringLiteral("M2T")))
        ext += u'S';
    if (SameText(Right(ext, 3), QStringLiteral("MPE")))
        ext += u'G';
    return ext;
}

QString ExpandOutputNameTemplate(const QString &name, batchObject &item, const Preferences &prefs)
{
    const QString videoCodecTag = QStringLiteral("<video codec>");
    const QString dateTag = QStringLiteral("<encoding date>");
    const QString presetTag = QStringLiteral("<preset name>");
    const auto dateText = [] {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).replace(u'/', u'-');
    };
    const auto firstCodec = [&]() -> QString {
        const auto video = item.EncodeVideoStreamsObjects.value(0);
        return video ? SafePathPart(video->codec) : QString();
    };
    const bool hasVideo = !item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeVideoStreamsObjects[0];

    QString result = name;
    // Every piece added is one safe name part: a prefix, a suffix, a preset
    // name or a codec never leads out of the output folder.
    if (prefs.PrefSuffix) {
        const QString tmpl = SafePathPart(prefs.PrefSuffixText);
        const bool codecTag = SameText(tmpl, videoCodecTag);
        const bool presetTagged = SameText(tmpl, presetTag);
        if (codecTag || presetTagged) {
            if (presetTagged || hasVideo) {
                const QString value = codecTag ? firstCodec() : SafePathPart(item.EncodePresetName);
                if (!item.Suffix.isEmpty() && InStr(result, u'_' + item.Suffix) > 0)
                    result = ReplaceText(result, u'_' + item.Suffix, QString());
                result += u'_' + value;
                item.Suffix = value;
            }
        } else if (SameText(tmpl, dateTag)) {
            result += u'_' + dateText();
        } else {
            result += u'_' + tmpl;
        }
    }
    if (prefs.PrefPrefix) {
        const QString tmpl = SafePathPart(prefs.PrefPrefixText);
        const bool codecTag = SameText(tmpl, videoCodecTag);
        const bool presetTagged = SameText(tmpl, presetTag);
        if (codecTag || presetTagged) {
            if (presetTagged || hasVideo) {
                const QString value = codecTag ? firstCodec() : SafePathPart(item.EncodePresetName);
                if (!item.Suffix.isEmpty() && StartsText(result, item.Suffix + u'_'))
                    result = result.mid(item.Suffix.size() + 1);
                result = value + u'_' + result;
                item.Suffix = value;
            }
        } else if (SameText(tmpl, dateTag)) {
            result = dateText() + u'_' + result;
        } else {
            result = tmpl + u'_' + result;
        }
    }
    return result;
}

QString MakeUniqueOutputFile(const QString &candidate, const std::shared_ptr<batchObject> &item,
                             const QString &name, OutputReservation reservation)
{
    if (IsSegmented(Required(item)))
        return candidate;

    const QString folder = FolderOf(candidate);
    const QString fileName = QFileInfo(candidate).fileName();
    const QString extension = fileName.startsWith(name) ? fileName.mid(name.size()) : QString();

    for (int n = -1; n <= LastUniqueNumber; ++n) {
        const QString path = n < 0 ? candidate
                                   : JoinPath(folder, name + u'-' + QString::number(n) + extension);
        if (!IsFreeFor(path, item.get()))
            continue;
        if (reservation == OutputReservation::NameOnly)
            return path;
        const bool ownReservation = QFileInfo::exists(path); // free although present: taken back
        if (!ownReservation && !ReserveFile(path))
            continue; // taken between the test and the creation
        Reservation &entry = Reservations()[path];
        entry.owner = item;
        entry.created = true;
        return path;
    }
    throw std::runtime_error(QStringLiteral("No free output name was found for %1.")
                                 .arg(QDir::toNativeSeparators(candidate))
                                 .toStdString());
}

QString BuildOutputFile(const QString &source, const std::shared_ptr<batchObject> &item,
                        OutputReservation reservation, const Preferences &prefs)
{
    Required(item);
    const QString subFolderName = prefs.PrefSubFolderName;
    const bool useSubFolder = prefs.PrefUseSubFolder && !subFolderName.trimmed().isEmpty();
    // A name that leads out of the output folder is never followed.
    if (useSubFolder) {
        const QString problem = SubFolderNameProblem(subFolderName);
        if (!problem.isEmpty())
            throw std::runtime_error(problem.toStdString());
    }
    QString pattern = SegmentPattern(*item);
    const QString extension = CompletedOutputExtension(item->EncodeFileExtension);

    QString destination = item->destinationPath;
    if (destination.isEmpty())
        destination = !OutputFolder.isEmpty() ? OutputFolder : FolderOf(item->sourcePath);

    QString rawBase;
    QString folder;
    // Only the sub folder the output really goes to is created.
    bool intoSubFolder = false;
    if (item->outputFile.isEmpty()) {
        rawBase = QFileInfo(source).completeBaseName();
        folder = useSubFolder ? JoinPath(destination, subFolderName) : destination;
        intoSubFolder = useSubFolder;
    } else {
        const QString previous = item->outputFile;
        const auto known = Reservations().constFind(previous);
        const auto owner = known != Reservations().constEnd() ? known->owner.lock() : nullptr;
        folder = FolderOf(previous);
        if (owner && owner.get() == item.get()) {
            rawBase = known->rawBase;
            if (!known->folder.isEmpty())
                folder = known->folder;
            if (rawBase.contains(QStringLiteral("%0")))
                pattern.clear();
        } else {
            const QString previousName = QFileInfo(previous).fileName();
            if (previousName.contains(QStringLiteral("%0")))
                pattern.clear();
            rawBase = StripOutputExtension(previousName, extension);
        }
    }
    // The segment muxer reads the whole path as a pattern: the counter added
    // here is the only one, and every "%" of a name stands for itself.
    const QString counterMark = QStringLiteral("\x01");
    const QString expanded = pattern.isEmpty()
                                 ? ExpandOutputNameTemplate(rawBase, *item, prefs)
                                 : PatternLiteral(ExpandOutputNameTemplate(rawBase + counterMark, *item, prefs))
                                       .replace(counterMark, pattern);

    if (prefs.PrefOutputFolderSameAsSource) {
        const QString sourceFolder = FolderOf(item->sourcePath);
        folder = useSubFolder ? JoinPath(sourceFolder, subFolderName) : sourceFolder;
        intoSubFolder = useSubFolder;
    }
    if (intoSubFolder && !EnsureFolder(folder))
        throw std::runtime_error(QStringLiteral("The folder %1 could not be created.")
                                     .arg(QDir::toNativeSeparators(folder))
                                     .toStdString());

    const QString candidate = JoinPath(pattern.isEmpty() ? folder : PatternLiteral(folder),
                                       expanded + (pattern.isEmpty() ? extension : PatternLiteral(extension)));
    // "Always overwrite files": an existing file of that name is written over
    // (the line's -y does it) instead of being kept beside a new name.
    const bool overwrite = prefs.PrefOverwriteFiles && !IsSegmented(*item) && MayOverwrite(candidate, *item);
    const QString chosen = overwrite ? candidate : MakeUniqueOutputFile(candidate, item, expanded, reservation);
    Reservation &entry = Reservations()[chosen];
    entry.owner = item;
    entry.rawBase = rawBase;
    entry.folder = folder;
    // A file written over was there before the job: it is no reservation,
    // unless it is still this item's own empty one.
    if (overwrite && QFileInfo(chosen).size() != 0)
        entry.created = false;
    return chosen;
}

bool ReleaseOutputReservation(const QString &path)
{
    const auto it = Reservations().find(path);
    return it != Reservations().end() && RemoveUnwritten(it.key(), *it);
}

void ReleaseOutputReservationsOf(const QList<const batchObject *> &items)
{
    if (items.isEmpty())
        return;
    const QSet<const batchObject *> owners(items.cbegin(), items.cend());
    for (auto it = Reservations().begin(); it != Reservations().end(); ++it) {
        if (!it->created)
            continue;
        const auto holder = it->owner.lock();
        if (holder && owners.contains(holder.get()))
            RemoveUnwritten(it.key(), *it);
    }
}

void ReleaseEveryOutputReservation()
{
    for (auto it = Reservations().begin(); it != Reservations().end(); ++it) {
        if (it->created)
            RemoveUnwritten(it.key(), *it);
    }
}

void SettleOutputReservationsOf(const batchObject &item, const QStringList &lines)
{
    for (auto it = Reservations().begin(); it != Reservations().end(); ++it) {
        if (!it->created || it->owner.lock().get() != &item)
            continue;
        const QString quoted = QuotePath(it.key());
        const bool written = std::any_of(lines.cbegin(), lines.cend(),
                                         [&](const QString &line) { return line.contains(quoted); });
        if (written)
            it->created = false;
        else
            RemoveUnwritten(it.key(), *it);
    }
}

bool IsOutputReservation(const QString &path)
{
    const auto it = Reservations().constFind(path);
    return it != Reservations().constEnd() && it->created;
}
