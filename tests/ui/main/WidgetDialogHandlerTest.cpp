/*
 * Opens real message boxes through WidgetDialogHandler and checks that what the user presses or
 * ticks comes back to the caller. A question blocks its caller until the box closes, so each test
 * queues its clicks with WhenTheBoxOpens first and asks afterwards. The queued function copies
 * what it sees of the box into locals, which are compared once the question has returned.
 */
#include "ui/main/WidgetDialogHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Acts on the question box once it is open, as a user would.
void WhenTheBoxOpens(const std::function<void(QMessageBox &)> &act)
{
    // The zero timer fires when events are next processed, which is inside the question's own
    // loop. The action is captured by value because this function has returned by then.
    QTimer::singleShot(0, qApp, [act] {
        QMessageBox *box = nullptr;
        const bool open = QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box != nullptr;
        }, 5000);
        // After five seconds without a box the pointer is still null, so the action must not run.
        if (open)
            act(*box);
    });
}

TEST(WidgetDialogHandler, TheCheckBoxOfAQuestionIsShownAndItsStateReturned)
{
    WidgetDialogHandler handler;
    struct Case {
        bool tick;
        QMessageBox::StandardButton press;
        DialogAnswer answer;
    };
    const Case cases[] = {
        {true, QMessageBox::Yes, DialogAnswer::Yes},
        {false, QMessageBox::No, DialogAnswer::No},
        {true, QMessageBox::Cancel, DialogAnswer::Cancel},
    };
    for (const Case &c : cases) {
        QString caption;
        bool wasUnticked = false;
        WhenTheBoxOpens([&](QMessageBox &box) {
            QCheckBox *check = box.checkBox();
            // Closing the box lets the question return; the caption then stays empty and the test
            // fails instead of waiting forever.
            if (!check) {
                box.reject();
                return;
            }
            caption = check->text();
            wasUnticked = !check->isChecked();
            // The tick has to come before the button, whose click ends the dialog.
            if (c.tick)
                QTest::mouseClick(check, Qt::LeftButton);
            QTest::mouseClick(box.button(c.press), Qt::LeftButton);
        });
        // Starts as the opposite of the expected state, so a handler that never writes it fails.
        // In the No row it goes in as true and the box must still open unticked, so the incoming
        // value is not what the box shows.
        bool ticked = !c.tick;
        const DialogAnswer answer = handler.ConfirmWithCheckBox(
            QStringLiteral("Associated subtitle file found."), QStringLiteral("Yes: Hardburn."),
            DialogButtons::YesNoCancel, QStringLiteral("Don't show anymore"), ticked);
        EXPECT_EQ(caption, QStringLiteral("Don't show anymore"));
        EXPECT_TRUE(wasUnticked);
        EXPECT_EQ(ticked, c.tick);
        EXPECT_EQ(answer, c.answer);
    }
}

// A question with captioned buttons shows exactly those two and the sign
// asked for; the first answers Yes, the second No, and a box closed with
// Escape is no Yes.
TEST(WidgetDialogHandler, ACaptionedQuestionShowsItsTwoButtons)
{
    WidgetDialogHandler handler;
    const struct {
        int press; // 0 or 1: that button; -1: Escape
        DialogAnswer answer;
        DialogIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {{0, DialogAnswer::Yes, DialogIcon::Warning, QMessageBox::Warning},
                 {1, DialogAnswer::No, DialogIcon::Information, QMessageBox::Information},
                 {-1, DialogAnswer::No, DialogIcon::Warning, QMessageBox::Warning}};
    for (const auto &c : cases) {
        QStringList captions;
        // No row expects NoIcon, so this value surviving means the action never ran.
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        WhenTheBoxOpens([&](QMessageBox &box) {
            shown = box.icon();
            const QList<QAbstractButton *> buttons = box.buttons();
            for (const QAbstractButton *button : buttons)
                captions << button->text();
            QAbstractButton *accept = nullptr, *decline = nullptr;
            // The buttons are told apart by role, not by their place in the list.
            for (QAbstractButton *button : buttons)
                (box.buttonRole(button) == QMessageBox::AcceptRole ? accept : decline) = button;
            // A missing role also ends in Escape, so that the question returns and the checks
            // below can report it.
            if (c.press < 0 || !accept || !decline)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                QTest::mouseClick(c.press == 0 ? accept : decline, Qt::LeftButton);
        });
        const DialogAnswer answer = handler.ConfirmWithCaptions(
            QStringLiteral("The use of the (un)sharp filter is recommended."), QStringLiteral("It helps."),
            QStringLiteral("Add (Un)sharp filter"), QStringLiteral("Do not add"), c.icon);
        // Sorting makes the comparison independent of button order; a third button would still
        // fail it.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{"Add (Un)sharp filter", "Do not add"}));
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
