#include "ui/main/FilterEditorOpener.h"

#include "model/TextRules.h"
#include "ui/main/EditorAccessors.h"

namespace {

struct EditorRow {
    const char *key;
    bool audio;
    int height;
    int page;
    const char *unless; // nullptr: no exclusion
};

// The filters' editor pages, in the order they are tried. Where one key lies
// inside another ("Telecine" in "Detelecine", "Scale" in "Zscale"), the longer
// key comes later, so its page wins.
constexpr EditorRow kEditorRows[] = {
    {"Deblock", false, 250, 66, nullptr},
    {"Deinterlace Neural Network", false, 300, 70, nullptr},
    {"Blackframe Detection", false, 60, 67, nullptr},
    {"Time Cutter", false, 100, 45, nullptr},
    {"HQ magnification/scaling", false, 60, 44, nullptr},
    {"Padding", false, 330, 2, nullptr},
    {"Scale", false, 400, 9, nullptr},
    {"Rotate", false, 200, 20, nullptr},
    {"Set PTS", false, 70, 35, nullptr},
    {"Telecine", false, 260, 3, nullptr},
    {"Yadif", false, 155, 4, nullptr},
    {"Kernel Deinterlacing", false, 190, 5, nullptr},
    {"Temporal Field Interlacing", false, 100, 6, nullptr},
    {"Motion-compensation Deinterlacing", false, 140, 22, nullptr},
    {"(De)interleave Fields", false, 250, 7, nullptr},
    {"W3F Deinterlacing Filter", false, 110, 29, nullptr},
    {"Denoise Frames (2D DCT)", false, 120, 8, nullptr},
    {"Denoise NL Means", false, 120, 68, nullptr},
    {"Block-Matching Denoiser", false, 200, 84, nullptr},
    {"Normalize", false, 120, 69, "Dynamic Normalizer"},
    {"Bob Weaver Deinterlacing", false, 180, 73, nullptr},
    {"Deshake", false, 290, 47, nullptr},
    {"Detelecine", false, 130, 57, nullptr},
    {"Render Timecode", false, 320, 10, nullptr},
    {"Color Balance", false, 370, 11, nullptr},
    {"Extract Field", false, 70, 65, nullptr},
    {"Color Curves", false, 100, 27, nullptr},
    {"Convert Color Matrix", false, 110, 12, nullptr},
    {"Color Histogram EQ", false, 150, 28, nullptr},
    {"Dejudder", false, 70, 13, nullptr},
    {"Color EQ Adjustment", false, 170, 40, nullptr},
    {"Boxblur", false, 250, 19, nullptr},
    {"Background Blur", false, 90, 56, nullptr},
    {"(Un)Sharpen", false, 245, 32, nullptr},
    {"3D Denoise", false, 180, 33, nullptr},
    {"Overcompl.Wavelet Denoiser", false, 140, 34, nullptr},
    {"Overlay", false, 310, 16, nullptr},
    {"Video Fade-In/Out", false, 140, 17, nullptr},
    {"Enhanced LBG", false, 150, 24, nullptr},
    {"Edge Detect", false, 140, 25, nullptr},
    {"Vignette", false, 220, 30, nullptr},
    {"Smart Blur", false, 250, 41, nullptr},
    {"Draw Text", false, 590, 26, nullptr},
    {"Fieldorder", false, 70, 36, nullptr},
    {"FramePack (3D)", false, 110, 37, nullptr},
    {"Frame Rate (by Interpolating)", false, 200, 48, nullptr},
    {"Frame Rate Motion Interpolation", false, 360, 58, nullptr},
    {"Framestep", false, 60, 49, nullptr},
    {"LUT 3D", false, 95, 50, nullptr},
    {"MPDecimate", false, 130, 83, nullptr},
    {"Decimate", false, 160, 87, "MPDecimate"},
    {"Convert Stereo 3D", false, 110, 38, nullptr},
    {"Convert 360 Video", false, 500, 85, nullptr},
    {"Delogo", false, 210, 39, nullptr},
    {"Set SAR", false, 60, 53, nullptr},
    {"Set DAR", false, 60, 54, nullptr},
    {"Tonemap", false, 170, 78, nullptr},
    {"Zscale", false, 480, 86, nullptr},
    {"Video Stabilization", false, 580, 43, nullptr},
    {"Adjust Volume", true, 110, 3, nullptr},
    {"Audio Fade-In Fade-Out", true, 110, 2, "Tempo"},
    {"Audio Tempo", true, 200, 0, nullptr},
    {"Earwax", true, 70, 1, nullptr},
    {"EBU R128", true, 50, 8, nullptr},
    {"Loudness Normalization", true, 120, 9, nullptr},
    {"Declick", true, 150, 11, nullptr},
    {"Exciter", true, 200, 10, nullptr},
    {"Audio Delay", true, 370, 7, nullptr},
    {"Resample", true, 370, 12, nullptr},
    {"Channel Mapping", true, 270, 4, nullptr},
    {"Set Audio PTS", true, 90, 13, nullptr},
    {"Bauer stereo to binaural", true, 170, 14, nullptr},
    {"Dynamic Normalizer", true, 300, 15, nullptr},
    {"Color Space", false, 540, 60, nullptr},
    {"Pixel Format", false, 70, 64, nullptr},
    {"Remove Grain", false, 170, 72, nullptr},
    {"Video Reverse", false, 55, 61, nullptr},
    {"Audio Reverse", true, 55, 6, nullptr},
    {"Audio Merge", true, 400, 5, nullptr},
    {"Gradfun", false, 100, 52, nullptr},
    {"Ad.Temp.Averaging Denoiser", false, 300, 51, nullptr},
    {"Vaguedenoiser", false, 205, 74, nullptr},
    {"Pad Frames", false, 160, 75, nullptr},
    {"Vibrance", false, 190, 76, nullptr},
    {"Deflicker", false, 100, 77, nullptr},
};

bool RowApplies(const EditorRow &row, const QString &name)
{
    if (!ContainsText(name, QString::fromUtf8(row.key)))
        return false;
    return !row.unless || !ContainsText(name, QString::fromUtf8(row.unless));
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

FilterEditorPlan PlanFilterEditor(const QString &filterName)
{
    FilterEditorPlan plan;
    if (ContainsText(filterName, QStringLiteral("Cropping"))) {
        plan.cropping = true;
        return plan;
    }
    for (const EditorRow &row : kEditorRows) {
        if (!RowApplies(row, filterName))
            continue;
        FilterEditorPage &target = row.audio ? plan.audio : plan.filters;
        target.set = true;
        target.width = 480;
        target.height = row.height;
        target.page = row.page;
        plan.showAudio = row.audio;
    }
    return plan;
}

bool ShowFilterEditor(const QString &filterName)
{
    const FilterEditorPlan plan = PlanFilterEditor(filterName);
    if (plan.cropping) {
        EditorWindowOf(EditorKind::Cropping).ShowWindow();
        return true;
    }
    ApplyPage(EditorKind::Filters, plan.filters, filterName);
    ApplyPage(EditorKind::AudioFilters, plan.audio, filterName);
    EditorWindow &target = EditorWindowOf(plan.showAudio ? EditorKind::AudioFilters : EditorKind::Filters);
    if (!target.IsVisible())
        target.ShowWindow();
    return true;
}
