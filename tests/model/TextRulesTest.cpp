/*
 * Pins down the text and number helpers at their edges, mostly with tables of input and expected
 * result whose loop prints the failing input. Positions are counted in two ways: InStr and Mid
 * start at 1, NthLine at 0. Input that is out of range or holds no number gives an empty string, 0
 * or the nearest limit, while MulDivFloor reports a refusal through its return value. The tests
 * share no state and can run in any order.
 */
#include "model/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TextRules, ComparisonsIgnoreCase)
{
    EXPECT_TRUE(SameText("Default", "default"));
    EXPECT_FALSE(SameText("Default", "Defaults"));
    EXPECT_TRUE(ContainsText("MPEG-4 Video", "mpeg-4"));
    EXPECT_TRUE(StartsText("DASH", "da"));
    EXPECT_TRUE(EndsText("movie.VOB", ".vob"));
    EXPECT_FALSE(EndsText("vob", ".vob"));
}

// 0 means not found, which can't be mistaken for a position because the first character is 1.
TEST(TextRules, InStrCountsFromOne)
{
    struct Case { const char *text, *needle; int start, expected; };
    const Case cases[] = {
        {"abcABC", "b", 1, 2},
        {"abcABC", "B", 3, 5},   // ignores case, starts at position 3
        {"abc", "x", 1, 0},
        {"abc", "", 1, 1},
        {"abc", "c", 4, 0},      // start past the last character
        {"", "a", 1, 0},
        {"abc", "a", 0, 1},      // a start below 1 counts as 1
    };
    for (const auto &c : cases)
        EXPECT_EQ(InStr(c.text, c.needle, c.start), c.expected) << c.text << " / " << c.needle;
}

// Both ignore case. An empty search text leaves the input unchanged.
TEST(TextRules, ReplaceFirstAndAll)
{
    EXPECT_EQ(ReplaceText("a-B-b", "b", "x"), "a-x-b");
    EXPECT_EQ(ReplaceAllText("a-B-b", "b", "x"), "a-x-x");
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAllText("abc", "z", "x"), "abc");
}

// Mid("abcdef", 2, 3) takes characters 2 to 4. Without a length it runs to the end, and a length
// that is too large is cut there.
TEST(TextRules, MidLeftRightKeepOnlyExistingCharacters)
{
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 5), "ef");
    EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(Mid("abc", 9, 2), "");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abcdef", 2), "ef");
}

// An exponent counts only if digits follow it: 2.5E-1x gives 0.25, but 3e+ gives 3. Text without a
// leading number gives 0, the same as a real zero.
TEST(TextRules, ValTakesTheLeadingNumber)
{
    struct Case { const char *text; double expected; };
    const Case cases[] = {
        {"25fps", 25}, {"25fps PAL", 25}, {"0.5 seconds", 0.5}, {"Default", 0}, {"", 0},
        {"1080 (HD1080)", 1080}, {"  42", 42}, {"-3dB", -3}, {"+7", 7}, {"1e3", 1000},
        {"2.5E-1x", 0.25}, {"3e", 3}, {"3e+", 3}, {".5", 0.5}, {"5.", 5}, {"-", 0}, {".", 0},
        {"29.97", 29.97}, {"x12", 0}, {"12:30", 12},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

// Blanks go, even inside a number, and known units get a fixed spelling. An unknown unit such as
// CHANNELS keeps its case.
TEST(TextRules, ARowUnitHasOneForm)
{
    struct Case { const char *probed, *shown; };
    const Case cases[] = {
        {"48000 HZ", "48000Hz"}, {"48.0KHZ", "48.0kHz"}, {"128 kb/s", "128kbit/s"}, {"128 KB/S", "128kbit/s"},
        {"25 FPS", "25fps"}, {"25.000 FPS", "25.000fps"},
        // MediaInfo writes a fraction between the rate and its unit.
        {"23.976 (24000/1001) FPS", "23.976(24000/1001)fps"}, {"29.970 (30000/1001) FPS", "29.970(30000/1001)fps"},
        {"5 000 KB/S", "5000kbit/s"}, {"2 CHANNELS", "2CHANNELS"}, {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RowUnitText(QString::fromLatin1(c.probed)), QString::fromLatin1(c.shown)) << c.probed;
}

// No exponent, no trailing ".0" and no sign on negative zero; NaN becomes "0".
TEST(TextRules, FormatRealIsPlainDecimal)
{
    struct Case { double value; const char *expected; };
    const Case cases[] = {
        {12.5, "12.5"}, {249.0, "249"}, {(133.0 - 100.0) / 100.0, "0.33"}, {0.0001, "0.0001"},
        {(167.0 - 100.0) / 100.0, "0.67"}, {0.0, "0"}, {-0.0, "0"}, {-2.25, "-2.25"},
        {1e7, "10000000"}, {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatReal(c.value), c.expected) << c.value;
}

TEST(TextRules, CutTowardZero)
{
    EXPECT_EQ(CutToInt(29.97), 29);
    EXPECT_EQ(CutToInt(-2.5), -2);
    EXPECT_EQ(CutToInt(0.999), 0);
    // Converting an out-of-range double to int directly is undefined in C++, so the result is held
    // at the limits.
    EXPECT_EQ(CutToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(CutToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(CutToInt(std::nan("")), 0);
    EXPECT_EQ(CutToInt64(5e9 + 0.7), qint64(5000000000));
}

// The exact quotient even where the product a * b needs more than 64 bits,
// and a refusal (nothing written) only where the quotient itself does not fit.
TEST(TextRules, MulDivFloorIsExactBeyondSixtyFourBitProducts)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 limit = qint64(1) << 62;
    // The row with limit, 3 and 7 has a product of about 1.38e19, above the 64-bit maximum, yet
    // its quotient fits. Twice largest divided by limit is just under 4 and floors to 3.
    const struct {
        qint64 a, b, c;
        bool fits;
        qint64 quotient;
    } cases[] = {
        {0, largest, 1, true, 0},
        {7, 3, 2, true, 10},
        {Q_INT64_C(9000000000000000000), 1000000000, Q_INT64_C(1000000000000000000), true, 9000000000},
        {Q_INT64_C(10800000000), 1000000000, 1000, true, Q_INT64_C(10800000000000000)},
        {limit, 3, 7, true, Q_INT64_C(1976436865040309101)},
        {Q_INT64_C(123456789012345678), 987654321, Q_INT64_C(999999999999999999), true, 121932631},
        {limit, largest, limit, true, largest},
        {largest, 2, limit, true, 3},
        {largest, largest, limit, false, 0},
        {largest, 2, 1, false, 0},
    };
    for (const auto &c : cases) {
        // No expected quotient is negative, so a -1 that survives proves that a refusal wrote
        // nothing.
        qint64 quotient = -1;
        EXPECT_EQ(MulDivFloor(c.a, c.b, c.c, &quotient), c.fits) << c.a << " * " << c.b << " / " << c.c;
        EXPECT_EQ(quotient, c.fits ? c.quotient : -1) << c.a << " * " << c.b << " / " << c.c;
    }
}

// A line end closes a line and does not open another: "a\n" is one line and "\r\n" is one empty
// line. Empty text has no lines.
TEST(TextRules, LinesAcceptEveryLineEnd)
{
    EXPECT_EQ(SplitLines("a\nb\r\nc\rd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n"), QStringList({"a"}));
    EXPECT_EQ(SplitLines("a\n\nb"), QStringList({"a", "", "b"}));
    EXPECT_EQ(SplitLines("\r\n"), QStringList({""}));
    EXPECT_TRUE(SplitLines("").isEmpty());
    EXPECT_EQ(NthLine("one\r\ntwo\rthree", 2), "three");
    EXPECT_EQ(NthLine("one", 3), "");
    EXPECT_EQ(NthLine("one", -1), "");
}

TEST(TextRules, CutForMessageKeepsOneShortLine)
{
    EXPECT_EQ(CutForMessage(QStringLiteral("short name")), QStringLiteral("short name"));
    EXPECT_EQ(CutForMessage(QString(80, u'a')), QString(80, u'a'));
    // The dots count toward the limit, 80 by default: 77 characters plus 3. Exactly 80 pass uncut.
    EXPECT_EQ(CutForMessage(QString(81, u'a')), QString(77, u'a') + QStringLiteral("..."));
    EXPECT_EQ(CutForMessage(QString(1 << 20, u'a'), 10), QStringLiteral("aaaaaaa..."));
    // Text after a line end is dropped and marked by dots, however short the first line is.
    EXPECT_EQ(CutForMessage(QStringLiteral("first\nsecond")), QStringLiteral("first..."));
    EXPECT_EQ(CutForMessage(QStringLiteral("a\r\nb")), QStringLiteral("a..."));
    EXPECT_EQ(CutForMessage(QString()), QString());
}
