/*
 * Checks file and text digests against known values and against Qt's own hash of the same bytes.
 * Files are written to a temporary folder and closed first, because FileDigest is given a path and
 * must find the content on disk. Digests are lower-case hex, and a file that cannot be read gives
 * an empty string.
 */
#include "platform/Digest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DigestCase {
    QCryptographicHash::Algorithm algorithm;
    const char *ofAbc;
    const char *ofNothing;
};

TEST(Digest, KnownDigestsOfSmallFiles)
{
    const DigestCase cases[] = {
        {QCryptographicHash::Md5, "900150983cd24fb0d6963f7d28e17f72", "d41d8cd98f00b204e9800998ecf8427e"},
        {QCryptographicHash::Sha1, "a9993e364706816aba3e25717850c26c9cd0d89d",
         "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {QCryptographicHash::Sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {QCryptographicHash::Sha512,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d"
         "4423643ce80e2a9ac94fa54ca49f",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b9"
         "31bd47417a81a538327af927da3e"},
    };
    QTemporaryDir dir;
    const QString abc = dir.filePath("abc.txt");
    const QString empty = dir.filePath("empty.txt");
    QFile a(abc), e(empty);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly) && e.open(QIODevice::WriteOnly));
    a.write("abc");
    a.close();
    e.close();
    for (const DigestCase &c : cases) {
        EXPECT_EQ(FileDigest(abc, c.algorithm), c.ofAbc);
        EXPECT_EQ(FileDigest(empty, c.algorithm), c.ofNothing);
    }
}

TEST(Digest, LargeFileIsDigestedWhole)
{
    QTemporaryDir dir;
    QByteArray content;
    // As a char, i * 7 alone would repeat every 256 bytes; i / 251 shifts the pattern, so index 0
    // gives 0 but index 256 gives 1792 + 1, which is 1 as a byte. Blocks therefore differ, and one
    // skipped or read twice shows in the digest.
    for (int i = 0; i < 300000; ++i)
        content += char(i * 7 + i / 251);
    QFile file(dir.filePath("large.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    EXPECT_EQ(FileDigest(file.fileName(), QCryptographicHash::Sha256),
              QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
}

TEST(Digest, UnreadableFileGivesNothing)
{
    QTemporaryDir dir;
    // An empty result keeps failure apart from a readable file of zero bytes, which has a digest.
    EXPECT_EQ(FileDigest(dir.filePath("missing"), QCryptographicHash::Md5), QString());
    EXPECT_EQ(FileDigest(dir.path(), QCryptographicHash::Md5), QString());
}

TEST(Digest, TextMD5OfUtf8Bytes)
{
    EXPECT_EQ(TextMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TextMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // This letter is the two bytes C3 BC in UTF-8; hashing its single Latin-1 byte FC would give
    // another digest.
    EXPECT_EQ(TextMD5(QStringLiteral("\u00fc")), "c03410a5204b21cd8229ff754688d743");
}

} // namespace
