// The exciter (11), declick (12), resampler (13), timestamp (14), crossfeed
// (15) and dynamic normaliser (16) pages. Every slider stays within the
// range ffmpeg takes for its option once the chain has scaled it: the
// exciter's drive from 0.1 and its upper limit from 10000 Hz, the phase
// shift up to 24, the crossfeed's cut and feed across their whole ranges
// (its profiles' values among them).
#include "ui/filters/AudioFilterPageRows.h"

#include "ui/filters/WindowAudioFilters.h"

namespace {

using namespace AudioFilterPageKinds;
using W = WindowAudioFilters;

// Slider limits are in the record's units, which differ from row to row. Drive is in tenths, so 1
// to 100 means 0.1 to 10.0. The frequency limits are in tens of hertz, so 250 to 1200 means 2500
// to 12000 Hz. Blend is shifted by 10, so positions 0 to 20 stand for -10 to 10. Changing a limit
// is only right together with the scaling the chain applies. Where a caption is split over several
// literals they join into one string, so each piece needs its closing line break or two entries
// merge into one.
const AudioFilterPageRow kRows[] = {
    // Exciter (11)
    {.name = "Label466", .panel = 10, .at = {84, 18, 110, 20}, .caption = "Input Level"},
    {.id = C::ExciterLevelin, .name = "Convert_FilteraexciterLevelin", .kind = Slider, .panel = 10,
     .at = {206, 18, 261, 22}, .caption = "0\n64", .field = NumberField(&F::aExciterLevelin)},
    {.name = "Label467", .panel = 10, .at = {84, 55, 110, 20}, .caption = "Output Level"},
    {.id = C::ExciterLevelOut, .name = "Convert_FilteraexciterLevelOut", .kind = Slider, .panel = 10,
     .at = {206, 55, 261, 22}, .caption = "0\n64", .field = NumberField(&F::aExciterLevelOut)},
    {.name = "Label468", .panel = 10, .at = {14, 92, 180, 20}, .caption = "Amount of harmonics added"},
    {.id = C::ExciterAmount, .name = "Convert_FilteraexciterAmount", .kind = Slider, .panel = 10,
     .at = {206, 92, 261, 22}, .caption = "0\n64", .field = NumberField(&F::aExciterAmount)},
    {.name = "Label469", .panel = 10, .at = {4, 129, 190, 20}, .caption = "Amount of new harmonics"},
    {.id = C::ExciterDrive, .name = "Convert_FilteraexciterDrive", .kind = Slider, .panel = 10,
     .at = {206, 129, 261, 22}, .caption = "1\n100", .field = NumberField(&F::aExciterDrive),
     .onChange = &W::ScaledSlider_Change},
    {.name = "Label470", .panel = 10, .at = {4, 166, 190, 20}, .caption = "Octave of new harmonics"},
    {.id = C::ExciterBlend, .name = "Convert_FilteraexciterBlend", .kind = Centre, .panel = 10,
     .at = {206, 166, 261, 22}, .caption = "0\n20", .field = OffsetField(&F::aExciterBlend, 10)},
    {.name = "Label473", .panel = 10, .at = {14, 203, 180, 20}, .caption = "Lower frequency limit"},
    {.id = C::ExciterFreq, .name = "Convert_FilteraexciterFreq", .kind = Slider, .panel = 10,
     .at = {206, 203, 261, 22}, .caption = "250\n1200", .tooltip = "In tens of hertz: 750 is 7500 Hz",
     .field = NumberField(&F::aExciterFreq)},
    {.name = "Label474", .panel = 10, .at = {14, 239, 180, 20}, .caption = "Upper frequency limit"},
    {.id = C::ExciterCeil, .name = "Convert_FilteraexciterCeil", .kind = Slider, .panel = 10,
     .at = {206, 239, 261, 22}, .caption = "1000\n2000", .tooltip = "In tens of hertz: 1000 is 10000 Hz",
     .field = NumberField(&F::aExciterCeil)},

    // Declick (12)
    {.name = "Label456", .panel = 11, .at = {77, 20, 110, 20}, .caption = "Window size"},
    {.id = C::DeclickWindow, .name = "Convert_FilteradeclickWindow", .kind = Slider, .panel = 11,
     .at = {199, 20, 261, 22}, .caption = "10\n100", .field = NumberField(&F::ADeclickWindow)},
    {.name = "Label457", .panel = 11, .at = {77, 57, 110, 20}, .caption = "Window overlap"},
    {.id = C::DeclickOverlap, .name = "Convert_FilteradeclickOverlap", .kind = Slider, .panel = 11,
     .at = {199, 57, 261, 22}, .caption = "50\n95", .field = NumberField(&F::ADeclickOverlap)},
    {.name = "Label458", .panel = 11, .at = {27, 94, 160, 20}, .caption = "Autoregression order"},
    {.id = C::DeclickArorder, .name = "Convert_FilteradeclickArorder", .kind = Slider, .panel = 11,
     .at = {199, 93, 261, 22}, .caption = "0\n25", .field = NumberField(&F::ADeclickArorder)},
    {.name = "Label459", .panel = 11, .at = {77, 130, 110, 20}, .caption = "Threshold"},
    {.id = C::DeclickThreshold, .name = "Convert_FilteradeclickThreshold", .kind = Slider, .panel = 11,
     .at = {199, 129, 261, 22}, .caption = "1\n100", .field = NumberField(&F::ADeclickThreshold)},
    {.name = "Label460", .panel = 11, .at = {77, 166, 110, 20}, .caption = "Burst fusion"},
    {.id = C::DeclickBurst, .name = "Convert_FilteradeclickBurst", .kind = Slider, .panel = 11,
     .at = {199, 165, 261, 22}, .caption = "1\n10", .field = NumberField(&F::ADeclickBurst)},

    // Resample (13)
    {.name = "Label255", .panel = 12, .at = {16, 20, 220, 20}, .caption = "Dither Method"},
    {.id = C::AResampleDitherMethod, .name = "Convert_FilterAResampleDitherMethod", .kind = Popup, .panel = 12,
     .at = {255, 20, 205, 20},
     .caption = "Default\nRectangular Dither\nTriangular Dither\nTriangular Dither with high pass\n"
                "Lipshitz noise shaping dither\nShibata noise shaping dither\nLow Shibata noise shaping dither\n"
                "High Shibata noise shaping dither\nF-Weighted noise shaping dither\n"
                "Modified-e-weighted noise shaping dither\nImproved-e-weighted noise shaping dither",
     .field = RowField(&F::AResampleDitherMethod)},
    {.name = "Label257", .panel = 12, .at = {16, 57, 220, 20}, .caption = "Dither Scale (%)"},
    {.id = C::AResampleDitherScale, .name = "Convert_FilterAResampleDitherScale", .kind = Slider, .panel = 12,
     .at = {255, 57, 205, 22}, .caption = "1\n100", .field = NumberField(&F::AResampleDitherScale)},
    {.name = "Label258", .panel = 12, .at = {16, 93, 220, 20}, .caption = "Filter Type"},
    {.id = C::AResampleFilterType, .name = "Convert_FilterAResampleFilterType", .kind = Popup, .panel = 12,
     .at = {255, 93, 205, 20}, .caption = "Default\nCubic\nBlackman Nuttall Windowed Sinc\nKaiser Windowed Sinc",
     .field = RowField(&F::AResampleFilterType)},
    {.name = "Label262", .panel = 12, .at = {16, 129, 220, 20}, .caption = "Filter Size"},
    {.id = C::AResampleFilterScale, .name = "Convert_FilterAResampleFilterScale", .kind = Slider, .panel = 12,
     .at = {255, 130, 205, 22}, .caption = "8\n1024", .field = NumberField(&F::AResampleFilterScale)},
    {.name = "Label263", .panel = 12, .at = {1, 165, 237, 20}, .caption = "Number of sample bits for dithering"},
    {.id = C::AResampleDitherSamples, .name = "Convert_FilterAResampleDitherSamples", .kind = Popup, .panel = 12,
     .at = {255, 164, 205, 20}, .caption = "Disable\n8bit\n16bit\n24bit\n32bit\n64bit",
     .field = RowField(&F::AResampleDitherSamples)},
    {.name = "Label264", .panel = 12, .at = {16, 201, 220, 20}, .caption = "Phase Shift"},
    {.id = C::AResamplePhaseShift, .name = "Convert_FilterAResamplePhaseShift", .kind = Slider, .panel = 12,
     .at = {255, 201, 205, 22}, .caption = "0\n24", .field = NumberField(&F::AResamplePhaseShift)},
    {.name = "Label265", .panel = 12, .at = {16, 237, 220, 20}, .caption = "Cutoff Frequency (%)"},
    {.id = C::AResampleCutoff, .name = "Convert_FilterAResampleCutoff", .kind = Slider, .panel = 12,
     .at = {255, 237, 205, 22}, .caption = "0\n100", .field = NumberField(&F::AResampleCutoff)},
    {.name = "Label266", .panel = 12, .at = {16, 273, 220, 20}, .caption = "Audio Sync to Timestamps"},
    {.id = C::AResampleAsync, .name = "Convert_FilterAResampleAsync", .kind = Combo, .panel = 12,
     .at = {255, 271, 205, 23},
     .caption = "0 (no compensation is applied)\n1 (enable filling and trimming)\n11025Hz\n22050Hz\n32000Hz\n"
                "44100Hz\n48000Hz\n96000Hz",
     .field = TextField(&F::AResampleAsync), .traits = AlignLeft},
    {.id = C::AResampleLinInterpolation, .name = "Convert_FilterAResampleLinInterpolation", .kind = Check,
     .panel = 12, .at = {16, 310, 434, 20}, .caption = "Use Linear Interpolation",
     .field = FlagField(&F::AResampleLinInterpolation)},
    {.id = C::AResampleRematrixMaxval, .name = "Convert_FilterAResampleRematrixMaxval", .kind = Check,
     .panel = 12, .at = {16, 340, 434, 20}, .caption = "Prevents clipping when rematrixing",
     .field = FlagField(&F::AResamplerRematrixMaxval)},

    // Set Audio PTS (14): the text before "[" is the expression (the chain
    // escapes it)
    {.name = "Label291", .panel = 13, .at = {33, 20, 167, 20}, .caption = "PTS Expression"},
    {.id = C::ASetPTSValue, .name = "Convert_FilterASetPTSValue", .kind = Combo, .panel = 13,
     .at = {212, 20, 248, 25},
     .caption = "0.25*PTS  [Time Lapse x4]\n2.0*PTS  [Slow down x2]\nN/(25*TB)  [Fixed rate of 25 FPS]\nPTS-STARTPTS ",
     .field = TextField(&F::aSetPTSValue), .traits = AlignLeft},

    // Bauer stereo to binaural (15): the profile before its sliders, so that
    // a load shows the record's own cut and feed
    {.name = "Label68", .panel = 14, .at = {48, 20, 149, 20}, .caption = "Profile"},
    {.id = C::bs2bProfile, .name = "Convert_Filterbs2bProfile", .kind = Popup, .panel = 14,
     .at = {209, 20, 251, 20},
     .caption = "Default (fcut=700, feed=50)\nChu Moy circuit (fcut=700, feed=60)\n"
                "Jan Meier circuit (fcut=650, feed=95)\nUser Defined",
     .field = RowField(&F::bs2bProfile), .onChange = &W::bs2bProfile_Change},
    {.name = "Label69", .panel = 14, .at = {10, 54, 189, 20}, .caption = "Cut frequency (in Hz)"},
    {.id = C::bs2bFcut, .name = "Convert_Filterbs2bFcut", .kind = Slider, .panel = 14, .at = {209, 55, 251, 22},
     .caption = "0\n2000", .field = NumberField(&F::bs2bFcut)},
    {.name = "Label70", .panel = 14, .at = {10, 87, 189, 20}, .caption = "Feed level (in 0.1 dB)"},
    {.id = C::bs2bFeed, .name = "Convert_Filterbs2bFeed", .kind = Slider, .panel = 14, .at = {209, 88, 251, 22},
     .caption = "0\n150", .tooltip = "In tenths of a decibel: 45 is 4.5 dB", .field = NumberField(&F::bs2bFeed)},

    // Dynamic Normalizer (16)
    {.name = "Label210", .panel = 15, .at = {20, 20, 201, 20}, .caption = "Frame Length in milliseconds"},
    {.id = C::DynaudnormF, .name = "Convert_FilterdynaudnormF", .kind = Slider, .panel = 15,
     .at = {233, 20, 230, 22}, .caption = "10\n8000", .field = NumberField(&F::DynaudnormF)},
    {.name = "Label211", .panel = 15, .at = {20, 56, 201, 20}, .caption = "Gaussian filter window size"},
    {.id = C::DynaudnormG, .name = "Convert_FilterdynaudnormG", .kind = Slider, .panel = 15,
     .at = {233, 56, 230, 22}, .caption = "3\n301", .field = NumberField(&F::DynaudnormG)},
    {.name = "Label212", .panel = 15, .at = {20, 92, 201, 20}, .caption = "Target peak value (%)"},
    {.id = C::DynaudnormP, .name = "Convert_FilterdynaudnormP", .kind = Slider, .panel = 15,
     .at = {233, 91, 230, 22}, .caption = "1\n100", .field = NumberField(&F::DynaudnormP)},
    {.name = "Label213", .panel = 15, .at = {20, 127, 201, 20}, .caption = "Maximum gain factor"},
    {.id = C::DynaudnormM, .name = "Convert_FilterdynaudnormM", .kind = Slider, .panel = 15,
     .at = {233, 126, 230, 22}, .caption = "1\n100", .field = NumberField(&F::DynaudnormM)},
    {.name = "Label214", .panel = 15, .at = {20, 162, 201, 20}, .caption = "Target RMS (%)"},
    {.id = C::DynaudnormR, .name = "Convert_FilterdynaudnormR", .kind = Slider, .panel = 15,
     .at = {233, 161, 230, 22}, .caption = "0\n100", .tooltip = "0 sets no target",
     .field = NumberField(&F::DynaudnormR)},
    {.name = "Label215", .panel = 15, .at = {20, 197, 201, 20}, .caption = "Compress factor"},
    {.id = C::DynaudnormS, .name = "Convert_FilterdynaudnormS", .kind = Slider, .panel = 15,
     .at = {233, 196, 230, 22}, .caption = "0\n30", .field = NumberField(&F::DynaudnormS)},
    {.id = C::DynaudnormN, .name = "Convert_FilterdynaudnormN", .kind = Check, .panel = 15,
     .at = {32, 235, 416, 20}, .caption = "Enable channels coupling", .field = FlagField(&F::DynaudnormN)},
    {.id = C::DynaudnormB, .name = "Convert_FilterdynaudnormB", .kind = Check, .panel = 15,
     .at = {32, 267, 416, 20}, .caption = "Enable alternative boundary mode", .field = FlagField(&F::DynaudnormB)},
};

} // namespace

// Covers panels 10 to 15 without a gap, so this family can follow the other two as it stands.
// Within it the row order matters on the crossfeed page: bs2bProfile has a change handler and its
// two sliders have none, so the profile has to stay ahead of them when rows are added or sorted.
// The two combos bound with TextField keep the whole entry, notes included: choosing the fourfold
// time lapse stores "0.25*PTS  [Time Lapse x4]", and whatever reads the record must separate the
// value from the note.
std::span<const AudioFilterPageRow> AudioShapingPages()
{
    // Only a view is returned, so callers share the one table and cannot change it through the
    // span. Its length follows the array, which lets a page gain or lose rows without any other
    // edit in this function.
    return kRows;
}
