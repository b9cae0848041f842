#include "ui/main/settingslist/FilterEditorOpener.h"

#include "ui/main/registry/EditorAccessors.h"
#include "EditorStandIn.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsFilterEditor, PlansThePageOfEachFilter)
{
    struct Case {
        const char *name;
        bool filters; // the video filters window is set
        int height;
        int page;
        bool audio;   // the audio filters window is set
        int audioHeight;
        int audioPage;
        bool showAudio;
    };
    // A name can contain the keys of several entries, and a later entry overwrites an earlier one
    // for the same window. " Zscale" also contains "Scale", so it is first given height 400 and
    // page 9, then 480 and 86, which is what the row expects.
    const Case cases[] = {
        {" Deblock", true, 250, 66, false, 0, 0, false},
        {" deblock", true, 250, 66, false, 0, 0, false},
        {" Detelecine", true, 130, 57, false, 0, 0, false},   // "Telecine" first, "Detelecine" wins
        {" Telecine", true, 260, 3, false, 0, 0, false},
        {" Zscale", true, 480, 86, false, 0, 0, false},       // "Scale" first, "Zscale" wins
        {" Scale", true, 400, 9, false, 0, 0, false},
        {" MPDecimate", true, 190, 83, false, 0, 0, false},
        {" Decimate", true, 160, 87, false, 0, 0, false},
        {" Normalize", true, 120, 69, false, 0, 0, false},
        {" Dynamic Normalizer", false, 0, 0, true, 300, 15, true},
        {" Audio Fade-In Fade-Out", false, 0, 0, true, 110, 2, true},
        {" Audio Fade-In Fade-Out Audio Tempo", false, 0, 0, true, 200, 0, true},
        {" Overlay", true, 310, 16, false, 0, 0, false},
        {" Padding", true, 330, 2, false, 0, 0, false},
        {" Video Stabilization", true, 580, 43, false, 0, 0, false},
        {" Deflicker", true, 100, 77, false, 0, 0, false},
        {" Vague Denoiser", false, 0, 0, false, 0, 0, false},
        {"", false, 0, 0, false, 0, 0, false},
        // A video key, then an audio key further down: both set, audio shown.
        {" Deshake Audio Delay", true, 290, 47, true, 370, 7, true},
        // An audio key, then a video key further down: filters shown.
        {" Adjust Volume Pixel Format", true, 70, 64, true, 110, 3, false},
    };
    for (const Case &c : cases) {
        const FilterEditorPlan plan = PlanFilterEditor(QString::fromUtf8(c.name));
        EXPECT_FALSE(plan.cropping) << c.name;
        EXPECT_EQ(plan.filters.set, c.filters) << c.name;
        EXPECT_EQ(plan.audio.set, c.audio) << c.name;
        // Size and page are compared only for a window the plan sets; the zeros in the other rows
        // are fillers, not expected values.
        if (c.filters) {
            EXPECT_EQ(plan.filters.width, 480) << c.name;
            EXPECT_EQ(plan.filters.height, c.height) << c.name;
            EXPECT_EQ(plan.filters.page, c.page) << c.name;
        }
        if (c.audio) {
            EXPECT_EQ(plan.audio.width, 480) << c.name;
            EXPECT_EQ(plan.audio.height, c.audioHeight) << c.name;
            EXPECT_EQ(plan.audio.page, c.audioPage) << c.name;
        }
        // Checked for every row: a name that matches nothing, such as " Vague Denoiser", must
        // leave this false, which makes the filters window the default.
        EXPECT_EQ(plan.showAudio, c.showAudio) << c.name;
    }
    // Cropping takes precedence over the other keys: "Deblock" in the same name does not set the
    // filters window.
    const FilterEditorPlan crop = PlanFilterEditor(" Cropping Deblock");
    EXPECT_TRUE(crop.cropping);
    EXPECT_FALSE(crop.filters.set);
}

// The two filter windows are stand-ins of the test's own.
class SettingsFilterEditorWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from an empty registration, so a window set by an earlier test cannot answer for
        // one of these kinds.
        ResetEditorWindows();
        // The registry is given the addresses of members of this fixture, so TearDown must reset
        // it before they are destroyed.
        SetEditorWindow(EditorKind::Filters, &m_filters);
        SetEditorWindow(EditorKind::AudioFilters, &m_audioFilters);
    }
    void TearDown() override { ResetEditorWindows(); }
    static EditorStandIn &Window(EditorKind kind) { return dynamic_cast<EditorStandIn &>(EditorWindowOf(kind)); }

private:
    EditorStandIn m_filters{EditorKind::Filters, EditorStandIn::Form::Window, EditorKindName(EditorKind::Filters)};
    EditorStandIn m_audioFilters{EditorKind::AudioFilters, EditorStandIn::Form::Window,
                                 EditorKindName(EditorKind::AudioFilters)};
};

TEST_F(SettingsFilterEditorWindows, SizesTitlesAndShowsTheFiltersWindow)
{
    EditorStandIn &audio = Window(EditorKind::AudioFilters);
    // Read before the call, to show below that the audio window's title was not touched.
    const QString audioTitle = audio.Title();
    EXPECT_TRUE(ShowFilterEditor(" Deblock"));
    EditorStandIn &filters = Window(EditorKind::Filters);
    EXPECT_TRUE(filters.IsVisible());
    EXPECT_EQ(filters.ShowCount(), 1);
    EXPECT_EQ(filters.WindowSize(), QSize(480, 250));
    // The title is the name without its leading space.
    EXPECT_EQ(filters.Title(), "Deblock");
    EXPECT_EQ(filters.Page(), 66);
    EXPECT_FALSE(audio.IsVisible());
    EXPECT_EQ(audio.Title(), audioTitle);

    // Already visible: changed in place, not shown again.
    EXPECT_TRUE(ShowFilterEditor(" zscale"));
    // Still one show after two calls, although size, title and page have all changed.
    EXPECT_EQ(filters.ShowCount(), 1);
    EXPECT_EQ(filters.WindowSize(), QSize(480, 480));
    // The key is found in any case, but the title keeps the letters as they were passed in.
    EXPECT_EQ(filters.Title(), "zscale");
    EXPECT_EQ(filters.Page(), 86);
}

TEST_F(SettingsFilterEditorWindows, AnAudioFilterLeavesTheVideoWindowAlone)
{
    EditorStandIn &filters = Window(EditorKind::Filters);
    // Page 5 is a marker: if the audio filter changed this window's page too, the check at the end
    // would notice.
    filters.SetPage(5);
    const QString title = filters.Title();
    const QSize size = filters.WindowSize();
    EXPECT_TRUE(ShowFilterEditor(" Dynamic Normalizer"));
    EditorStandIn &audio = Window(EditorKind::AudioFilters);
    EXPECT_TRUE(audio.IsVisible());
    EXPECT_EQ(audio.WindowSize(), QSize(480, 300));
    EXPECT_EQ(audio.Title(), "Dynamic Normalizer");
    EXPECT_EQ(audio.Page(), 15);
    EXPECT_FALSE(filters.IsVisible());
    EXPECT_EQ(filters.Page(), 5);
    EXPECT_EQ(filters.Title(), title);
    EXPECT_EQ(filters.WindowSize(), size);
}

TEST_F(SettingsFilterEditorWindows, CroppingShowsOnlyTheCropWindow)
{
    EditorWindow &crop = EditorWindowOf(EditorKind::Cropping);
    EXPECT_TRUE(ShowFilterEditor(" Cropping"));
    EXPECT_TRUE(crop.IsVisible());
    EXPECT_EQ(crop.Title(), QStringLiteral("Cropping"));
    EXPECT_FALSE(Window(EditorKind::Filters).IsVisible());
    EXPECT_FALSE(Window(EditorKind::AudioFilters).IsVisible());
}

// A name without a match still counts as handled: the call returns true and shows the filters
// window with whatever page and title it had.
TEST_F(SettingsFilterEditorWindows, AnUnknownNameShowsTheFiltersWindowUnchanged)
{
    EditorStandIn &filters = Window(EditorKind::Filters);
    filters.SetPage(5);
    const QString title = filters.Title();
    EXPECT_TRUE(ShowFilterEditor(" Vague Denoiser"));
    EXPECT_TRUE(filters.IsVisible());
    EXPECT_EQ(filters.Title(), title);
    EXPECT_EQ(filters.Page(), 5);
    // Visible already: nothing more happens.
    EXPECT_TRUE(ShowFilterEditor(""));
    // The empty name takes the same path, but the window is already visible, so the count stays at
    // one.
    EXPECT_EQ(filters.ShowCount(), 1);
}

// Both windows are prepared, filters on page 47 and audio on page 7, but only one is shown. The
// audio key is the later match here, so the audio window appears and the filters window stays
// hidden with its new page.
TEST_F(SettingsFilterEditorWindows, KeysOfBothWindowsChangeBothAndShowTheLast)
{
    EXPECT_TRUE(ShowFilterEditor(" Deshake Audio Delay"));
    EXPECT_EQ(Window(EditorKind::Filters).Page(), 47);
    EXPECT_EQ(Window(EditorKind::AudioFilters).Page(), 7);
    EXPECT_TRUE(Window(EditorKind::AudioFilters).IsVisible());
    EXPECT_FALSE(Window(EditorKind::Filters).IsVisible());
}

} // namespace
