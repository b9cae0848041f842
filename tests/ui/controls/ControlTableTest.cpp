/*
 * Drives ControlTable from small records and row lists: rows become placed controls, Load copies a
 * record into them, Store and StoreAll copy back, and BindChanges stores each later change and
 * announces it through Edited. Handlers given to OnChange run after the plain store, and they run
 * during a load as well, so a handler that stores must look at LoadingControls first. That flag is
 * global to the process, which is why the tests set it to false before they build a table. The
 * last tests cover the anchors and the guard that sets the flag and puts it back.
 */
#include "ui/controls/ControlTable.h"

#include "model/BatchGlobals.h"
#include "ui/controls/SliderHUDCenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// One member for each way a field is kept: text, whole number, fraction, popup row, popup text,
// flag and scaled number. Tests compare with a fresh SmallRecord to show that a field was left
// alone, so changing a default can change what they prove.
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
    QStringList calls;
    void CountChanged() { calls << QStringLiteral("count"); }
    void FormatChanged() { calls << QStringLiteral("format"); }
};

// The ids the table test borrows for its rows (any bound-control ids do).
constexpr ContainerControl TitleId = ContainerControl::VideoBrand;
constexpr ContainerControl CountId = ContainerControl::VideoFileSize;
constexpr ContainerControl FormatId = ContainerControl::Convert_ExcludeOptions;
constexpr ContainerControl EnabledId = ContainerControl::Convert_ForceQTCompatibility;

// Rows without a page sit on the window itself, and the panel's two pages are numbered from 1.
// Places on a page are still given in window coordinates. Popup captions hold one entry per line,
// so "AVI\nMP4\nMKV" makes rows 0 to 2.
const ControlRow<SmallRecord> kRows[] = {
    {.name = TitleId, .kind = ControlKind::LineEdit, .at = {10, 10, 100, 20}, .anchor = Anchor::TopLeftRight,
     .caption = "Name", .tooltip = "The title", .field = TextField(&SmallRecord::title),
     .assign = &AssignControl<&SmallWindow::Title>},
    {.name = "Pages", .kind = ControlKind::PagePanel, .at = {0, 40, 200, 160}, .anchor = Anchor::AllEdges,
     .assign = &AssignControl<&SmallWindow::Pages>, .pages = 2},
    {.name = CountId, .kind = ControlKind::LineEdit, .page = 1, .at = {10, 50, 60, 20},
     .field = NumberField(&SmallRecord::count)},
    {.name = "Ratio", .kind = ControlKind::LineEdit, .page = 1, .at = {80, 50, 60, 20},
     .field = NumberField(&SmallRecord::ratio)},
    {.name = FormatId, .kind = ControlKind::PopupMenu, .page = 1, .at = {10, 80, 100, 22},
     .caption = "AVI\nMP4\nMKV", .field = RowField(&SmallRecord::formatRow)},
    {.name = "Container", .kind = ControlKind::PopupMenu, .page = 2, .at = {10, 80, 100, 22},
     .anchor = Anchor::BottomLeft, .caption = "AVI\nMP4\nMKV", .field = TextField(&SmallRecord::container)},
    {.name = EnabledId, .kind = ControlKind::CheckBox, .page = 2, .at = {10, 110, 100, 22},
     .caption = "Enable", .field = FlagField(&SmallRecord::enabled)},
    {.name = "Tenths", .kind = ControlKind::LineEdit, .page = 2, .at = {120, 110, 60, 22},
     .anchor = Anchor::TopRight, .field = DivisorField(&SmallRecord::tenths, 10)},
    {.name = "Caption", .kind = ControlKind::Label, .at = {0, 180, 200, 20},
     .anchor = Anchor::BottomLeftRight, .caption = "Plain"},
};

// The table is declared last and so destroyed first, while the window and the members it was given
// still exist.
class ControlTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An earlier test may have left the global flag set, and a table that believes it is
        // loading stores no changes. The window then takes the design size, so it starts at the
        // size the rows were written for.
        LoadingControls = false;
        window.resize(200, 200);
        layout = new DesignLayout(&window, QSize(200, 200));
        table = std::make_unique<ControlTable<SmallRecord>>(&window, layout, &members);
        table->Create(kRows);
    }
    // Looks a control up by name and type. It returns a value, so it can't use a fatal ASSERT; a
    // wrong name is reported here and the caller still receives null.
    template <class W>
    W *Get(const char *name)
    {
        W *w = table->Get<W>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    template <class W>
    W *Get(ContainerControl id)
    {
        // The lookup by id gives a plain widget, so the cast also catches a row that made another
        // kind of control.
        W *w = qobject_cast<W *>(table->Control(id));
        EXPECT_TRUE(w) << ContainerControlName(id).toStdString();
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
    EXPECT_EQ(members.Title, table->Control(TitleId));
    EXPECT_EQ(members.Title, table->Control(ContainerControlName(TitleId))); // the id's name
    ASSERT_TRUE(members.Pages);
    EXPECT_EQ(members.Pages->count(), 2);
    // The window counts as page 0, so the stack's two pages make three.
    EXPECT_EQ(table->PageCount(), 3);
    // A line edit shows its caption as placeholder text, while the label below shows it as its
    // text.
    EXPECT_EQ(members.Title->placeholderText(), QStringLiteral("Name"));
    EXPECT_EQ(members.Title->toolTip(), QStringLiteral("The title"));
    EXPECT_EQ(Get<QComboBox>(FormatId)->count(), 3);
    EXPECT_EQ(Get<QLabel>("Caption")->text(), QStringLiteral("Plain"));
    // A page's children are given in window coordinates: page 1 lies at (0, 40).
    QWidget *count = Get<QLineEdit>(CountId);
    EXPECT_EQ(count->parentWidget(), table->Page(1));
    // The row says (10, 50) in the window and the panel starts at (0, 40), which leaves (10, 10)
    // inside the page.
    EXPECT_EQ(count->geometry(), QRect(10, 10, 60, 20));
    // The locks follow the window's resizes, on every page.
    window.show();
    window.resize(300, 260);
    // Lets the pending events run, so that the layout has seen the resize before the places are
    // read.
    QTest::qWait(0);
    // The window grew by 100 across and 60 down. The title is pinned left and right, so its width
    // goes from 100 to 200 and its height stays; the panel is pinned on all edges and grows both
    // ways.
    EXPECT_EQ(members.Title->geometry(), QRect(10, 10, 200, 20));
    EXPECT_EQ(members.Pages->geometry(), QRect(0, 40, 300, 220));
    // A page is sized (and its children placed) when it is shown.
    members.Pages->setCurrentIndex(1);
    QTest::qWait(0);
    // Stack index 1 is the table's page 2. The control is pinned to the right edge, so its left
    // side moves with the added width, from 120 to 220.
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
    EXPECT_EQ(Get<QLineEdit>(CountId)->text(), QStringLiteral("12"));
    EXPECT_EQ(Get<QLineEdit>("Ratio")->text(), QStringLiteral("0.25"));
    EXPECT_EQ(Get<QComboBox>(FormatId)->currentIndex(), 2);
    EXPECT_EQ(Get<QComboBox>("Container")->currentText(), QStringLiteral("MP4"));
    EXPECT_FALSE(Get<QCheckBox>(EnabledId)->isChecked());
    // The divisor is 10, so the stored 37 is shown as 3.7.
    EXPECT_EQ(Get<QLineEdit>("Tenths")->text(), QStringLiteral("3.7"));

    // A row outside the popup selects nothing.
    record.formatRow = 7;
    table->Load(record);
    // The popup has rows 0 to 2. Row 7 must clear the selection and not leave row 2 from the load
    // before.
    EXPECT_EQ(Get<QComboBox>(FormatId)->currentIndex(), -1);

    // Number fields read the leading number and drop what follows it: "9.9 frames" is stored as 9
    // and "2.5x" as 2.5.
    Get<QLineEdit>(CountId)->setText(QStringLiteral("9.9 frames"));
    Get<QLineEdit>("Ratio")->setText(QStringLiteral("2.5x"));
    Get<QComboBox>(FormatId)->setCurrentIndex(0);
    Get<QComboBox>("Container")->setCurrentIndex(2);
    Get<QCheckBox>(EnabledId)->setChecked(true);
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
    // 1.25 times 10 is 12.5, and the fraction is cut, not rounded.
    EXPECT_EQ(stored.tenths, 12);
    SmallRecord one;
    // Storing a single row writes that row's field alone, so the title keeps its default although
    // the control holds "second".
    EXPECT_TRUE(table->Store(CountId, one));
    EXPECT_EQ(one.count, 9);
    EXPECT_EQ(one.title, SmallRecord().title);
    EXPECT_FALSE(table->Store(ContainerControl::VideoFOURCC, one)); // no row of that id
}

TEST_F(ControlTableTest, PlainHandlersStoreUserChangesButNothingWhileLoading)
{
    SmallRecord record;
    QList<QWidget *> changed;
    // The binding takes a function that hands out the record, not the record itself. Here it gives
    // a record other than the one loaded, so a store during the load would show up in it.
    table->BindChanges(&window, [&] { return &record; });
    QObject::connect(table.get(), &ControlTableBase::Edited, &window, [&](QWidget *control) { changed << control; });

    SmallRecord loaded;
    loaded.formatRow = 0;
    loaded.enabled = false;
    loaded.container = QStringLiteral("AVI");
    loaded.title = QStringLiteral("loaded");
    table->Load(loaded);
    // The load really changes these controls, yet it must neither announce an edit nor write to
    // the bound record, whose popup row stays 1 although 0 was loaded.
    EXPECT_TRUE(changed.isEmpty()) << changed.size();
    EXPECT_EQ(record.formatRow, SmallRecord().formatRow);
    EXPECT_TRUE(record.enabled);
    EXPECT_FALSE(LoadingControls);

    // A nested load keeps the outer loading state.
    LoadingControls = true;
    table->Load(loaded);
    // The inner load must put back true, the value it found. If it simply cleared the flag, the
    // rest of an outer load would be stored as user changes.
    EXPECT_TRUE(LoadingControls);
    LoadingControls = false;

    members.Title->setFocus();
    QTest::keyClicks(members.Title, QStringLiteral("X"));
    // The whole text of the control is stored, so the loaded title comes along with the typed
    // letter and replaces "first".
    EXPECT_EQ(record.title, QStringLiteral("loadedX"));
    Get<QComboBox>(FormatId)->setCurrentIndex(2);
    EXPECT_EQ(record.formatRow, 2);
    Get<QCheckBox>(EnabledId)->click();
    // The record was true before the click too, so it's the list of changed controls below that
    // proves the click was noticed. It also fixes the order and one notice per change.
    EXPECT_TRUE(record.enabled);
    EXPECT_EQ(changed, (QList<QWidget *>{members.Title, Get<QComboBox>(FormatId), Get<QCheckBox>(EnabledId)}));
}

// A window with handlers of its own: each notes what the record held when it ran.
struct HandlingWindow {
    SmallRecord record;
    QStringList calls;
    ControlTable<SmallRecord> *table = nullptr;
    // Notes the record's count and not the control's text, so the note shows whether the store
    // came before the handler.
    void CountChanged() { calls << QStringLiteral("count %1").arg(record.count); }
    void FormatChanged()
    {
        // Its own rule stores the popup's text (the plain store leaves it alone).
        calls << QStringLiteral("format %1").arg(record.container);
        // Load runs this handler as well. Without the check, a load would write the popup's text
        // into the bound record.
        if (!LoadingControls)
            table->Store(FormatId, record);
    }
};

// StoredByHandler keeps the popup's field out of the plain store on a change. Load still fills the
// control from it, and an explicit Store still writes it.
const ControlRow<SmallRecord> kHandled[] = {
    {.name = CountId, .kind = ControlKind::LineEdit, .at = {10, 10, 60, 20},
     .field = NumberField(&SmallRecord::count)},
    {.name = FormatId, .kind = ControlKind::PopupMenu, .at = {10, 40, 100, 22}, .caption = "AVI\nMP4\nMKV",
     .field = StoredByHandler(TextField(&SmallRecord::container))},
};

TEST(ControlTableHandlers, RunAfterTheStoreOnEveryChangeAndForSilentChangesOnRequest)
{
    LoadingControls = false;
    QWidget window;
    auto *layout = new DesignLayout(&window, QSize(200, 80));
    HandlingWindow owner;
    ControlTable<SmallRecord> table(&window, layout, &owner);
    // The table needs the owner's address to be built and the owner's handler needs the table, so
    // this link is closed afterwards and before any change can run the handler.
    owner.table = &table;
    table.Create(kHandled);
    auto *count = qobject_cast<QLineEdit *>(table.Control(CountId));
    auto *format = qobject_cast<QComboBox *>(table.Control(FormatId));
    ASSERT_TRUE(count && format);
    format->setEditable(true); // before the binding, as the windows make their boxes
    table.OnChange(CountId, &HandlingWindow::CountChanged);
    table.OnChange(FormatId, &HandlingWindow::FormatChanged);
    table.BindChanges(&window, [&] { return &owner.record; });
    int edits = 0;
    QObject::connect(&table, &ControlTableBase::Edited, &window, [&] { ++edits; });

    // A change made by code is a change: stored, then the handler sees it.
    count->setText(QStringLiteral("7"));
    EXPECT_EQ(owner.record.count, 7);
    EXPECT_EQ(owner.calls, QStringList{"count 7"});
    EXPECT_EQ(edits, 1);

    // Loading runs the handlers (their control states) but stores nothing.
    SmallRecord loaded;
    loaded.count = 4;
    loaded.container = QStringLiteral("MP4");
    owner.calls.clear();
    table.Load(loaded);
    // The handlers ran, but they note 7 and MKV from the bound record, not the loaded 4 and MP4.
    // That is the proof that nothing was stored first.
    EXPECT_EQ(owner.calls, (QStringList{"count 7", "format MKV"}));
    EXPECT_EQ(owner.record.count, 7);
    EXPECT_EQ(owner.record.container, QStringLiteral("MKV"));
    EXPECT_EQ(edits, 1);

    // A row its handler stores: the handler's rule decides.
    owner.calls.clear();
    format->setCurrentIndex(0);
    EXPECT_EQ(owner.calls, QStringList{"format MKV"}); // not stored before the handler
    EXPECT_EQ(owner.record.container, QStringLiteral("AVI"));
    // Typing into an editable box is one change per key.
    format->lineEdit()->setFocus();
    // With the text selected, the typed W replaces "AVI" and is not added to it.
    format->lineEdit()->selectAll();
    QTest::keyClicks(format->lineEdit(), QStringLiteral("W"));
    EXPECT_EQ(owner.record.container, QStringLiteral("W"));
    // One call came from choosing row 0 and one from the single key.
    EXPECT_EQ(owner.calls.size(), 2);

    // A change made silently runs the row's change once on request.
    {
        const QSignalBlocker blocker(count);
        count->setText(QStringLiteral("12"));
    }
    // The blocked signal means the table hasn't heard of the 12 yet, so the record still holds 7
    // until RunChange does the store, the handler and the notice.
    EXPECT_EQ(owner.record.count, 7);
    EXPECT_TRUE(table.RunChange(CountId));
    EXPECT_EQ(owner.record.count, 12);
    EXPECT_EQ(owner.calls.last(), QStringLiteral("count 12"));
    EXPECT_FALSE(table.RunChange(ContainerControl::VideoFOURCC));
    // The four are the count set to 7, the popup set to row 0, the typed W and the RunChange on
    // the count. The load and the RunChange for an id without a row add nothing.
    EXPECT_EQ(edits, 4);
}

// A window's own control enum: its values share numbers with the container
// controls', yet name other controls and run other handlers.
enum class PageControl { Strength, Radius };
// Gives the table the object names for this enum. It must stay in the same namespace as
// PageControl, because the table's header comes earlier and can find it only through the
// argument's type.
QString ControlIdName(PageControl control)
{
    return control == PageControl::Strength ? QStringLiteral("Page_Strength") : QStringLiteral("Page_Radius");
}

TEST(ControlTableIds, TwoEnumsWithTheSameNumbersNameTheirOwnControls)
{
    // The test proves something only while both ids have the same number. If either enum is
    // reordered, this stops the build before the test can pass for no reason.
    static_assert(int(PageControl::Strength) == int(ContainerControl::Convert_FileExtension));
    struct Owner {
        int strength = 0;
        QStringList calls;
        void StrengthChanged() { calls << QStringLiteral("strength"); }
        void ExtensionChanged() { calls << QStringLiteral("extension"); }
    } owner;
    struct Record {
        int strength = 4;
        QString extension = QStringLiteral(".mkv");
    } record;
    // Both rows would fall together in a table that looked controls up by the bare number. Their
    // handlers note different words, so a mix-up shows in the calls.
    const ControlRow<Record> rows[] = {
        {.name = PageControl::Strength, .kind = ControlKind::LineEdit, .at = {0, 0, 60, 20},
         .field = NumberField(&Record::strength)},
        {.name = ContainerControl::Convert_FileExtension, .kind = ControlKind::LineEdit,
         .at = {0, 30, 60, 20}, .field = TextField(&Record::extension)},
    };
    LoadingControls = false;
    QWidget window;
    auto *layout = new DesignLayout(&window, QSize(100, 60));
    ControlTable<Record> table(&window, layout, &owner);
    table.Create(rows);
    table.OnChange(PageControl::Strength, &Owner::StrengthChanged);
    table.OnChange(ContainerControl::Convert_FileExtension, &Owner::ExtensionChanged);
    table.BindChanges(&window, [&record] { return &record; });
    table.Load(record);
    owner.calls.clear(); // handlers run while loading too (they check LoadingControls themselves)

    auto *strength = table.Get<QLineEdit>(PageControl::Strength);
    auto *extension = table.Get<QLineEdit>(ContainerControl::Convert_FileExtension);
    ASSERT_TRUE(strength && extension);
    EXPECT_NE(strength, extension);
    EXPECT_EQ(strength->objectName(), QStringLiteral("Page_Strength"));
    EXPECT_EQ(table.Control(QStringLiteral("Page_Strength")), strength);
    // Radius is a valid id without a row in this table, and asking for it gives null.
    EXPECT_EQ(table.Control(PageControl::Radius), nullptr);

    QTest::keyClicks(strength, "2");
    // The loaded text is "4" and the key is added at its end, which makes 42. The extension must
    // stay as it was.
    EXPECT_EQ(record.strength, 42);
    EXPECT_EQ(record.extension, QStringLiteral(".mkv"));
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("strength")});
    QTest::keyClicks(extension, "v");
    EXPECT_EQ(record.extension, QStringLiteral(".mkvv"));
    EXPECT_EQ(owner.calls.last(), QStringLiteral("extension"));
}

// Centre sliders keep a field whose zero is their middle; an editable popup's
// value is its text, chosen from its rows or typed, shown exactly as stored.
struct LevelRecord {
    int balance = 0;   // -100 to 100, on a slider of 0 to 200
    double fade = 0.0; // seconds, typed or chosen
    QString expression;
};

// The slider can't show negative values, so OffsetField adds 100 on the way in and takes it off on
// the way out. The slider's caption gives its lowest and highest value, while a combo box lists
// its entries.
const ControlRow<LevelRecord> kLevelRows[] = {
    {.name = "Balance", .kind = ControlKind::CentreSlider, .at = {10, 10, 200, 22}, .caption = "0\n200",
     .field = OffsetField(&LevelRecord::balance, 100)},
    {.name = "Fade", .kind = ControlKind::ComboBox, .at = {10, 40, 100, 22}, .caption = "0\n0.25\n0.5\n1",
     .field = NumberField(&LevelRecord::fade)},
    {.name = "Expression", .kind = ControlKind::ComboBox, .at = {10, 70, 180, 22},
     .caption = "0.25*PTS\n2.0*PTS", .field = TextField(&LevelRecord::expression)},
};

TEST(ControlTableKinds, CentreSlidersAndEditablePopupsKeepTheirFields)
{
    LoadingControls = false;
    QWidget window;
    DesignLayout *layout = new DesignLayout(&window, QSize(220, 100));
    // No owner is needed here, since none of these rows assigns a member and no handler is
    // registered.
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
    // -30 + 100 = 70.
    EXPECT_EQ(balance->value(), 70);
    EXPECT_EQ(fade->currentText(), QStringLiteral("2.5"));
    EXPECT_EQ(expression->currentText(), QString()); // an empty text is not row 0
    loaded.fade = 0.25;
    loaded.expression = QStringLiteral("2.0*PTS");
    table.Load(loaded);
    // The stored 0.25 has an entry of its own, so the popup selects row 1, where 2.5 above was
    // shown as text only.
    EXPECT_EQ(fade->currentIndex(), 1);
    EXPECT_EQ(expression->currentIndex(), 1);

    LevelRecord record;
    table.BindChanges(&window, [&] { return &record; });
    table.Load(loaded);
    // Loading 0.25 after the binding must leave the bound record at its default.
    EXPECT_EQ(record.fade, 0.0);
    balance->setValue(160);
    // 160 - 100 = 60, the offset taken off again.
    EXPECT_EQ(record.balance, 60);
    fade->setCurrentIndex(3);
    // Row 3 reads "1", and the field gets the number in the text, not the row's index.
    EXPECT_DOUBLE_EQ(record.fade, 1.0);
    fade->lineEdit()->clear();
    QTest::keyClicks(fade->lineEdit(), QStringLiteral("3.75"));
    // Each key is a change of its own, so shorter numbers are stored on the way and the last one
    // stands.
    EXPECT_DOUBLE_EQ(record.fade, 3.75);
    expression->lineEdit()->clear();
    QTest::keyClicks(expression->lineEdit(), QStringLiteral("PTS-STARTPTS"));
    EXPECT_EQ(record.expression, QStringLiteral("PTS-STARTPTS"));
}

TEST(ControlTable64, WholeNumbersBeyondThirtyTwoBitsShowAndStoreWhole)
{
    // 5000000000 is more than 32 bits can hold (4294967295 at most), so a step through int
    // anywhere between field and text would alter it. The popup row is 64 bits wide here as well.
    struct Record {
        qint64 frames = 5000000000;
        qint64 row = 2;
    } record;
    const ControlRow<Record> rows[] = {
        {.name = "Frames", .kind = ControlKind::LineEdit, .at = {0, 0, 120, 20},
         .field = NumberField(&Record::frames)},
        {.name = "Choice", .kind = ControlKind::PopupMenu, .at = {0, 30, 120, 20}, .caption = "a\nb\nc",
         .field = RowField(&Record::row)},
    };
    LoadingControls = false;
    QWidget window;
    auto *layout = new DesignLayout(&window, QSize(140, 60));
    int owner = 0;
    ControlTable<Record> table(&window, layout, &owner);
    table.Create(rows);
    table.BindChanges(&window, [&record] { return &record; });
    table.Load(record);
    auto *frames = table.Get<QLineEdit>(QStringLiteral("Frames"));
    auto *choice = table.Get<QComboBox>(QStringLiteral("Choice"));
    ASSERT_TRUE(frames && choice);
    EXPECT_EQ(frames->text(), QStringLiteral("5000000000"));
    EXPECT_EQ(choice->currentIndex(), 2);
    // Puts the cursor at the end without selecting, so the typed 1 becomes a last digit and the
    // stored value must be 50000000001.
    frames->end(false);
    QTest::keyClicks(frames, "1");
    EXPECT_EQ(record.frames, Q_INT64_C(50000000001));
    choice->setCurrentIndex(0);
    EXPECT_EQ(record.row, 0);
}

// A row's anchor pins its control to the edges the anchor names; a row
// that gives none is pinned to the top and left edges.
TEST(ControlTableAnchors, EachAnchorLocksTheEdgesItNames)
{
    using L = DesignLayout;
    struct AnchorCase {
        const char *name; // the control's name, after its anchor
        Anchor anchor;
        L::Locks locks;
    };
    // The sixteen cases are all the sets that four edges can form: none, four single edges, six
    // pairs, four triples and all four. A new Anchor value needs a row here.
    const AnchorCase cases[] = {
        {"NoEdges", Anchor::NoEdges, L::Locks(L::NoLock)},
        {"Left", Anchor::Left, L::LockLeft},
        {"Top", Anchor::Top, L::LockTop},
        {"Right", Anchor::Right, L::LockRight},
        {"Bottom", Anchor::Bottom, L::LockBottom},
        {"TopLeft", Anchor::TopLeft, L::LockTop | L::LockLeft},
        {"TopRight", Anchor::TopRight, L::LockTop | L::LockRight},
        {"BottomLeft", Anchor::BottomLeft, L::LockBottom | L::LockLeft},
        {"BottomRight", Anchor::BottomRight, L::LockBottom | L::LockRight},
        {"LeftRight", Anchor::LeftRight, L::LockLeft | L::LockRight},
        {"TopBottom", Anchor::TopBottom, L::LockTop | L::LockBottom},
        {"TopLeftRight", Anchor::TopLeftRight, L::LockTop | L::LockLeft | L::LockRight},
        {"BottomLeftRight", Anchor::BottomLeftRight, L::LockBottom | L::LockLeft | L::LockRight},
        {"TopBottomLeft", Anchor::TopBottomLeft, L::LockTop | L::LockBottom | L::LockLeft},
        {"TopBottomRight", Anchor::TopBottomRight, L::LockTop | L::LockBottom | L::LockRight},
        {"AllEdges", Anchor::AllEdges, L::LockLeft | L::LockTop | L::LockRight | L::LockBottom},
    };
    const QRect at(10, 20, 30, 40);
    // The first row names no anchor on purpose, to check the default at the end.
    std::vector<ControlRow<>> rows = {{.name = "Unanchored", .kind = ControlKind::Label, .at = at}};
    for (const AnchorCase &c : cases)
        rows.push_back({.name = c.name, .kind = ControlKind::Label, .at = at, .anchor = c.anchor});
    QWidget window;
    auto *layout = new L(&window, QSize(100, 100));
    ControlTable<> table(&window, layout, nullptr);
    table.Create(rows);
    for (const AnchorCase &c : cases) {
        QWidget *control = table.Control(QString::fromLatin1(c.name));
        ASSERT_TRUE(control) << c.name;
        EXPECT_EQ(layout->locks(control), c.locks) << c.name;
        // An anchor decides only what is locked; the design rectangle stays as the row gave it.
        EXPECT_EQ(layout->designRect(control), at) << c.name;
    }
    QWidget *unanchored = table.Control(QStringLiteral("Unanchored"));
    ASSERT_TRUE(unanchored);
    EXPECT_EQ(layout->locks(unanchored), L::LockLeft | L::LockTop);
}

TEST(LoadingControlsGuard, PutsBackThePreviousValueOnEveryWayOut)
{
    LoadingControls = false;
    // The guard must work through its destructor, because a throw skips any line that would reset
    // the flag by hand.
    try {
        LoadingControlsGuard guard;
        EXPECT_TRUE(LoadingControls);
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(LoadingControls);
    // Starting from true tells restoring apart from clearing: a guard that always wrote false
    // would pass the first half and fail here.
    LoadingControls = true;
    {
        LoadingControlsGuard guard;
    }
    EXPECT_TRUE(LoadingControls);
    // The flag outlives the test, so it's left false for those that run after it in the same
    // process.
    LoadingControls = false;
}

} // namespace
