#pragma once
// Reading and writing whole settings files: read with a size limit and a
// UTF-8 check, written atomically (a failed write leaves the old file whole).

#include <QString>
#include <QtGlobal>

struct SettingsFileRead {
    enum class Status {
        Missing,    // no file at the path
        Unreadable, // could not be opened or read
        TooLarge,   // larger than the limit; not read
        Read,       // text holds the whole file
    };
    Status status = Status::Missing;
    QString text;
    QString error;            // why it could not be read
    bool invalidUtf8 = false; // some bytes were no UTF-8 (replaced)
    qint64 size = 0;
};

// A symbolic link that leads round in a loop is Unreadable (not Missing: it
// is the user's file, not a first run).
SettingsFileRead ReadSettingsFile(const QString &path, qint64 maxBytes);

// Whether the path is a symbolic link whose chain of links never ends in a
// file or a missing name (a loop, or a chain deeper than any real one).
bool IsSymLinkLoop(const QString &path);

// Writes the text as UTF-8 through a temporary file that replaces the target
// only when everything was written. False with a reason otherwise; a path
// that is a symbolic-link loop is never written (the write would replace the
// link itself).
bool WriteSettingsFile(const QString &path, const QString &text, QString *error);

// Moves a file that could not be used out of the way, beside it, under a name
// that no other file has ("Quorvane1.ini.damaged", "...damaged-2", ...). The
// new path, or empty when it could be neither renamed nor copied.
QString KeepFileAside(const QString &path);

// Whether a write goes on (tests make one fail midway): asked with the number
// of bytes the writer is about to write; false makes the write fail after
// part of the text.
class SettingsWriteHandler
{
public:
    virtual ~SettingsWriteHandler() = default;
    virtual bool ContinueWrite(qint64 bytes) = 0;
};
// Installs the handler (not owned; nullptr: every write goes on) and returns
// the one before.
SettingsWriteHandler *SetSettingsWriteHandler(SettingsWriteHandler *handler);
