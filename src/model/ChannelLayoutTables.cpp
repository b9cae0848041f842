/*
 * Holds the fixed layout tables of the channel map and the audio merge, and reads and writes a
 * record's channel picks through them. A layout lists its outputs as a grid position plus a label;
 * the position leads to a field of FilterObject and the label to a short channel code. The codes
 * are what lets MoveChannelPicks recognise one channel in two layouts that place it at different
 * positions. The tables are function-local statics, so the spans and pointers handed out stay
 * valid until the program ends.
 */
#include "model/ChannelLayoutTables.h"

#include "model/FilterObject.h"
#include "model/TextRules.h"

#include <algorithm>
#include <array>

namespace {

using S = ChannelMapSlot;

// The positions are those the window's grid gives each channel: the back
// pair takes the mid row where the layout has no side pair, the low
// frequencies take the mid centre (the front centre in "2.1" and
// "6.1 (front)"), the back centre the mid centre or the back left.
const std::array<ChannelMapLayout, 24> &Layouts()
{
    // A record keeps its layout as a row number, so a row's position here is its identity:
    // inserting or reordering rows would change what existing numbers mean. The array size has to
    // follow the number of rows, since a size too large leaves trailing entries with null names.
    static const std::array<ChannelMapLayout, 24> layouts{{
        {"Mono", "mono", {{S::FC, "Mono"}}},
        {"Stereo", "stereo", {{S::FL, "Front Left"}, {S::FR, "Front Right"}}},
        {"2.1", "2.1", {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Center Sub"}}},
        {"3.0", "3.0", {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}}},
        {"3.0 (back)", "3.0(back)", {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::MC, "Back Center"}}},
        {"4.0", "4.0",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Back Center"}}},
        {"Quad", "quad", {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::ML, "Back Left"}, {S::MR, "Back Right"}}},
        {"Quad (side)", "quad(side)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"3.1", "3.1",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Sub Center"}}},
        {"5.0", "5.0",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::ML, "Back Left"},
          {S::MR, "Back Right"}}},
        {"5.0 (side)", "5.0(side)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::ML, "Side Left"},
          {S::MR, "Side Right"}}},
        {"4.1", "4.1",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Center Sub"},
          {S::BL, "Back Center"}}},
        {"5.1", "5.1",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Center Sub"},
          {S::ML, "Back Left"}, {S::MR, "Back Right"}}},
        {"5.1 (side)", "5.1(side)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Center Sub"},
          {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"6.0", "6.0",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Back Center"},
          {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"6.0 (front)", "6.0(front)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Left Center"},
          {S::MC, "Front Right Center"}, {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"6.1", "6.1",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Center Sub"},
          {S::BL, "Back Center"}, {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"6.1 (front)", "6.1(front)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Sub Center"}, {S::ML, "Front Center Left"},
          {S::MR, "Front Center Right"}, {S::BL, "Side Left"}, {S::BR, "Side Right"}}},
        {"7.0", "7.0",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::BL, "Back Left"},
          {S::BR, "Back Right"}, {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"7.0 (front)", "7.0(front)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::ML, "Front Center Left"},
          {S::MR, "Front Center Right"}, {S::BL, "Side Left"}, {S::BR, "Side Right"}}},
        {"7.1", "7.1",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Sub Center"},
          {S::BL, "Back Left"}, {S::BR, "Back Right"}, {S::ML, "Side Left"}, {S::MR, "Side Right"}}},
        {"7.1 (wide)", "7.1(wide)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Sub Center"},
          {S::BL, "Back Left"}, {S::BR, "Back Right"}, {S::ML, "Front Left Center"},
          {S::MR, "Front Right Center"}}},
        {"7.1 (wide-side)", "7.1(wide-side)",
         {{S::FL, "Front Left"}, {S::FR, "Front Right"}, {S::FC, "Front Center"}, {S::MC, "Sub Center"},
          {S::ML, "Front Left Center"}, {S::MR, "Front Right Center"}, {S::BL, "Side Left"},
          {S::BR, "Side Right"}}},
        // Its two channels are ffmpeg's DL and DR.
        {"Down Mix", "downmix", {{S::FL, "Front Left"}, {S::FR, "Front Right"}}},
    }};
    return layouts;
}

// Returns a pointer to the member rather than its value, so that reading and writing a pick share
// this one mapping from position to field.
int FilterObject::*PickField(ChannelMapSlot slot)
{
    switch (slot) {
    case S::FL: return &FilterObject::ChannelMappingFL;
    case S::FC: return &FilterObject::ChannelMappingFC;
    case S::FR: return &FilterObject::ChannelMappingFR;
    case S::ML: return &FilterObject::ChannelMappingML;
    case S::MC: return &FilterObject::ChannelMappingMC;
    case S::MR: return &FilterObject::ChannelMappingMR;
    case S::BL: return &FilterObject::ChannelMappingBL;
    case S::BR: return &FilterObject::ChannelMappingBR;
    }
    // Reached only by a value outside the enumerators; it still yields a valid member, so callers
    // can dereference the result without a check.
    return &FilterObject::ChannelMappingFL;
}

} // namespace

std::span<const ChannelMapLayout> ChannelMapLayouts()
{
    return Layouts();
}

const ChannelMapLayout *ChannelMapLayoutAt(int row)
{
    // The range is checked as a signed number before the cast, so -1 and 24 both give nullptr
    // instead of an index past the table.
    return row >= 0 && row < int(Layouts().size()) ? &Layouts()[std::size_t(row)] : nullptr;
}

int ChannelMapPick(const FilterObject &filter, ChannelMapSlot slot)
{
    return filter.*PickField(slot);
}

void SetChannelMapPick(FilterObject &filter, ChannelMapSlot slot, int sourceChannel)
{
    filter.*PickField(slot) = sourceChannel;
}

QString ChannelCodeOfName(const QString &name)
{
    // Different names may share a code, such as "Front Left Center" and "Front Center Left", so
    // the way back from a code to a name is not unique. A label added to the layout table needs an
    // entry here, or its output can be matched neither to an earlier pick nor to a source channel.
    static const std::pair<const char *, const char *> kCodes[] = {
        {"Front Left", "FL"},          {"Front Right", "FR"},         {"Front Center", "FC"},
        {"Mono", "FC"},                {"Center Sub", "LFE"},         {"Sub Center", "LFE"},
        {"Back Left", "BL"},           {"Back Right", "BR"},          {"Back Center", "BC"},
        {"Side Left", "SL"},           {"Side Right", "SR"},          {"Front Left Center", "FLC"},
        {"Front Center Left", "FLC"},  {"Front Right Center", "FRC"}, {"Front Center Right", "FRC"},
        {"Top Front Left", "TFL"},     {"Top Front Center", "TFC"},   {"Top Front Right", "TFR"},
        {"Top Back Left", "TBL"},      {"Top Back Center", "TBC"},    {"Top Back Right", "TBR"},
        {"Wide Left", "WL"},           {"Wide Right", "WR"},
    };
    const QString trimmed = name.trimmed();
    for (const auto &[words, code] : kCodes)
        if (SameText(trimmed, QLatin1String(words)))
            return QLatin1String(code);
    return QString();
}

// Has to run while the record still holds the old layout row, because that row tells which channel
// each position stood for. From "4.0" with picks 0, 1, 2, 3 to "5.1" with a source named FL FR FC
// BC: front left, right and centre keep 0, 1, 2; LFE has no match and takes its place, 3; the two
// back channels are at places 4 and 5, beyond the four source channels, and take 0.
void MoveChannelPicks(FilterObject &filter, int toLayout, const QStringList &sourceChannels)
{
    // An unknown target row returns before anything is written, so the record stays as it was.
    const ChannelMapLayout *to = ChannelMapLayoutAt(toLayout);
    if (!to)
        return;
    // The picks before, by output channel (read before any is written: the
    // layouts place a channel at different positions).
    QList<std::pair<QString, int>> before;
    // An old row outside the table leaves the list empty, and every output is then matched by
    // source name or place.
    if (const ChannelMapLayout *from = ChannelMapLayoutAt(filter.ChannelMappingLayout))
        for (const ChannelMapOutput &output : from->outputs)
            before.append({ChannelCodeOfName(QLatin1String(output.label)), ChannelMapPick(filter, output.slot)});
    for (qsizetype place = 0; place < qsizetype(to->outputs.size()); ++place) {
        const ChannelMapOutput &output = to->outputs[size_t(place)];
        const QString code = ChannelCodeOfName(QLatin1String(output.label));
        // Below zero means not found yet. A negative number carried over from the record counts
        // the same way, so it is replaced by the steps below.
        int pick = -1;
        // The empty code is excluded because all unknown names share it; without the test,
        // unrelated channels would count as the same one.
        for (const auto &[channel, source] : before)
            if (!code.isEmpty() && channel == code)
                pick = source;
        // Runs only when the old layout gave no pick, and stops at the first source channel of
        // that name.
        for (qsizetype k = 0; pick < 0 && k < sourceChannels.size(); ++k)
            if (!code.isEmpty() && ChannelCodeOfName(sourceChannels[k]) == code)
                pick = int(k);
        // The place is the output's index in the layout's channel order, not its grid position.
        // With an empty source list every output that gets this far takes 0.
        if (pick < 0)
            pick = place < sourceChannels.size() ? int(place) : 0;
        SetChannelMapPick(filter, output.slot, pick);
    }
}

std::span<const AudioMergeLayout> AudioMergeLayouts()
{
    // The channels are written as the codes ChannelCodeOfName returns, not as labels. The number
    // of codes in a row is also its input count, so adding one changes what AudioMergeInputCount
    // reports.
    static const std::array<AudioMergeLayout, 8> layouts{{
        {"Stereo", {"FL", "FR"}},
        {"2.1", {"FL", "FR", "LFE"}},
        {"3.0", {"FL", "FR", "FC"}},
        {"4.0", {"FL", "FR", "FC", "BC"}},
        {"5.0", {"FL", "FR", "FC", "BL", "BR"}},
        {"5.1", {"FL", "FR", "FC", "LFE", "BL", "BR"}},
        {"7", {"FL", "FR", "FC", "BL", "BR", "SL", "SR"}},
        {"7.1", {"FL", "FR", "FC", "LFE", "BL", "BR", "SL", "SR"}},
    }};
    return layouts;
}

int AudioMergeInputCount(int row)
{
    const std::span<const AudioMergeLayout> layouts = AudioMergeLayouts();
    // Tested before the cast below, which would turn a negative row into a huge index and so
    // select the last layout instead of two inputs.
    if (row < 0)
        return 2;
    // Rows past the end are held to the last one: row 5 gives 6 inputs, row 20 is read as row 7
    // and gives 8.
    return int(layouts[std::min<std::size_t>(std::size_t(row), layouts.size() - 1)].channels.size());
}
