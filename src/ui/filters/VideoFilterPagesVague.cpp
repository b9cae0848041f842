// The vaguedenoiser (74), pad frames (75), vibrance (76), deflicker (77),
// tonemap (78) and MPDecimate (83) pages. Vibrance keeps its values with
// ffmpeg's neutral value in the middle: its centre sliders show the number
// the filter is given.
#include "ui/filters/VideoFilterLaterPages.h"

namespace {

using namespace FilterPageKinds;

// The y position of a row on a page, counted from 0: the first row sits at 12 and each next one 34
// lower, so Top(1) is 46 and Top(4) is 148. A label and its control stay side by side because both
// are given the same row number. Inserting a row in the middle of a page therefore means raising
// the number in both entries of every row below it. It is constexpr and needs no state, so the
// table below can use it inside its initialisers. The MPDecimate check box adds 4 to its row,
// which puts it at 152.
constexpr int Top(int row) { return 12 + 34 * row; }

// One entry makes one control, and its panel number decides the page. Captions carry data, split
// at the line break: a slider's two numbers are its lowest and highest value, while a popup's
// lines are its rows. A popup is bound by row, so moving or inserting a line changes what an
// already stored number means: row 1 of the planes popup must stay the first plane. The text
// labels have no id and no field, as they hold no value of the record. Designated initialisers
// must follow the order in which the struct declares its members, or the table does not compile.
const FilterPageRow kRows[] = {
    // Vaguedenoiser (74)
    {.name = "Label399", .panel = 74, .at = LabelAt(Top(0)), .caption = "Threshold", .traits = SmallText},
    {.id = C::VaguedenoiserThreshold, .name = "Convert_FiltertVaguedenoiserThreshold", .kind = Slider, .panel = 74,
     .at = ControlAt(Top(0)), .caption = "0\n40", .field = NumberField(&F::VaguedenoiserThreshold)},
    {.name = "Label400", .panel = 74, .at = LabelAt(Top(1)), .caption = "Filtering methods", .traits = SmallText},
    {.id = C::VaguedenoiserMethode, .name = "Convert_FiltertVaguedenoiserMethode", .kind = Popup, .panel = 74,
     .at = ControlAt(Top(1)), .caption = "Hard\nSoft\nGarrote", .field = RowField(&F::VaguedenoiserMethode)},
    {.name = "Label402", .panel = 74, .at = LabelAt(Top(2)), .caption = "Insteps", .traits = SmallText},
    {.id = C::VaguedenoiserNsteps, .name = "Convert_FiltertVaguedenoiserNsteps", .kind = Slider, .panel = 74,
     .at = ControlAt(Top(2)), .caption = "1\n32", .field = NumberField(&F::VaguedenoiserNsteps)},
    {.name = "Label404", .panel = 74, .at = LabelAt(Top(3)), .caption = "Partial of full demonising",
     .traits = SmallText},
    {.id = C::VaguedenoiserPercent, .name = "Convert_FiltertVaguedenoiserPercent", .kind = Slider, .panel = 74,
     .at = ControlAt(Top(3)), .caption = "0\n100", .field = NumberField(&F::VaguedenoiserPercent)},
    // Row 0 leaves the filter on its own planes; rows 1 and 2 give ffmpeg's
    // planes mask 1 (the first plane) or 2 (the second).
    {.name = "Label405", .panel = 74, .at = LabelAt(Top(4)), .caption = "List of the planes to process",
     .traits = SmallText},
    {.id = C::VaguedenoiserPlanes, .name = "Convert_FiltertVaguedenoiserPlanes", .kind = Popup, .panel = 74,
     .at = ControlAt(Top(4)), .caption = "All planes\nFirst plane only\nSecond plane only",
     .field = RowField(&F::VaguedenoiserPlanes)},

    // Pad Frames (75)
    {.name = "Label407", .panel = 75, .at = LabelAt(Top(0)), .caption = "Number of frames at start",
     .traits = SmallText},
    {.id = C::tPadStartFrames, .name = "Convert_FiltertPadStartFrames", .kind = Slider, .panel = 75,
     .at = ControlAt(Top(0)), .caption = "0\n100", .field = NumberField(&F::tPadStartFrames)},
    {.name = "Label409", .panel = 75, .at = LabelAt(Top(1)), .caption = "Kind of frames to start", .traits = SmallText},
    {.id = C::tPadKindFramesStart, .name = "Convert_FiltertPadKindFramesStart", .kind = Popup, .panel = 75,
     .at = ControlAt(Top(1)), .caption = "Add\nClone", .field = RowField(&F::tPadKindFramesStart)},
    {.name = "Label410", .panel = 75, .at = LabelAt(Top(2)), .caption = "Number of frames at end", .traits = SmallText},
    {.id = C::tPadEndFrames, .name = "Convert_FiltertPadEndFrames", .kind = Slider, .panel = 75,
     .at = ControlAt(Top(2)), .caption = "0\n100", .field = NumberField(&F::tPadEndFrames)},
    {.name = "Label411", .panel = 75, .at = LabelAt(Top(3)), .caption = "Kind of frames to end", .traits = SmallText},
    {.id = C::tPadKindFramesEnd, .name = "Convert_FiltertPadKindFramesEnd", .kind = Popup, .panel = 75,
     .at = ControlAt(Top(3)), .caption = "Add\nClone", .field = RowField(&F::tPadKindFramesEnd)},

    // Vibrance (76): intensity -2 to 2, balances -10 to 10.
    {.name = "Label416", .panel = 76, .at = LabelAt(Top(0)), .caption = "Strength", .traits = SmallText},
    {.id = C::VibranceIntensity, .name = "Convert_FilterVibranceIntensity", .kind = Centre, .panel = 76,
     .at = ControlAt(Top(0)), .caption = "0\n400", .field = NumberField(&F::vibranceIntencity), .shownDivisor = 100},
    {.name = "Label417", .panel = 76, .at = LabelAt(Top(1)), .caption = "Red balance", .traits = SmallText},
    {.id = C::Vibrancerbal, .name = "Convert_FilterVibrancerbal", .kind = Centre, .panel = 76, .at = ControlAt(Top(1)),
     .caption = "0\n2000", .field = NumberField(&F::vibrancerbal), .shownDivisor = 100},
    {.name = "Label418", .panel = 76, .at = LabelAt(Top(2)), .caption = "Green balance", .traits = SmallText},
    {.id = C::Vibrancegbal, .name = "Convert_FilterVibrancegbal", .kind = Centre, .panel = 76, .at = ControlAt(Top(2)),
     .caption = "0\n2000", .field = NumberField(&F::vibrancegbal), .shownDivisor = 100},
    {.name = "Label419", .panel = 76, .at = LabelAt(Top(3)), .caption = "Blue balance", .traits = SmallText},
    {.id = C::Vibrancebbal, .name = "Convert_FilterVibrancebbal", .kind = Centre, .panel = 76, .at = ControlAt(Top(3)),
     .caption = "0\n2000", .field = NumberField(&F::vibrancebbal), .shownDivisor = 100},
    {.id = C::VibranceAlternate, .name = "Convert_FilterVibranceAlternate", .kind = Check, .panel = 76,
     .at = {235, Top(4), 230, 20}, .caption = "Alternate colors", .field = FlagField(&F::VibranceAlternate)},

    // Deflicker (77)
    {.name = "Label421", .panel = 77, .at = LabelAt(Top(0)), .caption = "Size map algorithm", .traits = SmallText},
    {.id = C::DeflickerSize, .name = "Convert_FilterDeflickerSize", .kind = Slider, .panel = 77,
     .at = ControlAt(Top(0)), .caption = "2\n129", .field = NumberField(&F::DeflickerSize)},
    {.name = "Label422", .panel = 77, .at = LabelAt(Top(1)), .caption = "Averaging mode", .traits = SmallText},
    {.id = C::DeflickerMode, .name = "Convert_FilterDeflickerMode", .kind = Popup, .panel = 77, .at = ControlAt(Top(1)),
     .caption = "Arithmetic mean\nGeometric mean\nHarmonic mean\nQuadratic mean\nCubic mean\nPower mean\nMedian",
     .field = RowField(&F::DeflickerMode)},

    // Tonemap (78): the values are hundredths; the tuning parameter must
    // stay above 0.
    {.name = "Label423", .panel = 78, .at = LabelAt(Top(0)), .caption = "Tone map algorithm", .traits = SmallText},
    {.id = C::ToneMapType, .name = "Convert_FilterToneMapType", .kind = Popup, .panel = 78, .at = ControlAt(Top(0)),
     .caption = "None\nClip\nLinear\nGamma\nReinhard\nHable\nMobius", .field = RowField(&F::TonemapType)},
    {.name = "Label425", .panel = 78, .at = LabelAt(Top(1)), .caption = "Tune mapping algorithm", .traits = SmallText},
    {.id = C::ToneMapTune, .name = "Convert_FilterToneMapTune", .kind = Slider, .panel = 78, .at = ControlAt(Top(1)),
     .caption = "1\n1000", .field = NumberField(&F::TonemapTune), .shownDivisor = 100},
    {.name = "Label427", .panel = 78, .at = LabelAt(Top(2)), .caption = "Desaturation", .traits = SmallText},
    {.id = C::ToneMapDesaturation, .name = "Convert_FilterToneMapDesaturation", .kind = Slider, .panel = 78,
     .at = ControlAt(Top(2)), .caption = "0\n1000", .field = NumberField(&F::TonemapDesaturation), .shownDivisor = 100},
    {.name = "Label429", .panel = 78, .at = LabelAt(Top(3)), .caption = "Override signal peak", .traits = SmallText},
    {.id = C::ToneMapPeak, .name = "Convert_FilterToneMapPeak", .kind = Slider, .panel = 78, .at = ControlAt(Top(3)),
     .caption = "0\n1000", .field = NumberField(&F::TonemapPeak), .shownDivisor = 100},

    // MPDecimate (83)
    {.name = "Label479", .panel = 83, .at = LabelAt(Top(0)), .caption = "Max. frames to be dropped"},
    {.id = C::mpdecimateMax, .name = "Convert_FiltermpdecimateMax", .kind = Slider, .panel = 83,
     .at = ControlAt(Top(0)), .caption = "0\n50", .field = NumberField(&F::mpdecimateMax)},
    {.name = "Label480", .panel = 83, .at = LabelAt(Top(1)), .caption = "Hi Threshold"},
    {.id = C::mpdecimateHi, .name = "Convert_FiltermpdecimateHi", .kind = Slider, .panel = 83, .at = ControlAt(Top(1)),
     .caption = "0\n3000", .field = NumberField(&F::mpdecimateHi)},
    {.name = "Label481", .panel = 83, .at = LabelAt(Top(2)), .caption = "Lo Threshold"},
    {.id = C::mpdecimateLo, .name = "Convert_FiltermpdecimateLo", .kind = Slider, .panel = 83, .at = ControlAt(Top(2)),
     .caption = "0\n2000", .field = NumberField(&F::mpdecimateLo)},
    {.name = "Label482", .panel = 83, .at = LabelAt(Top(3)), .caption = "Frac Threshold"},
    {.id = C::mpdecimateFrac, .name = "Convert_FiltermpdecimateFrac", .kind = Slider, .panel = 83,
     .at = ControlAt(Top(3)), .caption = "0\n100", .field = NumberField(&F::mpdecimateFrac), .shownDivisor = 100},
    {.id = C::MPDecimatePTS, .name = "Convert_FilterMPDecimatePTS", .kind = Check, .panel = 83,
     .at = {21, Top(4) + 4, 300, 20}, .caption = "Fix Timestamps for smooth playback.",
     .field = FlagField(&F::mpdecimatePTS)},
};

} // namespace

// Hands out the rows of all six pages as one read-only run, in table order; a reader tells the
// pages apart by each row's panel number, not by its position. Values of a row with shownDivisor
// 100 are kept as whole numbers and shown as hundredths. On a centre slider the middle of the
// range counts as zero: vibrance strength runs from 0 to 400, so 200 shows 0, 300 shows 1 and 0
// shows -2, and a balance of 1250 out of 2000 shows 2.5. The tonemap sliders have no such shift:
// the tuning range starts at 1, which is 0.01, and so cannot reach 0.
std::span<const FilterPageRow> VagueToMPDecimatePages()
{
    // The array converts to a span that takes its length from the array's type, so a row added to
    // the table is included without a count to update. The span only points at the rows and copies
    // none of them. That is sound here because the table has static storage and outlives the call;
    // a table built inside this function as an ordinary local would leave the caller with a
    // dangling span. The elements are const, so a caller that needs to alter or join rows has to
    // copy them first.
    return kRows;
}
