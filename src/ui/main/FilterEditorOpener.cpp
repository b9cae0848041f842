#include "ui/main/FilterEditorOpener.h"

#include "model/TextRules.h"
#include "ui/main/EditorAccessors.h"

namespace {

// The editor a row opens for one caller.
enum class Editor { None, ColorAdjustments, Cropping, Overlay, VideoFilters, AudioFilters };

struct EditorRow {
    const char *key;
    Editor fromList; // opened by the settings list's "Edit" button
    Editor afterAdd; // opened after an add; None: the row does not apply
    int height;      // video and audio filters window: its height
    int page;        // and the page of its page panel
    // The row does not apply, for that caller, to a name holding this.
    const char *unlessFromList = nullptr;
    const char *unlessAfterAdd = nullptr;
};

constexpr Editor None = Editor::None;
constexpr Editor ColorAdjustments = Editor::ColorAdjustments;
constexpr Editor Cropping = Editor::Cropping;
constexpr Editor Overlay = Editor::Overlay;
constexpr Editor V = Editor::VideoFilters;
constexpr Editor A = Editor::AudioFilters;

// The filters' editors, in the order they are tried. The first applying
// row of a window of its own decides alone, whatever pages came before it,
// so among those rows only their order counts: colour adjustments, then
// cropping, then overlay (a page after an add, kept in its place among the
// pages). Where one key lies inside another ("Telecine" in "Detelecine",
// "Scale" in "Zscale"), the longer key comes later, so its page wins.
constexpr EditorRow kEditorRows[] = {
    {"imagefx", ColorAdjustments, None, 0, 0},
    {"Cropping", Cropping, Cropping, 0, 0},
    {"Deblock", V, V, 250, 66},
    {"Deinterlace Neural Network", V, V, 300, 70},
    {"Blackframe Detection", V, V, 60, 67},
    {"Time Cutter", V, V, 100, 45},
    {"HQ magnification/scaling", V, V, 60, 44},
    {"Padding", V, V, 330, 2},
    {"Scale", V, V, 400, 9},
    {"Rotate", V, V, 200, 20},
    {"Set PTS", V, V, 70, 35},
    {"Telecine", V, V, 260, 3},
    {"Yadif", V, V, 155, 4},
    {"Kernel Deinterlacing", V, V, 190, 5},
    {"Temporal Field Interlacing", V, V, 100, 6},
    {"Motion-compensation Deinterlacing", V, V, 140, 22},
    {"(De)interleave Fields", V, V, 250, 7},
    {"W3F Deinterlacing Filter", V, V, 110, 29},
    {"Denoise Frames (2D DCT)", V, V, 120, 8},
    {"Denoise NL Means", V, V, 120, 68},
    {"Block-Matching Denoiser", V, V, 200, 84},
    {"Normalize", V, V, 120, 69, nullptr, "Dynamic Normalizer"},
    {"Bob Weaver Deinterlacing", V, V, 180, 73},
    {"Deshake", V, V, 290, 47},
    {"Detelecine", V, V, 130, 57},
    {"Render Timecode", V, V, 320, 10},
    {"Color Balance", V, V, 370, 11},
    {"Extract Field", V, V, 70, 65},
    {"Color Curves", V, V, 100, 27},
    {"Convert Color Matrix", V, V, 110, 12},
    {"Color Histogram EQ", V, V, 150, 28},
    {"Dejudder", V, V, 70, 13},
    {"Color EQ Adjustment", V, V, 170, 40},
    {"Boxblur", V, V, 250, 19},
    {"Background Blur", V, V, 90, 56},
    {"(Un)Sharpen", V, V, 245, 32},
    {"3D Denoise", V, V, 180, 33},
    {"Overcompl.Wavelet Denoiser", V, V, 140, 34},
    {"Overlay", Overlay, V, 310, 16},
    {"Video Fade-In/Out", V, V, 140, 17},
    {"Enhanced LBG", V, V, 150, 24},
    {"Edge Detect", V, V, 140, 25},
    {"Vignette", V, V, 220, 30},
    {"Smart Blur", V, V, 250, 41},
    {"Draw Text", V, V, 590, 26},
    {"Fieldorder", V, V, 70, 36},
    {"FramePack (3D)", V, V, 110, 37},
    {"Frame Rate (by Interpolating)", V, V, 200, 48},
    {"Frame Rate Motion Interpolation", V, V, 360, 58},
    {"Framestep", V, V, 60, 49},
    {"LUT 3D", V, V, 95, 50},
    {"MPDecimate", V, V, 130, 83},
    {"Decimate", V, V, 160, 87, "MPDecimate", "MPDecimate"},
    {"Convert Stereo 3D", V, V, 110, 38},
    {"Convert 360 Video", V, V, 500, 85},
    {"Delogo", V, V, 210, 39},
    {"Set SAR", V, V, 60, 53},
    {"Set DAR", V, V, 60, 54},
    {"Tonemap", V, V, 170, 78},
    {"Zscale", V, V, 480, 86},
    {"Video Stabilization", V, V, 580, 43},
    {"Adjust Volume", A, A, 110, 3},
    {"Audio Fade-In Fade-Out", A, A, 110, 2, nullptr, "Tempo"},
    {"Audio Tempo", A, A, 200, 0},
    {"Earwax", A, A, 70, 1},
    {"EBU R128", A, A, 50, 8},
    {"Loudness Normalization", A, A, 120, 9},
    {"Declick", A, A, 150, 11},
    {"Exciter", A, A, 200, 10},
    {"Audio Delay", A, A, 370, 7},
    {"Resample", A, A, 370, 12},
    {"Channel Mapping", A, A, 270, 4},
    {"Set Audio PTS", A, A, 90, 13},
    {"Bauer stereo to binaural", A, A, 170, 14},
    {"Dynamic Normalizer", A, A, 300, 15},
    {"Color Space", V, V, 540, 60},
    {"Pixel Format", V, V, 70, 64},
    {"Remove Grain", V, V, 170, 72},
    {"Video Reverse", V, V, 55, 61},
    {"Audio Reverse", A, A, 55, 6},
    {"Audio Merge", A, A, 400, 5},
    {"Gradfun", V, V, 100, 52},
    {"Ad.Temp.Averaging Denoiser", V, V, 300, 51},
    {"Vaguedenoiser", V, V, 205, 74},
    {"Pad Frames", V, V, 160, 75},
    {"Vibrance", V, V, 190, 76},
    {"Deflicker", V, V, 100, 77},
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
    window.SetTitle(title);
    window.SetPage(page.page);
}

} // namespace

FilterEditorPlan PlanFilterEditor(const QString &filterName, FilterEditorCaller caller)
{
    const bool fromList = caller == FilterEditorCaller::SettingsList;
    FilterEditorPlan plan;
    for (const EditorRow &row : kEditorRows) {
        const Editor editor = fromList ? row.fromList : row.afterAdd;
        if (editor == Editor::None
            || !RowApplies(row.key, fromList ? row.unlessFromList : row.unlessAfterAdd, filterName))
            continue;
        if (editor == Editor::VideoFilters || editor == Editor::AudioFilters) {
            const bool audio = editor == Editor::AudioFilters;
            FilterEditorPage &target = audio ? plan.audio : plan.filters;
            target.set = true;
            target.width = 480;
            target.height = row.height;
            target.page = row.page;
            plan.showAudio = audio;
            continue;
        }
        // A window of its own: nothing else is opened.
        FilterEditorPlan own;
        own.colorAdjustments = editor == Editor::ColorAdjustments;
        own.cropping = editor == Editor::Cropping;
        own.overlay = editor == Editor::Overlay;
        return own;
    }
    return plan;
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
