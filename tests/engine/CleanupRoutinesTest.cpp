// The clean-up of what jobs leave behind touches only what is theirs: a
// job's pass logs and no other file, a folder's content and never what a
// link inside it points to.
#include "command/MultiPassCommandLines.h"
#include "engine/MainEngine.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two tests run MainEngine's static clean-up calls on real files and then check on disk what is
// gone and what is left. The first takes its log names from PassLogPrefix, the second builds a
// folder tree with links leading out of it. Touch reports whether a file was really made, so the
// ASSERTs stop a test whose set-up failed before a missing file could pass for a deleted one.
bool Touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

TEST(CleanupRoutines, PassLogsOfTheOutputGoAndNothingElse)
{
    TempHome home;
    QTemporaryDir outputs;
    ASSERT_TRUE(outputs.isValid());
    const QString output = outputs.filePath(QStringLiteral("clip with blanks.mkv"));
    const QString other = outputs.filePath(QStringLiteral("other.mkv"));
    const QString prefix = PassLogPrefix(output);
    const QStringList own = {prefix + QStringLiteral("-0.log"), prefix + QStringLiteral("-0.log.mbtree"), prefix};
    // Near misses for a match that is too wide: another output's log, a .log in the same folder
    // that merely contains the output folder's name, and the output itself.
    const QStringList kept = {PassLogPrefix(other) + QStringLiteral("-0.log"),
                              QFileInfo(prefix).absolutePath() + QStringLiteral("/notes of ") + QFileInfo(outputs.path()).fileName()
                                  + QStringLiteral(".log"),
                              output};
    for (const QString &file : own + kept)
        ASSERT_TRUE(Touch(file)) << file.toStdString();

    // The prefix file alone, then every pass log of the output.
    EXPECT_TRUE(MainEngine::DeleteTempFiles(output));
    EXPECT_FALSE(QFileInfo::exists(prefix));
    EXPECT_TRUE(QFileInfo::exists(own.first()));
    MainEngine::removeTempFiles(output);
    for (const QString &file : own)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString &file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // No pass log at all: nothing happens, nothing is told.
    MainEngine::removeTempFiles(output);
    // True although the prefix file is already gone: a missing file counts as success.
    EXPECT_TRUE(MainEngine::DeleteTempFiles(output));
    // These two lie in the prefix's folder, which need not be inside outputs, so they are removed
    // by hand; the output itself goes with outputs.
    QFile::remove(kept.at(0));
    QFile::remove(kept.at(1));
}

TEST(CleanupRoutines, AFolderIsEmptiedDepthFirstWithoutFollowingLinks)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("staging/empty")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("staging/full/deeper")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("outside/folder")));
    // The dot file is missed by a listing without QDir::Hidden, and c.ifo lies two folders down,
    // so "deeper" has to be emptied before "full" can be removed.
    for (const char *file : {"staging/a.iso", "staging/.hidden", "staging/full/b.vob", "staging/full/deeper/c.ifo",
                             "outside/target.txt", "outside/folder/kept.txt"})
        ASSERT_TRUE(Touch(dir.filePath(QString::fromLatin1(file)))) << file;
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside/target.txt")),
                            dir.filePath(QStringLiteral("staging/link to file"))));
    // QFileInfo::isDir() follows links, so a recursion that asked nothing else would enter this
    // one and delete kept.txt.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside/folder")),
                            dir.filePath(QStringLiteral("staging/link to folder"))));

    MainEngine::deleteFolderContent(dir.filePath(QStringLiteral("staging")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("staging"))).isDir());
    // Hidden and System are needed here, as a plain listing would leave out dot files and broken
    // links and could look empty too early.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("staging")))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("outside/target.txt"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("outside/folder/kept.txt"))));

    // This platform has no staging folder for discs: nothing to empty.
    MainEngine::ClearBurnFolder();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("outside/target.txt"))));
}

} // namespace
