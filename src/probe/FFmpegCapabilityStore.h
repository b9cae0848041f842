#pragma once
// What the capability check found out about an ffmpeg executable, kept on
// disk between runs so that a start-up never waits for the check: one entry
// per executable, valid only while the file is the one that was checked (the
// same path, size and modification time). The store is a JSON file in the
// application-data folder, written atomically; a damaged or hostile file, or
// an entry of the wrong shape, reads as no entry (the check then runs again
// and replaces it). Any thread.

#include <QString>
#include <QStringList>

#include <optional>

// The identity of an executable file as the check saw it.
struct ExecutableStamp {
    QString path;           // absolute
    qint64 size = -1;       // -1: the file does not exist
    qint64 modifiedMs = -1; // modification time, milliseconds since the epoch (UTC)

    bool operator==(const ExecutableStamp &) const = default;
};

// The stamp of the file as it is now.
ExecutableStamp StampOfExecutable(const QString &file);

// The result of one check of one executable.
struct FFmpegCapabilityRecord {
    ExecutableStamp executable;
    QString text; // the build's own text of the first run, or the message why it cannot be used
    bool xvid = false;
    bool vorbis = false;
    bool vidstab = false;
    bool drawText = false;
    bool mapChannel = false;
    QStringList filters;                   // the " -filters" listing; empty when unknown
    std::optional<QStringList> encoders;   // the " -encoders" listing; nullopt when unknown

    bool operator==(const FFmpegCapabilityRecord &) const = default;
};

// The store file: "FFmpegCapabilities.json" in the application-data folder.
QString FFmpegCapabilityStoreFile();

// The stored record of the executable as it is now (its stamp must match
// exactly); nullopt when there is none, it is stale or the file cannot be
// read.
std::optional<FFmpegCapabilityRecord> ReadStoredCapabilities(const ExecutableStamp &executable,
                                                            const QString &storeFile = FFmpegCapabilityStoreFile());

// Puts the record in the store in place of any entry of its path, keeping
// the entries of other executables (the most recent few). False, with the
// reason in *error, when the file cannot be written (the old file stays).
bool StoreCapabilities(const FFmpegCapabilityRecord &record, const QString &storeFile = FFmpegCapabilityStoreFile(),
                       QString *error = nullptr);
