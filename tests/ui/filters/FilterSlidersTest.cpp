// Every slider of the video filters window, moved by the user to either end
// of its range: the number the slider shows is the number the filter is
// given in the line, and the real ffmpeg runs that line on a short clip.
// The table gives each slider's range, its display divisor and what the
// line holds at each end ("!" first: what the line no longer holds).
#include "FilterWindowTestSupport.h"

#include "command/filters/StabilisationFilters.h"
#include "engine/AnalysisResults.h"
#include "model/TextRules.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <map>
#include <set>

namespace {

using C = FilterControl;

// Moves each slider of a table to both ends and compares the text that results, then lets ffmpeg
// run the lines collected on the way. LineAt does the window's part: it makes a fresh item,
// applies what the filter type needs from Preparations, sets the slider and returns the line as
// plain strings. That part stays on the main thread because it uses widgets; the runs that follow
// work on the strings alone and go side by side. Between the two, a sweep over the window's rows
// fails for a slider that the table does not name.
struct SliderCase {
    C id;
    // The ends are raw slider values, and the divisor turns them into the number shown: 628 over
    // 100 is 6.28. Some sliders have their zero in the middle, so an offset comes off first:
    // ColorBalanceRS runs from 0 to 200 and gives (0 - 100) / 100 = -1 and (200 - 100) / 100 = 1.
    int minimum, maximum, divisor;
    const char *atMinimum; // what the line holds with the slider at its minimum
    // Both texts are looked for anywhere in the line. Where another option follows, the text ends
    // with its colon, which pins the number: ":block=4:" does not match ":block=40:".
    const char *atMaximum;
    // False where the slider's number need not be the one in the text, as for v360Yaw, whose 360
    // becomes ":yaw=0". It has no effect at an end marked with "!", where there is no number to
    // compare.
    bool showsWhatIsUsed = true; // the number shown stands in the line
};

// clang-format off
const SliderCase kSliders[] = {
    // Cropping: the detection pass's options
    {C::AutoCropThreshold, 0, 100, 1, "cropdetect=0:2:0", "cropdetect=100:2:0"},
    {C::AutoCropReset, 0, 255, 1, "cropdetect=36:2:0", "cropdetect=36:2:255"},
    {C::Kerndeintthres, 0, 255, 1, "kerndeint=thresh=0:", "kerndeint=thresh=255:"},
    {C::dctdnoizSigma, 0, 100, 1, "dctdnoiz=0", "dctdnoiz=100"},
    {C::RenderTimecodeOpacity, 0, 100, 100, "boxcolor=0x00000000@0", "boxcolor=0x00000000@1"},
    {C::ColorBalanceRS, 0, 200, 100, "colorbalance=rs=-1", "colorbalance=rs=1"},
    {C::ColorBalanceGS, 0, 200, 100, "colorbalance=gs=-1", "colorbalance=gs=1"},
    {C::ColorBalanceBS, 0, 200, 100, "colorbalance=bs=-1", "colorbalance=bs=1"},
    {C::ColorBalanceRM, 0, 200, 100, "colorbalance=rm=-1", "colorbalance=rm=1"},
    {C::ColorBalanceGM, 0, 200, 100, "colorbalance=gm=-1", "colorbalance=gm=1"},
    {C::ColorBalanceBM, 0, 200, 100, "colorbalance=bm=-1", "colorbalance=bm=1"},
    {C::ColorBalanceRH, 0, 200, 100, "colorbalance=rh=-1", "colorbalance=rh=1"},
    {C::ColorBalanceGH, 0, 200, 100, "colorbalance=gh=-1", "colorbalance=gh=1"},
    {C::ColorBalanceBH, 0, 200, 100, "colorbalance=bh=-1", "colorbalance=bh=1"},
    // The transparency in percent; the watermark keeps the rest of its alpha.
    {C::WatermarkTransparency, 0, 100, 1, "!lut=a=", "lut=a=val*0[wm]", false},
    // Any value from 1 fades the alpha plane as well.
    {C::FadeAlpha, 0, 100, 1, "!fade=in:0:25:1", "fade=in:0:25:1", false},
    {C::BoxBlurLumaRadius, 0, 20, 1, "boxblur=luma_radius=0:", "boxblur=luma_radius=20:"},
    {C::BoxBlurLumaPower, 0, 10, 1, ":luma_power=0", ":luma_power=10"},
    {C::BoxBlurChromaRadius, 0, 20, 1, "!chroma_radius", ":chroma_radius=20:", false},
    {C::BoxBlurChromaPower, 0, 10, 1, ":chroma_power=0", ":chroma_power=10"},
    {C::BoxBlurAlphaRadius, 0, 20, 1, "!alpha_radius", ":alpha_radius=20:", false},
    {C::BoxBlurAlphaPower, 0, 10, 1, ":alpha_power=0", ":alpha_power=10"},
    {C::MCDeintQP, 0, 20, 1, "qp=0", "qp=20"},
    {C::elbgLength, 1, 1000, 1, "elbg=codebook_length=1:", "elbg=codebook_length=1000:"},
    {C::elbgSteps, 1, 20, 1, ":nb_steps=1:", ":nb_steps=20:"},
    {C::elbgSeed, -1, 20, 1, ":seed=-1", ":seed=20"},
    {C::EdgeDetectLow, 0, 100, 100, "edgedetect=low=0:", "edgedetect=low=1:"},
    {C::EdgeDetectHigh, 0, 100, 100, ":high=0:", ":high=1:"},
    {C::DrawTextAlpha, 0, 100, 100, ":fontcolor=0x000000@0:", ":fontcolor=0x000000@1:"},
    {C::DrawTextBoxBorderW, 0, 10, 1, ":borderw=0", ":borderw=10"},
    {C::DrawTextShadowX, 0, 10, 1, ":shadowx=0:", ":shadowx=10:"},
    {C::DrawTextShadowY, 0, 10, 1, ":shadowy=0:", ":shadowy=10:"},
    {C::DrawTextScrollSpeed, 1, 200, 10, ":x=\"w-t*w/0.1\"", ":x=\"w-t*w/20\""},
    {C::HisteqStrength, 0, 100, 100, "histeq=strength=0:", "histeq=strength=1:"},
    {C::HisteqIntensity, 0, 100, 100, ":intensity=0", ":intensity=1"},
    {C::VignetteAngle, 0, 628, 100, "vignette=angle=0", "vignette=angle=6.28"},
    {C::Unsharpenlumamsizex, 3, 13, 1, "luma_msize_x=3:", "luma_msize_x=13:"},
    {C::Unsharpenlumamsizey, 3, 13, 1, ":luma_msize_y=3:", ":luma_msize_y=13:"},
    {C::UnsharpenLumaAmount, -20, 50, 10, ":luma_amount=-2", ":luma_amount=5"},
    {C::UnsharpenChromamsizex, 3, 13, 1, ":chroma_msize_x=3:", ":chroma_msize_x=13:"},
    {C::UnsharpenChromamsizey, 3, 13, 1, ":chroma_msize_y=3:", ":chroma_msize_y=13:"},
    {C::UnsharpenChromaAmount, -20, 50, 10, ":chroma_amount=-2", ":chroma_amount=5"},
    {C::hqdn3dLumaSpatial, 3, 63, 1, "luma_spatial=3:", "luma_spatial=63:"},
    {C::hqdn3dChromaspatial, 3, 63, 1, ":chroma_spatial=3:", ":chroma_spatial=63:"},
    {C::hqdn3dLumatmp, 3, 63, 1, ":luma_tmp=3:", ":luma_tmp=63:"},
    {C::hqdn3dchromatmp, 3, 63, 1, ":chroma_tmp=3", ":chroma_tmp=63"},
    {C::OwDenoiseDepth, 8, 16, 1, "owdenoise=depth=8:", "owdenoise=depth=16:"},
    {C::OwDenoiseLumaStrength, 0, 1000, 1, ":luma_strength=0:", ":luma_strength=1000:"},
    {C::OwDenoiseChromaStrength, 1, 1000, 1, ":chroma_strength=1", ":chroma_strength=1000"},
    {C::EQContrast, 1, 400, 100, "contrast=0.01", "contrast=4"},
    {C::EQBrightness, 0, 200, 100, "brightness=-1", "brightness=1"},
    {C::EQSaturation, 1, 300, 100, "saturation=0.01", "saturation=3"},
    {C::EQGamma, 11, 1000, 100, "gamma=0.11", "gamma=10"},
    {C::SmartBlurLumaRadius, 10, 500, 100, "smartblur=lr=0.1:", "smartblur=lr=5:"},
    {C::SmartBlurLumaStrength, 0, 200, 100, ":ls=-1:", ":ls=1:"},
    {C::SmartBlurLumaThreshold, 0, 600, 100, ":lt=-3:", ":lt=3:"},
    {C::SmartBlurChromaRadius, 10, 500, 100, ":cr=0.1:", ":cr=5:"},
    {C::SmartBlurChromaStrength, 0, 200, 100, ":cs=-1:", ":cs=1:"},
    {C::SmartBlurChromaThreshold, 0, 600, 100, ":ct=-3", ":ct=3"},
    // The first pass's options (the analysis before the conversion)
    {C::VidStabShakiness, 1, 10, 1, "vidstabdetect=shakiness=1", "vidstabdetect=shakiness=10"},
    {C::VidStabAccuracy, 1, 15, 1, "accuracy=1", "!accuracy="},
    {C::VidStabStepsize, 1, 32, 1, "stepsize=1", "stepsize=32"},
    {C::VidStabMincontrast, 1, 100, 100, "mincontrast=0.01", "mincontrast=1"},
    {C::VidStabTripod, 0, 10, 1, "!tripod=", "vidstabdetect=tripod=10"},
    {C::VidStabSmoothing, 1, 50, 1, "smoothing=1:", "smoothing=50:"},
    {C::VidStabMaxshift, -1, 50, 1, "!maxshift=", "maxshift=50:"},
    {C::VidStabMaxangle, -1, 3, 1, "!maxangle=", "maxangle=3:"},
    {C::VidStabZoom, 0, 200, 1, "zoom=-100:", "zoom=100:"},
    {C::VidStabZoomspeed, 0, 500, 100, "zoomspeed=0:", "zoomspeed=5:"},
    {C::DeshakeBlockSize, 4, 128, 1, ":blocksize=4:", ":blocksize=128:"},
    {C::DeshakeContrast, 1, 255, 1, ":contrast=1:", ":contrast=255:"},
    {C::FramerateInterpStart, 0, 255, 1, ":interp_start=0:", ":interp_start=255:"},
    {C::FramerateInterpEnd, 0, 255, 1, ":interp_end=0:", ":interp_end=255:"},
    {C::FramerateScene, 0, 100, 1, ":scene=0", ":scene=100"},
    {C::atadenoiseA1, 0, 30, 100, "atadenoise=0a=0:", "atadenoise=0a=0.3:"},
    {C::atadenoiseB1, 0, 500, 100, ":0b=0:", ":0b=5:"},
    {C::atadenoiseA2, 0, 30, 100, ":1a=0:", ":1a=0.3:"},
    {C::atadenoiseB2, 0, 500, 100, ":1b=0:", ":1b=5:"},
    {C::atadenoiseA3, 0, 30, 100, ":2a=0:", ":2a=0.3:"},
    {C::atadenoiseB3, 0, 500, 100, ":2b=0:", ":2b=5:"},
    {C::atadenoiseS, 5, 129, 1, ":s=5", ":s=129"},
    {C::GradfunStrength, 51, 6400, 100, "gradfun=0.51:", "gradfun=64:"},
    {C::GradfunRadius, 400, 3200, 100, ":4", ":32"},
    {C::BlurredBackgroundBlurStrength, 2, 100, 1, "luma_radius=min(h\\,w)/2:", "luma_radius=min(h\\,w)/100:"},
    {C::DetelecineStartField, 0, 13, 1, ":start_frame=0", ":start_frame=13"},
    {C::MInterpolatescdthreshold, 0, 50, 1, ":scd_threshold=0", ":scd_threshold=50"},
    {C::deBlockBlockSize, 4, 512, 1, ":block=4:", ":block=512:"},
    {C::deBlockAlphaThreshold, 0, 1000, 1000, ":alpha=0:", ":alpha=1:"},
    {C::deBlockBetaThreshold, 0, 1000, 1000, ":beta=0:", ":beta=1:"},
    {C::deBlockGammaThreshold, 0, 1000, 1000, ":gamma=0:", ":gamma=1:"},
    {C::deBlockDeltaThreshold, 0, 1000, 1000, ":delta=0", ":delta=1"},
    {C::NLmeansDenoising, 1, 30, 1, "nlmeans=s=1:", "nlmeans=s=30:"},
    {C::NLmeansPatchsize, 0, 99, 1, ":p=0:", ":p=99:"},
    {C::NLmeansResearchsize, 0, 99, 1, ":r=0", ":r=99"},
    {C::NormalizeSmoothing, 0, 100, 1, ":smoothing=0:", ":smoothing=100:"},
    {C::NormalizeIndependence, 0, 100, 100, ":independence=0:", ":independence=1:"},
    {C::NormalizeStrength, 0, 100, 100, ":strength=0", ":strength=1"},
    {C::VaguedenoiserThreshold, 0, 40, 1, "vaguedenoiser=threshold=0:", "vaguedenoiser=threshold=40:"},
    {C::VaguedenoiserNsteps, 1, 32, 1, ":nsteps=1:", ":nsteps=32:"},
    {C::VaguedenoiserPercent, 0, 100, 1, ":percent=0", ":percent=100"},
    {C::tPadStartFrames, 0, 100, 1, "tpad=start=0:", "tpad=start=100:"},
    {C::tPadEndFrames, 0, 100, 1, "!:stop=", ":stop=100:"},
    {C::VibranceIntensity, 0, 400, 100, "vibrance=intensity=-2:", "vibrance=intensity=2:"},
    {C::Vibrancerbal, 0, 2000, 100, ":rbal=-10:", ":rbal=10:"},
    {C::Vibrancegbal, 0, 2000, 100, ":gbal=-10:", ":gbal=10:"},
    {C::Vibrancebbal, 0, 2000, 100, ":bbal=-10", ":bbal=10"},
    {C::DeflickerSize, 2, 129, 1, "deflicker=size=2:", "deflicker=size=129:"},
    {C::ToneMapTune, 1, 1000, 100, ":param=0.01", ":param=10"},
    {C::ToneMapDesaturation, 0, 1000, 100, ":desat=0", ":desat=10"},
    // No peak given: ffmpeg takes the signal's own (its 0).
    {C::ToneMapPeak, 0, 1000, 100, "!:peak=", ":peak=10"},
    {C::mpdecimateMax, 0, 50, 1, "mpdecimate=max=0:", "mpdecimate=max=50:"},
    {C::mpdecimateHi, 0, 3000, 1, ":hi=0:", ":hi=3000:"},
    {C::mpdecimateLo, 0, 2000, 1, ":lo=0:", ":lo=2000:"},
    {C::mpdecimateFrac, 0, 100, 100, ":frac=0", ":frac=1"},
    {C::bm3dSigma, 1, 999, 1, "bm3d=sigma=1:", "bm3d=sigma=999:"},
    {C::bm3dBlock, 4, 6, 1, ":block=4:", ":block=6:"},
    {C::bm3dBstep, 1, 64, 1, ":bstep=1:", ":bstep=64:"},
    {C::bm3dGroup, 1, 256, 1, ":group=1:", ":group=256:"},
    {C::bm3dRange, 1, 100, 1, ":range=1:", ":range=100:"},
    {C::bm3dMstep, 1, 64, 1, ":mstep=1", ":mstep=64"},
    {C::bm3dThmse, 0, 500, 1, ":thmse=0", ":thmse=500"},
    {C::bm3dHdthr, 0, 100, 1, ":hdthr=0", ":hdthr=100"},
    // Degrees: ffmpeg's -180 to 180, a whole turn being no turn.
    {C::v360Yaw, 0, 360, 1, "!:yaw=", ":yaw=0", false},
    {C::v360Pitch, 0, 360, 1, "!:pitch=", ":pitch=0", false},
    {C::v360Roll, 0, 360, 1, "!:roll=", ":roll=0", false},
    {C::DecimateCycle, 2, 25, 1, "decimate=cycle=2:", "decimate=cycle=25:"},
    {C::DecimateDupthresh, 0, 10000, 100, ":dupthresh=0:", ":dupthresh=100:"},
    {C::DecimateScthresh, 0, 100, 1, ":scthresh=0", ":scthresh=100"},
};
// clang-format on

// What a user sets before the sliders of a page reach the line.
const std::map<QString, FilterSetter> &Preparations()
{
    // Built once, at the first call, and keyed by filter type; a type that is not here needs
    // nothing set. The blur's two radii are 2 because a radius of 0 drops its option from the
    // line. Detelecine needs the long pattern because a short one such as "23" refuses a start of
    // 5, well below the slider's 13.
    static const std::map<QString, FilterSetter> setters = {
        {QStringLiteral("Cropping"), [](FilterObject &f) { f.CropMode = 0; }},
        {QStringLiteral("Render Timecode"), [](FilterObject &f) { f.RenderTimecodeCustom = true; }},
        {QStringLiteral("Video Fade-In/Out"), [](FilterObject &f) { f.FadeIn = 1; }},
        {QStringLiteral("Boxblur"), [](FilterObject &f) { f.BoxBlurChromaRadius = f.BoxBlurAlphaRadius = 2; }},
        {QStringLiteral("Draw Text"), [](FilterObject &f) { f.DrawTextBox = f.DrawTextScrolling = true; }},
        {QStringLiteral("Frame Rate (by Interpolating)"), [](FilterObject &f) { f.FramerateFPS = QStringLiteral("25"); }},
        // A pattern of 14 frames, which the start frame's whole range lies in.
        {QStringLiteral("Detelecine"), [](FilterObject &f) { f.DeTelecinePatern = QStringLiteral("23232323232323"); }},
        {QStringLiteral("Frame Rate Motion Interpolation"),
         [](FilterObject &f) { f.minterpolateFPS = QStringLiteral("25"); }},
    };
    return setters;
}

// The filter type whose page holds the control.
QString TypeOfPage(int page)
{
    // Answered before the catalogue is searched, so page 1 gives Cropping whatever the records
    // say.
    if (page == 1)
        return QStringLiteral("Cropping");
    // The first record that fits wins when several share a page. A record counts if it is edited
    // in this window from the list or if this window opens after it is added. With no match the
    // result is empty, which the caller treats as a failure.
    for (const FilterTypeInfo &type : FilterTypes())
        if ((type.editor.fromList == FilterEditorWindow::VideoFilters || type.editor.afterAdd == FilterEditorWindow::VideoFilters) && type.editor.page == page)
            return QLatin1String(type.filterType);
    return {};
}

// The number a slider shows for its value.
QString Shown(const SliderHUDBase &slider)
{
    // Asked of the slider itself, so the divisor, the offset and the rounding are the widget's own
    // and are not worked out a second time here.
    return slider.displayText();
}

// Holds strings and no pointer to an item or a widget, so a line outlives the item it came from
// and can be handed to another thread.
struct Line {
    // Also decides in the run which clip the line gets, since three types need one of their own.
    QString type;
    QString text; // the line's filters (" -vf ..." or a graph), or the analysis pass's
    // Names the slider in a failure and begins the name of its transforms file, which keeps the
    // files of different sliders apart.
    QString control;
    QString transforms; // the stabilisation's first pass, run before the line
};

// The line a slider at a value gives, with what the analysis passes take
// from the record in front of it; the line is the one the test runs.
Line LineAt(WindowFilters &window, const FilterPageRow &row, const QString &type, qint64 value,
            const QString &watermark, QString *shown)
{
    // A new item for every call leaves the other sliders at their starting values, so the text
    // differs only through the preparation and the one slider moved.
    const auto item = NewFilterItem();
    FilterSetter prepare;
    // A type without a preparation leaves the function empty. Calling an empty std::function
    // throws, hence the check inside the setter below.
    if (const auto it = Preparations().find(type); it != Preparations().end())
        prepare = it->second;
    const auto filter = AddFilter(*item, type, [&](FilterObject &f) {
        if (prepare)
            prepare(f);
        // The overlay reads a second picture, so its record must name a file that exists by the
        // time ffmpeg runs the line.
        if (type == QLatin1String("Overlay"))
            f.WatermarkFile = watermark;
    });
    EXPECT_TRUE(window.Load(item, 0)) << type.toStdString();
    window.OpenPage(window.Page(), 600, type);
    auto *slider = window.Get<SliderHUDBase>(row.id);
    // Comes after the preparation and the load, so the slider has the last word:
    // BoxBlurChromaRadius is prepared as 2, and moving it to 0 must still take the option out of
    // the line. The shown text is read after this for the same reason.
    slider->setValue(value);
    *shown = Shown(*slider);

    AssemblyContext ctx;
    // The chain is built from the input at index 0 and not from the item directly, so the item
    // made above has to be the one found there.
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    Line line {type, BuildVideoFilterChain(ctx), QLatin1String(row.name), {}};
    // The crop detection values belong to the item and not to the filter, and the text is put
    // together here in place of the chain. With the threshold at its starting 36 and the reset
    // slider at 255 it reads "cropdetect=36:2:255".
    if (type == QLatin1String("Cropping"))
        line.text = QStringLiteral(" -vf cropdetect=%1:2:%2").arg(item->checkCropThreshold).arg(item->checkCropReset);
    // Stabilising takes two passes, and the chain holds the second. The first pass's sliders, such
    // as VidStabShakiness, can be seen only in this text. Options may be left out of it: the table
    // expects no "accuracy=" at 15.
    if (type == QLatin1String("Video Stabilization"))
        line.transforms = QStringLiteral("vidstabdetect=")
                          + VidStabDetectOptions(filter->VidStabShakiness, filter->VidStabAccuracy,
                                                 filter->VidStabStepsize, filter->VidStabMincontrast,
                                                 filter->VidStabTripod);
    return line;
}

// The window is not a member here, unlike a fixture that keeps one: the test makes it in its own
// body, so the reset in SetUp has already happened when it is built.
class FilterSliders : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(FilterSliders, EachEndShowsTheNumberTheLineGivesAndFFmpegRunsIt)
{
    QV_REQUIRE_FFMPEG();
    // Declared before the folder and the window, so it is destroyed after them, and the window
    // never outlives the home it was made in.
    TempHome home;
    QTemporaryDir folder;
    const QString watermark = folder.path() + QStringLiteral("/logo.png");
    // One red frame, smaller than the 160x120 clip it is laid over. The result of this call is not
    // looked at; the check that the file exists stands for it.
    MediaFixtures::instance().runFFmpeg(
        {"-f", "lavfi", "-i", "color=c=red:size=40x20", "-frames:v", "1", "-y", watermark});
    ASSERT_TRUE(QFile::exists(watermark));
    QString filters;
    // Keeps ffmpeg's own list of filters as text, which is searched below for the name of each
    // line's filter.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-hide_banner", "-filters"}, &filters));

    WindowFilters window;
    std::set<FilterControl> covered;
    QList<Line> lines;
    for (const SliderCase &c : kSliders) {
        // A control without a row gives a null pointer, and the test must stop before the name is
        // read from it.
        const FilterPageRow *row = RowOf(window, c.id);
        ASSERT_TRUE(row);
        SCOPED_TRACE(row->name);
        covered.insert(c.id);
        auto *slider = window.Get<SliderHUDBase>(c.id);
        // The range is compared first because the ends used below come from the table: a slider
        // with a narrower range would not take the value, and the text would then mislead.
        EXPECT_EQ(slider->Minimum(), c.minimum);
        EXPECT_EQ(slider->Maximum(), c.maximum);
        EXPECT_EQ(row->shownDivisor, c.divisor);
        const QString type = TypeOfPage(row->panel);
        ASSERT_FALSE(type.isEmpty());

        // Each end goes through LineAt separately with an item of its own, so nothing of the
        // minimum is left when the maximum is tried.
        for (const auto &[value, fragment] :
             {std::pair<qint64, const char *> {c.minimum, c.atMinimum}, {c.maximum, c.atMaximum}}) {
            QString shown;
            const Line line = LineAt(window, *row, type, value, watermark, &shown);
            // Joins both passes so that one search serves all sliders: for the stabilisation a
            // text may stand in either, and for other types the first part is empty. The space
            // keeps a match from reaching across the join.
            const QString whole = line.transforms + u' ' + line.text;
            const QString expected = QLatin1String(fragment);
            if (expected.startsWith(u'!')) {
                // The mark itself is cut off before the search. The shown number is not compared
                // at such an end, because the option it would stand in is absent.
                EXPECT_FALSE(whole.contains(expected.mid(1))) << whole.toStdString();
            } else {
                EXPECT_TRUE(whole.contains(expected)) << value << ": " << whole.toStdString();
                // The number shown is the one in the line.
                if (c.showsWhatIsUsed)
                    EXPECT_TRUE(expected.contains(shown)) << value << " shows " << shown.toStdString();
            }
            // A filter the ffmpeg in use lacks is not run.
            const QString name = line.text.section(QStringLiteral("-vf "), 1).section(u'=', 0, 0);
            // The name is what stands between "-vf " and the first "=", so " -vf cropdetect=0:2:0"
            // gives "cropdetect". A graph that has no "-vf " gives an empty name and is run
            // without this check. The spaces around the name keep a part of a longer filter name
            // from counting. The text has been checked by now; only the run is left out.
            if (!name.isEmpty() && !filters.contains(u' ' + name + u' '))
                continue;
            lines << line;
        }
    }
    // Every slider of the window is in the table.
    for (const FilterPageRow &row : window.Rows())
        if (row.kind == ControlKind::Slider || row.kind == ControlKind::CentreSlider)
            EXPECT_TRUE(covered.count(row.id)) << "no slider case for " << row.name;

    // A short clip. The tone mapper takes a source whose transfer is known
    // (an HDR clip); the averaging denoiser one longer than the frames it
    // averages (ffmpeg 5.1 waits for them for ever).
    const QString hdr = folder.path() + QStringLiteral("/hdr.mp4");
    // Made once, before the parallel runs that read it. It must succeed, since the tone mapping
    // lines have no other input.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10:duration=1",
                                                     "-pix_fmt", "yuv420p10le", "-c:v", "libx264", "-color_trc",
                                                     "smpte2084", "-colorspace", "bt2020nc", "-color_primaries",
                                                     "bt2020", "-y", hdr}));
    // The call waits for all lines, which is what makes it right to capture the folder and the
    // clip's path by reference. The threads only read these, and each changes its own copies of
    // the input and the text.
    const QStringList failures = QtConcurrent::blockingMapped(lines, [&](const Line &line) {
        QString input = QStringLiteral("-nostdin -hide_banner -f lavfi -i testsrc2=size=160x120:rate=10:duration=1");
        // The clip has 10 frames, and 4 are enough to show that the options are accepted and that
        // frames come through.
        QString frames = QStringLiteral(" -frames:v 4");
        // The denoiser's research window of 99 costs its square at every
        // pixel of the padded frame: one small frame shows that it runs.
        if (line.type == QLatin1String("Denoise NL Means")) {
            // A window of 99 by 99 is 9801 places for each pixel. The small frame has 3072 pixels
            // where the usual one has 19200, about a sixth of the work, and a single frame cuts it
            // again.
            input.replace(QStringLiteral("160x120"), QStringLiteral("64x48"));
            frames = QStringLiteral(" -frames:v 1");
        }
        // The tone mapper's input replaces the test pattern altogether, while the averaging
        // denoiser keeps the pattern and makes it longer: 14 seconds at 10 frames a second are 140
        // frames, more than the 129 its slider reaches.
        if (line.type == QLatin1String("Tonemap"))
            input = QStringLiteral("-nostdin -hide_banner -i ") + hdr;
        else if (line.type == QLatin1String("Ad.Temp.Averaging Denoiser"))
            input.replace(QStringLiteral("duration=1"), QStringLiteral("duration=14"));
        // A copy, because the stabilisation's placeholder is replaced in it while the line itself
        // is const.
        QString text = line.text;
        if (!line.transforms.isEmpty()) {
            // One file per line: both ends of a slider share the first pass,
            // and their runs go side by side.
            const QString file =
                folder.path() + u'/' + line.control + QString::number(qHash(line.transforms + line.text)) + ".trf";
            // The hash covers both passes, so the two ends of VidStabZoom, whose first passes are
            // equal, still write to different files. The text ends in "=" when no option is given,
            // and "result=" then follows directly; otherwise a colon must part it from the option
            // before. This pass reads the whole clip, as the limit on frames is added to the
            // second pass only.
            const ShellResult pass = ShellRunner::RunCommandLine(
                MediaFixtures::ffmpeg(),
                input + QStringLiteral(" -vf ") + line.transforms
                    + (line.transforms.endsWith(u'=') ? QString() : QStringLiteral(":")) + QStringLiteral("result=") + file
                    + QStringLiteral(" -f null -"),
                120000);
            // Without its transforms file the second pass could only fail for a less useful
            // reason, so the first pass's own output is reported and the line ends here.
            if (pass.exitCode != 0)
                return line.transforms + u'\n' + pass.output.right(800);
            // The chain was built before the file's name was known, and it must now name the file
            // that the first pass has just written.
            text.replace(QLatin1String(VidStabTransformsPlaceholder), file);
        }
        const ShellResult run = ShellRunner::RunCommandLine(
            MediaFixtures::ffmpeg(), input + text + frames + QStringLiteral(" -f null -"), 120000);
        // An empty string means success. A failure starts with the slider's name, since many lines
        // share a filter and the text alone would not tell which slider was moved.
        return run.exitCode == 0 ? QString() : line.control + u':' + text + u'\n' + run.output.right(800);
    });
    // One check for each line, so a single run reports all the sliders that fail and not just the
    // first.
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

} // namespace
