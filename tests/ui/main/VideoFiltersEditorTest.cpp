// The real video filters window behind its editor kind: the add-filter
// menu's opener fills it from the new record, sizes, titles and turns it to
// the filter's page and shows it; closing the editors hides it.
#include "EditorStandIn.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/batchObject.h"
#include "support/state/ProcessState.h"
#include "ui/filters/WindowFilters.h"
#include "ui/main/registry/EditorAccessors.h"
#include "model/MetadataObject.h"
#include "ui/editors/MetadataPage.h"
#include "ui/main/settingslist/FilterEditorOpener.h"
#include "ui/main/settingslist/SettingsListClicks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VideoFiltersEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
    }
    void TearDown() override
    {
        WindowFiltersInstance().hide();
        ResetEditorWindows();
        ResetProcessState();
    }
    // The current item, with a Scale record at place 0.
    static std::shared_ptr<batchObject> CurrentItemWithScale()
    {
        auto item = std::make_shared<batchObject>();
        item->VideoResolution = QStringLiteral("1920x1080");
        auto scale = CreateFilter(QStringLiteral("Scale"));
        scale->ScaleInRange = 3;
        item->EncodeFilterObjects << scale;
        BatchItems = {item};
        CurrentBatchIndex = 0;
        return item;
    }
};

TEST_F(VideoFiltersEditorWindow, TheAddFilterMenusOpenerShowsTheFilledPage)
{
    const auto item = CurrentItemWithScale();
    const std::shared_ptr<FilterObject> scale = item->EncodeFilterObjects.first();
    CurrentFilterIndex = 0;

    EditorWindow &editor = EditorWindowOf(EditorKind::Filters);
    EXPECT_FALSE(IsStandIn(editor));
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

// "Edit" on a metadata row opens the page on that row's record: typing
// there changes that record alone.
TEST_F(VideoFiltersEditorWindow, TheMetadataEditOfTheSecondRowEditsTheSecondRecord)
{
    auto item = std::make_shared<batchObject>();
    for (const char *title : {"First", "Second"}) {
        auto record = std::make_shared<MetadataObject>();
        record->Title = QString::fromLatin1(title);
        item->EncodeMetadataObjects << record;
    }
    BatchItems = {item};
    CurrentBatchIndex = 0;
    WindowFilters &window = WindowFiltersInstance();
    auto *title = qobject_cast<QLineEdit *>(window.Metadata().Control(QStringLiteral("Convert_MetadataTitle")));
    ASSERT_TRUE(title);
    const QPoint edit(200, 20);
    for (const int row : {1, 0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(SettingsListCellClick(3, SettingsRowRef{QStringLiteral(" Metadata"),
                                                  QStringLiteral("M%1").arg(row), {}}, edit, QPoint()));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Page(), WindowFilters::MetadataPageNumber);
        EXPECT_EQ(window.Metadata().EditedRecord(), item->EncodeMetadataObjects.at(row).get());
        EXPECT_EQ(title->text(), item->EncodeMetadataObjects.at(row)->Title);
    }
    title->clear();
    QTest::keyClicks(title, QStringLiteral("Commentary"));
    EXPECT_EQ(item->EncodeMetadataObjects.at(1)->Title, QStringLiteral("Commentary"));
    EXPECT_EQ(item->EncodeMetadataObjects.at(0)->Title, QStringLiteral("First"));
    // The item's container applied again: the page keeps the record it edits.
    window.LoadMetadata(item);
    EXPECT_EQ(window.Metadata().EditedRecord(), item->EncodeMetadataObjects.at(1).get());
    // A place past the item's records edits nothing.
    window.LoadMetadata(item, 2);
    EXPECT_EQ(window.Metadata().EditedRecord(), nullptr);
    EXPECT_FALSE(window.Metadata().isEnabled());
}

// Loaded for a place that holds no record (-1, past the end), the window
// shows no filter page: none keeps the values of the record shown before,
// and nothing typed is stored anywhere.
TEST_F(VideoFiltersEditorWindow, APlaceWithoutARecordShowsNoFilterPage)
{
    const auto item = CurrentItemWithScale();
    const std::shared_ptr<FilterObject> scale = item->EncodeFilterObjects.first();
    WindowFilters &window = WindowFiltersInstance();
    auto *stack = window.findChild<QStackedWidget *>();
    ASSERT_TRUE(stack);
    for (const int place : {-1, 1, 7}) {
        SCOPED_TRACE(place);
        EditorWindow &editor = EditorWindowOf(EditorKind::Filters);
        editor.Load(item, 0);
        ASSERT_TRUE(ShowFilterEditor(QStringLiteral("Scale")));
        ASSERT_EQ(window.Page(), 9);
        editor.Load(item, place);
        EXPECT_EQ(window.EditedFilter(), nullptr);
        EXPECT_EQ(window.Page(), WindowFilters::BlankPage);
        EXPECT_TRUE(stack->currentWidget()->findChildren<QComboBox *>().isEmpty());
        EXPECT_TRUE(stack->currentWidget()->findChildren<QLineEdit *>().isEmpty());
        // The scale page's controls, reached anyway, store nothing.
        window.Get<QComboBox>(FilterControl::ScaleInRange)->setCurrentIndex(1);
        EXPECT_EQ(scale->ScaleInRange, 3);
    }
}

} // namespace
