/*
 * Keeps the results of ffmpeg capability checks in one small JSON file: an object with a format
 * number and an array of entries, newest first. Storing rewrites the whole file, with the new
 * record ahead of the entries it held before. Reading parses the file, drops entries of the wrong
 * shape and hands one back only when path, size and modification time all equal the caller's
 * stamp. Both directions hold the same mutex while they use the file.
 */
#include "probe/FFmpegCapabilityStore.h"

#include "platform/Folders.h"
#include "platform/ReplacingFile.h"
#include "settings_files/SettingsFileIO.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

namespace {

// Far more than the entries of a few executables can take.
constexpr qint64 kMaxStoreBytes = 4 * 1024 * 1024;
// Executables remembered at once (the FFmpeg manager lists a handful).
constexpr int kMaxEntries = 8;
// A file with another number, or with none (toInt then gives 0), reads as empty and the next store
// overwrites it. A changed meaning of a key needs a new number, or old entries would be read with
// the new meaning.
constexpr int kFormat = 1;

// One writer at a time inside this program: a read-modify-write of the file.
std::mutex g_fileMutex;

QJsonArray ToArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

// The strings of an array; false when it is not an array of strings.
bool FromArray(const QJsonValue &value, QStringList *list)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    list->reserve(array.size());
    for (const QJsonValue &v : array) {
        // One wrong element refuses the whole list. The strings before it stay in *list, so
        // callers discard the list on false.
        if (!v.isString())
            return false;
        list->append(v.toString());
    }
    return true;
}

// A whole number stored as a JSON number; false for anything else.
bool WholeNumber(const QJsonValue &value, qint64 *number)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // NaN is caught by d != d, and the range is tested before the cast because converting a double
    // outside qint64 is undefined. 9.0e15 lies below 2^53 (about 9.007e15), so the whole numbers
    // let through are exact in a double. -1 passes as the mark of a missing file; 12.5 fails
    // because its cast gives 12.
    if (d != d || d < -1 || d > 9.0e15 || d != double(qint64(d)))
        return false;
    *number = qint64(d);
    return true;
}

// The keys must match those in FromJson, which refuses an entry that lacks even one of them.
QJsonObject ToJson(const FFmpegCapabilityRecord &r)
{
    QJsonObject o;
    o.insert(QStringLiteral("path"), r.executable.path);
    o.insert(QStringLiteral("size"), double(r.executable.size));
    o.insert(QStringLiteral("modified"), double(r.executable.modifiedMs));
    o.insert(QStringLiteral("text"), r.text);
    o.insert(QStringLiteral("xvid"), r.xvid);
    o.insert(QStringLiteral("vorbis"), r.vorbis);
    o.insert(QStringLiteral("vidstab"), r.vidstab);
    o.insert(QStringLiteral("drawtext"), r.drawText);
    o.insert(QStringLiteral("map_channel"), r.mapChannel);
    o.insert(QStringLiteral("filters"), ToArray(r.filters));
    // null stands for an unknown listing, an empty array for a listing without names; FromJson
    // keeps the two apart.
    o.insert(QStringLiteral("encoders"), r.encoders ? QJsonValue(ToArray(*r.encoders)) : QJsonValue());
    return o;
}

// The record of an entry; nullopt when any part has the wrong shape.
std::optional<FFmpegCapabilityRecord> FromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    FFmpegCapabilityRecord r;
    const auto flag = [&](const char *key, bool *out) {
        const QJsonValue v = o.value(QLatin1String(key));
        *out = v.toBool();
        // toBool also gives false for a missing or non-boolean value, so the type has to be tested
        // to tell that from a stored false.
        return v.isBool();
    };
    const QJsonValue path = o.value(QStringLiteral("path"));
    const QJsonValue text = o.value(QStringLiteral("text"));
    if (!path.isString() || path.toString().isEmpty() || !text.isString()
        || !WholeNumber(o.value(QStringLiteral("size")), &r.executable.size)
        || !WholeNumber(o.value(QStringLiteral("modified")), &r.executable.modifiedMs) || !flag("xvid", &r.xvid)
        || !flag("vorbis", &r.vorbis) || !flag("vidstab", &r.vidstab) || !flag("drawtext", &r.drawText)
        || !flag("map_channel", &r.mapChannel) || !FromArray(o.value(QStringLiteral("filters")), &r.filters))
        return std::nullopt;
    r.executable.path = path.toString();
    r.text = text.toString();
    const QJsonValue encoders = o.value(QStringLiteral("encoders"));
    // A missing key is undefined, not null, so it goes on to FromArray and the entry is refused.
    if (!encoders.isNull()) {
        QStringList names;
        if (!FromArray(encoders, &names))
            return std::nullopt;
        r.encoders = names;
    }
    return r;
}

// The well-formed entries of the file, in file order (most recent first).
QList<FFmpegCapabilityRecord> ReadEntries(const QString &storeFile)
{
    // Takes no lock itself: both callers already hold g_fileMutex, and a std::mutex must not be
    // locked twice by one thread.
    QList<FFmpegCapabilityRecord> entries;
    const SettingsFileRead file = ReadSettingsFile(storeFile, kMaxStoreBytes);
    if (file.status != SettingsFileRead::Status::Read || file.invalidUtf8)
        return entries;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return entries;
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toInt() != kFormat)
        return entries;
    for (const QJsonValue &entry : root.value(QStringLiteral("executables")).toArray())
        if (const std::optional<FFmpegCapabilityRecord> record = FromJson(entry))
            entries.append(*record);
    return entries;
}

} // namespace

ExecutableStamp StampOfExecutable(const QString &file)
{
    ExecutableStamp stamp;
    if (file.isEmpty())
        return stamp;
    const QFileInfo info(file);
    // Symbolic links are not resolved, so a link and its target count as two executables.
    stamp.path = info.absoluteFilePath();
    if (info.exists()) {
        stamp.size = info.size();
        stamp.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    }
    return stamp;
}

QString FFmpegCapabilityStoreFile()
{
    return ApplicationDataFolder() + QStringLiteral("/FFmpegCapabilities.json");
}

std::optional<FFmpegCapabilityRecord> ReadStoredCapabilities(const ExecutableStamp &executable,
                                                            const QString &storeFile)
{
    // A missing file has nothing to match.
    if (executable.path.isEmpty() || executable.size < 0)
        return std::nullopt;
    std::lock_guard lock(g_fileMutex);
    // The first entry of the path decides. If its size or time differs it is stale and the search
    // ends, since StoreCapabilities puts the newest record in front.
    for (const FFmpegCapabilityRecord &record : ReadEntries(storeFile))
        if (record.executable.path == executable.path)
            return record.executable == executable ? std::optional(record) : std::nullopt;
    return std::nullopt;
}

bool StoreCapabilities(const FFmpegCapabilityRecord &record, const QString &storeFile, QString *error)
{
    // Held from the read to the write; otherwise two threads could start from the same old file
    // and the later write would lose the other's entry.
    std::lock_guard lock(g_fileMutex);
    QJsonArray entries;
    entries.append(ToJson(record));
    for (const FFmpegCapabilityRecord &other : ReadEntries(storeFile)) {
        if (entries.size() >= kMaxEntries)
            break;
        if (other.executable.path != record.executable.path)
            entries.append(ToJson(other));
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("executables"), entries);
    // The store is the program's own: a link in its place is replaced, never written through.
    return WriteReplacingFile(storeFile, QJsonDocument(root).toJson(QJsonDocument::Indented), error);
}
