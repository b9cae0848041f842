/*
 * Turns the watched folders, the pick-up queue and the log into text files and back. Saving builds
 * the whole text and hands it to Write; loading goes through Read and, for the two lists, through
 * ReadList with the matching parser. The text builders and the parsers have to agree on field
 * order and separators, so a change to one needs the same change in the other. Problems on loading
 * are collected in the caller's list, while saving returns one error text.
 */
#include "tools/watch/WatchDataFiles.h"

#include "platform/Folders.h"
#include "settings_files/SettingsFileIO.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Fields are not escaped, so a field that contains this text would be split in two when read back.
const QString Separator = QStringLiteral("+++");
const QString FileEnd = QStringLiteral("\r\n");

QString PathIn(const char *name)
{
    return ApplicationDataFolder() + u'/' + QLatin1String(name);
}

// An empty result means no error to report, which includes the case of a held file that was
// deliberately not written.
QString Write(const QString &path, const QString &text)
{
    // A file refused when it was read, and left in place, was named in the
    // log then; it stays as it is.
    if (IsHeldUnread(path))
        return {};
    QString error;
    if (!WriteSettingsFile(path, text, &error))
        return QStringLiteral("%1 could not be written: %2").arg(QFileInfo(path).fileName(), error);
    return {};
}

// Sets the file aside (it is never written over unread) and says where in the problems.
void KeepAside(const QString &path, const QString &problem, SetAsideReason reason, QStringList *problems)
{
    // The file is set aside while this message is being built: KeepFileAside runs as an argument,
    // and its result supplies the closing sentence.
    problems->append(QStringLiteral("%1 %2. %3")
                         .arg(QFileInfo(path).fileName(), problem, KeptAsideSentence(KeepFileAside(path, reason))));
}

// Gives no value both for a missing file and for one set aside; only the second adds a problem. An
// empty file that could be read gives an empty text, which is a value.
std::optional<QString> Read(const QString &path, QStringList *problems)
{
    const SettingsFileRead file = ReadSettingsFile(path, kMaxWatchFileSize);
    switch (file.status) {
    case SettingsFileRead::Status::Missing: return std::nullopt;
    case SettingsFileRead::Status::Unreadable:
    case SettingsFileRead::Status::TooLarge:
        KeepAside(path, QStringLiteral("could not be read (%1)").arg(file.error), SetAsideReasonOf(file.status),
                  problems);
        return std::nullopt;
    case SettingsFileRead::Status::Read: break;
    }
    return file.text;
}

// Reads and parses a list file. One that holds something of which nothing
// could be used is damaged: set aside, as one that cannot be read is.
template<typename Parse>
auto ReadList(const QString &path, QStringList *problems, Parse parse) -> decltype(parse(QString(), problems))
{
    const std::optional<QString> text = Read(path, problems);
    if (!text)
        return {};
    // The parser gets a list of its own, so its complaints can be told apart from those already in
    // the caller's list. An empty file has neither rows nor complaints and therefore does not
    // count as damaged; a file with at least one usable row stays in place.
    QStringList found;
    auto rows = parse(*text, &found);
    problems->append(found);
    if (rows.isEmpty() && !found.isEmpty())
        KeepAside(path, QStringLiteral("holds nothing that could be used"), SetAsideReason::Damaged, problems);
    return rows;
}

// The text without its final line end (CR LF, LF or CR).
QString WithoutFileEnd(QString text)
{
    // Takes off every trailing CR and LF, not just one pair, so the CR of the last queue record
    // goes together with the file's CR LF.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

QString StampText(const WatchQueueRow &row)
{
    return QStringLiteral("%1,%2,%3").arg(row.stamp.size).arg(row.stamp.modifiedMs).arg(row.changedMs);
}

// Takes the stamp whole or not at all: with a wrong number of parts, or one that is no number, the
// row keeps its default stamp and is still used. It reads what StampText writes, such as
// "1024,5000,7000" for size, modification and status change.
void ReadStamp(const QString &text, WatchQueueRow &row)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return;
    bool ok[3] = {};
    const qint64 size = parts[0].toLongLong(&ok[0]);
    const qint64 modified = parts[1].toLongLong(&ok[1]);
    const qint64 changed = parts[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return;
    row.stamp = {size, modified};
    row.changedMs = changed;
}

} // namespace

QString WatchFoldersFilePath()
{
    return PathIn("watchFolders.dat");
}

QString WatchDataFilePath()
{
    return PathIn("watchData.dat");
}

QString WatchLogFilePath()
{
    return PathIn("watchLog.dat");
}

QString WatchPathProblem(const QString &path)
{
    if (path.contains(Separator))
        return QStringLiteral("Its path holds \"+++\", which the watch-folder files cannot keep.");
    if (path.contains(u'\r') || path.contains(u'\n'))
        return QStringLiteral("Its path holds a line break, which the watch-folder files cannot keep.");
    return {};
}

// A folder "in" with preset "Small" becomes "in+++Small+++", and the next record follows directly.
// An empty list still gives the closing CR LF.
QString WatchFoldersText(const QVector<WatchFolderRecord> &folders)
{
    QString text;
    for (const WatchFolderRecord &record : folders)
        text += record.folder + Separator + record.preset + Separator;
    return text + FileEnd;
}

// Each row becomes five fields, each followed by the separator, and then a CR. The reader relies
// on that last separator to recognise a complete record.
QString WatchDataText(const QVector<WatchQueueRow> &rows)
{
    QString text;
    for (const WatchQueueRow &row : rows) {
        if (!WatchPathProblem(row.path).isEmpty() || row.preset.contains(Separator))
            continue; // never written: it would move every later field
        text += row.status + Separator + row.path + Separator + row.size + Separator + row.preset + Separator
            + StampText(row) + Separator + u'\r';
    }
    return text + FileEnd;
}

QVector<WatchFolderRecord> ParseWatchFolders(const QString &text, QStringList *problems)
{
    QVector<WatchFolderRecord> folders;
    QStringList fields = WithoutFileEnd(text).split(Separator);
    // The text after the last separator is no field of a record.
    const QString tail = fields.takeLast();
    // Pairs the fields and stops before an unpaired one: "a+++b+++c+++" gives the record a, b, and
    // the odd count then reports c as damaged.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        folders.push_back({fields[i], fields[i + 1]});
    if (fields.size() % 2 != 0 || !tail.trimmed().isEmpty())
        problems->append(QStringLiteral("The list of watched folders ends with a damaged record; it was left out."));
    return folders;
}

QVector<WatchQueueRow> ParseWatchData(const QString &text, QStringList *problems)
{
    QVector<WatchQueueRow> rows;
    int damaged = 0;
    QString all = WithoutFileEnd(text);
    // Brings both kinds of record end down to a single CR, so one split handles either. Empty
    // parts are skipped and do not count as damage.
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const QStringList records = all.split(u'\r', Qt::SkipEmptyParts);
    // The status words and the preset names recur on every row: the rows
    // share one copy of each (a busy folder keeps a hundred thousand rows).
    QSet<QString> recurring;
    // Inserting a text that is already in the set returns the element stored first, and copies of
    // a QString share its data until one is changed.
    const auto shared = [&recurring](const QString &text) { return *recurring.insert(text); };
    for (const QString &record : records) {
        QStringList fields = record.split(Separator);
        // A complete record ends with the separator, so its last part is empty; anything else
        // there means the record was cut off or altered.
        if (fields.size() < 2 || !fields.last().isEmpty()) {
            ++damaged;
            continue;
        }
        fields.removeLast();
        // Counted after the empty end part is gone: three fields are status, path and size, and
        // five add the preset and the stamp.
        if (fields.size() != 3 && fields.size() != 5) {
            ++damaged;
            continue;
        }
        WatchQueueRow row;
        row.status = shared(fields[0].trimmed());
        row.path = fields[1];
        row.size = fields[2];
        if (fields.size() == 5) {
            row.preset = shared(fields[3]);
            ReadStamp(fields[4], row);
        }
        // A row without a path points to no file, so it counts as damaged even though its field
        // count is right.
        if (row.path.isEmpty()) {
            ++damaged;
            continue;
        }
        rows.push_back(row);
    }
    if (damaged > 0)
        problems->append(QStringLiteral("%1 damaged record(s) of the pick-up list were left out.").arg(damaged));
    return rows;
}

QString SaveWatchFolders(const QVector<WatchFolderRecord> &folders)
{
    return Write(WatchFoldersFilePath(), WatchFoldersText(folders));
}

QString SaveWatchData(const QVector<WatchQueueRow> &rows, const QString &log)
{
    // Both files are written before either result is looked at, so a failed queue write does not
    // keep the log from being saved. If both fail, the queue's error is the one returned.
    const QString data = Write(WatchDataFilePath(), WatchDataText(rows));
    const QString logged = Write(WatchLogFilePath(), log);
    return data.isEmpty() ? logged : data;
}

QVector<WatchFolderRecord> LoadWatchFolders(QStringList *problems)
{
    return ReadList(WatchFoldersFilePath(), problems, ParseWatchFolders);
}

QVector<WatchQueueRow> LoadWatchData(QStringList *problems)
{
    return ReadList(WatchDataFilePath(), problems, ParseWatchData);
}

std::optional<QString> LoadWatchLog(QStringList *problems)
{
    return Read(WatchLogFilePath(), problems);
}

// The list of watched folders stays. A file that does not exist needs no check, as QFile::remove
// then just returns false.
void DeleteWatchDataFiles()
{
    QFile::remove(WatchDataFilePath());
    QFile::remove(WatchLogFilePath());
}
