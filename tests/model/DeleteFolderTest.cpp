// Folder deletion on a real tree in a temporary folder.

#include "model/DeleteFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

void Write(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// Makes one file impossible to delete: as root through the immutable
// attribute, otherwise by taking the write right of its folder. Undone on
// destruction.
class UndeletableFile
{
public:
    explicit UndeletableFile(const QString &path) : m_path(path)
    {
        if (geteuid() == 0) {
            const QString chattr = QStandardPaths::findExecutable(QStringLiteral("chattr"));
            if (chattr.isEmpty())
                return;
            m_chattr = chattr;
            m_ok = QProcess::execute(chattr, {QStringLiteral("+i"), path}) == 0;
        } else {
            m_folder = QFileInfo(path).absolutePath();
            m_ok = QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }
    ~UndeletableFile()
    {
        if (!m_ok)
            return;
        if (!m_chattr.isEmpty())
            QProcess::execute(m_chattr, {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner);
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    QString m_chattr;
    QString m_folder;
    bool m_ok = false;
};

class FolderDeletion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = QDir(tmp.path()).filePath("work");
        // work/a.txt, work/b.txt, work/sub1/c.txt, work/sub1/deep/d.txt,
        // work/sub2/e.txt, and the file that resists: work/sub1/deep/locked/x.txt,
        // alone in its folder
        for (const char *f : {"a.txt", "b.txt", "sub1/c.txt", "sub1/deep/d.txt", "sub1/deep/locked/x.txt",
                              "sub2/e.txt"})
            Write(Path(f));
    }
    QString Path(const char *rel) const { return QDir(root).filePath(QString::fromUtf8(rel)); }
    bool Exists(const char *rel) const
    {
        const QFileInfo info(Path(rel));
        return info.exists() || info.isSymLink();
    }

    QTemporaryDir tmp;
    QString root;
};

} // namespace

TEST_F(FolderDeletion, DeletesTheWholeTree)
{
    EXPECT_EQ(DeleteFolder(root, false), 0);
    EXPECT_FALSE(QFileInfo::exists(root));
}

TEST_F(FolderDeletion, MissingOrEmptyPathIsNoError)
{
    EXPECT_EQ(DeleteFolder(QDir(tmp.path()).filePath("nothing here"), false), 0);
    EXPECT_EQ(DeleteFolder(QString(), true), 0);
    EXPECT_TRUE(QFileInfo::exists(root));
}

TEST_F(FolderDeletion, ContinueOnErrorDeletesEverythingElse)
{
    UndeletableFile locked(Path("sub1/deep/locked/x.txt"));
    if (!locked.ok())
        GTEST_SKIP() << "cannot make a file undeletable here (as root it needs chattr)";
    const int code = DeleteFolder(root, true);
    EXPECT_TRUE(code == EPERM || code == EACCES) << code;
    EXPECT_TRUE(Exists("sub1/deep/locked/x.txt"));
    // Only the folders on the path to the failing file remain.
    EXPECT_TRUE(Exists("sub1/deep/locked"));
    EXPECT_TRUE(QFileInfo::exists(root));
    for (const char *gone : {"a.txt", "b.txt", "sub1/c.txt", "sub1/deep/d.txt", "sub2/e.txt", "sub2"})
        EXPECT_FALSE(Exists(gone)) << gone;
}

TEST_F(FolderDeletion, StopOnErrorLeavesWhatCameLater)
{
    UndeletableFile locked(Path("sub1/deep/locked/x.txt"));
    if (!locked.ok())
        GTEST_SKIP() << "cannot make a file undeletable here (as root it needs chattr)";
    const int code = DeleteFolder(root, false);
    EXPECT_TRUE(code == EPERM || code == EACCES) << code;
    // Files of a folder go before its subfolders, sub1 before sub2.
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_FALSE(Exists("sub1/c.txt"));
    EXPECT_FALSE(Exists("sub1/deep/d.txt"));
    EXPECT_TRUE(Exists("sub1/deep/locked/x.txt"));
    EXPECT_TRUE(Exists("sub2/e.txt"));
}

TEST_F(FolderDeletion, LinksAreRemovedNeverFollowed)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString precious = QDir(outside.path()).filePath("precious.txt");
    Write(precious);
    ASSERT_TRUE(QFile::link(outside.path(), Path("link-to-folder")));
    ASSERT_TRUE(QFile::link(precious, Path("sub2/link-to-file")));
    ASSERT_TRUE(QFile::link(QDir(tmp.path()).filePath("gone"), Path("dangling")));

    EXPECT_EQ(DeleteFolder(root, false), 0);
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(precious));
    EXPECT_TRUE(QFileInfo(outside.path()).isDir());
}

TEST_F(FolderDeletion, ALinkGivenAsTheFolderIsRemovedAsALink)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString precious = QDir(outside.path()).filePath("precious.txt");
    Write(precious);
    const QString link = QDir(tmp.path()).filePath("linked");
    ASSERT_TRUE(QFile::link(outside.path(), link));
    EXPECT_EQ(DeleteFolder(link + QLatin1Char('/'), false), 0);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(precious));
}

// A folder that exists but whose path the system refuses to look at (here:
// longer than any path it takes) is an error, not a folder already gone.
TEST(FolderDeletionErrors, AFolderThatCannotBeLookedAtIsNoSuccess)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Built level by level relative to the previous one, since no call takes
    // the whole path; removed the same way.
    const std::string name(200, 'd');
    std::vector<int> fds{::open(QFile::encodeName(tmp.path()).constData(), O_RDONLY | O_DIRECTORY)};
    ASSERT_GE(fds.back(), 0);
    QString deep = tmp.path();
    for (int level = 0; level < 25; ++level) {
        if (::mkdirat(fds.back(), name.c_str(), 0700) != 0)
            break;
        const int fd = ::openat(fds.back(), name.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            break;
        fds.push_back(fd);
        deep += QLatin1Char('/') + QString::fromStdString(name);
    }
    const bool built = fds.size() == 26;

    if (built) {
        EXPECT_NE(DeleteFolder(deep, false), 0);
        EXPECT_NE(DeleteFolder(deep, true), 0);
    }

    for (size_t i = fds.size() - 1; i > 0; --i) {
        ::close(fds[i]);
        EXPECT_EQ(::unlinkat(fds[i - 1], name.c_str(), AT_REMOVEDIR), 0);
    }
    ::close(fds[0]);
    ASSERT_TRUE(built) << "could not build the deep folder";
}
