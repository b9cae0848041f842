/*
 * Checks an Edit menu whose commands act on whichever widget of the window has the focus: a text
 * field, a text area or a list. The fixture shows a real, active window, because focus decides
 * both what a command does and whether it is enabled. The tests give a widget the focus, trigger
 * the menu's actions directly and read the result from the widget and from the clipboard. The
 * clipboard is shared by the tests, so it is emptied before each one.
 */
#include "ui/controls/MiniMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A text window as the command-line, information and log windows are: a
// menu bar, a text field, a text area and a list.
class MiniMenuBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        bar = new MiniMenuBar(window.get());
        layout->setMenuBar(bar);
        line = new QLineEdit(window.get());
        area = new QPlainTextEdit(window.get());
        list = new QListWidget(window.get());
        // Lets several rows be selected together, which the copy and select-all checks need; the
        // default mode holds a single row.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->addItems({"General", "Format : Matroska", "Duration : 1 s"});
        layout->addWidget(line);
        layout->addWidget(area);
        layout->addWidget(list);
        window->show();
        window->activateWindow();
        // Keyboard focus needs an active window. A fatal failure here makes the test framework
        // skip the test body, so no test runs with focus in doubt.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Text left by an earlier test could otherwise enable Paste.
        QGuiApplication::clipboard()->clear();
    }

    void focus(QWidget *w)
    {
        // The explicit update brings the enabled states up to date whether or not the focus really
        // changed, as when the widget had it already.
        w->setFocus(Qt::OtherFocusReason);
        bar->updateActions();
    }

    std::unique_ptr<QWidget> window;
    // The window owns this and the widgets below as their parent; they go when it goes.
    MiniMenuBar *bar = nullptr;
    QLineEdit *line = nullptr;
    QPlainTextEdit *area = nullptr;
    QListWidget *list = nullptr;
};

TEST_F(MiniMenuBarTest, EditMenuEntriesInOrder)
{
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->EditMenu()->title(), "&Edit");
    struct Entry {
        const char *caption;
        const char *shortcut;
        bool separator;
    };
    // Separators are expected to have an empty shortcut, which is compared for them too; their
    // caption is not.
    const Entry expected[] = {
        {"&Undo", "Ctrl+Z", false}, {"", "", true},           {"Cu&t", "Ctrl+X", false},
        {"&Copy", "Ctrl+C", false}, {"&Paste", "Ctrl+V", false}, {"&Delete", "", false},
        {"", "", true},             {"Select &All", "Ctrl+A", false},
    };
    const QList<QAction *> actions = bar->EditMenu()->actions();
    // Fatal, because the loop uses the position in the menu as index into expected and would run
    // past its end if the menu were longer.
    ASSERT_EQ(actions.size(), int(std::size(expected)));
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].separator) << i;
        EXPECT_TRUE(actions[i]->isVisible());
        if (!expected[i].separator) {
            EXPECT_EQ(actions[i]->text(), QString::fromLatin1(expected[i].caption));
        }
        EXPECT_EQ(actions[i]->shortcut().toString(), QString::fromLatin1(expected[i].shortcut)) << i;
    }
}

TEST_F(MiniMenuBarTest, EachWindowGetsTheSameEntries)
{
    QWidget other;
    MiniMenuBar second(&other);
    const QList<QAction *> a = bar->EditMenu()->actions();
    const QList<QAction *> b = second.EditMenu()->actions();
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->text(), b[i]->text());
        EXPECT_EQ(a[i]->shortcut(), b[i]->shortcut());
    }
}

TEST_F(MiniMenuBarTest, CommandsActOnTheFocusedTextField)
{
    focus(line);
    EXPECT_FALSE(bar->EditUndo()->isEnabled());
    EXPECT_FALSE(bar->EditSelectAll()->isEnabled()) << "nothing to select";
    // Typed rather than set, since setText() clears the undo history of a line edit and Undo would
    // stay disabled.
    QTest::keyClicks(line, "-i input.mkv");
    EXPECT_TRUE(bar->EditUndo()->isEnabled());
    EXPECT_FALSE(bar->EditCopy()->isEnabled()) << "no selection yet";
    bar->EditSelectAll()->trigger();
    EXPECT_EQ(line->selectedText(), "-i input.mkv");
    EXPECT_TRUE(bar->EditCopy()->isEnabled());
    bar->EditCopy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-i input.mkv");
    bar->EditClear()->trigger();
    EXPECT_EQ(line->text(), "");
    EXPECT_TRUE(bar->EditPaste()->isEnabled());
    // Two pastes make two undo steps, so the single Undo below takes back just the second.
    bar->EditPaste()->trigger();
    bar->EditPaste()->trigger();
    EXPECT_EQ(line->text(), "-i input.mkv-i input.mkv");
    bar->EditUndo()->trigger();
    EXPECT_EQ(line->text(), "-i input.mkv");
    // Selects "-i " with its trailing space, which must reach the clipboard as well.
    line->setSelection(0, 3);
    bar->EditCut()->trigger();
    EXPECT_EQ(line->text(), "input.mkv");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-i ");
}

TEST_F(MiniMenuBarTest, ReadOnlyTextAllowsOnlyCopyAndSelectAll)
{
    area->setPlainText("Error while opening encoder");
    area->setReadOnly(true);
    focus(area);
    bar->EditSelectAll()->trigger();
    EXPECT_TRUE(bar->EditCopy()->isEnabled());
    EXPECT_FALSE(bar->EditCut()->isEnabled());
    EXPECT_FALSE(bar->EditClear()->isEnabled());
    // With text on the clipboard, the read-only state is what is left to keep Paste disabled.
    QGuiApplication::clipboard()->setText("x");
    bar->updateActions();
    EXPECT_FALSE(bar->EditPaste()->isEnabled());
    bar->EditCut()->trigger(); // disabled: nothing happens
    EXPECT_EQ(area->toPlainText(), "Error while opening encoder");
    bar->EditCopy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Error while opening encoder");
}

TEST_F(MiniMenuBarTest, ListCopiesTheSelectedRows)
{
    focus(list);
    EXPECT_FALSE(bar->EditCopy()->isEnabled());
    // Selected in reverse, row 2 before row 0: the copied text follows the order of the rows, not
    // of the selection, and joins them with a line break.
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(true);
    EXPECT_TRUE(bar->EditCopy()->isEnabled()) << "follows the selection";
    EXPECT_FALSE(bar->EditPaste()->isEnabled());
    EXPECT_FALSE(bar->EditUndo()->isEnabled());
    bar->EditCopy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "General\nDuration : 1 s");
    bar->EditSelectAll()->trigger();
    EXPECT_EQ(list->selectedItems().size(), 3);
}

TEST_F(MiniMenuBarTest, EnablingFollowsTheFocus)
{
    line->setText("abc");
    // Gives Cut something to act on, so that it is enabled before the focus moves to the list,
    // which offers no Cut.
    line->selectAll();
    focus(line);
    EXPECT_TRUE(bar->EditCut()->isEnabled());
    list->setFocus(Qt::OtherFocusReason); // the bar follows without being asked
    EXPECT_FALSE(bar->EditCut()->isEnabled());
}

} // namespace
