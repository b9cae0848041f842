// The tempo (1), headphone (2), fade (3), volume (4), reverse (7), delay
// (8), loudness target (9) and loudness normalisation (10) pages. The tempo
// runs from half to three times the source's tempo (ffmpeg's atempo takes
// no factor below 0.5); the loudness sliders are kept in tenths and show
// the value with its unit and sign (ScaledSlider_Change).
#include "ui/filters/AudioFilterPageRows.h"

#include "ui/filters/WindowAudioFilters.h"

namespace {

using namespace AudioFilterPageKinds;
using W = WindowAudioFilters;

// Both fade combos share this list, so a change here reaches the fade-in and the fade-out alike.
// Line breaks separate the fourteen entries. They are bare numbers because the combos are bound
// with NumberField; the unit stands in the labels beside them. A text such as "2 s" would no
// longer be a plain number.
constexpr const char *kFadeLengths = "0\n0.25\n0.5\n1\n1.5\n2\n3\n4\n5\n6\n7\n8\n9\n10";

// What a caption means depends on the row's kind: a slider's is its lowest and highest position, a
// popup's or combo's is its entries. OffsetField shifts the volume by 100, so position 100 stands
// for 0 and 130 for +30. The loudness sliders hold tenths without a sign: a target of 230 means
// -23.0 LUFS, a range of 70 means 7.0 LU and a peak of 15 means -1.5 dBTP. RowField keeps a
// popup's row and not its text, so inserting an entry in the middle would change what existing
// records mean.
const AudioFilterPageRow kRows[] = {
    // Audio Tempo (1)
    {.name = "AudioFiltertext111421", .panel = 0, .at = {20, 20, 165, 18}, .caption = "Adjust Audio Tempo (%)"},
    {.id = C::ATempo, .name = "Convert_FilterATempo", .kind = Slider, .panel = 0, .at = {204, 20, 256, 22},
     .caption = "50\n300", .tooltip = "The tempo as a percentage of the source's tempo: 100 keeps it",
     .field = NumberField(&F::Atempo)},

    // Earwax (2)
    {.id = C::Earwax, .name = "Convert_FilterEarwax", .kind = Check, .panel = 1, .at = {20, 20, 317, 20},
     .caption = "Make audio easier to listen to on headphones", .field = FlagField(&F::Earwax)},

    // Audio Fade-In Fade-Out (3), in seconds
    {.name = "Label54", .panel = 2, .at = {29, 10, 155, 20}, .caption = "Audio Fade In (s)"},
    {.id = C::AudioFadeIn, .name = "Convert_FilterAudioFadeIn", .kind = Combo, .panel = 2, .at = {196, 8, 114, 28},
     .caption = kFadeLengths, .field = NumberField(&F::AudioFadeIn)},
    {.name = "Label55", .panel = 2, .at = {20, 45, 164, 20}, .caption = "Audio Fade Out (s)"},
    {.id = C::AudioFadeOut, .name = "Convert_FilterAudioFadeOut", .kind = Combo, .panel = 2,
     .at = {196, 44, 114, 28}, .caption = kFadeLengths, .field = NumberField(&F::AudioFadeOut)},

    // Adjust Volume (4): the centre of the slider is no change
    {.name = "Label64", .panel = 3, .at = {12, 20, 168, 20}, .caption = "Adjust Volume (dB)"},
    {.id = C::Volume, .name = "Convert_FilterVolume", .kind = Centre, .panel = 3, .at = {192, 20, 247, 22},
     .caption = "0\n200", .field = OffsetField(&F::Volume, 100)},
    {.id = C::VolumeClipping, .name = "Convert_FilterVolumeClipping", .kind = Check, .panel = 3,
     .at = {22, 51, 417, 20}, .caption = "Prevent clipping by limiting the gain applied",
     .field = FlagField(&F::VolumeClipping)},

    // Audio Reverse (7)
    {.id = C::AudioReverse, .name = "Convert_FilterAudioReverse", .kind = Check, .panel = 6,
     .at = {32, 20, 416, 20}, .caption = "Reverse Audio", .field = FlagField(&F::AudioReverse)},

    // Audio Delay (8): a delay per channel, as typed (the chain checks it)
    {.name = "Label366", .panel = 7, .at = {65, 14, 155, 18}, .caption = "Channel 1"},
    {.id = C::AdelayCh1, .name = "Convert_FilterAdelayCh1", .kind = Edit, .panel = 7, .at = {240, 11, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh1)},
    {.name = "Label367", .panel = 7, .at = {65, 49, 155, 18}, .caption = "Channel 2"},
    {.id = C::AdelayCh2, .name = "Convert_FilterAdelayCh2", .kind = Edit, .panel = 7, .at = {240, 49, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh2)},
    {.name = "Label368", .panel = 7, .at = {65, 90, 155, 18}, .caption = "Channel 3"},
    {.id = C::AdelayCh3, .name = "Convert_FilterAdelayCh3", .kind = Edit, .panel = 7, .at = {240, 87, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh3)},
    {.name = "Label369", .panel = 7, .at = {65, 128, 155, 18}, .caption = "Channel 4"},
    {.id = C::AdelayCh4, .name = "Convert_FilterAdelayCh4", .kind = Edit, .panel = 7, .at = {240, 125, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh4)},
    {.name = "Label370", .panel = 7, .at = {65, 163, 155, 18}, .caption = "Channel 5"},
    {.id = C::AdelayCh5, .name = "Convert_FilterAdelayCh5", .kind = Edit, .panel = 7, .at = {240, 163, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh5)},
    {.name = "Label371", .panel = 7, .at = {65, 204, 155, 18}, .caption = "Channel 6"},
    {.id = C::AdelayCh6, .name = "Convert_FilterAdelayCh6", .kind = Edit, .panel = 7, .at = {240, 201, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh6)},
    {.name = "Label372", .panel = 7, .at = {65, 242, 155, 18}, .caption = "Channel 7"},
    {.id = C::AdelayCh7, .name = "Convert_FilterAdelayCh7", .kind = Edit, .panel = 7, .at = {240, 239, 144, 26},
     .caption = "ms", .field = TextField(&F::ADelayCh7)},
    {.id = C::AdelayAll, .name = "Convert_FilterAdelayAll", .kind = Check, .panel = 7, .at = {20, 272, 318, 20},
     .caption = "Use last set delay for all remaining channels", .field = FlagField(&F::ADelayAll)},

    // EBU R128 (9): the row order is the measurement's own
    {.name = "Label443", .panel = 8, .at = {20, 20, 98, 20}, .caption = "LUFS Target"},
    {.id = C::EBUR128, .name = "Convert_FilterEBUR128", .kind = Popup, .panel = 8, .at = {130, 22, 210, 20},
     .caption = "-14 LUFS\n-16 LUFS\n-18 LUFS\n-23 LUFS (EBU R128)\n-24 LUFS (ATSC A/85)",
     .field = RowField(&F::EBUR128)},

    // Loudness Normalization (10)
    {.name = "Label444", .panel = 9, .at = {25, 20, 164, 20}, .caption = "Mode"},
    {.id = C::LoudNormMode, .name = "Convert_FilterLoudNormMode", .kind = Popup, .panel = 9,
     .at = {201, 22, 259, 20}, .caption = "Single Pass\nDual Pass", .field = RowField(&F::LoudNormMode)},
    {.name = "Label446", .panel = 9, .at = {25, 54, 164, 20}, .caption = "Loudness Target (LUFS)"},
    {.id = C::LoudNormI, .name = "Convert_FilterLoudNormI", .kind = Slider, .panel = 9, .at = {201, 55, 261, 22},
     .caption = "50\n700", .field = NumberField(&F::LoudNormI), .onChange = &W::ScaledSlider_Change},
    {.name = "Label448", .panel = 9, .at = {20, 90, 169, 20}, .caption = "Loudness Range Target (LU)"},
    {.id = C::LoudNormLRA, .name = "Convert_FilterLoudNormLRA", .kind = Slider, .panel = 9,
     .at = {201, 90, 261, 22}, .caption = "10\n200", .field = NumberField(&F::LoudNormLRA),
     .onChange = &W::ScaledSlider_Change},
    {.name = "Label450", .panel = 9, .at = {20, 126, 169, 20}, .caption = "Maximum True Peak (dBTP)"},
    {.id = C::LoudNormTP, .name = "Convert_FilterLoudNormTP", .kind = Slider, .panel = 9, .at = {201, 126, 261, 22},
     .caption = "0\n90", .field = NumberField(&F::LoudNormTP), .onChange = &W::ScaledSlider_Change},
    {.id = C::LoudnormLinear, .name = "Convert_FilterLoudnormLinear", .kind = Check, .panel = 9,
     .at = {20, 161, 385, 20}, .caption = "Normalize by linearly scaling the source audio",
     .field = FlagField(&F::LoudNormLinear)},
    {.id = C::LoudnormDualMono, .name = "Convert_FilterLoudnormDualMono", .kind = Check, .panel = 9,
     .at = {20, 193, 318, 20}, .caption = "Treat mono input files as \"dual-mono\"",
     .field = FlagField(&F::LoudNormDualMono)},
};

} // namespace

// The span runs through pages 1 to 4 and then 7 to 10, since AudioChannelPages supplies 5 and 6.
// Joining the families one after another therefore does not give page order, and a row's page has
// to be read from its panel: after the volume rows on panel 3 comes the reverse row on panel 6.
// Rows do not follow the order of the ids either. AudioFadeIn comes before AudioFadeOut here but
// after it in AudioFilterControl, so a row must be looked up by id and never by position.
std::span<const AudioFilterPageRow> AudioLevelPages()
{
    // The array converts to a span of read-only rows, with its length taken from the table. kRows
    // is const and not constexpr, so the language does not promise that it is built at compile
    // time; code that runs while another file's statics are being set up should not read the rows.
    return kRows;
}
