/*
 * Feeds UTF-8 bytes to a splitter in pieces and compares the decoded lines with the expected ones.
 * Append returns the lines completed by its piece, Tail shows the unfinished text, and Flush hands
 * out that rest and ends the stream. The first test cuts one sample at every offset, so cuts also
 * fall inside characters and between "\r" and "\n".
 */
#include "platform/LineSplitter.h"

#include <gtest/gtest.h>

namespace {

// Progress ended by "\r", a "\r\n" pair, an empty line, two-, three- and
// four-byte characters, and an unfinished last line.
const QByteArray Sample = QByteArrayLiteral("frame=1 \xc3\xbc\rframe=2\r\nsize=\xe2\x82\xac\n\n"
                                            "\xf0\x9f\x98\x80 emoji\r\r\nlast \xc3\xa9");

// The "\r\r\n" after the emoji ends two lines: the first "\r" ends the emoji's, the "\r\n" pair an
// empty one.
QStringList Expected()
{
    return {QStringLiteral("frame=1 \u00fc"), "frame=2", QStringLiteral("size=\u20ac"), "",
            QStringLiteral("\U0001F600 emoji"), "", QStringLiteral("last \u00e9")};
}

// Cuts are ascending offsets into Sample. Equal cuts, or one at either end, make an empty piece,
// which must change nothing.
QStringList SplitInPieces(const QList<qsizetype> &cuts)
{
    LineSplitter splitter;
    QStringList lines;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        lines += splitter.Append(Sample.mid(from, cut - from));
        from = cut;
    }
    lines += splitter.Append(Sample.mid(from));
    lines += splitter.Flush();
    return lines;
}

TEST(LineSplitter, EveryCutGivesTheSameLines)
{
    EXPECT_EQ(SplitInPieces({}), Expected());
    for (qsizetype i = 0; i <= Sample.size(); ++i) {
        ASSERT_EQ(SplitInPieces({i}), Expected()) << "cut at " << i;
        for (qsizetype j = i; j <= Sample.size(); ++j)
            ASSERT_EQ(SplitInPieces({i, j}), Expected()) << "cuts at " << i << " and " << j;
    }
    QList<qsizetype> everyByte;
    for (qsizetype i = 1; i < Sample.size(); ++i)
        everyByte += i;
    EXPECT_EQ(SplitInPieces(everyByte), Expected());
}

TEST(LineSplitter, KeepsTheUnfinishedTailUntilFlush)
{
    LineSplitter splitter;
    EXPECT_EQ(splitter.Append("time=00:00:01.00 bit"), QStringList());
    EXPECT_EQ(splitter.Tail(), "time=00:00:01.00 bit");
    EXPECT_EQ(splitter.Append("rate=1\r"), QStringList({"time=00:00:01.00 bitrate=1"}));
    EXPECT_EQ(splitter.Tail(), "");
    EXPECT_EQ(splitter.Flush(), QStringList());
    // A "\r" at the end of one stream does not swallow the "\n" of the next.
    splitter.Append("a\r");
    splitter.Flush();
    EXPECT_EQ(splitter.Append("\nb\n"), QStringList({"", "b"}));
}

TEST(LineSplitter, BadBytesDecodeToReplacementCharacters)
{
    LineSplitter splitter;
    // The literal is in two parts because in "\xffb" the b would count as another hex digit.
    EXPECT_EQ(splitter.Append("a\xff" "b\n"), QStringList({QStringLiteral("a\ufffdb")}));
}

} // namespace
