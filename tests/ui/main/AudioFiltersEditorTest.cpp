// The real audio filters window behind its editor kind: the add-filter
// menu's opener fills it from the new record, sizes, titles and turns it to
// the filter's page and shows it; it follows the current item; the close
// box, Escape and closing the editors hide the one window, never end it.
#include "AppSession.h"
#include "EditorStandIn.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/batchObject.h"
#include "support/state/ProcessState.h"
#include "ui/controls/SliderHUDBase.h"
#include "ui/filters/WindowAudioFilters.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/settingslist/FilterEditorOpener.h"
#include "ui/main/MainWindow.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using C = AudioFilterControl;

class AudioFiltersEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
    }
    void TearDown() override
    {
        WindowAudioFiltersInstance().hide();
        ResetEditorWindows();
        ResetProcessState();
    }
};

std::shared_ptr<batchObject> ItemWith(std::initializer_list<const char *> filters)
{
    auto item = std::make_shared<batchObject>();
    for (const char *type : filters)
        item->EncodeFilterObjects << CreateFilter(QLatin1String(type));
    return item;
}

TEST_F(AudioFiltersEditorWindow, TheOpenerShowsTheFilledPageAndTheWindowFollowsTheCurrentItem)
{
    const auto first = ItemWith({"Scale", "Adjust Volume"});
    first->EncodeFilterObjects[1]->Volume = -6;
    const auto second = ItemWith({"Audio Tempo"});
    BatchItems = {first, second};
    CurrentBatchIndex = 0;
    CurrentFilterIndex = 1;

    EditorWindow &editor = EditorWindowOf(EditorKind::AudioFilters);
    EXPECT_FALSE(IsStandIn(editor));
    editor.Load(first, 1);
    EXPECT_EQ(editor.LoadedItem(), first);
    EXPECT_TRUE(ShowFilterEditor(QStringLiteral("Adjust Volume")));
    WindowAudioFilters &window = WindowAudioFiltersInstance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(480, 110));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Adjust Volume"));
    EXPECT_EQ(window.Page(), 3);
    // The centre slider, shown, stands at the record's gain.
    EXPECT_EQ(window.Get<SliderHUDBase>(C::Volume)->value(), 94);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::Volume)->displayText(), QStringLiteral("-6"));
    window.Get<QCheckBox>(C::VolumeClipping)->click();
    EXPECT_FALSE(first->EncodeFilterObjects[1]->VolumeClipping);

    // Another item becomes current: the window edits its audio filter.
    CurrentBatchIndex = 1;
    emit Notifier().CurrentItemChanged(1);
    EXPECT_EQ(window.EditedFilter(), second->EncodeFilterObjects[0].get());
    EXPECT_EQ(window.Page(), 0);
    // No item current: nothing to edit.
    CurrentBatchIndex = -1;
    emit Notifier().CurrentItemChanged(-1);
    EXPECT_EQ(window.EditedFilter(), nullptr);

    // Escape and the close box hide the one window; so does closing the
    // editors.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    editor.ShowWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    editor.ShowWindow();
    CloseEditorWindows();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(&window, &WindowAudioFiltersInstance());
}

TEST_F(AudioFiltersEditorWindow, AskingAboutTheWindowDoesNotMakeIt)
{
    delete ExistingWindowAudioFilters();
    ASSERT_EQ(ExistingWindowAudioFilters(), nullptr);
    EditorWindow &editor = EditorWindowOf(EditorKind::AudioFilters);
    // What the job starters and the menus ask.
    EXPECT_FALSE(editor.IsVisible());
    EXPECT_EQ(editor.LoadedItem(), nullptr);
    EXPECT_EQ(ExistingWindowAudioFilters(), nullptr);
    // Showing it makes it.
    editor.ShowWindow();
    EXPECT_EQ(ExistingWindowAudioFilters(), &WindowAudioFiltersInstance());
    EXPECT_TRUE(editor.IsVisible());
}

TEST_F(AudioFiltersEditorWindow, EveryAudioPageHoldsItsControlsInsideItsHeight)
{
    WindowAudioFilters &window = WindowAudioFiltersInstance();
    EXPECT_EQ(window.PagePanel1->count(), WindowAudioFilters::PageCount);
    for (const FilterTypeInfo &type : FilterTypes()) {
        if (type.editor.afterAdd != FilterEditorWindow::AudioFilters)
            continue;
        SCOPED_TRACE(type.filterType);
        int lowest = 0;
        for (const AudioFilterPageRow &row : window.Rows())
            if (row.panel == type.editor.page || (type.type == FilterType::AudioMerge && row.panel >= 16))
                lowest = qMax(lowest, row.at.bottom() + 1);
        EXPECT_GT(lowest, 0);
        EXPECT_LE(lowest, type.editor.height);
    }
}

TEST(AudioFiltersEditorOfTheProgram, ItIsAToolWindowOfTheMainWindow)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    EditorWindow &editor = EditorWindowOf(EditorKind::AudioFilters);
    EXPECT_FALSE(IsStandIn(editor));
    editor.ShowWindow();
    QWidget *window = editor.WindowWidget();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(window->windowHandle());
    EXPECT_EQ(window->windowHandle()->transientParent(), app.Window()->windowHandle());
    editor.CloseWindow();
}

} // namespace
