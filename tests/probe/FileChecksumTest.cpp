/*
 * Writes one small file and checks that its digest comes back as lower-case hex after a line feed,
 * for several spellings of the algorithm name.
 */
#include "probe/FileChecksum.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProbeGetFileChecksum, KnownDigests)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("with blank \"and quote\".bin");
    {
        // The inner scope closes the file, which flushes the bytes before they are hashed.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    // An empty algorithm name gives the same digest as sha1.
    const struct {
        const char *algorithm;
        const char *hash;
    } cases[] = {
        {"MD5", "900150983cd24fb0d6963f7d28e17f72"},
        {"sha1", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"SHA256", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"SHA512", "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                   "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetFileChecksum(QString::fromLatin1(c.algorithm), path), u'\n' + QString::fromLatin1(c.hash))
            << c.algorithm;

    EXPECT_EQ(GetFileChecksum("CRC32", path), "Error");
    EXPECT_EQ(GetFileChecksum("MD5", dir.filePath("missing")), "Error");
    // An empty path gives an empty text, unlike a missing file, which gives "Error".
    EXPECT_EQ(GetFileChecksum("MD5", QString()), "");
}

} // namespace
