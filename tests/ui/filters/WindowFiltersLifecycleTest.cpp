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
#include <QLabel>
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

    // A page shows the record its opener loaded.
    const auto item = NewFilterItem();
    AddFilter(*item, QStringLiteral("Padding"));
    AddFilter(*item, QStringLiteral("Draw Text"));
    ASSERT_TRUE(window.Load(item, 0));
    window.OpenPage(2, 330, QStringLiteral("Padding"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(480, 330));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Padding"));
    EXPECT_EQ(window.Page(), 2);
    // The page's lowest control lies inside what the window shows.
    EXPECT_LE(window.Control(FilterControl::PadBottom)->geometry().bottom(), 330);
    ASSERT_TRUE(window.Load(item, 1));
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

// An opener whose load fails (the record is not there) and who then turns
// to the page as it does after a load: the window shows no filter page but
// the reason, and nothing typed reaches the record shown before.
TEST_F(FilterWindowLifecycle, AFailedLoadShowsNothingButTheReasonAndTypingChangesNoRecord)
{
    WindowFilters &window = WindowFiltersInstance();
    const auto item = NewFilterItem();
    const auto shown = AddFilter(*item, QStringLiteral("Yadif"), [](FilterObject &f) { f.YadifMode = 2; });
    const auto bare = std::make_shared<batchObject>();
    const struct {
        const char *name;
        std::shared_ptr<batchObject> item;
        int place;
        const char *reason;
    } cases[] = {
        {"a place past the records", item, 5, "This item has no filter number 6."},
        {"a place before them", item, -1, "This item has no filter number 0."},
        {"an item without filters", bare, 0, "This item has no filters to edit."},
        {"no item", nullptr, 0, "No batch item is selected: there is no filter to edit."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window.Load(item, 0));
        window.OpenPage(4, 155, QStringLiteral("Yadif"));
        ASSERT_EQ(window.Page(), 4);
        EXPECT_FALSE(window.NothingEditedLabel->isVisible());

        EXPECT_FALSE(window.Load(c.item, c.place));
        window.OpenPage(4, 155, QStringLiteral("Yadif"));
        EXPECT_EQ(window.Page(), WindowFilters::BlankPage);
        EXPECT_EQ(window.EditedFilter(), nullptr);
        EXPECT_EQ(window.NothingEditedReason(), QLatin1String(c.reason));
        EXPECT_TRUE(window.NothingEditedLabel->isVisible());
        EXPECT_EQ(window.NothingEditedLabel->text(), QLatin1String(c.reason));
        // The Yadif page's controls, typed into all the same, store nothing.
        const FilterObject before = *shown;
        window.Get<QComboBox>(FilterControl::YadifMode)->setCurrentIndex(0);
        window.Get<QComboBox>(FilterControl::Yadifparity)->setCurrentIndex(1);
        EXPECT_EQ(ChangedFields(before, *shown), QStringList());
    }
    // A record loaded again is shown again, without the reason.
    ASSERT_TRUE(window.Load(item, 0));
    window.OpenPage(4, 155, QStringLiteral("Yadif"));
    EXPECT_EQ(window.Page(), 4);
    EXPECT_TRUE(window.NothingEditedReason().isEmpty());
    EXPECT_FALSE(window.NothingEditedLabel->isVisible());
    EXPECT_EQ(window.Get<QComboBox>(FilterControl::YadifMode)->currentIndex(), 2);

    // A page turned to before any record was loaded shows no page either.
    window.hide();
    EXPECT_FALSE(window.Load(nullptr, 0));
    window.SetPage(2);
    EXPECT_EQ(window.Page(), WindowFilters::BlankPage);
}

} // namespace
