// The colour window's rules without a window: the input colour space a
// source suggests, the LUT list from a folder of generated cubes and a
// broken file, the timeline's time, and the slider table's fields.
#include "ColourTestSupport.h"

#include "command/filters/ImageFXFilter.h"
#include "model/FilterObject.h"
#include "tools/colour/ColourRules.h"
#include "tools/colour/ColourSliders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ColourRules, InputColourSpaceFromTheMatrixCoefficients)
{
    // A row counts from 0 into ColourSpaceRows: BT.601 with 576 lines expects 4, and the last
    // check of this test finds the 625-line entry there. Reordering that list therefore changes
    // the numbers expected here.
    const struct
    {
        const char *matrix;
        const char *resolution;
        const char *fps;
        int row; // -1: the list keeps its row
    } cases[] = {
        {"BT.709", "1920x1080", "25", 5},
        {"bt.709", "1920x1080", "25", 5},
        {"BT.470 BG", "720x576", "25", 2},
        {"BT.2020 non-constant", "3840x2160", "50", 8},
        {"BT.2020 constant", "3840x2160", "50", 8},
        {"SMPTE 170 M", "720x480", "29.97", 6},
        {"BT.601", "720x576", "25", 4}, // 625 lines
        {"BT.601", "720x480", "29.97", 3}, // 525 lines
        {"BT.601", "", "25", 4}, // no height: the rate tells
        {"BT.601", "", "29.97", 3},
        {"SMPTE 240 M", "1920x1035", "30", 7},
        {"RGB", "640x480", "30", -1},
        {"RGB BT.709", "640x480", "30", -1}, // "RGB" is looked for first
        {"SMPTE 2085", "1920x1080", "25", -1},
        {"", "1920x1080", "25", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.matrix) + " " + c.resolution);
        const std::optional<int> row = PreselectedColourSpaceIn(
            QLatin1String(c.matrix), QLatin1String(c.resolution), QLatin1String(c.fps));
        // No suggestion comes back as an empty optional, which is mapped to -1, a number no row
        // can have.
        EXPECT_EQ(row.value_or(-1), c.row);
    }
    EXPECT_EQ(ColourSpaceRows().size(), 9);
    EXPECT_EQ(ColourSpaceRows().at(4), QStringLiteral("BT.601-6 625"));
}

TEST(ColourRules, LutListOffersTheUsableCubesAndShowsAMissingOneAsMissing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(WriteCube(folder.path() + QStringLiteral("/Inverted.cube"), true));
    ASSERT_TRUE(WriteCube(folder.path() + QStringLiteral("/A plain one.cube"), false));
    // This file has the right suffix and the wrong content, so it must be reported as refused.
    QFile broken(folder.path() + QStringLiteral("/Broken.cube"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a table\n");
    broken.close();
    // Here it is the other way round: the content begins like a cube, but the suffix is wrong. The
    // file is passed over silently, which is why refused holds one entry and not two.
    QFile other(folder.path() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("LUT_3D_SIZE 2\n");
    other.close();

    const LutList list = ReadLutList(folder.path());
    // The names come without suffix and in alphabetical order, although Inverted was written
    // first.
    EXPECT_EQ(list.names, (QStringList {QStringLiteral("A plain one"), QStringLiteral("Inverted")}));
    ASSERT_EQ(list.refused.size(), 1);
    EXPECT_TRUE(list.refused.front().startsWith(QStringLiteral("Broken.cube: ")))
        << qPrintable(list.refused.front());
    EXPECT_GT(list.refused.front().size(), QStringLiteral("Broken.cube: ").size()); // the reason

    // Disable takes row 0, so a LUT's row is one above its place in names: Inverted is at 1 there
    // and at row 2 here.
    const LutRows chosen = LutRowsFor(list, QStringLiteral("Inverted"));
    EXPECT_EQ(chosen.rows, (QStringList {"Disable", "A plain one", "Inverted"}));
    EXPECT_EQ(chosen.selected, 2);
    EXPECT_FALSE(chosen.missing);
    EXPECT_EQ(LutRowsFor(list, QStringLiteral("disable")).selected, 0);

    // A cube deleted since it was chosen: shown missing, still stored.
    const LutRows gone = LutRowsFor(list, QStringLiteral("Deleted"));
    EXPECT_TRUE(gone.missing);
    // The missing name is added behind the three ordinary rows, at index 3. Its label carries the
    // mark, while values keeps the plain name.
    EXPECT_EQ(gone.selected, 3);
    EXPECT_EQ(gone.rows.at(3), QStringLiteral("Deleted (missing)"));
    EXPECT_EQ(gone.values.at(3), QStringLiteral("Deleted"));

    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ReadLutList(folder.path() + QStringLiteral("/none")).names.isEmpty());
    // The program's own folder offers the cubes that ship with it.
    EXPECT_TRUE(ReadLutList(ImageFXLutFolder()).names.contains(QStringLiteral("Identity")));
}

TEST(ColourRules, TimelinePositionToTime)
{
    // The timeline has 700 steps: 350 is half of the 100 seconds, and 693 / 700 * 100 gives 99.
    EXPECT_EQ(ColourTimeCode(350, QStringLiteral("00:01:40.00")), QStringLiteral("50"));
    EXPECT_EQ(ColourTimeCode(693, QStringLiteral("00:01:40.00")), QStringLiteral("99"));
    EXPECT_EQ(ColourTimeCode(0, QStringLiteral("00:01:40.00")), QStringLiteral("0"));
    // Whole seconds of the duration count.
    EXPECT_EQ(ColourTimeCode(350, QStringLiteral("00:00:10.90")), QStringLiteral("5"));
    // Without a known duration the time is 0, the start of the clip.
    EXPECT_EQ(ColourTimeCode(350, QString()), QStringLiteral("0"));
}

TEST(ColourRules, SliderTableBindsSixteenFields)
{
    const auto rows = ColourSliderRows();
    ASSERT_EQ(rows.size(), 16u);
    const FilterObject neutral;
    QStringList captions;
    for (const ColourSliderRow &row : rows) {
        SCOPED_TRACE(row.caption);
        // The captions are collected for the check after the loop, where removeDuplicates returns
        // how many it dropped: 0 means they all differ.
        captions << QLatin1String(row.caption);
        // The neutral position is a new record's value.
        EXPECT_EQ(ColourSliderValue(neutral, row), row.neutral);
        EXPECT_GE(row.neutral, row.minimum);
        EXPECT_LE(row.neutral, row.maximum);
        // Each row writes its own field and no other.
        FilterObject f;
        StoreColourSlider(f, row, row.maximum);
        EXPECT_EQ(ColourSliderValue(f, row), row.maximum);
        // Two rows bound to the same field by mistake would show here, because storing one would
        // move the other off its neutral value.
        for (const ColourSliderRow &other : rows)
            if (&other != &row)
                EXPECT_EQ(ColourSliderValue(f, other), other.neutral) << other.caption;
    }
    EXPECT_EQ(captions.removeDuplicates(), 0);
    const ColourSliderRow *contrast = ColourSliderRowOf(ColourControl::ImageContrast);
    ASSERT_TRUE(contrast);
    FilterObject f;
    StoreColourSlider(f, *contrast, 150);
    // The contrast position is stored unscaled, 150 as 150.0.
    EXPECT_DOUBLE_EQ(f.ImageFXContrast, 150.0);
    const ColourSliderRow *temperature = ColourSliderRowOf(ColourControl::ImageTemperature);
    ASSERT_TRUE(temperature);
    EXPECT_EQ(temperature->minimum, 1000);
    EXPECT_EQ(temperature->maximum, 13000);
    EXPECT_EQ(temperature->neutral, 6500);
    EXPECT_EQ(ColourSliderRowOf(ColourControl::ImageVibrance)->divisor, 100);
    EXPECT_EQ(ColourSliderRowOf(ColourControl::ImageUnsharp)->maximum, 300);
}

} // namespace
