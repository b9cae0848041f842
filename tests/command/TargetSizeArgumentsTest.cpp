// The aspect, duration and target-size functions of the video arguments.
#include "ArgumentsTestSupport.h"

#include <cmath>

#include "command/TargetSizeHelpers.h"

// Tables of input text and expected result pin down helpers that read a display aspect, a duration
// and a target size out of stored text. GetDAR takes what follows the DAR mark in either case,
// trims the spaces, cuts the overlong case to 13 characters and gives empty text when there is no
// mark. The last test repeats one bitrate case through a batch row instead of loose values.
TEST(GetDARTest, TakesTheDisplayAspectAfterDAR)
{
    const struct {
        const char *text;
        const char *dar;
    } cases[] = {
        {"SAR 1:1 DAR 16:9", "16:9"},
        {"sar 64:45 dar 16:9", "16:9"},
        {"DAR 1.778", "1.778"},
        {"SAR 1:1 DAR 123456789012345678", "1234567890123"},
        {"SAR 1:1 DAR   4:3  ", "4:3"},
        {"SAR 1:1", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetDAR(QString::fromUtf8(c.text)), QString::fromUtf8(c.dar)) << c.text;
}

// Hours may take more than two digits: 123:04:05.06 is 442800 + 240 + 5.06 = 443045.06 s.
TEST(DurationToSecondsTest, ReadsHoursMinutesAndSeconds)
{
    const struct {
        const char *text;
        double seconds;
    } cases[] = {
        {"00:01:23.45", 83.45},  {"01:30:00.00", 5400},     {"01:23:45", 5003},
        {"1:02:03.04", 3723.04}, {"123:04:05.06", 443045.06}, {"1:23.45", 5003.45},
        {"", 0},                 {"83.5", 83.5},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(DurationToSeconds(QString::fromUtf8(c.text)), c.seconds, 1e-9) << c.text;
}

// 700 MB is 716800 kB; times 8 over 5400 s gives 1061.9, less 128 for the audio 933. Audio above
// 1000 counts as 200: of 1365, 1000 leaves 365 but 1001 leaves 1165.
TEST(TargetSizeVideoBitrateTest, FitsTheSizeAfterTheAudio)
{
    const struct {
        const char *size;
        double minutes;
        int audio;
        int expected;
    } cases[] = {
        {"700", 90, 128, 933},  {"700", 90, 1536, 861}, {"100", 10, 1000, 365},
        {"100", 10, 1001, 1165}, {"1", 120, 128, 5},    {"", 90, 0, 5},
        {"0.0439453125", 1, 0, 6}, // 45 kB over a minute: exactly 6, above the floor
        {"700.9", 90, 0, 1063}, // 717721 kB (the product is cut, not the size)
        {"700", 0, 128, 5},     // no duration: the floor, never a division by zero
        {"700", -3, 128, 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TargetSizeVideoBitrate(QString::fromUtf8(c.size), c.minutes, c.audio), c.expected)
            << c.size << " " << c.minutes << " " << c.audio;
    // NaN fails every ordered comparison, so a plain "minutes <= 0" test would not catch it.
    EXPECT_EQ(TargetSizeVideoBitrate(QStringLiteral("700"), std::nan(""), 0), 5);
}

class TargetSizeRowTest : public ArgumentsTest
{
};

TEST_F(TargetSizeRowTest, ReadsTheItemsTargetSize)
{
    // The unit in the stored text must not matter: the result is the 933 of the table.
    batchObject &item = NewItem();
    General(item).EncodeOption_TargetFileSize = QStringLiteral("700 MB");
    EXPECT_EQ(TargetSizeVideoBitrate(*BatchItems[Row()], 90.0, 128), 933);
}
