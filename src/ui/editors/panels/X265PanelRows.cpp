// The design rows of the x265 option panel, in the order of the keyboard
// focus (which is not the order from top to bottom). Popups store their row
// (the row order is stored data: never reorder a list), check boxes their
// tick, sliders their position; the HDR number fields and the Dolby Vision
// popup are stored by their handlers, which check them first.
#include "ui/editors/panels/X265PanelRows.h"

#include <vector>

namespace {

using A = AdvancedObject;
using C = X265Control;
using Row = ControlRow<AdvancedObject>;

// Builds a popup's row. The caller supplies the complete field reference, unlike Check, Number and
// Slider, which wrap a member themselves, because popups are stored in three ways here: plain
// RowField, StoredByHandler(RowField(...)) for the Dolby Vision popup, and an empty {} for
// VideoHWTier2, which has no field at all. Height is a parameter because the list uses both 20 and
// 24. The tooltip may be nullptr, as it is for the profile popup.
Row Popup(C id, int left, int top, int width, int height, const char *rows, const char *tooltip,
          FieldRef<A> field)
{
    // The caption slot carries the entries, one per line, in the order that gives them their
    // stored position. In "Disable\n64\n32\n16" a choice of 32 therefore stores the position of
    // the third entry, not the number 32. Rewording an entry leaves existing records readable,
    // while inserting one before others shifts the meaning of every later position. The
    // designators must keep the order in which ControlRow declares its members, or the initialiser
    // does not compile.
    return {.name = id, .kind = ControlKind::PopupMenu, .at = {left, top, width, height}, .caption = rows,
            .tooltip = tooltip, .field = field};
}

// Builds a plain label's row. It takes a string name instead of an X265Control, since no handler
// or look-up needs a caption, so names such as "Label28" have no enumerator and no entry in
// ControlIdName. The notes label is different: the panel writes to it, so its row is spelled out
// in the list with the id VideoX265Notes and does not come from this helper.
Row Caption(const char *name, const char *text, int left, int top, int width, int height)
{
    // Tooltip and field are not named, so they keep the defaults that ControlRow gives them and
    // the label stores nothing. The same rule covers the hand-written rows of the list, for
    // example the PushButton1 row, which names neither of the two.
    return {.name = name, .kind = ControlKind::Label, .at = {left, top, width, height}, .caption = text};
}

// Builds a check box's row; the height is fixed at 20, so only the width follows the length of the
// text. Taking a bool member pointer makes the compiler refuse a field of another type. Read the
// sense of a tick from the caption and the tooltip, not from the identifier: VideoX265noweightb is
// captioned "Enable Weighted Prediction in B Slices" and its tooltip names --weightb, while
// VideoX265noweightp is captioned "Disable" and names --no-weightp.
Row Check(C id, const char *text, int left, int top, int width, const char *tooltip, bool A::*field)
{
    // FlagField wraps the member here, so a row of the list passes just &A::member. It is not
    // marked StoredByHandler, so the tick is stored directly when it changes, without a check by
    // the panel first.
    return {.name = id, .kind = ControlKind::CheckBox, .at = {left, top, width, 20}, .caption = text,
            .tooltip = tooltip, .field = FlagField(field)};
}

// An HDR number field, stored by its handler once its text is a number of
// the field's range.
template <class T>
Row Number(C id, int left, int top, T A::*field)
{
    // T is deduced from the member pointer, so one helper serves number fields of different types.
    // StoredByHandler still ties the row to its field but leaves the storing to the panel, because
    // a half-typed text must not reach the record. No range is given here, so a new Number row
    // also needs a handler in the panel that knows its range. The width of 100 fits two fields
    // side by side: the left one runs from 229 to 329, the right one from 352 to 452.
    return {.name = id, .kind = ControlKind::LineEdit, .at = {left, top, 100, 26},
            .field = StoredByHandler(NumberField(field))};
}

// Builds a slider's row with a fixed size of 240 by 22. The range is a text of two lines, the
// lowest and the highest position, so "0\n2000" lets the noise reduction slider run from 0 to
// 2000. The field is a whole number, and nothing here scales it: whoever reads the record gets the
// slider's position and has to apply any scale the encoder option needs.
Row Slider(C id, int left, int top, const char *range, const char *tooltip, qint64 A::*field)
{
    // As with the popups, the caption slot is given a second use, here for the range, so a slider
    // has no text of its own and needs a separate Caption row beside it. For example, "Label34" at
    // top 371 stands beside the VideoX265EMRange slider at the same height. NumberField is used
    // without StoredByHandler, since a slider cannot leave its range and needs no check before
    // storing.
    return {.name = id, .kind = ControlKind::Slider, .at = {left, top, 240, 22}, .caption = range,
            .tooltip = tooltip, .field = NumberField(field)};
}

// The offsets offered by both deblocking popups, tC and Beta. As popups store a position and not
// the text, the record does not hold the offset itself: counted from zero, the position is the
// offset plus 6, so -6 stands at 0, 0 at 6 and 6 at 12. Extending the list at its lower end would
// shift all of these and change what existing records mean. Being shared, a change here affects
// both fields.
const char *const kDeblockRows = "-6\n-5\n-4\n-3\n-2\n-1\n0\n1\n2\n3\n4\n5\n6";
const char *const kDeblockTip = "X265 Option: \u2014deblock\n"
                                "Toggles the deblocking loop filter and optionally sets its strength offsets.";

// Holds the one list that describes the whole panel. Position in the list and position on the
// panel are independent: the profile popup is at top 3, above the preset at 35, yet is listed well
// after it. Moving an entry therefore changes the keyboard order only, and changing its numbers
// moves it only on the panel. The coordinates have to stay inside the panel's design size of 482
// by 2132: the furthest right edge is the VideoX265AQStrength slider at 238 + 240 = 478, the
// lowest the notes label at 2046 + 80 = 2126.
const std::vector<Row> &Rows()
{
    // Built on the first call and kept until the program ends; the language guarantees that this
    // happens once, even with concurrent first calls. Being local, the list does not depend on the
    // order in which globals of different source files are initialised. Each id except None has
    // exactly one row here, which nothing in this function checks, so a new control needs its
    // enumerator, its spelling in ControlIdName and a row. A caption is tied to its control by
    // coordinates alone: "Label28" ends at 163 + 56 = 219, 15 before its popup at 234, and must be
    // moved together with it.
    static const std::vector<Row> rows = {
        // Profile, preset, tune, level, coding units and motion
        Popup(C::Videox265Preset, 234, 35, 240, 20,
              "Disable\nUtra Fast\nSuper Fast\nVery Fast\nFaster\nFast\nMedium\nSlow\nSlower\nVery Slow\nPlacebo",
              "Sets parameters to preselected values, trading off compression efficiency against encoding speed.",
              RowField(&A::EncodeOption_265Preset)),
        Caption("Label28", "Preset", 163, 37, 56, 18),
        Popup(C::Videox265Tune, 234, 69, 240, 20, "Disable\nPSNR\nSSIM\nGrain\nFast decode\nZero latency",
              "Tune the settings for a particular type of source or situation.", RowField(&A::EncodeOption_265Tune)),
        Caption("Label29", "Tune", 178, 70, 41, 18),
        Popup(C::Videox265CUSize, 234, 137, 240, 20, "Disable\n64\n32\n16",
              "x265 option: --ctu\nA large maximum CU size makes flat areas cheap to code, "
              "at the cost of less parallelism.",
              RowField(&A::EncodeOption_265CUSize)),
        Popup(C::Videox265intradepth, 234, 204, 240, 20, "Default\n1\n2\n3\n4",
              "x265 option: --tu-intra-depth\nThe number of extra transform-unit recursion levels tried for "
              "intra-coded units.",
              RowField(&A::EncodeOption_265intradepth)),
        Caption("Label30", "Maximum CU size", 98, 138, 121, 18),
        Caption("Label31", "Intra CU Recursion Depth Limit", 20, 206, 199, 18),
        Popup(C::Videox265interdepth, 234, 237, 240, 20, "Default\n1\n2\n3\n4",
              "x265 option: --tu-inter-depth\nThe same limit for inter-coded units (x265's default is 1); "
              "rectangular and asymmetric partitions may go one level deeper.",
              RowField(&A::EncodeOption_265interdepth)),
        Popup(C::VideoX265ME, 234, 336, 240, 20, "DIA\nHEX\nUMH\nSTAR\nFULL",
              "x265 option: --me\nThe motion search method, from the fast diamond search to the exhaustive one.",
              RowField(&A::EncodeOption_265ME)),
        Caption("Label32", "Inter CU Recursion Depth Limit", 20, 239, 199, 18),
        Caption("Label33", "Motion Search Method", 63, 338, 156, 18),
        Caption("Label34", "Motion search range", 78, 371, 141, 18),
        Popup(C::VideoX265SUBME, 234, 405, 240, 20, "0\n1\n2\n3\n4\n5\n6\n7",
              "x265 option: --subme\nThe amount of sub-pixel motion refinement: higher is slower and better.",
              RowField(&A::EncodeOption_265SUBME)),
        Popup(C::VideoX265maxmerge, 234, 437, 240, 20, "1\n2\n3\n4\n5",
              "x265 option: --max-merge\nThe number of merge candidates considered; a candidate without "
              "residual becomes a skip.",
              RowField(&A::EncodeOption_265maxmerge)),
        Popup(C::VideoX265maxref, 234, 469, 240, 20, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16",
              "x265 option: --ref\nMore L0 references cost search time and may find better matches.",
              RowField(&A::EncodeOption_265maxref)),
        Caption("Label35", "Subpel Refinement to perform", 20, 406, 199, 18),
        Caption("Label36", "Max number candidate blocks", 20, 438, 199, 18),
        Caption("Label37", "Max Number of L0 References", 20, 469, 199, 18),
        Caption("Label48", "Profile", 163, 3, 56, 18),
        Popup(C::Videox265Profile, 234, 3, 240, 20,
              "Disable\nMain\nMain-Intra\nMainstillpicture\nMain444-8\nMain444-Intra\nMain444-Stillpicture\nMain10\n"
              "Main10-Intra\nMain422-10\nMain422-10-Intra\nMain444-10\nMain444-10-Intra\nMain12\nMain12-Intra\n"
              "Main422-12\nMain422-12-Intra\nMain444-12\nMain444-12-Intra",
              nullptr, RowField(&A::EncodeOption_265Profile)),
        Popup(C::Videox265Level, 234, 103, 240, 20,
              "Disable\n1\n2\n2.1\n3\n3.1\n4\n4.1\n5\n5.1\n5.2\n6\n6.1\n6.2\n8.5",
              "x265 option: \u2014level\nThe minimum decoder level the stream must meet (none: the encoder finds "
              "it). An encode that cannot meet the level is aborted.\n\n"
              "A level turns VBV on for constant rate factor encodes.",
              RowField(&A::EncodeOption_265Level)),
        Caption("Label49", "Level", 178, 105, 41, 18),
        Caption("Label240", "Minimum CU size", 98, 172, 121, 18),
        Popup(C::Videox265MinCUSize, 234, 171, 240, 20, "Disable\n64\n32\n16\n8",
              "x265 option: --min-cu\nCUs below the minimum size are not analysed: faster, at a predictable "
              "cost in bitrate.",
              RowField(&A::EncodeOption_265MinCUSize)),
        Popup(C::Videox265badapt, 234, 303, 240, 20, "None\nFast\nFull (Trellis)",
              "x265 option: --b-adapt\nThe effort spent on placing B-frames.\n\n"
              "None: a fixed pattern.\nFast: a quick look-ahead decision.\nFull: the full trellis search.",
              RowField(&A::EncodeOption_265BframePlacement)),
        Caption("Label241", "B frame placement", 98, 304, 121, 18),
        Popup(C::Videox265RDOQLevel, 234, 270, 240, 20,
              "Default\nDisable\nRate-Distortion cost is not considered in quant\n"
              "Rate-Distortion cost is used to find optimal rounding values for each level\n"
              "Rate-distortion cost is used to make decimate decisions on each 4x4 coding group",
              "x265 option: --rdoq-level\n0: no rate-distortion optimised quantisation.\n\n"
              "1: the cost picks the rounding of each level.\n\n"
              "2: the cost also decides which levels of each 4x4 group to drop.",
              RowField(&A::EncodeOption_265rdoqlevel)),
        Caption("Label242", "Rate-Distortion Analysis", 63, 272, 156, 18),
        Caption("Label230", "Adaptive Quantization Mode", 32, 500, 194, 20),

        // Adaptive quantisation, interlace and tool flags
        Popup(C::VideoX265aqmode, 234, 500, 240, 24,
              "Disabled\nEnabled\nEnabled with auto-variance\nEnabled with auto-variance and bias to dark scenes\n"
              "Enabled with auto-variance and edge",
              nullptr, RowField(&A::EncodeOption_265AQMode)),
        Caption("Label231", "Strength of adaptive quant offsets", 9, 535, 216, 20),
        Popup(C::VideoX265Interlaced, 234, 584, 240, 24,
              "Progressive Pictures (default)\nTop Field First\nBottom Field First", nullptr,
              RowField(&A::EncodeOption_265Interlaced)),
        Caption("Label232", "Encodes interlaced content as fields", 9, 585, 217, 20),
        Check(C::VideoX265bpyramid, "Disable B-Frames as References", 9, 668, 226,
              "x265 option: --no-b-pyramid\nWithout it B-frames are used as references where possible.",
              &A::EncodeOption_265bpyramid),
        Check(C::VideoX265fastintra, "Perform an initial scan of every fifth intra angular mode", 9, 990, 378,
              "x265 option: --fast-intra\nA gradient-descent scan of the intra angular modes: 10 modes are "
              "checked instead of all 33.",
              &A::EncodeOption_265fastintra),
        Check(C::VideoX265earlyskip, "Skip Measuring Full CU Size Merge Candidates First", 9, 722, 353,
              "x265 option: --early-skip\nThe 2Nx2N merge candidates are measured first; without residual the "
              "other modes at that depth are not analysed.",
              &A::EncodeOption_265earlyskip),
        Check(C::VideoX265WaveFrontParallel, "Disable Wavefront Parallel Processing", 9, 749, 259, nullptr,
              &A::EncodeOption_265WaveFrontParallel),
        // A ticked box writes the option its field names ("rect", "amp"),
        // so the captions say so.
        Check(C::VideoX265MotionPartitions, "Enable Analysis of Rectangular Motion Partitions Nx2N and 2NxN", 9,
              776, 430, "x265 option: --rect\nThe analysis of the rectangular Nx2N and 2NxN (50/50) partitions.",
              &A::EncodeOption_265MotionPartitions),
        Check(C::VideoX265AsymmetricMotionPartitions, "Enable Analysis of Asymmetric Motion Partitions", 9, 803, 339,
              "x265 option: --amp\nThe asymmetric 75/25 partitions, by RD level and CU size.\n\n"
              "Only the partitions next to the best current one are searched.",
              &A::EncodeOption_265AsymmetricMotionPartitions),
        Check(C::VideoX265noweightp, "Disable Weighted Prediction in P Slices", 9, 830, 271,
              "x265 option: --no-weightp\nWeighted prediction in P slices, in the look-ahead and the main "
              "encoder; it helps with lighting changes.",
              &A::EncodeOption_265noweightp),
        Check(C::VideoX265noweightb, "Enable Weighted Prediction in B Slices", 9, 857, 266,
              "x265 option: --weightb\nWeighted prediction in B slices.", &A::EncodeOption_265noweightb),
        Check(C::VideoX265tskip, "Enable Intra Transform Skipping for Intra Coded Blocks", 9, 884, 373,
              "x265 option: --tskip\nTransform skip (quantisation without the DCT) is evaluated for 4x4 TU blocks.",
              &A::EncodeOption_265tskip),
        Check(C::VideoX265tskipfast, "Enable Fast Intra Transform Skip Decisions", 9, 911, 296,
              "x265 option: --tskip-fast\nTransform skip is evaluated only for NxN intra predictions (it needs "
              "transform skip); chroma only where luma used it.",
              &A::EncodeOption_265tskipfast),
        Check(C::VideoX265noconstrainedintra, "Enable Constrained Intra Prediction", 9, 938, 250,
              "x265 option: --constrained-intra\nIntra prediction in inter slices uses only intra-coded reference "
              "pixels, against error propagation.",
              &A::EncodeOption_265noconstrainedintra),
        Check(C::VideoX265nostrongintrasmoothing, "Disable Strong Intra Smoothing for 32x32 Intra Blocks", 9, 964,
              367,
              "x265 option: --no-strong-intra-smoothing\nBilinear smoothing of the corner reference samples of "
              "32x32 intra blocks, against blocking and banding.",
              &A::EncodeOption_265nostrongintrasmoothing),
        Check(C::VideoX265bintra, "Enables the evaluation of intra modes in B slices", 9, 1016, 325,
              "x265 option: --b-intra\nIntra modes are evaluated in B slices.", &A::EncodeOption_265bintra),
        Check(C::VideoX265culossless, "Evaluate lossless encode of best non-lossless mode", 9, 1042, 354,
              "x265 option: --cu-lossless\nPer CU, a lossless encode of the best mode is tried as an RD "
              "candidate; the lossless mode makes every CU lossless.",
              &A::EncodeOption_265culossless),
        Check(C::VideoX265rdrefine, "For each CU, calculate R-D for a range of QP values", 9, 1068, 354,
              "x265 option: --rd-refine\nThe RD cost of the best partition over a range of QP values, for the "
              "best rounding.",
              &A::EncodeOption_265rdrefine),
        Check(C::VideoX265psnr, "Calculate and report Peak Signal to Noise Ratio", 9, 1094, 324,
              "x265 option: --psnr\nPSNR is calculated and reported; the PSNR tune is advised when measuring.",
              &A::EncodeOption_265psnr),
        Check(C::VideoX265nohightier, "Disable High Tier", 9, 614, 132, "x265 option: --no-high-tier",
              &A::EncodeOption_265nohightier),
        Check(C::VideoX265repeatheaders, "Emit VPS, SPS, and PPS headers with every keyframe", 9, 1120, 361,
              "x265 option: --repeat-headers\nFor streams without a container that keeps the headers, so that "
              "every keyframe is a random access point.",
              &A::EncodeOption_265repeatheaders),
        Check(C::VideoX265Lossless, "Enable Lossless mode", 9, 1146, 164, "x265 option: --lossless",
              &A::EncodeOption_265lossless),
        Check(C::VideoX265uhdbd, "Enable Ultra HD Blu-ray format support", 9, 641, 277,
              "x265 option: --uhd-bd\nThe encoder adjusts incompatible options or, failing that, turns this "
              "option off.",
              &A::EncodeOption_265UHDBD),
        Check(C::VideoX265pmode, "Enable Parallel mode decision, or distributed mode analysis", 9, 695, 404,
              "x265 option : \u2014pmode\nThe analysis of each CU is spread over worker threads; most useful at "
              "high RD levels.",
              &A::EncodeOption_265pmode),
        Check(C::VideoX265NoSignhide, "Disable Hide sign bit of one coeff per TU (rdo)", 9, 1172, 322,
              "x265 option: --no-signhide\nHiding the sign bit of one coefficient per TU saves bits at a small "
              "cost in distortion.",
              &A::EncodeOption_265NoSignhide),
        Check(C::VideoX265CUTree, "Disable the use of lookahead\u2019s lowres motion vector fields", 9, 1198, 396,
              "x265 option: --no-cutree\nThe look-ahead's measure of how much each block is referenced, which "
              "lowers the QP of heavily referenced blocks.",
              &A::EncodeOption_265cutree),
        Check(C::VideoX265NoTemporalMVP, "Disable temporal motion vector predictors in P and B slices", 9, 1222, 402,
              "x265 option: --no-temporal-mvp\nMotion vector predictors from the collocated block of the previous "
              "frame.",
              &A::EncodeOption_265NoTemporalMVP),
        Check(C::VideoX265NoSao, "Disable Toggle Sample Adaptive Offset loop filter", 9, 1274, 339,
              "x265 option: --no-sao\nThe Sample Adaptive Offset loop filter, on by default.",
              &A::EncodeOption_265NoSao),
        Caption("Label234", "Noise reduction", 117, 1342, 106, 20),

        // Transform, RDO and deblocking
        Popup(C::VideoX265MaxTUSize, 230, 1374, 240, 24, "32\n16\n8\n4",
              "x265 option: --max-tu-size\nA larger transform unit lets the DCT compress the residual better, "
              "at more computation; the transform tree starts at the CU's depth, or at the maximum TU size "
              "when that is smaller.",
              RowField(&A::EncodeOption_265MaxTUSize)),
        Caption("Label235", "Maximum TU size", 98, 1375, 120, 20),
        Caption("Label38", "Penalty 32x32 Intra TU in Non-I", 6, 1409, 210, 18),
        Popup(C::VideoX265rdpenalty, 230, 1406, 240, 24, "Disabled\nRD-penalty\nMaximum",
              "x265 option: --rdpenalty\n1: 32x32 intra TUs in P or B slices get a fourfold bit-cost penalty.\n"
              "2: 32x32 TUs are not tried unless the recursion depth needs them.",
              RowField(&A::EncodeOption_265rdpenalty)),
        Popup(C::VideoX265LimitRefs, 230, 1436, 240, 24,
              "Disabled\nRef_Limit_Depth\nRef_Limit_CU\nRef_Limit_Depth & REF_Limit_CU",
              "x265 option: --limit-refs\nREF_LIMIT_DEPTH: the references of the sub-CUs limit those of the "
              "CU.\nREF_LIMIT_CU: the references of the 2Nx2N partition limit the others.\n"
              "Both together are fastest; more references can often be used with them.",
              RowField(&A::EncodeOption_265LimitRefs)),
        Caption("Label236", "Limit References", 98, 1437, 118, 18),
        Caption("Label237", "Rate distortion optimizated mode", 6, 1472, 210, 18),
        Popup(C::Videox265DeblocktC, 230, 1505, 240, 24, kDeblockRows, kDeblockTip,
              RowField(&A::EncodeOption_265DeblocktC)),
        Caption("Label238", "Deblocking Loop Filter tC Offset", 6, 1506, 210, 18),
        Popup(C::Videox265DeblockBeta, 230, 1540, 240, 24, kDeblockRows, kDeblockTip,
              RowField(&A::EncodeOption_265DeblockBeta)),
        Caption("Label239", "Deblocking Loop Filter Beta Offset", 6, 1541, 210, 18),
        Check(C::VideoX265SaoNonDeblock, "Specify how to handle depencency between SAO and deblocking filter", 9,
              1248, 466,
              "x265 option: --sao-non-deblock\nOn: the SAO analysis uses non-deblocked pixels. Off: it skips the "
              "right and bottom boundary areas (the default).",
              &A::EncodeOption_265saonondeblock),
        Caption("Label233", "Level of RDO in mode decision", 20, 1306, 198, 20),
        Popup(C::VideoX265RDO, 230, 1303, 218, 24,
              "SA8D mode and split decisions, intra w/ source pixels\n"
              "Recon generated (better intra), RDO merge/skip selection\nRDO splits and merge/skip selection\n"
              "RDO mode and split decisions, chroma residual used for SA8D (default)\nAdds RDO prediction decisions",
              "x265 option: \u2014rd\nThe level of RDO in mode decision: a higher level analyses more and in "
              "general gives a smaller stream, a lower one encodes faster.",
              RowField(&A::EncodeOption_265RDO)),

        // HDR metadata
        Caption("VideoVP8Qualitylabel12", " X and Y display primaries for R", 9, 1633, 208, 18),
        Caption("VideoVP8Qualitylabel13", " X and Y display primaries for G", 9, 1666, 208, 18),
        Caption("VideoVP8Qualitylabel14", " X and Y display primaries for B", 9, 1699, 208, 18),
        Caption("VideoVP8Qualitylabel15", "X,Y display primaries white point", 1, 1732, 216, 18),
        Caption("VideoVP8Qualitylabel16", "Max and Min Luminance", 55, 1765, 162, 18),
        Caption("VideoVP8Qualitylabel17", "MaxCLL,MaxFALL", 98, 1830, 119, 18),
        Caption("VideoVP8Qualitylabel18", "Presets", 163, 1600, 54, 18),
        Number(C::VideoX265MasterBX, 229, 1696, &A::EncodeOption_265MasterBX),
        Number(C::VideoX265MasterGX, 229, 1663, &A::EncodeOption_265MasterGX),
        Number(C::VideoX265MasterLMax, 229, 1762, &A::EncodeOption_265MasterLMax),
        Number(C::VideoX265MasterRX, 229, 1630, &A::EncodeOption_265MasterRX),
        Number(C::VideoX265MasterWPX, 229, 1729, &A::EncodeOption_265MasterWPX),
        Number(C::VideoX265MaxCLLValue, 229, 1827, &A::EncodeOption_265MaxCLLValue),
        Check(C::VideoX265SEILimitsFrames, "Limits frames for tone mapping information inserted as SEI message", 12,
              1918, 449,
              "x265 option: --dhdr10-opt\nTone-mapping SEI only for IDR frames and for frames whose tone-mapping "
              "information changed.",
              &A::EncodeOption_265SEILimitsFrames),
        Number(C::VideoX265MaxFALLvalue, 352, 1827, &A::EncodeOption_265MaxFALLValue),
        Check(C::VideoX265MaxCLL, "Max. content and max. frame average light level", 12, 1800, 331, nullptr,
              &A::EncodeOption_265MaxCLL),
        Number(C::VideoX265MasterWPY, 352, 1729, &A::EncodeOption_265MasterWPY),
        Number(C::VideoX265MasterRY, 352, 1630, &A::EncodeOption_265MasterRY),
        Number(C::VideoX265MasterLMin, 352, 1762, &A::EncodeOption_265MasterLMin),
        Number(C::VideoX265MasterGY, 352, 1663, &A::EncodeOption_265MasterGY),
        Check(C::VideoX265MasterDisplay, "SMPTE ST 2086 mastering display color volume SEI info", 12, 1572, 374,
              "x265 option: --master-display\nThe SMPTE ST 2086 mastering display colour volume SEI, written "
              "with the stream headers.",
              &A::EncodeOption_265MasterDisplay),
        Number(C::VideoX265MasterBY, 352, 1696, &A::EncodeOption_265MasterBY),
        Check(C::VideoX265LumaHDR, "Add luma and chroma offsets for HDR/WCG content", 12, 1891, 361,
              "x265 option: --hdr10-opt\nAdds luma and chroma offsets for HDR/WCG content. The input should be "
              "10-bit 4:2:0. For HDR content only.",
              &A::EncodeOption_265LumaHDR),
        Check(C::VideoX265ForceHDR, "Force signalling of HDR parameters in SEI packets", 12, 1865, 341,
              "x265 option: --hdr10\nForces the signalling of HDR parameters in SEI packets. Useful to signal "
              "0 values for max-cll and max-fall.",
              &A::EncodeOption_265ForceHDR),
        // The presets fill the ten mastering-display fields; no record keeps the row.
        Popup(C::VideoHWTier2, 230, 1597, 240, 24, "P3-D65\nRec.709\nRec.2020", nullptr, {}),
        Caption("VideoVP8Qualitylabel19", "Dolby Vision Profile", 78, 1948, 139, 18),
        Popup(C::VideoX265DolbyVisionProfile, 229, 1945, 240, 24, "Disabled\n5.0\n8.1\n8.2",
              "x265 option: -dolby-vision-profile",
              StoredByHandler(RowField(&A::EncodeOption_265DolbyVisionProfile))),
        {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {12, 1978, 205, 26},
         .caption = "Select Tone Mapping File"},
        {.name = C::VideoX265dhdr10InfoFile, .kind = ControlKind::LineEdit, .at = {229, 1980, 170, 22},
         .field = TextField(&A::EncodeOption_265ToneMappingFiledisplay)},
        {.name = C::VideoX265ClearToneMapping, .kind = ControlKind::PushButton, .at = {404, 1978, 65, 26},
         .caption = "Clear", .tooltip = "Write no tone-mapping file."},
        Caption("VideoVP8Qualitylabel20", "Alt transfer char. SEI message", 20, 2016, 197, 18),
        Popup(C::VideoX265atcsei, 229, 2013, 240, 24,
              "Disabled\nUndef\nAuto\nBT709\nSMPTE170m\nBT470m\nBT470bg\nSMPTE240m\nLinear\nLog100\nLog316\n"
              "IEC61966-2-4\nBT1361e\nIEC61966-2-1\nBT2020-10\nBT2020-12\nSMPTE2084\nSMPTE428\nARIB-STD-B67",
              "x265 option: -atc-sei\nEmits the alternative transfer characteristics SEI message with this "
              "preferred transfer characteristics; HLG (Hybrid Log Gamma) needs it.",
              RowField(&A::EncodeOption_265atcsei)),
        {.name = C::VideoX265Notes, .kind = ControlKind::Label, .at = {12, 2046, 458, 80}},

        // Sliders and the HEVC adaptive quantisation
        Slider(C::VideoX265EMRange, 234, 371, "0\n100", nullptr, &A::EncodeOption_265EMRange),
        Slider(C::VideoX265AQStrength, 238, 535, "0\n300", nullptr, &A::EncodeOption_265AQStrength),
        Slider(C::VideoX265NRIntra, 231, 1342, "0\n2000", nullptr, &A::EncodeOption_265NRIntra),
        Slider(C::VideoX265PSYRD, 231, 1472, "0\n500",
               "X265 option: --psy-rd           psy-rd favours higher energy in the reconstructed image: it "
               "generally looks better to the eye and scores lower on quality metrics. ",
               &A::EncodeOption_265psyrd),
        Check(C::VideoX265HEVCAQ, "Enable adaptive quantization", 9, 561, 249,
              "x265 option: --hevc-aq\nScales the quantisation step of a coding unit by its spatial activity "
              "against the frame's average, measured by the least variance of its sub-units.\n\n"
              "The file becomes considerably smaller at a small loss of quality.",
              &A::EncodeOption_265HEVCAQ),
    };
    // Returns the static list by reference, not a copy. It is const and is not changed after
    // construction, so its elements keep their addresses and pointers to single rows stay valid as
    // well.
    return rows;
}

} // namespace

// The way into this list from outside the file, as the helpers and Rows() are in an unnamed
// namespace. The span is only a pointer and a length: it owns nothing, costs nothing to copy and
// may be kept for as long as the program runs, because the list behind it is static. The rows can
// be read through it but not altered, so a state that changes at run time, such as a disabled
// tone-mapping row, has to be set on the control and not here.
std::span<const ControlRow<AdvancedObject>> X265PanelRows()
{
    // The vector converts to a span implicitly. This relies on Rows() returning a reference: if it
    // returned the vector by value, the line would still compile, but the span would point into a
    // temporary that is destroyed when the function returns.
    return Rows();
}

// Turns an id into its object name by using the enumerator's value as an index into a table. The
// table therefore has to follow the order of X265Control exactly, beginning with the empty entry
// for None at 0: Videox265Preset is 1, Videox265RDOQLevel is 14 and VideoX265aqmode, the first of
// the next group, is 15. An enumerator inserted in the middle needs its string at the same place,
// otherwise the controls after it get their neighbour's name.
QString ControlIdName(X265Control control)
{
    // The rows name their controls through this function, so it cannot read
    // them: the names are the enumerators' own, listed once here.
    static const char *const spelled[] = {
        "",
        "Videox265Preset", "Videox265Tune", "Videox265CUSize", "Videox265intradepth", "Videox265interdepth",
        "VideoX265ME", "VideoX265SUBME", "VideoX265maxmerge", "VideoX265maxref", "Videox265Profile",
        "Videox265Level", "Videox265MinCUSize", "Videox265badapt", "Videox265RDOQLevel",
        "VideoX265aqmode", "VideoX265Interlaced", "VideoX265bpyramid", "VideoX265fastintra", "VideoX265earlyskip",
        "VideoX265WaveFrontParallel", "VideoX265MotionPartitions", "VideoX265AsymmetricMotionPartitions",
        "VideoX265noweightp", "VideoX265noweightb", "VideoX265tskip", "VideoX265tskipfast",
        "VideoX265noconstrainedintra", "VideoX265nostrongintrasmoothing", "VideoX265bintra", "VideoX265culossless",
        "VideoX265rdrefine", "VideoX265psnr", "VideoX265nohightier", "VideoX265repeatheaders", "VideoX265Lossless",
        "VideoX265uhdbd", "VideoX265pmode", "VideoX265NoSignhide", "VideoX265CUTree", "VideoX265NoTemporalMVP",
        "VideoX265NoSao",
        "VideoX265MaxTUSize", "VideoX265rdpenalty", "VideoX265LimitRefs", "Videox265DeblocktC",
        "Videox265DeblockBeta", "VideoX265SaoNonDeblock", "VideoX265RDO",
        "VideoX265MasterRX", "VideoX265MasterRY", "VideoX265MasterGX", "VideoX265MasterGY", "VideoX265MasterBX",
        "VideoX265MasterBY", "VideoX265MasterWPX", "VideoX265MasterWPY", "VideoX265MasterLMax",
        "VideoX265MasterLMin", "VideoX265MaxCLLValue", "VideoX265MaxFALLvalue", "VideoX265SEILimitsFrames",
        "VideoX265MaxCLL", "VideoX265MasterDisplay", "VideoX265LumaHDR", "VideoX265ForceHDR", "VideoHWTier2",
        "VideoX265DolbyVisionProfile", "PushButton1", "VideoX265dhdr10InfoFile", "VideoX265ClearToneMapping",
        "VideoX265atcsei", "VideoX265Notes",
        "VideoX265EMRange", "VideoX265AQStrength", "VideoX265NRIntra", "VideoX265PSYRD", "VideoX265HEVCAQ",
    };
    // Count follows the last id, so its value equals the number of ids including None, and that is
    // the length the table must have. An enumerator added without a string, or a string without an
    // enumerator, stops the build here. Only the length is compared: two swapped strings, or a new
    // one added at the wrong place, still pass, so the order has to be checked by eye.
    static_assert(std::size(spelled) == size_t(X265ControlCount));
    // The conversion to an unsigned type lets a single comparison cover both ends: a negative
    // value cast into the enum becomes a very large index and fails the same test as one that is
    // too high.
    const auto index = size_t(control);
    // Count itself equals the length of the table, so it falls outside and gives an empty string,
    // as does any other value without an entry; the caller gets no error for it. QLatin1String
    // only wraps the literal, and the QString is built from it on return, which suits these names
    // because they are plain ASCII. The two branches have different types, and the conditional
    // expression settles on QString for both.
    return index < std::size(spelled) ? QLatin1String(spelled[index]) : QString();
}
