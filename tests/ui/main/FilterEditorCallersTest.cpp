// The filter names for which the settings list's "Edit" button and the
// add-filter menus open different editors from the one table.
#include "ui/main/settingslist/FilterEditorOpener.h"

#include "model/FilterTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterEditorCallers, EachCallerGetsItsOwnEditorFromTheOneTable)
{
    constexpr auto List = FilterEditorCaller::SettingsList;
    constexpr auto Add = FilterEditorCaller::AddFilterMenu;
    enum Own { NoWindow, Color, Crop, Overlay };
    struct Case {
        const char *name;
        FilterEditorCaller caller;
        Own own;
        int videoPage; // -1: the video filters window is not set
        int audioPage; // -1: the audio filters window is not set
        bool showAudio;
    };
    const Case cases[] = {
        {" ImageFX", List, Color, -1, -1, false},
        {" ImageFX", Add, NoWindow, -1, -1, false},
        {" Overlay", List, Overlay, -1, -1, false},
        {" Overlay", Add, NoWindow, 16, -1, false},
        // A window of its own wins over pages, also those of earlier rows.
        {" Deblock Overlay", List, Overlay, -1, -1, false},
        {" Deblock Overlay", Add, NoWindow, 16, -1, false},
        {" Overlay ImageFX Cropping", List, Color, -1, -1, false},
        {" Overlay Cropping", List, Crop, -1, -1, false},
        {" Overlay Cropping", Add, Crop, -1, -1, false},
        // The exclusions after an add only.
        {" Dynamic Normalizer", List, NoWindow, 69, 15, true},
        {" Dynamic Normalizer", Add, NoWindow, -1, 15, true},
        {" Audio Fade-In Fade-Out Tempo", List, NoWindow, -1, 2, true},
        {" Audio Fade-In Fade-Out Tempo", Add, NoWindow, -1, -1, false},
        // The exclusion of both.
        {" MPDecimate", List, NoWindow, 83, -1, false},
        {" MPDecimate", Add, NoWindow, 83, -1, false},
    };
    for (const Case &c : cases) {
        const FilterEditorPlan plan = PlanFilterEditor(QString::fromLatin1(c.name), c.caller);
        const std::string what = std::string(c.name) + (c.caller == List ? " (list)" : " (add)");
        EXPECT_EQ(plan.colorAdjustments, c.own == Color) << what;
        EXPECT_EQ(plan.cropping, c.own == Crop) << what;
        EXPECT_EQ(plan.overlay, c.own == Overlay) << what;
        EXPECT_EQ(plan.filters.set ? plan.filters.page : -1, c.videoPage) << what;
        EXPECT_EQ(plan.audio.set ? plan.audio.page : -1, c.audioPage) << what;
        EXPECT_EQ(plan.showAudio, c.showAudio) << what;
    }
    EXPECT_EQ(PlanFilterEditor(QStringLiteral(" Overlay"), Add).filters.height, 310);
}

// Every catalogue type, by its stored name as the settings list shows it,
// opens the editor its catalogue row names, for both callers.
TEST(FilterEditorCallers, EveryCatalogueTypeOpensItsCatalogueEditor)
{
    for (const FilterTypeInfo &row : FilterTypes()) {
        const QString name = u' ' + QString::fromLatin1(row.filterType);
        for (const FilterEditorCaller caller : {FilterEditorCaller::SettingsList, FilterEditorCaller::AddFilterMenu}) {
            const bool fromList = caller == FilterEditorCaller::SettingsList;
            const FilterEditorWindow want = fromList ? row.editor.fromList : row.editor.afterAdd;
            const FilterEditorPlan plan = PlanFilterEditor(name, caller);
            const std::string what = std::string(row.filterType) + (fromList ? " (list)" : " (add)");
            EXPECT_EQ(plan.colorAdjustments, want == FilterEditorWindow::ColorAdjustments) << what;
            EXPECT_EQ(plan.cropping, want == FilterEditorWindow::Cropping) << what;
            EXPECT_EQ(plan.overlay, want == FilterEditorWindow::Overlay) << what;
            if (want != FilterEditorWindow::VideoFilters && want != FilterEditorWindow::AudioFilters)
                continue;
            const bool audio = want == FilterEditorWindow::AudioFilters;
            const FilterEditorPage &page = audio ? plan.audio : plan.filters;
            EXPECT_EQ(plan.showAudio, audio) << what;
            EXPECT_TRUE(page.set) << what;
            EXPECT_EQ(page.height, row.editor.height) << what;
            EXPECT_EQ(page.page, row.editor.page) << what;
        }
    }
}

} // namespace
