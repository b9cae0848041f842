#include "ui/main/settingslist/FilterEditorOpener.h"

#include "model/BatchGlobals.h"
#include "model/FilterTypes.h"
#include "model/batchObject.h"
#include "model/TextRules.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/registry/ToolWindows.h"

namespace {

// One place in the order in which the editors are tried: a catalogue type,
// whose stored name is the key a filter name is searched for, and the texts
// that keep the row from applying, for each caller, to a name holding them.
struct EditorRow {
    FilterType type;
    const char *unlessFromList = nullptr;
    const char *unlessAfterAdd = nullptr;
};

// The filters' editors, in the order they are tried (every catalogue type
// once; the window, height and page are the type's catalogue editor). The
// first applying row of a window of its own decides alone, whatever pages
// came before it, so among those rows only their order counts: colour
// adjustments, then cropping, then overlay (a page after an add, kept in its
// place among the pages). Where one key lies inside another ("Telecine" in
// "Detelecine", "Scale" in "Zscale"), the longer key comes later, so its page
// wins.
constexpr EditorRow kEditorRows[] = {
    {FilterType::ImageFX},
    {FilterType::Cropping},
    {FilterType::Deblock},
    {FilterType::DeinterlaceNeuralNetwork},
    {FilterType::BlackframeDetection},
    {FilterType::TimeCutter},
    {FilterType::HQMagnification},
    {FilterType::Padding},
    {FilterType::Scale},
    {FilterType::Rotate},
    {FilterType::SetPTS},
    {FilterType::Telecine},
    {FilterType::Yadif},
    {FilterType::KernelDeinterlacing},
    {FilterType::TemporalFieldInterlacing},
    {FilterType::MotionCompensationDeinterlacing},
    {FilterType::DeinterleaveFields},
    {FilterType::W3FDeinterlacing},
    {FilterType::DenoiseFrames2DDCT},
    {FilterType::DenoiseNLMeans},
    {FilterType::BlockMatchingDenoiser},
    {FilterType::Normalize, nullptr, "Dynamic Normalizer"},
    {FilterType::BobWeaverDeinterlacing},
    {FilterType::Deshake},
    {FilterType::Detelecine},
    {FilterType::RenderTimecode},
    {FilterType::ColorBalance},
    {FilterType::ExtractField},
    {FilterType::ColorCurves},
    {FilterType::ConvertColorMatrix},
    {FilterType::ColorHistogramEQ},
    {FilterType::Dejudder},
    {FilterType::ColorEQAdjustment},
    {FilterType::Boxblur},
    {FilterType::BackgroundBlur},
    {FilterType::Unsharpen},
    {FilterType::Denoise3D},
    {FilterType::OvercompleteWaveletDenoiser},
    {FilterType::Overlay},
    {FilterType::VideoFade},
    {FilterType::EnhancedLBG},
    {FilterType::EdgeDetect},
    {FilterType::Vignette},
    {FilterType::SmartBlur},
    {FilterType::DrawText},
    {FilterType::Fieldorder},
    {FilterType::FramePack3D},
    {FilterType::FrameRateInterpolating},
    {FilterType::FrameRateMotionInterpolation},
    {FilterType::Framestep},
    {FilterType::LUT3D},
    {FilterType::MPDecimate},
    {FilterType::Decimate, "MPDecimate", "MPDecimate"},
    {FilterType::ConvertStereo3D},
    {FilterType::Convert360Video},
    {FilterType::Delogo},
    {FilterType::SetSAR},
    {FilterType::SetDAR},
    {FilterType::Tonemap},
    {FilterType::Zscale},
    {FilterType::VideoStabilization},
    {FilterType::AdjustVolume},
    {FilterType::AudioFade, nullptr, "Tempo"},
    {FilterType::AudioTempo},
    {FilterType::Earwax},
    {FilterType::EBUR128},
    {FilterType::LoudnessNormalization},
    {FilterType::Declick},
    {FilterType::Exciter},
    {FilterType::AudioDelay},
    {FilterType::Resample},
    {FilterType::ChannelMapping},
    {FilterType::SetAudioPTS},
    {FilterType::BauerStereoToBinaural},
    {FilterType::DynamicNormalizer},
    {FilterType::ColorSpace},
    {FilterType::PixelFormat},
    {FilterType::RemoveGrain},
    {FilterType::VideoReverse},
    {FilterType::AudioReverse},
    {FilterType::AudioMerge},
    {FilterType::Gradfun},
    {FilterType::AdaptiveTemporalAveragingDenoiser},
    {FilterType::Vaguedenoiser},
    {FilterType::PadFrames},
    {FilterType::Vibrance},
    {FilterType::Deflicker},
};

bool RowApplies(const char *key, const char *unless, const QString &name)
{
    if (!ContainsText(name, QString::fromLatin1(key)))
        return false;
    return !unless || !ContainsText(name, QString::fromLatin1(unless));
}

void ApplyPage(EditorKind kind, const FilterEditorPage &page, const QString &title)
{
    if (!page.set)
        return;
    EditorWindow &window = EditorWindowOf(kind);
    window.SetWindowSize(page.width, page.height);
    // The settings rows' names begin with a blank; a window title does not.
    window.SetTitle(title.trimmed());
    window.SetPage(page.page);
}

} // namespace

FilterEditorPlan PlanFilterEditor(const QString &filterName, FilterEditorCaller caller)
{
    const bool fromList = caller == FilterEditorCaller::SettingsList;
    FilterEditorPlan plan;
    for (const EditorRow &row : kEditorRows) {
        const FilterTypeInfo &type = FilterTypeEntry(row.type);
        const FilterEditorWindow editor = fromList ? type.editor.fromList : type.editor.afterAdd;
        if (editor == FilterEditorWindow::None
            || !RowApplies(type.filterType, fromList ? row.unlessFromList : row.unlessAfterAdd, filterName))
            continue;
        if (editor == FilterEditorWindow::VideoFilters || editor == FilterEditorWindow::AudioFilters) {
            const bool audio = editor == FilterEditorWindow::AudioFilters;
            FilterEditorPage &target = audio ? plan.audio : plan.filters;
            target.set = true;
            target.width = 480;
            target.height = type.editor.height;
            target.page = type.editor.page;
            plan.showAudio = audio;
            continue;
        }
        // A window of its own: nothing else is opened.
        FilterEditorPlan own;
        own.colorAdjustments = editor == FilterEditorWindow::ColorAdjustments;
        own.cropping = editor == FilterEditorWindow::Cropping;
        own.overlay = editor == FilterEditorWindow::Overlay;
        return own;
    }
    return plan;
}

EditorKind FilterEditorKind(const FilterEditorPlan &plan)
{
    if (plan.colorAdjustments)
        return EditorKind::ColorAdjustments;
    if (plan.cropping)
        return EditorKind::Cropping;
    if (plan.overlay)
        return EditorKind::Overlay;
    return plan.showAudio ? EditorKind::AudioFilters : EditorKind::Filters;
}

void ShowFilterEditorPages(const FilterEditorPlan &plan, const QString &title)
{
    ApplyPage(EditorKind::Filters, plan.filters, title);
    ApplyPage(EditorKind::AudioFilters, plan.audio, title);
    EditorWindow &target = EditorWindowOf(plan.showAudio ? EditorKind::AudioFilters : EditorKind::Filters);
    if (!target.IsVisible())
        target.ShowWindow();
}

bool ShowFilterEditor(const QString &filterName)
{
    const FilterEditorPlan plan = PlanFilterEditor(filterName, FilterEditorCaller::AddFilterMenu);
    if (plan.cropping)
        EditorWindowOf(EditorKind::Cropping).ShowWindow();
    else
        ShowFilterEditorPages(plan, filterName);
    return true;
}

void OpenFilterEditor(int index, const QString &title, FilterEditorCaller caller)
{
    const auto item = CurrentBatchItem();
    if (!item || index < 0 || index >= item->EncodeFilterObjects.size())
        return;
    CurrentFilterIndex = index;
    const FilterEditorPlan plan = PlanFilterEditor(title, caller);
    EditorWindow &editor = EditorWindowOf(FilterEditorKind(plan));
    editor.Load(item, index);
    if (plan.colorAdjustments || plan.overlay) {
        editor.ShowWindow();
        if (plan.colorAdjustments)
            InitialiseColourWindow();
        else
            InitialiseOverlayWindow();
    } else if (plan.cropping) {
        GrabCropFrame();
        editor.ShowWindow();
        RedrawCropWindow(true);
    } else {
        ShowFilterEditorPages(plan, title);
    }
}
