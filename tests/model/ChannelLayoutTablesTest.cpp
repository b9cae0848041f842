// The channel map's layout change: the outputs two layouts share keep the
// source channel picked for them, wherever each layout places them on the
// grid; new outputs take the source channel of their own name, else the
// one of their place; unused positions keep their numbers.
#include "model/ChannelLayoutTables.h"

#include "model/FilterObject.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

int RowOf(const char *layoutName)
{
    const std::span<const ChannelMapLayout> layouts = ChannelMapLayouts();
    for (size_t row = 0; row < layouts.size(); ++row)
        if (QLatin1String(layouts[row].name) == QLatin1String(layoutName))
            return int(row);
    return -1;
}

// The picks of the layout's outputs in its channel order, as the chain
// writes its map.
QString PicksOf(const FilterObject &filter)
{
    QStringList picks;
    for (const ChannelMapOutput &output : ChannelMapLayoutAt(filter.ChannelMappingLayout)->outputs)
        picks << QString::number(ChannelMapPick(filter, output.slot));
    return picks.join(u'|');
}

TEST(ChannelMapLayoutChange, SharedOutputsKeepTheirPicksNewOnesTakeTheirOwnChannel)
{
    const QStringList stereo{"Front Left", "Front Right"};
    const QStringList surround{"Front Left", "Front Right", "Front Center", "Center Sub", "Back Left", "Back Right"};
    const QStringList numbered{"Channel 1", "Channel 2", "Channel 3", "Channel 4"};
    const struct {
        const char *from, *fromPicks, *to;
        QStringList source;
        const char *expected;
    } cases[] = {
        // The fronts crossed stay crossed; the rest by name.
        {"stereo", "1|0", "5.1", surround, "1|0|2|3|4|5"},
        // 5.1's backs sit in the mid row, 7.1's in the back row: they follow.
        {"5.1", "0|1|2|3|5|4", "7.1", surround, "0|1|2|3|5|4|0|0"},
        // "Center Sub" (5.1) and "Sub Center" (3.1) are both the LFE.
        {"5.1", "0|1|2|4|3|5", "3.1", surround, "0|1|2|4"},
        // Quad's backs are 5.0's backs.
        {"quad", "0|1|5|4", "5.0", surround, "0|1|2|5|4"},
        // A stereo source: outputs it has no channel of take the first.
        {"stereo", "0|1", "5.1", stereo, "0|1|0|0|0|0"},
        // Numbered channels: by place; the mono channel is the centre.
        {"mono", "2", "quad", numbered, "0|1|2|3"},
        {"mono", "3", "3.0", numbered, "0|1|3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        FilterObject filter;
        filter.ChannelMappingLayout = RowOf(c.from);
        ASSERT_GE(filter.ChannelMappingLayout, 0);
        const QStringList picks = QString::fromLatin1(c.fromPicks).split(u'|');
        const auto &outputs = ChannelMapLayoutAt(filter.ChannelMappingLayout)->outputs;
        ASSERT_EQ(picks.size(), qsizetype(outputs.size()));
        for (size_t k = 0; k < outputs.size(); ++k)
            SetChannelMapPick(filter, outputs[k].slot, picks[qsizetype(k)].toInt());
        MoveChannelPicks(filter, RowOf(c.to), c.source);
        EXPECT_EQ(filter.ChannelMappingLayout, RowOf(c.from)); // the caller stores the row
        filter.ChannelMappingLayout = RowOf(c.to);
        EXPECT_EQ(PicksOf(filter), QLatin1String(c.expected));
    }
}

TEST(ChannelMapLayoutChange, PositionsTheNewLayoutLeavesOutKeepTheirNumbers)
{
    FilterObject filter;
    filter.ChannelMappingLayout = RowOf("7.1");
    filter.ChannelMappingBL = 6, filter.ChannelMappingBR = 7;
    MoveChannelPicks(filter, RowOf("stereo"), {"Channel 1", "Channel 2"});
    EXPECT_EQ(filter.ChannelMappingBL, 6);
    EXPECT_EQ(filter.ChannelMappingBR, 7);
    // A row the list does not have changes nothing.
    const FilterObject before = filter;
    MoveChannelPicks(filter, 99, {});
    EXPECT_EQ(filter.ChannelMappingFL, before.ChannelMappingFL);
    EXPECT_EQ(filter.ChannelMappingFR, before.ChannelMappingFR);
}

} // namespace
