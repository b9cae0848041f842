#include "settings_files/SettingsFileIO.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <utility>

namespace {

SettingsWriteHandler *&WriteHandler()
{
    static SettingsWriteHandler *handler = nullptr;
    return handler;
}

const QString kLoopError = QStringLiteral("is a symbolic link that leads round in a loop");

} // namespace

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
        const QByteArray piece = file.read(qMin<qint64>(1 << 20, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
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
    if (file.write(bytes.constData(), first) != first || interrupted) {
        if (error)
            *error = interrupted ? QStringLiteral("the write was interrupted") : file.errorString();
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

QString KeepFileAside(const QString &path)
{
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = n == 1 ? path + QStringLiteral(".damaged") : path + QStringLiteral(".damaged-%1").arg(n);
        if (QFileInfo::exists(aside))
            continue;
        if (QFile::rename(path, aside))
            return aside;
        if (QFile::copy(path, aside))
            return aside;
        return {};
    }
    return {};
}

SettingsWriteHandler *SetSettingsWriteHandler(SettingsWriteHandler *handler)
{
    return std::exchange(WriteHandler(), handler);
}
