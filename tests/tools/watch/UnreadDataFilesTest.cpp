// Every data file of the user's that the program refuses to read (the watch
// folders' three files, the preferences, a user preset): too large, damaged
// or unreadable, it is set aside byte for byte under a name that says why,
// the message or the watch log says where, and the next save writes a fresh
// file in its place; one that reads with a few odd records stays where it is.
#include "tools/watch/WatchDataFiles.h"
#include "tools/watch/WatchFolders.h"

#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "platform/Digest.h"
#include "platform/Folders.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/SettingsFileIO.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class DataFile { Preferences, UserPreset, WatchFolders, WatchData, WatchLog };

const QString kPreset = QStringLiteral("Mine");

QString PathOf(DataFile file)
{
    switch (file) {
    case DataFile::Preferences: return PreferencesFilePath();
    case DataFile::UserPreset: return UserPresetPath(kPreset);
    case DataFile::WatchFolders: return WatchFoldersFilePath();
    case DataFile::WatchData: return WatchDataFilePath();
    case DataFile::WatchLog: break;
    }
    return WatchLogFilePath();
}

qint64 CapOf(DataFile file)
{
    switch (file) {
    case DataFile::Preferences: return kMaxPreferencesFileSize;
    case DataFile::UserPreset: return kMaxPresetFileSize;
    default: return kMaxWatchFileSize;
    }
}

// What stands at a path, compared whole: a link by its target, a file by
// its size and digest (a file over a cap is read in blocks, never held).
QString Fingerprint(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    if (!info.isFile())
        return {};
    return QString::number(info.size()) + u' ' + FileDigest(path, QCryptographicHash::Md5);
}

bool WriteFile(const QString &path, const QByteArray &bytes, qint64 size = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // Sparse beyond the bytes: over a cap without writing it.
    return size < 0 || file.resize(size);
}

// One case's world: its own application-data folder (a file held in place
// stays held for the run), its messages, its watch folders.
class Scene
{
public:
    Scene()
    {
        ResetProcessState();
        QDir().mkpath(ApplicationDataFolder());
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
        BatchItems.append(item);
        CurrentBatchIndex = 0;
    }
    ~Scene() { ResetProcessState(); }
    Scene(const Scene &) = delete;
    Scene &operator=(const Scene &) = delete;

    // Reads the file as the program does; what the user was told (the
    // messages, or the watch log).
    QString Load(DataFile file)
    {
        switch (file) {
        case DataFile::Preferences: LoadPreferences({1920, 1080}); break;
        case DataFile::UserPreset: LoadPreset(kPreset, PresetFromUserFolder); break;
        case DataFile::WatchFolders: folders->loadWatchFolder1(); break;
        case DataFile::WatchData:
        case DataFile::WatchLog: folders->loadWatchFolder(); break;
        }
        return Told(file);
    }
    QString Told(DataFile file) const
    {
        if (file == DataFile::WatchFolders || file == DataFile::WatchData || file == DataFile::WatchLog)
            return folders->Log();
        QStringList told;
        for (const RecordedDialog &call : dialogs.Calls())
            told << call.texts;
        return told.join(u'\n');
    }
    // Saves as the program does after that read; a preset of the name is
    // replaced when the program asks.
    void Save(DataFile file)
    {
        switch (file) {
        case DataFile::Preferences: SavePreferences(); break;
        case DataFile::UserPreset:
            dialogs.AnswerNext(DialogAnswer::Yes);
            SavePreset(kPreset, 0);
            break;
        case DataFile::WatchFolders: folders->saveWatchFolder1(); break;
        case DataFile::WatchData:
        case DataFile::WatchLog: folders->saveWatchFolder(); break;
        }
    }
    // As after a restart: the messages so far and the watch folders forgotten.
    void Restart()
    {
        dialogs.Clear();
        folders = std::make_unique<WatchFolders>();
    }

    TempHome home;
    DialogRecorder dialogs;
    std::unique_ptr<WatchFolders> folders = std::make_unique<WatchFolders>();
};

// The bytes of a refused file (a damaged one, or the start of one over the
// cap), and of one that reads with an odd record.
struct Case {
    const char *what = "";
    DataFile file = DataFile::Preferences;
    QByteArray bytes = {};
    bool overCap = false;  // the file runs on (sparse) to one byte over its reader's limit
    bool linkLoop = false; // a symbolic link to itself in place of the file
    const char *aside = nullptr; // the name's ending it is kept under; nullptr: read, and left where it is
};

const std::vector<Case> &Cases()
{
    static const std::vector<Case> cases {
        {.what = "preferences, too large", .file = DataFile::Preferences, .bytes = "<?xml version=\"1.0\"",
         .overCap = true, .aside = ".too-large"},
        {.what = "preferences, damaged", .file = DataFile::Preferences, .bytes = "junk", .aside = ".damaged"},
        {.what = "preferences, a link loop", .file = DataFile::Preferences, .linkLoop = true, .aside = ".unreadable"},
        {.what = "user preset, too large", .file = DataFile::UserPreset, .bytes = "<?xml version=\"1.0\"",
         .overCap = true, .aside = ".too-large"},
        {.what = "user preset, damaged", .file = DataFile::UserPreset, .bytes = "just some text", .aside = ".damaged"},
        {.what = "user preset, a link loop", .file = DataFile::UserPreset, .linkLoop = true, .aside = ".unreadable"},
        {.what = "watch folders, too large", .file = DataFile::WatchFolders, .bytes = "/w+++MOV Container [.mov]+++",
         .overCap = true, .aside = ".too-large"},
        {.what = "watch folders, damaged", .file = DataFile::WatchFolders, .bytes = "\xff\xfe garbage",
         .aside = ".damaged"},
        {.what = "watch folders, a link loop", .file = DataFile::WatchFolders, .linkLoop = true,
         .aside = ".unreadable"},
        {.what = "watch queue, too large (a million rows' worth)", .file = DataFile::WatchData,
         .bytes = "Added+++/w/a.mp4+++0+++MOV Container [.mov]+++0,0,0+++\r", .overCap = true, .aside = ".too-large"},
        {.what = "watch queue, damaged", .file = DataFile::WatchData, .bytes = "no+++record\rof ours\r\r\n",
         .aside = ".damaged"},
        {.what = "watch queue, a link loop", .file = DataFile::WatchData, .linkLoop = true, .aside = ".unreadable"},
        {.what = "watch log, too large", .file = DataFile::WatchLog, .bytes = "a line\n", .overCap = true,
         .aside = ".too-large"},
        {.what = "watch log, a link loop", .file = DataFile::WatchLog, .linkLoop = true, .aside = ".unreadable"},
        // Read with what could be used: not set aside.
        {.what = "watch folders, cut in its last record", .file = DataFile::WatchFolders, .bytes = "/w+++p+++/x"},
        {.what = "watch queue, one damaged record of two", .file = DataFile::WatchData,
         .bytes = "Removed+++/w/a.mp4+++-1+++p+++0,0,0+++\rAdded+++/w/b.mp"},
    };
    return cases;
}

bool MakeFile(const Case &c, const QString &path)
{
    if (c.linkLoop)
        return QFile::link(path, path);
    return WriteFile(path, c.bytes, c.overCap ? CapOf(c.file) + 1 : -1);
}

TEST(UnreadDataFiles, ARefusedFileIsKeptAsideByteForByteNamedAndNotWrittenOver)
{
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.what);
        Scene scene;
        const QString path = PathOf(c.file);
        ASSERT_TRUE(MakeFile(c, path));
        const QString original = Fingerprint(path);
        ASSERT_FALSE(original.isEmpty());

        const QString told = scene.Load(c.file);

        if (!c.aside) {
            // Read as far as it goes and left in place; the log names the damage.
            EXPECT_EQ(Fingerprint(path), original);
            EXPECT_TRUE(told.contains(QStringLiteral("damaged record"))) << qPrintable(told);
            EXPECT_EQ(QDir(ApplicationDataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                      QStringList {QFileInfo(path).fileName()});
            continue;
        }
        const QString aside = path + QLatin1String(c.aside);
        EXPECT_EQ(Fingerprint(aside), original) << "kept byte for byte";
        EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(aside))) << qPrintable(told);

        // The next save writes a fresh file under the name; the kept one stays.
        scene.Save(c.file);
        ASSERT_TRUE(QFileInfo(path).isFile()) << "a fresh file in its place";
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_NE(Fingerprint(path), original);
        if (c.file == DataFile::WatchLog) {
            // The new log holds the line that says where the old one went.
            QFile log(path);
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QDir::toNativeSeparators(aside)));
        }

        // Refused again after a restart: the file kept first is never
        // replaced, not by the save above nor by the second one set aside.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(MakeFile(c, path));
        scene.Restart();
        const QString second = aside + QStringLiteral("-2");
        const QString toldAgain = scene.Load(c.file);
        EXPECT_EQ(Fingerprint(second), original);
        EXPECT_TRUE(toldAgain.contains(QDir::toNativeSeparators(second))) << qPrintable(toldAgain);
        EXPECT_EQ(Fingerprint(aside), original);
    }
}

// When no name beside it is free the refused file cannot be moved: it stays
// as it is, the user is told, and no save of the run writes over it.
TEST(UnreadDataFiles, AFileThatCannotBeMovedAsideIsNeverWrittenOver)
{
    for (const Case &c : Cases()) {
        if (!c.aside)
            continue;
        SCOPED_TRACE(c.what);
        Scene scene;
        const QString path = PathOf(c.file);
        const QString name = path + QLatin1String(c.aside);
        for (int n = 1; n <= 1000; ++n)
            ASSERT_TRUE(WriteFile(n == 1 ? name : name + QStringLiteral("-%1").arg(n), "taken"));
        ASSERT_TRUE(MakeFile(c, path));
        const QString original = Fingerprint(path);

        const QString told = scene.Load(c.file);
        EXPECT_TRUE(told.contains(QStringLiteral("could not be moved aside"))) << qPrintable(told);
        EXPECT_EQ(Fingerprint(path), original);
        scene.Save(c.file);
        EXPECT_EQ(Fingerprint(path), original) << "written over unread";
        // A save the user asked for says why it was not made; the program's
        // own saves say nothing more (the user was told at the read).
        if (c.file == DataFile::UserPreset)
            EXPECT_TRUE(scene.Told(c.file).contains(QStringLiteral("The preset could not be saved")));
        else
            EXPECT_EQ(scene.Told(c.file), told);
    }
}

// The watch window reads the folder list when it opens and the pick-up list
// with the saved log when watching starts: the line about a folder list set
// aside stays in the log read after it, and is saved with it.
TEST(UnreadDataFiles, TheLineAboutTheFolderListStaysInTheLogReadAfterIt)
{
    Scene scene;
    ASSERT_TRUE(WriteFile(WatchFoldersFilePath(), "\xff\xfe garbage"));
    ASSERT_TRUE(WriteFile(WatchLogFilePath(), "the saved log\n"));
    const QString aside = QDir::toNativeSeparators(WatchFoldersFilePath() + QStringLiteral(".damaged"));
    scene.folders->loadWatchFolder1();
    scene.folders->loadWatchFolder();
    EXPECT_TRUE(scene.folders->Log().startsWith(QStringLiteral("the saved log\n"))) << qPrintable(scene.folders->Log());
    EXPECT_TRUE(scene.folders->Log().contains(aside));
    // Read once: a second start of watching neither drops nor repeats it.
    scene.folders->loadWatchFolder();
    EXPECT_EQ(scene.folders->Log().count(aside), 1);
    scene.folders->saveWatchFolder();
    QFile log(WatchLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), scene.folders->Log());
}

} // namespace
