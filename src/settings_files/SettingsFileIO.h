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
// link itself), nor a file held unread (IsHeldUnread).
bool WriteSettingsFile(const QString &path, const QString &text, QString *error);

// Why a file the program does not use is set aside: the word its new name
// carries.
enum class SetAsideReason {
    TooLarge,   // "too-large": larger than its reader's limit
    Damaged,    // "damaged": read, but its reader could make nothing (or not all) of it
    Unreadable, // "unreadable": could not be opened or read (a folder, a pipe, a link loop, no permission)
};
// The reason for a read that did not give the file's text (TooLarge or
// Unreadable).
SetAsideReason SetAsideReasonOf(SettingsFileRead::Status status);

// Moves a data file that the program refuses to read out of the way, beside
// it, under a name that says why and that no other file has:
// "watchData.dat.too-large", "Quorvane1.ini.damaged", "...damaged-2", ...;
// a file set aside earlier is never replaced. Every reader of a user's data
// file calls it before anything could be written in the file's place. The
// new path; empty when the file could be neither renamed nor copied: it then
// stays where it is and is held (below).
QString KeepFileAside(const QString &path, SetAsideReason why);
// Whether the file at path was refused and could not be moved aside: no
// write of this run replaces it (WriteSettingsFile refuses; a saver may
// skip it quietly, as the user was told when it was read).
bool IsHeldUnread(const QString &path);
// The sentence that tells the user where the file is, given what
// KeepFileAside returned: "It was kept as \"...\"." or that it was left as it is.
QString KeptAsideSentence(const QString &aside);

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
