// The time bars' rules: texts and seconds, positions and times (the fraction
// dropped),
// the range's bounds, the handles' hit zones and drags, the preview length.
#include "model/TimeRange.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

TEST(TimeRange, TextsAndSeconds)
{
    // "1:23:45" is 1*3600 + 23*60 + 45 = 5025, so hours may have one digit, or three as in
    // "100:00:00". Empty, unreadable and negative texts give 0, the same answer as a real zero
    // time.
    const struct {
        const char *text;
        qint64 seconds;
    } texts[] = {{"00:01:23.45", 83}, {"1:23:45", 5025}, {"100:00:00", 360000}, {"01:02:05", 3725},
                 {"", 0},            {"abc", 0},        {"-01:00:00", 0},      {"00:00:59.999", 59}};
    for (const auto &t : texts)
        EXPECT_EQ(TimeRange::SecondsOfText(QString::fromLatin1(t.text)), t.seconds) << t.text;

    // The fraction is cut, not rounded: 59.999 stays in its minute. Hours do not wrap into days,
    // so 90000 s reads "25:00:00", and a negative time is shown as zero.
    const struct {
        double seconds;
        const char *clock;
    } clocks[] = {{3725.9, "01:02:05"}, {59.999, "00:00:59"}, {0.9999999999999999, "00:00:00"},
                  {360000, "100:00:00"}, {90000, "25:00:00"}, {-3, "00:00:00"}};
    for (const auto &c : clocks)
        EXPECT_EQ(TimeRange::ClockText(c.seconds), QString::fromLatin1(c.clock)) << c.seconds;
}

TEST(TimeRange, PositionsFollowTheTimesAndATimeDropsItsFraction)
{
    TimeRange range;
    // The stored-range example: 5 s to 60 s of 120 s on 797 pixels.
    range.SetUp(120, 797);
    // Positions are time * width / duration and keep their fraction: 5 * 797 / 120 = 33.208... and
    // 60 * 797 / 120 = 398.5.
    range.SetRange(5, 60);
    EXPECT_DOUBLE_EQ(range.StartPosition(), 33.20833333333333);
    EXPECT_DOUBLE_EQ(range.StopPosition(), 398.5);
    EXPECT_EQ(range.Length(), 55);

    // A position stands for the whole seconds under it, the fraction
    // dropped: x 531 of a 30 s bar 797 wide is 19.987 s, so 19 s. A time
    // taken to its position and back is therefore that time, or a second
    // earlier where the division leaves it a hair short (1 s of 3 s is
    // 265.666... px, which is 0.999... s).
    range.SetUp(30, 797);
    EXPECT_EQ(range.TimeAt(531), 19);
    // 531.4 * 30 / 797 is 20.0025 s, just over the next whole second, so 0.4 px is enough to
    // change the answer.
    EXPECT_EQ(range.TimeAt(531.4), 20);
    range.SetUp(3, 797);
    EXPECT_DOUBLE_EQ(range.PositionOf(1), 265.66666666666663);
    EXPECT_EQ(range.TimeAt(range.PositionOf(1)), 0);
    // The bars run from many pixels a second (3 s on 797) to about 452 seconds a pixel (360000 s
    // on 797). Positions are fractional, so a time must survive the way back even where many share
    // one pixel.
    const struct {
        qint64 duration;
        int width;
    } bars[] = {{3, 797}, {3, 591}, {83, 797}, {3600, 591}, {360000, 797}, {7, 1}};
    for (const auto &b : bars) {
        range.SetUp(b.duration, b.width);
        // The step samples long bars at about 98 times. The lower bound of 1 is needed because 83
        // / 97 is 0 in whole numbers and the loop would never end.
        for (qint64 t = 0; t <= b.duration; t += std::max<qint64>(1, b.duration / 97)) {
            const qint64 back = range.TimeAt(range.PositionOf(t));
            EXPECT_TRUE(back == t || back == t - 1) << b.duration << " on " << b.width << " at " << t << ": " << back;
            // Half a second's width added to the position lands in the middle of the second, where
            // rounding cannot reach the one before, so the time must come back exactly. At t equal
            // to the duration this lies past the bar and the answer is held at the duration.
            EXPECT_EQ(range.TimeAt(range.PositionOf(t) + 0.5 * b.width / double(b.duration)), t)
                << b.duration << " on " << b.width << " at " << t;
        }
        EXPECT_EQ(range.TimeAt(b.width), b.duration);
        EXPECT_EQ(range.TimeAt(b.width + 50.0), b.duration);
        EXPECT_EQ(range.TimeAt(0), 0);
    }
    range.SetUp(3600, 591);
    EXPECT_DOUBLE_EQ(range.PositionOf(1800), 295.5);

    // Unusable bars divide by nothing.
    for (const auto &[duration, width] : {std::pair<qint64, int>{0, 797}, {83, 0}, {0, 0}}) {
        // A zero in either the duration or the width is enough to make the bar unusable, and both
        // conversions then answer 0 whatever they are asked.
        range.SetUp(duration, width);
        EXPECT_FALSE(range.Usable());
        EXPECT_EQ(range.PositionOf(10), 0);
        EXPECT_EQ(range.TimeAt(400), 0);
    }
}

TEST(TimeRange, TheStopIsNeverBeforeTheStartNorPastTheEnd)
{
    TimeRange range;
    range.SetUp(83, 797);
    // SetUp alone leaves the whole duration selected.
    EXPECT_EQ(range.Start(), 0);
    EXPECT_EQ(range.Stop(), 83);
    // When the two cross, the start gives way: 30-20 becomes 20-20. Each side is also held within
    // 0 and 83, so 90-100 shrinks to an empty range at the end.
    const struct {
        qint64 start, stop;
        qint64 wantStart, wantStop;
    } cases[] = {{10, 20, 10, 20}, {30, 20, 20, 20}, {-5, 200, 0, 83}, {90, 100, 83, 83}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        range.SetRange(c.start, c.stop);
        EXPECT_EQ(range.Start(), c.wantStart) << c.start << "-" << c.stop;
        EXPECT_EQ(range.Stop(), c.wantStop) << c.start << "-" << c.stop;
        EXPECT_GE(range.Length(), 0);
    }
    // The side being set gives way and the other stays. The two steps build on each other: the
    // start, now 20, is what stops the later SetStop(5).
    range.SetRange(10, 20);
    range.SetStart(50); // pulled to the stop
    EXPECT_EQ(range.Start(), 20);
    range.SetStop(5); // pulled to the start
    EXPECT_EQ(range.Stop(), 20);

    batchObject item;
    range.SetRange(5, 60);
    // The three times come from the range, while the frame texts are passed on as given.
    range.WriteTrimTexts(item, QStringLiteral("03"), QStringLiteral("12"));
    EXPECT_EQ(item.EncodeTrimmingStart, "00:00:05");
    EXPECT_EQ(item.EncodeTrimmingStop, "00:01:00");
    EXPECT_EQ(item.EncodeTrimmingLength, "00:00:55");
    EXPECT_EQ(item.EncodeTrimmingStartFrame, "03");
    EXPECT_EQ(item.EncodeTrimmingStopFrame, "12");
}

TEST(TimeRange, HandlesAreHitInTheirZonesStartFirst)
{
    // Each zone is 5 px deep and lies inside the range, ends included: 100 to 105 for a start at
    // 100, 295 to 300 for a stop at 300. In a 10 px range both zones hold 105 and the start wins;
    // 106 is the stop's.
    const struct {
        double start, stop, x;
        BarHandle want;
    } cases[] = {
        {100, 300, 99, BarHandle::None},  {100, 300, 100, BarHandle::Start}, {100, 300, 105, BarHandle::Start},
        {100, 300, 106, BarHandle::None}, {100, 300, 295, BarHandle::Stop},  {100, 300, 300, BarHandle::Stop},
        {100, 300, 294, BarHandle::None}, {100, 300, 301, BarHandle::None},  {100, 110, 105, BarHandle::Start},
        {100, 110, 106, BarHandle::Stop}, {100, 110, 110, BarHandle::Stop},  {100, 104, 102, BarHandle::Start},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HandleAt(c.x, c.start, c.stop), c.want) << c.start << "/" << c.stop << " at " << c.x;
    EXPECT_FALSE(StartMarkerAt(99, 100));
    EXPECT_TRUE(StartMarkerAt(100, 100));
    EXPECT_TRUE(StartMarkerAt(105, 100));
    EXPECT_FALSE(StartMarkerAt(106, 100));
}

TEST(TimeRange, DragsKeepTheGapAndStayOnTheBar)
{
    // The start is kept 10 px before the stop, so 295 with the stop at 300 becomes 290.
    const struct {
        double x, stop, want;
    } starts[] = {{150, 300, 150}, {-20, 300, 0}, {290, 300, 290}, {295, 300, 290}, {900, 300, 290},
                  // No room for the gap: the bound wins, never a negative place.
                  {-4, 6, 0},      {3, 6, 0},     {-50, 6, 0}};
    for (const auto &c : starts)
        EXPECT_DOUBLE_EQ(DraggedStart(c.x, c.stop), c.want) << c.x << " stop " << c.stop;

    // The stop is kept 10 px after the start and within the width. With the start at 790 the gap
    // would ask for 800, so the width of 797 wins and the gap is given up.
    const struct {
        double x, start;
        int width;
        double want;
    } stops[] = {{500, 100, 797, 500}, {797, 100, 797, 797}, {798, 100, 797, 797}, {900, 100, 797, 797},
                 {110, 100, 797, 110}, {50, 100, 797, 110},  {795, 790, 797, 797}, {801, 790, 797, 797}};
    for (const auto &c : stops)
        EXPECT_DOUBLE_EQ(DraggedStop(c.x, c.start, c.width), c.want) << c.x << " start " << c.start;

    // The marker needs no gap: it may stand on the stop itself, and a stop at 0 leaves it just
    // that one place.
    const struct {
        double x, stop, want;
    } markers[] = {{150, 591, 150}, {-20, 591, 0}, {591, 591, 591}, {600, 591, 591}, {900, 591, 591}, {50, 0, 0}};
    for (const auto &c : markers)
        EXPECT_DOUBLE_EQ(DraggedMarker(c.x, c.stop), c.want) << c.x << " stop " << c.stop;
}

TEST(TimeRange, PreviewLengthStepsFromOneToSixty)
{
    // Results have two digits and stay within 1 and 60, so "61" becomes "60" in either direction.
    // Empty or unreadable text gives "01" both ways.
    const struct {
        const char *from, *up, *down;
    } cases[] = {{"02", "03", "01"}, {"01", "02", "01"}, {"09", "10", "08"}, {"59", "60", "58"},
                 {"60", "60", "59"}, {"61", "60", "60"}, {"", "01", "01"},   {"abc", "01", "01"}};
    for (const auto &c : cases) {
        EXPECT_EQ(PreviewLengthUp(QString::fromLatin1(c.from)), QString::fromLatin1(c.up)) << c.from;
        EXPECT_EQ(PreviewLengthDown(QString::fromLatin1(c.from)), QString::fromLatin1(c.down)) << c.from;
    }
}
