/*
 * Reads a settings file whole within a size limit, replaces one atomically, and moves a refused
 * file to a free name beside it. A reader turns a failed status into a reason and asks for the
 * file to be kept aside. If neither a rename nor a copy works, the path joins a mutex-guarded set
 * that the writer consults before it opens anything. Paths are never taken out of that set, so the
 * refusal lasts until the program ends.
 */
#include "settings_files/SettingsFileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <mutex>
#include <utility>

namespace {

SettingsWriteHandler *&WriteHandler()
{
    static SettingsWriteHandler *handler = nullptr;
    return handler;
}

const QString kLoopError = QStringLiteral("is a symbolic link that leads round in a loop");

// The files refused and left in place: written over by no one while the program runs.
struct HeldFiles {
    std::mutex mutex;
    QSet<QString> paths;
};

HeldFiles &Held()
{
    static HeldFiles held;
    return held;
}

// Makes different spellings of one path compare equal: in /data, "./x.ini" and
// "/data/sub/../x.ini" both give "/data/x.ini". Links are not resolved, and the file need not
// exist.
QString HeldKey(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString AsideWord(SetAsideReason why)
{
    switch (why) {
    case SetAsideReason::TooLarge: return QStringLiteral("too-large");
    case SetAsideReason::Damaged: return QStringLiteral("damaged");
    case SetAsideReason::Unreadable: break;
    }
    return QStringLiteral("unreadable");
}

} // namespace

// With a -> b -> a every step lands on another link, so all 64 steps pass and the answer is true.
// A chain that ends in a file or a missing name stops at the first non-link.
bool IsSymLinkLoop(const QString &path)
{
    QFileInfo link(path);
    // As deep as the system itself follows links, and more.
    for (int depth = 0; depth < 64; ++depth) {
        if (!link.isSymLink())
            return false;
        link.setFile(link.symLinkTarget());
    }
    return true;
}

SettingsFileRead ReadSettingsFile(const QString &path, qint64 maxBytes)
{
    SettingsFileRead result;
    const QFileInfo info(path);
    // Must come before the exists() test, which follows links and would report a loop as Missing.
    if (info.isSymLink() && IsSymLinkLoop(path)) {
        result.status = SettingsFileRead::Status::Unreadable;
        result.error = kLoopError;
        return result;
    }
    if (!info.exists()) {
        result.status = SettingsFileRead::Status::Missing;
        return result;
    }
    QFile file(path);
    // A pipe or a device would block the open or the read: only a plain file is opened.
    if (info.isDir() || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.status = SettingsFileRead::Status::Unreadable;
        result.error = info.isDir()     ? QStringLiteral("is a folder")
                       : !info.isFile() ? QStringLiteral("is not a regular file")
                                        : file.errorString();
        return result;
    }
    result.size = file.size();
    if (result.size > maxBytes) {
        result.status = SettingsFileRead::Status::TooLarge;
        result.error = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
        return result;
    }
    // Read at most one byte more than allowed, in case the size was wrong;
    // in pieces, so that a small file costs no buffer of the limit's size.
    QByteArray bytes;
    bytes.reserve(qMin(result.size, maxBytes) + 1);
    while (bytes.size() <= maxBytes) {
        // With a limit of 100 this asks for at most 101 bytes in all; the 101st ends the loop and
        // proves the file too large.
        const QByteArray piece = file.read(qMin<qint64>(1 << 20, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    // An empty piece means either the end of the file or a failed read; only the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError) {
        result.status = SettingsFileRead::Status::Unreadable;
        result.error = file.errorString();
        return result;
    }
    if (bytes.size() > maxBytes) {
        result.status = SettingsFileRead::Status::TooLarge;
        result.error = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    result.text = decoder.decode(bytes);
    // Asked only after the assignment to text, since that is what runs the conversion. Bad bytes
    // leave the status at Read, so callers must check this flag themselves.
    result.invalidUtf8 = decoder.hasError();
    result.status = SettingsFileRead::Status::Read;
    return result;
}

bool WriteSettingsFile(const QString &path, const QString &text, QString *error)
{
    if (IsSymLinkLoop(path)) {
        if (error)
            *error = kLoopError;
        return false;
    }
    if (IsHeldUnread(path)) {
        if (error)
            *error = QStringLiteral("the file there could not be read and is kept as it is");
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    qint64 first = bytes.size();
    bool interrupted = false;
    if (WriteHandler() && !WriteHandler()->ContinueWrite(bytes.size())) {
        first = bytes.size() / 2;
        interrupted = true;
    }
    // An interrupted write puts out its half in full (50 of 101 bytes), so the byte count alone
    // would look like success.
    if (file.write(bytes.constData(), first) != first || interrupted) {
        if (error)
            *error = interrupted ? QStringLiteral("the write was interrupted") : file.errorString();
        // The error text is taken before this call, which sets an error of its own; commit() then
        // discards the temporary file and the target stays as it was.
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Every status but TooLarge maps to Unreadable, even Read and Missing, so pass only a failed read.
// Damaged is for the caller to choose after parsing.
SetAsideReason SetAsideReasonOf(SettingsFileRead::Status status)
{
    return status == SettingsFileRead::Status::TooLarge ? SetAsideReason::TooLarge : SetAsideReason::Unreadable;
}

QString KeepFileAside(const QString &path, SetAsideReason why)
{
    const QString name = path + u'.' + AsideWord(why);
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = n == 1 ? name : name + QStringLiteral("-%1").arg(n);
        // A link there, even one that leads nowhere, is a name taken.
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink())
            continue;
        // A copy is enough, because the content then survives even if the original is written
        // over.
        if (QFile::rename(path, aside) || QFile::copy(path, aside))
            return aside;
        // The first free name is the only one tried; this failure, like 1000 taken names, leads to
        // holding the path.
        break;
    }
    const std::lock_guard lock(Held().mutex);
    Held().paths.insert(HeldKey(path));
    return {};
}

bool IsHeldUnread(const QString &path)
{
    const QString key = HeldKey(path);
    const std::lock_guard lock(Held().mutex);
    return Held().paths.contains(key);
}

QString KeptAsideSentence(const QString &aside)
{
    if (aside.isEmpty())
        return QStringLiteral("It could not be moved aside: it is left as it is, and nothing is written in its "
                              "place while the program runs.");
    return QStringLiteral("It was kept as \"%1\".").arg(QDir::toNativeSeparators(aside));
}

SettingsWriteHandler *SetSettingsWriteHandler(SettingsWriteHandler *handler)
{
    return std::exchange(WriteHandler(), handler);
}
