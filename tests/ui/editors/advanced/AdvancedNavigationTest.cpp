// How the advanced settings window moves between its pages: the rows that
// address them, the page menu of the first rail button, the other rail
// buttons, the keys, the rail's wash, and what closing does.
#include "AdvancedWindowTestSupport.h"

#include "support/DialogRecorder.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/advanced/AdvancedRail.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <set>

namespace {

// The window outlives the single test: every test gets a new fixture but the same window object,
// so page, size, position and rail state carry over unless they are put back. SetUp therefore
// resets before the test body runs, and TearDown hides the window and resets again for whatever
// test follows.
class AdvancedNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        window.hide();
        // Gives each test a known start on row 0, whichever row the previous test left selected.
        window.SelectRow(0);
    }
    void TearDown() override
    {
        window.hide();
        ResetProcessState();
    }

    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    DialogRecorder dialogs;
};

TEST_F(AdvancedNavigation, TheWindowIsOneHiddenWindow)
{
    EXPECT_EQ(&WindowAdvancedSettingsInstance(), &window);
    EXPECT_EQ(ExistingWindowAdvancedSettings(), &window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(550, 700));
    EXPECT_EQ(window.AdvancedPanel->count(), WindowAdvancedSettings::PageCount);
}

TEST_F(AdvancedNavigation, RowsAddressPagesAndTitles)
{
    // A row is the number passed to SelectRow, a page the index in the stacked widget. The two
    // seldom agree: row 3 shows page 7, and rows 10 and 11 show pages 11 and 10.
    struct Case {
        int row;
        int page;
        const char *title;
    };
    // The rows whose titles or pages are easy to mix up.
    const Case cases[] = {
        {0, 0, "Advanced - General"},
        {3, 7, "MOV/MP4 Options"},
        {6, 1, "Advanced - Quantizer Options"},
        {8, 25, "Advanced - X265 Options"}, // the selector's own text of row 8 names x264
        {10, 11, "Advanced - MPEGTS Options"},
        {11, 10, "Advanced - ProRes + DNxHD + FFV + HAP Options"},
        {15, 13, "Advanced - Decoding Options"},
        {21, 6, "Advanced - DASH"},
        {22, 21, "WebP Options"},
        {23, 8, "VVEnc Options"},
    };
    for (const Case &c : cases) {
        // Without a wrong width beforehand, the size check below would pass even if SelectRow
        // never touched the size.
        window.setFixedSize(480, 700); // a width some caller left
        window.SelectRow(c.row);
        EXPECT_EQ(window.Page(), c.page) << "row " << c.row;
        EXPECT_EQ(window.windowTitle().toStdString(), c.title) << "row " << c.row;
        EXPECT_EQ(window.size(), QSize(550, 700)) << "row " << c.row;
        EXPECT_EQ(window.SelectedRow(), c.row);
    }
}

TEST_F(AdvancedNavigation, RowsWithoutAPageChangeNothingAndFivePagesAreNeverShown)
{
    window.SelectRow(9);
    // Width 500 serves as a marker. A row with a page sets the width back to 550, so finding 500
    // afterwards shows that SelectRow left the size alone for a row without one.
    window.setFixedSize(500, 700);
    for (const int row : {13, 24, 25, 26, 27, -1, 99}) {
        window.SelectRow(row);
        EXPECT_EQ(window.Page(), 12) << "row " << row;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Advanced - WebM Options")) << "row " << row;
        EXPECT_EQ(window.width(), 500) << "row " << row;
        EXPECT_EQ(window.SelectedRow(), 9);
    }
    std::set<int> shown;
    // The range runs past both ends on purpose. A row without a page leaves the previous page in
    // place, so it only inserts a number the set already holds or, for the first step, page 12 of
    // row 9.
    for (int row = -1; row < 30; ++row) {
        window.SelectRow(row);
        shown.insert(window.Page());
    }
    for (const int empty : {9, 18, 22, 23, 27})
        EXPECT_FALSE(shown.count(empty)) << "page " << empty;
    // Rows 0 to 23 without row 13 make 23, which fits one separate page per row.
    EXPECT_EQ(shown.size(), 23u);
}

TEST_F(AdvancedNavigation, ThePageMenuSelectsTheRowOfTheChosenItem)
{
    struct Case {
        const char *item;
        int row;
        int page;
    };
    const Case cases[] = {
        {"VVenc Options", 23, 8}, // the tenth item, not row 9
        {"WEBP Options", 22, 21},
        {"MOV/MP4 Options", 3, 7},
        {"GOP, Timestamp and TimeScale Options", 4, 3},
        {"Prores + DNxHD + FFV + HAP + CineForm Options", 11, 10},
        {"Animated GIF Options", 14, 16},
    };
    for (const Case &c : cases) {
        // Selecting row 17 makes button 3 current, so the expected button 1 can only come from the
        // menu call.
        window.SelectRow(17); // the colour page of rail button 3
        // The answer has to be queued before the menu opens, because the selection is checked as
        // soon as ShowPageMenu returns.
        dialogs.AnswerNext(QString::fromLatin1(c.item));
        window.ShowPageMenu();
        EXPECT_EQ(window.SelectedRow(), c.row) << c.item;
        EXPECT_EQ(window.Page(), c.page) << c.item;
        EXPECT_EQ(window.Rail().Current(), 1) << c.item;
    }
    // The menu offers 16 items; together with the seven rows that buttons 2 to 8 open, that gives
    // the 23 rows with a page.
    EXPECT_EQ(dialogs.Last().texts.size(), 16);
}

TEST_F(AdvancedNavigation, ADismissedPageMenuKeepsThePageButMakesTheVideoButtonCurrent)
{
    window.SelectRow(17);
    ASSERT_EQ(window.Rail().Current(), 3);
    window.ShowPageMenu(); // no answer: dismissed
    EXPECT_EQ(window.SelectedRow(), 17);
    EXPECT_EQ(window.Page(), 15);
    // The current button is not simply derived from the selected row: here row 17 stays selected
    // while the mark moves from button 3 to button 1.
    EXPECT_EQ(window.Rail().Current(), 1);
}

TEST_F(AdvancedNavigation, RailButtonsOpenTheirPagesAndBecomeCurrent)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Button, row, page.
    const int cases[][3] = {{2, 16, 14}, {3, 17, 15}, {4, 19, 19}, {5, 21, 6}, {6, 18, 17}, {7, 20, 20}, {8, 15, 13}};
    for (const auto &c : cases) {
        AdvancedRailButton *button = window.Rail().Button(c[0]);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(25, 27));
        EXPECT_EQ(window.SelectedRow(), c[1]) << "button " << c[0];
        EXPECT_EQ(window.Page(), c[2]) << "button " << c[0];
        EXPECT_EQ(window.Rail().Current(), c[0]);
    }
    // A press on button 4 let go outside it still counts.
    AdvancedRailButton *four = window.Rail().Button(4);
    // The loop ended on button 8 with row 15, so row 19 must come from this press and release. The
    // release point is in the button's own coordinates.
    QTest::mousePress(four, Qt::LeftButton, {}, QPoint(25, 27));
    QTest::mouseRelease(four, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_EQ(window.SelectedRow(), 19);
    // Button 1 opens the page menu.
    dialogs.AnswerNext(QStringLiteral("Quantizer Options"));
    QTest::mouseClick(window.Rail().Button(1), Qt::LeftButton, {}, QPoint(25, 27));
    EXPECT_EQ(window.SelectedRow(), 6);
    EXPECT_EQ(window.Rail().Current(), 1);
}

TEST_F(AdvancedNavigation, TheWashMarksTheHoveredAndTheCurrentButton)
{
    AdvancedRail &rail = window.Rail();
    // Asks the rail afresh on each call, so every check compares the complete set of washed
    // buttons and also catches one that stayed lit.
    const auto washed = [&rail] {
        std::set<int> on;
        for (int n = 1; n <= 8; ++n)
            if (rail.Washed(n))
                on.insert(n);
        return on;
    };
    rail.SetCurrent(0);
    EXPECT_EQ(washed(), std::set<int>{});
    rail.Enter(2);
    EXPECT_EQ(washed(), std::set<int>{2}); // nothing current yet: only the hovered one
    rail.SetCurrent(3);
    rail.Enter(5); // straight from 2 to 5, without an exit of 2
    EXPECT_EQ(washed(), (std::set<int>{3, 5}));
    EXPECT_EQ(rail.Hovered(), 5);
    rail.Leave(2); // a late exit of the previous button changes nothing
    EXPECT_EQ(rail.Hovered(), 5);
    rail.Enter(3); // hovered and current: one button
    EXPECT_EQ(washed(), std::set<int>{3});
    // Button 3 loses the hover but keeps its wash, because it is still the current one.
    rail.Leave(3);
    EXPECT_EQ(washed(), std::set<int>{3});
}

TEST_F(AdvancedNavigation, KeysStepThroughThePagesAndPressRailButtons)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.SelectRow(0);
    const auto order = AdvancedKeyboardRowOrder();
    // Starts at 1 because row 0, selected above, is expected to be order[0]; the first key press
    // must therefore land on order[1].
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(window.SelectedRow(), order[i]);
    }
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window.SelectedRow(), order[0]); // round to the first
    QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window.SelectedRow(), order.back());
    // Every page with controls is reached.
    std::set<int> rows(order.begin(), order.end());
    // The set drops repeats, so a row listed twice cannot make up for one that is left out.
    EXPECT_EQ(rows.size(), AdvancedPageEntries().size());
    QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(window.SelectedRow(), 19);
    EXPECT_EQ(window.Rail().Current(), 4);
}

TEST_F(AdvancedNavigation, EscapeAndTheCloseBoxHideAndRememberThePlace)
{
    for (const bool escape : {true, false}) {
        // Cleared in each pass, otherwise the place stored by Escape could satisfy the checks for
        // the close box.
        AdvancedWindowLeft = AdvancedWindowTop = -1;
        window.SelectRow(10);
        window.show();
        window.move(140, 90);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
        EXPECT_FALSE(window.isVisible());
        // Compared with the window's actual position rather than 140 and 90, since a window
        // manager may place it elsewhere.
        EXPECT_EQ(AdvancedWindowLeft, window.x());
        EXPECT_EQ(AdvancedWindowTop, window.y());
        // Shown again: the same page.
        window.show();
        EXPECT_EQ(window.SelectedRow(), 10);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Advanced - MPEGTS Options"));
        window.hide();
    }
}

TEST_F(AdvancedNavigation, EveryPageScrollsWhatItHoldsAndCutsNothingOff)
{
    window.show();
    for (int page = 0; page < WindowAdvancedSettings::PageCount; ++page) {
        auto *frame = qobject_cast<QScrollArea *>(window.AdvancedPanel->widget(page));
        ASSERT_TRUE(frame) << "page " << page;
        QWidget *content = frame->widget();
        // Geometry is relative to the parent, so only direct children can be measured against the
        // content's height. bottom() is top + height - 1: a child at y 600 that is 100 high ends
        // at 699.
        for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(child->geometry().bottom(), qMax(content->height(), content->minimumHeight()))
                << child->objectName().toStdString();
    }
    // A panel taller than the page scrolls inside it.
    QWidget *slot = window.PanelSlot(AdvancedCodecPanel::X265);
    auto *tall = new QWidget;
    tall->setMinimumSize(460, 2100);
    slot->layout()->addWidget(tall);
    window.SelectRow(8);
    // Runs the event loop briefly so that pending layout work reaches the scroll bar before its
    // range is read.
    QTest::qWait(20);
    auto *frame = qobject_cast<QScrollArea *>(window.AdvancedPanel->widget(25));
    // The range is the content height minus the visible height. The window is 700 high, so at most
    // 700 of the 2100 can show and at least 1400 remain to scroll.
    EXPECT_GE(frame->verticalScrollBar()->maximum(), 2100 - 700);
    // The slot belongs to the shared window, so the panel would otherwise still be there for later
    // tests. Deleting a widget also takes it out of its layout.
    delete tall;
}

} // namespace
