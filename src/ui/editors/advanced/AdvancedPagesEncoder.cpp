// The encoder pages of the advanced settings window: General (0),
// Quantizer (1) and MPEG options (2).
#include "model/BatchGlobals.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QLabel>

namespace {

using namespace AdvancedPageKinds;

// These three constants are page numbers of the page panel, not the row addresses by which the
// rest of the program opens a page. Each table row names its page through them, and its position
// is measured within that page. A control with the wrong constant would turn up on another page,
// at a height laid out for this one, and could cover what is there.
constexpr int General = 0;
// The eight sliders stand 32 pixels apart, from 20 to 244; the message follows at 276 and the
// three switches at 306, 332 and 358. Only the first two sliders have a change handler, because
// only they depend on each other. The message row has no caption, so its line stays blank until
// the two limits conflict, but its space is always taken.
constexpr int Quantizer = 1;
// None of this page's controls has a change handler, so each switch acts alone. Ticking the global
// headers at every keyframe does not untick the global headers in extradata, for example; a
// coupling between two of them would need an onChange here and a method in the window, as the
// quantizer limits have.
constexpr int Mpeg = 2;

// One check box per row of the MPEG options page, top to bottom.
constexpr int MpegTop(int row)
{
    // The first switch is at 16 and each further one 26 lower: row 1 at 42, row 18, the last
    // switch, at 16 + 468 = 484. The popup under them takes row 19 and 12 more as a gap, so 510 +
    // 12 = 522. The row numbers are written out in the table, so a switch put in the middle means
    // renumbering all that follow, the popup included; a number used twice would place two
    // controls on top of each other.
    return 16 + 26 * row;
}

// One table holds the rows of three pages, told apart only by their panel. Go by a label's caption
// rather than its name: ErrorConcealmentText1 stands beside the DCT algorithm,
// SubTitleBitFilterText1 beside the multithreading type and MinQunatizertext1 beside the sequence
// display extension. A label and its control are separate rows that share a height, such as
// LabelAt(20) and FieldAt(20), so they must be moved together. The captions of popups and sliders
// are data: the items of a popup, or the two ends of a slider's range, one per line.
const AdvancedControlRow kRows[] = {
    // General: encoder decisions, threading, scaling.
    {.name = "Label17", .panel = General, .at = LabelAt(20), .caption = "Coder Type"},
    {.id = C::Convert_AdvancedCoderType, .name = "Convert_AdvancedCoderType", .kind = Popup, .panel = General,
     .at = FieldAt(20),
     .caption = "None\nNo CABAC\nHuffman\nArithmetic (CABAC)\nRaw\nRun_lenght\nDeflate-based",
     .tooltip = "FFmpeg command: -coder\n\nCABAC (arithmetic) entropy coding compresses better at a small cost in "
                "speed. Trellis quantisation needs it; the Baseline profile does not allow it. Recommended: "
                "-coder 1.",
     .field = RowField(&A::EncodeOption_CoderType)},
    {.name = "Label18", .panel = General, .at = LabelAt(52), .caption = "Trellis"},
    {.id = C::Convert_AdvancedTrellis, .name = "Convert_AdvancedTrellis", .kind = Popup, .panel = General,
     .at = FieldAt(52), .caption = "Disabled\nOnly on final encode of a MB\nOn all mode decisions",
     .tooltip = "FFmpeg command: -trellis\n\nRate-distortion optimal rounding of the coefficients: about 5% more "
                "quality for the bitrate at a small cost in speed. Generally worth enabling.",
     .field = RowField(&A::EncodeOption_Trellis)},
    {.name = "PsychoVisualText1", .panel = General, .at = LabelAt(84), .caption = "Psycho visual Trellis"},
    {.id = C::Convert_AdvancedPsyTrellis, .name = "Convert_AdvancedPsyTrellis", .kind = Slider, .panel = General,
     .at = FieldAt(84), .caption = "0\n100", .tooltip = "FFmpeg command: -psy-trellis",
     .field = DivisorField(&A::EncodeOption_PsyTrellis, 0.01), .traits = T::Hundredths},
    {.name = "PsychoVisualText", .panel = General, .at = LabelAt(116), .caption = "Psycho visual strength"},
    {.id = C::VideoPsyStrength, .name = "VideoPsyStrength", .kind = Slider, .panel = General, .at = FieldAt(116),
     .caption = "0\n100", .tooltip = "FFmpeg command: -psy_rd", .field = NumberField(&A::EncodeOption_PsyStrength),
     .traits = T::Hundredths},
    {.name = "StaticText30", .panel = General, .at = LabelAt(148), .caption = "Field Dominance"},
    {.id = C::Convert_AdvancedFieldDominance, .name = "Convert_AdvancedFieldDominance", .kind = Popup,
     .panel = General, .at = FieldAt(148), .caption = "Auto\nTop\nBottom", .tooltip = "FFmpeg command: -top",
     .field = RowField(&A::EncodeOption_FieldDominance)},
    {.name = "ErrorConcealmentText1", .panel = General, .at = LabelAt(180), .caption = "DCT Algorithm"},
    {.id = C::Convert_AdvancedDCTalgorithm, .name = "Convert_AdvancedDCTalgorithm", .kind = Popup, .panel = General,
     .at = FieldAt(180), .caption = "Disable\nAuto\nFast Integer\nAccurate Integer\nFloating point",
     .tooltip = "FFmpeg command: -dct", .field = RowField(&A::EncodeOption_DCTalgorithm)},
    {.id = C::Convert_AdvancedILDCT, .name = "Convert_AdvancedILDCT", .kind = Check, .panel = General,
     .at = FieldAt(212), .caption = "Interlaced DCT",
     .tooltip = "FFmpeg command: -ildct\n\nUse when encoding Interlaced footage to ensure that FFMPEG doesn't field "
                "merge your DCT. Only affects Interlaced footage.",
     .field = FlagField(&A::EncodeOption_ILDCT)},
    {.name = "Separator4", .kind = Custom, .panel = General, .at = RuleAt(246), .make = &MakeSeparator},
    {.name = "SubTitleBitFilterText1", .panel = General, .at = LabelAt(262), .caption = "Multithreading type"},
    {.id = C::Convert_AdvancedThreadType, .name = "Convert_AdvancedThreadType", .kind = Popup, .panel = General,
     .at = FieldAt(262), .caption = "Slices+Frame (Default)\nSlices\nFrame",
     .tooltip = "FFmpeg command: -thread_type\n\nSlices & Frame : Use both if possible. (Default)\n\nFrame : Decode "
                "more than one frame at once\n\nSlices: Decode more than one part of a single frame at once",
     .field = RowField(&A::EncodeOption_ThreadType)},
    {.name = "SubTitleBitFilterText11", .panel = General, .at = LabelAt(294), .caption = "Number of slices"},
    {.id = C::Convert_AdvancedThreadSlides, .name = "Convert_AdvancedThreadSlides", .kind = Popup, .panel = General,
     .at = FieldAt(294),
     .caption = "Disable\n2 slices\n4 slices\n6 slices\n8 slices\n10 slices\n12 slices\n14 slices\n16 slices\n"
                "18 slices\n20 slices\n22 slices\n24 slices\n26 slices\n28 slices\n30 slices",
     .tooltip = "FFmpeg command: -slices\n\nNumber of slices, used in parallelized decoding.\nSlice threading "
                "gives a little less quality than the default threading but adds no latency.",
     .field = TextField(&A::EncodeOption_ThreadSlides)},
    {.name = "Separator5", .kind = Custom, .panel = General, .at = RuleAt(328), .make = &MakeSeparator},
    {.name = "StaticText27", .panel = General, .at = LabelAt(344), .caption = "Scaler"},
    {.id = C::Convert_AdvancedScaler, .name = "Convert_AdvancedScaler", .kind = Popup, .panel = General,
     .at = FieldAt(344),
     .caption = "Fast Bilinear\nBilinear\nBicubic\nExperimental\nNeighbor\nAveraging area\nBicublin spline\n"
                "Gaussian\nSinc\nLanczos\nNatural bicubic spline\nAccurate rounding\nError Diffusion Dither\n"
                "Full chroma interpolation\nFull chroma input\nBitexact\nDefault",
     .tooltip = "FFmpeg command: -sws_flags", .field = RowField(&A::EncodeOption_Scaler)},
    {.name = "StaticText271", .panel = General, .at = LabelAt(376), .caption = "Scaler Dithering Algorithm"},
    {.id = C::Convert_AdvancedScalerDither, .name = "Convert_AdvancedScalerDither", .kind = Popup, .panel = General,
     .at = FieldAt(376), .caption = "Auto\nBayer Dither \nError Diffusion", .tooltip = "FFmpeg command: -sws_dither",
     .field = RowField(&A::EncodeOption_ScalerDither)},

    // Quantizer: eight sliders, the limits' message, three switches. The
    // limits show "Off" at 0, a new record's value, which sets no limit.
    {.name = "MinQunatizertext", .panel = Quantizer, .at = LabelAt(20), .caption = "Min.Quantizer Scale"},
    {.id = C::Convert_AdvancedQmin, .name = "Convert_AdvancedQmin", .kind = Slider, .panel = Quantizer,
     .at = FieldAt(20), .caption = "0\n69", .tooltip = "FFmpeg command: -qmin     1 : Very high quality - 69 : Very "
                                                      "low quality (Off: the encoder's own limit)",
     .field = StoredByHandler(NumberField(&A::EncodeOption_Qmin)), .traits = T::OffAtZero,
     .onChange = &WindowAdvancedSettings::Convert_AdvancedQmin_valueChanged},
    {.name = "MaxQunatizertext", .panel = Quantizer, .at = LabelAt(52), .caption = "Max. Quantiser Scale"},
    {.id = C::Convert_AdvancedQmax, .name = "Convert_AdvancedQmax", .kind = Slider, .panel = Quantizer,
     .at = FieldAt(52), .caption = "0\n69", .tooltip = "FFmpeg command: -qmax     1 : Very high quality - 69 : Very "
                                                      "low quality (Off: the encoder's own limit)",
     .field = StoredByHandler(NumberField(&A::EncodeOption_Qmax)), .traits = T::OffAtZero,
     .onChange = &WindowAdvancedSettings::Convert_AdvancedQmax_valueChanged},
    {.name = "KeepQuantizerText", .panel = Quantizer, .at = LabelAt(84), .caption = "Keep Qt between Qmin/Qmax"},
    {.id = C::Convert_AdvancedKeepQuantizerBetween, .name = "Convert_AdvancedKeepQuantizerBetween", .kind = Slider,
     .panel = Quantizer, .at = FieldAt(84), .caption = "0\n100",
     .tooltip = "FFmpeg command: -qsquish          QP curve compression: 0.0 => CBR, 1.0 => CQP",
     .field = DivisorField(&A::EncodeOption_KeepQuantizerBetween, 0.01), .traits = T::Hundredths},
    {.name = "Quantizertext", .panel = Quantizer, .at = LabelAt(116), .caption = "Fixed Quantiser Scale"},
    {.id = C::Convert_AdvancedQConstant, .name = "Convert_AdvancedQConstant", .kind = Slider, .panel = Quantizer,
     .at = FieldAt(116), .caption = "0\n125",
     .tooltip = "FFmpeg command: -qscale       To have a constant quality (but a variable bitrate).  The meaning of "
                "qscale is codec-dependent",
     .field = NumberField(&A::EncodeOption_QConstant)},
    {.name = "QCompressText", .panel = Quantizer, .at = LabelAt(148), .caption = "Quantizer Scale Compression"},
    {.id = C::Convert_AdvancedQcompress, .name = "Convert_AdvancedQcompress", .kind = Slider, .panel = Quantizer,
     .at = FieldAt(148), .caption = "0\n100", .tooltip = "FFmpeg command: -qcomp",
     .field = DivisorField(&A::EncodeOption_Qcompress, 0.01), .traits = T::Hundredths},
    {.name = "QBlurText", .panel = Quantizer, .at = LabelAt(180), .caption = "Quantizer Scale Blur"},
    {.id = C::Convert_AdvancedQBlur, .name = "Convert_AdvancedQBlur", .kind = Slider, .panel = Quantizer,
     .at = FieldAt(180), .caption = "0\n100", .tooltip = "FFmpeg command: -qblur",
     .field = DivisorField(&A::EncodeOption_QBlur, 0.01), .traits = T::Hundredths},
    {.name = "QdiffText", .panel = Quantizer, .at = LabelAt(212), .caption = "Max. diff. between Quantizer Scale"},
    {.id = C::Convert_AdvancedQDiff, .name = "Convert_AdvancedQDiff", .kind = Slider, .panel = Quantizer,
     .at = FieldAt(212), .caption = "0\n100", .tooltip = "FFmpeg command: -qdiff",
     .field = NumberField(&A::EncodeOption_QDiff), .traits = T::OffAtZero},
    {.name = "QdiffText1", .panel = Quantizer, .at = LabelAt(244), .caption = "Intra DC Precision"},
    {.id = C::Convert_AdvancedIntraDCprecision, .name = "Convert_AdvancedIntraDCprecision", .kind = Slider,
     .panel = Quantizer, .at = FieldAt(244), .caption = "0\n16",
     .tooltip = "FFmpeg command: -dc   In MPEG-2 video the number of bits (8, 9, 10 or 11) of the quantised DC "
                "coefficients of intra-coded blocks; more bits quantise more precisely.",
     .field = NumberField(&A::EncodeOption_IntraDCprecision), .traits = T::OffAtZero},
    {.name = "QuantizerLimitsText", .panel = Quantizer, .at = AcrossAt(276)},
    {.id = C::Convert_AdvancedNonLinearQuantizer, .name = "Convert_AdvancedNonLinearQuantizer", .kind = Check,
     .panel = Quantizer, .at = AcrossAt(306), .caption = "Non Linear Quantizer",
     .tooltip = "FFmpeg command: -non_linear_q", .field = FlagField(&A::EncodeOption_NonLinearQuantizer)},
    {.id = C::Convert_AdvancedNAQ, .name = "Convert_AdvancedNAQ", .kind = Check, .panel = Quantizer,
     .at = AcrossAt(332), .caption = "Normalize adaptive quantization", .tooltip = "FFmpeg command: -naq",
     .field = FlagField(&A::EncodeOption_NAQ)},
    {.id = C::Convert_AdvancedUseMPEGQuantizer, .name = "Convert_AdvancedUseMPEGQuantizer", .kind = Check,
     .panel = Quantizer, .at = AcrossAt(358), .caption = "Use MPEG quantizers instead of H.263",
     .field = FlagField(&A::EncodeOption_UseMPEGQuantizer)},

    // MPEG options: one column of switches, then the sequence display extension.
    {.id = C::Convert_AdvancedLightMotionBlur, .name = "Convert_AdvancedLightMotionBlur", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(0)), .caption = "Light Motion Blur", .tooltip = "FFmpeg command: -rc_eq",
     .field = FlagField(&A::EncodeOption_LightMotionBlur)},
    {.id = C::Convert_AdvancedLoop, .name = "Convert_AdvancedLoop", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(1)), .caption = "Loop Filter", .tooltip = "FFmpeg command: -loop",
     .field = FlagField(&A::EncodeOption_Loop)},
    {.id = C::Convert_AdvancedAllowSpeedTricks, .name = "Convert_AdvancedAllowSpeedTricks", .kind = Check,
     .panel = Mpeg, .at = AcrossAt(MpegTop(2)), .caption = "Allow non spec compliant speedup tricks",
     .tooltip = "FFmpeg command: -fast", .field = FlagField(&A::EncodeOption_AllowSpeedTricks)},
    {.id = C::Convert_Advancedskipbitstream, .name = "Convert_Advancedskipbitstream", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(3)), .caption = "Skip bitstream encoding", .tooltip = "FFmpeg command: -noout",
     .field = FlagField(&A::EncodeOption_Skipbitstream)},
    {.id = C::Convert_AdvancedPlaceGlobalHeaders, .name = "Convert_AdvancedPlaceGlobalHeaders", .kind = Check,
     .panel = Mpeg, .at = AcrossAt(MpegTop(4)), .caption = "Place global headers at every keyframe",
     .tooltip = "FFmpeg command: -local_header\n\nPlace global headers at every keyframe instead of in extradata",
     .field = FlagField(&A::EncodeOption_PlaceGlobalHeaders)},
    {.id = C::Convert_Advancedglobalheader, .name = "Convert_Advancedglobalheader", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(5)), .caption = "Place global headers in extradata instead of every keyframe",
     .tooltip = "FFmpeg command: -global_header\n\nPlace global headers in extradata instead of every keyframe",
     .field = FlagField(&A::EncodeOption_Globalheader)},
    {.id = C::Convert_AdvancedAlwaysTryMB, .name = "Convert_AdvancedAlwaysTryMB", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(6)), .caption = "Always try a mb with mv=<0,0>", .tooltip = "FFmpeg command: -mv0",
     .field = FlagField(&A::EncodeOption_AlwaysTryMB)},
    {.id = C::Convert_AdvancedRateCBP, .name = "Convert_AdvancedRateCBP", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(7)), .caption = "Rate distortion optimization for cbp", .tooltip = "FFmpeg command: -cbp",
     .field = FlagField(&A::EncodeOption_RateCBP)},
    {.id = C::Convert_AdvancedRateQP, .name = "Convert_AdvancedRateQP", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(8)), .caption = "Rate distortion optimization for qp selection",
     .tooltip = "FFmpeg command: -qprd", .field = FlagField(&A::EncodeOption_RateQP)},
    {.id = C::Convert_AdvancedOptimalMB, .name = "Convert_AdvancedOptimalMB", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(9)), .caption = "RD optimal MB level residual skipping",
     .tooltip = "FFmpeg command: -skiprd", .field = FlagField(&A::EncodeOption_OptimalMB)},
    {.id = C::Convert_Advanced4Vector, .name = "Convert_Advanced4Vector", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(10)), .caption = "Four Motion Vector (MPEG4)",
     .tooltip = "FFmpeg command: -mv4\n\nUse four motion vector by macroblock (MPEG-4 only).",
     .field = FlagField(&A::EncodeOption_4Vector)},
    {.id = C::Convert_AdvancedIntraCoding, .name = "Convert_AdvancedIntraCoding", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(11)), .caption = "Advanced Intra Coding (MPEG4)",
     .tooltip = "FFmpeg command: -aic\n\nh263 advanced intra coding / mpeg4 ac prediction",
     .field = FlagField(&A::EncodeOption_IntraCoding)},
    {.id = C::Convert_AdvancedDataPart, .name = "Convert_AdvancedDataPart", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(12)), .caption = "Data partitioning (MPEG4)",
     .tooltip = "FFmpeg command: -part\n\nUse data partitioning (MPEG-4 only).",
     .field = FlagField(&A::EncodeOption_DataPart)},
    {.id = C::Convert_AdvancedAltscantable, .name = "Convert_AdvancedAltscantable", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(13)), .caption = "Alternate Scantable (MPEG2/MPEG4)",
     .field = FlagField(&A::EncodeOption_Altscantable)},
    {.id = C::Convert_AdvancedInterlacedMotion, .name = "Convert_AdvancedInterlacedMotion", .kind = Check,
     .panel = Mpeg, .at = AcrossAt(MpegTop(14)), .caption = "Interlaced Motion Estimation (MPEG2/MPEG4)",
     .field = FlagField(&A::EncodeOption_InterlacedMotion)},
    {.id = C::Convert_AdvancedScanoffset, .name = "Convert_AdvancedScanoffset", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(15)), .caption = "Reserve space for SVCD scan offset user data. (MPEG1/MPEG2)",
     .field = FlagField(&A::EncodeOption_Scanoffset)},
    {.id = C::Convert_AdvancedIntraVLC, .name = "Convert_AdvancedIntraVLC", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(16)), .caption = "Intra VLC table (MPEG1/MPEG2)",
     .field = FlagField(&A::EncodeOption_IntraVLC)},
    {.id = C::Convert_AdvancedBitExact, .name = "Convert_AdvancedBitExact", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(17)), .caption = "Only Bitexact", .tooltip = "FFmpeg command: -bitexact",
     .field = FlagField(&A::EncodeOption_BitExact)},
    {.id = C::Convert_AdvancedUnlVector, .name = "Convert_AdvancedUnlVector", .kind = Check, .panel = Mpeg,
     .at = AcrossAt(MpegTop(18)), .caption = "Unlimited Motion Vector",
     .field = FlagField(&A::EncodeOption_UnlVector)},
    {.name = "MinQunatizertext1", .panel = Mpeg, .at = LabelAt(MpegTop(19) + 12),
     .caption = "Write Sequence Display Ext. (MPEG2)"},
    {.id = C::Convert_AdvancedSeqDispExt, .name = "Convert_AdvancedSeqDispExt", .kind = Popup, .panel = Mpeg,
     .at = FieldAt(MpegTop(19) + 12), .caption = "Auto\nNever\nAlways",
     .field = RowField(&A::EncodeOption_MPEG2SeqDispExt)},
};

} // namespace

// Returns the rows of all three pages in one span, so whoever builds a single page has to pick
// them by their panel. The table is private to this file, and this function is the way to it from
// outside.
std::span<const AdvancedControlRow> EncoderPages()
{
    // The span takes its length from the array, so a new row needs no count changed elsewhere. The
    // array has static storage, which keeps the span valid after the return.
    return kRows;
}

// The page's handlers.

void WindowAdvancedSettings::CheckQuantizerLimits(AdvancedControl moved)
{
    // Keeps the minimum at or below the maximum whenever both are set. The limit the user moved
    // gives way: it goes back to the value of the other, which stays untouched. Both sliders'
    // handlers come here, and this method, not the rows' fields, writes the two limits to the
    // record, so a value that breaks the rule does not reach it from here.
    AdvancedObject *record = Record();
    // A load sets the sliders one after the other, so for a moment a new value stands beside an
    // old one. Say the sliders show 10 and 20 and the next record holds 30 and 40: once the
    // minimum is 30, the maximum is still 20. Without this return the minimum would be pulled back
    // to 20 and the record changed merely by being shown. With no record there is nothing to store
    // into.
    if (LoadingControls || !record)
        return;
    // Both sliders are needed whichever one moved, since the check compares what they show now and
    // not what the record holds.
    auto *qmin = Get<SliderHUD>(C::Convert_AdvancedQmin);
    auto *qmax = Get<SliderHUD>(C::Convert_AdvancedQmax);
    // Copied before either slider is set back, because the message below has to name the values
    // that clashed and the slider no longer has them by then. Equal limits pass the test that
    // follows: 20 and 20 is allowed and fixes the scale at one value.
    const qint64 low = qmin->value(), high = qmax->value();
    // 0 sets no limit, so it never conflicts.
    if (low > 0 && high > 0 && low > high) {
        // Back to the other limit; that change stores it.
        if (moved == C::Convert_AdvancedQmin)
            qmin->setValue(high);
        else
            qmax->setValue(low);
        // Must come after setValue. That call changes the slider, whose handler runs this method
        // again, and the inner run finds a valid pair and clears the message; a text set earlier
        // would be gone at once. Example: the maximum is 20 and the minimum is moved to 30. The
        // minimum is set to 20, the inner run stores 20 and clears the label, then this line shows
        // "30 > 20" from the copied values.
        m_quantizerLimits->setText(
            QStringLiteral("The minimum quantizer scale cannot be above the maximum (%1 > %2).").arg(low).arg(high));
        // The inner run has already stored the corrected limit. Going on would overwrite it with
        // the rejected value still held in low or high, in the example 30 over 20, and wipe the
        // message just set.
        return;
    }
    // Only the moved limit is written; the other one was stored when it changed itself or came
    // from the record. With a minimum of 10, moving the maximum to 25 writes 25 to
    // EncodeOption_Qmax and leaves EncodeOption_Qmin alone. A 0 is written like any other value
    // and takes the limit away. The corrected value of a conflict is stored here too, in the inner
    // run, which has the same slider as moved.
    if (moved == C::Convert_AdvancedQmin)
        record->EncodeOption_Qmin = low;
    else
        record->EncodeOption_Qmax = high;
    // The pair is valid here, so a message left by an earlier conflict no longer holds. It stays
    // on the page until the next accepted change of either limit.
    m_quantizerLimits->clear();
}

// Change handler of the minimum's row. Handlers take no argument, so each slider has one of its
// own to say which limit moved and must give way. It also runs when CheckQuantizerLimits sets this
// slider back, and that second call is what stores the corrected value.
void WindowAdvancedSettings::Convert_AdvancedQmin_valueChanged()
{
    CheckQuantizerLimits(C::Convert_AdvancedQmin);
}

// The counterpart for the maximum. With a minimum of 30, moving the maximum down to 20 sets it
// back up to 30, stores 30 as the maximum and leaves the message "30 > 20"; the minimum does not
// change.
void WindowAdvancedSettings::Convert_AdvancedQmax_valueChanged()
{
    // The control named here must be the one whose row holds this handler. With the other one, a
    // conflict would push the slider the user did not touch, and an accepted value would go
    // unstored.
    CheckQuantizerLimits(C::Convert_AdvancedQmax);
}
