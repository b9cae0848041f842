/*
 * Checks that MoveToTrash either moves a file whole into the trash or leaves it untouched and
 * gives a reason. Each test gets a fresh fixture with a temporary home and a separate working
 * folder; files are made in the latter and searched for in the former.
 */
#include "platform/Trash.h"

#include "support/TempHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The trash lands in a temporary home.
class Trash : public ::testing::Test
{
protected:
    TempHome home;
    QTemporaryDir work;

    // The fixed content lets a test prove later that the file is intact. It is on disk on return,
    // because the QFile closes as it goes out of scope.
    QString MakeFile(const QString &name)
    {
        const QString path = work.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("source");
        return path;
    }
    QStringList TrashedUnderHome(const QString &name)
    {
        QStringList found;
        // The name acts as a wildcard pattern, so it must not contain *, ? or [. Hidden files are
        // included.
        QDirIterator it(home.path(), {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found += it.next();
        return found;
    }
};

TEST_F(Trash, MovedFileLeavesItsFolderForTheTrash)
{
    const QString path = MakeFile("clip \"1\" \u00fc.mp4");
    // Success has to clear an old message.
    QString error = "stale";
    ASSERT_TRUE(MoveToTrash(path, &error)) << qPrintable(error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    const QStringList trashed = TrashedUnderHome("clip \"1\" \u00fc.mp4");
    ASSERT_EQ(trashed.size(), 1) << qPrintable(trashed.join(", "));
    QFile file(trashed.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "source");
}

TEST_F(Trash, MissingFileIsAFailure)
{
    QString error;
    EXPECT_FALSE(MoveToTrash(work.filePath("absent.mp4"), &error));
    EXPECT_TRUE(error.contains("absent.mp4")) << qPrintable(error);
    EXPECT_FALSE(MoveToTrash(QString(), &error));
}

// With no trash to be made the file stays where and what it is.
TEST_F(Trash, FileStaysWhenTheTrashCannotBeMade)
{
    // A plain file where the trash folder would go.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Stops before anything is written if the data folder lies outside the temporary home.
    ASSERT_TRUE(data.startsWith(home.path()));
    ASSERT_TRUE(QDir().mkpath(data));
    // A folder cannot be created where a plain file has the same name.
    QFile blocker(data + "/Trash");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = MakeFile("keep.mp4");
    QString error;
    EXPECT_FALSE(MoveToTrash(path, &error));
    EXPECT_FALSE(error.isEmpty());
    // Nothing was left behind in the working folder either.
    EXPECT_FALSE(QFile::exists("files/keep.mp4"));
    EXPECT_FALSE(QFile::exists("info/keep.mp4.trashinfo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "source");
}

} // namespace
