#include "model/DeleteFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The error number of a failed step; a failure without one still counts.
int ErrorNumber(const std::error_code &ec)
{
    return ec ? (ec.value() != 0 ? ec.value() : EIO) : 0;
}

// Removes one entry that is not a folder to recurse into (a file, a link or
// anything else), without following it.
int RemoveEntry(const fs::path &path)
{
    std::error_code ec;
    const bool removed = fs::remove(path, ec);
    if (ec)
        return ErrorNumber(ec);
    // Gone between listing and removal: nothing left to delete.
    (void)removed;
    return 0;
}

int DeleteTree(const fs::path &folder, bool continueOnError)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(folder, ec);
    // Only a folder known to be missing is done; one that cannot be looked
    // at may still be there.
    if (st.type() == fs::file_type::not_found)
        return 0;
    if (ec)
        return ErrorNumber(ec);
    // A link (even to a folder) or a file is removed itself, never followed.
    if (!fs::is_directory(st))
        return RemoveEntry(folder);

    // List first, delete afterwards; entries are taken as they are (a link
    // to a folder is an entry to remove, not a folder to enter).
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return ErrorNumber(ec);
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code typeError;
        const fs::file_status entry = it->symlink_status(typeError);
        if (!typeError && fs::is_directory(entry))
            folders.push_back(it->path());
        else
            files.push_back(it->path());
    }
    if (ec)
        return ErrorNumber(ec);
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());

    int firstError = 0;
    for (const auto &file : files) {
        const int code = RemoveEntry(file);
        if (code == 0)
            continue;
        if (!continueOnError)
            return code;
        if (firstError == 0)
            firstError = code;
    }
    for (const auto &sub : folders) {
        const int code = DeleteTree(sub, continueOnError);
        if (code == 0)
            continue;
        if (!continueOnError)
            return code;
        if (firstError == 0)
            firstError = code;
    }
    if (firstError != 0)
        return firstError;
    return RemoveEntry(folder);
}

} // namespace

int DeleteFolder(const QString &folder, bool continueOnError)
{
    if (folder.isEmpty())
        return 0;
    // Without a trailing separator, so that a link given as the folder is
    // looked at itself rather than through it.
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    return DeleteTree(fs::path(native.toStdString()), continueOnError);
}
