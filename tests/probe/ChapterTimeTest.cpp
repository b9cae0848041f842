#include "probe/ChapterTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ProbeChapterTime, ToTimebase)
{
    const struct {
        const char *time;
        const char *timebase;
        const char *units;
    } cases[] = {
        {"00:01:00.000", "1/1000", "60000"},
        {"00:01:00.000", "1/10000", "600002"},
        {"00:01:00.000", "1/1", "60"},
        {"01:02:03.456", "1/1000", "3723456"},
        {"100:00:00.000", "1/1", "360000"},
        // Hours of three digits keep their minutes.
        {"100:25:00.000", "1/1", "361500"},
        // The numerator counts: 1001/30000 is a unit of 1001/30000 s.
        {"00:00:10.010", "1001/30000", "300"},
        {"00:00:01.5", "1/1000", "1500"},
        // A product beyond 64 bits on the way to a count that fits.
        {"3000:00:00.000", "1/1000000000", "10800000000277777"},
        {"2562047:00:00.000", "1/1000000000", "9223369200000277777"},
        {"", "1/1000", "0"},
        {"00:00:01.000", "1000", "1000"},
        // A zero or missing denominator, or a zero numerator, is no timebase.
        {"00:00:01.000", "1/0", ""},
        {"00:00:01.000", "1/", ""},
        {"00:00:01.000", "", ""},
        {"00:00:01.000", "0/1000", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChapterTimeToTimebase(QString::fromLatin1(c.time), QString::fromLatin1(c.timebase)),
                  QString::fromLatin1(c.units))
            << c.time << " " << c.timebase;
}

TEST(ProbeChapterTime, FromTimebase)
{
    const struct {
        qint64 units;
        const char *timebase;
        const char *time;
    } cases[] = {
        {600002, "1/10000", "00:01:00.000"},
        {1500, "1/1000", "00:00:01.500"},
        {59999, "1/1000", "00:00:59.999"},
        {360000, "1/1", "100:00:00.000"},
        {300, "1001/30000", "00:00:10.010"},
        {-5, "1/1000", "00:00:00.000"},
        {1000, "1/0", ""},
        {1000, "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimebaseToChapterTime(c.units, QString::fromLatin1(c.timebase)), QString::fromLatin1(c.time))
            << c.units << " " << c.timebase;
}

TEST(ProbeChapterTime, RoundTripKeepsTheMillisecond)
{
    for (const char *timebase : {"1/1000", "1/10000", "1/90000", "1001/30000", "1/1000000000"}) {
        for (qint64 ms : {0LL, 1LL, 999LL, 60000LL, 3599999LL, 7322123LL}) {
            const QString text = MillisecondsToChapterTime(ms);
            const QString units = ChapterTimeToTimebase(text, QString::fromLatin1(timebase));
            const QString back = TimebaseToChapterTime(units.toLongLong(), QString::fromLatin1(timebase));
            // Coarse timebases cannot hold every millisecond: the way back may land earlier, never later.
            EXPECT_LE(ChapterTimeToMilliseconds(back), ms) << timebase << " " << ms;
            if (ParseTimebase(QString::fromLatin1(timebase)).num == 1) {
                EXPECT_EQ(back, text) << timebase;
            }
        }
    }
}

TEST(ProbeChapterTime, HugeTypedTimesAreHeldToTheLargestCount)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    for (const char *text : {"99999999999999999999:00:00.000", "00:99999999999999999999:00.999",
                             "9223372036854775807:59:59.999"})
        EXPECT_EQ(ChapterTimeToMilliseconds(QString::fromLatin1(text)), largest) << text;
    // Written out, such a time gives a number rather than a wrapped one.
    const QString units = ChapterTimeToTimebase(QStringLiteral("99999999999999999999:00:00.000"), QStringLiteral("1/1000"));
    EXPECT_EQ(units, QString::number(largest));
}

} // namespace
