// The real video filters window behind its editor kind: the add-filter
// menu's opener fills it from the new record, sizes, titles and turns it to
// the filter's page and shows it; closing the editors hides it.
#include "ui/main/VideoFiltersEditor.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/batchObject.h"
#include "support/state/ProcessState.h"
#include "ui/filters/WindowFilters.h"
#include "ui/main/EditorAccessors.h"
#include "ui/main/FilterEditorOpener.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class VideoFiltersEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        InstallVideoFiltersWindow();
    }
    void TearDown() override
    {
        WindowFiltersInstance().hide();
        ResetEditorWindows();
        ResetProcessState();
    }
};

TEST_F(VideoFiltersEditorWindow, TheAddFilterMenusOpenerShowsTheFilledPage)
{
    auto item = std::make_shared<batchObject>();
    item->VideoResolution = QStringLiteral("1920x1080");
    auto scale = CreateFilter(QStringLiteral("Scale"));
    scale->ScaleInRange = 3;
    item->EncodeFilterObjects << scale;
    BatchItems = {item};
    CurrentBatchIndex = 0;
    CurrentFilterIndex = 0;

    EditorWindow &editor = EditorWindowOf(EditorKind::Filters);
    EXPECT_FALSE(editor.IsStandIn());
    editor.Load(item, 0);
    EXPECT_EQ(editor.LoadedItem(), item);
    EXPECT_TRUE(ShowFilterEditor(QStringLiteral("Scale")));
    WindowFilters &window = WindowFiltersInstance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(480, 400));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Scale"));
    EXPECT_EQ(window.Page(), 9);
    EXPECT_EQ(window.Get<QComboBox>(FilterControl::ScaleInRange)->currentIndex(), 3);
    EXPECT_EQ(window.EditedFilter(), scale.get());

    // An edit lands in the record; closing the editors hides the window.
    window.Get<QComboBox>(FilterControl::ScaleOutRange)->setCurrentIndex(2);
    EXPECT_EQ(scale->ScaleOutRange, 2);
    CloseEditorWindows();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&window, &WindowFiltersInstance());
}

} // namespace
