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
    QTimer::singleShot(0, qApp, [act] {
        QMessageBox *box = nullptr;
        const bool open = QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box != nullptr;
        }, 5000);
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
            if (!check) {
                box.reject();
                return;
            }
            caption = check->text();
            wasUnticked = !check->isChecked();
            if (c.tick)
                QTest::mouseClick(check, Qt::LeftButton);
            QTest::mouseClick(box.button(c.press), Qt::LeftButton);
        });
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

} // namespace
