// The rules of the video filters window's controls that do more than store
// their own field: the crop mode opens the margins, the crop settings make
// the detected margins stale, the padding choices exclude each other, the
// timecode rate fills a default start, the text source opens the text field.
// Each rule follows a load too, which stores nothing. And the window edits
// only the record it was loaded for: a change of the filter or of the
// current item between two edits puts each edit where it belongs.
#include "FilterWindowTestSupport.h"

#include "model/BatchNotifier.h"
#include "model/LoadingControlsGuard.h"
#include "model/MetadataObject.h"
#include "ui/editors/MetadataPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using C = FilterControl;

class FilterControlRules : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

public:
    QComboBox *Popup(C id) const { return window.Get<QComboBox>(id); }
    QCheckBox *Box(C id) const { return window.Get<QCheckBox>(id); }
    QLineEdit *Field(C id) const { return window.Get<QLineEdit>(id); }
    void Type(C id, const char *text)
    {
        QLineEdit *field = Field(id);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
    }
    WindowFilters window;
};

TEST_F(FilterControlRules, TheCropModeOpensTheMarginsForManualOnly)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Cropping"), [](FilterObject &f) { f.CropMode = 2; });
    const C margins[] = {C::CropTop, C::CropBottom, C::CropLeft, C::CropRight};
    const auto expectMargins = [&](bool open) {
        for (const C id : margins) {
            EXPECT_EQ(Field(id)->isEnabled(), open) << ControlIdName(id).toStdString();
            EXPECT_EQ(Field(id)->palette().color(QPalette::Text), open ? QColor(Qt::black) : QColor(Qt::white));
        }
    };
    // A load sets them up from the record.
    ASSERT_TRUE(window.Load(item, 0));
    expectMargins(false);

    const struct
    {
        int row;
        bool open;
    } rows[] = {{4, true}, {0, false}, {4, true}, {1, false}, {4, true}, {3, false}, {-1, false}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        Popup(C::AutoCropTypes)->setCurrentIndex(r.row);
        expectMargins(r.open);
        if (r.row >= 0)
            EXPECT_EQ(filter->CropMode, r.row);
    }
    // A cleared popup stores no row it does not have.
    EXPECT_EQ(filter->CropMode, 3);

    // While loading, the margins follow the mode and nothing is stored.
    Popup(C::AutoCropTypes)->setCurrentIndex(2);
    item->VideoCropValuesKnown = true;
    {
        LoadingControlsGuard loading;
        Popup(C::AutoCropTypes)->setCurrentIndex(4);
    }
    expectMargins(true);
    EXPECT_EQ(filter->CropMode, 2);
    EXPECT_TRUE(item->VideoCropValuesKnown);
}

TEST_F(FilterControlRules, CropSettingsMakeTheDetectedMarginsStale)
{
    const struct
    {
        C id;
        std::function<void(FilterControlRules &)> edit;
        bool stale;
    } cases[] = {
        {C::SquarePixelMode, [](FilterControlRules &t) {
             QComboBox *mode = t.Popup(C::SquarePixelMode);
             mode->setCurrentIndex(1 - mode->currentIndex());
         }, true},
        {C::CropModulus, [](FilterControlRules &t) { t.Popup(C::CropModulus)->setCurrentIndex(3); }, true},
        {C::AutoCropTypes, [](FilterControlRules &t) { t.Popup(C::AutoCropTypes)->setCurrentIndex(0); }, true},
        {C::CropRescale, [](FilterControlRules &t) { t.Box(C::CropRescale)->click(); }, false},
        {C::CropLeft, [](FilterControlRules &t) { t.Type(C::CropLeft, "8"); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(ControlIdName(c.id).toStdString());
        const auto item = NewFilterItem();
        AddFilter(*item, QStringLiteral("Cropping"));
        item->VideoCropValuesKnown = true;
        ASSERT_TRUE(window.Load(item, 0));
        // Another item is current meanwhile: the edited item's margins are
        // the ones made stale.
        auto other = std::make_shared<batchObject>();
        other->VideoCropValuesKnown = true;
        BatchItems << other;
        CurrentBatchIndex = 1;
        c.edit(*this);
        EXPECT_EQ(item->VideoCropValuesKnown, !c.stale);
        EXPECT_TRUE(other->VideoCropValuesKnown);
    }
    // The modulus is kept as the number its row shows.
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Cropping"));
    ASSERT_TRUE(window.Load(item, 0));
    Popup(C::CropModulus)->setCurrentIndex(3);
    EXPECT_EQ(filter->CropModulus, 8);
}

TEST_F(FilterControlRules, ThePaddingChoicesExcludeEachOther)
{
    const C choices[] = {C::AutoPad169, C::AutoPad43, C::CustomPadding};
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Padding"));
    ASSERT_TRUE(window.Load(item, 0));
    for (const C taken : choices) {
        SCOPED_TRACE(ControlIdName(taken).toStdString());
        Box(taken)->click();
        for (const C other : choices)
            EXPECT_EQ(Box(other)->isEnabled(), other == taken) << ControlIdName(other).toStdString();
        Box(taken)->click();
        for (const C other : choices)
            EXPECT_TRUE(Box(other)->isEnabled()) << ControlIdName(other).toStdString();
    }
    EXPECT_FALSE(filter->PadAutoto196 || filter->PadAutoto43 || filter->PadCustom);

    // A load sets them from the record; a record with two taken locks
    // neither of them.
    filter->PadAutoto43 = true;
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_FALSE(Box(C::AutoPad169)->isEnabled());
    EXPECT_TRUE(Box(C::AutoPad43)->isEnabled());
    EXPECT_FALSE(Box(C::CustomPadding)->isEnabled());
    filter->PadCustom = true;
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_FALSE(Box(C::AutoPad169)->isEnabled());
    EXPECT_TRUE(Box(C::AutoPad43)->isEnabled());
    EXPECT_TRUE(Box(C::CustomPadding)->isEnabled());
    Box(C::AutoPad43)->click();
    EXPECT_FALSE(filter->PadAutoto43);
    EXPECT_FALSE(Box(C::AutoPad169)->isEnabled());
}

TEST_F(FilterControlRules, TheTimecodeRateFillsTheStartWhileItHoldsADefault)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Render Timecode"));
    ASSERT_TRUE(window.Load(item, 0));
    const struct
    {
        int row;
        const char *start;
    } rows[] = {{1, "09:57:00;00"}, {0, "09:57:00:00"}, {4, "09:57:00;00"}, {2, "09:57:00:00"},
                {3, "09:57:00:00"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        Popup(C::RenderTimecodeType)->setCurrentIndex(r.row);
        EXPECT_EQ(filter->RenderTimecodeType, r.row);
        EXPECT_EQ(Field(C::RenderTimeCodeStart)->text(), QLatin1String(r.start));
        EXPECT_EQ(filter->RenderTimeCodeStart, QLatin1String(r.start));
    }
    // A start the user typed stays, whatever rate follows; an emptied one
    // takes the default again.
    Type(C::RenderTimeCodeStart, "10:00:00:00");
    Popup(C::RenderTimecodeType)->setCurrentIndex(1);
    EXPECT_EQ(filter->RenderTimeCodeStart, QStringLiteral("10:00:00:00"));
    EXPECT_EQ(filter->RenderTimecodeType, 1);
    Field(C::RenderTimeCodeStart)->clear();
    Popup(C::RenderTimecodeType)->setCurrentIndex(4);
    EXPECT_EQ(filter->RenderTimeCodeStart, QStringLiteral("09:57:00;00"));

    // A load shows the record's own start beside its rate.
    filter->RenderTimecodeType = 1;
    filter->RenderTimeCodeStart = QStringLiteral("09:57:00:00");
    const FilterObject before = *filter;
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_EQ(Field(C::RenderTimeCodeStart)->text(), QStringLiteral("09:57:00:00"));
    EXPECT_EQ(ChangedFields(before, *filter), QStringList());
}

TEST_F(FilterControlRules, TheTextFieldServesTheCustomSourceOnly)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Draw Text"), [](FilterObject &f) { f.DrawTextsetText = 2; });
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_FALSE(Field(C::DrawTextText)->isEnabled());
    for (const int row : {0, 1, 3, 0, 4, 5}) {
        SCOPED_TRACE(row);
        Popup(C::DrawTextSetText)->setCurrentIndex(row);
        EXPECT_EQ(filter->DrawTextsetText, row);
        EXPECT_EQ(Field(C::DrawTextText)->isEnabled(), row == 0);
    }
}

TEST_F(FilterControlRules, EditsLandInTheRecordTheWindowWasLoadedFor)
{
    const auto first = NewFilterItem();
    const auto firstA = AddFilter(*first, QStringLiteral("Yadif"));
    const auto firstB = AddFilter(*first, QStringLiteral("Yadif"));
    auto second = std::make_shared<batchObject>();
    const auto secondA = AddFilter(*second, QStringLiteral("Yadif"), [](FilterObject &f) { f.YadifMode = 3; });
    auto third = std::make_shared<batchObject>();
    const auto thirdA = AddFilter(*third, QStringLiteral("Scale"));
    BatchItems << second << third;
    const FilterObject secondBefore = *secondA, thirdBefore = *thirdA;

    // Another filter of the same item between two edits.
    CurrentFilterIndex = 0;
    ASSERT_TRUE(window.Load(first, 0));
    window.OpenPage(4, 300, QStringLiteral("Yadif"));
    Popup(C::YadifMode)->setCurrentIndex(1);
    CurrentFilterIndex = 1;
    ASSERT_TRUE(window.Load(first, 1));
    Popup(C::YadifMode)->setCurrentIndex(2);
    EXPECT_EQ(firstA->YadifMode, 1);
    EXPECT_EQ(firstB->YadifMode, 2);

    // Another item becomes current: the window shows and edits its filter
    // at the same place.
    CurrentFilterIndex = 0;
    CurrentBatchIndex = 1;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(window.EditedFilter(), secondA.get());
    EXPECT_EQ(Popup(C::YadifMode)->currentIndex(), 3);
    EXPECT_EQ(ChangedFields(secondBefore, *secondA), QStringList());
    Popup(C::YadifAuto)->setCurrentIndex(1 - Popup(C::YadifAuto)->currentIndex());
    EXPECT_EQ(ChangedFields(secondBefore, *secondA), QStringList{QStringLiteral("YadifAuto")});
    EXPECT_EQ(firstA->YadifMode, 1);
    EXPECT_EQ(firstB->YadifMode, 2);

    // An item without such a filter: the page is put away and edits land
    // nowhere, in no item.
    const FilterObject firstABefore = *firstA, firstBBefore = *firstB, secondAfter = *secondA;
    CurrentBatchIndex = 2;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(window.EditedFilter(), nullptr);
    EXPECT_FALSE(window.isVisible());
    Popup(C::YadifMode)->setCurrentIndex(0);
    Popup(C::YadifAuto)->setCurrentIndex(1 - Popup(C::YadifAuto)->currentIndex());
    EXPECT_EQ(ChangedFields(firstABefore, *firstA), QStringList());
    EXPECT_EQ(ChangedFields(firstBBefore, *firstB), QStringList());
    EXPECT_EQ(ChangedFields(secondAfter, *secondA), QStringList());
    EXPECT_EQ(ChangedFields(thirdBefore, *thirdA), QStringList());

    // The metadata page of an item without a metadata record is closed, and
    // typing there makes none.
    window.OpenPage(WindowFilters::MetadataPageNumber, 570, QStringLiteral("Metadata"));
    auto *title = qobject_cast<QLineEdit *>(window.Metadata().Control(QStringLiteral("Convert_MetadataTitle")));
    ASSERT_TRUE(title);
    EXPECT_FALSE(window.Metadata().isEnabled());
    title->setText(QStringLiteral("Trip"));
    EXPECT_TRUE(third->EncodeMetadataObjects.isEmpty());
    window.hide();
}

} // namespace
