/*
 * Checks where the program keeps its data, bundled files and temporary files, and how it finds
 * external tools. Folder results are compared with Qt's standard locations and the executable's
 * own folder, tool results with a PATH search. Scoped helpers replace the home or program folder
 * for one test, so they must be alive while the functions under test are called.
 */
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "support/OwnProgramFolder.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Folders, ApplicationDataFolderIsCreatedInTheDataLocation)
{
    TempHome home;
    const QString folder = ApplicationDataFolder();
    // The added slash keeps a sibling such as /tmp/home2 from passing for /tmp/home.
    EXPECT_TRUE(folder.startsWith(home.path() + '/')) << qPrintable(folder);
    EXPECT_EQ(folder,
              QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quorvane"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(Folders, BundledFoldersLieBesideTheExecutable)
{
    const QString beside = QCoreApplication::applicationDirPath();
    EXPECT_EQ(ResourcesFolder(), beside + "/Quorvane Resources");
    EXPECT_EQ(PresetsFolder(), beside + "/Presets");
    EXPECT_FALSE(TemporaryFolder().isEmpty());
    EXPECT_FALSE(TemporaryFolder().endsWith('/'));
    // A test may have a program folder of its own, in the test mode alone.
    {
        const OwnProgramFolder own;
        EXPECT_EQ(PresetsFolder(), own.path() + "/Presets");
        EXPECT_EQ(ResourcesFolder(), own.path() + "/Quorvane Resources");
        // The replacement folder still exists here, yet turning test mode off must bring back the
        // real one. The check below is an EXPECT because a failing ASSERT would return at once and
        // leave test mode off for the tests that follow.
        QStandardPaths::setTestModeEnabled(false);
        EXPECT_EQ(PresetsFolder(), beside + "/Presets");
        QStandardPaths::setTestModeEnabled(true);
    }
    EXPECT_EQ(PresetsFolder(), beside + "/Presets");
}

TEST(Folders, UniqueTempPathsAreUniqueShortAndPlain)
{
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        // Even rounds use a prefix full of shell characters and an extension with its dot, odd
        // rounds plain ones; both must end in a single ".log".
        const QString path = UniqueTempPath(i % 2 ? "pass" : "pass log \"x\" | $y", i % 2 ? "log" : ".log");
        EXPECT_FALSE(seen.contains(path)) << qPrintable(path);
        seen.insert(path);
    }
    for (const QString &path : seen) {
        const QFileInfo info(path);
        ASSERT_EQ(info.absolutePath(), TemporaryFolder());
        ASSERT_TRUE(info.fileName().endsWith(".log"));
        ASSERT_FALSE(info.fileName().endsWith("..log"));
        ASSERT_LE(info.fileName().size(), 48);
        ASSERT_EQ(ShellPath(path), path) << "needs no quoting: " << qPrintable(path);
        // Only a name is made, not a file, so looking at the disk could not tell two calls apart;
        // the names themselves must differ.
        ASSERT_FALSE(info.exists());
    }
    EXPECT_FALSE(UniqueTempPath("concat", "").contains('.'));
}

void MakeExecutable(const QString &path, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/true\n");
    file.close();
    // The permissions are set outright, so without ExeOwner the file exists but may not be run,
    // which is the case FindTool has to pass over.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

TEST(Tools, ResourcesFolderComesBeforeThePath)
{
    QTemporaryDir resources;
    MakeExecutable(resources.filePath("ffmpeg"), true);
    MakeExecutable(resources.filePath("genisoimage"), true);
    MakeExecutable(resources.filePath("ffplay"), false);

    EXPECT_EQ(FindTool({"ffmpeg"}, resources.path()), resources.filePath("ffmpeg"));
    // Of two names, either in the resources folder beats both on the PATH.
    EXPECT_EQ(FindTool({"mkisofs", "genisoimage"}, resources.path()), resources.filePath("genisoimage"));
    // A file that may not be run is passed over.
    EXPECT_EQ(FindTool({"ffplay"}, resources.path()), QStandardPaths::findExecutable("ffplay"));
    EXPECT_EQ(FindTool({"qv-missing-tool"}, resources.path()), QString());
    EXPECT_EQ(FindTool({"qv-missing-tool"}, QString()), QString());
}

TEST(Tools, FindsTheInstalledPrograms)
{
    struct Program {
        QStringList names;
        QString (*find)();
    };
    const Program programs[] = {{{"ffmpeg"}, FindFFmpeg},
                                {{"ffplay"}, FindPreviewPlayer},
                                {{"mediainfo"}, FindMediaInfo},
                                {{"dvdauthor"}, FindDvdauthor},
                                {{"mkisofs", "genisoimage"}, FindMkisofs}};
    for (const Program &p : programs) {
        QString onPath;
        for (const QString &name : p.names) {
            // The first name found wins, so genisoimage counts only where mkisofs is absent. A
            // program that is not installed leaves onPath empty, and its finder must then return
            // an empty path too, so none of them has to be present.
            if (onPath.isEmpty())
                onPath = QStandardPaths::findExecutable(name);
        }
        EXPECT_EQ(p.find(), onPath) << qPrintable(p.names.join('/'));
    }
}

} // namespace
