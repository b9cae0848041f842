// The capability result kept on disk: found only for the executable exactly
// as it was checked, the entries of other executables kept beside it, and a
// damaged or hostile store read as no entry at all.
#include "probe/FFmpegCapabilityStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool Write(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    return file.open(mode) && file.write(bytes) == bytes.size();
}

bool SetModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

FFmpegCapabilityRecord RecordOf(const QString &executable)
{
    FFmpegCapabilityRecord r;
    r.executable = StampOfExecutable(executable);
    r.text = QStringLiteral("ffmpeg version 5.1 --enable-libvorbis \"quoted\" \\ ünïcode");
    r.vorbis = true;
    r.drawText = true;
    r.mapChannel = true;
    r.filters = {QStringLiteral("scale"), QStringLiteral("drawtext")};
    r.encoders = QStringList{QStringLiteral("aac"), QStringLiteral("libx264")};
    return r;
}

class CapabilityStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(Write(executable, "#!/bin/sh\necho ffmpeg version 5.1\n"));
        ASSERT_TRUE(SetModified(executable, QDateTime::currentDateTimeUtc().addSecs(-3600)));
    }

    QTemporaryDir dir;
    const QString executable = dir.filePath(QStringLiteral("ffmpeg"));
    const QString store = dir.filePath(QStringLiteral("store.json"));
};

TEST_F(CapabilityStore, AnEntryHoldsWhileTheExecutableIsAsItWasChecked)
{
    const FFmpegCapabilityRecord record = RecordOf(executable);
    ASSERT_TRUE(StoreCapabilities(record, store));
    EXPECT_EQ(ReadStoredCapabilities(StampOfExecutable(executable), store), record);

    const QDateTime checked = QFileInfo(executable).lastModified();
    // Another modification time.
    ASSERT_TRUE(SetModified(executable, checked.addSecs(2)));
    EXPECT_FALSE(ReadStoredCapabilities(StampOfExecutable(executable), store));
    // Another size at the time it was checked with.
    ASSERT_TRUE(Write(executable, "# a new build\n", QIODevice::Append));
    ASSERT_TRUE(SetModified(executable, checked));
    EXPECT_FALSE(ReadStoredCapabilities(StampOfExecutable(executable), store));
    // The same file under another path, and no file at all.
    const QString copy = dir.filePath(QStringLiteral("ffmpeg-copy"));
    ASSERT_TRUE(QFile::copy(executable, copy));
    EXPECT_FALSE(ReadStoredCapabilities(StampOfExecutable(copy), store));
    ASSERT_TRUE(QFile::remove(executable));
    EXPECT_FALSE(ReadStoredCapabilities(StampOfExecutable(executable), store));
}

TEST_F(CapabilityStore, OtherExecutablesKeepTheirEntries)
{
    const QString other = dir.filePath(QStringLiteral("other ffmpeg"));
    ASSERT_TRUE(Write(other, "#!/bin/sh\n"));
    FFmpegCapabilityRecord first = RecordOf(executable);
    FFmpegCapabilityRecord second = RecordOf(other);
    second.encoders.reset(); // nothing known about its encoders
    second.filters.clear();
    ASSERT_TRUE(StoreCapabilities(first, store));
    ASSERT_TRUE(StoreCapabilities(second, store));
    // The first executable checked again: its entry is replaced, the other stays.
    first.xvid = true;
    ASSERT_TRUE(StoreCapabilities(first, store));
    EXPECT_EQ(ReadStoredCapabilities(StampOfExecutable(executable), store), first);
    EXPECT_EQ(ReadStoredCapabilities(StampOfExecutable(other), store), second);
}

TEST_F(CapabilityStore, ADamagedOrHostileStoreReadsAsNoEntry)
{
    const FFmpegCapabilityRecord record = RecordOf(executable);
    ASSERT_TRUE(StoreCapabilities(record, store));
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    QByteArray wrongSize = good;
    wrongSize.replace("\"size\": ", "\"size\": \"");
    QByteArray wrongFilters = good;
    wrongFilters.replace("\"scale\"", "7");
    QByteArray wrongFormat = good;
    wrongFormat.replace("\"format\": 1", "\"format\": 2");
    QByteArray hugeSize = good;
    hugeSize.replace(QByteArray("\"size\": ") + QByteArray::number(record.executable.size),
                     "\"size\": 1e300");
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"no JSON", QByteArray("\x00\xff<key>ffmpeg</key>", 18)},
        {"cut off", good.left(good.size() / 2)},
        {"a list", QByteArray("[1, 2, 3]")},
        {"a size as text", wrongSize.replace(QByteArray::number(record.executable.size) + ",",
                                             QByteArray::number(record.executable.size) + "\",")},
        {"a filter that is no text", wrongFilters},
        {"another format", wrongFormat},
        {"a size out of range", hugeSize},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(Write(store, c.bytes)) << c.what;
        EXPECT_FALSE(ReadStoredCapabilities(StampOfExecutable(executable), store)) << c.what;
        // The next check's result replaces it.
        ASSERT_TRUE(StoreCapabilities(record, store)) << c.what;
        EXPECT_EQ(ReadStoredCapabilities(StampOfExecutable(executable), store), record) << c.what;
    }
}

} // namespace

// The store is the program's own file: a link in its place (to a file of the
// user's, to nothing) is replaced by the store, and what it led to stays as
// it was.
TEST_F(CapabilityStore, ALinkInTheStoresPlaceIsReplacedNotWrittenThrough)
{
    const QString target = dir.filePath(QStringLiteral("notes.txt"));
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "a link to a file" : "a link to nothing");
        QFile::remove(store);
        QFile::remove(target);
        if (targetExists)
            ASSERT_TRUE(Write(target, "the user's notes"));
        ASSERT_TRUE(QFile::link(target, store));
        QString error;
        ASSERT_TRUE(StoreCapabilities(RecordOf(executable), store, &error)) << error.toStdString();
        EXPECT_FALSE(QFileInfo(store).isSymLink());
        EXPECT_EQ(ReadStoredCapabilities(StampOfExecutable(executable), store), RecordOf(executable));
        EXPECT_EQ(QFileInfo::exists(target), targetExists);
        if (targetExists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("the user's notes"));
        }
    }
}
