// Every control of the video filters window that the user edits, driven as a
// user drives it on a loaded filter: the edit lands in its own field of the
// edited record (and in no other), and the video chain of the item then
// holds the filter text that field gives. Loading writes nothing, and shows
// exactly what the record holds.
#include "FilterWindowTestSupport.h"

#include "engine/AnalysisResults.h"
#include "ui/controls/ColourSwatch.h"
#include "ui/controls/SliderHUDBase.h"
#include "support/DialogRecorder.h"
#include "ui/filters/VideoFilterPageRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

using C = FilterControl;

// What the user does to a control.
struct Edit {
    // Perform picks the widget call by this kind: Row sets a popup's index, Type sends key presses
    // to a line edit or to the edit part of a combo box, Toggle clicks a check box, Value moves a
    // slider, and Pick answers the colour chooser that a swatch opens. The kind has to fit the
    // class of the control it is used on, since Perform casts to that class.
    enum Kind { Row, Type, Toggle, Value, Pick } kind = Row;
    // For Row this is the zero-based popup row, for Value the slider's own position. It is -1 when
    // a row is named by its text instead.
    int number = 0;
    // A row's full text for Row, the characters to type for Type. Perform tests this pointer
    // first, so a null text means that the row number counts. The pointer is not owned; string
    // literals serve here because they outlive the static table.
    const char *text = nullptr;
    // Read for Pick alone; the other kinds leave it an invalid QColor.
    QColor colour = {};
};
// A literal 0 binds to this overload and not to the text one, because int is an exact match while
// a pointer would need a conversion. ChooseRow(0) therefore means the first row.
Edit ChooseRow(int row) { return {.kind = Edit::Row, .number = row}; }
// The row is looked up when the edit is performed, not here, so a text the popup lacks shows up as
// a failed assertion in Perform. The -1 keeps the number from passing for a real row.
Edit ChooseRow(const char *text) { return {.kind = Edit::Row, .number = -1, .text = text}; }
Edit Typing(const char *text) { return {.kind = Edit::Type, .text = text}; }
// Turns the box over from whatever the loaded record made it show. A case that expects "!decimate"
// thus depends on the box being ticked after the load, and one that expects ":map=1" on it being
// clear.
Edit Click() { return {.kind = Edit::Toggle}; }
// The value is the knob position, which the chain may scale or shift. Position 150 of
// ColorBalanceRS appears as rs=0.5, that is (150 - 100) / 100, while position 30 of
// UnsharpenLumaAmount appears as luma_amount=3.
Edit Slide(int value) { return {.kind = Edit::Value, .number = value}; }
Edit PickColour(QColor colour) { return {.kind = Edit::Pick, .colour = colour}; }

// One edit of one control with all that it may cause. The cases are written as positional lists,
// so the order of these members is part of the table's format, and a case that needs alsoChanged
// but no setup has to pass {} for before.
struct EditCase {
    C id;
    Edit edit;
    // What the line holds afterwards; a leading "!" means what it no
    // longer holds.
    const char *fragment;
    // Handed to AddFilter, so it is in place before the window loads and before the test copies
    // the record. What it sets is therefore never counted among the fields changed by the edit.
    FilterSetter before = {}; // the record's state that lets the field reach the line
    // The comparison is exact, so a rule's extra writes have to be listed here. Choosing
    // RenderTimecodeType row 4, for example, also rewrites RenderTimeCodeStart: its last separator
    // goes from ":" to ";", as the expected text 09:57:00;00 shows.
    QStringList alsoChanged = {}; // fields a rule of the control writes besides its own
};

// The type is the filter name given to AddFilter, so it has to match a name the filter catalogue
// knows. The cases under it share nothing but that name: each one gets a new item and a new
// record.
struct PageCases {
    const char *type;
    std::vector<EditCase> cases;
};

// What the line of the item holds from the filter: the chain, and the
// options that the analysis passes (crop detection, the first stabilisation
// pass) take from the record.
QString LineOf(const batchObject &item, const FilterObject &filter)
{
    // The chain is built for the input at index 0, while the two parameters are read only for the
    // analysis parts further down. The caller has to pass the item that stands first in the batch
    // and its record, or the line would mix two sources. The same context is read again after the
    // build because the trim options are left in it: a start of 2.5 shows up as " -ss 2.5" there
    // and not among the filters.
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    // The time cutter's seconds go into the trim options.
    QString line = BuildVideoFilterChain(ctx) + ctx.TrimStartArgument + ctx.TrimDurationArgument;
    // The black-frame mode decides which of the detected ends are cut.
    if (SameText(filter.filterType, QStringLiteral("Blackframe Detection"))) {
        // The times 1.0 and 9.0 are fixed, so the mode alone decides the result and no detection
        // has to run. The start option is joined straight after "black", which lets the case with
        // "!black -ss" check that mode 2 cuts nothing at the start.
        const BlackFrameTrim trim = BlackFrameArguments(filter.blackdetectMode, 1.0, 9.0);
        line += QStringLiteral(" | black") + trim.ss + trim.t;
    }
    // These settings are read from the item, not from the record, and only after the chain was
    // built above. The middle 2 is part of this test's own text. A threshold slid to 50 gives
    // "cropdetect=50:2:0", and a reset of 7 with the threshold left alone gives
    // "cropdetect=36:2:7".
    if (item.checkCropDetectSize)
        line += QStringLiteral(" | cropdetect=%1:2:%2 modulus=%3")
                    .arg(item.checkCropThreshold)
                    .arg(item.checkCropReset)
                    .arg(item.checkCropModulus);
    // The options of the first pass are not in the chain, which holds the second pass as
    // vidstabtransform, so they are added from the record. The cases expect the edited option
    // straight after "vidstabdetect=", as in "vidstabdetect=accuracy=9"; this works only while
    // options at their defaults are left out of the text.
    if (SameText(filter.filterType, QStringLiteral("Video Stabilization")))
        line += QStringLiteral(" | vidstabdetect=")
                + VidStabDetectOptions(filter.VidStabShakiness, filter.VidStabAccuracy, filter.VidStabStepsize,
                                       filter.VidStabMincontrast, filter.VidStabTripod);
    return line;
}

// Needed by the modulus, threshold and reset cases: LineOf shows these numbers only while the item
// asks for a crop detection.
const FilterSetter CropFromDetection = [](FilterObject &f) { f.CropMode = 0; };
// The four margins, the colour and the rescale box reach the pad filter in this mode. The case for
// the CustomPadding box itself starts without it, as its click is what turns the mode on.
const FilterSetter CustomPadding = [](FilterObject &f) { f.PadCustom = true; };
// Lets the type, start, position, font size and opacity reach the line. With nothing else set, the
// expected text starts at 09:57:00:00 with r=25.
const FilterSetter CustomTimecode = [](FilterObject &f) { f.RenderTimecodeCustom = true; };
// Gives the interpolation a rate to start from, so the other options of that page have a filter to
// appear in. The rate's own case moves from this 25 to 50, which keeps its edit a real change.
const FilterSetter Fps25 = [](FilterObject &f) { f.minterpolateFPS = QStringLiteral("25"); };
// Both "all" choices go to row 0, so the separate space, transfer, primaries and range settings
// are what the chain writes. The cases for the two "all" popups do without it.
const FilterSetter ManualColours = [](FilterObject &f) { f.ColorSpaceInAll = f.ColorSpaceOutAll = 0; };
// Used by each case of the neural network deinterlacer, whose options are looked for in a line
// that already names a weights file.
const FilterSetter Weights = [](FilterObject &f) { f.NnediWeightsFile = QStringLiteral("/home/user/nnedi3_weights.bin"); };
// Sets a picture and a scaled size but not the rescale flag. Ticking that box is then enough to
// give "scale=64:32", and a case that edits one side finds the other side from here: a typed width
// of 80 gives "scale=80:32".
const FilterSetter OverlayFile = [](FilterObject &f) {
    f.WatermarkFile = QStringLiteral("/logos/logo.png");
    f.WatermarkScaleX = QStringLiteral("64");
    f.WatermarkScaleY = QStringLiteral("32");
};

// The table serves two purposes: it drives the edits, and the test that runs it compares its
// controls with the window's rows at the end. A new editable control therefore needs a case here
// before that test passes again.
const std::vector<PageCases> &AllCases()
{
    // Built once, on the first call, and then shared by reference. Row numbers count from 0 and
    // follow the order of the popup, so a row inserted in a popup shifts the cases below it.
    // Fragments hold the written form: Vibrancerbal at 500 becomes rbal=-5, from (500 - 1000) /
    // 100, and SmartBlurLumaThreshold at 400 becomes lt=1, from (400 - 300) / 100.
    static const std::vector<PageCases> pages = {
        {"Cropping",
         {
             {C::SquarePixelMode, ChooseRow(0), "scale=iw*sar:ih,crop=in_w-0"},
             {C::AutoCropTypes, ChooseRow(3), "crop=\"min(iw\\,ih*(16/9)):ow/(16/9)\""},
             {C::CropModulus, ChooseRow(2), "modulus=4", CropFromDetection},
             {C::CropRescale, Click(), "crop=in_w-0:in_h-0:0:0,scale=1920:1080"},
             {C::CropTop, Typing("10"), "crop=in_w-0:in_h-10:0:10"},
             {C::CropLeft, Typing("8"), "crop=in_w-8:in_h-0:8:0"},
             {C::CropRight, Typing("6"), "crop=in_w-6:in_h-0:0:0"},
             {C::CropBottom, Typing("4"), "crop=in_w-0:in_h-4:0:0"},
             {C::AutoCropThreshold, Slide(50), "cropdetect=50:2:0", CropFromDetection},
             {C::AutoCropReset, Slide(7), "cropdetect=36:2:7", CropFromDetection},
         }},
        {"Padding",
         {
             {C::AutoPad169, Click(), "pad=max(iw\\,ih*(16/9))+1"},
             {C::AutoPad43, Click(), "pad=max(iw\\,ih*(4/3))+1"},
             {C::CropForceKeepAspectRatio1, Click(), "!scale=1920:1080",
              [](FilterObject &f) { f.PadCustom = f.PadRescaleResolution = true; }},
             {C::CropRescale1, Click(), "pad=in_w+0:in_h+0:0:0,scale=1920:1080", CustomPadding},
             {C::CustomPadding, Click(), "pad=in_w+0:in_h+0:0:0"},
             {C::PadLeft, Typing("12"), "pad=in_w+12:in_h+0:12:0", CustomPadding},
             {C::PadTop, Typing("6"), "pad=in_w+0:in_h+6:0:6", CustomPadding},
             {C::PadRight, Typing("4"), "pad=in_w+4:in_h+0:0:0", CustomPadding},
             {C::PadBottom, Typing("2"), "pad=in_w+0:in_h+2:0:0", CustomPadding},
             {C::PaddingColor, PickColour(QColor(255, 0, 0)), "pad=in_w+0:in_h+0:0:0:color=0xFF0000", CustomPadding},
         }},
        {"Telecine",
         {
             {C::TelecineOrder, ChooseRow(2), "fieldmatch=order=tff"},
             {C::TelecineMode, ChooseRow(2), ":mode=pc_u"},
             {C::TelecineField, ChooseRow(1), ":field=bottom"},
             {C::TelecineCombMatch, ChooseRow(2), ":combmatch=full"},
             {C::TelecineCombdbg, ChooseRow(1), ":combdbg=pcn"},
             {C::TelecineDecimate, Click(), "!decimate"},
         }},
        {"Yadif",
         {
             {C::YadifMode, ChooseRow(3), "yadif=mode=3"},
             {C::Yadifparity, ChooseRow(2), ":parity=1"},
             {C::YadifAuto, ChooseRow(1), ":deint=1"},
         }},
        {"Kernel Deinterlacing",
         {
             {C::Kerndeintmap, Click(), ":map=1"},
             {C::Kerndeintorder, Click(), ":order=1"},
             {C::Kerndeintsharp, Click(), ":sharp=1"},
             {C::Kerndeinttwosharp, Click(), ":twoway=1"},
             {C::Kerndeintthres, Slide(40), "kerndeint=thresh=40"},
         }},
        {"Temporal Field Interlacing",
         {
             {C::TInterlacedMode, ChooseRow(6), "tinterlace=6"},
             {C::TInterlacedLowPass, Click(), ":low_pass_filter"},
         }},
        {"(De)interleave Fields",
         {
             {C::ILluma_mode, ChooseRow(1), "il=luma_mode=deinterleave"},
             {C::ILChroma_mode, ChooseRow(2), ":chroma_mode=interleave"},
             {C::ILAlpha_mode, ChooseRow(1), ":alpha_mode=deinterleave"},
             {C::ILluma_swap, Click(), ":luma_swap=1"},
             {C::ILChroma_swap, Click(), ":chroma_swap=1"},
             {C::ILAlpha_swap, Click(), ":alpha_swap=1"},
         }},
        {"Denoise Frames (2D DCT)",
         {
             {C::dctdnoizOverlap, ChooseRow(8), ":overlap=8"},
             {C::dctdnoizSigma, Slide(30), "dctdnoiz=30"},
         }},
        {"Scale",
         {
             {C::ScaleWidth, Typing("640"), "scale=w=640:h=1080"},
             {C::ScaleHeight, Typing("360"), "scale=w=1920:h=360"},
             // "1280x720 (HD720)" fills the size; with the aspect kept the
             // height follows the width, rounded to an even number.
             {C::ScalePreset, ChooseRow(17), "scale=w=1280:h=720", {}, {"ScaleWidth", "ScaleHeight"}},
             {C::ScaleKeepAspectRatio, Click(), "scale=w=1920:h=-2", {}, {"ScaleHeight"}},
             {C::ScaleInterlacingMode, ChooseRow(1), ":interl=1"},
             {C::ScaleInColorMatrix, ChooseRow(1), ":in_color_matrix=bt709"},
             {C::ScaleOutColorMatrix, ChooseRow(3), ":out_color_matrix=bt601"},
             {C::ScaleInRange, ChooseRow(2), ":in_range=mpeg"},
             {C::ScaleOutRange, ChooseRow(5), ":out_range=pc"},
             {C::ScaleforceOriginalAspectRatio, ChooseRow(2), ":force_original_aspect_ratio=increase"},
         }},
        {"Render Timecode",
         {
             {C::RenderTimecodeReal, Click(), "%{pts \\\\: hms}"},
             {C::RenderTimecodeCustom, Click(), "timecode='09\\:57\\:00\\:00': r=25"},
             {C::RenderTimecodeType, ChooseRow(4), "timecode='09\\:57\\:00\\;00': r=29.97", CustomTimecode,
              {"RenderTimeCodeStart"}},
             {C::RenderTimeCodeStart, Typing("01:02:03:04"), "timecode='01\\:02\\:03\\:04'", CustomTimecode},
             {C::RenderTimecodeFrameNumber, Click(), "frame %{n}"},
             {C::RenderTimecodeFrameType, Click(), "%{pict_type}"},
             {C::RenderTimecodePos, ChooseRow(2), "x=main_w-20-text_w: y=20", CustomTimecode},
             {C::RenderTimecodeFontSize, ChooseRow(11), "fontsize=24:", CustomTimecode},
             {C::RenderTimecodeOpacity, Slide(50), "boxcolor=0x00000000@0.5", CustomTimecode},
         }},
        {"Color Balance",
         {
             {C::ColorBalanceRS, Slide(150), "colorbalance=rs=0.5"},
             {C::ColorBalanceGS, Slide(40), "colorbalance=gs=-0.6"},
             {C::ColorBalanceBS, Slide(200), "colorbalance=bs=1"},
             {C::ColorBalanceRM, Slide(0), "colorbalance=rm=-1"},
             {C::ColorBalanceGM, Slide(125), "colorbalance=gm=0.25"},
             {C::ColorBalanceBM, Slide(90), "colorbalance=bm=-0.1"},
             {C::ColorBalanceRH, Slide(110), "colorbalance=rh=0.1"},
             {C::ColorBalanceGH, Slide(170), "colorbalance=gh=0.7"},
             {C::ColorBalanceBH, Slide(20), "colorbalance=bh=-0.8"},
         }},
        {"Convert Color Matrix",
         {
             {C::ColorMatrixSource, ChooseRow(1), "colormatrix=bt601:bt709"},
             {C::ColorMatrixDestination, ChooseRow(7), "colormatrix=bt709:fcc"},
         }},
        {"Dejudder", {{C::Dejudder, ChooseRow(2), "dejudder=20"}}},
        {"Overlay",
         {
             {C::WatermarkPosition, ChooseRow(4), "overlay=x=main_w-overlay_w-10:y=main_h-overlay_h-10", OverlayFile},
             {C::WatermarkXOffset, Typing("25"), "overlay=x=25:y=10", OverlayFile},
             {C::WatermarkYOffset, Typing("15"), "overlay=x=10:y=15", OverlayFile},
             {C::WatermarkTransparency, Slide(40), "[wm]lut=a=val*0.6[wm]", OverlayFile},
             {C::WatermarkRescale, Click(), "[wm]scale=64:32[wm]", OverlayFile},
             {C::WatermarkScaleX, Typing("80"), "[wm]scale=80:32[wm]",
              [](FilterObject &f) { OverlayFile(f), f.WatermarkRescale = true; }},
             {C::WatermarkScaleY, Typing("48"), "[wm]scale=64:48[wm]",
              [](FilterObject &f) { OverlayFile(f), f.WatermarkRescale = true; }},
         }},
        {"Video Fade-In/Out",
         {
             {C::FadeIn, Typing("2.5"), "fade=in:0:63"},
             {C::FadeOut, Typing("1"), "fade=out:225:25"},
             {C::FadeAlpha, Slide(30), "fade=in:0:25:1", [](FilterObject &f) { f.FadeIn = 1; }},
         }},
        {"Boxblur",
         {
             {C::BoxBlurLumaRadius, Slide(5), "boxblur=luma_radius=5"},
             {C::BoxBlurLumaPower, Slide(3), ":luma_power=3"},
             {C::BoxBlurChromaRadius, Slide(4), ":chroma_radius=4"},
             {C::BoxBlurChromaPower, Slide(2), ":chroma_power=2", [](FilterObject &f) { f.BoxBlurChromaRadius = 1; }},
             {C::BoxBlurAlphaRadius, Slide(3), ":alpha_radius=3"},
             {C::BoxBlurAlphaPower, Slide(2), ":alpha_power=2", [](FilterObject &f) { f.BoxBlurAlphaRadius = 1; }},
         }},
        {"Rotate",
         {
             {C::RotateFlipHorizontal, Click(), "hflip"},
             {C::RotateFlipVertical, Click(), "vflip"},
             {C::RotateTurn, ChooseRow(1), "transpose=1"},
             {C::RotateAngle, Typing("45"), "rotate=45*PI/180"},
             {C::RotateBilinearInterpolation, Click(), "rotate=45*PI/180:bilinear=0",
              [](FilterObject &f) { f.RotateAngle = 45; }},
         }},
        {"Motion-compensation Deinterlacing",
         {
             {C::MCDeintMode, ChooseRow(3), "mcdeint=mode=extra_slow:"},
             {C::MCDeintParity, ChooseRow(1), "parity=bff:"},
             {C::MCDeintQP, Slide(7), "qp=7"},
         }},
        {"Enhanced LBG",
         {
             {C::elbgLength, Slide(128), "elbg=codebook_length=128"},
             {C::elbgSteps, Slide(5), ":nb_steps=5"},
             {C::elbgSeed, Slide(3), ":seed=3"},
         }},
        {"Edge Detect",
         {
             {C::EdgeDetectLow, Slide(30), "edgedetect=low=0.3"},
             {C::EdgeDetectHigh, Slide(60), ":high=0.6"},
             {C::EdgeDetectMode, ChooseRow(0), ":mode=0"},
         }},
        {"Draw Text",
         {
             {C::DrawTextSetText, ChooseRow(3), ":text=%{n}"},
             {C::DrawTextText, Typing("Hello world"), ":text=\"Hello world\""},
             {C::DrawTextAlpha, Slide(50), "fontcolor=0x000000@0.5"},
             {C::DrawTextFont, ChooseRow("DejaVu Serif"), "drawtext=font=\"'DejaVu Serif'\":"},
             {C::DrawTextSize, ChooseRow(13), ":fontsize=30:"},
             {C::DrawTextColor, PickColour(QColor(255, 0, 0)), "fontcolor=0xFF0000@1"},
             {C::DrawTextBoxBorderW, Slide(5), ":borderw=5", [](FilterObject &f) { f.DrawTextBox = true; }},
             {C::DrawTextShadowX, Slide(3), ":shadowx=3"},
             {C::DrawTextShadowY, Slide(4), ":shadowy=4"},
             {C::DrawTextShadowColor, PickColour(QColor(0, 255, 0)), ":shadowcolor=00FF00@1"},
             {C::DrawTextBox, Click(), ":box=1:boxcolor=000000@1"},
             {C::DrawTextBoxColor, PickColour(QColor(0, 0, 255)), ":boxcolor=0000FF@1",
              [](FilterObject &f) { f.DrawTextBox = true; }},
             {C::DrawTextPosX, Typing("40"), ":x=40:"},
             {C::DrawTextPosXSet, ChooseRow(2), ":x=main_w/2-tw/2"},
             {C::DrawTextPosY, Typing("60"), ":y=60:"},
             {C::DrawTextPosYSet, ChooseRow(3), ":y=main_h-30"},
             {C::DrawTextScroll, Click(), ":x=\"w-t*w/5\""},
             {C::DrawTextScrollSpeed, Slide(100), ":x=\"w-t*w/10\"", [](FilterObject &f) { f.DrawTextScrolling = true; }},
         }},
        {"Color Curves", {{C::CurvesPreset, ChooseRow(10), "curves=vintage"}}},
        {"Color Histogram EQ",
         {
             {C::HisteqStrength, Slide(50), "histeq=strength=0.5"},
             {C::HisteqIntensity, Slide(40), ":intensity=0.4"},
             {C::HisteqAntibanding, ChooseRow(2), ":antibanding=strong"},
         }},
        {"W3F Deinterlacing Filter",
         {
             {C::w3fdifFilter, ChooseRow(1), "w3fdif=filter=simple"},
             {C::w3fdifDeint, ChooseRow(1), ":deint=interlaced"},
         }},
        {"Vignette",
         {
             {C::VignetteAngle, Slide(157), "vignette=angle=1.57"},
             {C::VignetteMode, ChooseRow(1), ":mode=backward"},
             {C::VignetteEval, ChooseRow(1), ":eval=frame"},
             {C::VignetteAspect, ChooseRow(3), ":aspect=4/3"},
             {C::VignetteDither, Click(), ":dither=1"},
         }},
        {"(Un)Sharpen",
         {
             {C::Unsharpenlumamsizex, Slide(7), "unsharp=luma_msize_x=7"},
             {C::Unsharpenlumamsizey, Slide(9), ":luma_msize_y=9"},
             {C::UnsharpenLumaAmount, Slide(30), ":luma_amount=3"},
             {C::UnsharpenChromamsizex, Slide(11), ":chroma_msize_x=11"},
             {C::UnsharpenChromamsizey, Slide(13), ":chroma_msize_y=13"},
             {C::UnsharpenChromaAmount, Slide(-20), ":chroma_amount=-2"},
         }},
        {"3D Denoise",
         {
             {C::hqdn3dLumaSpatial, Slide(8), "hqdn3d=luma_spatial=8"},
             {C::hqdn3dChromaspatial, Slide(9), ":chroma_spatial=9"},
             {C::hqdn3dLumatmp, Slide(10), ":luma_tmp=10"},
             {C::hqdn3dchromatmp, Slide(11), ":chroma_tmp=11"},
         }},
        {"Overcompl.Wavelet Denoiser",
         {
             {C::OwDenoiseDepth, Slide(10), "owdenoise=depth=10"},
             {C::OwDenoiseLumaStrength, Slide(200), ":luma_strength=200"},
             {C::OwDenoiseChromaStrength, Slide(300), ":chroma_strength=300"},
         }},
        {"Set PTS", {{C::SetPTSValue, Typing("PTS-STARTPTS"), "setpts=\"PTS-STARTPTS\""}}},
        {"Fieldorder", {{C::FieldOrder, ChooseRow(1), "fieldorder=bff"}}},
        {"FramePack (3D)",
         {{C::FramePackFormat, ChooseRow(3), "framepack=columns",
           [](FilterObject &f) { f.FramePackExternalFile = QStringLiteral("/clips/right eye.mp4"); }}}},
        {"Convert Stereo 3D",
         {
             {C::stereo3dInputFormat, ChooseRow(12), "stereo3d=icl:sbsl"},
             {C::stereo3dOutputFormat, ChooseRow(32), "stereo3d=sbsl:hdmi"},
         }},
        {"Delogo",
         {
             {C::DelogoTop, Typing("5"), ":y=5:"},
             {C::DelogoLeft, Typing("7"), "delogo=x=7:"},
             {C::DelogoWidth, Typing("50"), ":w=50:"},
             {C::DelogoHeight, Typing("40"), ":h=40"},
             {C::DelogoShow, Click(), ":show=1"},
         }},
        {"Color EQ Adjustment",
         {
             {C::EQContrast, Slide(150), "contrast=1.5"},
             {C::EQBrightness, Slide(130), "brightness=0.3"},
             {C::EQSaturation, Slide(120), "saturation=1.2"},
             {C::EQGamma, Slide(20), "gamma=0.2"},
         }},
        {"Smart Blur",
         {
             {C::SmartBlurLumaRadius, Slide(250), "smartblur=lr=2.5:"},
             {C::SmartBlurLumaStrength, Slide(150), ":ls=0.5:"},
             {C::SmartBlurLumaThreshold, Slide(400), ":lt=1:"},
             {C::SmartBlurChromaRadius, Slide(50), ":cr=0.5:"},
             {C::SmartBlurChromaStrength, Slide(40), ":cs=-0.6:"},
             {C::SmartBlurChromaThreshold, Slide(100), ":ct=-2"},
         }},
        {"Video Stabilization",
         {
             {C::VidStabShakiness, Slide(8), "vidstabdetect=shakiness=8"},
             {C::VidStabAccuracy, Slide(9), "vidstabdetect=accuracy=9"},
             {C::VidStabStepsize, Slide(12), "vidstabdetect=stepsize=12"},
             {C::VidStabMincontrast, Slide(50), "vidstabdetect=mincontrast=0.5"},
             {C::VidStabTripod, Slide(3), "vidstabdetect=tripod=3"},
             {C::VidStabSmoothing, Slide(20), "vidstabtransform=smoothing=20:"},
             {C::VidStabMaxshift, Slide(10), "maxshift=10:"},
             {C::VidStabMaxangle, Slide(2), "maxangle=2:"},
             {C::VidStabOptalgo, ChooseRow(1), "optalgo=avg:"},
             {C::VidStabCrop, ChooseRow(1), "crop=black:"},
             {C::VidStabZoom, Slide(150), "zoom=50:"},
             {C::VidStabZoomspeed, Slide(50), "zoomspeed=0.5:"},
             {C::VidStabOptZoom, ChooseRow(2), "optzoom=2:"},
             {C::VidStabInterpol, ChooseRow(3), "interpol=3:"},
             {C::VidStabInvert, Click(), "invert=1:"},
             {C::VidStabRelative, Click(), "relative=1:"},
             {C::VidStabVirtualTripod, Click(), "vidstabtransform=tripod=1:"},
         }},
        {"HQ magnification/scaling", {{C::hqxScale, ChooseRow(2), "hqx=4"}}},
        {"Time Cutter",
         {
             {C::TimeCutterStart, Typing("2.5"), " -ss 2.5"},
             {C::TimeCutterEnd, Typing("3"), " -t 7"},
         }},
        {"Deshake",
         {
             {C::DeshakeTop, Typing("-12"), ":y=-12:"},
             {C::DeshakeLeft, Typing("8"), "deshake=x=8:"},
             {C::DeshakeWidth, Typing("64"), ":w=64:"},
             {C::DeshakeHeight, Typing("48"), ":h=48:"},
             {C::DeshakeBlockSize, Slide(16), ":blocksize=16:"},
             {C::DeshakeContrast, Slide(200), ":contrast=200:"},
             {C::DeshakeEdge, ChooseRow(1), ":edge=1:"},
             {C::DeshakeSearchStrategy, ChooseRow(1), ":search=1"},
         }},
        {"Frame Rate (by Interpolating)",
         {
             {C::FramerateFPS, ChooseRow("23.976fps NTSC"), "framerate=fps=23.976:"},
             {C::FramerateInterpStart, Slide(20), ":interp_start=20:"},
             {C::FramerateInterpEnd, Slide(200), ":interp_end=200:"},
             {C::FramerateScene, Slide(30), ":scene=30"},
             {C::FramerateSceneDetect, Click(), ":flags=0"},
         }},
        {"Framestep", {{C::FramestepStep, ChooseRow("3"), "framestep=3"}}},
        {"LUT 3D",
         {{C::LUT3DMode, ChooseRow(2), ":interp=tetrahedral",
           [](FilterObject &f) { f.LUT3DFile = QStringLiteral("/home/user/LUTs/film.cube"); }}}},
        {"Ad.Temp.Averaging Denoiser",
         {
             {C::atadenoiseA1, Slide(10), "atadenoise=0a=0.1:"},
             {C::atadenoiseB1, Slide(250), ":0b=2.5:"},
             {C::atadenoiseA2, Slide(5), ":1a=0.05:"},
             {C::atadenoiseB2, Slide(100), ":1b=1:"},
             {C::atadenoiseA3, Slide(30), ":2a=0.3:"},
             {C::atadenoiseB3, Slide(7), ":2b=0.07:"},
             {C::atadenoiseS, Slide(45), ":s=45"},
         }},
        {"Gradfun",
         {
             {C::GradfunStrength, Slide(250), "gradfun=2.5:"},
             {C::GradfunRadius, Slide(800), ":8"},
         }},
        {"Set SAR", {{C::SetSAR, Typing("4:3"), "setsar=4/3"}}},
        {"Set DAR", {{C::SetDAR, ChooseRow("2.35:1"), "setdar=2.35/1"}}},
        {"Background Blur",
         {
             {C::BlurredBackgroundOrientation, ChooseRow(1), "scale=ih*16/9"},
             {C::BlurredBackgroundBlurStrength, Slide(25), "luma_radius=min(h\\,w)/25:"},
         }},
        {"Detelecine",
         {
             {C::DetelecineFirstField, ChooseRow(1), "detelecine=first_field=1"},
             {C::DetelecineStartField, Slide(3), ":start_frame=3"},
             {C::DetelecinePattern, Typing("2332"), ":pattern=2332"},
         }},
        {"Frame Rate Motion Interpolation",
         {
             {C::MInterpolateFPS, ChooseRow("50fps"), "minterpolate=fps=50:", Fps25},
             {C::MInterpolateMiMode, ChooseRow(1), ":mi_mode=blend", Fps25},
             {C::MInterpolatemcmode, ChooseRow(1), ":mc_mode=aobmc", Fps25},
             {C::MInterpolatememode, ChooseRow(0), ":me_mode=bidir", Fps25},
             {C::MInterpolateme, ChooseRow(0), ":me=esa", Fps25},
             {C::MInterpolatembsize, ChooseRow(0), ":mb_size=4", Fps25},
             {C::MInterpolatesearchparam, ChooseRow(7), ":search_param=512", Fps25},
             {C::MInterpolatevsmbc, Click(), ":vsbmc=1", Fps25},
             {C::MInterpolatescd, ChooseRow(0), ":scd=none", Fps25},
             {C::MInterpolatescdthreshold, Slide(20), ":scd_threshold=20", Fps25},
         }},
        {"Color Space",
         {
             {C::ColorSpaceInAll, ChooseRow(5), "colorspace=iall=bt709:all=bt470m"},
             {C::ColorSpaceOutAll, ChooseRow(8), ":all=bt2020"},
             {C::ColorspaceInputColorSpace, ChooseRow(5), "ispace=ycgco", ManualColours},
             {C::ColorSpaceInputtransfer, ChooseRow(7), ":itrc=srgb", ManualColours},
             {C::ColorSpaceInPrimaries, ChooseRow(5), ":iprimaries=film", ManualColours},
             {C::ColorSpaceInRange, ChooseRow(3), ":irange=jpeg", ManualColours},
             {C::ColorspaceOuputColorSpace, ChooseRow(1), ":space=fcc", ManualColours},
             {C::ColorSpaceOutputtransfer, ChooseRow(3), ":trc=gamma22", ManualColours},
             {C::ColorSpaceOutputPrimaries, ChooseRow(8), ":primaries=bt2020", ManualColours},
             {C::ColorSpaceOutputRange, ChooseRow(2), ":range=pc", ManualColours},
             {C::ColorSpaceOutputFormat, ChooseRow(2), ":format=yuv420p10"},
             {C::ColorSpaceFast, Click(), ":fast=1"},
             {C::ColorSpaceDither, ChooseRow(1), ":dither=fsb"},
             {C::ColorSpaceWPadapt, ChooseRow(2), ":wpadapt=vonkries"},
         }},
        {"Video Reverse", {{C::VideoReverse, Click(), "!reverse"}}},
        {"Pixel Format", {{C::PixelFormat, ChooseRow("RGB24"), "format=pix_fmts=rgb24"}}},
        {"Extract Field", {{C::ExtractField, ChooseRow(1), "field=type=1"}}},
        {"Deblock",
         {
             {C::deBlockFilterType, ChooseRow(0), "deblock=filter=weak:"},
             {C::deBlockBlockSize, Slide(16), ":block=16:"},
             {C::deBlockAlphaThreshold, Slide(500), ":alpha=0.5:"},
             {C::deBlockBetaThreshold, Slide(50), ":beta=0.05:"},
             {C::deBlockGammaThreshold, Slide(200), ":gamma=0.2:"},
             {C::deBlockDeltaThreshold, Slide(1000), ":delta=1"},
         }},
        {"Blackframe Detection", {{C::BlackDetectMode, ChooseRow(2), "!black -ss"}}},
        {"Denoise NL Means",
         {
             {C::NLmeansDenoising, Slide(10), "nlmeans=s=10:"},
             {C::NLmeansPatchsize, Slide(9), ":p=9:"},
             {C::NLmeansResearchsize, Slide(21), ":r=21"},
         }},
        {"Normalize",
         {
             {C::NormalizeSmoothing, Slide(10), ":smoothing=10:"},
             {C::NormalizeIndependence, Slide(50), ":independence=0.5:"},
             {C::NormalizeStrength, Slide(30), ":strength=0.3"},
         }},
        {"Deinterlace Neural Network",
         {
             {C::NnediDeint, ChooseRow(1), ":deint=interlaced", Weights},
             {C::NnediField, ChooseRow(2), ":field=t", Weights},
             {C::NnediNSize, ChooseRow(3), ":nsize=s48x6", Weights},
             {C::NnediNNS, ChooseRow(4), ":nns=n256", Weights},
             {C::NnediQual, ChooseRow(1), ":qual=slow", Weights},
             {C::NnediEtype, ChooseRow(1), ":etype=s", Weights},
             {C::NnediPscrn, ChooseRow(0), ":pscrn=none", Weights},
         }},
        {"Remove Grain",
         {
             {C::RemovegrainMode1, ChooseRow(7), "removegrain=m0=7:"},
             {C::RemovegrainMode2, ChooseRow(23), ":m1=23:"},
             {C::RemovegrainMode3, ChooseRow(4), ":m2=4:"},
             {C::RemovegrainMode4, ChooseRow(1), ":m3=1"},
         }},
        {"Bob Weaver Deinterlacing",
         {
             {C::bwdifMode, ChooseRow(0), "bwdif=mode=0"},
             {C::bwdifParity, ChooseRow(1), ":parity=1"},
             {C::bwdifDeint, ChooseRow(1), ":deint=1"},
         }},
        {"Vaguedenoiser",
         {
             {C::VaguedenoiserThreshold, Slide(10), "vaguedenoiser=threshold=10:"},
             {C::VaguedenoiserMethode, ChooseRow(1), ":method=soft:"},
             {C::VaguedenoiserNsteps, Slide(4), ":nsteps=4:"},
             {C::VaguedenoiserPercent, Slide(50), ":percent=50"},
             {C::VaguedenoiserPlanes, ChooseRow(2), ":planes=2"},
         }},
        {"Pad Frames",
         {
             {C::tPadStartFrames, Slide(10), "tpad=start=10:"},
             {C::tPadKindFramesStart, ChooseRow(1), ":start_mode=clone"},
             {C::tPadEndFrames, Slide(5), ":stop=5:stop_mode=add"},
             {C::tPadKindFramesEnd, ChooseRow(1), ":stop_mode=clone", [](FilterObject &f) { f.tPadEndFrames = 5; }},
         }},
        {"Vibrance",
         {
             {C::VibranceIntensity, Slide(300), "vibrance=intensity=1:"},
             {C::Vibrancerbal, Slide(500), ":rbal=-5:"},
             {C::Vibrancegbal, Slide(1500), ":gbal=5:"},
             {C::Vibrancebbal, Slide(2000), ":bbal=10"},
             {C::VibranceAlternate, Click(), ":alternate=1"},
         }},
        {"Deflicker",
         {
             {C::DeflickerSize, Slide(9), "deflicker=size=9"},
             {C::DeflickerMode, ChooseRow(6), ":mode=median"},
         }},
        {"Tonemap",
         {
             {C::ToneMapType, ChooseRow(5), "tonemap=tonemap=hable"},
             {C::ToneMapTune, Slide(50), ":param=0.5"},
             {C::ToneMapDesaturation, Slide(50), ":desat=0.5"},
             {C::ToneMapPeak, Slide(1000), ":peak=10"},
         }},
        {"MPDecimate",
         {
             {C::mpdecimateMax, Slide(3), "mpdecimate=max=3:"},
             {C::mpdecimateHi, Slide(1000), ":hi=1000:"},
             {C::mpdecimateLo, Slide(100), ":lo=100:"},
             {C::mpdecimateFrac, Slide(50), ":frac=0.5"},
             {C::MPDecimatePTS, Click(), "!setpts"},
         }},
        {"Block-Matching Denoiser",
         {
             {C::bm3dSigma, Slide(10), "bm3d=sigma=10"},
             {C::bm3dBlock, Slide(5), ":block=5"},
             {C::bm3dBstep, Slide(8), ":bstep=8"},
             {C::bm3dGroup, Slide(4), ":group=4"},
             {C::bm3dRange, Slide(16), ":range=16"},
             {C::bm3dMstep, Slide(2), ":mstep=2"},
             {C::bm3dThmse, Slide(50), ":thmse=50"},
             {C::bm3dHdthr, Slide(3), ":hdthr=3"},
             {C::bm3dEstim, ChooseRow(1), ":estim=1"},
         }},
        {"Convert 360 Video",
         {
             {C::v360Input, ChooseRow(25), "v360=input=octahedron:"},
             {C::v360Output, ChooseRow(1), ":output=c3x2:"},
             {C::v360Interp, ChooseRow(8), ":interp=mitchell:"},
             {C::v360Instereo, ChooseRow(1), ":in_stereo=sbs:"},
             {C::v360Outstereo, ChooseRow(2), ":out_stereo=tb"},
             {C::v360Yaw, Slide(90), ":yaw=90"},
             {C::v360Pitch, Slide(270), ":pitch=-90"},
             {C::v360Roll, Slide(45), ":roll=45"},
             {C::v360RoOrder, ChooseRow(5), ":rorder=pry"},
             {C::v360FlipH, Click(), ":h_flip=1"},
             {C::v360FlipV, Click(), ":v_flip=1"},
             {C::v360FlipD, Click(), ":d_flip=1"},
             {C::v360Intrans, Click(), ":in_trans=1"},
             {C::v360Outtrans, Click(), ":out_trans=1"},
             {C::v360Alphamask, Click(), ":alpha_mask=1"},
         }},
        {"Zscale",
         {
             {C::ZscaleWidth, Typing("640"), "zscale=size=640x480", [](FilterObject &f) { f.ZscaleHeight = 480; }},
             {C::ZscaleHeight, Typing("360"), "zscale=size=640x360", [](FilterObject &f) { f.ZscaleWidth = 640; }},
             {C::ZscaleDither, ChooseRow(3), "dither=error_diffusion"},
             {C::ZscaleFilter, ChooseRow(5), "filter=lanczos"},
             {C::ZscaleRange, ChooseRow(2), "range=full"},
             {C::ZscalePrimaries, ChooseRow(4), "primaries=2020"},
             {C::ZscaleTransfer, ChooseRow(8), "transfer=arib-std-b67"},
             {C::ZscaleMatrix, ChooseRow(5), "matrix=2020_cl"},
             {C::ZscaleRangeIn, ChooseRow(1), "rangein=limited"},
             {C::ZscalePrimariesIn, ChooseRow(1), "primariesin=709"},
             {C::ZscaleTransferIn, ChooseRow(5), "transferin=2020_12"},
             {C::ZscaleMatrixIn, ChooseRow(2), "matrixin=470bg"},
             {C::ZscaleChromal, ChooseRow(6), "chromal=bottom"},
             {C::ZscaleChromalin, ChooseRow(1), "chromalin=left"},
         }},
        {"Decimate",
         {
             {C::DecimateCycle, Slide(10), "decimate=cycle=10:"},
             {C::DecimateDupthresh, Slide(250), ":dupthresh=2.5:"},
             {C::DecimateScthresh, Slide(30), ":scthresh=30"},
             {C::DecimateChroma, Click(), ":chroma=0"},
         }},
    };
    return pages;
}

// Does what the user does: a row chosen, a field's text replaced by typing,
// a check box clicked, a slider moved, a colour picked at a swatch.
void Perform(WindowFilters &window, const FilterPageRow &row, const Edit &edit)
{
    QWidget *control = window.Control(row.id);
    // A fatal assertion returns from this helper alone, and the calling test goes on. A control
    // that is not found therefore also shows up in the caller, as an edit that changed no field.
    ASSERT_TRUE(control) << row.name;
    switch (edit.kind) {
    case Edit::Row: {
        auto *popup = qobject_cast<QComboBox *>(control);
        // findText compares the whole row text by default, with case, so "50fps" has to be the
        // complete row. It gives -1 when no row matches.
        const int index = edit.text ? popup->findText(QLatin1String(edit.text)) : edit.number;
        // Stops both a text that was not found and a row beyond the end. Without the check the
        // popup would lose its selection, and the case would fail later with a less telling
        // message.
        ASSERT_TRUE(index >= 0 && index < popup->count()) << row.name;
        // Qt signals an index change only when the index really differs. Choosing the row that is
        // already shown would store nothing, so the cases pick a row other than the loaded one.
        popup->setCurrentIndex(index);
        break;
    }
    case Edit::Type:
        // An editable combo box takes its text through an inner line edit, which exists only while
        // the combo is editable. Plain text fields go the other way below.
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // Emptied first, since the key presses would otherwise add to the text the load put
            // there.
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), QLatin1String(edit.text));
        } else {
            auto *field = qobject_cast<QLineEdit *>(control);
            // Selecting everything makes the first key replace the old text, as it does for a
            // user. Key presses also raise the signals of real typing, which setText does not, and
            // they come one at a time: "2.5" passes through "2" and "2." before its final value,
            // so the handlers have to cope with half-typed text.
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QLatin1String(edit.text));
        }
        break;
    case Edit::Toggle:
        // click() sends the clicked signal as well as toggled, where setChecked would send toggled
        // alone, so a handler bound to either one runs.
        qobject_cast<QCheckBox *>(control)->click();
        break;
    case Edit::Value:
        // Sets the raw position, in the slider's own range. Any scale belongs to the record or the
        // chain: 250 on atadenoiseB1 ends up as 2.5 in the line.
        qobject_cast<SliderHUDBase *>(control)->setValue(edit.number);
        break;
    case Edit::Pick: {
        // The recorder has to exist and hold its answer before the click, because the chooser
        // opens and closes inside that click. It lives only as long as this case block.
        DialogRecorder chooser;
        chooser.AnswerNextColour(edit.colour);
        // The mouse events are delivered before the call returns, so the picked colour has been
        // handled by the time the caller compares the record.
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    }
    }
}

// GoogleTest makes a new fixture, and with it a new window, for each test. Within one test the
// window is reused over many loads, so values left on its pages by an earlier load are part of
// what is tested. The window is constructed before SetUp runs and destroyed after TearDown.
class FilterWindowEdits : public ::testing::Test
{
protected:
    // Done before as well as after each test, since the tests work on globals such as BatchItems
    // and LoadingControls that outlive a fixture.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    WindowFilters window;
};

// Each case runs the same path: new item and record, load, copy of the record, one edit, then a
// comparison of the changed fields and of the line. The rows of the window are checked against the
// table once all cases have run.
TEST_F(FilterWindowEdits, EveryControlStoresItsFieldAndReachesTheLine)
{
    // Collects the controls that had a case. A set is enough because one control may have several.
    std::set<FilterControl> covered;
    for (const PageCases &page : AllCases()) {
        for (const EditCase &c : page.cases) {
            const FilterPageRow *row = RowOf(window, c.id);
            // This assertion sits in the test body, so a failure ends the whole test and the
            // remaining cases do not run. The EXPECT checks below let the loop go on to the next
            // case.
            ASSERT_TRUE(row) << page.type;
            // All cases fail at the same source lines, so the page and the control's name have to
            // be carried in the message.
            SCOPED_TRACE(std::string(page.type) + ": " + row->name);
            covered.insert(c.id);
            // A new item for each case keeps the edits apart. LineOf reads the input at index 0,
            // so this item has to be the one standing there.
            const auto item = NewFilterItem();
            const auto filter = AddFilter(*item, QLatin1String(page.type), c.before);
            ASSERT_TRUE(window.Load(item, 0));
            // A copy by value, taken after the load and the case's setup. The later difference is
            // then the work of the edit alone; a pointer would compare the record with itself.
            const FilterObject loaded = *filter;
            const QString lineBefore = LineOf(*item, *filter);

            Perform(window, *row, c.edit);

            // The control's own field, as its row names it, joined with what its rule writes
            // besides. For ScalePreset that makes ScalePreset, ScaleWidth and ScaleHeight.
            QStringList expected = QStringList{FieldNameOf(row->field)} + c.alsoChanged;
            QStringList changed = ChangedFields(loaded, *filter);
            // Both lists are sorted because the order in which fields are named carries no
            // meaning, while list equality depends on it.
            expected.sort();
            changed.sort();
            // Equality catches both kinds of error: an edit that did not reach its field and an
            // edit that also wrote somewhere else.
            EXPECT_EQ(changed, expected);
            const QString line = LineOf(*item, *filter);
            // The fragment alone would not prove that the edit did anything, as a text already in
            // the line before the edit would be found too. A line that has to differ closes that
            // gap.
            EXPECT_NE(line, lineBefore);
            const QString fragment = QLatin1String(c.fragment);
            // The mark is cut off before the search, so "!reverse" asks that "reverse" is gone
            // from the line.
            if (fragment.startsWith(u'!'))
                EXPECT_FALSE(line.contains(fragment.mid(1))) << line.toStdString();
            else
                EXPECT_TRUE(line.contains(fragment)) << line.toStdString();
        }
    }
    // Every control the user can change is in the table above.
    for (const FilterPageRow &row : window.Rows()) {
        // Rows without a bound field store nothing by themselves, so there is no edit to ask for.
        if (!row.field.bound())
            continue;
        // A read-only row shows a stored value that the user cannot type, so it needs no case.
        // What is checked instead is that its field really refuses typing; dropping the flag from
        // a row makes it need a case again.
        if (row.traits & ReadOnly) {
            EXPECT_TRUE(window.Get<QLineEdit>(row.id)->isReadOnly()) << row.name;
            continue;
        }
        // A set lookup by id. This is the check that makes a newly bound control fail, by name,
        // until it has a case in the table.
        EXPECT_TRUE(covered.count(row.id)) << "no edit case for " << row.name;
    }
}

// The two kinds of field differ in what they hold. The angle loses its fraction towards zero, so
// 22.5 is stored as 22 and -30.7 as -30 rather than -31, and text without a number gives 0. The
// fade lengths keep their fraction.
TEST_F(FilterWindowEdits, TheRotateAngleAndTheFadeLengthsKeepTheNumberTyped)
{
    const auto item = NewFilterItem();
    const auto rotate = AddFilter(*item, QStringLiteral("Rotate"));
    const auto fade = AddFilter(*item, QStringLiteral("Video Fade-In/Out"));
    const struct {
        FilterControl id;
        // The position of the record in the item, which follows the order of the AddFilter calls
        // above: 0 is the rotation, 1 the fade.
        int filter;
        const char *typed;
        double stored;
    } cases[] = {
        {C::RotateAngle, 0, "22.5", 22}, {C::RotateAngle, 0, "-30.7", -30}, {C::RotateAngle, 0, "abc", 0},
        {C::FadeIn, 1, "2.5", 2.5},      {C::FadeOut, 1, "0.25", 0.25},
    };
    // The cases run in order on the same two records. When "abc" is typed the angle still holds
    // -30 from the case before, so the expected 0 has to come from this edit and not from an
    // untouched default.
    for (const auto &c : cases) {
        ASSERT_TRUE(window.Load(item, c.filter));
        Perform(window, *RowOf(window, c.id), Typing(c.typed));
        // Read from the record itself, not from the control, so the check is on what was stored
        // and not on the text still standing in the field.
        const double stored = c.id == C::RotateAngle ? rotate->RotateAngle
                              : c.id == C::FadeIn    ? fade->FadeIn
                                                     : fade->FadeOut;
        EXPECT_DOUBLE_EQ(stored, c.stored) << c.typed;
    }
}

// A record whose every field that a control shows holds a value the
// control can show, other than the control's first one.
FilterObject RecordForEveryControl(const WindowFilters &window)
{
    // One record has the fields of all filter types, so a single one can give a value to the
    // controls on every page at once.
    FilterObject record;
    record.filterKind = QStringLiteral("Video");
    // The type decides the page that opens, and the loading test expects page 9 because of it. The
    // values for the other pages are filled in all the same.
    record.filterType = QStringLiteral("Scale");
    // A fixed seed gives the same values on each run, so a failure can be repeated. Adding or
    // moving a row changes the values drawn for the rows after it.
    QRandomGenerator random(50);
    for (const FilterPageRow &row : window.Rows()) {
        if (!row.field.bound())
            continue;
        QWidget *control = window.Control(row.id);
        // Row, text, number, flag and colour are all at hand here, because the kind of control
        // does not settle which of them the field stores. That is decided by the field's type
        // further down.
        ControlValue value;
        switch (row.kind) {
        case ControlKind::PopupMenu: {
            auto *popup = qobject_cast<QComboBox *>(control);
            // bounded() leaves out its upper limit, so the result runs from 1 to count - 1: a
            // popup of five rows gives 1 to 4. Row 0 is avoided because a control that was never
            // loaded could show it too. The popup needs at least two rows.
            value.row = 1 + random.bounded(popup->count() - 1);
            value.text = popup->itemText(value.row);
            // The number is taken from the row's text for fields that store a number instead of
            // the row or its text.
            value.number = Val(value.text);
            break;
        }
        case ControlKind::ComboBox:
            // Gives 3 to 42 as free text, which an editable box can show whether or not it has
            // such a row.
            value.text = QString::number(3 + random.bounded(40));
            value.number = Val(value.text);
            break;
        case ControlKind::Slider:
        case ControlKind::CentreSlider: {
            auto *slider = qobject_cast<SliderHUDBase *>(control);
            // Runs from the minimum plus 1 up to and including the maximum: a slider from 0 to 100
            // gives 1 to 100. The minimum is left out so that a slider the load never touched is
            // not taken for a loaded one.
            value.number = double(slider->Minimum() + 1 + random.bounded(int(slider->Maximum() - slider->Minimum())));
            break;
        }
        case ControlKind::CheckBox:
            // The opposite of what the control shows now, so the load has to turn the box over to
            // match the record.
            value.flag = !qobject_cast<QCheckBox *>(control)->isChecked();
            break;
        case ControlKind::Swatch:
            value.colour = QColor(random.bounded(256), random.bounded(256), random.bounded(256));
            break;
        default:
            // Plain text fields get a whole number from 1 to 900, which can be read back unchanged
            // whether the field stores it as text or as a number.
            value.text = QString::number(1 + random.bounded(900));
            value.number = Val(value.text);
            break;
        }
        // The bound field is a variant of member pointers, and its type selects the one assignment
        // that is compiled for it. An int field takes the popup row when its form is Row,
        // otherwise the number less the field's offset, cut to a whole number: position 150 with
        // an offset of 100 is stored as 50. A double field subtracts the same offset without the
        // cut.
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QString FilterObject::*>)
                    record.*member = value.text;
                else if constexpr (std::is_same_v<M, QColor FilterObject::*>)
                    record.*member = value.colour;
                else if constexpr (std::is_same_v<M, bool FilterObject::*>)
                    record.*member = value.flag;
                else if constexpr (std::is_same_v<M, int FilterObject::*>)
                    record.*member = row.field.form == StoredForm::Row ? value.row
                                                                       : CutToInt(value.number - row.field.offset);
                else if constexpr (std::is_same_v<M, double FilterObject::*>)
                    record.*member = value.number - row.field.offset;
            },
            row.field.member);
    }
    return record;
}

TEST_F(FilterWindowEdits, LoadingShowsTheRecordAndWritesNothing)
{
    const auto item = NewFilterItem();
    // Held by shared pointer, so the item and the test look at the same record and a write by the
    // window is seen here.
    auto filter = std::make_shared<FilterObject>(RecordForEveryControl(window));
    item->EncodeFilterObjects << filter;
    const FilterObject before = *filter;
    ASSERT_TRUE(window.Load(item, 0));
    // Filling the controls raises the same change signals as an edit does. This check fails if one
    // of them is stored while the window loads.
    EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    // The flag is global and has to be down again once Load returns, or it would still mark the
    // next edit as part of a load.
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(window.Page(), 9); // the scale page, from the filter catalogue

    // What every control shows is the record's value.
    FilterObject shown = before;
    // Reads the controls back into a copy of the record. Starting from that copy matters: fields
    // without a control stay equal, so a difference can only come from a control that shows
    // something else.
    window.ShownValues(shown);
    EXPECT_EQ(ChangedFields(before, shown), QStringList());

    // A second record replaces every value shown: nothing of the first
    // stays on the pages (the overlay page included).
    auto plain = CreateFilter(QStringLiteral("Overlay"));
    // Appended behind the first record, which makes it index 1 for the load below. The window
    // stays the same, with the first record's values still on all its pages.
    item->EncodeFilterObjects << plain;
    const FilterObject plainBefore = *plain;
    ASSERT_TRUE(window.Load(item, 1));
    FilterObject shownPlain = *plain;
    window.ShownValues(shownPlain);
    EXPECT_EQ(ChangedFields(plainBefore, *plain), QStringList());
    // A new overlay has no file, so the box must be emptied by the load and not merely left alone.
    EXPECT_EQ(window.Get<QLineEdit>(C::WatermarkFileDisplay)->text(), QString());
    EXPECT_EQ(window.Get<QLineEdit>(C::WatermarkXOffset)->text(), plain->watermarkXOffset);
    EXPECT_EQ(window.Page(), 16);
}

// The window is tried in four states without a usable record: never loaded, loaded at a missing
// index, after the record left its item, and after the item left the batch. In each one an edit
// must store nothing and a swatch must open no chooser.
TEST_F(FilterWindowEdits, WithoutARecordNoEditLandsAnywhere)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Draw Text"));
    DialogRecorder dialogs;
    // Answers are queued so that a chooser opened by mistake would return red and change the
    // record, instead of passing as a cancelled one. Eight is more than the four swatch clicks
    // made below.
    for (int i = 0; i < 8; ++i)
        dialogs.AnswerNextColour(Qt::red);
    const auto chooserCalls = [&] { return dialogs.Count(DialogKind::Colour); };
    // One edit for each kind of control: typing, a popup row, a check box, a slider and a colour
    // swatch. The record is copied anew on each call, so a failure belongs to the state being
    // tried.
    const auto tryEveryKind = [&] {
        const FilterObject before = *filter;
        Perform(window, *RowOf(window, C::DrawTextText), Typing("x"));
        Perform(window, *RowOf(window, C::DrawTextSize), ChooseRow(5));
        Perform(window, *RowOf(window, C::DrawTextBox), Click());
        Perform(window, *RowOf(window, C::DrawTextAlpha), Slide(3));
        // Clicked directly and not through Perform, which would set up a recorder of its own; the
        // count is read from the recorder of this test.
        QTest::mouseClick(window.Control(C::DrawTextColor), Qt::LeftButton);
        EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    };

    // Never loaded, then loaded with an index the item has no record at.
    tryEveryKind();
    // The item holds one record, so index 3 is past its end. Load reports this by its result and
    // leaves nothing to edit.
    EXPECT_FALSE(window.Load(item, 3));
    tryEveryKind();
    EXPECT_EQ(chooserCalls(), 0);

    // A record another window edits leaves the edited record as it was.
    ASSERT_TRUE(window.Load(item, 0));
    // Records of an audio filter and of an ImageFX filter at index 1 and 2. Load refuses both, and
    // a refusal has to leave the text record loaded and its page open.
    item->EncodeFilterObjects << CreateFilter(QStringLiteral("Audio Tempo")) << CreateFilter(QStringLiteral("ImageFX"));
    EXPECT_FALSE(window.Load(item, 1));
    EXPECT_FALSE(window.Load(item, 2));
    EXPECT_EQ(window.EditedFilter(), filter.get());
    EXPECT_EQ(window.Page(), 26);
    // Drops the two added records again, so the item is back to the text record at index 0.
    item->EncodeFilterObjects.resize(1);

    // Loaded, then the record or the whole item left the batch.
    ASSERT_TRUE(window.Load(item, 0));
    // The list loses the record, but the test's own pointer keeps it alive, so a late write by the
    // window could still be seen.
    item->EncodeFilterObjects.clear();
    tryEveryKind();
    // Put back and loaded again first, so that the next step fails for one reason only: the item
    // is no longer in the batch.
    item->EncodeFilterObjects << filter;
    ASSERT_TRUE(window.Load(item, 0));
    BatchItems.clear();
    tryEveryKind();
    EXPECT_EQ(chooserCalls(), 0);
    // The window has to notice by itself that its item is gone, without a new load.
    EXPECT_EQ(window.EditedFilter(), nullptr);
}

TEST_F(FilterWindowEdits, ACancelledColourPickerChangesNothing)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Draw Text"), [](FilterObject &f) {
        // A colour unlike a usual default, so the checks below can tell that the chooser opened on
        // the record's own colour.
        f.DrawTextColor = QColor(10, 20, 30);
    });
    ASSERT_TRUE(window.Load(item, 0));
    DialogRecorder dialogs; // no answer: the chooser is cancelled
    auto *swatch = window.Get<ColourSwatch>(C::DrawTextColor);
    QTest::mouseClick(swatch, Qt::LeftButton);
    // Has to be fatal: the lines after it read the last recorded dialog, and without one there
    // would be nothing to read.
    ASSERT_EQ(dialogs.Count(DialogKind::Colour), 1);
    // The recorder keeps the prompt as text 0 and the starting colour as text 1. The colour is
    // parsed back, so the comparison is between colours and not between spellings.
    const QColor start = QColor::fromString(dialogs.Last().texts.value(1));
    const QString prompt = dialogs.Last().texts.value(0);
    EXPECT_EQ(start, QColor(10, 20, 30));
    EXPECT_EQ(prompt, QStringLiteral("Choose a Font color"));
    // Both places are checked, because a swatch that repainted without a store, or a store without
    // a repaint, would leave the two apart.
    EXPECT_EQ(filter->DrawTextColor, QColor(10, 20, 30));
    EXPECT_EQ(swatch->colour(), QColor(10, 20, 30));
}

// A Photoshop curves file of one curve through (0,0) and (255,255).
void WriteCurvesFile(const QString &path)
{
    // The file is closed when this object goes out of scope, so the bytes are on disk before a
    // button reads them. A failed open ends only this helper, not the test that called it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("00040001" "0002" "00000000" "00ff00ff"));
}

// Each button is pressed twice on its loaded record: first with no answer waiting, which counts as
// a cancel, then with a file. The checks compare the stored path, the bare name and the text
// shown.
TEST_F(FilterWindowEdits, TheFileButtonsStoreTheChosenFileAndACancelChangesNothing)
{
    DialogRecorder dialogs;
    const auto item = NewFilterItem();
    // The order of these three calls gives the indexes 0, 1 and 2 used in the case list below.
    const auto overlay = AddFilter(*item, QStringLiteral("Overlay"));
    const auto curves = AddFilter(*item, QStringLiteral("Color Curves"));
    const auto pack = AddFilter(*item, QStringLiteral("FramePack (3D)"));
    const auto click = [&](FilterControl id) { window.Get<QPushButton>(id)->click(); };
    // The curves file is read when chosen: a real one, in a folder with a
    // blank in its name.
    QTemporaryDir home;
    const QString folder = home.path() + QStringLiteral("/My Media");
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteCurvesFile(folder + QStringLiteral("/warm.acv"));
    // The picture and the clip are read as any file is: they must be there and hold something.
    for (const char *name : {"/Logo it's.PNG", "/right \"eye\".mp4"}) {
        // The names hold a blank, an apostrophe and double quotes on purpose. The last check
        // expects the blank as backslash and blank, and the apostrophe as \'\''. Inside a quoted
        // filter argument that keeps the first backslash, closes the quotes, adds one quote and
        // opens them again, which leaves it\'s for the second round of unescaping.
        QFile file(folder + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content");
    }

    // No record loaded: no dialog opens.
    click(C::WatermarkFileButton);
    // Counts dialogs of any kind, so a message box in place of the file dialog would fail here as
    // well.
    EXPECT_EQ(dialogs.Count(), 0);

    const struct {
        int filter;
        FilterControl button, display;
        const char *file;
        // A function and not a value, as it is called before and after the clicks and has to read
        // the record afresh each time. Path and bare name are joined by "|", so one comparison
        // covers both.
        std::function<QString()> stored;
        // What the window shows differs by page: the overlay and the curves show the bare name,
        // while the frame packing shows the whole path.
        std::function<QString()> shown;
    } cases[] = {
        {0, C::WatermarkFileButton, C::WatermarkFileDisplay, "Logo it's.PNG",
         [&] { return overlay->WatermarkFile + u'|' + overlay->WatermarkFileDisplay; },
         [] { return QStringLiteral("Logo it's.PNG"); }},
        {1, C::CurvesFileButton, C::CurvesASVFile, "warm.acv",
         [&] { return curves->CurvesASVFile + u'|' + curves->CurvesASVFileDisplay; },
         [] { return QStringLiteral("warm.acv"); }},
        {2, C::FramePackFileButton, C::FramePackFileDisplay, "right \"eye\".mp4",
         [&] { return pack->FramePackExternalFile + u'|' + QFileInfo(pack->FramePackExternalFile).fileName(); },
         [&] { return folder + QStringLiteral("/right \"eye\".mp4"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(window.Load(item, c.filter));
        const QString before = c.stored();
        click(c.button); // cancelled
        EXPECT_EQ(c.stored(), before);
        // Queued after the cancelled click, because an answer waiting earlier would have been used
        // up by that one.
        dialogs.AnswerNext(folder + u'/' + QLatin1String(c.file));
        click(c.button);
        // The file's plain path (never a quoted one) and its bare name.
        EXPECT_EQ(c.stored(), folder + u'/' + QLatin1String(c.file) + u'|' + QLatin1String(c.file));
        EXPECT_EQ(window.Get<QLineEdit>(c.display)->text(), c.shown());
    }
    // Both spellings have to be offered, as name filters may match by case and the picture chosen
    // above ends in .PNG.
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("*.png *.PNG")));
    // Works on the frame packing record because it was the last one loaded by the loop; moving
    // that case up the list would clear another filter's page.
    click(C::FramePackFileClear);
    EXPECT_TRUE(pack->FramePackExternalFile.isEmpty());
    EXPECT_TRUE(window.Get<QLineEdit>(C::FramePackFileDisplay)->text().isEmpty());
    // The chain takes the chosen file as the second input.
    EXPECT_TRUE(VideoChainOf().contains(QStringLiteral("movie='") + QString(folder).replace(u' ', QStringLiteral("\\ "))
                                        + QStringLiteral("/Logo\\ it\\'\\''s.PNG'")))
        << VideoChainOf().toStdString();
}

// The height and the aspect box share one field, so the test goes through the orders in which a
// user may combine the box with a preset. A scale height of -2 tells FFmpeg to follow the width
// and round to an even number, where -1 could give an odd one that many encoders refuse.
TEST_F(FilterWindowEdits, KeepingTheAspectNeverStoresMinusOne)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Scale"));
    ASSERT_TRUE(window.Load(item, 0));
    Perform(window, *RowOf(window, C::ScalePreset), ChooseRow(17)); // 1280x720
    EXPECT_EQ(filter->ScaleHeight, 720);
    Perform(window, *RowOf(window, C::ScaleKeepAspectRatio), Click());
    // The field no longer holds 720 at this point; the marker has taken its place, and the text
    // field shows it as -2.
    EXPECT_EQ(filter->ScaleHeight, KeepAspectHeight);
    EXPECT_EQ(window.Get<QLineEdit>(C::ScaleHeight)->text(), QStringLiteral("-2"));
    // A preset chosen while the aspect is kept keeps it; clearing the box
    // gives the preset's height back.
    Perform(window, *RowOf(window, C::ScalePreset), ChooseRow(10)); // 640x480
    // The preset still sets the width while the box is ticked. Of its 640x480 only the 640 is
    // stored, and the height keeps the marker.
    EXPECT_EQ(filter->ScaleWidth, 640);
    EXPECT_EQ(filter->ScaleHeight, KeepAspectHeight);
    Perform(window, *RowOf(window, C::ScaleKeepAspectRatio), Click());
    // The 480 was never stored while the box was ticked, so it has to be taken from the preset
    // that is still chosen.
    EXPECT_EQ(filter->ScaleHeight, 480);
    // "Original" is the source's size, "Manual" leaves the fields.
    Perform(window, *RowOf(window, C::ScalePreset), ChooseRow(0));
    // Joined in the form of the item's own resolution text, so width and height are compared at
    // once.
    EXPECT_EQ(QStringLiteral("%1x%2").arg(filter->ScaleWidth).arg(filter->ScaleHeight), item->VideoResolution);
    Perform(window, *RowOf(window, C::ScalePreset), ChooseRow(1));
    // "Manual" writes no size, so the width is still the 1920 that "Original" has just put there,
    // while the chosen row itself is stored.
    EXPECT_EQ(filter->ScaleWidth, 1920);
    EXPECT_EQ(filter->ScalePreset, 1);
}

} // namespace
