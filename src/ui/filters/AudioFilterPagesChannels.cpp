// The channel mapping (5) and audio merge (6) pages. The layout lists are
// the channel tables' own rows (model/ChannelLayoutTables.h): the window
// adds them when it makes the page. A slot is a popup of the source's
// channels with a label under it; the layout shows and names the slots it
// uses. The merge page's two panels take embedded streams or external
// files, one input per row.
#include "ui/filters/AudioFilterPageRows.h"

#include "ui/filters/WindowAudioFilters.h"

namespace {

using namespace AudioFilterPageKinds;
using W = WindowAudioFilters;

// Gives the popup of one mapping slot its place on a grid of three columns and three rows. Both
// indexes count from 0 and must stay within 0 to 2, since they go straight into the arrays
// unchecked. SlotAt(2, 1), the middle right slot, comes to left 332, top 144, 140 wide and 20
// high. The cell at column 1, row 2 stays empty in kRows, because the eight slots have no back
// centre.
constexpr QRect SlotAt(int column, int row)
{
    // The popup width of 140 has to fit these steps: the first popup ends at 20 + 140 = 160, which
    // leaves 15 before the next at 175, and the second ends at 315, which leaves 17 before 332. A
    // width above 155 would make the first two overlap.
    constexpr int lefts[] = {20, 175, 332};
    // Each step leaves room for the slot's label as well as its popup. In the first row the popup
    // ends at 86 + 20 = 106, its label runs from 108 to 126, and the next popup starts at 144.
    constexpr int tops[] = {86, 144, 201};
    // QRect takes left, top, width and height, so the last two numbers are a size and not the
    // opposite corner.
    return {lefts[column], tops[row], 140, 20};
}
// Places the label under the popup that SlotAt puts at the same column and row, so a slot and its
// label must be given the same pair. The tops are listed separately and not derived from the
// popups, so moving a row means changing both functions.
constexpr QRect SlotLabelAt(int column, int row)
{
    // The middle label starts at 172, three to the left of its popup at 175, while the outer
    // columns share their popups' left edges.
    constexpr int lefts[] = {20, 172, 332};
    // These follow the popups' bottom edges at 106, 164 and 221, leaving a gap of 2 in the first
    // row and 3 in the other two.
    constexpr int tops[] = {108, 167, 224};
    // The label is as wide as the popup, so its centred caption sits under the middle of the popup
    // in the outer columns and three to the left of it in the middle one.
    return {lefts[column], tops[row], 140, 18};
}

// The inputs' rows of the streams panel and of the files panel.
constexpr int kStreamTops[] = {92, 124, 156, 188, 220, 251, 282, 313};
// Indexed by input like kFileTops, and the two must be changed together: a button and the name
// field beside it never differ by more than one in their tops. Input 1 has its button at 127 and
// its field at 128, input 2 has them at 161 and 160.
constexpr int kButtonTops[] = {97, 127, 161, 194, 225, 259, 292, 325};
// The steps between inputs are uneven, 32 or 33, so a position has to be looked up here and cannot
// be worked out from the first one.
constexpr int kFileTops[] = {96, 128, 160, 193, 226, 258, 291, 324};

// Makes the label to the left of a stream popup. The input counts from 0 while the caption, the id
// and the name count from 1, so input 0 goes with ChannelLayoutName1 and "Audio Stream 1". It has
// an id, unlike the fixed labels of the page, so that code can find it and change it.
constexpr AudioFilterPageRow StreamLabel(int input, C id, const char *name, const char *caption)
{
    // The label is 18 high and the popup 20, so one is added to the top to centre them on each
    // other: for input 2 the popup spans 156 to 176 and the label 157 to 175.
    return {.id = id, .name = name, .panel = AudioMergeStreamsPanel, .at = {22, kStreamTops[input] + 1, 153, 18},
            .caption = caption};
}
// The input is a template argument because it selects the handler AMergeStream_Change<Input>, and
// a function parameter could not be used for that. Nothing ties it to the id, the name and the
// record member passed beside it, so all four must be kept on the same input by hand. The member's
// spelling is no guide: input 2 uses AMerge2 and input 3 uses Amerge3.
template <int Input>
constexpr AudioFilterPageRow StreamPopup(C id, const char *name, int F::*field)
{
    // A popup's caption is its list of entries, separated by line breaks, so this one starts with
    // the single entry "Disable". StoredByHandler leaves storing a pick to the change handler,
    // where the mode and layout popups of the same page use a plain RowField.
    return {.id = id, .name = name, .kind = Popup, .panel = AudioMergeStreamsPanel,
            .at = {194, kStreamTops[Input], 260, 20}, .caption = "Disable",
            .field = StoredByHandler(RowField(field)), .onChange = &W::AMergeStream_Change<Input>};
}
// Makes the button of one external file. As with StreamPopup, the input is a template argument so
// that each button gets a click handler of its own, and it counts from 0 while the caption counts
// from 1: FileButton<0> reads "Set Audio 1".
template <int Input>
constexpr AudioFilterPageRow FileButton(C id, const char *name, const char *caption)
{
    // The row names no record field, so the click handler is the button's only link to the rest of
    // the window.
    return {.id = id, .name = name, .kind = Button, .panel = AudioMergeFilesPanel,
            .at = {27, kButtonTops[Input], 101, 20}, .caption = caption,
            .onClick = &W::AMergeExtAudio_Action<Input>};
}
// Makes the field beside the button of the same input. It needs no template, since it has no
// handler to select. It has no record field either, so its text must be set through its id by code
// outside the row.
constexpr AudioFilterPageRow FileName(int input, C id, const char *name)
{
    // The button ends at 27 + 101 = 128, so the field starts 9 to its right. ReadOnly keeps the
    // user from typing a name here; the button is the way to change it.
    return {.id = id, .name = name, .kind = Edit, .panel = AudioMergeFilesPanel,
            .at = {137, kFileTops[input], 320, 22}, .traits = ReadOnly | AlignLeft};
}

// A row's panel is its page number less one, so page 5 has panel 4. The numbers given to
// ChannelPick_Change follow the order of the slot ids, front left 0 to back right 7. Up to 6 that
// equals three times the grid row plus the column, but back right, at column 2 and row 2, is 7 and
// not 8 because there is no back centre. The merge page's own panel declares two pages and comes
// ahead of the rows that sit on panels 16 and 17.
const AudioFilterPageRow kRows[] = {
    // Channel Mapping (5): the layout stores itself (its rule keeps the
    // channel picks of the outputs the layouts share); a slot stores the
    // source channel chosen, and nothing while it shows none
    {.name = "Label288", .panel = 4, .at = {22, 20, 153, 18}, .caption = "Set Channel Layout"},
    {.id = C::ChannelMapLayout, .name = "Convert_FilterChannelMapLayout", .kind = Popup, .panel = 4,
     .at = {185, 20, 282, 20}, .field = StoredByHandler(RowField(&F::ChannelMappingLayout)),
     .onChange = &W::ChannelMapLayout_Change},
    {.id = C::ChannelMapFrontLeft, .name = "ChannelMapFrontLeft", .kind = Popup, .panel = 4, .at = SlotAt(0, 0),
     .field = StoredByHandler(RowField(&F::ChannelMappingFL)),
     .onChange = &W::ChannelPick_Change<0>},
    {.id = C::ChannelMapFrontCenter, .name = "ChannelMapFrontCenter", .kind = Popup, .panel = 4,
     .at = SlotAt(1, 0), .field = StoredByHandler(RowField(&F::ChannelMappingFC)),
     .onChange = &W::ChannelPick_Change<1>},
    {.id = C::ChannelMapFrontRight, .name = "ChannelMapFrontRight", .kind = Popup, .panel = 4, .at = SlotAt(2, 0),
     .field = StoredByHandler(RowField(&F::ChannelMappingFR)),
     .onChange = &W::ChannelPick_Change<2>},
    {.id = C::LabelFL, .name = "LabelFL", .panel = 4, .at = SlotLabelAt(0, 0), .caption = "Left",
     .traits = AlignCentre},
    {.id = C::LabelFC, .name = "LabelFC", .panel = 4, .at = SlotLabelAt(1, 0), .caption = "Center",
     .traits = AlignCentre},
    {.id = C::LabelFR, .name = "LabelFR", .panel = 4, .at = SlotLabelAt(2, 0), .caption = "Right",
     .traits = AlignCentre},
    {.id = C::ChannelMapMidLeft, .name = "ChannelMapMidLeft", .kind = Popup, .panel = 4, .at = SlotAt(0, 1),
     .field = StoredByHandler(RowField(&F::ChannelMappingML)),
     .onChange = &W::ChannelPick_Change<3>},
    {.id = C::ChannelMapMidCenter, .name = "ChannelMapMidCenter", .kind = Popup, .panel = 4, .at = SlotAt(1, 1),
     .field = StoredByHandler(RowField(&F::ChannelMappingMC)),
     .onChange = &W::ChannelPick_Change<4>},
    {.id = C::ChannelMapMidRight, .name = "ChannelMapMidRight", .kind = Popup, .panel = 4, .at = SlotAt(2, 1),
     .field = StoredByHandler(RowField(&F::ChannelMappingMR)),
     .onChange = &W::ChannelPick_Change<5>},
    {.id = C::LabelML, .name = "LabelML", .panel = 4, .at = SlotLabelAt(0, 1), .caption = "Mid Left",
     .traits = AlignCentre},
    {.id = C::LabelMC, .name = "LabelMC", .panel = 4, .at = SlotLabelAt(1, 1), .caption = "Mid Center",
     .traits = AlignCentre},
    {.id = C::LabelMR, .name = "LabelMR", .panel = 4, .at = SlotLabelAt(2, 1), .caption = "Mid Right",
     .traits = AlignCentre},
    {.id = C::ChannelMapBackLeft, .name = "ChannelMapBackLeft", .kind = Popup, .panel = 4, .at = SlotAt(0, 2),
     .field = StoredByHandler(RowField(&F::ChannelMappingBL)),
     .onChange = &W::ChannelPick_Change<6>},
    {.id = C::ChannelMapBackRight, .name = "ChannelMapBackRight", .kind = Popup, .panel = 4, .at = SlotAt(2, 2),
     .field = StoredByHandler(RowField(&F::ChannelMappingBR)),
     .onChange = &W::ChannelPick_Change<7>},
    {.id = C::LabelBL, .name = "LabelBL", .panel = 4, .at = SlotLabelAt(0, 2), .caption = "Back Left",
     .traits = AlignCentre},
    {.id = C::LabelBR, .name = "LabelBR", .panel = 4, .at = SlotLabelAt(2, 2), .caption = "Back Right",
     .traits = AlignCentre},

    // Audio Merge (6)
    {.name = "Label290", .panel = 5, .at = {13, 14, 153, 18}, .caption = "Source"},
    {.id = C::AMergeMode, .name = "Convert_FilterAMergeMode", .kind = Popup, .panel = 5, .at = {193, 11, 260, 20},
     .caption = "Embedded Streams\nExternal Files", .field = RowField(&F::AmergeMode),
     .onChange = &W::AMergeMode_Change},
    {.name = "PagePanelAMerge", .kind = Panel, .panel = 5, .at = {7, 40, 467, 326}, .pages = 2},
    // The embedded streams
    {.name = "Label299", .panel = AudioMergeStreamsPanel, .at = {22, 52, 153, 18}, .caption = "Channel Layout"},
    {.id = C::AMergeLayout, .name = "Convert_FilterAMergeLayout", .kind = Popup, .panel = AudioMergeStreamsPanel,
     .at = {194, 50, 260, 20}, .field = RowField(&F::AmergeLayOut), .onChange = &W::AMergeLayout_Change},
    StreamLabel(0, C::ChannelLayoutName1, "channelLayoutName1", "Audio Stream 1"),
    StreamPopup<0>(C::AMerge0, "Convert_FilterAMerge0", &F::AMerge0),
    StreamLabel(1, C::ChannelLayoutName2, "channelLayoutName2", "Audio Stream 2"),
    StreamPopup<1>(C::AMerge1, "Convert_FilterAMerge1", &F::AMerge1),
    StreamLabel(2, C::ChannelLayoutName3, "channelLayoutName3", "Audio Stream 3"),
    StreamPopup<2>(C::AMerge2, "Convert_FilterAMerge2", &F::AMerge2),
    StreamLabel(3, C::ChannelLayoutName4, "channelLayoutName4", "Audio Stream 4"),
    StreamPopup<3>(C::AMerge3, "Convert_FilterAMerge3", &F::Amerge3),
    StreamLabel(4, C::ChannelLayoutName5, "channelLayoutName5", "Audio Stream 5"),
    StreamPopup<4>(C::AMerge4, "Convert_FilterAMerge4", &F::Amerge4),
    StreamLabel(5, C::ChannelLayoutName6, "channelLayoutName6", "Audio Stream 6"),
    StreamPopup<5>(C::AMerge5, "Convert_FilterAMerge5", &F::Amerge5),
    StreamLabel(6, C::ChannelLayoutName7, "channelLayoutName7", "Audio Stream 7"),
    StreamPopup<6>(C::AMerge6, "Convert_FilterAMerge6", &F::Amerge6),
    StreamLabel(7, C::ChannelLayoutName8, "channelLayoutName8", "Audio Stream 8"),
    StreamPopup<7>(C::AMerge7, "Convert_FilterAMerge7", &F::Amerge7),
    // The external files
    {.name = "Label289", .panel = AudioMergeFilesPanel, .at = {27, 52, 153, 18}, .caption = "Channel Layout"},
    {.id = C::AMergeLayout2, .name = "Convert_FilterAMergeLayout2", .kind = Popup, .panel = AudioMergeFilesPanel,
     .at = {194, 50, 258, 20}, .field = RowField(&F::AmergeLayOut2), .onChange = &W::AMergeLayout2_Change},
    FileButton<0>(C::AMergeExtAudio0, "Convert_FilterAMergeExtAudio0", "Set Audio 1"),
    FileName(0, C::AMergeExtAudioDisplay0, "Convert_FilterAMergeExtAudioDisplay0"),
    FileButton<1>(C::AMergeExtAudio1, "Convert_FilterAMergeExtAudio1", "Set Audio 2"),
    FileName(1, C::AMergeExtAudioDisplay1, "Convert_FilterAMergeExtAudioDisplay1"),
    FileButton<2>(C::AMergeExtAudio2, "Convert_FilterAMergeExtAudio2", "Set Audio 3"),
    FileName(2, C::AMergeExtAudioDisplay2, "Convert_FilterAMergeExtAudioDisplay2"),
    FileButton<3>(C::AMergeExtAudio3, "Convert_FilterAMergeExtAudio3", "Set Audio 4"),
    FileName(3, C::AMergeExtAudioDisplay3, "Convert_FilterAMergeExtAudioDisplay3"),
    FileButton<4>(C::AMergeExtAudio4, "Convert_FilterAMergeExtAudio4", "Set Audio 5"),
    FileName(4, C::AMergeExtAudioDisplay4, "Convert_FilterAMergeExtAudioDisplay4"),
    FileButton<5>(C::AMergeExtAudio5, "Convert_FilterAMergeExtAudio5", "Set Audio 6"),
    FileName(5, C::AMergeExtAudioDisplay5, "Convert_FilterAMergeExtAudioDisplay5"),
    FileButton<6>(C::AMergeExtAudio6, "Convert_FilterAMergeExtAudio6", "Set Audio 7"),
    FileName(6, C::AMergeExtAudioDisplay6, "Convert_FilterAMergeExtAudioDisplay6"),
    FileButton<7>(C::AMergeExtAudio7, "Convert_FilterAMergeExtAudio7", "Set Audio 8"),
    FileName(7, C::AMergeExtAudioDisplay7, "Convert_FilterAMergeExtAudioDisplay7"),
};

} // namespace

// The only way to these rows from outside, as the table is local to this file. The span points
// into a static array and copies nothing, so it can be kept for as long as the program runs.
std::span<const AudioFilterPageRow> AudioChannelPages()
{
    // The span takes its length from the array, so an added row is counted without a number to
    // update.
    return kRows;
}
