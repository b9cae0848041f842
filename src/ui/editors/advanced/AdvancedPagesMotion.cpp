// The motion estimation (4) and generic (5) pages of the advanced settings
// window: motion search and comparison functions, then B-frames, reference
// frames, decision strategies and scene changes.
#include "ui/editors/advanced/AdvancedPageRows.h"

#include "command/advanced/GenericFieldScope.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

namespace {

using namespace AdvancedPageKinds;

// Both pages share one table, and the panel number in each row says which of the two it belongs
// to.
constexpr int Motion = 4;
// Vertical positions start again at 20 for this page, because they count from the top of the panel
// and not from the end of the motion rows.
constexpr int Generic = 5;

// The five comparison popups share the meaning of their rows, each list in
// its own wording.
constexpr const char *CompareA =
    "Absolute Diff.\nSquared errors\nHadamard transformed diff.\nAbsolute DCT transformed diff.\nSquared "
    "quantisation errors\nNumber of bits needed for the block\nRate distortion optimal\nAbsolute Vertical "
    "Diff.\nSquared Vertical Diff.\nNoise preserving\nChroma\nZero";
// Used by VideoPreCMP alone. It has the same twelve rows in the same order as CompareA, from
// Absolute Diff. at 0 to Zero at 11, and differs only in capital letters. A row added to or moved
// in one of the three lists has to change in all of them, or the same number would mean different
// functions in different popups.
constexpr const char *CompareB =
    "Absolute Diff.\nSquared Errors\nHadamard transformed diff.\nAbsolute DCT transformed diff.\nSquared "
    "quantisation errors\nNumber of bits needed for the block\nRate distortion optimal\nAbsolute vertical "
    "diff.\nSquared vertical diff.\nNoise preserving\nChroma\nZero";
// Used by the macroblock and interlaced DCT popups. The wording is shorter in places, such as
// "Number of bits" at row 5, but the row numbers match the other two lists. The literals are
// joined by the compiler in the middle of a row, so the space after "quantization" is needed to
// keep the words apart.
constexpr const char *CompareC =
    "Absolute Diff.\nSquared errors\nHadamard transformed diff.\nDCT transformed diff.\nSquared quantization "
    "errors\nNumber of bits\nRate distortion optimal\nAbsolute vertical diff.\nSquared vertical differences\n"
    "Noise preserving\nChroma\nZero";

// Popup fields are bound by row, and a row is often not the number it displays. In VideoBFrames
// three entries come before "1 Frame", so n frames sit at row n + 2: 3 Frames is row 5 and 16
// Frames is row 18. In VideoRefs two entries come first, so n references sit at row n + 1: 4 is
// row 5. In VideoMotionQuality only Default comes first, so row and number agree. Code that turns
// a stored row into an option has to allow for these offsets.
const AdvancedControlRow kRows[] = {
    // Motion estimation.
    {.name = "StaticText12", .panel = Motion, .at = LabelAt(20), .caption = "Motion Estimation Method"},
    {.id = C::VideoMotionEstimation, .name = "VideoMotionEstimation", .kind = Popup, .panel = Motion,
     .at = FieldAt(20),
     .caption = "EPZS motion estimation\nFull motion estimation\nESA motion estimation\nTESA motion estimation\n"
                "DIA motion estimation\nPHODS motion estimation\nX1 motion estimation\nHEX motion estimation\n"
                "UMH motion estimation\nITER motion estimation\nZERO motion estimation",
     .tooltip = "FFmpeg command: -me_method\n\nOne of the most important settings for speed and quality.\n"
                "- DIA / EPZS: the fastest, a small diamond search.\n- HEX: a hexagon search, the general choice.\n"
                "- UMH: an uneven multi-hexagon search, slower and a little better.\n"
                "- FULL: an exhaustive search, slow for little gain.\n- ZERO: no motion estimation at all.",
     .field = RowField(&A::EncodeOption_MotionEstimation)},
    {.name = "StaticText28", .panel = Motion, .at = LabelAt(52), .caption = "Global Motion Estimation"},
    {.id = C::VideoCMP, .name = "VideoCMP", .kind = Popup, .panel = Motion, .at = FieldAt(52),
     .caption = CompareA, .tooltip = "FFmpeg command: -cmp", .field = RowField(&A::EncodeOption_CMP)},
    {.name = "StaticText33", .panel = Motion, .at = LabelAt(84), .caption = "Sub Motion Estimation"},
    {.id = C::VideoSubCMP, .name = "VideoSubCMP", .kind = Popup, .panel = Motion, .at = FieldAt(84),
     .caption = CompareA, .tooltip = "FFmpeg command: -subcmp", .field = RowField(&A::EncodeOption_SubCMP)},
    {.name = "StaticText32", .panel = Motion, .at = LabelAt(116), .caption = "Pre Motion Estimation"},
    {.id = C::VideoPreCMP, .name = "VideoPreCMP", .kind = Popup, .panel = Motion, .at = FieldAt(116),
     .caption = CompareB, .tooltip = "FFmpeg command: -precmp", .field = RowField(&A::EncodeOption_PreCMP)},
    {.name = "MotionText2", .panel = Motion, .at = LabelAt(148), .caption = "Motion Estimation Quality"},
    {.id = C::VideoMotionQuality, .name = "VideoMotionQuality", .kind = Popup, .panel = Motion, .at = FieldAt(148),
     .caption = "Default\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11", .field = RowField(&A::EncodeOption_MotionQuality)},
    {.name = "PsychoVisualText12", .panel = Motion, .at = LabelAt(180), .caption = "Limit motion vectors range"},
    {.id = C::VideoMERange, .name = "VideoMERange", .kind = Slider, .panel = Motion, .at = FieldAt(180),
     .caption = "0\n64",
     .tooltip = "FFmpeg command: -me_range       This is needed for compatibility with some hardware players. "
                "Mostly 16 is a good value.",
     .field = NumberField(&A::EncodeOption_MERange), .traits = T::OffAtZero},
    {.name = "StaticText321", .panel = Motion, .at = LabelAt(212), .caption = "Macroblock Compare Function"},
    {.id = C::VideoMBcmp, .name = "VideoMBcmp", .kind = Popup, .panel = Motion, .at = FieldAt(212),
     .caption = CompareC, .field = RowField(&A::EncodeOption_MBcmp)},
    {.name = "StaticText3211", .panel = Motion, .at = LabelAt(244), .caption = "Interlaced dct compare function"},
    {.id = C::VideoILDCTcmp, .name = "VideoILDCTcmp", .kind = Popup, .panel = Motion, .at = FieldAt(244),
     .caption = CompareC, .field = RowField(&A::EncodeOption_ILDCTcmp)},
    {.name = "PredictionMethodeText", .panel = Motion, .at = LabelAt(276), .caption = "Prediction Method"},
    {.id = C::VideoPredictionMethode, .name = "VideoPredictionMethode", .kind = Popup, .panel = Motion,
     .at = FieldAt(276), .caption = "None\nLeft\nPlane\nMedian", .tooltip = "FFmpeg command: -pred",
     .field = RowField(&A::EncodeOption_PredictionMethode)},
    {.id = C::Convert_AdvancedPelMotion, .name = "Convert_AdvancedPelMotion", .kind = Check, .panel = Motion,
     .at = FieldAt(310), .caption = "Use 1/4 pel motion compensation", .field = FlagField(&A::EncodeOption_PelMotion)},
    {.id = C::Convert_AdvancedGlobalMotionCompensation, .name = "Convert_AdvancedGlobalMotionCompensation",
     .kind = Check, .panel = Motion, .at = FieldAt(336), .caption = "Global Motion Compensation",
     .field = FlagField(&A::EncodeOption_GlobalMotionCompensation)},

    // Generic.
    {.name = "Bframestext", .panel = Generic, .at = LabelAt(20), .caption = "B-Frames"},
    {.id = C::VideoBFrames, .name = "VideoBFrames", .kind = Popup, .panel = Generic, .at = FieldAt(20),
     .caption = "Default\nAuto Depending on the Encoder\nNo B-Frames\n1 Frame\n2 Frames\n3 Frames\n4 Frames\n"
                "5 Frames\n6 Frames\n7 Frames\n8 Frames\n9 Frames\n10 Frames\n11 Frames\n12 Frames\n13 Frames\n"
                "14 Frames\n15 Frames\n16 Frames",
     .tooltip = "FFmpeg command: -bf\nx265 option: -bframes\n\nB-frames in H.264: a few targets limit the number "
                "of consecutive B-frames; the maximum of 16 rarely harms. The Baseline profile has none.",
     .field = RowField(&A::EncodeOption_BFrames)},
    {.name = "QPFactorText", .panel = Generic, .at = LabelAt(52), .caption = "QP Factor P/I Frames"},
    {.id = C::VideoPIQFactor, .name = "VideoPIQFactor", .kind = Slider, .panel = Generic, .at = FieldAt(52),
     .caption = "0\n100",
     .tooltip = "FFmpeg command: -i_qfactor             Qscale difference between I-frames and P-frames.",
     .field = NumberField(&A::EncodeOption_PIQFactor)},
    {.name = "QPFactorText1", .panel = Generic, .at = LabelAt(84), .caption = "QP Offset P/I Frames"},
    {.id = C::VideoPIQOffset, .name = "VideoPIQOffset", .kind = Slider, .panel = Generic, .at = FieldAt(84),
     .caption = "0\n100", .tooltip = "FFmpeg command: -i_qoffset        Set QP offset between P and I frames.",
     .field = NumberField(&A::EncodeOption_PIQOffset)},
    {.name = "StrategyText", .panel = Generic, .at = LabelAt(116), .caption = "I/P/B Strategy To Choose"},
    {.id = C::VideoStrategy, .name = "VideoStrategy", .kind = Popup, .panel = Generic, .at = FieldAt(116),
     .caption = "Disabled\nVery fast\nFast\nSlow",
     .tooltip = "FFmpeg command: -b_strategy\n\nThe adaptive choice of the number of B-frames. Recommended "
                "default: 1\n\nVery fast: a quick choice that stays fast with many B-frames.\n\nFast: a fuller "
                "check, slower with many B-frames.\n\nSlow: the most thorough, for few B-frames.",
     .field = RowField(&A::EncodeOption_Strategy)},
    {.name = "StrategyText1", .panel = Generic, .at = LabelAt(148), .caption = "Reference Frames"},
    {.id = C::VideoRefs, .name = "VideoRefs", .kind = Popup, .panel = Generic, .at = FieldAt(148),
     .caption = "Default\nNone\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15",
     .tooltip = "FFmpeg command: -refs\n\nUp to 16 reference frames. More references need a larger decoded "
                "picture buffer, which hardware players limit, and more search time.",
     .field = RowField(&A::EncodeOption_Refs)},
    {.name = "StaticText301", .panel = Generic, .at = LabelAt(180), .caption = "Scene Change Threshold"},
    {.id = C::VideoSCThresholdSlider, .name = "VideoSCThresholdSlider", .kind = Slider, .panel = Generic,
     .at = FieldAt(180), .caption = "-1\n500",
     .tooltip = "FFmpeg command: -sc_threshold      Adjusts the sensitivity of the scene-cut detection.",
     .field = NumberField(&A::EncodeOption_SCThreshold), .traits = T::OffAtMinusOne},
    {.name = "StaticText26", .panel = Generic, .at = LabelAt(212), .caption = "Macroblok Decision Algorithm"},
    {.id = C::VideoMBD, .name = "VideoMBD", .kind = Popup, .panel = Generic, .at = FieldAt(212),
     .caption = "Simple\nFewest Bits\nRate Distortion", .tooltip = "FFmpeg command: -mbd",
     .field = RowField(&A::EncodeOption_MBD)},
};

} // namespace

// Hands out both pages as one span, motion rows first and generic rows after them. A caller that
// wants a single page has to select by panel.
std::span<const AdvancedControlRow> MotionAndGenericPages()
{
    // This is a view of the static table, so nothing is copied and the caller has nothing to free.
    return kRows;
}

// Enables or disables the generic page's controls according to the codec of the loaded item's
// first video stream, and gives each disabled one a tooltip with the reason. It sets both states
// on every run, so it can be called again after a codec change and undoes what an earlier call
// did. The controls must exist and m_rows must be filled before it runs. It only reads the item
// and changes no stored option.
void WindowAdvancedSettings::ShowGenericScope()
{
    // The pairs cover the seven controls of the generic page. A control added to that page but not
    // here would stay enabled for every codec. GenericField is the key for the question about the
    // codec, and the control id finds both the widget and its table row.
    static constexpr std::pair<GenericField, C> controls[] = {
        {GenericField::BFrames, C::VideoBFrames},   {GenericField::PIQFactor, C::VideoPIQFactor},
        {GenericField::PIQOffset, C::VideoPIQOffset}, {GenericField::Strategy, C::VideoStrategy},
        {GenericField::Refs, C::VideoRefs},         {GenericField::SCThreshold, C::VideoSCThresholdSlider},
        {GenericField::MBD, C::VideoMBD},
    };
    const auto item = LoadedItem();
    // No item, an empty stream list and a null first stream all give an empty codec. The tests run
    // from left to right, so first() is reached only when the list has an entry.
    const QString codec = item && !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first()
                              ? item->EncodeVideoStreamsObjects.first()->codec
                              : QString();
    // Each pair is handled on its own, so one codec can disable some of these controls and leave
    // the others usable.
    for (const auto &[field, id] : controls) {
        // One string carries two answers: empty means that the field applies, and any text is the
        // reason why it is left out. With no codec the question is not asked, so all seven
        // controls stay enabled with their usual tooltips.
        const QString leftOut = codec.isEmpty() ? QString() : GenericFieldLeftOut(field, codec);
        // The pointer is used without a test, so every id in the pairs above needs a control that
        // has already been built.
        QWidget *control = Control(id);
        // Disabling a widget does not change its value, so the setting is still there when a codec
        // that uses it comes back.
        control->setEnabled(leftOut.isEmpty());
        // The usual tooltip is fetched from the table row, because the widget's own may have been
        // overwritten by a reason in an earlier call. Suppose one codec leaves out Refs and the
        // next one does not: the first call shows the reason, and the second puts the -refs text
        // back. Labels carry no id of their own and are passed over. The row texts are read as
        // Latin-1, so tooltips in the table must keep to that character set.
        for (const AdvancedControlRow &row : m_rows)
            if (row.id == id)
                control->setToolTip(leftOut.isEmpty() ? QString::fromLatin1(row.tooltip) : leftOut);
    }
}
