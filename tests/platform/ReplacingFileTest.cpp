// The files the program writes for itself replace whatever stands at their
// path: a link there is replaced by the new file and its target never
// written; a failure leaves what stood there as it was.

#include "platform/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one in the comparisons below.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(ReplacingFile, WhatStandsAtThePathIsReplacedAndALinkIsNeverFollowed)
{
    // What is put at the path before the write, one state for each case.
    enum class Before { Nothing, PlainFile, LinkToFile, LinkToNothing, LinkToFolder, LinkToLink };
    const struct {
        const char *what;
        Before before;
    } cases[] = {
        {"nothing", Before::Nothing},
        {"a file", Before::PlainFile},
        {"a link to a file", Before::LinkToFile},
        {"a link to nothing", Before::LinkToNothing},
        {"a link to a folder", Before::LinkToFolder},
        {"a link to a link to a file", Before::LinkToLink},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("store.json"));
        const QString target = dir.filePath(QStringLiteral("the user's file"));
        const QString folder = dir.filePath(QStringLiteral("a folder"));
        // The target and the folder are made in every case, so the checks after the write hold for
        // all of them, even where no link leads there.
        ASSERT_TRUE(Write(target, "precious"));
        ASSERT_TRUE(QDir().mkpath(folder));
        switch (c.before) {
        case Before::Nothing: break;
        case Before::PlainFile:
            ASSERT_TRUE(Write(path, "old"));
            // The group's read right is set explicitly so that the check below can tell that the
            // new file took over the old one's permissions, whatever the umask.
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            break;
        case Before::LinkToFile: ASSERT_TRUE(QFile::link(target, path)); break;
        case Before::LinkToNothing: ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), path)); break;
        case Before::LinkToFolder: ASSERT_TRUE(QFile::link(folder, path)); break;
        case Before::LinkToLink:
            ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("middle"))));
            ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("middle")), path));
            break;
        }
        QString error;
        ASSERT_TRUE(WriteReplacingFile(path, "new contents", &error)) << error.toStdString();
        const QFileInfo info(path);
        // Both checks are needed: isFile() follows links, so it would also hold for a link to a
        // file that was left in place.
        EXPECT_FALSE(info.isSymLink());
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(Read(path), QByteArray("new contents"));
        EXPECT_EQ(Read(target), QByteArray("precious"));
        // A write that followed the link to the folder could have left a file in here.
        EXPECT_TRUE(QDir(folder).isEmpty());
        if (c.before == Before::PlainFile)
            EXPECT_TRUE(info.permissions() & QFile::ReadGroup);
        // Nothing is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("store.json*")}, QDir::Files | QDir::System),
                  QStringList{QStringLiteral("store.json")});
    }
}

TEST(ReplacingFile, AFailureLeavesWhatStoodThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder at the path is not replaced.
    const QString folder = dir.filePath(QStringLiteral("cache"));
    // The subfolder shows whether the contents survived: a folder that was removed and made again
    // would be there, but without it.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    QString error;
    EXPECT_FALSE(WriteReplacingFile(folder, "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    // A folder that cannot be written keeps its file.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(Write(locked + QStringLiteral("/store.json"), "old"));
    // Without the write right no entry can be created or renamed in the folder, while read and
    // execute still let the old file be opened for the check below.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // Tries the restriction out first: root can create the probe regardless, and then the write
    // below would not fail as the test needs.
    if (QFile(locked + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(WriteReplacingFile(locked + QStringLiteral("/store.json"), "new", &error));
    EXPECT_EQ(Read(locked + QStringLiteral("/store.json")), QByteArray("old"));
    // The write right is given back so that QTemporaryDir can delete the folder's contents at the
    // end.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
