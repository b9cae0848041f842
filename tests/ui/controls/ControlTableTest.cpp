#include "ui/controls/ControlTable.h"

#include "model/BatchGlobals.h"
#include "ui/controls/SliderHUDCenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct SmallRecord {
    QString title = QStringLiteral("first");
    int count = 3;
    double ratio = 1.5;
    int formatRow = 1;
    QString container = QStringLiteral("MKV");
    bool enabled = true;
    int tenths = 25; // shown as 2.5
};

struct SmallWindow {
    QLineEdit *Title = nullptr;
    QStackedWidget *Pages = nullptr;
};

const ControlRow<SmallRecord> kRows[] = {
    {"Title", ControlKind::LineEdit, 0, 10, 10, 100, 20, true, true, true, false, "Name", "The title",
     TextField(&SmallRecord::title), nullptr, &AssignControl<&SmallWindow::Title>},
    {"Pages", ControlKind::PagePanel, 0, 0, 40, 200, 160, true, true, true, true, nullptr, nullptr, {}, nullptr,
     &AssignControl<&SmallWindow::Pages>, 2},
    {"Count", ControlKind::LineEdit, 1, 10, 50, 60, 20, true, true, false, false, nullptr, nullptr,
     NumberField(&SmallRecord::count)},
    {"Ratio", ControlKind::LineEdit, 1, 80, 50, 60, 20, true, true, false, false, nullptr, nullptr,
     NumberField(&SmallRecord::ratio)},
    {"Format", ControlKind::PopupMenu, 1, 10, 80, 100, 22, true, true, false, false, "AVI\nMP4\nMKV", nullptr,
     RowField(&SmallRecord::formatRow)},
    {"Container", ControlKind::PopupMenu, 2, 10, 80, 100, 22, true, false, false, true, "AVI\nMP4\nMKV", nullptr,
     TextField(&SmallRecord::container)},
    {"Enabled", ControlKind::CheckBox, 2, 10, 110, 100, 22, true, true, false, false, "Enable", nullptr,
     FlagField(&SmallRecord::enabled)},
    {"Tenths", ControlKind::LineEdit, 2, 120, 110, 60, 22, false, true, true, false, nullptr, nullptr,
     DivisorField(&SmallRecord::tenths, 10)},
    {"Caption", ControlKind::Label, 0, 0, 180, 200, 20, true, false, true, true, "Plain", nullptr},
};

class ControlTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadingControls = false;
        window.resize(200, 200);
        layout = new DesignLayout(&window, QSize(200, 200));
        table = std::make_unique<ControlTable<SmallRecord>>(&window, layout, &members);
        table->Create(kRows);
    }
    template <class W>
    W *Get(const char *name)
    {
        W *w = table->Get<W>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    QWidget window;
    DesignLayout *layout = nullptr;
    SmallWindow members;
    std::unique_ptr<ControlTable<SmallRecord>> table;
};

TEST_F(ControlTableTest, RowsBecomePlacedNamedControlsOnTheirPages)
{
    EXPECT_EQ(table->Names().size(), 9);
    EXPECT_EQ(members.Title, table->Control(QStringLiteral("Title")));
    ASSERT_TRUE(members.Pages);
    EXPECT_EQ(members.Pages->count(), 2);
    EXPECT_EQ(table->PageCount(), 3);
    EXPECT_EQ(members.Title->placeholderText(), QStringLiteral("Name"));
    EXPECT_EQ(members.Title->toolTip(), QStringLiteral("The title"));
    EXPECT_EQ(Get<QComboBox>("Format")->count(), 3);
    EXPECT_EQ(Get<QLabel>("Caption")->text(), QStringLiteral("Plain"));
    // A page's children are given in window coordinates: page 1 lies at (0, 40).
    QWidget *count = Get<QLineEdit>("Count");
    EXPECT_EQ(count->parentWidget(), table->Page(1));
    EXPECT_EQ(count->geometry(), QRect(10, 10, 60, 20));
    // The locks follow the window's resizes, on every page.
    window.show();
    window.resize(300, 260);
    QTest::qWait(0);
    EXPECT_EQ(members.Title->geometry(), QRect(10, 10, 200, 20));
    EXPECT_EQ(members.Pages->geometry(), QRect(0, 40, 300, 220));
    // A page is sized (and its children placed) when it is shown.
    members.Pages->setCurrentIndex(1);
    QTest::qWait(0);
    EXPECT_EQ(Get<QLineEdit>("Tenths")->geometry().left(), 220);
}

TEST_F(ControlTableTest, LoadFillsEveryStoredFormAndStoreWritesEachBack)
{
    SmallRecord record;
    record.title = QStringLiteral("a \"quoted\" name");
    record.count = 12;
    record.ratio = 0.25;
    record.formatRow = 2;
    record.container = QStringLiteral("mp4"); // found without regard to case
    record.enabled = false;
    record.tenths = 37;
    table->Load(record);
    EXPECT_EQ(members.Title->text(), record.title);
    EXPECT_EQ(Get<QLineEdit>("Count")->text(), QStringLiteral("12"));
    EXPECT_EQ(Get<QLineEdit>("Ratio")->text(), QStringLiteral("0.25"));
    EXPECT_EQ(Get<QComboBox>("Format")->currentIndex(), 2);
    EXPECT_EQ(Get<QComboBox>("Container")->currentText(), QStringLiteral("MP4"));
    EXPECT_FALSE(Get<QCheckBox>("Enabled")->isChecked());
    EXPECT_EQ(Get<QLineEdit>("Tenths")->text(), QStringLiteral("3.7"));

    // A row outside the popup selects nothing.
    record.formatRow = 7;
    table->Load(record);
    EXPECT_EQ(Get<QComboBox>("Format")->currentIndex(), -1);

    Get<QLineEdit>("Count")->setText(QStringLiteral("9.9 frames"));
    Get<QLineEdit>("Ratio")->setText(QStringLiteral("2.5x"));
    Get<QComboBox>("Format")->setCurrentIndex(0);
    Get<QComboBox>("Container")->setCurrentIndex(2);
    Get<QCheckBox>("Enabled")->setChecked(true);
    Get<QLineEdit>("Tenths")->setText(QStringLiteral("1.25"));
    members.Title->setText(QStringLiteral("second"));
    SmallRecord stored;
    table->StoreAll(stored);
    EXPECT_EQ(stored.title, QStringLiteral("second"));
    EXPECT_EQ(stored.count, 9); // cut toward zero
    EXPECT_DOUBLE_EQ(stored.ratio, 2.5);
    EXPECT_EQ(stored.formatRow, 0);
    EXPECT_EQ(stored.container, QStringLiteral("MKV"));
    EXPECT_TRUE(stored.enabled);
    EXPECT_EQ(stored.tenths, 12);
    SmallRecord one;
    EXPECT_TRUE(table->Store(QStringLiteral("Count"), one));
    EXPECT_EQ(one.count, 9);
    EXPECT_EQ(one.title, SmallRecord().title);
    EXPECT_FALSE(table->Store(QStringLiteral("Caption"), one));
}

TEST_F(ControlTableTest, PlainHandlersStoreUserChangesButNothingWhileLoading)
{
    SmallRecord record;
    QStringList changed;
    table->BindChanges(&window, [&] { return &record; }, [&](const QString &name) { changed << name; });

    SmallRecord loaded;
    loaded.formatRow = 0;
    loaded.enabled = false;
    loaded.container = QStringLiteral("AVI");
    loaded.title = QStringLiteral("loaded");
    table->Load(loaded);
    EXPECT_TRUE(changed.isEmpty()) << changed.join(u',').toStdString();
    EXPECT_EQ(record.formatRow, SmallRecord().formatRow);
    EXPECT_TRUE(record.enabled);
    EXPECT_FALSE(LoadingControls);

    // A nested load keeps the outer loading state.
    LoadingControls = true;
    table->Load(loaded);
    EXPECT_TRUE(LoadingControls);
    LoadingControls = false;

    members.Title->setFocus();
    QTest::keyClicks(members.Title, QStringLiteral("X"));
    EXPECT_EQ(record.title, QStringLiteral("loadedX"));
    Get<QComboBox>("Format")->setCurrentIndex(2);
    EXPECT_EQ(record.formatRow, 2);
    Get<QCheckBox>("Enabled")->click();
    EXPECT_TRUE(record.enabled);
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Title"), QStringLiteral("Format"), QStringLiteral("Enabled")}));
}

// Centre sliders keep a field whose zero is their middle; an editable popup's
// value is its text, chosen from its rows or typed, shown exactly as stored.
struct LevelRecord {
    int balance = 0;   // -100 to 100, on a slider of 0 to 200
    double fade = 0.0; // seconds, typed or chosen
    QString expression;
};

const ControlRow<LevelRecord> kLevelRows[] = {
    {"Balance", ControlKind::CentreSlider, 0, 10, 10, 200, 22, true, true, false, false, "0\n200", nullptr,
     OffsetField(&LevelRecord::balance, 100)},
    {"Fade", ControlKind::ComboBox, 0, 10, 40, 100, 22, true, true, false, false, "0\n0.25\n0.5\n1", nullptr,
     NumberField(&LevelRecord::fade)},
    {"Expression", ControlKind::ComboBox, 0, 10, 70, 180, 22, true, true, false, false, "0.25*PTS\n2.0*PTS", nullptr,
     TextField(&LevelRecord::expression)},
};

TEST(ControlTableKinds, CentreSlidersAndEditablePopupsKeepTheirFields)
{
    LoadingControls = false;
    QWidget window;
    DesignLayout *layout = new DesignLayout(&window, QSize(220, 100));
    ControlTable<LevelRecord> table(&window, layout, nullptr);
    table.Create(kLevelRows);
    auto *balance = table.Get<SliderHUDCenter>(QStringLiteral("Balance"));
    auto *fade = table.Get<QComboBox>(QStringLiteral("Fade"));
    auto *expression = table.Get<QComboBox>(QStringLiteral("Expression"));
    ASSERT_TRUE(balance && fade && expression);
    EXPECT_EQ(balance->Maximum(), 200);
    EXPECT_TRUE(fade->isEditable());

    LevelRecord loaded;
    loaded.balance = -30;
    loaded.fade = 2.5; // no row of its own
    table.Load(loaded);
    EXPECT_EQ(balance->value(), 70);
    EXPECT_EQ(fade->currentText(), QStringLiteral("2.5"));
    EXPECT_EQ(expression->currentText(), QString()); // an empty text is not row 0
    loaded.fade = 0.25;
    loaded.expression = QStringLiteral("2.0*PTS");
    table.Load(loaded);
    EXPECT_EQ(fade->currentIndex(), 1);
    EXPECT_EQ(expression->currentIndex(), 1);

    LevelRecord record;
    table.BindChanges(&window, [&] { return &record; });
    table.Load(loaded);
    EXPECT_EQ(record.fade, 0.0);
    balance->setValue(160);
    EXPECT_EQ(record.balance, 60);
    fade->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(record.fade, 1.0);
    fade->lineEdit()->clear();
    QTest::keyClicks(fade->lineEdit(), QStringLiteral("3.75"));
    EXPECT_DOUBLE_EQ(record.fade, 3.75);
    expression->lineEdit()->clear();
    QTest::keyClicks(expression->lineEdit(), QStringLiteral("PTS-STARTPTS"));
    EXPECT_EQ(record.expression, QStringLiteral("PTS-STARTPTS"));
}

TEST(LoadingControlsGuard, PutsBackThePreviousValueOnEveryWayOut)
{
    LoadingControls = false;
    try {
        LoadingControlsGuard guard;
        EXPECT_TRUE(LoadingControls);
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(LoadingControls);
    LoadingControls = true;
    {
        LoadingControlsGuard guard;
    }
    EXPECT_TRUE(LoadingControls);
    LoadingControls = false;
}

} // namespace
