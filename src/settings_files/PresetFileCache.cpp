/*
 * Turns a preset path into an immutable, shared parse result. PresetFileAt takes the file's stamp,
 * returns the kept entry if the stamp still matches, and otherwise reads, parses and stores a new
 * one. The preload worker goes through that same function, while KeepWrittenPresetFile stores text
 * without reading it back. One mutex guards both maps and the preload future.
 */
#include "settings_files/PresetFileCache.h"

#include "platform/Folders.h"
#include "settings_files/PresetFile.h"
#include "settings_files/UserPresetList.h"

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QHash>
#include <QThread>
#include <QtConcurrent>

#include <filesystem>
#include <mutex>

namespace {

struct FileStamp {
    qint64 size = -1; // -1: no such file
    qint64 modifiedNs = 0;
};

// Both queries must succeed before the stamp is filled, so a failure of either leaves size at -1.
FileStamp StampOf(const QString &path)
{
    FileStamp stamp;
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return stamp;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error)
        return stamp;
    stamp.size = qint64(size);
    stamp.modifiedNs = qint64(modified.time_since_epoch().count());
    return stamp;
}

std::shared_ptr<ParsedPresetFile> Parse(const QString &path, const FileStamp &stamp, const SettingsFileRead &file)
{
    auto entry = std::make_shared<ParsedPresetFile>();
    entry->path = path;
    entry->status = file.status;
    entry->error = file.error;
    entry->invalidUtf8 = file.invalidUtf8;
    entry->size = stamp.size;
    entry->modifiedNs = stamp.modifiedNs;
    // For a file that was not read, text, elements and problem stay empty; status and error tell
    // why.
    if (file.status == SettingsFileRead::Status::Read) {
        entry->text = file.text;
        entry->elements = SettingsElements(file.text);
        entry->problem = PresetTextProblem(entry->text, entry->elements, entry->invalidUtf8);
    }
    return entry;
}

struct Cache {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<const ParsedPresetFile>> byPath;
    QHash<QString, std::shared_ptr<const ParsedPresetFile>> byText;
    QFuture<void> preload;

    void Put(const std::shared_ptr<const ParsedPresetFile> &entry)
    {
        const auto old = byPath.constFind(entry->path);
        if (old != byPath.constEnd()) {
            const auto text = byText.constFind((*old)->text);
            // Two files may hold the same text, and byText then points to the one stored last. The
            // pointer comparison keeps that mapping when the other file's entry is replaced.
            if (text != byText.constEnd() && *text == *old)
                byText.erase(text);
        }
        byPath.insert(entry->path, entry);
        if (entry->status == SettingsFileRead::Status::Read)
            byText.insert(entry->text, entry);
    }
};

Cache &TheCache()
{
    static Cache cache;
    return cache;
}

QString Absolute(const QString &path)
{
    // An empty path stays empty, since QDir would turn it into the working folder. Cleaning gives
    // "a/../b.prf" and "b.prf" one key.
    return path.isEmpty() ? path : QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

std::shared_ptr<const ParsedPresetFile> PresetFileAt(const QString &file)
{
    const QString path = Absolute(file);
    // Taken before the read: if the file changes in between, the entry carries the older stamp,
    // and the next call sees a mismatch and reads again.
    const FileStamp stamp = StampOf(path);
    Cache &cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        const auto found = cache.byPath.constFind(path);
        if (found != cache.byPath.constEnd() && (*found)->size == stamp.size
            && (*found)->modifiedNs == stamp.modifiedNs)
            return *found;
    }
    // Read outside the lock: a slow disk holds no other reader up.
    std::shared_ptr<const ParsedPresetFile> entry = Parse(path, stamp, ReadSettingsFile(path, kMaxPresetFileSize));
    // A file that is not there now may be written later: it is not kept.
    if (stamp.size >= 0) {
        std::lock_guard lock(cache.mutex);
        cache.Put(entry);
    }
    return entry;
}

void KeepWrittenPresetFile(const QString &file, const QString &text)
{
    // Call this after the file is written, because the stamp comes from the disk; an earlier stamp
    // would not match at the next lookup.
    const QString path = Absolute(file);
    SettingsFileRead read;
    read.status = SettingsFileRead::Status::Read;
    read.text = text;
    read.size = text.toUtf8().size();
    const std::shared_ptr<const ParsedPresetFile> entry = Parse(path, StampOf(path), read);
    Cache &cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.Put(entry);
}

std::shared_ptr<const SettingsElements> KeptPresetElements(const QString &text)
{
    Cache &cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.byText.constFind(text);
    if (found == cache.byText.constEnd())
        return nullptr;
    // This pointer shares ownership of the whole entry, so the elements stay valid after the entry
    // is replaced or forgotten.
    return std::shared_ptr<const SettingsElements>(*found, &(*found)->elements);
}

void PreloadPresetFiles()
{
    Cache &cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (cache.preload.isRunning())
        return;
    QStringList paths;
    const QDir builtIn(PresetsFolder());
    for (const QString &name : builtIn.entryList(QDir::Files | QDir::Readable, QDir::Name))
        if (name.endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive))
            paths << builtIn.filePath(name);
    for (const UserPresetEntry &entry : ListUserPresets())
        paths << entry.path;
    // The worker needs the mutex held here, so its first lookup may wait until this function
    // returns. Nothing here waits for the worker.
    cache.preload = QtConcurrent::run([paths] {
        for (const QString &path : paths)
            PresetFileAt(path);
    });
}

bool PresetPreloadRunning()
{
    Cache &cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.preload.isRunning();
}

bool WaitForPresetPreload(int timeoutMs)
{
    // A negative timeout would mean forever to QDeadlineTimer; -5 becomes 0, which checks once
    // without sleeping.
    QDeadlineTimer deadline(qMax(timeoutMs, 0));
    while (PresetPreloadRunning()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Entries already handed out live on with their holders, and a running preload can fill the maps
// again.
void ForgetPresetFiles()
{
    Cache &cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.byPath.clear();
    cache.byText.clear();
}
