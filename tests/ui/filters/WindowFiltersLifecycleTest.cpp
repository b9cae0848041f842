// The video filters window as its callers use it: one hidden window for the
// run, opened on a page with the page's size and a title, hidden (never
// destroyed) by the close box and Escape, which remember where it stood; the
// pages follow the filter catalogue; the metadata page edits the metadata
// record of the item it was filled from.
#include "FilterWindowTestSupport.h"

#include "model/MetadataObject.h"
#include "ui/editors/MetadataPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

class FilterWindowLifecycle : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override
    {
        WindowFiltersInstance().hide();
        ResetProcessState();
    }
};

TEST_F(FilterWindowLifecycle, OneHiddenWindowThatCallersSizeTitleAndTurn)
{
    WindowFilters &window = WindowFiltersInstance();
    EXPECT_EQ(&window, &WindowFiltersInstance());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Filters"));
    EXPECT_EQ(window.size(), QSize(480, 750));
    EXPECT_EQ(window.PagePanelFilters->count(), WindowFilters::PageCount);
    EXPECT_EQ(window.Page(), 0);
    // Page 0, shown before a caller turns to a page, holds nothing.
    EXPECT_TRUE(window.PagePanelFilters->widget(0)->findChildren<QWidget *>().isEmpty());

    // Every page of the catalogue's video filters holds its controls.
    for (const FilterTypeInfo &type : FilterTypes()) {
        if (type.editor.afterAdd != FilterEditorWindow::VideoFilters)
            continue;
        bool onPage = false;
        for (const FilterPageRow &row : window.Rows())
            onPage = onPage || row.panel == type.editor.page;
        // The pages from the upscaling page (44) on come later.
        if (type.editor.page < 44) {
            EXPECT_TRUE(onPage) << type.filterType;
        }
    }

    window.OpenPage(2, 330, QStringLiteral("Padding"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(480, 330));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Padding"));
    EXPECT_EQ(window.Page(), 2);
    // The page's lowest control lies inside what the window shows.
    EXPECT_LE(window.Control(FilterControl::PadBottom)->geometry().bottom(), 330);
    window.OpenPage(26, 590, QStringLiteral("Draw Text"));
    EXPECT_EQ(window.size(), QSize(480, 590));
    EXPECT_EQ(window.Page(), 26);
}

TEST_F(FilterWindowLifecycle, CloseAndEscapeHideTheWindowAndRememberWhereItStood)
{
    WindowFilters &window = WindowFiltersInstance();
    const auto item = NewFilterItem();
    AddFilter(*item, QStringLiteral("Yadif"), [](FilterObject &f) { f.YadifMode = 2; });
    ASSERT_TRUE(window.Load(item, 0));
    window.OpenPage(4, 155, QStringLiteral("Yadif"));
    window.move(120, 140);
    QTest::qWait(0);
    const QPoint at = window.pos();

    EXPECT_FALSE(window.close()); // the close is refused: the window only hides
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QPoint(FiltersWindowLeft, FiltersWindowTop), at);
    EXPECT_EQ(&window, &WindowFiltersInstance());

    FiltersWindowLeft = 0;
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(FiltersWindowLeft, at.x());
    // The controls keep their values while hidden.
    EXPECT_EQ(window.Get<QComboBox>(FilterControl::YadifMode)->currentIndex(), 2);
}

TEST_F(FilterWindowLifecycle, TheMetadataPageEditsTheRecordOfTheItemItWasFilledFrom)
{
    WindowFilters &window = WindowFiltersInstance();
    const auto first = NewFilterItem();
    auto record = std::make_shared<MetadataObject>();
    record->Title = QStringLiteral("Trip");
    first->EncodeMetadataObjects << record;
    auto second = std::make_shared<batchObject>();
    second->EncodeMetadataObjects << std::make_shared<MetadataObject>();
    BatchItems << second;

    window.LoadMetadata(first);
    window.OpenPage(WindowFilters::MetadataPageNumber, 570, QStringLiteral("Metadata"));
    auto *title =
        qobject_cast<QLineEdit *>(window.Metadata().Control(QStringLiteral("Convert_MetadataTitle")));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Trip"));
    EXPECT_TRUE(title->isVisible());
    // Another row becomes current; the page still edits the first item.
    CurrentBatchIndex = 1;
    title->setFocus();
    title->end(false);
    QTest::keyClicks(title, QStringLiteral(" home"));
    EXPECT_EQ(record->Title, QStringLiteral("Trip home"));
    EXPECT_TRUE(second->EncodeMetadataObjects.first()->Title.isEmpty());
    // Filling it writes nothing, and a filter's load leaves the page alone.
    AddFilter(*first, QStringLiteral("Yadif"));
    ASSERT_TRUE(window.Load(first, 0));
    EXPECT_EQ(title->text(), QStringLiteral("Trip home"));
}

} // namespace
