#pragma once
// The output layouts of the two channel filters, as their records keep them:
// the channel map's layout row (ChannelMappingLayout) and its eight position
// fields, and the merge's layout rows (AmergeLayOut, AmergeLayOut2). The
// filter chain writes the filters from these tables and the audio filters
// window shows them; neither keeps a list of its own.

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

struct FilterObject;

// The eight positions of the channel map's grid, each with its record
// field: a front, a mid and a back row (the back row has no centre).
enum class ChannelMapSlot { FL, FC, FR, ML, MC, MR, BL, BR };
inline constexpr int ChannelMapSlotCount = 8;

// One output channel of a layout: the position that feeds it and the name
// the position's label shows.
struct ChannelMapOutput {
    ChannelMapSlot slot;
    const char *label;
};

struct ChannelMapLayout {
    const char *row;    // the layout list's row ("5.1 (side)")
    const char *name;   // ffmpeg's name of the layout ("5.1(side)")
    // The outputs in the layout's own channel order, the order channelmap
    // reads its map in: for 5.1 FL FR FC LFE BL BR.
    std::vector<ChannelMapOutput> outputs;
};

// The rows of the layout list, 0 "Mono" to 23 "Down Mix".
std::span<const ChannelMapLayout> ChannelMapLayouts();
// The layout of a row; nullptr for a row the list does not have.
const ChannelMapLayout *ChannelMapLayoutAt(int row);

// The record field of a position.
int ChannelMapPick(const FilterObject &filter, ChannelMapSlot slot);
void SetChannelMapPick(FilterObject &filter, ChannelMapSlot slot, int sourceChannel);

// ffmpeg's short name of a channel named as the layout labels and the
// source channel lists name them ("Center Sub" and "Sub Center" are both
// "LFE", "Mono" is "FC"); empty for a numbered channel ("Channel 3") or a
// name it does not know.
QString ChannelCodeOfName(const QString &name);

// The channel picks of a change of the channel map's layout, from the
// record's layout to the row toLayout, for a source of the channels named
// (in its order, as ChannelCodeOfName reads them): an output the two
// layouts share keeps the source channel it had; another output takes the
// source channel of its own name, else the source channel of its place in
// the layout (the first when the source has fewer). The positions the new
// layout does not use keep their numbers. The record's layout row is not
// changed.
void MoveChannelPicks(FilterObject &filter, int toLayout, const QStringList &sourceChannels);

// The merge's layout rows, 0 "Stereo" to 7 "7.1", with the channel each
// input becomes (input 1 first); the row's inputs are as many as its names.
struct AudioMergeLayout {
    const char *row;
    std::vector<const char *> channels;
};
std::span<const AudioMergeLayout> AudioMergeLayouts();
// The inputs a layout row takes: 2 for a row before the first, 8 after the last.
int AudioMergeInputCount(int row);
