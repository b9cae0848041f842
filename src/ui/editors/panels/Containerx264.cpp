/*
 * Lays out the x264 options as a table of rows bound to the advanced record, and adds the few
 * rules that a plain binding cannot express. A profile picked by the user may change the pixel
 * format of the item's first video stream, which lies outside the advanced record, so a change
 * there is announced through the notifier. The interlaced and progressive boxes exclude one
 * another through a shared helper. These handlers do nothing while controls are being loaded, so
 * showing a record does not alter it. The profile handler reads the choice back from the record,
 * so the store must come before it.
 */
#include "ui/editors/panels/Containerx264.h"

#include "model/BatchNotifier.h"
#include "model/VideoObject.h"
#include "model/X264ProfileFormats.h"
#include "model/batchObject.h"
#include "ui/controls/SliderHUDBase.h"

#include <QCheckBox>
#include <QComboBox>

#include <vector>

// Uses the enum value as an index into names generated from QV_X264_CONTROLS. It works as long as
// the enum lists its controls in the order of that macro, since nothing here checks that a name
// belongs to its value.
QString ControlIdName(X264Control control)
{
    static const char *const names[] = {
#define QV_X264_NAME(name) #name,
        QV_X264_CONTROLS(QV_X264_NAME)
#undef QV_X264_NAME
    };
    return ControlNameAt(names, int(control));
}

namespace {

using A = AdvancedObject;
using C = X264Control;
using Row = OptionPanel::Row;

// The grid: labels right-aligned against x 214, their controls from x 226;
// the switches in one column at x 17.
Row Label(const char *name, const char *text, int top)
{
    // Starting at x 0, the width of 214 is also the right edge, which leaves 12 pixels before the
    // controls at 226.
    return {.name = name, .kind = ControlKind::Label, .at = {0, top, 214, 24}, .caption = text};
}
// Takes a ready FieldRef instead of a member pointer because the lists are bound in two ways:
// Level and Partitions through TextField, the others through RowField. For the first two the
// wording of a row matters, for the rest its position. The tooltip has no default, so a new list
// must state one, even if it is null.
Row Popup(C id, int top, const char *rows, FieldRef<A> field, const char *tooltip)
{
    return {.name = id, .kind = ControlKind::PopupMenu, .at = {226, top, 245, 24}, .caption = rows,
            .tooltip = tooltip, .field = field};
}
// The kind is a parameter because the chroma offset uses a CentreSlider while the others are plain
// sliders. The range holds the lowest and highest value, split by a line break. These rows carry
// no tooltip.
Row Slider(C id, ControlKind kind, int top, const char *range, FieldRef<A> field)
{
    return {.name = id, .kind = kind, .at = {226, top, 245, 22}, .caption = range, .field = field};
}
// Takes the bool member itself, as all the boxes are bound alike through FlagField. The box spans
// x 17 to 472, nearly the same right edge as the popups and sliders, which end at 471.
Row Check(C id, int top, const char *caption, bool A::*field, const char *tooltip = nullptr)
{
    return {.name = id, .kind = ControlKind::CheckBox, .at = {17, top, 455, 20}, .caption = caption,
            .tooltip = tooltip, .field = FlagField(field)};
}

// Thirteen rows shared by the Alpha and Beta lists, both bound by position. Counted from 0, a
// row's position is its value plus 6: -6 is row 0, 0 is row 6 and 6 is row 12. Adding a value at
// the front would shift all the others.
constexpr const char *kDeblockRows = "-6\n-5\n-4\n-3\n-2\n-1\n0\n1\n2\n3\n4\n5\n6";

// Both deblocking lists explain the filter as a whole.
#define QV_DEBLOCK_TIP \
    "The in-loop deblocking filter smooths the edges of blocks in every decoded picture. It costs a little "    \
    "speed and usually pays for itself in fewer visible blocks at low bit rates.\n\n"                            \
    "Alpha sets the strength of the filter and beta the threshold below which an edge is smoothed; "           \
    "negative values keep more detail, positive values smooth more.\n\n"                                        \
    "Loop Filter must be enabled !"

// The table the constructor builds the panel from. Entries stand in no visual order: the AQ label
// at y 206 comes before the Profile label at y 2, because only the top coordinate places a
// control. A label and its control are separate entries that meet by having the same top, so
// moving one means moving both.
const std::vector<Row> &Rows()
{
    // The lambda runs once, on the first call, and its result is kept for the life of the program.
    // Inside, the deblocking hint is a macro and not a constant because adjacent string literals
    // are joined while compiling, which lets each list put its own ffmpeg option in front. The
    // chroma slider runs from 0 to 24 and is bound with ChromaOffsetSliderCentre, since its
    // position and the stored offset differ by that centre.
    static const std::vector<Row> rows = [] {
        std::vector<Row> r = {
            Label("AQModeText", "AQ Method", 206),
            Label("AQStrengthText", "AQ Strength", 246),
            Label("AQStrengthText1", "Set Deadzone-Inter", 282),
            Label("AQStrengthText2", "Set Deadzone-Intra", 317),
            Label("AQStrengthText3", "Set Chroma offset", 352),
            Label("deblocktext", "Deblocking filter Alpha", 388),
            Label("deblocktext1", "Deblocking filter Beta", 421),
            Label("deblocktext111", "Signal HRD information", 454),
            Label("Label24", "Profile", 2),
            Label("Label25", "Preset", 36),
            Label("Label26", "Tune", 70),
            Label("Label27", "Level", 104),
            Label("Partitioningtext", "Data Partitioning", 172),
            Label("Predictiontext", "Direct mv Prediction", 487),
            Popup(C::VideoDirectPrediction, 487, "None\nSpatial\nTemporal\nAuto",
                  RowField(&A::EncodeOption_DirectPrediction),
                  "FFmpeg command: -directpred\n\n"
                  "B-frames can predict their motion vectors from neighbouring blocks (spatial) or from the next "
                  "frame (temporal). Auto picks per frame whichever mode lets more macroblocks be skipped, and is "
                  "the usual choice."),
            Popup(C::Videox264AQMode, 206, "None\nVariance\nAuto Variance\nAuto-variance with bias",
                  RowField(&A::EncodeOption_264AQMode),
                  "FFmpeg command: -aq_mode\n\n"
                  "Adaptive quantisation moves bits between the macroblocks of a frame, so flat and dark areas "
                  "that show blocks easily get more of them.\n\n"
                  "None: every macroblock gets the frame's quantiser.\n"
                  "Variance: bits are moved by the detail of each block, across the video and within frames.\n"
                  "Auto Variance: the strength is adapted for every frame (with bias: dark scenes get more)."),
            Popup(C::Videox264DeblockAlpha, 388, kDeblockRows, RowField(&A::EncodeOption_264DeblockAlpha),
                  "FFmpeg command: -deblockalpha\n\n" QV_DEBLOCK_TIP),
            Popup(C::Videox264DeblockBeta, 421, kDeblockRows, RowField(&A::EncodeOption_264DeblockBeta),
                  "FFmpeg command: -deblockbeta\n\n" QV_DEBLOCK_TIP),
            Popup(C::Videox264Level, 104,
                  "Disable\n1.0\n1.1\n1.2\n1.3\n2.0\n2.1\n2.2\n3.0\n3.1\n3.2\n4.0\n4.1\n4.2\n5.0\n5.1",
                  TextField(&A::EncodeOption_264Level),
                  "FFmpeg command: -level\n\n"
                  "Sets the level flag of the stream (Annex A of the H.264 standard), which limits frame size, "
                  "bit rate and reference frames so that a decoder of that level can play it.\n\n"
                  "4.1 is the highest level that desktop consumer hardware can be relied on to play.\n\n"
                  "Blu-ray discs support level 4.1 only."),
            Popup(C::Videox264Nalhrd, 454, "None\nVBR\nCBR", RowField(&A::EncodeOption_264Nalhrd),
                  "FFmpeg command: -nal-hrd\n\n"
                  "Signal HRD information (requires vbv-bufsize; cbr not allowed in .mp4)."),
            Popup(C::Videox264Partitions, 172,
                  "Default\npartp4x4\npartp8x8\npartp8x8+partp4x4\npartp4x4+partp8x8+partb8x8\n"
                  "parti4x4+partp8x8+partb8x8\npartb8x8+partp4x4+partp8x8+parti8x8\n"
                  "parti4x4+parti8x8+partp8x8+partb8x8\nparti8x8+partb8x8+partp4x4+partp8x8+parti4x4\nAll\nNone",
                  TextField(&A::EncodeOption_264Partitions),
                  "FFmpeg command: -partitions\n\n"
                  "Which partitions of P-, B- and I-macroblocks the encoder analyses. More partitions find better "
                  "predictions and cost speed; by default x264 analyses all of them except p4x4 (i8x8 needs the "
                  "8x8 transform of the High profile)."),
            Popup(C::Videox264Preset, 36,
                  "Disable\nUtra Fast\nSuper Fast\nVery Fast\nFaster\nFast\nMedium\nSlow\nSlower\nVery Slow\nPlacebo",
                  RowField(&A::EncodeOption_264Preset),
                  "FFmpeg command: -preset\n\n"
                  "A preset trades compression against speed: a slower preset gives a smaller file at the same "
                  "quality. It is applied before all other parameters."),
            Popup(C::Videox264Profile, 2, "Disable\nBaseline\nMain\nHigh\nHigh10\nHigh422\nHigh444",
                  RowField(&A::EncodeOption_264Profile),
                  "FFmpeg command: -profile\n\n"
                  "Limits the stream to a profile and overrides all other settings, so that the stream is "
                  "guaranteed to play on devices of that profile.\n\n"
                  "High10 carries 10-bit video, High422 4:2:2 and High444 4:4:4: choosing one of these sets a "
                  "pixel format it carries in the video settings, and a profile that cannot carry the pixel "
                  "format chosen there sets it back to Default."),
            Popup(C::Videox264Tune, 70, "Disable\nFilm\nAnimation\nGrain\nPSNR\nSSIM\nFast decode\nZero Latency",
                  RowField(&A::EncodeOption_264Tune),
                  "FFmpeg command: -tune\n\n"
                  "Adapts the settings to the kind of content or use. It is applied after the preset and before "
                  "all other parameters."),
            Popup(C::Videox264WeightedP, 138, "Default\nNone\nSimple\nSmart", RowField(&A::EncodeOption_264WeightedP),
                  "FFmpeg command: -wpredp\n\n"
                  "Explicit weighted prediction in P-frames improves compression, above all in fades; the higher "
                  "modes are slower.\n"
                  "Simple: analyses fades only.\n"
                  "Smart: analyses fades and duplicates references."),
            Label("WeightedPText", "Weight prediction method", 138),
            Label("deblocktext11", "Pyramidal B-Frames", 520),
            Popup(C::Videox264PyramidBframes, 520, "None\nStrictly hierarchical pyramid\nNon-strict",
                  RowField(&A::EncodeOption_264PyramidBframes),
                  "x264 option:\u2014b-pyramid\n\n"
                  "Lets B-frames serve as references for other frames; they then get a quantiser halfway between "
                  "that of P-frames and that of plain B-frames."),
            Check(C::Convert_AdvancedMacroblockTree, 615, "Disable Macroblock tree ratecontrol",
                  &A::EncodeOption_MacroblockTree, "x264 command: -no-mbtree"),
            Check(C::Videox264ForceNoInterlaced, 701, "Force Progressive Encoding", &A::EncodeOption_264ForceNoInterlaced,
                  "Encodes the frames as progressive (clears Force Interlaced Encoding)."),
            Check(C::Videox264FastFirstPass, 791, "Use fast settings when encoding first pass",
                  &A::EncodeOption_264FastFirstPass,
                  "x264 option: fastfirstpass\n\n"
                  "The first pass of a multi-pass encoding only gathers statistics; x264 runs it with fast "
                  "settings unless this box is cleared (a slower first pass, slightly better statistics)."),
            Check(C::Videox264PsyVisOptimazation, 821, "Psycho visual optimization", &A::EncodeOption_264PsyVisOptimazation),
            Check(C::Videox264IntraRefresh, 851, "Periodic insertion of intra blocks instead of keyframes",
                  &A::EncodeOption_264IntraRefresh),
            Check(C::Videox264SSim, 881, "SSIM will be calculated during encoding", &A::EncodeOption_264SSim),
            Check(C::Videox264WeightedBframes, 911, "Weighted Biprediction B-frames", &A::EncodeOption_264WeightedBframes),
            Check(C::Videox264HighTransform, 940, "High Profile 8x8 Transform", &A::EncodeOption_264HighTransform),
            Check(C::Videox264MixedRefs, 969, "One Reference Per Partition", &A::EncodeOption_264MixedRefs),
            Check(C::Videox264FastPskip, 998, "Fast P-skip", &A::EncodeOption_264FastPskip),
            Check(C::Videox264AcessUnitDelimiters, 1027, "Access Unit Delimiters", &A::EncodeOption_264AcessUnitDelimiters),
            Check(C::Videox264ForceConstantFPS, 731, "Force Constant Frame Rate", &A::EncodeOption_264ForceConstantFPS),
            Check(C::Videox264nodctdecimate, 1056, "Disable decimate P-blocks", &A::EncodeOption_264nodctdecimate,
                  "x264 option: \u2014no-dct-decimate\n"
                  "By default x264 drops all coefficients of nearly empty P-blocks. This gains efficiency at little "
                  "visual cost, but can work against keeping film grain; leave it on unless you have a reason."),
            Check(C::Videox264A53CC, 1085, "Use A53 Closed Captions", &A::EncodeOption_264a53cc,
                  "x264 option: \u2014a53cc"),
            Check(C::Videox264FakeInterlaced, 761, "Enable Fake Interlaced", &A::EncodeOption_264FakeInterlaced),
            Check(C::Videox264ForceBluray, 641, "Force Blu-ray format", &A::EncodeOption_264ForceBluray,
                  "x264 command: -bluray-compat\n\nForces encoding to blu-ray format"),
            Check(C::Videox264ForceInterlaced, 671, "Force Interlaced Encoding", &A::EncodeOption_264ForceInterlaced,
                  "Encodes the frames as interlaced (clears Force Progressive Encoding)."),
            Slider(C::Videox264AQStrengthSlider, ControlKind::Slider, 246, "0\n300", NumberField(&A::EncodeOption_264AQStrength)),
            Slider(C::Videox264DeadzoneInter, ControlKind::Slider, 282, "0\n32", NumberField(&A::EncodeOption_264DeadzoneInter)),
            Slider(C::Videox264DeadzoneIntra, ControlKind::Slider, 317, "0\n32", NumberField(&A::EncodeOption_264DeadzoneIntra)),
            Slider(C::Convert_Advancedchromaoffset, ControlKind::CentreSlider, 352, "0\n24",
                   OffsetField(&A::EncodeOption_Chromaoffset, double(ChromaOffsetSliderCentre))),
            Label("deblocktext12", "AVC-Intra class", 553),
            Popup(C::Videox264avcintra, 553, "Default\n50\n100\n200",
                  RowField(&A::EncodeOption_264EncodeOption_avcintraclass),
                  "x264 option:\u2014avcintra-class\n\n"
                  "AVC-Intra class 50/100/200\n\n"
                  "x264 opens an AVC-Intra stream only in a 10-bit pixel format (4:2:0 for class 50, 4:2:2 for "
                  "100 and 200) at the sizes and frame rates of the class, such as 1920x1080 at 25 frames per "
                  "second; any other stream fails to encode."),
            Label("deblocktext13", "Frame-packing", 586),
            Popup(C::Videox264framepacking, 586,
                  "Disabled\nCheckerboard\nColumn alternation\nRow alternation\nSide by side\nTop bottom\nFrame alternation",
                  RowField(&A::EncodeOption_264EncodeOption_framepacking),
                  "x264 option:\u2014frame-packing\nFor stereoscopic videos define frame arrangement"),
        };
        return r;
    }();
    // A reference to the static table, so callers may keep it without copying the rows.
    return rows;
}

} // namespace

Containerx264::Containerx264(QWidget *parent)
    : OptionPanel(QSize(DesignWidth, DesignHeight), parent)
{
    // Comes before the handlers and the slider lookup below, which need the controls to exist.
    Create(Rows());
    // The handler takes the new profile from the record, not from the popup, so it relies on the
    // table having stored the choice by the time it is called.
    Table().OnChange(C::Videox264Profile, &Containerx264::Videox264Profile_Change);
    // This box and the next are registered as a pair, each with a handler that clears the other.
    // With one of the two left out, ticking that box would leave both ticked.
    Table().OnChange(C::Videox264ForceInterlaced, &Containerx264::Videox264ForceInterlaced_Action);
    Table().OnChange(C::Videox264ForceNoInterlaced, &Containerx264::Videox264ForceNoInterlaced_Action);
    // A centre slider opens with its knob in the middle: put it back where
    // the loaded value stands (a load, so nothing is stored).
    auto *chroma = Get<SliderHUDBase>(C::Convert_Advancedchromaoffset);
    // Setting the slider to its own value looks idle but moves the knob. On the range 0 to 24 the
    // middle is 12, so a loaded slider value of 18 would otherwise open with its knob at 12.
    // Passing this as the context ends the connection when the panel is destroyed.
    connect(chroma, &SliderHUDBase::Open, this, [chroma] {
        // Must be a named local: it then lasts until the lambda returns and covers the setValue
        // below. An unnamed temporary would be gone before that call, and the change could count
        // as an edit by the user.
        LoadingControlsGuard loading;
        chroma->setValue(chroma->value());
    });
}

// Leaves the record passed in untouched and returns a separate one. The work is done by a free
// function that needs no panel, so the same result can be had where no window exists.
AdvancedObject Containerx264::ShownValues(const AdvancedObject &record) const
{
    return X264ShownValues(record);
}

// Brings the pixel format of the first video stream into line with the chosen profile. It writes
// to the stream and not to the advanced record, and it does so only when the helper asks for a
// different format.
void Containerx264::Videox264Profile_Change()
{
    // Only a user's choice changes the stream; a load shows what is stored.
    if (LoadingControls)
        return;
    // Held as a shared pointer for the whole call, so the item cannot be destroyed between the
    // write to its stream and the notification.
    const std::shared_ptr<batchObject> item = Item();
    // The tests below run from left to right and each one guards the next: without an item there
    // is no stream list to ask, and first() may not be called on an empty list. An item without
    // video, or with a null first entry, ends the handler with the profile still stored.
    const AdvancedObject *record = Record();
    if (!item || !record || item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.first())
        return;
    // Later video streams of the item keep their pixel format.
    VideoObject &video = *item->EncodeVideoStreamsObjects.first();
    // Both the profile and the present format go in, because the answer depends on the pair. An
    // empty optional means that the format can stay. By the profile's tooltip, picking High422
    // sets a format that carries it, while picking Main for a stream set to a 4:4:4 format puts
    // the format back to Default.
    const std::optional<QString> format = X264ProfilePixelFormat(record->EncodeOption_264Profile, video.PixelFormat);
    if (!format)
        return;
    // Written before the notification, so that whoever reacts to it reads the new format. When
    // nothing needs changing the handler has already returned, and no needless refresh is sent.
    video.PixelFormat = *format;
    Notifier().NotifyRecordsChanged(item.get());
}

void Containerx264::Videox264ForceInterlaced_Action()
{
    // The order of the arguments matters: the box the user changed comes first, the one to clear
    // second. Swapped, a fresh tick would be taken away again at once.
    ClearOther(C::Videox264ForceInterlaced, C::Videox264ForceNoInterlaced);
}

void Containerx264::Videox264ForceNoInterlaced_Action()
{
    // The mirror image of the interlaced handler. It also runs when that handler clears this box,
    // and then finds its own box unticked and does nothing.
    ClearOther(C::Videox264ForceNoInterlaced, C::Videox264ForceInterlaced);
}

// Keeps two boxes from being ticked together after an edit. It acts when a tick is added, never
// when one is removed, so both boxes may be off at the same time.
void Containerx264::ClearOther(X264Control box, X264Control other)
{
    // During a load the boxes arrive one after another, and clearing one here would change what
    // the record says. Without a record there is nowhere for an edit to go.
    if (LoadingControls || !Record())
        return;
    // Suppose progressive is on and the user ticks interlaced: both are now checked, so
    // progressive is cleared. That change calls this function again with the roles reversed, where
    // the first box is unticked and the condition fails, so the calls end after one round.
    auto *ticked = Get<QCheckBox>(box);
    auto *cleared = Get<QCheckBox>(other);
    // Clearing the other box is a change of its own: it stores and marks it.
    if (ticked->isChecked() && cleared->isChecked())
        cleared->setChecked(false);
}
